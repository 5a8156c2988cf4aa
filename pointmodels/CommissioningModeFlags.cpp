/*
 * Turns the text stored for a panel's commissioning flags and re-enable timer into typed values,
 * keeping a missing value apart from a false or invalid one.
 */
#include "pointmodels/CommissioningModeFlags.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"

bool CommissioningModeFlags::isInverted(const QString &flag)
{
    return flag == QLatin1String(BucketKeys::fastLgc) || flag == QLatin1String(BucketKeys::detPwrUp)
           || flag == QLatin1String(BucketKeys::noisyDev);
}

bool CommissioningModeFlags::flagFromText(const QString &text)
{
    // Any other text is true, even an empty one, so modeState() checks for empty text first.
    return text != QLatin1String("0") && text.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
}

std::optional<bool> CommissioningModeFlags::modeState(quint8 panel, const char *flag)
{
    const QString text = BucketMaster::instance()->getValue(SC_SyncPageIDS::eCommissioning,
                                                            BucketKeys::commissioningFlagKey(panel, flag));
    if (text.isEmpty())
        return std::nullopt;
    // Comparing with "not equal" flips the inverted flags only: "1" for fastLgc gives true !=
    // true, so the mode is off, while "1" for a plain flag gives true != false, so it is on.
    return flagFromText(text) != isInverted(QLatin1String(flag));
}

CommissioningModeFlags::TimerReading CommissioningModeFlags::reEnableSeconds(quint8 panel, uint *seconds)
{
    // The caller's seconds are written only when the result is Valid; 0 and 7200 both count as
    // valid.
    const QString text = BucketMaster::instance()->getValue(SC_SyncPageIDS::eCommissioning,
                                                            BucketKeys::panelKey(panel, BucketKeys::optReEnbleTmr));
    if (text.isEmpty())
        return TimerReading::Empty;
    bool isNumber = false;
    const int value = text.toInt(&isNumber);
    if (!isNumber)
        return TimerReading::NotANumber;
    // Taken as unsigned, a negative time lies past the longest as well.
    if (uint(value) > LongestReEnableSeconds)
        return TimerReading::OutOfRange;
    *seconds = uint(value);
    return TimerReading::Valid;
}
