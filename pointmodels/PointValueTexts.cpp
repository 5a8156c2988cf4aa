/*
 * Translates the raw bytes of a point's value reply into display texts. Codes are indexes into
 * tables of translation keys, and tableText() turns one into text in the language of the moment,
 * or into an empty string for a code the table lacks; the input and output state functions replace
 * that by an unknown text. Bits and marker bytes decide which text applies. valueColumnText() ties
 * the state, forced and disabled texts to item roles, while units, scaling and sensor titles are
 * called for on their own.
 */
#include "pointmodels/PointValueTexts.h"

#include "link/PointValueDetails.h"

#include <QCoreApplication>

namespace {

// The numbered bytes of a reply that the texts read.
constexpr int DirtinessFlagsByte = 5;
constexpr int DirtinessByte = 7;
constexpr int InputStateByte = 16;
constexpr int FaultByte = 17;
constexpr int OutputForcedByte = 20;
constexpr int OutputStateByte = 21;
constexpr int ForcedOutputStateByte = 22;

constexpr quint8 InputForced = 0x01;
constexpr quint8 InTest = 0x80;

// Input states 1 to 6; state 0 is normal or fault by the fault marks.
const char *const InputStates[] = {
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "_PRE_ALARM_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_VERIFYING_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_ACTIVE_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_RESETTING_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_NORMAL_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_ACTIVATE_WARN_POINTVALUE"),
};

// Indexed by the output state byte, 0 to 4.
const char *const OutputStates[] = {
    QT_TRANSLATE_NOOP("QObject", "_OFF_POINTVALUE"),    QT_TRANSLATE_NOOP("QObject", "_ON_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_PULSE1_POINTVALUE"), QT_TRANSLATE_NOOP("QObject", "_PULSE2_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_NA_POINTVALUE"),
};

const char *const ForcedOutputStates[] = {
    QT_TRANSLATE_NOOP("QObject", "_FORCED_OFF_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_FORCED_ON_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_FORCED_PULSE1_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_FORCED_PULSE2_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_NA_POINTVALUE"),
};

// Units 1 to 8; 10 is milliamperes, written the same in every language.
const char *const Units[] = {
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "_DegC_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_DegF_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_PPM_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_PERCENT_FOOT_OBSCURATION_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_PERCENT_METRE_OBSCURATION_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_UNIT_Y_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_AMPS_POINTVALUE"),
    QT_TRANSLATE_NOOP("QObject", "_VOLTS_POINTVALUE"),
};

// Sensor types 1 to 8.
const char *const SensorTitles[] = {
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "_TEMPERATURE_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_TEMPERATURE_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_CO_COUNT_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_SMOKE_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_SMOKE_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_UNIT_Y_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_CURRENT_SYSSTATUSTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_POWER_SYSSTATUSTITLE"),
};

template <size_t N> QString tableText(const char *const (&table)[N], int index)
{
    // Slot 0 of some tables is null because that code has no text of its own, so the null test
    // matters as much as the range.
    if (index < 0 || size_t(index) >= N || !table[index])
        return QString();
    return QCoreApplication::translate("QObject", table[index]);
}

QString objectText(const char *key)
{
    return QCoreApplication::translate("QObject", key);
}

bool isFaulty(const PointValueDetails &values)
{
    // Either source is enough: the detected device type or a non-zero fault byte.
    return values.detectedDeviceType == PointValueDetails::DeviceFault || values.byte(FaultByte) != 0;
}

QString markText(const PointValueDetails &values, quint8 statusBit, const char *key)
{
    return (values.statusBits & statusBit) ? objectText(key) : QString();
}

bool dirtinessReported(const PointValueDetails &values)
{
    return values.byte(DirtinessFlagsByte) & 0x01;
}

} // namespace

QString inputStateText(const PointValueDetails &values)
{
    if (!(values.capabilityBits & PointValueDetails::HasInput))
        return objectText(QT_TRANSLATE_NOOP("QObject", "_NOT_INPUT_POINTVALUE"));
    // The fault marks count only for state 0: a faulty point in state 3 still shows as active.
    const int state = values.byte(InputStateByte);
    if (state == 0) {
        return isFaulty(values) ? objectText(QT_TRANSLATE_NOOP("QObject", "_FAULT_POINTVALUE"))
                                : objectText(QT_TRANSLATE_NOOP("QObject", "_NORMAL_POINTVALUE"));
    }
    const QString text = pointStateText(state);
    // State 7 and above have no table entry and end up here as unknown.
    return text.isEmpty() ? objectText(QT_TRANSLATE_NOOP("QObject", "_UNKNOWN_POINTVALUE")) : text;
}

QString outputStateText(const PointValueDetails &values)
{
    if (!(values.capabilityBits & PointValueDetails::HasOutput))
        return objectText(QT_TRANSLATE_NOOP("QObject", "_NOT_OUTPUT_POINTVALUE"));
    // A fault hides the test mark, and either one hides the output state, so the order of these
    // checks sets what is shown.
    if (isFaulty(values))
        return objectText(QT_TRANSLATE_NOOP("QObject", "_FAULT_POINTVALUE"));
    if (values.statusBits & InTest)
        return objectText(QT_TRANSLATE_NOOP("QObject", "_TEST_POINTVALUE"));
    const QString text = tableText(OutputStates, values.byte(OutputStateByte));
    return text.isEmpty() ? objectText(QT_TRANSLATE_NOOP("QObject", "_UNKNOWN_POINTVALUE")) : text;
}

QString forcedOutputStateText(const PointValueDetails &values)
{
    // The forced state byte is read only while the forced byte is 1; otherwise the text stays
    // empty.
    if (values.byte(OutputForcedByte) != 1)
        return QString();
    return tableText(ForcedOutputStates, values.byte(ForcedOutputStateByte));
}

QString inputForcedText(const PointValueDetails &values)
{
    return markText(values, InputForced, QT_TRANSLATE_NOOP("QObject", "_FORCED_POINTVALUE"));
}

QString inputDisabledText(const PointValueDetails &values)
{
    return markText(values, PointValueDetails::InputDisabled, QT_TRANSLATE_NOOP("QObject", "_DISABLED_POINTVALUE"));
}

QString outputDisabledText(const PointValueDetails &values)
{
    return markText(values, PointValueDetails::OutputDisabled, QT_TRANSLATE_NOOP("QObject", "_DISABLED_POINTVALUE"));
}

QString dirtinessTitle(const PointValueDetails &values)
{
    if (!dirtinessReported(values))
        return QString();
    // This title has its own translation context. The context is part of the look-up, so it must
    // stay as the translations have it.
    return QCoreApplication::translate("TESKDelegateRoles", "_DIRTINESS_SYSSTATUSTITLE");
}

QString dirtinessText(const PointValueDetails &values)
{
    if (!dirtinessReported(values))
        return QString();
    return QStringLiteral("%1%2")
        .arg(values.byte(DirtinessByte))
        .arg(objectText(QT_TRANSLATE_NOOP("QObject", "_PERCENT_SYMBOL_POINTVALUE")));
}

QString sensorTitle(int sensorType)
{
    return tableText(SensorTitles, sensorType);
}

QString pointStateText(int state)
{
    return tableText(InputStates, state);
}

double scalePointValue(int unit, quint8 raw)
{
    switch (unit) {
    case 1:
        // Unit 1 is offset by 50, so raw 75 gives 25.0 and raw 0 gives -50.0.
        return raw - 50.0;
    case 2:
    case 3:
        return raw;
    case 4:
    case 5:
    case 10:
        // Dividing by 10.0 keeps the fraction: raw 23 gives 2.3, not 2.
        return raw / 10.0;
    case 6:
        return raw / 100.0;
    case 7:
        // Raw 100 is zero and lower bytes are negative: 90 gives -2.0, 150 gives 10.0.
        return (raw - 100.0) / 5.0;
    case 8:
        return raw / 5.0;
    default:
        // The same 0.0 can be a true reading, such as raw 50 in unit 1, so unitHasValue() is the
        // way to tell.
        return 0.0;
    }
}

bool unitHasValue(int unit)
{
    // Must name the same units as scalePointValue(): 1 to 8 and 10.
    return unit >= 1 && unit <= 10 && unit != 9;
}

QString unitText(int unit)
{
    // Unit 10 lies beyond the table, whose last index is 8, so it is answered first.
    if (unit == 10)
        return QStringLiteral("mA");
    return tableText(Units, unit);
}

bool valueColumnText(int role, const PointValueDetails &values, QString *text)
{
    using ValueText = QString (*)(const PointValueDetails &);
    struct ValueColumn
    {
        int role;
        ValueText text;
    };
    // The numbers equal the state, forced and disabled roles of PointRoles, for output and input,
    // and must change with them.
    static const ValueColumn columns[] = {
        {77, outputStateText}, {78, forcedOutputStateText}, {79, outputDisabledText},
        {81, inputStateText},  {82, inputForcedText},       {83, inputDisabledText},
    };
    for (const ValueColumn &column : columns) {
        if (column.role == role) {
            // A null text only asks whether the role is one of these columns.
            if (text)
                *text = column.text(values);
            return true;
        }
    }
    // The caller's text is left as it was.
    return false;
}
