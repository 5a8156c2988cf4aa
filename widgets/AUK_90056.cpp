/*
 * Hands the card base the event-log roles and a single flag for the information row.
 */
#include "widgets/AUK_90056.h"

#include "pointmodels/EventLogQueryModel.h"

// Either flag is enough: rbusMode hides the row even when hideInformation is false.
AUK_90056::AUK_90056(QObject *parent, bool hideInformation, bool rbusMode)
    : TitledRowCardDelegate({EventLogQueryModel::DateTimeRole, EventLogQueryModel::ZoneTextRole,
                             EventLogQueryModel::AddressRole, EventLogQueryModel::LocationRole,
                             EventLogQueryModel::DeviceRole, EventLogQueryModel::EventTextRole,
                             EventLogQueryModel::AcceptStatusRole, EventLogQueryModel::InformationRole},
                            hideInformation || rbusMode, parent)
{
}
