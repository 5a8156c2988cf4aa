#pragma once

#include "screens/commissioning/EnableDisableExecutor.h"

namespace CommissioningTasks {

// A mode kept as a flag of the commissioning page. The request carries the
// mode's present state (1 switches an active mode off, 0 an inactive one
// on); the executor is done when the page shows the flag changed.
class ModeFlagExecutor : public EnableDisableExecutor
{
    Q_OBJECT

public:
    ModeFlagExecutor(quint8 panel, const char *flag, QObject *parent);

    void execute() override;

protected:
    bool currentState() override;
    virtual void sendMode(bool state) = 0;

private:
    const char *m_flag;
};

// The panel's modes, one executor each, by the flag the page keeps and the
// request that switches it.
class FastLogicExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit FastLogicExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class RateOfRiseExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit RateOfRiseExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class FastFaultModeExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit FastFaultModeExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class DevicePowerUpWarningExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit DevicePowerUpWarningExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class NoisyDeviceExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit NoisyDeviceExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class SounderRSMTestModeExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit SounderRSMTestModeExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class InhibitLoopNoResponsesExecutor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit InhibitLoopNoResponsesExecutor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

class PollAddress255Executor final : public ModeFlagExecutor
{
    Q_OBJECT

public:
    explicit PollAddress255Executor(quint8 panel, QObject *parent = nullptr);

protected:
    void sendMode(bool state) override;
};

} // namespace CommissioningTasks
