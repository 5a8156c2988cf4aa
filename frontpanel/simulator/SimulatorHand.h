#pragma once

#include <QByteArray>
#include <QDBusAbstractAdaptor>
#include <QString>

class MainWindow;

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
    // False when the switch or the socket already was so.
    bool turnKeySwitch(bool on);
    bool plugStick(bool in);
    // The whole window as a PNG.
    QByteArray picture();

private:
    void tap(QWidget *widget);
    void tapScreen(const QPoint &at);

    MainWindow *m_window;
};
