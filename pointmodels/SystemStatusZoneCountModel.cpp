/*
 * Counts the disabled points of a panel by zone. fillZoneDisablementCounts() empties the model,
 * walks the panel through a filter and reports the row count at the end. Each point that arrives
 * in addPoint() either raises the count of its zone's row or starts a new row. m_zoneRows
 * remembers where each zone's row was appended and is reset together with the rows.
 */
#include "pointmodels/SystemStatusZoneCountModel.h"

#include "core/PointCoreConfiguration.h"
#include "pointmodels/DisablePointFilter.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/SystemStatusZonesModelItem.h"
#include "pointmodels/ZoneCountRoles.h"

using namespace ZoneCountRoles;

SystemStatusZoneCountModel::SystemStatusZoneCountModel(QObject *parent)
    : CountModel(parent)
{
    // -1 marks a zone without a row. The array has no initializer of its own, so it must be filled
    // before zoneItem() reads it.
    m_zoneRows.fill(-1);
}

void SystemStatusZoneCountModel::clearModel()
{
    m_zoneRows.fill(-1);
    CountModel::clearModel();
}

SystemStatusZonesModelItem *SystemStatusZoneCountModel::zoneItem(quint8 zone) const
{
    const int known = m_zoneRows.at(zone);
    // The remembered row is used only if it still exists and still holds this zone; otherwise the
    // search below finds the row wherever it is now.
    if (known >= 0 && known < rowCount()) {
        auto *row = static_cast<SystemStatusZonesModelItem *>(item(known));
        if (row && row->zone() == zone)
            return row;
    }
    for (int row = 0; row < rowCount(); ++row) {
        auto *each = static_cast<SystemStatusZonesModelItem *>(item(row));
        if (each && each->zone() == zone)
            return each;
    }
    return nullptr;
}

void SystemStatusZoneCountModel::addPoint(TC::panel_t panel, const ChannelAddress *, const PointAddressKey *record)
{
    if (!record)
        return;
    const quint8 zone = record->zone;
    if (SystemStatusZonesModelItem *row = zoneItem(zone)) {
        row->addOne();
        return;
    }
    // Taken before the append, rowCount() is the index the new row will get: with three rows
    // present, the zone is noted at row 3. The row starts at 1 to count this point.
    m_zoneRows[zone] = rowCount();
    appendRow(
        new SystemStatusZonesModelItem(panel, zone, PointCoreConfiguration::instance()->channelValue(panel, zone), 1));
}

QVariant SystemStatusZoneCountModel::data(const QModelIndex &index, int role) const
{
    // Every role that isCountRole() accepts is answered with the one count.
    return CountModel::data(index, isCountRole(role) ? int(CountRole) : role);
}

SystemStatusZoneCountModel *makeSystemStatusZoneCountModel(quint8 panel, QObject *parent)
{
    auto *counts = new SystemStatusZoneCountModel(parent);
    fillZoneDisablementCounts(panel, counts);
    return counts;
}

void fillZoneDisablementCounts(quint8 panel, CountModel *model)
{
    if (!model)
        return;
    model->clearModel();
    {
        // Disabled is what an enable task may act on.
        ModelFacade facade(model,
                           QSharedPointer<SimplePointFilter>(
                               new DisablePointFilter(TaskPointFilter::InputsAndOutputs, DisablePointFilter::Enable)),
                           panel);
        // The block ends the facade's life after the walk and before the count is reported.
        facade.run();
    }
    model->emitCount(model->rowCount());
}
