/*
 * Runs the engine's link against a controller emulator and steps both through a test. A step notes
 * the emulator's line count, sends a command and waits for an answering line from that count on,
 * so an older line with the same start cannot satisfy it. The waits handle events, since the link
 * shares this thread and would otherwise stand still. connect has to succeed before the other
 * steps, which talk to the running emulator. The sync client, configuration and security are
 * singletons, so their state outlasts this object.
 */
#include "SameThreadLink.h"

#include "HeldPoints.h"
#include "WaitUntil.h"
#include "core/BucketMaster.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/SC_Ethernet.h"
#include "link/SC_LinkLayer.h"
#include "link/SyncClient.h"
#include "paneldata/SC_PageHandlerTable.h"
#include "session/Security.h"

#include <QDebug>
#include <QRegularExpression>

SameThreadLink::SameThreadLink()
{
    SyncClient *client = SyncClient::instance();
    SC_PageHandlerTable::registerWith(client);
    client->feedStateStore(BucketMaster::instance());
}

SameThreadLink::~SameThreadLink()
{
    // Left to the members' own destruction order, m_controller, declared first, would end last.
    // The link goes before the transport because it was built on a plain pointer to it.
    m_controller.stop();
    m_link.reset();
    m_transport.reset();
}

bool SameThreadLink::connect(const QStringList &panelsimArguments)
{
    // Port 0: the system chooses one nobody holds.
    m_transport = std::make_unique<SC_Ethernet>(0);
    m_link = std::make_unique<SC_LinkLayer>(m_transport.get());
    SyncClient::instance()->connectLinkLayer(m_link.get());
    m_link->Start();
    const quint16 port = m_transport->listeningPort();
    // The controller configures the connection (its packet header layout
    // among the rest) and the engine answers by asking it to synchronise
    // acknowledgements again: until then a layout the test sets, or an
    // event it sends, could come before the configuration.
    return port != 0 && m_controller.start(port, panelsimArguments) && waitForLine(QStringLiteral("connected")) >= 0
           && waitForLine(QStringLiteral("eventlog resync-requested")) >= 0;
}

bool SameThreadLink::heartbeatAnswered()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("beat 2"));
    return waitForLine(QStringLiteral("heartbeat-answer"), from) >= 0;
}

bool SameThreadLink::receiveSite(quint8 panel)
{
    // Points left from an earlier site could otherwise meet the expected count before the new site
    // has arrived.
    PointCoreConfiguration::instance()->clearPanel(255);
    PointDataMapsConfiguration::instance()->clearPanel(0, 255);
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("status"));
    // The space after the number keeps panel 1 from matching a line for panel 12.
    const int line = waitForLine(QStringLiteral("status panel %1 ").arg(panel), from);
    if (line < 0)
        return false;
    const QRegularExpressionMatch counted =
        QRegularExpression(QStringLiteral(" points (\\d+)")).match(m_controller.lines().at(line));
    if (!counted.hasMatch()) {
        qWarning() << "SameThreadLink: panelsim counts no points in" << m_controller.lines().at(line);
        return false;
    }
    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("site"));
    if (waitForLine(QStringLiteral("site-sent"), from) < 0)
        return false;
    const int points = counted.captured(1).toInt();
    // "site-sent" tells what the emulator has done, not what the engine has taken in, so the
    // points are awaited separately. The count must match exactly: with 250 expected, 251 held
    // fails as 249 does.
    if (waitUntil([&] { return heldPoints(panel) == points; }, Timeout))
        return true;
    qWarning() << "SameThreadLink: the engine holds" << heldPoints(panel) << "points of panel" << panel << "of"
               << points;
    return false;
}

bool SameThreadLink::logOnUser(quint8 user, const QString &passcode, int level)
{
    // Connected before the logon so that its permission update is not missed; the unique
    // connection lets a test log on several users without security handling each update twice.
    QObject::connect(SyncClient::instance(), &SyncClient::permissionsUpdate, Security::instance(),
                     &Security::permissionsUpdate, Qt::UniqueConnection);
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("user %1 %2 %3").arg(user).arg(passcode).arg(level));
    if (waitForLine(QStringLiteral("user %1 ").arg(user), from) < 0)
        return false;
    from = m_controller.lineCount();
    // The login takes the user number padded to two digits, 7 as "07", while the emulator's lines
    // carry it unpadded, "user=7".
    SyncClient::instance()->login(QStringLiteral("%1").arg(user, 2, 10, QLatin1Char('0')), passcode);
    return waitForLine(QStringLiteral("operator logon user=%1 accepted").arg(user), from) >= 0
           && waitUntil([level] { return Security::instance()->hasPermission(level); }, Timeout);
}

QString SameThreadLink::disabledPoints(quint8 panel)
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("disabled %1").arg(panel));
    const int line = waitForLine(QStringLiteral("disabled panel="), from);
    return line < 0 ? QString() : m_controller.lines().at(line);
}

int SameThreadLink::waitForLine(const QString &start, int from)
{
    const int found = m_controller.waitForLineWithEvents(start, from, Timeout);
    // The whole transcript shows what the emulator reported instead; noquote keeps its line breaks
    // real rather than escaped.
    if (found < 0)
        qWarning().noquote() << m_controller.lines().join(QLatin1Char('\n'));
    return found;
}
