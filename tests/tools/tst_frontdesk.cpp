#include "FrontDesk.h"
#include "LineSettling.h"
#include "PopupBackdrop.h"
#include "frontpanel/simulator/MainWindow.h"
#include "frontpanel/simulator/SimulatorHand.h"

#include <QDBusConnection>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr quint16 Port = 56791;
// A port whose window nobody serves.
constexpr quint16 SilentPort = 56792;

// The answers the terminal has given so far, one a line.
QStringList answerLines(const QString &answers)
{
    return answers.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

FrontDesk::Options deskOptions(quint16 port = Port)
{
    FrontDesk::Options options;
    options.port = port;
    return options;
}

// A desk whose answers, and the lines it passes on to the emulator, are
// kept in strings.
struct DeskUnderTest {
    explicit DeskUnderTest(const FrontDesk::Options &options)
        : desk(options, answerStream, controllerStream)
    {
    }

    QString answers;
    QString controller;
    QTextStream answerStream{&answers};
    QTextStream controllerStream{&controller};
    FrontDesk desk;
};

} // namespace

// The demo's terminal, played on a simulator window served on the bus as
// the engine serves it: what a typed touch or typed digits answer, and
// what they press.
class tst_FrontDesk final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void touchesByText_data();
    void touchesByText();
    void pressHoldsUntilRelease();
    void errorsReadAsSentences_data();
    void errorsReadAsSentences();
    void shotsFollowTheLogs();
    void pipedLinesWaitTheirTurn();

private:
    QAbstractButton *addButton(const QString &text, const QString &labelText, const QRect &place, bool enabled);

    std::unique_ptr<MainWindow> m_window;
    std::unique_ptr<QObject> m_exported;
};

void tst_FrontDesk::initTestCase()
{
    QVERIFY(QDBusConnection::sessionBus().registerService(QStringLiteral("svc.frontpanel.p%1").arg(Port)));
}

void tst_FrontDesk::cleanupTestCase()
{
    QDBusConnection::sessionBus().unregisterService(QStringLiteral("svc.frontpanel.p%1").arg(Port));
}

void tst_FrontDesk::init()
{
    m_window = std::make_unique<MainWindow>();
    m_exported = std::make_unique<QObject>();
    new SimulatorHand(m_window.get(), m_exported.get());
    QVERIFY(QDBusConnection::sessionBus().registerObject(QStringLiteral("/"), m_exported.get(),
                                                         QDBusConnection::ExportAdaptors));
}

void tst_FrontDesk::cleanup()
{
    QDBusConnection::sessionBus().unregisterObject(QStringLiteral("/"));
    m_exported.reset();
    m_window.reset();
}

// A button as the screens make them: its text on a label of its own, or
// its own text when there is no label.
QAbstractButton *tst_FrontDesk::addButton(const QString &text, const QString &labelText, const QRect &place,
                                          bool enabled)
{
    auto *button = new QPushButton(text, m_window->centralWidget());
    button->setGeometry(place);
    if (!labelText.isEmpty()) {
        auto *label = new QLabel(labelText, button);
        label->setGeometry(0, 0, place.width(), place.height());
    }
    button->setEnabled(enabled);
    return button;
}

void tst_FrontDesk::touchesByText_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("answer");
    // Which of "Service & settings", "Greyed", "1", "2", "3", "3" and "Behind"
    // (behind a popup's backdrop) is clicked, or -1.
    QTest::addColumn<int>("clicked");
    QTest::newRow("ampersand") << "touch \"Service & settings\""
                               << "touched \"Service & settings\"" << 0;
    QTest::newRow("greyed") << "touch \"Greyed\""
                            << "error \"Greyed\" is disabled" << -1;
    // Drawn darkened behind a popup, as a greyed button is.
    QTest::newRow("behind a popup") << "touch \"Behind\""
                                    << "error \"Behind\" is disabled" << -1;
    QTest::newRow("not shown") << "touch \"Cancel\""
                               << "error no button on the screen shows \"Cancel\"" << -1;
    QTest::newRow("digits") << "type 1"
                            << "typed 1" << 2;
    QTest::newRow("greyed digit") << "type 12"
                                  << "error typed 1, then the key 2 is disabled" << 2;
    QTest::newRow("greyed first digit") << "type 21"
                                        << "error the key 2 is disabled" << -1;
    // A screen without a keypad.
    QTest::newRow("no key") << "type 5"
                            << "error no key on the screen shows 5" << -1;
    QTest::newRow("no key after digits") << "type 15"
                                         << "error typed 1, then no key on the screen shows 5" << 2;
    QTest::newRow("two keys") << "type 3"
                              << "error 2 keys on the screen show 3; touch one by <x> <y>" << -1;
    QTest::newRow("two buttons") << "touch \"3\""
                                 << "error 2 buttons on the screen show \"3\"; touch one by <x> <y>" << -1;
}

void tst_FrontDesk::touchesByText()
{
    QFETCH(QString, line);
    QFETCH(QString, answer);
    QFETCH(int, clicked);
    const QList<QAbstractButton *> buttons = {
        addButton(QString(), QStringLiteral("Service & settings"), {10, 10, 110, 110}, true),
        addButton(QStringLiteral("Greyed"), QString(), {130, 10, 110, 110}, false),
        addButton(QStringLiteral("1"), QString(), {10, 130, 60, 60}, true),
        addButton(QStringLiteral("2"), QString(), {80, 130, 60, 60}, false),
        addButton(QStringLiteral("3"), QString(), {150, 130, 60, 60}, true),
        addButton(QStringLiteral("3"), QString(), {220, 130, 60, 60}, true),
        addButton(QStringLiteral("Behind"), QString(), {10, 250, 110, 60}, true),
    };
    popupBackdrop(m_window->centralWidget(), {0, 240, 300, 100});
    m_window->show();
    QList<std::shared_ptr<QSignalSpy>> clicks;
    for (QAbstractButton *button : buttons)
        clicks << std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);

    DeskUnderTest front(deskOptions());
    front.desk.take(line);

    QCOMPARE(front.answers, answer + QLatin1Char('\n'));
    QCOMPARE(front.controller, QString());
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(clicks.at(i)->count(), i == clicked ? 1 : 0);
}

// A press leaves the finger down, a button held without a click, until the
// release; one finger at a time.
void tst_FrontDesk::pressHoldsUntilRelease()
{
    QAbstractButton *held = addButton(QStringLiteral("Hold"), QString(), {10, 10, 110, 110}, true);
    m_window->show();
    QSignalSpy clicks(held, &QAbstractButton::clicked);
    DeskUnderTest front(deskOptions());
    FrontDesk &desk = front.desk;

    desk.take(QStringLiteral("press \"Hold\""));
    QVERIFY(held->isDown());
    desk.take(QStringLiteral("press 300 300"));
    desk.take(QStringLiteral("press key HOME"));
    QCOMPARE(clicks.count(), 0);
    desk.take(QStringLiteral("release"));
    QCOMPARE(clicks.count(), 1);
    desk.take(QStringLiteral("release"));
    desk.take(QStringLiteral("press 640 10"));
    QCOMPARE(answerLines(front.answers),
             (QStringList{QStringLiteral("pressed \"Hold\""),
                          QStringLiteral("error a finger is down already; release lifts it"),
                          QStringLiteral("error a finger is down already; release lifts it"),
                          QStringLiteral("released"), QStringLiteral("error no finger is down (press puts one down)"),
                          QStringLiteral("error the point 640 10 is off the screen, which runs from x 0 to 639 and "
                                         "y 0 to 479")}));
    QCOMPARE(front.controller, QString());
}

void tst_FrontDesk::errorsReadAsSentences_data()
{
    QTest::addColumn<quint16>("port");
    QTest::addColumn<QString>("line");
    // The answer, or its start when it ends on what the bus says.
    QTest::addColumn<QString>("answer");
    QTest::newRow("key without a name") << Port << "key"
                                        << "error key takes the name of one key: key <name> (help lists the keys)";
    QTest::newRow("key unknown") << Port << "key ENTER"
                                 << "error the panel front has no key ENTER (help lists the keys)";
    QTest::newRow("touch of words") << Port << "touch here"
                                    << "error touch takes a point or the words of a button: touch <x> <y> or touch "
                                       "\"<text>\"";
    QTest::newRow("touch off the screen")
        << Port << "touch 640 10"
        << "error the point 640 10 is off the screen, which runs from x 0 to 639 and y 0 to 479";
    QTest::newRow("press of words") << Port << "press here"
                                    << "error press takes a point or the words of a button: press <x> <y> or press "
                                       "\"<text>\"";
    QTest::newRow("release of something") << Port << "release it"
                                          << "error release takes nothing: release";
    QTest::newRow("press of a key the front lacks") << Port << "press key ENTER"
                                                    << "error the panel front has no key ENTER (help lists the keys)";
    QTest::newRow("type of letters") << Port << "type one"
                                     << "error type takes 1 to 19 digits: type <digits>";
    QTest::newRow("key switch") << Port << "keyswitch maybe"
                                << "error keyswitch takes on or off: keyswitch on|off";
    QTest::newRow("stick") << Port << "stick on"
                           << "error stick takes in or out: stick in|out";
    QTest::newRow("shot name") << Port << "shot ../out"
                               << "error shot takes a name of up to 64 letters, digits, '-', '_' and '.' that starts "
                                  "with a letter or a digit: shot [name]";
    QTest::newRow("shots") << Port << "shots maybe"
                           << "error shots takes on or off: shots on|off";
    QTest::newRow("empty line") << Port << ""
                                << "error an empty line is no command (help lists the commands)";
    QTest::newRow("blanks only") << Port << " \t "
                                 << "error an empty line is no command (help lists the commands)";
    QTest::newRow("window away, key") << SilentPort << "key HOME"
                                      << "error the engine's window (svc.frontpanel.p56792) does not answer: ";
    QTest::newRow("window away, type") << SilentPort << "type 12"
                                       << "error the engine's window (svc.frontpanel.p56792) does not answer: ";
}

// Every error line says in a sentence what is wrong, and how the command
// goes where the line was not understood.
void tst_FrontDesk::errorsReadAsSentences()
{
    QFETCH(quint16, port);
    QFETCH(QString, line);
    QFETCH(QString, answer);
    m_window->show();
    DeskUnderTest front(deskOptions(port));
    front.desk.take(line);

    const QStringList given = answerLines(front.answers);
    QCOMPARE(given.size(), 1);
    if (port == Port)
        QCOMPARE(given.constFirst(), answer);
    else
        QVERIFY2(given.constFirst().startsWith(answer) && given.constFirst().size() > answer.size(),
                 qPrintable(given.constFirst()));
    QCOMPARE(front.controller, QString());
}

// While shots are on, what the programs log says that the screen may have
// changed: a change the engine makes by itself, after the last line typed,
// gets its picture once the engine's log tells of it.
void tst_FrontDesk::shotsFollowTheLogs()
{
    m_window->show();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile engineLog(folder.filePath(QStringLiteral("teskengine.log")));
    QVERIFY(engineLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    FrontDesk::Options options = deskOptions();
    options.shotFolder = folder.filePath(QStringLiteral("shots"));
    options.logs << folder.filePath(QStringLiteral("panelsim.log")) << engineLog.fileName();
    DeskUnderTest front(options);
    const QString &answers = front.answers;
    front.desk.take(QStringLiteral("shots on"));
    const QString first = QDir(options.shotFolder).filePath(QStringLiteral("shot-001.png"));
    QTRY_VERIFY2_WITH_TIMEOUT(answerLines(answers).contains(QStringLiteral("shot ") + first), qPrintable(answers),
                              20000);

    // Nothing typed: the screen changes, and the engine says what it shows.
    auto *box = new QLabel(QStringLiteral("Zone 01.013 A002"), m_window->centralWidget());
    box->setGeometry(430, 300, 200, 60);
    box->setStyleSheet(QStringLiteral("background: black; color: white"));
    box->show();
    QVERIFY(engineLog.write("AUK_90004Base shown at monotonic 1 us: text=\"Zone 01.013 A002\"\n") > 0);
    const QString second = QDir(options.shotFolder).filePath(QStringLiteral("shot-002.png"));
    QTRY_VERIFY2_WITH_TIMEOUT(answerLines(answers).contains(QStringLiteral("shot ") + second), qPrintable(answers),
                              20000);
    const QImage before(first);
    const QImage after(second);
    QVERIFY(!before.isNull() && !after.isNull());
    const QRect boxPlace = box->geometry().translated(m_window->centralWidget()->mapTo(m_window.get(), QPoint()));
    QVERIFY(before.copy(boxPlace) != after.copy(boxPlace));
    QCOMPARE(front.controller, QString());
}

// Lines piped in wait their turn: a line passed on to the emulator is
// followed by a mark, and the next line runs only once the emulator has
// answered the mark in its log, a whole line of its own, and the logs have
// been quiet since; the end of the input is told once the last line has run.
void tst_FrontDesk::pipedLinesWaitTheirTurn()
{
    m_window->show();
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QFile controllerLog(folder.filePath(QStringLiteral("panelsim.log")));
    QVERIFY(controllerLog.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered));
    QVERIFY(controllerLog.write("connected\n") > 0);
    FrontDesk::Options options = deskOptions();
    options.logs << controllerLog.fileName();
    options.controllerLog = controllerLog.fileName();
    options.paced = true;
    DeskUnderTest front(options);
    FrontDesk &desk = front.desk;
    const QString &answers = front.answers;
    const QString &controller = front.controller;
    QSignalSpy done(&desk, &FrontDesk::done);
    desk.take(QStringLiteral("wait 500"));
    desk.take(QStringLiteral("key HOME"));
    desk.endInput();
    QCOMPARE(controller, QStringLiteral("wait 500\nmark frontdesk 1\n"));

    // A line that only ends with the answer, and the answer's first part,
    // answer nothing yet, however long the logs then stay quiet.
    QVERIFY(controllerLog.write("said mark frontdesk 1\nmark front") > 0);
    QTest::qWait(LineSettling::QuietMs + 4 * LogGrowth::LookMs);
    QCOMPARE(answers, QString());
    QVERIFY(controllerLog.write("desk 1\n") > 0);
    QTRY_COMPARE_WITH_TIMEOUT(answers, QStringLiteral("key HOME pressed\n"), 20000);
    QCOMPARE(done.count(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(done.count(), 1, 20000);
    QCOMPARE(controller, QStringLiteral("wait 500\nmark frontdesk 1\n"));
}

QTEST_MAIN(tst_FrontDesk)
#include "tst_frontdesk.moc"
