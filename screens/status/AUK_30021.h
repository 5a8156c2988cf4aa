#pragma once

#include "core/DelaySignal.h"
#include "screens/status/AUK_10014.h"
#include "widgets/DisablementsListDelegate.h"
#include "widgets/FaultsListDelegate.h"

#include <QSharedPointer>

#include <memory>

class DisablementsModel;
class EventLogQueryModel;
class EventsSummaryViewer;
class JumpToCard;

// The fires, the faults or the disabled points of one zone of a panel, as
// cards; the left key disables the card's point or enables it again.
class AUK_30021 final : public AUK_10014
{
    Q_OBJECT

public:
    AUK_30021(int accessLevel, int userLevel, quint8 panel, quint8 zone, int kind, QWidget *parent);
    ~AUK_30021() override;

    EventsSummaryViewer *viewer() const { return m_viewer.get(); }
    QAbstractItemModel *shownModel() const;
    int actionId() const { return m_actionId; }

public slots:
    void print() override;
    void enableDisableClicked();
    void refreshFireFaultModel();
    void refreshDisablementsModel();
    void setLeftButtonVisibility();

private:
    QString statement() const;
    QString counterTitle() const;
    void showCount(int rows);

    std::unique_ptr<EventsSummaryViewer> m_viewer;
    QSharedPointer<EventLogQueryModel> m_events;
    QSharedPointer<DisablementsModel> m_disablements;
    FaultsListDelegate m_faultsDelegate;
    DisablementsListDelegate m_disablementsDelegate;
    int m_actionId = 0;
    quint8 m_panel;
    quint8 m_zone;
    int m_kind;
    DelaySignal m_logDelay;
    DelaySignal m_acceptedDelay;
    std::unique_ptr<JumpToCard> m_jumpToCard;
};
