#pragma once

#include "link/SC_PointManagerServicesPkt.h"

// One record of a finished scan (sub-code 9). Payload: 9, kind (0 a device
// follows, 3 the list is empty, other values an error), list, record number
// (u16), end of the list (u16), then, for a device record, the device (16
// bytes in all): issue code, panel, loop, address, device type (0x80 none),
// a u16 kept, zone (254 none), a byte kept. The other kinds carry nothing
// after the end of the list that is read; a controller may send the device
// bytes with them all the same.
class SC_LoopInterrogationRecordPkt final : public SC_PointManagerServicesPkt
{
public:
    static constexpr int SubCode = 9;
    static constexpr int PayloadLength = 16;
    static constexpr const char *Name = "SC_LoopInterrogationRecordPkt";
    enum Kind : quint8 { DeviceRecord = 0, EmptyList = 3 };

    struct Device
    {
        quint8 status = 0;
        quint8 panel = 0;
        quint8 loop = 0;
        quint8 address = 0;
        quint8 deviceType = 0;
        quint16 extra = 0;
        quint8 zone = 0;
        quint8 spare = 0;
    };

    explicit SC_LoopInterrogationRecordPkt(const QSharedPointer<SC_PacketBuffer> &received);

    quint8 kind() const { return m_kind; }
    quint8 list() const { return m_list; }
    quint16 record() const { return m_record; }
    quint16 end() const { return m_end; }
    const Device &device() const { return m_device; }

    void handlePacketData() override;
    void serialise() override;

private:
    quint8 m_kind = 0;
    quint8 m_list = 0;
    quint16 m_record = 0;
    quint16 m_end = 0;
    Device m_device;
};
