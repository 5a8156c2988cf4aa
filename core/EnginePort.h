#pragma once

#include <QtGlobal>

// The engine port of this instance: its TCP port, and the suffix of its data
// directory and of its front-panel service. The application object sets it
// from the command line before anything reads it.
class EnginePort final
{
public:
    static constexpr quint16 Default = 56789;

    static quint16 value();
    static void set(quint16 port);

private:
    static quint16 s_port;
};
