/*
 * Keeps the numbered reply bytes and builds the all-zero record.
 */
#include "link/PointValueDetails.h"

quint8 PointValueDetails::byte(int number) const
{
    // Numbers count from 1: byte 28 is m_bytes[27].
    return number >= 1 && number <= NumberedBytes ? m_bytes[size_t(number - 1)] : 0;
}

void PointValueDetails::setByte(int number, quint8 value)
{
    if (number >= 1 && number <= NumberedBytes)
        m_bytes[size_t(number - 1)] = value;
}

PointValueDetails PointValueDetails::zeroed()
{
    PointValueDetails values;
    // Only these three members default to something other than 0.
    values.configuredDeviceType = 0;
    values.detectedDeviceType = 0;
    values.values4to8 = {};
    return values;
}
