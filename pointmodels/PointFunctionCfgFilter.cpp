/*
 * Decides, point by point, whether a record belongs in a list chosen by function. The function
 * flags are tested first; an allowed set in force then settles a match alone, and otherwise the
 * alarm-input mode, the outputs-only rule and the attribute bits follow in turn.
 */
#include "pointmodels/PointFunctionCfgFilter.h"

#include "core/EngineFacts.h"

namespace {

constexpr quint8 NoAlarmInputsMode = 1;
constexpr qint32 AlarmInputs = 0x04;
constexpr qint32 OutputFunction = 0x80;

} // namespace

PointFunctionCfgFilter::PointFunctionCfgFilter(int mask, bool outputsOnly, quint8 mode, bool ignoreAllowedSet)
    : m_mask(mask)
    , m_outputsOnly(outputsOnly)
    , m_mode(mode)
    , m_ignoreAllowedSet(ignoreAllowedSet)
{
}

void PointFunctionCfgFilter::setAllowedFunctions(const QSet<int> &allowed, int level)
{
    m_allowed = allowed;
    m_level = level;
    m_allowedInForce = !allowed.isEmpty();
}

bool PointFunctionCfgFilter::accept(TC::panel_t, const ChannelAddress *, const PointAddressKey *record) const
{
    const auto functions = qint32(record->functionFlags);
    const quint8 attributes = record->attributes;
    bool match = (m_mask & functions) > 0;
    if (match && m_allowedInForce && !m_ignoreAllowedSet)
        return m_allowed.contains(functions) && EngineFacts::installed()->hasPermission(m_level);
    const bool alarmInputsLeftOut = m_mode == NoAlarmInputsMode && (functions & AlarmInputs);
    if (alarmInputsLeftOut)
        match = false;
    // Here the mask's attribute bits admit nothing by themselves: an output point still needs a
    // function match.
    if (m_outputsOnly)
        return match && (functions == OutputFunction || (attributes & OutputPoint));
    const bool input = (m_mask & InputPoints) && (attributes & InputPoint);
    const bool output = (m_mask & OutputPoints) && (attributes & OutputPoint);
    if (!match && !input && !output)
        return false;
    // In mode 1 an input point with function 0x04 stays out even under mask 0x10004, where its
    // attribute alone would admit it.
    return !(alarmInputsLeftOut && input);
}
