#include "screens/status/AUK_30086.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/DelaySignal.h"
#include "core/TCTypes.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"
#include "frontpanel/rbusEventLog.h"
#include "link/SyncClient.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/model.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40002.h"
#include "screens/popups/AUK_40013.h"
#include "screens/popups/AUK_40025.h"
#include "screens/status/AUK_30085.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90025.h"
#include "widgets/AUK_90026.h"
#include "widgets/AUK_90050.h"
#include "widgets/ButtonSkinCache.h"
#include "widgets/CachedPixmap.h"
#include "widgets/InfoPaneButton.h"
#include "widgets/PanelIcon.h"
#include "widgets/ShownTextLog.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSet>
#include <QSqlRecord>

#include <algorithm>
#include <utility>

namespace {

enum TextId : int { EvacuateKey = 21, LoginKey = 29, LogoutKey = 30, MainMenuKey = 31, SoundersOnOffKey = 49 };
constexpr int ViewFiresTitle = 67;
const char *const InvestigateDelayIcon = "AUK_80001_investigate_delay_status.png";

SystemState *state()
{
    return SystemState::instance();
}

quint8 byteOf(const QSqlRecord &record, const char *column)
{
    return quint8(record.value(QLatin1String(column)).toUInt());
}

// Address, zone name and point name of the event row, one a line.
QString fireText(const QSqlRecord &row)
{
    quint8 node = byteOf(row, "node");
    quint8 channel = byteOf(row, "channel");
    quint8 pointCat = byteOf(row, "pointCat");
    quint8 channelAddr = byteOf(row, "channelAddr");
    quint8 pointNum = byteOf(row, "pointNum");
    const quint8 zone = byteOf(row, "zone");
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    const QString address = PrintableAddress::instance()->addressText(
        node, channel, pointCat, channelAddr, pointNum, zone, false, PrintableAddress::FollowSetting,
        PrintableAddress::FollowSetting, false, byteOf(row, "logicalPointNum"), false, false, -1, false);
    model *panels = model::instance();
    return QStringLiteral("%1\n%2\n%3")
        .arg(address, panels->zoneName(node, zone, language),
             panels->pointName(node, channel, pointCat, channelAddr, pointNum, language));
}

// The row of one of the window's fires, prepared once on the event-log
// database (opened first when nothing has yet): a flood of fires redraws the
// boxes for every one.
QSqlQuery windowFireQuery()
{
    EL_EventLogDBbase::instance();
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM %1 WHERE seqNo = ? AND packedKey = ? AND eventCode = ? AND "
                                 "timeAndDate = ? ORDER BY position DESC LIMIT 1")
                      .arg(QLatin1String(EventLogTable::windowFiresName)));
    return query;
}

QString busFireText(const RbusEvent &event)
{
    return QStringLiteral("%1\n%2\n%3").arg(event.texts[4], event.texts[1], event.texts[2]);
}

} // namespace

AUK_30086::AUK_30086(int accessLevel, bool e30Mode, QWidget *parent)
    : AUK_90001A(parent)
    , m_firesQuery(windowFireQuery())
    , m_firesRefreshDelay(new DelaySignal(this))
    , m_e30Mode(e30Mode)
{
    buildForm();
    setTitleById(ViewFiresTitle);
    m_lozengeBar->setLeftButtonTextById(MainMenuKey);
    setRequiredAccessLevel(accessLevel);
    m_delayPanel->setDelayButtonEnabled(false);
    connect(m_delayPanel, &AUK_90050::on_delayBtn_clicked, this, &AUK_30086::startInvestigateDelay);
    const bool busSource = !usesEventLog();
    if (!busSource) {
        BucketMaster::instance()->connectBucketUpdated(BucketKeys::engineBucket, this,
                                                       [this] { soundersTextUpdated(); });
        // A fire can reach the screen ahead of its point's name when a
        // synchronisation brings the names: the fires shown are read again
        // once the names have come.
        connect(SyncClient::instance(), &SyncClient::pointStringUpdated, m_firesRefreshDelay,
                &DelaySignal::signalReceived);
    } else {
        connect(rbusEventLog::instance(), &rbusEventLog::rbusSoundersEvent, this,
                qOverload<TC::SounderState>(&AUK_30086::soundersTextUpdated));
        m_delayPanel->setCountdownVisible(false);
    }
    // Whatever the link was when the screen opened: after a reconnection the
    // controller's statuses can open it before the link counts as up, and the
    // fire's event is stored after that.
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // A change of the fires is drawn as it comes, however soon after the
    // last: a live fire must be on the screen at once. Only fires, their
    // restorals and resets change them, so each is worth its reading of the
    // log.
    connect(log, &EL_EventLogDBbase::updatedFires, this, &AUK_30086::updateFireButtonsLabel);
    connect(log, &EL_EventLogDBbase::historicCopyEnded, this, &AUK_30086::updateFireButtonsLabel);
    InvestigateDelayTimer *delay = InvestigateDelayTimer::instance();
    connect(delay, &InvestigateDelayTimer::investigateDelayTimeTick, this, &AUK_30086::alarmDelayTick);
    connect(delay, &InvestigateDelayTimer::investigateDelayTimeoutEvent, this, &AUK_30086::investigateDelayFinished);
    connect(m_firstFire, &BaseButton::clicked, this, &AUK_30086::firstFire);
    connect(m_lastFire, &BaseButton::clicked, this, &AUK_30086::lastFire);
    connect(m_zonesInFire, &BaseButton::clicked, this, &AUK_30086::zonesInFire);
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    m_zonesInFire->setButtonLabel(config->getZoneFiltering() ? tr("_ZONES_IN_FIRE_FIREBTN") : tr("_FIRES_FIREBTN"));
    m_lastFire->setButtonLabel(config->getFirstSecondFire() ? tr("_SECOND_FIRE_FIREBTN") : tr("_LAST_FIRE_FIREBTN"));
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30086::showMainMenu);
    connectSoftKeys();
    connect(rbusEventLog::instance(), &rbusEventLog::rbusLogUpdated, this, &AUK_30086::updateFireButtonsLabel);
    updateFireButtonsLabel();
    const bool soundersHidden = m_e30Mode || state()->guiMode() == 3;
    if (soundersHidden)
        m_delayPanel->setSounderInfoVisible(false);
    else if (!busSource)
        soundersTextUpdated();
    else
        soundersTextUpdated(rbusEventLog::instance()->sounderState);
}

void AUK_30086::preloadArtwork()
{
    ButtonSkinCache *skins = ButtonSkinCache::instance();
    for (const BaseButton::ButtonType held : {BaseButton::EN54_LARGE, BaseButton::EN54_SMALL, BaseButton::POPUP_BUTTON})
        skins->acquire(held);
    const QStringList images =
        InfoPaneButton::valueBoxFiles() + AUK_90050::imageFiles() + QStringList{panelIconPath(InvestigateDelayIcon)};
    // Read into the pixmap cache, where the screen's own reads of the same
    // files find them: the cache must have room to keep them.
    CachedPixmap::sizeCacheForArtwork();
    for (const QString &file : images) {
        const QPixmap image(file);
        Q_UNUSED(image)
    }
}

// The log lives in memory and this screen is rebuilt every half minute of a
// fire: it does not compact the database when it closes.
AUK_30086::~AUK_30086()
{
    m_firesQuery.finish();
}

void AUK_30086::buildForm()
{
    setObjectName(QStringLiteral("AUK_30086"));
    setHomeIcons();
    m_lozengeBar = new AUK_90006(this);
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setMiddleButtonText(QString());
    m_firstFire = new AUK_90025(this);
    m_firstFire->setObjectName(QStringLiteral("firstFireFilterButton"));
    m_firstFire->setGeometry(0, 43, 432, 120);
    m_firstFire->setButtonLabel(tr("_FIRST_FIRE_FIREBTN"));
    // The log says which fire the user sees first, and when it was drawn.
    new ShownTextLog(m_firstFire->valueLabel(), QStringLiteral("AUK_30086: first fire"));
    m_lastFire = new AUK_90025(this);
    m_lastFire->setObjectName(QStringLiteral("lastFireFilterButton"));
    m_lastFire->setGeometry(0, 172, 432, 120);
    m_zonesInFire = new AUK_90026(this);
    m_zonesInFire->setObjectName(QStringLiteral("zonesInFireFilterButton"));
    m_zonesInFire->setGeometry(0, 301, 432, 80);
    // And the three boxes as one, so that a test can read the screen of an
    // engine it runs from the engine's log.
    new ShownTextLog(QStringLiteral("AUK_30086: fire boxes"),
                     {{QStringLiteral("first"), m_firstFire->valueLabel()},
                      {QStringLiteral("last"), m_lastFire->valueLabel()},
                      {QStringLiteral("count"), m_zonesInFire->valueLabel()}},
                     this);
    m_delayPanel = new AUK_90050(this);
    m_delayPanel->setObjectName(QStringLiteral("aUK_90050"));
    m_delayPanel->setGeometry(429, 43, 210, 338);
    auto *delayIcon = new QLabel(this);
    delayIcon->setObjectName(QStringLiteral("investigateDelayIcon"));
    delayIcon->setGeometry(604, 3, 30, 31);
    delayIcon->setPixmap(panelIcon(InvestigateDelayIcon));
    // The header shows the countdown at the same place while a delay runs.
    delayIcon->hide();
    // The fires list these buttons open is built later; they stay enabled all
    // the same, since a disabled button greys the fire it shows.
    m_firesRefreshDelay->setDelay(RefreshSettleMs);
    connect(m_firesRefreshDelay, &DelaySignal::signalReady, this, &AUK_30086::updateFireButtonsLabel);
}

bool AUK_30086::showsNoFireOnAFire() const
{
    return m_fireCount == 0 && state()->isFireActive();
}

// A fire can open the screen before the link counts as up (after a
// reconnection the controller's statuses come ahead of its first heartbeat)
// and before the controller's configuration has come: the keys of a user
// facing the fire must come with them.
void AUK_30086::connectSoftKeys()
{
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30086::middleKeyPressed);
    if (requiredAccessLevel() >= TESKEnumHolder::EN54_LOGGED_IN) {
        m_lozengeBar->setRightButtonTextById(LogoutKey);
        connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30086::logout);
    } else {
        m_lozengeBar->setRightButtonTextById(LoginKey);
        connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30086::checkLogin);
    }
    connect(state(), &SystemState::stateChanged, this, &AUK_30086::applySoftKeys);
    connect(TeskGlobalConfig::instance(), &TeskGlobalConfig::panelActionsChanged, this, &AUK_30086::applySoftKeys);
    connect(model::instance(), &model::masterSlaveUpdate, this, &AUK_30086::applySoftKeys);
    applySoftKeys();
}

void AUK_30086::applySoftKeys()
{
    const bool linked = state()->isEthernetConnected();
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    m_middleKey = MiddleKey::Hidden;
    if (linked && config->isEvacuateEnabled())
        m_middleKey = MiddleKey::Evacuate;
    else if (linked && requiredAccessLevel() >= TESKEnumHolder::EN54_KEY_IN && config->isSoundersOnOffEnabled())
        m_middleKey = MiddleKey::SoundersOnOff;
    if (m_middleKey != MiddleKey::Hidden)
        m_lozengeBar->setMiddleButtonTextById(m_middleKey == MiddleKey::Evacuate ? EvacuateKey : SoundersOnOffKey);
    m_lozengeBar->setMiddleButtonVisible(m_middleKey != MiddleKey::Hidden);
    const bool mayLogOn = model::instance()->isLocalControlAllowed() && !m_e30Mode;
    m_lozengeBar->setRightButtonVisible(linked
                                        && (requiredAccessLevel() >= TESKEnumHolder::EN54_LOGGED_IN || mayLogOn));
}

void AUK_30086::middleKeyPressed()
{
    if (m_middleKey == MiddleKey::Evacuate)
        confirmEvacuation();
    else if (m_middleKey == MiddleKey::SoundersOnOff)
        startSoundersOnOff();
}

bool AUK_30086::usesEventLog() const
{
    return state()->guiMode() <= 1 && !m_e30Mode;
}

// The first change of a pass of the event loop is drawn at once; those
// after it in the same pass (a read of the link that brings a flood of
// fires) are drawn together once the pass is over: the newest fire of a
// flood is drawn within the pass, not behind a redraw for every fire.
void AUK_30086::updateFireButtonsLabel()
{
    if (m_drawnThisPass) {
        m_redrawDue = true;
        return;
    }
    if (usesEventLog())
        refreshFromEventLog();
    else
        refreshFromBus();
    // Painted now, not at the event loop's next turn: a key already waiting
    // there (the fires key, pressed again and again) would open a list over
    // the screen before it had shown the fire.
    repaint();
    m_drawnThisPass = true;
    QMetaObject::invokeMethod(this, &AUK_30086::passEnded, Qt::QueuedConnection);
}

void AUK_30086::passEnded()
{
    m_drawnThisPass = false;
    if (std::exchange(m_redrawDue, false))
        updateFireButtonsLabel();
}

QString AUK_30086::countText() const
{
    return QStringLiteral("%1 %2").arg(m_fireCount).arg(tr("_FIRES_FIREINFO", nullptr, m_fireCount));
}

namespace {

using EventLog::WindowEvent;

int fireZoneCount(const QVector<WindowEvent> &fires)
{
    QSet<quint16> zones;
    for (const WindowEvent &fire : fires)
        zones.insert(quint16(fire.node << 8 | fire.zone));
    return zones.size();
}

} // namespace

// The window says which fires stand, how many and in which order; the
// table gives their texts.
void AUK_30086::refreshFromEventLog()
{
    const EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const QVector<WindowEvent> fires = log->windowFires();
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    const bool zoneFiltering = config->getZoneFiltering();
    m_fireCount = zoneFiltering ? fireZoneCount(fires) : fires.size();
    // The controller's fire status can come before the fire's event:
    // a panel in fire never reads "0 fires".
    m_zonesInFire->setButtonValue(showsNoFireOnAFire() ? QString() : countText());
    // A box with no fire of the window left to name is emptied: a reset,
    // accepted or refused, may have ended the fire it named.
    for (AUK_90025 *box : {m_firstFire, m_lastFire}) {
        if (m_fireCount < (box == m_firstFire ? 1 : 2)) {
            box->setButtonValue(QString());
            m_namedFires.remove(box);
        }
    }
    // The first fire that stands, whatever its zone: while there is a fire,
    // its box is never blank.
    if (m_fireCount != 0)
        showFire(m_firstFire, fires.cbegin(), fires.cend());
    if (m_fireCount > 1) {
        const bool secondFire = config->getFirstSecondFire();
        const EventLog::FireZoneMarks::Mark &mark = secondFire ? log->secondFireZone() : log->lastNewFireZone();
        // Under zone filtering the box names a zone, the second or the
        // last new one, by its first fire, as the first box names the
        // first. Without it the box names the newest fire under either
        // label: the fire that came last is named at once, whatever its
        // zone.
        const bool byZone = zoneFiltering && mark.set;
        if (!byZone || !showZoneFire(m_lastFire, mark, fires))
            showFire(m_lastFire, fires.crbegin(), fires.crend());
    }
}

template <typename Fires> bool AUK_30086::showFire(AUK_90025 *button, Fires first, Fires last)
{
    return std::any_of(first, last, [this, button](const WindowEvent &fire) { return showFire(button, fire); });
}

bool AUK_30086::showZoneFire(AUK_90025 *button, const EventLog::FireZoneMarks::Mark &zone,
                             const QVector<WindowEvent> &fires)
{
    return std::any_of(fires.cbegin(), fires.cend(), [this, button, &zone](const WindowEvent &fire) {
        return fire.node == zone.panel() && fire.zone == zone.zone() && showFire(button, fire);
    });
}

bool AUK_30086::showFire(AUK_90025 *button, const WindowEvent &fire)
{
    m_firesQuery.bindValue(0, fire.seqNo);
    m_firesQuery.bindValue(1, fire.packedKey);
    m_firesQuery.bindValue(2, fire.eventCode);
    m_firesQuery.bindValue(3, fire.timeAndDate);
    const bool found = m_firesQuery.exec() && m_firesQuery.next();
    if (found) {
        const QSqlRecord row = m_firesQuery.record();
        button->setButtonValue(fireText(row));
        m_namedFires.insert(
            button, {byteOf(row, "zone"), byteOf(row, "node"), row.value(QStringLiteral("position")).toLongLong()});
    }
    m_firesQuery.finish();
    return found;
}

void AUK_30086::refreshFromBus()
{
    const rbusEventLog *bus = rbusEventLog::instance();
    const bool zoneFiltering = TeskGlobalConfig::instance()->getZoneFiltering();
    m_fireCount = zoneFiltering ? bus->getFireZoneCount() : bus->getFireCount();
    if (m_fireCount == 0)
        return;
    m_zonesInFire->setButtonValue(countText());
    if (bus->fireZones.isEmpty()) {
        m_firstFire->setButtonValue(tr("_FIRES_FIREINFO", nullptr, m_fireCount));
        m_zonesInFire->setButtonValue(tr("_FIRES_FIREINFO", nullptr, m_fireCount));
        return;
    }
    m_firstFire->setButtonValue(busFireText(bus->firstFire));
    if (m_fireCount > 1) {
        const bool several = zoneFiltering ? bus->fireZones.size() > 1 : bus->getFireCount() > 1;
        m_lastFire->setButtonValue(several ? busFireText(bus->latestFire) : QString());
    }
}

void AUK_30086::showSounderText(const char *key)
{
    m_delayPanel->setSounderInfoText(key ? QCoreApplication::translate("AUK_30002", key) : QString());
    m_delayPanel->setSounderInfoVisible(key != nullptr);
}

void AUK_30086::soundersTextUpdated()
{
    BucketMaster *store = BucketMaster::instance();
    const QString silenced = store->getValue(BucketKeys::engineBucket, QStringLiteral("sndrsslncd"));
    if (!silenced.isEmpty()) {
        const bool on = silenced == QLatin1String("1");
        showSounderText(on ? QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_SILENCED_ABBREVIATED_INFOTEXT") : nullptr);
        if (on)
            return;
    }
    const QString off = store->getValue(BucketKeys::engineBucket, QStringLiteral("sndrsoff"));
    if (!off.isEmpty())
        showSounderText(off == QLatin1String("1") ? QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_OFF_INFOTEXT") : nullptr);
}

void AUK_30086::soundersTextUpdated(TC::SounderState soundersState)
{
    if (m_e30Mode || state()->guiMode() == 3) {
        m_delayPanel->setSounderInfoVisible(false);
        return;
    }
    switch (soundersState) {
    case TC::SOUNDERS_OFF:
        showSounderText(QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_OFF_INFOTEXT"));
        break;
    case TC::SOUNDERS_SILENCED:
        showSounderText(QT_TRANSLATE_NOOP("AUK_30002", "_SOUNDERS_SILENCED_ABBREVIATED_INFOTEXT"));
        break;
    case TC::SOUNDERS_NORMAL:
    case TC::SOUNDERS_NOT_SHOWN:
        m_delayPanel->setSounderInfoVisible(false);
        break;
    }
}

void AUK_30086::alarmDelayTick(int minutes, int seconds, eDlyContext context)
{
    m_delayPanel->setTimeLeft(minutes, seconds);
    m_delayPanel->setDelayButtonEnabled(int(context) == 1);
}

void AUK_30086::investigateDelayFinished()
{
    m_delayPanel->setTimeLeft(0, 0);
    m_delayPanel->setDelayButtonEnabled(false);
}

void AUK_30086::startInvestigateDelay()
{
    auto *popup = new AUK_40013;
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30086::cancelPopup);
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30086::investigateDelayConfirmed);
    PageStack::instance()->push(popup);
}

void AUK_30086::investigateDelayConfirmed()
{
    InvestigateDelayTimer *delay = InvestigateDelayTimer::instance();
    if (delay->isCounting())
        m_delayPanel->setTimeLeft(delay->remainingMinutes(), delay->remainingSeconds());
    SyncClient::instance()->setInvestigateDelay();
    PageStack::instance()->pop(1);
}

// The operator leaves the fire screen for the home screen it stands on.
void AUK_30086::showMainMenu()
{
    PageStack::instance()->remove(this);
}

void AUK_30086::showLoginHelp()
{
    PageStack::instance()->push(new AUK_40025(nullptr));
}

void AUK_30086::showLogin()
{
    AUK_40001::pushLogOn();
}

void AUK_30086::checkLogin()
{
    if (model::instance()->isKeyswitchAccessEnabled() && requiredAccessLevel() <= 1)
        showLoginHelp();
    else
        showLogin();
}

void AUK_30086::logout()
{
    Security::instance()->permissionsUpdate(Security::NoUser, Security::LoggedOutLevel);
    SyncClient::instance()->logout();
    CachedModifiedPoints::instance()->clearCachedList();
}

void AUK_30086::cancelPopup()
{
    PageStack::instance()->pop(1);
}

void AUK_30086::confirmEvacuation()
{
    PageStack::instance()->push(new AUK_40002);
}

void AUK_30086::startSoundersOnOff()
{
    SyncClient::instance()->soundersOnOff();
}

void AUK_30086::openFires(int initialCard, quint8 zone, quint8 node)
{
    const Security *security = Security::instance();
    PageStack::instance()->push(new AUK_30085(security->accessLevel(), security->userLevel(),
                                              state()->isEthernetConnected(), initialCard, zone, node, nullptr));
}

// Where a box names no fire of the log (the front-panel bus shows it, or
// the link is down), the fires list opens on the zone of its fire: under
// zone filtering the log's mark of that fire, or all zones without one.
void AUK_30086::openZoneOf(int initialCard, const EventLog::FireZoneMarks::Mark &mark, const RbusEvent &busFire,
                           bool busZoneKnown)
{
    if (!TeskGlobalConfig::instance()->getZoneFiltering()) {
        openFires(initialCard, AUK_30085::AllFires, 0);
    } else if (state()->isEthernetConnected()) {
        openFires(initialCard, mark.set ? mark.zone() : AUK_30085::AllZones, mark.set ? mark.panel() : 0);
    } else {
        openFires(initialCard, busZoneKnown ? quint8(busFire.secondNumber.toUInt()) : AUK_30085::AllZones,
                  busZoneKnown ? quint8(busFire.firstNumber.toInt()) : 0);
    }
}

bool AUK_30086::openNamedFire(const AUK_90025 *button)
{
    const auto named = m_namedFires.constFind(button);
    if (!usesEventLog() || !state()->isEthernetConnected() || named == m_namedFires.cend())
        return false;
    PageStack::instance()->push(new AUK_30085(Security::instance()->accessLevel(), *named, nullptr));
    return true;
}

void AUK_30086::firstFire()
{
    if (openNamedFire(m_firstFire))
        return;
    const rbusEventLog *bus = rbusEventLog::instance();
    openZoneOf(1, EL_EventLogDBbase::instance()->firstFireZone(), bus->firstFire, !bus->fireZones.isEmpty());
}

void AUK_30086::lastFire()
{
    if (m_fireCount <= 1 || openNamedFire(m_lastFire))
        return;
    const EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const bool secondFire = TeskGlobalConfig::instance()->getFirstSecondFire();
    const rbusEventLog *bus = rbusEventLog::instance();
    openZoneOf(TeskGlobalConfig::instance()->getZoneFiltering() ? 1 : -1,
               secondFire ? log->secondFireZone() : log->lastNewFireZone(), bus->latestFire, bus->fireZones.size() > 1);
}

void AUK_30086::zonesInFire()
{
    if (m_fireCount == 0)
        return;
    const bool zoneFiltering = TeskGlobalConfig::instance()->getZoneFiltering();
    openFires(zoneFiltering ? 0 : 1, zoneFiltering ? AUK_30085::AllZones : AUK_30085::AllFires, 0);
}
