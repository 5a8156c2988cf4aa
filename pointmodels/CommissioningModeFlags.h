#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// How a panel's commissioning modes read from the commissioning page. Three
// flags ("fastLgc", "detPwrUp", "noisyDev") are stored the other way round:
// true there means the mode is off. Everything that shows or switches a
// mode reads it through here, so the list and the switch agree.
class CommissioningModeFlags final
{
public:
    enum class TimerReading { Valid, Empty, NotANumber, OutOfRange };

    // The longest the non-LED outputs stay isolated.
    static constexpr uint LongestReEnableSeconds = 7200;

    static bool isInverted(const QString &flag);
    // The stored text as a flag: "0" and "false" (any case) are false.
    static bool flagFromText(const QString &text);
    // Whether the mode is on; none while the page holds no value for it.
    static std::optional<bool> modeState(quint8 panel, const char *flag);
    // The seconds the non-LED outputs still stay isolated; why not when the
    // stored value is no time.
    static TimerReading reEnableSeconds(quint8 panel, uint *seconds);

    CommissioningModeFlags() = delete;
};
