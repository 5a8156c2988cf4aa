#pragma once

#include <QObject>
#include <QStringList>

class CommandInterpreter;
class QBitArray;
class Controller;
struct SitePanel;

// What a controller tells of the state of its loops and network beyond
// events: the result of a loop scan (page 29), a loop's hardware isolators
// (point map 33) and the nodes a panel reaches over Ethernet (page 31).
// Each change is reported as one line.
class SystemStatusService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int IsolatorsMap = 33;

    explicit SystemStatusService(Controller &controller, QObject *parent = nullptr);

    // "loopscan", "isolators" and "ethernet".
    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    void loopScan(const QStringList &arguments);
    void isolators(const QStringList &arguments);
    void ethernet(const QStringList &arguments);
    // The panel of the site named by the text, and with loop the loop it
    // has; null (after the usage is reported) when there is none.
    const SitePanel *panelOf(const QString &panel, const QString *loop, const QString &usage);
    // The same panel, to change, with the list of numbers below size the
    // command names; null (after the usage is reported) for a bad list.
    SitePanel *panelToChange(const QString &panel, const QString *loop, const QString &list, int size,
                             const QString &usage, QBitArray *numbers);

    Controller &m_controller;
};
