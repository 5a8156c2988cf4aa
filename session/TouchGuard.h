#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// A touch belongs to the page on top when it began. Watching every touch of
// the application, it ends a touch whose page has gone under (a fire screen
// came up, a popup was pushed) while the finger is still down: the buttons
// it holds down come up without a click, and its moves and its release reach
// nothing. The same goes for the simulator's keys around the screen.
class TouchGuard final : public QObject
{
    Q_OBJECT

public:
    // Watches the application's input; one guard an application.
    explicit TouchGuard(QObject *parent);

    // Another page is on top: the touch going on, if any, ends here.
    void topChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void beginTouch(QWidget *widget);

    // The window the finger is on; null between touches.
    QPointer<QWidget> m_window;
    bool m_cancelled = false;
};
