/*
 * Holds the connection state, the configuration record and the fire, fault, evacuation and banner
 * summary, and signals their changes. A state machine with four exclusive states follows signals
 * of the Ethernet link and the front-panel bus; entering a state updates the buzzer or the
 * summary, then emits stateChanged. The constructor builds the machine before it names the bus as
 * a sender, since the bus transitions must exist by then. The Ethernet transitions stay idle until
 * watchEthernetLink gives them their sender.
 */
#include "session/SystemState.h"

#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/IndicationState.h"
#include "frontpanel/Rbus.h"
#include "session/Security.h"
#include "session/SessionFacts.h"
#include "session/statusIconsController.h"
#include "widgets/RolesDelegate.h"

#include <QDebug>
#include <QProcess>
#include <QSignalTransition>
#include <QState>

namespace {

// The boot environment's flag that makes the front-panel module re-read its
// configuration record.
constexpr char clearModuleFlagCommand[] = "fw_setenv fpconfigpending 0";

} // namespace

SystemState::SystemState()
    : m_flasher(std::make_unique<FrontPanelOutputs>(), *this)
    , m_ethernetUp(SIGNAL(updateEnetConnectedToPanel(bool)), true)
    , m_ethernetDown(SIGNAL(updateEnetConnectedToPanel(bool)), false)
{
    qRegisterMetaType<TC::BANNER_STATUS>("TC::BANNER_STATUS");
    resetConfiguration();
    buildConnectionMachine();
    m_flasher.startFlashing();
    IndicationState::instance()->setEnvironment(this);
    // The front-panel bus driver reads the configuration and the connection
    // from here and moves the connection state with its reports.
    Rbus *bus = Rbus::instance();
    bus->setEnvironment(this);
    watchFrontPanelBus(bus);
    SessionFacts::announce(this);
}

SystemState::~SystemState()
{
    // Looked up without creating them, so that shutting down does not bring them back. Each is
    // released only if it still points here, which leaves an environment set by someone else in
    // place.
    IndicationState *indications = IndicationState::existingInstance();
    if (indications && indications->environment() == this)
        indications->setEnvironment(nullptr);
    Rbus *bus = Rbus::existingInstance();
    if (bus && bus->environment() == this)
        bus->setEnvironment(nullptr);
}

void SystemState::buildConnectionMachine()
{
    m_ethernetConnected = new QState(&m_connectionMachine);
    m_e30Connected = new QState(&m_connectionMachine);
    m_rbusConnected = new QState(&m_connectionMachine);
    m_disconnected = new QState(&m_connectionMachine);
    m_connectionMachine.setInitialState(m_disconnected);

    m_ethernetUp.setTargetState(m_ethernetConnected);
    // The link can take over only from the disconnected state. A link-up signal that arrives while
    // a bus state is active moves nothing and is not remembered.
    m_disconnected->addTransition(&m_ethernetUp);
    m_ethernetDown.setTargetState(m_disconnected);
    m_ethernetConnected->addTransition(&m_ethernetDown);

    struct BusRow
    {
        QState *from;
        const char *signal;
        QState *to;
    };
    // The bus may go from Rbus straight to E30, but from E30 to Rbus only by way of disconnected.
    // No row starts at Ethernet, so bus reports are ignored while the link is up.
    const BusRow busRows[] = {
        {m_disconnected, SIGNAL(connectedInRbusMode()), m_rbusConnected},
        {m_disconnected, SIGNAL(connectedInE30Mode()), m_e30Connected},
        {m_rbusConnected, SIGNAL(disconnectedRbusOrE30()), m_disconnected},
        {m_rbusConnected, SIGNAL(connectedInE30Mode()), m_e30Connected},
        {m_e30Connected, SIGNAL(disconnectedRbusOrE30()), m_disconnected},
    };
    for (const BusRow &row : busRows) {
        // Made without a sender, which watchFrontPanelBus fills in; the source state passed as
        // parent owns the transition.
        auto *transition = new QSignalTransition(nullptr, row.signal, row.from);
        transition->setTargetState(row.to);
        m_busTransitions << transition;
    }

    connect(m_ethernetConnected, &QState::entered, this, &SystemState::updateConnectedStatus);
    connect(m_rbusConnected, &QState::entered, this, &SystemState::updateConnectedStatus);
    connect(m_disconnected, &QState::entered, this, &SystemState::updateDisconnectedStatus);
    // Connected after the update slots, and Qt calls slots in the order of connection, so
    // listeners to stateChanged find the buzzer and summary already updated. Entering E30 emits
    // this signal alone.
    for (QState *state : {m_ethernetConnected, m_rbusConnected, m_e30Connected, m_disconnected})
        connect(state, &QState::entered, this, &SystemState::stateChanged);

    // The machine enters its initial state only once the event loop runs. Until then no state is
    // active, and isConnected and isDisconnected are both false.
    m_connectionMachine.start();
}

void SystemState::watchEthernetLink(const QObject *link)
{
    m_ethernetUp.setSenderObject(link);
    m_ethernetDown.setSenderObject(link);
}

void SystemState::watchFrontPanelBus(const QObject *bus)
{
    for (QSignalTransition *transition : m_busTransitions)
        transition->setSenderObject(bus);
}

bool SystemState::inState(const QState *state) const
{
    // The cast only satisfies the set's non-const pointer type; the state is compared, not
    // changed.
    return m_connectionMachine.configuration().contains(const_cast<QState *>(state));
}

bool SystemState::isEthernetConnected() const
{
    return inState(m_ethernetConnected);
}

bool SystemState::isE30Connected() const
{
    return inState(m_e30Connected);
}

bool SystemState::isRbusConnected() const
{
    return inState(m_rbusConnected);
}

bool SystemState::isEthernetOrRbusConnected() const
{
    return isEthernetConnected() || isRbusConnected();
}

bool SystemState::isConnected() const
{
    return isEthernetConnected() || isRbusConnected() || isE30Connected();
}

bool SystemState::isDisconnected() const
{
    return inState(m_disconnected);
}

void SystemState::changeFlag(bool &flag, bool active, void (SystemState::*started)(), void (SystemState::*reset)())
{
    if (active == flag)
        return;
    // Stored before the signal, so a slot that asks sees the new value. Setting fire active twice
    // emits fireStarted once; clearing it then emits fireReset once.
    flag = active;
    emit(this->*(active ? started : reset))();
}

void SystemState::setFireActive(const bool &active)
{
    changeFlag(m_fireActive, active, &SystemState::fireStarted, &SystemState::fireReset);
}

void SystemState::setFaultActive(const bool &active)
{
    changeFlag(m_faultActive, active, &SystemState::faultStarted, &SystemState::faultReset);
}

void SystemState::setEvacuationActive(const bool &active)
{
    changeFlag(m_evacuationActive, active, &SystemState::evacuationStarted, &SystemState::evacuationReset);
}

void SystemState::setBannerStatus(const TC::BANNER_STATUS &status)
{
    if (status != m_bannerStatus)
        storeBannerStatus(status);
}

void SystemState::storeBannerStatus(TC::BANNER_STATUS status)
{
    m_bannerStatus = status;
    emit updateBannerStatus(status);
    statusIconsController::instance()->setStatusIcon(statusIconsController::EvacuateIcon, status == TC::BANNER_FIRE);
}

void SystemState::updateConnectedStatus()
{
    // Runs at each entry to Ethernet or Rbus, so a buzzer disabled earlier is enabled again after
    // a reconnection.
    enableBuzzer();
}

// The fires the event log holds stand while the controller cannot be heard.
void SystemState::updateDisconnectedStatus()
{
    const EL_EventLogDBbase *log = EL_EventLogDBbase::existingInstance();
    // Without an event log the fire counts as over. This also runs when the machine first enters
    // its disconnected state, so a fire still standing in the log raises fireStarted at start-up.
    setFireActive(log && log->isFireStanding());
    setFaultActive(false);
    if (m_bannerStatus != TC::BANNER_NORMAL)
        storeBannerStatus(TC::BANNER_NORMAL);
}

void SystemState::enableBuzzer()
{
    m_flasher.setBuzzerDisabled(false);
}

void SystemState::disableBuzzer()
{
    m_flasher.setBuzzerDisabled(true);
}

void SystemState::setBuzzerOverride()
{
    m_flasher.setBuzzerOverride(true);
}

void SystemState::stopFlashing()
{
    m_flasher.stopFlashing();
}

bool SystemState::mayKeepBuzzerOverride() const
{
    return Security::instance()->hasPermission(2);
}

void SystemState::setBrand(int brand)
{
    m_configuration.brand = brand;
    applyBrandToDelegates();
}

// One brand titles the lists' name column as a location.
void SystemState::applyBrandToDelegates() const
{
    RolesDelegate::setLocationTitles(m_configuration.brand == LocationTitlesBrand);
}

void SystemState::resetConfiguration()
{
    // The reserved value outlives a reset: it is saved before the defaults overwrite the record
    // and then put back. The other fields, brand included, return to their defaults.
    const int reserved = m_configuration.reserved;
    m_configuration = Configuration();
    m_configuration.reserved = reserved;
    DB_TESK_FP_Interface::instance()->setGUIMode(0);
    applyBrandToDelegates();
}

QByteArray SystemState::eepromImage(const Configuration &configuration)
{
    // Made unsigned so the shifts work on plain bits: -1 gives four FF bytes. A default record
    // becomes 00 00 01 FF FF FF FF 00. The brand is not part of the image.
    const auto reserved = quint32(configuration.reserved);
    const char bytes[] = {
        char(configuration.guiMode),
        char(configuration.rbusMode),
        char(configuration.rbusAddress),
        char(reserved >> 24),
        char(reserved >> 16),
        char(reserved >> 8),
        char(reserved),
        char(configuration.zonalLedMode),
    };
    // The length is passed because the image may hold zero bytes and has no terminator.
    return QByteArray(bytes, sizeof bytes);
}

bool SystemState::writeEepromConfiguration(const Configuration &configuration)
{
    m_configuration = configuration;
    const bool written = DB_TESK_FP_Interface::instance()->eepromWrite(EepromAddress, eepromImage(configuration));
    // Run only after a successful write; execute waits for the command to end, so the caller's
    // thread is held meanwhile.
    if (written)
        QProcess::execute(QStringLiteral("sh"), {QStringLiteral("-c"), QLatin1String(clearModuleFlagCommand)});
    return written;
}
