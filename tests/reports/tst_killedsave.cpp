#include "../eventlog/EventFixtures.h"
#include "../widgets/PageUnderPopups.h"
#include "app/EngineReportEnvironment.h"
#include "core/DateTime.h"
#include "core/PanelConfiguration.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/USBController.h"
#include "pointmodels/EventLogQueryModel.h"
#include "reports/AUK_40048.h"
#include "reports/PrintableModel.h"
#include "reports/ReportEnvironment.h"
#include "reports/SaveReport.h"
#include "screens/status/AUK_30073.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>

// The saver is this program started again with these set: it fills an event
// log of that many events and saves its report in that format onto the stick
// folder "../USB", telling its progress on stdout line by line ("saving",
// "stage <n>", "progress <percent>", "saved <path>" or "failed <code>").
namespace {

const char FormatVariable[] = "TESK_SAVER_FORMAT";
const char EventsVariable[] = "TESK_SAVER_EVENTS";
constexpr int Events = 1000;
constexpr int SaveTimeoutMs = 120000;

qint64 fixedClock()
{
    return 1723038369; // 2024-08-07 13:46:09 UTC
}

void say(const QByteArray &line)
{
    std::fputs(line.constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

bool fillEventLog(int events)
{
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (int seqNo = 1; seqNo <= events; ++seqNo) {
        const EventLog::EventData event = EventFixtures::makeEvent(EventLog::SeqNum_t(seqNo), EventLog::CategoryFault,
                                                                   1, quint8(seqNo % 50 + 1), quint8(seqNo % 200 + 1));
        if (!log->insertData(&event, false, EL_EventLogDBbase::Commit::Held))
            return false;
    }
    return log->commitHeld();
}

// Saves the whole event log as the event-log screen does.
int saveEventLogReport(int format, int events)
{
    if (!fillEventLog(events))
        return 2;
    QWidget window;
    PageUnderPopups page(&window);
    EngineReportEnvironment environment;
    ReportEnvironment::install(&environment);
    DateTime::setClock(fixedClock);
    PanelConfiguration::instance()->setReportFormat(format);
    USBController::instance()->usbStickUpdateSlot(true);

    const QList<int> roles = AUK_30073::reportRoles();
    auto *model = new EventLogQueryModel(nullptr, roles);
    model->updateAddressMode();
    model->loadEventsByCategory(0xFFFF, -1, false, AUK_30073::AllPanels);
    auto printable = QSharedPointer<PrintableModel>::create(QSharedPointer<QAbstractItemModel>(model), true);
    printable->setRoles(roles);
    auto *save =
        new SaveReport(QStringLiteral("EL"), QStringLiteral("Event log\r\nPanel 1"), printable, {}, nullptr, false);
    bool saved = false;
    QObject::connect(save, &SaveReport::updateStage,
                     [](AUK_40048::eSaveStage stage) { say("stage " + QByteArray::number(stage)); });
    QObject::connect(save, &SaveReport::saveProgress,
                     [](int percent) { say("progress " + QByteArray::number(percent)); });
    QObject::connect(save, &SaveReport::notifySuccess, [&saved](const QString &path) {
        saved = true;
        say("saved " + path.toUtf8());
    });
    QObject::connect(save, &SaveReport::notifyFailure,
                     [](AUK_40048::eFailureType failure) { say("failed " + QByteArray::number(failure)); });
    QObject::connect(save, &QObject::destroyed, qApp, &QCoreApplication::quit);
    say("saving");
    save->start();
    QCoreApplication::exec();
    ReportEnvironment::install(nullptr);
    return saved ? 0 : 1;
}

QStringList entries(const QString &directory)
{
    return QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

QStringList hiddenEntries(const QString &directory)
{
    return entries(directory).filter(QRegularExpression(QStringLiteral("^\\.")));
}

QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

// A report save killed at any moment leaves on the stick no file that looks
// like a report unless it is complete, and the next save leaves nothing of
// the killed one behind.
class tst_KilledSave final : public QObject
{
    Q_OBJECT

private:
    QString usb() const { return m_root.filePath(QStringLiteral("USB")); }
    void startSaver(QProcess &saver, int format) const;
    // Runs a whole save; the file it wrote.
    QString saveUninterrupted(int format);
    // Whether a file of the stick holds the whole report, as an
    // uninterrupted save writes it.
    bool isComplete(int format, const QString &name) const;

    QTemporaryDir m_root;
    QHash<int, QByteArray> m_completeReports;

private slots:
    void initTestCase();
    void init();
    void aKilledSaveLeavesNoReportBehind_data();
    void aKilledSaveLeavesNoReportBehind();
};

void tst_KilledSave::startSaver(QProcess &saver, int format) const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QLatin1String(FormatVariable), QString::number(format));
    environment.insert(QLatin1String(EventsVariable), QString::number(Events));
    saver.setProcessEnvironment(environment);
    saver.setWorkingDirectory(m_root.filePath(QStringLiteral("data")));
    saver.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    saver.start(QCoreApplication::applicationFilePath(), QStringList());
}

QString tst_KilledSave::saveUninterrupted(int format)
{
    QProcess saver;
    startSaver(saver, format);
    if (!saver.waitForFinished(SaveTimeoutMs) || saver.exitCode() != 0)
        return {};
    const QList<QByteArray> lines = saver.readAllStandardOutput().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("saved "))
            return QFileInfo(QString::fromUtf8(line.mid(6))).fileName();
    }
    return {};
}

bool tst_KilledSave::isComplete(int format, const QString &name) const
{
    const QByteArray written = contents(QDir(usb()).filePath(name));
    if (format == PanelConfiguration::Pdf)
        return written.trimmed().endsWith("%%EOF");
    return written == m_completeReports.value(format);
}

void tst_KilledSave::initTestCase()
{
    QVERIFY(m_root.isValid());
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("data")));
    QVERIFY(QDir(m_root.path()).mkpath(QStringLiteral("USB")));
    // The reports an uninterrupted save writes, to hold what a killed one
    // left against.
    for (int format : {int(PanelConfiguration::Text), int(PanelConfiguration::Csv)}) {
        const QString name = saveUninterrupted(format);
        QVERIFY2(!name.isEmpty(), "the saver did not save");
        m_completeReports.insert(format, contents(QDir(usb()).filePath(name)));
        // The header, the column titles, every event and the end.
        QVERIFY(m_completeReports.value(format).count('\n') > Events);
    }
}

void tst_KilledSave::init()
{
    QDir stick(usb());
    for (const QString &name : entries(usb()))
        QVERIFY(stick.remove(name));
}

void tst_KilledSave::aKilledSaveLeavesNoReportBehind_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<int>("stage");
    QTest::addColumn<int>("percent");
    const int text = PanelConfiguration::Text;
    const int csv = PanelConfiguration::Csv;
    const int pdf = PanelConfiguration::Pdf;
    QTest::newRow("txt while the rows are collected") << text << int(AUK_40048::CollectingRows) << 50;
    QTest::newRow("txt half written") << text << int(AUK_40048::WritingFile) << 50;
    QTest::newRow("csv half written") << csv << int(AUK_40048::WritingFile) << 50;
    QTest::newRow("pdf while the layout is computed") << pdf << int(AUK_40048::ComputingLayout) << 0;
    QTest::newRow("pdf half written") << pdf << int(AUK_40048::WritingFile) << 50;
}

void tst_KilledSave::aKilledSaveLeavesNoReportBehind()
{
    QFETCH(int, format);
    QFETCH(int, stage);
    QFETCH(int, percent);
    QProcess saver;
    startSaver(saver, format);
    int stageSeen = -1;
    bool reached = false;
    while (!reached && saver.waitForReadyRead(SaveTimeoutMs)) {
        while (!reached && saver.canReadLine()) {
            const QByteArray line = saver.readLine().trimmed();
            if (line.startsWith("stage "))
                stageSeen = line.mid(6).toInt();
            else if (line.startsWith("progress "))
                reached = stageSeen == stage && line.mid(9).toInt() >= percent;
        }
    }
    QVERIFY2(reached, "the save ended before the moment to kill it");
    saver.kill();
    QVERIFY(saver.waitForFinished(SaveTimeoutMs));
    QCOMPARE(saver.exitStatus(), QProcess::CrashExit);
    // The save had taken its name on the stick when it was killed.
    QVERIFY(!entries(usb()).isEmpty());
    for (const QString &name : entries(usb())) {
        if (!name.startsWith(QLatin1Char('.')))
            QVERIFY2(isComplete(format, name), qPrintable(name));
    }

    const QString next = saveUninterrupted(format);
    QVERIFY(!next.isEmpty());
    QVERIFY(isComplete(format, next));
    QCOMPARE(hiddenEntries(usb()), QStringList());
    // Readable by all, whatever the format.
    const QFileDevice::Permissions mode = QFile::permissions(QDir(usb()).filePath(next));
    QVERIFY(mode.testFlag(QFileDevice::ReadGroup) && mode.testFlag(QFileDevice::ReadOther));
}

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QByteArray format = qgetenv(FormatVariable);
    if (!format.isEmpty())
        return saveEventLogReport(format.toInt(), qEnvironmentVariableIntValue(EventsVariable));
    tst_KilledSave test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_killedsave.moc"
