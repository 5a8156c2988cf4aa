/*
 * Picks the title, warning and general line of a countdown from its kind and turns the remaining
 * seconds into text. The constructor fills the popup through updateLanguage(), which runs again
 * whenever TeskGlobalConfig signals a language change, so what depends on the kind belongs there.
 * The time comes in separately through showTimeLeft().
 */
#include "screens/popups/AUK_40026.h"

#include "core/TeskGlobalConfig.h"
#include "pointmodels/model.h"
#include "session/PageStack.h"
#include "widgets/PopupKeyIds.h"

namespace {

enum CountdownKind { FireReset = 0, TimeRemaining = 1, PanelSync = 2, StartupLogOnWait = 3 };

// Warnings are numbered apart from the kinds: kind 3 takes warning 1, so m_kind must not be passed
// on as a warning.
enum WarningKind { FireResetWarning = 0, PanelInitWarning = 1, PanelSyncWarning = 2 };
enum GeneralKind { StartupWaitGeneral = 0, TimeRemainingGeneral = 1 };


} // namespace

AUK_40026::AUK_40026(int kind, QWidget *parent)
    : AUK_40060(parent)
    , m_kind(kind)
{
    updateLanguage();
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40026::cancelClicked);
    connect(TeskGlobalConfig::instance(), &TeskGlobalConfig::updateLanguage, this, &AUK_40026::updateLanguage);
}

void AUK_40026::updateLanguage()
{
    // Set for every kind first; only the start-up wait replaces it below. Kind 1 ends in default
    // and gets no title or warning here.
    setGeneralText(TimeRemainingGeneral);
    switch (m_kind) {
    case FireReset:
        setTitle(tr("_FIRE_RESET_IN_PROGRESS_POPUPTITLE"));
        setWarningText(FireResetWarning);
        break;
    case PanelSync:
        setTitle(tr("_PANEL_SYNC_IN_PROGRESS_POPUPTITLE"));
        setWarningText(PanelSyncWarning);
        break;
    case StartupLogOnWait:
        setTitle(tr("_PANEL_STARTUP_WAIT_LOGIN_RESPONSE_POPUPTITLE"));
        setWarningText(PanelInitWarning);
        setGeneralText(StartupWaitGeneral);
        setTimeVisible(false);
        setRightButtonTextById(CancelPopupKeyId);
        setRightButtonVisible(true);
        setShadowVisible(true);
        break;
    default:
        break;
    }
}

// Minutes and seconds, each at least two digits: 6000 s show as 100:00.
void AUK_40026::showTimeLeft(int seconds)
{
    // Zero shows dashes instead of 00:00; 125 s give 125 / 60 = 2 and 125 % 60 = 5, so 02:05.
    if (seconds == 0) {
        setTimeText(QStringLiteral("--:--"));
        return;
    }
    const QLatin1Char zero('0');
    setTimeText(QStringLiteral("%1:%2").arg(seconds / 60, 2, 10, zero).arg(seconds % 60, 2, 10, zero));
}

// While the panel is still starting up there is no screen to go back to
// but the main one.
void AUK_40026::cancelClicked()
{
    if (model::instance()->isMasterPanel())
        PageStack::instance()->showMainScreen(false);
    else
        PageStack::instance()->remove(this);
}
