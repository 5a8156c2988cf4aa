/*
 * Draws a panel front from tables of buttons and LEDs at fixed pixel positions and ties it to the
 * session bus. A click runs from a transparent button through its handler to send, which fills a
 * prepared signal message and posts it; the key switch and USB handlers also flip a stored state
 * and swap two pictures. In the other direction, the LED and buzzer setters light a lamp by
 * showing its label and put it out by hiding it. The constructor must create all labels before it
 * calls those setters, and the object names it assigns are what the lookup methods search for
 * later.
 */
#include "frontpanel/simulator/MainWindow.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDebug>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>

#include <array>

namespace {

// Used for the window, its minimum size and the fixed central widget, so the coordinates in the
// tables below are plain pixels that never scale.
constexpr int windowWidth = 1040;
constexpr int windowHeight = 672;
constexpr int ledSize = 17;
// Must stay equal to zoneColumns times zoneRows, 4 x 4, because the constructor derives both
// indexes from the zone number.
constexpr int zoneLedCount = 16;

// The selector matches the object name the constructor gives the central widget; changing one
// without the other leaves the buttons opaque over their pictures.
const char transparentButtons[] =
    "#centralwidget \n      QPushButton\n      { \n\tbackground-color: rgba(255, 255, 255, "
    "0); \n      }\n   ";

// One clickable area of the front. The object name finds the button again in keyButton; the key is
// the text sent on the bus.
struct KeyButton
{
    const char *objectName;
    QRect rect;
    const char *key;
};

// The thirteen drawn keys and the name each sends.
const KeyButton keyButtons[] = {
    {"homeButton", {30, 520, 101, 101}, "HOME"},
    {"backButton", {130, 520, 101, 101}, "BACK"},
    {"helpButton", {240, 520, 101, 101}, "HELP"},
    {"silencePanelButton", {420, 517, 111, 101}, "SILENCE_PANEL"},
    {"scandinavianButton", {690, 530, 131, 101}, "SCANDINAVIAN"},
    {"silencePanelSoundersButton", {830, 510, 61, 61}, "SILENCE_PANEL_SOUNDERS"},
    {"resetButton", {830, 580, 61, 51}, "RESET"},
    {"generalButton", {690, 0, 201, 111}, "GENERAL"},
    {"panelButton", {690, 110, 201, 101}, "PANEL"},
    {"soundersButton", {690, 214, 201, 51}, "SOUNDERS"},
    {"signallingButton", {690, 266, 201, 51}, "SIGNALLING"},
    {"protectionButton", {690, 315, 201, 51}, "PROTECTION"},
    {"zonesButton", {690, 368, 201, 111}, "ZONES"},
};

// The LED pictures, as style sheets of their labels.
using LedColour = const char *;
const char Red[] = "image: url(:/new/prefix1/led_red.png);";
const char Yellow[] = "image: url(:/new/prefix1/led_yellow.png);";
const char Green[] = "image: url(:/new/prefix1/led_green.png);";

// One lamp. The position is the top-left corner of a square with sides of ledSize, and several
// rows may share a table position to light together.
struct Led
{
    const char *objectName;
    QPoint position;
    LedColour colour;
    int tablePosition; // in the LED string; -1 for the power-on LED
};

// In the LED string's order; the power-on LED has no position and stays lit,
// and position 16 lights both Scandinavian LEDs.
const Led panelLeds[] = {
    {"ledGeneralFire", {863, 23}, Red, 0},
    {"ledGeneralFault", {863, 44}, Yellow, 1},
    {"ledGeneralDisabled", {863, 66}, Yellow, 2},
    {"ledGeneralTest", {863, 88}, Yellow, 3},
    {"ledPanelPowerOn", {863, 130}, Green, -1},
    {"ledPanelMainsFault", {863, 150}, Yellow, 4},
    {"ledPanelSystemFault", {863, 171}, Yellow, 5},
    {"ledPanelDayMode", {863, 192}, Yellow, 6},
    {"ledSoundersActivated", {765, 242}, Red, 7},
    {"ledSoundersFault", {812, 242}, Yellow, 8},
    {"ledSoundersDisabled", {863, 242}, Yellow, 9},
    {"ledSignallingActivated", {765, 292}, Red, 10},
    {"ledSignallingFault", {812, 292}, Yellow, 11},
    {"ledSignallingDisabled", {863, 292}, Yellow, 12},
    {"ledProtectionActivated", {765, 342}, Red, 13},
    {"ledProtectionFault", {812, 342}, Yellow, 14},
    {"ledProtectionDisabled", {863, 342}, Yellow, 15},
    {"ledScandinavian1", {738, 533}, Red, 16},
    {"ledScandinavian2", {762, 533}, Red, 16},
};
// One more than the highest tablePosition above, 16. It sizes Widgets::leds, so a row with a
// higher position needs this raised too.
constexpr int ledTablePositions = 17;

const std::array<int, 4> zoneColumns = {717, 765, 812, 863};
const std::array<int, 4> zoneRows = {394, 416, 435, 455};

QLabel *makeLabel(QWidget *parent, const char *objectName, const QRect &rect)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(objectName));
    label->setGeometry(rect);
    return label;
}

QLabel *makePicture(QWidget *parent, const char *objectName, const QRect &rect, const char *picture)
{
    QLabel *label = makeLabel(parent, objectName, rect);
    label->setPixmap(QPixmap(QLatin1String(picture)));
    label->setScaledContents(true);
    return label;
}

// The colour is fixed here for good; on and off are only a matter of the label's visibility.
QLabel *makeLed(QWidget *parent, const char *objectName, const QPoint &position, LedColour colour)
{
    QLabel *label = makeLabel(parent, objectName, QRect(position, QSize(ledSize, ledSize)));
    label->setStyleSheet(QLatin1String(colour));
    return label;
}

QPushButton *makeButton(QWidget *parent, const char *objectName, const QRect &rect)
{
    auto *button = new QPushButton(parent);
    button->setObjectName(QLatin1String(objectName));
    button->setGeometry(rect);
    button->setFlat(true);
    return button;
}

// Builds a signal without arguments, kept as a template; send adds the arguments for each
// emission.
QDBusMessage frontPanelSignal(const char *name)
{
    return QDBusMessage::createSignal(QStringLiteral("/"), QStringLiteral("vemo.frontpanel"), QLatin1String(name));
}

} // namespace

// Borrowed pointers: the labels belong to the central widget through Qt's parent ownership, so
// nothing here deletes them.
struct MainWindow::Widgets
{
    QLabel *usbIn = nullptr;
    QLabel *usbOut = nullptr;
    QLabel *keyIn = nullptr;
    QLabel *keyOut = nullptr;
    QLabel *buzzer = nullptr;
    // The labels of each LED-string position.
    std::array<QList<QLabel *>, ledTablePositions> leds;
    std::array<QLabel *, zoneLedCount> zoneLeds{};
};

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_softKeyClicked(frontPanelSignal("softKeyClicked"))
    , m_touchscreenPressed(frontPanelSignal("touchscreenPressed"))
    , m_touchscreenReleased(frontPanelSignal("touchscreenReleased"))
    , m_keyswitchUpdate(frontPanelSignal("keyswitchUpdate"))
    , m_usbStickUpdate(frontPanelSignal("usbStickUpdate"))
    , m_widgets(std::make_unique<Widgets>())
{
    setObjectName(QStringLiteral("MainWindow"));
    setWindowTitle(QStringLiteral("GUI Simulator"));
    resize(windowWidth, windowHeight);
    setMinimumSize(windowWidth, windowHeight);

    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    central->setFixedSize(windowWidth, windowHeight);
    // On the central widget rather than the window, so the panel front that
    // start-up puts on the window does not make the buttons opaque again.
    central->setStyleSheet(QLatin1String(transparentButtons));
    setCentralWidget(central);

    // Created bottom to top, so each transparent button lies over its
    // picture and the empty socket covers the plugged-in one.
    Widgets &w = *m_widgets;
    w.usbIn = makePicture(central, "USBIn", {935, 452, 81, 64}, ":/new/prefix1/USBPluggedIn.png");
    for (const KeyButton &key : keyButtons) {
        const QString name = QLatin1String(key.key);
        // The lambda holds its own copy of the name, since the loop variable is gone by the time
        // of a click. Passing this as context ends the connection with the window.
        connect(makeButton(central, key.objectName, key.rect), &QPushButton::clicked, this,
                [this, name] { sendSoftKey(name); });
    }
    for (const Led &led : panelLeds) {
        QLabel *label = makeLed(central, led.objectName, led.position, led.colour);
        // Skipping -1 keeps the power-on LED out of setLeds' reach, and keeps a negative number
        // from becoming a huge index in the cast.
        if (led.tablePosition >= 0)
            w.leds[size_t(led.tablePosition)] << label;
    }
    w.keyOut = makePicture(central, "keyOut", {946, 570, 64, 64}, ":/new/prefix1/nokey.png");
    w.keyIn = makePicture(central, "keyIn", {946, 570, 64, 64}, ":/new/prefix1/key.png");
    connect(makeButton(central, "physicalKeyButton", {920, 549, 101, 101}), &QPushButton::clicked, this,
            &MainWindow::onPhysicalKeyClicked);
    for (int i = 0; i < zoneLedCount; ++i) {
        // Padded to two digits: i = 0 gives ledZonal_01 and i = 15 gives ledZonal_16. The byte
        // array must outlive the makeLed call, which reads its raw pointer.
        const QByteArray name = QStringLiteral("ledZonal_%1").arg(i + 1, 2, 10, QLatin1Char('0')).toLatin1();
        // Zones run down each column before moving right: i = 6 is column 1, row 2, so zone 7 sits
        // at 765, 435.
        w.zoneLeds[size_t(i)] =
            makeLed(central, name.constData(), {zoneColumns[size_t(i / 4)], zoneRows[size_t(i % 4)]}, Red);
    }
    w.usbOut = makePicture(central, "USBOut", {935, 452, 81, 64}, ":/new/prefix1/USBEmpty.png");
    connect(makeButton(central, "physicalUSBButton", {920, 429, 101, 111}), &QPushButton::clicked, this,
            &MainWindow::onUSBButtonClicked);
    w.buzzer = makeLed(central, "ledBuzzer", {501, 520}, Yellow);

    // Child labels would otherwise appear with the window, so every switchable lamp is put out
    // first.
    setLeds(QVector<bool>(ledTablePositions, false).toList());
    w.buzzer->hide();
    setZonalLeds(QBitArray(zoneLedCount));
    // The pictures start in step with m_keyInserted and m_usbInserted, both false; no signal is
    // sent for this.
    ShowKeyImage(false);
    ShowUSBImage(false);

    auto *menu = new QMenuBar(this);
    menu->setObjectName(QStringLiteral("menubar"));
    setMenuBar(menu);
    auto *status = new QStatusBar(this);
    status->setObjectName(QStringLiteral("statusbar"));
    status->setSizeGripEnabled(false);
    setStatusBar(status);

    // This replaces the whole set of flags; leaving out the maximise hint fits the fixed-size
    // front.
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
}

// Defined here because unique_ptr needs the complete Widgets type to delete it, and the header
// only declares it.
MainWindow::~MainWindow() = default;

// Matches the key name exactly, case included, then finds the button by its object name. Callers
// must handle null for an unknown key.
QWidget *MainWindow::keyButton(const QString &key) const
{
    for (const KeyButton &button : keyButtons) {
        if (key == QLatin1String(button.key))
            return centralWidget()->findChild<QPushButton *>(QLatin1String(button.objectName));
    }
    return nullptr;
}

QStringList MainWindow::keyNames()
{
    QStringList names;
    for (const KeyButton &button : keyButtons)
        names << QLatin1String(button.key);
    return names;
}

QWidget *MainWindow::keySwitchButton() const
{
    return centralWidget()->findChild<QPushButton *>(QStringLiteral("physicalKeyButton"));
}

QWidget *MainWindow::usbSocketButton() const
{
    return centralWidget()->findChild<QPushButton *>(QStringLiteral("physicalUSBButton"));
}

// The message is taken by value, so the arguments go into a copy and the member template stays
// empty for the next use.
void MainWindow::send(QDBusMessage message, const QVariantList &arguments)
{
    message.setArguments(arguments);
    QDBusConnection::sessionBus().send(message);
}

// A key held down or driven by a script presses as fast as it can: the
// log's budget counts the presses it cannot take.
void MainWindow::sendSoftKey(const QString &key)
{
    qDebug().noquote() << "MainWindow::sendSoftKey front-panel key" << key << "pressed";
    send(m_softKeyClicked, {key});
}

// Sends the current state without changing it, so it can be called at any time to repeat the
// report.
void MainWindow::sendPhysicalKeyStatus()
{
    send(m_keyswitchUpdate, {m_keyInserted});
}

void MainWindow::onPhysicalKeyClicked()
{
    qDebug() << "PhysicalKey";
    // Flip first: sendPhysicalKeyStatus reads the member, and would otherwise report the old
    // position.
    m_keyInserted = !m_keyInserted;
    sendPhysicalKeyStatus();
    ShowKeyImage(m_keyInserted);
}

void MainWindow::onUSBButtonClicked()
{
    qDebug() << "USBButton";
    m_usbInserted = !m_usbInserted;
    send(m_usbStickUpdate, {m_usbInserted});
    ShowUSBImage(m_usbInserted);
}

// Exactly one of the two pictures is shown, as both take the same place.
void MainWindow::ShowKeyImage(bool in)
{
    m_widgets->keyIn->setVisible(in);
    m_widgets->keyOut->setVisible(!in);
}

void MainWindow::ShowUSBImage(bool in)
{
    m_widgets->usbIn->setVisible(in);
    m_widgets->usbOut->setVisible(!in);
}

// Reached when no widget under the pointer accepts the press, so a left click on a drawn key sends
// its key signal and not this one. The signal carries no position.
void MainWindow::mousePressEvent(QMouseEvent *event)
{
    QMainWindow::mousePressEvent(event);
    send(m_touchscreenPressed);
}

void MainWindow::mouseReleaseEvent(QMouseEvent *event)
{
    QMainWindow::mouseReleaseEvent(event);
    send(m_touchscreenReleased);
}

void MainWindow::setLeds(const QList<bool> &leds)
{
    // Limits the loop to positions both sides have: 10 entries update positions 0 to 9 and leave
    // 10 to 16, while entries past the 17th are ignored.
    const int count = std::min(int(leds.size()), ledTablePositions);
    for (int position = 0; position < count; ++position) {
        // qAsConst keeps the loop from detaching the list, which would copy it if it were shared.
        for (QLabel *label : qAsConst(m_widgets->leds[size_t(position)]))
            label->setVisible(leds.at(position));
    }
}

void MainWindow::setZonalLeds(const QBitArray &leds)
{
    const int count = std::min(int(leds.size()), zoneLedCount);
    for (int i = 0; i < count; ++i)
        m_widgets->zoneLeds[size_t(i)]->setVisible(leds.testBit(i));
}

void MainWindow::setExternalZonalLeds(const QBitArray &leds)
{
    Q_UNUSED(leds)
}

void MainWindow::setBuzzer(bool on)
{
    // The beep is a single sound, while the lamp stays lit until a call with false.
    if (on)
        QApplication::beep();
    m_widgets->buzzer->setVisible(on);
}

void MainWindow::setMyStyleSheet(const QString &styleSheet)
{
    // Passing an empty sheet on would remove the front already set.
    if (!styleSheet.isEmpty())
        setStyleSheet(styleSheet);
}
