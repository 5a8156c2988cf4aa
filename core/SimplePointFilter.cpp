/*
 * Links point filters into a chain and runs a point through it until one refuses. chainOf() builds
 * the chain through setNext(), which refuses a link that would close a loop. acceptsAll() relies
 * on that to reach the end of the chain.
 */
#include "core/SimplePointFilter.h"

#include <QDebug>

SimplePointFilter::~SimplePointFilter() = default;

void SimplePointFilter::setNext(const QSharedPointer<SimplePointFilter> &filter)
{
    if (!filter) {
        qWarning() << "SimplePointFilter::setNext"
                   << " no filter given";
        return;
    }
    // Every link is made here, so no chain can already be a cycle: walking
    // the given one ends.
    for (const SimplePointFilter *link = filter.data(); link; link = link->m_next.data()) {
        if (link == this) {
            qWarning() << "SimplePointFilter::setNext"
                       << " refused: the chain would loop";
            return;
        }
    }
    m_next = filter;
}

bool SimplePointFilter::acceptsAll(TC::panel_t panel, const ChannelAddress *channel,
                                   const PointAddressKey *record) const
{
    if (!channel || !record) {
        qWarning() << "SimplePointFilter::acceptsAll"
                   << " no point given";
        return false;
    }
    for (const SimplePointFilter *link = this; link; link = link->m_next.data()) {
        if (!link->accept(panel, channel, record))
            return false;
    }
    return true;
}

QSharedPointer<SimplePointFilter> SimplePointFilter::chainOf(const QVector<QSharedPointer<SimplePointFilter>> &filters)
{
    // For three filters, i = 1 links the second to the third, then i = 0 the first to the second;
    // with one or none the loop does not run.
    for (int i = filters.size() - 2; i >= 0; --i)
        filters.at(i)->setNext(filters.at(i + 1));
    return filters.isEmpty() ? QSharedPointer<SimplePointFilter>() : filters.first();
}
