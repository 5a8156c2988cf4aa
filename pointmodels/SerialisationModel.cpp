/*
 * Builds a branch of rows per loop over one table of records that model and items share. loadLoops
 * creates rows and blank records, then asks for summaries; replies arrive in the slots connected
 * by the constructor. Summary and status replies for another panel, or for a loop without a
 * record, are dropped; the rest go into the table and refreshLoop announces the loop's row. A run
 * starts with resetProgress, goes on with the initiate reply that tells which loops take part, and
 * is over once isComplete finds none of those short of the finished step.
 */
#include "pointmodels/SerialisationModel.h"

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/BasicPointAddress.h"
#include "pointmodels/model.h"

#include <QCoreApplication>
#include <QDebug>

#include <algorithm>

using namespace LkSpeak::PointManagerServices;
using Item = SerialisationModelItem;

namespace {

// The callers wrap their keys in QT_TRANSLATE_NOOP because the translation tools cannot collect a
// key from a variable. The context given there must match the one here, or the lookup misses and
// the bare key is shown.
QString label(const char *key)
{
    return QCoreApplication::translate("SerialisationModel", key);
}

sc_LkPointManagerServices *services()
{
    return SyncClient::instance()->getPointManagerServices();
}

} // namespace

// The record table is created once and each item keeps a pointer to it, so it has to be changed in
// place: a new table would leave existing rows reading the old one.
SerialisationModel::SerialisationModel(int mode, TC::panel_t panel, QObject *parent)
    : QStandardItemModel(parent)
    , m_panel(panel)
    , m_mode(mode)
    , m_records(QSharedPointer<SerialisationLoopRecords>::create())
{
    sc_LkPointManagerServices *replies = services();
    connect(replies, &sc_LkPointManagerServices::SerialisationInitiateResponse, this,
            &SerialisationModel::handleSerialisationInitiateResponse);
    connect(replies, &sc_LkPointManagerServices::SerialisationSummaryResponse, this,
            &SerialisationModel::handleSerialisationSummaryResponse);
    connect(replies, &sc_LkPointManagerServices::SerialisationStatusResponse, this,
            &SerialisationModel::handleSerialisationStatusResponse);
}

QHash<int, QByteArray> SerialisationModel::roleNames() const
{
    return {{Qt::DisplayRole, QByteArray()}, {Item::ValueRole, QByteArray()}};
}

void SerialisationModel::loadLoops(TC::panel_t panel, quint8 loop)
{
    clear();
    const QHash<int, quint8> configured = model::instance()->configuredLoops(panel);
    // In ascending order, as the panel numbers its loops.
    QList<int> numbers = configured.keys();
    // A QHash gives its keys in no particular order, and the highest number is taken from the end
    // of the list, so the sort has to come first.
    std::sort(numbers.begin(), numbers.end());
    const int highest = numbers.isEmpty() ? 0 : numbers.last();
    // Bit n - 1 stands for loop n, so loops 1, 2 and 12 need 12 bits. The size must be set before
    // addLoop, which sets a bit without checking the range.
    m_loops = QBitArray(highest);
    if (loop == AllLoops) {
        for (int number : numbers)
            addLoop(quint8(number));
    } else if (loop >= 1 && loop <= highest) {
        addLoop(loop);
    } else {
        qWarning() << "SerialisationModel::loadLoops: panel" << panel << "has no loop" << loop;
    }
    // Asked for last, since a summary is dropped while its loop has no record.
    sendSummaryRequests();
}

void SerialisationModel::addLoop(quint8 loop)
{
    m_loops.setBit(loop - 1);
    // On a reload this puts a blank record over the old one, so the loop's values read as unknown
    // until a new summary comes.
    m_records->insert(loop, SerialisationLoopRecord());
    auto *loopItem = new Item(label(QT_TRANSLATE_NOOP("SerialisationModel", "_LOOP_LISTITEM")) + QLatin1Char(' ')
                                  + BasicPointAddress::loopLabel(loop, BasicPointAddress::ConfiguredLoopNaming),
                              m_records, loop, Item::Loop);
    // The branch is filled before it joins the model, so views are told of one inserted row
    // instead of one for each child.
    addLoopRows(loopItem, loop);
    appendRow(loopItem);
}

// The mode decides which rows exist: configured counts for FromConfiguration, schema and content
// errors for FromFile, serial matches otherwise. The updated count gets no row in either mode and
// is read through totalUpdated.
void SerialisationModel::addLoopRows(QStandardItem *loopItem, quint8 loop)
{
    const auto group = [&](const char *key) {
        auto *heading = new Item(label(key), m_records, loop, Item::GroupHeading);
        loopItem->appendRow(heading);
        return heading;
    };
    // The number of devices with a serial is not a field of the record; its row derives it from
    // two other counts.
    if (m_mode == FromConfiguration) {
        QStandardItem *configured = group(QT_TRANSLATE_NOOP("SerialisationModel", "_CONFIGURED_LISTITEM"));
        addValueRow(configured, label(QT_TRANSLATE_NOOP("SerialisationModel", "_CONFIGURED_DEVICES_LISTITEM")), loop,
                    Item::ConfiguredDevices);
        addValueRow(configured, label(QT_TRANSLATE_NOOP("SerialisationModel", "_DEVICES_WITH_SN_LISTITEM")), loop,
                    Item::DevicesWithSerial);
    }
    QStandardItem *status = group(QT_TRANSLATE_NOOP("SerialisationModel", "_STATUS_LISTITEM"));
    addValueRow(status, label(QT_TRANSLATE_NOOP("SerialisationModel", "_LAST_INITIATED_LISTITEM")), loop,
                Item::LastInitiated);
    addValueRow(status, label(QT_TRANSLATE_NOOP("SerialisationModel", "_STATUS_LISTITEM")), loop, Item::Status);
    addValueRow(status, label(QT_TRANSLATE_NOOP("SerialisationModel", "_PROGRESS_LISTITEM")), loop, Item::Progress);
    QStandardItem *results = group(QT_TRANSLATE_NOOP("SerialisationModel", "_LAST_RESULTS_LISTITEM"));
    if (m_mode == FromFile) {
        addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_SCHEMA_ERRORS_LISTITEM")), loop,
                    Item::SchemaErrors);
        addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_CONTENT_ERRORS_LISTITEM")), loop,
                    Item::ContentErrors);
    } else {
        addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_WITH_CORRECT_SN_LISTITEM")), loop,
                    Item::CorrectSerial);
        addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_WITH_INCORRECT_SN_LISTITEM")), loop,
                    Item::IncorrectSerial);
    }
    addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_INITIALISING_DEVICES_LISTITEM")), loop,
                Item::Initialising);
    addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_REQUESTED_DEVICES_LISTITEM")), loop,
                Item::RequestedDevices);
    addValueRow(results, label(QT_TRANSLATE_NOOP("SerialisationModel", "_NOT_RESPONDING_DEVICES_LISTITEM")), loop,
                Item::NotResponding);
}

void SerialisationModel::addValueRow(QStandardItem *parent, const QString &text, quint8 loop, int kind)
{
    parent->appendRow(new Item(text, m_records, loop, kind));
}

void SerialisationModel::sendSummaryRequests() const
{
    // Turns bits back into loop numbers: bit 11 asks for loop 12. Gaps between configured loops
    // stay clear and send nothing.
    for (int bit = 0; bit < m_loops.size(); ++bit) {
        if (m_loops.testBit(bit))
            services()->sendSerialisationSummaryRequest(m_mode, m_panel, quint8(bit + 1));
    }
}

// Sends one summary request per loop but a single status request for all of them. The calls do not
// wait for results; those come through the slots.
void SerialisationModel::requestUpdate()
{
    sendSummaryRequests();
    services()->sendSerialisationStatusRequest(m_mode, m_panel, m_loops);
}

// False while the initiate reply is outstanding, then true once no accepted loop with a record is
// short of FinishedProgress. With loops 1 and 3 accepted, at steps 7 and 4, it is false until loop
// 3 reaches 7. With no accepted loops, as after a refusal or before the first run, it is true at
// once.
bool SerialisationModel::isComplete() const
{
    if (m_awaitingInitiateReply)
        return false;
    for (int bit = 0; bit < m_acceptedLoops.size(); ++bit) {
        if (!m_acceptedLoops.testBit(bit))
            continue;
        const auto found = m_records->constFind(quint8(bit + 1));
        if (found != m_records->cend() && found->progress != Item::FinishedProgress)
            return false;
    }
    return true;
}

void SerialisationModel::resetProgress()
{
    m_acceptedLoops = QBitArray();
    m_lastInitiateStatus = eInitiatedAllLoops;
    // Set before the loop below emits its signals, so a slot that calls isComplete in answer to
    // them already gets false.
    m_awaitingInitiateReply = true;
    for (auto record = m_records->begin(); record != m_records->end(); ++record) {
        // A 7 left from the previous run would make isComplete true as soon as the initiate reply
        // came. The counts and the status keep their old values until the controller reports
        // again.
        record->progress = 0;
        refreshLoop(record.key());
    }
}

// Matched by the exact number: a text match would take loop 1 for 12.
void SerialisationModel::refreshLoop(quint8 loop)
{
    // Row and loop number can differ: with loops 1, 2 and 12 loaded, loop 12 sits in row 2. A loop
    // without a row emits nothing.
    for (int row = 0; row < rowCount(); ++row) {
        const QModelIndex loopIndex = index(row, 0);
        if (loopIndex.data(Item::LoopRole).toInt() == loop) {
            // Names the loop's own row although the changed values are shown further down, so a
            // receiver has to redraw the whole branch.
            emit indexChanged(loopIndex);
            return;
        }
    }
}

// The member pointer picks which count to add up, and a loop with no summary yet adds 0. The sum
// cannot overflow: a table keyed by one byte has at most 256 records, and 256 times 255 is 65280,
// below the 65535 limit.
quint16 SerialisationModel::total(quint8 SerialisationLoopRecord::*count) const
{
    quint16 sum = 0;
    for (const SerialisationLoopRecord &record : qAsConst(*m_records))
        sum = quint16(sum + record.*count);
    return sum;
}

quint16 SerialisationModel::totalUpdated() const
{
    return total(&SerialisationLoopRecord::updatedDevices);
}

quint16 SerialisationModel::totalConfigured() const
{
    return total(&SerialisationLoopRecord::configuredDevices);
}

quint16 SerialisationModel::totalNotResponding() const
{
    return total(&SerialisationLoopRecord::notResponding);
}

quint16 SerialisationModel::totalCorrectSerial() const
{
    return total(&SerialisationLoopRecord::correctSerial);
}

quint16 SerialisationModel::totalIncorrectSerial() const
{
    return total(&SerialisationLoopRecord::incorrectSerial);
}

void SerialisationModel::handleSerialisationInitiateResponse(TC::panel_t panel, eSerialisationInitiateStatus status,
                                                             eSerialisationFromFileErrorStatus, quint32,
                                                             QBitArray loops)
{
    m_lastInitiateStatus = status;
    if (panel != m_panel)
        return;
    m_awaitingInitiateReply = false;
    const bool started = status == eInitiatedAllLoops || status == eInitiatedSomeLoops;
    // A refusal leaves no accepted loops, so isComplete does not wait for progress that will not
    // come.
    m_acceptedLoops = started ? loops : QBitArray();
}

void SerialisationModel::handleSerialisationSummaryResponse(
    TC::panel_t panel, TC::channelAddressNumerical_t loop, eSerialisationStatus status,
    eSerialisationProgress progress, quint32 lastInitiated, quint8 configured, quint8 requested, quint8 updated,
    quint8 withoutSerial, quint8 correct, quint8 incorrect, quint8 notResponding, quint8 initialising,
    quint8 schemaErrors, quint8 contentErrors)
{
    if (panel != m_panel)
        return;
    const auto found = m_records->find(loop);
    if (found == m_records->end())
        return;
    SerialisationLoopRecord &record = *found;
    record.status = status;
    record.progress = progress;
    record.configuredDevices = configured;
    record.requestedDevices = requested;
    record.updatedDevices = updated;
    record.devicesWithoutSerial = withoutSerial;
    record.correctSerial = correct;
    record.incorrectSerial = incorrect;
    record.notResponding = notResponding;
    record.initialising = initialising;
    record.lastInitiated = lastInitiated;
    record.schemaErrors = schemaErrors;
    record.contentErrors = contentErrors;
    // From here on the loop's rows show their numbers instead of the unknown text. The record is
    // filled completely before refreshLoop, because a slot may read it during the signal.
    record.valid = true;
    refreshLoop(loop);
}

// Updates just the state and progress of the listed loops. It leaves valid alone, so a loop
// without a summary still shows unknown values, while isComplete already counts the progress
// stored here.
void SerialisationModel::handleSerialisationStatusResponse(TC::panel_t panel,
                                                           QVector<SerialisationServiceStatus> loops)
{
    if (panel != m_panel)
        return;
    for (const SerialisationServiceStatus &entry : qAsConst(loops)) {
        const auto found = m_records->find(entry.loop);
        if (found == m_records->end())
            continue;
        found->status = entry.status;
        found->progress = entry.progress;
        refreshLoop(entry.loop);
    }
}
