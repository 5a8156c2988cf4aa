/*
 * Steps through a copy of the point list with a single-shot timer; an answer and a timeout both
 * lead to next, which requests the following point or ends the walk.
 */
#include "pointmodels/PacedPointWalk.h"

#include "core/SC_Timer.h"
#include "pointmodels/PointValueFetcher.h"

PacedPointWalk::PacedPointWalk(PointValueFetcher *fetcher, QObject *parent)
    : QObject(parent)
    , m_fetcher(fetcher)
    , m_timer(SC_Timer::create(this))
{
    m_timer->setSingleShot(true);
    m_timer->setInterval(ReplyWaitMs);
    connect(m_timer, &SC_Timer::timeout, this, &PacedPointWalk::next);
}

void PacedPointWalk::start(const QVector<SimplePointInfo> &points)
{
    stop();
    m_points = points;
    if (m_points.isEmpty() || !m_fetcher)
        return;
    request(0);
}

void PacedPointWalk::stop()
{
    m_timer->stop();
    m_index = -1;
}

void PacedPointWalk::request(int index)
{
    m_index = index;
    // Index and timer are set before fetch, so an answer arriving inside that call finds the walk
    // ready to move on.
    m_timer->start();
    PointValueDetails held;
    m_fetcher->fetch(m_points.at(index), held);
}

void PacedPointWalk::next()
{
    if (m_index < 0)
        return;
    m_timer->stop();
    if (m_index + 1 < m_points.size()) {
        request(m_index + 1);
        return;
    }
    // Idle before the signal, so a slot may start a new walk at once.
    m_index = -1;
    emit finished();
}
