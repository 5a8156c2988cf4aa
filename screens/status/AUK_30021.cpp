/*
 * Lists the points of one zone as cards, for one kind fixed at construction: fires, faults or
 * disablements. Fires and faults are read from the event log by the SQL of statement(),
 * disablements from their own model. Each refresh slot refills its model and ends in showCount(),
 * which brings the card view, the counter button, the page status and the left key into line. The
 * left key opens AUK_40009 for the centred card, and print() wraps the list in use for the base
 * class.
 */
#include "screens/status/AUK_30021.h"

#include "core/PointAddressKey.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventData.h"
#include "eventlog/EventLogTable.h"
#include "link/SyncClient.h"
#include "link/sc_LkLogManagerServices.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/JumpToCard.h"
#include "pointmodels/DisablementsModel.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "screens/popups/AUK_40009.h"
#include "screens/status/EventsSummaryCommon.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

constexpr int DisableOffKey = 14;
// The selection popup's types of the three lists.
constexpr int FiresAction = 4;
constexpr int FaultsAction = 5;
constexpr int DisablementsAction = 6;
constexpr int ZoneDisabledInputsPage = 14;
constexpr int ZoneDisabledOutputsPage = 15;
// A card with no valid data under this role gets no left key.
constexpr int ChannelRole = 70;

} // namespace

AUK_30021::AUK_30021(int accessLevel, int userLevel, quint8 panel, quint8 zone, int kind, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_events(new EventLogQueryModel(nullptr, {}))
    , m_disablements(new DisablementsModel(nullptr))
    , m_faultsDelegate(TeskGlobalConfig::instance()->isRestricted(TeskGlobalConfig::RestrictedInformation),
                       SystemState::instance()->isRbusConnected(), nullptr)
    , m_panel(panel)
    , m_zone(zone)
    , m_kind(kind)
{
    setObjectName(QStringLiteral("AUK_30021"));
    SystemStatusZoneScreens::setHeader(this);
    setCounterTitle(counterTitle());
    // The single button sits on the row its list's button had.
    for (int gap = 0; gap < kind && gap < SystemStatusZoneScreens::Disables; ++gap)
        addButtonSpacing(SystemStatusZoneScreens::ButtonSpacing);
    // Must exist before the first refresh below, because showCount() writes to its button. Its
    // label stays empty until the kind has been sorted out.
    m_viewer = std::make_unique<EventsSummaryViewer>(
        QString(), &m_buttonGroup, this, kind == SystemStatusZoneScreens::Disables ? PointsKind : EventsKind);
    QString label;
    AUK_90006 *bar = lozengeBar();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    sc_LkLogManagerServices *services = SyncClient::instance()->getLogManagerServices();
    if (kind == SystemStatusZoneScreens::Fires || kind == SystemStatusZoneScreens::Faults) {
        label =
            kind == SystemStatusZoneScreens::Fires ? tr("_POINTS_IN_FIRE_COUNTBTN") : tr("_POINTS_IN_FAULT_COUNTBTN");
        m_viewer->setModel(m_events.data(), &m_faultsDelegate, true);
        bar->setLeftButtonTextById(DisableOnKey);
        m_actionId = kind == SystemStatusZoneScreens::Fires ? FiresAction : FaultsAction;
        // The signal and slot are passed as text and matched at run time, so renaming
        // refreshFireFaultModel() would still compile but lose the connection.
        m_logDelay.connectDelayed(
            log, kind == SystemStatusZoneScreens::Fires ? SIGNAL(updatedFires()) : SIGNAL(updatedFaults()), this,
            SLOT(refreshFireFaultModel()), DelaySignal::DefaultDelayMs);
        // The log manager services may be null, and then only the event log's own signal refreshes
        // the list. Each source has its own relay, so neither shares the other's delay.
        if (services)
            m_acceptedDelay.connectDelayed(services, SIGNAL(logEventAccepted()), this, SLOT(refreshFireFaultModel()),
                                           DelaySignal::DefaultDelayMs);
        refreshFireFaultModel();
    } else {
        m_disablements->setFunctionFilterOn(false);
        label = tr("_POINTS_DISABLED_COUNTBTN");
        m_viewer->setModel(m_disablements.data(), &m_disablementsDelegate, true);
        bar->setLeftButtonTextById(DisableOffKey);
        m_actionId = DisablementsAction;
        refreshDisablementsModel();
        connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
                &AUK_30021::refreshDisablementsModel);
        PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
        for (const int page : {ZoneDisabledInputsPage, ZoneDisabledOutputsPage})
            maps->connectMapUpdated(page, this, [this] { refreshDisablementsModel(); });
    }
    m_viewer->button()->setButtonLabel(label);
    addViewer(m_viewer.get());
    m_buttonLayout->activate();
    m_viewer->activate();
    // Needs the viewer's card view, so it is made once the viewer has been set up.
    m_jumpToCard = std::make_unique<JumpToCard>(EventsSummaryCommon::cardViewOf(m_viewer.get()));
    bar->show();
    bar->setRightButtonVisible(accessLevel > SystemStatusZoneScreens::NoSaveAccess);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonTextById(SaveKey);
    // Scrolling changes the centre card, and with it whether the left key applies.
    connect(m_viewer.get(), &EventsSummaryViewer::listScrolled, this, &AUK_30021::setLeftButtonVisibility);
    // The call made during the first refresh ran before the viewer was activated, so the key is
    // judged again here.
    setLeftButtonVisibility();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30021::enableDisableClicked);
    m_reportPrefix = QStringLiteral("SS");
    updatePageStatus();
}

AUK_30021::~AUK_30021()
{
    // The jump works on the viewer's cards: it goes first.
    m_jumpToCard.reset();
}

QAbstractItemModel *AUK_30021::shownModel() const
{
    // The cast gives both branches one type, as the two model pointers have no common type of
    // their own.
    return m_kind == SystemStatusZoneScreens::Disables ? static_cast<QAbstractItemModel *>(m_disablements.data())
                                                       : m_events.data();
}

QString AUK_30021::counterTitle() const
{
    const QString panel = SystemStatusZoneScreens::panelText(m_panel);
    // Points outside any zone get a text in place of a number.
    if (m_zone == PointAddressKey::NoZone)
        return QStringLiteral("%1\n%2").arg(panel, tr("_NO_ZONE_INFO"));
    const bool logical = TeskGlobalConfig::instance()->getLogicalZones();
    const uint number = logical ? model::instance()->logicalZoneNumber(m_panel, m_zone) : m_zone;
    // The number is padded with zeros to three digits, or to five for logical zones: zone 7 reads
    // 007, logical zone 42 reads 00042.
    return QStringLiteral("%1\n%2 %3").arg(panel, tr("_ZONE_INFO")).arg(number, logical ? 5 : 3, 10, QLatin1Char('0'));
}

// The fires window is read at each refresh, so fires after the screen
// opened are listed too, newest first in the controller's order: neither
// the panel's clock, which can be set back, nor the numbers, which wrap,
// tell which of two fires came later.
QString AUK_30021::statement() const
{
    if (m_kind == SystemStatusZoneScreens::Fires)
        return QStringLiteral("SELECT * FROM %1 WHERE node = %2 AND zone = %3 AND (eventCat & 15) = %4 "
                              "ORDER BY position DESC")
            .arg(QLatin1String(EventLogTable::windowFiresName))
            .arg(m_panel)
            .arg(m_zone)
            .arg(EventLog::CategoryFire);
    // The low four bits of eventCat hold the category, so the mask drops the rest: 35 & 15 gives
    // 3. Restored faults are left out, and seqNo orders faults that carry the same time.
    return QStringLiteral("SELECT * FROM EventLog WHERE node = %1 AND zone = %2 AND (eventCat & 15) = %3 AND "
                          "(restoredEventStatus=0) ORDER BY timeAndDate DESC, seqNo DESC")
        .arg(m_panel)
        .arg(m_zone)
        .arg(EventLog::CategoryFault);
}

void AUK_30021::showCount(int rows)
{
    // A query model refills by a reset, which the card counter does not
    // follow by itself.
    if (AUK_90022 *cards = EventsSummaryCommon::cardViewOf(m_viewer.get()))
        cards->modelSizeChanged();
    // Zero rows show as 0 and clear the activity flag, which is set before the page status is
    // updated.
    m_viewer->button()->setButtonValue(QString::number(rows));
    m_yellowOnPanelActivity = rows != 0;
    updatePageStatus();
    // Comes after the card view has been told of its new size, as the key depends on the card now
    // in the centre.
    setLeftButtonVisibility();
}

void AUK_30021::refreshFireFaultModel()
{
    // Cleared first, so that a failed query leaves an empty list and a count of 0 instead of old
    // rows.
    m_events->clear();
    QSqlQuery query;
    // The count is taken straight after this, so it relies on all rows having been fetched.
    if (query.exec(statement()))
        m_events->setQueryFetchingAll(query);
    showCount(m_events->rowCount());
}

void AUK_30021::refreshDisablementsModel()
{
    m_disablements->fillDisabledPoints(m_panel, m_zone);
    showCount(m_disablements->rowCount());
}

void AUK_30021::setLeftButtonVisibility()
{
    AUK_90006 *bar = lozengeBar();
    if (!m_viewer) {
        bar->setLeftButtonVisible(false);
        return;
    }
    const QModelIndex card = EventsSummaryCommon::centreCard(m_viewer.get());
    // The card's validity is tested first, since the later tests read its data. The key then needs
    // a channel, a disable action allowed for that type of point, and a loop that is not shut
    // down.
    bar->setLeftButtonVisible(card.isValid() && card.data(ChannelRole).isValid()
                              && isDisableActionAllowed(EventsSummaryCommon::isLoopPoint(card))
                              && !EventsSummaryCommon::isOnShutDownLoop(card));
}

void AUK_30021::enableDisableClicked()
{
    // The card is looked up at the press, and with none in the centre nothing opens.
    const QModelIndex card = EventsSummaryCommon::centreCard(m_viewer.get());
    if (!card.isValid())
        return;
    // A persistent index follows its row when rows move while the popup is open, and turns invalid
    // when a refresh resets the model; a plain index would do neither.
    PageStack::instance()->push(
        new AUK_40009(m_actionId, QPersistentModelIndex(card), true, -1, TC::eAllFaults, nullptr));
}

void AUK_30021::print()
{
    QSharedPointer<QAbstractItemModel> shown;
    if (m_kind == SystemStatusZoneScreens::Disables)
        shown = m_disablements;
    else
        shown = m_events;
    // A new wrapper is set for each print and must be in place before the base class's print()
    // runs. It shares ownership of the list.
    setPrintableModel(QSharedPointer<PrintableModel>::create(shown, true));
    AUK_10014::print();
}
