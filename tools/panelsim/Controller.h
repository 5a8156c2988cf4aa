#pragma once

#include "LkSpeakCodec.h"
#include "Site.h"

#include <QHash>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QTimer>

#include <optional>

class ControllerLink;
struct LinkFrame;

// The emulated panel controller: keeps the heartbeat, sends requests, and
// checks every answer of the engine against what it asked. Everything it
// sees is reported as one line of text.
class Controller final : public QObject
{
    Q_OBJECT

public:
    Controller(ControllerLink &link, const Site &site, QObject *parent = nullptr);

    // The time now, in seconds since the panels' epoch.
    static quint32 panelSeconds();
    // The panel's clock set, as an engineer sets it from the front panel:
    // it runs on from there (a stopped clock stands at the new second).
    static void setPanelSeconds(quint32 seconds);
    // The clock stands at the second until it runs again: whatever is
    // logged meanwhile carries that time, as when a clock is set back.
    static void stopPanelClock(quint32 seconds);
    static void runPanelClock();

    const Site &site() const { return m_site; }
    // The site to change: its pages are built again at their next use.
    Site &editSite();
    // The counts and statuses to change; they are not part of the held pages.
    SiteStatus &status() { return m_site.status; }

    // Every heartbeat answer is reported, not only the answers to
    // sendHeartbeat and the ones that change.
    void setVerbose(bool verbose) { m_verbose = verbose; }
    void startHeartbeat(int intervalMs, quint8 status);
    void stopHeartbeat();
    // One heartbeat now, whose answer is reported.
    void sendHeartbeat(quint8 status);
    void sendConnectionRequest();
    // The engine configuration (its panel, reset codes, languages and
    // options), acknowledgement asked under the label
    // "engine-configuration". A controller sends it as soon as a connection
    // is made, so that an engine knows its resets before any event or copy
    // of the log reaches it; a sync sends it again.
    void sendEngineConfiguration();
    void sendSupervisionRequest();
    void sendLkSpeak(int function, const QByteArray &payload);
    // A request to a node; returns its header, so an answer can be checked
    // against it.
    LkHeader sendTo(quint8 destination, int function, const QByteArray &payload, bool acknowledge = false);
    // An answer to one of the engine's requests, addressed back to it.
    void sendReply(const LkHeader &request, int function, const QByteArray &payload);
    bool isConnected() const;
    // "127.0.0.1:56789".
    QString linkAddress() const;
    // As after a restart command: the link drops at once and the controller
    // connects again, as a restarted one, after the delay, and then
    // synchronises the engine.
    void restart(int delayMs);
    qint64 bytesSent() const;
    // Bytes sent and not yet taken by the system's socket.
    qint64 queuedBytes() const;
    // What is wrong with the addressing of an answer to a request, if
    // anything.
    std::optional<QString> addressingFault(const LkHeader &request, const LkMessage &reply) const;
    // A request with its own sequence byte; with 'acknowledge' the engine's
    // acknowledgement is reported under the label. Returns the sequence.
    // Acknowledgements are matched by that byte, so fewer than 256 may be
    // awaited at once: a sequence still awaited is never handed out again.
    quint8 sendRequest(int function, const QByteArray &payload, bool acknowledge, const QString &label);
    // An answer to one of the engine's packets, addressed back to its
    // sender in the packet's header layout and with its sequence byte.
    void sendReply(const LkMessage &request, int function, const QByteArray &payload);
    // The acknowledgement (245/1) of one of the engine's packets: 0 taken,
    // any other value the reason it was refused.
    void sendAcknowledgement(const LkMessage &request, quint8 answer);
    // A sync page part, acknowledgement asked; its sequence.
    quint8 sendPage(const QByteArray &payload);
    // The panel's status counts and the system totals, as pages 5.
    void sendStatusCounts(quint8 panel);
    void sendHighPriorityStatuses();
    // The high-priority statuses with one standby time: the panel's
    // initialisation when 'initialisation', else the fire reset.
    void sendStandby(quint16 seconds, bool initialisation);
    // The investigate delay's countdown (its second stage when asked), or
    // its end with 0, in the high-priority statuses.
    void sendInvestigateDelay(quint16 seconds, bool secondStage);
    // Changes one count of a panel and sends the page a controller would.
    bool changeCount(quint8 panel, const QString &name, quint16 value);
    // Adds 'delta' (which may be negative) to one count of a panel, held
    // within what the page carries, and sends the page.
    bool addToCount(quint8 panel, const char *name, int delta);
    // Fires on the panel (that many more fire alarms, the fire bit of the
    // status word), or their reset.
    bool setFire(quint8 panel, bool on, int fires = 1);
    // The site's configuration, name and text, network and service pages,
    // held ready as a real controller holds them: built once, and again only
    // after the site was changed.
    const QVector<QByteArray> &sitePages() const;
    // Those pages, then the panel clock.
    void sendSiteConfiguration();
    // The site's pages of those numbers, of the panel and of the whole
    // system, sent again after the site changed.
    void sendSitePages(const QSet<int> &pages, quint8 panel);
    void sendPanelClock();
    // A panel's state on the network changes; page 17 follows.
    void setNetworkState(quint8 panel, quint8 state);
    // How long a panel's non-LED outputs stay isolated; its page 27 follows.
    // False for a panel the site does not have.
    bool setOutputsReEnableTime(quint8 panel, quint16 seconds);

    // The LkSpeak function codes of the output points' LED modes.
    enum OutputMode { OutputsOn = 66, OutputsOff = 67, OutputsPulse1 = 68, OutputsPulse2 = 69 };
    enum OutputKind : quint8 { RealOutput = 0, BusOutput = 2 };
    // The real outputs a fire lights: the general fire LED, the buzzer and,
    // for a zone of this panel, the zone's LED (zone 1 at FirstZoneLed);
    // faults and disablements light their general LEDs.
    static constexpr quint8 GeneralFireLed = 1;
    static constexpr quint8 GeneralFaultLed = 2;
    static constexpr quint8 GeneralDisabledLed = 3;
    // Lit while sounders sound: through a fire until silenced or switched
    // off, and while a sounder is forced to sound.
    static constexpr quint8 SoundersActivatedLed = 9;
    static constexpr quint8 Buzzer = 20;
    static constexpr quint8 FirstZoneLed = 21;
    static constexpr quint8 ZoneLeds = 16;
    // The last real output and the last extension-bus output (external zone
    // LED) an engine holds.
    static constexpr quint8 LastRealOutput = 39;
    static constexpr quint8 LastBusOutput = 250;
    // Output points first to first + count - 1 of a kind (0 to 7) in a mode;
    // the controller holds them so that each connection gets them again.
    void setOutputs(OutputMode mode, quint8 kind, quint8 first, quint8 count);
    // The outputs not off, by kind in the high byte and point in the low.
    const QMap<quint16, OutputMode> &heldOutputs() const { return m_outputs; }
    // The sounders' LED and their active flag after their outputs or the
    // statuses changed; an unchanged LED sends nothing, a changed flag the
    // high-priority statuses.
    void showSoundersOnLed();
    // Sounders sound through a fire until silenced or switched off.
    bool alarmSounds() const;
    // The panel's disabled inputs and outputs maps.
    void sendDisabledMaps(const SitePanel &panel, int layout);
    // What a controller sends on every connection, as the last of a sync:
    // the high-priority statuses, the maps of the panels with disabled
    // points and every output not off.
    void sendStandingState();

signals:
    void reported(const QString &line);
    // Every LkSpeak packet the engine sends, decoded as far as its kind
    // is known.
    void received(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    // The engine acknowledged the request sent with that sequence.
    void acknowledged(quint8 sequence, const QString &label, int answer);
    // An engine has connected: one that may never have heard what the
    // controller told the engine of an earlier connection. What its
    // listeners send goes ahead of the engine configuration.
    void connected();
    void disconnected();
    // The controller restarts: what it held in memory is gone.
    void restarted();
    // The link came back by itself: after the engine went away, the
    // controller's own restart or a reconnect.
    void reconnected();
    // The system's socket took some of the bytes queued.
    void bytesWritten();

private:
    void sendHeartbeatFrame(quint8 status);
    // Every output an engine holds in the mode the controller holds it in,
    // the others off, as a controller tells each connection: the engine may
    // hold the modes of an earlier connection, or none since its restart.
    void sendEveryOutput();
    void sendOutputs(OutputMode mode, quint8 kind, quint8 first, quint8 count);
    // Runs of neighbouring points of one kind in one mode, one packet each;
    // the packets sent.
    int sendOutputRuns(const QMap<quint16, OutputMode> &outputs);
    void showCountsOnLeds();
    // Lights the sounders' LED as they sound; true when their active flag
    // of the high-priority statuses changed with them.
    bool followSounders();
    void onHeartbeatAnswer(quint8 answer);
    LkHeader requestHeader(int function, bool acknowledge = false);
    void reportAcknowledgement(const LkMessage &reply, const QVariantMap &fields);
    void onFrame(const LinkFrame &frame);
    void onLkSpeak(const QByteArray &body);
    void checkConnectionResponse(const LkMessage &reply, const QVariantMap &fields);
    void checkSupervisionAnswer(const LkMessage &reply, const QVariantMap &fields);

    ControllerLink &m_link;
    Site m_site;
    mutable std::optional<QVector<QByteArray>> m_sitePages;
    QTimer m_heartbeat;
    quint8 m_heartbeatStatus = 2;
    quint8 m_lastReplyByte = 2;
    bool m_verbose = false;
    // Heartbeats sent by hand whose answers are still to be reported.
    int m_answersToReport = 0;
    quint8 m_sequence = 0;
    std::optional<LkHeader> m_pendingConnection;
    std::optional<LkHeader> m_pendingSupervision;
    QHash<quint8, QString> m_awaitingAcknowledgement;
    // The outputs not off, by kind in the high byte and point in the low.
    QMap<quint16, OutputMode> m_outputs;
};
