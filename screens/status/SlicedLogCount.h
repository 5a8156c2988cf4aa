#pragma once

#include <QObject>
#include <QString>
#include <QVector>

class SlicedWork;

// The rows of the event log's table that a WHERE clause takes, counted a
// range of rows a turn of the screen thread: the table holds every fire
// that stands, and one count over tens of thousands of rows holds the
// screen thread, and a live fire waits behind it. A count of the number
// adds the fires a lap back that the clause takes, as the event lists list
// them; a count that keeps row ids counts the table's rows alone.
class SlicedLogCount final : public QObject
{
    Q_OBJECT

public:
    // Rows read in one turn at the most.
    static constexpr int RowsPerTurn = 1024;

    // What a count leaves besides the number: the row ids too, for a list
    // read by them at once rather than by a scan of the whole table.
    enum class Keeps { Number, RowIds };

    // 'where' is a " WHERE ... " clause over the table's columns.
    SlicedLogCount(const QString &where, QObject *parent, Keeps keeps = Keeps::Number);
    ~SlicedLogCount() override;

    // Counts again, in later turns, the rows the table holds now; a count
    // that runs is given up.
    void start();
    bool isCounting() const { return m_counting; }
    // The ids of the rows counted, in the table's order, when kept.
    const QVector<qint64> &rowIds() const { return m_rowIds; }

signals:
    void counted(unsigned rows);

private:
    bool countTurn();
    // The row id of the last row this turn reads.
    qint64 turnEnd() const;
    // The rows the clause takes between two row ids.
    unsigned countRange(qint64 after, qint64 upTo);

    const QString m_where;
    const Keeps m_keeps;
    SlicedWork *m_turns;
    bool m_counting = false;
    qint64 m_lastRow = 0;
    // The rows up to this row id are counted.
    qint64 m_countedTo = 0;
    unsigned m_rows = 0;
    QVector<qint64> m_rowIds;
};
