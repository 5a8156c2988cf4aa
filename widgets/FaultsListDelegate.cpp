/*
 * Selects the eight roles of a fault card and leaves the painting to the base class. The
 * information role comes last because either constructor flag makes the base drop it, and the
 * titles before it must keep their indexes.
 */
#include "widgets/FaultsListDelegate.h"

#include "pointmodels/EventLogQueryModel.h"

namespace {

const QVector<int> kFaultRoles = {EventLogQueryModel::DateTimeRole,     EventLogQueryModel::ZoneTextRole,
                                  EventLogQueryModel::AddressRole,      EventLogQueryModel::LocationRole,
                                  EventLogQueryModel::DeviceRole,       EventLogQueryModel::EventTextRole,
                                  EventLogQueryModel::AcceptStatusRole, EventLogQueryModel::InformationRole};

} // namespace

FaultsListDelegate::FaultsListDelegate(bool hideInformation, bool rbusMode, QObject *parent)
    : EventListDelegate(&kFaultRoles, parent, hideInformation, rbusMode, false)
{
}
