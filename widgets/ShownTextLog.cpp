#include "widgets/ShownTextLog.h"

#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QLabel>

#include <algorithm>
#include <ctime>

namespace {

QString oneLine(const QString &text)
{
    return QString(text).replace(QLatin1Char('\n'), QLatin1String(" | "));
}

QString quoted(const QString &text)
{
    QString escaped = oneLine(text);
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool allEmpty(const QStringList &texts)
{
    return std::all_of(texts.cbegin(), texts.cend(), [](const QString &text) { return text.isEmpty(); });
}

} // namespace

ShownTextLog::Budget::Budget()
    : m_lines(QStringLiteral("ShownTextLog:"), QtInfoMsg, LinesPerSecond, QStringLiteral("shown texts"))
{
}

ShownTextLog::ShownTextLog(QLabel *label, const QString &what)
    : ShownTextLog(what, {{QString(), label}}, label)
{
}

ShownTextLog::ShownTextLog(const QString &what, const QVector<Box> &boxes, QObject *parent)
    : QObject(parent)
    , m_what(what)
    , m_boxes(boxes)
{
    for (const Box &box : boxes) {
        box.label->installEventFilter(this);
        m_painted << QString();
    }
    m_logged = m_painted;
    connect(&Budget::instance()->lines(), &SC_WarningSummary::countWritten, this, &ShownTextLog::writeCounted);
}

qint64 ShownTextLog::monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

bool ShownTextLog::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::Paint || m_painting)
        return false;
    const auto box = std::find_if(m_boxes.cbegin(), m_boxes.cend(),
                                  [watched](const Box &candidate) { return candidate.label == watched; });
    if (box == m_boxes.cend())
        return false;
    const int index = int(box - m_boxes.cbegin());
    const QString text = box->label->text();
    const bool paintsNews = text != m_painted.at(index);
    if (paintsNews) {
        // The label paints first, so that the time logged is after the
        // drawing. It paints through the filters it has besides this one:
        // another log may watch it too.
        m_painting = true;
        QCoreApplication::sendEvent(watched, event);
        m_painting = false;
        m_painted[index] = text;
    }
    if (allPainted() && m_painted != m_logged && !allEmpty(m_painted)) {
        m_logged = m_painted;
        write(monotonicMicroseconds());
    }
    return paintsNews;
}

bool ShownTextLog::allPainted() const
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QLabel *label = m_boxes.at(i).label;
        if (label->isVisible() && label->text() != m_painted.at(i))
            return false;
    }
    return true;
}

void ShownTextLog::write(qint64 microseconds)
{
    m_counted = !Budget::instance()->lines().admit();
    if (m_counted)
        m_countedStamp = microseconds;
    else
        qInfo().noquote() << line(microseconds);
}

void ShownTextLog::writeCounted()
{
    if (m_counted)
        write(m_countedStamp);
}

QString ShownTextLog::line(qint64 microseconds) const
{
    QStringList texts;
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString &name = m_boxes.at(i).name;
        texts << (name.isEmpty() ? oneLine(m_logged.at(i)) : name + QLatin1Char('=') + quoted(m_logged.at(i)));
    }
    return QStringLiteral("%1 shown at monotonic %2 us: %3")
        .arg(m_what, QString::number(microseconds), texts.join(QLatin1Char(' ')));
}
