#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The copies of its log that the controller emulator hands to the engine,
// read from the emulator's lines as they come: whether one runs and is
// held, and how the copies ended. A copy is complete once the engine
// de-registers after the whole transfer; the link's loss cuts it.
class ControllerCopies final
{
public:
    // Takes the lines the emulator has said since the last read.
    void read(const QStringList &lines);

    bool underWay() const { return m_running.has_value(); }
    // The line on which the copy under way registered; -1 without one.
    int underWayFrom() const { return m_running ? m_running->registeredAt : -1; }
    bool held() const { return m_running && m_running->held; }
    // The line on which the newest complete copy registered; -1 before
    // one: every event logged before that line has reached the engine.
    int newestCompleteFrom() const { return m_newestCompleteFrom; }
    int complete() const { return m_complete; }
    // Copies the link's loss cut, or that the engine left unfinished.
    int cut() const { return m_cut; }
    int abandoned() const { return m_abandoned; }

private:
    struct Copy
    {
        QString client;
        int registeredAt = 0;
        bool held = false;
        bool sent = false;
    };

    void take(const QString &line, int index);

    int m_read = 0;
    std::optional<Copy> m_running;
    int m_newestCompleteFrom = -1;
    int m_complete = 0;
    int m_cut = 0;
    int m_abandoned = 0;
};
