/*
 * Turns a cached change into the fields to send, setting a flag bit beside each value it fills in;
 * a field left out keeps its default.
 */
#include "core/ModifiedPointSetting.h"

#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"

namespace {

constexpr quint16 UnsentUses[] = {2048, 2049};

} // namespace

ModifiedPointSetting ModifiedPointSetting::fromRecord(const ModifiedPointRecord &record)
{
    ModifiedPointSetting setting;
    if (record.deviceUse != UnsentUses[0] && record.deviceUse != UnsentUses[1]) {
        setting.flags |= HasDeviceUse;
        setting.deviceUse = record.deviceUse;
    }
    // Returning here leaves out the zone and logical point number that a deleted record still
    // holds.
    if (record.isDeleted())
        return setting;
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    if (record.zone != ModifiedPointRecord::NoZone) {
        setting.flags |= HasZone;
        setting.zone = record.zone;
    }
    if (config->getLogicalAddr()) {
        setting.flags |= HasLogicalPoint;
        setting.logicalPointNumber = record.logicalPointNumber;
    }
    if (!record.text.isEmpty()) {
        setting.flags |= config->getCurrentLang() == TC::eFirstLanguage ? HasFirstLanguageText : HasSecondLanguageText;
        setting.text = record.text;
    }
    // Without logical addressing, zone 5, use 12 and a first-language text give 0x80 | 0x40 | 0x10
    // = 0xD0.
    return setting;
}
