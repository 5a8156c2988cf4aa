#pragma once

#include "core/DelaySignal.h"
#include "link/SimplePointInfo.h"
#include "listscreens/DisablementsViewer.h"
#include "listscreens/SystemStatusViewerIsolatedForced.h"
#include "screens/status/EventsSummaryCommon.h"
#include "widgets/SystemStatusListDelegate.h"

#include <QSharedPointer>

class SystemStatusPointsModel;

// The system-status summary: four lists of the whole system (active fire
// points, active non-fire points, disablements, faults), each behind a
// counter button. From the point in the middle of the list in view the
// operator disables or enables it, removes its force, and prints or saves
// the list.
class AUK_30025 final : public EventsSummaryCommon
{
    Q_OBJECT

public:
    using PointsModel = QSharedPointer<SystemStatusPointsModel>;

    AUK_30025(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30025() override;

    SystemStatusViewerIsolatedForced *fireViewer() { return &activeFireViewer; }
    SystemStatusViewerIsolatedForced *nonFireViewer() { return &activeNonFireViewer; }
    DisablementsViewer *disabledViewer() { return &disablementsViewer; }
    SystemStatusViewerIsolatedForced *faultViewer() { return &faultsViewer; }
    PointsModel fireModel() const { return activeFireModel; }
    PointsModel nonFireModel() const { return activeNonFireModel; }
    PointsModel faultModel() const { return faultsModel; }
    PointsModel disabledModel() const { return disablementsModel; }

    // Whether the point of a row may still be disabled, by the live values
    // its model holds for it.
    static bool pointCanBeDisabled(const QModelIndex &row, SystemStatusPointsModel *model);

public slots:
    void activeFireActivated();
    void activeNonFireActivated();
    void disablementsActivated();
    void enableDisablements();
    void faultsActivated();
    void getPanelStatusCounts();
    void updateActiveFire();
    void updateActiveNonFire();
    void updateDisablements();
    void updateFaults();
    void checkAndUpdateFlavor() override;
    void disableFireWarnings();
    void disableNonFireWarnings();
    void disableFaults();
    void dataArrived(SimplePointInfo point);
    void unForcePoint();
    void setLeftButtonVisibility();
    void print() override;
    void saveEventLog() override;

private:
    using Action = void (AUK_30025::*)();

    // The common steps of a list's activation: its keys, the current
    // viewer and its card view's refresh, the header and the left key.
    void activateList(StatusViewer *viewer, Action leftAction, bool printsOnPanel);
    void showUnforceKey(const SystemStatusViewerIsolatedForced &viewer, int userLevel);
    // Refills a model off its card view and gives it back.
    void refill(EventsSummaryViewer *viewer, SystemStatusPointsModel *model, void (*fill)(SystemStatusPointsModel *));
    void refreshActiveList(SystemStatusViewerIsolatedForced &viewer, SystemStatusPointsModel *model, bool fire);
    void disableActivePoint(SystemStatusViewerIsolatedForced &viewer, SystemStatusPointsModel *model);
    void testCentredPoint(SystemStatusViewerIsolatedForced &viewer, SystemStatusPointsModel *model,
                          const SimplePointInfo &point);
    SystemStatusPointsModel *currentModel() const;
    void saveReport();

    SystemStatusViewerIsolatedForced activeFireViewer;
    SystemStatusViewerIsolatedForced activeNonFireViewer;
    DisablementsViewer disablementsViewer;
    SystemStatusViewerIsolatedForced faultsViewer;
    SystemStatusListDelegate listDelegate;
    PointsModel activeFireModel;
    PointsModel activeNonFireModel;
    PointsModel faultsModel;
    PointsModel disablementsModel;
    DelaySignal faultsRefreshDelay;
};
