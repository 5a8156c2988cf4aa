#pragma once

#include "screens/control/ZoneActionScreen.h"

class DisableSelector;
class SC_PointsIndividual;

// A disable and enable screen: the operator picks a panel and zone (or
// logical zones), the screen's own grouping when it has one, then the
// action and direction and the points. An enable of a list holding a
// flagged point is confirmed first; the progress popup then sends the list
// and counts the controller's answers, and its Close returns to the
// disablements menu.
class DisableScreen : public ZoneActionScreen
{
    Q_OBJECT

public:
    ~DisableScreen() override;

    DisableSelector *disableSelector() const { return m_disableSelector; }

public slots:
    void updateLozengeBar(int count) override;
    void sendSlot() override;
    void sendSlotFinalAction();
    void sendSlotFinalActionCanceled();

protected:
    // What tells the four screens apart: the list kind, the direction to
    // start with, the grouping selector between the zone and the action
    // filters (none on the zone screen) and the settings of the filter
    // model, made before any selector is.
    struct Kind
    {
        const char *name;
        int pointsKind;
        int direction;
        FilterSelector *(*makeGrouping)(FilterModel *model, QButtonGroup *group);
        void (*configure)(FilterModel &model);
    };

    DisableScreen(const Kind &kind, QWidget *parent);

private:
    // Only the three disable actions and the three directions are sent.
    bool isSendable() const;
    SC_PointsIndividual chosenPoints();

    FilterSelector *m_grouping = nullptr;
    DisableSelector *m_disableSelector = nullptr;
};
