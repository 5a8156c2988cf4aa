#pragma once

#include "link/SimplePointInfo.h"
#include "pointmodels/CountModel.h"

#include <QHash>
#include <QVector>

class PacedPointWalk;
class PointValueFetcher;

// One list of the sounder auto-test: every sounder of a panel, or those
// whose last test passed, is untested or failed. The all-sounders list asks
// the controller for each sounder's values in turn; every list sorts each
// answer in or out, a sounder that stays keeping its row's place.
class AutoTestSoundersModel final : public CountModel
{
    Q_OBJECT

public:
    enum Type : int { AllSounders = 0, Passed = 1, Untested = 2, Failed = 3 };

    AutoTestSoundersModel(int type, PointValueFetcher *fetcher, QObject *parent);
    ~AutoTestSoundersModel() override;

    // The panel's sounders, each shown with what is known of it so far.
    void build(quint8 panel);
    int type() const { return m_type; }
    bool isWalking() const;
    // The row of the sounder the walk waits for, -1 when idle.
    int walkIndex() const;

    void addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override;
    void clearModel() override;

signals:
    void countUpdated();
    void refreshComplete();

public slots:
    void addDevice(SimplePointInfo point);
    void requestNextPoint();
    void refreshDataAsync();

private:
    bool belongs(quint8 rsmTestStatus) const;
    void append(const SimplePointInfo &point);
    void drop(int row);

    int m_type;
    PointValueFetcher *m_fetcher;
    PacedPointWalk *m_walk;
    // The sounders in row order, and the row of each.
    QVector<SimplePointInfo> m_sounders;
    QHash<SimplePointInfo, int> m_rowOf;
};
