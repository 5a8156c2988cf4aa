#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_10017.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/LoopScanSummary.h"
#include "screens/popups/AUK_40030.h"

#include <QPointer>
#include <QSharedPointer>

class LoopFilterSelector;
class PanelSelector;
class SystemStatusLoopSnapshotModel;

// Loop status: the operator picks a panel and one of its loops and asks the
// panel to scan it; once the panel reports the scan of that loop the page
// shows the loop's counts, and View opens the scan's detail. Nothing is
// counted before the first scan request.
class AUK_30026 final : public AUK_10017
{
    Q_OBJECT

public:
    enum ScanState : int { Idle = 0, ScanRequested = 1, ScanCompleted = 2 };
    enum SummaryRow : int { ConfiguredRow = 0, UnconfiguredRow, NotRespondingRow, HardwareDisablesRow, LoopStateRow };

    AUK_30026(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30026() override;

    int accessLevel() const { return m_accessLevel; }
    int userLevel() const { return m_userLevel; }

    PanelSelector *panelSelector() const { return m_panelSelector; }
    LoopFilterSelector *loopSelector() const { return m_loopSelector; }
    int scanState() const { return m_scanState; }
    bool isReady() const { return m_ready; }
    AUK_40030 *scanWaitPopup() const { return m_scanWait.data(); }
    const LoopScanSummary &loopSnapshot() const { return m_loopSnapshot; }

public slots:
    void panelChanged(int count);
    void loopChanged(int count);
    void view();
    void scan();
    void scanCompleted(TC::channelAddressNumerical_t address, bool completed);
    void updateSummaries();
    void updateModels();
    void initialiseScan();

private:
    using LoopList = QSharedPointer<SystemStatusLoopSnapshotModel>;

    // The loop the selector shows; false while none is chosen.
    bool chosenLoop(quint8 *panel, quint8 *loop) const;
    void showSelecting(bool lozengeBarVisible);
    // The pair confirmation and the wait popup of the scan, not what else
    // came over the page meanwhile (a fire screen stays).
    void closeScanPopups();

    FilterModel m_filterModel;
    PanelSelector *m_panelSelector;
    LoopList m_snapshotModels[4];
    LoopScanSummary m_loopSnapshot;
    bool m_ready = false;
    LoopFilterSelector *m_loopSelector;
    int m_scanState = Idle;
    quint8 m_scannedLoop = 0;
    QPointer<AUK_40030> m_pairConfirmation;
    QPointer<AUK_40030> m_scanWait;
    int m_accessLevel;
    int m_userLevel;
};
