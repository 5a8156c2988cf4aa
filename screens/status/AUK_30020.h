/*
 * Keeps three zone lists for one panel, of which the base class's current viewer picks the one
 * that View, print() and the page status work on. The caller shares in owning the fire and fault
 * models; the disables model belongs to the screen.
 */
#pragma once

#include "listscreens/SystemStatusZoneSummaryViewer.h"
#include "screens/status/AUK_10014.h"
#include "widgets/ZoneFireFaultStatusDelegate.h"

#include <QPixmap>
#include <QSharedPointer>

class SystemStatusFireFaultZonesModel;
class SystemStatusZoneCountModel;

// The zones of one panel in fire, in fault and with disabled points, each
// list beside its counter button; View opens the chosen zone's points.
class AUK_30020 final : public AUK_10014
{
    Q_OBJECT

public:
    AUK_30020(int accessLevel, int userLevel, quint8 panel, QSharedPointer<SystemStatusFireFaultZonesModel> fires,
              QSharedPointer<SystemStatusFireFaultZonesModel> faults, QWidget *parent);
    ~AUK_30020() override;

    SystemStatusZoneSummaryViewer *firesViewer() { return &m_fires; }
    SystemStatusZoneSummaryViewer *faultsViewer() { return &m_faults; }
    SystemStatusZoneSummaryViewer *disablesViewer() { return &m_disables; }

public slots:
    void print() override;
    void viewZone();
    void refreshDisablementsModel();
    void checkAndUpdateFlavor();

private:
    int listKind() const;

    // Members are built in the order declared: m_delegate reads its width from m_fires and takes
    // both pixmaps, so it must stay below them.
    SystemStatusZoneSummaryViewer m_fires;
    SystemStatusZoneSummaryViewer m_faults;
    SystemStatusZoneSummaryViewer m_disables;
    QPixmap m_radioOn;
    QPixmap m_radioOff;
    ZoneFireFaultStatusDelegate m_delegate;
    QSharedPointer<SystemStatusFireFaultZonesModel> m_firesModel;
    QSharedPointer<SystemStatusFireFaultZonesModel> m_faultsModel;
    QSharedPointer<SystemStatusZoneCountModel> m_disablesModel;
    quint8 m_panel;
};
