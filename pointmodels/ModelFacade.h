#pragma once

#include "core/SimpleFacade.h"

class PointSink;

// Walks points through its chain into one model, which it clears first so
// the model holds the points of the latest walk only.
class ModelFacade : public SimpleFacade
{
public:
    ModelFacade(PointSink *model, TC::panel_t panel);
    ModelFacade(PointSink *model, const QSharedPointer<SimplePointFilter> &head, TC::panel_t panel);

    // The model hears of the walk's start and end.
    void run() override;
    void visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;

    // Clears the model, makes it the target and drops the chain.
    virtual void setModel(PointSink *model);
    // Neither is cleared.
    virtual void setModelAndFilter(PointSink *model, const QSharedPointer<SimplePointFilter> &head);

protected:
    PointSink *m_model;
};
