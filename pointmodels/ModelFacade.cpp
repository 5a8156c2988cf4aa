/*
 * Sends the points a filter chain accepts into one model. The model is emptied when the facade is
 * built, not when it runs, and run brackets the walk with a begin and an end call, between which
 * visit adds the accepted points.
 */
#include "pointmodels/ModelFacade.h"

#include "pointmodels/PointSink.h"

ModelFacade::ModelFacade(PointSink *model, TC::panel_t panel)
    : ModelFacade(model, {}, panel)
{
}

ModelFacade::ModelFacade(PointSink *model, const QSharedPointer<SimplePointFilter> &head, TC::panel_t panel)
    : SimpleFacade(panel)
    , m_model(model)
{
    m_filter = head;
    if (m_model)
        m_model->clearModel();
}

void ModelFacade::run()
{
    if (m_model)
        m_model->beginPointWalk();
    SimpleFacade::run();
    if (m_model)
        m_model->endPointWalk();
}

void ModelFacade::visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    if (m_model && chainAccepts(panel, channel, record))
        m_model->addPoint(panel, channel, record);
}

// A null model leaves the former one with its rows and makes later visits do nothing.
void ModelFacade::setModel(PointSink *model)
{
    if (model)
        model->clearModel();
    m_model = model;
    m_filter.clear();
}

// Rows already in the model stay, and the next walk adds to them.
void ModelFacade::setModelAndFilter(PointSink *model, const QSharedPointer<SimplePointFilter> &head)
{
    m_model = model;
    m_filter = head;
}
