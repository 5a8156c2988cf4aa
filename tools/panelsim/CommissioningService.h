#pragma once

#include "LkSpeakCodec.h"

#include <QHash>
#include <QObject>
#include <QSet>

class CommandInterpreter;
class Controller;
class QTimer;
struct SitePanel;

// The controller's commissioning side: the panel modes the engine switches
// (page 27's flags), the isolation of non-LED outputs (its timer), loop
// shutdown and restart (its loop bits, and the reply, whose status
// "loopreply" may force once), single-device polls (page 27's polls and an
// answer every second, with the status "pollstatus" sets), the IR service
// mode (page 30) and the connected services. Each change sends the page
// again and is reported as a "commissioning ..." line; "modehold on" keeps
// the pages of mode switches back until "modehold off".
class CommissioningService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int PollAnswerMs = 1000;

    explicit CommissioningService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void switchMode(SitePanel &panel, const QString &kind, quint8 value);
    void isolateOutputs(SitePanel &panel, quint8 option);
    void loopShutdownRestart(SitePanel &panel, const QVariantMap &fields, const LkMessage &message);
    void poll(SitePanel &panel, const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void irLinkMode(SitePanel &panel, const QVariantMap &fields);
    void connectedServices(SitePanel &panel, const QVariantMap &fields, const LkMessage &message);
    void answerPolls();
    SitePanel *panelOf(const LkMessage &message);
    void sendCommissioningPage(const SitePanel &panel);
    void holdModes(bool hold);

    Controller &m_controller;
    // The status of the next loop reply; -1 for the true one.
    int m_nextLoopStatus = -1;
    quint8 m_pollStatus = 0;
    bool m_holdModes = false;
    QSet<quint8> m_heldPanels;
    // The request of each panel's running poll, answered again and again.
    QHash<quint8, LkMessage> m_pollRequests;
    QTimer *m_pollTimer;
};
