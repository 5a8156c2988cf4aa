/*
 * Lets the user choose where reports go and stores the choice in PanelConfiguration. The
 * destination drives the rest: it shows or hides the panel and printer choices and decides whether
 * the left button depends on a printer being selected. The constructor creates and connects the
 * selectors before it loads the stored setting, so signals raised by the loading find their slots
 * connected. Saving writes the setting first and then shows a popup, whose right button leaves the
 * screen.
 */
#include "reports/AUK_30107.h"

#include "core/PanelConfiguration.h"
#include "listscreens/PanelSelector.h"
#include "reports/AUK_40057.h"
#include "reports/PrinterSelector.h"
#include "reports/ReportEnvironment.h"
#include "reports/ReportOutputSelector.h"
#include "widgets/AUK_90006.h"
#include "widgets/PanelIcon.h"

#include <QDebug>

namespace {

constexpr int PrinterSettingTitleId = 25;
constexpr int AcceptSoftKeyId = 2;
// Panels are numbered below this; a stored printer panel at or above it is
// not offered again.
constexpr quint8 PanelLimit = 100;

} // namespace

AUK_30107::AUK_30107(QWidget *parent)
    : AUK_10017(parent)
    , m_filterModel(this, false)
{
    setObjectName(QStringLiteral("AUK_30107"));
    // Accept shows whenever the choice is complete, not only at the last step.
    setHideLozengeBarUntilComplete(false);
    setTitleById(PrinterSettingTitleId);
    setIconBlueFlavour(panelIcon("AUK_80227_setting_smll_blue.png"));
    setIconRedFlavour(panelIcon("AUK_80228_setting_smll_red.png"));
    setIconYellowFlavour(panelIcon("AUK_80229_setting_smll_yellow.png"));

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(AcceptSoftKeyId);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(false);
    bar->show();

    // The three selectors share one filter model and one button group, and are added below in the
    // order of the choice: destination, then panel, then printer.
    m_reportOutputSelector = new ReportOutputSelector(&m_filterModel, buttonGroup(), this);
    m_reportOutputSelector->filterEditor();
    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    m_printerSelector = new PrinterSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_reportOutputSelector);
    addFilterSelector(m_panelSelector);
    addFilterSelector(m_printerSelector);

    connect(m_reportOutputSelector, &ReportOutputSelector::emitSelection, this, &AUK_30107::reportDestinationSelected);
    // Set before the stored setting is loaded, so a printer count signalled while that setting is
    // restored reaches updateLozengeBar().
    followPrinterChoice(true);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30107::saveSelection);

    showCurrentSetting();
}

AUK_30107::~AUK_30107() = default;

void AUK_30107::showCurrentSetting()
{
    const PanelConfiguration *configuration = PanelConfiguration::instance();
    if (configuration->reportDestinationKind() == PanelConfiguration::PanelPrinter)
        showPanelPrinter(configuration->printerPanel(), configuration->printerNumber());
    else
        m_reportOutputSelector->selectFormat(configuration->reportFormat());
    // Comes last because showPanelPrinter() activates the panel selector on its way; in both cases
    // the destination selector is the last one activated.
    m_reportOutputSelector->activate();
}

void AUK_30107::showPanelPrinter(quint8 panel, quint8 printer)
{
    m_reportOutputSelector->selectPanelPrinter();
    m_panelSelector->activate();
    // The limit is tested first: a stored panel 100 skips selectPanel() and goes to the
    // preselection, while for 99 selectPanel() decides. In the fallback no printer is selected,
    // since the stored number belongs to a panel that could not be chosen.
    if (panel < PanelLimit && m_panelSelector->selectPanel(panel)) {
        // Printers belong to a panel, so the list is updated for the panel just selected before
        // the stored printer is selected in it.
        m_printerSelector->updateModel();
        m_printerSelector->button()->setEnabled(true);
        m_printerSelector->selectPrinter(printer);
    } else {
        m_panelSelector->preselectPanel(false);
    }
}

void AUK_30107::reportDestinationSelected(int destination)
{
    const bool panelPrinter = destination == PanelConfiguration::PanelPrinter;
    followPrinterChoice(panelPrinter);
    setFilterButtonVisible(m_panelSelector, panelPrinter);
    setFilterButtonVisible(m_printerSelector, panelPrinter);
    // A file destination needs no further choice, so the left button shows at once. A panel
    // printer hides it until updateLozengeBar() receives a count above 0.
    lozengeBar()->setLeftButtonVisible(!panelPrinter);
}

void AUK_30107::followPrinterChoice(bool follow)
{
    // Qt would accept the same connection twice and then call updateLozengeBar() twice per signal;
    // this guard keeps it to one at most.
    if (follow == m_followsPrinterChoice)
        return;
    if (follow)
        connect(m_printerSelector, &PrinterSelector::updateSelection, this, &AUK_30107::updateLozengeBar);
    else
        disconnect(m_printerSelector, &PrinterSelector::updateSelection, this, &AUK_30107::updateLozengeBar);
    m_followsPrinterChoice = follow;
}

void AUK_30107::updateLozengeBar(int count)
{
    lozengeBar()->setLeftButtonVisible(count > 0);
}

void AUK_30107::saveSelection()
{
    AUK_40057 *popup = nullptr;
    const int destination = m_reportOutputSelector->selectedDestination();
    if (destination == PanelConfiguration::PanelPrinter) {
        // Accept is hidden until a printer is chosen; a press that still
        // comes without one must not store a printer nobody chose.
        if (!m_printerSelector->hasSelection()) {
            qWarning() << "AUK_30107::saveSelection"
                       << "no printer chosen";
            return;
        }
        // The panel whose printers the list shows, which the chosen printer
        // belongs to.
        const quint8 panel = m_printerSelector->listedPanel();
        const quint8 printer = m_printerSelector->selectedPrinter();
        PanelConfiguration::instance()->setPrinterSelection(panel, printer);
        popup = new AUK_40057(panel, printer, nullptr);
    } else if (destination == PanelConfiguration::UsbReportFile) {
        const int format = m_reportOutputSelector->selectedFormat();
        PanelConfiguration::instance()->setReportFormat(format);
        popup = new AUK_40057(format, nullptr);
    } else {
        qWarning() << "AUK_30107::saveSelection"
                   << "no report destination chosen";
        return;
    }
    // Either kind of popup arrives here with the setting already stored, so the choice stands even
    // if the popup cannot be shown.
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30107::closeClicked);
    ReportEnvironment *environment = ReportEnvironment::installed();
    if (!environment) {
        qWarning() << "AUK_30107::saveSelection"
                   << "no page stack to show the popup on";
        // The popup was created without a parent and has not been handed on, so it has to be
        // deleted here or it would leak.
        delete popup;
        return;
    }
    environment->push(popup);
}

void AUK_30107::closeClicked()
{
    finishedDlgPopScreen();
}
