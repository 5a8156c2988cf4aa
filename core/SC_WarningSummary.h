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

    // 'where' prefixes the count line, as the warnings' own prefix does.
    explicit SC_WarningSummary(const QString &where, QObject *parent = nullptr);

    void warn(const QString &text);
    // The same for a text that takes formatting: makeText() (returning the
    // QString) is called only when the text is written, so a flood costs a
    // count per warning, not a formatting.
    template <typename MakeText> void warn(MakeText makeText)
    {
        if (admit())
            write(makeText());
    }

    // Prints a line to standard output that a sender can repeat: within a
    // scope it is counted with the warnings, and printed only when they
    // would be written.
    static void printInScope(const char *line);

    // While a scope lives, every warning its thread writes goes through the
    // summary, whichever code writes it: the handling of a received packet
    // opens one, so no warning a sender can repeat at will needs a summary
    // of its own. As these come from many places, the first warning of each
    // kind in a second (its text but for the numbers in it) is written
    // even once the budget is spent, up to KindsPerSecond kinds: a flood of
    // one fault does not hide another. Scopes nest; one thread at a time
    // opens them.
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

private:
    static void summariseMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);

    // Counts one warning of the kind (none: only the budget tells); true
    // when it is to be written.
    bool admit(const QString &kind = QString());
    void write(const QString &text);
    void endPeriod();

    const QString m_where;
    SC_Timer *m_period;
    int m_written = 0;
    int m_counted = 0;
    QSet<QString> m_kindsWritten;
};
