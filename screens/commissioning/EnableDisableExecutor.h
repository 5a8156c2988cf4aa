#pragma once

#include "screens/commissioning/SimpleExecutor.h"

class sc_LkPointManagerServices;

namespace CommissioningTasks {

// Switches one mode of a panel and waits until the commissioning page shows
// the mode in its new state; every update of the page is checked, and the
// controller's reply is never read. Not cancelable: a request sent stands.
class EnableDisableExecutor : public SimpleExecutor
{
    Q_OBJECT

public:
    EnableDisableExecutor(quint8 panel, QObject *parent);

    void execute() override = 0;

public slots:
    virtual void commissioningBucketUpdated();

protected:
    // The mode's present state as the page shows it.
    virtual bool currentState() = 0;

    quint8 panel() const { return m_panel; }
    void setTargetState(bool state);
    void watchCommissioningPage();
    static sc_LkPointManagerServices *pointManager();

private:
    const quint8 m_panel;
    bool m_targetState = false;
    // Some requests leave nothing to wait for.
    bool m_hasTarget = false;
};

} // namespace CommissioningTasks
