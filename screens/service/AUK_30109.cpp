#include "screens/service/AUK_30109.h"

#include "core/GuiMode.h"
#include "listscreens/GuiConfigSelectors.h"
#include "screens/popups/AUK_40058.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/PanelIcon.h"

#include <QStackedWidget>

namespace {

constexpr int ConfigurationTitle = 22;
constexpr int SaveSoftKey = 41;

// Which settings a GUI mode uses besides itself.
struct ModeSettings
{
    bool rbusAddress;
    bool rbusMode;
    bool zonalLed;
};

ModeSettings settingsOf(int guiMode)
{
    switch (guiMode) {
    case 1:
    case 3:
        return {true, true, false};
    case GuiMode::RbusRepeater:
        return {true, true, true};
    default:
        return {false, false, false};
    }
}

} // namespace

AUK_30109::AUK_30109(QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(this, false)
{
    setObjectName(QStringLiteral("AUK_30109"));
    setHideLozengeBarUntilComplete(false);
    setIconYellowFlavour(panelIcon("AUK_80229_setting_smll_yellow.png"));
    setIconBlueFlavour(panelIcon("AUK_80229_setting_smll_blue.png"));
    setIconRedFlavour(panelIcon("AUK_80229_setting_smll_red.png"));
    setTitleById(ConfigurationTitle);

    AUK_90004 *pane = summaryStatus();
    pane->setTitle(tr("_ACTION_REQUIRED_INFOTITLE"));
    // The warning fills the tall box: the all-clear tick would tell the
    // user the opposite.
    pane->setTallCountersBox(true);
    pane->showCounterMessage(tr("_GUI_UPDATE_WARNING_168_203_BODYTEXTSTYLE"));
    pane->setText(QString());
    pane->setEnabledLook(true);

    m_guiModeSelector = new GuiModeSelecter(&m_filterModel, buttonGroup(), this);
    m_rbusAddressSelector = new RBusAddressSelector(&m_filterModel, buttonGroup(), this);
    m_rbusModeSelector = new RBusModeSelector(&m_filterModel, buttonGroup(), this);
    m_zonalLedSelector = new ZonalLedSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_guiModeSelector);
    addFilterSelector(m_rbusAddressSelector);
    addFilterSelector(m_rbusModeSelector);
    addFilterSelector(m_zonalLedSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(SaveSoftKey);
    bar->setLeftButtonVisible(true);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);

    m_guiModeSelector->filterEditor();
    m_guiModeSelector->showStoredValue();
    showSelectorsOfMode(m_guiModeSelector->value());

    // Queued: a choice first moves the chain on to the next setting, which
    // shows its list; the bus repeater's warning is to stand in its place.
    connect(m_guiModeSelector, &GuiModeSelecter::itemSelected, this, &AUK_30109::configureSelectors,
            Qt::QueuedConnection);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30109::confirmPopup);
    bar->show();
    arrangeIconButtons();
}

AUK_30109::~AUK_30109() = default;

void AUK_30109::configureSelectors(int guiMode)
{
    m_guiModeSelector->setValue(guiMode);
    if (guiMode == GuiMode::RbusRepeater) {
        stackedWidget()->hide();
        filterLink()->hide();
        summaryStatus()->show();
    }
    showSelectorsOfMode(guiMode);
}

void AUK_30109::showSelectorsOfMode(int guiMode)
{
    const ModeSettings shown = settingsOf(guiMode);
    const std::pair<StoredRowSelector *, bool> selectors[] = {
        {m_rbusAddressSelector, shown.rbusAddress},
        {m_rbusModeSelector, shown.rbusMode},
        {m_zonalLedSelector, shown.zonalLed},
    };
    for (const auto &[selector, visible] : selectors) {
        setFilterButtonVisible(selector, visible);
        if (visible)
            selector->restoreSelection();
    }
    // The mode's value moves the chain on to the bus address, whether the
    // mode was chosen or stored: a mode without it goes back to the modes,
    // so that no list is shown for a setting hidden.
    if (!shown.rbusAddress)
        m_guiModeSelector->activate();
}

void AUK_30109::confirmPopup()
{
    const int guiMode = m_guiModeSelector->value();
    const bool onBus = guiMode != GuiMode::Ethernet;
    PageStack::instance()->push(new AUK_40058(guiMode, onBus ? m_rbusAddressSelector->value() + 1 : 1,
                                              onBus ? m_rbusModeSelector->value() : 0, m_zonalLedSelector->value(),
                                              nullptr));
}
