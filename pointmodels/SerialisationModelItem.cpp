/*
 * Turns one field of a loop's shared record into the text of a tree row. An item holds a fixed
 * label, a loop number and a kind; data hands ValueRole to valueText, which looks the record up
 * afresh and formats the field its kind selects. Nothing is cached, so a changed record shows at
 * the next repaint without touching the item.
 */
#include "pointmodels/SerialisationModelItem.h"

#include "core/DateTime.h"

#include <QCoreApplication>

#include <iterator>

namespace {

constexpr quint8 FileErrorsOverflow = 255;

QString unknownText()
{
    return QCoreApplication::translate("QObject", "_VER_UNKNOWN_LISTITEM");
}

QString countText(quint8 count)
{
    return QString::number(count);
}

// 255 is the most a byte can hold, so it is shown as a lower bound: 254 gives "254", 255 gives
// "255+".
QString fileErrorsText(quint8 count)
{
    return count == FileErrorsOverflow ? QStringLiteral("255+") : countText(count);
}

} // namespace

SerialisationModelItem::SerialisationModelItem(const QString &text,
                                               const QSharedPointer<SerialisationLoopRecords> &records, quint8 loop,
                                               int kind)
    : m_text(text)
    , m_records(records)
    , m_loop(loop)
    , m_kind(kind)
{
    setEditable(false);
}

// Just the loop rows answer LoopRole with their number. Rows below them give 0, which no loop has,
// so a search by loop number cannot stop at one of them.
QVariant SerialisationModelItem::data(int role) const
{
    switch (role) {
    case Qt::DisplayRole:
        return m_text;
    case LoopRole:
        return m_kind == Loop ? int(m_loop) : 0;
    case ValueRole:
        return valueText();
    default:
        return QVariant();
    }
}

// The code is the index into the table, so the order of the entries is fixed by the controller's
// codes: 3 gives the mismatch text. A code outside the table, negative or 12 and up, reads as
// unknown.
QString SerialisationModelItem::statusText(int status)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("QObject", "_NEVER_REQUESTED_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_RUNNING_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_COMPLETED_ALL_MATCH_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_COMPLETED_WITH_MISMATCH_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_COMPLETED_WITH_ISSUES_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_LOOP_NOT_CONFIGURED_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_LOOP_IS_SHUTDOWN_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_LOOP_IS_BUSY_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_NO_SN_AVAILABLE_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_ABORTED_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_NOT_SUPPORTED_ON_LOOP_LISTITEM"),
        QT_TRANSLATE_NOOP("QObject", "_LOOP_IN_FAULT_LISTITEM"),
    };
    if (status < 0 || status >= int(std::size(texts)))
        return unknownText();
    return QCoreApplication::translate("QObject", texts[status]);
}

// Steps 0 to 6 are 15% apart, and the last, 7, is 100% and equals FinishedProgress. Another step
// gives an empty text, not the unknown one.
QString SerialisationModelItem::progressText(int progress)
{
    static const char *const texts[] = {"0%", "15%", "30%", "45%", "60%", "75%", "90%", "100%"};
    if (progress < 0 || progress >= int(std::size(texts)))
        return QString();
    return QLatin1String(texts[progress]);
}

QString SerialisationModelItem::valueText() const
{
    if (m_kind == GroupHeading || m_kind == Loop)
        return QString();
    // constFind leaves the table as it is, where operator[] would add a blank record for a missing
    // loop.
    const auto found = m_records->constFind(m_loop);
    // Until the first summary the counts are just initial zeros, which must not pass for reported
    // ones.
    if (found == m_records->cend() || !found->valid)
        return unknownText();
    const SerialisationLoopRecord &record = *found;
    switch (m_kind) {
    case Status:
        return statusText(record.status);
    case Progress:
        return progressText(record.progress);
    case ConfiguredDevices:
        return countText(record.configuredDevices);
    case RequestedDevices:
        return countText(record.requestedDevices);
    case UpdatedDevices:
        return countText(record.updatedDevices);
    case DevicesWithSerial:
        // The controller may count more devices without a number than it
        // has configured; a negative count would mislead.
        if (record.configuredDevices < record.devicesWithoutSerial)
            return unknownText();
        // 20 configured with 3 lacking a number gives 17; 3 configured with 5 lacking one has
        // already returned as unknown.
        return QString::number(record.configuredDevices - record.devicesWithoutSerial);
    case CorrectSerial:
        return countText(record.correctSerial);
    case IncorrectSerial:
        return countText(record.incorrectSerial);
    case NotResponding:
        return countText(record.notResponding);
    case Initialising:
        return countText(record.initialising);
    case LastInitiated:
        // Zero means no known start, so it must not be formatted as a date.
        return record.lastInitiated == 0 ? unknownText() : DateTime::fireInfoDateTime(record.lastInitiated);
    case SchemaErrors:
        return fileErrorsText(record.schemaErrors);
    case ContentErrors:
        return fileErrorsText(record.contentErrors);
    default:
        return QString();
    }
}
