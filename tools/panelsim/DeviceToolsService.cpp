/*
 * Plays the controller's device tools from two sides: console commands, and calibration requests
 * that arrive through Controller::received. Most commands change one point of the controller's
 * site, found through namedPoint(), and answer with a line on reported(). A calibration request is
 * answered at once and finished later by a single-shot timer, which looks its panel up afresh. The
 * one setting kept here is the count chosen by "calibrate answer"; everything else lives in the
 * controller's site.
 */
#include "DeviceToolsService.h"

#include "CommandInterpreter.h"
#include "Controller.h"
#include "DeviceToolPages.h"
#include "PageWriter.h"
#include "ServicePages.h"
#include "SyncPage.h"

#include <QTimer>

namespace {

constexpr int StandardReply = 184;
constexpr quint8 LoopKind = 12;
// Bounds both the request's loop count and the number "calibrate answer" takes.
constexpr int LoopBits = 32;
constexpr quint8 Calibrated = 2;
constexpr qint64 Day = 86400;

constexpr int GlobalConfiguration = 41;
constexpr quint8 OneLanguage = 1;

const PacketKind GlobalConfigurationFields{"global configuration",
                                           0,
                                           0,
                                           {{"displayFlags", FieldType::U16},
                                            {"template", FieldType::U8},
                                            {"timekeeper", FieldType::U8},
                                            {"supervisor", FieldType::U8},
                                            {"master", FieldType::U8},
                                            {"languages", FieldType::U8},
                                            {"units", FieldType::U8},
                                            {"features", FieldType::U16}}};
const PacketKind StandardReplyFields{"standard reply",
                                     StandardReply,
                                     0,
                                     {{"status", FieldType::U8}, {"spare", FieldType::U8}, {"value", FieldType::U16}}};

// Decimal digits alone: "0x10" and "-1" are refused, as is 256. On failure *value keeps what it
// had.
bool parseByte(const QString &text, quint8 *value)
{
    bool ok = false;
    const uint number = text.toUInt(&ok);
    if (!ok || number > 255)
        return false;
    *value = quint8(number);
    return true;
}

} // namespace

DeviceToolsService::DeviceToolsService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
{
    connect(&m_controller, &Controller::received, this, &DeviceToolsService::onReceived);
}

void DeviceToolsService::registerCommands(CommandInterpreter &interpreter)
{
    // The number before each handler has to cover the arguments that handler reads unchecked:
    // calibrateCommand() uses at(1), expiryCommand() at(3). Lowering one without adding a size
    // check would let at() run past the list.
    interpreter.addCommand(QStringLiteral("calibrate"), QStringLiteral("answer <count>|auto"),
                           QStringLiteral("the loop count the next loop calibrations answer with (auto: the loops "
                                          "asked for)"),
                           2, [this](const QStringList &arguments) { calibrateCommand(arguments); });
    interpreter.addCommand(QStringLiteral("expiry"), QStringLiteral("<panel> <loop> <point> <days from today>|none"),
                           QStringLiteral("a device's expiry date (negative days: expired, under a year: ageing); "
                                          "sends the ageing and expired maps"),
                           4, [this](const QStringList &arguments) { expiryCommand(arguments); });
    interpreter.addCommand(QStringLiteral("features"), QStringLiteral("<word>"),
                           QStringLiteral("the global configuration page (41) with the network's feature bits "
                                          "(4: sounders report auto-test faults), this panel the master"),
                           1, [this](const QStringList &arguments) { featuresCommand(arguments); });
    interpreter.addCommand(QStringLiteral("initialising"), QStringLiteral("<panel> <loop> <point> [off]"),
                           QStringLiteral("a device still starting up: it reports the real type 126 (off: "
                                          "started)"),
                           3, [this](const QStringList &arguments) { initialisingCommand(arguments); });
    interpreter.addCommand(QStringLiteral("rsm"), QStringLiteral("fail|pass <panel> <loop> <point>"),
                           QStringLiteral("whether a sounder fails or passes its next auto-test"), 4,
                           [this](const QStringList &arguments) { rsmCommand(arguments); });
}

void DeviceToolsService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (kind == QLatin1String("pm-calibrate"))
        calibrate(fields, message);
}

// The loops named in the request's bits that the panel has are started,
// unless "calibrate answer" says fewer.
void DeviceToolsService::calibrate(const QVariantMap &fields, const LkMessage &message)
{
    const quint8 panelNumber = quint8(message.header.destination);
    const QByteArray bits = fields.value(QStringLiteral("trailing")).toByteArray();
    const int count = qMin(fields.value(QStringLiteral("count")).toInt(), LoopBits);
    const SitePanel *panel = m_controller.site().configuration.findPanel(panelNumber);
    QList<quint8> loops;
    // Stops at whichever ends first, the count or the bytes: a count of 32 with two bytes of bits
    // looks at loops 1 to 16.
    for (int bit = 0; bit < count && bit / 8 < bits.size(); ++bit) {
        const auto loop = quint8(bit + 1);
        // Lowest bit first, counted from loop 1: bit 9 is mask 0x02 of the second byte and means
        // loop 10. An unknown panel leaves the list empty, so the automatic answer is 0.
        if (quint8(bits.at(bit / 8)) & (1 << (bit % 8)) && panel && panel->loops().contains(loop))
            loops.append(loop);
    }
    const int answer = m_calibrationAnswer < 0 ? loops.size() : m_calibrationAnswer;
    QStringList named;
    for (const quint8 loop : loops)
        named << QString::number(loop);
    emit reported(QStringLiteral("devicetools calibrate panel=%1 loops=%2 answer=%3")
                      .arg(panelNumber)
                      .arg(named.join(QLatin1Char(',')))
                      .arg(answer));
    m_controller.sendReply(message, StandardReply,
                           LkSpeakCodec::writePayload(StandardReplyFields, {{"status", 0}, {"value", answer}}));
    // The answer counts the loops started: the first so many of those asked.
    const QList<quint8> started = loops.mid(0, answer);
    // The panel number and loops are captured by value, since a pointer into the site might not
    // last through the delay. With this as context the timer's call is dropped if the service is
    // destroyed first. A set answer of 5 for two loops still starts just those two, as mid() stops
    // at the list's end.
    if (!started.isEmpty())
        QTimer::singleShot(CalibrationDelayMs, this,
                           [this, panelNumber, started] { finishCalibration(panelNumber, started); });
}

void DeviceToolsService::finishCalibration(quint8 panelNumber, const QList<quint8> &loops)
{
    // The site may have changed since the request, so a panel that has gone ends the calibration
    // without a page or a line.
    SitePanel *panel = m_controller.editSite().configuration.findPanel(panelNumber);
    if (!panel)
        return;
    for (const quint8 loop : loops)
        panel->loopCalibration.insert(loop, Calibrated);
    m_controller.sendPage(ServicePages::loopStatusPage(*panel));
    emit reported(QStringLiteral("devicetools calibrated panel=%1 loops=%2").arg(panelNumber).arg(loops.size()));
}

void DeviceToolsService::calibrateCommand(const QStringList &arguments)
{
    bool ok = false;
    const int count = arguments.at(1).toInt(&ok);
    // "auto" fails toInt(), so ok is false for it and picks -1 below; any other text that is no
    // number from 0 to 32 has been refused by then.
    if (arguments.first() != QLatin1String("answer")
        || (!(ok && count >= 0 && count <= LoopBits) && arguments.at(1) != QLatin1String("auto"))) {
        emit reported(QStringLiteral("error usage: calibrate answer <count 0-32>|auto"));
        return;
    }
    m_calibrationAnswer = ok ? count : -1;
    emit reported(QStringLiteral("devicetools calibrate answer %1").arg(arguments.at(1)));
}

SitePoint *DeviceToolsService::namedPoint(const QStringList &arguments, int first, const QString &usage)
{
    quint8 panelNumber = 0;
    quint8 loop = 0;
    quint8 point = 0;
    SitePanel *panel = nullptr;
    // value() gives an empty string past the end of the list and parseByte() refuses it, so too
    // few arguments end in the error line. The pointer returned leads into the site's own data:
    // use it before anything adds or removes panels, channels or points.
    if (parseByte(arguments.value(first), &panelNumber) && parseByte(arguments.value(first + 1), &loop)
        && parseByte(arguments.value(first + 2), &point))
        panel = m_controller.editSite().configuration.findPanel(panelNumber);
    if (panel) {
        for (SiteChannel &channel : panel->channels) {
            if (channel.kind == LoopKind && channel.number == 0 && channel.address == loop) {
                // A matching channel without the point does not end the search; a later channel
                // with the same address is still tried.
                if (SitePoint *found = channel.findPoint(point))
                    return found;
            }
        }
    }
    emit reported(QStringLiteral("error usage: %1 (no such loop point)").arg(usage));
    return nullptr;
}

void DeviceToolsService::expiryCommand(const QStringList &arguments)
{
    const QString usage = QStringLiteral("expiry <panel> <loop> <point> <days from today>|none");
    // "none" counts as valid without being parsed as a number; it stores 0, which expiryOf() reads
    // as a device with no expiry date.
    bool ok = arguments.at(3) == QLatin1String("none");
    const qint64 days = ok ? 0 : arguments.at(3).toLongLong(&ok);
    if (!ok || qAbs(days) > 36500) {
        emit reported(QStringLiteral("error usage: %1").arg(usage));
        return;
    }
    SitePoint *point = namedPoint(arguments, 0, usage);
    if (!point)
        return;
    // One clock reading serves both the new date and the maps, so they agree. With 30 days the
    // point is ageing, with -1 expired, and with 0 still ageing, because expiryOf() wants the
    // clock past the date and not equal to it.
    const quint32 now = Controller::panelSeconds();
    point->expiryDate = arguments.at(3) == QLatin1String("none") ? 0 : quint32(qint64(now) + days * Day);
    // Dereferenced without a check because namedPoint() has just found this panel from the same
    // argument.
    const SitePanel &panel = *m_controller.site().configuration.findPanel(quint8(arguments.at(0).toUInt()));
    for (const QByteArray &page : DeviceToolPages::expiryMaps(panel, m_controller.site().headerLayout, now))
        m_controller.sendPage(page);
    emit reported(QStringLiteral("devicetools expiry %1 %2")
                      .arg(arguments.mid(0, 3).join(QLatin1Char('/')))
                      .arg(point->expiryDate));
}

void DeviceToolsService::rsmCommand(const QStringList &arguments)
{
    const QString usage = QStringLiteral("rsm fail|pass <panel> <loop> <point>");
    const bool fail = arguments.first() == QLatin1String("fail");
    if (!fail && arguments.first() != QLatin1String("pass")) {
        emit reported(QStringLiteral("error usage: %1").arg(usage));
        return;
    }
    // The verb takes the first place, so the point's address starts at argument 1, not 0 as in the
    // other commands.
    SitePoint *point = namedPoint(arguments, 1, usage);
    if (!point)
        return;
    // Marks the point for its next auto-test. The result of the last one, which sounderMaps()
    // shows, stays as it is, so no map is sent.
    point->rsmFails = fail;
    emit reported(
        QStringLiteral("devicetools rsm %1 %2").arg(arguments.first(), arguments.mid(1, 3).join(QLatin1Char('/'))));
}

void DeviceToolsService::initialisingCommand(const QStringList &arguments)
{
    const QString usage = QStringLiteral("initialising <panel> <loop> <point> [off]");
    const bool off = arguments.value(3) == QLatin1String("off");
    // The fourth argument is optional but must be "off" when present, so that a mistyped word is
    // not taken for switching on.
    if (arguments.size() > 4 || (arguments.size() == 4 && !off)) {
        emit reported(QStringLiteral("error usage: %1").arg(usage));
        return;
    }
    SitePoint *point = namedPoint(arguments, 0, usage);
    if (!point)
        return;
    point->initialising = !off;
    emit reported(
        QStringLiteral("devicetools initialising %1 %2")
            .arg(arguments.mid(0, 3).join(QLatin1Char('/')), off ? QStringLiteral("off") : QStringLiteral("on")));
}

void DeviceToolsService::featuresCommand(const QStringList &arguments)
{
    bool ok = false;
    // Base 0 takes hexadecimal and octal as well: "0x10" is 16 and "010" is 8.
    const uint features = arguments.first().toUInt(&ok, 0);
    if (!ok || features > 0xFFFF) {
        emit reported(QStringLiteral("error usage: features <word 0-65535>"));
        return;
    }
    const quint8 master = m_controller.site().panelNode;
    m_controller.sendPage(
        SyncPage::payload(GlobalConfiguration, PageWriter::SystemPanel,
                          PageWriter::write(GlobalConfigurationFields,
                                            {{"master", master}, {"languages", OneLanguage}, {"features", features}})));
    emit reported(QStringLiteral("devicetools features %1").arg(features));
}
