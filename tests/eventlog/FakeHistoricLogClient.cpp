/*
 * Writes each outgoing request as a line of text and plays the controller by emitting signals,
 * with no link behind it. Nothing is answered by itself: a reply comes when the test calls
 * answer() or sendHistoric().
 */
#include "FakeHistoricLogClient.h"

#include "EventFixtures.h"

void FakeHistoricLogClient::sendRegistrationRequest(quint8 a, quint16 b, quint8 c, quint8 d,
                                                    const EventLog::RegistrationFilter &filter)
{
    calls << QStringLiteral("register %1,%2,%3,%4").arg(a).arg(b).arg(c).arg(d);
    // Keeps the address, not a copy: the filter must still exist when a test reads it through
    // lastFilter.
    lastFilter = &filter;
}

void FakeHistoricLogClient::sendDeRegistrationRequest(quint16 clientId)
{
    calls << QStringLiteral("deregister %1").arg(clientId);
}

void FakeHistoricLogClient::setClientId(quint16 clientId)
{
    calls << QStringLiteral("setClientId %1").arg(clientId);
}

void FakeHistoricLogClient::clearHistoricClient()
{
    calls << QStringLiteral("clearHistoricClient");
}

void FakeHistoricLogClient::sendRequestAck(quint8 ackType, quint8 status, const QVariant &ack)
{
    calls << QStringLiteral("requestAck %1,%2 %3").arg(ackType).arg(status).arg(ack.toString());
}

void FakeHistoricLogClient::sendDataAck(const QVariant &data, quint8 status)
{
    calls << QStringLiteral("dataAck %1 %2").arg(data.toString()).arg(status);
}

void FakeHistoricLogClient::answer(quint16 clientId, quint8 ackType)
{
    // Counted up before use, so the first packet is "ack#1"; the count runs on across clients and
    // types.
    emit ackReceived(clientId, ackType, QStringLiteral("ack#%1").arg(++m_acks));
}

void FakeHistoricLogClient::sendHistoric(quint16 clientId, EventLog::SeqNum_t seqNo)
{
    sendHistoric(clientId, EventFixtures::makeEvent(seqNo));
}

void FakeHistoricLogClient::sendHistoric(quint16 clientId, EventLog::EventData record)
{
    // The record is a by-value copy, so the caller's event keeps its own client ID.
    record.clientID = clientId;
    emit historicalDataReceived(record, QStringLiteral("data#%1").arg(record.seqNo));
}
