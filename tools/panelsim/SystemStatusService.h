#pragma once

#include "LoopScan.h"

#include <QHash>
#include <QObject>
#include <QPair>
#include <QStringList>
#include <QVariantMap>

class CommandInterpreter;
class QBitArray;
class Controller;
struct LkMessage;
struct SitePanel;

// What a controller tells of the state of its loops and network beyond
// events: the result of a loop scan (page 29), a loop's hardware isolators
// (point map 33) and the nodes a panel reaches over Ethernet (page 31).
// The engine's loop scan request is answered with the loop's scan (page
// 29), whose record also tells the engine the scan is complete. Each change
// is reported as one line.
class SystemStatusService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int IsolatorsMap = 33;

    explicit SystemStatusService(Controller &controller, QObject *parent = nullptr);

    // "loopscan", "scanresult", "isolators" and "ethernet".
    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    using LoopKey = QPair<quint8, quint8>;

    void loopScan(const QStringList &arguments);
    void scanResult(const QStringList &arguments);
    // The engine's GUI command 6: the panel and the loop to scan.
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void answerScanRequest(quint8 panel, quint8 loop);
    // The scan of the arguments for the command's panel and loop; empty
    // (after the fault is reported) when they are wrong.
    std::optional<LoopScan> scanOf(const QStringList &arguments, const QString &usage, const SitePanel **panel);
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
    // What each loop's next scan finds, by panel and loop.
    QHash<LoopKey, QStringList> m_scanResults;
};
