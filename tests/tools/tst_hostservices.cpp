#include "HostServicesProcess.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QSignalSpy>
#include <QtTest>

namespace {

// The service name below ends in the same number, so the two constants have to change together. A
// name with another port would find no service on the bus.
constexpr quint16 FrontPanelPort = 56123;
const QString FrontPanel = QStringLiteral("svc.frontpanel.p56123");

// Tells of a signal from any sender on the bus.
class SignalWitness final : public QObject
{
    Q_OBJECT

public slots:
    // Takes no parameters on purpose: Qt lets a slot take fewer arguments than the signal carries,
    // so this one slot serves both a key's text and a stick's boolean.
    void witness() { emit heard(); }

signals:
    void heard();
};

} // namespace

// The host-services stand-in's contract: every method the engine calls is
// served and printed, every signal can be sent on request.
class TestHostServices final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void methodsAreServedAndPrinted_data();
    void methodsAreServedAndPrinted();
    void wrongCallsAreRefused_data();
    void wrongCallsAreRefused();
    void eepromWriteAnswersTrue();
    void eepromWriteRefusedOnCommand();
    void signalsOnRequest_data();
    void signalsOnRequest();
    void cardWritesAnsweredAsTold_data();
    void cardWritesAnsweredAsTold();
    void cancelledCardWriteIsNotAnswered();
    void signalRepeated();
    void badCommands_data();
    void badCommands();
    void helpListsEveryCommandAndSignal();
    void unknownKeyNamesTheKeys();
    void panelFrontRefusedUnlessPlayed_data();
    void panelFrontRefusedUnlessPlayed();

private:
    // One process for all the tests. Its settings and printed lines outlast a single test
    // function, which is why init() clears the lines and the tests reset the settings.
    HostServicesProcess m_hostServices;
    // Connected once, in initTestCase(), and bound to no process, so it still listens when the
    // last test replaces the shared process with another.
    SignalWitness m_frontPanelSignals;
};

// It also plays the panel front of an engine on a port nobody uses. The
// panel front's signals are witnessed from any sender.
void TestHostServices::initTestCase()
{
    // Giving the port makes the process play the panel front as well. Started without one, as in
    // panelFrontRefusedUnlessPlayed(), it refuses the panel front's commands.
    QVERIFY(m_hostServices.start(FrontPanelPort));
    for (const char *signal : {"softKeyClicked", "usbStickUpdate"}) {
        // connect() returns false when the subscription fails. Without this check a witness that
        // hears nothing would let the last test's count of zero pass for the wrong reason.
        QVERIFY(QDBusConnection::sessionBus().connect(QString(), QStringLiteral("/"), QStringLiteral("vemo.frontpanel"),
                                                      QLatin1String(signal), &m_frontPanelSignals, SLOT(witness())));
    }
}

// Qt Test calls this before each data row too, not just before each test function.
void TestHostServices::init()
{
    // Old lines must go, or waitForLine() could be satisfied by a line that an earlier row caused.
    m_hostServices.clear();
}

// A panel front row calls the service name with its port, but the printed line has the name
// without it: a call to svc.frontpanel.p56123 is expected as "call svc.frontpanel setLeds 0100".
void TestHostServices::methodsAreServedAndPrinted_data()
{
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("printed");

    // The u suffix matters, as D-Bus arguments are typed: 75u travels as an unsigned integer, a
    // plain 75 as a signed one, which is a different signature.
    QTest::newRow("backlight") << "svc.backlight"
                               << "setBrightness" << QVariantList{75u} << "call svc.backlight setBrightness 75";
    QTest::newRow("rfid write") << "svc.rfid"
                                << "sendCredentialsToWrite"
                                << QVariantList{QStringLiteral("071234"), QStringLiteral("3")}
                                << "call svc.rfid sendCredentialsToWrite 071234 3";
    QTest::newRow("rfid cancel") << "svc.rfid"
                                 << "cancelWrite" << QVariantList() << "call svc.rfid cancelWrite";
    QTest::newRow("fire LED") << "svc.swiss"
                              << "setFireLed" << QVariantList{true} << "call svc.swiss setFireLed true";
    QTest::newRow("fault LED") << "svc.swiss"
                               << "setFaultLed" << QVariantList{false} << "call svc.swiss setFaultLed false";
    QTest::newRow("FSA LED") << "svc.swiss"
                             << "setFSALed" << QVariantList{true} << "call svc.swiss setFSALed true";
    // Mixed arguments are printed in call order with single spaces between them, the text without
    // quotes.
    QTest::newRow("register") << "svc.watchdog"
                              << "registerTimer" << QVariantList{QStringLiteral("tesk"), 600000, 10000}
                              << "call svc.watchdog registerTimer tesk 600000 10000";
    QTest::newRow("keep alive") << "svc.watchdog"
                                << "keepAlive" << QVariantList{QStringLiteral("tesk"), 600000, 10000}
                                << "call svc.watchdog keepAlive tesk 600000 10000";
    QTest::newRow("LEDs") << FrontPanel << "setLeds" << QVariantList{QStringLiteral("0100")}
                          << "call svc.frontpanel setLeds 0100";
    QTest::newRow("buzzer") << FrontPanel << "setBuzzer" << QVariantList{true} << "call svc.frontpanel setBuzzer true";
    QTest::newRow("fault LED cleared") << FrontPanel << "clearSystemFaultLED" << QVariantList()
                                       << "call svc.frontpanel clearSystemFaultLED";
    QTest::newRow("GUI mode") << FrontPanel << "setGUIMode" << QVariantList{2u} << "call svc.frontpanel setGUIMode 2";
}

void TestHostServices::methodsAreServedAndPrinted()
{
    QFETCH(QString, service);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, printed);

    // The interface comes from the second part of the service name, so svc.rfid gives vemo.rfid,
    // and svc.frontpanel.p56123 gives vemo.frontpanel with the port left out.
    const QString interface = QStringLiteral("vemo.") + service.section(QLatin1Char('.'), 1, 1);
    QDBusMessage call = QDBusMessage::createMethodCall(service, QStringLiteral("/"), interface, method);
    call.setArguments(arguments);
    // This call blocks until the reply is there. The printed line takes another way, through the
    // process's output, and may come later than the reply, so it is waited for and not just looked
    // up.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // waitForLine() gives the line's index, and 0 is a valid one, hence the comparison with zero
    // instead of a plain truth test.
    QVERIFY(m_hostServices.waitForLine(printed) >= 0);
}

// The two refusals print differently. An unknown method is named with its interface,
// vemo.backlight; wrong arguments are named with the service and the D-Bus signature that came,
// "s" for one text and nothing at all for an empty list.
void TestHostServices::wrongCallsAreRefused_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("printed");

    QTest::newRow("unknown method") << "setColour" << QVariantList{1u} << "unknown vemo.backlight setColour";
    QTest::newRow("wrong argument type") << "setBrightness" << QVariantList{QStringLiteral("bright")}
                                         << "badargs svc.backlight setBrightness s";
    QTest::newRow("missing argument") << "setBrightness" << QVariantList() << "badargs svc.backlight setBrightness";
}

void TestHostServices::wrongCallsAreRefused()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, printed);

    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("svc.backlight"), QStringLiteral("/"),
                                                       QStringLiteral("vemo.backlight"), method);
    call.setArguments(arguments);
    // A refused call still has to be answered. The caller gets an error message back instead of
    // waiting for its time-out.
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ErrorMessage);
    QVERIFY(m_hostServices.waitForLine(printed) >= 0);
}

// The engine reads this reply: a written configuration record.
void TestHostServices::eepromWriteAnswersTrue()
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        FrontPanel, QStringLiteral("/"), QStringLiteral("vemo.frontpanel"), QStringLiteral("eepromWrite"));
    // The byte array is two bytes long and is printed as hex digits in the order sent, so 02 01
    // appears as 0201, while the unsigned 4096 before it is printed in decimal.
    call.setArguments({4096u, QByteArray::fromHex("0201")});
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // Comparing the whole list also checks that the reply has exactly one value and that it is a
    // boolean.
    QCOMPARE(reply.arguments(), QVariantList{true});
    QVERIFY(m_hostServices.waitForLine(QStringLiteral("call svc.frontpanel eepromWrite 4096 0201")) >= 0);
}

// Told to, it refuses the writes with an error, still printing them, until
// told to answer again.
void TestHostServices::eepromWriteRefusedOnCommand()
{
    // The setting holds in the shared process until the "ok" command further down, so that command
    // is also the clean-up for whatever test runs next.
    QCOMPARE(m_hostServices.command(QStringLiteral("answer svc.frontpanel eepromWrite error")),
             QStringLiteral("answering svc.frontpanel eepromWrite error"));
    QDBusMessage call = QDBusMessage::createMethodCall(
        FrontPanel, QStringLiteral("/"), QStringLiteral("vemo.frontpanel"), QStringLiteral("eepromWrite"));
    call.setArguments({4096u, QByteArray::fromHex("0102")});
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ErrorMessage);
    QVERIFY(m_hostServices.waitForLine(QStringLiteral("call svc.frontpanel eepromWrite 4096 0102")) >= 0);
    QCOMPARE(m_hostServices.command(QStringLiteral("answer svc.frontpanel eepromWrite ok")),
             QStringLiteral("answering svc.frontpanel eepromWrite ok"));
    // The same message is sent a second time, so only the command in between can account for the
    // different reply.
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(reply.arguments(), QVariantList{true});
}

// The type of the value column matters as much as the value, since signalsOnRequest() builds the
// signal's signature from it: 2u looks for an unsigned argument, -1 for a signed one.
void TestHostServices::signalsOnRequest_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("power") << "emit svc.power powerStatusUpdate 2"
                           << "svc.power"
                           << "powerStatusUpdate" << QVariant(2u);
    // The card number is text and keeps its leading zero. Read as a number it would arrive as
    // 71234.
    QTest::newRow("card read") << "emit svc.rfid RFIDSendBlockData 071234"
                               << "svc.rfid"
                               << "RFIDSendBlockData" << QVariant(QStringLiteral("071234"));
    QTest::newRow("card written") << "emit svc.rfid writeCredentialsResult -1"
                                  << "svc.rfid"
                                  << "writeCredentialsResult" << QVariant(-1);
    QTest::newRow("silence") << "emit svc.swiss silentStatus true"
                             << "svc.swiss"
                             << "silentStatus" << QVariant(true);
    // Booleans can be given as 0 and 1 as well as true and false; this row and the next cover the
    // digits.
    QTest::newRow("reset") << "emit svc.swiss rstnStatus 0"
                           << "svc.swiss"
                           << "rstnStatus" << QVariant(false);
    QTest::newRow("key switch") << "emit svc.swiss keyswStatus 1"
                                << "svc.swiss"
                                << "keyswStatus" << QVariant(true);
    QTest::newRow("front-panel key") << "emit svc.frontpanel softKeyClicked RESET" << FrontPanel << "softKeyClicked"
                                     << QVariant(QStringLiteral("RESET"));
    QTest::newRow("panel key switch") << "emit svc.frontpanel keyswitchUpdate true" << FrontPanel << "keyswitchUpdate"
                                      << QVariant(true);
}

void TestHostServices::signalsOnRequest()
{
    QFETCH(QString, command);
    QFETCH(QString, service);
    QFETCH(QString, signal);
    QFETCH(QVariant, value);

    const QString interface = QStringLiteral("vemo.") + service.section(QLatin1Char('.'), 1, 1);
    // QDBusInterface asks the service to describe itself and builds its signals from the answer,
    // so a signal that is sent but not described would not be found below.
    QDBusInterface proxy(service, QStringLiteral("/"), interface);
    QVERIFY(proxy.isValid());
    // The signature is put together from the row, for instance powerStatusUpdate(uint) or
    // softKeyClicked(QString). If there is no such signal the index is -1 and the method is
    // invalid, which the next check reports by name.
    const QMetaMethod method =
        proxy.metaObject()->method(proxy.metaObject()->indexOfSignal(QMetaObject::normalizedSignature(
            qPrintable(signal + QLatin1Char('(') + QLatin1String(value.typeName()) + QLatin1Char(')')))));
    QVERIFY2(method.isValid(), qPrintable(signal));
    // The spy has to exist before the command is sent, as a signal that nobody listens to is lost.
    QSignalSpy received(&proxy, method);
    // The answer repeats the command's words after the first as they were typed: "emit svc.swiss
    // rstnStatus 0" is answered with "emitted svc.swiss rstnStatus 0", not with false.
    QCOMPARE(m_hostServices.command(command), QStringLiteral("emitted ") + command.section(QLatin1Char(' '), 1));
    QVERIFY(received.wait(10000));
    QCOMPARE(received.at(0).at(0), value);
}

namespace {

// Calls a method of the card reader and expects a normal reply. A failing QCOMPARE marks the test
// as failed but returns from this helper only, so the calling test function goes on.
void callReader(const QString &method, const QVariantList &arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(QStringLiteral("svc.rfid"), QStringLiteral("/"),
                                                       QStringLiteral("vemo.rfid"), method);
    call.setArguments(arguments);
    QCOMPARE(QDBusConnection::sessionBus().call(call).type(), QDBusMessage::ReplyMessage);
}

// The reply to this call says just that the request was taken. The outcome of the write comes
// separately, as a writeCredentialsResult signal, or not at all after "cardwrite never".
void writeCard()
{
    callReader(QStringLiteral("sendCredentialsToWrite"), {QStringLiteral("071234"), QStringLiteral("5")});
}

} // namespace

// The answers column holds the results in the order they must arrive. {3, 99} means that the
// reader answers 3 and then the marker comes; {99} means that the marker comes alone.
void TestHostServices::cardWritesAnsweredAsTold_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("printed");
    QTest::addColumn<QVariantList>("answers");
    // A marker the test sends itself ends each row: an answer the reader
    // gives comes before it, none after.
    QTest::newRow("written, at once") << "cardwrite 0"
                                      << "answering card writes 0 after 0 ms" << QVariantList{0, 99};
    QTest::newRow("failed, late") << "cardwrite 3 300"
                                  << "answering card writes 3 after 300 ms" << QVariantList{3, 99};
    QTest::newRow("never") << "cardwrite never"
                           << "answering card writes never" << QVariantList{99};
}

void TestHostServices::cardWritesAnsweredAsTold()
{
    QFETCH(QString, command);
    QFETCH(QString, printed);
    QFETCH(QVariantList, answers);
    QDBusInterface reader(QStringLiteral("svc.rfid"), QStringLiteral("/"), QStringLiteral("vemo.rfid"));
    QSignalSpy received(&reader, SIGNAL(writeCredentialsResult(int)));
    QCOMPARE(m_hostServices.command(command), printed);
    writeCard();
    // More than one expected value means that the reader answers by itself. That answer has to be
    // in before the marker goes out: with a delay of 300 ms, a marker sent at once would overtake
    // it and give 99, 3 instead of 3, 99.
    if (answers.size() > 1) {
        QVERIFY(received.wait(10000));
        QVERIFY(m_hostServices.waitForLine(
                    QStringLiteral("emitted svc.rfid writeCredentialsResult %1").arg(answers.first().toInt()))
                >= 0);
    }
    // The marker is sent by the same service as the reader's answers, so the two keep their order
    // on the bus. 99 differs from the results the rows use, 0 and 3.
    m_hostServices.command(QStringLiteral("emit svc.rfid writeCredentialsResult 99"));
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), answers.size(), 10000);
    QVariantList results;
    for (const QList<QVariant> &signal : received)
        results << signal.at(0);
    // Compares order and values together, where the check before it looked at the number of
    // signals alone.
    QCOMPARE(results, answers);
    // Leaves the shared reader silent, so that a write made by a later test brings no result
    // nobody asked for.
    QCOMPARE(m_hostServices.command(QStringLiteral("cardwrite never")), QStringLiteral("answering card writes never"));
}

// A reader told to cancel drops the card it was writing: twice its delay
// passes without an answer.
void TestHostServices::cancelledCardWriteIsNotAnswered()
{
    QDBusInterface reader(QStringLiteral("svc.rfid"), QStringLiteral("/"), QStringLiteral("vemo.rfid"));
    QSignalSpy received(&reader, SIGNAL(writeCredentialsResult(int)));
    m_hostServices.command(QStringLiteral("cardwrite 3 300"));
    writeCard();
    callReader(QStringLiteral("cancelWrite"), {});
    // wait() returns as soon as a signal comes, so an unwanted answer fails the test early, while
    // a pass takes the full 600 ms.
    QVERIFY(!received.wait(600));
    m_hostServices.command(QStringLiteral("cardwrite never"));
}

// A key pressed again and again, on the host's own clock: the first at once,
// and a line once the last has gone.
void TestHostServices::signalRepeated()
{
    QDBusInterface frontPanel(FrontPanel, QStringLiteral("/"), QStringLiteral("vemo.frontpanel"));
    QSignalSpy received(&frontPanel, SIGNAL(softKeyClicked(QString)));
    // Index of the first line still to come. The count at the end starts here and so covers this
    // repeat alone.
    const int from = m_hostServices.lines().size();
    // The command is answered before the repeating is over. With 3 and 20 the keys go out at about
    // 0, 20 and 40 ms.
    QCOMPARE(m_hostServices.command(QStringLiteral("repeat 3 20 emit svc.frontpanel softKeyClicked RESET")),
             QStringLiteral("repeating 3 every 20 ms"));
    // This line is printed after the last emission, so the three "emitted" lines are all there to
    // be counted. The signals come by the bus and need their own wait.
    QVERIFY(m_hostServices.waitForLine(QStringLiteral("repeated 3")) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(received.size(), 3, 10000);
    for (const QList<QVariant> &key : received)
        QCOMPARE(key.at(0).toString(), QStringLiteral("RESET"));
    // Counts whole lines that are equal to the text, so each emission of the repeat must be
    // printed just as a single one would be.
    QCOMPARE(m_hostServices.lines().mid(from).count(QStringLiteral("emitted svc.frontpanel softKeyClicked RESET")), 3);
}

// Each row breaks one rule and keeps the others, so the refusal can be traced to that rule: the
// service, the kind of member, the number of arguments, or the form of a value.
void TestHostServices::badCommands_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("not a command") << "hello";
    QTest::newRow("unknown service") << "emit svc.coffee ready true";
    QTest::newRow("method, not signal") << "emit svc.backlight setBrightness 5";
    QTest::newRow("missing argument") << "emit svc.swiss silentStatus";
    QTest::newRow("extra argument") << "emit svc.swiss silentStatus true false";
    QTest::newRow("bad boolean") << "emit svc.swiss silentStatus maybe";
    QTest::newRow("bad number") << "emit svc.power powerStatusUpdate -4";
    QTest::newRow("answer a signal") << "answer svc.power powerStatusUpdate error";
    QTest::newRow("answer neither ok nor error") << "answer svc.frontpanel eepromWrite maybe";
    QTest::newRow("answer without a method") << "answer svc.frontpanel ok";
    QTest::newRow("card write without a result") << "cardwrite";
    QTest::newRow("card write, not a number") << "cardwrite ok";
    QTest::newRow("card write, negative delay") << "cardwrite 0 -5";
    QTest::newRow("card write, extra word") << "cardwrite 0 10 20";
    QTest::newRow("repeat none") << "repeat 0 30 emit svc.frontpanel softKeyClicked RESET";
    QTest::newRow("repeat, negative interval") << "repeat 3 -1 emit svc.frontpanel softKeyClicked RESET";
    QTest::newRow("repeat, not a number") << "repeat many 30 emit svc.frontpanel softKeyClicked RESET";
    // Only an emission can be repeated, although help is a valid command when given alone.
    QTest::newRow("repeat, not an emission") << "repeat 3 30 help";
    QTest::newRow("repeat an unknown signal") << "repeat 3 30 emit svc.coffee ready true";
    QTest::newRow("unknown front-panel key") << "emit svc.frontpanel softKeyClicked NOSUCHKEY";
    QTest::newRow("front-panel key in small letters") << "emit svc.frontpanel softKeyClicked reset";
    QTest::newRow("repeat an unknown front-panel key") << "repeat 3 30 emit svc.frontpanel softKeyClicked NOSUCHKEY";
}

void TestHostServices::badCommands()
{
    QFETCH(QString, command);
    // Just the first word is compared here. The full wording is checked for an unknown key and for
    // a panel front that is not played.
    QVERIFY(m_hostServices.command(command).startsWith(QStringLiteral("error")));
}

void TestHostServices::helpListsEveryCommandAndSignal()
{
    m_hostServices.clear();
    m_hostServices.command(QStringLiteral("help"));
    // Help ends before the answer to the next command.
    QVERIFY(m_hostServices.command(QStringLiteral("hello")).startsWith(QStringLiteral("error")));
    QStringList help = m_hostServices.lines();
    // Takes off the answer to "hello", which was sent to mark the end and is no part of the help.
    help.removeLast();

    // The order counts, as the two lists are compared whole: first the commands, then one usage
    // for each signal, service by service. A new command or signal needs its line here at the
    // right place.
    const QStringList usages{"answer <service> <method> ok|error",
                             "cardwrite <integer> [<milliseconds>]|never",
                             "emit <service> <signal> [arguments]",
                             "help",
                             "repeat <count> <milliseconds> emit <service> <signal> [arguments]",
                             "quit",
                             "emit svc.power powerStatusUpdate <unsigned>",
                             "emit svc.rfid RFIDSendBlockData <text>",
                             "emit svc.rfid writeCredentialsResult <integer>",
                             "emit svc.swiss silentStatus true|false",
                             "emit svc.swiss rstnStatus true|false",
                             "emit svc.swiss keyswStatus true|false",
                             "emit svc.frontpanel softKeyClicked <text>",
                             "emit svc.frontpanel touchscreenPressed",
                             "emit svc.frontpanel touchscreenReleased",
                             "emit svc.frontpanel keyswitchUpdate true|false",
                             "emit svc.frontpanel usbStickUpdate true|false"};
    QStringList listed;
    for (int i = 0; i < help.size(); ++i) {
        // The description follows the usage, or is indented on the next line.
        const bool ownLine = i + 1 < help.size() && help.at(i + 1).startsWith(QLatin1Char(' '));
        // Two spaces part the usage from its description on a shared line. Usages contain single
        // spaces themselves, so one space could not serve as the mark.
        const QString usage = ownLine ? help.at(i) : help.at(i).section(QLatin1String("  "), 0, 0);
        // The increment skips the indented line just used, so that the next round starts at a
        // usage again.
        const QString description = ownLine ? help.at(++i).trimmed() : help.at(i).mid(usage.size()).trimmed();
        QVERIFY2(!description.isEmpty(), qPrintable(usage));
        listed << usage;
    }
    QCOMPARE(listed, usages);
}

// A key the engine does not know is refused, not sent as if pressed: the
// answer says which keys there are, and nothing reaches the bus.
void TestHostServices::unknownKeyNamesTheKeys()
{
    QDBusInterface frontPanel(FrontPanel, QStringLiteral("/"), QStringLiteral("vemo.frontpanel"));
    QSignalSpy pressed(&frontPanel, SIGNAL(softKeyClicked(QString)));
    // Two listeners watch the same key: the proxy hears the played service alone, the witness any
    // sender.
    QSignalSpy witnessed(&m_frontPanelSignals, &SignalWitness::heard);
    // This word is one letter short of the valid SCANDINAVIAN, so the row also shows that the
    // beginning of a key's name is not enough.
    QCOMPARE(m_hostServices.command(QStringLiteral("emit svc.frontpanel softKeyClicked SCANDINAVIA")),
             QStringLiteral("error bad argument SCANDINAVIA (a front-panel key: HOME, BACK, HELP, SILENCE_PANEL, "
                            "SILENCE_PANEL_SOUNDERS, RESET, SCANDINAVIAN, GENERAL, PANEL, SOUNDERS, SIGNALLING, "
                            "PROTECTION, ZONES, SCREENSHOT)"));
    // A key sent after it is the first the bus carries.
    QCOMPARE(m_hostServices.command(QStringLiteral("emit svc.frontpanel softKeyClicked SCANDINAVIAN")),
             QStringLiteral("emitted svc.frontpanel softKeyClicked SCANDINAVIAN"));
    QVERIFY(pressed.wait(10000));
    // Had the refused key gone out, it would have come before this one and made the count two.
    QCOMPARE(pressed.size(), 1);
    QCOMPARE(pressed.at(0).at(0).toString(), QStringLiteral("SCANDINAVIAN"));
    // The witness of any sender's key, which the unplayed panel front's
    // check relies on, heard it too.
    QTRY_COMPARE_WITH_TIMEOUT(witnessed.size(), 1, 10000);
}

// Every row is a command that works while the panel front is played: two ways to send a key,
// another signal, and a setting that sends nothing.
void TestHostServices::panelFrontRefusedUnlessPlayed_data()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("key") << "emit svc.frontpanel softKeyClicked SCANDINAVIAN";
    QTest::newRow("repeated key") << "repeat 100 30 emit svc.frontpanel softKeyClicked SCANDINAVIAN";
    QTest::newRow("stick") << "emit svc.frontpanel usbStickUpdate true";
    QTest::newRow("refused EEPROM writes") << "answer svc.frontpanel eepromWrite error";
}

// Without --frontpanel the engine's own window serves the panel front, and
// the engine hears only that: a key sent from here would be answered as
// sent and never heard, so it is refused, and no signal goes out. The other
// services go on. Runs last: it takes the names over from the played one.
void TestHostServices::panelFrontRefusedUnlessPlayed()
{
    QFETCH(QString, command);
    // The shared process has to go first, since it holds the service names that the new one is
    // about to take.
    m_hostServices.stop();
    HostServicesProcess unplayed;
    QVERIFY(unplayed.start());
    QSignalSpy heard(&m_frontPanelSignals, &SignalWitness::heard);
    QDBusInterface swiss(QStringLiteral("svc.swiss"), QStringLiteral("/"), QStringLiteral("vemo.swiss"));
    QSignalSpy marker(&swiss, SIGNAL(silentStatus(bool)));

    // The same full sentence is expected for all rows, so the refusal does not depend on which
    // kind of command was given.
    QCOMPARE(unplayed.command(command),
             QStringLiteral("error svc.frontpanel is not played here: the engine's own window serves it, and the "
                            "engine hears only that (--frontpanel=<port>, started before the engine, plays it)"));
    // Signals reach a listener in the order sent: once the marker sent after
    // the command has arrived, whatever the command sent has too.
    QCOMPARE(unplayed.command(QStringLiteral("emit svc.swiss silentStatus true")),
             QStringLiteral("emitted svc.swiss silentStatus true"));
    QVERIFY(marker.wait(10000));
    QCoreApplication::processEvents();
    // This runs after the marker has arrived and pending events have been handled. Checked
    // earlier, a zero could just mean that a signal was still on its way.
    QCOMPARE(heard.size(), 0);
    QVERIFY(!unplayed.lines().contains(QStringLiteral("repeated 100")));
    unplayed.stop();
    // Brings the played process back, because the next row's init() and stop() work on it.
    QVERIFY(m_hostServices.start(FrontPanelPort));
}

// The guiless main gives the tests a core application, whose event loop delivers the D-Bus signals
// without needing a display.
QTEST_GUILESS_MAIN(TestHostServices)
#include "tst_hostservices.moc"
