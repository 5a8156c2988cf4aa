/*
 * Builds the tasks menu and decides, from the operator's level and the panel's configuration,
 * which of its buttons are shown. All buttons are created first, then hidden or shown, and
 * arranged at the end. Most clicks push a new page on the page stack; the day/night button instead
 * sends a request to the panel and changes its own icon.
 */
#include "screens/control/AUK_30003.h"

#include "core/TeskGlobalConfig.h"
#include "core/UserLevels.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "screens/commissioning/AUK_30008.h"
#include "screens/commissioning/AUK_30097.h"
#include "screens/control/AUK_30004.h"
#include "screens/control/AUK_30009.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40003.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/PanelIcon.h"

namespace {

constexpr int TasksTitle = 64;
constexpr int PanelTestText = 44;
constexpr int ForceText = 26;
constexpr int CustomTasksText = 14;
constexpr int DisableText = 22;
constexpr int KeyDepotText = 35;
// The day/night button's face follows the day mode.
constexpr int DayNightTextLater = 0;

constexpr int CustomTasksLevel = 10;
constexpr int DisableLevel = 7;
// Under address template 1 every logged-on operator may disable.
constexpr int Template1DisableLevel = 2;
// Has the same value as TasksTitle but goes to isRestricted() and not to a text lookup, so the two
// must be changed independently.
constexpr int CustomTasksRestriction = 64;

} // namespace

AUK_30003::AUK_30003(int userLevel, QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30003"));
    resize(640, 480);
    setIconBlueFlavour(panelIcon("AUK_80077_tasks_smll_blue.png"));
    setIconYellowFlavour(panelIcon("AUK_80079_tasks_smll_yellow.png"));
    setIconRedFlavour(panelIcon("AUK_80078_tasks_smll_red.png"));
    m_panelTest = addMenuIconButton(this, "panelTest", "AUK_80070_paneltst_lrg_white.png", PanelTestText);
    m_forceIO = addMenuIconButton(this, "forceIO", "AUK_80061_force_lrg_white.png", ForceText);
    m_customTasks = addMenuIconButton(this, "customTasks", "AUK_80076_tasks_lrg_white.png", CustomTasksText);
    m_dayNightPopup = addMenuIconButton(this, "dayNightPopup", "AUK_80057_daynight_lrg_white.png", DayNightTextLater);
    m_disable = addMenuIconButton(this, "disable", "AUK_80059_deactive_lrg_white.png", DisableText);
    m_keyDepot = addMenuIconButton(this, "keyDepot", "AUK_80284_key_safe.png", KeyDepotText);
    connect(m_panelTest, &BaseButton::clicked, this, &AUK_30003::showPanelTest);
    connect(m_dayNightPopup, &BaseButton::clicked, this, &AUK_30003::showDayNightMode);
    connect(m_forceIO, &BaseButton::clicked, this, &AUK_30003::showForceIO);
    connect(m_customTasks, &BaseButton::clicked, this, &AUK_30003::showCustomTasks);
    connect(m_disable, &BaseButton::clicked, this, &AUK_30003::on_disable_clicked);
    setTitleById(TasksTitle);
    model *panels = model::instance();
    // The constructor passes the mode in force, whereas showDayNightMode() passes the opposite one
    // after a request.
    m_dayNightPopup->setDayNightModeIcon(panels->isDayMode());

    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // The level is tested only in this constructor and the slots do not test it again, so
    // visibility is what keeps a button from an operator here. Custom tasks need both level 10 or
    // higher and the absence of the restriction.
    m_customTasks->setVisible(userLevel >= CustomTasksLevel && !config->isRestricted(CustomTasksRestriction));
    // Level 7 and above see the button under any address template. Level 5 sees it only under
    // template 1, and level 1 does not see it at all.
    m_disable->setVisible(userLevel >= DisableLevel || (userLevel >= Template1DisableLevel && panels->isTemplate1()));
    m_forceIO->setVisible(userLevel >= UserLevels::FirstEngineerLevel);
    // Without the key safe the button neither shows nor reacts.
    const bool keySafe = userLevel >= UserLevels::FirstEngineerLevel && config->isKeySafeEnabled();
    m_keyDepot->setVisible(keySafe);
    if (keySafe)
        connect(m_keyDepot, &BaseButton::clicked, this, &AUK_30003::showKeySafe);
    m_dayNightPopup->setVisible(!panels->isDayModeDisabled());
    // Comes after the last setVisible(), so the arrangement works on the final set of visible
    // buttons.
    arrangeIconButtons();
}

AUK_30003::~AUK_30003() = default;

void AUK_30003::showPanelTest()
{
    AUK_40003::showStarted();
}

// The store changes only when the panel reports the new mode; until then
// the button already offers the way back.
void AUK_30003::showDayNightMode()
{
    model *panels = model::instance();
    // In day mode isDayMode() is true, so false is sent and the icon is set with false as well; at
    // night both are true.
    SyncClient::instance()->sendDayNightMode(!panels->isDayMode());
    m_dayNightPopup->setDayNightModeIcon(!panels->isDayMode());
}

void AUK_30003::showForceIO()
{
    // The page is created without a parent because the page stack takes it over once it is pushed.
    PageStack::instance()->push(new AUK_30004);
}

void AUK_30003::showCustomTasks()
{
    PageStack::instance()->push(new AUK_30008);
}

void AUK_30003::showKeySafe()
{
    PageStack::instance()->push(new AUK_30097);
}

void AUK_30003::on_disable_clicked()
{
    PageStack::instance()->push(new AUK_30009);
}
