#pragma once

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
// when the texts were drawn. A lone label gives no line while it is empty.
// Labels drawn together give one line once the last changed one has
// painted, from their first drawing on and when every one is empty too: a
// reader of the log sees boxes go empty, and a new screen's boxes replace
// what the one before it showed.
//
// A lone label's line gives its text bare:
//   <what> shown at monotonic <us> us: <line> | <line>
// Named boxes each give name="text", in the order given:
//   <what> shown at monotonic <us> us: first="<line> | <line>" last="" count="2 fires"
// where a '"' or '\' in a text is written with a '\' before it, so that
// each quoted text ends at the first '"' with no '\' before it.
//
// A screen that logs what it shows is rebuilt as often as a controller
// repeats the status that opens it: when the log's budget counts such
// lines, the latest of each 'what' follows the count, with the time it was
// drawn, so the log still ends on what the user sees.
class ShownTextLog final : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString name;
        QLabel *label;
    };

    // Watches the label, as its child; 'what' opens each line.
    ShownTextLog(QLabel *label, const QString &what);
    // Watches the boxes, each with a name, as a child of the parent.
    ShownTextLog(const QString &what, const QVector<Box> &boxes, QObject *parent);

    static qint64 monotonicMicroseconds();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class EmptyTexts { Skipped, Logged };

    ShownTextLog(const QString &what, const QVector<Box> &boxes, QObject *parent, EmptyTexts empty);

    // Whether every label shown has painted its text.
    bool allPainted() const;
    QString line(qint64 microseconds) const;

    const QString m_what;
    const QVector<Box> m_boxes;
    const EmptyTexts m_empty;
    QStringList m_painted;
    QStringList m_logged;
    bool m_painting = false;
};
