/*
 * Works through a queue of requests with one cursor, which belongs to the front request, and one
 * packet allowance shared by all requests of a turn. queue() spends what is left of the allowance
 * at once; sendTurn() refills it and carries on until the queue is empty.
 */
#include "screens/popups/DisablementSender.h"

#include "core/SlicedWork.h"

#include <QCoreApplication>

#include <utility>

DisablementSender::DisablementSender()
    : QObject(QCoreApplication::instance())
    , m_turns(new SlicedWork([this] { return sendTurn(); }, this))
{
}

void DisablementSender::send(quint8 direction, DisablementFunctionID function, const SC_PointsIndividual &points)
{
    queue(Request{direction, function, points});
}

void DisablementSender::send(quint8 direction, DisablementFunctionID function, const SC_PointsWildCard &points)
{
    queue(Request{direction, function, points});
}

// What this turn still allows leaves now; the rest in later turns. A turn
// that spent some of its packets is followed by one, which gives the next
// turn its own.
void DisablementSender::queue(Request request)
{
    m_requests.push_back(std::move(request));
    sendSome();
    // After a request of 3 packets 5 are left, and a turn is started though nothing waits, to
    // bring the allowance back to 8.
    if (m_leftThisTurn < PacketsPerTurn)
        m_turns->start();
}

void DisablementSender::release()
{
    m_released = true;
    if (!isSending())
        deleteLater();
}

bool DisablementSender::sendTurn()
{
    m_leftThisTurn = PacketsPerTurn;
    const bool more = sendSome();
    // The counterpart of release(), which deletes at once only if the queue is already empty.
    if (!more && m_released)
        deleteLater();
    return more;
}

bool DisablementSender::sendSome()
{
    SyncClient *link = SyncClient::instance();
    // For the loop to end, each call has to spend a packet or mark the cursor done.
    while (m_leftThisTurn > 0 && !m_requests.empty()) {
        const Request &request = m_requests.front();
        if (const auto *points = std::get_if<SC_PointsIndividual>(&request.points))
            m_leftThisTurn -= link->sendDisablePointsPart(request.direction, request.function, *points, m_cursor,
                                                          m_leftThisTurn);
        else
            m_leftThisTurn -= link->sendDisableWildCardPart(request.direction, request.function,
                                                            std::get<SC_PointsWildCard>(request.points), m_cursor,
                                                            m_leftThisTurn);
        if (m_cursor.done) {
            // request refers to this front element and must not be used after the pop.
            m_requests.pop_front();
            m_cursor = SyncClient::DisablementCursor{0, m_cursor.sequence, false};
        }
    }
    return !m_requests.empty();
}
