#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90020.h"
#include "widgets/SelectedPointCard.h"

class LocationSelector;
class LoopFilterSelector;
class PanelSelector;
class PointAddressSelector;
class PointTypeSelector;
class RegionSelector;
class SC_PointsIndividual;
class SC_Timer;
class StackedSelector;

// A screen that acts on one point named by its address: panel, location,
// the subclass's action, then the loop and point address or the point type
// and region address. The channel's points stand in a row of cards with
// the entered address in the centre; scrolling the row writes the centred
// card's address back into the address filter, and the left key acts on
// the centred card.
class ActionBySingleAddress : public AUK_10017
{
    Q_OBJECT

public:
    ActionBySingleAddress(QWidget *parent, int listKind, bool withNonLoop);
    ~ActionBySingleAddress() override;

    FilterModel &filterModel() { return m_filterModel; }
    AUK_90020 *cardList() { return &m_cardList; }
    // The action's text every card shows.
    virtual QString actionText() const = 0;
    // The code by which every card names the action the left key takes
    // (SelectedPointCard::ActionCode).
    virtual int actionCode() const = 0;

signals:
    void loopPointSelectionChanged();

public slots:
    void rowCountChanged(int count);
    virtual void executeAction() = 0;
    void loopSelectorChanged(int count);
    void locationChanged(int count);
    void addressSelectorChanged(int count);
    void updateLozengeBar();
    void pointListViewSelectionChanged();
    void activateTimeout();

protected:
    // Adds the action filter between the location and the loop or type.
    void addActionSelector(FilterSelector *action);
    // The card in the middle of the row; invalid when there is none.
    QModelIndex centredCard() const;
    // The centred card's point as a one-point list; false without a card.
    bool centredPoint(SC_PointsIndividual &points) const;
    PointAddressSelector *pointAddressSelector() const { return m_pointAddressSelector; }

    FilterModel m_filterModel;

private:
    void activateAfter(FilterSelector *selector);
    // The address the entered text names, by location; -1 when it names
    // none.
    int targetAddress(int location) const;
    void showMissingAddress();

    PanelSelector *m_panelSelector;
    LocationSelector *m_locationSelector;
    LoopFilterSelector *m_loopSelector;
    PointTypeSelector *m_pointTypeSelector;
    StackedSelector *m_firstStack;
    PointAddressSelector *m_pointAddressSelector;
    RegionSelector *m_regionSelector;
    StackedSelector *m_secondStack;
    AUK_90020 m_cardList;
    SelectedPointCard m_cardDelegate;
    SC_Timer *m_activationTimer;
};
