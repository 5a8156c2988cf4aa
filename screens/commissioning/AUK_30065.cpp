/*
 * Shows walk-test results as one card per panel, with a second view of the untested and failed
 * points of the centred panel, and can stop, print or save them. The summary cards are filled at
 * once; a single-shot timer later fills the points and connects the live updates. From then on a
 * summary change refills the cards and sets the keys, while point-map changes pass through a delay
 * before the point list is rebuilt. The centred card is the shared selection: the keys, the point
 * list, stopping and printing all read it through selectedSummaryPanel() or the shown row.
 */
#include "screens/commissioning/AUK_30065.h"

#include "core/DelaySignal.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/JumpToCard.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "pointmodels/WalkTestSummaryModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextIds.h"
#include "widgets/WalkTestIcons.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QListView>
#include <QStackedWidget>

namespace {

using Summary = WalkTestSummaryModel;

constexpr int WalkTestCardsTitle = 45;
constexpr int StopKey = 52;
constexpr int WalkTestPrinterOption = 3;
constexpr int ConnectDelayMs = 1000;
constexpr int ChoiceGap = 60;
constexpr int PointPageCount = 3;
constexpr int PointPages[PointPageCount] = {23, 24, 25};
// No panel was centred before: the first centred card always sets the keys.
constexpr int NoCentredPanel = 253;

// Decides both the label of the right key and what printWalkTest() does: a print command to the
// panel when the option is set, a saved report otherwise.
bool printsOnPanel()
{
    return model::instance()->isPanelOptionSet(WalkTestPrinterOption);
}

// The panel number is narrowed to eight bits, so callers must rule out NoPanel first. The result
// refers to the handler's own entry and is not a copy.
const WalkTestSummary &summaryOf(int panel)
{
    return WalkTestHandler::instance()->summary(quint8(panel));
}

// The text is a translation key looked up at run time in the AUK_90003 context, which is why
// callers mark it with QT_TRANSLATE_NOOP. Auto-exclusion works among buttons with the same parent,
// so the two choices must both be created on the header.
AUK_90003 *makeRadio(QWidget *parent, const char *objectName, const char *text)
{
    auto *radio = new AUK_90003(parent);
    radio->setObjectName(QLatin1String(objectName));
    radio->setText(QCoreApplication::translate("AUK_90003", text));
    radio->setAutoExclusive(true);
    radio->setSpacing(2);
    radio->setCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80084_Radio_on.png")));
    radio->setNotCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80083_Radio_off.png")));
    radio->setLabelPalette(PaletteRepository::instance()->whiteTextPalette());
    radio->setLayoutDirection(Qt::LeftToRight);
    return radio;
}

} // namespace

AUK_30065::AUK_30065(QWidget *parent)
    : AUK_90001A(parent)
    , m_summaryModel(new WalkTestSummaryModel)
    , m_pointsModel(new WalkTestPointsModel(WalkTestPointsModel::UnfinishedOrFailedPoints))
    , m_pointsUpdateDelay(new DelaySignal(this))
    , m_lastCentredPanel(NoCentredPanel)
{
    buildForm();
    setTitleById(WalkTestCardsTitle);

    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30065::stopWalkTest);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30065::toggleSummaryUntestedFailed);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30065::printWalkTest);
    m_lozengeBar->setLeftButtonTextById(StopKey);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonTextById(TextIds::SoftKey::UntestedFailed);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonTextById(printsOnPanel() ? PrintKey : SaveKey);
    m_lozengeBar->setRightButtonVisible(false);
    m_summaryCards->setTitle(QString());
    m_header->hide();

    m_yellowOnPanelActivity = WalkTestHandler::instance()->isWalkTestActive();
    updatePageStatus();

    // NoPanel matches no card, so the first one is centred.
    refillSummaryCards(NoPanel);
    summaryCardClicked();

    m_stack->setCurrentWidget(m_summaryCards);
    m_header->raise();
    m_lozengeBar->setRightButtonVisible(true);

    // The models fill after the screen is up, so that opening it never waits
    // for the point lists.
    SC_Timer *connectTimer = SC_Timer::create(this);
    // Must fire only once: a second run of connectAndUpdateModels() would connect its signals
    // again, and each change would then be handled twice.
    connectTimer->setSingleShot(true);
    connect(connectTimer, &SC_Timer::timeout, this, &AUK_30065::connectAndUpdateModels);
    connectTimer->start(ConnectDelayMs);
    // Connected after the first fill, so that centring the opening card does not already run
    // testViewerChanged().
    connect(m_summaryCards, &AUK_90022::itemChanged, this, &AUK_30065::testViewerChanged);
}

AUK_30065::~AUK_30065()
{
    // The jump works on the card view: it goes first.
    m_jumpToCard.reset();
}

void AUK_30065::buildForm()
{
    setObjectName(QStringLiteral("AUK_30065"));
    resize(640, 480);
    setWalkTestIcons(this);

    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 380, 640, 71);
    m_lozengeBar->setLeftButtonText(QString());
    m_lozengeBar->setMiddleButtonText(QString());
    m_lozengeBar->setRightButtonText(QString());

    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    m_stack->setGeometry(70, 39, 626, 346);
    m_pointCards = new AUK_90022(m_stack);
    m_pointCards->setObjectName(QStringLiteral("PointCard"));
    m_summaryCards = new AUK_90022(m_stack);
    m_summaryCards->setObjectName(QStringLiteral("SummaryCard"));
    m_stack->addWidget(m_pointCards);
    m_stack->addWidget(m_summaryCards);

    m_header = new QWidget(this);
    m_header->setObjectName(QStringLiteral("header"));
    m_header->setGeometry(75, 44, 313, 44);
    auto *layout = new QHBoxLayout(m_header);
    layout->setObjectName(QStringLiteral("horizontalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    m_activeRadio = makeRadio(m_header, "activeRadioButton", QT_TRANSLATE_NOOP("AUK_90003", "_ACTIVE_DOUBLEFILTER"));
    m_allRadio = makeRadio(m_header, "allRadioButton", QT_TRANSLATE_NOOP("AUK_90003", "_ALL_DOUBLEFILTER"));
    // Each choice keeps its own width, apart enough that a label is never
    // read as the other choice's.
    layout->addWidget(m_activeRadio);
    layout->addSpacing(ChoiceGap);
    layout->addWidget(m_allRadio);
    layout->addStretch();
    // This only marks the button, as setChecked() emits no clicked signal. The filter itself is
    // m_allPanels, which the two radio slots set.
    m_activeRadio->setChecked(true);
}

void AUK_30065::connectAndUpdateModels()
{
    updateTestSummary();
    updateUntestedFailedModel();
    // The user may have switched views before the timer fired, so the view is taken from
    // m_showingSummary and not assumed to be the summary.
    m_stack->setCurrentWidget(m_showingSummary ? m_summaryCards : m_pointCards);
    connect(m_activeRadio, &AUK_90003::clicked, this, &AUK_30065::activeRadioClicked);
    connect(m_allRadio, &AUK_90003::clicked, this, &AUK_30065::allRadioClicked);
    connect(WalkTestHandler::instance(), &WalkTestHandler::walkTestSummaryChanged, this, &AUK_30065::updateTestSummary);
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // The three map pages feed one DelaySignal, and the points are rebuilt on its signalReady
    // instead of directly on each page's update.
    for (int page : PointPages)
        maps->connectMapUpdated(page, m_pointsUpdateDelay, [this] { m_pointsUpdateDelay->signalReceived(); });
    connect(m_pointsUpdateDelay, &DelaySignal::signalReady, this, &AUK_30065::updateTestPoints);
}

// The refilled cards stay on the panel the user was looking at, or start
// at the first; either way the card is known before the view lays it out.
void AUK_30065::refillSummaryCards(int panel)
{
    m_summaryModel->fillPanels(m_allPanels);
    m_summaryCards->setModel(m_summaryModel.data(), &m_summaryDelegate, true);
    // Row 0 stands when the panel is no longer listed. With cards for panels 3, 7 and 12, panel 7
    // gives row 1, and panel 9 falls back to row 0.
    int row = 0;
    for (int r = 0; r < m_summaryModel->rowCount(); ++r) {
        if (m_summaryModel->index(r, 0).data(Summary::NodeRole).toInt() == panel)
            row = r;
    }
    m_summaryCards->scrollToItem(row);
}

int AUK_30065::selectedSummaryPanel() const
{
    const int row = m_summaryCards->shownItemRow();
    // The view can report no row, or one beyond the model when the list is empty or has become
    // shorter; both count as nothing centred.
    if (row < 0 || row >= m_summaryModel->rowCount())
        return NoPanel;
    return int(quint8(m_summaryModel->index(row, 0).data(Summary::NodeRole).toUInt()));
}

void AUK_30065::updateStopKey(int panel)
{
    // The tests run left to right, so summaryOf() is not reached for NoPanel. A test that can be
    // stopped still gets no stop key unless its panel is the handler's current node: with node 2
    // current, the card of panel 4 shows none.
    m_lozengeBar->setLeftButtonVisible(panel != NoPanel && summaryOf(panel).canStop()
                                       && panel == WalkTestHandler::instance()->getCurrentNode());
}

void AUK_30065::updateMiddleKey(int panel)
{
    // Asks only for a running test, whichever node is current, so the point view can be offered on
    // a card that has no stop key.
    m_lozengeBar->setMiddleButtonVisible(panel != NoPanel && summaryOf(panel).isRunning());
}

void AUK_30065::showEmptyPoints()
{
    m_pointsModel->clear();
    m_pointCards->setModel(m_pointsModel.data(), nullptr, true);
}

void AUK_30065::updateTestSummary()
{
    // The argument is evaluated before the refill, while the old rows still tell which panel is
    // centred.
    refillSummaryCards(selectedSummaryPanel());
    summaryCardClicked();

    // Read again because the refill may have moved to another card when the former panel dropped
    // out of the list.
    const int panel = selectedSummaryPanel();
    const bool active = panel != NoPanel && summaryOf(panel).isActive();
    m_yellowOnPanelActivity = active;
    updatePageStatus();
    updateStopKey(panel);
    updateMiddleKey(panel);
    if (!active)
        showEmptyPoints();
}

void AUK_30065::summaryCardClicked()
{
    m_header->show();
    m_header->raise();
    m_summaryCards->setTitle(QString());
    m_lozengeBar->setRightButtonVisible(true);
    disconnect(m_summaryCards, &AUK_90022::clicked, this, &AUK_30065::summaryCardClicked);
}

void AUK_30065::activeRadioClicked(bool)
{
    // Set before the update, which passes it to fillPanels(). The centred panel is kept if the new
    // list still has it.
    m_allPanels = false;
    updateTestSummary();
}

void AUK_30065::allRadioClicked(bool)
{
    m_allPanels = true;
    updateTestSummary();
}

void AUK_30065::testViewerChanged()
{
    // While the points are shown the cards are out of sight, and their changes must not touch the
    // keys.
    if (!m_showingSummary)
        return;
    const int panel = selectedSummaryPanel();
    // A change signal for the panel already handled is dropped; the keys are set again only when
    // another panel comes to the centre.
    if (panel == m_lastCentredPanel)
        return;
    m_lastCentredPanel = panel;
    updateStopKey(panel);
    updateMiddleKey(panel);
}

void AUK_30065::toggleSummaryUntestedFailed()
{
    if (m_showingSummary) {
        // The key names the view that the next press leads to, so the label is the opposite of the
        // view being opened.
        m_lozengeBar->setMiddleButtonTextById(SummaryViewKey);
        m_showingSummary = false;
        showUntestedFailedView();
        m_activeRadio->hide();
        m_allRadio->hide();
        return;
    }
    m_lozengeBar->setMiddleButtonTextById(TextIds::SoftKey::UntestedFailed);
    m_showingSummary = true;
    m_stack->setCurrentWidget(m_summaryCards);
    m_header->raise();
    // The point view may have hidden this key for an empty list, so it has to be brought back
    // here.
    m_lozengeBar->setRightButtonVisible(true);
    m_activeRadio->show();
    m_allRadio->show();
}

void AUK_30065::showUntestedFailedView()
{
    updateUntestedFailedModel();
    m_stack->setCurrentWidget(m_pointCards);
    m_header->raise();
    // The old jump is destroyed before a new one is made, so two never work on the same card view.
    // Assigning the new one directly would create it while the old one still existed.
    m_jumpToCard.reset();
    // An inactive test leaves an empty model in the view. There is then nothing to jump to and
    // nothing to print, so the right key goes away.
    if (m_pointCards->listView()->model() && m_pointCards->listView()->model()->rowCount() > 0)
        m_jumpToCard = std::make_unique<JumpToCard>(m_pointCards);
    else
        m_lozengeBar->setRightButtonVisible(false);
}

void AUK_30065::updateUntestedFailedModel()
{
    // With nothing centred, an empty local summary takes the place of the handler's entry, and the
    // code below needs no separate branch for NoPanel. The reference binds to one or the other
    // without copying, so the local must outlive its use.
    const int panel = selectedSummaryPanel();
    const WalkTestSummary noWalkTest;
    const WalkTestSummary &summary = panel == NoPanel ? noWalkTest : summaryOf(panel);
    if (summary.isRunning()) {
        // Refilled away from the sorting proxy, which would otherwise place
        // every row as it is added.
        m_pointsSortModel.setSourceModel(nullptr);
        m_pointsModel->updateForWalkTest(quint8(panel));
        m_pointsSortModel.setSourceModel(m_pointsModel.data());
        // Sorted once with all rows present, and before the view gets the model, so the cards are
        // laid out in their final order.
        m_pointsSortModel.sort(0, Qt::AscendingOrder);
        m_pointCards->setModel(&m_pointsSortModel, &m_pointsDelegate, true);
        return;
    }
    // Reached only when the test is not running. Status 1 leaves the right key as it was; other
    // statuses hide it before the list is emptied.
    if (summary.getStatus() != 1)
        m_lozengeBar->setRightButtonVisible(false);
    showEmptyPoints();
}

void AUK_30065::updateTestPoints()
{
    updateUntestedFailedModel();
    m_stack->setCurrentWidget(m_showingSummary ? m_summaryCards : m_pointCards);
}

void AUK_30065::stopWalkTest()
{
    // Nothing centred, nothing to stop: panel 0 is not a choice the user made.
    const int panel = selectedSummaryPanel();
    if (panel == NoPanel)
        return;
    WalkTestHandler::instance()->requestStop(quint8(panel));
    summaryCardClicked();
}

void AUK_30065::printWalkTest()
{
    const int panel = selectedSummaryPanel();
    // With the panel printing, only the centred panel's report is requested and no file is
    // written; with nothing centred the key does nothing.
    if (printsOnPanel()) {
        if (panel != NoPanel)
            SyncClient::instance()->sendPrintReportPointsUntestedFailed(quint8(panel));
        return;
    }
    // The point view saves one panel's lists and needs a centred card. The summary view goes
    // through the rows itself and can do without one.
    if (!m_showingSummary && panel == NoPanel)
        return;
    // The first arg() fills %1 and %2 in one pass and leaves %3 for the panel number, so for panel
    // 5 the second line ends in 5.
    const QString header = QStringLiteral("%1\r\n%2 %3")
                               .arg(QCoreApplication::translate("EventsSummaryGeneralPanel", "_WALKTEST_80_CHAR"),
                                    QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"))
                               .arg(TeskGlobalConfig::instance()->getPanelNumber());
    auto *report = new SaveReport(QStringLiteral("WT"), header, {}, nullptr, false);
    if (m_showingSummary) {
        auto summary = QSharedPointer<PrintableModel>::create(m_summaryModel, true);
        summary->title = QCoreApplication::translate("QObject", "_WALKTEST_SUMMARY_80_CHAR");
        // The list is put together in steps so that the previous mode, wanted only when all panels
        // are listed, stands between the mode and the location.
        QList<int> roles{Summary::PanelRole, Summary::ModeRole};
        if (m_allPanels)
            roles << Summary::PreviousModeRole;
        roles << Summary::LocationRole << Summary::DevicesInTestRole << Summary::ZonesInTestRole
              << Summary::ExcludedDevicesRole << Summary::BeenActiveRole << Summary::BeenClearRole
              << Summary::SuccessfulRole << Summary::CurrentlyActiveRole;
        summary->setRoles(roles);
        report->addModel(summary);
        // Two point lists follow for each card, so three panels give one summary and six lists.
        for (int row = 0; row < m_summaryModel->rowCount(); ++row)
            addPanelPointLists(report, row);
    } else {
        // The row is valid here, because the test for NoPanel above has already turned away a view
        // with nothing centred.
        addPanelPointLists(report, m_summaryCards->shownItemRow());
    }
    report->start();
}

void AUK_30065::addPanelPointLists(SaveReport *report, int row) const
{
    const QModelIndex summaryRow = m_summaryModel->index(row, 0);
    const auto panel = quint8(summaryRow.data(Summary::NodeRole).toUInt());
    // Fresh models are filled for the report instead of using m_pointsModel, which holds only
    // unfinished or failed points and is refilled while the screen is open. Being shared pointers,
    // they can outlive this loop along with the report's printable models.
    for (int kind : {WalkTestPointsModel::SuccessfulPoints, WalkTestPointsModel::UnfinishedOrFailedPoints}) {
        auto points = QSharedPointer<WalkTestPointsModel>::create(kind);
        points->updateForWalkTest(panel);
        auto printable = QSharedPointer<PrintableModel>::create(points, true);
        printable->title =
            QStringLiteral("%1 %2").arg(points->resultTitle(), summaryRow.data(Summary::PanelRole).toString());
        report->addModel(printable);
    }
}
