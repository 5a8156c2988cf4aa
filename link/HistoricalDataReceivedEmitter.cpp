#include "link/HistoricalDataReceivedEmitter.h"

#include "link/EmitHistoricalDataReceivedEvent.h"
#include "link/sc_LkEventLog.h"

#include <QCoreApplication>

#include <utility>

namespace LkSpeak {
namespace EventLog {

namespace {

// Behind the events of normal priority and behind painting, so the link's
// other work of the moment, and the screen, go first.
constexpr int Priority = -2;

} // namespace

HistoricalDataReceivedEmitter::HistoricalDataReceivedEmitter(sc_LkEventLog *owner)
    : QObject(owner)
    , m_owner(owner)
{
}

void HistoricalDataReceivedEmitter::postHistoricalData(const SC_ELConstDataPacketPtr &data)
{
    wait(data);
}

void HistoricalDataReceivedEmitter::passAck(const SC_ELConstAckPacketPtr &ack,
                                            std::optional<RegistrationAnswers::Registration> answered)
{
    if (m_waiting.empty()) {
        handOn(Ack{ack, answered});
        return;
    }
    wait(Ack{ack, answered});
}

void HistoricalDataReceivedEmitter::wait(Waiting packet)
{
    m_waiting.push_back(std::move(packet));
    postSlice();
}

// One slice waits in the event loop at a time: what is posted meanwhile,
// the link's next read above all, goes ahead of the next one.
void HistoricalDataReceivedEmitter::postSlice()
{
    if (std::exchange(m_slicePosted, true))
        return;
    QCoreApplication::postEvent(this, new EmitHistoricalDataReceivedEvent, Priority);
}

bool HistoricalDataReceivedEmitter::event(QEvent *event)
{
    if (event->type() != EmitHistoricalDataReceivedEvent::eventType())
        return QObject::event(event);
    m_slicePosted = false;
    m_owner->sendTogether([this] {
        for (int handed = 0; handed < SliceSize && !m_waiting.empty() && !givesWay(handed); ++handed) {
            Waiting next = std::move(m_waiting.front());
            m_waiting.pop_front();
            handOn(next);
        }
    });
    if (!m_waiting.empty())
        postSlice();
    return true;
}

bool HistoricalDataReceivedEmitter::givesWay(int handed) const
{
    return m_owner->isFireOnItsWay() || (handed >= LeastSlice && m_owner->isReadOnItsWay());
}

void HistoricalDataReceivedEmitter::handOn(const Waiting &waiting)
{
    if (const auto *data = std::get_if<SC_ELConstDataPacketPtr>(&waiting)) {
        emit m_owner->historicalDataReceived((*data)->record(), QVariant::fromValue(*data));
        return;
    }
    const Ack &ack = std::get<Ack>(waiting);
    m_owner->handOnAck(ack.packet, ack.answered);
}

} // namespace EventLog
} // namespace LkSpeak
