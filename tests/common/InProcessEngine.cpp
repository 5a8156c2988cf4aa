#include "InProcessEngine.h"

#include "ArtworkDir.h"
#include "ListeningPort.h"
#include "PanelSimProcess.h"
#include "TestPrograms.h"
#include "app/EngineDirectories.h"
#include "app/TeskEngine.h"
#include "link/SyncClient.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Counted from the start-up's beginning, which on a busy machine has taken
// close to a minute for the sanitized engine.
constexpr int LinkTimeoutMs = 120000;

HostChild s_host;
PanelSimProcess *s_controller = nullptr;
int s_testResult = 1;
std::function<int()> s_runTests;

// Alive while the engine runs.
ListeningPort::Watch *s_listening = nullptr;

// The engine ends as a host ends it: its own handling of the request holds
// even when the start-up still runs a loop of its own.
void endEngine(int testResult)
{
    s_testResult = testResult;
    ::raise(SIGTERM);
}

// A controller emulator that ends while the tests run leaves every later
// step waiting in vain: the tests end here, saying why.
void watchController()
{
    QObject::connect(&s_controller->process(), &LineProcess::ended, [](const QString &cause) {
        qFatal("The controller emulator ended during the tests (%s); its last lines:\n%s", qPrintable(cause),
               qPrintable(s_controller->lines().mid(s_controller->lineCount() - 20).join(QLatin1Char('\n'))));
    });
}

void runTests()
{
    watchController();
    const int result = s_runTests();
    s_controller->stop();
    delete s_controller;
    s_controller = nullptr;
    endEngine(result);
}

// Each tick returns at once until the link is up, so the start-up's own
// waits go on undisturbed. The controller connects once the engine listens,
// and its heartbeat brings the link up. The tests run from the event loop,
// after the tick that saw the link come up.
void runTestsInTheEngine()
{
    if (!s_runTests)
        return;
    auto *tick = new QTimer(qApp);
    tick->setInterval(50);
    QObject::connect(tick, &QTimer::timeout, [tick] {
        static bool beaten = false;
        if (!s_controller && s_listening->port() != 0) {
            s_controller = new PanelSimProcess;
            s_controller->start(s_listening->port());
        }
        if (s_controller && !beaten && s_controller->count(QStringLiteral("connected")) > 0) {
            s_controller->command(QStringLiteral("beat 2"));
            beaten = true;
        }
        static QElapsedTimer waited;
        if (!waited.isValid())
            waited.start();
        if (!SyncClient::instance()->isLinkUp()) {
            if (waited.hasExpired(LinkTimeoutMs)) {
                qCritical() << "The panel link did not come up:"
                            << (s_controller ? s_controller->lines().join('\n')
                                             : QStringLiteral("the engine named no port it listens on"));
                tick->stop();
                endEngine(1);
            }
            return;
        }
        tick->stop();
        tick->deleteLater();
        QMetaObject::invokeMethod(qApp, &runTests, Qt::QueuedConnection);
    });
    tick->start();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(runTestsInTheEngine)

namespace InProcessEngine {

HostChild &host()
{
    return s_host;
}

PanelSimProcess &controller()
{
    return *s_controller;
}

int run(const char *testName, char *program, std::function<int()> runTests)
{
    QTemporaryDir directory(QDir::temp().filePath(QLatin1String(testName) + QLatin1String(".XXXXXX")));
    // The engine works in a data folder below its base folder, where it finds
    // the built artwork as the demo installs it, so its screens and keys have
    // their real sizes and are pressed where a user presses them.
    const QDir base(directory.filePath(EngineDirectories::baseDirectory()));
    if (!directory.isValid() || !base.mkpath(QStringLiteral("."))
        || !QFile::link(ArtworkDir::buildResources(), base.filePath(QStringLiteral("resources")))
        || !QDir::setCurrent(directory.path())) {
        std::fprintf(stderr, "%s: no working folder with the built artwork\n", testName);
        return 2;
    }
    // Port 0: the system chooses the port the engine listens on; its data
    // folder and front-panel name carry the 0.
    constexpr quint16 EnginePort = 0;
    if (!s_host.start(TestPrograms::path(QStringLiteral("tools/hostservices/hostservices")), EnginePort)) {
        std::fprintf(stderr, "the host services did not start\n");
        return 2;
    }
    s_runTests = std::move(runTests);
    std::string portOption = "--port=" + std::to_string(EnginePort);
    std::vector<char *> arguments{program, portOption.data(), nullptr};
    int engineResult = 1;
    {
        ListeningPort::Watch listening;
        s_listening = &listening;
        engineResult = teskengine_main(int(arguments.size()) - 1, arguments.data());
        s_listening = nullptr;
    }
    s_host.stop();
    // An engine that asks its host for a calibration or a firmware upgrade
    // ends well, as the program does.
    if (teskengine_exitMessage(engineResult))
        engineResult = 0;
    return s_testResult != 0 ? s_testResult : engineResult;
}

} // namespace InProcessEngine
