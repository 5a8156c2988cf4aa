#pragma once

#include "link/SimplePointInfo.h"

#include <QObject>
#include <QVector>

class PointValueFetcher;
class SC_Timer;

// Asks the controller for a list of points one at a time: the next request
// leaves as soon as any answer arrives, or when the current point has had
// its wait without one, so one slow device never stalls the list.
class PacedPointWalk final : public QObject
{
    Q_OBJECT

public:
    static constexpr int ReplyWaitMs = 50;

    PacedPointWalk(PointValueFetcher *fetcher, QObject *parent);

    // From the first point again, also during a walk; an empty list or no
    // fetcher walks nothing and never finishes.
    void start(const QVector<SimplePointInfo> &points);
    void stop();
    bool isWalking() const { return m_index >= 0; }
    int index() const { return m_index; }

signals:
    void finished();

public slots:
    // An answer came, or the wait ran out; nothing while idle.
    void next();

private:
    void request(int index);

    PointValueFetcher *m_fetcher;
    SC_Timer *m_timer;
    QVector<SimplePointInfo> m_points;
    int m_index = -1;
};
