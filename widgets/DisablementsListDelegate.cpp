/*
 * Selects four roles for the base event card, which does the painting; the role list is static
 * because the base keeps a pointer to it.
 */
#include "widgets/DisablementsListDelegate.h"

#include "pointmodels/DisablementsModelItem.h"

namespace {

const QVector<int> kDisablementRoles = {DisablementsModelItem::ZoneTextRole, DisablementsModelItem::AddressRole,
                                        DisablementsModelItem::NameRole, DisablementsModelItem::DeviceRole};

} // namespace

DisablementsListDelegate::DisablementsListDelegate(QObject *parent)
    : EventListDelegate(&kDisablementRoles, parent, false, false, false)
{
}
