#pragma once

#include "screens/status/AUK_10014.h"
#include "widgets/LoopScanListDelegate.h"

#include <QSharedPointer>

#include <memory>

class EventsSummaryViewer;
class JumpToCard;
class SystemStatusLoopSnapshotModel;

// One of a loop scan's four lists as cards, printed by the panel or saved;
// the left key disables or enables the point on the card in view.
class AUK_30028 final : public AUK_10014
{
    Q_OBJECT

public:
    AUK_30028(int accessLevel, int userLevel, quint8 panel, quint8 loop, int list,
              QSharedPointer<SystemStatusLoopSnapshotModel> model, QWidget *parent);
    ~AUK_30028() override;

    EventsSummaryViewer *viewer() const { return m_viewer.get(); }

public slots:
    void enableDisableClicked();
    void print() override;
    void setLeftButtonVisibility();

private:
    std::unique_ptr<EventsSummaryViewer> m_viewer;
    std::unique_ptr<JumpToCard> m_jumpToCard;
    LoopScanListDelegate m_cardDelegate;
    quint8 m_panel;
    quint8 m_loop;
    QSharedPointer<SystemStatusLoopSnapshotModel> m_listModel;
};
