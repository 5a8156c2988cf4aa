#include "ArtworkDir.h"
#include "EndToEndRig.h"
#include "FrontPanelProbe.h"
#include "ReadmeWalkthrough.h"
#include "TestPrograms.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {

// What a step of the walk-through leaves, as a user sees it: the page on
// top, the LEDs (17 characters of 0, 1 or "." for either) and the buzzer.
struct Step
{
    const char *line;
    const char *topPage;
    const char *leds;
    enum Buzzer { Any, Quiet, Sounding } buzzer;
    // The emulator's line, or the terminal's answer, that says the step
    // has been carried out.
    const char *done;
    // What the home screen's events pane comes to show by itself, once the
    // engine has read its log again (a pattern of its lines joined by
    // " | "), as the engine reports it drawn; nullptr where the step does
    // not wait for it.
    const char *pane = nullptr;
};

// An event of the demo site that stands, a fault or a disablement of the
// loading bay: never the fire, which the reset ends.
constexpr char StandingEvent[] = "Zone 01\\.013 A00\\d \\| Loading bay \\| [^|]+ \\| (Fault|Disablement)";

// The demo site's faults and disablements keep the general fault and
// disabled LEDs lit throughout; a fire adds the fire LED and, until they
// are silenced, the sounders' activated LED.
constexpr char Standing[] = "01100000000000000";
constexpr char Fire[] = "11100001000000000";
constexpr char Silenced[] = "11100000000000000";

// In the order of the README's table: the line typed, then what follows.
const Step steps[] = {
    {"shots on", "AUK_30002", nullptr, Step::Any, "shots on"},
    {"sync", "AUK_30002", Standing, Step::Quiet, "sync done status=0", StandingEvent},
    {"pointevent fire 1 1 5", "AUK_30086", Fire, Step::Sounding, "high-priority sent fire=1"},
    {"key SILENCE_PANEL", "AUK_30086", Fire, Step::Quiet, "operator silence-buzzer"},
    {"key SILENCE_PANEL_SOUNDERS", "AUK_40001", Fire, Step::Quiet, "key SILENCE_PANEL_SOUNDERS pressed"},
    {"type 01", "AUK_40001", Fire, Step::Quiet, "typed 01"},
    {"type 1111", "AUK_40001", Fire, Step::Quiet, "typed 1111"},
    {"touch \"OK\"", "AUK_30086", Fire, Step::Quiet, "operator logon user=1 accepted"},
    {"key SILENCE_PANEL_SOUNDERS", "AUK_40030", Fire, Step::Quiet, "key SILENCE_PANEL_SOUNDERS pressed"},
    {"touch \"OK\"", "AUK_30086", Silenced, Step::Quiet, "operator silence"},
    {"touch \"Main menu\"", "AUK_30002", Silenced, Step::Quiet, "touched \"Main menu\""},
    {"touch \"Event log\"", "AUK_30067", Silenced, Step::Quiet, "touched \"Event log\""},
    {"touch \"Date / time\"", "AUK_30072", Silenced, Step::Quiet, "touched \"Date / time\""},
    {"touch \"View\"", "AUK_30073", Silenced, Step::Quiet, "touched \"View\""},
    {"stick in", "AUK_30073", Silenced, Step::Quiet, "stick in"},
    {"touch \"Save\"", "AUK_40048", Silenced, Step::Quiet, "touched \"Save\""},
    {"touch \"Close\"", "AUK_30073", Silenced, Step::Quiet, "touched \"Close\""},
    {"key RESET", "AUK_40030", Silenced, Step::Quiet, "key RESET pressed"},
    {"touch \"OK\"", "AUK_30002", Standing, Step::Quiet, "operator reset", StandingEvent},
};

bool ledsMatch(const QString &leds, const char *pattern)
{
    const QString wanted = QLatin1String(pattern);
    if (leds.size() < wanted.size())
        return false;
    for (int i = 0; i < wanted.size(); ++i) {
        if (wanted.at(i) != QLatin1Char('.') && wanted.at(i) != leds.at(i))
            return false;
    }
    return true;
}

} // namespace

// A newcomer's first run, as the README's "Try it" prints it: each line goes
// into the demo's terminal (the program scripts/demo runs), with the engine
// on an X display of its own as the demo has it. After each line the page
// on top, the LEDs and the buzzer are what the README says, and the
// pictures it shows are taken.
class tst_WalkthroughEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void walkthrough();

private:
    // The page the engine logged on top last, and how many times any page
    // came on top.
    QString topPage() const;
    int topChanges() const;
    // Waits until the page is on top and has stayed there for a moment, as
    // a user would look before the next line.
    bool settledOn(const QString &page);
    // Sends a line into the terminal; the emulator's lines it passes on go
    // to the rig's emulator, its answers are kept.
    void type(const QString &line);
    void relay();

    QProcess m_xvfb;
    QString m_display;
    EndToEndRig *m_rig = nullptr;
    QProcess m_desk;
    QByteArray m_deskOutput;
    QStringList m_answers;
};

void tst_WalkthroughEndToEnd::initTestCase()
{
    // -displayfd picks a free display and says which once it serves it.
    m_xvfb.start(QStringLiteral("Xvfb"),
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                  QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY2(m_xvfb.waitForStarted(10000), "Xvfb is needed (scripts/deps installs it)");
    QVERIFY(waitUntil([this] { return m_xvfb.canReadLine() || m_xvfb.state() != QProcess::Running; }));
    const QByteArray number = m_xvfb.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), m_xvfb.readAllStandardError().constData());
    m_display = QLatin1Char(':') + QString::fromLatin1(number);
}

void tst_WalkthroughEndToEnd::cleanupTestCase()
{
    m_desk.kill();
    m_desk.waitForFinished(10000);
    m_xvfb.terminate();
    m_xvfb.waitForFinished(10000);
}

QString tst_WalkthroughEndToEnd::topPage() const
{
    const QString log = m_rig->engine().standardError();
    const QString mark = QStringLiteral("PageStack: on top ");
    const int at = log.lastIndexOf(mark);
    return at < 0 ? QString() : log.mid(at + mark.size()).section(QLatin1Char(' '), 0, 0);
}

int tst_WalkthroughEndToEnd::topChanges() const
{
    return m_rig->engine().standardError().count(QStringLiteral("PageStack: on top "));
}

bool tst_WalkthroughEndToEnd::settledOn(const QString &page)
{
    // A page that comes on top may be followed at once by another (a log-on
    // takes the panel out of its quiet state, which brings its main screen
    // back): the page counts once a few polls pass without a change.
    int changes = -1;
    int quietPolls = 0;
    return waitUntil(
        [&] {
            const int now = topChanges();
            quietPolls = now == changes && topPage() == page ? quietPolls + 1 : 0;
            changes = now;
            return quietPolls >= 30;
        },
        60000);
}

void tst_WalkthroughEndToEnd::relay()
{
    m_deskOutput += m_desk.readAllStandardOutput();
    for (int end = m_deskOutput.indexOf('\n'); end >= 0; end = m_deskOutput.indexOf('\n')) {
        m_rig->controller().command(QString::fromUtf8(m_deskOutput.left(end)));
        m_deskOutput.remove(0, end + 1);
    }
    const QString answers = QString::fromUtf8(m_desk.readAllStandardError());
    m_answers << answers.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void tst_WalkthroughEndToEnd::type(const QString &line)
{
    m_desk.write(line.toUtf8() + '\n');
}

void tst_WalkthroughEndToEnd::walkthrough()
{
    const QList<ReadmeWalkthroughRow> rows = readmeWalkthrough(QStringLiteral(TESK_SOURCE_DIR "/README.md"));
    QStringList printed;
    for (const ReadmeWalkthroughRow &row : rows)
        printed << row.line;
    QStringList tested;
    for (const Step &step : steps)
        tested << QLatin1String(step.line);
    QCOMPARE(printed, tested);

    EndToEndRig::Options options;
    options.hostServices = true;
    EndToEndRig rig(options);
    m_rig = &rig;
    EngineProcess &engine = rig.engine();
    QVERIFY(engine.installTranslations());
    const QDir base(QDir(engine.directory()).filePath(QStringLiteral("c:/DESKSIM/DESKSIM 3_6")));
    QVERIFY(base.mkpath(QStringLiteral("USB")));
    QVERIFY(QFile::link(ArtworkDir::buildResources(), base.filePath(QStringLiteral("resources"))));
    engine.environment().insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    engine.environment().insert(QStringLiteral("DISPLAY"), m_display);
    QVERIFY2(rig.start(), qPrintable(rig.failure()));

    QTemporaryDir shots;
    connect(&m_desk, &QProcess::readyReadStandardOutput, this, &tst_WalkthroughEndToEnd::relay);
    connect(&m_desk, &QProcess::readyReadStandardError, this, &tst_WalkthroughEndToEnd::relay);
    m_desk.start(TestPrograms::path(QStringLiteral("tools/frontdesk/frontdesk")),
                 {QStringLiteral("--port=%1").arg(rig.port()), QStringLiteral("--shots=") + shots.path()});
    QVERIFY(m_desk.waitForStarted(10000));
    PanelSimProcess &controller = rig.controller();
    const quint16 port = rig.port();

    for (int i = 0; i < rows.size(); ++i) {
        const Step &step = steps[i];
        const QString context = QStringLiteral("after \"%1\" (line %2)").arg(rows.at(i).line).arg(i + 1);
        const int fromLine = controller.lineCount();
        const int fromAnswer = m_answers.size();
        const int fromLog = engine.standardErrorFrom(0).size();
        type(rows.at(i).line);
        const QString done = QLatin1String(step.done);
        const auto said = [&done](const QStringList &lines) {
            return std::any_of(lines.cbegin(), lines.cend(),
                               [&done](const QString &line) { return line.startsWith(done); });
        };
        QVERIFY2(
            waitUntil([&] { return said(controller.lines().mid(fromLine)) || said(m_answers.mid(fromAnswer)); }, 60000),
            qPrintable(context
                       + QStringLiteral(": no \"%1\"; answers: %2")
                             .arg(done, m_answers.mid(fromAnswer).join(QLatin1String(" / ")))));
        if (step.pane) {
            const QString drawn = QStringLiteral("AUK_90004Base shown at monotonic ");
            const QRegularExpression pane(QLatin1Char('^') + drawn + QStringLiteral("\\d+ us: text=\"")
                                              + QLatin1String(step.pane) + QStringLiteral("\"$"),
                                          QRegularExpression::MultilineOption);
            const auto shown = [&] {
                return pane.match(QString::fromUtf8(engine.standardErrorFrom(fromLog))).hasMatch();
            };
            QVERIFY2(waitUntil(shown, 60000), qPrintable(context + QStringLiteral(": the events pane never showed ")
                                                         + QLatin1String(step.pane) + QStringLiteral("; it showed:\n")
                                                         + QString::fromUtf8(engine.standardErrorFrom(fromLog))
                                                               .split(QLatin1Char('\n'))
                                                               .filter(drawn)
                                                               .join(QLatin1Char('\n'))));
        }
        QVERIFY2(settledOn(QLatin1String(step.topPage)), qPrintable(context + QStringLiteral(": on top ") + topPage()));
        if (step.leds) {
            QVERIFY2(waitUntil([&] { return ledsMatch(FrontPanelProbe::leds(port), step.leds); }),
                     qPrintable(context + QStringLiteral(": LEDs ") + FrontPanelProbe::leds(port)));
        }
        if (step.buzzer == Step::Sounding)
            QVERIFY2(waitUntil([port] { return FrontPanelProbe::buzzer(port); }), qPrintable(context));
        if (step.buzzer == Step::Quiet)
            QVERIFY2(!FrontPanelProbe::buzzer(port), qPrintable(context + QStringLiteral(": the buzzer sounds")));

        if (rows.at(i).picture.isEmpty())
            continue;
        const int fromShot = m_answers.size();
        type(QStringLiteral("shot ") + rows.at(i).picture);
        const QString written = QDir(shots.path()).filePath(rows.at(i).picture + QStringLiteral(".png"));
        QVERIFY2(waitUntil([&] { return m_answers.mid(fromShot).contains(QStringLiteral("shot ") + written); }),
                 qPrintable(context + QStringLiteral(": ") + m_answers.mid(fromShot).join(QLatin1String(" / "))));
        const QString docs =
            QStringLiteral(TESK_SOURCE_DIR "/docs/walkthrough/") + rows.at(i).picture + QStringLiteral(".png");
        QVERIFY(QDir().mkpath(QFileInfo(docs).path()));
        QFile::remove(docs);
        QVERIFY(QFile::copy(written, docs));
    }

    // The report the walk-through saved lies on the stick, a PDF.
    const QStringList reports = QDir(base.filePath(QStringLiteral("USB"))).entryList({QStringLiteral("EL*.pdf")});
    QCOMPARE(reports.size(), 1);
    QFile pdf(QDir(base.filePath(QStringLiteral("USB"))).filePath(reports.constFirst()));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.read(5) == "%PDF-");

    m_desk.closeWriteChannel();
    QVERIFY(m_desk.waitForFinished(10000));
    QVERIFY2(rig.stop(), qPrintable(rig.failure()));
    m_rig = nullptr;
}

QTEST_GUILESS_MAIN(tst_WalkthroughEndToEnd)
#include "tst_walkthrough_e2e.moc"
