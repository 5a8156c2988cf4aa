/*
 * Watches labels through an event filter and logs their texts once they have been drawn. A paint
 * event with a new text is delivered to the label from inside the filter, the text is noted in
 * m_painted, and a line is written when no visible label still waits to paint. m_logged holds the
 * texts of the last line, so repainting the same texts writes nothing.
 */
#include "widgets/ShownTextLog.h"

#include "core/SC_LogBudget.h"

#include <QCoreApplication>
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
    // Backslashes must be doubled before quotes are escaped; the other way round, the backslash
    // added for a quote would be doubled too and the quote would end the text.
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool allEmpty(const QStringList &texts)
{
    return std::all_of(texts.cbegin(), texts.cend(), [](const QString &text) { return text.isEmpty(); });
}

} // namespace

// The label is also the parent, so the log is destroyed with it.
ShownTextLog::ShownTextLog(QLabel *label, const QString &what)
    : ShownTextLog(what, {{QString(), label}}, label, EmptyTexts::Skipped)
{
}

ShownTextLog::ShownTextLog(const QString &what, const QVector<Box> &boxes, QObject *parent)
    : ShownTextLog(what, boxes, parent, EmptyTexts::Logged)
{
}

ShownTextLog::ShownTextLog(const QString &what, const QVector<Box> &boxes, QObject *parent, EmptyTexts empty)
    : QObject(parent)
    , m_what(what)
    , m_boxes(boxes)
    , m_empty(empty)
{
    // The labels are kept as plain pointers, and a paint of any one makes allPainted read the
    // others, so they must all live as long as any is painted.
    for (const Box &box : boxes) {
        box.label->installEventFilter(this);
        m_painted << QString();
    }
    // Boxes that log empty texts have logged nothing yet: their first
    // drawing is written whatever it shows.
    if (m_empty == EmptyTexts::Skipped)
        m_logged = m_painted;
}

qint64 ShownTextLog::monotonicMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    // 12 s and 345678901 ns give 12345678. The cast comes before the multiplication so that it is
    // done in 64 bits.
    return qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

bool ShownTextLog::eventFilter(QObject *watched, QEvent *event)
{
    // The event sent below passes through this filter again; m_painting lets it through to the
    // label instead of looping.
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
    // Only the last line counts for comparison. A lone label going from "a" to empty and back to
    // "a" writes no second line, since the empty text was never logged.
    if (allPainted() && m_painted != m_logged && (m_empty == EmptyTexts::Logged || !allEmpty(m_painted))) {
        m_logged = m_painted;
        SC_LogBudget::writeLatest(m_what, line(monotonicMicroseconds()));
    }
    // True stops the event here, as the label has already painted from it; otherwise the label
    // paints as usual.
    return paintsNews;
}

bool ShownTextLog::allPainted() const
{
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QLabel *label = m_boxes.at(i).label;
        // If two boxes change together, the first to paint finds the other's text still unpainted
        // and the line waits. A hidden label holds nothing back and keeps its last painted text in
        // the line.
        if (label->isVisible() && label->text() != m_painted.at(i))
            return false;
    }
    return true;
}

QString ShownTextLog::line(qint64 microseconds) const
{
    QStringList texts;
    for (int i = 0; i < m_boxes.size(); ++i) {
        const QString &name = m_boxes.at(i).name;
        texts << (name.isEmpty() ? oneLine(m_logged.at(i)) : name + QLatin1Char('=') + quoted(m_logged.at(i)));
    }
    // One arg call fills all three places at once, so a "%1" inside a shown text is left as it is.
    return QStringLiteral("%1 shown at monotonic %2 us: %3")
        .arg(m_what, QString::number(microseconds), texts.join(QLatin1Char(' ')));
}
