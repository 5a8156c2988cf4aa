#pragma once

#include "pointmodels/ConfiguredNodeProcessorIF.h"

// Panel-network nodes: the faulted panel (the record's point number) is a
// configured panel of the network.
class ConfiguredNodeProcessorLKSpeak final : public ConfiguredNodeProcessorIF
{
public:
    bool isNodeConfigured(const quint8 *record) override;
};
