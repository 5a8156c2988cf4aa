#pragma once

#include <QtGlobal>

// What the controller last reported of one loop's serialisation: its state
// and the counts of its latest summary. All zero until the first summary.
struct SerialisationLoopRecord
{
    bool valid = false;
    int status = 0;
    int progress = 0;
    quint8 configuredDevices = 0;
    quint8 requestedDevices = 0;
    quint8 updatedDevices = 0;
    quint8 devicesWithoutSerial = 0;
    quint8 correctSerial = 0;
    quint8 incorrectSerial = 0;
    quint8 notResponding = 0;
    quint8 initialising = 0;
    // Panel seconds of the loop's last start; 0 when unknown.
    quint32 lastInitiated = 0;
    quint8 schemaErrors = 0;
    quint8 contentErrors = 0;
};
