#include "pointmodels/ConfiguredNodeProcessorLKSpeak.h"

#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "pointmodels/NetworkNodes.h"

// The reporting panel (byte 0) is this panel or another that is surely
// configured; whether the fault belongs in the list is the faulted node's
// question.
bool ConfiguredNodeProcessorLKSpeak::isNodeConfigured(const quint8 *record)
{
    return record && PanelsFromLkNetConfiguration::instance()->panelState(record[NetworkNodes::PointByte]) != 0;
}
