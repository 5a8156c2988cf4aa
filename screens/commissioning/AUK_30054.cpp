/*
 * Builds a page of icon buttons, decides which of them the user sees and turns each click into a
 * new screen on the page stack. The constructor does all the deciding: it reads the user level,
 * the model and the configuration once, so a later change in any of them shows only when the menu
 * is built again. The slots push their screens without testing the level, so a new tool needs its
 * visibility rule in the constructor.
 */
#include "screens/commissioning/AUK_30054.h"

#include "core/TeskGlobalConfig.h"
#include "pointmodels/model.h"
#include "reports/AUK_30114.h"
#include "screens/commissioning/AUK_30050.h"
#include "screens/commissioning/AUK_30055.h"
#include "screens/commissioning/AUK_30058.h"
#include "screens/commissioning/AUK_30104.h"
#include "screens/control/MenuIconButton.h"
#include "screens/service/AUK_30116.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"

namespace {

constexpr int DeviceToolsTitle = 40;
constexpr int CalibrateDDMText = 11;
constexpr int DeviceDatesText = 20;
constexpr int ModifyDevAddrText = 39;
constexpr int AutoTestSoundersText = 5;
constexpr int SerialisationText = 55;
constexpr int ReplaceDeviceText = 51;

} // namespace

AUK_30054::AUK_30054(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30054"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);
    m_calibrateDDMButton =
        addMenuIconButton(this, "calibrateDDMButton", "AUK_80249_calibrate_ddm_icon.png", CalibrateDDMText);
    m_deviceDatesButton =
        addMenuIconButton(this, "deviceDatesButton", "AUK_80253_device_dates_icon.png", DeviceDatesText);
    m_modifyDevAddrButton =
        addMenuIconButton(this, "modifyDevAddrButton", "AUK_80246_insert_point_icon.png", ModifyDevAddrText);
    m_autoTestSoundersButton =
        addMenuIconButton(this, "autoTestSoundersButton", "AUK_80272_auto_test.png", AutoTestSoundersText);
    m_serialisationButton =
        addMenuIconButton(this, "serialisationButton", "AUK_80304_serialisation.png", SerialisationText);
    m_replaceDeviceButton =
        addMenuIconButton(this, "replaceDeviceButton", "AUK_80303_replace_device.png", ReplaceDeviceText);
    setTitleById(DeviceToolsTitle);

    const int userLevel = Security::instance()->userLevel();
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Levels are compared as a minimum: 11 and 14 both count as engineer, 10 does not.
    const bool engineer = userLevel >= EngineerUserLevel;
    m_calibrateDDMButton->setVisible(engineer);
    m_deviceDatesButton->setVisible(engineer);
    m_modifyDevAddrButton->setVisible(engineer);
    // Three conditions have to hold together. A user at level 9 or 10 can get this button but none
    // of the engineer's; at level 11 it still stays hidden if the model does not support the
    // self-test or the configuration restricts it.
    m_autoTestSoundersButton->setVisible(userLevel >= SounderTestUserLevel
                                         && model::instance()->isOutputSelfTestSupported()
                                         && !config->isRestricted(SounderTestRestriction));
    // Needs the engineer's level as well as a value of at least 6 from the configuration; an
    // engineer does not see the button when that value is 5.
    m_serialisationButton->setVisible(engineer && config->getConnectionNodeNumber() >= SerialisationLevel);
    m_replaceDeviceButton->setVisible(false);

    connect(m_calibrateDDMButton, &BaseButton::clicked, this, &AUK_30054::showCalibrateDDM);
    connect(m_deviceDatesButton, &BaseButton::clicked, this, &AUK_30054::showDeviceDates);
    connect(m_modifyDevAddrButton, &BaseButton::clicked, this, &AUK_30054::showModifyDevAddr);
    connect(m_autoTestSoundersButton, &BaseButton::clicked, this, &AUK_30054::showAutoTestSounders);
    connect(m_replaceDeviceButton, &BaseButton::clicked, this, &AUK_30054::showReplaceDevice);
    connect(m_serialisationButton, &BaseButton::clicked, this, &AUK_30054::showSerialisation);
    // Left until last so that the arranging works on buttons whose visibility is already settled.
    arrangeIconButtons();
}

AUK_30054::~AUK_30054() = default;

void AUK_30054::showCalibrateDDM()
{
    PageStack::instance()->push(new AUK_30050(nullptr));
}

void AUK_30054::showDeviceDates()
{
    PageStack::instance()->push(new AUK_30058(nullptr));
}

void AUK_30054::showModifyDevAddr()
{
    PageStack::instance()->push(new AUK_30055(nullptr));
}

void AUK_30054::showAutoTestSounders()
{
    PageStack::instance()->push(new AUK_30104(AUK_30104::SounderAutoTestMode, nullptr));
}

void AUK_30054::showReplaceDevice()
{
    PageStack::instance()->push(new AUK_30114(AUK_30114::ReplaceDeviceMode, model::instance()->localPanel(), nullptr));
}

void AUK_30054::showSerialisation()
{
    PageStack::instance()->push(new AUK_30116(nullptr));
}
