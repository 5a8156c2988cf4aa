#pragma once

#include "FakeClock.h"

#include <QString>

#include <memory>

class PanelSimProcess;

// What the in-process fetch roads share: the historic fetch's timers (its
// start delay and supervision) on a fake clock of the test's own, every
// other timer as on a panel, and the controller emulator's answers read by
// the line.
class FetchClockRig final
{
public:
    // A synchronisation, or a fetch of a few thousand events, under the
    // sanitizers of the test build on a busy machine.
    static constexpr int HeavyStepMs = 120000;

    FetchClockRig();

    // Installs the clocks and waits for the link to come up.
    bool install();
    void uninstall();

    FakeClock &fetchClock() { return *m_fetchClock; }
    PanelSimProcess &controller() { return m_controller; }
    // The controller's command, and the line from then on that starts so;
    // -1 when it did not come.
    int commandSays(const QString &command, const QString &report);
    QString linesFrom(int from) const;
    int lineFrom(const QString &start, int from) const;

private:
    PanelSimProcess &m_controller;
    std::unique_ptr<FakeClock> m_fetchClock;
};
