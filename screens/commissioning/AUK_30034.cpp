/*
 * Shows the IR mode of one panel and lets the engineer turn it on for one loop or for all, or off
 * for all. Mode, loops and value are read from IRserviceHandler when needed, and no copy is kept
 * here. Requests go out through the point manager without changing the summary; the handler's
 * irModeChanged signal then updates the summary, the keys and the loop selector.
 */
#include "screens/commissioning/AUK_30034.h"

#include "core/SC_Timer.h"
#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LoopFilterSelector.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "screens/popups/AUK_40030.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90004Base.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QHBoxLayout>
#include <QStackedWidget>

namespace {

constexpr int IrLinkTitle = 52;
constexpr int DisableIrKey = 12;
constexpr int EnableIrKey = 16;
constexpr int IrLinkConfirmation = 4;
constexpr int SummaryButtonType = 6;

sc_LkPointManagerServices *pointManager()
{
    return SyncClient::instance()->getPointManagerServices();
}

} // namespace

AUK_30034::AUK_30034(quint8 panel, QWidget *parent)
    : AUK_10010(parent)
    , m_filterModel(nullptr, false)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("AUK_30034"));
    SystemStatusZoneScreens::setHeader(this, IrLinkTitle);

    m_filterModel.setLoopListMode(FilterModel::AllLoops);
    // This screen has no panel selector, so the panel is put into the filter model by hand before
    // the loop selector is built on it.
    m_filterModel.selectedPanel = m_panel;
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, this);
    m_loopSelector->setAllEntry(FilterSelector::tr("_ALL_LISTITEM"), TC::cAllLoops);
    addFilterSelector(m_loopSelector);
    buildSummaryPane();

    // Called directly for the starting state, as the handler's signal is connected only further
    // down. In a mode other than Enabled it returns before turning the page, so the lines below do
    // that for each mode.
    irModeChanged(m_panel);
    stackedWidget()->setCurrentIndex(m_summaryPageIndex);
    setFilterLinkVisible(false);
    lozengeBar()->setScrollButtonsVisible(false);
    setHideLozengeBarUntilComplete(false);
    lozengeBar()->show();

    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30034::configureLozengeButtons);
    connect(m_loopSelector, &FilterSelector::activated, this, &AUK_30034::showFilterLink);
    connect(IRserviceHandler::instance(), &IRserviceHandler::irModeChanged, this, &AUK_30034::irModeChanged);
    connect(lozengeBar(), &AUK_90006::leftButtonClicked, this, &AUK_30034::executeLeftSKAction);

    // The frame shows the scroll keys once it is laid out; they stay off
    // until a list needs them.
    SC_Timer *hideScrollKeys = SC_Timer::create(this);
    hideScrollKeys->setSingleShot(true);
    connect(hideScrollKeys, &SC_Timer::timeout, this, &AUK_30034::hideScrollButtons);
    // The timer is needed once. deleteLater lets it go only after its own signal has been
    // delivered.
    connect(hideScrollKeys, &SC_Timer::timeout, hideScrollKeys, &QObject::deleteLater);
    hideScrollKeys->start(HideScrollKeysDelayMs);
}

AUK_30034::~AUK_30034() = default;

// Rows 0 and 1 set up here are the ones that updateSummaryBox fills, with the mode and the
// handler's value. The pane and its page index must exist before irModeChanged runs, as it uses
// both.
void AUK_30034::buildSummaryPane()
{
    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("summaryPage"));
    m_summaryPane = new AUK_90004(container);
    m_summaryPane->setObjectName(QStringLiteral("summaryPane"));
    m_summaryPane->setTitle(tr("_IR_SERVICE_MODE_INFOTITLE"));
    m_summaryPane->setText(QString());
    m_summaryPane->setButtonType(BaseButton::ButtonType(SummaryButtonType));
    m_summaryPane->setBoxType(0);
    m_summaryPane->setEnabledLook(false);
    m_summaryPane->setUseCountersZeroIcon(false);
    m_summaryPane->setMessagesVisible(false);
    m_summaryPane->setMessage(0, tr("_IR_MODE_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_summaryPane->setMessage(1, tr("_IR_ENABLED_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_summaryPane->panelConnected(true, false);
    auto *layout = new QHBoxLayout(container);
    layout->addStretch();
    layout->addWidget(m_summaryPane);
    m_summaryPageIndex = stackedWidget()->addWidget(container);
}

int AUK_30034::irMode() const
{
    return IRserviceHandler::instance()->irMode(m_panel);
}

// While the mode is on, the screen is held on the summary and the loop button is locked, so no
// other loop can be picked until it is off. In other modes the button is freed and the page left
// alone, so an open list stays open.
void AUK_30034::irModeChanged(TC::panel_t panel)
{
    if (panel != m_panel)
        return;
    updateSummaryBox();
    configureLozengeButtons();
    if (irMode() != Enabled) {
        m_loopSelector->button()->setEnabled(true);
        return;
    }
    stackedWidget()->setCurrentIndex(m_summaryPageIndex);
    setFilterLinkVisible(false);
    lozengeBar()->setScrollButtonsVisible(false);
    const QBitArray loops = IRserviceHandler::instance()->irLoops(m_panel);
    // A single loop is named only if exactly one bit is set: loop 3 alone gives 3, loops 1 and 2
    // give cAllLoops. No bit, or a sole bit outside the loop range, also leaves cAllLoops.
    int onlyLoop = TC::cAllLoops;
    if (loops.count(true) == 1) {
        for (int loop = TC::cFirstLoop; loop <= TC::cLastLoop && loop < loops.size(); ++loop) {
            if (loops.testBit(loop)) {
                onlyLoop = loop;
                break;
            }
        }
    }
    m_loopSelector->filterEditor();
    m_loopSelector->selectLoop(quint8(onlyLoop));
    m_loopSelector->button()->setEnabled(false);
}

void AUK_30034::updateSummaryBox()
{
    QString mode;
    switch (irMode()) {
    case Enabled:
        mode = tr("_ENABLED_INFOTEXT");
        break;
    case Disabled:
        mode = tr("_DISABLED_INFOTEXT");
        break;
    case NotAvailable:
        mode = tr("_NOT_AVAILABLE_INFOTEXT");
        break;
    // A value outside the three known modes is shown as a mark of its own and not passed off as
    // one of them.
    default:
        mode = QStringLiteral("!");
        break;
    }
    m_summaryPane->setCounterText(0, mode);
    m_summaryPane->setCounterNumber(1, IRserviceHandler::instance()->irValue(m_panel));
}

// While the mode is off, the key enables it for any chosen row, the all
// row included.
void AUK_30034::configureLozengeButtons()
{
    AUK_90006 *bar = lozengeBar();
    // Turning the mode off needs no chosen loop, so the key is shown whatever the row.
    if (irMode() == Enabled) {
        bar->setLeftButtonTextById(DisableIrKey);
        bar->setLeftButtonVisible(true);
    } else {
        const auto *loops = static_cast<const AUK_90048 *>(m_loopSelector->filterEditor());
        const bool chosen = loops->currentSelectedRow() > 0;
        if (chosen)
            bar->setLeftButtonTextById(EnableIrKey);
        bar->setLeftButtonVisible(chosen);
    }
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
}

// The mode is read again at the press, so the action fits the mode of that moment and not the text
// on the key.
void AUK_30034::executeLeftSKAction()
{
    if (irMode() == Enabled) {
        disableAllLoops();
        return;
    }
    const auto *loops = static_cast<const AUK_90048 *>(m_loopSelector->filterEditor());
    if (loops->currentSelectedRow() == 0)
        return;
    const int loop = m_loopSelector->selectedLoop();
    // The all entry skips the lookup and gets 0, which means no partner. If loop 1 is paired with
    // loop 2, the popup is built with 1 and 2, and nothing is sent until its left button is
    // clicked.
    const quint8 partner =
        loop == TC::cAllLoops ? 0 : LoopDriverConfiguration::instance()->pairedLoop(m_panel, quint8(loop));
    if (partner != 0) {
        auto *confirm = new AUK_40030(IrLinkConfirmation, false, quint8(loop), partner, nullptr);
        connect(confirm, &BasePopup::leftButtonClicked, this, &AUK_30034::enableIR);
        connect(confirm, &BasePopup::rightButtonClicked, confirm, &AUK_40040::cancelClicked);
        PageStack::instance()->push(confirm);
        return;
    }
    enableIR();
}

// Reached from the popup or straight from the key, so an open popup is first taken off the stack.
// The loop is read again here, and nothing is sent if the choice is gone by then.
void AUK_30034::enableIR()
{
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30034"));
    const int loop = m_loopSelector->selectedLoop();
    if (loop == LoopFilterSelector::NoLoop)
        return;
    pointManager()->clearIRLinkMode(m_panel, quint8(loop));
}

// Names all loops whatever the selector shows, so one request covers the panel.
void AUK_30034::disableAllLoops()
{
    pointManager()->setIRLinkMode(m_panel, TC::cAllLoops);
}

// Runs when the loop list is activated, which needs the scroll keys that the summary page goes
// without.
void AUK_30034::showFilterLink()
{
    setFilterLinkVisible(true);
    lozengeBar()->setScrollButtonsVisible(true);
}

void AUK_30034::hideScrollButtons()
{
    lozengeBar()->setScrollButtonsVisible(false);
}
