/*
 * Numbers registrations from 1 as they go out and matches answers through a first-in, first-out
 * queue; arrived() yields the number that fateOf() later judges.
 */
#include "link/RegistrationAnswers.h"

void RegistrationAnswers::sent()
{
    m_unanswered.push_back(++m_sent);
    m_awaited = m_sent;
}

std::optional<RegistrationAnswers::Registration> RegistrationAnswers::arrived()
{
    if (m_unanswered.empty())
        return std::nullopt;
    const Registration answered = m_unanswered.front();
    m_unanswered.pop_front();
    return answered;
}

RegistrationAnswers::Fate RegistrationAnswers::fateOf(std::optional<Registration> answered)
{
    if (!answered)
        return Fate::Taken;
    // Numbers run on across connections: after a loss at 3, a late 2 is dropped, 4 is not.
    if (*answered <= m_lostUpTo)
        return Fate::Dropped;
    if (m_awaited != answered)
        return Fate::DeRegistered;
    m_awaited.reset();
    return Fate::Taken;
}

void RegistrationAnswers::connectionLost()
{
    m_lostUpTo = m_sent;
    m_unanswered.clear();
    m_awaited.reset();
}
