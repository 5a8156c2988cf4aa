/*
 * Collects the choices for a loop auto-configuration and starts the scan. The selectors write to
 * one FilterModel, and the Scan key appears once an action is chosen in the last of them. Pressing
 * it leads to initialiseScan, which goes directly to scan for a single loop or through a
 * confirmation for a paired one. scan puts up the progress popup and starts m_autoConfig, which
 * receives the panel's packets straight from the point manager services.
 */
#include "screens/commissioning/AUK_30045.h"

#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/AutoConfigActionSelector.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "screens/commissioning/AUK_40016.h"
#include "screens/control/ZoneJumpKey.h"
#include "screens/popups/AUK_40030.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/SettingsIcons.h"
#include "widgets/TextIds.h"

namespace {

constexpr int AutoConfigureTitle = 5;
// The confirmation that names the partner of a paired loop.
constexpr int PairedLoopKind = 6;

} // namespace

AUK_30045::AUK_30045(QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
{
    setObjectName(QStringLiteral("AUK_30045"));
    setTitleById(AutoConfigureTitle);

    // With logical zones a single selector replaces the panel and zone pair. The pointers not used
    // stay null, so later code has to allow for that.
    if (TeskGlobalConfig::instance()->getLogicalZones()) {
        m_logicalZoneSelector = new LogicalZoneSelector(&m_filterModel, buttonGroup(), this, false, false);
        addFilterSelector(m_logicalZoneSelector);
        m_logicalZoneSelector->setCurrent(true);
    } else {
        m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
        addFilterSelector(m_panelSelector);
        m_zoneSelector = new ZoneSelector(&m_filterModel, buttonGroup(), this);
        addFilterSelector(m_zoneSelector);
    }
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, this);
    m_loopSelector->setAllEntry(QString(), 0);
    addFilterSelector(m_loopSelector);
    m_actionSelector = new AutoConfigActionSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_actionSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(TextIds::SoftKey::Scan);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);

    connect(this, &AUK_90001B::updateLozengeBarButtons, this, &AUK_30045::changedFilterSelector);
    connect(m_actionSelector, &FilterSelector::valueChanged, this, &AUK_30045::updateLozengeBar);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30045::initialiseScan);
    sc_LkPointManagerServices *services = SyncClient::instance()->getPointManagerServices();
    // The packets bypass the screen. Qt drops both connections when m_autoConfig, a member, is
    // destroyed with it.
    connect(services, &sc_LkPointManagerServices::autoconfigurationPacketReceived, &m_autoConfig,
            &AutoConfig::processAutoconfigurationPacket);
    connect(services, &sc_LkPointManagerServices::loopInterrogationResultsRecordPacketReceived, &m_autoConfig,
            &AutoConfig::processLoopInterrogationResultsRecord);
    connect(this, &gui::FilterSelectorsScreenTemplate::filterCurrentlyActive, this,
            &AUK_30045::enableDisableJumpButton);

    setSettingsIcons(this);
    if (m_panelSelector)
        m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
    enableDisableJumpButton();
}

AUK_30045::~AUK_30045()
{
    // The selectors were given the address of m_filterModel, a member that is destroyed after this
    // body, so they are deleted here while it still exists.
    delete m_actionSelector;
    delete m_loopSelector;
    delete m_logicalZoneSelector;
    delete m_zoneSelector;
    delete m_panelSelector;
    if (!m_autoConfig.isIdle())
        m_autoConfig.reset();
}

void AUK_30045::updateLozengeBar(int value)
{
    lozengeBar()->setLeftButtonVisible(value > 0);
}

// Keeps the Scan key tied to the action selector. Moving to another selector hides it; coming back
// shows it again if an action was already chosen, and otherwise updateLozengeBar shows it on the
// first choice.
void AUK_30045::changedFilterSelector()
{
    if (!m_actionSelector->isCurrent()) {
        lozengeBar()->setLeftButtonVisible(false);
        return;
    }
    if (m_actionSelector->hasChoice())
        lozengeBar()->setLeftButtonVisible(true);
}

void AUK_30045::enableDisableJumpButton()
{
    // One of the two zone selectors is null, depending on the logical zone setting. The connection
    // is a member so that its handle lasts from one call to the next.
    updateZoneJumpKey(lozengeBar(), m_jumpConnection, m_zoneSelector, m_logicalZoneSelector);
}

int AUK_30045::chosenLoop() const
{
    const int loop = m_loopSelector->selectedLoop();
    // Tested before masking, as the low byte of NoLoop would look like a real loop number.
    // Otherwise that byte is the loop: 0x0103 gives 3.
    if (loop == LoopFilterSelector::NoLoop)
        return -1;
    return loop & 0xFF;
}

// A partner of 0 means the loop is not paired and the scan starts at once. Otherwise the popup
// names both loops, and its left key leads to scan.
void AUK_30045::initialiseScan()
{
    const int loop = chosenLoop();
    if (loop < 0)
        return;
    const quint8 partner = LoopDriverConfiguration::instance()->pairedLoop(m_filterModel.selectedPanel, quint8(loop));
    if (partner == 0) {
        scan();
        return;
    }
    m_pairConfirmation = new AUK_40030(PairedLoopKind, false, quint8(loop), partner, nullptr);
    connect(m_pairConfirmation, &AUK_40040::leftButtonClicked, this, &AUK_30045::scan);
    connect(m_pairConfirmation, &AUK_40040::rightButtonClicked, m_pairConfirmation.data(), &AUK_40040::cancelClicked);
    PageStack::instance()->push(m_pairConfirmation);
}

// Reached from initialiseScan or from the confirmation's left key, so the loop is read and checked
// again. Popups are cleared by this screen's object name, which must therefore match the one set
// in the constructor.
void AUK_30045::scan()
{
    const int loop = chosenLoop();
    if (loop < 0)
        return;
    // A confirmation still up goes: the progress takes its place.
    PageStack::instance()->popNonMatching(objectName());
    auto *popup = new AUK_40016(&m_autoConfig, nullptr);
    popup->showLookingForDevices();
    // Pushed before startScan, so that progress reported straight away already has its popup.
    PageStack::instance()->push(popup);
    // The chosen loop alone is passed, even when it has a partner.
    m_autoConfig.startScan(m_filterModel.selectedPanel, quint8(loop), m_filterModel.selectedZone,
                           m_actionSelector->isMergeSelected());
}
