#pragma once

#include "listscreens/AUK_10017.h"
#include "widgets/SelectedPointCard.h"

#include <QPointer>

class AUK_40044;
class AUK_90020;
class CachedModifiedPoints;
class FilterModel;
class LoopFilterSelector;
class PanelSelector;
class PointAddressSelector;
class PointsSelector;
struct SimplePointInfo;

// The point an insert, modify or delete of the point settings works on.
// Insert and modify pick panel, loop and one point from a list (free
// addresses for an insert, configured points for a modify) and Next opens
// the point's settings. Delete takes the address on a keypad, shows the
// loop's points as cards around it, and stages the deletion once it is
// confirmed. Nothing reaches the fire panel from here.
class AUK_30044 final : public AUK_10017
{
    Q_OBJECT

public:
    enum Kind : int { Insert = 0, Modify = 1, Delete = 2 };
    // The highest address of an ordinary loop point.
    static constexpr int HighestPointAddress = 250;

    AUK_30044(CachedModifiedPoints *cache, int kind, QWidget *parent = nullptr);
    ~AUK_30044() override;

    FilterModel *filterModel() const { return m_filterModel; }
    int kind() const { return m_kind; }

public slots:
    void addressSelectorChanged(int count);
    void confirmDelete();
    void cancelDelete();
    void loopChanged(int count);
    void pointListViewSelectionChanged();
    void nextSlot();
    void updateLozengeBar();
    void updateLozengeBar(int count);

private:
    // The chosen point: for delete the selection with the typed address,
    // otherwise the first point of the points selector; false with none.
    bool chosenPoint(SimplePointInfo &point) const;
    // Typed or picked, the point may be staged; an address past the
    // ordinary range is refused.
    bool isAcceptablePoint(const SimplePointInfo &point) const;
    void confirmDeletion();

    CachedModifiedPoints *m_cache;
    int m_kind;
    FilterModel *m_filterModel;
    PanelSelector *m_panelSelector = nullptr;
    LoopFilterSelector *m_loopSelector = nullptr;
    PointAddressSelector *m_addressSelector = nullptr;
    PointsSelector *m_pointsSelector = nullptr;
    AUK_90020 *m_cardList = nullptr;
    SelectedPointCard m_card;
    QPointer<AUK_40044> m_popup;
};
