/*
 * Holds one process-wide port number, Default until set() replaces it.
 */
#include "core/EnginePort.h"

quint16 EnginePort::s_port = EnginePort::Default;

quint16 EnginePort::value()
{
    return s_port;
}

void EnginePort::set(quint16 port)
{
    s_port = port;
}
