#pragma once

#include "pointmodels/ConfiguredNodeProcessorIF.h"

// Ethernet nodes: those whose character in the reporting node's string of
// the communication node configuration is '1'.
class ConfiguredNodeProcessorEthernet final : public ConfiguredNodeProcessorIF
{
public:
    bool isNodeConfigured(const quint8 *record) override;
};
