/*
 * Shows two lists of network nodes, configured and not responding, each with a count button, for
 * one of several kinds of network. The constructor joins models, delegates and viewers, and for
 * the panel network then asks for statistics. Replies come back through nodeUpdated(), which
 * redraws the one row concerned, while a card that settles on a node asks for that node again. The
 * kind, the access level and the user level together decide which keys are shown and which roles a
 * report holds.
 */
#include "screens/service/AUK_30030.h"

#include "core/TCTypes.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "listscreens/EventsSummaryViewer.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/NetworkDiagnosticsModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "screens/popups/AUK_40005.h"
#include "screens/service/AUK_30112.h"
#include "session/Brands.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"
#include "widgets/TextIds.h"

#include <QVBoxLayout>

namespace {

constexpr int EthernetSummaryTitle = 53;
constexpr int RestartNetworkKey = 39;
constexpr int DiagnosticsKey = 3;
constexpr int NetworkPrinterOption = 16;
constexpr int RestartUserLevel = 7;
constexpr int DiagnosticsUserLevel = 11;
constexpr int SaveUserLevel = 2;
constexpr quint8 NodeStatusRequest = 0;

// Both ends are included: 148 to 154 gives seven roles. A last below first gives an empty list.
QList<int> range(int first, int last)
{
    QList<int> roles;
    for (int role = first; role <= last; ++role)
        roles.append(role);
    return roles;
}

// The statistics only an engineer of a high level may read.
QList<int> advancedStatisticsRoles()
{
    return QList<int>{172, 165, 166} + range(155, 164) + range(167, 171) + QList<int>{173};
}

bool isRestricted()
{
    return TeskGlobalConfig::instance()->isRestricted(TeskGlobalConfig::RestrictedInformation);
}

} // namespace

// The shared pointers are moved into the members, so the body has to test m_configuredModel and
// m_notRespondingModel; the parameters are null by then.
AUK_30030::AUK_30030(int accessLevel, int userLevel, QSharedPointer<CountModel> configuredModel,
                     QSharedPointer<CountModel> notRespondingModel, int kind, QWidget *parent)
    : EventsSummaryCommon(false, accessLevel, userLevel, AllFunctions, parent, false)
    , m_configuredModel(std::move(configuredModel))
    , m_notRespondingModel(std::move(notRespondingModel))
    , m_kind(kind)
    , m_configuredViewer(
          std::make_unique<EventsSummaryViewer>(tr("_CONFIGURED_COUNTBTN"), &m_buttonGroup, this, EventsKind))
    , m_notRespondingViewer(
          std::make_unique<EventsSummaryViewer>(tr("_NOT_RESPONDING_COUNTBTN"), &m_buttonGroup, this, EventsKind))
{
    setObjectName(QStringLiteral("AUK_30030"));
    const bool saltmarsh = SystemState::instance()->brand() == SaltmarshBrand;
    const bool rbusMode = saltmarsh && SystemState::instance()->isRbusConnected();
    // The delegates get the restriction as it stands now, whereas reportRoles() asks for it afresh
    // with each report.
    m_configuredDelegate =
        std::make_unique<SystemStatusNetworkListDelegate>(kind, true, isRestricted(), rbusMode, nullptr);
    m_notRespondingDelegate =
        std::make_unique<SystemStatusNetworkListDelegate>(kind, false, isRestricted(), rbusMode, nullptr);

    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80216_sysStatus_smll_blue.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80218_sysStatus_smll_yellow.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80217_sysStatus_smll_red.png")));
    addViewer(m_configuredViewer.get());
    addViewer(m_notRespondingViewer.get());
    m_reportPrefix = QStringLiteral("NS");
    counterTitleBox()->hide();
    AUK_90006 *bar = lozengeBar();
    bar->show();

    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30030::restartNetwork);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30030::showDiagnostics);
    // Either model may be null: it then gets no connection, its button shows 0 and print() makes
    // no report of it.
    if (m_configuredModel)
        connect(m_configuredModel.data(), &CountModel::countResult, this, &AUK_30030::updateConfigCount);
    if (m_notRespondingModel)
        connect(m_notRespondingModel.data(), &CountModel::countResult, this, &AUK_30030::updateNonRespondingCount);

    if (m_kind == Ethernet) {
        setTitleById(EthernetSummaryTitle);
    } else {
        // Each kind but Ethernet gets these connections, yet requestLknetStatus() and updatedRow()
        // act for PanelNetwork alone.
        connect(LkNetworkStats::instance(), &LkNetworkStats::nodeUpdated, this, &AUK_30030::nodeUpdated);
        connect(cardViewOf(m_configuredViewer.get()), &AUK_90022::itemChangedSettlePeriodExpired, this,
                &AUK_30030::requestLknetStatus);
        setTitleById(saltmarsh ? TextIds::HeaderTitle::SaltmarshNetwork : TextIds::HeaderTitle::PanelNetwork);
    }
    setUpKeys();

    m_configuredViewer->setModel(m_configuredModel.data(), m_configuredDelegate.get(), true);
    m_notRespondingViewer->setModel(m_notRespondingModel.data(), m_notRespondingDelegate.get(), true);
    // countResult brings only later counts, so the present one is put on the button by hand.
    m_configuredViewer->button()->setButtonValue(
        QString::number(m_configuredModel ? m_configuredModel->rowCount() : 0));
    m_notRespondingViewer->button()->setButtonValue(
        QString::number(m_notRespondingModel ? m_notRespondingModel->rowCount() : 0));
    m_buttonLayout->activate();
    m_configuredViewer->activate();

    // Follows the connection to nodeUpdated above, so that no reply can arrive unheard.
    if (m_kind == PanelNetwork) {
        LkNetworkStats::instance()->requestStats(TC::cAllPanels, LkNetworkStats::FullRequest);
        cardViewOf(m_configuredViewer.get())->startInformationRefreshTimer();
    }
}

AUK_30030::~AUK_30030() = default;

// The access level must be reached first, then each key has its own user level. On the panel
// network, user level 8 sees restart and save but not diagnostics, which needs 11; on Ethernet the
// same user sees save alone.
void AUK_30030::setUpKeys()
{
    AUK_90006 *bar = lozengeBar();
    const bool engineer = m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN;
    const bool networkKeys = m_kind != Ethernet && engineer;
    bar->setLeftButtonTextById(RestartNetworkKey);
    bar->setLeftButtonVisible(networkKeys && m_userLevel >= RestartUserLevel);
    bar->setMiddleButtonTextById(DiagnosticsKey);
    bar->setMiddleButtonVisible(networkKeys && m_userLevel >= DiagnosticsUserLevel);
    // print() tests printsOnPanel() too, so the caption and the action follow the same rule.
    bar->setRightButtonTextById(printsOnPanel() ? PrintKey : SaveKey);
    bar->setRightButtonVisible(engineer && m_userLevel >= SaveUserLevel);
}

bool AUK_30030::printsOnPanel() const
{
    return m_kind == PanelNetwork && model::instance()->isPanelOptionSet(NetworkPrinterOption)
           && m_userLevel >= DiagnosticsUserLevel;
}

QList<int> AUK_30030::reportRoles() const
{
    if (shownViewer() == m_configuredViewer.get()) {
        switch (m_kind) {
        case PanelNetwork: {
            QList<int> roles = QList<int>{0, 175, 62} + range(148, 154);
            // Logged in with user level 11 or more, the report grows from 10 roles to 29.
            if (m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN && m_userLevel >= DiagnosticsUserLevel)
                roles += advancedStatisticsRoles();
            return roles;
        }
        case Ethernet:
            return {0, 59, 62};
        default:
            return {58, 59, 60, 62};
        }
    }
    // Reached for the not responding list, and for anything else that is not the configured
    // viewer.
    QList<int> roles;
    switch (m_kind) {
    case PanelNetwork:
        roles = {56, 0, 59, 175, 62, 63, 73, EventLogQueryModel::InformationRole};
        break;
    case Ethernet:
        roles = {56, 0, 59, 62, 63, 73, EventLogQueryModel::InformationRole};
        break;
    default:
        return {58, 59, 60, 62};
    }
    // Works only because InformationRole stands last in both lists above; a role added after it
    // would be dropped in its place. The default kind has returned already and so loses nothing.
    if (isRestricted())
        roles.removeLast();
    return roles;
}

QString AUK_30030::nodeNameTitle() const
{
    switch (m_kind) {
    case PanelNetwork:
        return tr("_PANEL_STATUSTITLE");
    case Ethernet:
        return tr("_REGION_STATUSTITLE");
    default:
        return tr("_NODE_NAME_19_CHAR");
    }
}

void AUK_30030::print()
{
    // Here the panels are asked to print their details themselves, so no list is put together.
    if (printsOnPanel()) {
        SyncClient::instance()->sendPrintReportNetworkDetails(TC::cAllPanels);
        return;
    }
    // The report shares the list with the screen: it may outlive the page.
    const QSharedPointer<CountModel> &shown =
        shownViewer() == m_configuredViewer.get() ? m_configuredModel : m_notRespondingModel;
    if (!shown)
        return;
    // The roles, the title and setPrintableModel() all have to come before the base class call,
    // which takes no arguments and so gets the report only this way.
    QSharedPointer<PrintableModel> printable(new PrintableModel(shown, true));
    printable->setRoles(reportRoles());
    printable->setRoleTitle(0, nodeNameTitle());
    setPrintableModel(printable);
    // The qualified name matters: a plain print() would call this method again without end.
    AUK_10014::print();
}

void AUK_30030::saveEventLog()
{
    // Saving and printing share one path; print() decides which report is made.
    print();
}

void AUK_30030::updateConfigCount(const QString &count)
{
    m_configuredViewer->button()->setButtonValue(count);
}

void AUK_30030::updateNonRespondingCount(const QString &count)
{
    m_notRespondingViewer->button()->setButtonValue(count);
}

// Nothing is sent yet. The left key of the popup leads to confirmPopup(), which sends the restart,
// and the right key only takes the popup away.
void AUK_30030::restartNetwork()
{
    auto *popup =
        new AUK_40005(tr("_NETWORK_RESTART_DESCRIPTION_POPUPTEXT2INFO"), tr("_NETWORK_RESTART_CONFIRM_POPUPTEXT1BODY"),
                      QString(), tr("_WARNING_POPUPTEXT1INFO"), nullptr);
    popup->setTitle(tr("_NETWORK_RESTART_POPUPTITLE"));
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30030::confirmPopup);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30030::cancelPopup);
    PageStack::instance()->push(popup);
}

void AUK_30030::confirmPopup()
{
    SyncClient::instance()->sendRestartPanelRequest(TC::cAllPanels);
    // Leads to the main screen instead of popping back to this page, as cancelPopup() does.
    PageStack::instance()->showMainScreen(true);
}

void AUK_30030::cancelPopup()
{
    PageStack::instance()->pop();
}

void AUK_30030::showDiagnostics()
{
    PageStack::instance()->push(new AUK_30112(m_configuredModel, this));
}

// The network shows no conditions of its own: the header follows the panel.
void AUK_30030::checkAndUpdateFlavor()
{
    updatePageStatus();
}

void AUK_30030::requestLknetStatus(const QModelIndex &index)
{
    // While another page is on top, a card that settles here sends nothing over the link.
    if (m_kind != PanelNetwork || !PageStack::instance()->isTopPage(QStringLiteral("AUK_30030")))
        return;
    bool isNumber = false;
    const uint node = index.data(NetworkDiagnosticsModel::NodeRole).toUInt(&isNumber);
    // The request takes a single byte, and 256 would wrap to node 0 in the cast. isNumber tells a
    // row without a node from node 0, as both read as 0.
    if (!isNumber || node > 255)
        return;
    LkNetworkStats::instance()->requestStats(quint8(node), NodeStatusRequest);
}

// Searches from the top and returns the first row with the node, or an invalid index if there is
// none.
QModelIndex AUK_30030::updatedRow(TC::panel_t node) const
{
    if (m_kind != PanelNetwork || !m_configuredModel)
        return {};
    for (int row = 0; row < m_configuredModel->rowCount(); ++row) {
        const QModelIndex index = m_configuredModel->index(row, 0);
        bool isNumber = false;
        // The order of the two tests matters: toUInt() sets isNumber on the left before the right
        // side reads it. Swapped, the condition would never hold.
        if (index.data(NetworkDiagnosticsModel::NodeRole).toUInt(&isNumber) == node && isNumber)
            return index;
    }
    return {};
}

void AUK_30030::nodeUpdated(TC::panel_t node)
{
    const QModelIndex row = updatedRow(node);
    // A node that is not in the configured list is passed over; the not responding list is not
    // redrawn from here.
    if (row.isValid())
        cardViewOf(m_configuredViewer.get())->redrawListItem(row);
}
