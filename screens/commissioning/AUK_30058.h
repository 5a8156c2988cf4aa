#pragma once

#include "listscreens/AUK_90001B.h"
#include "pointmodels/FilterModel.h"

class AUK_90006;
class AUK_90008;
class AUK_90048;
class AUK_90058;
class QModelIndex;

// The choice of the panel whose device dates are reviewed, with a summary
// of its dated devices: all, CO, and the CO devices the controller counts
// as ageing or expired. View opens the panel's lists.
class AUK_30058 final : public AUK_90001B
{
    Q_OBJECT

public:
    // The summary's rows.
    enum SummaryRow : int { AllRow = 0, CoRow = 1, AgeingRow = 2, ExpiredRow = 3 };

    explicit AUK_30058(QWidget *parent);
    ~AUK_30058() override;

    AUK_90006 *lozengeBar() const override { return m_lozengeBar; }
    AUK_90008 *panelFilterButton() const { return m_panelFilterButton; }
    AUK_90048 *panelList() const { return m_panelList; }
    AUK_90058 *devicesSummary() const { return m_devicesSummary; }
    quint8 selectedPanel() const { return m_selectedPanel; }

    // What the controller's maps count, loop by loop, for the panel.
    static int mapCount(int page, quint8 panel);

public slots:
    void updateLozengeBar(const QModelIndex &index);
    void panelFilterClicked();
    void showDeviceDatesViewScreen();

private:
    void showCounts();

    FilterModel m_filterModel;
    quint8 m_selectedPanel = 0;
    AUK_90008 *m_panelFilterButton;
    QWidget *m_filterLink;
    AUK_90006 *m_lozengeBar;
    AUK_90058 *m_devicesSummary;
    AUK_90048 *m_panelList;
};
