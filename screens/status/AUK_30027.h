#pragma once

#include "listscreens/SystemStatusLoopSummaryViewer.h"
#include "screens/status/AUK_10014.h"
#include "widgets/AUK_90048.h"
#include "widgets/LoopStatusDelegate.h"
#include "widgets/LoopStatusPointsDelegate.h"

#include <QPixmap>
#include <QSharedPointer>
#include <QStandardItemModel>

struct LoopScanSummary;
class SystemStatusLoopSnapshotModel;

// The detail of one loop's last scan: the three scans with the devices each
// found, and beside them the loop's four lists (all, responding, not
// responding, isolators). The left key disables the checked points, or
// every device the chosen scan found; View opens the list in view as cards.
class AUK_30027 final : public AUK_10014
{
    Q_OBJECT

public:
    using LoopList = QSharedPointer<SystemStatusLoopSnapshotModel>;

    AUK_30027(int accessLevel, int userLevel, quint8 panel, quint8 loop, LoopList all, LoopList responding,
              LoopList notResponding, LoopList isolators, LoopScanSummary *summary, QWidget *parent);
    ~AUK_30027() override;

    SystemStatusLoopSummaryViewer *viewer(int list);
    AUK_90048 *scanList() { return &m_scanList; }

public slots:
    void updateModels();
    void enableDisableClicked();
    void listViewClicked();
    void viewClicked();
    void widgetChanged(int index);
    void onCancelled();
    // The finished popup on top and this screen.
    void finishedDlgPopScreen();

private:
    // Shown while a scan or a point is chosen, to those who may disable.
    void updateLeftKey();
    int shownList() const;

    SystemStatusLoopSummaryViewer m_allViewer;
    SystemStatusLoopSummaryViewer m_respondingViewer;
    SystemStatusLoopSummaryViewer m_notRespondingViewer;
    SystemStatusLoopSummaryViewer m_isolatorViewer;
    QPixmap m_radioOn;
    QPixmap m_radioOff;
    QPixmap m_checkOn;
    QPixmap m_checkOff;
    LoopStatusDelegate m_scanListDelegate;
    quint8 m_panel;
    quint8 m_loop;
    LoopStatusPointsDelegate m_pointsDelegate;
    LoopList m_allModel;
    LoopList m_respondingModel;
    LoopList m_notRespondingModel;
    LoopList m_isolatorModel;
    LoopScanSummary *m_summary;
    QString m_scanTexts[3];
    QStandardItemModel m_scanListModel;
    AUK_90048 m_scanList;
};
