#pragma once

#include "LkSpeakCodec.h"

#include <QObject>
#include <QStringList>

class CommandInterpreter;
class Controller;
struct SitePoint;

// The controller's device tools: it calibrates the loops the engine names,
// answering with a standard reply that counts the loops started ("calibrate
// answer" sets another count) and, a moment later, reports them calibrated
// on the loop status page; "expiry" sets a device's expiry date and sends the
// ageing and expired maps; "rsm" marks a sounder to fail or pass its next
// auto-test; "serial" and "initialising" set what a device reports of its
// serial number and type; "features" sends the global configuration page with the
// network's feature bits (4: sounders report their auto-test faults).
// Everything it does is reported as "devicetools ..." lines.
class DeviceToolsService final : public QObject
{
    Q_OBJECT

public:
    static constexpr int CalibrationDelayMs = 200;

    explicit DeviceToolsService(Controller &controller, QObject *parent = nullptr);

    void registerCommands(CommandInterpreter &interpreter);

signals:
    void reported(const QString &line);

private:
    void onReceived(const QString &kind, const QVariantMap &fields, const LkMessage &message);
    void calibrate(const QVariantMap &fields, const LkMessage &message);
    void finishCalibration(quint8 panel, const QList<quint8> &loops);
    void calibrateCommand(const QStringList &arguments);
    void expiryCommand(const QStringList &arguments);
    void rsmCommand(const QStringList &arguments);
    void initialisingCommand(const QStringList &arguments);
    void featuresCommand(const QStringList &arguments);
    // The loop point the arguments from `first` name (panel, loop, point),
    // changed in the site; null with an error line when there is none.
    SitePoint *namedPoint(const QStringList &arguments, int first, const QString &usage);

    Controller &m_controller;
    // The count the next calibration answers with; -1: the loops started.
    int m_calibrationAnswer = -1;
};
