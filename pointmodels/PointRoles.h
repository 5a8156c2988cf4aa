#pragma once

// The item-data roles of the point-list rows: the status, disablement,
// point-log, auto-configuration and device-date lists. Their items derive
// from it, so each row class answers these names; the card delegates, the
// screens and the reports read the rows by them.
struct PointRoles
{
    enum Role : int {
        PanelRole = 33,
        ZoneRole = 34,
        PointRole = 35,
        ChannelAddressRole = 38,
        ChannelNumberRole = 43,
        DateTimeRole = 56,
        ZoneTextRole = 58,
        NameRole = 59,
        DeviceRole = 60,
        DetectedDeviceRole = 61,
        // The printable address.
        AddressRole = 62,
        IndividualAddressRole = 65,
        ChannelKindRole = 70,
        OutputStateRole = 77,
        OutputForcedRole = 78,
        OutputDisabledRole = 79,
        InputStateRole = 81,
        InputForcedRole = 82,
        InputDisabledRole = 83,
    };
};
