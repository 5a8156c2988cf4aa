/*
 * Offers each visited point to every pair in turn and adds it to the models whose chains accept
 * it, so one walk serves several lists. Models are emptied when pairs are set through the
 * constructor or setPairs, not when a walk begins, so a second run adds to the rows of the first.
 */
#include "pointmodels/MultiModelFacade.h"

#include "pointmodels/PointSink.h"

MultiModelFacade::MultiModelFacade(const QList<ModelFilterPair> &pairs, TC::panel_t panel)
    : SimpleFacade(panel)
    , m_pairs(pairs)
{
    clearPairModels();
}

void MultiModelFacade::clearPairModels()
{
    for (const ModelFilterPair &pair : qAsConst(m_pairs)) {
        if (pair.model)
            pair.model->clearModel();
    }
}

QList<PointSink *> MultiModelFacade::walkedModels() const
{
    QList<PointSink *> models;
    for (const ModelFilterPair &pair : m_pairs) {
        if (pair.model)
            models.append(pair.model);
    }
    return models;
}

void MultiModelFacade::run()
{
    // The list is taken once, so the models told of the start are the same ones told of the end.
    const QList<PointSink *> models = walkedModels();
    for (PointSink *model : models)
        model->beginPointWalk();
    SimpleFacade::run();
    for (PointSink *model : models)
        model->endPointWalk();
}

void MultiModelFacade::setFilter(const QSharedPointer<SimplePointFilter> &)
{
}

void MultiModelFacade::visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    for (const ModelFilterPair &pair : qAsConst(m_pairs)) {
        // Pairs are judged independently, so an accepted point does not stop the search. A pair
        // lacking a model or a chain is passed over.
        if (pair.model && pair.filter && pair.filter->acceptsAll(panel, channel, record))
            pair.model->addPoint(panel, channel, record);
    }
}

bool MultiModelFacade::hasNoFilter() const
{
    // One pair without a chain is enough for true, even if the others have theirs; an empty list
    // of pairs gives false.
    for (const ModelFilterPair &pair : m_pairs) {
        if (pair.filter.isNull())
            return true;
    }
    return false;
}

void MultiModelFacade::setModel(PointSink *model)
{
    m_pairs.clear();
    if (model)
        model->clearModel();
    // The new pair has no chain, so hasNoFilter returns true until the pairs are replaced.
    m_pairs.append(ModelFilterPair{model, {}});
}

void MultiModelFacade::setPairs(const QList<ModelFilterPair> &pairs)
{
    m_pairs = pairs;
    clearPairModels();
}

void MultiModelFacade::addPair(PointSink *model, const QSharedPointer<SimplePointFilter> &head)
{
    m_pairs.append(ModelFilterPair{model, head});
}
