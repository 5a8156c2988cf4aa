/*
 * Builds a menu whose buttons push further pages on the PageStack, and whose back button pops this
 * one. Which buttons show is decided in the constructor from SystemState and USBController. After
 * that only the USB button changes, when USBController reports a stick coming or going, and the
 * menu is then arranged again.
 */
#include "screens/service/AUK_30111.h"

#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/USBController.h"
#include "screens/control/MenuIconButton.h"
#include "screens/service/AUK_30091.h"
#include "screens/service/AUK_30109.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/FontRepository.h"

#include <QPushButton>

namespace {

// Text ids for the captions, looked up by number; the branding and back buttons carry literal text
// instead.
constexpr int ManualConfigText = 38;
constexpr int UpdateEngineText = 71;
constexpr int ServiceUnmountUsbText = 68;

} // namespace

AUK_30111::AUK_30111(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30111"));
    resize(640, 480);
    setHomeIcons();

    m_vornishButton = new AUK_90002(this);
    m_vornishButton->setObjectName(QStringLiteral("vornish"));
    m_vornishButton->setTextById(ManualConfigText);
    m_vornishButton->setGeometry(22, 104, 110, 110);
    m_updateGuiButton = addMenuIconButton(this, "updateGuiButton", "AUK_80293_update_gui_icon.png", UpdateEngineText);
    m_updateGuiButton->setGeometry(20, 244, 110, 110);
    m_unmountUsbButton = addMenuIconButton(this, "unmountUsbButton", "AUK_80296_USB_button.png", ServiceUnmountUsbText);
    m_unmountUsbButton->setGeometry(160, 104, 110, 110);
    // The brand names are the brands' own, in every language.
    m_toggleBrandingButton = new AUK_90002(this);
    m_toggleBrandingButton->setObjectName(QStringLiteral("toggleBrandingButton"));
    m_toggleBrandingButton->setGeometry(160, 244, 110, 110);
    m_toggleBrandingButton->setText(SystemState::instance()->brand() != 0 ? QStringLiteral("Switch to Quorvel")
                                                                          : QStringLiteral("Switch to Saltmarsh"));
    m_backButton = new QPushButton(QStringLiteral("<<"), this);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setGeometry(25, 50, 101, 41);
    m_backButton->setFont(FontRepository::instance()->bold18());

    // Read once as the page is built: a fire that starts or ends while the menu is open does not
    // change this button.
    m_updateGuiButton->setVisible(!SystemState::instance()->isFireActive());
    // Nothing sets the flag, so the brand is never switched from here.
    m_toggleBrandingButton->setVisible(SystemState::instance()->serviceMenuFlag());
    // Gives the state at opening; usbStatusChange, connected below, reports only later changes.
    // Without this line a stick already plugged in would be missed.
    m_unmountUsbButton->setVisible(USBController::instance()->isStickPresent());

    connect(m_vornishButton, &BaseButton::clicked, this, &AUK_30111::vornishClicked);
    connect(m_updateGuiButton, &BaseButton::clicked, this, &AUK_30111::showUpdateGui);
    connect(m_unmountUsbButton, &BaseButton::clicked, this, &AUK_30111::usbUnmountClicked);
    // Acts on pressed, so the page is left as soon as the button goes down, while the menu buttons
    // react to clicked.
    connect(m_backButton, &QPushButton::pressed, this, &AUK_30111::backClicked);
    connect(USBController::instance(), &USBController::usbStatusChange, this, &AUK_30111::showUsbUnmountButton);
    // Comes last, after the visibility of each button has been settled.
    arrangeMenu();
}

// Shared by the constructor and showUsbUnmountButton(), so that the buttons keep one order however
// often the menu is arranged.
void AUK_30111::arrangeMenu()
{
    arrangeIconButtons({m_vornishButton, m_updateGuiButton, m_unmountUsbButton, m_toggleBrandingButton});
}

void AUK_30111::vornishClicked()
{
    // Created without a parent: the stack takes the page over when it is pushed.
    PageStack::instance()->push(new AUK_30109);
}

void AUK_30111::toggleBrandingClicked()
{
    const char brand = SystemState::instance()->brand() == 0 ? 1 : 0;
    DB_TESK_FP_Interface::instance()->eepromWrite(BrandEepromAddress, QByteArray(1, brand));
}

void AUK_30111::showUpdateGui()
{
    PageStack::instance()->push(new AUK_30091);
}

// Only asks for the unmount. The button stays until usbStatusChange calls
// showUsbUnmountButton(false).
void AUK_30111::usbUnmountClicked()
{
    USBController::instance()->unmountStick();
}

void AUK_30111::showUsbUnmountButton(bool visible)
{
    // Visibility first, then the arrangement, so that the layout is made for the buttons as they
    // now stand.
    m_unmountUsbButton->setVisible(visible);
    arrangeMenu();
}

void AUK_30111::backClicked()
{
    PageStack::instance()->pop();
}
