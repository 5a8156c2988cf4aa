#pragma once

#include "LkSpeakCodec.h"

#include <QHash>
#include <QObject>

class CommandInterpreter;
class Controller;
struct SiteChannel;

// The controller's serialisation of loop devices: a start takes the loops
// the panel has, and each summary request of a running loop moves it one
// step on (progress 0 to 7), the devices worked through so far counted as
// matching, mismatching ("serial mismatch <point>") or silent ("serial
// silent <point>"). "serial initiate <status>" sets how the next starts are
// answered, "serial errors <schema> <content>" what a run from a file
// finds. Everything it sees is reported as "serialisation ..." lines.
class SerialisationService final : public QObject
{
    Q_OBJECT

public:
    explicit SerialisationService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    // One loop's run.
    struct Run
    {
        int mode = 0;
        int progress = 0;
        quint32 started = 0;
    };

    // What the devices worked through so far came to.
    struct Tally
    {
        int configured = 0;
        int updated = 0;
        int correct = 0;
        int incorrect = 0;
        int notResponding = 0;
    };

    void command(const QStringList &arguments);
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    QByteArray initiate(quint8 panel, int mode, const QByteArray &request);
    QByteArray status(quint8 panel, const QByteArray &request) const;
    QByteArray summary(quint8 panel, quint8 loop, int mode);
    const SiteChannel *loopOf(quint8 panel, quint8 loop) const;
    Tally tally(quint8 panel, quint8 loop, const Run &run) const;
    quint8 stateOf(quint8 panel, quint8 loop) const;

    Controller &m_controller;
    // By panel in the high byte and loop in the low.
    QHash<quint16, Run> m_runs;
};
