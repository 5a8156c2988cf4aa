#pragma once

#include <QMap>
#include <QObject>

class CommandInterpreter;
class Controller;
struct SiteChannel;
struct SitePoint;

// The devices that answer on the loops, as the controller finds them when
// the engine checks a device or moves one to another address. A configured
// device answers unless made silent ("loopdevice ... silent"); a device the
// configuration does not know answers once placed ("loopdevice ... new
// <type>"), and the check of a loop as a whole reports the first of those.
// A device moved to a configured silent address takes it over and leaves
// its old address silent; moved to a free address it takes its
// configuration with it. The engine learns either from the pages sent.
class LoopDevices final : public QObject
{
    Q_OBJECT

public:
    // 255 asks about the loop as a whole.
    static constexpr quint8 WholeLoop = 255;
    static constexpr quint8 NoDevice = 128;

    struct Answer
    {
        bool present = false;
        quint8 address = 0;
        quint8 deviceType = NoDevice;
    };

    explicit LoopDevices(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);
    // False, with nothing changed, for an address past 250 or one that is
    // not configured (silent) or is (new).
    bool setSilent(quint8 panel, quint8 loop, quint8 address, bool silent);
    bool placeNew(quint8 panel, quint8 loop, quint8 address, quint8 deviceType);
    Answer check(quint8 panel, quint8 loop, quint8 address) const;
    // False, with nothing changed, unless a device answers at the old
    // address and none at the new one.
    bool move(quint8 panel, quint8 loop, quint8 from, quint8 to);
    // The site's point at a loop address, or none.
    const SitePoint *configured(quint8 panel, quint8 loop, quint8 address) const;

signals:
    void reported(const QString &line);

private:
    void command(const QStringList &arguments);
    const SiteChannel *loopOf(quint8 panel, quint8 loop) const;
    void sendNotResponding(quint8 panel);

    Controller &m_controller;
    // Unconfigured devices that answer, by device key, with their type.
    QMap<quint32, quint8> m_newDevices;
};
