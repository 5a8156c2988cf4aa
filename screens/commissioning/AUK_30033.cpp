/*
 * Starts a poll of one chosen point, shows the replies on a card and ends the poll on request. The
 * configuration decides which selectors lead to the point: logical zone, panel and zone, or panel
 * and loop. The keys follow what SingleDevicePollingHandler records for the panel, not the
 * screen's own request. A start signal leads through panelChanged to the selectors, and a change
 * of the point selector leads on to checkPollingState and the card. A response manager exists only
 * for a poll launched here, so stopPolling has a separate path without one.
 */
#include "screens/commissioning/AUK_30033.h"

#include "core/ChannelKind.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "link/SimplePointInfo.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LogicalZoneSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "pointmodels/model.h"
#include "screens/commissioning/PollingExecutor.h"
#include "screens/commissioning/PollingResponseManager.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/FontRepository.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedWidget>

#include <algorithm>

namespace {

constexpr int SingleDevicePollTitle = 57;
constexpr int EndPollingKey = 20;
constexpr int PollDeviceKey = 35;
constexpr int StopCommand = 1;
constexpr int ZoneLoopPointsList = 11;
constexpr int PeripheralPointsList = 3;
// Taken off the background's width and height as a whole, not on each side.
constexpr int CardMargin = 12;

} // namespace

AUK_30033::AUK_30033(int panel, QWidget *parent)
    : AUK_10010(parent)
    , m_filterModel(nullptr, false)
{
    setObjectName(QStringLiteral("AUK_30033"));
    SystemStatusZoneScreens::setHeader(this, SingleDevicePollTitle);

    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    const bool logicalZones = config->getLogicalZones();
    const bool logicalAddresses = config->getLogicalAddr();
    m_filterModel.setLoopListMode(FilterModel::AllLoops);
    // Either setting alone is enough for ZoneLoopPointsList; PeripheralPointsList needs both off.
    m_filterModel.pointsKind = logicalZones || logicalAddresses ? ZoneLoopPointsList : PeripheralPointsList;
    // Logical zones win when both settings are on. The panel, zone and loop selectors then stay
    // null, and the rest of the class tells the layouts apart by these null pointers.
    if (logicalZones) {
        m_logicalZoneSelector = new LogicalZoneSelector(&m_filterModel, buttonGroup(), this, false, false);
        addFilterSelector(m_logicalZoneSelector);
    } else {
        m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
        addFilterSelector(m_panelSelector);
        if (logicalAddresses) {
            m_zoneSelector = new ZoneSelector(&m_filterModel, buttonGroup(), this);
            addFilterSelector(m_zoneSelector);
        } else {
            m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, this);
            m_loopSelector->setAllEntry(QString(), 0);
            addFilterSelector(m_loopSelector);
        }
    }
    m_pointsSelector = new PointsSelector(&m_filterModel, buttonGroup(), this);
    m_pointsSelector->setLogicalZones(logicalZones);
    m_pointsSelector->setLogicalAddressing(logicalAddresses);
    // launchPolling takes just the first selected point, which single selection makes the only
    // one.
    m_pointsSelector->setMultiSelection(false);
    m_pointsSelector->setSortingEnabled(true);
    addFilterSelector(m_pointsSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(EndPollingKey);
    bar->setMiddleButtonTextById(PollDeviceKey);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
    buildReplyCard();

    // With logical zones the second selector is the logical zone selector itself, so its change
    // runs resetResponseManager first and panelChanged after, in the order of these connections.
    connect(secondSelector(), &FilterSelector::valueChanged, this, &AUK_30033::resetResponseManager);
    if (m_panelSelector)
        connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_30033::panelChanged);
    if (m_logicalZoneSelector)
        connect(m_logicalZoneSelector, &FilterSelector::valueChanged, this, &AUK_30033::panelChanged);
    SingleDevicePollingHandler *polling = SingleDevicePollingHandler::instance();
    connect(polling, &SingleDevicePollingHandler::singleDevicePollingStarted, this, &AUK_30033::addRecieved);
    connect(polling, &SingleDevicePollingHandler::singleDevicePollingStopped, this, &AUK_30033::resetRecieved);
    // The card is checked before the keys are set, so setLozengeButtonsState has the last word on
    // them.
    connect(m_pointsSelector, &FilterSelector::valueChanged, this, &AUK_30033::checkPollingState);
    connect(m_pointsSelector, &FilterSelector::valueChanged, this, &AUK_30033::setLozengeButtonsState);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30033::launchPolling);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30033::stopPolling);

    if (m_panelSelector) {
        connect(m_panelSelector, &FilterSelector::activated, this, &AUK_30033::showFilterLink);
        m_panelSelector->selectPanel(quint8(panel));
    } else {
        connect(m_logicalZoneSelector, &FilterSelector::activated, this, &AUK_30033::showFilterLink);
        m_logicalZoneSelector->selectLogicalZone(quint8(panel), TC::cAllZones);
    }
    // A poll may already run when the screen opens, with its start signal long past. So the
    // selectors are opened and panelChanged is called directly to find the polled point.
    if (panelPolls()) {
        if (m_loopSelector)
            m_loopSelector->activate();
        if (m_zoneSelector)
            m_zoneSelector->activate();
        m_pointsSelector->activate();
        panelChanged();
    }
}

AUK_30033::~AUK_30033()
{
    // The manager was given this screen, so it goes while the card and the selectors still exist.
    m_responseManager.reset();
}

// The text label lies in a layout on top of the label that carries the picture, so a reply can
// change without touching the background. The card becomes a page of the frame's stack, and
// showReplyPage finds it by the index kept here.
void AUK_30033::buildReplyCard()
{
    m_replyCard = new QLabel;
    m_replyCard->setObjectName(QStringLiteral("AUK_30033::ReplyTextBackground"));
    m_replyCard->setAlignment(Qt::AlignCenter);
    const QPixmap background(QStringLiteral("../resources/Buttons/AUK_80016_Info_Button_dimmed.png"));
    if (!background.isNull())
        m_replyCard->setPixmap(background);
    auto *layout = new QHBoxLayout(m_replyCard);
    layout->addStretch();
    m_replyText = new QLabel;
    m_replyText->setObjectName(QStringLiteral("AUK_30033::ReplyTextBackground::TextLabel"));
    m_replyText->setWordWrap(true);
    m_replyText->setAlignment(Qt::AlignCenter);
    m_replyText->setFont(FontRepository::instance()->normal15());
    // Without the picture, width and height would be 0 and the limit -12, so it is set only when
    // the picture loaded. A picture of 200 by 80 limits the text to 188 by 68.
    if (!background.isNull())
        m_replyText->setMaximumSize(background.width() - CardMargin, background.height() - CardMargin);
    layout->addWidget(m_replyText);
    layout->addStretch();
    m_replyPageIndex = stackedWidget()->addWidget(m_replyCard);
}

// Returns the selector whose change can end a poll. The constructor makes exactly one of these
// three, so the order of the tests does not matter and the last return is not null.
FilterSelector *AUK_30033::secondSelector() const
{
    if (m_loopSelector)
        return m_loopSelector;
    if (m_zoneSelector)
        return m_zoneSelector;
    return m_logicalZoneSelector;
}

// Asks about the panel selected now, so the answer can change with the selection as well as with
// the poll.
bool AUK_30033::panelPolls() const
{
    return SingleDevicePollingHandler::instance()->isPolling(m_filterModel.selectedPanel);
}

void AUK_30033::setReplyText(const QString &text)
{
    m_replyText->setText(text);
}

QString AUK_30033::replyText() const
{
    return m_replyText->text();
}

// The two keys exclude each other: end while the panel polls, start while it does not. Row 0 of
// the points list means that no point is chosen, and then neither is shown on an idle panel.
void AUK_30033::setLozengeButtonsState()
{
    AUK_90006 *bar = lozengeBar();
    if (panelPolls()) {
        bar->setLeftButtonVisible(true);
        bar->setMiddleButtonVisible(false);
        return;
    }
    bar->setLeftButtonVisible(false);
    const auto *points = static_cast<const AUK_90048 *>(m_pointsSelector->filterEditor());
    bar->setMiddleButtonVisible(points->currentSelectedRow() != 0);
}

void AUK_30033::launchPolling()
{
    QVector<SimplePointInfo> points;
    m_pointsSelector->selectedPoints(points);
    if (points.isEmpty())
        return;
    const SimplePointInfo &point = points.first();
    auto *executor =
        new PollingExecutor({point.panel, point.channelKind, point.channelNumber, point.channelAddress}, point.point);
    auto *manager = new PollingResponseManager(executor, this, nullptr);
    // Connected before start, so that the first answer is not missed.
    connect(executor, &TaskExecutor::progressUpdated, manager, &PollingResponseManager::setReplyMessageText);
    // Destroys the manager of an earlier poll, if there is one.
    m_responseManager.reset(manager);
    showReplyPage();
    m_responseManager->start();
}

void AUK_30033::showReplyPage()
{
    stackedWidget()->setCurrentIndex(m_replyPageIndex);
    // The panel and logical zone buttons stay usable, so the engineer can look at another panel
    // meanwhile. The others are locked, because a new loop, zone or point would no longer match
    // the card.
    for (FilterSelector *selector : selectors()) {
        if (selector != m_panelSelector && selector != m_logicalZoneSelector)
            selector->button()->setEnabled(false);
    }
    setFilterLinkVisible(false);
    lozengeBar()->setScrollButtonsVisible(false);
    setLozengeButtonsState();
}

// Undoes showReplyPage. The keys are worked out last, once the points list is active, since they
// depend on its chosen row.
void AUK_30033::showSelectors()
{
    setFilterButtonsDisabled(false);
    showFilterLink();
    m_pointsSelector->activate();
    m_polling = false;
    setLozengeButtonsState();
}

void AUK_30033::stopPolling()
{
    if (!panelPolls())
        return;
    // Without a manager there is no executor to cancel, so the stop command is sent directly and
    // the selectors come back without waiting for an answer.
    if (!m_responseManager) {
        SyncClient::instance()->getPointManagerServices()->sendSinglePollCommand(
            StopCommand, m_filterModel.selectedPanel, polledChannelAddress(), 0, false);
        showSelectors();
        return;
    }
    if (m_responseManager->executor()->isRunning())
        m_responseManager->onUserCanceled();
}

// The device the panel reports it polls, whatever the selectors show now.
quint8 AUK_30033::polledChannelAddress() const
{
    const SingleDevicePollingHandler::LoopPoints polled =
        SingleDevicePollingHandler::instance()->polledPoints(m_filterModel.selectedPanel);
    // The record can hold several loops. The lowest one is named, so loops 3 and 1 give 1,
    // whatever order keys() returns.
    if (!polled.isEmpty()) {
        QList<TC::channelAddressNumerical_t> loops = polled.keys();
        return *std::min_element(loops.cbegin(), loops.cend());
    }
    // With an empty record the selection has to do. The loop layout keeps the loop in the filter
    // model; the zone layouts know it only through the chosen point, and 0 means there is none.
    if (m_loopSelector)
        return m_filterModel.channelAddress;
    QVector<SimplePointInfo> points;
    m_pointsSelector->selectedPoints(points);
    return points.isEmpty() ? 0 : points.first().channelAddress;
}

void AUK_30033::checkPollingState()
{
    if (!panelPolls())
        return;
    m_polling = true;
    lozengeBar()->setLeftButtonVisible(true);
    lozengeBar()->setMiddleButtonVisible(false);
    showReplyPage();
}

// Another loop or zone chosen: a poll started here ends first, so the
// panel is never left polling a device nobody looks at. The same choice
// made again (a running poll's selection restored) keeps the poll.
void AUK_30033::resetResponseManager()
{
    if (!m_responseManager)
        return;
    // launchPolling is the only place that fills m_responseManager, and it passes a
    // PollingExecutor, so the cast holds.
    const auto *poll = static_cast<const PollingExecutor *>(m_responseManager->executor());
    if (poll->isRunning() && showsPolledDevice(*poll))
        return;
    // The cancel goes through the manager, so it has to come before the reset.
    if (poll->isRunning())
        m_responseManager->onUserCanceled();
    m_responseManager.reset();
}

// Compares loops where there is a loop selector. The zone layouts hold no loop choice, so the
// model is asked for the polled point's zone: a point in zone 5 counts as shown while zone 5 is
// selected.
bool AUK_30033::showsPolledDevice(const PollingExecutor &poll) const
{
    if (m_loopSelector)
        return m_filterModel.channelAddress == poll.channelAddress();
    const quint8 zone =
        model::instance()->pointZone(poll.panel(), TC::eLoopChannel, 0, poll.channelAddress(), poll.point());
    if (m_zoneSelector)
        return m_filterModel.selectedZone == zone;
    return m_logicalZoneSelector->selectedZones().contains(zone);
}

void AUK_30033::resetRecieved(TC::panel_t panel)
{
    if (panel != m_filterModel.selectedPanel)
        return;
    // One poll has stopped but the panel still has another, so the selectors move to that one and
    // the card is not given up.
    if (panelPolls()) {
        panelChanged();
        return;
    }
    if (m_logicalZoneSelector)
        m_filterModel.filterLogicalZonesByPanel(panel);
    showSelectors();
}

// The signal's loop and point are not used, as panelChanged reads the handler's record again.
void AUK_30033::addRecieved(TC::panel_t panel, TC::channelAddressNumerical_t, TC::point_t)
{
    if (panel == m_filterModel.selectedPanel && panelPolls())
        panelChanged();
}

// Brings the selectors to the point that the panel polls. The lowest loop whose point has a zone
// wins: with loops 4, 2 and 1 polled and no zone for loop 1, loop 2 is shown. If none has a zone,
// the selection stays as it is.
void AUK_30033::panelChanged()
{
    const quint8 panel = m_filterModel.selectedPanel;
    const SingleDevicePollingHandler::LoopPoints polled = SingleDevicePollingHandler::instance()->polledPoints(panel);
    if (polled.isEmpty()) {
        setLozengeButtonsState();
        return;
    }
    QList<TC::channelAddressNumerical_t> loops = polled.keys();
    std::sort(loops.begin(), loops.end());
    for (const TC::channelAddressNumerical_t loop : qAsConst(loops)) {
        const TC::point_t point = polled.value(loop);
        const quint8 zone = model::instance()->pointZone(panel, TC::eLoopChannel, 0, loop, point);
        if (zone == TC::cNoZone)
            continue;
        if (m_logicalZoneSelector)
            m_filterModel.filterLogicalZonesByPanel(panel);
        // The loop or zone goes in before the point, which is looked for within it. If this change
        // reaches resetResponseManager, a running poll of the same device is kept.
        if (m_loopSelector)
            m_loopSelector->selectLoop(loop);
        if (m_zoneSelector)
            m_zoneSelector->selectZone(zone);
        m_pointsSelector->activate();
        m_pointsSelector->selectPoint(point);
        return;
    }
}

// Gives back the link and the scroll keys that showReplyPage hid.
void AUK_30033::showFilterLink()
{
    setFilterLinkVisible(true);
    lozengeBar()->setScrollButtonsVisible(true);
}
