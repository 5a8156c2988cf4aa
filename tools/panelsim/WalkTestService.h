#pragma once

#include "LkSpeakCodec.h"
#include "WalkTestPages.h"

#include <QHash>
#include <QObject>

#include <optional>

class CommandInterpreter;
class Controller;
struct SitePanel;

// The controller's walk tests. A start from the engine (GUI command 5)
// runs a walk test over the points its scope names, inputs or, for
// sounders, outputs, and sends the panel's summary and maps; a stop ends
// the panel's, a stop of panel 255 every panel's. The "walktest" command
// plays a walk test of one zone, or moves points of a running one to
// tested or back to untested; "ack" refuses the next start or stop with a
// reason instead of carrying it out.
class WalkTestService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int GuiCommand = 5;

    explicit WalkTestService(Controller &controller, QObject *parent = nullptr);

    // "walktest" and "ack".
    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void start(const QByteArray &command, int layout);
    void stop(quint8 panel);
    void walkTestCommand(const QStringList &arguments);
    void markPoints(const SitePanel &panel, const QStringList &arguments);
    void refuseNext(const QStringList &arguments);
    void send(const SitePanel &panel);

    Controller &m_controller;
    QHash<quint8, WalkTestPages::State> m_walkTests;
    std::optional<quint8> m_refusal;
};
