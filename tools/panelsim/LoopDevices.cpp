/*
 * Keeps track of which device answers at each address of a loop and lets a console command or a
 * move change it. Two stores hold that state: the silent set in the controller's status, which
 * mutes configured points, and a map of placed devices that the configuration lacks. A check reads
 * both, and a move starts from two checks before it touches either. Changes to the silent set are
 * followed by a fresh not-responding map, and a changed point address by a new configuration page.
 * A placed device sends no page, so a check is what reveals it.
 */
#include "LoopDevices.h"

#include "CommandInterpreter.h"
#include "ConfigurationPages.h"
#include "Controller.h"
#include "PointStatePages.h"
#include "SiteLimits.h"

namespace {

constexpr quint8 LoopKind = 12;

// One key serves both the silent set and the placed devices. The code below relies on the address
// being its low eight bits, with panel and loop above them.
quint32 keyOf(quint8 panel, quint8 loop, quint8 address)
{
    return SiteStatus::deviceKey(panel, loop, address);
}

} // namespace

LoopDevices::LoopDevices(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
}

void LoopDevices::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(QStringLiteral("loopdevice"),
                           QStringLiteral("<panel> <loop> <address> silent|answers|new <type>"),
                           QStringLiteral("a loop device: a configured one stops or starts answering (the "
                                          "not-responding map follows), or a device the configuration does not "
                                          "know answers at the address; the loop check reports the first of those"),
                           4, [this](const QStringList &arguments) { command(arguments); });
}

// The first four arguments are read unconditionally, so fewer must not arrive here; the type is
// optional. Without it ok[3] stays false, which is how "new" without a type ends in the usage
// error.
void LoopDevices::command(const QStringList &arguments)
{
    bool ok[4] = {};
    const uint panel = arguments.at(0).toUInt(&ok[0]);
    const uint loop = arguments.at(1).toUInt(&ok[1]);
    const uint address = arguments.at(2).toUInt(&ok[2]);
    const QString &state = arguments.at(3);
    const uint type = arguments.size() > 4 ? arguments.at(4).toUInt(&ok[3]) : 0;
    // The ranges are tested before the casts to quint8, where 256 would otherwise wrap to 0 and
    // name another panel, loop or device.
    bool done = ok[0] && ok[1] && ok[2] && panel < 256 && loop < 256 && address < 256;
    if (done && (state == QLatin1String("silent") || state == QLatin1String("answers")))
        done = setSilent(quint8(panel), quint8(loop), quint8(address), state == QLatin1String("silent"));
    else if (done && state == QLatin1String("new") && ok[3] && type < 256)
        done = placeNew(quint8(panel), quint8(loop), quint8(address), quint8(type));
    else
        done = false;
    if (!done) {
        emit reported(QStringLiteral("error usage: loopdevice <panel> <loop> <address 0-250> silent|answers (a "
                                     "configured device) | new <type 0-255> (an unconfigured address)"));
        return;
    }
    emit reported(QStringLiteral("loopdevice %1").arg(arguments.join(QLatin1Char(' '))));
}

bool LoopDevices::setSilent(quint8 panel, quint8 loop, quint8 address, bool silent)
{
    if (address > SiteLimits::HighestPoint || !configured(panel, loop, address))
        return false;
    QSet<quint32> &devices = m_controller.status().silentDevices;
    if (silent)
        devices.insert(keyOf(panel, loop, address));
    else
        devices.remove(keyOf(panel, loop, address));
    // The map is built from the status, so it has to follow the change to the set. It is sent even
    // when the device already was in the asked state.
    sendNotResponding(panel);
    return true;
}

// The loop must exist in the configuration and the address must be free there. Placing again at
// the same address replaces the type.
bool LoopDevices::placeNew(quint8 panel, quint8 loop, quint8 address, quint8 deviceType)
{
    if (address > SiteLimits::HighestPoint || !loopOf(panel, loop) || configured(panel, loop, address))
        return false;
    m_newDevices.insert(keyOf(panel, loop, address), deviceType);
    return true;
}

// The pointer leads into the live configuration, so it should not be kept across an edit of the
// site. Null when the panel or the loop is unknown.
const SiteChannel *LoopDevices::loopOf(quint8 panel, quint8 loop) const
{
    for (const SitePanel &site : m_controller.site().configuration.panels) {
        if (site.number != panel)
            continue;
        for (const SiteChannel &channel : site.channels) {
            if (channel.kind == LoopKind && channel.number == 0 && channel.address == loop)
                return &channel;
        }
    }
    return nullptr;
}

const SitePoint *LoopDevices::configured(quint8 panel, quint8 loop, quint8 address) const
{
    const SiteChannel *channel = loopOf(panel, loop);
    return channel ? channel->findPoint(address) : nullptr;
}

LoopDevices::Answer LoopDevices::check(quint8 panel, quint8 loop, quint8 address) const
{
    if (address == WholeLoop) {
        // Keys sort by address within a loop, so the lower bound of address 0 is the lowest placed
        // device. With devices at 40 and 7 it finds 7. The shifted comparison drops the address
        // and rejects an entry that belongs to a later loop or panel.
        const auto first = m_newDevices.lowerBound(keyOf(panel, loop, 0));
        if (first != m_newDevices.end() && first.key() >> 8 == keyOf(panel, loop, 0) >> 8)
            return {true, quint8(first.key()), first.value()};
        return {false, address, NoDevice};
    }
    const quint32 key = keyOf(panel, loop, address);
    if (m_newDevices.contains(key))
        return {true, address, m_newDevices.value(key)};
    const SitePoint *point = configured(panel, loop, address);
    if (point && !m_controller.site().status.silentDevices.contains(key))
        return {true, address, point->deviceType};
    return {false, address, NoDevice};
}

bool LoopDevices::move(quint8 panel, quint8 loop, quint8 from, quint8 to)
{
    // A copy taken before anything changes, so the type is still at hand once the map entry is
    // removed. The test below also refuses a move onto the same address, since the device itself
    // answers there. WholeLoop is refused separately because its check can succeed for a placed
    // device.
    const Answer device = check(panel, loop, from);
    if (from == WholeLoop || to > SiteLimits::HighestPoint || !device.present || check(panel, loop, to).present)
        return false;
    const quint32 fromKey = keyOf(panel, loop, from);
    const quint32 toKey = keyOf(panel, loop, to);
    const bool newDevice = m_newDevices.remove(fromKey) > 0;
    QSet<quint32> &silent = m_controller.status().silentDevices;
    // The target did not answer, so a configured point here means a silent one.
    if (configured(panel, loop, to)) {
        // The device takes over the configured address it was meant for.
        silent.remove(toKey);
        // A placed device leaves nothing configured behind, whereas a configured one leaves a
        // point that now has nobody to answer for it.
        if (!newDevice)
            silent.insert(fromKey);
        sendNotResponding(panel);
    } else if (newDevice) {
        m_newDevices.insert(toKey, device.deviceType);
    } else {
        // Its configuration goes with it.
        for (SitePanel &site : m_controller.editSite().configuration.panels) {
            if (site.number != panel)
                continue;
            for (SiteChannel &channel : site.channels) {
                SitePoint *point = channel.kind == LoopKind && channel.number == 0 && channel.address == loop
                                       ? channel.findPoint(from)
                                       : nullptr;
                if (point)
                    point->point = to;
            }
            m_controller.sendPage(ConfigurationPages::pointConfiguration(site, m_controller.site().headerLayout));
        }
    }
    emit reported(QStringLiteral("loopdevice moved panel=%1 loop=%2 from=%3 to=%4").arg(panel).arg(loop).arg(from).arg(to));
    return true;
}

void LoopDevices::sendNotResponding(quint8 panel)
{
    const Site &site = m_controller.site();
    m_controller.sendPage(
        PointStatePages::notRespondingMap(panel, site.panelNode, site.status, site.headerLayout));
}
