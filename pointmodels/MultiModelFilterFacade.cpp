/*
 * Sends a visited point through the gate chain first, then to the main model, if there is one, and
 * last to the base class, which serves the pairs with the same arguments.
 */
#include "pointmodels/MultiModelFilterFacade.h"

#include "pointmodels/PointSink.h"

MultiModelFilterFacade::MultiModelFilterFacade(PointSink *mainModel, const QList<ModelFilterPair> &pairs,
                                               TC::panel_t panel)
    : MultiModelFacade(pairs, panel)
    , m_mainModel(mainModel)
{
    clearPairModels();
}

void MultiModelFilterFacade::setFilter(const QSharedPointer<SimplePointFilter> &head)
{
    m_filter = head;
}

void MultiModelFilterFacade::visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    if (!chainAccepts(panel, channel, record))
        return;
    if (m_mainModel)
        m_mainModel->addPoint(panel, channel, record);
    MultiModelFacade::visit(panel, channel, record);
}

bool MultiModelFilterFacade::hasNoFilter() const
{
    // A missing gate alone counts as no filter, whatever chains the pairs carry.
    return m_filter.isNull() || MultiModelFacade::hasNoFilter();
}

QList<PointSink *> MultiModelFilterFacade::walkedModels() const
{
    QList<PointSink *> models = MultiModelFacade::walkedModels();
    // Put first, as visit serves it first; null is left out.
    if (m_mainModel)
        models.prepend(m_mainModel);
    return models;
}
