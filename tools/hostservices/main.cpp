// Plays the panel host's D-Bus services on the session bus: prints every
// call the engine makes to them and sends their signals when told to on
// standard input ("emit svc.swiss silentStatus true"; "help" lists them).
// Prints "ready" once it owns every service name; "quit" stops it. With
// --frontpanel=<port> it also plays the panel front of the engine on that
// port, which then finds the name taken and serves none of its own.
#include "HostServiceTable.h"
#include "HostServices.h"
#include "common/StandardInputLines.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QRegularExpression>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);

    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        err << "hostservices: no session bus: " << bus.lastError().message() << Qt::endl;
        return 1;
    }
    const QRegularExpression frontPanelOption(QStringLiteral("^--frontpanel=([0-9]{1,5})$"));
    QString enginePort;
    for (const QString &argument : application.arguments().mid(1)) {
        const QRegularExpressionMatch match = frontPanelOption.match(argument);
        if (!match.hasMatch() || match.captured(1).toUInt() > 65535) {
            err << "hostservices: unknown argument " << argument << " (--frontpanel=<port> only)" << Qt::endl;
            return 2;
        }
        enginePort = match.captured(1);
    }
    HostServices services(bus, out, !enginePort.isEmpty());
    if (!bus.registerVirtualObject(QStringLiteral("/"), &services)) {
        err << "hostservices: cannot serve /: " << bus.lastError().message() << Qt::endl;
        return 1;
    }
    for (const HostService &service : hostServices()) {
        if (service.perEnginePort && enginePort.isEmpty())
            continue;
        const QString name =
            QLatin1String(service.service) + (service.perEnginePort ? QStringLiteral(".p") + enginePort : QString());
        if (!bus.registerService(name)) {
            err << "hostservices: cannot own " << name << ": " << bus.lastError().message() << Qt::endl;
            return 1;
        }
    }
    out << "ready" << Qt::endl;

    // Commands come a line at a time; an input that ends (or was never
    // there, as for a background job) only ends the commands.
    bool quitting = false;
    readStandardInputLines(
        &application,
        [&](const QString &line) {
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (quitting || words.isEmpty())
                return;
            if (words.constFirst() == QLatin1String("quit")) {
                quitting = true;
                application.quit();
                return;
            }
            out << services.runCommand(words) << Qt::endl;
        },
        [] {});
    return application.exec();
}
