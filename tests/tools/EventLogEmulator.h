#pragma once

#include "CommandInterpreter.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "EventLogService.h"
#include "RecordingEngineEnd.h"
#include "Site.h"
#include "SyncSession.h"

#include <QStringList>

// The emulator's demo controller with its event-log service and commands,
// linked to a recording engine end; every line they report is kept. The
// link is not opened: the test does, when it is ready.
struct EventLogEmulator
{
    EventLogEmulator()
        : link(QStringLiteral("127.0.0.1"), engine.port())
        , controller(link, Site::demo())
        , session(controller)
        , interpreter(controller, link, session)
        , eventLog(controller)
    {
        eventLog.registerCommands(interpreter);
        const auto note = [this](const QString &line) { lines << line; };
        QObject::connect(&eventLog, &EventLogService::reported, &eventLog, note);
        QObject::connect(&interpreter, &CommandInterpreter::output, &eventLog, note);
    }

    // Declared in the order they are built, so that they go the other way.
    RecordingEngineEnd engine;
    ControllerLink link;
    Controller controller;
    SyncSession session;
    CommandInterpreter interpreter;
    EventLogService eventLog;
    QStringList lines;
};
