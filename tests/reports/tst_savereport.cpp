#include "../eventlog/EventFixtures.h"
#include "FileSizeLimit.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "ReportRig.h"
#include "WidgetTest.h"
#include "core/DateTime.h"
#include "core/PanelConfiguration.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "eventlog/LogCopyMemory.h"
#include "frontpanel/USBController.h"
#include "reports/AUK_40057.h"
#include "reports/PrintableModel.h"
#include "reports/ReportEnvironment.h"
#include "reports/SaveReport.h"
#include "screens/status/EventLogReportModel.h"
#include "session/PageStack.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStringListModel>
#include <QtTest>

#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int NameRole = 58;
constexpr int ZoneRole = 59;

// Two columns whose widest texts are 5 and 12 characters, a child row, a
// value with a double quote and a value that is a list of strings; then a
// titled list without rows.
QList<QSharedPointer<PrintableModel>> fixtureModels()
{
    const QList<FixtureRow> rows{
        {{{NameRole, QStringLiteral(" ab ")}, {ZoneRole, QStringLiteral("Main hallway")}},
         {{{{NameRole, QStringLiteral("kid")}, {ZoneRole, QStringLiteral("a\"b")}}, {}}}},
        {{{NameRole, QStringLiteral("Hello")}, {ZoneRole, QStringList{QStringLiteral(" x "), QStringLiteral("y ")}}},
         {}},
    };
    auto zones = printable(fixtureModel(rows, {NameRole, ZoneRole}), QStringLiteral("Zones"), {NameRole, ZoneRole});
    auto empty = printable(fixtureModel({}, {NameRole, ZoneRole}), QStringLiteral("Empty list"), {NameRole, ZoneRole});
    for (const auto &model : {zones, empty}) {
        model->setRoleTitle(NameRole, QStringLiteral(" Name "));
        model->setRoleTitle(ZoneRole, QStringLiteral("Zone"));
    }
    return {zones, empty};
}

QByteArray crlf(const QString &lines)
{
    return QString(lines).replace(QLatin1Char('\n'), QStringLiteral("\r\n")).toUtf8();
}

const QByteArray Bom("\xEF\xBB\xBF");

// A folder mounted read-only over itself, for as long as it lives. Root
// writes into any folder whose mode forbids it; a read-only mount stops it
// too. The mount lies in a mount namespace of the test's own thread, so
// nothing else on the machine sees it.
class ReadOnlyMount final
{
public:
    explicit ReadOnlyMount(const QString &directory)
        : m_path(QFile::encodeName(QFileInfo(directory).absoluteFilePath()))
    {
        m_mounted = unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0
                    && mount(m_path.constData(), m_path.constData(), nullptr, MS_BIND, nullptr) == 0;
        m_readOnly =
            m_mounted && mount(nullptr, m_path.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
    }
    ~ReadOnlyMount()
    {
        if (m_mounted)
            umount2(m_path.constData(), MNT_DETACH);
    }
    ReadOnlyMount(const ReadOnlyMount &) = delete;
    ReadOnlyMount &operator=(const ReadOnlyMount &) = delete;

    bool isReadOnly() const { return m_readOnly; }

private:
    QByteArray m_path;
    bool m_mounted = false;
    bool m_readOnly = false;
};

// A list that hands out its rows a slice at a time, as a query over a
// large table does.
class RowsReadAsAsked final : public QStringListModel
{
public:
    RowsReadAsAsked(const QStringList &rows, int slice)
        : m_rows(rows)
        , m_slice(slice)
    {
        fetchMore(QModelIndex());
    }
    bool canFetchMore(const QModelIndex &parent) const override
    {
        return !parent.isValid() && rowCount() < m_rows.size();
    }
    void fetchMore(const QModelIndex &parent) override
    {
        if (!canFetchMore(parent))
            return;
        const int first = rowCount();
        const int count = qMin(m_slice, m_rows.size() - first);
        insertRows(first, count);
        for (int row = first; row < first + count; ++row)
            setData(index(row), m_rows.at(row));
    }

private:
    QStringList m_rows;
    int m_slice;
};

// Fires told apart by their index (its point, address and channel), all
// stamped in one second and numbered by their index, which wraps at a lap.
EventLog::EventData indexedEvent(int index, quint8 category)
{
    EventLog::EventData event =
        EventFixtures::makeEvent(EventLog::SeqNum_t(index), category, 1, quint8(index % 240 + 1), quint8(index));
    event.channelAddr = quint8(index >> 8);
    event.channel = quint8(index >> 16);
    event.timeAndDate = 1009843200u;
    return event;
}

// The indexes of the event rows of a CSV report of point, address and
// channel, in the file's order.
QVector<int> indexesIn(const QString &text)
{
    static const QRegularExpression row(QStringLiteral("^\"(\\d+)\",\"(\\d+)\",\"(\\d+)\"$"));
    QVector<int> indexes;
    for (const QString &line : text.split(QStringLiteral("\r\n"))) {
        const QRegularExpressionMatch match = row.match(line);
        if (match.hasMatch())
            indexes << (match.captured(1).toInt() | match.captured(2).toInt() << 8 | match.captured(3).toInt() << 16);
    }
    return indexes;
}

// A write to the event log begun and not ended, for as long as this lives:
// a copy of the log cannot be made in the middle of it.
class LogWriteOpen final
{
public:
    LogWriteOpen() { m_open = QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("BEGIN IMMEDIATE")); }
    ~LogWriteOpen()
    {
        if (m_open)
            QSqlQuery(QSqlDatabase::database()).exec(QStringLiteral("ROLLBACK"));
    }
    LogWriteOpen(const LogWriteOpen &) = delete;
    LogWriteOpen &operator=(const LogWriteOpen &) = delete;

    bool isOpen() const { return m_open; }

private:
    bool m_open = false;
};

} // namespace

// The report writer's text and CSV files, the choice of their names, its
// failures, its progress and the ways a save ends.
class tst_SaveReport : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<ReportRig> m_rig;

    void useFormat(int format)
    {
        m_rig.reset();
        m_rig = std::make_unique<ReportRig>(window(), format);
    }

private slots:
    void init() { useFormat(PanelConfiguration::Text); }
    void cleanup() { m_rig.reset(); }

    void bytes_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("expected");
        const QString header = QStringLiteral("Zone list \n"
                                              "Panel 1 \n"
                                              "Site                 North\n"
                                              "Report generated at: Wed 07-Aug-24 13:46:09\n");
        const QString rule = QStringLiteral("---------------------------\n");
        QTest::newRow("text") << int(PanelConfiguration::Text) << "txt"
                              << Bom
                                     + crlf(header + "\nZones\n" + rule + "NAME  | ZONE         | \n" + rule
                                            + "ab    | Main hallway | \n"
                                              "    kid   | a\"b          | \n"
                                              "Hello | x y          | \n"
                                              "\nEmpty list\n"
                                            + rule + "NAME | ZONE | \n" + rule + "End of report\n");
        const QString wideRule = QStringLiteral("-------------------------\n");
        QTest::newRow("text with whitespace")
            << int(PanelConfiguration::TextWithWhiteSpace) << "txt"
            << Bom
                   + crlf(header + "\nZones\n" + wideRule + "NAME , ZONE        , \n" + wideRule
                          + "ab   , Main hallway, \n"
                            "    kid  , a\"b         , \n"
                            "Hello, x y         , \n"
                            "\nEmpty list\n"
                          + wideRule + "NAME, ZONE, \n" + wideRule + "End of report\n");
        QTest::newRow("csv") << int(PanelConfiguration::Csv) << "csv"
                             << Bom
                                    + crlf(QStringLiteral("\"Zone list \"\n"
                                                          "\"Panel 1 \"\n"
                                                          "\"Site North\"\n"
                                                          "\"Report generated at: Wed 07-Aug-24 13:46:09\"\n"
                                                          "\"Zones\"\n"
                                                          "\"NAME\",\"ZONE\"\n"
                                                          "\"ab\",\"Main hallway\"\n"
                                                          "\"kid\",\"a\\\"b\"\n"
                                                          "\"Hello\",\"x y\"\n"
                                                          "\"Empty list\"\n"
                                                          "\"NAME\",\"ZONE\"\n"
                                                          "\"End of report\"\n"));
    }

    void bytes()
    {
        QFETCH(int, format);
        QFETCH(QString, extension);
        QFETCH(QByteArray, expected);
        useFormat(format);
        m_rig->run(m_rig->report(fixtureModels()));
        const QString name = ReportRig::baseName() + "_0." + extension;
        QCOMPARE(m_rig->results, QStringList{"success ../USB/" + name});
        QCOMPARE(ReportRig::usbFiles(), QStringList{name});
        QCOMPARE(ReportRig::readUsbFile(name), expected);
    }

    // One column prints its text alone; the single-blank separator of the
    // system review replaces the format's.
    void oneColumnAndPlainSeparator()
    {
        auto list = printable(columnModel({QStringLiteral("only")}), QString(), {NameRole}, false);
        auto pair = printable(fixtureModel({{{{NameRole, QStringLiteral("a")}, {ZoneRole, QStringLiteral("bc")}}, {}}},
                                           {NameRole, ZoneRole}),
                              QString(), {NameRole, ZoneRole}, false);
        QPointer<SaveReport> save =
            new SaveReport(QStringLiteral("SR"), QStringLiteral("Review"), list, {}, nullptr, true);
        save->addModel(pair);
        m_rig->run(save);
        const QByteArray bytes = ReportRig::readUsbFile(QStringLiteral("SR20240807134609_0.txt"));
        QVERIFY(bytes.contains("\r\nonly\r\na bc \r\nEnd of report\r\n"));
    }

    // A list without a title row continues the section before it; the next
    // titled list is headed by its own title.
    void sectionTitles()
    {
        auto first = printable(columnModel({QStringLiteral("a1")}), QStringLiteral("First"), {NameRole});
        auto untitled = printable(columnModel({QStringLiteral("b1")}), QStringLiteral("Second"), {NameRole}, false);
        auto third = printable(columnModel({QStringLiteral("c1")}), QStringLiteral("Third"), {NameRole});
        for (const auto &model : {first, third})
            model->setRoleTitle(NameRole, QStringLiteral("Name"));
        m_rig->run(m_rig->report({first, untitled, third}));
        const QByteArray bytes = ReportRig::readUsbFile(ReportRig::baseName() + "_0.txt");
        QVERIFY(bytes.contains("\r\nFirst\r\n-------\r\nNAME\r\n-------\r\na1\r\nb1\r\n\r\nThird\r\n"));
        QVERIFY(!bytes.contains("Second"));
    }

    // A report whose lists give no row at all still ends, with its header,
    // the no-records line and the end line.
    void reportWithoutRows_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QByteArray>("tail");
        QTest::newRow("text") << int(PanelConfiguration::Text) << "txt"
                              << QByteArray("13:46:09\r\nNo records to print\r\nEnd of report\r\n");
        QTest::newRow("csv") << int(PanelConfiguration::Csv) << "csv"
                             << QByteArray("13:46:09\"\r\n\"No records to print\"\r\n\"End of report\"\r\n");
    }

    void reportWithoutRows()
    {
        QFETCH(int, format);
        QFETCH(QString, extension);
        QFETCH(QByteArray, tail);
        useFormat(format);
        m_rig->run(
            m_rig->report({printable(fixtureModel({}, {NameRole}), QStringLiteral("Nothing"), {NameRole}, false)}));
        const QString name = ReportRig::baseName() + "_0." + extension;
        QCOMPARE(m_rig->results, QStringList{"success ../USB/" + name});
        QVERIFY(ReportRig::readUsbFile(name).endsWith(tail));
    }

    void names_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QString>("result");
        const QString base = ReportRig::baseName();
        QTest::newRow("first") << QStringList{} << "success ../USB/" + base + "_0.txt";
        QTest::newRow("after five") << QStringList{base + "_0.txt", base + "_1.txt", base + "_2.txt", base + "_3.txt",
                                                   base + "_4.txt"}
                                    << "success ../USB/" + base + "_5.txt";
        QTest::newRow("any letter case") << QStringList{QStringLiteral("wt20240807134609_0.TXT")}
                                         << "success ../USB/" + base + "_1.txt";
        QTest::newRow("gap") << QStringList{base + "_0.txt", base + "_2.txt"} << "success ../USB/" + base + "_1.txt";
        QTest::newRow("other extension") << QStringList{base + "_0.pdf"} << "success ../USB/" + base + "_0.txt";
        QStringList all;
        for (int number = 0; number < 10; ++number)
            all << QStringLiteral("%1_%2.txt").arg(base).arg(number);
        QTest::newRow("all ten taken") << all << "failure 5";
    }

    void names()
    {
        QFETCH(QStringList, present);
        QFETCH(QString, result);
        for (const QString &name : present) {
            QFile file(QDir(ReportRig::usbDirectory()).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        m_rig->run(m_rig->report(fixtureModels()));
        QCOMPARE(m_rig->results, QStringList{result});
        // A failed choice adds no file.
        QCOMPARE(ReportRig::usbFiles().size(), present.size() + (result.startsWith("success") ? 1 : 0));
    }

    // Two saves started in the same second each take a name of their own.
    void twoSavesInOneSecond()
    {
        QPointer<SaveReport> first = m_rig->report(fixtureModels());
        QPointer<SaveReport> second = m_rig->report(fixtureModels());
        first->start();
        second->start();
        m_rig->runUntilGone({first, second});
        const QString base = ReportRig::baseName();
        QCOMPARE(ReportRig::usbFiles(), (QStringList{base + "_0.txt", base + "_1.txt"}));
        QCOMPARE(ReportRig::readUsbFile(base + "_0.txt"), ReportRig::readUsbFile(base + "_1.txt"));
    }

    void directoryFailures_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("usb");
        QTest::addColumn<int>("failure");
        QTest::newRow("prefix with a separator") << "W/T"
                                                 << "folder" << 1;
        QTest::newRow("no stick in the socket") << "WT"
                                                << "unplugged" << 2;
        QTest::newRow("no USB folder") << "WT"
                                       << "missing" << 3;
        QTest::newRow("USB is a file") << "WT"
                                       << "file" << 3;
        QTest::newRow("read-only USB folder") << "WT"
                                              << "read-only" << 4;
    }

    void directoryFailures()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, usb);
        QFETCH(int, failure);
        const QString directory = ReportRig::usbDirectory();
        if (usb == QLatin1String("unplugged"))
            USBController::instance()->usbStickUpdateSlot(false);
        else if (usb != QLatin1String("folder"))
            QVERIFY(QDir(directory).removeRecursively());
        if (usb == QLatin1String("file")) {
            QFile file(directory);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        std::unique_ptr<ReadOnlyMount> readOnly;
        if (usb == QLatin1String("read-only")) {
            QVERIFY(QDir().mkpath(directory));
            if (geteuid() == 0) {
                readOnly = std::make_unique<ReadOnlyMount>(directory);
                if (!readOnly->isReadOnly())
                    QSKIP("root without a mount namespace of its own cannot make a read-only folder");
            } else {
                QVERIFY(QFile::setPermissions(directory, QFile::ReadOwner | QFile::ExeOwner));
            }
        }
        m_rig->run(m_rig->report(fixtureModels(), prefix));
        QCOMPARE(m_rig->results, QStringList{QStringLiteral("failure %1").arg(failure)});
        if (QFileInfo(directory).isDir())
            QCOMPARE(ReportRig::usbFiles(), QStringList());
    }

    // A disk that fills half-way through the save fails it, and neither the
    // report nor its partial content stays.
    void writeFailsHalfWay_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("failure");
        QTest::newRow("text") << int(PanelConfiguration::Text) << 8;
        QTest::newRow("csv") << int(PanelConfiguration::Csv) << 8;
        QTest::newRow("pdf") << int(PanelConfiguration::Pdf) << 10;
    }

    void writeFailsHalfWay()
    {
        QFETCH(int, format);
        QFETCH(int, failure);
        useFormat(format);
        QStringList texts;
        for (int row = 0; row < 3000; ++row)
            texts << QStringLiteral("Detector %1 in the plant room").arg(row);
        {
            const FileSizeLimit limit(16 * 1024);
            m_rig->run(m_rig->report({printable(columnModel(texts), QString(), {NameRole})}));
        }
        QCOMPARE(m_rig->results, QStringList{QStringLiteral("failure %1").arg(failure)});
        QCOMPARE(ReportRig::usbFiles(), QStringList());
    }

    // 250 rows are collected 100 at a time; the layout and the writing
    // follow, each from 0.
    void progress()
    {
        QStringList texts;
        for (int row = 0; row < 250; ++row)
            texts << QString::number(row);
        SaveReport *save = m_rig->report({printable(columnModel(texts), QString(), {NameRole}, false)});
        QStringList seen;
        connect(save, &SaveReport::updateStage, this,
                [&seen](AUK_40048::eSaveStage stage) { seen << QStringLiteral("stage %1").arg(stage); });
        connect(save, &SaveReport::saveProgress, this, [&seen](int percent) { seen << QString::number(percent); });
        m_rig->run(save);
        QCOMPARE(seen, (QStringList{"stage 0", "0", "40", "80", "100", "stage 1", "0", "20", "40", "60", "80", "100",
                                    "stage 2", "0"}));
        QCOMPARE(m_rig->results.size(), 1);
    }

    // A model that reads its rows as it is asked for them is read a batch
    // a step too, and saved whole even when its reads end with a batch:
    // 250 rows read 50 at a time, the popup asked to wait until the last.
    void modelReadAsAsked()
    {
        QStringList texts;
        for (int row = 0; row < 250; ++row)
            texts << QString::number(row);
        auto rows = QSharedPointer<RowsReadAsAsked>::create(texts, 50);
        auto model = QSharedPointer<PrintableModel>::create(rows, false);
        model->setRoles(QList<int>{Qt::DisplayRole});
        SaveReport *save = m_rig->report({model});
        QList<int> collecting;
        bool inCollecting = true;
        connect(save, &SaveReport::updateStage, this,
                [&inCollecting](AUK_40048::eSaveStage stage) { inCollecting = stage == AUK_40048::CollectingRows; });
        connect(save, &SaveReport::saveProgress, this, [&](int percent) {
            if (inCollecting)
                collecting << percent;
        });
        m_rig->run(save);
        QCOMPARE(collecting, (QList<int>{0, -1, -1, 100}));
        QCOMPARE(rows->rowCount(), 250);
        const QStringList files = ReportRig::usbFiles();
        QCOMPARE(files.size(), 1);
        const QString text = QString::fromUtf8(ReportRig::readUsbFile(files.first()));
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        QCOMPARE(lines.filter(QRegularExpression(QStringLiteral("^\\d+$"))).size(), 250);
        QVERIFY(text.contains(texts.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
    }

    // Text reports write 500 rows a step: the percentage follows each chunk.
    void writingProgress()
    {
        QStringList texts;
        for (int row = 0; row < 1200; ++row)
            texts << QString::number(row);
        SaveReport *save = m_rig->report({printable(columnModel(texts), QString(), {NameRole}, false)});
        QList<int> writing;
        bool inWriting = false;
        connect(save, &SaveReport::updateStage, this,
                [&inWriting](AUK_40048::eSaveStage stage) { inWriting = stage == AUK_40048::WritingFile; });
        connect(save, &SaveReport::saveProgress, this, [&](int percent) {
            if (inWriting)
                writing << percent;
        });
        m_rig->run(save);
        QCOMPARE(writing, (QList<int>{0, 41, 83}));
    }

    // The user cancels while the file is written: the partial file goes and
    // no result is shown.
    void cancelWhileWriting_data()
    {
        QTest::addColumn<int>("format");
        QTest::newRow("text") << int(PanelConfiguration::Text);
        QTest::newRow("csv") << int(PanelConfiguration::Csv);
        QTest::newRow("pdf") << int(PanelConfiguration::Pdf);
    }

    void cancelWhileWriting()
    {
        QFETCH(int, format);
        useFormat(format);
        QStringList texts;
        for (int row = 0; row < 2500; ++row)
            texts << QString::number(row);
        SaveReport *save = m_rig->report({printable(columnModel(texts), QString(), {NameRole})});
        bool cancelled = false;
        connect(save, &SaveReport::saveProgress, this, [&](int percent) {
            auto *popup = PageStack::instance()->findChild<AUK_40048 *>();
            if (percent > 0 && !cancelled && popup
                && namedChild<QLabel>(popup, "middleLabel")->text() == "Saving report") {
                cancelled = true;
                pressRightKey(popup);
            }
        });
        m_rig->run(save);
        QVERIFY(cancelled);
        QCOMPARE(m_rig->results, QStringList());
        QCOMPARE(ReportRig::usbFiles(), QStringList());
        QCOMPARE(PageStack::instance()->pageNames(), QStringList{QStringLiteral("AUK_90001A")});
    }

    // Cancelled while the rows are collected: nothing is written.
    void cancelWhileCollecting()
    {
        QStringList texts;
        for (int row = 0; row < 250; ++row)
            texts << QString::number(row);
        SaveReport *save = m_rig->report({printable(columnModel(texts), QString(), {NameRole})});
        connect(save, &SaveReport::saveProgress, save, [save](int percent) {
            if (percent == 40)
                save->cancel();
        });
        QSignalSpy stages(save, &SaveReport::updateStage);
        m_rig->run(save);
        QCOMPARE(stages.count(), 1);
        QCOMPARE(m_rig->results, QStringList());
        QCOMPARE(ReportRig::usbFiles(), QStringList());
    }

    // The progress popup follows the save and shows its result, also under
    // a page opened over it, where the operator finds it on coming back.
    // Once another popup has taken its place, a result popup of its own
    // takes that one's place in turn, as any popup pushed over a popup does.
    void resultPopup_data()
    {
        QTest::addColumn<QString>("cover");
        QTest::addColumn<QStringList>("whenItEnds");
        QTest::addColumn<bool>("told");
        const QString base = QStringLiteral("AUK_90001A");
        const QString popup = QStringLiteral("AUK_40048");
        QTest::newRow("popup on top") << QString() << QStringList{base, popup} << true;
        QTest::newRow("a page over the popup") << QStringLiteral("page") << QStringList{base, popup, base} << true;
        // A popup pushed over a popup takes its place, the result too.
        QTest::newRow("another popup in its place") << QStringLiteral("popup") << QStringList{base, popup} << false;
    }

    void resultPopup()
    {
        QFETCH(QString, cover);
        QFETCH(QStringList, whenItEnds);
        QFETCH(bool, told);
        SaveReport *save = m_rig->report(fixtureModels());
        if (!cover.isEmpty()) {
            connect(save, &SaveReport::updateStage, this, [cover](AUK_40048::eSaveStage stage) {
                if (stage != AUK_40048::WritingFile)
                    return;
                if (cover == QLatin1String("page"))
                    PageStack::instance()->push(new AUK_90001A);
                else
                    PageStack::instance()->push(new AUK_40057(PanelConfiguration::Text, nullptr));
            });
        }
        m_rig->run(save);
        QCOMPARE(PageStack::instance()->pageNames(), whenItEnds);
        const QString name = ReportRig::baseName() + "_0.txt";
        QCOMPARE(m_rig->results, told ? QStringList{"success ../USB/" + name} : QStringList());
        // The operator closes the page put in front.
        if (cover == QLatin1String("page"))
            QVERIFY(PageStack::instance()->pop());
        const QList<AUK_40048 *> popups = PageStack::instance()->findChildren<AUK_40048 *>();
        QVERIFY(!popups.isEmpty());
        AUK_40048 *result = popups.last();
        QVERIFY(PageStack::instance()->isTop(result));
        QCOMPARE(PageStack::instance()->pageNames(),
                 (QStringList{QStringLiteral("AUK_90001A"), QStringLiteral("AUK_40048")}));
        QCOMPARE(result->title(), QStringLiteral("Save"));
        QCOMPARE(namedChild<QLabel>(result, "bottomLabel")->text(), name);
        QVERIFY(result->leftButtonVisible());
        QVERIFY(!result->rightButtonVisible());
    }

    void eventLogSavedAcrossALap_data()
    {
        QTest::addColumn<bool>("byDate");
        QTest::addColumn<QString>("memory");
        QTest::newRow("by status") << false << QString();
        QTest::newRow("by date") << true << QString();
        // The memory for the copy made ready as the save key does, for the
        // log as it stands, or before the fires came and so too small.
        QTest::newRow("by status, memory ready") << false << QStringLiteral("after");
        QTest::newRow("by date, memory made too small") << true << QStringLiteral("before");
    }

    // A report of the event log lists every fire the list held when it was
    // saved, once each and newest first, though a live event takes the
    // number of a fire a lap back while it is being read: 65,537 fires, the
    // newest taking the first one's number, and a fault arriving after the
    // report's second batch taking the second fire's, a fire screen reading
    // its list then.
    void eventLogSavedAcrossALap()
    {
        QFETCH(bool, byDate);
        QFETCH(QString, memory);
        constexpr int Fires = 65537;
        useFormat(PanelConfiguration::Csv);
        const auto freshLog = qScopeGuard([] { EL_EventLogDBbase::destroyInstance(); });
        EL_EventLogDBbase::destroyInstance();
        EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
        LogCopyMemory copyMemory;
        const auto prepareMemory = [&] {
            bool ready = false;
            LogCopyMemory::prepare(this, [&](LogCopyMemory given) {
                copyMemory = std::move(given);
                ready = true;
            });
            QTRY_VERIFY(ready);
        };
        if (memory == QLatin1String("before"))
            prepareMemory();
        QVector<int> newestFirst;
        for (int index = 1; index <= Fires; ++index) {
            const EventLog::EventData fire = indexedEvent(index, EventLog::CategoryFire);
            QVERIFY(log->insertData(&fire, true));
            newestFirst.prepend(index);
        }
        if (memory == QLatin1String("after"))
            prepareMemory();
        const QList<int> roles{EventLogQueryModel::PointNumberRole, EventLogQueryModel::ChannelAddrRole,
                               EventLogQueryModel::ChannelRole};
        auto *events = new EventLogReportModel(roles);
        const QDateTime second = DateTime::fromPanelSeconds(indexedEvent(0, 0).timeAndDate);
        QVERIFY(events->read([&](QSqlQuery &query) {
            return byDate ? EventLogQueries::countEvents(query, second, second, -1, false)
                          : EventLogQueries::categoryEvents(query, 1 << EventLog::CategoryFire, -1, true, false, 1);
        }, std::move(copyMemory)));
        bool stored = false;
        connect(events, &QAbstractItemModel::rowsInserted, this, [&] {
            if (stored || events->rowCount() < 2 * EventLogReportModel::SliceRows)
                return;
            const EventLog::EventData fault = indexedEvent(Fires + 1, EventLog::CategoryFault);
            stored = log->insertData(&fault, true);
            EventLogQueryModel list(nullptr, {});
            list.loadEventsByCategory(1 << EventLog::CategoryFire, 0, true, 1);
        });
        auto model = QSharedPointer<PrintableModel>::create(QSharedPointer<QAbstractItemModel>(events), false);
        model->setRoles(roles);
        m_rig->run(m_rig->report({model}));
        QVERIFY(stored);
        const QStringList files = ReportRig::usbFiles();
        QCOMPARE(files.size(), 1);
        const QVector<int> saved = indexesIn(QString::fromUtf8(ReportRig::readUsbFile(files.first())));
        QCOMPARE(saved.size(), Fires);
        QCOMPARE(saved, newestFirst);
    }

    void eventLogNotCopied_data()
    {
        QTest::addColumn<int>("format");
        QTest::addColumn<int>("failure");
        QTest::newRow("text") << int(PanelConfiguration::Text) << 8;
        QTest::newRow("csv") << int(PanelConfiguration::Csv) << 8;
        QTest::newRow("pdf") << int(PanelConfiguration::Pdf) << 10;
    }

    // An event log whose copy cannot be made, a write to it open, is not
    // saved: the save fails as a failed write does and leaves no file,
    // where a report without a single event said it was saved. The warning
    // names the log's refusal, not the copy's connection, which had no error.
    void eventLogNotCopied()
    {
        QFETCH(int, format);
        QFETCH(int, failure);
        useFormat(format);
        const auto freshLog = qScopeGuard([] { EL_EventLogDBbase::destroyInstance(); });
        EL_EventLogDBbase::destroyInstance();
        EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
        for (int index = 1; index <= 5000; ++index) {
            const EventLog::EventData fire = indexedEvent(index, EventLog::CategoryFire);
            QVERIFY(log->insertData(&fire, true));
        }
        const QList<int> roles{EventLogQueryModel::PointNumberRole, EventLogQueryModel::ChannelAddrRole,
                               EventLogQueryModel::ChannelRole};
        auto *events = new EventLogReportModel(roles);
        bool read = true;
        {
            const LogWriteOpen write;
            QVERIFY(write.isOpen());
            QTest::ignoreMessage(QtWarningMsg,
                                 "LogSnapshot the log could not be copied: log's main: database is locked");
            read = events->read([](QSqlQuery &query) {
                return EventLogQueries::categoryEvents(query, 1 << EventLog::CategoryFire, -1, true, false, 1);
            });
        }
        QVERIFY(!read);
        auto model = QSharedPointer<PrintableModel>::create(QSharedPointer<QAbstractItemModel>(events), true);
        model->setRoles(roles);
        model->setUnreadable();
        m_rig->run(m_rig->report({model}));
        QCOMPARE(m_rig->results, QStringList{QStringLiteral("failure %1").arg(failure)});
        QCOMPARE(ReportRig::usbFiles(), QStringList());
    }

    // Without a page stack to show it on, a save does not begin.
    void noEnvironment()
    {
        ReportEnvironment::install(nullptr);
        QPointer<SaveReport> save = m_rig->report(fixtureModels());
        m_rig->run(save);
        QVERIFY(save.isNull());
        QCOMPARE(ReportRig::usbFiles(), QStringList());
    }
};

QTEST_MAIN(tst_SaveReport)
#include "tst_savereport.moc"
