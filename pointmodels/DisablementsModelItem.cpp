/*
 * Serves one row of the disablement lists by splitting its roles in two. Input and output states
 * are read from the fetcher's received values; everything else is answered by a DisablementsRow
 * built on the spot from the point, zone and kind.
 */
#include "pointmodels/DisablementsModelItem.h"

#include "pointmodels/DisablementsRow.h"
#include "pointmodels/PointValueFetcher.h"
#include "pointmodels/PointValueTexts.h"

namespace {

const QVariant Unknown = QStringLiteral("-");

} // namespace

// A zone row has no fetcher and an all-zero point, so its state columns always read "-".
DisablementsModelItem::DisablementsModelItem(quint8 panel, quint8 zone)
    : ExtPointInfoModelItem(nullptr, panel, 0, 0, 0, 0)
    , m_isPoint(false)
    , m_zone(zone)
{
}

DisablementsModelItem::DisablementsModelItem(PointValueFetcher *fetcher, const SimplePointInfo &point, quint8 zone)
    : ExtPointInfoModelItem(fetcher, point.panel, point.channelAddress, point.point, point.channelNumber,
                            point.channelKind)
    , m_isPoint(true)
    , m_zone(zone)
{
}

QVariant DisablementsModelItem::valueText(int role) const
{
    PointValueDetails values;
    // This reads what has already arrived and sends no request, so painting a cell stays cheap;
    // "-" stands until an answer is there.
    if (!fetcher() || !fetcher()->getPointValues(point(), values))
        return Unknown;
    QString text;
    if (valueColumnText(role, values, &text))
        return text;
    // Values are present but give no text for this role, so the cell is empty rather than "-".
    return QVariant();
}

QVariant DisablementsModelItem::data(int role) const
{
    switch (role) {
    case OutputStateRole:
    case OutputForcedRole:
    case OutputDisabledRole:
    case InputStateRole:
    case InputForcedRole:
    case InputDisabledRole:
        return valueText(role);
    case WaitForValuesRole:
        // The item may be gone once the wait ends.
        if (fetcher())
            waitForValues(ValueWaitMs);
        // The wait itself is the result; the caller reads the state columns afterwards.
        return QVariant();
    default:
        return DisablementsRow{point(), m_zone, m_isPoint}.data(role);
    }
}
