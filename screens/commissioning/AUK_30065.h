#pragma once

#include "pointmodels/WTZonePointSortProxyModel.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90057.h"
#include "widgets/DisablementsListDelegate.h"

#include <QSharedPointer>

#include <memory>

class AUK_90003;
class AUK_90006;
class AUK_90022;
class DelaySignal;
class JumpToCard;
class QStackedWidget;
class SaveReport;
class WalkTestPointsModel;
class WalkTestSummaryModel;

// The walk tests of the network as one card per panel (the running ones, or
// all), and for the panel on the centred card: stop its walk test, list its
// points still untested or failed, and print or save the results. Summaries
// rebuild the cards at once; point results, which come in bursts while
// devices are tested, rebuild the point list once they settle.
class AUK_30065 final : public AUK_90001A
{
    Q_OBJECT

public:
    static constexpr int NoPanel = -1;

    explicit AUK_30065(QWidget *parent = nullptr);
    ~AUK_30065() override;

    AUK_90022 *summaryCards() const { return m_summaryCards; }
    AUK_90022 *pointCards() const { return m_pointCards; }
    AUK_90006 *lozengeBar() const { return m_lozengeBar; }
    WalkTestSummaryModel *summaryModel() const { return m_summaryModel.data(); }
    WalkTestPointsModel *pointsModel() const { return m_pointsModel.data(); }
    bool showingSummary() const { return m_showingSummary; }

public slots:
    void connectAndUpdateModels();
    void stopWalkTest();
    void toggleSummaryUntestedFailed();
    void printWalkTest();
    void summaryCardClicked();
    void allRadioClicked(bool checked);
    void activeRadioClicked(bool checked);
    void updateTestSummary();
    void updateUntestedFailedModel();
    void updateTestPoints();
    void testViewerChanged();

private:
    void buildForm();
    // The panel of the centred summary card; NoPanel while none is centred.
    int selectedSummaryPanel() const;
    // The panels' cards filled again, the given panel's in view.
    void refillSummaryCards(int panel);
    void showUntestedFailedView();
    void updateStopKey(int panel);
    void updateMiddleKey(int panel);
    void showEmptyPoints();
    void addPanelPointLists(SaveReport *report, int row) const;

    AUK_90006 *m_lozengeBar;
    QWidget *m_header;
    AUK_90003 *m_activeRadio;
    AUK_90003 *m_allRadio;
    QStackedWidget *m_stack;
    AUK_90022 *m_pointCards;
    AUK_90022 *m_summaryCards;
    QSharedPointer<WalkTestSummaryModel> m_summaryModel;
    QSharedPointer<WalkTestPointsModel> m_pointsModel;
    WTZonePointSortProxyModel m_pointsSortModel;
    AUK_90057 m_summaryDelegate;
    DisablementsListDelegate m_pointsDelegate;
    DelaySignal *m_pointsUpdateDelay;
    std::unique_ptr<JumpToCard> m_jumpToCard;
    bool m_showingSummary = true;
    bool m_allPanels = false;
    int m_lastCentredPanel;
};
