/*
 * Reads attribute records for consecutive device types and publishes each as a bucket key and in
 * the shared attribute table. A record carries no type of its own: its type is the first type plus
 * its position, so both loops must keep the positions intact.
 */
#include "paneldata/pages/SC_DeviceTypeAttributesPkt.h"

#include "core/PointAddressKey.h"
#include "core/TCTypes.h"

#include <QDebug>

namespace {

constexpr quint16 MaximumAttributeEntries = 256;
constexpr int MaximumValues = 8;

// Eight values, each followed by '|', the missing ones 0.
QString valueText(const QVector<quint16> &values)
{
    QString text;
    // value() gives 0 past the end, so the values 5 and 7 become 5|7|0|0|0|0|0|0| here.
    for (int i = 0; i < MaximumValues; ++i)
        text += QString::number(values.value(i)) + QLatin1Char('|');
    return text;
}

} // namespace

SC_DeviceTypeAttributesPkt::SC_DeviceTypeAttributesPkt(const QSharedPointer<SC_PacketBuffer> &received,
                                                       SyncClient *client)
    : sc_SyncPagePacket(received, client)
    , m_count(buffer()->readUInt16())
    , m_firstType(buffer()->readUInt8())
{
    if (m_count > MaximumAttributeEntries)
        return;
    SC_PacketBuffer &bytes = *buffer();
    for (int i = 0; i < m_count && !bytes.isBad(); ++i) {
        DeviceTypeAttributeRecord record;
        record.firstAttribute = bytes.readUInt8();
        record.secondAttribute = bytes.readUInt8();
        const quint8 valueCount = bytes.readUInt8();
        if (valueCount > MaximumValues) {
            qWarning().nospace() << "SC_DeviceTypeAttributesPkt::SC_DeviceTypeAttributesPkt"
                                 << " device type " << quint8(m_firstType + i) << " has " << valueCount
                                 << " values; the page ends before it";
            // The record is not appended, and reading stops because the start of the next one is
            // not known. Records before it stay.
            break;
        }
        for (int v = 0; v < valueCount; ++v)
            record.values.append(bytes.readUInt16());
        m_records.append(record);
    }
}

bool SC_DeviceTypeAttributesPkt::isAccepted() const
{
    return sc_SyncPagePacket::isAccepted() && m_count <= MaximumAttributeEntries;
}

bool SC_DeviceTypeAttributesPkt::isRoutedHere() const
{
    return panelNumber() == TC::cNoPanel && partNumber() == 0;
}

void SC_DeviceTypeAttributesPkt::handlePacketData()
{
    quint8 type = m_firstType;
    for (const DeviceTypeAttributeRecord &record : qAsConst(m_records)) {
        // This type gets no key and no table entry, yet still uses up its position, so the
        // increment stays outside the test.
        if (type != PointAddressKey::NoDevice) {
            // The data sits in the key and the value is just 1. Type 9 with attributes 2 and 3 and
            // the single value 5 gives 9|2|3|1|5|0|0|0|0|0|0|0|.
            setBucketKey(QStringLiteral("%1|%2|%3|%4|%5")
                             .arg(type)
                             .arg(record.firstAttribute)
                             .arg(record.secondAttribute)
                             .arg(record.values.size())
                             .arg(valueText(record.values)),
                         QLatin1String("1"));
            deviceTypeAttributes().insert(type, record);
        }
        // The 8-bit type goes from 255 on to 0; with at most 256 records no type comes up twice.
        ++type;
    }
}

void SC_DeviceTypeAttributesPkt::serialise()
{
    buffer()->writeLength();
}
