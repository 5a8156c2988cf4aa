#pragma once

#include <QString>

// Decides whether a network node, given as the five bytes of a point
// (node, channel kind, channel number, channel address, point number), is
// one the chosen network configures.
class ConfiguredNodeProcessorIF
{
public:
    virtual ~ConfiguredNodeProcessorIF();

    virtual bool isNodeConfigured(const quint8 *record) = 0;

protected:
    ConfiguredNodeProcessorIF() = default;

    // The configuration last read, for the node and channel it belongs to;
    // no panel is numbered 100, so the first question always reads.
    quint8 m_cachedNode = 100;
    quint8 m_cachedChannel = 0;
    QString m_cachedFlags;
};
