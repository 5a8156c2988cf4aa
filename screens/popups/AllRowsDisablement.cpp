/*
 * Runs as an object that nobody outside holds: start() calls readTurn() directly and starts
 * m_turns only if rows are left. The last readTurn() calls handOn() once and then schedules the
 * deletion. Whether the popup still exists is decided in handOn(), not at the start.
 */
#include "screens/popups/AllRowsDisablement.h"

#include "core/SlicedWork.h"
#include "pointmodels/ListedPoints.h"
#include "screens/popups/AUK_40062.h"
#include "screens/popups/DisablementSender.h"

#include <QCoreApplication>
#include <QDebug>

#include <utility>

void AllRowsDisablement::start(std::unique_ptr<ListedPoints> rows, AUK_40062 *progress, int direction,
                               DisablementFunctionID function)
{
    auto *disablement = new AllRowsDisablement(std::move(rows), progress, direction, function);
    if (disablement->readTurn())
        disablement->m_turns->start();
}

// Its parent is the application, so that one still reading when the event
// loop ends goes with it.
AllRowsDisablement::AllRowsDisablement(std::unique_ptr<ListedPoints> rows, AUK_40062 *progress, int direction,
                                       DisablementFunctionID function)
    : QObject(QCoreApplication::instance())
    , m_rows(std::move(rows))
    , m_progress(progress)
    , m_direction(direction)
    , m_function(function)
    , m_turns(new SlicedWork([this] { return readTurn(); }, this))
{
}

AllRowsDisablement::~AllRowsDisablement() = default;

bool AllRowsDisablement::readTurn()
{
    if (m_rows->readMore(RowsPerTurn))
        return true;
    handOn();
    // Deferred, because this may be running inside the callback of m_turns, which is a child of
    // this object and would be destroyed under it.
    deleteLater();
    return false;
}

void AllRowsDisablement::handOn()
{
    const auto &lists = m_rows->points().lists();
    // The guarded pointer turns null when the popup is destroyed. While it lives the lists go
    // through it, so that it can count them.
    if (m_progress) {
        for (const SC_PointsIndividual &list : lists) {
            if (list.count() > 0)
                m_progress->sendPoints(m_direction, list);
        }
        return;
    }
    qDebug() << "AllRowsDisablement::handOn the progress popup has gone; the" << m_rows->points().pointCount()
             << "points go all the same";
    auto *sender = new DisablementSender;
    for (const SC_PointsIndividual &list : lists) {
        if (list.count() > 0)
            sender->send(quint8(m_direction), m_function, list);
    }
    // Comes after the last send(), since a released sender deletes itself as soon as its queue is
    // empty.
    sender->release();
}
