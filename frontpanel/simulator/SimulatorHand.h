#pragma once

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QPoint>
#include <QPointer>
#include <QString>

class MainWindow;
class QAbstractButton;

// A hand at the simulator window for a terminal or a script, served beside
// the front-panel interface: it presses the drawn keys, touches the screen,
// turns the key switch and plugs the stick in by tapping the window where a
// user's finger would, so every tap takes the window's own way to the
// engine. It also takes a picture of the window.
class SimulatorHand final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "tesk.simulator.hand")

public:
    static constexpr int ScreenWidth = 640;
    static constexpr int ScreenHeight = 480;
    static constexpr int Disabled = -1;

    SimulatorHand(MainWindow *window, QObject *parent);

public slots:
    // False for a name the front has no key for.
    bool pressKey(const QString &key);
    // A point of the 640 x 480 screen, top-left 0 0; false outside it.
    bool touch(int x, int y);
    // How many buttons of the screen show the text as drawn, on themselves
    // or on a label of theirs, uncovered: only when it is one is it
    // touched, and when that one is greyed, Disabled and no touch. When
    // none is uncovered but one shows darkened behind a popup, Disabled.
    int touchText(const QString &text);
    // A finger put down and left there, as touch and touchText would put
    // it or on a key of the front, until release lifts it: what happens
    // meanwhile (a fire) happens under the finger. False, or for the text
    // no touch, while a finger is down already.
    bool press(int x, int y);
    int pressText(const QString &text);
    bool pressKeyDown(const QString &key);
    // False when no finger is down.
    bool release();
    bool isFingerDown() const { return m_fingerDown; }
    // False when the switch or the socket already was so.
    bool turnKeySwitch(bool on);
    bool plugStick(bool in);
    // The whole window as a PNG.
    QByteArray picture();

private:
    // The one uncovered button that shows the text, or null with the count
    // touchText answers.
    QAbstractButton *buttonShowing(const QString &text, int *places) const;
    QPoint screenPoint(const QWidget *widget) const;
    void tap(QWidget *widget);
    void tapScreen(const QPoint &at);
    // Where a finger's press went: the widget and the point on it.
    struct Finger
    {
        QPointer<QWidget> widget;
        QPoint at;
    };
    // The press and the release go where the window system would send them:
    // to the innermost widget under the finger, passed on to its parents
    // when it does not take them, up to the window itself.
    Finger putDown(const QPoint &at);
    static void lift(const Finger &finger);
    void hold(const QPoint &at);

    MainWindow *m_window;
    // The finger press, pressText or pressKeyDown left down, until release.
    bool m_fingerDown = false;
    Finger m_held;
};
