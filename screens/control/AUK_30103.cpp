/*
 * Keeps two card lists of forced points, inputs and outputs, in step with the data maps, and sends
 * commands for the card in the centre. A map update refills the matching list, and a new outputs
 * filter refills the outputs alone. m_viewKind says which list the keys act on. The left key works
 * in two steps: scrolling or changing the list turns it off, and dataArrived() picks enable or
 * disable from the centred point's values and turns it on again.
 */
#include "screens/control/AUK_30103.h"

#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "link/PointCommandCodes.h"
#include "link/PointValueDetails.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/ForceSelector.h"
#include "paneldata/PointIOForceStatusFilter.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/DisablementsModelItem.h"
#include "pointmodels/model.h"
#include "screens/control/ControlIcons.h"
#include "screens/popups/AUK_40008.h"
#include "screens/popups/AUK_40062.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QStandardItemModel>

namespace {

constexpr int ForceSummaryTitle = 63;
constexpr int PrinterOption = 4;
constexpr int InputsReport = 4;
constexpr int OutputsReport = 5;
// The view kinds are also handed to AUK_40062::sendPoints(), so they cannot be renumbered for this
// page alone. They differ from IoKind, whose 2 and 4 select the points for a list.
constexpr int InputsView = 1;
constexpr int OutputsView = 2;
// Stands for no command: executeAction() returns at once on it. The header starts m_isolateCommand
// with the same number, so the two must change together.
constexpr int NoIsolateCommand = 4;
// The first byte of a point's values: bit 2 its input disabled, bit 3 its
// output.
constexpr quint8 InputDisabledBit = 0x04;
constexpr quint8 OutputDisabledBit = 0x08;

// The outputs filter's index as the output force kind of the list.
int outputForceKindOf(int filter)
{
    // The numbers do not run in step: filter 2 becomes kind 3 and filter 3 becomes kind 4. Any
    // index outside 1 to 3 gives 0, the kind the page starts with.
    switch (filter) {
    case 1:
        return 1;
    case 2:
        return 3;
    case 3:
        return 4;
    default:
        return 0;
    }
}

SimplePointInfo pointAt(const QModelIndex &card)
{
    using R = DisablementsModelItem;
    // The index is not checked here. An invalid one has no data, so each field would become 0;
    // centredPoint() therefore tests the card first.
    return SimplePointInfo{quint8(card.data(R::PanelRole).toUInt()), quint8(card.data(R::ChannelKindRole).toUInt()),
                           quint8(card.data(R::ChannelNumberRole).toUInt()),
                           quint8(card.data(R::ChannelAddressRole).toUInt()), quint8(card.data(R::PointRole).toUInt())};
}

SC_PointsIndividual onePoint(const SimplePointInfo &point)
{
    SC_PointsIndividual points;
    points.setPanel(point.panel);
    // The channel address goes before the channel number here, the reverse of their order in
    // pointAt().
    points.addPoint(point.channelKind, point.channelAddress, point.channelNumber, point.point);
    return points;
}

} // namespace

AUK_30103::AUK_30103(int accessLevel, int userLevel, QWidget *parent)
    : EventsSummaryCommon(false, accessLevel, userLevel, AllFunctions, parent, false)
    , m_inputsViewer(tr("_FORCED_INPUT_COUNTBTN"), &m_buttonGroup, this, PointsKind)
    , m_outputsViewer(tr("_FORCED_OUTPUT_COUNTBTN"), &m_buttonGroup, this)
    , m_inputsModel(new DisablementsAndStatusModel(nullptr))
    , m_outputsModel(new DisablementsAndStatusModel(nullptr))
{
    setObjectName(QStringLiteral("AUK_30103"));
    setTitleById(ForceSummaryTitle);
    setForceIcons(this);
    m_reportPrefix = QStringLiteral("TF");
    m_inputsModel->setFunctionFilterOn(false);
    m_outputsModel->setFunctionFilterOn(false);

    AUK_90006 *bar = lozengeBar();
    bar->show();
    bar->setLeftButtonVisible(true);
    bar->setLeftButtonTextById(DisableKey);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30103::executeAction);
    bar->setMiddleButtonVisible(true);
    bar->setMiddleButtonTextById(UnforceKey);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30103::unForcePoint);
    bar->setRightButtonVisible(true);
    // print() tests the same option to choose between printing and saving, so the key's text and
    // its action must change together.
    bar->setRightButtonTextById(model::instance()->isPanelOptionSet(PrinterOption) ? PrintKey : SaveKey);

    addViewer(&m_inputsViewer);
    addViewer(&m_outputsViewer);
    m_buttonLayout->activate();

    using Self = AUK_30103;
    connect(&m_inputsViewer, &StatusViewer::activated, this, &Self::forcedInputViewActivated);
    connect(&m_outputsViewer, &StatusViewer::activated, this, &Self::forcedOutputViewActivated);
    connect(&m_outputsViewer, &ForcedOutputsViewer::filterChanged, this, &Self::updateOutputFilter);
    // The cast gives both viewers one pointer type, which the braced list needs. qOverload picks
    // the slot with two integers out of the three of that name.
    for (EventsSummaryViewer *viewer : {&m_inputsViewer, static_cast<EventsSummaryViewer *>(&m_outputsViewer)})
        connect(viewer, &EventsSummaryViewer::listScrolled, this, qOverload<int, int>(&Self::disableIsolateButton));
    m_inputsViewer.setModel(m_inputsModel.data(), &m_inputsDelegate, true);
    m_outputsViewer.setModel(m_outputsModel.data(), &m_outputsDelegate, true);
    const std::pair<StatusViewer *, DisablementsAndStatusModel *> lists[] = {{&m_inputsViewer, m_inputsModel.data()},
                                                                             {&m_outputsViewer, m_outputsModel.data()}};
    for (const auto &[viewer, list] : lists) {
        if (AUK_90022 *view = cardViewOf(viewer))
            connect(view, &AUK_90022::itemChangedSettlePeriodExpired, list,
                    &DisablementsAndStatusModel::uiItemChangedUpdate);
        // Both lists report to the same slot, so an answer may belong to the list that is not
        // shown; dataArrived() compares it with the centred card.
        connect(list, &DisablementsAndStatusModel::updatedPointValueModel, this, &Self::dataArrived);
    }

    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    for (int page : {DataMapPages::InputsForcedOff, DataMapPages::InputsForcedOn})
        maps->connectMapUpdated(page, this, [this] { updateInputs(); });
    for (int page : {DataMapPages::OutputsForcedOff, DataMapPages::OutputsForcedOn, DataMapPages::OutputsPulse1,
                     DataMapPages::OutputsPulse2})
        maps->connectMapUpdated(page, this, [this] { updateOutputs(); });

    // Both refills end in checkAndUpdateFlavor() before a viewer has been chosen. That works
    // because m_viewKind already starts as the inputs view.
    updateInputs();
    updateOutputs();
    showViewer(&m_inputsViewer, InputsView);
    // The key waits for the first values of a centred card, which dataArrived() handles.
    bar->setLeftButtonEnabled(false);
}

AUK_30103::~AUK_30103() = default;

// Points of all panels pass through two chained filters, one for the I/O kind and one for the
// force state. m_outputForceKind is read at each call, so it must be up to date before the outputs
// are refilled.
int AUK_30103::refillForcedModel(DisablementsAndStatusModel *model, int ioKind)
{
    using Filter = QSharedPointer<SimplePointFilter>;
    const QVector<Filter> chain{Filter(new DevAttrCfgFilter(quint8(ioKind))),
                                Filter(new PointIOForceStatusFilter(ioKind, m_outputForceKind))};
    model->fillPoints(TC::cAllPanels, SimplePointFilter::chainOf(chain));
    return model->rowCount();
}

DisablementsAndStatusModel *AUK_30103::currentModel() const
{
    return m_viewKind == InputsView ? m_inputsModel.data() : m_outputsModel.data();
}

bool AUK_30103::centredPoint(SimplePointInfo &point) const
{
    const QModelIndex card = centreCard(currentViewer());
    if (!card.isValid())
        return false;
    point = pointAt(card);
    return true;
}

void AUK_30103::showViewer(StatusViewer *viewer, int viewKind)
{
    // Choosing the list already shown leaves the timers alone but still checks the keys again. On
    // a change the refresh timer stops on the old list and starts on the new one. The viewer is
    // made current before activate(), so a call that comes back here through the activated signal
    // finds nothing left to switch.
    if (currentViewer() != viewer) {
        if (AUK_90022 *view = cardViewOf(currentViewer()))
            view->stopInformationRefreshTimer();
        setCurrentViewer(viewer);
        if (AUK_90022 *view = cardViewOf(viewer))
            view->startInformationRefreshTimer();
        viewer->activate();
    }
    m_viewKind = viewKind;
    checkAndUpdateFlavor();
}

void AUK_30103::forcedInputViewActivated()
{
    showViewer(&m_inputsViewer, InputsView);
    // The command may still stem from a card of the other list, so the key stays off until values
    // for a card in this one arrive.
    lozengeBar()->setLeftButtonEnabled(false);
}

void AUK_30103::forcedOutputViewActivated()
{
    showViewer(&m_outputsViewer, OutputsView);
    lozengeBar()->setLeftButtonEnabled(false);
}

void AUK_30103::disableIsolateButton(int, int)
{
    disableIsolateButton();
}

void AUK_30103::disableIsolateButton(int)
{
    disableIsolateButton();
}

// Called when a list scrolls, as another card may now be in the centre. Only the key is turned
// off; m_isolateCommand keeps its value until dataArrived() or an empty list sets it.
void AUK_30103::disableIsolateButton()
{
    lozengeBar()->setLeftButtonEnabled(false);
}

// Sets up the left key from the values just received. Only an answer for the centred card's own
// point picks a command and enables the key; an answer for another point clears the command. With
// no card in the centre the key is hidden.
void AUK_30103::dataArrived(SimplePointInfo info)
{
    AUK_90006 *bar = lozengeBar();
    const QModelIndex card = centreCard(currentViewer());
    if (!card.isValid()) {
        bar->setLeftButtonVisible(false);
        return;
    }
    const auto *model = qobject_cast<const QStandardItemModel *>(card.model());
    const auto *row = model ? dynamic_cast<const DisablementsModelItem *>(model->itemFromIndex(card)) : nullptr;
    if (row && row->isPoint() && row->matchesPoint(info)) {
        PointValueDetails values;
        const quint8 bit = m_viewKind == InputsView ? InputDisabledBit : OutputDisabledBit;
        // Values that cannot be read count as not disabled, so the key then offers to disable.
        // With status bits 0x04 the inputs view offers enable, while the outputs view, testing
        // 0x08, offers disable.
        const bool disabled = currentModel()->fetcher().getPointValues(info, values) && (values.statusBits & bit);
        bar->setLeftButtonTextById(disabled ? EnableKey : DisableKey);
        m_isolateCommand = disabled ? PointCommandCodes::Enable : PointCommandCodes::Disable;
        bar->setLeftButtonEnabled(true);
    } else {
        m_isolateCommand = NoIsolateCommand;
    }
    // The rule has the last word on whether the key is seen, even when a command was just picked.
    bar->setLeftButtonVisible(isDisableActionAllowed(false));
}

// Without a valid centred card nothing is sent: an invalid card would read
// as panel 0.
void AUK_30103::executeAction()
{
    SimplePointInfo point;
    if (m_isolateCommand == NoIsolateCommand || !centredPoint(point))
        return;
    // The popup is pushed and drawn before it sends, so it is already on the screen when the
    // command goes out.
    auto *progress = new AUK_40062(m_isolateCommand, false, nullptr, nullptr);
    PageStack::instance()->push(progress);
    PageStack::instance()->drawNow();
    progress->sendPoints(m_viewKind, onePoint(point));
}

void AUK_30103::unForcePoint()
{
    SimplePointInfo point;
    if (!centredPoint(point))
        return;
    // One centred card means one task, which tasksCompleted(1) below reports as done.
    auto *popup = new AUK_40008(1, forceProgressTitle(PointCommandCodes::Unforce),
                                forceCompletionText(PointCommandCodes::Unforce), nullptr);
    // The empty qOverload selects the pop() without arguments, as there is also one that takes a
    // number.
    connect(popup, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    PageStack::instance()->push(popup);
    PageStack::instance()->drawNow();
    // The command is the same for both lists, but inputs and outputs go out through different
    // calls.
    if (m_viewKind == InputsView)
        SyncClient::instance()->sendForcePoints(PointCommandCodes::Unforce, onePoint(point));
    else
        SyncClient::instance()->sendForcePointsAction(PointCommandCodes::Unforce, onePoint(point));
    popup->tasksCompleted(1);
    popup->setFinishedButtons();
}

void AUK_30103::updateInputs()
{
    // The button shows the number of rows, as the inputs have no filter that could make the list
    // shorter than the total.
    m_inputsViewer.button()->setButtonValue(QString::number(refillForcedModel(m_inputsModel.data(), Inputs)));
    checkAndUpdateFlavor();
}

void AUK_30103::updateOutputs()
{
    refillForcedModel(m_outputsModel.data(), Outputs);
    // The button shows the total of four counts, not the rows: the filter shortens the list but is
    // not passed to the count. Counts of 0, 5, 1 and 2 put 8 on the button even when the filter
    // lists fewer cards.
    int counts[4] = {};
    model::pointMapCounts(counts[0], counts[1], counts[2], counts[3], true, false);
    m_outputsViewer.button()->setButtonValue(QString::number(counts[0] + counts[1] + counts[2] + counts[3]));
    if (AUK_90022 *view = cardViewOf(&m_outputsViewer))
        view->modelSizeChanged();
    checkAndUpdateFlavor();
}

void AUK_30103::updateOutputFilter()
{
    // The kind is stored first because the refill inside updateOutputs() reads it.
    m_outputForceKind = outputForceKindOf(m_outputsViewer.forcedFilter());
    updateOutputs();
}

void AUK_30103::print()
{
    // With the printer option the panel is only told which report to print; without it the shown
    // list's own model is saved.
    if (model::instance()->isPanelOptionSet(PrinterOption)) {
        SyncClient::instance()->sendPrintReportForcedPoints(model::instance()->localPanel(),
                                                            m_viewKind == InputsView ? InputsReport : OutputsReport);
        return;
    }
    saveListReport(m_viewKind == InputsView ? m_inputsModel : m_outputsModel, PointsKind, false);
}

void AUK_30103::saveEventLog()
{
    print();
}

QString AUK_30103::reportHeader() const
{
    return QStringLiteral("%1\r\n%2 %3")
        .arg(QCoreApplication::translate("AUK_90001", "_TASKS_FORCE_HDR"),
             QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"),
             QString::number(TeskGlobalConfig::instance()->getPanelNumber()));
}

void AUK_30103::cancelIsolateAction()
{
    closePopup();
}

void AUK_30103::closePopup()
{
    PageStack::instance()->pop(1);
}

void AUK_30103::checkAndUpdateFlavor()
{
    // Only the shown list counts: with no forced inputs and three forced outputs the page is
    // inactive in the inputs view and active in the outputs view. A refill of the hidden list also
    // ends here, but does not change that result.
    const DisablementsAndStatusModel *shown = currentModel();
    const bool listed = shown && shown->rowCount() > 0;
    setActiveConditions(listed);
    updatePageStatus();
    // An empty list has no card for the keys to act on; the disable key
    // comes back with the values of the next centred card.
    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonEnabled(listed);
    // Clearing the command as well as the key makes executeAction() return even if it is called
    // some other way.
    if (!listed) {
        bar->setLeftButtonEnabled(false);
        m_isolateCommand = NoIsolateCommand;
    }
}
