/*
 * Holds one calibration row and answers the list's roles from values fixed at construction. Both
 * statuses come from statusOf, so a later change of a loop's state shows only in a newly built
 * row.
 */
#include "pointmodels/LoopCalibrateStatusModelItem.h"

#include "paneldata/BasicPointAddress.h"
#include "pointmodels/model.h"

namespace {

// What an absent partner shows: whether its setting would have it calibrated.
constexpr int NotCalibratedStatus = 3;
constexpr int NotPart13Status = 6;

} // namespace

LoopCalibrateStatusModelItem::LoopCalibrateStatusModelItem(quint8 panel, quint8 loop, quint8 partner, int loopSetting,
                                                           int partnerSetting)
    : m_loop(loop)
    , m_partner(partner)
    , m_loopStatus(statusOf(panel, loop, loopSetting))
    , m_partnerStatus(statusOf(panel, partner, partnerSetting))
{
    setEditable(false);
}

int LoopCalibrateStatusModelItem::statusOf(quint8 panel, quint8 loop, int setting)
{
    // Loop 0 has no state to look up, so its setting alone decides: 2 or 3 gives status 3, any
    // other value gives 6.
    if (loop == 0)
        return setting == 2 || setting == 3 ? NotCalibratedStatus : NotPart13Status;
    // The leading colons are needed because inside a QStandardItem the plain name finds the member
    // function model().
    const ::model *panels = ::model::instance();
    // The failure state in the first field overrides the second: a first field of 9 gives 5
    // whatever the second holds, and otherwise the second field is the status.
    if (panels->loopStatusFirstField(panel, loop) == CalibrationFaultState)
        return CalibrationFaultStatus;
    return int(panels->loopStatusSecondField(panel, loop));
}

QVariant LoopCalibrateStatusModelItem::data(int role) const
{
    switch (role) {
    case LoopRole:
        return int(m_loop);
    case LoopLabelRole:
        return BasicPointAddress::loopLabel(m_loop, BasicPointAddress::ConfiguredLoopFormat);
    case PartnerRole:
        return int(m_partner);
    case PartnerLabelRole:
        return BasicPointAddress::loopLabel(m_partner, BasicPointAddress::ConfiguredLoopFormat);
    case LoopStatusRole:
        return m_loopStatus;
    case PartnerStatusRole:
        return m_partnerStatus;
    default:
        return QStandardItem::data(role);
    }
}
