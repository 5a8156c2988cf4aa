#pragma once

#include "CardWriteAnswer.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QTimer>

struct HostMember;
struct HostService;

// Serves every method of the host-service table at "/": each call is
// printed as one line ("call <service> <method> <arguments>") and answered
// with an empty reply, or an error while told to refuse it. Signals are
// sent on request. The panel front is played only when asked for: else the
// engine's own window serves it, and commands for it are refused, since
// the engine would hear nothing of them.
class HostServices final : public QDBusVirtualObject
{
    Q_OBJECT

public:
    HostServices(const QDBusConnection &connection, QTextStream &out, bool playsPanelFront);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

    // "emit <service> <signal> [arguments]": sends the service's signal with
    // the arguments read by its signature (b: true/false/1/0, i, u, s).
    // Returns what to print: the signal sent, or what was wrong.
    // "answer <service> <method> ok|error": from now on the method's calls
    // are answered as usual, or refused with an error.
    // "cardwrite <integer> [<milliseconds>]|never": how the RFID reader
    // answers a card write.
    // "help": every command and every signal, with its arguments.
    QString runCommand(const QStringList &words);

    static QString help();

private:
    static QString refusalKey(const HostService &service, const HostMember &method);
    // The service by the name a command gives, or null and what was wrong:
    // no such service, or one that is not played.
    const HostService *playedService(const QString &name, QString *error) const;
    QString setAnswer(const QStringList &words);
    // "repeat <count> <milliseconds> emit ...": the emission again and
    // again, on a timer of its own.
    QString repeat(const QStringList &words);
    // The signal "emit <service> <signal> [arguments]" asks for, or an empty
    // message and what was wrong.
    QDBusMessage signalMessage(const QStringList &words, QString *error) const;
    QString emitSignal(const QDBusMessage &message, const QStringList &words);

    static constexpr int MostRepeats = 100000;
    static constexpr int LongestRepeatInterval = 60000;
    void sendCardWriteResult(int result);

    QDBusConnection m_connection;
    // "<service> <method>" of the methods answered with an error.
    QSet<QString> m_refused;
    QTextStream &m_out;
    CardWriteAnswer m_cardWrite;
    const bool m_playsPanelFront;
};
