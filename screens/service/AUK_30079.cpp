/*
 * Builds the help menu as a grid of icon keys, most of which push a new page onto the PageStack.
 * Which keys show is settled in the constructor, except for the unmount key, which follows the
 * stick through USBController. Each change of that key lays the grid out again. Two keys and the
 * contact pane are built in full but hidden.
 */
#include "screens/service/AUK_30079.h"

#include "frontpanel/USBController.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40050.h"
#include "screens/service/AUK_30080.h"
#include "screens/service/AUK_30083.h"
#include "screens/service/AUK_30098.h"
#include "screens/service/AUK_30119.h"
#include "screens/service/AUK_30122.h"
#include "screens/service/HelpIcons.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QCoreApplication>
#include <QLabel>

namespace {

constexpr int HelpTitle = 15;
constexpr int SiteMapText = 62;
constexpr int IndicatorsControlsText = 31;
constexpr int ManualsText = 30;
constexpr int UnmountUsbText = 68;
constexpr int LocalDeviceInfoText = 36;
constexpr int DebugSettingsText = 78;
constexpr int CancelKey = 8;
// A threshold, unlike the text numbers above: level 11 and higher see the manuals key, level 10
// does not.
constexpr int ManualsUserLevel = 11;

// Starts from the label's own palette so that only WindowText, the role a QLabel draws its text
// in, changes.
QPalette lightGreyTextPalette(const QWidget *label)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, PaletteRepository::lightGrey());
    return palette;
}

} // namespace

AUK_30079::AUK_30079(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30079"));
    resize(640, 480);
    setWindowTitle(QString());
    setHelpIcons(this);
    setTitleById(HelpTitle);

    // Child order is grid order.
    m_siteMapButton = addMenuIconButton(this, "siteMapButton", "AUK_80276_Sitemap.png", SiteMapText);
    m_indicatorsControlsButton =
        addMenuIconButton(this, "indicatorsControlsButton", "AUK_80275_indicators.png", IndicatorsControlsText);
    m_manualsButton = addMenuIconButton(this, "manualsButton", "AUK_80288_getting_started.png", ManualsText);
    // Made without the icon helper, with a fixed text that is not looked up by number. It is
    // hidden below but still connected.
    m_demoButton = new AUK_90002(this);
    m_demoButton->setObjectName(QStringLiteral("demoButton"));
    m_demoButton->setText(QStringLiteral("Demo"));
    m_unmountUsbButton = addMenuIconButton(this, "unmountUsbButton", "AUK_80296_USB_button.png", UnmountUsbText);
    m_localDeviceInfoButton =
        addMenuIconButton(this, "localDeviceInfoButton", "AUK_80277_network.png", LocalDeviceInfoText);
    m_setLanguageButton = new AUK_90002(this);
    m_setLanguageButton->setObjectName(QStringLiteral("setLanguageButton"));
    m_setLanguageButton->setTextById(DebugSettingsText);

    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 380, 640, 71);
    // Only the right key of the bar is used; it is connected below to take a page off the stack.
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonTextById(CancelKey);
    m_lozengeBar->setRightButtonVisible(true);

    buildPointOfContactPane();

    // An explicit hide is needed, because children not hidden themselves appear when the page is
    // shown. This and the manuals check come before the grid is laid out at the end of the
    // constructor.
    m_demoButton->hide();
    m_setLanguageButton->hide();
    // Decided once: a log-on while the menu shows does not add it.
    m_manualsButton->setVisible(Security::instance()->userLevel() >= ManualsUserLevel);

    connect(m_siteMapButton, &BaseButton::clicked, this, &AUK_30079::on_siteMapButton_clicked);
    connect(m_indicatorsControlsButton, &BaseButton::clicked, this, &AUK_30079::on_indicatorsControlsButton_clicked);
    connect(m_manualsButton, &BaseButton::clicked, this, &AUK_30079::manualsButton_clicked);
    connect(m_demoButton, &BaseButton::clicked, this, &AUK_30079::demoClicked);
    connect(m_unmountUsbButton, &BaseButton::clicked, this, &AUK_30079::usbUnmountClicked);
    connect(m_localDeviceInfoButton, &BaseButton::clicked, this, &AUK_30079::localDeviceInfoClicked);
    connect(m_setLanguageButton, &BaseButton::clicked, this, &AUK_30079::setLanguageClicked);
    // The cast names the pop that takes no argument, as connect cannot choose among overloads by
    // itself.
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, PageStack::instance(),
            static_cast<bool (PageStack::*)()>(&PageStack::pop));
    connect(USBController::instance(), &USBController::usbStatusChange, this, &AUK_30079::showUsbUnmountButton);

    // A stick that was in before the connection was made sends no signal to this page, so the
    // present state is asked for once. The call also gives the grid its first layout, so it must
    // follow the creation of the keys.
    showUsbUnmountButton(USBController::instance()->isStickPresent());
}

// The widgets created with this page as parent are deleted by Qt along with it.
AUK_30079::~AUK_30079() = default;

// Kept hidden: no panel fills in a point of contact.
void AUK_30079::buildPointOfContactPane()
{
    // Created before the two labels so that it lies beneath them: siblings stack in order of
    // creation, and both labels fall within its 300 to 370 height.
    m_infoBg = new QLabel(this);
    m_infoBg->setObjectName(QStringLiteral("infoBg"));
    m_infoBg->setGeometry(22, 300, 596, 70);
    // The path is relative, so it depends on the working directory of the process.
    m_infoBg->setPixmap(QPixmap(QStringLiteral("../resources/Buttons/AUK_80016_Info_Button_dimmed.png")));
    m_infoTitle = new QLabel(this);
    m_infoTitle->setObjectName(QStringLiteral("infoTitle"));
    m_infoTitle->setGeometry(32, 304, 576, 22);
    m_infoTitle->setFont(FontRepository::instance()->bold18());
    m_infoTitle->setPalette(lightGreyTextPalette(m_infoTitle));
    m_infoTitle->setText(QCoreApplication::translate("AUK_30079", "_POINT_OF_CONTACT_INFOTITLE"));
    m_infoMessage = new QLabel(this);
    m_infoMessage->setObjectName(QStringLiteral("infoMessage"));
    m_infoMessage->setGeometry(32, 328, 576, 38);
    m_infoMessage->setFont(FontRepository::instance()->normal15());
    m_infoMessage->setPalette(lightGreyTextPalette(m_infoMessage));
    m_infoMessage->setWordWrap(true);
    m_infoBg->hide();
    m_infoTitle->hide();
    m_infoMessage->hide();
}

void AUK_30079::on_siteMapButton_clicked()
{
    // Pushed without a parent, as in the other slots here, so the new page does not belong to this
    // menu and is not deleted as its child.
    PageStack::instance()->push(new AUK_30080(nullptr));
}

void AUK_30079::manualsButton_clicked()
{
    PageStack::instance()->push(new AUK_30119(nullptr));
}

void AUK_30079::on_indicatorsControlsButton_clicked()
{
    PageStack::instance()->push(new AUK_30083(nullptr));
}

void AUK_30079::demoClicked()
{
    PageStack::instance()->push(new AUK_30098(nullptr));
}

void AUK_30079::localDeviceInfoClicked()
{
    PageStack::instance()->push(new AUK_40050(nullptr));
}

void AUK_30079::usbUnmountClicked()
{
    // Only asks for the unmount. The key is not hidden here; it goes when usbStatusChange reports
    // that the stick is no longer present.
    USBController::instance()->unmountStick();
}

void AUK_30079::setLanguageClicked()
{
    PageStack::instance()->push(new AUK_30122(nullptr));
}

// Called by the constructor and by the USB signal. The layout has to follow the visibility change,
// since the set of keys to place has just changed.
void AUK_30079::showUsbUnmountButton(bool present)
{
    m_unmountUsbButton->setVisible(present);
    arrangeIconButtons();
}
