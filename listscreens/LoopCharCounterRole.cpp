/*
 * Supplies the counter text of a row in a loop list.
 */
#include "listscreens/LoopCharCounterRole.h"

#include "core/TCTypes.h"
#include "paneldata/BasicPointAddress.h"
#include "pointmodels/FilteredRoles.h"

#include <QModelIndex>

LoopCharCounterRole::LoopCharCounterRole()
    : CounterRole(FilteredRoles::LoopRole, 1, QLatin1Char('0'))
{
}

QString LoopCharCounterRole::text(const QModelIndex &index) const
{
    bool number = false;
    const uint loop = index.isValid() ? index.data(FilteredRoles::LoopRole).toUInt(&number) : 0;
    // Missing, non-numeric and too large values leave here and the all-loops value just after, so
    // only a smaller number reaches the label below.
    if (!number || loop > TC::cAllLoops)
        return QStringLiteral("!");
    if (loop == TC::cAllLoops)
        return QString();
    return BasicPointAddress::loopLabel(quint8(loop), BasicPointAddress::ConfiguredLoopFormat);
}
