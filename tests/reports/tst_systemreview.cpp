/*
 * Fills the shared configuration objects with scripted equipment, loop and panel records, lets the
 * review model build its tree from them and compares that tree as flat text lines. A row of
 * review() carries a script, which has to add its records before the model is built. init() resets
 * the shared state first and makes panel 3 the host. The later tests work with the two pages
 * themselves, stepping a fake clock by hand, to check the panel choice, the titles, the saved CSV
 * file and the screenshots.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "ReportSetup.h"
#include "StatusScreenRig.h"
#include "WidgetShot.h"
#include "core/BucketMaster.h"
#include "core/PanelConfiguration.h"
#include "core/PanelRecord.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/PanelSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "paneldata/SWVersions.h"
#include "reports/AUK_30066.h"
#include "reports/AUK_30096.h"
#include "reports/SaveReport.h"
#include "reports/SystemReviewModel.h"
#include "session/PageStack.h"
#include "widgets/AUK_90040.h"

#include <QAbstractItemModelTester>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

// The system review of a panel built from scripted configuration: the
// tree's lines as "depth label = value", depth first.

namespace {

using namespace StatusScreenRig;

// The number is also written out in expected texts, such as the title ending in "_PANEL_8_CHAR 3"
// and the region key "3|5|2|1", which have to change with it.
constexpr quint8 Host = 3;
constexpr int RegionNamesBucket = 28;

// Kind 0 ends up in a main firmware row and kind 1 in the boot loader row. A build of 0 is left
// out of the text: 3, 2, 1 reads v3.2.1, while 1, 4, 0 reads v1.4.
VersionRecord version(quint8 kind, quint8 major, quint8 minor, quint8 build = 0, quint32 buildTime = 0)
{
    VersionRecord record;
    record.versionKind = kind;
    record.major = major;
    record.minor = minor;
    record.build = build;
    record.buildTime = buildTime;
    return record;
}

// QVERIFY returns from this helper alone: a refused record fails the test, but the calling script
// goes on with its next line.
void addEquipment(quint8 panel, int kind, int subKind, quint8 first, quint8 second, const QVector<VersionRecord> &v)
{
    QVERIFY(SWVersions::instance()->addEquipment(panel, kind, subKind, first, second, v));
}

void addLoop(quint8 panel, quint8 card, int loop)
{
    LoopDriverRecord driver;
    driver.cardAddress = card;
    driver.loopNumber = loop;
    LoopDriverConfiguration::instance()->addLoopDriver(panel, driver);
}

// Adds a node's line before going down into its children. The label is the display text of column
// 0, the value its role 55. Without a value the line still ends in " = ", trailing space included,
// and the expected lines have to repeat that.
void collect(const QAbstractItemModel &model, const QModelIndex &parent, int depth, QStringList *lines)
{
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        *lines << QStringLiteral("%1 %2 = %3").arg(depth).arg(index.data().toString(), index.data(55).toString());
        collect(model, index, depth + 1, lines);
    }
}

QStringList reviewOf(quint8 panel)
{
    SystemReviewModel model(panel);
    // Attached before buildSections(), so that the tester also checks the signals and indexes of
    // the rows added there.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.buildSections();
    QStringList lines;
    collect(model, QModelIndex(), 0, &lines);
    return lines;
}

using Script = std::function<void()>;

} // namespace

// Lets a script travel in a test data column. The macro specialises a Qt template of the global
// namespace, so it stands outside the unnamed one.
Q_DECLARE_METATYPE(Script)

class tst_SystemReview : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    // Qt Test calls this before each test function and each data row. Rows that expect a section
    // to be absent depend on it, since the row before may have added that section's records.
    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Host);
        TeskGlobalConfig::instance()->setCurrentLang(1);
        ScriptedSite::setValue(41, QStringLiteral("loopDspFmt"), QStringLiteral("0"));
        showFreshStack();
    }

    // Runs after a failed check too, so a test that returned early does not leave its pages on the
    // stack.
    void cleanup() { dropStack(); }

    // The address is padded to three characters and followed by seven binary digits: 12 is 8 + 4,
    // giving "12  (0001100)". The largest value seven digits hold is 127.
    void cardAddressText_data()
    {
        QTest::addColumn<int>("address");
        QTest::addColumn<QString>("text");
        QTest::newRow("5") << 5 << "5   (0000101)";
        QTest::newRow("12") << 12 << "12  (0001100)";
        QTest::newRow("127") << 127 << "127 (1111111)";
    }

    void cardAddressText()
    {
        QFETCH(int, address);
        QFETCH(QString, text);
        QCOMPARE(SystemReviewModel::cardAddressText(address), text);
    }

    // Lines that must be in the review (in this order) and lines that must
    // not, for a configuration.
    void review_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<Script>("script");
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");

        QTest::newRow("no records: the board rows unknown")
            << int(Host) << Script([] {})
            << QStringList{"0 _PANEL_DETAILS_LISTITEM = ",
                           "1 _VER_PANELCPUFIRMWARE_LISTITEM = _VER_UNKNOWN_LISTITEM",
                           "2 _BUILD_DATE_TIME_LISTITEM = _VER_UNKNOWN_LISTITEM",
                           "1 _VER_PANELBOOTLOADER_LISTITEM = _VER_UNKNOWN_LISTITEM",
                           "1 _VER_LOCALIOFIRMWARE_LISTITEM = _VER_UNKNOWN_LISTITEM",
                           "0 _TREVANE_CARDS_LISTITEM = "}
            << QStringList{"0 _GUI_DETAILS_LISTITEM = ", "0 _NETWORK_CARD_LISTITEM = "};
        // The flag adds a "d" to the CPU firmware's version only; the boot loader, from the same
        // equipment record, stays v1.4.
        QTest::newRow("debug firmware") << int(Host) << Script([] {
            addEquipment(Host, 1, 0, 0, 0, {version(0, 3, 2, 1), version(1, 1, 4)});
            ScriptedSite::setValue(0, QStringLiteral("debugPanelFwFlag"), QStringLiteral("1"));
        }) << QStringList{"1 _VER_PANELCPUFIRMWARE_LISTITEM = v3.2.1d", "1 _VER_PANELBOOTLOADER_LISTITEM = v1.4"}
                                        << QStringList{};
        QTest::newRow("panel 0 has no network card")
            << 0 << Script([] { addEquipment(0, 3, 3, 0, 0, {version(0, 2, 0)}); })
            << QStringList{"0 _PANEL_DETAILS_LISTITEM = "} << QStringList{"0 _NETWORK_CARD_LISTITEM = "};
        QTest::newRow("network card with its address")
            << int(Host) << Script([] {
                   PanelRecord record;
                   record.networkCardAddress = 12;
                   PanelConfiguration::instance()->setPanelRecord(Host, record);
                   addEquipment(Host, 3, 3, 0, 0, {version(0, 2, 0)});
               })
            << QStringList{"0 _NETWORK_CARD_LISTITEM = ", "1 _VER_DOVRANEMAINFIRMWARE_LISTITEM = v2.0",
                           "1 _VER_DOVRANECARDADDRESS_LISTITEM (_VER_DIPSWITCHES_LISTITEM) = 12  (0001100)"}
            << QStringList{};
        // Three modules report version 1.53 and the sub kind decides what is shown: 7 reads v2.x,
        // 8 reads v2.4 and 2 keeps v1.53. The number after _RBUS_LISTITEM is the last one before
        // the versions, so the left-out kinds 9 and 11 would appear as 7 and 8.
        QTest::newRow("bus modules: repeaters rewritten, kinds 9 and 11 left out")
            << int(Host) << Script([] {
                   addEquipment(Host, 6, 7, 1, 4, {version(0, 1, 53)});
                   addEquipment(Host, 6, 8, 1, 5, {version(0, 1, 53)});
                   addEquipment(Host, 6, 2, 1, 6, {version(0, 1, 53)});
                   addEquipment(Host, 6, 9, 1, 7, {version(0, 1, 0)});
                   addEquipment(Host, 6, 11, 1, 8, {version(0, 1, 0)});
               })
            << QStringList{"1 _RBUS_LISTITEM 4 (_NIMBRELL_REPEATER_LISTITEM) = ",
                           "2 _FW_VER_LISTITEM = v2.x",
                           "1 _RBUS_LISTITEM 5 (_ULVIST_REPEATER_LISTITEM) = ",
                           "2 _FW_VER_LISTITEM = v2.4",
                           "1 _RBUS_LISTITEM 6 (_TARVEL_LISTITEM) = ",
                           "2 _FW_VER_LISTITEM = v1.53"}
            << QStringList{"1 _RBUS_LISTITEM 7", "1 _RBUS_LISTITEM 8"};
        // With nothing but left-out modules the section heading goes too, rather than standing
        // there empty.
        QTest::newRow("only kinds 9 and 11: no GUI section") << int(Host) << Script([] {
            addEquipment(Host, 6, 9, 1, 7, {version(0, 1, 0)});
            addEquipment(Host, 6, 11, 1, 8, {version(0, 1, 0)});
        }) << QStringList{"0 _PANEL_DETAILS_LISTITEM = "} << QStringList{"0 _GUI_DETAILS_LISTITEM = "};
        QTest::newRow("loop cards by card: two loops on one card")
            << int(Host) << Script([] {
                   // The next row lacks this record, and there loops 1 and 2 on card 9 get a line
                   // apiece. Here they share one, as "A, B", with the card's address below it: 9
                   // is 8 + 1, or 0001001.
                   addEquipment(Host, 1, 6, 0, 0, {version(0, 1, 0)});
                   addLoop(Host, 9, 1);
                   addLoop(Host, 9, 2);
                   addEquipment(Host, 4, 0, 0, 1, {version(0, 4, 1)});
               })
            << QStringList{"0 _TREVANE_CARDS_LISTITEM = ",
                           "1 _VER_LOOPCARDMAINFIRMWARE_LISTITEM A, B _VER_FW_LISTITEM = v4.1",
                           "2 _VER_LOOPCARDADDRESS_LISTITEM (_VER_DIPSWITCHES_LISTITEM) = 9   (0001001)"}
            << QStringList{};
        QTest::newRow("loop cards by loop")
            << int(Host) << Script([] {
                   // Loop 2 is added before loop 1, yet A is expected before B: the order must not
                   // follow the order of adding. The last number of an equipment record names its
                   // loop, so 1 gives A its v4.1 and 2 gives B its v4.2.
                   addLoop(Host, 9, 2);
                   addLoop(Host, 9, 1);
                   addEquipment(Host, 4, 0, 0, 1, {version(0, 4, 1)});
                   addEquipment(Host, 4, 0, 0, 2, {version(0, 4, 2)});
               })
            << QStringList{"1 _VER_LOOPCARDMAINFIRMWARE_LISTITEM A _VER_FW_LISTITEM = v4.1",
                           "1 _VER_LOOPCARDMAINFIRMWARE_LISTITEM B _VER_FW_LISTITEM = v4.2"}
            << QStringList{};
        QTest::newRow("network node region of the reviewed panel")
            << int(Host) << Script([] {
                   addEquipment(Host, 6, 0, 5, 2, {version(0, 5, 1)});
                   ScriptedSite::setValue(RegionNamesBucket, QStringLiteral("3|5|2|1"), QStringLiteral("North hall"));
                   // A decoy: a lookup under panel 0 instead of the reviewed panel 3 would show
                   // this name.
                   ScriptedSite::setValue(RegionNamesBucket, QStringLiteral("0|5|2|1"), QStringLiteral("Wrong panel"));
               })
            << QStringList{"0 _GUI_DETAILS_LISTITEM = ", "1 _LNET_LISTITEM 2 = ",
                           "2 _REGION_NAME_LISTITEM = North hall", "2 _FW_VER_LISTITEM = v5.1"}
            << QStringList{};
    }

    void review()
    {
        QFETCH(int, panel);
        QFETCH(Script, script);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        script();
        const QStringList lines = reviewOf(quint8(panel));
        // The search starts just after the previous hit, so order counts while other lines may
        // stand between. QStringList::indexOf() matches a pattern against the whole string, so a
        // present line must be given complete, with its value.
        int from = 0;
        for (const QString &line : present) {
            const int at =
                lines.indexOf(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(line)), from);
            QVERIFY2(at >= 0, qPrintable(line + QStringLiteral(" not in order in:\n") + lines.join('\n')));
            from = at + 1;
        }
        // filter() also accepts a partial match, so with the leading ^ an absent line works as a
        // prefix: "1 _RBUS_LISTITEM 7" rules out that module whatever its name.
        for (const QString &line : absent) {
            QVERIFY2(lines.filter(QRegularExpression(QStringLiteral("^") + QRegularExpression::escape(line))).isEmpty(),
                     qPrintable(line));
        }
    }

    // Panels 1 and 3 both have a record and 1 comes first, so finding 3 selected shows that the
    // host's number decided. The left key then has to open the review of that same panel, on top
    // of the stack.
    void panelChoicePreselectsTheHost()
    {
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 0, 1});
        for (const quint8 panel : {1, 3})
            PanelConfiguration::instance()->setPanelRecord(panel, PanelRecord());
        auto *choice = new AUK_30066;
        PageStack::instance()->push(choice);
        settle(m_clock);
        QCOMPARE(choice->title(), QStringLiteral("_SERVICE_SETTINGS_HDR"));
        quint8 panel = 0;
        QVERIFY(choice->panelSelector()->selectedPanel(&panel));
        QCOMPARE(int(panel), int(Host));
        clickKey(choice, "leftButton");
        settle(m_clock);
        auto *review = PageStack::instance()->findChild<AUK_30096 *>();
        QVERIFY(review && PageStack::instance()->isTop(review));
        QCOMPARE(int(review->reviewModel()->panel()), int(Host));
        QCOMPARE(review->tree()->title(), QStringLiteral("_SYSTEM_REVIEW_LOGTITLE - _PANEL_8_CHAR 3"));
    }

    void panelZeroTitle()
    {
        // Panel 0 gets the bare title, without the panel number that the review of panel 3
        // carries.
        AUK_30096 review(0);
        QCOMPARE(review.tree()->title(), QStringLiteral("_SYSTEM_REVIEW_LOGTITLE"));
    }

    void saveWritesTheTreeDepthFirst()
    {
        addEquipment(Host, 1, 0, 0, 0, {version(0, 3, 2, 1)});
        ReportSetup reports(PanelConfiguration::Csv);
        auto *review = new AUK_30096(Host);
        PageStack::instance()->push(review);
        settle(m_clock);
        QCOMPARE(keyTexts(review), QStringLiteral("_SAVE_SK|-|-"));
        clickKey(review, "leftButton");
        // Objects released with deleteLater() wait for the event loop, to which this loop does not
        // return, so their deletion is delivered by hand after each small step of time.
        for (int step = 0; step < 300; ++step) {
            m_clock.advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().startsWith(QLatin1String("SR")));
        const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(lines.value(0).contains(QStringLiteral("_SYSTEM_REVIEW_LOGTITLE - _PANEL_8_CHAR 3")),
                 qPrintable(lines.value(0)));
        // No column titles; the CPU row and then its build date.
        const int cpu = lines.indexOf(QRegularExpression(QStringLiteral(".*_VER_PANELCPUFIRMWARE_LISTITEM.*v3.2.1.*")));
        // Above 0 rather than at least 0, because the line before it is read as well; a missing
        // row gives -1.
        QVERIFY2(cpu > 0, qPrintable(lines.join('\n')));
        // The build date is a child of the CPU row, so depth-first order puts it directly below.
        // Past the end value() returns an empty string, which fails the check instead of crashing.
        QVERIFY(lines.value(cpu + 1).contains(QStringLiteral("_BUILD_DATE_TIME_LISTITEM")));
        QVERIFY(lines.value(cpu - 1).contains(QStringLiteral("_TOOL_VERS_LISTITEM")));
        QCOMPARE(lines.filter(QStringLiteral("_PANEL_DETAILS_LISTITEM")).size(), 1);
        // The header's three lines, then the first section at once: no row
        // of column titles.
        QVERIFY2(lines.value(3).startsWith(QStringLiteral("\"_PANEL_DETAILS_LISTITEM\"")), qPrintable(lines.value(3)));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("review");
        QTest::newRow("AUK_30066") << false;
        QTest::newRow("AUK_30096") << true;
    }

    void screenshots()
    {
        QFETCH(bool, review);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // init() showed its stack before the English texts were loaded, so a new one takes its
        // place.
        showFreshStack();
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 0, 1});
        PanelRecord record;
        record.projectName = QStringLiteral("Riverside");
        record.panelName1 = QStringLiteral("Reception");
        record.toolVersion = QStringLiteral("4.2");
        record.projectIssue = 7;
        PanelConfiguration::instance()->setPanelRecord(Host, record);
        PanelConfiguration::instance()->setPanelRecord(1, PanelRecord());
        addEquipment(Host, 1, 0, 0, 0, {version(0, 3, 2, 1, 700000000), version(1, 1, 4, 0, 690000000)});
        addEquipment(Host, 6, 7, 1, 4, {version(0, 1, 53, 0, 700000000)});
        addLoop(Host, 9, 1);
        addEquipment(Host, 4, 0, 0, 1, {version(0, 4, 1)});
        QWidget *page = review ? static_cast<QWidget *>(new AUK_30096(Host)) : new AUK_30066;
        // static_cast does not check the class, so a page added to the choice above must derive
        // from Page as these two do.
        PageStack::instance()->push(static_cast<Page *>(page));
        settle(m_clock);
        // The panel details folded, as a tap leaves them, to show the other sections.
        if (auto *tree = qobject_cast<AUK_30096 *>(page))
            tree->tree()->treeView()->collapse(tree->reviewModel()->index(0, 0));
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_SystemReview)
#include "tst_systemreview.moc"
