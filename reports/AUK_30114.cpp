/*
 * Lets the operator pick a panel and a loop, then opens a page for that pair: the left key the
 * list of serial numbers, the middle key a serialisation run taken from the configuration. Both
 * selectors work on the one filter model held here. Loop changes and button clicks lead to
 * setLozengeButtonState, which decides from the current selection and the mode which keys show.
 * The key slots read the selectors again when pressed, so no copy of the choice is kept.
 */
#include "reports/AUK_30114.h"

#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/SerialisationModel.h"
#include "reports/AUK_30113.h"
#include "reports/AUK_30115.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/SoftKeyIds.h"

#include <QAbstractButton>

namespace {

constexpr int ReplaceDeviceTitle = 26;
constexpr int SerialisationChoiceTitle = 27;

} // namespace

AUK_30114::AUK_30114(int mode, TC::panel_t panel, QWidget *parent)
    : AUK_10010(parent)
    , m_mode(mode)
    , m_filterModel(nullptr, false)
{
    setTitleById(m_mode == ReplaceDeviceMode ? ReplaceDeviceTitle : SerialisationChoiceTitle);
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80216_sysStatus_smll_blue.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80217_sysStatus_smll_red.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80218_sysStatus_smll_yellow.png")));
    m_filterModel.setLoopListMode(FilterModel::AllLoops);

    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonTextById(StartKey);
    bar->setLeftButtonTextById(SummaryViewKey);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();

    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, this);
    addFilterSelector(m_loopSelector);

    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30114::setLozengeButtonState);
    for (FilterSelector *selector :
         {static_cast<FilterSelector *>(m_panelSelector), static_cast<FilterSelector *>(m_loopSelector)}) {
        // A selector whose button is not a QAbstractButton gives null here and is left
        // unconnected.
        if (auto *button = qobject_cast<QAbstractButton *>(selector->button()))
            connect(button, &QAbstractButton::clicked, this, &AUK_30114::anySelectorButtonClicked);
    }
    // The clicks pass through the page's own signal, so an outside listener hears the same event
    // that refreshes the keys.
    connect(this, &AUK_30114::anySelectorButtonClicked, this, &AUK_30114::setLozengeButtonState);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30114::leftLozengeButtonAction);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30114::middleLozengeButtonAction);

    m_panelSelector->selectPanel(panel);
    m_panelSelector->activate();
    // The selectors are already connected when the panel is selected, so this comes last to leave
    // Start hidden whatever their signals set.
    bar->setMiddleButtonVisible(false);
}

AUK_30114::~AUK_30114() = default;

void AUK_30114::setLozengeButtonState()
{
    AUK_90006 *bar = lozengeBar();
    bar->setScrollButtonsVisible(true);
    quint8 panel = 0;
    // Not the all-loops row: a run is on one loop.
    const int loop = m_loopSelector->selectedLoop();
    // The loop stays an int until it has been compared with the two special values; the key slots
    // narrow it to quint8 afterwards.
    const bool loopChosen = m_panelSelector->selectedPanel(&panel) && loop != LoopFilterSelector::NoLoop
                            && loop != LoopFilterSelector::AllLoops;
    bar->setMiddleButtonVisible(loopChosen);
    bar->setLeftButtonVisible(loopChosen && m_mode == SerialisationMode);
}

void AUK_30114::leftLozengeButtonAction()
{
    quint8 panel = 0;
    if (!m_panelSelector->selectedPanel(&panel))
        return;
    // Only the panel is checked again here. That the loop is a single real one rests on
    // setLozengeButtonState, which shows this key for no other choice.
    PageStack::instance()->push(new AUK_30113(panel, quint8(m_loopSelector->selectedLoop()), nullptr));
}

void AUK_30114::middleLozengeButtonAction()
{
    if (m_mode == ReplaceDeviceMode)
        return;
    quint8 panel = 0;
    if (!m_panelSelector->selectedPanel(&panel))
        return;
    PageStack::instance()->push(
        new AUK_30115(SerialisationModel::FromConfiguration, QString(), panel, quint8(m_loopSelector->selectedLoop()), nullptr));
}
