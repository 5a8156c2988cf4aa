/*
 * Lets the user pick a panel and opens one of two tools for it. The mode given at construction
 * fixes the title, the panel filter and the slot behind the left key, which appears once a panel
 * is chosen. That slot asks the selector for the panel again when the key is pressed and pushes
 * the tool's screen on the page stack.
 */
#include "screens/commissioning/AUK_30104.h"

#include "core/TESKEnumHolder.h"
#include "listscreens/PanelSelector.h"
#include "screens/commissioning/AUK_30105.h"
#include "screens/commissioning/AUK_30106.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"

namespace {

constexpr int CalibrateLoopTitle = 4;
constexpr int AutoTestSoundersTitle = 6;
// The levels the sounder auto-test is opened with, whoever is logged on.
constexpr int AutoTestUserLevel = 9;

} // namespace

AUK_30104::AUK_30104(int mode, QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_mode(mode)
{
    setObjectName(QStringLiteral("AUK_30104"));
    ServiceScreenParts::setServiceIcons(this);
    const bool calibration = mode == LoopCalibrationMode;
    setTitleById(calibration ? CalibrateLoopTitle : AutoTestSoundersTitle);
    // Those panels cannot calibrate their loops, but they have sounders.
    m_filterModel.hideEquipmentTypes1And5 = calibration;
    // The filter flag above has to be set before the panels are filled in.
    m_filterModel.fillPanels();
    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonVisible(false);
    bar->setLeftButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_30104::updateLozengeBar);
    if (calibration)
        connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30104::showLoopCalibScreen);
    else
        connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30104::showAutoTestScreen);
    setHideLozengeBarUntilComplete(false);
    bar->show();
    // Comes after the connections, so that a valueChanged raised by the preselection reaches
    // updateLozengeBar and can show the key.
    m_panelSelector->preselectPanel(false);
}

AUK_30104::~AUK_30104()
{
    // The selector points to m_filterModel, a member that is destroyed before the QWidget base
    // deletes its children, so it has to go here.
    delete m_panelSelector;
}

void AUK_30104::updateLozengeBar(int count)
{
    AUK_90006 *bar = lozengeBar();
    if (count > 0)
        bar->setLeftButtonTextById(ViewKey);
    bar->setLeftButtonVisible(count > 0);
}

void AUK_30104::showLoopCalibScreen()
{
    quint8 panel = 0;
    // Without a selected panel nothing opens, and the 0 above is not used as a panel number.
    if (!m_panelSelector->selectedPanel(&panel))
        return;
    // Calibration opens with the levels of whoever is logged on when the key is pressed, unlike
    // the auto-test.
    const Security *security = Security::instance();
    PageStack::instance()->push(new AUK_30105(security->accessLevel(), security->userLevel(), panel, nullptr));
}

void AUK_30104::showAutoTestScreen()
{
    quint8 panel = 0;
    if (!m_panelSelector->selectedPanel(&panel))
        return;
    PageStack::instance()->push(new AUK_30106(TESKEnumHolder::EN54_LOGGED_IN, AutoTestUserLevel, panel, nullptr));
}
