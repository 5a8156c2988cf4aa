#include "core/SC_WarningSummary.h"

#include "core/SC_Timer.h"

#include <QtGlobal>

SC_WarningSummary::SC_WarningSummary(const QString &where, QtMsgType level, int perSecond, const QString &counted,
                                     QObject *parent)
    : QObject(parent)
    , m_where(where)
    , m_level(level)
    , m_perSecond(perSecond)
    , m_counted(counted)
    , m_period(SC_Timer::create(this))
{
    m_period->setSingleShot(true);
    connect(m_period, &SC_Timer::timeout, this, &SC_WarningSummary::endPeriod);
}

bool SC_WarningSummary::admit()
{
    if (!m_period->isActive())
        m_period->start(PeriodMs);
    if (m_written < m_perSecond) {
        ++m_written;
        return true;
    }
    ++m_countedLines;
    return false;
}

// A quiet second lets the next line through at once; a busy one starts the
// next period straight away, so the count keeps coming once a second.
void SC_WarningSummary::endPeriod()
{
    m_written = 0;
    if (m_countedLines == 0)
        return;
    qt_message_output(
        m_level, QMessageLogContext(),
        QStringLiteral("%1 %2 more %3 in the last second").arg(m_where).arg(m_countedLines).arg(m_counted));
    m_countedLines = 0;
    m_period->start(PeriodMs);
}
