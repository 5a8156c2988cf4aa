#pragma once

#include <QtGlobal>

#include <deque>
#include <optional>

// The controller answers the historic client's registrations in the order
// they were sent, and its answer carries nothing else to tell them apart
// (the registrations go out alike): an answer belongs to the oldest
// registration still unanswered on the connection. Only the registration
// the synchroniser still waits for may be taken; one it has given up (a
// fetch replaced by a clear or a synchronisation, a run that timed out or
// stopped) is answered all the same, and that client must be de-registered,
// never adopted by the run that came after it.
class RegistrationAnswers final
{
public:
    // A registration's place among those sent since the engine started.
    using Registration = quint64;

    enum class Fate {
        // The run waiting for it takes it; also an answer to no
        // registration, which no run waits for and none takes.
        Taken,
        // Answers a registration given up: its client is de-registered.
        DeRegistered,
        // Answers a registration of a connection since lost, whose clients
        // went with it.
        Dropped,
    };

    // A registration sent: the one the synchroniser now waits for.
    void sent();
    // The synchroniser no longer waits for its registration's answer.
    void giveUp() { m_awaited.reset(); }
    // An answer arrived: the registration it answers, none when no
    // registration is unanswered.
    std::optional<Registration> arrived();
    // Whether the answer to 'answered', as it is handed on, is taken; once
    // taken no further answer is.
    Fate fateOf(std::optional<Registration> answered);
    void connectionLost();

private:
    Registration m_sent = 0;
    // The registrations sent on a connection since lost are those up to here.
    Registration m_lostUpTo = 0;
    std::deque<Registration> m_unanswered;
    std::optional<Registration> m_awaited;
};
