#pragma once

#include "LkSpeakCodec.h"
#include "LoopDevices.h"

#include <QHash>
#include <QObject>
#include <QVector>

class CommandInterpreter;
class Controller;
struct SiteChannel;
struct SitePoint;

// The controller's point-manager service: it takes the engine's mode
// switches, answers polls, device checks, address changes, point-log
// requests and enrolment loop sets from the site, and takes manual point updates
// record by record: each record and the commit answered, then the panel
// reported done with a restart asked for. A committed update changes the
// site as a controller's would (a deletion removes the point, settings for
// a point change its use and type, zone, logical number and name, for a
// free address insert a point) and the point pages (8, 7, 11, 12) go to
// the engine again. A record naming a point or a zone the link cannot
// carry is refused, so the site never grows beyond it. "pointmanager answer off" stops
// the answers, "refuse" refuses the next step. The point log holds a
// settable number of records ("pointlog <count>"), whose total can change
// in the middle of a fetch ("pointlog change <count>"). Everything it sees
// is reported as "pointmanager ..." lines.
class PointManagerService final : public QObject
{
    Q_OBJECT

public:
    explicit PointManagerService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    enum class Answer { Normally, Never, RefuseNext };

    // One address's settings in a manual point update record.
    struct PointChange
    {
        quint8 loop = 0;
        quint8 point = 0;
        quint8 flags = 0;
        quint16 deviceUse = 0;
        quint8 zone = 0;
        quint8 logicalNumber = 0;
        QString text;
    };

    // A manual point update under way on one panel.
    struct Update
    {
        quint16 id = 0;
        int records = 0;
        int lastRecordNumber = -1;
        QVector<PointChange> changes;
    };

    void command(const QStringList &arguments);
    void pointLogCommand(const QStringList &arguments);
    void onPointLog(const QVariantMap &fields, const LkMessage &message);
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void onManualUpdate(const QVariantMap &fields, const LkMessage &message);
    void onSerialisation(const QVariantMap &fields, const LkMessage &message);
    void reply(const LkMessage &request, const char *kind, const QVariantMap &values);
    void replyStatus(const LkMessage &request, quint8 status, quint8 result, quint16 id);
    // The settings of a record; false for a record cut short or naming no
    // loop of the panel.
    bool readRecord(const QByteArray &record, quint8 panel, int layout, QVector<PointChange> &changes) const;
    // Empty when the record's points and zones are all ones the link
    // carries; otherwise the sentence naming the first that is not.
    static QString beyondTheLink(const QByteArray &record, const QVector<PointChange> &changes);
    void commitChanges(quint8 panel, const QVector<PointChange> &changes);
    void applyChange(SiteChannel &loop, const PointChange &change);
    QVector<quint8> loopsOf(quint8 panel) const;
    // The zone of the site's point at a loop address, which its log records
    // carry.
    quint8 zoneOf(quint8 panel, quint8 loop, quint8 address) const;

    Controller &m_controller;
    LoopDevices m_loopDevices;
    Answer m_answer = Answer::Normally;
    // The enrolment file status the loop sets are answered with.
    quint8 m_loopSetStatus = 0;
    QHash<quint8, Update> m_updates;
    quint16 m_nextUpdateId = 0x40;
    int m_pointLogRecords = 10;
    // The total the log changes to after the next record served.
    int m_pointLogChange = -1;
};
