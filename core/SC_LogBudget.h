#pragma once

#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

#include <memory>

class SC_Timer;

// One budget for every line the engine writes, whatever code writes it: a
// controller can make almost any of it log at will (an unknown packet, a
// refused page, a screen rebuilt, a page swapped), and the log must not grow
// with it. While a budget lives, every debug, information and warning
// message of the process goes through it, from any thread, and so do the
// lines printed with print().
//
// A second's log holds at most LinesPerSecond lines, and of those at most
// RepeatsPerSecond of kinds already written (a kind is a line's text but
// for the numbers in it), in that second or in the KindMemorySeconds of the
// budget's seconds before: a flood of one fault leaves room for the first
// line of another, and a sender repeating a dozen faults does not get a
// dozen lines through every second. The lines not written are counted by
// kind, and once the second is over one line names the kinds and their
// counts, at the level of the gravest of them; it is the first of the next
// second's lines. Critical and fatal messages are always written.
// One budget at a time.
//
// A benchmark that times every drawing from the lines the screens write
// runs the engine with UnlimitedVariable set to 1: then the engine runs
// with no budget and says so in its log. Nothing else sets it.
class SC_LogBudget final : public QObject
{
    Q_OBJECT

public:
    static constexpr int LinesPerSecond = 20;
    static constexpr int RepeatsPerSecond = 10;
    static constexpr int PeriodMs = 1000;
    static constexpr int KindMemorySeconds = 60;
    // A sender that makes a new kind with every line cannot lengthen the
    // count line beyond this many kinds; the rest are counted together.
    static constexpr int KindsNamed = 12;
    // A kind is the text's beginning: the rest of a long line is its detail.
    static constexpr int KindLength = 120;

    static constexpr char UnlimitedVariable[] = "TESK_LOG_UNLIMITED";

    explicit SC_LogBudget(QObject *parent = nullptr);
    // The engine's budget, or none when the environment lifts it for a
    // measurement.
    static std::unique_ptr<SC_LogBudget> forEnvironment();
    // The count of an unfinished second is written, not lost.
    ~SC_LogBudget() override;

    // Prints the line on standard output, or counts it.
    static void print(const char *line);
    // Writes an information line that tells what is so now (the page on
    // top, what a screen shows, a panel's count), one of those under 'key'.
    // When it is counted, the latest line of its key follows the count, as
    // the next second's repeats allow, so the log still ends on what is so.
    static void writeLatest(const QString &key, const QString &line);

private:
    struct Count
    {
        QString kind;
        int lines;
    };

    static void handleMessage(QtMsgType type, const QMessageLogContext &context, const QString &message);
    // True when the line is to be written now; always without a budget.
    static bool admit(QtMsgType type, const QString &text, const QString &latestKey);

    bool take(QtMsgType type, const QString &text, const QString &latestKey);
    void noteWritten(const QString &kind);
    void count(QtMsgType type, const QString &kind);
    void openPeriod();
    void endPeriod();
    // A fresh second, opened by the count line of the last (at 'level')
    // when lines were counted and by the latest lines held back.
    QStringList closePeriod(QtMsgType &level);

    SC_Timer *m_period;
    bool m_periodOpen = false;
    int m_written = 0;
    int m_repeats = 0;
    // Bounded: at most LinesPerSecond new kinds a second, all forgotten
    // every KindMemorySeconds.
    QSet<QString> m_recentKinds;
    int m_secondsRemembered = 0;
    QVector<Count> m_counts;
    int m_countedLines = 0;
    int m_otherKindLines = 0;
    QtMsgType m_countedLevel = QtDebugMsg;
    // Bounded: its keys come from the code (and numbers of the domain).
    QMap<QString, QString> m_latest;
};
