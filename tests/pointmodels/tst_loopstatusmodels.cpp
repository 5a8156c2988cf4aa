/*
 * Checks how the scan answers of one loop are split over four lists: all, responding, not
 * responding and isolators. init() configures points and an isolator map, setScans() stores the
 * answer texts, and buildLoopStatusModels() combines them into the lists that rowsOf() writes out.
 * A character in a scan text belongs to the address at its position, and scans 0, 1 and 2 are
 * both, left and right. The texts have to be stored before build() reads them. Other tests cover
 * single items, the loop's state and time texts, and the points collected for one scan.
 */
#include "ScriptedSite.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_PointsIndividual.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/LoopStatusModels.h"
#include "pointmodels/LoopStatusTexts.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusLoopSnapshotModelItem.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>

using R = SystemStatusLoopSnapshotModelItem;

namespace {

constexpr int GlobalBucket = 41;
constexpr int IsolatorsPage = 33;
constexpr quint8 Panel = 0;
constexpr quint8 Loop = 3;

// A scan text with '1' at each address.
QString scanText(const QList<int> &addresses, int length = 20)
{
    QString text(length, QLatin1Char('0'));
    // Position equals address, counted from 0, so an address has to be below length; the default
    // of 20 covers 0 to 19.
    for (const int address : addresses)
        text[address] = QLatin1Char('1');
    return text;
}

void setScans(const QStringList &texts)
{
    // The index in the list is the scan number. A null text stores no key, a scan without a
    // response, whereas scanText({}) stores twenty '0' characters.
    for (int scan = 0; scan < texts.size(); ++scan) {
        if (!texts.at(scan).isNull())
            ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(scan, Panel, Loop), texts.at(scan));
    }
}

// Each row as its address, with "?" for an unconfigured one and the
// scans it answered: "b", "l", "r".
QString rowsOf(const QAbstractItemModel &list)
{
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row, 0);
        QString entry = QString::number(index.data(R::AddressRole).toInt());
        if (!index.data(R::ConfiguredRole).toBool())
            entry += QLatin1Char('?');
        if (index.data(R::BothRole).toBool())
            entry += QLatin1Char('b');
        if (index.data(R::LeftRole).toBool())
            entry += QLatin1Char('l');
        if (index.data(R::RightRole).toBool())
            entry += QLatin1Char('r');
        rows << entry;
    }
    return rows.join(QLatin1Char(' '));
}

struct LoopLists
{
    LoopLists()
    {
        // The testers are attached before build() runs, so they watch the lists being filled.
        for (SystemStatusLoopSnapshotModel *list : {&all, &responding, &notResponding, &isolators})
            testers.emplace_back(std::make_unique<QAbstractItemModelTester>(
                list, QAbstractItemModelTester::FailureReportingMode::QtTest));
    }

    void build() { buildLoopStatusModels(Panel, Loop, &all, &responding, &notResponding, &isolators); }

    QStringList shown() const { return {rowsOf(all), rowsOf(responding), rowsOf(notResponding), rowsOf(isolators)}; }

    SystemStatusLoopSnapshotModel all;
    SystemStatusLoopSnapshotModel responding;
    SystemStatusLoopSnapshotModel notResponding;
    SystemStatusLoopSnapshotModel isolators;
    // Declared last and so destroyed first: the testers go before the models they watch. They are
    // held by pointer because a QObject cannot be copied or moved.
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace

class TestLoopStatusModels final : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void lists_data();
    void lists();
    void lists_countsAnnouncedInOrder();
    void lists_builtTwiceAreTheSame();
    void loopLabel_data();
    void loopLabel();
    void itemRoles();
    void loopTexts_data();
    void loopTexts();
    void collectScanResponders_data();
    void collectScanResponders();
};

void TestLoopStatusModels::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setCurrentLang(1);
    ScriptedSite::setValue(GlobalBucket, "loopDspFmt", "0");
    // Configured on loop 3: addresses 7, 2, 5 (in that order); 9 is not a
    // physical device; address 4 is on loop 4.
    for (const quint8 address : {7, 2, 5})
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(address, 6));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(9, 6, 5, 0x08 | 0x02));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(4), ScriptedSite::record(4, 6));
    // Of these, 5 alone is a physical point configured on the loop, so 9 and 11 are missing from
    // the isolator lists expected below.
    ScriptedSite::setLoopMap(IsolatorsPage, Panel, Loop, {5, 9, 11});
}

// The lists all, responding, not responding, isolators.
void TestLoopStatusModels::lists_data()
{
    QTest::addColumn<QStringList>("scans");
    QTest::addColumn<QStringList>("lists");

    QTest::newRow("no scan: every point silent")
        << QStringList{QString(), QString(), QString()} << QStringList{"2 5 7", "", "2 5 7", "5"};
    // Address 2 answered both and left, 5 just left, so one answer in some scan is enough to
    // respond. The points were added as 7, 2, 5, but the lists are sorted by address.
    QTest::newRow("answered in some scan responds")
        << QStringList{scanText({2}), scanText({2, 5}), scanText({})} << QStringList{"2bl 5l 7", "2bl 5l", "7", "5l"};
    QTest::newRow("'0' in all three scans: not responding")
        << QStringList{scanText({}), scanText({}), scanText({})} << QStringList{"2 5 7", "", "2 5 7", "5"};
    // Address 12 has no point. Its answer puts it in the first two lists with "?", while silent
    // addresses without a point, such as 11, are not listed as not responding.
    QTest::newRow("an unconfigured address answering the right scan only")
        << QStringList{scanText({}), scanText({}), scanText({12})} << QStringList{"2 5 7 12?r", "12?r", "2 5 7", "5"};
    // The first text ends at position 7, the other two at position 2. An address beyond the end
    // counts as no answer in that scan, so 5 stays silent and 7 shows "b" alone.
    QTest::newRow("an address past the end of every text never listed")
        << QStringList{scanText({7}, 8), scanText({}, 3), scanText({}, 3)} << QStringList{"2 5 7b", "7b", "2 5", "5"};
    // init() did add point 9, but as a non-physical one, so its answer shows as "9?", and the
    // isolator list leaves it out although the map names it.
    QTest::newRow("a non-physical address that answered counts as unconfigured")
        << QStringList{scanText({9}), QString(), QString()} << QStringList{"2 5 7 9?b", "9?b", "2 5 7", "5"};
    QTest::newRow("other characters than '0' answer")
        << QStringList{QStringLiteral("00x0000"), QString(), QString()} << QStringList{"2b 5 7", "2b", "5 7", "5"};
}

void TestLoopStatusModels::lists()
{
    QFETCH(QStringList, scans);
    QFETCH(QStringList, lists);

    setScans(scans);
    LoopLists loop;
    loop.build();
    QCOMPARE(loop.shown(), lists);
}

void TestLoopStatusModels::lists_countsAnnouncedInOrder()
{
    setScans({scanText({2, 12}), QString(), QString()});
    LoopLists loop;
    QStringList announced;
    // All four write to one list, so the comparison checks the order and that each count is sent
    // once. Addresses 2, 5, 7 and 12 make 4; 2 and 12 answered, 5 and 7 did not, and 5 is the
    // isolator.
    for (SystemStatusLoopSnapshotModel *list : {&loop.all, &loop.responding, &loop.notResponding, &loop.isolators}) {
        QObject::connect(list, &CountModel::countResult, list, [&announced, &loop, list](const QString &count) {
            const int which = list == &loop.all             ? 0
                              : list == &loop.responding    ? 1
                              : list == &loop.notResponding ? 2
                                                            : 3;
            announced << QStringLiteral("%1:%2").arg(which).arg(count);
        });
    }
    loop.build();
    QCOMPARE(announced, QStringList({"0:4", "1:2", "2:2", "3:1"}));
}

void TestLoopStatusModels::lists_builtTwiceAreTheSame()
{
    setScans({scanText({5, 13}), scanText({2}), QString()});
    LoopLists loop;
    loop.build();
    const QStringList first = loop.shown();
    // The second build has to replace the rows, not add to them.
    loop.build();
    QCOMPARE(loop.shown(), first);
    QCOMPARE(first.first(), QStringLiteral("2l 5b 7 13?b"));
}

void TestLoopStatusModels::loopLabel_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("label");
    // Loop 3 becomes the third letter in one format and a two-digit number in the other.
    QTest::newRow("letters") << "0"
                             << "C";
    QTest::newRow("numbers") << "1"
                             << "L03-";
}

void TestLoopStatusModels::loopLabel()
{
    QFETCH(QString, format);
    QFETCH(QString, label);
    ScriptedSite::setValue(GlobalBucket, "loopDspFmt", format);
    const SystemStatusLoopSnapshotModelItem item(Panel, Loop, 6, 2, 1, 0, 0);
    QCOMPARE(item.data(R::LoopLabelRole).toString(), label);
}

void TestLoopStatusModels::itemRoles()
{
    ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(Panel, Loop), "3|123|1");
    const SystemStatusLoopSnapshotModelItem configured(Panel, Loop, 6, 2, 1, 0, 1);
    // Differs from the item above in having 254 where that has 6, and address 12, where no point
    // is configured; it must read as not configured.
    const SystemStatusLoopSnapshotModelItem unconfigured(Panel, Loop, 254, 12, 0, 0, 1);
    QCOMPARE(configured.data(R::PanelRole).toInt(), int(Panel));
    QCOMPARE(configured.data(R::LoopRole).toInt(), int(Loop));
    QCOMPARE(configured.data(R::ConfiguredRole).toBool(), true);
    QCOMPARE(unconfigured.data(R::ConfiguredRole).toBool(), false);
    QCOMPARE(unconfigured.data(R::ZoneTextRole).toString(), QStringLiteral("-"));
    QCOMPARE(unconfigured.data(R::DeviceRole).toString(), QStringLiteral("-"));
    QCOMPARE(configured.data(R::LoopStateRole).toString(), QStringLiteral("_OK_INFOTEXT"));
    QCOMPARE(configured.data(R::ScanTimeRole).toString(), loopScanTimeText(Panel, Loop));
    const auto address = configured.data(R::IndividualAddressRole).value<PointIndividualAddress>();
    QVERIFY(address.channel() == PointIndividualAddress(12, Loop, 0, 2).channel());
    QCOMPARE(address.point(), quint8(2));
    QVERIFY(!configured.isEditable());
}

void TestLoopStatusModels::loopTexts_data()
{
    QTest::addColumn<QString>("record");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("time");

    QTest::newRow("no record") << QString() << ""
                               << "";
    // The second field counts seconds from 1 January 1992, 00:00:00, so 123 = 2 * 60 + 3 gives
    // 00:02:03. The third field selects the state text.
    QTest::newRow("open circuit, 123 s after the epoch") << "3|123|2"
                                                         << "_OPEN_CIRCUIT_INFOTEXT"
                                                         << "Wed 01-Jan-92 00:02:03";
    QTest::newRow("firmware incompatible") << "3|0|6"
                                           << "_FW_INCOMPATIBLE_INFOTEXT"
                                           << "Wed 01-Jan-92 00:00:00";
    // An unknown state number empties the state text but keeps the time, as does a missing third
    // field. Without a second field both texts are empty.
    QTest::newRow("an unknown state") << "3|0|7"
                                      << ""
                                      << "Wed 01-Jan-92 00:00:00";
    QTest::newRow("no state field") << "3|60"
                                    << ""
                                    << "Wed 01-Jan-92 00:01:00";
    QTest::newRow("no time field") << "3"
                                   << ""
                                   << "";
}

void TestLoopStatusModels::loopTexts()
{
    QFETCH(QString, record);
    QFETCH(QString, state);
    QFETCH(QString, time);
    if (!record.isNull())
        ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(Panel, Loop), record);
    QCOMPARE(loopStateText(Panel, Loop), state);
    QCOMPARE(loopScanTimeText(Panel, Loop), time);
}

void TestLoopStatusModels::collectScanResponders_data()
{
    QTest::addColumn<int>("scan");
    QTest::addColumn<QList<int>>("points");

    QTest::newRow("both") << 0 << QList<int>{5};
    // Addresses 2, 7, 9 and 12 answered, but 9 is not physical and 12 has no point. The result
    // keeps the order of configuration, 7 before 2, unlike the sorted lists.
    QTest::newRow("left: configured real physical only") << 1 << QList<int>{7, 2};
    // Address 4 answered, but its point is on loop 4 and not on the loop asked about.
    QTest::newRow("right") << 2 << QList<int>{};
}

void TestLoopStatusModels::collectScanResponders()
{
    QFETCH(int, scan);
    QFETCH(QList<int>, points);
    setScans({scanText({5}), scanText({2, 7, 9, 12}), scanText({4})});
    // The test slot has the same name as the function under test, so the call below needs the
    // leading :: to reach the free function; without it the lookup would find the slot.
    SC_PointsIndividual out;
    ::collectScanResponders(Panel, Loop, scan, &out);
    QList<int> collected;
    for (const PointIndividualAddress &point : out.points()) {
        QVERIFY(point.channel() == PointIndividualAddress(12, Loop, 0, 0).channel());
        collected << point.point();
    }
    QCOMPARE(collected, points);
}

QTEST_GUILESS_MAIN(TestLoopStatusModels)
#include "tst_loopstatusmodels.moc"
