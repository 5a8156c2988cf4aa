/*
 * Collects the devices of one loop from point information replies and turns each into a row of
 * texts. The walking list sends the first request, and each reply it accepts yields a record and
 * the cursor for the next request, until a reply carries the end flag. A mismatched-only list
 * sends nothing: it hears the same signal and asks its walker whether a reply counts. The data
 * method then serves the stored records, except that the loop's shutdown state is looked up at
 * every call.
 */
#include "reports/DeviceSerialModel.h"

#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/PointRowTexts.h"
#include "pointmodels/model.h"
#include "widgets/FontRepository.h"
#include "widgets/RolesDelegate.h"

#include <QDebug>

namespace {

using M = DeviceSerialModel;

// The role each column shows.
constexpr int ColumnRoles[M::Columns] = {M::AddressRole,    M::ConfiguredTypeRole, M::ConfiguredSerialRole,
                                         M::RealStatusRole, M::RealSerialRole,     M::MismatchMarkRole};
// The place of MismatchMarkRole in ColumnRoles. The two must change together, since the blank
// title and the larger font go by this number.
constexpr int MarkColumn = 5;
// Bit 0 of a reply's flags: the walk has passed the loop's last point.
constexpr quint8 EndOfWalk = 0x01;
// Bit 1 of the point's fault flags: the device does not answer.
constexpr int FaultFlagsByte = 17;
constexpr quint8 NotResponding = 0x02;
// A device reports this type while it starts up, unless none is configured.
constexpr quint32 InitialisingType = 126;

// Neither 0 nor 0xFFFFFFFF is a real number, so neither can take part in a mismatch mark.
bool isKnown(quint32 serial)
{
    return serial != 0 && serial != M::UnsupportedSerial;
}

QString serialText(quint32 serial)
{
    // Padded to eight hexadecimal digits in capitals: 0x1A2B becomes 00001A2B.
    return QStringLiteral("%1").arg(serial, 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace

DeviceSerialModel::DeviceSerialModel(bool mismatchedOnly, QObject *parent)
    : CountModel(parent)
    , m_mismatchedOnly(mismatchedOnly)
{
    QHash<int, QByteArray> names;
    for (int role : ColumnRoles)
        names.insert(role, QByteArray());
    setItemRoleNames(names);
    connect(SyncClient::instance(), &SyncClient::PointInformationValues, this, &DeviceSerialModel::addDevice);
    setColumnTitles();
}

void DeviceSerialModel::setColumnTitles()
{
    setColumnCount(Columns);
    for (int column = 0; column < MarkColumn; ++column)
        setHeaderData(column, Qt::Horizontal, RolesDelegate::roleTitle(ColumnRoles[column]));
    setHeaderData(MarkColumn, Qt::Horizontal, QString());
}

void DeviceSerialModel::clearModel()
{
    // Once the records are gone, data answers with an empty value for a row the view may still ask
    // about while the base class clears.
    m_records.clear();
    CountModel::clearModel();
}

void DeviceSerialModel::startWalk(TC::panel_t panel, quint8 loop)
{
    // Returns before anything is cleared, so the rows gathered from the walker stay.
    if (m_mismatchedOnly) {
        qWarning() << "DeviceSerialModel::startWalk"
                   << "a mismatched-only list follows another's walk";
        return;
    }
    clearModel();
    setColumnTitles();
    m_panel = panel;
    m_loop = loop;
    // Panel, loop and this flag are set before the request is sent, because addDevice drops
    // replies that do not match them.
    m_awaitingReply = true;
    SyncClient::instance()->sendPointInformationRequest(panel, LoopChannelKind, loop, 0);
}

void DeviceSerialModel::followWalk(const DeviceSerialModel *walker)
{
    // Held as a QPointer: if the walker is destroyed it turns null, and this list then takes no
    // more replies.
    m_walker = walker;
}

bool DeviceSerialModel::awaitsReplyFor(const SimplePointInfo &point) const
{
    // The point itself is not compared, only its panel, channel kind and loop.
    return m_awaitingReply && point.panel == m_panel && point.channelKind == LoopChannelKind
           && point.channelAddress == m_loop;
}

// Both lists hear every point information reply, also those asked for by
// other screens: only the answers to the walk's own request are the loop's.
bool DeviceSerialModel::takesReply(const SimplePointInfo &point) const
{
    if (m_mismatchedOnly)
        return m_walker && m_walker->awaitsReplyFor(point);
    return awaitsReplyFor(point);
}

void DeviceSerialModel::addDevice(SimplePointInfo point, PointValueDetails values, quint8 flags)
{
    if (!takesReply(point))
        return;
    // Tested before a record is built, so the values in the closing reply never become a row. If
    // the walker hears it first, its flag is already down and a following list drops the reply in
    // takesReply, with the same outcome.
    if (flags & EndOfWalk) {
        m_awaitingReply = false;
        return;
    }
    const Record record = recordOf(point, values);
    const int row = rowOf(point);
    // A point that is already listed has its record replaced in place, so a repeated reply adds no
    // second row.
    if (row >= 0) {
        m_records[row] = record;
        emit dataChanged(index(row, 0), index(row, Columns - 1));
    } else if (!m_mismatchedOnly || record.configuredSerial != record.realSerial) {
        const int end = m_records.size();
        // The record first: the view asks for the new row's data at once.
        m_records.append(record);
        insertRow(end);
    }
    // Only the walker asks on. Both lists hear each reply, so a request from the follower too
    // would ask for the same point twice.
    if (!m_mismatchedOnly)
        SyncClient::instance()->sendNextPointInformationRequest(point.panel, values.nextPointCursor);
    emit countUpdated();
}

DeviceSerialModel::Record DeviceSerialModel::recordOf(const SimplePointInfo &point, const PointValueDetails &values)
{
    Record record;
    record.point = point;
    record.notResponding = values.byte(FaultFlagsByte) & NotResponding;
    // The detected type is compared at full width here; only the tag lookups below narrow the
    // types to eight bits.
    record.initialising = values.configuredDeviceType != TC::cNoDeviceType && values.detectedDeviceType == InitialisingType;
    record.configuredSerial = values.serialNumbers[0];
    record.realSerial = values.serialNumbers[1];
    record.address = PointRowTexts::addressText(point, PrintableAddress::LookUpZone).toString();
    record.configuredType = model::instance()->deviceTag(quint8(values.configuredDeviceType));
    record.realType = model::instance()->deviceTag(quint8(values.detectedDeviceType));
    return record;
}

int DeviceSerialModel::rowOf(const SimplePointInfo &point) const
{
    for (int row = 0; row < m_records.size(); ++row) {
        if (m_records.at(row).point == point)
            return row;
    }
    return -1;
}

QVariant DeviceSerialModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_records.size() || index.column() >= Columns)
        return {};
    if (role == Qt::FontRole) {
        FontRepository *fonts = FontRepository::instance();
        return index.column() == MarkColumn ? fonts->bold15() : fonts->bold12();
    }
    // Display requests become the column's own role. Any other role is answered for the row
    // whatever the column, so RealSerialRole on column 0 still gives the reported number.
    if (role == Qt::DisplayRole)
        role = ColumnRoles[index.column()];
    return roleText(m_records.at(index.row()), role);
}

QVariant DeviceSerialModel::roleText(const Record &record, int role) const
{
    const bool shutDown = model::instance()->isLoopShutDown(record.point.panel, record.point.channelAddress) == 1;
    switch (role) {
    case AddressRole:
        return record.address;
    case ConfiguredTypeRole:
        return record.configuredType;
    case ConfiguredSerialRole:
        return isKnown(record.configuredSerial) ? serialText(record.configuredSerial) : QStringLiteral("-");
    case RealStatusRole:
        // The first state that applies wins: a shut down loop hides a missing answer, which hides
        // start-up, and only then is the reported type shown.
        if (shutDown)
            return tr("_SHUTDOWN_12_CHAR");
        if (record.notResponding)
            return tr("_NO_RESPONSE_12_CHAR");
        if (record.initialising)
            return tr("_INITIALISING_12_CHAR");
        return record.realType;
    case RealSerialRole:
        if (record.notResponding || record.initialising)
            return QStringLiteral("-");
        // A reported 0 reads as unknown, while a configured 0 is shown as a dash.
        if (record.realSerial == 0)
            return tr("_UNKNOWN_12_CHAR");
        if (record.realSerial == UnsupportedSerial)
            return tr("_UNSUPPORTED_12_CHAR");
        return serialText(record.realSerial);
    case MismatchMarkRole:
        if (shutDown || record.notResponding)
            return QString();
        if (record.initialising)
            return QStringLiteral("?");
        // Configured 0x1234 against reported 0x1235 gets the mark; against a reported 0 it gets
        // none, although a mismatched-only list, which compares the plain numbers, does take that
        // device.
        if (isKnown(record.configuredSerial) && isKnown(record.realSerial)
            && record.configuredSerial != record.realSerial)
            return QString(QChar(MismatchMark));
        return QString();
    default:
        return {};
    }
}
