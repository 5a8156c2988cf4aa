/*
 * Starts the panel simulator and reads its answers from the lines it has printed. Each wait
 * searches from a given line on, so older output is not mistaken for the answer to a new command.
 */
#include "PanelSimProcess.h"

#include "WaitUntil.h"

#include <QRegularExpression>

bool PanelSimProcess::start(quint16 port, const QStringList &arguments)
{
    return m_process.start(QStringLiteral("tools/panelsim/panelsim"),
                           QStringList{QStringLiteral("--port=%1").arg(port)} + arguments);
}

int PanelSimProcess::waitForLineWithEvents(const QString &start, int from, int timeoutMs)
{
    int found = -1;
    waitUntil(
        [&] {
            const QStringList all = lines();
            for (int i = from; i < all.size() && found < 0; ++i) {
                if (all.at(i).startsWith(start))
                    found = i;
            }
            return found >= 0;
        },
        timeoutMs);
    return found;
}

int PanelSimProcess::siteTotal(const QString &countName)
{
    // Counted before the command goes out, so the totals of an earlier status are not matched.
    const int from = lineCount();
    command(QStringLiteral("status"));
    const int totals = waitForLineWithEvents(QStringLiteral("status totals counts "), from);
    if (totals < 0)
        return -1;
    // The word boundary keeps a count named "fires" from matching inside "misfires=2". A name that
    // is not in the line gives -1, like an answer that never came.
    const QRegularExpression value(QStringLiteral("\\b%1=(\\d+)").arg(countName));
    const QRegularExpressionMatch match = value.match(lines().at(totals));
    return match.hasMatch() ? match.captured(1).toInt() : -1;
}
