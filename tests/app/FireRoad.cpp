/*
 * Drives the controller emulator by text commands and checks what the fire screen shows of the
 * fires it logged. ControllerSteps sends a command, looks for the answer from a line index on, and
 * leaves the reason in m_failure when a step fails. FireRoad adds the link, the fetch and the
 * screen: it puts the timers of the fire screen and of the fetch on two fake clocks, which its
 * waits advance. shows() polls the screen through a BoxWatch, and m_shown carries the boxes last
 * seen from one check to the next.
 */
#include "FireRoad.h"

#include "DemoSitePoint.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "ScaledTimer.h"
#include "WaitUntil.h"
#include "core/DelaySignal.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "eventlog/HistoricEventsSynchronizerFSM/StateMachine.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/InfoPaneButton.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSignalSpy>

namespace FireRoads {

using EventLog::HistoricEventsSynchronizer;

QString oneLine(const QString &text)
{
    // The quotes make an empty text visible in a report, and a box of several lines stays on one:
    // A and B on two lines become "A | B". The text is copied first because replace() works in
    // place.
    return QLatin1Char('"') + QString(text).replace(QLatin1Char('\n'), QLatin1String(" | ")) + QLatin1Char('"');
}

QString describe(const FireBoxes &boxes)
{
    return QStringLiteral("first %1, last %2, count %3")
        .arg(oneLine(boxes.first), oneLine(boxes.last), oneLine(boxes.count));
}

QString fires(int count)
{
    // Only 1 takes the singular; none reads "0 fires", the text the watch looks for in the count
    // box.
    return count == 1 ? QStringLiteral("1 fire") : QStringLiteral("%1 fires").arg(count);
}

namespace {

// The controller's line for events it logged, with the number of the last.
const QRegularExpression LoggedLine(QStringLiteral("^eventlog (raised|reset|standing) .*last=(\\d+)$"));

// The fire screen the user sees: the one on top of the page stack.
AUK_30086 *topFireScreen()
{
    const PageStack *stack = PageStack::instance();
    // The stack may hold a fire screen that lies under another page; it is passed over, and null
    // means that none is on top.
    for (AUK_30086 *screen : stack->findChildren<AUK_30086 *>()) {
        if (stack->isTop(screen))
            return screen;
    }
    return nullptr;
}

QString boxValue(const AUK_30086 *screen, const char *name)
{
    return namedChild<InfoPaneButton>(screen, name)->buttonValue();
}

// The address line of a point, as the screen prints it: the panel and
// zone, then the loop's letter (A for the first) and the point.
QString addressOf(quint8 panel, quint8 zone, quint8 loop, quint8 point)
{
    // Panel 1, zone 5, loop 2, point 7 gives "Zone 01.005 B007". Loops count from 1, hence the 1
    // taken off the letter.
    return QStringLiteral("Zone %1.%2 %3%4")
        .arg(panel, 2, 10, QLatin1Char('0'))
        .arg(zone, 3, 10, QLatin1Char('0'))
        .arg(QChar(QLatin1Char('A').unicode() + loop - 1))
        .arg(point, 3, 10, QLatin1Char('0'));
}

} // namespace

std::optional<FireBoxes> shownBoxes()
{
    const AUK_30086 *screen = topFireScreen();
    // No fire screen on top is told apart from one whose boxes are empty.
    if (!screen)
        return std::nullopt;
    return FireBoxes{boxValue(screen, "firstFireFilterButton"), boxValue(screen, "lastFireFilterButton"),
                     boxValue(screen, "zonesInFireFilterButton")};
}

QString fireAt(quint8 point, quint8 panel, quint8 loop)
{
    const std::optional<DemoSitePoint> found = DemoSitePoint::find(panel, loop, point);
    // The caller gets this sentence as the expected text, so a failed check names the point that
    // was not found.
    if (!found)
        return QStringLiteral("no point %1.%2.%3 on the demo site").arg(panel).arg(loop).arg(point);
    // The three texts go in by one arg() call, so a percent sign in a zone's or point's name is
    // not taken for a place marker.
    return QStringLiteral("%1\n%2\n%3")
        .arg(addressOf(panel, found->zone, loop, point), found->zoneName, found->pointName);
}

BoxWatch::BoxWatch(const FireBoxes &before, const FireBoxes &expected)
    : m_before(before)
    , m_expected(expected)
{
}

void BoxWatch::sample(const FireBoxes &shown)
{
    // Each box is held against its own earlier and expected text, so a text that moves to the
    // wrong box counts as a stray.
    note(m_first, shown.first, m_before.first, m_expected.first);
    note(m_last, shown.last, m_before.last, m_expected.last);
    note(m_count, shown.count, m_before.count, m_expected.count);
}

bool BoxWatch::readScreen()
{
    const std::optional<FireBoxes> shown = shownBoxes();
    // Nothing is noted until a fire is active and its screen is on top; the caller's wait goes on
    // meanwhile.
    if (!shown || !SystemState::instance()->isFireActive())
        return false;
    sample(*shown);
    // Set anew at each look, so it tells whether the latest one matched, not whether an earlier
    // one did.
    m_reached = *shown == m_expected;
    // A stray or a count of "0 fires" ends the wait as well: shows() fails on either, whatever the
    // boxes show later.
    return m_reached || strayed() || countRead(QStringLiteral("0 fires"));
}

QString BoxWatch::report() const
{
    return QStringLiteral("strays: [%1]; first took [%2]; last took [%3]; count took [%4]")
        .arg(m_strays.join(QLatin1String(", ")), m_first.join(QLatin1String(", ")), m_last.join(QLatin1String(", ")),
             m_count.join(QLatin1String(", ")));
}

void BoxWatch::note(QStringList &taken, const QString &text, const QString &before, const QString &expected)
{
    // Only changes are listed: the same text at many looks makes one entry, while A, B and A again
    // make three.
    if (!taken.isEmpty() && taken.constLast() == oneLine(text))
        return;
    taken << oneLine(text);
    // An empty box, the text before and the expected text are allowed on the way. From "1 fire" to
    // "3 fires", a "2 fires" in between is a stray.
    if (!text.isEmpty() && text != before && text != expected)
        m_strays << oneLine(text);
}

ControllerSteps::ControllerSteps(PanelSimProcess &controller)
    : m_controller(controller)
{
}

// Returns false so that a step can record its reason and end in one return statement.
bool ControllerSteps::fail(const QString &why)
{
    m_failure = why;
    return false;
}

bool ControllerSteps::sync()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, HeavyStepMs);
    // The wait accepts a sync that ended with another status, so the whole line is compared here.
    // The index is tested first, as at() must not be given -1.
    if (done >= 0 && m_controller.lines().at(done) == QLatin1String("sync done status=0"))
        return true;
    m_failure = QStringLiteral("sync: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return false;
}

// Looks at the lines there are and does not wait, which lets the fetch waits call it at each look.
bool ControllerSteps::said(const QString &start, int from) const
{
    const QStringList lines = m_controller.lines();
    for (int i = from; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(start))
            return true;
    }
    return false;
}

bool ControllerSteps::says(const QString &start, int from, int timeoutMs)
{
    // The caller chooses the line to look from, whereas commandSays() counts from its own command.
    if (m_controller.waitForLineWithEvents(start, from, timeoutMs) >= 0)
        return true;
    return fail(QStringLiteral("no \"%1\" in %2").arg(start, m_controller.lines().mid(from).join(QLatin1Char('\n'))));
}

bool ControllerSteps::commandSays(const QString &command, const QString &report, int timeoutMs)
{
    // Taken before the command is sent, so that only lines after it can count as the answer.
    const int from = m_controller.lineCount();
    m_controller.command(command);
    if (m_controller.waitForLineWithEvents(report, from, timeoutMs) >= 0)
        return true;
    m_failure = QStringLiteral("%1: no \"%2\" in %3")
                    .arg(command, report, m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return false;
}

bool ControllerSteps::raisePairs(int pairs)
{
    // What one command raises at most.
    constexpr int Batch = 60000;
    // 130000 pairs go out as 60000, 60000 and 10000, the faults of each batch before its
    // restorals. For 0 or less nothing is raised and the step succeeds.
    for (int left = pairs; left > 0; left -= Batch) {
        const int batch = qMin(left, Batch);
        // The blank that ends the awaited text closes the number: without it, a batch of 6000
        // would also accept a line about 60000.
        for (const char *kind : {"fault", "restoral"}) {
            if (!commandSays(QStringLiteral("eventlog raise %1 %2").arg(QLatin1String(kind)).arg(batch),
                             QStringLiteral("eventlog raised %1 ").arg(batch), HeavyStepMs))
                return false;
        }
    }
    return true;
}

int ControllerSteps::newestLogged() const
{
    const QStringList lines = m_controller.lines();
    // Searched from the end, so the first match is the newest event; -1 means that no line tells
    // of one.
    for (int i = lines.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch match = LoggedLine.match(lines.at(i));
        if (match.hasMatch())
            return match.captured(2).toInt();
    }
    return -1;
}

bool ControllerSteps::storedUpTo(int from)
{
    static const QRegularExpression acknowledged(QStringLiteral("^eventlog live-acked \\d+ last=(\\d+)$"));
    static const QRegularExpression oneAcknowledged(QStringLiteral("^eventlog latency seq=(\\d+) "));
    QString newest;
    QString acknowledgedLast;
    QString newestAcknowledged;
    // Kept across the looks below, so each line is matched once however long the flood is.
    int read = from;
    const auto readOn = [&] {
        const QStringList lines = m_controller.lines();
        for (; read < lines.size(); ++read) {
            const QString &line = lines.at(read);
            if (const QRegularExpressionMatch match = LoggedLine.match(line); match.hasMatch())
                newest = match.captured(2);
            else if (const QRegularExpressionMatch all = acknowledged.match(line); all.hasMatch())
                acknowledgedLast = all.captured(1);
            else if (const QRegularExpressionMatch one = oneAcknowledged.match(line); one.hasMatch())
                newestAcknowledged = one.captured(1);
        }
        // Done when the last acknowledged number equals the last logged one: "last=120" in a
        // raised line needs "last=120" in a live-acked line. Without an event logged since the
        // given line this stays false, and the step fails.
        return !newest.isEmpty() && acknowledgedLast == newest;
    };
    // A flood takes as long as the machine lets it: the wait lasts while
    // the engine acknowledges one event after another.
    const bool stored = waitWhileMoving(
        readOn, [&newestAcknowledged] { return newestAcknowledged; }, HeavyStepMs);
    if (!stored)
        m_failure = QStringLiteral("the engine did not acknowledge event %1 (the newest acknowledged: %2)")
                        .arg(newest, newestAcknowledged.isEmpty() ? QStringLiteral("none") : newestAcknowledged);
    return stored;
}

bool ControllerSteps::clockMovesOn()
{
    static const QRegularExpression sent(QStringLiteral("^clock-sent (\\d+)$"));
    const int from = m_controller.lineCount();
    // The latest clock value sent since this step began, or -1 before the first; earlier answers
    // are left out by the starting line.
    const auto newest = [this, from] {
        qint64 seconds = -1;
        const QStringList lines = m_controller.lines();
        for (int i = from; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = sent.match(lines.at(i));
            if (match.hasMatch())
                seconds = match.captured(1).toLongLong();
        }
        return seconds;
    };
    m_controller.command(QStringLiteral("clock"));
    if (!waitUntil([&newest] { return newest() >= 0; })) {
        m_failure = QStringLiteral("the controller did not send its clock");
        return false;
    }
    // The first answer only sets the mark. If it is 1700, further answers of 1700 keep the wait
    // going and 1701 ends it.
    const qint64 start = newest();
    // Asked again now and then, not at every look.
    constexpr int AskEveryMs = 100;
    QElapsedTimer asked;
    asked.start();
    const bool movedOn = waitUntil([&] {
        if (newest() > start)
            return true;
        if (asked.hasExpired(AskEveryMs)) {
            m_controller.command(QStringLiteral("clock"));
            asked.restart();
        }
        return false;
    });
    if (!movedOn)
        m_failure = QStringLiteral("the controller's clock stays at %1").arg(start);
    return movedOn;
}

int ControllerSteps::copyEnds(int from)
{
    // Both waits look from the same line, so the de-registration is found even if its line stands
    // before the one with the length.
    const int sent = m_controller.waitForLineWithEvents(QStringLiteral("eventlog historic-sent"), from, HeavyStepMs);
    if (sent < 0
        || m_controller.waitForLineWithEvents(QStringLiteral("eventlog deregistered"), from, HeavyStepMs) < 0) {
        m_failure =
            QStringLiteral("the fetch did not end: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
        return -1;
    }
    static const QRegularExpression length(QStringLiteral("^eventlog historic-sent (\\d+) "));
    // The index is known to be valid here; a line that starts right but does not fit the pattern
    // gives 0.
    return length.match(m_controller.lines().at(sent)).captured(1).toInt();
}

int ControllerSteps::logLength()
{
    static const QRegularExpression length(QStringLiteral("^eventlog-status log=(\\d+) "));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("eventlog status"));
    const int said = m_controller.waitForLineWithEvents(QStringLiteral("eventlog-status"), from);
    // value() gives an empty text for the -1 of a missing answer, so that case ends in -1 below
    // without a test of its own.
    const QRegularExpressionMatch match = length.match(m_controller.lines().value(said));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}

std::optional<ControllersFires> ControllerSteps::controllersAccount()
{
    // Captures 1 to 3 are the reset, the count and the fire state, 4 to 6 the first fire and 7 to
    // 9 the last, each as panel, loop and point. The part with the fires is optional, so a line
    // without them still matches.
    static const QRegularExpression firesLine(
        QStringLiteral("^eventlog-fires panel=\\d+ reset=(\\d+|none) .* count=(\\d+) fire-state=(\\d)"
                       "(?: first=(\\d+)/(\\d+)/(\\d+) .* last=(\\d+)/(\\d+)/(\\d+) .*)?$"));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("eventlog fires %1").arg(Panel));
    const int said = m_controller.waitForLineWithEvents(QStringLiteral("eventlog-fires"), from);
    const QString line = m_controller.lines().value(said);
    const QRegularExpressionMatch match = firesLine.match(line);
    if (!match.hasMatch()) {
        m_failure = QStringLiteral("the controller's fires: \"%1\"").arg(line);
        return std::nullopt;
    }
    bool numbered = false;
    // "none" is not a number: the conversion fails, numbered turns false, and the account carries
    // -1.
    const int reset = match.captured(1).toInt(&numbered);
    ControllersFires account{line, match.captured(3) == QLatin1String("1"), numbered ? reset : -1, {}};
    const int count = match.captured(2).toInt();
    // Without fires the line has no addresses to read, and the boxes stay as they were
    // initialised.
    if (count == 0)
        return account;
    // The panel's, loop's and point's captures follow one another.
    const auto fire = [&match](int panel) {
        // The argument is the index of the panel's capture: for 7, the loop is capture 8 and the
        // point 9. fireAt() takes the point first, hence the order of the parts below.
        const auto part = [&match, panel](int i) { return quint8(match.captured(panel + i).toUInt()); };
        return fireAt(part(2), part(0), part(1));
    };
    // A single fire fills only the first box: count 1 gives its text, an empty last box and "1
    // fire".
    account.boxes = FireBoxes{fire(4), count > 1 ? fire(7) : QString(), fires(count)};
    return account;
}

std::optional<FireBoxes> ControllerSteps::controllersFires()
{
    const std::optional<ControllersFires> account = controllersAccount();
    // controllersAccount() has already left the reason in m_failure.
    if (!account)
        return std::nullopt;
    return account->boxes;
}

FireRoad::FireRoad(PanelSimProcess &controller)
    : ControllerSteps(controller)
{
    // The factory holds bare pointers to these members, so it must not outlive this object.
    FakeClock *screen = &m_screenClock;
    FakeClock *fetch = &m_fetchClock;
    SC_Timer::setFactory([screen, fetch](QObject *parent) -> SC_Timer * {
        const auto isFireScreen = [](const QObject *object) { return qobject_cast<const AUK_30086 *>(object); };
        // A timer is the screen's if the screen is its parent or the parent of the DelaySignal
        // that owns it. The cast comes first, so parent->parent() is not reached for a null
        // parent.
        if (isFireScreen(parent) || (qobject_cast<DelaySignal *>(parent) && isFireScreen(parent->parent())))
            return screen->create(parent);
        if (qobject_cast<EventLog::HistoricEventsSynchronizerFSM::StateMachine *>(parent))
            return fetch->create(parent);
        return new ScaledTimer(parent, 1);
    });
}

FireRoad::~FireRoad()
{
    // The body runs before the members are destroyed, so the factory is gone before the clocks it
    // points to.
    SC_Timer::setFactory({});
}

bool FireRoad::reset()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reset"));
    // Both are needed: the fire state has ended, and the page on top is AUK_30002 again.
    const auto home = [] {
        return !SystemState::instance()->isFireActive()
               && PageStack::instance()->isTopPage(QStringLiteral("AUK_30002"));
    };
    const bool done =
        m_controller.waitForLineWithEvents(QStringLiteral("eventlog reset"), from) >= 0 && waitUntil(home, HeavyStepMs);
    // The next shows() starts from empty boxes, so a text left from before the reset counts as a
    // stray unless it is expected. This holds after a failed reset too.
    m_shown = {};
    if (!done)
        m_failure = QStringLiteral("reset: pages %1").arg(PageStack::instance()->pageNames().join(QLatin1Char(' ')));
    return done;
}

bool FireRoad::linkDown()
{
    // The engine's going down, not its state: a loaded engine may read the
    // link up again before the state is looked at.
    QSignalSpy down(SyncClient::instance(), &SyncClient::disconnected);
    // Sent after the spy is in place, or a quick disconnect would be missed.
    m_controller.command(QStringLiteral("disconnect"));
    return waitUntil([&down] { return !down.isEmpty(); }) || fail(QStringLiteral("the link stays up"));
}

bool FireRoad::reconnects()
{
    // Lines of an earlier connection must not satisfy the waits below.
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("connect"));
    // Up once the engine has asked for the connection's copy: the controller
    // then forgets the acknowledgements it awaited, so an event raised before
    // the request would go unacknowledged for good.
    return (m_controller.waitForLineWithEvents(QStringLiteral("connected"), from, StepMs) >= 0
            && waitUntil([] { return SyncClient::instance()->isLinkUp(); }, StepMs)
            && m_controller.waitForLineWithEvents(QStringLiteral("eventlog resync-requested"), from, StepMs) >= 0)
           || fail(QStringLiteral("the link does not come up again"));
}

bool FireRoad::fetchStarts()
{
    // Counts from this moment: for a fetch that may have registered already, the caller passes a
    // line index taken earlier.
    return fetchStarts(m_controller.lineCount());
}

bool FireRoad::fetchStarts(int from)
{
    // Moved on only until the run begins: its supervision runs on this
    // clock too.
    const bool registered = waitUntil(
        [this, from] {
            const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
            // Before the synchronizer exists the clock moves as well. Each look moves it by the
            // whole start delay, so a delay that begins between two looks has run off at the next.
            if (!synchronizer || !synchronizer->isRunning())
                m_fetchClock.advance(HistoricEventsSynchronizer::StartDelayMs);
            return said(QStringLiteral("eventlog registered"), from);
        },
        HeavyStepMs);
    if (!registered)
        m_failure = QStringLiteral("no fetch began: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return registered;
}

bool FireRoad::fetchStartsAtOnce(int from)
{
    const bool registered = waitUntil(
        [this, from] {
            // Moves the clock by no time at all, so a fetch that still waits for its start delay
            // does not register and the step fails.
            m_fetchClock.advance(0);
            return said(QStringLiteral("eventlog registered"), from);
        },
        HeavyStepMs);
    if (!registered)
        m_failure =
            QStringLiteral("no fetch began at once: %1").arg(m_controller.lines().mid(from).join(QLatin1Char('\n')));
    return registered;
}

int FireRoad::fetchEnds(int from)
{
    // The length is kept until the engine's run is over too; a failure of either wait returns -1
    // with its reason set.
    const int length = copyEnds(from);
    if (length < 0)
        return -1;
    // The run ends after the controller's confirmation; what the screen
    // shows is read from then on.
    if (!waitUntil(
            [] {
                const HistoricEventsSynchronizer *synchronizer = HistoricEventsSynchronizer::existingInstance();
                return synchronizer && !synchronizer->isRunning();
            },
            HeavyStepMs)) {
        m_failure = QStringLiteral("the engine's fetch did not end");
        return -1;
    }
    return length;
}

bool FireRoad::shows(const FireBoxes &expected, const QString &step, int timeoutMs, bool settles)
{
    // The boxes of the last check are the texts allowed before the change.
    BoxWatch watch(m_shown, expected);
    // The result of the wait is not used: it also ends early on a stray or a zero count, and the
    // watch is judged below.
    waitUntil(
        [&] {
            // Without settles the screen's clock stands still here, so the boxes have to change
            // without the settle time running off.
            if (settles)
                m_screenClock.advance(AUK_30086::RefreshSettleMs);
            return watch.readScreen();
        },
        timeoutMs);
    // Read once more and kept even when the check fails, so the next one starts from what is
    // really on the screen.
    const std::optional<FireBoxes> last = shownBoxes();
    m_shown = last ? *last : FireBoxes{};
    // Reaching the expected boxes is not enough: a wrong text or "0 fires" seen on the way fails
    // the step as well.
    if (watch.reached() && !watch.strayed() && !watch.countRead(QStringLiteral("0 fires")))
        return true;
    m_failure =
        QStringLiteral("%1: expected %2; shows %3; %4")
            .arg(step, describe(expected), last ? describe(*last) : QStringLiteral("no fire screen"), watch.report());
    return false;
}

} // namespace FireRoads
