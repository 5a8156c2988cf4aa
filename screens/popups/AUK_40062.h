#pragma once

#include "link/DisablementFunctionID.h"
#include "link/SC_PointsIndividual.h"
#include "link/SC_PointsWildCard.h"
#include "widgets/AUK_20002.h"

#include <QHash>
#include <QPointer>
#include <QQueue>
#include <QVector>

class DisablementSender;
class QLabel;
class SC_Timer;

// Carries one disable or enable request to the panel and counts the
// controller's replies: points pending, done, deferred pending and done by
// the deferred request. OK offers the deferred points; Cancel turns into
// Close once nothing is pending. Below connection level 5 nothing is
// counted: every point counts as done at once.
//
// The lists leave through a sender a few packets a turn, so the screen
// goes on taking fires while a long request goes out; the popup may go
// before the last packet has (a fire brings its screen over it, or Cancel),
// and the request still goes out whole.
//
// An owner that lists the disabled points (an enable request from its list)
// keeps the popup up after Close until it has shown the enabled points: the
// popup closes on the owner's signal disablementsRefreshed(), which it looks
// up by name, at once when the owner has refreshed since the request began
// or goes away, and anyway after a few seconds, so that a silent owner
// cannot hold the panel's screen.
//
// Its counts and the deferred offer are the operator's until Cancel or
// Close: a fire or another popup that takes it off the screen leaves it
// counting, held, until its place is on top again.
class AUK_40062 final : public AUK_20002
{
    Q_OBJECT

public:
    // How long Close waits at most for the owner's refresh.
    static constexpr int OwnerWaitMilliseconds = 5000;

    AUK_40062(int function, bool popScreen, QObject *owner, QWidget *parent);
    ~AUK_40062() override;

    void sendPoints(int direction, const SC_PointsIndividual &points);
    void sendPoints(int direction, const SC_PointsWildCard &points);
    bool hasWorkInHand() const override { return true; }

public slots:
    void Ok();
    void CloseClicked();
    void Cancel();
    void Close();
    void disableRequestSent(quint8 sequence, quint16 points, DisablementFunctionID function);
    void pointCommandReply(quint8 sequence, quint16 first, quint16 completed, quint16 deferred);

private slots:
    void ownerRefreshed();
    void endWait();

private:
    struct SentRequest
    {
        quint16 points;
        int function;
    };

    static bool countsReplies();
    void addPending(int points);
    void countAtOnce(int points);
    void showCounts();
    void switchToClose();
    // The screen Close takes along, as it stands when the first list goes.
    void noteScreen();

    QLabel *m_pendingCount;
    QLabel *m_completeText;
    QLabel *m_completeCount;
    QLabel *m_deferredPendingCount;
    QLabel *m_deferredCount;
    QLabel *m_deferredAdviceText;
    QLabel *m_waitingLabel;
    QPointer<QObject> m_owner;
    SC_Timer *m_ownerWait = nullptr;
    bool m_ownerHasRefreshed = false;
    bool m_waiting = false;
    int m_direction = 3;
    int m_function;
    QVector<SC_PointsIndividual> m_sentIndividualLists;
    QVector<SC_PointsWildCard> m_sentWildCardLists;
    // The chunks not yet answered, by sequence byte, each byte's in the
    // order sent. A request of more chunks than there are bytes uses a byte
    // again: a reply answers the earliest chunk still awaiting under it.
    QHash<quint8, QQueue<SentRequest>> m_sentRequests;
    int m_pendingTotal = 0;
    int m_deferredTotal = 0;
    int m_deferredPendingTotal = 0;
    int m_completeTotal = 0;
    // Numbers the packets on from one list to the next; it outlives the
    // popup until the last packet has left.
    QPointer<DisablementSender> m_sender;
    bool m_popScreen;
    QPointer<Page> m_screen;
    bool m_closeSwitched = false;
};
