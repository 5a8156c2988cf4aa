// The demo's terminal. Reads lines on standard input: the panel front's
// commands ("key RESET", "touch \"Log on\"", "type 1111", "keyswitch on",
// "stick in", "shot", "shots on", "help") are played on the simulator
// window of the engine on --port and answered on standard error, one line
// each; every other line goes on to the controller emulator, on standard
// output. Pictures are written to --shots=<folder>; --controller-log=<file>
// and --engine-log=<file> are the emulator's and the engine's logs, whose
// news makes a picture while shots are on. Lines piped in (not typed at a
// terminal) are taken one at a time, each once the one before has settled:
// the emulator has answered the mark passed on behind it, and the logs have
// been quiet for a second.
#include "FrontDesk.h"
#include "common/StandardInputLines.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream answers(stderr);
    QTextStream controller(stdout);

    FrontDesk::Options options;
    options.shotFolder = QStringLiteral(".");
    bool portGiven = false;
    const QRegularExpression port(QStringLiteral("^--port=([0-9]{1,5})$"));
    for (const QString &argument : application.arguments().mid(1)) {
        const QRegularExpressionMatch match = port.match(argument);
        if (match.hasMatch() && match.captured(1).toUInt() <= 65535) {
            options.port = quint16(match.captured(1).toUInt());
            portGiven = true;
        } else if (argument.startsWith(QLatin1String("--shots=")))
            options.shotFolder = argument.section(QLatin1Char('='), 1);
        else if (argument.startsWith(QLatin1String("--controller-log="))) {
            options.controllerLog = argument.section(QLatin1Char('='), 1);
            options.logs << options.controllerLog;
        } else if (argument.startsWith(QLatin1String("--engine-log=")))
            options.logs << argument.section(QLatin1Char('='), 1);
        else {
            answers << "frontdesk: " << argument
                    << " is not an argument it takes: --port=<0-65535>, --shots=<folder>, --controller-log=<file>, "
                       "--engine-log=<file>"
                    << Qt::endl;
            return 2;
        }
    }
    // The engine's port setting names its window's service; an engine told
    // to listen on a port the system chooses (--port=0) serves it as "p0".
    if (!portGiven) {
        answers << "frontdesk: --port=<0-65535> is needed: the engine's port setting names its window" << Qt::endl;
        return 2;
    }
    // A user at a terminal reads each answer before typing on; lines piped
    // in wait for those before them instead.
    options.paced = !::isatty(STDIN_FILENO);
    FrontDesk desk(options, answers, controller);

    // The end of the input ends the terminal once its last line has run;
    // the emulator reads on from wherever else it reads.
    QObject::connect(&desk, &FrontDesk::done, &application, &QCoreApplication::quit);
    readStandardInputLines(
        &application, [&desk](const QString &line) { desk.take(line); }, [&desk] { desk.endInput(); });
    return application.exec();
}
