/*
 * Turns the event log's signals into strings in one list, so that a test can compare what was
 * emitted and in what order. The constructor makes the connections; categories() and bounds() then
 * split that list by isBound(), so an entry appears in exactly one of the two results, still in
 * emission order.
 */
#include "DbSignalLog.h"

DbSignalLog::DbSignalLog(EL_EventLogDBbase *db)
{
    using DB = EL_EventLogDBbase;
    // The lambda keeps the bare pointer, so the name must outlive the connection, as the string
    // literals passed below do.
    const auto record = [this](const char *name) { return [this, name] { log << QLatin1String(name); }; };
    connect(db, &DB::updatedSeqNoByFireReset, this,
            [this](EventLog::SeqNum_t seqNo) { log << QStringLiteral("reset%1").arg(seqNo); });
    connect(db, &DB::updatedCurrResetOrOldestSeqNo, this,
            [this](EventLog::SeqNum_t seqNo) { log << QStringLiteral("B%1").arg(seqNo); });
    connect(db, &DB::updatedlatestCurrSeqNo, this,
            [this](EventLog::SeqNum_t seqNo) { log << QStringLiteral("L%1").arg(seqNo); });
    connect(db, &DB::updatedWarnings, this, record("warnings"));
    connect(db, &DB::updatedFaults, this, record("faults"));
    connect(db, &DB::updatedFires, this, record("fires"));
    connect(db, &DB::updatedDisablements, this, record("disablements"));
    connect(db, &DB::eventLogUpdated, this, record("logUpdated"));
    connect(db, &DB::outstandingEventsUpdated, this, record("outstanding"));
    connect(db, &DB::clearOutstandingEventsOnReset, this, record("clearOnReset"));
    // Only the number is kept, as text, so the event need not outlive the emission.
    connect(db, qOverload<const EventLog::EventData *>(&DB::outstandingEventSettled), this,
            [this](const EventLog::EventData *event) { log << QStringLiteral("settled%1").arg(event->seqNo); });
    connect(db, &DB::newEventLogRegistered, this,
            [this](const EventLog::EventData *event) { log << QStringLiteral("new%1").arg(event->seqNo); });
    connect(db, &DB::staleDBInLog, this, record("stale"));
    connect(db, &DB::resyncHistoricLog, this, record("resync"));
    connect(db, &DB::historicCopyWanted, this, record("copyWanted"));
}

namespace {

bool isBound(const QString &name)
{
    // The size test comes first because at(1) needs a second character. The match is
    // case-sensitive: "L500" is a bound, "logUpdated" is not.
    return name.size() > 1 && (name.startsWith('B') || name.startsWith('L')) && name.at(1).isDigit();
}

} // namespace

QStringList DbSignalLog::categories() const
{
    QStringList names;
    for (const QString &name : log) {
        if (!isBound(name))
            names << name;
    }
    return names;
}

QString DbSignalLog::bounds() const
{
    QStringList names;
    for (const QString &name : log) {
        if (isBound(name))
            names << name;
    }
    return names.join(' ');
}
