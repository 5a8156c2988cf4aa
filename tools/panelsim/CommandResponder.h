#pragma once

#include "LkSpeakCodec.h"
#include "NetworkCounters.h"
#include "PointListBlock.h"
#include "PointSelection.h"
#include "SerialNumberScript.h"
#include "SiteConfiguration.h"

#include <QHash>
#include <QObject>

class CommandInterpreter;
class Controller;

// The controller's side of the engine's commands: points forced, disabled
// and enabled in the site, with the replies and the pages a controller
// sends after them; point information and texts; loops, diagnostics,
// connected services, network faults and print requests answered; the
// engine's software version asked for; the changes of the engine's virtual
// inputs (evacuate, self-test, the panel's keys) named. Each command is reported as one
// line.
class CommandResponder final : public QObject
{
    Q_OBJECT

public:
    explicit CommandResponder(Controller &controller, QObject *parent = nullptr);

    // "version", "engineflags", "feature", "delay", "indication", "keydepot", "servicetool", "refuse",
    // "withhold", "defer", "links", "point", "reading", "disabled", "silent", "node" and "rbusnode".
    void registerCommands(CommandInterpreter &interpreter);
    void requestVersion();
    // "point <panel> <kind>/<address>/<number>/<point> ..." with the point's
    // forces and disablement, or "point-unknown ...".
    QString describePoint(quint8 panel, quint8 kind, quint8 address, quint8 number, quint8 point);

signals:
    void reported(const QString &line);

private:
    using Handler = void (CommandResponder::*)(const QVariantMap &fields, const LkMessage &message);
    static const QHash<QString, Handler> &handlers();
    static const QHash<int, Handler> &guiCommands();

    using Selected = SelectedPoints;
    Selected select(const PointListBlock &block, int layout);

    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void guiCommand(const QVariantMap &fields, const LkMessage &message);
    void force(const QVariantMap &fields, const LkMessage &message);
    void disable(const QVariantMap &fields, const LkMessage &message);
    void indication(const QStringList &arguments);
    void keyDepot(const QStringList &arguments);
    void serviceToolStatus(const QStringList &arguments);
    void serviceToolCommand(const QVariantMap &fields, const LkMessage &message);
    void addCountdownCommand(CommandInterpreter &interpreter, const QString &name, const QString &usage,
                             const QString &description, int &countdown);
    void basicCommand(const QVariantMap &fields, const LkMessage &message);
    void autoTestSounders(const Selected &selected, int layout);
    void calibrateDdms(const Selected &selected);
    void markSilent(const QStringList &arguments);
    // The reading command: one analogue channel of a point.
    void setReading(const QStringList &arguments);
    // The disabled command: the panel's disabled points on one line.
    void listDisabled(const QStringList &arguments);
    void otherGuiCommand(const QVariantMap &fields, const LkMessage &message);
    void setTimeDate(const QVariantMap &fields, const LkMessage &message);
    void pointInformation(const QVariantMap &fields, const LkMessage &message);
    void nextPointInformation(const QVariantMap &fields, const LkMessage &message);
    void text(const QVariantMap &fields, const LkMessage &message);
    void diagnostics(const QVariantMap &fields, const LkMessage &message);
    void networkFault(const QVariantMap &fields, const LkMessage &message);
    // One node's answer to a network fault request: its status, and its
    // counters unless only the status (0) or a reset (2) was asked.
    void answerNetworkNode(const LkMessage &request, quint8 node, int kind, bool legacy);
    // "node <n> silent|answers" and "rbusnode <n> silent|answers".
    void markNodeSilent(const QStringList &arguments, bool bus);
    void printReport(const QVariantMap &fields, const LkMessage &message);
    void inputChange(const QVariantMap &fields, const LkMessage &message);
    void versionReply(const QVariantMap &fields, const LkMessage &message);
    void reportOnly(const QVariantMap &fields, const LkMessage &message);
    // A restart of the host panel or of the whole network drops the link;
    // the controller comes back a few seconds later.
    void restartPanel(const QVariantMap &fields, const LkMessage &message);

    // The reply to a point information request: the point at the cursor,
    // or "no point" (status bit 0) past the channel's last.
    void sendPointInformation(const LkMessage &request, quint8 panel, int channelIndex, int pointIndex);
    static void insertSerialNumbers(QVariantMap &values, QByteArray &numbered, const SitePoint &point,
                                    quint32 channelSerials, const SerialNumberScript &script);

    Controller &m_controller;
    // Points the next disables and enables hold back, and the points held
    // back with the function each waits for.
    int m_deferNext = 0;
    int m_refuseNext = 0;
    int m_withholdNext = 0;
    QHash<SitePoint *, quint8> m_deferred;
    NetworkCounters m_networkCounters;
};
