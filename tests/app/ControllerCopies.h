#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The copies of its log that the controller emulator hands to the engine,
// read from the emulator's lines as they come: whether one runs and is
// held, and how the copies ended. A copy is complete once the engine
// de-registers after the whole transfer; the link's loss cuts it. Each
// connection's copy is timed from the moment the engine took that
// connection's configuration to its registration, both as the emulator said
// them.
class ControllerCopies final
{
public:
    // Takes the lines the emulator has said since the last read, with when
    // each arrived (LineProcess::arrivals()).
    void read(const QStringList &lines, const QVector<qint64> &arrivals);

    bool underWay() const { return m_running.has_value(); }
    bool held() const { return m_running && m_running->held; }
    // The line on which the newest complete copy registered; -1 before
    // one: every event logged before that line has reached the engine.
    int newestCompleteFrom() const { return m_newestCompleteFrom; }
    int complete() const { return m_complete; }
    // Copies the link's loss cut, or that the engine left unfinished.
    int cut() const { return m_cut; }
    int abandoned() const { return m_abandoned; }

    // The newest connection, while it lasts: whether the engine has taken
    // its configuration, and whether a copy registered on it; how long
    // after that configuration the first did, or has not yet.
    bool connectionConfigured() const { return m_connection && m_connection->configuredAtMs; }
    bool connectionAsked() const { return m_connection && m_connection->askedAfterMs; }
    qint64 connectionAskedAfterMs() const;

private:
    struct Connection
    {
        std::optional<qint64> configuredAtMs;
        std::optional<qint64> askedAfterMs;
        // Registered before the engine's answer to the configuration.
        bool askedEarly = false;
    };

    struct Copy
    {
        QString client;
        int registeredAt = 0;
        bool held = false;
        bool sent = false;
    };

    void take(const QString &line, int index, qint64 arrivedMs);

    int m_read = 0;
    std::optional<Copy> m_running;
    int m_newestCompleteFrom = -1;
    int m_complete = 0;
    int m_cut = 0;
    int m_abandoned = 0;
    std::optional<Connection> m_connection;
};
