/*
 * Drives a simulated panel front from three sides: direct calls on the window, calls over the
 * session bus, and clicks on its widgets. init puts two adaptors on one bus object, one for the
 * panel's LEDs, buzzer and title, the other for a remote hand that taps and takes pictures. Keys
 * pressed in the window travel back over the bus to the engine's proxy, which the tests watch with
 * signal spies. The proxy lives for the whole run, while window and adaptors are new for each row.
 * Answers to bus calls are compared at once; signals are waited for.
 */
#include "ArtworkDir.h"
#include "PopupBackdrop.h"
#include "WidgetShot.h"
#include "app/AUK_30001.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/simulator/FrontPanelAdaptor.h"
#include "frontpanel/simulator/MainWindow.h"
#include "frontpanel/simulator/SimulatorHand.h"
#include "session/PageStack.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDomDocument>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QStatusBar>
#include <QtTest>

#include <memory>

namespace {

// A bound, not a delay: each wait ends as soon as the bus signal is in.
constexpr int BusTimeout = 30000;

// Used for registering the service, for the calls and for the direct subscription. The proxy
// becomes valid once this name has an owner, so it has to be the name the proxy looks for.
const QString serviceName = QStringLiteral("svc.frontpanel.p56789");

// "0110" as a list of booleans and back.
QList<bool> bools(const QString &text)
{
    // Any character other than 1 counts as dark, so the text must be written in 0 and 1 to come
    // back the same from text().
    QList<bool> list;
    for (QChar c : text)
        list << (c == QLatin1Char('1'));
    return list;
}

QString text(const QList<bool> &list)
{
    QString out;
    for (bool b : list)
        out += b ? QLatin1Char('1') : QLatin1Char('0');
    return out;
}

// Records a bus signal's boolean, as the engine's direct subscriptions do.
class BusSignalRecorder final : public QObject
{
    Q_OBJECT

public slots:
    // Connected by its name through SLOT(), which needs moc to know the method. That is why this
    // small class carries Q_OBJECT.
    void record(bool value) { values << value; }

public:
    QList<bool> values;
};

} // namespace

// The simulator window as the start-up builds it: the page stack in its
// corner, the background chosen on the command line, and the front-panel
// adaptor answering on the bus, as the engine's own front-panel proxy sees it.
class TestSimulatorWindow final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void window();
    void rectangles_data();
    void rectangles();
    void startState();
    void ledPositions_data();
    void ledPositions();
    void shortListsLeaveTheRest();
    void zoneLeds();
    void buzzer();
    void styleSheet();
    void pageStack();

    void adaptor_data();
    void adaptor();
    void setLedWritesItsLine();
    void introspection();
    void adaptorSetsPanelTitle_data();
    void adaptorSetsPanelTitle();
    void unansweredMethods_data();
    void unansweredMethods();

    void keysReachTheProxy_data();
    void keysReachTheProxy();
    void keySwitch();
    void usbSocket();
    void touches();

    void handPressesKeys();
    void handTouchesTheScreen();
    void handTouchesButtonsByText_data();
    void handTouchesButtonsByText();
    void handHoldsAFingerDown_data();
    void handHoldsAFingerDown();
    void handHoldsOneFingerAtATime();
    void handTurnsTheKeyAndPlugsTheStick();
    void handTakesAPicture();

    void screenshot();

private:
    // Same service and object path as call(), but on the hand's interface. Both adaptors sit on
    // one exported object, and the interface name tells them apart.
    QDBusMessage hand(const QString &method, const QVariantList &arguments = {})
    {
        return call(method, arguments, QStringLiteral("tesk.simulator.hand"));
    }
    // Finds a child by its object name and gives a null pointer when there is none, so a name used
    // with label() or button() has to match the window's exactly.
    QLabel *label(const char *name) const { return m_window->findChild<QLabel *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return m_window->findChild<QPushButton *>(QLatin1String(name)); }
    QDBusMessage call(const QString &method, const QVariantList &arguments = {},
                      const QString &interface = QStringLiteral("vemo.frontpanel"));

    std::unique_ptr<MainWindow> m_window;
    // The object registered on the bus, and the parent of both adaptors. Destroying it destroys
    // them.
    std::unique_ptr<QObject> m_exported;
    // Not owned here; it points to an adaptor that belongs to m_exported and is valid between init
    // and cleanup.
    FrontPanelAdaptor *m_adaptor = nullptr;
};

void TestSimulatorWindow::initTestCase()
{
    // Without the registration Qt cannot marshal a list of booleans, and the calls that pass or
    // return one would fail.
    qDBusRegisterMetaType<QList<bool>>();
    // As in the engine: the proxy exists before the window's service name.
    DB_TESK_FP_Interface::instance();
    QVERIFY(QDBusConnection::sessionBus().registerService(serviceName));
    // The bus holds back what it receives until the event loop first runs,
    // and the news of the name's new owner is among it. A key signal handled
    // as the backlog is released could overtake that news and be dropped as
    // coming from a stranger, so the tests start once the proxy knows its
    // service's owner.
    QTRY_VERIFY_WITH_TIMEOUT(DB_TESK_FP_Interface::instance()->isValid(), BusTimeout);
}

void TestSimulatorWindow::cleanupTestCase()
{
    QDBusConnection::sessionBus().unregisterService(serviceName);
}

// Both adaptors have to be children of the exported object when it is registered, because
// ExportAdaptors offers an object's adaptor children on the bus. The hand is not kept in a member,
// as its parent owns it.
void TestSimulatorWindow::init()
{
    m_window = std::make_unique<MainWindow>();
    m_exported = std::make_unique<QObject>();
    m_adaptor = new FrontPanelAdaptor(m_window.get(), m_exported.get());
    new SimulatorHand(m_window.get(), m_exported.get());
    QVERIFY(QDBusConnection::sessionBus().registerObject(QStringLiteral("/"), m_exported.get(),
                                                         QDBusConnection::ExportAdaptors));
}

// The object leaves the bus first, so no call arrives while things are taken down. The adaptors
// were given the window and therefore go before it.
void TestSimulatorWindow::cleanup()
{
    QDBusConnection::sessionBus().unregisterObject(QStringLiteral("/"));
    m_exported.reset();
    m_window.reset();
}

// Waits for the reply and returns it as it is. An unknown method comes back as an error message
// rather than a failed test, which unansweredMethods relies on.
QDBusMessage TestSimulatorWindow::call(const QString &method, const QVariantList &arguments, const QString &interface)
{
    QDBusMessage message = QDBusMessage::createMethodCall(serviceName, QStringLiteral("/"), interface, method);
    message.setArguments(arguments);
    return QDBusConnection::sessionBus().call(message);
}

void TestSimulatorWindow::window()
{
    QCOMPARE(m_window->objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("GUI Simulator"));
    QCOMPARE(m_window->size(), QSize(1040, 672));
    QCOMPARE(m_window->minimumSize(), QSize(1040, 672));
    QCOMPARE(m_window->centralWidget()->objectName(), QStringLiteral("centralwidget"));
    // Equal minimum and maximum sizes fix the panel area, so the rectangles checked below hold
    // whatever is done to the window.
    QCOMPARE(m_window->centralWidget()->minimumSize(), m_window->centralWidget()->maximumSize());
    QVERIFY(!m_window->statusBar()->isSizeGripEnabled());
    QVERIFY(!(m_window->windowFlags() & Qt::WindowMaximizeButtonHint));
    // The buttons are bare click areas over the picture of the panel front. A frame or a text of
    // their own would be drawn on top of it.
    for (QPushButton *button : m_window->findChildren<QPushButton *>()) {
        QVERIFY(button->isFlat());
        QVERIFY(button->text().isEmpty());
    }
}

// The zone LEDs run down in columns of four: 01 is at y 394, 04 at y 455 in the same column, and
// 05 starts the next column at x 765. The two pictures of the key share one rectangle, as do those
// of the USB stick, because just one of each pair is shown.
void TestSimulatorWindow::rectangles_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");

    QTest::newRow("homeButton") << "homeButton" << QRect(30, 520, 101, 101);
    QTest::newRow("backButton") << "backButton" << QRect(130, 520, 101, 101);
    QTest::newRow("helpButton") << "helpButton" << QRect(240, 520, 101, 101);
    QTest::newRow("silencePanelButton") << "silencePanelButton" << QRect(420, 517, 111, 101);
    QTest::newRow("scandinavianButton") << "scandinavianButton" << QRect(690, 530, 131, 101);
    QTest::newRow("silencePanelSoundersButton") << "silencePanelSoundersButton" << QRect(830, 510, 61, 61);
    QTest::newRow("resetButton") << "resetButton" << QRect(830, 580, 61, 51);
    QTest::newRow("generalButton") << "generalButton" << QRect(690, 0, 201, 111);
    QTest::newRow("panelButton") << "panelButton" << QRect(690, 110, 201, 101);
    QTest::newRow("soundersButton") << "soundersButton" << QRect(690, 214, 201, 51);
    QTest::newRow("signallingButton") << "signallingButton" << QRect(690, 266, 201, 51);
    QTest::newRow("protectionButton") << "protectionButton" << QRect(690, 315, 201, 51);
    QTest::newRow("zonesButton") << "zonesButton" << QRect(690, 368, 201, 111);
    QTest::newRow("physicalKeyButton") << "physicalKeyButton" << QRect(920, 549, 101, 101);
    QTest::newRow("physicalUSBButton") << "physicalUSBButton" << QRect(920, 429, 101, 111);
    QTest::newRow("keyOut") << "keyOut" << QRect(946, 570, 64, 64);
    QTest::newRow("keyIn") << "keyIn" << QRect(946, 570, 64, 64);
    QTest::newRow("USBOut") << "USBOut" << QRect(935, 452, 81, 64);
    QTest::newRow("USBIn") << "USBIn" << QRect(935, 452, 81, 64);
    QTest::newRow("ledGeneralFire") << "ledGeneralFire" << QRect(863, 23, 17, 17);
    QTest::newRow("ledPanelPowerOn") << "ledPanelPowerOn" << QRect(863, 130, 17, 17);
    QTest::newRow("ledSignallingFault") << "ledSignallingFault" << QRect(812, 292, 17, 17);
    QTest::newRow("ledScandinavian2") << "ledScandinavian2" << QRect(762, 533, 17, 17);
    QTest::newRow("ledBuzzer") << "ledBuzzer" << QRect(501, 520, 17, 17);
    QTest::newRow("ledZonal_01") << "ledZonal_01" << QRect(717, 394, 17, 17);
    QTest::newRow("ledZonal_04") << "ledZonal_04" << QRect(717, 455, 17, 17);
    QTest::newRow("ledZonal_05") << "ledZonal_05" << QRect(765, 394, 17, 17);
    QTest::newRow("ledZonal_16") << "ledZonal_16" << QRect(863, 455, 17, 17);
}

void TestSimulatorWindow::rectangles()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    auto *widget = m_window->findChild<QWidget *>(name);
    QVERIFY(widget);
    // The geometry is relative to the parent widget and set when the window is built, so the
    // window need not be shown for this.
    QCOMPARE(widget->geometry(), rect);
}

// The window is not shown here, and isVisible would be false for each child. isHidden tells a
// widget's own state whether its window is on the screen or not, so these tests ask for that.
void TestSimulatorWindow::startState()
{
    const QList<QLabel *> leds = m_window->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^led")));
    // Twenty LEDs of the panel front and sixteen zones. The count also guards the loop below,
    // which would pass without a check if the search found nothing.
    QCOMPARE(leds.size(), 20 + 16);
    for (QLabel *led : leds)
        QCOMPARE(led->isHidden(), led->objectName() != QLatin1String("ledPanelPowerOn"));
    QVERIFY(label("ledPanelPowerOn")->styleSheet().contains(QLatin1String("led_green.png")));
    QVERIFY(!label("keyOut")->isHidden());
    QVERIFY(label("keyIn")->isHidden());
    QVERIFY(!label("USBOut")->isHidden());
    QVERIFY(label("USBIn")->isHidden());
}

// The list has 17 positions, 0 to 16, for LEDs that are not numbered one to one: position 16
// lights two of them, and the power-on LED has no position of its own.
void TestSimulatorWindow::ledPositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QStringList>("lit");

    QTest::newRow("0 general fire") << 0 << QStringList{"ledGeneralFire"};
    QTest::newRow("4 mains fault, not power-on") << 4 << QStringList{"ledPanelMainsFault"};
    QTest::newRow("6 day mode") << 6 << QStringList{"ledPanelDayMode"};
    QTest::newRow("15 protection disabled") << 15 << QStringList{"ledProtectionDisabled"};
    QTest::newRow("16 both Scandinavian") << 16 << QStringList{"ledScandinavian1", "ledScandinavian2"};
}

void TestSimulatorWindow::ledPositions()
{
    QFETCH(int, position);
    QFETCH(QStringList, lit);
    QList<bool> leds = bools(QString(17, QLatin1Char('0')));
    leds[position] = true;
    m_window->setLeds(leds);
    for (QLabel *led : m_window->findChildren<QLabel *>(QRegularExpression(QStringLiteral("^led")))) {
        // The power-on LED stays lit whatever the list says, so it is expected in each row beside
        // the LEDs the row names.
        const bool on = lit.contains(led->objectName()) || led->objectName() == QLatin1String("ledPanelPowerOn");
        QCOMPARE(led->isHidden(), !on);
    }
}

// A list from outside may be short; the window reads only what it is given.
void TestSimulatorWindow::shortListsLeaveTheRest()
{
    // All positions are lit first, so an LED that was merely left alone can be told from one that
    // was turned off.
    m_window->setLeds(bools(QString(17, QLatin1Char('1'))));
    // Two entries darken positions 0 and 1. Position 2 and those after it were not given and keep
    // their light.
    m_window->setLeds(bools(QStringLiteral("00")));
    QVERIFY(label("ledGeneralFire")->isHidden());
    QVERIFY(label("ledGeneralFault")->isHidden());
    QVERIFY(!label("ledGeneralDisabled")->isHidden());
    QVERIFY(!label("ledScandinavian1")->isHidden());
    // An empty list is allowed and must not read even a first entry.
    m_window->setLeds({});
    m_window->setZonalLeds(QBitArray(16, true));
    // A bit array of length 3 starts with all bits off, so zones 1 to 3 go dark and zone 4 stays
    // lit from the call before.
    m_window->setZonalLeds(QBitArray(3));
    QVERIFY(label("ledZonal_03")->isHidden());
    QVERIFY(!label("ledZonal_04")->isHidden());
}

void TestSimulatorWindow::zoneLeds()
{
    QBitArray bits(16);
    bits.setBit(0);
    bits.setBit(15);
    m_window->setZonalLeds(bits);
    for (int i = 1; i <= 16; ++i) {
        // Bit i - 1 belongs to the LED numbered i, padded to two digits: bit 0 is ledZonal_01 and
        // bit 15 is ledZonal_16. The byte array is kept in a variable because label() reads the
        // characters through its pointer.
        const QByteArray name = QStringLiteral("ledZonal_%1").arg(i, 2, 10, QLatin1Char('0')).toLatin1();
        QCOMPARE(label(name.constData())->isHidden(), i != 1 && i != 16);
    }
}

void TestSimulatorWindow::buzzer()
{
    m_window->setBuzzer(true);
    QVERIFY(!label("ledBuzzer")->isHidden());
    m_window->setBuzzer(false);
    QVERIFY(label("ledBuzzer")->isHidden());
}

void TestSimulatorWindow::styleSheet()
{
    const QString protection =
        QStringLiteral("QMainWindow {border-image: url(:/new/prefix1/backgroundProtection.png)}");
    m_window->setMyStyleSheet(protection);
    QCOMPARE(m_window->styleSheet(), protection);
    // An empty style sheet leaves the one in place, so a start without a background chosen does
    // not lose the panel picture.
    m_window->setMyStyleSheet(QString());
    QCOMPARE(m_window->styleSheet(), protection);
    // The key buttons stay see-through over the panel front.
    QVERIFY(m_window->centralWidget()->styleSheet().contains(QLatin1String("rgba(255, 255, 255, 0)")));
}

void TestSimulatorWindow::pageStack()
{
    PageStack *stack = PageStack::instance();
    // A second call gives the same object, so pages pushed from different places meet in one
    // stack.
    QCOMPARE(PageStack::instance(), stack);
    QCOMPARE(stack->geometry(), QRect(0, 0, 640, 480));
    QCOMPARE(stack->minimumSize(), QSize(640, 480));
    QCOMPARE(stack->maximumSize(), QSize(640, 480));

    // The window takes the stack along when it goes.
    {
        MainWindow window;
        // As a child of the central widget, the stack is deleted with the window at the end of
        // this block. The instance then has to be made anew, not handed out from a pointer kept
        // earlier.
        stack->setParent(window.centralWidget());
    }
    // A fresh stack, not the one that went (which would be a use after free).
    QCOMPARE(PageStack::instance()->parentWidget(), nullptr);
    // Removes the stack made by the line above, so a later test starts without one.
    PageStack::destroyInstance();
}

// Whatever length comes in, the answer has a fixed size: 18 panel states, 16 zones and 240
// external zones. Missing entries read as dark and surplus ones are dropped. The set methods exist
// both for text and for lists of booleans, and the type of the argument decides which one the bus
// call reaches.
void TestSimulatorWindow::adaptor_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("getter");
    QTest::addColumn<QString>("expected"); // the getter's answer as 0 and 1

    const QVariantList none;
    const QString zeros17(17, QLatin1Char('0'));
    // One, fifteen zeros and another one make 17 characters, so the last lit entry is index 16 and
    // the eighteenth state is filled up with 0.
    QTest::newRow("engine string keeps entry 17")
        << "setLeds" << QVariantList{QStringLiteral("1") + QString(15, QLatin1Char('0')) + QStringLiteral("1")}
        << "getLeds"
        << "100000000000000010";
    QTest::newRow("empty string changes nothing")
        << "setLeds" << QVariantList{QString()} << "getLeds" << QString(18, QLatin1Char('0'));
    // Characters count by their place: in "1x2 1" the ones stand at index 0 and 4, and the x, the
    // 2 and the blank between them read as dark.
    QTest::newRow("other characters are dark") << "setLeds" << QVariantList{QStringLiteral("1x2 1")} << "getLeds"
                                               << "100010000000000000";
    QTest::newRow("string longer than the states")
        << "setLeds" << QVariantList{QString(30, QLatin1Char('1'))} << "getLeds" << QString(18, QLatin1Char('1'));
    QTest::newRow("short list keeps 18") << "setLeds" << QVariantList{QVariant::fromValue(bools("11"))} << "getLeds"
                                         << "110000000000000000";
    QTest::newRow("long list keeps 18") << "setLeds" << QVariantList{QVariant::fromValue(bools(QString(30, '1')))}
                                        << "getLeds" << QString(18, QLatin1Char('1'));
    // Index 17 is the last of the 18 states. The next two rows step just outside the range on
    // either side and expect no change and an ordinary reply.
    QTest::newRow("setLed 17") << "setLed" << QVariantList{17, true} << "getLeds" << zeros17 + "1";
    QTest::newRow("setLed 18 ignored") << "setLed" << QVariantList{18, true} << "getLeds"
                                       << QString(18, QLatin1Char('0'));
    QTest::newRow("setLed -1 ignored") << "setLed" << QVariantList{-1, true} << "getLeds"
                                       << QString(18, QLatin1Char('0'));
    // Here the getter is called twice, once as the method under test and once for the answer,
    // because nothing has to be set before.
    QTest::newRow("buzzer untouched") << "getBuzzer" << none << "getBuzzer"
                                      << "0";
    QTest::newRow("buzzer text 1") << "setBuzzer" << QVariantList{QStringLiteral("1")} << "getBuzzer"
                                   << "1";
    QTest::newRow("buzzer text 0") << "setBuzzer" << QVariantList{QStringLiteral("0")} << "getBuzzer"
                                   << "0";
    // Only the text "1" sounds the buzzer; words such as "on" and the empty text count as off.
    QTest::newRow("buzzer text on") << "setBuzzer" << QVariantList{QStringLiteral("on")} << "getBuzzer"
                                    << "0";
    QTest::newRow("buzzer empty text") << "setBuzzer" << QVariantList{QString()} << "getBuzzer"
                                       << "0";
    QTest::newRow("buzzer true") << "setBuzzer" << QVariantList{true} << "getBuzzer"
                                 << "1";
    // Twenty characters are cut to the first sixteen: a one, fourteen zeros and the first of the
    // five trailing ones.
    QTest::newRow("zones 20 characters use 16")
        << "setZonalLeds" << QVariantList{QStringLiteral("10000000000000011111")} << "getZonalLeds"
        << "1000000000000001";
    QTest::newRow("zones short list") << "setZonalLeds" << QVariantList{QVariant::fromValue(bools("011"))}
                                      << "getZonalLeds"
                                      << "0110000000000000";
    // 241 characters, one too many. Of the two ones at the end the first is kept as state 240 and
    // the second is dropped.
    QTest::newRow("external string") << "setExternalZonalLeds"
                                     << QVariantList{QString(239, QLatin1Char('0')) + QStringLiteral("11")}
                                     << "getExternalZonalLeds" << QString(239, QLatin1Char('0')) + QLatin1Char('1');
    QTest::newRow("external long list") << "setExternalZonalLeds"
                                        << QVariantList{QVariant::fromValue(bools(QString(300, QLatin1Char('1'))))}
                                        << "getExternalZonalLeds" << QString(240, QLatin1Char('1'));
}

// Sets through one bus call and reads back through another, so the state must be kept in the
// adaptor between the calls.
void TestSimulatorWindow::adaptor()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, getter);
    QFETCH(QString, expected);

    if (method == QLatin1String("setLed")) {
        // ignoreMessage does more than silence a line: Qt Test fails the function if the message
        // does not come. An index out of range therefore has to log its debug line and also a
        // warning.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^SET LED")));
        const int index = arguments.at(0).toInt();
        if (index < 0 || index >= FrontPanelAdaptor::LedCount)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("setLed")));
    }
    const QDBusMessage reply = call(method, arguments);
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    // The list setters answer true; the others answer nothing.
    const bool listSetter = !arguments.isEmpty() && arguments.at(0).userType() == qMetaTypeId<QList<bool>>();
    // The kind of reply follows the type of the argument: a list is answered with true, while
    // text, numbers and booleans get an empty reply. The row that starts with getBuzzer is skipped
    // by both branches.
    if (listSetter)
        QCOMPARE(reply.arguments(), QVariantList{true});
    else if (method.startsWith(QLatin1String("set")))
        QVERIFY(reply.arguments().isEmpty());

    const QDBusMessage answer = call(getter);
    QCOMPARE(answer.type(), QDBusMessage::ReplyMessage);
    QCOMPARE(answer.arguments().size(), 1);
    const QVariant value = answer.arguments().at(0);
    // The buzzer's answer is a plain boolean. The LED states arrive as a D-Bus array and need
    // qdbus_cast to become a list again.
    if (getter == QLatin1String("getBuzzer"))
        QCOMPARE(QString::number(int(value.toBool())), expected);
    else
        QCOMPARE(text(qdbus_cast<QList<bool>>(value)), expected);
}

void TestSimulatorWindow::setLedWritesItsLine()
{
    QTest::ignoreMessage(QtDebugMsg, "SET LED 3: true");
    // Called on the adaptor directly instead of over the bus, so the exact log text and the lit
    // LED at position 3 are tied to this one call.
    m_adaptor->setLed(3, true);
    QVERIFY(!label("ledGeneralTest")->isHidden());
}

// Asks the object to describe itself and rebuilds each method as one line of text, so a changed
// argument name, type or return value shows up as a readable difference.
void TestSimulatorWindow::introspection()
{
    const QDBusMessage reply =
        call(QStringLiteral("Introspect"), {}, QStringLiteral("org.freedesktop.DBus.Introspectable"));
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    QDomDocument document;
    QVERIFY(document.setContent(reply.arguments().at(0).toString()));
    QStringList methods;
    const QDomNodeList interfaces = document.elementsByTagName(QStringLiteral("interface"));
    for (int i = 0; i < interfaces.size(); ++i) {
        const QDomElement interface = interfaces.at(i).toElement();
        // The same object also describes the hand's interface and the standard ones; they are not
        // part of what is fixed here.
        if (interface.attribute(QStringLiteral("name")) != QLatin1String("vemo.frontpanel"))
            continue;
        // The description must list no signals, although the window sends signals such as
        // usbStickUpdate under this same interface name.
        QVERIFY(interface.elementsByTagName(QStringLiteral("signal")).isEmpty());
        const QDomNodeList nodes = interface.elementsByTagName(QStringLiteral("method"));
        for (int m = 0; m < nodes.size(); ++m) {
            const QDomElement method = nodes.at(m).toElement();
            QString in;
            QString out;
            const QDomNodeList args = method.elementsByTagName(QStringLiteral("arg"));
            for (int a = 0; a < args.size(); ++a) {
                const QDomElement arg = args.at(a).toElement();
                // In a method description the direction defaults to "in" when it is left out, so
                // everything not marked "out" is taken as a parameter.
                if (arg.attribute(QStringLiteral("direction")) == QLatin1String("out"))
                    out += arg.attribute(QStringLiteral("type"));
                else
                    in += arg.attribute(QStringLiteral("name")) + QLatin1Char(':')
                          + arg.attribute(QStringLiteral("type")) + QLatin1Char(' ');
            }
            // A method that takes an index and a state becomes "setLed(index:i state:b)", and one
            // that answers has the type after the bracket, as in "getLeds()ab". Trimming removes
            // the blank behind the last parameter.
            methods << QStringLiteral("%1(%2)%3").arg(method.attribute(QStringLiteral("name")), in.trimmed(), out);
        }
    }
    // Both lists are sorted, as the order of the methods in the description does not matter to a
    // caller.
    methods.sort();
    QStringList expected{
        "setLeds(ledString:s)",
        "setLed(index:i state:b)",
        "setLeds(status:ab)b",
        "getLeds()ab",
        "setBuzzer(buzz:s)",
        "setBuzzer(buzz:b)",
        "getBuzzer()b",
        "setPanel(panelStr:s)",
        "sendPhysicalKeyStatus()",
        "setZonalLeds(ledString:s)",
        "setZonalLeds(status:ab)b",
        "getZonalLeds()ab",
        "setExternalZonalLeds(ledString:s)",
        "setExternalZonalLeds(status:ab)b",
        "getExternalZonalLeds()ab",
    };
    expected.sort();
    QCOMPARE(methods, expected);
}

void TestSimulatorWindow::adaptorSetsPanelTitle_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("shown");
    QTest::newRow("panel title") << QStringLiteral("GUI Simulator - Panel 7")
                                 << QStringLiteral("GUI Simulator - Panel 7");
    // Exactly the greatest length passes unchanged. The next row has the same beginning, so the
    // cut must fall right behind it.
    const QString longest = QString(FrontPanelAdaptor::MaximumTitleLength, QLatin1Char('T'));
    QTest::newRow("longest title") << longest << longest;
    // Four megabytes from anyone on the bus: cut to the longest title.
    QTest::newRow("huge title") << longest + QString(4 * 1024 * 1024, QLatin1Char('x')) << longest;
}

void TestSimulatorWindow::adaptorSetsPanelTitle()
{
    QFETCH(QString, title);
    QFETCH(QString, shown);
    // A title that is too long is still accepted with a normal reply, not an error, so the caller
    // does not learn of the cut.
    QCOMPARE(call(QStringLiteral("setPanel"), {title}).type(), QDBusMessage::ReplyMessage);
    QCOMPARE(m_window->windowTitle(), shown);
}

void TestSimulatorWindow::unansweredMethods_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    // The suffix u makes the argument unsigned on the bus, and so does it in the eepromWrite row.
    // D-Bus types are exact, and a signed number would be a different call.
    QTest::newRow("setGUIMode") << "setGUIMode" << QVariantList{0u};
    QTest::newRow("clearSystemFaultLED") << "clearSystemFaultLED" << QVariantList{};
    QTest::newRow("eepromWrite") << "eepromWrite" << QVariantList{4096u, QByteArray(8, '\0')};
}

// The simulator has no EEPROM and no GUI mode of its own: the engine's
// calls get an error, and a configuration write reports failure.
void TestSimulatorWindow::unansweredMethods()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QCOMPARE(call(method, arguments).type(), QDBusMessage::ErrorMessage);
    // Here the write goes through the engine's proxy, which has to turn the bus error into a plain
    // false.
    QVERIFY(!DB_TESK_FP_Interface::instance()->eepromWrite(2304, QByteArray(1, '\1')));
}

// The signals are kept as the text of the SIGNAL macro, which lets a row choose the signal to
// watch.
void TestSimulatorWindow::keysReachTheProxy_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("signal");
    QTest::newRow("homeButton") << "homeButton" << QByteArray(SIGNAL(homePressed()));
    QTest::newRow("backButton") << "backButton" << QByteArray(SIGNAL(backPressed()));
    QTest::newRow("helpButton") << "helpButton" << QByteArray(SIGNAL(helpPressed()));
    // The names cross over: silencePanelButton emits silencePressed, while
    // silencePanelSoundersButton further down emits silencePanelPressed. Pairing them by name
    // would swap the two keys.
    QTest::newRow("silencePanelButton") << "silencePanelButton" << QByteArray(SIGNAL(silencePressed()));
    QTest::newRow("scandinavianButton") << "scandinavianButton" << QByteArray(SIGNAL(scandinavianPressed()));
    QTest::newRow("silencePanelSoundersButton")
        << "silencePanelSoundersButton" << QByteArray(SIGNAL(silencePanelPressed()));
    QTest::newRow("resetButton") << "resetButton" << QByteArray(SIGNAL(resetPressed()));
    QTest::newRow("generalButton") << "generalButton" << QByteArray(SIGNAL(generalPressed()));
    QTest::newRow("panelButton") << "panelButton" << QByteArray(SIGNAL(panelPressed()));
    QTest::newRow("soundersButton") << "soundersButton" << QByteArray(SIGNAL(soundersPressed()));
    QTest::newRow("signallingButton") << "signallingButton" << QByteArray(SIGNAL(signallingPressed()));
    QTest::newRow("protectionButton") << "protectionButton" << QByteArray(SIGNAL(protectionPressed()));
    QTest::newRow("zonesButton") << "zonesButton" << QByteArray(SIGNAL(zonesPressed()));
}

// The engine's proxy hears the window's keys over the bus, as it would a
// panel host's front-panel service.
void TestSimulatorWindow::keysReachTheProxy()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, signal);
    DB_TESK_FP_Interface *proxy = DB_TESK_FP_Interface::instance();
    QSignalSpy key(proxy, signal.constData());
    // Counts a click of any key. One count here together with one on the row's own signal shows
    // that the click did not set off a second key.
    QSignalSpy any(proxy, &DB_TESK_FP_Interface::softKeyClicked);
    m_window->show();
    // The pattern fits whatever text the key logs, as this test is about the signal. The exact
    // wording is checked in touches and handPressesKeys.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".")));
    QTest::mouseClick(m_window->findChild<QPushButton *>(button), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(key.count(), 1, BusTimeout);
    QCOMPARE(any.count(), 1);
}

// The key is a toggle: one click puts it in and the next takes it out, and each change is reported
// with the new state. Between the two, a status request must repeat the state without changing it.
void TestSimulatorWindow::keySwitch()
{
    DB_TESK_FP_Interface *proxy = DB_TESK_FP_Interface::instance();
    QSignalSpy keyswitch(proxy, &DB_TESK_FP_Interface::keyswitchUpdate);
    QTest::ignoreMessage(QtDebugMsg, "PhysicalKey");
    QTest::mouseClick(button("physicalKeyButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(keyswitch.count(), 1, BusTimeout);
    QCOMPARE(keyswitch.at(0).at(0).toBool(), true);
    // The pictures are swapped, not redrawn, so both are checked: exactly one of them may be
    // shown.
    QVERIFY(!label("keyIn")->isHidden());
    QVERIFY(label("keyOut")->isHidden());

    // Asked for the key's state, the service reports it as it is.
    QCOMPARE(call(QStringLiteral("sendPhysicalKeyStatus")).type(), QDBusMessage::ReplyMessage);
    // The second report comes from the request, not from a click, and still says that the key is
    // in.
    QTRY_COMPARE_WITH_TIMEOUT(keyswitch.count(), 2, BusTimeout);
    QCOMPARE(keyswitch.at(1).at(0).toBool(), true);

    QTest::ignoreMessage(QtDebugMsg, "PhysicalKey");
    QTest::mouseClick(button("physicalKeyButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(keyswitch.count(), 3, BusTimeout);
    QCOMPARE(keyswitch.at(2).at(0).toBool(), false);
    QVERIFY(label("keyIn")->isHidden());
    QVERIFY(!label("keyOut")->isHidden());
}

// The recorder takes the place of the engine's own subscription, past the proxy. Its list also
// shows the order: plugged in first, pulled out second.
void TestSimulatorWindow::usbSocket()
{
    // The engine subscribes to the stick's signal on the bus directly.
    BusSignalRecorder stick;
    QDBusConnection bus = QDBusConnection::sessionBus();
    // The subscription names the service, the path, the interface and the signal, and all of them
    // have to match for the slot to be called. The recorder's list is compared whole, so an extra
    // signal would fail the test as well.
    QVERIFY(bus.connect(serviceName, QStringLiteral("/"), QStringLiteral("vemo.frontpanel"),
                        QStringLiteral("usbStickUpdate"), &stick, SLOT(record(bool))));
    QTest::ignoreMessage(QtDebugMsg, "USBButton");
    QTest::mouseClick(button("physicalUSBButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stick.values, QList<bool>{true}, BusTimeout);
    QVERIFY(!label("USBIn")->isHidden());
    QVERIFY(label("USBOut")->isHidden());
    QTest::ignoreMessage(QtDebugMsg, "USBButton");
    QTest::mouseClick(button("physicalUSBButton"), Qt::LeftButton);
    QTRY_COMPARE_WITH_TIMEOUT(stick.values, (QList<bool>{true, false}), BusTimeout);
    QVERIFY(label("USBIn")->isHidden());
    QVERIFY(!label("USBOut")->isHidden());
    // Taken back with the same arguments it was made with, before the recorder leaves its scope.
    bus.disconnect(serviceName, QStringLiteral("/"), QStringLiteral("vemo.frontpanel"),
                   QStringLiteral("usbStickUpdate"), &stick, SLOT(record(bool)));
}

// A touch on the screen area reaches the proxy; a key press is a key, not a
// touch.
void TestSimulatorWindow::touches()
{
    DB_TESK_FP_Interface *proxy = DB_TESK_FP_Interface::instance();
    QSignalSpy pressed(proxy, &DB_TESK_FP_Interface::touchscreenPressed);
    QSignalSpy released(proxy, &DB_TESK_FP_Interface::touchscreenReleased);
    QSignalSpy home(proxy, &DB_TESK_FP_Interface::homePressed);
    m_window->show();
    // Waits until the window is really on the screen, since the second click goes to a point of
    // the panel area and not to a button.
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    QTest::ignoreMessage(QtDebugMsg, "MainWindow::sendSoftKey front-panel key HOME pressed");
    // The key goes first on purpose. If it also counted as a touch, its signals would reach the
    // proxy before those of the second click, and the count of one press below would not hold.
    QTest::mouseClick(button("homeButton"), Qt::LeftButton);
    QTest::mouseClick(m_window->centralWidget(), Qt::LeftButton, {}, QPoint(300, 200));
    QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, BusTimeout);
    QCOMPARE(pressed.count(), 1);
    QTRY_COMPARE_WITH_TIMEOUT(home.count(), 1, BusTimeout);
}

// The hand a terminal reaches the window with taps where a finger would:
// the drawn keys go out as the front's key signals.
void TestSimulatorWindow::handPressesKeys()
{
    DB_TESK_FP_Interface *proxy = DB_TESK_FP_Interface::instance();
    QSignalSpy reset(proxy, &DB_TESK_FP_Interface::resetPressed);
    QSignalSpy silence(proxy, &DB_TESK_FP_Interface::silencePressed);
    m_window->show();
    QTest::ignoreMessage(QtDebugMsg, "MainWindow::sendSoftKey front-panel key RESET pressed");
    // value(0) gives an invalid variant when the reply has no arguments, so an error reply fails
    // the comparison instead of reading past the list.
    QCOMPARE(hand(QStringLiteral("pressKey"), {QStringLiteral("RESET")}).arguments().value(0), QVariant(true));
    QTRY_COMPARE_WITH_TIMEOUT(reset.count(), 1, BusTimeout);
    QTest::ignoreMessage(QtDebugMsg, "MainWindow::sendSoftKey front-panel key SILENCE_PANEL pressed");
    // The key called SILENCE_PANEL goes out as silencePressed, the same crossed pairing as in the
    // table of buttons.
    QCOMPARE(hand(QStringLiteral("pressKey"), {QStringLiteral("SILENCE_PANEL")}).arguments().value(0), QVariant(true));
    QTRY_COMPARE_WITH_TIMEOUT(silence.count(), 1, BusTimeout);
    // Names are exact, as the front's are.
    QCOMPARE(hand(QStringLiteral("pressKey"), {QStringLiteral("reset")}).arguments().value(0), QVariant(false));
    // The empty name is refused like an unknown one. No log line is announced for these two calls,
    // as no key is pressed.
    QCOMPARE(hand(QStringLiteral("pressKey"), {QString()}).arguments().value(0), QVariant(false));
}

// A touch of the screen nothing takes reaches the window, which reports it
// as the touch screen's; a point off the 640 x 480 screen touches nothing.
void TestSimulatorWindow::handTouchesTheScreen()
{
    DB_TESK_FP_Interface *proxy = DB_TESK_FP_Interface::instance();
    QSignalSpy pressed(proxy, &DB_TESK_FP_Interface::touchscreenPressed);
    QSignalSpy released(proxy, &DB_TESK_FP_Interface::touchscreenReleased);
    m_window->show();
    QCOMPARE(hand(QStringLiteral("touch"), {300, 200}).arguments().value(0), QVariant(true));
    QTRY_COMPARE_WITH_TIMEOUT(released.count(), 1, BusTimeout);
    QCOMPARE(pressed.count(), 1);
    // The screen covers x from 0 to 639 and y from 0 to 479, so 640 and 480 are the first values
    // outside it.
    QCOMPARE(hand(QStringLiteral("touch"), {640, 10}).arguments().value(0), QVariant(false));
    QCOMPARE(hand(QStringLiteral("touch"), {-1, 10}).arguments().value(0), QVariant(false));
    QCOMPARE(hand(QStringLiteral("touch"), {10, 480}).arguments().value(0), QVariant(false));
}

// The answer is the number of buttons a finger could touch by that text: 1 means it was touched, 0
// that there is none, 2 that the text is ambiguous and nothing was touched. A button that shows
// the text but cannot be reached gives Disabled instead.
void TestSimulatorWindow::handTouchesButtonsByText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("places");
    // Which of the buttons "OK", "Log on", "Save", "Yes", "Service & settings",
    // "Save & close", "Print", "Fire & fault", "Greyed", "Greyed label",
    // "Commission" (with a soft hyphen), and "Behind" and "Log on" behind a
    // popup's darkening backdrop is clicked, or -1.
    QTest::addColumn<int>("clicked");
    // The "Log on" behind the backdrop does not count beside the open one.
    QTest::newRow("its own text") << "Log on" << 1 << 1;
    // Blanks at the ends are dropped and several in a row count as one, so the text need not
    // repeat the exact spacing.
    QTest::newRow("blanks as one") << " Log   on " << 1 << 1;
    QTest::newRow("a label on it") << "Save" << 1 << 2;
    QTest::newRow("shown twice") << "OK" << 2 << -1;
    QTest::newRow("covered") << "Yes" << 0 << -1;
    QTest::newRow("not shown") << "Cancel" << 0 << -1;
    QTest::newRow("a label alone") << "Title" << 0 << -1;
    QTest::newRow("empty") << "" << 0 << -1;
    // An ampersand reads as the widget draws it: a label shows it as it is,
    // a button's own text takes a single one as a shortcut mark and shows
    // a doubled one once, and rich text shows its entity.
    QTest::newRow("ampersand on a label") << "Service & settings" << 1 << 4;
    QTest::newRow("ampersand on a label, dropped") << "Service settings" << 0 << -1;
    QTest::newRow("doubled ampersand of a button") << "Save & close" << 1 << 5;
    QTest::newRow("doubled ampersand, as written") << "Save && close" << 0 << -1;
    QTest::newRow("shortcut mark of a button") << "Print" << 1 << 6;
    QTest::newRow("shortcut mark, as written") << "&Print" << 0 << -1;
    QTest::newRow("entity of a rich label") << "Fire & fault" << 1 << 7;
    QTest::newRow("soft hyphen unbroken") << "Commission" << 1 << 10;
    // A greyed button shows its text but takes no touch.
    QTest::newRow("greyed") << "Greyed" << int(SimulatorHand::Disabled) << -1;
    QTest::newRow("greyed label on a button") << "Greyed label" << int(SimulatorHand::Disabled) << -1;
    // Behind a popup's backdrop a button shows darkened, out of the finger's
    // reach, as a greyed one does.
    QTest::newRow("behind a backdrop") << "Behind" << int(SimulatorHand::Disabled) << -1;
}

// Only a button the finger can reach counts, by its text or a label's on
// it, and only one that no other button shares is touched.
void TestSimulatorWindow::handTouchesButtonsByText()
{
    QFETCH(QString, text);
    QFETCH(int, places);
    QFETCH(int, clicked);
    QWidget *screen = m_window->centralWidget();
    // The screen becomes the parent, so the widgets are deleted with the window in cleanup. They
    // are placed before the window is shown and appear together with it.
    const auto place = [screen](QAbstractButton *button, const QRect &rect) {
        button->setParent(screen);
        button->setGeometry(rect);
        return button;
    };
    // The position in this list is the number the data rows use for the clicked button, so a new
    // button belongs at the end. Buttons without a text of their own get a label further down.
    QList<QAbstractButton *> buttons = {place(new QPushButton(QStringLiteral("OK")), {10, 10, 100, 40}),
                                        place(new QPushButton(QStringLiteral("Log on")), {10, 60, 100, 40}),
                                        place(new QPushButton, {10, 110, 100, 40}),
                                        place(new QPushButton(QStringLiteral("Yes")), {10, 160, 100, 40}),
                                        place(new QPushButton, {350, 10, 100, 40}),
                                        place(new QPushButton(QStringLiteral("Save && close")), {350, 60, 100, 40}),
                                        place(new QPushButton(QStringLiteral("&Print")), {350, 110, 100, 40}),
                                        place(new QPushButton, {350, 160, 100, 40}),
                                        place(new QPushButton(QStringLiteral("Greyed")), {350, 210, 100, 40}),
                                        place(new QPushButton, {350, 260, 100, 40}),
                                        place(new QPushButton, {350, 360, 100, 40}),
                                        place(new QPushButton(QStringLiteral("Behind")), {10, 300, 100, 40}),
                                        place(new QPushButton(QStringLiteral("Log on")), {150, 300, 100, 40})};
    // The second "OK" is left out of the list because no row expects a click on it; it exists to
    // make the text ambiguous.
    place(new QPushButton(QStringLiteral("OK")), {200, 10, 100, 40});
    // Off the screen, beside it: never touched by text.
    place(new QPushButton(QStringLiteral("Cancel")), {700, 500, 100, 40});
    // The label fills its button completely, so a tap in the middle of the button lands on the
    // label first and has to reach the button through it.
    const auto labelOn = [&buttons](int index, const QString &text) {
        auto *onIt = new QLabel(text, buttons.at(index));
        onIt->setGeometry(0, 0, 100, 40);
        return onIt;
    };
    labelOn(2, QStringLiteral("Save"));
    labelOn(4, QStringLiteral("Service & settings"));
    // A rich label takes a press itself; one on a button lets it through.
    labelOn(7, QStringLiteral("<b>Fire &amp; fault</b>"))->setAttribute(Qt::WA_TransparentForMouseEvents);
    labelOn(9, QStringLiteral("Greyed label"));
    // A translation's soft hyphen is drawn only where the line breaks.
    labelOn(10, QStringLiteral("Com\u00ADmission"));
    // One greyed button carries its own text and the other a label, so both ways of finding a text
    // meet a disabled button.
    buttons.at(8)->setEnabled(false);
    buttons.at(9)->setEnabled(false);
    // This label stands on the screen itself. Its text is visible, but there is no button under it
    // to touch.
    auto *title = new QLabel(QStringLiteral("Title"), screen);
    title->setGeometry(300, 300, 100, 40);
    // A popup over "Yes".
    auto *popup = new QWidget(screen);
    // Covers x 0 to 299 and y 150 to 249, and with it the whole of "Yes" at (10, 160). It is
    // created later than the buttons and so lies above them, while the column at x 350 stays free.
    popup->setGeometry(0, 150, 300, 100);
    // Over "Behind" and the second "Log on".
    popupBackdrop(screen, {0, 280, 290, 80});
    m_window->show();
    // A signal spy cannot be copied, which a QList needs of its elements, so shared pointers are
    // stored.
    QList<std::shared_ptr<QSignalSpy>> clicks;
    for (QAbstractButton *button : buttons)
        clicks << std::make_shared<QSignalSpy>(button, &QAbstractButton::clicked);

    QCOMPARE(hand(QStringLiteral("touchText"), {text}).arguments().value(0), QVariant(places));
    // Checks all the listed buttons, not just the expected one. With -1 no index matches, so none
    // of them may have been clicked.
    for (int i = 0; i < buttons.size(); ++i)
        QCOMPARE(clicks.at(i)->count(), i == clicked ? 1 : 0);
}

void TestSimulatorWindow::handHoldsAFingerDown_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QVariant>("answer");
    // (60, 30) is the middle of the button that the test puts at (10, 10) with a size of 100 x 40.
    // Pressing at a point answers true or false, pressing by text the number of places found.
    QTest::newRow("at a point") << "press" << QVariantList{60, 30} << QVariant(true);
    QTest::newRow("on the button's text") << "pressText" << QVariantList{QStringLiteral("Hold me")} << QVariant(1);
}

// A finger put down stays down: the button shows pressed and clicks only
// once the finger is lifted.
void TestSimulatorWindow::handHoldsAFingerDown()
{
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QVariant, answer);
    auto *held = new QPushButton(QStringLiteral("Hold me"), m_window->centralWidget());
    held->setGeometry(10, 10, 100, 40);
    m_window->show();
    QSignalSpy clicks(held, &QAbstractButton::clicked);

    QCOMPARE(hand(method, arguments).arguments().value(0), answer);
    // Down but not clicked: a button reports its click on release, so no click may be counted yet.
    QVERIFY(held->isDown());
    QCOMPARE(clicks.count(), 0);
    QCOMPARE(hand(QStringLiteral("isFingerDown")).arguments().value(0), QVariant(true));

    QCOMPARE(hand(QStringLiteral("release")).arguments().value(0), QVariant(true));
    QVERIFY(!held->isDown());
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(hand(QStringLiteral("isFingerDown")).arguments().value(0), QVariant(false));
    // With no finger down there is nothing to lift, and the answer is false. A caller can tell by
    // this whether its release did anything.
    QCOMPARE(hand(QStringLiteral("release")).arguments().value(0), QVariant(false));
}

// One finger: a second press waits for the release, and a finger off the
// screen or on a key the front lacks is never put down; a key of the front
// held down is pressed until released.
void TestSimulatorWindow::handHoldsOneFingerAtATime()
{
    m_window->show();
    // Refused presses come first and must leave no finger behind, or the press of HOME below would
    // be turned away as a second one.
    QCOMPARE(hand(QStringLiteral("press"), {640, 10}).arguments().value(0), QVariant(false));
    QCOMPARE(hand(QStringLiteral("pressKeyDown"), {QStringLiteral("NOSUCHKEY")}).arguments().value(0), QVariant(false));
    QCOMPARE(hand(QStringLiteral("isFingerDown")).arguments().value(0), QVariant(false));

    // The window's answer is turned into a button here, because isDown belongs to QAbstractButton
    // and not to a plain widget.
    auto *home = qobject_cast<QAbstractButton *>(m_window->keyButton(QStringLiteral("HOME")));
    QVERIFY(home);
    QCOMPARE(hand(QStringLiteral("pressKeyDown"), {QStringLiteral("HOME")}).arguments().value(0), QVariant(true));
    QVERIFY(home->isDown());
    // While HOME is held, neither a point on the screen nor another key is accepted, and the
    // refusal must not lift the first finger.
    QCOMPARE(hand(QStringLiteral("press"), {300, 200}).arguments().value(0), QVariant(false));
    QCOMPARE(hand(QStringLiteral("pressKeyDown"), {QStringLiteral("BACK")}).arguments().value(0), QVariant(false));
    QVERIFY(home->isDown());
    // The key logs its line when it is let go, as a click is complete only then. The pattern
    // accepts any text.
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral(".*")));
    QCOMPARE(hand(QStringLiteral("release")).arguments().value(0), QVariant(true));
    QVERIFY(!home->isDown());
}

void TestSimulatorWindow::handTurnsTheKeyAndPlugsTheStick()
{
    DB_TESK_FP_Interface *proxy = DB_TESK_FP_Interface::instance();
    QSignalSpy keyswitch(proxy, &DB_TESK_FP_Interface::keyswitchUpdate);
    m_window->show();
    // The key is out at the start, so turning it off changes nothing and answers false. The calls
    // name the state wanted, not a toggle, and the answer says whether anything was turned.
    QCOMPARE(hand(QStringLiteral("turnKeySwitch"), {false}).arguments().value(0), QVariant(false));
    QTest::ignoreMessage(QtDebugMsg, "PhysicalKey");
    QCOMPARE(hand(QStringLiteral("turnKeySwitch"), {true}).arguments().value(0), QVariant(true));
    // Just one report is expected for the turn that took effect. It carries true, the new state.
    QTRY_COMPARE_WITH_TIMEOUT(keyswitch.count(), 1, BusTimeout);
    QCOMPARE(keyswitch.at(0).at(0).toBool(), true);
    QVERIFY(m_window->isKeyInserted());
    // Already on: the switch is not turned back.
    QCOMPARE(hand(QStringLiteral("turnKeySwitch"), {true}).arguments().value(0), QVariant(false));
    QVERIFY(m_window->isKeyInserted());

    QTest::ignoreMessage(QtDebugMsg, "USBButton");
    QCOMPARE(hand(QStringLiteral("plugStick"), {true}).arguments().value(0), QVariant(true));
    QVERIFY(m_window->isUsbInserted());
    QVERIFY(!label("USBIn")->isHidden());
    // The stick follows the same rule: plugging it in a second time is refused, and the following
    // call pulls it out.
    QCOMPARE(hand(QStringLiteral("plugStick"), {true}).arguments().value(0), QVariant(false));
    QTest::ignoreMessage(QtDebugMsg, "USBButton");
    QCOMPARE(hand(QStringLiteral("plugStick"), {false}).arguments().value(0), QVariant(true));
    QVERIFY(!m_window->isUsbInserted());
}

// The picture is the window as drawn now: a LED that goes dark changes it.
void TestSimulatorWindow::handTakesAPicture()
{
    m_window->show();
    // The picture travels over the bus as PNG data and is decoded here. A reply without data gives
    // a null image, which the size check below would catch.
    const auto picture = [this] {
        return QImage::fromData(hand(QStringLiteral("picture")).arguments().value(0).toByteArray(), "PNG");
    };
    // One character is enough: it sets position 0, the fire LED, and leaves the rest as it was.
    m_adaptor->setLeds(QStringLiteral("1"));
    const QImage lit = picture();
    QCOMPARE(lit.size(), QSize(1040, 672));
    m_adaptor->setLeds(QStringLiteral("0"));
    const QImage dark = picture();
    // The label's place is relative to its parent, while the picture shows the whole window, so
    // the position is mapped before the area is cut out.
    const QRect fireLed(label("ledGeneralFire")->mapTo(m_window.get(), QPoint()), QSize(17, 17));
    QVERIFY(lit.copy(fireLed) != dark.copy(fireLed));
    const QRect screen(0, 0, 640, 480);
    // The page area must be the same in both pictures, so the difference found above comes from
    // the LED and not from something else being redrawn.
    QCOMPARE(lit.copy(screen), dark.copy(screen));
}

// The window as a user meets it: the start screen in the corner, the panel
// front around it, and a fire with its zone and the buzzer sounding.
void TestSimulatorWindow::screenshot()
{
    // Stays in scope until the end of the test, as the panel picture and the pages are drawn while
    // it exists.
    ArtworkDir artwork;
    QVERIFY(artwork.isValid());
    m_window->setMyStyleSheet(
        QStringLiteral("QMainWindow {border-image: url(:/new/prefix1/backgroundProtection.png)}"));
    PageStack *stack = PageStack::instance();
    // The start-up gives the stack to the window in the same way. The pages are then drawn as part
    // of the window and show up in the grabbed picture.
    stack->setParent(m_window->centralWidget());
    stack->move(0, 0);
    stack->push(new AUK_30001);
    stack->show();
    m_window->show();

    // The ones stand at positions 0, 6 and 16: the fire LED, day mode and the two Scandinavian
    // LEDs.
    m_adaptor->setLeds(QStringLiteral("10000010000000001"));
    // The third character lights zone 3, since the text starts with zone 1.
    m_adaptor->setZonalLeds(QStringLiteral("0010000000000000"));
    m_adaptor->setBuzzer(true);
    const QImage shot = WidgetShot::grab(m_window.get());

    const auto centre = [this](const char *name) { return label(name)->geometry().center(); };
    // The label centres are relative to the central widget and the picture to the window, so this
    // offset is added before a colour is read.
    const QPoint offset = m_window->centralWidget()->pos();
    // The colours are compared with a threshold for the channel that should be strong, because the
    // LED pictures need not have one exact colour in the middle.
    QVERIFY(WidgetShot::colourAt(shot, centre("ledGeneralFire") + offset).red() > 200);
    // The power-on LED was not set by any call above and must still shine green.
    QVERIFY(WidgetShot::colourAt(shot, centre("ledPanelPowerOn") + offset).green() > 150);
    QVERIFY(WidgetShot::colourAt(shot, centre("ledZonal_03") + offset).red() > 200);
    QVERIFY(WidgetShot::colourAt(shot, centre("ledScandinavian2") + offset).red() > 200);
    // The start screen fills the corner.
    QVERIFY(!WidgetShot::isTransparent(shot, QRect(offset + QPoint(10, 10), QSize(10, 10))));
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(m_window.get(), QStringLiteral("MainWindow")));
    // Removed while the window still exists, so that the next test to ask for the page stack gets
    // a new one.
    PageStack::destroyInstance();
}

// Widgets need a full QApplication, so this program cannot use the variant without a GUI.
QTEST_MAIN(TestSimulatorWindow)
#include "tst_simulatorwindow.moc"
