/*
 * Stores the inputs of one address in members and has the subclass's constructAction() write the
 * text to m_result, which build() returns, so one object builds one address at a time. loopLabel()
 * needs no object and names a loop by letter or number.
 */
#include "paneldata/BasicPointAddress.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"

// Anchored, so it matches only a text that is empty or all whitespace.
BasicPointAddress::BasicPointAddress()
    : m_blankPattern(QRegularExpression::anchoredPattern(QStringLiteral("\\s*")))
{
}

BasicPointAddress::~BasicPointAddress() = default;

QString BasicPointAddress::build(const SimplePointInfo &point, quint8 logicalPointNumber, bool loopOnly,
                                 bool logicalAddressing, bool physicalForced)
{
    m_result.clear();
    m_point = point;
    m_logicalPointNumber = logicalPointNumber;
    m_loopOnly = loopOnly;
    m_logicalAddressing = logicalAddressing;
    m_physicalForced = physicalForced;
    constructAction();
    return m_result;
}

QString BasicPointAddress::loopLabel(quint8 loop, int mode)
{
    // A setting that is not a number reads as 0, the letter format.
    if (mode == ConfiguredLoopFormat)
        mode = BucketMaster::instance()
                   ->getValue(SC_SyncPageIDS::eGlobalConfigDetails, QLatin1String(BucketKeys::loopDspFmt))
                   .toInt();
    if (loop == 0)
        return QStringLiteral("!");
    const QString numbered = QStringLiteral("L%1").arg(loop, 2, 10, QLatin1Char('0'));
    switch (mode) {
    case 0:
        // Loop 1 gives A, loop 8 gives H and loop 9 gives "!".
        return loop <= 8 ? QString(QChar('A' + loop - 1)) : QStringLiteral("!");
    case 1:
        return loop <= 32 ? numbered : QStringLiteral("!");
    default:
        return numbered;
    }
}
