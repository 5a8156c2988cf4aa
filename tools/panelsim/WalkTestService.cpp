/*
 * Carries out the walk-test starts and stops that arrive as GUI commands, and plays walk tests
 * typed on the console. onReceived refuses a command, takes it as a stop or hands it to start(),
 * which turns the command's point list into a set of point keys. The state of each panel's test is
 * kept in m_walkTests under the panel number. send() reads it back from there to build the pages,
 * so a change must be stored before send() is called. The refusal set by "ack" waits in m_refusal
 * and is used up by the next walk-test command received.
 */
#include "WalkTestService.h"

#include "AddressList.h"
#include "CommandInterpreter.h"
#include "Controller.h"
#include "PointSelection.h"

namespace {

// The fixed head of a start: three bytes, after which the rest of the payload is read as a
// point-list block.
const PacketKind StartFields{
    "walk test start", 0, 0, {{"mode", FieldType::U8}, {"spare", FieldType::U8}, {"blocks", FieldType::U8}}};

constexpr quint8 EveryPanel = 255;
constexpr quint8 StoppedStatus = 0;
constexpr quint8 AllOutputsStatus = 1;
constexpr quint8 RunningStatus = 2;
// A stop is told from a start by its length alone: two bytes, the second of which is the panel.
constexpr int StopLength = 2;
// The device kinds of a start (P3 of its scope) and the type bit (P4) that
// narrows inputs to alarm inputs.
constexpr quint8 InputsKind = 1;
constexpr quint8 SoundersKind = 2;
constexpr quint8 CallPointsKind = 3;
constexpr quint8 DetectorsKind = 4;
constexpr quint8 AlarmInputsBit = 4;
// The walk-test groups by the device kind of the start: inputs, sounders,
// call points, detectors.
constexpr quint8 GroupOfKind[] = {0, 2 | 4, 8, 8, 16};
constexpr int Loops = 32;
const QString StatusUsage = QStringLiteral("error usage: walktest <panel of the site> <status 0-6> <zone 0-240|255>");
const QString MarkUsage =
    QStringLiteral("error usage: walktest <panel of the site> tested|untested <loop 1-32> <addresses>");

using LkSpeakCodec::acknowledgeAsked;
using LkSpeakCodec::trailing;

// Whether a walk test of the kind takes the point, as the engine counts the
// devices it offers: a sounder on a loop for the sounders; for the other
// kinds an input of a loop address whose functions are of the kind.
bool ofKind(const SiteChannel &channel, const SitePoint &point, quint8 kind, quint8 typeBit)
{
    if (channel.number != 0)
        return false;
    const bool input = point.attributes & SitePoint::InputAttribute;
    const bool output = point.attributes & SitePoint::OutputAttribute;
    const bool loopSounder =
        channel.isOnLoop() && kind == SoundersKind && (point.functionFlags & SitePoint::SounderFunction);
    // A loop sounder that is also an input has to be accepted here, because the switch below has
    // no case for sounders and would answer false before the last line is reached.
    if (input && output && loopSounder)
        return true;
    if (input && channel.kind == 12 && channel.address >= 1) {
        switch (kind) {
        case InputsKind:
            // The byte is compared whole: 4 asks for the alarm-input function as well, while any
            // other value lets every input through.
            return typeBit != AlarmInputsBit || (point.functionFlags & SitePoint::AlarmInputFunction);
        case CallPointsKind:
            return point.functionFlags & SitePoint::CallPointFunction;
        case DetectorsKind:
            return point.functionFlags & SitePoint::DetectorFunction;
        default:
            return false;
        }
    }
    // What is not an input of a loop address ends here and passes only as an output in a sounders
    // start.
    return output && loopSounder;
}

} // namespace

WalkTestService::WalkTestService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(&m_controller, &Controller::received, this, &WalkTestService::onReceived);
}

void WalkTestService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(
        QStringLiteral("walktest"),
        QStringLiteral("<panel> <status> <zone> | <panel> tested|untested <loop> <addresses>"),
        QStringLiteral("a walk test of the panel's input points in the zone (255 all), status 1-5 (0 stopped, 6 none): "
                       "its summary (page 22) and point maps (23 to 25); or, in the panel's running walk test, the "
                       "loop's points seen active and tested successfully, or back to not yet tested"),
        3, [this](const QStringList &arguments) { walkTestCommand(arguments); });
    interpreter.addCommand(QStringLiteral("ack"), QStringLiteral("<status 1-255>"),
                           QStringLiteral("the next walk-test start or stop is refused with this acknowledgement "
                                          "status instead of carried out"),
                           1, [this](const QStringList &arguments) { refuseNext(arguments); });
}

void WalkTestService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind != QLatin1String("gui-command") || fields.value(QStringLiteral("command")).toInt() != GuiCommand)
        return;
    // A pending refusal comes before everything else and is sent even if the message asked for no
    // acknowledgement. It is cleared after one use, so the command after it is carried out.
    if (m_refusal) {
        m_controller.sendAcknowledgement(message, *m_refusal);
        emit reported(QStringLiteral("walk-test refused status=%1").arg(*m_refusal));
        m_refusal.reset();
        return;
    }
    // The acknowledgement goes out ahead of the pages that start() and stop() send.
    if (acknowledgeAsked(message))
        m_controller.sendAcknowledgement(message, 0);
    const QByteArray command = trailing(fields);
    if (command.size() == StopLength) {
        emit reported(QStringLiteral("walk-test stop %1 %2").arg(quint8(command.at(0))).arg(quint8(command.at(1))));
        stop(quint8(command.at(1)));
        return;
    }
    start(command, int(message.header.layout));
}

void WalkTestService::start(const QByteArray &command, int layout)
{
    const std::optional<QVariantMap> own = LkSpeakCodec::readPayload(StartFields, command);
    const std::optional<PointListBlock> block = own ? PointListBlock::read(trailing(*own)) : std::nullopt;
    // The pattern needs at least five bytes because bytes 2, 3 and 4 are read below without
    // another check: device kind, type bit and zone.
    if (!block || block->kind != PointListBlock::WildCard || block->pattern.size() < 5) {
        emit reported(QStringLiteral("command-bad walk test"));
        return;
    }
    const SelectedPoints selected = selectPoints(m_controller.editSite().configuration, *block, layout);
    if (!selected.panel) {
        emit reported(QStringLiteral("command-bad walk test panel=%1").arg(block->panel));
        return;
    }
    // A single point's scope names no kind: the point itself is tested.
    const quint8 kind = block->pattern.at(2);
    const quint8 typeBit = block->pattern.at(3);
    // The set holds the addresses of points, not their values, so the loops below must walk the
    // same configuration the selection was made from. A copy of the panel would match nothing.
    const QSet<const SitePoint *> scope(selected.points.cbegin(), selected.points.cend());
    WalkTestPages::State state;
    state.status = kind == SoundersKind ? AllOutputsStatus : RunningStatus;
    state.zone = block->pattern.at(4);
    state.zoneMap = block->zoneMap;
    // Kind 0 gives 0, 1 gives 6, 2 and 3 give 8, and 4 gives 16. A kind past the end of the table
    // must not index it and takes the mask of inputs, 6.
    state.groupMask = kind < sizeof GroupOfKind ? GroupOfKind[kind] : GroupOfKind[1];
    for (const SiteChannel &channel : selected.panel->channels) {
        for (const SitePoint &point : channel.points) {
            // Kind 0 takes the scope as it stands; any other kind narrows it further through
            // ofKind.
            if (scope.contains(&point) && (kind == 0 || ofKind(channel, point, kind, typeBit)))
                state.inTest.insert(WalkTestPages::State::key(channel, point));
        }
    }
    // Replaces a walk test the panel already has, so its active and tested marks are lost.
    m_walkTests.insert(selected.panel->number, state);
    emit reported(QStringLiteral("walk-test start panel=%1 mode=%2 points=%3")
                      .arg(selected.panel->number)
                      .arg(own->value(QStringLiteral("mode")).toUInt())
                      .arg(state.inTest.size()));
    send(*selected.panel);
}

void WalkTestService::stop(quint8 panel)
{
    for (auto test = m_walkTests.begin(); test != m_walkTests.end(); ++test) {
        // A test already stopped is passed over, so repeating a stop sends no pages again.
        if ((panel != EveryPanel && test.key() != panel) || test->status == StoppedStatus)
            continue;
        *test = WalkTestPages::State();
        // The entry is emptied but stays in the hash, where the next stop recognises it by this
        // status.
        test->status = StoppedStatus;
        if (const SitePanel *site = m_controller.site().configuration.findPanel(test.key()))
            send(*site);
    }
}

// Reads three arguments before it checks their count, so it must be called with at least three.
void WalkTestService::walkTestCommand(const QStringList &arguments)
{
    bool ok = false;
    // Base 0 also takes hexadecimal and octal: 0x10 is panel 16 and 010 is panel 8.
    const int panelNumber = arguments.at(0).toInt(&ok, 0);
    // Numbers above 99 are turned down before the narrowing to quint8, which would make panel 0
    // out of 256.
    const SitePanel *panel =
        ok && panelNumber <= 99 ? m_controller.site().configuration.findPanel(quint8(panelNumber)) : nullptr;
    const QString &what = arguments.at(1);
    // The two words are looked for first, since the other form expects a number in this place.
    if (what == QLatin1String("tested") || what == QLatin1String("untested")) {
        if (!panel || arguments.size() != 4) {
            emit reported(MarkUsage);
            return;
        }
        markPoints(*panel, arguments);
        return;
    }
    int values[2] = {};
    for (int i = 0; i < 2 && ok; ++i)
        values[i] = arguments.at(i + 1).toInt(&ok, 0);
    const bool zoneOk = (values[1] >= 0 && values[1] <= 240) || values[1] == WalkTestPages::AllZones;
    if (!panel || arguments.size() != 3 || values[0] < 0 || values[0] > 6 || !zoneOk) {
        emit reported(StatusUsage);
        return;
    }
    m_walkTests.insert(panel->number, WalkTestPages::zoneWalkTest(*panel, quint8(values[0]), quint8(values[1])));
    send(*panel);
    emit reported(
        QStringLiteral("walk-test panel=%1 status=%2 zone=%3").arg(panelNumber).arg(values[0]).arg(values[1]));
}

// Tested: seen active and restored; untested: neither, as before the
// engineer reached the device. Points outside the walk test are left.
void WalkTestService::markPoints(const SitePanel &panel, const QStringList &arguments)
{
    bool ok = false;
    const int loop = arguments.at(2).toInt(&ok);
    const std::optional<QBitArray> addresses = parseAddressList(arguments.at(3), 256);
    const auto test = m_walkTests.find(panel.number);
    // These checks guard the dereferences below. find() adds nothing to the hash, so a panel that
    // has had no walk test is reported as an error.
    if (!ok || loop < 1 || loop > Loops || !addresses || test == m_walkTests.end()) {
        emit reported(MarkUsage);
        return;
    }
    const bool tested = arguments.at(1) == QLatin1String("tested");
    int marked = 0;
    for (const SiteChannel &channel : panel.channels) {
        if (channel.kind != 12 || channel.address != loop)
            continue;
        for (const SitePoint &point : channel.points) {
            const quint32 key = WalkTestPages::State::key(channel, point);
            if (!addresses->testBit(point.point) || !test->inTest.contains(key))
                continue;
            // Counts the points of the test that were named, including those already in the wanted
            // state.
            ++marked;
            if (tested) {
                test->active.insert(key);
                test->tested.insert(key);
            } else {
                test->active.remove(key);
                test->tested.remove(key);
            }
        }
    }
    send(panel);
    emit reported(QStringLiteral("walk-test panel=%1 %2=%3").arg(panel.number).arg(arguments.at(1)).arg(marked));
}

// A second call replaces a refusal still waiting. Status 0 is turned down because onReceived sends
// it for a command it carries out.
void WalkTestService::refuseNext(const QStringList &arguments)
{
    bool ok = false;
    const uint status = arguments.at(0).toUInt(&ok, 0);
    if (!ok || status < 1 || status > 255 || arguments.size() != 1) {
        emit reported(QStringLiteral("error usage: ack <status 1-255>"));
        return;
    }
    m_refusal = quint8(status);
    emit reported(QStringLiteral("walk-test next refused with %1").arg(status));
}

// value() gives a default state for a panel without an entry and leaves the hash as it is.
void WalkTestService::send(const SitePanel &panel)
{
    for (const QByteArray &page :
         WalkTestPages::pages(panel, m_controller.site().headerLayout, m_walkTests.value(panel.number)))
        m_controller.sendPage(page);
}
