#pragma once

#include "core/TCTypes.h"
#include "listscreens/AUK_10010.h"
#include "pointmodels/FilterModel.h"

#include <memory>

class LogicalZoneSelector;
class LoopFilterSelector;
class PanelSelector;
class PointsSelector;
class PollingExecutor;
class PollingResponseManager;
class QLabel;
class ZoneSelector;
class FilterSelector;

// Has the panel poll one chosen device over and over and shows its latest
// answer on a card until the engineer ends the poll. A poll already
// running on the panel, started here or elsewhere, is shown and can be
// ended.
class AUK_30033 final : public AUK_10010
{
    Q_OBJECT

public:
    explicit AUK_30033(int panel, QWidget *parent = nullptr);
    ~AUK_30033() override;

    void showReplyPage();
    // The loop a stop names: the one the panel reports it polls.
    quint8 polledChannelAddress() const;
    void setReplyText(const QString &text);
    QString replyText() const;
    // The poll is over: the choices come back.
    void showSelectors();
    bool isShowingPoll() const { return m_polling; }

public slots:
    void launchPolling();
    void stopPolling();
    void setLozengeButtonsState();
    void checkPollingState();
    void resetResponseManager();
    void resetRecieved(TC::panel_t panel);
    void addRecieved(TC::panel_t panel, TC::channelAddressNumerical_t loop, TC::point_t point);
    void panelChanged();
    void showFilterLink();

private:
    bool panelPolls() const;
    bool showsPolledDevice(const PollingExecutor &poll) const;
    FilterSelector *secondSelector() const;
    void buildReplyCard();

    FilterModel m_filterModel;
    PanelSelector *m_panelSelector = nullptr;
    LoopFilterSelector *m_loopSelector = nullptr;
    ZoneSelector *m_zoneSelector = nullptr;
    LogicalZoneSelector *m_logicalZoneSelector = nullptr;
    PointsSelector *m_pointsSelector = nullptr;
    QLabel *m_replyCard = nullptr;
    QLabel *m_replyText = nullptr;
    int m_replyPageIndex = -1;
    bool m_polling = false;
    // Declared last: it goes first, before the selectors it shows.
    std::unique_ptr<PollingResponseManager> m_responseManager;
};
