/*
 * Joins the input handling to the session: questions are answered from SystemState, Security and
 * PageStack at the moment of the call, and requests to show something become pages or popups on
 * the stack. Screens that answer at once go on with push(), while later answers go through
 * pushFor() with the page noted by logonAsked() or stickMoved(), so those calls must come before
 * the answers they belong to. Popup buttons are connected to their receivers before the popup is
 * pushed, and what a button decides is carried out there, not here.
 */
#include "app/EnginePanelEnvironment.h"

#include "core/TeskGlobalConfig.h"
#include "frontpanel/GlobalShortcuts.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/USBController.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40007.h"
#include "screens/popups/AUK_40025.h"
#include "screens/popups/AUK_40028.h"
#include "screens/popups/AUK_40030.h"
#include "screens/popups/AUK_40034.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40037.h"
#include "screens/popups/AUK_40039.h"
#include "screens/popups/AUK_40061.h"
#include "screens/service/AUK_30079.h"
#include "screens/service/AUK_30091.h"
#include "screens/service/AUK_30111.h"
#include "screens/status/AUK_30085.h"
#include "screens/status/EventsSummaryScreens.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"

namespace {

// These numbers are passed on as the kind of an AUK_40030 or AUK_40007 popup, so they must agree
// with the kinds those classes use.
enum ConfirmationKind { FireResetKind = 8, SilenceSoundersKind = 9 };
constexpr int BuzzerOverrideKind = 11;

} // namespace

bool EnginePanelEnvironment::isE30Connected() const
{
    return SystemState::instance()->isE30Connected();
}

bool EnginePanelEnvironment::isDisconnected() const
{
    return SystemState::instance()->isDisconnected();
}

bool EnginePanelEnvironment::isFireActive() const
{
    return SystemState::instance()->isFireActive();
}

int EnginePanelEnvironment::accessLevel() const
{
    return Security::instance()->accessLevel();
}

int EnginePanelEnvironment::userLevel() const
{
    return Security::instance()->userLevel();
}

QString EnginePanelEnvironment::topPageName() const
{
    // The last name belongs to the top page; an empty stack gives an empty name.
    const QStringList pages = PageStack::instance()->pageNames();
    return pages.isEmpty() ? QString() : pages.constLast();
}

void EnginePanelEnvironment::showMainScreen()
{
    PageStack::instance()->showMainScreen(false);
}

int EnginePanelEnvironment::guiMode() const
{
    return SystemState::instance()->guiMode();
}

int EnginePanelEnvironment::rbusMode() const
{
    return SystemState::instance()->rbusMode();
}

bool EnginePanelEnvironment::hasPermission(int level) const
{
    return Security::instance()->hasPermission(level);
}

bool EnginePanelEnvironment::isMainScreenOnTop() const
{
    return PageStack::instance()->isMainScreenOnTop(false);
}

bool EnginePanelEnvironment::isTopPageHeldOpen() const
{
    const PageStack *stack = PageStack::instance();
    // Only an AUK_40034 that is a direct child of the stack and on top counts. One covered by
    // another page is passed over, and with any other page on top the answer is false.
    for (const AUK_40034 *update : stack->findChildren<AUK_40034 *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (stack->isTop(update))
            return update->isHeldOpen();
    }
    return false;
}

QStringList EnginePanelEnvironment::pageNames() const
{
    return PageStack::instance()->pageNames();
}

void EnginePanelEnvironment::pop(int count)
{
    PageStack::instance()->pop(count);
}

void EnginePanelEnvironment::popNonMatching(const QString &screenName)
{
    PageStack::instance()->popNonMatching(screenName);
}

void EnginePanelEnvironment::disableBuzzer()
{
    SystemState::instance()->disableBuzzer();
}

void EnginePanelEnvironment::setBuzzerOverride()
{
    SystemState::instance()->setBuzzerOverride();
}

// The key dispatch answers the confirmation's keys.
void EnginePanelEnvironment::showConfirmation(Confirmation confirmation)
{
    BasePopup *popup = nullptr;
    if (confirmation == ResoundSounders)
        popup = new AUK_40039(false, nullptr);
    else
        popup = new AUK_40030(confirmation == FireReset ? FireResetKind : SilenceSoundersKind, false, 0, 0, nullptr);
    InputSignaller *keys = InputSignaller::instance();
    QObject::connect(popup, &BasePopup::rightButtonClicked, keys, &InputSignaller::cancelPopup);
    // The right button cancels in all cases. The left one leads to confirmFireReset() for
    // FireReset and to confirmSounders() for both silencing and resounding, so a new confirmation
    // value would land on the sounders unless it gets a branch of its own.
    if (confirmation == FireReset)
        QObject::connect(popup, &BasePopup::leftButtonClicked, keys, &InputSignaller::confirmFireReset);
    else
        QObject::connect(popup, &BasePopup::leftButtonClicked, keys, &InputSignaller::confirmSounders);
    PageStack::instance()->push(popup);
}

void EnginePanelEnvironment::showActionPopup(int kind)
{
    PageStack::instance()->push(new AUK_40061(kind, nullptr));
}

void EnginePanelEnvironment::showLogOn()
{
    AUK_40001::pushLogOn();
}

// Under zone filtering the zones view on its first zone, else the list of
// every fire from the first.
void EnginePanelEnvironment::showFiresScreen()
{
    const Security *security = Security::instance();
    const bool zoneFiltering = TeskGlobalConfig::instance()->getZoneFiltering();
    // The start value and the view switch together: 0 goes with AllZones and 1 with AllFires. The
    // access and user levels are those at the time of opening.
    PageStack::instance()->push(new AUK_30085(security->accessLevel(), security->userLevel(),
                                              SystemState::instance()->isEthernetConnected(), zoneFiltering ? 0 : 1,
                                              zoneFiltering ? AUK_30085::AllZones : AUK_30085::AllFires, 0, nullptr));
}

void EnginePanelEnvironment::showEventsSummary(EventsSummary summary)
{
    const Security *security = Security::instance();
    // A summary for which no screen is created pushes nothing.
    if (Page *screen = EventsSummaryScreens::create(summary, security->accessLevel(), security->userLevel()))
        PageStack::instance()->push(screen);
}

void EnginePanelEnvironment::showHelpMenu()
{
    PageStack::instance()->push(new AUK_30079(nullptr));
}

void EnginePanelEnvironment::showServiceMenu()
{
    PageStack::instance()->push(new AUK_30111);
}

void EnginePanelEnvironment::showBuzzerOverride()
{
    auto *popup = new AUK_40007(BuzzerOverrideKind, nullptr, false);
    QObject::connect(popup, &BasePopup::leftButtonClicked, GlobalShortcuts::instance(),
                     &GlobalShortcuts::setBuzzerOverride);
    // The overload without arguments has to be named because pop() also exists with a count; it
    // takes one step back when the override is declined.
    QObject::connect(popup, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    PageStack::instance()->push(popup);
}

void EnginePanelEnvironment::showLogonResult(int result)
{
    // Goes on top of whatever is showing, whereas showLogonReply() puts the same popup over the
    // page that asked.
    PageStack::instance()->push(new AUK_40028(true, result, nullptr));
}

void EnginePanelEnvironment::logonAsked()
{
    // Noted when the log-on is asked, because another page may be on top when the reply comes. A
    // further log-on replaces it, and it becomes null if the page is destroyed.
    m_logonAsker = PageStack::instance()->askingPage();
}

void EnginePanelEnvironment::showLogonReply(int result)
{
    PageStack::instance()->pushFor(m_logonAsker, new AUK_40028(true, result, nullptr));
}

void EnginePanelEnvironment::showLogonHelp()
{
    PageStack::instance()->push(new AUK_40025(nullptr));
}

void EnginePanelEnvironment::stickMoved()
{
    // The service message, the reboot countdown and the update menu all use this page, so it must
    // be noted before any of them is shown.
    m_stickAsker = PageStack::instance()->askingPage();
}

void EnginePanelEnvironment::showServiceMessage(int kind)
{
    PageStack::instance()->pushFor(m_stickAsker, new AUK_40031(kind, true, nullptr));
}

// Once aborted, the stick is taken up again: its update material is
// offered as if the calibration had never been asked for.
void EnginePanelEnvironment::showRebootCountdown(bool *abortFlag)
{
    // The popup gets the caller's pointer, not a copy of the flag, so the flag must outlive any
    // use the popup makes of it.
    auto *countdown = new AUK_40037(abortFlag, nullptr);
    QObject::connect(countdown, &AUK_40037::skipCalibration, USBController::instance(),
                     &USBController::usbStickUpdateSlot);
    PageStack::instance()->pushFor(m_stickAsker, countdown);
}

void EnginePanelEnvironment::showUpdateMenu()
{
    PageStack::instance()->pushFor(m_stickAsker, new AUK_30091);
}
