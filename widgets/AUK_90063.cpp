/*
 * Names the nine point-log roles a card shows and hands them, in this order, to the shared card
 * delegate, which is configured here and not extended.
 */
#include "widgets/AUK_90063.h"

#include "pointmodels/PointLogModelItem.h"

AUK_90063::AUK_90063(QObject *parent)
    : TitledRowCardDelegate({PointLogModelItem::DateTimeRole, PointLogModelItem::ZoneTextRole,
                             PointLogModelItem::AddressRole, PointLogModelItem::DeviceRole, PointLogModelItem::NameRole,
                             PointLogModelItem::InputStateRole, PointLogModelItem::FirstValueRole,
                             PointLogModelItem::SecondValueRole, PointLogModelItem::ThirdValueRole},
                            false, parent)
{
}
