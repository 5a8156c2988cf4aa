/*
 * Connects the engine's link layer to a controller emulator that runs as a separate process. The
 * link layer lives on its own thread, so calls into it are sent there with invokeMethod(), and a
 * timer factory decides which clock each timer follows. start() has to succeed before commands are
 * given, because it creates the emulator; the waiting methods then follow the emulator's output by
 * line index.
 */
#include "InProcessLink.h"

#include "FakeClock.h"
#include "ScaledTimer.h"
#include "WaitUntil.h"
#include "core/SC_Timer.h"
#include "link/SC_Ethernet.h"
#include "link/SC_LinkLayer.h"
#include "link/SyncClient.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

InProcessLink::InProcessLink(int timeScale, int heartbeatMs, int supervisionScale)
    : m_previousDirectory(QDir::currentPath())
    , m_heartbeatMs(heartbeatMs)
{
    QDir::setCurrent(m_directory.path());
    // Timers are sorted by their parent: those of the link layer and those of the engine each use
    // a manual clock if one is set, otherwise a scaled timer. The clocks are looked up at each
    // creation, so setting one later affects only timers created after that.
    SC_Timer::setFactory([this, timeScale, supervisionScale](QObject *parent) -> SC_Timer * {
        const bool linkLayer = qobject_cast<SC_LinkLayer *>(parent) != nullptr;
        if (linkLayer && m_linkClock)
            return m_linkClock->create(parent);
        if (!linkLayer && m_engineClock)
            return m_engineClock->create(parent);
        return new ScaledTimer(parent, linkLayer ? supervisionScale : timeScale);
    });
}

InProcessLink::~InProcessLink()
{
    m_controller.reset();
    if (m_linkThread.isRunning()) {
        // Stop has to run on the link thread while its event loop still turns; after quit() this
        // blocking call would wait forever.
        QMetaObject::invokeMethod(&m_link, &SC_EthernetLinkLayerFactory::Stop, Qt::BlockingQueuedConnection);
        m_linkThread.quit();
        m_linkThread.wait();
    }
    // The factory holds a pointer to this object and must not outlive it.
    SC_Timer::setFactory({});
    QDir::setCurrent(m_previousDirectory);
}

bool InProcessLink::start()
{
    // Port 0: the system chooses one nobody holds.
    m_link.setPort(0);
    m_linkThread.start();
    m_link.moveToThread(&m_linkThread);
    // The spy is in place before Start is queued, so the signal from the other thread cannot be
    // missed.
    QSignalSpy started(&m_link, &SC_EthernetLinkLayerFactory::Started);
    QMetaObject::invokeMethod(&m_link, &SC_EthernetLinkLayerFactory::Start, Qt::QueuedConnection);
    if (!started.wait(WaitMs))
        return false;
    SyncClient::instance()->connectLinkLayer(m_link.linkLayer());
    const quint16 port = m_link.transport()->listeningPort();
    if (port == 0)
        return false;
    m_controller = std::make_unique<PanelSimProcess>();
    // Verbose: the tests watch every heartbeat answer, not only the changed
    // ones. An empty log: they know each event by its number.
    if (!m_controller->start(port, {QStringLiteral("--heartbeat=%1").arg(m_heartbeatMs), QStringLiteral("--verbose"),
                                    QStringLiteral("--empty-log")})
        || !said("connected"))
        return false;
    return configured(0) && waitUntil([] { return SyncClient::instance()->isLinkUp(); }, WaitMs);
}

void InProcessLink::advanceLinkClock(qint64 milliseconds)
{
    // Runs on the link thread and returns once the advance is done. It needs m_linkClock to be set
    // and a caller on another thread, as a blocking call to the own thread deadlocks.
    QMetaObject::invokeMethod(
        m_link.linkLayer(), [this, milliseconds] { m_linkClock->advance(milliseconds); }, Qt::BlockingQueuedConnection);
}

void InProcessLink::command(const QString &line)
{
    m_controller->command(line);
}

bool InProcessLink::reconnect()
{
    // Counted before the command, so that the request from an earlier connection is not taken for
    // the new one.
    const int from = lineCount();
    command(QStringLiteral("connect"));
    return configured(from);
}

// The controller configures every connection, and the engine answers by
// asking it to synchronise acknowledgements again: what the controller
// sends before its answer goes unacknowledged, as the protocol has it.
bool InProcessLink::configured(int from)
{
    return said(QStringLiteral("eventlog resync-requested"), from);
}

int InProcessLink::waitForLine(const QString &start, int from, int timeoutMs)
{
    const int found = m_controller->waitForLineWithEvents(start, from, timeoutMs);
    if (found >= 0)
        return found;
    // Heartbeats would crowd out the useful lines. With fewer than 20 left the start position is
    // negative and mid() returns them all.
    const QStringList said = lines().filter(QRegularExpression(QStringLiteral("^(?!heartbeat)")));
    qWarning().noquote() << "InProcessLink: no" << start << "; the emulator's last lines:\n"
                         << said.mid(said.size() - 20).join(QLatin1Char('\n'));
    return -1;
}

// Waits on as long as progress() grows in each period. With readings of 5, 9 and 9 it gives up
// after the second wait; the final call with no timeout looks once more and logs the failure.
int InProcessLink::waitForLineWhileProgressing(const QString &start, int from, const std::function<int()> &progress)
{
    for (int before = progress();;) {
        const int found = m_controller->waitForLineWithEvents(start, from, WaitMs);
        if (found >= 0)
            return found;
        const int now = progress();
        if (now <= before)
            return waitForLine(start, from, 0);
        before = now;
    }
}

int InProcessLink::waitForLineStalled(const QString &start, int from, int timeoutMs)
{
    return m_controller->waitForLine(start, from, timeoutMs);
}

int InProcessLink::lineCount() const
{
    // Before start() there is no emulator, and 0 is then a valid position to search from.
    return m_controller ? m_controller->lineCount() : 0;
}

QStringList InProcessLink::lines() const
{
    return m_controller ? m_controller->lines() : QStringList();
}

int InProcessLink::count(const QString &start) const
{
    return m_controller ? m_controller->count(start) : 0;
}
