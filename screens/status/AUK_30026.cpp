/*
 * Lets the operator pick a panel and a loop, scan the loop and read counts of its points. A new
 * filter choice returns to the selecting view, and the left key starts a scan, with a confirmation
 * first if the loop is paired. scan() clears the scan bucket and sends the request; bucket, map
 * and configuration updates refill the snapshot models and the summary rows, and scanCompleted()
 * switches the page to that summary. Until the first press of the scan key, m_ready holds these
 * updates back. The middle key opens a further page on the same models.
 */
#include "screens/status/AUK_30026.h"

#include "core/BucketMaster.h"
#include "core/DataMapPages.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/LoopStatusModels.h"
#include "pointmodels/LoopStatusTexts.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "screens/popups/AUK_40030.h"
#include "screens/status/AUK_30027.h"
#include "screens/status/LoopScanScreens.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"
#include "widgets/TextIds.h"

#include <QCoreApplication>
#include <QStackedWidget>

using namespace LoopScanScreens;

namespace {

constexpr int LoopStatusTitleId = 55;
constexpr int LabelAndCount = 1000;
constexpr int PairConfirmation = 6;
constexpr int ScanWait = 3;

// The index in this array is the row passed to setMessage(), while updateSummaries() fills the
// rows through separate row constants, so both have to keep the same order.
const char *const RowLabels[] = {
    QT_TRANSLATE_NOOP("AUK_30026", "_CONFIGURED_INFOTEXT"),
    QT_TRANSLATE_NOOP("AUK_30026", "_UNCONFIGURED_INFOTEXT"),
    QT_TRANSLATE_NOOP("AUK_30026", "_NOT_RESPONDING_INFOTEXT"),
    QT_TRANSLATE_NOOP("AUK_30026", "_HW_DISABLES_INFOTEXT"),
    QT_TRANSLATE_NOOP("AUK_30026", "_LOOP_STATUS_INFOTEXT"),
};

} // namespace

AUK_30026::AUK_30026(int accessLevel, int userLevel, QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_panelSelector(nullptr)
    , m_loopSelector(nullptr)
    , m_accessLevel(accessLevel)
    , m_userLevel(userLevel)
{
    setObjectName(QStringLiteral("AUK_30026"));
    for (LoopList &list : m_snapshotModels)
        list.reset(new SystemStatusLoopSnapshotModel(nullptr));
    SystemStatusZoneScreens::setHeader(this, LoopStatusTitleId);

    // The panels are loaded before the two selectors are built on this shared filter model.
    m_filterModel.fillPanels();
    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), true, this);
    m_loopSelector->setAllEntry(QString(), 0);
    addFilterSelector(m_panelSelector);
    addFilterSelector(m_loopSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(TextIds::SoftKey::Scan);
    bar->setMiddleButtonTextById(ViewKey);
    stackedWidget()->show();
    bar->setScrollButtonsVisible(true);
    summaryStatus()->hide();
    bar->hide();
    setFilterLinkVisible(true);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);

    AUK_90004 *pane = summaryStatus();
    for (int row = 0; row < int(std::size(RowLabels)); ++row)
        pane->setMessage(row, QCoreApplication::translate("AUK_30026", RowLabels[row]), LabelAndCount);
    pane->setText(QString());
    pane->setTitle(QCoreApplication::translate("AUK_30026", "_LOOP_SUMMARY_INFOTITLE"));
    pane->setTallCountersBox(true);
    pane->setUseCountersZeroIcon(false);
    pane->setMessagesVisible(false);

    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30026::initialiseScan);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30026::view);
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_30026::panelChanged);
    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30026::loopChanged);
    BucketMaster *store = BucketMaster::instance();
    store->connectBucketUpdated(LoopScanKeys::Bucket, this, [this] { updateSummaries(); });
    PointDataMapsConfiguration::instance()->connectMapUpdated(DataMapPages::FirePoints, this, [this] { updateSummaries(); });
    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
            &AUK_30026::updateSummaries);
    connect(SyncClient::instance(), &SyncClient::loopScanCompleted, this, &AUK_30026::scanCompleted);
    store->connectBucketUpdated(LoopScanKeys::Bucket, this, [this] { updateModels(); });

    // Done after the connections, so a change of value it causes reaches panelChanged(). That slot
    // hides the bar, which is why the bar is shown last.
    m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
}

AUK_30026::~AUK_30026() = default;

// Leaves the outputs untouched when it returns false. The range test guards the narrowing to
// quint8: 256 would become 0.
bool AUK_30026::chosenLoop(quint8 *panel, quint8 *loop) const
{
    const int chosen = m_loopSelector->selectedLoop();
    if (chosen == LoopFilterSelector::NoLoop || chosen < 0 || chosen > 255)
        return false;
    *panel = m_filterModel.selectedPanel;
    *loop = quint8(chosen);
    return true;
}

void AUK_30026::showSelecting(bool lozengeBarVisible)
{
    stackedWidget()->show();
    lozengeBar()->setScrollButtonsVisible(true);
    summaryStatus()->hide();
    lozengeBar()->setVisible(lozengeBarVisible);
    setFilterLinkVisible(true);
}

void AUK_30026::panelChanged(int)
{
    showSelecting(false);
    lozengeBar()->setLeftButtonVisible(false);
}

void AUK_30026::loopChanged(int)
{
    updateSummaries();
    showSelecting(true);
    lozengeBar()->setLeftButtonVisible(true);
    // Idle keeps a late answer to an earlier scan from opening the summary, because
    // scanCompleted() does that only in the ScanCompleted state.
    m_scanState = Idle;
    lozengeBar()->setMiddleButtonVisible(false);
}

void AUK_30026::initialiseScan()
{
    quint8 panel = 0;
    quint8 loop = 0;
    if (!chosenLoop(&panel, &loop))
        return;
    m_ready = true;
    const quint8 partner = LoopDriverConfiguration::instance()->pairedLoop(panel, loop);
    // Zero stands for no partner, and the scan starts directly. Otherwise the popup's left key
    // starts it, and scan() reads the chosen loop again.
    if (partner == 0) {
        scan();
        return;
    }
    closeScanPopups();
    m_pairConfirmation = new AUK_40030(PairConfirmation, false, loop, partner, nullptr);
    connect(m_pairConfirmation, &AUK_40040::leftButtonClicked, this, &AUK_30026::scan);
    connect(m_pairConfirmation, &AUK_40040::rightButtonClicked, m_pairConfirmation.data(), &AUK_40040::cancelClicked);
    PageStack::instance()->push(m_pairConfirmation);
}

void AUK_30026::scan()
{
    quint8 panel = 0;
    quint8 loop = 0;
    if (!chosenLoop(&panel, &loop))
        return;
    // Loop and state are recorded before the request is sent, so an answer finds them however soon
    // it comes. The bucket is cleared before the request too, so old results are not mixed with
    // the new scan.
    m_scannedLoop = loop;
    m_scanState = ScanRequested;
    SyncClient *client = SyncClient::instance();
    client->emitBucketCommand({BucketCmd::ClearBucket, LoopScanKeys::Bucket, QString(), QString()});
    client->sendLoopPointCountersSnapshotRequest(panel, loop);
    if (m_scanWait)
        PageStack::instance()->remove(m_scanWait);
    m_scanWait = new AUK_40030(ScanWait, true, 0, 0, nullptr);
    PageStack::instance()->push(m_scanWait);
}

void AUK_30026::scanCompleted(TC::channelAddressNumerical_t address, bool completed)
{
    if (!m_ready)
        return;
    if (m_scanState == ScanRequested)
        m_scanState = ScanCompleted;
    if (address != m_scannedLoop)
        return;
    // A scan the panel stopped or could not run found nothing: the page
    // stays on the choice, so an emptied bucket is never shown as the
    // loop's counts.
    if (!completed) {
        m_scanState = Idle;
        closeScanPopups();
        return;
    }
    lozengeBar()->setMiddleButtonVisible(true);
    if (m_scanState == ScanCompleted) {
        // Reverses what showSelecting() set up. The numbers are not written here; they come
        // through updateSummaries() on the bucket signal.
        stackedWidget()->hide();
        lozengeBar()->setScrollButtonsVisible(false);
        summaryStatus()->show();
        lozengeBar()->show();
        setFilterLinkVisible(false);
    }
    closeScanPopups();
}

void AUK_30026::closeScanPopups()
{
    PageStack *stack = PageStack::instance();
    // A QPointer turns null when its popup has been deleted elsewhere, so only a popup that still
    // exists is taken off the stack. Clearing both pointers makes a second call do nothing.
    for (QPointer<AUK_40030> *popup : {&m_scanWait, &m_pairConfirmation}) {
        if (*popup)
            stack->remove(*popup);
        *popup = nullptr;
    }
}

// Refills the existing model objects in place, the same ones that view() hands to the next page.
void AUK_30026::updateModels()
{
    quint8 panel = 0;
    quint8 loop = 0;
    if (!m_ready || !chosenLoop(&panel, &loop))
        return;
    buildLoopStatusModels(panel, loop, m_snapshotModels[All].data(), m_snapshotModels[Responding].data(),
                          m_snapshotModels[NotResponding].data(), m_snapshotModels[Isolators].data());
    // Clamped before the cast to 8 bits: 300 points are stored as 255, where a bare cast would
    // give 44. updateSummaries() shows the full number.
    m_loopSnapshot.configuredPoints = quint8(qBound(0, countLoopPoints(panel, loop), 255));
    loopResponseCounts(panel, loop, &m_loopSnapshot.responseCounts);
    m_loopSnapshot.isolators = countLoopIsolators(panel, loop);
}

void AUK_30026::updateSummaries()
{
    quint8 panel = 0;
    quint8 loop = 0;
    if (!m_ready || !chosenLoop(&panel, &loop))
        return;
    // Comes first, since the rows below count the models it fills.
    updateModels();
    AUK_90004 *pane = summaryStatus();
    const int configured = countLoopPoints(panel, loop);
    pane->setCounterNumber(ConfiguredRow, configured);
    // Rows of the full list beyond the configured points: 40 rows against 37 configured give 3.
    pane->setCounterNumber(UnconfiguredRow, m_snapshotModels[All]->rowCount() - configured);
    pane->setCounterNumber(NotRespondingRow, m_snapshotModels[NotResponding]->rowCount());
    pane->setCounterNumber(HardwareDisablesRow, m_snapshotModels[Isolators]->rowCount());
    pane->setCounterText(LoopStateRow, loopStateText(panel, loop));
    pane->setText(loopScanTimeText(panel, loop));
}

void AUK_30026::view()
{
    quint8 panel = 0;
    quint8 loop = 0;
    if (!chosenLoop(&panel, &loop))
        return;
    // The new page receives the address of m_loopSnapshot, a member of this page, so this page has
    // to stay alive while that one uses it.
    PageStack::instance()->push(new AUK_30027(m_accessLevel, m_userLevel, panel, loop, m_snapshotModels[All],
                                              m_snapshotModels[Responding], m_snapshotModels[NotResponding],
                                              m_snapshotModels[Isolators], &m_loopSnapshot, nullptr));
}
