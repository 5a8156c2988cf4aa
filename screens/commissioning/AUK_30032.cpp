/*
 * Lets an engineer pick a panel and a loop, then sends a shutdown or restart request through an
 * executor handed to a response manager. Both selectors are built on one filter model, which also
 * holds the view mode. Loop changes and selector clicks recompute m_lozengeState, which decides
 * what the left key does, while the middle key swaps the views. A reply is stored on arrival and
 * shown at once if its first value is nonzero; loopOperationFinished swaps the view and shows the
 * stored reply.
 */
#include "screens/commissioning/AUK_30032.h"

#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/LoopShutdownExecutor.h"
#include "screens/commissioning/RestartLoopsExecutor.h"
#include "screens/commissioning/RestartResponseManager.h"
#include "screens/commissioning/ShutdownResponseManager.h"
#include "screens/popups/AUK_40008.h"
#include "screens/popups/AUK_40029.h"
#include "screens/popups/AUK_40059.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QAbstractButton>
#include <QListView>
#include <QSet>
#include <QStandardItemModel>

namespace {

constexpr int LoopShutdownTitle = 54;
constexpr int ShowShutDownLoopsKey = 47;
constexpr int ShutdownLoopKey = 48;
constexpr int ShowEnabledLoopsKey = 45;
constexpr int EnableLoopKey = 18;
constexpr int ClosePopupKey = 4;
// Stands for all shut-down loops at once: showShutDownLoops gives it to the all entry, and
// restartSelectedLoops tests for it before taking the value as a loop number.
constexpr quint8 AllShutDownLoops = 255;

} // namespace

AUK_30032::AUK_30032(int panel, QWidget *parent)
    : AUK_10010(parent)
    , m_filterModel(nullptr, false)
{
    setObjectName(QStringLiteral("AUK_30032"));
    SystemStatusZoneScreens::setHeader(this, LoopShutdownTitle);
    m_filterModel.setLoopListMode(FilterModel::LoopsInService);

    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, this);
    m_loopSelector->setAllEntry(QString(), 0);
    addFilterSelector(m_loopSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonTextById(ShowShutDownLoopsKey);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(false);
    bar->setLeftButtonVisible(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();

    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30032::leftLozengeButtonAction);
    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30032::setLozengeButtonState);
    for (FilterSelector *selector :
         {static_cast<FilterSelector *>(m_panelSelector), static_cast<FilterSelector *>(m_loopSelector)}) {
        if (auto *button = qobject_cast<QAbstractButton *>(selector->button()))
            connect(button, &QAbstractButton::clicked, this, &AUK_30032::anySelectorButtonClicked);
    }
    // Qt runs these two in the order of connection: the left key is hidden first, then
    // setLozengeButtonState shows it again if a loop is chosen. Swapped, the key would stay hidden
    // after a click.
    connect(this, &AUK_30032::anySelectorButtonClicked, this, &AUK_30032::hideLeftLozangeBarButton);
    connect(this, &AUK_30032::anySelectorButtonClicked, this, &AUK_30032::setLozengeButtonState);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30032::toggleDisableEnableLoopSelector);
    connect(SyncClient::instance(), &SyncClient::loopShutdownRestartPktReply, this, &AUK_30032::handleReplyPacket);

    m_panelSelector->selectPanel(quint8(panel));
    // Built only after the panel is set, so that the loops listed belong to that panel.
    rebuildLoops(FilterModel::LoopsInService);
    bar->setMiddleButtonTextById(ShowShutDownLoopsKey);
    bar->setLeftButtonTextById(ShutdownLoopKey);
    m_panelSelector->activate();
    bar->setMiddleButtonVisible(false);
}

AUK_30032::~AUK_30032()
{
    // Ends the manager while the child selectors still exist. The destructor sits in this file
    // because the header only forward declares ResponseManager, and unique_ptr needs the full type
    // to delete it.
    m_responseManager.reset();
}

// The mode goes in before the selector is updated, so that the update meets the new one. Key texts
// are left to the callers.
void AUK_30032::rebuildLoops(int mode)
{
    m_filterModel.setLoopListMode(mode);
    m_loopSelector->updateModel();
}

void AUK_30032::hideLeftLozangeBarButton()
{
    lozengeBar()->setLeftButtonVisible(false);
}

// Derives the state from the selected panel, the view mode and whether that mode's list has rows.
// In shut-down mode, two rows give RestartLoops and none gives NoLoopShutDown.
void AUK_30032::setLozengeButtonState()
{
    AUK_90006 *bar = lozengeBar();
    bar->setScrollButtonsVisible(true);
    const auto *loops = static_cast<const AUK_90048 *>(m_loopSelector->filterEditor());
    // Row 0 means that no loop is chosen, so the left key has nothing to act on.
    const int row = loops->currentSelectedRow();
    quint8 panel = 0;
    if (!m_panelSelector->selectedPanel(&panel)) {
        m_lozengeState = ShutdownLoop;
        bar->setLeftButtonVisible(false);
        bar->setMiddleButtonVisible(false);
    } else {
        bar->setMiddleButtonVisible(true);
        if (m_filterModel.loopListMode() == FilterModel::ShutDownLoops) {
            if (m_filterModel.shutDownLoopsModel()->rowCount() == 0) {
                m_lozengeState = NoLoopShutDown;
            } else {
                m_lozengeState = RestartLoops;
                bar->setLeftButtonVisible(row != 0);
            }
        } else if (m_filterModel.loopsModel()->rowCount() == 0) {
            m_lozengeState = NoLoopInService;
        } else {
            m_lozengeState = ShutdownLoop;
            bar->setLeftButtonVisible(row != 0);
        }
    }
    // Comes last to override the branches above: while the panel list is in front, there is no
    // loop view to swap.
    if (m_panelSelector->isCurrent())
        bar->setMiddleButtonVisible(false);
}

// Acts on the state last stored by setLozengeButtonState and does not look at the lists again, so
// that method has to run after the lists change.
void AUK_30032::leftLozengeButtonAction()
{
    AUK_90006 *bar = lozengeBar();
    switch (m_lozengeState) {
    case ShutdownLoop:
        shutdownSelectedLoop();
        return;
    // With nothing to shut down, the key turns to the other list and sends no request.
    case NoLoopInService:
        rebuildLoops(FilterModel::ShutDownLoops);
        bar->setMiddleButtonTextById(ShowEnabledLoopsKey);
        bar->setLeftButtonTextById(EnableLoopKey);
        return;
    case NoLoopShutDown:
        rebuildLoops(FilterModel::LoopsInService);
        bar->setMiddleButtonTextById(ShowShutDownLoopsKey);
        bar->setLeftButtonTextById(ShutdownLoopKey);
        return;
    case RestartLoops:
        restartSelectedLoops();
        return;
    default:
        return;
    }
}

void AUK_30032::showLoopsInService()
{
    m_loopSelector->setAllEntry(QString(), 0);
    rebuildLoops(FilterModel::LoopsInService);
    lozengeBar()->setMiddleButtonTextById(ShowShutDownLoopsKey);
    lozengeBar()->setLeftButtonTextById(ShutdownLoopKey);
    m_showingShutDownLoops = false;
}

void AUK_30032::showShutDownLoops()
{
    m_loopSelector->setAllEntry(FilterSelector::tr("_ALL_LISTITEM"), AllShutDownLoops);
    rebuildLoops(FilterModel::ShutDownLoops);
    lozengeBar()->setMiddleButtonTextById(ShowEnabledLoopsKey);
    lozengeBar()->setLeftButtonTextById(EnableLoopKey);
    m_showingShutDownLoops = true;
}

// Swaps the view, rebuilds the lists and only then works out the keys, which depend on the row
// counts and the chosen row.
void AUK_30032::toggleDisableEnableLoopSelector()
{
    if (m_showingShutDownLoops)
        showLoopsInService();
    else
        showShutDownLoops();
    refreshLoopModels();
    // The refreshed lists may have lost the loop chosen before (a loop shut
    // down leaves the loops in service): its button must not keep naming it,
    // nor a key stay to act on it.
    const auto *loops = static_cast<const AUK_90048 *>(m_loopSelector->filterEditor());
    if (loops->currentSelectedRow() == 0)
        m_loopSelector->reset(false);
    setLozengeButtonState();
}

// Rebuilds both lists, as a finished request moves a loop from one to the other. rebuildLoops
// overwrites the mode, so it is saved first and its list is built last: in shut-down mode the
// order is shut-down, in service, shut-down.
void AUK_30032::refreshLoopModels()
{
    const int mode = m_filterModel.loopListMode();
    rebuildLoops(FilterModel::ShutDownLoops);
    rebuildLoops(FilterModel::LoopsInService);
    rebuildLoops(mode);
}

void AUK_30032::shutdownSelectedLoop()
{
    // Kept for showResultPopup, which passes it on together with the reply.
    m_lastWasShutdown = true;
    const int loop = m_loopSelector->selectedLoop();
    if (loop == LoopFilterSelector::NoLoop)
        return;
    auto *popup = new AUK_40029(nullptr);
    popup->setRightButtonTextById(ClosePopupKey);
    popup->setMessage(AUK_40029::LoopShuttingDown);
    auto *executor = new LoopShutdownExecutor(m_filterModel.selectedPanel, loop);
    // The new manager is built before the assignment destroys the old one, so for a moment both
    // exist.
    m_responseManager = std::make_unique<ShutdownResponseManager>(executor, popup, this, nullptr);
}

// Turns the chosen row into a set of loop numbers: one for an ordinary row, the whole list for the
// all entry. The size of the set is the count given to the progress popup.
void AUK_30032::restartSelectedLoops()
{
    m_lastWasShutdown = false;
    const auto *loops = static_cast<const AUK_90048 *>(m_loopSelector->filterEditor());
    const QModelIndexList chosen = loops->listView()->selectionModel()->selectedIndexes();
    if (chosen.isEmpty()) {
        refreshLoopModels();
        return;
    }
    QSet<int> toRestart;
    const uint first = chosen.first().data(FilteredRoles::LoopRole).toUInt();
    if (first == AllShutDownLoops) {
        m_allLoops = true;
        const QStandardItemModel *shutDown = m_filterModel.shutDownLoopsModel();
        // Row 0 is left out, so a model of four rows gives the loops of rows 1 to 3, and a single
        // row gives an empty set.
        for (int row = 1; row < shutDown->rowCount(); ++row)
            toRestart.insert(int(shutDown->index(row, 0).data(FilteredRoles::LoopRole).toUInt()));
    } else {
        m_allLoops = false;
        toRestart.insert(int(first));
    }
    auto *popup = new AUK_40008(toRestart.size(), tr("_LOOP_RESTART_IN_PROGRESS_POPUPTITLE"),
                                tr("_NUMBER_OF_RESTARTED_LOOPS_214_17_INFOTEXTSTYLE"), nullptr);
    // The popup has not been handed to a manager yet, so it must be deleted here when there is
    // nothing to restart.
    if (toRestart.isEmpty()) {
        delete popup;
        return;
    }
    auto *executor = new RestartLoopsExecutor(m_filterModel.selectedPanel, toRestart);
    m_responseManager = std::make_unique<RestartResponseManager>(executor, popup, this, nullptr);
}

// Keeps a copy, since the result may be shown later, when the argument is gone.
void AUK_30032::handleReplyPacket(LoopShutdownRestartReply &reply)
{
    m_lastReply = reply;
    if (m_lastReply.first != 0)
        showResultPopup();
}

void AUK_30032::showResultPopup()
{
    PageStack::instance()->pushFor(this, new AUK_40059(m_lastWasShutdown, m_allLoops, m_lastReply));
    // Cleared only after the popup has been built with it. shutdownSelectedLoop does not set this
    // flag, so a value left over would reach its result too.
    m_allLoops = false;
}

// The swap goes first, so that the lists and keys are up to date beneath the result popup.
void AUK_30032::loopOperationFinished()
{
    toggleDisableEnableLoopSelector();
    showResultPopup();
}
