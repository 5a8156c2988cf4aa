#pragma once

#include <QObject>
#include <QSet>
#include <QString>

class SC_Timer;

// Keeps a flood of like warnings (one per received packet, say) from
// drowning the log and the thread that writes it: the first few of each
// second are written, the rest only counted, and the count is written once
// the second is over.
class SC_WarningSummary final : public QObject
{
    Q_OBJECT

public:
    static constexpr int WrittenPerSecond = 10;
    static constexpr int PeriodMs = 1000;
    // Within a scope, beyond this many kinds in one second a new kind is a
    // flood of its own and shares the budget like the rest.
    static constexpr int KindsPerSecond = 32;
    // A kind written this recently is no news: its like share the budget.
    static constexpr int KindMemoryMs = 60000;

    // 'where' prefixes the count line, as the warnings' own prefix does.
    explicit SC_WarningSummary(const QString &where, QObject *parent = nullptr);
    // A summary of lines that are no warnings but come as often as their
    // cause does (a page shown, a key pressed): 'perSecond' of them are
    // written each second at 'level', and the count line, at the same
    // level, names the rest as 'counted' ("page changes").
    SC_WarningSummary(const QString &where, QtMsgType level, int perSecond, const QString &counted,
                      QObject *parent = nullptr);

    // Writes the text at the summary's level, or counts it.
    void warn(const QString &text);
    // The same for a text that takes formatting: makeText() (returning the
    // QString) is called only when the text is written, so a flood costs a
    // count per warning, not a formatting.
    template <typename MakeText> void warn(MakeText makeText)
    {
        if (admit())
            write(makeText());
    }

    // Counts one line that the caller writes itself (on standard output,
    // say); true when it is to be written.
    bool admit();

    // Prints a line to standard output that a sender can repeat: within a
    // scope it is counted with the warnings, and printed only when they
    // would be written.
    static void printInScope(const char *line);
    // The same for a debug line.
    static void debugInScope(const QString &line);

    // While a scope lives, every warning its thread writes goes through the
    // summary, whichever code writes it: the handling of a received packet
    // opens one, so no warning a sender can repeat at will needs a summary
    // of its own. As these come from many places, the first warning of each
    // kind (its text but for the numbers in it) not written in the last
    // minute is written even once the budget is spent, up to KindsPerSecond
    // kinds a second: a flood of one fault does not hide another. Scopes
    // nest; one thread at a time opens them.
    class Scope final
    {
    public:
        explicit Scope(SC_WarningSummary &summary);
        ~Scope();
        Scope(const Scope &) = delete;
        Scope &operator=(const Scope &) = delete;

    private:
        bool m_outermost = false;
    };

signals:
    // A second whose lines were not all written is over and its count is
    // written: what the last of them would have told can follow.
    void countWritten();

private:
    static void summariseMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Counts one warning of the kind (none: only the budget tells); true
    // when it is to be written.
    bool admitKind(const QString &kind);
    void write(const QString &text);
    void endPeriod();

    const QString m_where;
    const QtMsgType m_level;
    const int m_perSecond;
    const QString m_counted;
    SC_Timer *m_period;
    SC_Timer *m_kindMemory;
    int m_written = 0;
    int m_kindsThisPeriod = 0;
    int m_countedLines = 0;
    QSet<QString> m_kindsWritten;
};
