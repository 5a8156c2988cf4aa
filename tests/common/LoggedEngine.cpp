/*
 * Turns an engine's growing standard error into state a test can ask for. read() takes the bytes
 * past the last offset, joins them to the unfinished rest and hands each complete line to take(),
 * which updates the page, the boxes or the link counts. engineStarting() belongs before the new
 * run writes anything, as it clears whatever has been read by then.
 */
#include "LoggedEngine.h"

#include "EngineProcess.h"
#include "ShownBoxesLine.h"

#include <QRegularExpression>

namespace {

const QString OnTop = QStringLiteral("PageStack: on top ");
const QString HomeScreen = QStringLiteral("AUK_30002");
const QString FireBoxes = QStringLiteral("AUK_30086: fire boxes");
const QString LinkUp = QStringLiteral("SyncClient::linkStateChanged link up ");
const QString LinkDown = QStringLiteral("SyncClient::linkStateChanged link down ");

// The part of the line from the text on; empty without it.
QString from(const QString &line, const QString &text)
{
    const int at = line.indexOf(text);
    return at < 0 ? QString() : line.mid(at);
}

} // namespace

LoggedEngine::LoggedEngine(EngineProcess &engine)
    : m_engine(engine)
{
}

void LoggedEngine::engineStarting()
{
    // This moves m_readBytes past the old run's output, and the offset is then kept, so the next
    // read goes on from there.
    read();
    m_pending.clear();
    m_topPage.clear();
    m_depth = 0;
    m_boxes = {};
    m_linkUps = 0;
    m_linkDowns = 0;
}

void LoggedEngine::read(const std::function<void()> &changed)
{
    const QByteArray logged = m_engine.standardErrorFrom(m_readBytes);
    m_readBytes += logged.size();
    m_pending += logged;
    // Only text up to a newline is decoded: a half line, or a UTF-8 character cut in two by the
    // read, waits in m_pending for the rest.
    for (int end = m_pending.indexOf('\n'); end >= 0; end = m_pending.indexOf('\n')) {
        const QString line = QString::fromUtf8(m_pending.left(end));
        m_pending.remove(0, end + 1);
        if (take(line) && changed)
            changed();
    }
}

bool LoggedEngine::take(const QString &line)
{
    static const QRegularExpression onTop(QStringLiteral("^PageStack: on top (\\S+) of (\\d+)$"));
    // from() drops whatever the log puts before the text, so the pattern can be anchored at its
    // start: "PageStack: on top AUK_30002 of 1" gives that page and depth 1.
    if (const QRegularExpressionMatch page = onTop.match(from(line, OnTop)); page.hasMatch()) {
        m_topPage = page.captured(1);
        m_depth = page.captured(2).toInt();
        if (m_topPage == HomeScreen)
            m_boxes = {};
        return true;
    }
    const QStringList texts = shownBoxes(from(line, FireBoxes), FireBoxes,
                                         {QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("count")});
    if (texts.size() == 3) {
        // The log joins a text's lines with " | "; the boxes hold them apart.
        const auto lines = [](QString text) { return text.replace(QLatin1String(" | "), QLatin1String("\n")); };
        m_boxes = {lines(texts.at(0)), lines(texts.at(1)), lines(texts.at(2))};
        return true;
    }
    // Link lines are counted but still return false, so read() does not run 'changed' for them.
    m_linkUps += line.contains(LinkUp) ? 1 : 0;
    m_linkDowns += line.contains(LinkDown) ? 1 : 0;
    return false;
}
