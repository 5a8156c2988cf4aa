/*
 * Keeps three counts per panel, whose setters all go through store(), which drops a repeated count
 * and logs, keeps and announces a changed one. clear() empties all three and announces it even
 * when they were empty.
 */
#include "paneldata/PanelCounters.h"

#include "core/SC_LogBudget.h"

void PanelCounters::setDisablements(int count, quint8 panel)
{
    store(m_disablements, "PanelCounters::setDisablements", count, panel);
}

void PanelCounters::setFaults(int count, quint8 panel)
{
    store(m_faults, "PanelCounters::setFaults", count, panel);
}

void PanelCounters::setThirdCounter(int count, quint8 panel)
{
    store(m_thirdCounter, "PanelCounters::setThirdCounter", count, panel);
}

void PanelCounters::clear()
{
    m_faults.clear();
    m_disablements.clear();
    m_thirdCounter.clear();
    emit counterUpdated();
}

void PanelCounters::store(QMap<quint8, int> &counts, const char *method, int count, quint8 panel)
{
    const auto previous = counts.constFind(panel);
    // A panel without an entry passes this test, so its first count is announced even when it is
    // 0.
    if (previous != counts.constEnd() && *previous == count)
        return;
    // A panel's count is what is so now: in a busy second the latest follows
    // the log's count.
    const QString counter = QStringLiteral("%1 panel %2").arg(QLatin1String(method)).arg(int(panel));
    SC_LogBudget::writeLatest(counter, QStringLiteral("%1: %2").arg(counter).arg(count));
    // Stored before the signal, so that a directly connected slot reads the new count.
    counts.insert(panel, count);
    emit counterUpdated();
}
