#pragma once

#include "core/TCTypes.h"

#include <QString>

// What the printed address asks of the panel model, which lives on a floor
// above: the network master rules (the role marker, template 1), the logical
// zone numbers and the zone names, which the model asks the controller for
// when a remote panel's name is missing. The model installs its own as it
// comes into being; until then these defaults answer: no template 1, every
// other panel a slave, logical zone 0 and no zone names.
class PrintableAddressModel
{
public:
    // Never null.
    static PrintableAddressModel *installed();
    // Not owned; null restores the defaults.
    static void install(PrintableAddressModel *panelModel);

    virtual ~PrintableAddressModel();

    virtual bool isTemplate1() const;
    // 1 master, 2 temporary master (or no master known), 0 another panel is
    // master.
    virtual int networkRoleOf(TC::panel_t panel) const;
    virtual quint16 logicalZoneNumber(TC::panel_t panel, TC::zone_t zone) const;
    virtual QString zoneName(TC::panel_t panel, TC::zone_t zone, int language);
};
