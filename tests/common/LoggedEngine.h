#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class EngineProcess;

// What a running engine's log says, read as the log grows: the page on top,
// the three boxes of the fire-alarm screen, how often the link went up and
// down. The boxes are logged at a fire screen's first drawing and at each
// change, empty ones too; the home screen on top forgets them: the next fire
// screen is a new one. An engine started again is read afresh.
class LoggedEngine final
{
public:
    // Each text's lines as the box shows them.
    struct Boxes
    {
        QString first;
        QString last;
        QString count;
    };

    explicit LoggedEngine(EngineProcess &engine);

    // Before the engine starts (again): what its previous run logged is
    // read, then forgotten.
    void engineStarting();
    // Takes what the engine has logged since the last read; 'changed' runs
    // after each line that changed the page on top or the boxes.
    void read(const std::function<void()> &changed = {});

    QString topPage() const { return m_topPage; }
    int depth() const { return m_depth; }
    const Boxes &boxes() const { return m_boxes; }
    int linkUps() const { return m_linkUps; }
    int linkDowns() const { return m_linkDowns; }

private:
    // True when the line changed the page on top or the boxes.
    bool take(const QString &line);

    EngineProcess &m_engine;
    int m_readBytes = 0;
    QByteArray m_pending;
    QString m_topPage;
    int m_depth = 0;
    Boxes m_boxes;
    int m_linkUps = 0;
    int m_linkDowns = 0;
};
