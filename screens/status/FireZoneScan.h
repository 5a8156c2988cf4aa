#pragma once

#include <QHash>
#include <QObject>
#include <QVector>

class SlicedWork;

// The event log's window fires up to a place (their "position"), counted by
// zone of each panel a range of places a turn of the screen thread: one
// statement that counts or groups tens of thousands of fires holds the
// screen thread, and a live fire waits behind it. A fire's place can be
// marked: each zone counts its fires before the mark apart, so that a list
// can open on that fire's card.
class FireZoneScan final : public QObject
{
    Q_OBJECT

public:
    // Fires read in one turn at the most.
    static constexpr int FiresPerTurn = 1024;
    static constexpr qint64 NoMark = -1;

    struct Zone
    {
        quint8 zone = 0;
        quint8 node = 0;
        int fires = 0;
        qint64 firstPosition = 0;
        int firesBeforeMark = 0;
        bool holdsMark = false;
    };

    explicit FireZoneScan(QObject *parent);
    ~FireZoneScan() override;

    // Counts again, in later turns, the fires from the first up to
    // 'lastPosition'; a scan that runs is given up.
    void start(qint64 lastPosition, qint64 mark);
    bool isDone() const { return m_done; }
    // The zones with fires, the first to go into fire first; whole once
    // done.
    const QVector<Zone> &zones() const { return m_zones; }

signals:
    void done();

private:
    bool scanTurn();
    // The place of the last fire this turn reads.
    qint64 turnEnd() const;
    void take(const Zone &counted);

    SlicedWork *m_turns;
    qint64 m_lastPosition = 0;
    qint64 m_mark = NoMark;
    // The fires up to this place are counted.
    qint64 m_scanned = 0;
    bool m_done = false;
    QVector<Zone> m_zones;
    // Panel in the high byte, zone in the low byte: the zone's index.
    QHash<quint16, int> m_zoneIndex;
};
