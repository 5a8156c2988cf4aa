/*
 * Pages through a long fault list by reading rows from near the current card into a model, while
 * the total is counted separately over later turns. The offset links the two halves: scrolling
 * changes it, and the next read starts from it. An action can be parked until the running count
 * reports.
 */
#include "screens/status/FaultsWindow.h"

#include "eventlog/EventLogQueries.h"
#include "pointmodels/EventLogQueryModel.h"
#include "screens/status/SlicedLogCount.h"
#include "session/PageStack.h"
#include "widgets/AUK_90022.h"

#include <QSqlQuery>

#include <utility>

bool FaultsWindow::scrolled(int from, int to)
{
    if (from == to)
        return false;
    // The view's indexes are relative to the window, so only their difference counts: at offset 4,
    // a scroll from card 1 to 2 gives 5.
    m_offset += to - from;
    return true;
}

void FaultsWindow::readWindow(EventLogQueryModel &model, AUK_90022 *view, int faultsLevel, bool inPointTable,
                              quint8 node)
{
    // The window keeps the card before the current one, so that a move back
    // has a card to go to.
    const int start = m_offset <= 1 ? 0 : m_offset - 1;
    // At offset 5 the read starts at row 4 and the view goes to item 1, which is row 5; at offset
    // 0 it starts at row 0 and shows item 0.
    QSqlQuery rows;
    if (!EventLogQueries::selectFilteredEvents(rows, faultsLevel, inPointTable, node, start))
        return;
    model.setQueryFetchingAll(rows);
    if (model.rowCount() > 1) {
        if (view)
            view->scrollToItem(m_offset > 0 ? 1 : 0);
    } else {
        m_offset = 0;
    }
    if (view) {
        view->setCurrentIndex(m_offset);
        view->updateCounter();
    }
}

void FaultsWindow::count(const QString &where, QObject *context, const std::function<void(unsigned)> &counted)
{
    // The connection below calls through this member, so a new callback also serves a count that
    // is reused for the same clause.
    m_counted = counted;
    if (!m_count || m_where != where) {
        // A count under the list's last filter would tell the wrong total.
        if (m_count) {
            // deleteLater leaves the old count alive until the event loop runs, so it is
            // disconnected first and cannot report meanwhile.
            m_count->disconnect();
            m_count->deleteLater();
        }
        m_where = where;
        m_count = new SlicedLogCount(where, context);
        QObject::connect(m_count, &SlicedLogCount::counted, context, [this](unsigned faults) {
            m_counted(faults);
            // The slot is emptied before the action runs, so an action may park another one.
            if (m_afterCount)
                std::exchange(m_afterCount, nullptr)();
        });
    }
    m_count->start();
}

void FaultsWindow::showTotal(AUK_90022 *view, unsigned faults)
{
    if (!view)
        return;
    view->setTotalCount(int(faults));
    view->updateCounter();
}

void FaultsWindow::whenCounted(const QWidget *page, const std::function<void()> &action)
{
    m_afterCount = [page, action] {
        if (PageStack::instance()->isTop(page))
            action();
    };
    if (!m_count || !m_count->isCounting())
        std::exchange(m_afterCount, nullptr)();
}
