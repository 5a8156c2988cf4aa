#pragma once

#include "LkSpeakCodec.h"
#include "SiteConfiguration.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QVector>

#include <optional>

class CommandInterpreter;
class Controller;

// The controller's event log and its event-log service. Raised events are
// logged and, while the engine is connected, sent to it live; once the
// controller has asked for acknowledgements (type 15, said again on every
// new connection) each live event must come back acknowledged, in order,
// before it counts as delivered. A
// historic client that registers gets the whole log, then the end of the
// transfer (type 12); one registered before it stays registered, idle,
// until de-registered. The engine's request for a re-synchronisation (type
// 14) stops its acknowledgements until the controller asks again: the
// history sent before it need not come back acknowledged. The engine's
// acceptances are answered with the log-manager's accepted-events packet.
// A hold stops a historic transfer once it has sent so many events, until
// it is released, so that what a test does meanwhile reaches the engine
// between two fetched events. Everything it sees is reported as "eventlog ..." lines; anything the
// engine gets wrong as "eventlog fault".
class EventLogService final : public QObject
{
    Q_OBJECT

public:
    static constexpr quint16 LiveClient = 1;
    static constexpr quint16 FirstHistoricClient = 0x100;
    // History the engine has not acknowledged yet, at the most, while it
    // acknowledges.
    static constexpr int HistoricAwaitedMost = 256;
    // Acknowledged history goes this many events at a time: a packet for
    // each acknowledgement cost both ends a wakeup an event.
    static constexpr int HistoricRefill = 128;

    enum class Kind { Fire, Fault, Warning, Disablement, Restoral };

    EventLogService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

    // Count events of a kind on a panel's points; a restoral restores the
    // latest event still active. False when the panel has no points.
    bool raise(Kind kind, int count, quint8 panel);
    // The events behind the site's counts, as a controller's log holds
    // them: each panel's faults and disablements, on its points.
    void logCountedEvents();
    // A fire, fault or disablement on one configured point, as a controller
    // shows it: the live event, the panel's counts, for a disablement the
    // disabled-point maps and, for a fire, the high-priority statuses and the
    // fire outputs. False when the site has no such point. A record may say
    // another zone than the point's (254: none), as one of a point whose
    // zone was taken away does.
    bool raiseOnPoint(Kind kind, quint8 panel, quint8 loop, quint8 point, std::optional<quint8> zone = std::nullopt);
    // A node of the panel's network (channel address 0) or of its Ethernet
    // (5) stops answering, as the panel reports it: a fault on the node's
    // network channel, the node's number as the point, and the panel's
    // fault count; or, with restore, the node answers again. False when the
    // panel is not in the site or, on restore, the node has no fault.
    bool raiseNodeFault(quint8 panel, quint8 address, quint8 node, bool restore);
    // The panel's fire reset: the reset event with the panel's reset code,
    // its fire statuses, counts and outputs cleared; the other panels' fires
    // keep theirs. A reset of the engine's own panel ends the sounders'
    // silence, and every fire and fault still standing is reported again with
    // its own time and acceptance. False for a panel the site does not have.
    bool resetPanel(quint8 panel);
    void enableAcknowledgements();
    // Sends again every live event the engine has not acknowledged.
    void resendUnacknowledged();
    // Sends the latest events logged again, as they stand, as a controller
    // does whose acknowledgements went missing: awaited again while
    // acknowledgements are asked for.
    void resendLatest(int events);
    // The transfer under way, or else the next, stops once that many of its
    // events have gone ("eventlog historic-held"), until release(). A
    // transfer that ends before, or a lost connection, takes the hold with
    // it.
    void holdHistoricAfter(int events);
    void releaseHistoric();
    // Another panel accepted the event: the log manager tells the engine.
    bool acceptRemotely(quint16 seqNo);
    QString status() const;
    // The fire events logged since the panel's last fire reset, in the log's
    // order (through the wrap of the numbers): how many, the first and the
    // last, how many events were logged since the reset and since the first
    // fire, and whether the controller's fire status stands. One line,
    // "eventlog-fires ...". Empty for a panel the site does not have.
    QString firesSinceReset(quint8 panel) const;

signals:
    void reported(const QString &line);

private:
    struct Event
    {
        quint8 node = 0;
        // Loops unless told otherwise; loop is the channel's address.
        quint8 channelKind = 12;
        quint8 channelNumber = 0;
        quint8 loop = 0;
        quint8 point = 0;
        quint8 logicalPoint = 0;
        quint8 zone = 0;
        quint8 deviceType = 0;
        quint16 eventCode = 0;
        quint16 seqNo = 0;
        quint32 time = 0;
        quint8 priority = 0;
        quint8 category = 0;
        quint8 status = 0;
        quint8 accept = 3;
    };
    struct Delivery
    {
        int index;
        quint16 seqNo;
        LkHeader request;
        qint64 sentNs = 0;
        // Sent before the engine asked for a re-synchronisation.
        bool mayGoUnacknowledged = false;
    };

    void command(const QStringList &arguments);
    void pointCommand(const QStringList &arguments);
    void raiseCommand(const QStringList &arguments);
    void nodeFaultCommand(const QStringList &arguments);
    void firesCommand(const QStringList &arguments);
    // The active event of a kind, with its code, category and priority.
    static void makeActive(Event &event, Kind kind);
    // The event that restores an active one.
    static Event restoralOf(Event event);
    // Logs the event with the next sequence number, stamped with the panel's
    // clock, and sends it live.
    void record(Event event);
    // The same, the event's time and acceptance kept.
    void recordAsItStands(Event event);
    // Sends a logged event live, awaited while acknowledgements are asked for.
    void sendLive(int index);
    // Sends every standing fire and fault again as a new live event.
    void reportStandingEvents();
    static bool isFire(const Event &event);
    bool isReset(const Event &event, quint8 panel) const;
    static bool isDisablement(const Event &event);
    // Switches off the fire outputs that no standing fire keeps lit.
    void switchOffFireOutputs();
    // Disables the event's point in the site; false when it already was (or
    // the site has no such point).
    bool disablePoint(const Event &event);
    QVector<QPair<quint8, SitePoint>> panelPoints(quint8 panel) const;
    void setPoint(quint8 panel, const QPair<quint8, SitePoint> &point, Event &event) const;
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void onAck(const QVariantMap &fields, const LkMessage &message);
    void onDataAck(const QVariantMap &fields, const LkMessage &message);
    void onRegistration(const QVariantMap &fields, const LkMessage &message);
    void onDeRegistration(const QVariantMap &fields, const LkMessage &message);
    void onAccept(const QVariantMap &fields, const LkMessage &message);
    void sendHistoricLog();
    void sendHistoricWhileRoom();
    void historySent();
    bool historicHeld() const { return m_historicHoldAt && m_historicNext >= *m_historicHoldAt; }
    void endTransferWhenAcknowledged();
    LkHeader sendEvent(int index, quint16 client);
    void sendAck(quint16 client, quint16 sequence, quint8 status, quint8 type);
    void replyAck(const LkMessage &request, quint16 client, quint8 status, quint8 type);
    void sendAccepted(const Event &event);
    void fault(const QString &what);

    Controller &m_controller;
    QVector<Event> m_log;
    QList<int> m_active;
    quint16 m_nextSeqNo = 1;
    int m_nextPoint = 0;
    bool m_acknowledging = false;
    QList<Delivery> m_liveUnacknowledged;
    int m_liveSent = 0;
    int m_liveAcknowledged = 0;
    // Each live event's time from its sending to its acknowledgement is
    // reported ("eventlog latency"), and a batch's from the first event sent
    // while none was awaited to the acknowledgement that leaves none
    // awaited ("eventlog timing live").
    QElapsedTimer m_clock;
    qint64 m_liveBatchStartNs = 0;
    int m_liveBatch = 0;
    quint16 m_nextHistoricClient = FirstHistoricClient;
    std::optional<quint16> m_historicClient;
    // Clients registered on this connection before the latest, whose
    // transfers stopped when the next one registered.
    QList<quint16> m_idleClients;
    bool m_transferring = false;
    // The historic transfer sends the log's events from next up to end (the
    // log's size when it began) while the link has room and, while the
    // engine acknowledges them, while it has taken all but a few.
    static constexpr qint64 HistoricQueuedBytes = 64 * 1024;
    int historicAwaited() const;
    int m_historicNext = 0;
    int m_historicEnd = 0;
    std::optional<int> m_historicHoldAt;
    bool m_historicHeldSaid = false;
    QList<Delivery> m_historicUnacknowledged;
    int m_historicSent = 0;
    int m_historicAcknowledged = 0;
    quint16 m_nextReference = 1;
    QList<quint16> m_referencesAwaited;
    int m_faults = 0;
};
