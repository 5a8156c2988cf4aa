#pragma once

#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

#include <QMetaObject>
#include <QSharedPointer>
#include <QVector>

class FilterSelector;
class LogicalZoneSelector;
class MultiSensorSelector;
class PanelSelector;
class SC_Timer;
class SimplePointFilter;
class TypeSelector;
class ZoneSelector;

// What the three walk-test start screens share: the panel (or logical
// zone), the kind of device and, for detectors and inputs, the sensor test
// mode; a pane counting the devices the choice covers; and the start key,
// which opens the walk-test summary and sends the start a moment later, from
// under it. A panel whose walk test is already on is refused.
class WalkTestStartScreen : public AUK_10017
{
    Q_OBJECT

public:
    ~WalkTestStartScreen() override;

    FilterModel &filterModel() { return m_filterModel; }

public slots:
    void updateLozengeBar(int count);
    void autoSelectSensorType(int count);
    void sendSlot();
    void panelSelectorChanged(int count);
    void logicalZoneSelectorChanged(int count);
    void enableDisableJumpButton();
    virtual void sendWalkTestCommand() = 0;

protected:
    using Filter = QSharedPointer<SimplePointFilter>;

    explicit WalkTestStartScreen(const char *name, QWidget *parent);

    void addPanelSelector();
    // Logical zones when the panel uses them, else the panel and its zones;
    // several zones at once when `multiple`.
    void addZoneSelectors(bool multiple);
    void addTypeSelector();
    void addSensorSelector();
    // The sensor mode applies to detectors and inputs only: for call points
    // and sounders its filter goes, and the scope's choice alone shows the
    // start key.
    void followDeviceKind(FilterSelector *scope);
    // Preselects the panel and shows the bar, once the chain is built.
    void finishChain();

    // A loop, a zone or a point: without one the start key stays hidden,
    // as a start would test nothing.
    virtual bool scopeChosen() = 0;
    void refreshSummaryPane();
    virtual int countActiveDevices() = 0;
    virtual int countDevicesInTest() = 0;
    // The devices of the filter model's panel the chain accepts.
    int countOnPanel(const QVector<Filter> &chain);
    // The chosen kind of device, and only the ever active ones of it (their
    // bit set in the walk-test map of their kind) with `activeOnly`.
    QVector<Filter> deviceKindFilters(bool activeOnly) const;
    // The zones chosen in whichever zone selector the screen shows.
    QList<quint8> chosenZones() const;
    bool choosesSounders() const;
    // The map of the devices of the chosen kind that have been active.
    int activityMap() const;
    int sensorMode() const;

    FilterModel m_filterModel;
    PanelSelector *m_panelSelector = nullptr;
    ZoneSelector *m_zoneSelector = nullptr;
    LogicalZoneSelector *m_logicalZoneSelector = nullptr;
    TypeSelector *m_typeSelector = nullptr;
    MultiSensorSelector *m_sensorSelector = nullptr;

private:
    void offerSoundersFor(int count);

    SC_Timer *m_sendDelay;
    QMetaObject::Connection m_scopeShowsKey;
    QMetaObject::Connection m_jumpConnection;
};
