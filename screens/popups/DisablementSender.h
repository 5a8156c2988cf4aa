#pragma once

#include "link/DisablementFunctionID.h"
#include "link/SC_PointsIndividual.h"
#include "link/SC_PointsWildCard.h"
#include "link/SyncClient.h"

#include <QObject>

#include <deque>
#include <variant>

class SlicedWork;

// Sends disable and enable requests in the order asked, a few packets a
// turn of the screen thread, numbering the packets on from one sequence
// byte to the next request's. A request of tens of thousands of points
// leaves while the screen goes on taking fires, touches and the quit
// signal; one of a few packets leaves at once. Whoever asked may go before
// the last packet has left (a fire brings its screen over the progress
// popup): released, the sender sends what it holds and then goes.
class DisablementSender final : public QObject
{
    Q_OBJECT

public:
    // Packets sent in one turn at the most.
    static constexpr int PacketsPerTurn = 8;

    // Its parent is the application, so that one still sending when the
    // event loop ends goes with it.
    DisablementSender();

    void send(quint8 direction, DisablementFunctionID function, const SC_PointsIndividual &points);
    void send(quint8 direction, DisablementFunctionID function, const SC_PointsWildCard &points);
    bool isSending() const { return !m_requests.empty(); }
    // Sends what it holds, then deletes itself.
    void release();

private:
    struct Request
    {
        quint8 direction;
        DisablementFunctionID function;
        std::variant<SC_PointsIndividual, SC_PointsWildCard> points;
    };

    void queue(Request request);
    // Sends as many packets as the turn has left; whether any are left to
    // send.
    bool sendSome();
    bool sendTurn();

    std::deque<Request> m_requests;
    SyncClient::DisablementCursor m_cursor;
    int m_leftThisTurn = PacketsPerTurn;
    SlicedWork *m_turns;
    bool m_released = false;
};
