/*
 * Turns a loop's stored scan record into texts for display. Both functions read and split the
 * record afresh on each call and check that it has enough fields before using one, so a missing or
 * short record gives an empty text.
 */
#include "pointmodels/LoopStatusTexts.h"

#include "core/BucketMaster.h"
#include "core/DateTime.h"
#include "pointmodels/LoopScanKeys.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

// The record's fields: kind, scan time in panel seconds, state code 1-6.
constexpr int ScanTimeField = 1;
constexpr int StateField = 2;

// Indexed by the state code, with a null entry because codes start at 1. The macro only marks the
// texts for translation; the lookup happens in loopStateText and must use the same context,
// "QObject".
const char *const StateTexts[] = {
    nullptr,
    QT_TRANSLATE_NOOP("QObject", "_OK_INFOTEXT"),
    QT_TRANSLATE_NOOP("QObject", "_OPEN_CIRCUIT_INFOTEXT"),
    QT_TRANSLATE_NOOP("QObject", "_SHORT_CIRCUIT_INFOTEXT"),
    QT_TRANSLATE_NOOP("QObject", "_SHUTDOWN_INFOTEXT"),
    QT_TRANSLATE_NOOP("QObject", "_NO_RESPONSE_INFOTEXT"),
    QT_TRANSLATE_NOOP("QObject", "_FW_INCOMPATIBLE_INFOTEXT"),
};

QStringList loopRecord(quint8 panel, quint8 loop)
{
    const QString record =
        BucketMaster::instance()->getValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(panel, loop));
    // Splitting an empty text would give one empty field, so an absent record is made an empty
    // list instead.
    return record.isEmpty() ? QStringList() : record.split(QLatin1Char('|'));
}

} // namespace

QString loopStateText(quint8 panel, quint8 loop)
{
    const QStringList record = loopRecord(panel, loop);
    if (record.size() <= StateField)
        return QString();
    bool isNumber = false;
    const uint state = record.at(StateField).toUInt(&isNumber);
    // The table has 7 entries, so codes 1 to 6 pass: a third field of "2" gives the open circuit
    // text, while "0", "7" or "x" gives none.
    if (!isNumber || state == 0 || state >= std::size(StateTexts))
        return QString();
    return QCoreApplication::translate("QObject", StateTexts[state]);
}

QString loopScanTimeText(quint8 panel, quint8 loop)
{
    const QStringList record = loopRecord(panel, loop);
    // Only two fields are needed here, so a record without a state still shows its time.
    if (record.size() <= ScanTimeField)
        return QString();
    return DateTime::formatDateTime(DateTime::fromPanelSeconds(record.at(ScanTimeField).toUInt()),
                                    QStringLiteral("ddd dd-MMM-yy hh:mm:ss"));
}
