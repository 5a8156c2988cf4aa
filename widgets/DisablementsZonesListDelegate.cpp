/*
 * Gives the base event card two roles to paint, 33 above 58.
 */
#include "widgets/DisablementsZonesListDelegate.h"

namespace {

const QVector<int> kZoneRoles = {33, 58};

} // namespace

DisablementsZonesListDelegate::DisablementsZonesListDelegate(QObject *parent)
    : EventListDelegate(&kZoneRoles, parent, false, false, false)
{
}
