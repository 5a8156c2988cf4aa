#pragma once

#include <QObject>
#include <QString>

class SC_Timer;

// Lets a few of one source's lines through each second and counts the
// rest; the count is written once the second is over. The whole log has
// its own budget (SC_LogBudget) besides.
class SC_WarningSummary final : public QObject
{
    Q_OBJECT

public:
    static constexpr int PeriodMs = 1000;

    // 'perSecond' lines are let through each second; the count line, at
    // 'level', starts with 'where' and names the rest as 'counted'
    // ("synchronisation runs").
    SC_WarningSummary(const QString &where, QtMsgType level, int perSecond, const QString &counted,
                      QObject *parent = nullptr);

    // Counts one line that the caller writes itself; true when it is to be
    // written.
    bool admit();

private:
    void endPeriod();

    const QString m_where;
    const QtMsgType m_level;
    const int m_perSecond;
    const QString m_counted;
    SC_Timer *m_period;
    int m_written = 0;
    int m_countedLines = 0;
};
