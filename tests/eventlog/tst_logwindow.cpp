#include "eventlog/LogWindow.h"

#include <QtTest>

#include <algorithm>

using EventLog::FireZoneMarks;
using EventLog::LogWindow;
using EventLog::SeqNum_t;
using EventLog::WindowEvent;

namespace {

constexpr quint8 ThisPanel = 1;
constexpr quint32 Now = 900000000;
// An event of an earlier lap of a log longer than the numbers: another
// event under the same number, logged a whole lap before.
constexpr quint32 LapBefore = 100000;

QString describe(const LogWindow::Changes &changes)
{
    QStringList texts;
    for (const LogWindow::Change &change : changes)
        texts << QStringLiteral("%1%2").arg(change.bound == LogWindow::Bound::Oldest ? 'B' : 'L').arg(change.value);
    return texts.join(' ');
}

QString describe(const FireZoneMarks::Mark &mark)
{
    return mark.set ? QStringLiteral("%1/%2").arg(mark.panel()).arg(mark.zone()) : QStringLiteral("-");
}

QString describe(const QVector<WindowEvent> &fires)
{
    QStringList numbers;
    for (const WindowEvent &fire : fires)
        numbers << QString::number(fire.seqNo);
    return numbers.isEmpty() ? QStringLiteral("-") : numbers.join(',');
}

// The numbers of "N" or "N-M", through the wrap when M is below N.
QVector<SeqNum_t> numbersOf(const QString &text)
{
    const QStringList ends = text.split('-');
    const int first = ends.first().toInt();
    const int last = ends.last().toInt();
    QVector<SeqNum_t> numbers;
    for (int seqNo = first;; ++seqNo) {
        numbers << SeqNum_t(seqNo);
        if (SeqNum_t(seqNo) == SeqNum_t(last))
            return numbers;
    }
}

// Drives a window through a road, one step a time:
//   live|fetched [fire|reset|fault] N[-M] [z=zone] [p=panel] [lap] [back=K]
//                                    back: sent again, K events behind the
//                                    controller's newest after the last one;
//                                    live steps joined by " + " are one read
//   copy | end | cut
//   stored | settled                 a complete copy, then its settling
//                                    once the log has stored it
//   reconnect                        the link lost and found again
//   listed N,N,... | listed -        the window's fires, oldest first
//   range N M [reset]                the window's bounds; from a reset or not
//   shows N                          the window's numbers hold N
//   zones first second lastNew       the fire-zone marks ("-" when not set)
//   status fire|none                 the controller's fire status told
//   standing yes|no                  whether a fire stands
//   gap N yes|no                     whether a new live event N shows events
//                                    the link missed
// A check returns what it found when it differs.
class Road
{
public:
    QString step(const QString &text)
    {
        if (text.contains(QLatin1String(" + "))) {
            for (const QString &part : text.split(QLatin1String(" + ")))
                take(part.split(' ', Qt::SkipEmptyParts), false);
            LogWindow::Changes changes;
            m_window.placeFromBehind(changes);
            return {};
        }
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        const QString &verb = words.first();
        if (verb == QLatin1String("copy")) {
            m_window.beginCopy();
        } else if (verb == QLatin1String("end") || verb == QLatin1String("cut")) {
            LogWindow::Changes changes;
            m_window.endCopy(verb == QLatin1String("end"));
            m_window.takeCompleteCopy(changes);
        } else if (verb == QLatin1String("stored")) {
            m_window.endCopy(true);
        } else if (verb == QLatin1String("settled")) {
            LogWindow::Changes changes;
            m_window.takeCompleteCopy(changes);
        } else if (verb == QLatin1String("listed")) {
            return expect(words.at(1), describe(m_window.fires()));
        } else if (verb == QLatin1String("reconnect")) {
            m_window.startConnection();
        } else if (verb == QLatin1String("range")) {
            const QString found = QStringLiteral("%1 %2%3")
                                      .arg(m_window.oldest())
                                      .arg(m_window.latest())
                                      .arg(m_window.startReset() ? QStringLiteral(" reset") : QString());
            return expect(words.mid(1).join(' '), found);
        } else if (verb == QLatin1String("shows")) {
            const std::vector<SeqNum_t> numbers = m_window.numbers();
            return std::count(numbers.cbegin(), numbers.cend(), SeqNum_t(words.at(1).toInt())) > 0
                       ? QString()
                       : QStringLiteral("not shown");
        } else if (verb == QLatin1String("status")) {
            m_window.noteControllerFire(words.at(1) == QLatin1String("fire"));
        } else if (verb == QLatin1String("standing")) {
            return expect(words.at(1), m_window.isFireStanding() ? QStringLiteral("yes") : QStringLiteral("no"));
        } else if (verb == QLatin1String("gap")) {
            WindowEvent event;
            event.seqNo = SeqNum_t(words.at(1).toInt());
            return expect(words.at(2), m_window.followsAGap(event) ? QStringLiteral("yes") : QStringLiteral("no"));
        } else if (verb == QLatin1String("zones")) {
            const FireZoneMarks &zones = m_window.fireZones();
            return expect(words.mid(1).join(' '),
                          QStringLiteral("%1 %2 %3")
                              .arg(describe(zones.firstFireZone()), describe(zones.secondFireZone()),
                                   describe(zones.lastNewFireZone())));
        } else {
            take(words);
        }
        return {};
    }

    // As the event log takes a live event: true when it was new.
    bool takeLive(const WindowEvent &event, LogWindow::Changes &changes)
    {
        switch (m_window.arrivalOf(event)) {
        case LogWindow::Arrival::New:
            m_window.noteStored(event);
            m_window.takeLive(event, changes);
            return true;
        case LogWindow::Arrival::Repeat:
            m_window.takeRepeat(event);
            return false;
        case LogWindow::Arrival::FromBehind:
            m_window.holdFromBehind(event);
            return false;
        }
        return false;
    }

    LogWindow m_window;

private:
    static QString expect(const QString &expected, const QString &found)
    {
        return found == expected ? QString() : QStringLiteral("found %1").arg(found);
    }

    // Each step is a read of the link, unless 'readEnds' is false: what it
    // completed is placed at its end.
    void take(const QStringList &words, bool readEnds = true)
    {
        const bool live = words.first() == QLatin1String("live");
        WindowEvent event;
        event.node = ThisPanel;
        event.zone = 1;
        quint32 time = Now;
        int back = -1;
        QString numbers;
        for (const QString &word : words.mid(1)) {
            if (word == QLatin1String("fire"))
                event.kind = WindowEvent::Kind::Fire;
            else if (word == QLatin1String("reset"))
                event.kind = WindowEvent::Kind::Reset;
            else if (word == QLatin1String("lap"))
                time -= LapBefore;
            else if (word.startsWith(QLatin1String("z=")))
                event.zone = quint8(word.mid(2).toUInt());
            else if (word.startsWith(QLatin1String("p=")))
                event.node = quint8(word.mid(2).toUInt());
            else if (word.startsWith(QLatin1String("back=")))
                back = word.mid(5).toInt();
            else if (word != QLatin1String("fault"))
                numbers = word;
        }
        event.ofThisPanel = event.node == ThisPanel;
        // Only a reset of this panel restarts the window.
        if (event.kind == WindowEvent::Kind::Reset && event.node != ThisPanel)
            event.kind = WindowEvent::Kind::Other;
        event.eventCode = quint16(event.kind);
        event.packedKey = event.node;
        const QVector<SeqNum_t> seqNos = numbersOf(numbers);
        for (const SeqNum_t seqNo : seqNos) {
            event.seqNo = seqNo;
            if (back >= 0)
                event.eventsAfterInLog = back + SeqNum_t(seqNos.last() - seqNo);
            event.timeAndDate = time + seqNo;
            LogWindow::Changes changes;
            if (live)
                takeLive(event, changes);
            else
                m_window.takeCopied(event);
        }
        LogWindow::Changes changes;
        if (live && readEnds)
            m_window.placeFromBehind(changes);
    }
};

} // namespace

class TestLogWindow final : public QObject
{
    Q_OBJECT

private slots:
    void roads_data();
    void roads();
    void bounds_data();
    void bounds();
    void repeatedLiveEventMovesNothing();
    void everyEventBeforeCountsTheSpanAlone();
    void fireZoneMarks_data();
    void fireZoneMarks();
};

void TestLogWindow::roads_data()
{
    QTest::addColumn<QString>("road");

    // Live events alone.
    QTest::newRow("live fires") << "live fire 500 | live fire 501 | listed 500,501 | range 500 501";
    QTest::newRow("a live reset ends the fires before it")
        << "live fire 10 | live reset 11 | listed - | live fire 12 | listed 12 | range 11 12 reset";
    QTest::newRow("another panel's reset ends nothing") << "live fire 10 | live reset 11 p=2 | listed 10";
    QTest::newRow("past the span the oldest go, but for the fires, which stand")
        << "live reset 1 | live fire 2 | live 3-10001 | listed 2 | live 10002 | live fire 10003 | live 10004-30000 "
           "| listed 2,10003 | range 20001 30000 | live reset 30001 | listed -";
    // The controller sends again what it had no acknowledgement for.
    QTest::newRow("the reset the window starts at, sent again, ends nothing")
        << "live reset 10 | live fire 11 | live reset 10 | live fire 11 | listed 11 | range 10 11 reset";
    QTest::newRow("after a link gap, a reset's number comes round to a fire")
        << "live reset 100 | live fire 101 | reconnect | live fire 100 z=2 | listed 101,100 | shows 100 | shows 101";
    QTest::newRow("the same event a lap on is another")
        << "live reset 10 | live fire 17 | live 18-65535 | live 0-16 | live fire 17 | listed 17,17";
    // With the clock stopped, the controller's newest a lap on has the
    // identity of an event a lap before: only the engine's newest can be
    // sent again with nothing after it.
    QTest::newRow("the newest sent again with nothing after it changes nothing")
        << "live reset 10 back=0 | live fire 11 back=0 | reconnect | live fire 11 back=0 | listed 11 "
           "| live 12 back=0 | live fire 11 back=1 | live 12 back=0 | listed 11";
    QTest::newRow("a lap on, the newest under an ended fire's number is a new fire")
        << "live reset 10 back=0 | live fire 17 back=0 | live reset 18 back=0 | reconnect | live fire 17 back=0 "
           "| listed 17 | standing yes";
    QTest::newRow("a lap on, behind a live fault, under the number of a fire the status ended")
        << "live reset 10 back=0 | live fire 17 back=0 | reconnect | status none | live 16 back=0 | listed - "
           "| live fire 17 back=0 | listed 17 | standing yes";
    QTest::newRow("an event a copy brought, sent again live, changes nothing")
        << "reconnect | copy | fetched reset 10 | fetched fire 11 | end | live fire 11 | listed 11";
    // What the controller sends again from behind its newest, the engine
    // had missed: older than the live events after it.
    QTest::newRow("restarted: the latest events sent again, a reset and a fire among them, the engine missed")
        << "reconnect | live fire 127 z=2 | live fire 128 z=3 | live reset 86 back=42 | live 87-125 back=3 "
           "| listed 127,128 | range 127 128 | live fire 126 z=4 back=2 | live fire 127 z=2 back=1 "
           "| live fire 128 z=3 back=0 | listed 126,127,128 | range 86 128 reset | zones 1/4 1/2 1/3 "
           "| live fire 129 z=5 | listed 126,127,128,129";
    // A missed fire sent again from behind newer events the window holds,
    // none of them a fire, goes before them: nothing can end it.
    QTest::newRow("a missed fire sent again from behind newer events that are no fires goes before them")
        << "live reset 10 | live fire 11 | live 13 | live 14 | live fire 12 z=2 back=2 | listed 11,12 "
           "| range 10 14 reset | zones 1/1 1/2 1/2 | live fire 15 z=3 | listed 11,12,15 | range 10 15 reset";
    QTest::newRow("a missed fire sent again from behind a fire goes before it")
        << "live reset 10 | live fire 13 z=3 | live fire 12 z=2 back=1 | listed 12,13 | zones 1/2 1/3 1/3";
    QTest::newRow("a missed fire sent again from behind a reset was ended by it")
        << "live fire 9 | live reset 11 | live 12 | live fire 10 back=2 | listed - | standing no";
    // Events sent again from behind take their place at the end of the read
    // that completes the events after them: until then, one the window lacks
    // may be a reset or a fire.
    QTest::newRow("a missed reset sent again from behind every event after it goes before them")
        << "live reset 10 | live fire 11 | reconnect | live fire 13 z=3 | live 14 | live reset 12 back=2 "
           "| listed 13 | range 12 14 reset | zones 1/3 - - | live fire 15 z=4 | listed 13,15";
    QTest::newRow("a missed reset, fire and fault sent again from behind a live fault")
        << "live reset 10 | live fire 11 | reconnect | live 15 | live reset 12 back=3 | live fire 13 back=2 "
           "| listed 11 | live 14 back=1 | listed 13 | range 12 15 reset | standing yes";
    QTest::newRow("a missed reset and fire sent again, a live event coming between")
        << "live reset 10 | live fire 11 | reconnect | live 14 | live reset 12 back=2 | live 15 | listed 11 "
           "| live fire 13 back=1 | listed 13 | range 12 15 reset";
    QTest::newRow("a missed reset and fire sent again with more than the span's events after them")
        << "live reset 10 | live fire 11 | reconnect | live 10015 | live reset 12 back=10003 "
           "| live fire 13 back=10002 | live 14-10014 back=1 | listed 13 | range 16 10015";
    QTest::newRow("a missed reset, fire and fault sent again across the numbers' wrap")
        << "live reset 65530 | live fire 65531 | reconnect | live 1 | live reset 65534 back=3 "
           "| live fire 65535 back=2 | listed 65531 | live 0 back=1 | listed 65535 | range 65534 1 reset";
    QTest::newRow("a missed reset sent again from behind events the window lacks waits")
        << "live reset 10 | live fire 11 | reconnect | live 15 | live reset 12 back=3 | live fire 13 back=2 "
           "| listed 11 | copy | fetched reset 10 | fetched fire 11 | fetched reset 12 | fetched fire 13 | fetched 14 "
           "| fetched 15 | end | listed 13 | range 12 15 reset";
    QTest::newRow("a missed reset sent again from behind a newer reset changes nothing")
        << "live fire 9 | reconnect | live reset 13 | live 14 | live reset 11 back=3 | range 13 14 reset";
    QTest::newRow("a missed reset sent again from behind events older than the window's newest waits for the copy")
        << "live reset 10 | live fire 11 | reconnect | live 14 | live 15 | live reset 12 back=2 | listed 11";
    // Events sent again that reach past the window's newest into events it
    // never had: those it lacks go before the events it holds, in the
    // controller's order; until every event after them has come, a reset
    // among them may be older than the fires the window holds.
    QTest::newRow("a missed reset sent again past the newest, the fire after it the window holds stands")
        << "live reset 10 | live fire 11 | reconnect | live fire 14 p=2 | reconnect | live reset 12 back=3 "
           "| listed 11,14 | live 13 back=2 | live fire 14 p=2 back=1 | listed 11,14 | live 15 back=0 | listed 14 "
           "| range 12 15 reset | standing yes | live fire 16 p=2 z=2 | listed 14,16";
    QTest::newRow("a missed reset and fire sent again past the newest, the fire after them the window holds stands")
        << "live reset 10 | live fire 11 | reconnect | live fire 14 p=2 | reconnect | live reset 12 back=3 "
           "| live fire 13 z=3 back=2 | live fire 14 p=2 back=1 | live 15 back=0 | listed 13,14 | zones 1/3 2/1 2/1";
    QTest::newRow("a missed reset sent again past the newest, its newer events still to come: the window keeps")
        << "live reset 10 | live fire 11 | reconnect | live fire 14 p=2 | reconnect | live reset 12 back=5 "
           "| live 13 back=4 | listed 11,14 | standing yes | copy | fetched reset 10 | fetched fire 11 "
           "| fetched reset 12 | fetched 13 | fetched fire 14 p=2 | fetched 15-17 | end | listed 14";
    QTest::newRow("after a link gap: the missed events sent again before the live fire they came before")
        << "live reset 11000 | live fire 11001 | reconnect | live fire 14798 z=3 | live 14783-14796 back=2 "
           "| listed 11001,14798 | live fire 14797 z=2 back=1 | listed 11001,14797,14798 | range 11000 14798 reset";
    // The events sent again after a reconnection come live during the copy,
    // and more than the span follow them: the copy's fire they repeat is
    // among its newest events, older than its span.
    QTest::newRow("a fire sent again on a new connection, the span's worth of events behind it in the copy")
        << "live reset 10 | live fire 11 | reconnect | copy | live fire 11 | live 12-11012 | fetched reset 10 "
           "| fetched fire 11 | fetched 12-11012 | end | listed 11";
    QTest::newRow("a live event the controller sent late, its newer ones still to come, is new")
        << "live reset 10 | live fire 11 z=2 back=2 | live 12 back=1 | live fire 13 z=3 back=0 | listed 11,13";
    QTest::newRow("a fire sent again on a new connection is the fire the window holds")
        << "live reset 10 | live fire 17 | reconnect | live fire 17 | listed 17 | live fire 18 | listed 17,18";
    // Sent again after a link gap, during a copy or not, an event is the
    // one the window holds; what the gap hid comes as new.
    QTest::newRow("a resend after a gap reaching back past a missed reset, during the copy")
        << "live reset 5 | live fire 6 | reconnect | copy | fetched 1-4 | live reset 5 back=3 | live fire 6 back=2 "
           "| live reset 7 back=1 | live fire 8 back=0 | live fire 9 | listed 8,9 | fetched reset 5 | fetched fire 6 "
           "| fetched reset 7 | fetched fire 8 | end | listed 8,9 | range 7 9 reset";
    QTest::newRow("a resend after a gap before the copy's first event")
        << "live reset 5 | live fire 6 | reconnect | copy | live reset 5 back=3 | live fire 6 back=2 "
           "| live reset 7 back=1 | live fire 8 back=0 | live fire 9 | fetched 1-4 | fetched reset 5 | fetched fire 6 "
           "| fetched reset 7 | fetched fire 8 | end | listed 8,9";
    QTest::newRow("a live fire of the copy's time sent again before its end is counted once")
        << "live reset 10 | reconnect | copy | live fire 21 | live fire 22 | live fire 21 back=1 | live fire 22 back=0 "
           "| fetched reset 10 | fetched 11-20 | end | listed 21,22";
    QTest::newRow("a fire sent again during the copy, the copy's twin older than its newest, is counted once")
        << "live fire 290 | live 300 back=0 | copy | live fire 290 back=10 | fetched 1-289 | fetched fire 290 "
           "| fetched 291-300 | end | listed 290";
    QTest::newRow("a fire sent again after the copy brought its twin, before its end, is counted once")
        << "live fire 290 | live 300 back=0 | copy | fetched 1-289 | fetched fire 290 | fetched 291-300 "
           "| live fire 290 back=10 | end | listed 290";
    // Sent again alone during the copy, an event older than the copy's last
    // reset is the copy's own, and so is a reset the copy brings.
    QTest::newRow("an old fire sent again during the copy, a reset after it")
        << "live fire 10 | live reset 11 | live fire 18 | copy | live fire 10 back=8 | fetched fire 10 "
           "| fetched reset 11 | fetched 12-17 | fetched fire 18 | end | listed 18 | live fire 19 | listed 18,19";
    QTest::newRow("an older reset sent again during the copy")
        << "live reset 10 | live fire 12 | live reset 13 | live fire 18 | copy | live reset 10 back=8 "
           "| fetched reset 10 | fetched 11 | fetched fire 12 | fetched reset 13 | fetched 14-17 | fetched fire 18 | "
           "end "
           "| listed 18 | range 13 18 reset";
    QTest::newRow("the last reset sent again during the copy, after a live fire")
        << "live fire 10 | live reset 11 | live fire 18 | copy | live fire 19 | live reset 11 back=8 "
           "| fetched fire 10 | fetched reset 11 | fetched 12-17 | fetched fire 18 | end | listed 18,19";
    QTest::newRow("restart: an old fire sent again during the copy, a reset after it")
        << "copy | live fire 10 back=8 | fetched fire 10 | fetched reset 11 | fetched 12-17 | fetched fire 18 | end "
           "| listed 18";
    QTest::newRow("restart: an old reset sent again during the copy, a live fire after it")
        << "copy | live reset 11 back=7 | live fire 19 | fetched fire 10 | fetched reset 11 | fetched 12-17 "
           "| fetched fire 18 | end | listed 18,19";
    QTest::newRow("a fire and the reset that ended it, sent again after a gap, mark no zone")
        << "live reset 1 | live fire 2 z=13 | live reset 3 | reconnect | live fire 2 z=13 back=1 "
           "| live reset 3 back=0 | listed - | live fire 4 z=14 | live fire 5 z=13 | listed 4,5 "
           "| zones 1/14 1/13 1/13";
    QTest::newRow("a reset sent again after a gap ends no fire after it")
        << "live reset 1 | live fire 2 | reconnect | live reset 1 back=1 | listed 2 | live fire 2 back=0 | listed 2 "
           "| range 1 2 reset";
    // The first new live event of a connection tells whether the link
    // missed events.
    QTest::newRow("a new connection's first event after the newest")
        << "copy | end | live reset 1 | live fire 2 | reconnect | gap 3 no";
    QTest::newRow("a new connection's first event past the newest")
        << "copy | end | live reset 1 | live fire 2 | reconnect | gap 4 yes";
    QTest::newRow("a resend does not count as the connection's first event")
        << "copy | end | live reset 1 | live fire 2 | reconnect | live fire 2 | gap 4 yes";
    QTest::newRow("only the first new event of a connection")
        << "copy | end | live reset 1 | live fire 2 | reconnect | live 3 | gap 9 no";
    QTest::newRow("a restarted engine lacks the log until its first complete copy")
        << "gap 9 yes | live 9 | reconnect | gap 10 yes | copy | cut | reconnect | gap 10 yes | copy | end "
           "| reconnect | gap 10 no";
    QTest::newRow("a gap stays open until a complete copy closes it")
        << "copy | end | live reset 1 | live fire 2 | reconnect | live 5 | reconnect | gap 6 yes | copy | cut "
           "| reconnect | gap 6 yes | copy | end | reconnect | gap 6 no";
    // The controller's fire status on a new connection.
    QTest::newRow("a gap's held fires, the new connection's status says none")
        << "live reset 1 | live fire 2 | reconnect | standing yes | status none | standing no | listed - "
           "| zones - - - | live fire 5 z=3 | standing yes | listed 5 | zones 1/3 - - | live fire 6 | listed 5,6";
    // Only a connection that missed events can have missed a reset: on one
    // that missed nothing, the status ends none of the fires held.
    QTest::newRow("a connection that missed nothing: another panel's reset, status none")
        << "copy | end | live reset 1 | live fire 2 p=2 | reconnect | status fire | live reset 3 p=2 | status none "
           "| standing yes | listed 2 | live fire 4 | listed 2,4";
    QTest::newRow("a connection whose first live event shows a gap: status none")
        << "copy | end | live reset 1 | live fire 2 | reconnect | live 9 | status none | standing no | listed -";
    // Another panel's reset ends that panel's fires at the controller, not
    // in the window: a status of none cannot end fires of other panels alone.
    QTest::newRow("a gap's held fires all another panel's: status none keeps them until the copy")
        << "copy | end | live reset 1 | live fire 2 p=0 | live fire 3 p=0 | reconnect | live 9 | status none "
           "| standing yes | listed 2,3 | copy | fetched reset 1 | fetched fire 2 p=0 | fetched fire 3 p=0 "
           "| fetched reset 4 p=0 | fetched 5-8 | end | standing yes | listed 2,3";
    // This panel's fire ended: its reset came, after which the controller
    // reports the other panel's fire again if it still stands.
    QTest::newRow("a gap's held fires, one this panel's: status none ends this panel's alone")
        << "copy | end | live reset 1 | live fire 2 p=0 | live fire 3 | reconnect | live 9 | status none "
           "| standing yes | listed 2 | copy | fetched reset 1 | fetched fire 2 p=0 | fetched fire 3 | fetched reset 4 "
           "| fetched fire 5 p=0 | fetched 6-8 | end | standing yes | listed 5";
    // Against the status, the log the controller sends again names a fire
    // after the gap; placed before or between the fires the status ended,
    // it stands, and they stay ended.
    QTest::newRow("a gap's held fire the status ended, a fire sent again from behind placed before it")
        << "live reset 1 | live fire 3 | live 4 | reconnect | status none | listed - | live fire 2 z=2 back=2 "
           "| listed 2 | zones 1/2 - - | standing yes";
    QTest::newRow("a gap's held fires the status ended one of, a fire sent again from behind placed between")
        << "live reset 1 | live fire 2 | live fire 4 p=2 | reconnect | status none | listed 4 "
           "| live fire 3 z=2 back=1 | listed 3,4 | zones 1/2 2/1 2/1";
    QTest::newRow("a status told before the live event that shows the gap")
        << "copy | end | live reset 1 | live fire 2 | reconnect | status none | standing yes | listed 2 | live fire 9 "
           "| standing yes | listed 9";
    QTest::newRow("a connection that missed events no live event showed: the copy settles it")
        << "copy | end | live reset 1 | live fire 2 | reconnect | status none | standing yes | listed 2 | copy "
           "| fetched reset 1 | fetched fire 2 | fetched reset 3 | end | standing no | listed -";
    QTest::newRow("the copy settles what the status denied")
        << "live reset 1 | live fire 2 | reconnect | status none | listed - | copy | fetched reset 1 | fetched fire 2 "
           "| end | listed 2 | standing yes";
    // A copy completed before a gap may settle after it, once stored.
    QTest::newRow("a copy from before the gap settles: the gap's status ends its fires")
        << "copy | end | live reset 1 | live fire 2 | copy | fetched reset 1 | fetched fire 2 | stored | reconnect "
           "| live 9 | status none | listed - | settled | standing no | listed -";
    QTest::newRow("a copy whose end comes after the link was lost settles on the next connection")
        << "copy | end | live reset 1 | live fire 2 | copy | fetched reset 1 | fetched fire 2 | reconnect | live 9 "
           "| status none | end | standing no | listed -";
    QTest::newRow("a copy from before the gap settles: a connection that missed nothing keeps them")
        << "copy | end | live reset 1 | live fire 2 | copy | fetched reset 1 | fetched fire 2 | stored | reconnect "
           "| live 3 | status none | settled | standing yes | listed 2";
    // Events sent again and placed are no new events: the controller's
    // numbers went no further, so what it sent before them is still known.
    QTest::newRow("events sent again placed behind live fires the controller sends again too")
        << "copy | end | live reset 1 | live 2-3 | reconnect | live fire 10009-10013 | copy "
           "| live reset 1 back=10012 | live 2-10008 back=5 | listed 10009,10010,10011,10012,10013 "
           "| live fire 10009-10013 back=0 | listed 10009,10010,10011,10012,10013";
    QTest::newRow("events sent again from behind the span a window past it keeps")
        << "live reset 1 | live fire 2 | live 3-10003 | reconnect | copy | live fire 2 back=10001 "
           "| live 3-10003 back=0 | listed 2 | copy | fetched reset 1 | fetched fire 2 | fetched 3-10003 | end "
           "| listed 2";
    QTest::newRow("a live fire of this connection stands whatever the status")
        << "live reset 1 | reconnect | live fire 2 | status none | standing yes";
    QTest::newRow("a settled copy's fires stand whatever the status")
        << "live reset 1 | live fire 2 | reconnect | copy | fetched reset 1 | fetched fire 2 | end | status none "
           "| standing yes";
    QTest::newRow("the status says fire with no fire held") << "reconnect | status fire | standing yes | status none "
                                                               "| standing no";
    // A live reset ends the status told before it only when it was the
    // controller's newest: one with events after it came before that status.
    QTest::newRow("a new reset ends the status told before it")
        << "reconnect | status fire | live reset 11 | standing no";
    QTest::newRow("restart: an old reset sent again keeps the status")
        << "reconnect | status fire | live reset 11 back=7 | standing yes";
    QTest::newRow("wrapped after a reset")
        << "live reset 65530 | live fire 65533 | live 0 | live fire 1 | listed 65533,1 | range 65530 1 reset";
    // A live event is the controller's newest, whatever its number.
    QTest::newRow("a live fire numbered behind the window, after a lap missed")
        << "live reset 3000 | live fire 3001 | live 3002-3017 | live fire 708 | listed 3001,708 | shows 708";
    QTest::newRow("a live fire after a clear of the controller's log")
        << "live fire 5000 | live fire 3 | listed 5000,3 | shows 3 | shows 5000";

    // Before the first complete copy only live events are listed.
    QTest::newRow("a fresh engine's copy names no fire before its end")
        << "copy | fetched fire 10 | fetched 11 | listed - | fetched reset 12 | fetched fire 13 z=3 | listed - | end "
           "| listed 13 | range 12 13 reset";
    QTest::newRow("a cut copy is dropped") << "copy | fetched reset 1 | fetched fire 2 | cut | listed - | range 0 0";

    // A restarted engine: a live event before its first copy.
    QTest::newRow("restart: a live fire before the copy, the copy has it")
        << "live fire 103 z=3 | copy | fetched reset 100 | fetched fire 101 | fetched 102 | fetched fire 103 z=3 | end "
           "| listed 101,103 | range 100 103 reset | zones 1/1 1/3 1/3";
    QTest::newRow("restart: a live fire as the copy is asked for")
        << "copy | live fire 103 z=3 | fetched reset 100 | fetched fire 101 | fetched 102 | fetched fire 103 z=3 | end "
           "| listed 101,103";
    QTest::newRow("restart: a live fire after the controller took its copy")
        << "copy | live fire 103 z=3 | fetched reset 100 | fetched fire 101 | fetched 102 | end | listed 101,103";
    QTest::newRow("restart: a live fault, the fire before it stands")
        << "live 102 | copy | fetched reset 100 | fetched fire 101 | fetched 102 | end | listed 101";
    QTest::newRow("restart: a reset and a fire while the engine was down")
        << "live fire 105 z=3 | copy | fetched reset 100 | fetched fire 101 | fetched reset 102 | fetched fire 103 z=2 "
           "| fetched 104 | fetched fire 105 z=3 | end | listed 103,105 | zones 1/2 1/3 1/3";
    QTest::newRow("restart: the first copy cut, the next complete")
        << "live 3001 | copy | fetched reset 1 | fetched 2-2000 | cut | listed - | copy | fetched reset 1 "
           "| fetched 2-2999 | fetched fire 3000 | fetched 3001 | end | listed 3000";
    QTest::newRow("restart: a log longer than the numbers")
        << "live fire 1003 z=3 | copy | fetched 1000-65535 lap | fetched fire 0 lap | fetched reset 1-999 lap "
           "| fetched 1000-65535 | fetched reset 0 | fetched fire 1 | fetched 2-1002 | fetched fire 1003 z=3 | end "
           "| listed 1,1003 | range 0 1003 reset";

    // Live events during a copy are newer than all it brings.
    QTest::newRow("a missed fire and a live fire during the copy")
        << "live reset 1 | live 2-10 | copy | live 9011 | fetched reset 1 | fetched 2-4510 | fetched fire 4511 "
           "| fetched 4512-4800 | live fire 9012 z=2 | fetched 4801-9010 | listed 9012 | end | listed 4511,9012";
    QTest::newRow("a live reset during the copy, more live events after it than the span")
        << "live fire 5 z=3 | copy | fetched fire 5 z=3 | live reset 6 | live fire 7 z=2 | live 8-10600 | end "
           "| listed 7 | live fire 10601 | listed 7,10601 | zones 1/2 1/1 1/1";
    QTest::newRow("a live reset during the copy ends the copy's fires")
        << "live 5 | copy | fetched fire 1 | live reset 7 | fetched 2-6 | live fire 8 | end | listed 8 "
           "| range 7 8 reset";

    // A copy's reset ends only the fires before it.
    QTest::newRow("a missed reset and a fire after it")
        << "live reset 100 | live fire 101 | live 104 | copy | fetched reset 100 | fetched fire 101 | fetched reset "
           "102 "
           "| fetched fire 103 z=2 | fetched 104 | end | listed 103 | range 102 104 reset | zones 1/2 - -";
    QTest::newRow("a missed reset behind a live fire")
        << "live reset 100 | live fire 101 z=2 | live fire 103 z=3 | listed 101,103 | copy | fetched reset 100 "
           "| fetched fire 101 z=2 | fetched reset 102 | fetched fire 103 z=3 | end | listed 103 | zones 1/3 - -";

    // An earlier lap's reset under newer numbers: the order decides.
    QTest::newRow("an earlier lap's reset above the last reset's number")
        << "live reset 1 | live fire 2 | copy | fetched reset 1 lap | fetched 2-2000 lap | fetched reset 2001 lap "
           "| fetched 2002-65535 lap | fetched 0-1000 | fetched reset 1001 | fetched fire 1002 z=3 "
           "| fetched 1003-2300 | live fire 2301 z=2 | end | listed 1002,2301 | range 1001 2301 reset";

    // A live fire after a reconnection across the wrap is drawn at once.
    QTest::newRow("a live fire across the wrap")
        << "copy | fetched 1-2999 | fetched reset 3000 | fetched fire 3001 | fetched 3002-3017 | end | listed 3001 "
           "| live fire 708 z=2 | listed 3001,708 | shows 708 | copy | fetched 1-2999 lap | fetched reset 3000 lap "
           "| fetched fire 3001 lap | fetched 3002-65535 | fetched 0-500 | fetched reset 501 | fetched fire 502 z=3 "
           "| fetched 503-707 | fetched fire 708 z=2 | end | listed 502,708 | range 501 708 reset";

    // A clear of the engine's log leaves the window to the next copy.
    QTest::newRow("a clear, then a live fire and the copy")
        << "live reset 100 | live fire 101 | live fire 103 z=3 | copy | fetched reset 100 | fetched fire 101 "
           "| fetched 102 | fetched fire 103 z=3 | end | listed 101,103";

    // A fire long before the last reset of a fresh engine's copy.
    QTest::newRow("a fresh engine's copy, a fire before its last reset")
        << "copy | fetched fire 10 z=2 | fetched 11 | fetched reset 12 | fetched fire 13 z=3 | fetched fire 14 z=4 "
           "| end | listed 13,14 | zones 1/3 1/4 1/4";
    // A window that starts at the oldest kept, without a reset.
    QTest::newRow("a copy without a reset keeps its newest span and every fire")
        << "copy | fetched fire 1 | fetched 2-10001 | fetched fire 10002 | end | listed 1,10002 | range 3 10002";
    // A live event the copy also brings is among its newest; an older
    // event of the copy with the same identity is another, a lap before.
    QTest::newRow("a live fire with the identity of one a lap back in the copy")
        << "live reset 10 | live fire 17 | reconnect | copy | fetched reset 10 | fetched fire 17 | fetched 18-65535 "
           "| fetched 0-16 | live fire 17 | end | listed 17,17";
    // A lap on in a gap, with the clock stopped, the reset the window began
    // at comes round with its identity: the copy that brought the lap tells
    // it is another reset, newer than all it brought.
    QTest::newRow("after the copy of a lap's gap, a live reset with the identity of one a lap back")
        << "live reset 10 | live fire 17 | reconnect | copy | fetched reset 10 | fetched fire 17 | fetched 18-65535 "
           "| fetched 0-9 | end | listed 17 | live reset 10 | listed - | range 10 10 reset | live fire 11 | listed 11";
    QTest::newRow("after the copy of a lap's gap, a live fire with the identity of one a lap back")
        << "live reset 10 | live fire 17 | reconnect | copy | fetched reset 10 | fetched fire 17 | fetched 18-65535 "
           "| fetched 0-16 | end | listed 17 | live fire 17 | listed 17,17";
    QTest::newRow("a live fire the copy brings as its newest")
        << "live reset 10 | reconnect | copy | live fire 17 | fetched reset 10 | fetched 11-16 | fetched fire 17 | end "
           "| listed 17";
    // More live events during the copy than the numbers: the copy brings
    // those of the first lap too, each before another under its number.
    QTest::newRow("live events of a lap and more during the copy, the first a fire")
        << "live reset 1 lap | live fire 2 lap | reconnect | copy | live fire 3 lap | live 4-0 lap | live 1 "
           "| live fire 2 | live fire 3 | fetched reset 1 lap | fetched fire 2 lap | fetched fire 3 lap "
           "| fetched 4-0 lap | fetched 1 | fetched fire 2 | fetched fire 3 | end | listed 2,3,2,3";
    QTest::newRow("live events of two laps and more during the copy")
        << "live reset 1 lap lap | live fire 2 lap lap | reconnect | copy | live fire 3 lap lap | live 4-0 lap lap "
           "| live 1 lap | live fire 2 lap | live fire 3 lap | live 4-0 lap | live 1 | live fire 2 | live fire 3 "
           "| fetched reset 1 lap lap | fetched fire 2 lap lap | fetched fire 3 lap lap | fetched 4-0 lap lap "
           "| fetched 1 lap | fetched fire 2 lap | fetched fire 3 lap | fetched 4-0 lap | fetched 1 | fetched fire 2 "
           "| fetched fire 3 | end | listed 2,3,2,3,2,3";
    QTest::newRow("live events of a lap and more during the copy, the first a reset")
        << "live fire 2 lap | reconnect | copy | live reset 3 lap | live fire 4 lap | live 5-2 lap | live fire 3 "
           "| fetched fire 2 lap | fetched reset 3 lap | fetched fire 4 lap | fetched 5-2 lap | fetched fire 3 | end "
           "| listed 4,3";
    // A resend longer than a lap: the positions the controller sends wrap
    // with the numbers, so an event a lap back comes as the controller's
    // newest, under the number of the newest the engine holds, and those
    // before it as if right behind that newest. The copy that brought them
    // a lap back tells they are its own.
    const QString lapAndMoreCopied = QStringLiteral(
        "fetched reset 1 lap | fetched fire 2-11 lap | fetched reset 12 lap | fetched 13-65535 lap | fetched 0 lap "
        "| fetched fire 1-10 | fetched fire 11");
    const QString lapAndMoreSentAgain = QStringLiteral(
        "live fire 2-11 lap back=0 | live reset 12 lap back=65535 | live 13-65535 lap back=12 | live 0 lap back=11 "
        "| live fire 1-10 back=1 | live fire 11 back=0");
    const QString elevenFires = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11");
    QTest::newRow("a resend of more than a lap after the copy changes nothing")
        << "reconnect | copy | " + lapAndMoreCopied + " | end | live reset 1 lap back=10 | " + lapAndMoreSentAgain
               + " | listed " + elevenFires + " | range 55548 11 | live fire 12 | listed " + elevenFires + ",12";
    QTest::newRow("a resend of more than a lap during the copy, live fires during it and after it")
        << "reconnect | copy | " + lapAndMoreCopied + " | end | live reset 1 lap back=10 | copy | "
               + lapAndMoreSentAgain + " | live fire 12 | listed " + elevenFires + ",12 | " + lapAndMoreCopied
               + " | fetched fire 12 | end | listed " + elevenFires + ",12 | range 55549 12 | live fire 13 | listed "
               + elevenFires + ",12,13";
    // Before the copy of more than a lap settles, the window's newest is
    // the short copy's: what the copy brought tells the events a lap back,
    // but for the one sent as the newest while the copy has not yet brought
    // another under its number (it may be new, with a stopped clock).
    const QString shortCopy = QStringLiteral("reconnect | copy | fetched reset 1 lap | fetched fire 2 lap | end");
    const QString resentBeforeSettled = " | live reset 1 lap back=10 | " + lapAndMoreSentAgain + " | listed "
                                        + elevenFires + " | live fire 12 | listed " + elevenFires + ",12 | ";
    QTest::newRow("a resend of more than a lap once the copy is fetched, before it settles")
        << shortCopy + " | reconnect | copy | " + lapAndMoreCopied + " | stored" + resentBeforeSettled
               + "settled | listed " + elevenFires + ",12";
    QTest::newRow("a resend of more than a lap once the copy brought the lap, before it ends")
        << shortCopy + " | reconnect | copy | " + lapAndMoreCopied + resentBeforeSettled + "fetched fire 12 | end "
               + "| listed " + elevenFires + ",12 | live fire 13 | listed " + elevenFires + ",12,13";
    QTest::newRow("a resend of more than a lap while the copy has brought part of the lap")
        << shortCopy
               + " | reconnect | copy | fetched reset 1 lap | fetched fire 2-11 lap | fetched reset 12 lap "
                 "| fetched 13-30000 lap | live reset 1 lap back=10 | "
               + lapAndMoreSentAgain
               + " | listed 1,2,3,4,5,6,7,8,9,10,11,11 | fetched 30001-65535 lap | fetched 0 lap "
                 "| fetched fire 1-10 | fetched fire 11 | end | listed "
               + elevenFires;
    // Before the copy brought anything, the resend itself tells the events
    // a lap back: the next it sends, a lap on, follows their newest in
    // number, as if a lap of numbers followed it. Read with them, it drops
    // them, and the one taken as the newest, before anything is drawn.
    const QString lapBackRead = QStringLiteral(
        "live reset 1 lap back=10 + live fire 2-11 lap back=0 + live reset 12 lap back=65535 | listed 2 "
        "| live 13-65535 lap back=12 | live 0 lap back=11 | live fire 1-10 back=1 | live fire 11 back=0 | listed ");
    QTest::newRow("a resend of more than a lap before the copy brought anything")
        << shortCopy + " | reconnect | copy | " + lapBackRead + elevenFires + " | live fire 12 | listed " + elevenFires
               + ",12 | " + lapAndMoreCopied + " | end | listed " + elevenFires + ",12";
    QTest::newRow("a resend of more than a lap with no copy")
        << shortCopy + " | reconnect | " + lapBackRead + elevenFires + " | live fire 12 | listed " + elevenFires
               + ",12";
    QTest::newRow("restart: a resend of more than a lap during the first copy")
        << "copy | live reset 1 lap back=10 | " + lapAndMoreSentAgain + " | " + lapAndMoreCopied + " | end | listed "
               + elevenFires + " | live fire 12 | listed " + elevenFires + ",12";
}

void TestLogWindow::roads()
{
    QFETCH(QString, road);
    Road driven;
    for (const QString &step : road.split(QLatin1String(" | "))) {
        const QString fault = driven.step(step);
        QVERIFY2(fault.isEmpty(), qPrintable(step + QLatin1String(": ") + fault));
    }
}

void TestLogWindow::bounds_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("seqNo");
    QTest::addColumn<QString>("changes");

    QTest::newRow("the first live event opens the window") << "" << 500 << "L500 B500 L500";
    QTest::newRow("the next moves the latest bound") << "live 499" << 500 << "L500";
    QTest::newRow("after a reset") << "live reset 400 | live 401-499" << 500 << "L500";
    QTest::newRow("past the span") << "live 1-10000" << 10001 << "B2 L10001";
    QTest::newRow("through the wrap") << "live 65530-65535" << 0 << "L0";
}

// The bounds the listeners are told of for one more live event, then for
// a reset after it.
void TestLogWindow::bounds()
{
    QFETCH(QString, road);
    QFETCH(int, seqNo);
    Road driven;
    if (!road.isEmpty()) {
        for (const QString &step : road.split(QLatin1String(" | ")))
            QVERIFY(driven.step(step).isEmpty());
    }
    LogWindow::Changes changes;
    WindowEvent event;
    event.seqNo = SeqNum_t(seqNo);
    event.timeAndDate = Now + 70000;
    QVERIFY(driven.takeLive(event, changes));
    QTEST(describe(changes), "changes");

    changes.clear();
    event.seqNo = SeqNum_t(seqNo + 1);
    event.kind = WindowEvent::Kind::Reset;
    QVERIFY(driven.takeLive(event, changes));
    QCOMPARE(describe(changes), QStringLiteral("B%1 L%1 L%1").arg(event.seqNo));
}

// The controller sends again a live event it had no acknowledgement for:
// it is not newer than it was, and the events after it stay in the window.
// A reset must find the log holding every event since the window's oldest:
// the fires kept from before the span are older than it, whatever their
// numbers, and fill none of its holes.
void TestLogWindow::everyEventBeforeCountsTheSpanAlone()
{
    Road road;
    for (const char *step : {"live reset 0", "live fire 10001-10010", "live 1-10000"})
        QVERIFY2(road.step(QString::fromLatin1(step)).isEmpty(), step);
    QCOMPARE(road.m_window.oldest(), EventLog::SeqNum_t(1));
    QCOMPARE(road.m_window.fires().size(), 10);
    QVERIFY(road.m_window.holdsEveryEventBefore(10001));
    QVERIFY(!road.m_window.holdsEveryEventBefore(10011));
}

void TestLogWindow::repeatedLiveEventMovesNothing()
{
    Road driven;
    QVERIFY(driven.step("live fire 100").isEmpty());
    QVERIFY(driven.step("live fire 101 z=2").isEmpty());
    WindowEvent again;
    again.seqNo = 100;
    again.kind = WindowEvent::Kind::Fire;
    again.node = ThisPanel;
    again.zone = 1;
    again.eventCode = quint16(WindowEvent::Kind::Fire);
    again.packedKey = ThisPanel;
    again.timeAndDate = Now + 100;
    LogWindow::Changes changes;
    QVERIFY(!driven.takeLive(again, changes));
    QVERIFY(changes.isEmpty());
    QCOMPARE(driven.step("listed 100,101"), QString());
    QCOMPARE(driven.step("range 100 101"), QString());
}

void TestLogWindow::fireZoneMarks_data()
{
    QTest::addColumn<QVector<int>>("fires"); // panel * 256 + zone, in order
    QTest::addColumn<QString>("marks");

    const int a = 1 * 256 + 10, b = 1 * 256 + 11, c = 2 * 256 + 10;
    QTest::newRow("none") << QVector<int>{} << "- - -";
    QTest::newRow("A") << QVector<int>{a} << "1/10 - -";
    QTest::newRow("A A") << QVector<int>{a, a} << "1/10 - -";
    QTest::newRow("A B") << QVector<int>{a, b} << "1/10 1/11 1/11";
    QTest::newRow("A B A") << QVector<int>{a, b, a} << "1/10 1/11 1/11";
    QTest::newRow("A B A C") << QVector<int>{a, b, a, c} << "1/10 1/11 2/10";
    QTest::newRow("A B C B") << QVector<int>{a, b, c, b} << "1/10 1/11 2/10";
    QTest::newRow("panel 99 zone 240") << QVector<int>{99 * 256 + 240} << "99/240 - -";
    QTest::newRow("panel 120 ignored") << QVector<int>{120 * 256 + 1, a} << "1/10 - -";
    QTest::newRow("zone 250 ignored") << QVector<int>{1 * 256 + 250, a} << "1/10 - -";
    QTest::newRow("no zone is a zone") << QVector<int>{1 * 256 + 254, a, b} << "1/254 1/10 1/11";
}

void TestLogWindow::fireZoneMarks()
{
    QFETCH(QVector<int>, fires);
    FireZoneMarks marks;

    for (int key : fires)
        marks.note(quint8(key >> 8), quint8(key & 0xFF));

    QTEST(
        QStringLiteral("%1 %2 %3")
            .arg(describe(marks.firstFireZone()), describe(marks.secondFireZone()), describe(marks.lastNewFireZone())),
        "marks");

    // After a reset nothing is marked, and zones count as new again.
    marks.clear();
    QCOMPARE(describe(marks.firstFireZone()), QStringLiteral("-"));
    marks.note(5, 5);
    marks.note(1, 11);
    QCOMPARE(describe(marks.firstFireZone()), QStringLiteral("5/5"));
    QCOMPARE(describe(marks.lastNewFireZone()), QStringLiteral("1/11"));
}

QTEST_GUILESS_MAIN(TestLogWindow)
#include "tst_logwindow.moc"
