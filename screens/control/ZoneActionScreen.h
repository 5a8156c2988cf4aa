#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

#include <QMetaObject>

class LogicalZoneSelector;
class PanelSelector;
class PointsSelector;
class ZoneSelector;

// What the force and the disable screens share: a panel and zone filter
// (or logical zones) first, an action filter and a multi-choice points
// filter last, the left key sending the chosen points and the middle key
// jumping to a zone while the zone filter is current.
class ZoneActionScreen : public AUK_10017
{
    Q_OBJECT

public:
    ~ZoneActionScreen() override;

    FilterModel &filterModel() { return m_filterModel; }
    PointsSelector *pointsSelector() const { return m_pointsSelector; }

public slots:
    virtual void updateLozengeBar(int count) = 0;
    virtual void sendSlot() = 0;
    void enableDisableJumpButton();

protected:
    // The zone filter of one zone, or of several logical zones, with the
    // selectors' option rows.
    enum class ZoneChoice { Single, Grouped };

    ZoneActionScreen(const QString &name, int pointsKind, QWidget *parent);

    void addZoneSelectors(ZoneChoice choice);
    // Adds the action filter and the points filter after it, and readies
    // the lozenge bar.
    void addActionAndPoints(FilterSelector *action);

    FilterModel m_filterModel;

private:
    PanelSelector *m_panelSelector = nullptr;
    ZoneSelector *m_zoneSelector = nullptr;
    LogicalZoneSelector *m_logicalZoneSelector = nullptr;
    PointsSelector *m_pointsSelector = nullptr;
    QMetaObject::Connection m_jumpConnection;
};
