/*
 * Answers the lower floors' questions about engine state and log-on by asking the live SystemState
 * and Security at each call, so nothing is cached here. Both objects call announce from their
 * constructors, which installs the one facts object and passes their signals on through
 * EngineFactsChanges. Announce an object once only, as a second call would double its signals.
 */
#include "session/SessionFacts.h"

#include "core/EngineFactsChanges.h"
#include "session/Security.h"
#include "session/SystemState.h"

void SessionFacts::install()
{
    // Built on the first call and kept until the program ends, so the installed pointer stays
    // valid and a second install hands over the same object.
    static const SessionFacts facts;
    EngineFacts::install(&facts);
}

void SessionFacts::announce(SystemState *state)
{
    install();
    EngineFactsChanges *changes = EngineFactsChanges::instance();
    QObject::connect(state, &SystemState::stateChanged, changes, &EngineFactsChanges::stateChanged);
    QObject::connect(state, &SystemState::fireStarted, changes, &EngineFactsChanges::fireStarted);
    QObject::connect(state, &SystemState::fireReset, changes, &EngineFactsChanges::fireReset);
}

void SessionFacts::announce(Security *security)
{
    install();
    EngineFactsChanges *changes = EngineFactsChanges::instance();
    // A key-out emits keyOut but not logoutNotify, so both signals are needed to report the end of
    // a log-on.
    QObject::connect(security, &Security::keyOut, changes, &EngineFactsChanges::logOnEnded);
    QObject::connect(security, &Security::logoutNotify, changes, &EngineFactsChanges::logOnEnded);
}

int SessionFacts::guiMode() const
{
    // Looks the object up without creating it: a mere question must not bring the engine state
    // into being.
    const SystemState *state = SystemState::existingInstance();
    return state ? state->guiMode() : EngineFacts::guiMode();
}

bool SessionFacts::isE30Connected() const
{
    const SystemState *state = SystemState::existingInstance();
    return state ? state->isE30Connected() : EngineFacts::isE30Connected();
}

bool SessionFacts::isFireActive() const
{
    const SystemState *state = SystemState::existingInstance();
    return state ? state->isFireActive() : EngineFacts::isFireActive();
}

TESKEnumHolder::AccessLevelTESK SessionFacts::accessLevel() const
{
    const Security *security = Security::existingInstance();
    return security ? security->accessLevel() : EngineFacts::accessLevel();
}

bool SessionFacts::hasPermission(int level) const
{
    const Security *security = Security::existingInstance();
    return security ? security->hasPermission(level) : EngineFacts::hasPermission(level);
}

bool SessionFacts::isBuzzerDisabled() const
{
    const SystemState *state = SystemState::existingInstance();
    return state ? state->isBuzzerDisabled() : EngineFacts::isBuzzerDisabled();
}
