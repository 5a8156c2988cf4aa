#pragma once

#include "widgets/AUK_20002.h"

#include <QPointer>

class AutoConfig;
class QLabel;
class QWidget;

// Follows a loop auto-configuration: looking for devices, the three counts
// of what the scan found, applying the changes, the outcome of the apply
// (with a restart of the panel when the panel asks for one) and errors.
// Close goes back to the scan screen and on to the results when there are
// any; otherwise the run is abandoned. Left any other way (the panel's back
// key, another popup in its place) it abandons the run as Cancel does, so
// no run goes on that no screen follows.
class AUK_40016 final : public AUK_20002
{
    Q_OBJECT

public:
    AUK_40016(AutoConfig *autoConfig, QWidget *parent = nullptr);
    ~AUK_40016() override;

    void showLookingForDevices();
    void showApplyingChanges();

public slots:
    void setCounters(quint16 knownIssues, quint16 unconfigured, quint16 configured);
    void showGenericError();
    void close();
    void commitResult(bool restart);
    void restart();

private:
    void showMessage(const QString &title, const QString &message, int rightKey);

    QPointer<AutoConfig> m_autoConfig;
    // Close and Restart hand the run on (or end it) themselves.
    bool m_closedByKey = false;
    QLabel *m_message;
    QWidget *m_counters;
    QLabel *m_knownIssues;
    QLabel *m_configured;
    QLabel *m_unconfigured;
};
