#pragma once

#include "link/SC_PointManagerServicesPkt.h"

// The controller's report on an auto-configuration run (sub-code 7).
// Payload (16 bytes): 7, one byte, operation (0 answers the start or the
// apply, 1 the scan has ended), reference (u16), status, result, nothing
// found (1: no records to read back), four u16 the engine does not use.
class SC_PointAutoConfigStatusReplyPkt final : public SC_PointManagerServicesPkt
{
public:
    static constexpr int SubCode = 7;
    static constexpr int PayloadLength = 16;
    static constexpr const char *Name = "SC_PointAutoConfigStatusReplyPkt";
    enum Operation : quint8 { Acknowledged = 0, ScanEnded = 1 };

    explicit SC_PointAutoConfigStatusReplyPkt(const QSharedPointer<SC_PacketBuffer> &received);

    quint8 operation() const { return m_operation; }
    quint16 reference() const { return m_reference; }
    quint8 status() const { return m_status; }
    quint8 result() const { return m_result; }
    bool nothingFound() const { return m_nothingFound == 1; }

    void handlePacketData() override;
    void serialise() override;

private:
    quint8 m_operation = 0;
    quint16 m_reference = 0;
    quint8 m_status = 0;
    quint8 m_result = 0;
    quint8 m_nothingFound = 0;
};
