/*
 * Shows the current fires as cards, either fire by fire or zone by zone, read from the event log
 * when m_ethernet is set and from the bus log otherwise. Every change of view goes through
 * showView, which notes the centre card, reloads the model and has placeCards scroll back to the
 * matching card. On the bus that happens at once; for the event log it waits for the model's
 * counted signal. With the event log, card moves and log-ons refresh the soft keys, which disable
 * or enable the centre card's fire or zone, or ask for a log-on.
 */
#include "screens/status/AUK_30085.h"

#include "core/ChannelKind.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "listscreens/DisableActionRule.h"
#include "pointmodels/model.h"
#include "screens/control/AUK_30092.h"
#include "screens/control/HelpImages.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40009.h"
#include "screens/popups/AUK_40025.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40061.h"
#include "screens/status/RbusModel.h"
#include "screens/status/ViewFiresModel.h"
#include "session/Brands.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90028.h"
#include "widgets/AUK_90029.h"

#include <QDebug>
#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

constexpr int DisablementMapPage = 14;
constexpr int FiresHideInformation = 256;

enum FiresTextId : int {
    ZoneDisableKey = 15,
    ZoneEnableKey = 19,
    FiresInZoneKey = 22,
    FiresLoginKey = 29,
    ZonesInFireKey = 60
};
constexpr int FiresScreenTitle = 67;
constexpr int NoZoneImagesKind = 10;
constexpr int PointSelectionType = 0;
constexpr int ZoneSelectionType = 2;

// Local names for the model roles that the cards are read by. Two differ from the model's own: the
// channel number comes from PointCatRole and the channel kind from ChannelRole.
enum FireCardRole : int {
    NodeRole = EventLogQueryModel::PanelNumberRole,
    ZoneRole = EventLogQueryModel::ZoneNumberRole,
    PointRole = EventLogQueryModel::PointNumberRole,
    ChannelAddressRole = EventLogQueryModel::ChannelAddrRole,
    ChannelNumberRole = EventLogQueryModel::PointCatRole,
    AddressRole = EventLogQueryModel::AddressRole,
    ChannelKindRole = EventLogQueryModel::ChannelRole,
};

const char ZoneMapsFolder[] = "../resources/zonemaps/";

SystemState *firesState()
{
    return SystemState::instance();
}

// Narrows the value to 8 bits. An invalid index or a missing value gives 0, which
// setLozengeButtonVisibility relies on to mean no zone.
quint8 roleByte(const QModelIndex &index, int role)
{
    return quint8(index.data(role).toUInt());
}

// Decides whether the bus version offers its left key; it is asked when the keys are connected and
// again at each press.
bool busActionsAllowed()
{
    return firesState()->guiMode() <= 1 && firesState()->rbusMode() == 1;
}

QList<QFileInfo> zoneMaps(const QString &folder)
{
    QList<QFileInfo> images;
    HelpImages::appendHelpImages(folder, images);
    return images;
}

// The place of the newest of the window's fires; 0 without one.
qint64 newestFirePosition()
{
    // The result is not needed: the call makes sure the log database object exists before the
    // query runs on the default connection.
    EL_EventLogDBbase::instance();
    QSqlQuery query;
    query.setForwardOnly(true);
    // MAX over an empty table still returns one row, holding NULL, which toLongLong below turns
    // into 0.
    if (!query.exec(QStringLiteral("SELECT MAX(position) FROM %1").arg(QLatin1String(EventLogTable::windowFiresName)))
        || !query.next()) {
        qWarning() << "AUK_30085::reloadFromEventLog" << query.lastError().text();
        return 0;
    }
    return query.value(0).toLongLong();
}

} // namespace

// Opens on the zones only when zone filtering is on and no single zone was asked for. The initial
// card must be stored before showView, because on the bus showView places the cards before it
// returns.
AUK_30085::AUK_30085(int accessLevel, int userLevel, bool ethernet, int initialCard, quint8 zone, quint8 node,
                     QWidget *parent)
    : AUK_30085(accessLevel, ethernet, zone, node, parent)
{
    Q_UNUSED(userLevel)
    m_initialCard = initialCard;
    showView(m_zoneFilteringOn && m_zone == AllZones ? ZonesView : ListView);
}

// Opens the list at one logged fire. The position is set before showView, which passes it to the
// model as the row to mark; going to the list calls rememberZone, which leaves the position alone.
AUK_30085::AUK_30085(int accessLevel, const LoggedFire &fire, QWidget *parent)
    : AUK_30085(accessLevel, true, TeskGlobalConfig::instance()->getZoneFiltering() ? fire.zone : AllFires, fire.node,
                parent)
{
    m_selPosition = fire.position;
    showView(ListView);
}

AUK_30085::AUK_30085(int accessLevel, bool ethernet, quint8 zone, quint8 node, QWidget *parent)
    : AUK_90001A(parent)
    , m_zone(zone)
    , m_node(node)
    , m_fireCardDelegate(new AUK_90028(nullptr, TeskGlobalConfig::instance()->isRestricted(FiresHideInformation),
                                       firesState()->isRbusConnected(), TeskGlobalConfig::instance()->getLogicalZones(),
                                       firesState()->brand() == SaltmarshBrand))
    , m_firesModel(new ViewFiresModel)
    , m_ethernet(ethernet)
    , m_zoneFilteringOn(TeskGlobalConfig::instance()->getZoneFiltering())
{
    buildForm();
    connectKeys(accessLevel);
    // Connected before either public constructor calls showView, so the first count cannot be
    // missed.
    connect(m_firesModel, &ViewFiresModel::counted, this, &AUK_30085::placeCards);
}

// These two are created without a parent and so are deleted by hand. The bus model is created with
// this screen as its parent and is left to it.
AUK_30085::~AUK_30085()
{
    delete m_firesModel;
    delete m_fireCardDelegate;
}

void AUK_30085::buildForm()
{
    // scandinavianPressed passes this same name to popNonMatching, so the two must change
    // together.
    setObjectName(QStringLiteral("AUK_30085"));
    setHomeIcons();
    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setLeftButtonText(QString());
    m_cards = new AUK_90029(this);
    m_cards->setObjectName(QStringLiteral("aUK_90029"));
    m_cards->setGeometry(7, 39, 626, 346);
    // Every card has the one size: the view lays out tens of thousands of
    // them without asking each.
    m_cards->listView()->setUniformItemSizes(true);
    setTitleById(FiresScreenTitle);
    m_lozengeBar->setLeftButtonTextById(ZoneDisableKey);
    m_lozengeBar->setRightButtonTextById(FiresLoginKey);
    m_lozengeBar->setMiddleButtonTextById(ZonesInFireKey);
}

// With the event log all the keys are wired and their visibility follows the card and the log-on.
// On the bus the left key's visibility is settled here once, as setLozengeButtonVisibility returns
// early there.
void AUK_30085::connectKeys(int accessLevel)
{
    DB_TESK_FP_Interface *frontPanel = DB_TESK_FP_Interface::instance();
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30085::switchViewMode);
    connect(frontPanel, &DB_TESK_FP_Interface::helpPressed, this, &AUK_30085::helpPressed);
    if (m_ethernet) {
        setRequiredAccessLevel(accessLevel);
        connect(m_cards, &AUK_90011::itemChanged, this, &AUK_30085::updateDisableButton);
        connect(frontPanel, &DB_TESK_FP_Interface::scandinavianPressed, this, &AUK_30085::scandinavianPressed);
        connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30085::disableOrEnableFires);
        connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30085::checkLogin);
        Security *security = Security::instance();
        connect(security, &Security::loginNotify, this, &AUK_30085::setLozengeButtonVisibility);
        connect(security, &Security::logoutNotify, this, &AUK_30085::setLozengeButtonVisibility);
        return;
    }
    if (busActionsAllowed())
        connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30085::disableOrEnableFires);
    m_lozengeBar->setLeftButtonVisible(busActionsAllowed());
    m_lozengeBar->setRightButtonVisible(false);
}

// Going to the zones view remembers the fire on the centre card, going to
// the list remembers the zone: back and forth returns to the same card.
void AUK_30085::showView(ViewMode mode)
{
    // Set first, since the reload and placeCards both choose their path by it. The centre card
    // must also be remembered before the reload, which replaces the rows it is read from.
    m_viewMode = mode;
    m_fireCardDelegate->zoneView = mode == ZonesView;
    m_lozengeBar->setMiddleButtonTextById(mode == ZonesView ? FiresInZoneKey : ZonesInFireKey);
    if (mode == ZonesView)
        rememberFire();
    else
        rememberZone();
    reload();
    // The bus log's lists are whole at once; the event log's once counted.
    if (!m_ethernet)
        placeCards();
}

void AUK_30085::placeCards()
{
    if (m_viewMode == ZonesView)
        scrollToRememberedZone();
    else
        scrollToRememberedFire();
    // The exchange spends the initial card, so a later reload returns to the remembered card
    // instead of jumping again. Positions count from 1, and 0 means no card was asked for.
    if (const int card = std::exchange(m_initialCard, 0))
        m_cards->goToPosition(card);
    setLozengeButtonVisibility();
    setDisableKeyText();
}

void AUK_30085::switchViewMode()
{
    showView(m_viewMode == ZonesView ? ListView : ZonesView);
}

QAbstractItemModel *AUK_30085::shownModel() const
{
    if (m_ethernet)
        return m_firesModel;
    return m_rbusModel;
}

QModelIndex AUK_30085::centreIndex() const
{
    const QAbstractItemModel *model = shownModel();
    const int row = m_cards->centreItemRow();
    // The view's row is checked against the model, as a list may be empty or shorter than before.
    // Callers get an invalid index and must test it or accept empty data.
    if (!model || row < 0 || row >= model->rowCount())
        return QModelIndex();
    return model->index(row, 0);
}

void AUK_30085::rememberZone()
{
    const QModelIndex centre = centreIndex();
    // Without a centre card, as on first opening, the zone and panel given to the constructor are
    // used.
    m_selZone = centre.isValid() ? roleByte(centre, ZoneRole) : m_zone;
    m_selNode = centre.isValid() ? roleByte(centre, NodeRole) : m_node;
    m_zoneRemembered = true;
}

void AUK_30085::rememberFire()
{
    const QModelIndex centre = centreIndex();
    // A fire is known by its log position in the event log and by its address text on the bus. The
    // one not in use is cleared, and -1 means no fire is remembered.
    m_selPosition = centre.isValid() && m_ethernet ? m_firesModel->position(centre.row()) : -1;
    m_selAddress = centre.isValid() && !m_ethernet ? centre.data(AddressRole).toString() : QString();
}

void AUK_30085::reload()
{
    if (m_ethernet)
        reloadFromEventLog();
    else
        reloadFromBus();
}

// The view shows what it has at once: the cards of a list's first slice,
// no zone card until the zones are counted.
void AUK_30085::reloadFromEventLog()
{
    m_lastPosition = newestFirePosition();
    if (m_viewMode == ZonesView) {
        m_firesModel->showZones(m_lastPosition);
    } else {
        // Left empty without zone filtering, which asks the model for the fires of every zone.
        std::optional<ViewFiresModel::ZoneOfPanel> zone;
        if (m_zoneFilteringOn)
            zone = ViewFiresModel::ZoneOfPanel{m_selZone, m_selNode};
        m_firesModel->showFires(m_lastPosition, zone, m_selPosition);
    }
    m_cards->setModel(m_firesModel, m_fireCardDelegate);
    // The keys are set now for the cards already there, and again by placeCards once the count
    // arrives.
    setLozengeButtonVisibility();
    setDisableKeyText();
}

void AUK_30085::reloadFromBus()
{
    m_rbusModel = RbusModel::create(this);
    m_cards->setModel(m_rbusModel, m_fireCardDelegate);
    if (m_viewMode == ZonesView)
        m_rbusModel->fillDevices();
    else if (m_zoneFilteringOn)
        m_rbusModel->fillFiresInZone(m_selZone, m_selNode);
    else
        m_rbusModel->fillFires();
}

void AUK_30085::scrollToRememberedFire()
{
    int found = -1;
    if (m_ethernet) {
        // No remembered fire means the first card; otherwise the model reports the row it marked
        // for the position given to showFires.
        found = m_selPosition < 0 ? 0 : m_firesModel->markedRow();
    } else {
        const QAbstractItemModel *model = shownModel();
        for (int row = 0; model && found < 0 && row < model->rowCount(); ++row) {
            if (model->index(row, 0).data(AddressRole).toString() == m_selAddress)
                found = row;
        }
    }
    // A fire that is no longer listed leaves found at -1, which becomes row 0.
    m_cards->scrollToItem(std::max(found, 0));
}

void AUK_30085::scrollToRememberedZone()
{
    int found = -1;
    if (m_zoneRemembered && m_ethernet) {
        found = m_firesModel->zoneRow({m_selZone, m_selNode});
    } else if (m_zoneRemembered && m_rbusModel) {
        for (int row = 0; found < 0 && row < m_rbusModel->rowCount(); ++row) {
            const QModelIndex card = m_rbusModel->index(row, 0);
            // Panel and zone must both match, since zone 3 of panel 2 is a different card from
            // zone 3 of panel 5.
            if (roleByte(card, NodeRole) == m_selNode && roleByte(card, ZoneRole) == m_selZone)
                found = row;
        }
    }
    m_cards->scrollToItem(std::max(found, 0));
}

// Reads the event-log model alone, so callers check m_ethernet first.
bool AUK_30085::isCentrePointDisabled() const
{
    const int row = m_cards->centreItemRow();
    if (row < 0 || row >= m_firesModel->rowCount())
        return false;
    const QModelIndex card = m_firesModel->index(row, 0);
    return PointDataMapsConfiguration::instance()->testPointAddress(
        DisablementMapPage, roleByte(card, NodeRole), roleByte(card, ChannelKindRole),
        roleByte(card, ChannelNumberRole), roleByte(card, ChannelAddressRole), roleByte(card, PointRole));
}

void AUK_30085::setDisableKeyText()
{
    m_lozengeBar->setLeftButtonTextById(m_ethernet && isCentrePointDisabled() ? ZoneEnableKey : ZoneDisableKey);
}

void AUK_30085::setLozengeButtonVisibility()
{
    if (!m_ethernet)
        return;
    const bool hasRows = m_firesModel->rowCount() > 0;
    const QModelIndex centre = centreIndex();
    if (m_viewMode == ZonesView) {
        const quint8 zone = roleByte(centre, ZoneRole);
        // An empty list or a zone number outside 1 to cLastZone shows neither key, as there is no
        // zone to act on.
        const bool zoneCard = hasRows && zone >= 1 && zone <= TC::cLastZone;
        const bool allowed = isDisableActionAllowed(true);
        m_lozengeBar->setLeftButtonVisible(zoneCard && allowed);
        m_lozengeBar->setRightButtonVisible(zoneCard && !allowed);
        return;
    }
    // In the list the rule depends on whether the fire's point is on a loop channel. The log-on
    // key appears whenever the action is not allowed, even with no fires shown.
    const bool loopPoint = centre.isValid() && centre.data(ChannelKindRole).toInt() == TC::eLoopChannel;
    const bool allowed = isDisableActionAllowed(loopPoint);
    m_lozengeBar->setLeftButtonVisible(allowed && hasRows);
    m_lozengeBar->setRightButtonVisible(!allowed);
}

void AUK_30085::updateDisableButton()
{
    setLozengeButtonVisibility();
    setDisableKeyText();
}

void AUK_30085::disableOrEnableFires()
{
    if (!centreIndex().isValid())
        return;
    if (m_ethernet) {
        // The popup acts itself on the fires or zones shown: 0 enables the
        // fire's point, 2 the zone; one more disables.
        const int type =
            (m_viewMode == ZonesView ? ZoneSelectionType : PointSelectionType) + (isCentrePointDisabled() ? 0 : 1);
        // A persistent index follows its row while the model inserts or removes others, so the
        // popup keeps to the chosen card as fires come in.
        PageStack::instance()->push(
            new AUK_40009(type, QPersistentModelIndex(centreIndex()), true, -1, TC::eAllFaults, nullptr));
        return;
    }
    // Tested again at the press, because the modes may have changed since the key was connected.
    if (busActionsAllowed())
        PageStack::instance()->push(new AUK_40061(0, nullptr));
}

void AUK_30085::checkLogin()
{
    // The AUK_40025 popup needs both keyswitch access and a required level no higher than not
    // logged in; any other case goes to the ordinary log-on.
    if (model::instance()->isKeyswitchAccessEnabled() && requiredAccessLevel() <= TESKEnumHolder::EN54_NOT_LOGGED_IN)
        PageStack::instance()->push(new AUK_40025(nullptr));
    else
        AUK_40001::pushLogOn();
}

// The front-panel keys reach this screen directly: they act only while the
// keys are enabled (no standby countdown) and this screen is the one shown.
bool AUK_30085::keysAct() const
{
    return InputSignaller::keysEnabled() && PageStack::instance()->isTop(this);
}

void AUK_30085::scandinavianPressed()
{
    // Unlike helpPressed, this does not need the screen to be on top, as it first calls
    // popNonMatching with this screen's name.
    if (!InputSignaller::keysEnabled())
        return;
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30085"));
    if (m_viewMode == ListView) {
        showView(ZonesView);
        return;
    }
    const int row = m_cards->centreItemRow();
    // Steps to the next zone and wraps round. With three cards, row 0 goes to position 2, and row
    // 2 fails the test and returns to position 1.
    m_cards->goToPosition(row + 1 < m_cards->itemCount() ? row + 2 : 1);
}

void AUK_30085::helpPressed()
{
    if (!keysAct())
        return;
    quint8 zone = m_zone;
    quint8 node = m_node;
    // A screen opened for one zone shows that zone's maps whichever card is centred; otherwise the
    // centre card names the zone and panel.
    if (zone == AllZones || zone == AllFires) {
        const QModelIndex centre = centreIndex();
        if (!centre.isValid())
            return;
        zone = roleByte(centre, ZoneRole);
        node = roleByte(centre, NodeRole);
    } else if (zone > TC::cLastZone) {
        return;
    }
    const QString folder = QLatin1String(ZoneMapsFolder);
    // Zone 5 of panel 2 is looked up in panel2/zone5 under the maps folder.
    QList<QFileInfo> images =
        zoneMaps(folder + QStringLiteral("panel%1").arg(node) + QDir::separator() + QStringLiteral("zone%1").arg(zone));
    // Only the local panel's zones fall back to a folder without a panel number; for another
    // panel, the same zone number would bring up the wrong map.
    if (images.isEmpty() && m_ethernet && node == model::instance()->localPanel())
        images = zoneMaps(folder + QStringLiteral("zone%1").arg(zone));
    if (images.isEmpty()) {
        PageStack::instance()->push(new AUK_40031(NoZoneImagesKind, true, nullptr));
        return;
    }
    PageStack::instance()->push(new AUK_30092(node, zone, m_ethernet, images, nullptr));
}
