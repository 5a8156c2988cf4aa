#pragma once

#include "LkSpeakCodec.h"

#include <QByteArray>
#include <QObject>
#include <QTimer>
#include <QVector>

class CommandInterpreter;
class Controller;

// The controller's side of a loop auto-configuration. A start is
// acknowledged at once and the scan ends after a settable delay with three
// lists built from the site: the loop's points as configured devices, a
// settable number of new devices at free addresses as unconfigured ones,
// and one device with a chosen issue. The engine reads them record by
// record; an apply is answered with a chosen result (2: the panel must
// restart) and closed on the finish command; an abort ends the run. A
// chosen step can be made to fail, and keep-alive ticks are counted.
// Everything is reported as "autoconf ..." lines.
class AutoConfigService final : public QObject
{
    Q_OBJECT

public:
    explicit AutoConfigService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    enum Step { NoStep, StartStep, ScanStep, RecordStep, ApplyStep };
    enum List { KnownIssues = 0, Unconfigured = 1, Configured = 2, ListCount = 3 };

    void command(const QStringList &arguments);
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void start(const QByteArray &arguments, const LkMessage &message);
    void onCommand(quint8 command, const LkMessage &message);
    void endScan();
    void sendRecord(quint8 list, quint16 record, const LkMessage &message);
    void sendStatus(const LkHeader &request, quint8 operation, quint8 status, quint8 result, bool nothingFound = false);
    // A failing answer instead of the step's own, once.
    bool failing(Step step);
    void buildLists(quint8 panel, quint8 loop, quint8 zone);

    Controller &m_controller;
    QTimer m_scanDelay;
    LkHeader m_startHeader;
    QVector<QByteArray> m_lists[ListCount];
    bool m_running = false;
    quint16 m_reference = 0x0123;
    int m_ticks = 0;
    int m_newDevices = 2;
    quint8 m_issue = 2;
    quint8 m_applyResult = 2;
    Step m_failStep = NoStep;
    // The list every scan finds empty; -1 none.
    int m_emptyList = -1;
};
