/*
 * Writes one point's changed settings as a record of variable length: a fixed head, then the
 * settings, each led by flags that say which values follow. fields() does all the work before the
 * base class is constructed.
 */
#include "link/packets/SC_ManualPointUpdateRecordPkt.h"

#include "core/ChannelConversion.h"
#include "core/ChannelKind.h"

#include <QDebug>

namespace {

constexpr quint8 RecordKind = 0;

// The settings come by value because the list may be shortened here; the caller's list stays
// whole.
SC_RequestFields fields(quint16 recordNumber, quint8 loop, quint8 point, QVector<ModifiedPointSetting> settings,
                        int layoutKind)
{
    QPair<quint8, quint8> channel(TC::eLoopChannel, loop);
    // Layout 0 replaces both channel bytes with the numerical address and keeps only the low four
    // bits of the first, so 0x13 would go out as 0x03.
    if (layoutKind == 0) {
        channel = channelAddressToNumerical(TC::eLoopChannel, loop);
        channel.first &= 0x0F;
    }
    // The count is one byte: 256 settings would be announced as 0 while all of them followed. The
    // surplus is logged and dropped instead.
    if (settings.size() > SC_ManualPointUpdateRecordPkt::MaximumSettings) {
        qWarning() << "SC_ManualPointUpdateRecordPkt" << settings.size() << "settings of point" << point
                   << "; the first" << SC_ManualPointUpdateRecordPkt::MaximumSettings << "are sent";
        settings.resize(SC_ManualPointUpdateRecordPkt::MaximumSettings);
    }
    SC_RequestFields fields;
    fields.u8(RecordKind).u16(recordNumber).u8(channel.first).u8(channel.second).u8(point);
    // Written after the cut, so that it matches the number of settings in the loop below.
    fields.u8(quint8(settings.size()));
    for (const ModifiedPointSetting &setting : qAsConst(settings)) {
        // A reader finds the values by these flags alone, so the tests below must keep their
        // order. With only HasZone set, a setting takes two bytes, flags and zone.
        fields.u8(setting.flags);
        if (setting.flags & ModifiedPointSetting::HasDeviceUse)
            fields.u16(setting.deviceUse);
        if (setting.flags & ModifiedPointSetting::HasZone)
            fields.u8(setting.zone);
        if (setting.flags & ModifiedPointSetting::HasLogicalPoint)
            fields.u8(setting.logicalPointNumber);
        // The length byte counts the bytes sent.
        if (setting.flags & ModifiedPointSetting::HasText)
            fields.countedBytes(setting.text.toLocal8Bit());
    }
    return fields;
}

} // namespace

SC_ManualPointUpdateRecordPkt::SC_ManualPointUpdateRecordPkt(quint8 panel, quint16 recordNumber, quint8 loop,
                                                             quint8 point,
                                                             const QVector<ModifiedPointSetting> &settings,
                                                             int layoutKind)
    : SC_RequestPacket(fields(recordNumber, loop, point, settings, layoutKind), SubCode,
                       SC_RequestAddress{layoutKind, panel, true})
{
}
