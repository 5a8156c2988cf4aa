#pragma once

#include "core/SC_SyncPageIDS.h"
#include "listscreens/AUK_10017.h"
#include "widgets/AUK_90020.h"
#include "widgets/PointsSettingsModInsDelegate.h"

#include <QPointer>
#include <QStandardItemModel>

class AUK_40044;
class AUK_90008;
class AvailableLogicalPointsSelector;
class DeviceTypePointsSelector;
class DeviceUseSelector;
class FilterModel;
class PointsSettingsLocationSelector;
class ZoneSelector;

// Stages a new point, or new settings for a configured one, at the loop
// address chosen before: device type, use, zone, logical point (with
// logical addressing) and location, one after the other; a preview shows
// the point as it will be. Confirming caches the change for the point
// settings screen, which sends all changes to the panel later.
class AUK_30094 final : public AUK_10017
{
    Q_OBJECT

public:
    enum Mode : int { Insert = 0, Modify = 1 };
    // What of a configured point the engineer may change: 1 everything,
    // 2 and 3 (an address of a device of several) not its type or use.
    enum LockState : int { Unlocked = 1, FirstOfDevice = 2, FurtherOfDevice = 3 };

    AUK_30094(int mode, FilterModel *model, QWidget *parent = nullptr);
    ~AUK_30094() override;

    int mode() const { return m_mode; }
    FilterModel *filterModel() const;
    int lockState() const { return m_lockState; }
    DeviceTypePointsSelector *typeSelector() const { return m_typeSelector; }
    DeviceUseSelector *useSelector() const { return m_useSelector; }
    ZoneSelector *zoneSelector() const { return m_zoneSelector; }
    AvailableLogicalPointsSelector *logicalPointSelector() const { return m_logicalPointSelector; }
    PointsSettingsLocationSelector *locationSelector() const { return m_locationSelector; }
    QStandardItemModel *previewModel() { return &m_previewModel; }
    AUK_90020 *previewList() { return &m_previewList; }

public slots:
    void typesUpdated(int count);
    void usesUpdated(int count);
    void zonesUpdated(int count);
    void logicalPointsUpdated(int count);
    void locationUpdated(int count);
    void sendSlot();
    void okClicked();
    void cancelClicked();
    void pointsChanged(SC_SyncPageIDS::eSyncPageInformationIDs pageId);
    void preview();

private:
    void loadModifiedPoint();
    void updateSoftKeys();
    bool canSend() const;
    bool logicalAddressing() const { return m_logicalPointSelector != nullptr; }
    // The staged location text, cut so that the suffix fits within the
    // panel's length, becomes the button's text as well.
    void stageDefaultLocation(const QString &suffix);
    QString zoneNameText() const;
    enum LogicalTextForm { Abbreviated, Full };
    QString logicalPointText(LogicalTextForm form);
    QList<FilterSelector *> listSelectors() const;

    int m_mode;
    // The selection screen below owns the model and may go first (the
    // whole stack torn down at once).
    QPointer<FilterModel> m_model;
    DeviceTypePointsSelector *m_typeSelector;
    DeviceUseSelector *m_useSelector;
    ZoneSelector *m_zoneSelector;
    AvailableLogicalPointsSelector *m_logicalPointSelector = nullptr;
    PointsSettingsLocationSelector *m_locationSelector;
    QPointer<AUK_40044> m_insertPopup;
    QPointer<AUK_40044> m_modifyPopup;
    PointsSettingsModInsDelegate m_delegate;
    QStandardItemModel m_previewModel;
    AUK_90020 m_previewList;
    int m_lockState = 0;
};
