#pragma once

#include "eventlog/EventData.h"
#include "pointmodels/EventLogCommonQueryModel.h"

#include <QVector>

#include <optional>

// Every outstanding event (any category), and a short list of the most
// important ones kept up to date from the event log's signals. The home
// screen shows the first of them. The list is shared by every instance.
class OutstandingEventsModel final : public EventLogCommonQueryModel
{
    Q_OBJECT

public:
    // The list never holds more; the least important record goes first.
    static constexpr int MaxRecords = 30;

    OutstandingEventsModel(quint8 node, QObject *parent);

    // Offers every outstanding event of the log, the fires a lap back with
    // them, to the list.
    void loadFromLog();
    // Address, zone, location and event of the first listed event, one a
    // line; empty when nothing is outstanding.
    QString topEventText();
    // As above, with the outstanding events counted by the caller.
    QString topEventText(unsigned outstanding);

    // The listed events, the most important first: by effective priority,
    // then the oldest first.
    static QVector<EventLog::EventData> outstandingList();

public slots:
    void clearOutstandingEvents();
    void newEventLogRegistered(const EventLog::EventData *event);
    // Removes every listed event the log's accept of 'accepted' settled.
    void outstandingEventAccepted(const EventLog::EventData *accepted);
    void outstandingEventSettled(const EventLog::EventData *event);

private:
    // A listed event and its place in the log's order, which its number
    // does not tell: numbers wrap every lap, and the log keeps every fire
    // that stands, laps back.
    struct Listed
    {
        EventLog::EventData event;
        qint64 place = 0;
    };
    // A number and its place: the newest the list was offered, or the
    // last row read from the log.
    struct PlacedNumber
    {
        EventLog::SeqNum_t seqNo = 0;
        qint64 place = 0;
    };

    static int effectivePriority(const EventLog::EventData &event);
    // A listed event of priority 13 or more holds the list as it is.
    static bool headHoldsList();
    // The place of a live event: a number within half a lap of the newest
    // is before or after it, and one after it is the new newest.
    static qint64 livePlaceOf(EventLog::SeqNum_t seqNo);
    void offer(const EventLog::EventData &event, qint64 place);
    // Removes the listed events 'settled' names, unless the head holds
    // the list.
    template <typename Settled> static void removeWhere(Settled settled);
    static void dropWhatTheLogLeft();

    static QVector<Listed> s_list;
    static std::optional<PlacedNumber> s_newest;
};
