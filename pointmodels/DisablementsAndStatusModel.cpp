/*
 * Adds live values to the disablement list. Point rows are given this model's fetcher, a row asks
 * for its values when the view reports it, and the fetcher's answer signal leads back here, where
 * the tracker redraws the row. Listeners hear of the answer only after that redraw.
 */
#include "pointmodels/DisablementsAndStatusModel.h"

#include "pointmodels/DisablementsModelItem.h"

DisablementsAndStatusModel::DisablementsAndStatusModel(QObject *parent)
    : DisablementsModel(parent)
    , m_rows(this, DisablementsModelItem::Type)
{
    // This runs after the base constructor has named its four text columns, and names those four
    // again together with the six value columns.
    setItemRoleNames({{DisablementsModelItem::ZoneTextRole, QByteArray()},
                      {DisablementsModelItem::NameRole, QByteArray()},
                      {DisablementsModelItem::DeviceRole, QByteArray()},
                      {DisablementsModelItem::AddressRole, QByteArray()},
                      {DisablementsModelItem::InputStateRole, QByteArray()},
                      {DisablementsModelItem::InputForcedRole, QByteArray()},
                      {DisablementsModelItem::InputDisabledRole, QByteArray()},
                      {DisablementsModelItem::OutputStateRole, QByteArray()},
                      {DisablementsModelItem::OutputForcedRole, QByteArray()},
                      {DisablementsModelItem::OutputDisabledRole, QByteArray()}});
    connect(&m_fetcher, &PointValueFetcher::updatedPointValue, this,
            &DisablementsAndStatusModel::updatedPointValueModelData);
}

// The base class calls this for each point row it builds, so overriding it is all that turns the
// plain list into a live one.
PointValueFetcher *DisablementsAndStatusModel::rowFetcher()
{
    return &m_fetcher;
}

void DisablementsAndStatusModel::uiItemChangedUpdate(const QModelIndex &index)
{
    // An invalid index yields a null item and the cast then yields null, so such a call does
    // nothing.
    if (const auto *row = dynamic_cast<const DisablementsModelItem *>(itemFromIndex(index)))
        row->fetchValues();
}

void DisablementsAndStatusModel::updatedPointValueModelData(SimplePointInfo point)
{
    // An answer for which the tracker redraws no row is not passed on.
    if (m_rows.redrawRow(point))
        emit updatedPointValueModel(point);
}
