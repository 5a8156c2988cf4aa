#pragma once

#include "LogGrowth.h"
#include "ShotFolder.h"
#include "WindowHand.h"

#include <QObject>
#include <QTextStream>
#include <QTimer>

class LineSettling;

// The demo's terminal: each line that names a command of the panel front
// (a key, a touch of the screen, the key switch, the stick, a picture) is
// carried out by a hand at the engine's simulator window and answered on
// one line, as is an empty one; every other line is the controller
// emulator's and passes on to it unchanged. "help" lists the front's
// commands and passes on too. Lines piped in are taken one at a time, each
// once the one before has settled, as a user typing them would wait.
class FrontDesk final : public QObject
{
    Q_OBJECT

public:
    struct Options
    {
        quint16 port = 0;
        QString shotFolder;
        // The programs' logs (the emulator's, the engine's), whose growth
        // says that the screen may change: a picture follows once they are
        // quiet, while shots are on, whether a line was typed or not.
        QStringList logs;
        // The emulator's log among them, where it answers marks.
        QString controllerLog;
        // Whether each line waits until the one before has settled (input
        // piped in); it does only where the emulator's log is known.
        bool paced = false;
    };

    FrontDesk(const Options &options, QTextStream &answers, QTextStream &controller, QObject *parent = nullptr);

    // A line of the input: carried out at once, or once those before it
    // have settled.
    void take(const QString &line);
    // The input has ended: done() follows once every line of it has.
    void endInput();

    static QStringList help();

signals:
    void done();

private:
    struct Command;
    static const Command commands[];

    void runPending();
    // Whether the line run last has yet to settle.
    bool settling() const;
    // Whether any of it went to the emulator.
    bool carryOut(const QString &line);
    void passOn(const QString &line);

    QString pressKey(const QString &arguments);
    QString touch(const QString &arguments);
    QString press(const QString &arguments);
    QString release(const QString &arguments);
    QString type(const QString &arguments);
    QString turnKeySwitch(const QString &arguments);
    QString plugStick(const QString &arguments);
    QString takeShot(const QString &arguments);
    QString switchShots(const QString &arguments);
    QString listCommands(const QString &arguments);

    // How a finger reaches the screen: a touch taps it, a press stays.
    struct Reach
    {
        const char *verb;
        const char *done;
        std::optional<bool> (WindowHand::*atPoint)(int x, int y);
        std::optional<int> (WindowHand::*onText)(const QString &text);
    };
    static const Reach tapping;
    static const Reach holding;
    QString reach(const Reach &way, const QString &arguments);
    QString reachText(const Reach &way, const QString &text);
    QString pressKeyDown(const QString &key);
    // Why a touch by the words was not made: no button ('kind') or several
    // show them.
    static QString notOneButton(int places, const QString &kind, const QString &shown, const char *verb = "touch");
    // The answer to a picture written to the path, or not written.
    QString written(const QString &path) const;
    // A switch of two positions (the key switch, the stick): the answer
    // says whether it moved or already was so.
    struct TwoWays
    {
        const char *on;
        const char *off;
    };
    QString switchOver(const char *command, const QString &arguments, const TwoWays &ways,
                       std::optional<bool> (WindowHand::*change)(bool));
    void screenMayChange();
    void shootWhenChanged();

    WindowHand m_hand;
    ShotFolder m_shots;
    LogGrowth m_logs;
    QTextStream &m_answers;
    QTextStream &m_controller;
    bool m_shotsOn = false;
    QTimer m_quiet;
    QStringList m_pending;
    // Null when lines run as they come.
    LineSettling *m_settling = nullptr;
    int m_marks = 0;
    bool m_passedOn = false;
    bool m_inputEnded = false;
};
