/*
 * Maps link ids to shortcut buttons and to the screens they open, all from one table. A button is
 * built only when the present log-on reaches both levels of its row, and it carries the link id as
 * its value. A tap hands that value back, the row is looked up and the levels compared again, and
 * the row's factory makes the page that goes on the page stack. The self-test link has one step
 * more: its test is started once the page is on the stack.
 */
#include "screens/status/CustomLinks.h"

#include "screens/commissioning/AUK_30008.h"
#include "screens/commissioning/AUK_30031.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/commissioning/AUK_30045.h"
#include "screens/commissioning/AUK_30046.h"
#include "screens/commissioning/AUK_30061.h"
#include "screens/commissioning/AUK_30104.h"
#include "screens/control/AUK_30004.h"
#include "screens/control/AUK_30009.h"
#include "screens/control/AUK_30037.h"
#include "screens/control/AUK_30049.h"
#include "screens/popups/AUK_40003.h"
#include "screens/service/AUK_30051.h"
#include "screens/status/AUK_30016.h"
#include "screens/status/AUK_30017.h"
#include "screens/status/AUK_30019.h"
#include "screens/status/AUK_30026.h"
#include "screens/status/AUK_30029.h"
#include "screens/status/AUK_30069.h"
#include "screens/status/AUK_30072.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"

#include <QDebug>

namespace {

// Must stay the id of the row whose factory makes an AUK_40003, because buttonClicked casts the
// page to that class on the strength of this id alone.
constexpr int SelfTestLink = 10;

using ScreenFactory = Page *(*)(int accessLevel, int userLevel);

// One row of the table. Screen and factory together give three cases: both set opens the page, a
// screen without a factory gives a disabled button, and neither gives an enabled button whose tap
// opens nothing.
struct LinkEntry
{
    int linkId;
    quint8 minAccessLevel;
    quint8 minUserLevel;
    int textId;
    const char *image;
    // The screen the link opens, or null for a link that opens nothing.
    const char *screen;
    // Null while the screen's class is not built.
    ScreenFactory create;
};

// The factories share one signature so that the table can hold plain function pointers; those
// whose screen takes no levels leave the arguments unnamed. This one and sounderAutoTest make the
// same class and differ only in the mode.
Page *loopCalibration(int, int)
{
    return new AUK_30104(AUK_30104::LoopCalibrationMode, nullptr);
}

Page *sounderAutoTest(int, int)
{
    return new AUK_30104(AUK_30104::SounderAutoTestMode, nullptr);
}

Page *selfTest(int, int)
{
    return new AUK_40003;
}

Page *statusByPoint(int, int)
{
    return new AUK_30016;
}

Page *statusByFunction(int accessLevel, int userLevel)
{
    return new AUK_30017(accessLevel, userLevel);
}

Page *statusByZone(int accessLevel, int userLevel)
{
    return new AUK_30019(accessLevel, userLevel);
}

Page *statusByLoop(int accessLevel, int userLevel)
{
    return new AUK_30026(accessLevel, userLevel, nullptr);
}

Page *networkSummary(int accessLevel, int userLevel)
{
    return new AUK_30029(accessLevel, userLevel);
}

Page *eventLogByStatus(int, int)
{
    return new AUK_30069(nullptr);
}

Page *eventLogByDate(int, int)
{
    return new AUK_30072(nullptr);
}

Page *customTasks(int, int)
{
    return new AUK_30008;
}

Page *commissioningTasks(int, int)
{
    return new AUK_30031;
}

Page *forceMenu(int, int)
{
    return new AUK_30004;
}

Page *disablementsMenu(int, int)
{
    return new AUK_30009;
}

Page *panelRestart(int, int)
{
    return new AUK_30051;
}

Page *autoConfiguration(int, int)
{
    return new AUK_30045;
}

Page *pointSettings(int accessLevel, int userLevel)
{
    return new AUK_30041(accessLevel, userLevel);
}

Page *panelDateTime(int, int)
{
    return new AUK_30046;
}

Page *settingsMenu(int accessLevel, int userLevel)
{
    return new AUK_30037(accessLevel, userLevel);
}

Page *serviceMenu(int, int)
{
    return new AUK_30049;
}

Page *walkTestMenu(int, int)
{
    return new AUK_30061;
}

// Rows are found by id, not by position, so their order is free (75 stands before 74), but an id
// must occur once: the first match wins. Row 22, for example, needs access level 2 and user level
// 8, so a log-on with access 3 and user level 7 gets no button for it.
const LinkEntry Links[] = {
    {10, 3, 2, 44, "../resources/icons/AUK_80070_paneltst_lrg_white.png", "AUK_40003", &selfTest},
    {11, 3, 11, 26, "../resources/icons/AUK_80061_force_lrg_white.png", "AUK_30004", &forceMenu},
    {12, 3, 7, 14, "../resources/icons/AUK_80076_tasks_lrg_white.png", "AUK_30008", &customTasks},
    {13, 3, 7, 22, "../resources/icons/AUK_80059_deactive_lrg_white.png", "AUK_30009", &disablementsMenu},
    {21, 3, 11, 9, "../resources/icons/AUK_80220_point_lrg_white.png", "AUK_30016", &statusByPoint},
    {22, 2, 8, 6, "../resources/icons/AUK_80139_function_lrg_white.png", "AUK_30017", &statusByFunction},
    {23, 2, 2, 10, "../resources/icons/AUK_80080_zone_lrg_white.png", "AUK_30019", &statusByZone},
    {24, 3, 11, 7, "../resources/icons/AUK_80219_loop_lrg_white.png", "AUK_30026", &statusByLoop},
    {25, 2, 2, 8, "../resources/icons/AUK_80222_net_lrg_white.png", "AUK_30029", &networkSummary},
    {26, 2, 2, 13, "../resources/icons/AUK_80221_commis_lrg_white.png", "AUK_30031", &commissioningTasks},
    {31, 3, 2, 60, "../resources/icons/AUK_80200_setting_lrg_white.png", "AUK_30037", &settingsMenu},
    {32, 3, 8, 57, "../resources/icons/AUK_80199_service_lrg_white.png", "AUK_30049", &serviceMenu},
    {33, 3, 8, 74, "../resources/icons/AUK_80201_walk_lrg_white.png", "AUK_30061", &walkTestMenu},
    {41, 2, 4, 63, "../resources/icons/AUK_80074_status_lrg_white.png", "AUK_30069", &eventLogByStatus},
    {42, 2, 4, 16, "../resources/icons/AUK_80172_date_time_lrg_white.png", "AUK_30072", &eventLogByDate},
    {51, 3, 6, 15, "../resources/icons/AUK_80238_date_time_icon.png", "AUK_30046", &panelDateTime},
    {52, 3, 6, 47, "../resources/icons/AUK_80239_point_of_contact_icon.png", nullptr, nullptr},
    {53, 3, 6, 23, "../resources/icons/AUK_80240_display_settings_icon.png", nullptr, nullptr},
    {54, 3, 6, 48, "../resources/icons/AUK_80242_point_settings_icon.png", "AUK_30041", &pointSettings},
    {57, 3, 12, 4, "../resources/icons/AUK_80247_auto_configure_icon.png", "AUK_30045", &autoConfiguration},
    {71, 3, 11, 11, "../resources/icons/AUK_80249_calibrate_ddm_icon.png", nullptr, nullptr},
    {72, 3, 11, 43, "../resources/icons/AUK_80250_panel_restart_icon.png", "AUK_30051", &panelRestart},
    {73, 3, 11, 59, "../resources/icons/AUK_80252_service_reports_icon.png", nullptr, nullptr},
    {75, 3, 11, 12, "../resources/icons/AUK_80219_loop_lrg_white.png", "AUK_30104", &loopCalibration},
    {74, 3, 8, 20, "../resources/icons/AUK_80253_device_dates_icon.png", nullptr, nullptr},
    {76, 3, 8, 5, "../resources/icons/AUK_80272_auto_test.png", "AUK_30104", &sounderAutoTest},
};

// Compares as unsigned because a tapped button's id arrives that way. Null means no such link, and
// both callers that take an id from outside rely on it.
const LinkEntry *entryOf(unsigned linkId)
{
    for (const LinkEntry &entry : Links) {
        if (unsigned(entry.linkId) == linkId)
            return &entry;
    }
    return nullptr;
}

// Both levels must be reached, and equality is enough. They are read from the session at each
// call, so the answer can change between building a button and its tap.
bool isAllowed(const LinkEntry &entry)
{
    const Security *security = Security::instance();
    return entry.minAccessLevel <= int(security->accessLevel()) && entry.minUserLevel <= security->userLevel();
}

} // namespace

CustomLinks::CustomLinks(QObject *parent)
    : QObject(parent)
{
}

QWidget *CustomLinks::createLinkButton(int linkId)
{
    if (linkId <= 0)
        return nullptr;
    const LinkEntry *entry = entryOf(unsigned(linkId));
    if (!entry || !isAllowed(*entry))
        return nullptr;
    auto *button = new AUK_90002;
    button->setTextById(entry->textId);
    button->setIcon(QPixmap(QLatin1String(entry->image)));
    // The id travels as decimal text and is parsed back in buttonClicked, so one slot serves all
    // the buttons.
    button->setValue(QString::number(entry->linkId));
    // Link 52 names no screen and stays enabled, while a row with a name but a null factory would
    // be greyed out.
    button->setEnabled(!entry->screen || entry->create);
    connect(button, &BaseButton::clicked, this, &CustomLinks::buttonClicked);
    return button;
}

// The log-on may have ended since the button was built: the levels are
// checked again at the tap.
void CustomLinks::buttonClicked(const QString &value)
{
    // Text that is not a number gives 0, which no row has, so such a tap ends at the check below.
    const unsigned id = value.toUInt();
    const LinkEntry *entry = entryOf(id);
    if (!entry || !isAllowed(*entry))
        return;
    Page *screen = createLinkScreen(id);
    if (!screen)
        return;
    PageStack::instance()->push(screen);
    // The test starts after the push, so its page is already on the stack when it begins. The cast
    // is unchecked and rests on the row for this id.
    if (id == SelfTestLink)
        static_cast<AUK_40003 *>(screen)->startTest();
}

// The session's levels are passed on to the new screen but not compared with the row here;
// buttonClicked does that before it calls.
Page *CustomLinks::createLinkScreen(unsigned id)
{
    const LinkEntry *entry = entryOf(id);
    if (!entry || !entry->screen)
        return nullptr;
    if (!entry->create) {
        qDebug() << "CustomLinks:" << entry->screen << "is not built yet";
        return nullptr;
    }
    const Security *security = Security::instance();
    return entry->create(int(security->accessLevel()), security->userLevel());
}
