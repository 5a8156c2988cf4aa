// The demo's terminal. Reads lines on standard input: the panel front's
// commands ("key RESET", "touch \"Log on\"", "type 1111", "keyswitch on",
// "stick in", "shot", "shots on", "help") are played on the simulator
// window of the engine on --port and answered on standard error, one line
// each; every other line goes on to the controller emulator, on standard
// output. Pictures are written to --shots=<folder>; --controller-log=<file>
// is the emulator's log, whose news makes a picture while shots are on.
#include "FrontDesk.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSocketNotifier>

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
        else if (argument.startsWith(QLatin1String("--controller-log=")))
            options.controllerLog = argument.section(QLatin1Char('='), 1);
        else {
            answers << "frontdesk: unknown argument " << argument
                    << " (--port=<0-65535>, --shots=<folder>, --controller-log=<file>)" << Qt::endl;
            return 2;
        }
    }
    // The engine's port setting names its window's service; an engine told
    // to listen on a port the system chooses (--port=0) serves it as "p0".
    if (!portGiven) {
        answers << "frontdesk: --port=<0-65535>, the engine's port setting, names its window" << Qt::endl;
        return 2;
    }
    FrontDesk desk(options, answers, controller);

    // The end of the input ends the terminal; the emulator reads on from
    // wherever else it reads.
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QByteArray pending;
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[4096];
        const ssize_t received = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (received <= 0) {
            input.setEnabled(false);
            application.quit();
            return;
        }
        pending.append(buffer, int(received));
        for (int end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            if (!line.trimmed().isEmpty())
                desk.take(line);
        }
    });
    return application.exec();
}
