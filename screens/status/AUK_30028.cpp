/*
 * Shows a single list of a loop scan as cards, with one list button and a key bar. The card in the
 * centre of the view is what the left key acts on, so its visibility is worked out again after
 * each scroll. Printing takes one of two ways, chosen by a panel option: a request to the panel,
 * or the base class's print with the list as its model.
 */
#include "screens/status/AUK_30028.h"

#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/JumpToCard.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "screens/popups/AUK_40009.h"
#include "screens/status/EventsSummaryCommon.h"
#include "screens/status/LoopScanScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QVBoxLayout>

namespace {

using namespace LoopScanScreens;

constexpr int LoopScanPrinterOption = 9;
// The selection popup's type of a loop scan list.
constexpr int LoopScanAction = 5;

} // namespace

AUK_30028::AUK_30028(int accessLevel, int userLevel, quint8 panel, quint8 loop, int list,
                     QSharedPointer<SystemStatusLoopSnapshotModel> model, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_panel(panel)
    , m_loop(loop)
    , m_listModel(std::move(model))
{
    setObjectName(QStringLiteral("AUK_30028"));
    setHeader(this);
    setCounterTitle(counterTitle(panel, loop));
    m_viewer = std::make_unique<EventsSummaryViewer>(listCaption(list), &m_buttonGroup, this, PointsKind);
    m_viewer->setModel(m_listModel.data(), &m_cardDelegate, true);
    // The count is taken once, when the page is built; a missing model gives 0.
    m_viewer->button()->setButtonValue(QString::number(m_listModel ? m_listModel->rowCount() : 0));
    m_jumpToCard = std::make_unique<JumpToCard>(EventsSummaryCommon::cardViewOf(m_viewer.get()));
    // The single button sits on the row its list's button had.
    for (int gap = 0; gap < list && gap < ListCount; ++gap)
        addButtonSpacing(ButtonSpacing);
    addViewer(m_viewer.get());
    m_buttonLayout->activate();
    m_viewer->activate();
    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30028::enableDisableClicked);
    bar->show();
    bar->setLeftButtonTextById(DisableOnKey);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonTextById(model::instance()->isPanelOptionSet(LoopScanPrinterOption) ? PrintKey : SaveKey);
    connect(m_viewer.get(), &EventsSummaryViewer::listScrolled, this, &AUK_30028::setLeftButtonVisibility);
    // No scroll has happened yet, so the key's first state is set by hand.
    setLeftButtonVisibility();
}

AUK_30028::~AUK_30028()
{
    // The jump works on the viewer's cards: it goes first.
    m_jumpToCard.reset();
}

void AUK_30028::setLeftButtonVisibility()
{
    const QModelIndex card = EventsSummaryCommon::centreCard(m_viewer.get());
    lozengeBar()->setLeftButtonVisible(card.isValid() && isDisableActionAllowed(true));
}

void AUK_30028::enableDisableClicked()
{
    const QModelIndex card = EventsSummaryCommon::centreCard(m_viewer.get());
    if (!card.isValid())
        return;
    // A persistent index follows its row when rows are inserted or removed while the popup is
    // open; a plain one could end up pointing at another point.
    PageStack::instance()->push(
        new AUK_40009(LoopScanAction, QPersistentModelIndex(card), true, -1, TC::eAllFaults, nullptr));
}

// With the option set, the request carries panel and loop but not which list is shown. Otherwise
// the list is wrapped as a printable model, which must be set before the base class prints;
// without a list nothing happens.
void AUK_30028::print()
{
    if (model::instance()->isPanelOptionSet(LoopScanPrinterOption)) {
        SyncClient::instance()->sendPrintReportLoopPointCounters(m_panel, m_loop, 0);
        return;
    }
    if (!m_listModel)
        return;
    setPrintableModel(QSharedPointer<PrintableModel>::create(m_listModel, true));
    AUK_10014::print();
}
