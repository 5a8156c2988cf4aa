#pragma once

#include "screens/control/ZoneActionScreen.h"

class ForceSelector;
class StatusSelector;

// A force screen: the operator picks a panel and zone (or a logical zone),
// on the status screen the event statuses too, then the force action and
// direction and the points, and the left key forces them. The command
// awaits no reply: the progress popup counts every point done once it is
// sent, and the selection stays for the next send.
class ForceScreen : public ZoneActionScreen
{
    Q_OBJECT

public:
    // The force type a toggle stands for when the panel has no configured
    // point to decide it.
    static constexpr int UnresolvedToggle = 5;

    ~ForceScreen() override;

    ForceSelector *forceSelector() const { return m_forceSelector; }

public slots:
    void updateLozengeBar(int count) override;
    void sendSlot() override;
    // The force type of a toggle: unforce when the first chosen point is
    // forced on in its direction's map, else force on.
    int getForceCommandForToggle();

protected:
    // On the status screen the status selector comes before the action,
    // and a toggle's left key keeps the toggle row's text.
    ForceScreen(const QString &name, int pointsKind, bool byStatus, QWidget *parent);

private:
    void showToggleCommand(int forceType);

    StatusSelector *m_statusSelector = nullptr;
    ForceSelector *m_forceSelector = nullptr;
    bool m_byStatus;
};
