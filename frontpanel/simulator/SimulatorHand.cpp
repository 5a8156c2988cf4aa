#include "frontpanel/simulator/SimulatorHand.h"

#include "frontpanel/simulator/MainWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QTextDocument>

#include <algorithm>
#include <utility>

// Qt takes an event for the window system's only when it is marked
// spontaneous; QEvent lets a class of this name mark it (as QtTest does).
class QSpontaneKeyEvent
{
public:
    static void setSpontaneous(QEvent *event) { event->spont = 1; }
};

namespace {

const QRect screenArea(0, 0, SimulatorHand::ScreenWidth, SimulatorHand::ScreenHeight);

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &local, Qt::MouseButtons buttons)
{
    QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QSpontaneKeyEvent::setSpontaneous(&event);
    QApplication::sendEvent(target, &event);
}

// What a button draws of its own text: a single '&' marks the next letter
// as its shortcut and is not drawn, "&&" is drawn as one.
QString withoutMnemonics(const QString &text)
{
    QString shown;
    shown.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&') && ++i == text.size())
            break;
        shown += text.at(i);
    }
    return shown;
}

// What a label draws: rich text as its words, entities read; plain text as
// it is, but for the shortcut marks of a label that has a buddy.
QString labelShows(const QLabel *label)
{
    const QString text = label->text();
    const Qt::TextFormat format = label->textFormat();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        return document.toPlainText();
    }
    return label->buddy() ? withoutMnemonics(text) : text;
}

// A text compared as one line, as a user reading the screen would: a
// translation's soft hyphens show only where a line breaks.
bool reads(QString shown, const QString &wanted)
{
    return shown.remove(QChar(0x00AD)).simplified() == wanted;
}

// A button shows its own text, or that of the labels drawn on it.
bool buttonShows(const QAbstractButton *button, const QString &text)
{
    if (reads(withoutMnemonics(button->QAbstractButton::text()), text))
        return true;
    const QList<QLabel *> labels = button->findChildren<QLabel *>();
    return std::any_of(labels.cbegin(), labels.cend(),
                       [&text](const QLabel *label) { return label->isVisible() && reads(labelShows(label), text); });
}

// A popup's backdrop darkens the screen below it rather than hiding it: it
// fills itself with a colour the screen shows through.
bool seeThrough(const QWidget *widget)
{
    return widget->autoFillBackground() && widget->palette().color(widget->backgroundRole()).alpha() < 255;
}

// The innermost widget drawn at the point of the parent, as the eye finds it
// through see-through backdrops, where the finger stops at them.
QWidget *seenAt(QWidget *parent, const QPoint &at)
{
    const QObjectList &children = parent->children();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        auto *widget = qobject_cast<QWidget *>(*child);
        if (!widget || widget->isWindow() || widget->isHidden() || !widget->geometry().contains(at))
            continue;
        if (QWidget *inner = seenAt(widget, at - widget->pos()))
            return inner;
        if (!seeThrough(widget))
            return widget;
    }
    return nullptr;
}

bool isOrHolds(const QWidget *button, const QWidget *widget)
{
    return widget == button || button->isAncestorOf(widget);
}

} // namespace

SimulatorHand::SimulatorHand(MainWindow *window, QObject *parent)
    : QDBusAbstractAdaptor(parent)
    , m_window(window)
{
}

SimulatorHand::Finger SimulatorHand::putDown(const QPoint &at)
{
    QWidget *central = m_window->centralWidget();
    QWidget *target = central->childAt(at);
    if (!target)
        target = central;
    const Finger finger{target, target->mapFrom(central, at)};
    sendMouse(target, QEvent::MouseButtonPress, finger.at, Qt::LeftButton);
    return finger;
}

void SimulatorHand::lift(const Finger &finger)
{
    // A press that closed its page took the widget with it.
    if (finger.widget)
        sendMouse(finger.widget, QEvent::MouseButtonRelease, finger.at, Qt::NoButton);
}

void SimulatorHand::tapScreen(const QPoint &at)
{
    lift(putDown(at));
}

void SimulatorHand::hold(const QPoint &at)
{
    m_fingerDown = true;
    m_held = putDown(at);
}

QPoint SimulatorHand::screenPoint(const QWidget *widget) const
{
    return widget->mapTo(m_window->centralWidget(), widget->rect().center());
}

void SimulatorHand::tap(QWidget *widget)
{
    tapScreen(screenPoint(widget));
}

bool SimulatorHand::pressKey(const QString &key)
{
    QWidget *button = m_window->keyButton(key);
    if (!button)
        return false;
    tap(button);
    return true;
}

bool SimulatorHand::touch(int x, int y)
{
    if (!screenArea.contains(x, y))
        return false;
    tapScreen({x, y});
    return true;
}

QAbstractButton *SimulatorHand::buttonShowing(const QString &text, int *places) const
{
    *places = 0;
    const QString wanted = text.simplified();
    if (wanted.isEmpty())
        return nullptr;
    QWidget *central = m_window->centralWidget();
    QList<QAbstractButton *> uncovered;
    bool darkened = false;
    for (QAbstractButton *button : central->findChildren<QAbstractButton *>()) {
        const QPoint centre = button->mapTo(central, button->rect().center());
        if (!button->isVisible() || !screenArea.contains(centre) || !buttonShows(button, wanted))
            continue;
        // A page or popup over it hides it from the finger; behind a
        // popup's backdrop it still shows, darkened as a greyed one.
        if (isOrHolds(button, central->childAt(centre)))
            uncovered << button;
        else if (isOrHolds(button, seenAt(central, centre)))
            darkened = true;
    }
    if (uncovered.isEmpty() && darkened) {
        *places = Disabled;
        return nullptr;
    }
    *places = int(uncovered.size());
    if (uncovered.size() != 1)
        return nullptr;
    // A greyed button takes no touch; the caller is told rather than
    // left to wonder why nothing happened.
    if (!uncovered.constFirst()->isEnabled()) {
        *places = Disabled;
        return nullptr;
    }
    return uncovered.constFirst();
}

int SimulatorHand::touchText(const QString &text)
{
    int places = 0;
    if (QAbstractButton *button = buttonShowing(text, &places))
        tap(button);
    return places;
}

bool SimulatorHand::press(int x, int y)
{
    if (m_fingerDown || !screenArea.contains(x, y))
        return false;
    hold({x, y});
    return true;
}

int SimulatorHand::pressText(const QString &text)
{
    if (m_fingerDown)
        return 0;
    int places = 0;
    if (QAbstractButton *button = buttonShowing(text, &places))
        hold(screenPoint(button));
    return places;
}

bool SimulatorHand::pressKeyDown(const QString &key)
{
    QWidget *button = m_window->keyButton(key);
    if (m_fingerDown || !button)
        return false;
    hold(screenPoint(button));
    return true;
}

bool SimulatorHand::release()
{
    if (!m_fingerDown)
        return false;
    m_fingerDown = false;
    lift(std::exchange(m_held, {}));
    return true;
}

bool SimulatorHand::turnKeySwitch(bool on)
{
    if (m_window->isKeyInserted() == on)
        return false;
    tap(m_window->keySwitchButton());
    return true;
}

bool SimulatorHand::plugStick(bool in)
{
    if (m_window->isUsbInserted() == in)
        return false;
    tap(m_window->usbSocketButton());
    return true;
}

QByteArray SimulatorHand::picture()
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    m_window->grab().save(&buffer, "PNG");
    return png;
}
