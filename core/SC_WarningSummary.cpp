#include "core/SC_WarningSummary.h"

#include "core/SC_Timer.h"

#include <QDebug>

#include <atomic>
#include <cstdio>
#include <utility>

namespace {

// The summary of the scope open on this thread, if any.
thread_local SC_WarningSummary *t_scopeSummary = nullptr;
// Set while a summary writes what it admitted, which must not be counted again.
thread_local bool t_writingAdmitted = false;
// The handler a scope replaced; messages it does not hold back go on there.
std::atomic<QtMessageHandler> s_handlerBeforeScope{nullptr};

void passToHandlerBeforeScope(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (const QtMessageHandler handler = s_handlerBeforeScope.load())
        handler(type, context, message);
}

// The text with each run of digits as one '#': the same fault about another
// page, panel or count is the same kind.
QString warningKind(const QString &text)
{
    QString kind;
    kind.reserve(text.size());
    bool inNumber = false;
    for (const QChar character : text) {
        const bool digit = character.isDigit();
        if (!digit)
            kind += character;
        else if (!inNumber)
            kind += QLatin1Char('#');
        inNumber = digit;
    }
    return kind;
}

} // namespace

SC_WarningSummary::SC_WarningSummary(const QString &where, QObject *parent)
    : SC_WarningSummary(where, QtWarningMsg, WrittenPerSecond, QStringLiteral("warnings like these"), parent)
{
}

SC_WarningSummary::SC_WarningSummary(const QString &where, QtMsgType level, int perSecond, const QString &counted,
                                     QObject *parent)
    : QObject(parent)
    , m_where(where)
    , m_level(level)
    , m_perSecond(perSecond)
    , m_counted(counted)
    , m_period(SC_Timer::create(this))
    , m_kindMemory(SC_Timer::create(this))
{
    m_period->setSingleShot(true);
    connect(m_period, &SC_Timer::timeout, this, &SC_WarningSummary::endPeriod);
    m_kindMemory->setSingleShot(true);
    connect(m_kindMemory, &SC_Timer::timeout, this, [this] { m_kindsWritten.clear(); });
}

void SC_WarningSummary::warn(const QString &text)
{
    if (admit())
        write(text);
}

bool SC_WarningSummary::admit()
{
    return admitKind(QString());
}

// A kind is news once a minute, not once a second: a sender repeating a
// dozen faults would otherwise write a dozen lines every second, beyond the
// budget, however long it went on.
bool SC_WarningSummary::admitKind(const QString &kind)
{
    if (!m_period->isActive())
        m_period->start(PeriodMs);
    const bool firstOfItsKind = !kind.isEmpty() && m_kindsThisPeriod < KindsPerSecond && !m_kindsWritten.contains(kind);
    if (firstOfItsKind) {
        if (m_kindsWritten.isEmpty())
            m_kindMemory->start(KindMemoryMs);
        m_kindsWritten.insert(kind);
        ++m_kindsThisPeriod;
    }
    if (m_written < m_perSecond || firstOfItsKind) {
        ++m_written;
        return true;
    }
    ++m_countedLines;
    return false;
}

void SC_WarningSummary::write(const QString &text)
{
    const bool wasWriting = std::exchange(t_writingAdmitted, true);
    switch (m_level) {
    case QtDebugMsg:
        qDebug().noquote() << text;
        break;
    case QtInfoMsg:
        qInfo().noquote() << text;
        break;
    default:
        qWarning().noquote() << text;
        break;
    }
    t_writingAdmitted = wasWriting;
}

void SC_WarningSummary::printInScope(const char *line)
{
    if (!t_scopeSummary || t_scopeSummary->admitKind(warningKind(QString::fromUtf8(line))))
        std::printf("%s\n", line);
}

void SC_WarningSummary::debugInScope(const QString &line)
{
    if (!t_scopeSummary || t_scopeSummary->admitKind(warningKind(line)))
        qDebug().noquote() << line;
}

SC_WarningSummary::Scope::Scope(SC_WarningSummary &summary)
{
    if (t_scopeSummary)
        return;
    m_outermost = true;
    t_scopeSummary = &summary;
    s_handlerBeforeScope.store(qInstallMessageHandler(&SC_WarningSummary::summariseMessage));
}

SC_WarningSummary::Scope::~Scope()
{
    if (!m_outermost)
        return;
    t_scopeSummary = nullptr;
    qInstallMessageHandler(s_handlerBeforeScope.load());
}

// Only warnings are held back: the debug and information lines of a packet
// handled as it should be are the trace that tells what the engine did.
void SC_WarningSummary::summariseMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    SC_WarningSummary *summary = t_scopeSummary;
    if (type != QtWarningMsg || !summary || t_writingAdmitted || summary->admitKind(warningKind(message)))
        passToHandlerBeforeScope(type, context, message);
}

// A quiet second lets the next warning through at once; a busy one starts
// the next period straight away, so the count keeps coming once a second.
void SC_WarningSummary::endPeriod()
{
    m_written = 0;
    m_kindsThisPeriod = 0;
    if (m_countedLines == 0)
        return;
    write(QStringLiteral("%1 %2 more %3 in the last second").arg(m_where).arg(m_countedLines).arg(m_counted));
    m_countedLines = 0;
    m_period->start(PeriodMs);
    emit countWritten();
}
