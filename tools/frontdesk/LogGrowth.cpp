#include "LogGrowth.h"

#include <QFileInfo>

LogGrowth::LogGrowth(const QStringList &paths, QObject *parent)
    : QObject(parent)
    , m_paths(paths)
    // A log already there at the first look counts as grown: what it says
    // may not be on the screen's last picture.
    , m_sizes(paths.size(), -1)
{
    m_looks.setInterval(LookMs);
    connect(&m_looks, &QTimer::timeout, this, &LogGrowth::look);
    if (!m_paths.isEmpty())
        m_looks.start();
}

void LogGrowth::look()
{
    bool grown = false;
    for (int i = 0; i < m_paths.size(); ++i) {
        const qint64 size = QFileInfo(m_paths.at(i)).size();
        grown = grown || size != m_sizes.at(i);
        m_sizes[i] = size;
    }
    if (grown)
        emit grew();
}
