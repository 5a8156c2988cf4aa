/*
 * Puts four start buttons, a status pane and a soft-key bar on one page and keeps them in step
 * with WalkTestHandler. The constructor builds the widgets first, then connects them, and calls
 * the update slots once itself so that the first picture does not wait for a signal. The counters
 * and the kill key follow the handler's summary signal, while the start buttons are polled by a
 * timer because they also depend on the fire state. Starting a test only pushes another page on
 * PageStack. Killing goes through a confirming popup before a stop is requested for all panels.
 */
#include "screens/commissioning/AUK_30061.h"

#include "core/SC_Timer.h"
#include "core/TCTypes.h"
#include "paneldata/WalkTestHandler.h"
#include "screens/commissioning/AUK_30062.h"
#include "screens/commissioning/AUK_30063.h"
#include "screens/commissioning/AUK_30065.h"
#include "screens/commissioning/AUK_30095.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40027.h"
#include "screens/popups/AUK_40040.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/BaseButton.h"
#include "widgets/TextIds.h"
#include "widgets/WalkTestIcons.h"

#include <QCoreApplication>
#include <QVariant>

namespace {

constexpr int AllText = 3;
constexpr int ZoneText = 75;
constexpr int MultiZoneText = 41;
constexpr int PointText = 45;
constexpr int SummaryKey = 53;
constexpr int KillKey = 25;
constexpr int RefreshMs = 2000;
// Cap for the zone and active counters in the pane: a total of 12000 is shown as 9999.
constexpr int MaxShownCount = 9999;
constexpr int KillWarningTop = 12;
constexpr int KillWarningMiddle = 10;
constexpr int KillWarningBottom = 34;

// These numbers address the pane's rows twice, in buildPane() for the label and in
// updateActiveCounter() for the count, so both must use the same value for a count to stand beside
// its own label.
enum PaneRow { WalkTestsRow = 0, ZonesRow = 1, ActiveRow = 2 };

// The bottom message of a refused walk-test command, by the controller's
// reason; 0 for a reason the panel does not report.
int refusalMessage(int status)
{
    // Entry 0 belongs to status 1, so status 3 reads Messages[2] and gives 122; statuses 2 and 4
    // share message 115. The upper bound in the test below is the table's length and must change
    // with it, or the index runs past the end.
    static constexpr int Messages[] = {116, 115, 122, 115, 118, 121, 119, 120, 123};
    return status >= 1 && status <= 9 ? Messages[status - 1] : 0;
}

} // namespace

AUK_30061::AUK_30061(QWidget *parent)
    : AUK_90001A(parent)
    , m_refreshTimer(SC_Timer::create(this))
{
    setObjectName(QStringLiteral("AUK_30061"));
    resize(640, 480);
    setEnabled(true);
    setWalkTestIcons(this);
    m_zoneButton = addMenuIconButton(this, "WalkTestZoneButton", "AUK_80080_zone_lrg_white.png", ZoneText);
    // The pane has to exist before updateActiveCounter() is called further down, because that slot
    // writes its counters through m_currentStatus.
    buildPane();
    m_allButton = addMenuIconButton(this, "WalkTestAllButton", "AUK_80201_walk_lrg_white.png", AllText);
    m_pointButton = addMenuIconButton(this, "WalkTestPointButton", "AUK_80073_snglpnt_lrg_white.png", PointText);
    m_multiZoneButton =
        addMenuIconButton(this, "WalkTestMultiZoneButton", "AUK_80298_multizone_lrg_white.png", MultiZoneText);
    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setLeftButtonText(QString());
    m_lozengeBar->setMiddleButtonText(QString());

    setTitleById(TextIds::HeaderTitle::WalkTest);
    m_lozengeBar->setRightButtonTextById(SummaryKey);
    m_lozengeBar->setMiddleButtonTextById(KillKey);
    // Hidden while the page is being built; setKillButtonVisibility() at the end of the
    // constructor decides from the handler whether the key appears.
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(true);
    updateActiveCounter();

    connect(m_allButton, &BaseButton::clicked, this, &AUK_30061::showWalkTestAllScreen);
    connect(m_zoneButton, &BaseButton::clicked, this, &AUK_30061::showWalkTestZoneScreen);
    connect(m_multiZoneButton, &BaseButton::clicked, this, &AUK_30061::showWalkTestMultiZoneScreen);
    connect(m_pointButton, &BaseButton::clicked, this, &AUK_30061::showWalkTestPointScreen);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30061::showWalkTestSummaryScreen);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30061::killButtonClicked);
    WalkTestHandler *handler = WalkTestHandler::instance();
    // Both slots read the handler afresh and share no result, so it does not matter which of them
    // runs first.
    connect(handler, &WalkTestHandler::walkTestSummaryChanged, this, &AUK_30061::updateActiveCounter);
    connect(handler, &WalkTestHandler::walkTestSummaryChanged, this, &AUK_30061::setKillButtonVisibility);
    connect(handler, &WalkTestHandler::walkTestAnswered, this, &AUK_30061::walkTestStatus);
    m_pointButton->show();
    arrangeIconButtons();
    // Called directly because the first timeout comes only after RefreshMs; without it the start
    // buttons would ignore a running test or a fire for the first two seconds.
    updateWalktestState();
    connect(m_refreshTimer, &SC_Timer::timeout, this, &AUK_30061::updateWalktestState);
    m_refreshTimer->start(RefreshMs);
    setKillButtonVisibility();
}

AUK_30061::~AUK_30061()
{
    // Ends the polling before the base class takes the page and its widgets apart.
    m_refreshTimer->stop();
}

void AUK_30061::buildPane()
{
    m_currentStatus = new AUK_90004(this);
    m_currentStatus->setObjectName(QStringLiteral("CurrentStatus"));
    m_currentStatus->setGeometry(429, 43, 210, 338);
    m_currentStatus->setEnabledLook(false);
    m_currentStatus->setLight(true);
    m_currentStatus->setUseCountersZeroIcon(false);
    m_currentStatus->setMessagesVisible(false);
    m_currentStatus->setProperty("disabled", true);
    // The title is looked up in this class's translation context, but the texts below are looked
    // up in that of AUK_90004. Moving a key from one to the other would leave it untranslated.
    m_currentStatus->setTitle(tr("_CURRENT_INFOTITLE"));
    m_currentStatus->panelConnected(true, false);
    m_currentStatus->setText(AUK_90004::tr("_BEFORE_COMMENCING_WALK_TEST_INFOMSG"));
    m_currentStatus->setNoteText(AUK_90004::tr("_WALK_TEST_SUMMARY_UPDATES_INFOMSG"));
    m_currentStatus->setMessage(WalkTestsRow, AUK_90004::tr("_WALK_TESTS_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_currentStatus->setMessage(ZonesRow, AUK_90004::tr("_ZONES_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_currentStatus->setMessage(ActiveRow, AUK_90004::tr("_ACTIVE_INFOITEM"), AUK_90004Base::LabelAndCount);
}

void AUK_30061::showWalkTestAllScreen()
{
    PageStack::instance()->push(new AUK_30062(nullptr));
}

void AUK_30061::showWalkTestZoneScreen()
{
    PageStack::instance()->push(new AUK_30063(true, nullptr));
}

// The same screen as by zone: it takes several zones either way.
void AUK_30061::showWalkTestMultiZoneScreen()
{
    PageStack::instance()->push(new AUK_30063(true, nullptr));
}

void AUK_30061::showWalkTestPointScreen()
{
    PageStack::instance()->push(new AUK_30095(nullptr));
}

void AUK_30061::showWalkTestSummaryScreen()
{
    PageStack::instance()->push(new AUK_30065(nullptr));
}

void AUK_30061::updateActiveCounter()
{
    const WalkTestHandler *handler = WalkTestHandler::instance();
    // The number of nodes goes in as it is; only the two totals below are cut to MaxShownCount.
    m_currentStatus->setCounterNumber(WalkTestsRow, handler->getNodesInWalkTest());
    m_currentStatus->setCounterNumber(ZonesRow, qMin(int(handler->totalZoneCount()), MaxShownCount));
    m_currentStatus->setCounterNumber(ActiveRow, qMin(int(handler->totalCounter6()), MaxShownCount));
    // Set before updatePageStatus(), so that the page status is worked out with the new activity
    // and not with that of the previous summary.
    m_yellowOnPanelActivity = handler->isWalkTestActive();
    updatePageStatus();
}

void AUK_30061::updateWalktestState()
{
    // A start needs both conditions: no node selected in the handler and no active fire. With
    // either one broken all four buttons are disabled together, and they come back at the next
    // timer tick after both hold again.
    const bool free = WalkTestHandler::instance()->getCurrentNode() == WalkTestHandler::NoNode
                      && !SystemState::instance()->isFireActive();
    for (AUK_90002 *button : {m_allButton, m_zoneButton, m_multiZoneButton, m_pointButton})
        button->setEnabled(free);
}

void AUK_30061::setKillButtonVisibility()
{
    // This goes by the number of nodes in walk test, not by the selected node as the start buttons
    // do, so the kill key and the start buttons can change independently.
    m_lozengeBar->setMiddleButtonVisible(WalkTestHandler::instance()->getNodesInWalkTest() != 0);
}

void AUK_30061::killButtonClicked()
{
    // Nothing is stopped here. The left key of the popup leads to killPopupOkClicked(), which
    // sends the stop, and the right key only returns to this page.
    auto *popup = new AUK_40040(nullptr, false, true);
    popup->setTopMessage(KillWarningTop);
    popup->setMiddleMessage(KillWarningMiddle, true);
    popup->setBottomMessage(KillWarningBottom);
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30061::killPopupOkClicked);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30061::killPopupCancelClicked);
    PageStack::instance()->push(popup);
}

void AUK_30061::killPopupOkClicked()
{
    // The stack is unwound by object name, so the name set in the constructor must stay unique to
    // this page and must not change while it is open. The popup is taken down before the stop is
    // requested.
    PageStack::instance()->popNonMatching(objectName());
    WalkTestHandler::instance()->requestStop(TC::cAllPanels);
}

void AUK_30061::killPopupCancelClicked()
{
    PageStack::instance()->popNonMatching(objectName());
}

void AUK_30061::walkTestStatus(eAckResponse status)
{
    // The slot gets successful answers as well as refusals. A status outside 1 to 9 maps to 0 and
    // ends here without a popup.
    const int message = refusalMessage(status);
    if (message == 0)
        return;
    auto *popup = new AUK_40027(tr("_WALKTEST_ERROR_POPUPTITLE"), message, false);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30061::closeAckPopup);
    // Held in a QPointer, which turns null when the popup is destroyed elsewhere, so
    // closeAckPopup() can tell that there is nothing left to remove.
    m_ackPopup = popup;
    // The refusal comes once the operator has gone on from the start screen
    // to the walk test's summary; never over a fire screen.
    PageStack::instance()->pushBehindFire(popup);
}

void AUK_30061::closeAckPopup()
{
    // The popup itself: a page pushed over it meanwhile (a fire) stays.
    if (m_ackPopup)
        PageStack::instance()->remove(m_ackPopup);
}
