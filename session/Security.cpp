/*
 * Turns the controller's user reports, the key switch and the answers to log-on requests into one
 * access level, and tells listeners by signal. User reports, a lost link and the inactivity
 * timeout all go through permissionsUpdate, which sets user, level and clock together; the key
 * switch sets the same fields on a path of its own. setLoginRequestSent has to come before the
 * answer, because logonResult drops an answer no request waits for. The first answer or user
 * report that settles a request clears its flag, so one request is not reported twice.
 */
#include "session/Security.h"

#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "core/UserLevels.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "session/SessionFacts.h"

#include <QDebug>

namespace {

// The controller answers a log-on with 0 (accepted), 1 (refused) or a
// refusal with a reason of its own; the result popup shows 0 as a plain
// failure.
constexpr int Refused = 1;
constexpr int PlainFailure = 0;

bool isLogon(quint8 userId, int userLevel)
{
    return userId >= SyncClient::FirstUser && userId <= SyncClient::LastUser
           && userLevel >= UserLevels::FirstLogonLevel;
}

} // namespace

Security::Security(QObject *parent)
    : QObject(parent)
    , m_inactivityTimer(SC_Timer::create(this))
{
    qRegisterMetaType<TESKEnumHolder::AccessLevelTESK>("TESKEnumHolder::AccessLevelTESK");
    qRegisterMetaType<eAckResponse>("eAckResponse");
    connect(m_inactivityTimer, &SC_Timer::timeout, this, &Security::timeLogout);
    SessionFacts::announce(this);
}

// The configured level is tested first, so its own setting wins over the level ranges; a setting
// of 0 or less falls back to 120000 ms. Other levels above LastOperatorLevel get 900000 ms.
int Security::logoutIntervalFor(int userLevel)
{
    if (userLevel == UserLevels::ConfiguredLogoutLevel) {
        const int configured = TeskGlobalConfig::instance()->getEngineerLogoutTime();
        return configured > 0 ? configured : OperatorLogoutMs;
    }
    return userLevel > UserLevels::LastOperatorLevel ? EngineerLogoutMs : OperatorLogoutMs;
}

bool Security::hasPermission(int level) const
{
    return m_accessLevel >= TESKEnumHolder::EN54_LOGGED_IN && m_userLevel >= level;
}

void Security::permissionsUpdate(quint8 userID, quint8 userLevel)
{
    // Kept before the fields change, to tell a real change of level from a repeated report. The
    // new level is stored before each signal below, so a slot that asks for it reads the new one.
    const TESKEnumHolder::AccessLevelTESK oldLevel = m_accessLevel;
    m_userId = userID;
    m_userLevel = userLevel;

    if (isLogon(userID, userLevel)) {
        m_accessLevel =
            userLevel > UserLevels::LastOperatorLevel ? TESKEnumHolder::EN54_ENGINEER : TESKEnumHolder::EN54_LOGGED_IN;
        m_inactivityTimer->setInterval(logoutIntervalFor(userLevel));
        // A repeated report of the same user starts the full interval again;
        // blockTimeLogout(false) relies on this.
        m_inactivityTimer->start();
        emit loginNotify();
    } else {
        m_inactivityTimer->stop();
        m_accessLevel = model::instance()->isKeyswitchAccessEnabled() && m_keySwitch
                            ? TESKEnumHolder::EN54_KEY_IN
                            : TESKEnumHolder::EN54_NOT_LOGGED_IN;
        if (oldLevel >= TESKEnumHolder::EN54_LOGGED_IN)
            emit logoutNotify();
        if (userID == NoUser) {
            emit noUserLoggedIn();
            if (m_loginRequestSent) {
                // Cleared before the result is shown, so a later answer to the same request is
                // ignored.
                m_loginRequestSent = false;
                showLogonResult(0);
            }
        }
    }

    if (m_accessLevel != oldLevel) {
        emit permissionsChanged(m_accessLevel);
        // A log-on that changes the level settles the request here, and an answer that comes later
        // shows nothing. One that leaves the level as it was keeps the flag set for logonResult.
        if (m_loginRequestSent) {
            m_loginRequestSent = false;
            if (userID == NoUser)
                showLogonResult(0);
        }
    }
}

void Security::keyswitchUpdateSlot(bool on)
{
    m_keySwitch = on;
    if (!model::instance()->isKeyswitchAccessEnabled()) {
        emit keyState(on);
        return;
    }
    keySwitchChanged(on);
}

// A key-in or a key-out ends a user's log-on whatever the level was.
void Security::keySwitchChanged(bool on)
{
    m_userId = NoUser;
    m_userLevel = 0;
    if (on) {
        m_accessLevel = TESKEnumHolder::EN54_KEY_IN;
        emit keyIn();
    } else {
        m_accessLevel = TESKEnumHolder::EN54_NOT_LOGGED_IN;
        m_inactivityTimer->stop();
        SyncClient::instance()->logout();
        emit keyOut();
    }
    // Sent even when the level is the same as before, unlike in permissionsUpdate.
    emit permissionsChanged(m_accessLevel);
}

void Security::updateKeySwitch()
{
    if (m_accessLevel != TESKEnumHolder::EN54_KEY_IN)
        return;
    m_keySwitch = false;
    if (model::instance()->isKeyswitchAccessEnabled())
        keySwitchChanged(false);
    else
        emit keyState(false);
}

void Security::kickTimeoutClock()
{
    // A stopped clock stays stopped: activity must not start a log-out while nobody is logged on
    // or the time-out is blocked.
    if (m_inactivityTimer->isActive())
        m_inactivityTimer->start();
}

void Security::setLoginRequestSent()
{
    m_loginRequestSent = true;
}

void Security::timeLogout()
{
    // The level drops here at once, without waiting for the controller's reply. With key switch
    // access enabled and the key in, it falls to the key level.
    permissionsUpdate(NoUser, 0);
    SyncClient::instance()->logout();
}

void Security::updatePermission(bool isConnected)
{
    if (!isConnected)
        permissionsUpdate(NoUser, 0);
}

void Security::blockTimeLogout(bool block)
{
    if (block) {
        m_inactivityTimer->stop();
        emit tempLogoutBlock();
        return;
    }
    permissionsUpdate(m_userId, quint8(m_userLevel));
    emit tempLogoutRestart();
}

void Security::ackResponseReceived(eAckResponse status)
{
    logonResult(status);
}

void Security::handleLoginResult(eAckResponse ackStatus)
{
    logonResult(ackStatus);
}

void Security::handleLoginResult()
{
    logonResult(ACK_ACCEPTED);
}

void Security::logonResult(int code)
{
    // With a request waiting, 0 shows nothing if a user is logged on and a plain failure if nobody
    // is; 1 shows a plain failure either way; 2 is shown as 2.
    if (!m_loginRequestSent)
        return;
    m_loginRequestSent = false;
    // A refusal while someone is logged on must be told too: the operator
    // would otherwise take the user still logged on for the one just typed.
    if (code > Refused)
        showLogonResult(code);
    else if (code == Refused || m_userId == NoUser)
        showLogonResult(PlainFailure);
}

// Logged too, never with what the user typed.
void Security::showLogonResult(int code)
{
    qDebug().nospace() << "Security::showLogonResult"
                       << " log-on not accepted, result " << code;
    emit logonNotAccepted(code);
}
