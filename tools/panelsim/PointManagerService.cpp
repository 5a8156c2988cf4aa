/*
 * Answers the engine's "pm-" requests to a panel and carries out its manual point updates.
 * onReceived() reports a request, drops it when answering is off, and otherwise hands it to its
 * handler; the device and address requests are settled by m_loopDevices. Update records are only
 * parsed and gathered in m_updates, one update per panel; the site is left alone until a valid
 * commit, which applies the changes in order and sends the point pages again. An abort or a
 * refused commit throws the gathered records away.
 */
#include "PointManagerService.h"

#include "CommandInterpreter.h"
#include "ConfigurationPages.h"
#include "Controller.h"
#include "SiteLimits.h"

#include <QDateTime>

#include <algorithm>
#include <set>

namespace {

constexpr quint8 LoopKind = 12;
// Seconds from the Unix epoch to the start of 1992 in UTC: 8035 days of 86400 seconds. Panel times
// count from there.
constexpr qint64 PanelEpoch = 694224000;
constexpr quint8 Done = 0;
constexpr quint8 NotThere = 3;

// Manual point update kinds and answers.
constexpr quint8 RecordKind = 0;
constexpr quint8 AbortKind = 2;
constexpr quint8 CommitKind = 3;
// Added to Accepted in the answer to the first record of an update, which makes 0x81.
constexpr quint8 CarriesUpdateId = 0x80;
constexpr quint8 Accepted = 1;
constexpr quint8 Refused = 2;
constexpr quint8 RecordTaken = 0;
constexpr quint8 CommitTaken = 3;
constexpr quint8 RestartNeeded = 4;

// A record's settings: which fields follow the flags byte.
constexpr quint8 HasDeviceUse = 0x80;
constexpr quint8 HasZone = 0x40;
constexpr quint8 HasLogicalNumber = 0x20;
constexpr quint8 HasFirstText = 0x10;
constexpr quint8 HasSecondText = 0x08;
// Sent in place of a device use, it asks for the point to be deleted.
constexpr quint16 DeletedUse = 0xFFFE;
// Record number (2), channel, loop, first point, settings count.
constexpr int RecordHeadSize = 6;
// The pages a point update changes: point names, point core
// configuration, device tags and device descriptions.
const QSet<int> PointPages{7, 8, 11, 12};

// The enrolment loop set request and its reply.
enum : int { LoopSet = 5 };
enum : quint8 { LoopSetReply = 6 };

quint32 panelNow()
{
    return quint32(QDateTime::currentSecsSinceEpoch() - PanelEpoch);
}

void appendU16(QByteArray &bytes, quint16 value)
{
    bytes.append(char(value >> 8));
    bytes.append(char(value));
}

// High half first, so that 0x01020304 goes out as 01 02 03 04.
void appendU32(QByteArray &bytes, quint32 value)
{
    appendU16(bytes, quint16(value >> 16));
    appendU16(bytes, quint16(value));
}

// Bit n goes to byte n / 8, least significant first: bits 1 and 9 with a count of 10 give two
// bytes, 02 02. Bits at or beyond the count are left out, as they may lie past the last byte.
QByteArray packBits(const std::set<int> &bits, int count)
{
    QByteArray packed((count + 7) / 8, '\0');
    for (int bit : bits) {
        if (bit < count)
            packed[bit / 8] = char(quint8(packed.at(bit / 8)) | 1 << (bit % 8));
    }
    return packed;
}

} // namespace

PointManagerService::PointManagerService(Controller &controller, QObject *parent)
    : QObject(parent)
    , m_controller(controller)
    , m_loopDevices(controller)
{
    connect(&m_controller, &Controller::received, this, &PointManagerService::onReceived);
    // Passes the reports of the loop devices on as this service's own, so a listener needs one
    // connection.
    connect(&m_loopDevices, &LoopDevices::reported, this, &PointManagerService::reported);
}

void PointManagerService::registerCommands(CommandInterpreter &interpreter)
{
    interpreter.addCommand(QStringLiteral("pointmanager"), QStringLiteral("answer on|off | refuse | loopset <status>"),
                           QStringLiteral("the point-manager service: answer its requests or not; refuse the next "
                                          "manual point update step; answer enrolment loop sets with a file status "
                                          "(0: the panel's loops). A committed manual point update changes the site "
                                          "(deletes, inserts at free addresses, new use, type, zone, logical number "
                                          "and name) and sends the point pages 7, 8, 11 and 12 again; a record "
                                          "naming a point beyond 250 or a zone beyond 240 is refused"),
                           1, [this](const QStringList &arguments) { command(arguments); });
    interpreter.addCommand(QStringLiteral("pointlog"), QStringLiteral("<count> | change <count>"),
                           QStringLiteral("the point log: its number of records (0 to 255), or the number it "
                                          "changes to after the next record served"),
                           1, [this](const QStringList &arguments) { pointLogCommand(arguments); });
    m_loopDevices.registerCommands(interpreter);
}

void PointManagerService::pointLogCommand(const QStringList &arguments)
{
    const bool change = arguments.first() == QLatin1String("change");
    // With "change" the number is the second argument, otherwise the first. A missing or
    // non-numeric one ends in the usage error.
    bool ok = arguments.size() > (change ? 1 : 0);
    const uint count = ok ? arguments.at(change ? 1 : 0).toUInt(&ok) : 0;
    // With at most 255 records the last one is record 254 at address 255, so the address byte in
    // onPointLog() does not wrap to 0.
    if (!ok || count > 255) {
        emit reported(QStringLiteral("error usage: pointlog %1").arg(arguments.join(QLatin1Char(' '))));
        return;
    }
    // Kept aside until the next record has been answered, so that the log can change while the
    // engine is reading it.
    if (change)
        m_pointLogChange = int(count);
    else
        m_pointLogRecords = int(count);
    emit reported(QStringLiteral("pointmanager point log %1").arg(arguments.join(QLatin1Char(' '))));
}

// Record n: logged n minutes after the first, on the panel's first loop at
// address n + 1, in the states 1 to 6 in turn, with up to three readings
// in units that include milliamperes and none.
void PointManagerService::onPointLog(const QVariantMap &fields, const LkMessage &message)
{
    static const quint8 firstUnits[] = {1, 10, 3, 8, 5, 0};
    const quint8 panel = quint8(message.header.destination);
    const int record = int(fields.value(QStringLiteral("record")).toUInt());
    const int total = m_pointLogRecords;
    QVariantMap values{{"record", record}, {"total", total}, {"flag", 0}};
    // A record at or past the total is answered too, with flag 0 and no details. With an empty log
    // that is the answer to record 0.
    if (record < total) {
        const QVector<quint8> loops = loopsOf(panel);
        const quint8 loop = loops.isEmpty() ? 1 : loops.first();
        const quint8 address = quint8(record + 1);
        QByteArray details;
        // Worked out from the present time on each request: of 10 records, record 0 is ten minutes
        // old and record 9 one minute.
        appendU32(details, panelNow() - quint32(60 * (total - record)));
        details.append(char(loop));
        details.append(char(address));
        // The zone, two zeros and the state are followed by three readings of three bytes each,
        // with the unit last. Record 7 has state 2 and the readings 27 in unit 10, 7 in unit 10
        // and 230 in unit 0.
        const quint8 bytes[] = {zoneOf(panel, loop, address),
                                0,
                                0,
                                quint8(record % 6 + 1),
                                quint8(20 + record % 50),
                                0,
                                firstUnits[record % 6],
                                quint8(record % 200),
                                0,
                                quint8(record % 2 ? 10 : 0),
                                quint8(230),
                                0,
                                quint8(record % 3 ? 0 : 8)};
        for (quint8 byte : bytes)
            details.append(char(byte));
        values.insert(QStringLiteral("flag"), 1);
        values.insert(QStringLiteral("trailing"), details);
    }
    reply(message, "pm-point-log-reply", values);
    // Applied after the reply, which therefore still carries the old total. The -1 means that no
    // change is pending, so one command has its effect once.
    if (m_pointLogChange >= 0) {
        m_pointLogRecords = m_pointLogChange;
        m_pointLogChange = -1;
    }
}

void PointManagerService::command(const QStringList &arguments)
{
    if (arguments.first() == QLatin1String("answer") && arguments.size() > 1) {
        // Anything but "off" restores normal answers, which also cancels a refusal still waiting.
        m_answer = arguments.at(1) == QLatin1String("off") ? Answer::Never : Answer::Normally;
    } else if (arguments.first() == QLatin1String("refuse")) {
        // Stays set until a manual update request uses it up; the other requests are answered
        // normally in the meantime. It also ends an "answer off".
        m_answer = Answer::RefuseNext;
    } else if (arguments.first() == QLatin1String("loopset") && arguments.size() > 1
               && arguments.at(1).toUInt() < 256) {
        m_loopSetStatus = quint8(arguments.at(1).toUInt());
    } else {
        emit reported(QStringLiteral("error usage: pointmanager %1").arg(arguments.join(QLatin1Char(' '))));
        return;
    }
    emit reported(QStringLiteral("pointmanager answering %1").arg(arguments.join(QLatin1Char(' '))));
}

// A panel that is not in the site gives an empty list, which callers treat as a panel without
// loops.
QVector<quint8> PointManagerService::loopsOf(quint8 panel) const
{
    for (const SitePanel &site : m_controller.site().configuration.panels) {
        if (site.number == panel)
            return site.loops();
    }
    return {};
}

quint8 PointManagerService::zoneOf(quint8 panel, quint8 loop, quint8 address) const
{
    const SitePoint *point = m_loopDevices.configured(panel, loop, address);
    // An address the site leaves empty is logged in the first zone.
    return point ? point->zone : 1;
}

// The kind must be one the codec knows by name, as the pointer that kindNamed() returns is used
// without a test.
void PointManagerService::reply(const LkMessage &request, const char *kind, const QVariantMap &values)
{
    m_controller.sendReply(request.header, 183,
                           LkSpeakCodec::writePayload(*LkSpeakCodec::kindNamed(QLatin1String(kind)), values));
}

void PointManagerService::onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message)
{
    if (!kind.startsWith(QLatin1String("pm-")))
        return;
    // The panel is not a field of the request: it is the node the message was addressed to.
    const quint8 panel = quint8(message.header.destination);
    // Reported before the test for "answer off", so that a request left unanswered can still be
    // seen. The kind is shown without its "pm-" prefix and the payload without its first byte.
    emit reported(QStringLiteral("pointmanager %1 panel=%2 %3")
                      .arg(kind.mid(3), QString::number(panel), QString::fromLatin1(message.payload.mid(1).toHex())));
    if (m_answer == Answer::Never)
        return;
    // Read once for the handlers below; a kind without these fields gives 0 here and does not use
    // them.
    const quint8 loop = quint8(fields.value(QStringLiteral("loop")).toUInt());
    const quint8 point = quint8(fields.value(QStringLiteral("point")).toUInt());
    if (kind == QLatin1String("pm-manual-update")) {
        onManualUpdate(fields, message);
    } else if (kind == QLatin1String("pm-serialisation")) {
        onSerialisation(fields, message);
    } else if (kind == QLatin1String("pm-poll-start") || kind == QLatin1String("pm-poll-stop")) {
        // A loop the panel does not have is answered with status 4, whether polling is to start or
        // to stop.
        const bool known = !loopsOf(panel).isEmpty() && loopsOf(panel).contains(loop);
        reply(message, kind == QLatin1String("pm-poll-start") ? "pm-poll-start-reply" : "pm-poll-stop-reply",
              {{"status", known ? 0 : 4}, {"loop", loop}});
    } else if (kind == QLatin1String("pm-device-present")) {
        const LoopDevices::Answer device = m_loopDevices.check(panel, loop, point);
        reply(message, "pm-device-present-reply",
              {{"result", device.present ? Done : NotThere},
               {"point", device.address},
               {"deviceType", device.deviceType}});
    } else if (kind == QLatin1String("pm-change-address")) {
        const quint8 newPoint = quint8(fields.value(QStringLiteral("newPoint")).toUInt());
        const bool moved = m_loopDevices.move(panel, loop, point, newPoint);
        // A move that m_loopDevices turns down is answered with NotThere.
        reply(message, "pm-change-address-reply",
              {{"result", moved ? Done : NotThere}, {"spare", QByteArray(3, '\0')}});
    } else if (kind == QLatin1String("pm-point-log")) {
        onPointLog(fields, message);
    }
}

// Each record is taken; the first of a panel's update carries its id. The
// commit must name the update and count at least the records it saw.
void PointManagerService::onManualUpdate(const QVariantMap &fields, const LkMessage &message)
{
    const quint8 panel = quint8(message.header.destination);
    const QByteArray rest = fields.value(QStringLiteral("trailing")).toByteArray();
    // Gives 0xFFFF when the request is too short to hold both bytes, so that reading past the end
    // is not possible.
    const auto u16At = [&rest](int at) {
        return at + 2 <= rest.size() ? quint16(quint8(rest.at(at)) << 8 | quint8(rest.at(at + 1))) : quint16(0xFFFF);
    };
    // Tested before the kind of the step, so it refuses a record, a commit or an abort alike. The
    // records gathered so far are kept, and the next step is handled normally.
    if (m_answer == Answer::RefuseNext) {
        m_answer = Answer::Normally;
        replyStatus(message, Refused, RecordTaken, 0);
        return;
    }
    switch (fields.value(QStringLiteral("kind")).toUInt()) {
    case RecordKind: {
        QVector<PointChange> changes;
        // A failed read can leave some changes in the list; it is local to this step and is
        // dropped with it.
        if (!readRecord(rest, panel, message.header.layout, changes)) {
            emit reported(QStringLiteral("pointmanager record-bad panel=%1 %2")
                              .arg(panel)
                              .arg(QString::fromLatin1(rest.toHex())));
            replyStatus(message, Refused, RecordTaken, 0);
            return;
        }
        // A well-formed record can still name points or zones outside the limits. It is then
        // refused as a whole, with the reason in the report, and nothing of it joins the update.
        if (const QString beyond = beyondTheLink(rest, changes); !beyond.isEmpty()) {
            emit reported(QStringLiteral("pointmanager record-refused panel=%1 %2").arg(panel).arg(beyond));
            replyStatus(message, Refused, RecordTaken, 0);
            return;
        }
        // Asked before m_updates[panel], which creates the entry and would make each record look
        // like a later one.
        const bool first = !m_updates.contains(panel);
        Update &update = m_updates[panel];
        update.changes += changes;
        if (first)
            update.id = m_nextUpdateId++;
        ++update.records;
        update.lastRecordNumber = u16At(0);
        // The first answer has status 0x81 and later ones 0; the update's id is sent with both.
        replyStatus(message, first ? quint8(CarriesUpdateId | Accepted) : quint8(0), RecordTaken, update.id);
        return;
    }
    case CommitKind: {
        // take() removes the update whatever the outcome, so after a refused commit the engine has
        // to send its records again.
        const Update update = m_updates.take(panel);
        // Bytes 0 and 1 hold the count of records, bytes 2 and 3 the update's id. If the last
        // record was number 2, a count of 3 is accepted and a count of 2 refused.
        if (u16At(2) != update.id || u16At(0) <= update.lastRecordNumber) {
            emit reported(QStringLiteral("pointmanager commit refused panel=%1").arg(panel));
            replyStatus(message, Refused, RecordTaken, 0);
            return;
        }
        emit reported(QStringLiteral("pointmanager committed panel=%1 records=%2 sent=%3")
                          .arg(panel)
                          .arg(u16At(0))
                          .arg(update.records));
        // Two answers go out for one commit, first that it was taken and then that a restart is
        // needed. Both are sent before the changes are applied, so they precede the point pages.
        replyStatus(message, 0, CommitTaken, update.id);
        replyStatus(message, 0, RestartNeeded, update.id);
        commitChanges(panel, update.changes);
        return;
    }
    case AbortKind:
        // An abort gets no answer, and it is harmless when the panel has no update.
        m_updates.remove(panel);
        emit reported(QStringLiteral("pointmanager aborted panel=%1 id=%2").arg(panel).arg(u16At(0)));
        return;
    default:
        replyStatus(message, Refused, RecordTaken, 0);
    }
}

// Turns one record into a change per point. The head names the loop and the first point, and each
// settings block belongs to the next point in the run. It returns false when the loop is unknown
// or the bytes do not fit the settings exactly.
bool PointManagerService::readRecord(const QByteArray &record, quint8 panel, int layout,
                                     QVector<PointChange> &changes) const
{
    if (record.size() < RecordHeadSize)
        return false;
    const auto byteAt = [&record](int at) { return quint8(record.at(at)); };
    const SitePanel *site = m_controller.site().configuration.findPanel(panel);
    const SiteChannel *loop = nullptr;
    for (const SiteChannel &channel : site ? site->channels : QVector<SiteChannel>()) {
        // The record names its loop by the two channel bytes of the message's layout. The site's
        // loops are therefore converted to that form and compared, instead of decoding the record.
        const auto bytes = ConfigurationPages::channelBytes(LoopKind, channel.address, layout);
        // In layout 1 the whole byte is compared, in other layouts its low four bits.
        const quint8 kindByte = layout == 1 ? byteAt(2) : quint8(byteAt(2) & 0x0F);
        if (channel.kind == LoopKind && bytes.first == kindByte && bytes.second == byteAt(3))
            loop = &channel;
    }
    if (!loop)
        return false;
    int at = RecordHeadSize;
    const int count = byteAt(5);
    for (int index = 0; index < count; ++index) {
        PointChange change;
        change.loop = loop->address;
        // The point numbers are not sent one by one: a first point of 10 and a count of 3 stand
        // for 10, 11 and 12.
        change.point = quint8(byteAt(4) + index);
        if (at >= record.size())
            return false;
        // Fields whose flag is not set take no space, so the position has to move on by exactly
        // what the flags announce.
        change.flags = byteAt(at++);
        if (change.flags & HasDeviceUse) {
            if (at + 2 > record.size())
                return false;
            change.deviceUse = quint16(byteAt(at) << 8 | byteAt(at + 1));
            at += 2;
        }
        // The zone and the logical number are one byte each and are read alike, the zone first.
        for (const auto &[flag, field] :
             {std::pair{HasZone, &change.zone}, {HasLogicalNumber, &change.logicalNumber}}) {
            if (!(change.flags & flag))
                continue;
            if (at >= record.size())
                return false;
            *field = byteAt(at++);
        }
        // One text follows, whether one of the flags is set or both. With both, applyChange()
        // writes it to the two parts of the name.
        if (change.flags & (HasFirstText | HasSecondText)) {
            // The length byte is tested to exist before it is read, and then its text to fit in
            // the record.
            if (at >= record.size() || at + 1 + byteAt(at) > record.size())
                return false;
            change.text = QString::fromUtf8(record.mid(at + 1, byteAt(at)));
            at += 1 + byteAt(at);
        }
        changes.append(change);
    }
    // Left-over bytes fail the record. One point with flags 0x40 and a zone takes 6 + 1 + 1 = 8
    // bytes, and a record of 9 would be refused.
    return at == record.size();
}

QString PointManagerService::beyondTheLink(const QByteArray &record, const QVector<PointChange> &changes)
{
    // The record's first point and its count, which readRecord has found
    // there; the changes' own point numbers wrap at a byte.
    QString beyond = SiteLimits::pointRunBeyond(quint8(record.at(4)), quint8(record.at(5)));
    // The first problem found is kept. A zone is looked at only when its flag is set, as otherwise
    // the record did not carry one.
    for (const PointChange &change : changes) {
        if (beyond.isEmpty() && (change.flags & HasZone))
            beyond = SiteLimits::zoneBeyond(change.zone);
    }
    return beyond;
}

void PointManagerService::commitChanges(quint8 panel, const QVector<PointChange> &changes)
{
    SitePanel *site = m_controller.editSite().configuration.findPanel(panel);
    // For a panel that is not in the site nothing is changed and no pages are sent.
    if (!site)
        return;
    // Changes are applied in the order the records came, so a point deleted by one record can be
    // inserted again by a later one, and the last value for a field stands.
    for (const PointChange &change : changes) {
        for (SiteChannel &channel : site->channels) {
            if (channel.kind == LoopKind && channel.address == change.loop)
                applyChange(channel, change);
        }
    }
    // Sent once, after the last change, so that the pages show the finished update and not a stage
    // of it.
    m_controller.sendSitePages(PointPages, panel);
    emit reported(QStringLiteral("pointmanager pages-sent panel=%1").arg(panel));
}

// A point's type follows its new use; a point inserted takes the
// attributes of a point of its type elsewhere on the site (an input when
// there is none).
void PointManagerService::applyChange(SiteChannel &loop, const PointChange &change)
{
    const QString where = QStringLiteral("loop=%1 point=%2").arg(change.loop).arg(change.point);
    const bool hasUse = change.flags & HasDeviceUse;
    // Handled first and on its own: the other settings of a deleting change are not used.
    if (hasUse && change.deviceUse == DeletedUse) {
        // The size before the erase tells a deletion from a point that was not there, which is
        // reported but is no error.
        const int before = loop.points.size();
        loop.points.erase(std::remove_if(loop.points.begin(), loop.points.end(),
                                         [&change](const SitePoint &point) { return point.point == change.point; }),
                          loop.points.end());
        emit reported(
            QStringLiteral("pointmanager %1 %2")
                .arg(before == loop.points.size() ? QLatin1String("delete-missing") : QLatin1String("deleted"), where));
        return;
    }
    // Stays null when the change carries no use, or one that the site's list does not have.
    const SiteDeviceUse *use = nullptr;
    for (const SiteDeviceUse &each : m_controller.site().texts.deviceUses) {
        if (hasUse && each.id == change.deviceUse)
            use = &each;
    }
    SitePoint *point = loop.findPoint(change.point);
    const bool inserted = !point;
    if (inserted) {
        // A new point takes its device type from its use, so without a known use it cannot be
        // made. The remaining changes of the update still go ahead.
        if (!use) {
            emit reported(QStringLiteral("pointmanager insert-refused %1 use=%2").arg(where).arg(change.deviceUse));
            return;
        }
        SitePoint added;
        added.point = change.point;
        added.attributes = SitePoint::InputAttribute;
        // The search does not stop at the first match, so the last point of the same type in site
        // order supplies the attributes.
        for (const SitePanel &panel : m_controller.site().configuration.panels) {
            for (const SiteChannel &channel : panel.channels) {
                for (const SitePoint &other : channel.points) {
                    if (other.deviceType == use->deviceType)
                        added.attributes = other.attributes;
                }
            }
        }
        // Inserts before the first higher number, which keeps the list ascending: 3 goes between 2
        // and 5. When there is no higher number the point goes to the end.
        const auto at = std::find_if(loop.points.begin(), loop.points.end(),
                                     [&change](const SitePoint &other) { return other.point > change.point; });
        // The pointer is taken from what insert() returns, since inserting can move the vector's
        // storage and make earlier iterators and pointers invalid.
        point = &*loop.points.insert(at, added);
    }
    if (hasUse) {
        // On an existing point a use missing from the site's list is still stored, but the device
        // type stays as it was.
        point->deviceUse = change.deviceUse;
        if (use)
            point->deviceType = use->deviceType;
    }
    // A field is written only when its flag was set. For the others the point keeps its value, and
    // a point just inserted keeps its defaults.
    if (change.flags & HasZone)
        point->zone = change.zone;
    if (change.flags & HasLogicalNumber)
        point->logicalNumber = change.logicalNumber;
    if (change.flags & HasFirstText)
        point->name.first = change.text;
    if (change.flags & HasSecondText)
        point->name.second = change.text;
    emit reported(QStringLiteral("pointmanager %1 %2 type=%3 use=%4 zone=%5 text=%6")
                      .arg(inserted ? QLatin1String("inserted") : QLatin1String("modified"), where)
                      .arg(point->deviceType)
                      .arg(point->deviceUse)
                      .arg(point->zone)
                      .arg(change.text));
}

// The common form of the answers to a manual update: the status, what was taken, and the update's
// id, which is 0 in refusals.
void PointManagerService::replyStatus(const LkMessage &request, quint8 status, quint8 result, quint16 id)
{
    reply(request, "pm-manual-status", {{"status", status}, {"result", result}, {"id", id}});
}

// The enrolment loops of a panel; starts, status and summaries are the
// serialisation service's.
void PointManagerService::onSerialisation(const QVariantMap &fields, const LkMessage &message)
{
    const quint8 panel = quint8(message.header.destination);
    // The low five bits hold the request: 0x25 & 0x1F is 5, a loop set.
    const int request = fields.value(QStringLiteral("request")).toInt() & 0x1F;
    QByteArray body;
    quint8 type = 0;
    switch (request) {
    case LoopSet: {
        type = LoopSetReply;
        std::set<int> loops;
        // A forced file status is sent with two zero bytes and no loops, so the three leading
        // bytes are there in both forms of the answer.
        if (m_loopSetStatus != 0) {
            body.append(char(m_loopSetStatus));
            body.append(QByteArray(2, '\0'));
            break;
        }
        for (quint8 loop : loopsOf(panel))
            loops.insert(loop);
        // Bits are numbered from 0, so the count is the highest loop plus one; the set is sorted,
        // which puts that loop last. Loops 1 and 2 give a count of 3 and the single byte 06, and a
        // panel without loops gives a count of 0 and no bytes.
        const int count = loops.empty() ? 0 : *loops.rbegin() + 1;
        body.append(char(0));
        body.append(char(0));
        body.append(char(count));
        body.append(packBits(loops, count));
        break;
    }
    // Returns without a reply, so that other requests do not get an answer of type 0 from here.
    default:
        return;
    }
    reply(message, "pm-serialisation-reply", {{"type", type}, {"trailing", body}});
}
