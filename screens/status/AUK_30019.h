#pragma once

#include "core/DelaySignal.h"
#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"

#include <QSharedPointer>

class PanelSelector;
class SystemStatusFireFaultZonesModel;

// System status by zone: a panel is chosen, and the left key opens the
// panel's zones in fire and in fault. The two zone lists are recounted at
// once for every panel chosen, and after each burst of the event log's fire
// or fault updates once it has been quiet for a while.
class AUK_30019 final : public AUK_10017
{
    Q_OBJECT

public:
    AUK_30019(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30019() override;

    int accessLevel() const { return m_accessLevel; }
    int userLevel() const { return m_userLevel; }

    PanelSelector *panelSelector() const { return m_panelSelector; }
    QSharedPointer<SystemStatusFireFaultZonesModel> fireZonesModel() const { return m_fireZonesModel; }
    QSharedPointer<SystemStatusFireFaultZonesModel> faultZonesModel() const { return m_faultZonesModel; }

public slots:
    void updateSummary(int count);
    void sendSlot();
    void panelSelectorPressed();

private:
    using ZonesFactory = SystemStatusFireFaultZonesModel *(*)(quint8 panel, QObject *parent);

    void refreshZoneModels();
    // Recounts the list for the panel, or makes it, recounted after each
    // burst of the event log's signal.
    static void refreshZoneModel(QSharedPointer<SystemStatusFireFaultZonesModel> &model, ZonesFactory make,
                                 DelaySignal &relay, const char *logSignal, quint8 panel);
    // The panel list with its link, the View key hidden.
    void showChoosing();

    FilterModel m_filterModel;
    PanelSelector *m_panelSelector = nullptr;
    QSharedPointer<SystemStatusFireFaultZonesModel> m_fireZonesModel;
    QSharedPointer<SystemStatusFireFaultZonesModel> m_faultZonesModel;
    DelaySignal m_faultsRelay;
    DelaySignal m_firesRelay;
    int m_accessLevel;
    int m_userLevel;
};
