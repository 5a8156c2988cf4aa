/*
 * Counts one panel's events per zone with a single grouped query and serves the result through
 * roles, adding zone names, numbers and point totals from the configuration at each read. The
 * constructor fixes only the kind and the language; rows arrive with updateModel(), which puts the
 * current node into the statement. Row marks live beside the query result, one byte per row, and
 * are matched by row number alone.
 */
#include "pointmodels/SystemStatusFireFaultZonesModel.h"

#include "core/PointAddressKey.h"
#include "core/PointCoreConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EventData.h"
#include "eventlog/EventLogTable.h"
#include "pointmodels/ZoneCountRoles.h"
#include "pointmodels/model.h"

#include <QSqlQuery>
#include <QSqlRecord>

using namespace ZoneCountRoles;

// The language is read once here, so the zone names keep it for the model's whole life.
SystemStatusFireFaultZonesModel::SystemStatusFireFaultZonesModel(int kind, QObject *parent)
    : EventLogQueryModel(parent, {})
    , m_kind(kind)
    , m_language(TeskGlobalConfig::instance()->getCurrentLang())
{
}

QString SystemStatusFireFaultZonesModel::statement() const
{
    switch (m_kind) {
    case Fires:
        // The low four bits of eventCat hold the category, hence the mask with 15 before the
        // comparison.
        return QStringLiteral("SELECT node, zone, COUNT(zone) AS eventsCount FROM %1 WHERE (eventCat & 15) = %2 "
                              "AND (activeEventStatus=2 ) AND node=%3 GROUP BY zone ORDER BY zone ASC")
            .arg(QLatin1String(EventLogTable::windowFiresName))
            .arg(EventLog::CategoryFire)
            .arg(node);
    case Faults:
        return QStringLiteral("SELECT node, zone, COUNT(zone) AS eventsCount FROM EventLog WHERE (eventCat & 15) = %1 "
                              "AND (activeEventStatus=2 ) AND (restoredEventStatus=0 ) AND node=%2 GROUP BY zone "
                              "ORDER BY zone ASC")
            .arg(EventLog::CategoryFault)
            .arg(node);
    default:
        // An unknown kind gives no statement, and updateModel() then leaves the list empty.
        return QString();
    }
}

void SystemStatusFireFaultZonesModel::updateModel()
{
    // Clearing comes first, so a failing statement leaves no rows of the panel shown before.
    clear();
    const QString sql = statement();
    if (!sql.isEmpty()) {
        QSqlQuery query;
        if (query.exec(sql))
            setQueryFetchingAll(query);
    }
    // Sized only after the rows are in. Every mark restarts at 0, as row 3 may now be another
    // zone.
    m_marks.fill(0, rowCount());
}

QVariant SystemStatusFireFaultZonesModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    // The base's record(row) reads through data(): the columns are read
    // from the query model itself.
    const QSqlRecord columns = record();
    const auto column = [&](const QString &name) {
        return QSqlQueryModel::data(QSqlQueryModel::index(index.row(), columns.indexOf(name)), Qt::DisplayRole);
    };
    const quint8 rowNode = quint8(column(QStringLiteral("node")).toUInt());
    const quint8 zone = quint8(column(QStringLiteral("zone")).toUInt());
    switch (role) {
    case Qt::DisplayRole:
        return model::instance()->zoneName(rowNode, zone, m_language);
    case MarkedRole:
        return index.row() < m_marks.size() && m_marks.at(index.row()) != 0;
    case ZoneLabelRole:
        if (zone == PointAddressKey::NoZone)
            return tr("_UNCONFIGURED_25_CHAR");
        // Logical numbers are padded to five digits, so 42 reads 00042; without logical zones the
        // plain number is returned.
        if (TeskGlobalConfig::instance()->getLogicalZones())
            return QStringLiteral("%1").arg(model::instance()->logicalZoneNumber(node, zone), 5, 10, QLatin1Char('0'));
        return int(zone);
    case TotalPointsRole:
        return ushort(PointCoreConfiguration::instance()->channelValue(rowNode, zone));
    // The query yields one count per zone, so whichever count role a view asks for gets that same
    // number.
    case CountRole:
    case FireCountRole:
    case FaultCountRole:
    case DisablementCountRole:
        return column(QStringLiteral("eventsCount"));
    case ZoneRole:
        return int(zone);
    default:
        return EventLogQueryModel::data(index, role);
    }
}

bool SystemStatusFireFaultZonesModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role != MarkedRole || !index.isValid() || index.row() >= m_marks.size())
        return false;
    m_marks[index.row()] = value.toBool() ? 1 : 0;
    return true;
}
