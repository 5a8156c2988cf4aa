/*
 * Polls a panel update through SyncClient and lets the reported state steer both the texts and the
 * single key. Each timer tick asks for the overview; its reply sets m_state, then the top message,
 * the progress and the key, and a press of the key acts on that same m_state. Abort and close
 * remove the popup, commit also goes to the main screen, and an error ends the polling and puts
 * AUK_40035 in its place.
 */
#include "screens/popups/AUK_40034.h"

#include "core/SC_Timer.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "screens/popups/AUK_40035.h"
#include "session/PageStack.h"

#include <iterator>

namespace {

constexpr int PollMilliseconds = 1000;

// The top line's message of each update state; later states show the last.
const int StateTopIds[] = {9, 3, 10, 32, 33, 8, 24, 1, 11};

enum State {
    Idle = 0,
    Checking = 1,
    InProgress = 2,
    WaitingForRemote = 3,
    WaitingForCommit = 4,
    Finished = 5,
    StoppedOnError = 6,
    Aborted = 7
};

constexpr int RestartPanelTopId = 23;
constexpr int HeaderLinkPhase1Id = 66;
constexpr int HeaderLinkPhase2Id = 67;
constexpr quint8 SecondControllerType = 6;

constexpr int AbortKeyId = 1;
constexpr int CloseKeyId = 4;
constexpr int RestartKeyId = 11;

constexpr quint8 Abort = 0;
constexpr quint8 Commit = 1;

// Bits of the operation value; progressValueChanged() tests configuration first, so 3 reads as
// configuration.
constexpr int ConfigurationOperation = 1;
constexpr int FirmwareOperation = 2;

int topIdOfState(int state)
{
    // State 7 gives message 1; state 8, any higher one and a negative one give the last, 11.
    const int last = int(std::size(StateTopIds)) - 1;
    return StateTopIds[state >= 0 && state < last ? state : last];
}

bool isAbortable(int state)
{
    return state >= Checking && state <= WaitingForRemote;
}

// One state wider than isAbortable(): in WaitingForCommit the key commits instead of aborting.
bool awaitsTheUser(int state)
{
    return state >= Checking && state <= WaitingForCommit;
}

bool isOver(int state)
{
    return state >= Finished && state <= Aborted;
}

} // namespace

AUK_40034::AUK_40034(QWidget *parent)
    : AUK_40040(parent, false, false)
    , m_timer(SC_Timer::create(this))
{
    setObjectName(QStringLiteral("AUK_40034"));
    setTopMessage(topIdOfState(Idle));
    hideButtons();
    setShadowVisible(false);
    setTitle(tr("_PANEL_UPDATE_POPUPTITLE"));

    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40034::handleRightButtonClick);
    m_timer->setInterval(PollMilliseconds);
    connect(m_timer, &SC_Timer::timeout, this, &AUK_40034::TimerTick);
    // Both connections are kept so that takeErrorPath() can cut them.
    m_replyConnection =
        connect(SyncClient::instance(), &SyncClient::panelUpdateReply, this, &AUK_40034::handlePanelUpdateReply);
    m_overviewConnection = connect(SyncClient::instance(), &SyncClient::panelUpdateOverviewReply, this,
                                   &AUK_40034::handlePanelUpdateOverViewReply);
    m_timer->start();
}

AUK_40034::~AUK_40034()
{
    if (m_timer->isActive())
        m_timer->stop();
}

bool AUK_40034::isHeldOpen() const
{
    return awaitsTheUser(m_state);
}

void AUK_40034::confirmRestart()
{
    // Sends the commit whatever m_state is; the key's own path checks for WaitingForCommit first.
    SyncClient::instance()->sendUpdateProcessControl(Commit);
    leaveForRestart();
}

// Its work ends here: the restart's home screen must not bring it back.
void AUK_40034::leaveForRestart()
{
    PageStack::instance()->remove(this);
    PageStack::instance()->showMainScreen(true);
}

void AUK_40034::progressValueChanged(uint operation, quint8 progress, quint8 CurrOperSeq, quint8 totalOperSeq)
{
    QString copying = tr("_COPYING_POPUPTEXT1BODY") + QLatin1Char(' ');
    if (operation & ConfigurationOperation)
        copying += tr("_CONFIGURATION_POPUPTEXT1BODY");
    else if (operation & FirmwareOperation)
        copying += tr("_FIRMWARE_POPUPTEXT1BODY");
    // Step 2 of 5 at progress 40 adds "2/5" to the middle line and shows "40 %" below.
    copying +=
        QStringLiteral("%1%2%3%4").arg(QStringLiteral(" ")).arg(CurrOperSeq).arg(QStringLiteral("/")).arg(totalOperSeq);
    setMiddleText(copying);
    setBottomText(QString::number(progress) + QStringLiteral(" %"));
}

void AUK_40034::updateDownloadStatus()
{
    if (isAbortable(m_state)) {
        setRightButtonTextById(AbortKeyId);
        setRightButtonVisible(true);
        setShadowVisible(true);
    } else if (m_state == WaitingForCommit) {
        // Replaces the state's own top message, 33, and the progress texts set just before.
        setTopMessage(RestartPanelTopId);
        setMiddleVisible(false);
        setBottomMessage(model::instance()->controllerType() == SecondControllerType ? HeaderLinkPhase2Id
                                                                                     : HeaderLinkPhase1Id);
        setRightButtonTextById(RestartKeyId);
        setRightButtonVisible(true);
    } else if (isOver(m_state)) {
        setRightButtonTextById(CloseKeyId);
        setRightButtonVisible(true);
        setShadowVisible(true);
    }
}

void AUK_40034::TimerTick()
{
    SyncClient::instance()->sendPanelUpdateRequest();
}

void AUK_40034::handlePanelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes errorTyp)
{
    // A reply can come when the stack no longer keeps this popup; it must not start the timer or
    // the error path then.
    if (!PageStack::instance()->keeps(this))
        return;
    if (errorTyp != TESK_CONTEXT::ePanelUpdateSuccess) {
        takeErrorPath(errorTyp);
        return;
    }
    // Asks at once rather than waiting for the next tick.
    SyncClient::instance()->sendPanelUpdateRequest();
    if (!m_timer->isActive())
        m_timer->start();
}

void AUK_40034::handlePanelUpdateOverViewReply(LkSpeak::PanelUpdateOverview panelUpdateOverview)
{
    // Clamped before the cast: 3000000000 does not fit an int and could turn negative; it becomes
    // INT_MAX and shows the last message.
    m_state = int(qMin<quint32>(panelUpdateOverview.state, quint32(INT_MAX)));
    setTopMessage(topIdOfState(m_state));
    if (panelUpdateOverview.error != 0) {
        takeErrorPath(int(qMin<quint32>(panelUpdateOverview.error, quint32(INT_MAX))));
        return;
    }
    progressValueChanged(panelUpdateOverview.valueA, panelUpdateOverview.valueE, quint8(panelUpdateOverview.valueC),
                         quint8(panelUpdateOverview.valueD));
    // Must follow progressValueChanged(), because the commit state hides the middle line and
    // replaces the bottom one.
    updateDownloadStatus();
}

void AUK_40034::handleRightButtonClick()
{
    // The same ranges as in updateDownloadStatus(), so the key does what its label says; in state
    // 0 and in states above 7 a press does nothing.
    if (isAbortable(m_state)) {
        SyncClient::instance()->sendUpdateProcessControl(Abort);
        PageStack::instance()->remove(this);
    } else if (m_state == WaitingForCommit) {
        SyncClient::instance()->sendUpdateProcessControl(Commit);
        leaveForRestart();
    } else if (isOver(m_state)) {
        PageStack::instance()->remove(this);
    }
}

void AUK_40034::takeErrorPath(int code)
{
    if (m_timer->isActive())
        m_timer->stop();
    SyncClient::instance()->sendUpdateProcessControl(Abort);
    // A reply still on its way would otherwise open a second error popup.
    disconnect(m_replyConnection);
    disconnect(m_overviewConnection);
    // The error takes this popup's place over the screen that started the
    // update, never over a fire screen that came meanwhile.
    PageStack *stack = PageStack::instance();
    // Asked before remove(), while the popup still has its place in the stack.
    const QWidget *owner = stack->pageUnder(this);
    stack->remove(this);
    stack->pushFor(owner, new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(code), nullptr));
}
