/*
 * Builds the settings menu and opens the screen behind each key in use. The constructor makes
 * seven keys, hides four for good, and shows the date and time and the point settings by the two
 * levels passed in; the printer key depends on neither. The keys are arranged once this is
 * settled. The slots read what they need at the press: the point settings pass on the user's
 * levels of that moment, and the date and time first look up which panel keeps the network's time.
 */
#include "screens/control/AUK_30037.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/model.h"
#include "reports/AUK_30107.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/commissioning/AUK_30046.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40038.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/SettingsIcons.h"

namespace {

constexpr int SettingsTitle = 43;
constexpr int DateAndTimeText = 15;
constexpr int PointOfContactText = 47;
constexpr int DisplaySettingsText = 23;
constexpr int UserSettingsText = 73;
constexpr int PointSettingsText = 48;
constexpr int InformationTextText = 32;
constexpr int PrinterSettingsText = 49;

// Lowest user levels, compared with >=. A logged-in user of level 8 gets the date and time but not
// the point settings.
constexpr int DateAndTimeUserLevel = 6;
constexpr int PointSettingsUserLevel = 12;

} // namespace

AUK_30037::AUK_30037(int accessLevel, int userLevel, QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30037"));
    resize(640, 480);
    setSettingsIcons(this);
    m_dateAndTimeSettings =
        addMenuIconButton(this, "dateAndTimeSettings", "AUK_80238_date_time_icon.png", DateAndTimeText);
    m_pointOfContactButton =
        addMenuIconButton(this, "pointOfContactButton", "AUK_80239_point_of_contact_icon.png", PointOfContactText);
    m_displaySettingsButton =
        addMenuIconButton(this, "displaySettingsButton", "AUK_80240_display_settings_icon.png", DisplaySettingsText);
    m_userSettingsButton =
        addMenuIconButton(this, "userSettingsButton", "AUK_80241_user_settings_icon.png", UserSettingsText);
    m_pointSettingsButton =
        addMenuIconButton(this, "pointSettingsButton", "AUK_80242_point_settings_icon.png", PointSettingsText);
    m_informationTextButton =
        addMenuIconButton(this, "informationTextButton", "AUK_80243_information_text_icon.png", InformationTextText);
    m_printerSettingsButton =
        addMenuIconButton(this, "printerSettingsButton", "AUK_80273_printer_settings_icon.png", PrinterSettingsText);
    setTitleById(SettingsTitle);

    // Nothing later in this class shows these four again, so they are out of the way before the
    // keys are arranged.
    for (AUK_90002 *notOffered :
         {m_userSettingsButton, m_informationTextButton, m_pointOfContactButton, m_displaySettingsButton})
        notOffered->hide();
    // No level is checked for this key.
    m_printerSettingsButton->show();

    connect(m_dateAndTimeSettings, &BaseButton::clicked, this, &AUK_30037::showDateAndTimeScreen);
    connect(m_pointOfContactButton, &BaseButton::clicked, this, &AUK_30037::showPointOfContactScreen);
    connect(m_displaySettingsButton, &BaseButton::clicked, this, &AUK_30037::showDisplaySettingsScreen);
    connect(m_userSettingsButton, &BaseButton::clicked, this, &AUK_30037::showUserSettingsScreen);
    connect(m_pointSettingsButton, &BaseButton::clicked, this, &AUK_30037::showPointSettingsScreen);
    connect(m_informationTextButton, &BaseButton::clicked, this, &AUK_30037::showInformationTextScreen);
    connect(m_printerSettingsButton, &BaseButton::clicked, this, &AUK_30037::showPrinterSettingsScreen);

    // Gates both keys below: under this access level even the highest user level shows neither.
    const bool settingsAccess = accessLevel >= TESKEnumHolder::EN54_LOGGED_IN;
    // Four conditions must hold together. A logged-in user of level 12 still does not get the key
    // while a fire is active or the point settings are locked.
    m_pointSettingsButton->setVisible(settingsAccess && userLevel >= PointSettingsUserLevel
                                      && !TeskGlobalConfig::instance()->isPointSettingsLocked()
                                      && !SystemState::instance()->isFireActive());
    m_dateAndTimeSettings->setVisible(settingsAccess && userLevel >= DateAndTimeUserLevel);
    arrangeIconButtons();
}

AUK_30037::~AUK_30037() = default;

void AUK_30037::showPointSettingsScreen()
{
    // Read at the press, so the next screen gets the levels of the present user and not those this
    // menu was built with.
    const Security *security = Security::instance();
    PageStack::instance()->push(new AUK_30041(int(security->accessLevel()), security->userLevel()));
}

// On a network one panel keeps the time; another panel's clock is set
// there.
void AUK_30037::showDateAndTimeScreen()
{
    const QString node = BucketMaster::instance()->getValue(SC_SyncPageIDS::eGlobalConfigDetails, QLatin1String(BucketKeys::timeKeeprNodeID));
    // Text that is not a number becomes 0, and the mask keeps the low byte as the panel number:
    // 261, which is 0x0105, gives panel 5.
    const auto timekeeper = quint8(node.toUInt() & 0xFF);
    // Zero means that no timekeeper is named, and the time is then set here. On panel 3 a
    // timekeeper of 5 opens the popup, which is given that number; 3 or 0 opens the date and time
    // screen.
    if (timekeeper != 0 && timekeeper != model::instance()->localPanel())
        PageStack::instance()->push(new AUK_40038(timekeeper, nullptr));
    else
        PageStack::instance()->push(new AUK_30046);
}

void AUK_30037::showPrinterSettingsScreen()
{
    PageStack::instance()->push(new AUK_30107);
}

// Entries this panel does not offer: hidden, and they do nothing.
void AUK_30037::showUserSettingsScreen()
{
}

void AUK_30037::showDisplaySettingsScreen()
{
}

void AUK_30037::showPointOfContactScreen()
{
}

void AUK_30037::showInformationTextScreen()
{
}
