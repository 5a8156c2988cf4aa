/*
 * Turns the rows of an event-log query into display values and runs the queries that fill the
 * model. data() reads one row by position and passes it to roleValue(), which takes the named
 * columns a role needs and sends them through the text helpers. The load functions replace the
 * model's query and fetch all of its rows, while the count functions use a query of their own and
 * leave the rows alone. Physical addresses appear only after updateAddressMode() has been called,
 * since its flag starts out false.
 */
#include "pointmodels/EventLogQueryModel.h"

#include "core/DateTime.h"
#include "core/EngineFacts.h"
#include "core/GlobalConstants.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointIndividualAddress.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EventLogQueries.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/model.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// A mask, not a bit index: it tests the value 4 in extDataProvided.
constexpr quint8 InformationTextBit = 4;

// A null or missing column reads as 0, and a larger number keeps just its low 8 bits, so 256 also
// gives 0.
quint8 byteOf(const QSqlRecord &record, const char *column)
{
    return quint8(record.value(QLatin1String(column)).toUInt());
}

int language()
{
    return TeskGlobalConfig::instance()->getCurrentLang();
}

} // namespace

EventLogQueryModel::EventLogQueryModel(QObject *parent, QList<int> roles)
    : QSqlQueryModel(parent)
{
    for (int role : roles)
        m_roleNames.insert(role, QByteArray());
}

QVariant EventLogQueryModel::data(const QModelIndex &index, int role) const
{
    // Every role reads the row's named columns, whatever the column asked.
    QSqlQuery rowQuery = query();
    // Taken before the seek, so that an invalid index still has the query's columns; their values
    // are then cleared and roleValue() sees nulls rather than another row's data.
    QSqlRecord row = rowQuery.record();
    if (index.isValid() && rowQuery.seek(index.row()))
        row = rowQuery.record();
    else
        row.clearValues();
    const QVariant value = roleValue(row, role);
    // An unlisted role and a column that the query lacks both give an invalid value; the base
    // model then answers, and it does look at the index's column.
    return value.isValid() ? value : QSqlQueryModel::data(index, role);
}

QVariant EventLogQueryModel::roleValue(const QSqlRecord &record, int role) const
{
    const quint8 node = byteOf(record, "node");
    const quint8 zone = byteOf(record, "zone");
    const quint8 channel = byteOf(record, "channel");
    const quint8 pointCat = byteOf(record, "pointCat");
    const quint8 channelAddr = byteOf(record, "channelAddr");
    const quint8 pointNum = byteOf(record, "pointNum");
    // toUInt() yields 0 for text that is no number, so this flag is what tells panel 0 from a row
    // whose panel and zone texts are a dash.
    bool nodeIsNumber = false;
    record.value(QStringLiteral("node")).toUInt(&nodeIsNumber);
    switch (role) {
    case Qt::DisplayRole:
        return model::instance()->zoneName(node, zone, language());
    case PanelNumberRole:
        return record.value(QStringLiteral("node"));
    case ZoneNumberRole:
        return record.value(QStringLiteral("zone"));
    case PointNumberRole:
        return uint(pointNum);
    case ChannelAddrRole:
        return record.value(QStringLiteral("channelAddr"));
    case PointCatRole:
        return uint(pointCat);
    case DateTimeRole:
        return dateTimeText(record.value(QStringLiteral("timeAndDate")).toUInt());
    case ZoneTextRole:
        return nodeIsNumber ? zoneText(node, zone) : QStringLiteral("-");
    case LocationRole:
        return model::instance()->pointName(node, channel, pointCat, channelAddr, pointNum, language());
    case DeviceRole: {
        const quint8 deviceType = byteOf(record, "deviceType");
        return deviceType == TC::cNoDeviceType ? QStringLiteral("-")
                                      : model::instance()->deviceDescription(deviceType, language());
    }
    case AddressRole:
        return addressText(record);
    case EventTextRole:
        return model::instance()->eventName(int(record.value(QStringLiteral("eventCode")).toUInt()), language());
    case InformationRole:
        return informationText(byteOf(record, "extDataProvided") & InformationTextBit, node,
                               byteOf(record, "infoTextID"));
    case IndividualAddressRole:
        return QVariant::fromValue(PointIndividualAddress(channel, channelAddr, pointCat, pointNum));
    case ChannelRole:
        return record.value(QStringLiteral("channel"));
    case SeqNoRole:
        return record.value(QStringLiteral("seqNo"));
    case EventCodeRole:
        return record.value(QStringLiteral("eventCode"));
    case AcceptStatusRole:
        return acceptStatusText(record.value(QStringLiteral("acceptStatus")).toInt());
    case ClientIdRole:
        return record.value(QStringLiteral("clientID"));
    case TotalPointsRole:
        // Looked up in the point configuration by node and zone; the row supplies just the two
        // keys.
        return int(PointCoreConfiguration::instance()->channelValue(node, zone));
    case TotalEventsRole:
        return record.value(QStringLiteral("totalNoEvents"));
    case PanelTextRole:
        return nodeIsNumber ? PrintableAddress::instance()->panelNumberAndName(node) : QStringLiteral("-");
    case LinkRole:
        // An empty string is still a valid variant, so data() does not fall back to the base model
        // for this role.
        return QString();
    default:
        return QVariant();
    }
}

// The two printer calls differ in just two flags, which select the logical or the physical form.
// The physical text follows in brackets and is left out when the printer returns none.
QString EventLogQueryModel::addressText(const QSqlRecord &record) const
{
    quint8 node = byteOf(record, "node");
    quint8 channel = byteOf(record, "channel");
    quint8 pointCat = byteOf(record, "pointCat");
    quint8 channelAddr = byteOf(record, "channelAddr");
    quint8 pointNum = byteOf(record, "pointNum");
    const quint8 zone = byteOf(record, "zone");
    const quint8 logicalPointNum = byteOf(record, "logicalPointNum");
    PrintableAddress *printer = PrintableAddress::instance();
    const QString logical = printer->addressText(node, channel, pointCat, channelAddr, pointNum, zone, false,
                                                 PrintableAddress::FollowSetting, PrintableAddress::FollowSetting,
                                                 false, logicalPointNum, false, false, -1, false);
    if (!m_showPhysicalAddress)
        return logical;
    const QString physical = printer->addressText(node, channel, pointCat, channelAddr, pointNum, zone, false,
                                                  PrintableAddress::FollowSetting, PrintableAddress::FollowSetting,
                                                  true, logicalPointNum, false, false, -1, true);
    return physical.isEmpty() ? logical : logical + QStringLiteral(" (") + physical + QLatin1Char(')');
}

QString EventLogQueryModel::dateTimeText(quint32 panelSeconds)
{
    return DateTime::formatDateTime(DateTime::fromPanelSeconds(panelSeconds),
                                    QString::fromLatin1(GlobalConstants::dateTimeFormat));
}

QString EventLogQueryModel::zoneText(quint8 node, quint8 zone)
{
    return zone <= TC::cLastZone ? PrintableAddress::instance()->zoneNumberAndName(node, zone) : QStringLiteral("-");
}

QString EventLogQueryModel::acceptStatusText(int acceptStatus)
{
    // In order of status 1 to 3, because the status less one is the index: 3 gives the unaccepted
    // text. The macro only marks the keys for translation; the lookup happens at each call, in the
    // language then installed.
    static const char *const keys[] = {QT_TRANSLATE_NOOP("QObject", "_LOCALLY_ACCEPTED_INFOTEXT"),
                                       QT_TRANSLATE_NOOP("QObject", "_REMOTELY_ACCEPTED_INFOTEXT"),
                                       QT_TRANSLATE_NOOP("QObject", "_UNACCEPTED_INFOTEXT")};
    // Guards the array index; 0, which a null column reads as, gives an empty text.
    if (acceptStatus < 1 || acceptStatus > 3)
        return QString();
    return QCoreApplication::translate("QObject", keys[acceptStatus - 1]);
}

QString EventLogQueryModel::informationText(bool provided, quint8 node, quint8 infoTextId)
{
    return provided ? model::instance()->informationText(node, infoTextId, language()) : QString();
}

// Takes a snapshot: a later change of the setting or the access level is not seen until this is
// called again, and the views are not told to repaint.
void EventLogQueryModel::updateAddressMode()
{
    m_showPhysicalAddress = TeskGlobalConfig::instance()->getLogicalAddr()
                            && EngineFacts::installed()->accessLevel() == TESKEnumHolder::EN54_ENGINEER;
}

void EventLogQueryModel::setQueryFetchingAll(const QSqlQuery &query)
{
    setQuery(query);
    // QSqlQueryModel may load a result in batches, and rowCount() covers just the rows loaded so
    // far.
    while (canFetchMore())
        fetchMore();
}

void EventLogQueryModel::loadEventsByDate(const QDateTime &from, const QDateTime &to, int offset)
{
    // Emptied first, so that a failed query leaves no rows of the previous selection.
    clear();
    QSqlQuery query;
    if (EventLogQueries::countEvents(query, from, to, offset, false))
        setQueryFetchingAll(query);
}

void EventLogQueryModel::loadEventsByCategory(quint16 categoryMask, int offset, bool unrestoredOnly, quint8 node)
{
    clear();
    QSqlQuery query;
    if (EventLogQueries::categoryEvents(query, categoryMask, offset, unrestoredOnly, false, node))
        setQueryFetchingAll(query);
}

namespace {

// The second argument runs the statement, so it has been executed by the time the body starts. A
// failed query and one without rows both give 0, which a caller cannot tell from no events.
unsigned firstValue(QSqlQuery &query, bool ran)
{
    return ran && query.next() ? query.value(0).toUInt() : 0u;
}

} // namespace

unsigned EventLogQueryModel::countEventsByDate(const QDateTime &from, const QDateTime &to) const
{
    QSqlQuery query;
    return firstValue(query, EventLogQueries::countEvents(query, from, to, -1, true));
}

unsigned EventLogQueryModel::countEventsByCategory(quint16 categoryMask, bool unrestoredOnly, quint8 node) const
{
    QSqlQuery query;
    return firstValue(query, EventLogQueries::categoryEvents(query, categoryMask, -1, unrestoredOnly, true, node));
}
