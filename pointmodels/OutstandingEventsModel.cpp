/*
 * Keeps a shared, sorted list of at most 30 outstanding events and turns its head into the text to
 * show. Live events come in through newEventLogRegistered and logged ones through loadFromLog;
 * both work out a place on one common number line and pass it to offer, which sorts, skips repeats
 * and trims. Accept, settle and clear signals take events out again. topEventText first drops
 * heads the log no longer has, and reads the log again only when the list is empty but events are
 * still outstanding.
 */
#include "pointmodels/OutstandingEventsModel.h"

#include "core/EngineFacts.h"
#include "core/EngineFactsChanges.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/model.h"

#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>

namespace {

constexpr quint8 Unaccepted = 3;
constexpr quint8 HoldingPriority = 13;
constexpr quint8 Template1FireCategory = 9;
constexpr int TopPriority = 255;
constexpr qint64 Lap = 65536;

// The log accepts every event of the accepted one's panel, channel,
// channel address, number and code, a lap back or not.
bool acceptedWith(const EventLog::EventData &event, const EventLog::EventData &accepted)
{
    return event.node == accepted.node && event.channel == accepted.channel && event.channelAddr == accepted.channelAddr
           && event.seqNo == accepted.seqNo && event.eventCode == accepted.eventCode;
}

bool samePoint(const EventLog::EventData &a, const EventLog::EventData &b)
{
    // Number and code play no part, so events of different kinds from one point match each other.
    return a.node == b.node && a.channel == b.channel && a.channelAddr == b.channelAddr && a.pointCat == b.pointCat
           && a.pointNum == b.pointNum && a.zone == b.zone;
}

EventLog::EventData recordOf(const QSqlRecord &row)
{
    // A column that is absent or null reads as 0, since an invalid QVariant converts to 0.
    const auto byte = [&row](const char *column) { return quint8(row.value(QLatin1String(column)).toUInt()); };
    EventLog::EventData event;
    event.seqNo = EventLog::SeqNum_t(row.value(QStringLiteral("seqNo")).toUInt());
    event.node = byte("node");
    event.channel = byte("channel");
    event.pointCat = byte("pointCat");
    event.channelAddr = byte("channelAddr");
    event.pointNum = byte("pointNum");
    event.zone = byte("zone");
    event.eventCode = quint16(row.value(QStringLiteral("eventCode")).toUInt());
    event.timeAndDate = row.value(QStringLiteral("timeAndDate")).toUInt();
    event.eventCat = byte("eventCat");
    event.acceptStatus = byte("acceptStatus");
    event.priority = byte("priority");
    event.logicalPointNum = byte("logicalPointNum");
    event.logicalPointZone = byte("logicalPointZone");
    return event;
}

} // namespace

// Shared by all instances, each of which connects its own slots, so one signal can run the same
// change several times. The repeats change nothing: a repeated number gets the same place, offer
// skips a place already listed, and a second removal finds no match.
QVector<OutstandingEventsModel::Listed> OutstandingEventsModel::s_list;
std::optional<OutstandingEventsModel::PlacedNumber> OutstandingEventsModel::s_newest;

OutstandingEventsModel::OutstandingEventsModel(quint8 node, QObject *parent)
    : EventLogCommonQueryModel(0, 0, node, parent)
{
    // One spare slot, because offer inserts before it trims.
    s_list.reserve(MaxRecords + 1);
    prepareQueries();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    connect(log, &EL_EventLogDBbase::newEventLogRegistered, this, &OutstandingEventsModel::newEventLogRegistered);
    connect(log, &EL_EventLogDBbase::clearOutstandingEventsOnReset, this,
            &OutstandingEventsModel::clearOutstandingEvents);
    connect(log, &EL_EventLogDBbase::outstandingEventAccepted, this, &OutstandingEventsModel::outstandingEventAccepted);
    connect(log, &EL_EventLogDBbase::outstandingEventSettled, this, &OutstandingEventsModel::outstandingEventSettled);
    const EngineFactsChanges *engine = EngineFactsChanges::instance();
    connect(engine, &EngineFactsChanges::fireReset, this, &OutstandingEventsModel::clearOutstandingEvents);
    connect(engine, &EngineFactsChanges::stateChanged, this, &OutstandingEventsModel::clearOutstandingEvents);
}

int OutstandingEventsModel::effectivePriority(const EventLog::EventData &event)
{
    if (model::instance()->isTemplate1() && event.eventCat == Template1FireCategory)
        return TopPriority;
    return event.priority;
}

bool OutstandingEventsModel::headHoldsList()
{
    // This tests the priority byte itself, not the effective priority: a template 1 fire with byte
    // 5 can head the list without holding it.
    return !s_list.isEmpty() && s_list.first().event.priority >= HoldingPriority;
}

QVector<EventLog::EventData> OutstandingEventsModel::outstandingList()
{
    QVector<EventLog::EventData> events;
    events.reserve(s_list.size());
    for (const Listed &listed : s_list)
        events << listed.event;
    return events;
}

qint64 OutstandingEventsModel::livePlaceOf(EventLog::SeqNum_t seqNo)
{
    // The first number seen becomes place 0; places matter only relative to each other and may be
    // negative.
    if (!s_newest)
        s_newest = PlacedNumber{seqNo, 0};
    // The cast to qint16 turns the wrapped difference into a signed step. With 65534 at place 0,
    // number 2 differs by 4 and gets place 4; 65530 then differs by 65528, read as -8, and gets
    // place -4.
    const qint64 place = s_newest->place + qint16(EventLog::SeqNum_t(seqNo - s_newest->seqNo));
    if (place > s_newest->place)
        s_newest = PlacedNumber{seqNo, place};
    return place;
}

void OutstandingEventsModel::newEventLogRegistered(const EventLog::EventData *event)
{
    if (!event)
        return;
    // Every event the log takes is its newest, accepted or not.
    const qint64 place = livePlaceOf(event->seqNo);
    if (event->acceptStatus == Unaccepted)
        offer(*event, place);
}

void OutstandingEventsModel::offer(const EventLog::EventData &event, qint64 place)
{
    const int priority = effectivePriority(event);
    // Walks from the most important entry to the first that is less important, or equally
    // important but younger. With 255 at place 7, then 13 at places 2 and 9, an offer of 13 at
    // place 5 lands between the last two.
    auto position = s_list.begin();
    for (; position != s_list.end(); ++position) {
        if (position->place == place)
            return;
        const int listed = effectivePriority(position->event);
        if (priority > listed || (priority == listed && place < position->place))
            break;
    }
    s_list.insert(position, Listed{event, place});
    // The list is ordered by effective priority, so the tail is the least
    // important record whatever its own priority byte says.
    while (s_list.size() > MaxRecords)
        s_list.removeLast();
}

template <typename Settled> void OutstandingEventsModel::removeWhere(Settled settled)
{
    // While the head holds, accepting or settling removes nothing, not even entries further down.
    if (headHoldsList())
        return;
    // The order of what stays is kept, so no new sort is needed.
    s_list.erase(std::remove_if(s_list.begin(), s_list.end(),
                                [&settled](const Listed &listed) { return settled(listed.event); }),
                 s_list.end());
}

void OutstandingEventsModel::outstandingEventAccepted(const EventLog::EventData *accepted)
{
    if (accepted)
        removeWhere([accepted](const EventLog::EventData &event) { return acceptedWith(event, *accepted); });
}

void OutstandingEventsModel::outstandingEventSettled(const EventLog::EventData *event)
{
    if (event)
        removeWhere([event](const EventLog::EventData &listed) { return samePoint(listed, *event); });
}

void OutstandingEventsModel::clearOutstandingEvents()
{
    // During an active fire, the reset and state signals leave the list as it is.
    if (EngineFacts::installed()->isFireActive())
        return;
    // s_newest stays, so later events are still placed on the same number line.
    s_list.clear();
}

// Every outstanding event is offered, for the list keeps the oldest of the
// most important: the newest alone would show the oldest of those.
void OutstandingEventsModel::loadFromLog()
{
    QSqlQuery rows;
    rows.setForwardOnly(true);
    if (!EventLogQueries::listOutstandingEvents(rows, node()))
        return;
    // Read newest first, a row lies back from the one before by the
    // distance of their numbers, a whole lap when the numbers are alike;
    // the first lies back from the log's newest number.
    const EventLog::SeqNum_t latest = EL_EventLogDBbase::instance()->latestCurrSeqNo();
    // Starts one past the newest number, so a first row bearing that number lies 1 back and not a
    // whole lap. With 10 as latest at place 10, rows 10, 8, 8 get places 10, 8 and -65528.
    PlacedNumber previous{EventLog::SeqNum_t(latest + 1), livePlaceOf(latest) + 1};
    while (rows.next()) {
        const EventLog::EventData event = recordOf(rows.record());
        const qint64 back = EventLog::SeqNum_t(previous.seqNo - event.seqNo);
        previous = PlacedNumber{event.seqNo, previous.place - (back == 0 ? Lap : back)};
        offer(event, previous.place);
    }
}

QString OutstandingEventsModel::topEventText()
{
    return topEventText(queryCount());
}

// The log lets an event go a lap on, when another takes its number, or
// when it keeps too many: the list lets it go when it would show it.
void OutstandingEventsModel::dropWhatTheLogLeft()
{
    // Only the head is tested; an entry behind it gets its turn once it becomes the head.
    while (!s_list.isEmpty() && EventLogQueries::hasLeftLog(s_list.first().event))
        s_list.removeFirst();
}

QString OutstandingEventsModel::topEventText(unsigned outstanding)
{
    dropWhatTheLogLeft();
    if (s_list.isEmpty()) {
        // An empty list does not prove that nothing is outstanding, as it can be cleared while the
        // log keeps its events; the count decides whether the log is read.
        if (outstanding == 0)
            return QString();
        loadFromLog();
        if (s_list.isEmpty())
            return QString();
    }
    EventLog::EventData top = s_list.first().event;
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    model *panels = model::instance();
    const QString address = PrintableAddress::instance()->addressText(
        top.node, top.channel, top.pointCat, top.channelAddr, top.pointNum, top.zone, false,
        PrintableAddress::FollowSetting, PrintableAddress::FollowSetting, false, top.logicalPointNum, false, false, -1,
        false);
    // A zone beyond the last is not looked up; the dash keeps its line in the text.
    const QString zone = top.zone <= TC::cLastZone ? panels->zoneName(top.node, top.zone, language) : QStringLiteral("-");
    const QString location =
        panels->pointName(top.node, top.channel, top.pointCat, top.channelAddr, top.pointNum, language);
    return address + QLatin1Char('\n') + zone + QLatin1Char('\n') + location + QLatin1Char('\n')
           + panels->eventName(top.eventCode, language);
}
