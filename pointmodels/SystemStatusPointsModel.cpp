/*
 * Builds the rows of a system-status point list from single points, a batch or an event-log query.
 * The rows share the model's one fetcher. When a view settles on a row it calls
 * uiItemChangedUpdate(), which makes that row ask for its values. The answer comes back through
 * the fetcher's updatedPointValue signal, connected in the constructor, and
 * updatedPointValueModelData() then has the row redrawn and passes the news on.
 */
#include "pointmodels/SystemStatusPointsModel.h"

#include "pointmodels/SystemStatusPointsModelItem.h"

#include <QSqlQuery>
#include <QSqlRecord>

namespace {

// The roles a report of the list prints unless told otherwise.
constexpr int ReportRoles[] = {58, 62, 59, 60, 61, 81, 82, 83, 77, 78, 79, 85, 86, 88, 89, 91, 92, 95, 145, 146};

} // namespace

SystemStatusPointsModel::SystemStatusPointsModel(QObject *parent)
    : CountModel(parent)
    , m_rows(this, SystemStatusPointsModelItem::Type)
{
    QHash<int, QByteArray> names;
    // Only the keys matter here: every role gets an empty name, so the role numbers are what a
    // reader of roleNames() can use.
    for (const int role : ReportRoles)
        names.insert(role, QByteArray());
    setItemRoleNames(names);
    connect(&m_fetcher, &PointValueFetcher::updatedPointValue, this,
            &SystemStatusPointsModel::updatedPointValueModelData);
}

void SystemStatusPointsModel::appendPoint(const SimplePointInfo &point)
{
    placeRow(new SystemStatusPointsModelItem(&m_fetcher, point));
}

void SystemStatusPointsModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    if (!channel || !record)
        return;
    appendPoint({panel, channel->kind(), channel->number(), channel->address(), record->pointNumber});
}

void SystemStatusPointsModel::addPointDetails(int panel, int channelKind, int channelNumber, int channelAddress,
                                              int point)
{
    // The casts keep the low byte only, so a part of 256 would become 0.
    appendPoint({quint8(panel), quint8(channelKind), quint8(channelNumber), quint8(channelAddress), quint8(point)});
}

void SystemStatusPointsModel::addPoints(const QVector<SimplePointInfo> &points)
{
    QList<QStandardItem *> rows;
    rows.reserve(points.size());
    for (const SimplePointInfo &point : points)
        rows << new SystemStatusPointsModelItem(&m_fetcher, point);
    appendRows(rows);
    emitCount(rowCount());
}

void SystemStatusPointsModel::fillFromQuery(const QString &statement)
{
    clearModel();
    QSqlQuery query;
    // The first next() steps onto the first record, which is why the loop below is a do-while: a
    // plain while would skip that record.
    if (!query.exec(statement) || !query.next())
        return;
    const QSqlRecord columns = query.record();
    const int node = columns.indexOf(QStringLiteral("node"));
    const int pointNum = columns.indexOf(QStringLiteral("pointNum"));
    const int channel = columns.indexOf(QStringLiteral("channel"));
    const int channelAddr = columns.indexOf(QStringLiteral("channelAddr"));
    const int pointCat = columns.indexOf(QStringLiteral("pointCat"));
    const auto byte = [&query](int column) { return quint8(query.value(column).toUInt()); };
    QVector<SimplePointInfo> points;
    do {
        // The order is panel, channel kind, channel number, channel address, point, so the
        // "channel" column supplies the kind and "pointCat" the number.
        points.append({byte(node), byte(channel), byte(pointCat), byte(channelAddr), byte(pointNum)});
    } while (query.next());
    addPoints(points);
}

void SystemStatusPointsModel::uiItemChangedUpdate(const QModelIndex &index)
{
    QStandardItem *entry = itemFromIndex(index);
    // The type check is what makes the cast valid.
    if (entry && entry->type() == SystemStatusPointsModelItem::Type)
        static_cast<const SystemStatusPointsModelItem *>(entry)->fetchValues();
}

void SystemStatusPointsModel::updatedPointValueModelData(SimplePointInfo point)
{
    if (m_rows.redrawRow(point))
        emit updatedPointValueModel(point);
}
