#pragma once

#include <QPointer>
#include <QString>

#include <functional>

class AUK_90022;
class EventLogQueryModel;
class QObject;
class QWidget;
class SlicedLogCount;

// The faults list of a summary read a window at a time: the card view is
// told the total apart, the model holds the rows from the window's start,
// and the view's counter shows the position in the whole list.
class FaultsWindow final
{
public:
    // The first row of the window, plus one; 0 at the start.
    int offset() const { return m_offset; }
    void setOffset(int offset) { m_offset = offset; }
    // Moves the window by the cards the view scrolled over; false when it
    // did not move.
    bool scrolled(int from, int to);

    // Reads the window into the model and places the view on it; the view
    // is told the total by the count.
    void readWindow(EventLogQueryModel &model, AUK_90022 *view, int faultsLevel, bool inPointTable, quint8 node);
    // The log holds every fire that stands: the faults the clause takes are
    // counted a range of rows a turn after this one, so a live fire goes
    // first, and 'counted' is handed the total. The count is owned by
    // 'context', which 'counted' may not outlive.
    void count(const QString &where, QObject *context, const std::function<void(unsigned)> &counted);
    // What every list shows of a count: the view's total and counter.
    static void showTotal(AUK_90022 *view, unsigned faults);
    // Runs the action once the count under way has ended, at once when
    // none runs, so that what it reads of the total is counted; a later
    // action takes the place of one that waits. It runs only while 'page'
    // is on top: a page put over it meanwhile (a fire screen) keeps it.
    void whenCounted(const QWidget *page, const std::function<void()> &action);

private:
    int m_offset = 0;
    QString m_where;
    QPointer<SlicedLogCount> m_count;
    std::function<void(unsigned)> m_counted;
    std::function<void()> m_afterCount;
};
