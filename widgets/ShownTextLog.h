#pragma once

#include "core/SC_Singleton.h"
#include "core/SC_WarningSummary.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

class QLabel;

// Writes a line to the engine's log each time labels paint texts they have
// not shown before: what they show, each text's lines joined by " | ", and
// when, in microseconds on the system's monotonic clock. Whoever reads the
// log sees what the user saw; a timing script on the same machine stamps
// its side on the same clock. The line follows the painting, so the time is
// when the texts were drawn. Labels drawn together give one line once the
// last changed one has painted, and no line while every one is empty.
//
// A lone label's line gives its text bare:
//   <what> shown at monotonic <us> us: <line> | <line>
// Named boxes each give name="text", in the order given:
//   <what> shown at monotonic <us> us: first="<line> | <line>" last="" count="2 fires"
// where a '"' or '\' in a text is written with a '\' before it, so that
// each quoted text ends at the first '"' with no '\' before it.
//
// All the logs share one budget: a screen that logs what it shows is rebuilt
// as often as a controller repeats the status that opens it. Beyond
// LinesPerSecond the lines are counted, and once the count is written each
// log whose last line was counted writes it, with the time it was drawn: the
// log still ends on what the user sees.
class ShownTextLog final : public QObject
{
    Q_OBJECT

public:
    static constexpr int LinesPerSecond = 5;

    struct Box
    {
        QString name;
        QLabel *label;
    };

    // The lines of every log of the engine, written or counted.
    class Budget final : public SC_Singleton<Budget>
    {
    public:
        SC_WarningSummary &lines() { return m_lines; }

    private:
        friend class SC_Singleton<Budget>;
        Budget();

        SC_WarningSummary m_lines;
    };

    // Watches the label, as its child; 'what' opens each line.
    ShownTextLog(QLabel *label, const QString &what);
    // Watches the boxes, each with a name, as a child of the parent.
    ShownTextLog(const QString &what, const QVector<Box> &boxes, QObject *parent);

    static qint64 monotonicMicroseconds();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Whether every label shown has painted its text.
    bool allPainted() const;
    void write(qint64 microseconds);
    void writeCounted();
    QString line(qint64 microseconds) const;

    const QString m_what;
    const QVector<Box> m_boxes;
    QStringList m_painted;
    QStringList m_logged;
    bool m_painting = false;
    bool m_counted = false;
    qint64 m_countedStamp = 0;
};
