/*
 * Keeps one result and one single-shot timer: a card write starts the timer and its timeout emits
 * the result, unless a cancel or a "never" stops it first.
 */
#include "CardWriteAnswer.h"

#include <QStringList>

CardWriteAnswer::CardWriteAnswer()
{
    m_delay.setSingleShot(true);
    // The result is read when the timer fires, so one set during the delay replaces the one the
    // waiting write would have got.
    connect(&m_delay, &QTimer::timeout, this, [this] { emit answerDue(m_result); });
}

QString CardWriteAnswer::setAnswer(const QStringList &words)
{
    const QString usage = QStringLiteral("error usage: ") + QLatin1String(Usage);
    if (words.size() == 2 && words.at(1) == QLatin1String("never")) {
        m_answers = false;
        m_delay.stop();
        return QStringLiteral("answering card writes never");
    }
    if (words.size() < 2 || words.size() > 3)
        return usage;
    bool resultOk = false;
    const int result = words.at(1).toInt(&resultOk);
    bool delayOk = true;
    const int delay = words.size() == 3 ? words.at(2).toInt(&delayOk) : 0;
    if (!resultOk || !delayOk || delay < 0)
        return usage;
    m_answers = true;
    m_result = result;
    m_delay.setInterval(delay);
    return QStringLiteral("answering card writes %1 after %2 ms").arg(result).arg(delay);
}

// A second write during the delay restarts the timer, so the two get one answer. Even a delay of 0
// answers from the event loop, after this call has returned.
void CardWriteAnswer::methodCalled(const QString &method)
{
    if (method == QLatin1String("cancelWrite"))
        m_delay.stop();
    else if (method == QLatin1String("sendCredentialsToWrite") && m_answers)
        m_delay.start();
}
