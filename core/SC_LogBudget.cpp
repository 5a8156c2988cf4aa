#include "core/SC_LogBudget.h"

#include "core/SC_Timer.h"

#include <QDebug>
#include <QMutex>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cstdio>

namespace {

// Any thread may log: this guards the budget in force and its counts.
QBasicMutex s_lock;
SC_LogBudget *s_active = nullptr;
// Where the lines written go: the handler the budget replaced.
std::atomic<QtMessageHandler> s_previous{nullptr};
// The key of the line that writeLatest() writes on this thread.
thread_local const QString *t_latestKey = nullptr;

void passOn(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (const QtMessageHandler handler = s_previous.load())
        handler(type, context, text);
}

// The text's beginning with each run of digits as one '#': the same fault
// about another page, panel or count is the same kind.
QString kindOf(const QString &text)
{
    QString kind;
    kind.reserve(SC_LogBudget::KindLength);
    bool inNumber = false;
    for (const QChar character : text) {
        if (kind.size() == SC_LogBudget::KindLength)
            break;
        const bool digit = character.isDigit();
        if (!digit)
            kind += character;
        else if (!inNumber)
            kind += QLatin1Char('#');
        inNumber = digit;
    }
    return kind;
}

int gravity(QtMsgType type)
{
    switch (type) {
    case QtDebugMsg:
        return 0;
    case QtInfoMsg:
        return 1;
    default:
        return 2;
    }
}

// The first line (the count, if any) at its level, then the latest lines.
void writeClosed(const QStringList &lines, QtMsgType level)
{
    for (int i = 0; i < lines.size(); ++i)
        passOn(i == 0 ? level : QtInfoMsg, QMessageLogContext(), lines.at(i));
}

} // namespace

SC_LogBudget::SC_LogBudget(QObject *parent)
    : QObject(parent)
    , m_period(SC_Timer::create(this))
{
    m_period->setSingleShot(true);
    connect(m_period, &SC_Timer::timeout, this, &SC_LogBudget::endPeriod);
    const QMutexLocker locker(&s_lock);
    s_active = this;
    const QtMessageHandler before = qInstallMessageHandler(&SC_LogBudget::handleMessage);
    if (before != &SC_LogBudget::handleMessage)
        s_previous = before;
}

std::unique_ptr<SC_LogBudget> SC_LogBudget::forEnvironment()
{
    if (qEnvironmentVariableIntValue(UnlimitedVariable) != 1)
        return std::make_unique<SC_LogBudget>();
    qWarning().noquote() << QStringLiteral("SC_LogBudget::forEnvironment no budget: %1=1 lifts it for a measurement, "
                                           "every line is written")
                                .arg(QLatin1String(UnlimitedVariable));
    return nullptr;
}

SC_LogBudget::~SC_LogBudget()
{
    QtMsgType level = QtDebugMsg;
    QStringList lines;
    {
        const QMutexLocker locker(&s_lock);
        if (s_active == this)
            s_active = nullptr;
        lines = closePeriod(level);
    }
    writeClosed(lines, level);
    // A handler installed after this one passes its lines on to it; it stays.
    const QtMessageHandler current = qInstallMessageHandler(s_previous.load());
    if (current != &SC_LogBudget::handleMessage)
        qInstallMessageHandler(current);
}

void SC_LogBudget::print(const char *line)
{
    if (!admit(QtInfoMsg, QString::fromUtf8(line), QString()))
        return;
    // A rig reading the engine through a pipe sees the line when it is
    // written, not when a buffer fills.
    std::printf("%s\n", line);
    std::fflush(stdout);
}

void SC_LogBudget::writeLatest(const QString &key, const QString &line)
{
    t_latestKey = &key;
    qInfo().noquote() << line;
    t_latestKey = nullptr;
}

void SC_LogBudget::handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const bool always = type == QtCriticalMsg || type == QtFatalMsg;
    if (always || admit(type, message, t_latestKey ? *t_latestKey : QString()))
        passOn(type, context, message);
}

bool SC_LogBudget::admit(QtMsgType type, const QString &text, const QString &latestKey)
{
    const QMutexLocker locker(&s_lock);
    return !s_active || s_active->take(type, text, latestKey);
}

bool SC_LogBudget::take(QtMsgType type, const QString &text, const QString &latestKey)
{
    openPeriod();
    const QString kind = kindOf(text);
    if (m_written >= LinesPerSecond || (m_repeats >= RepeatsPerSecond && m_recentKinds.contains(kind))) {
        count(type, kind);
        if (!latestKey.isEmpty())
            m_latest.insert(latestKey, text);
        return false;
    }
    noteWritten(kind);
    m_latest.remove(latestKey);
    return true;
}

void SC_LogBudget::noteWritten(const QString &kind)
{
    ++m_written;
    if (m_recentKinds.contains(kind))
        ++m_repeats;
    else
        m_recentKinds.insert(kind);
}

void SC_LogBudget::count(QtMsgType type, const QString &kind)
{
    ++m_countedLines;
    if (gravity(type) > gravity(m_countedLevel))
        m_countedLevel = type;
    const auto counted =
        std::find_if(m_counts.begin(), m_counts.end(), [&kind](const Count &entry) { return entry.kind == kind; });
    if (counted != m_counts.end())
        ++counted->lines;
    else if (m_counts.size() < KindsNamed)
        m_counts.append({kind, 1});
    else
        ++m_otherKindLines;
}

// The timer lives on the budget's thread: a line logged on another thread
// starts it there.
void SC_LogBudget::openPeriod()
{
    if (m_periodOpen)
        return;
    m_periodOpen = true;
    QMetaObject::invokeMethod(m_period, [this] { m_period->start(PeriodMs); });
}

// A quiet second lets the next line through at once; a busy one starts the
// next period straight away, so the count keeps coming once a second.
void SC_LogBudget::endPeriod()
{
    QtMsgType level = QtDebugMsg;
    QStringList lines;
    {
        const QMutexLocker locker(&s_lock);
        lines = closePeriod(level);
        m_periodOpen = !lines.isEmpty();
        if (m_periodOpen)
            m_period->start(PeriodMs);
    }
    writeClosed(lines, level);
}

QStringList SC_LogBudget::closePeriod(QtMsgType &level)
{
    m_written = 0;
    m_repeats = 0;
    if (++m_secondsRemembered == KindMemorySeconds) {
        m_recentKinds.clear();
        m_secondsRemembered = 0;
    }
    QStringList lines;
    level = QtInfoMsg;
    if (m_countedLines > 0) {
        std::stable_sort(m_counts.begin(), m_counts.end(),
                         [](const Count &one, const Count &other) { return one.lines > other.lines; });
        QStringList kinds;
        for (const Count &entry : std::as_const(m_counts))
            kinds << QStringLiteral("%1 \"%2\"").arg(entry.lines).arg(entry.kind);
        if (m_otherKindLines > 0)
            kinds << QStringLiteral("%1 of other kinds").arg(m_otherKindLines);
        lines << QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: %2")
                     .arg(m_countedLines)
                     .arg(kinds.join(QStringLiteral(", ")));
        m_written = 1;
        level = m_countedLevel;
        m_counts.clear();
        m_countedLines = 0;
        m_otherKindLines = 0;
        m_countedLevel = QtDebugMsg;
    }
    // As many latest lines as the second's repeats allow; the rest wait for
    // the next second.
    auto latest = m_latest.begin();
    while (latest != m_latest.end() && m_written < LinesPerSecond && m_repeats < RepeatsPerSecond) {
        lines << *latest;
        noteWritten(kindOf(*latest));
        latest = m_latest.erase(latest);
    }
    return lines;
}
