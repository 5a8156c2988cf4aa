#pragma once

#include "EngineProcess.h"
#include "HostServicesProcess.h"
#include "PanelSimProcess.h"

#include <QString>
#include <QStringList>

// The built engine, as an end-to-end test runs it: in a temporary directory,
// with the host-services stand-in when the test wants it and the controller
// emulator on the loopback port the engine listens on. Every step that fails
// says what did not happen, followed by what each side logged: failure().
class EndToEndRig final
{
public:
    struct Options
    {
        bool hostServices = false;
        bool controller = true;
        // True starts the engine with port 0, so that it listens on a port
        // the system chooses and no other test can hold; false leaves it on
        // its default port.
        bool portArgument = true;
        QStringList controllerArguments;
    };

    EndToEndRig();
    explicit EndToEndRig(const Options &options);
    EndToEndRig(const EndToEndRig &) = delete;
    EndToEndRig &operator=(const EndToEndRig &) = delete;

    // The engine's port setting, which names its data folder and its
    // front-panel service (0 with a port argument).
    quint16 port() const { return m_port; }
    // Where the engine listens, as it says once started; 0 before, or when
    // it cannot listen.
    quint16 listeningPort() const { return m_listeningPort; }
    // Set up the engine's directory and environment before start().
    EngineProcess &engine() { return m_engine; }
    PanelSimProcess &controller() { return m_controller; }
    HostServicesProcess &hostServices() { return m_hostServices; }

    // Starts the host services, the engine, then the controller, and waits
    // until the link is up.
    bool start();
    // Starts the engine and waits until it says where it listens (or that
    // it cannot). An engine started again listens on another port: tell a
    // running controller ("connect <listeningPort()>").
    bool startEngine();
    // Starts the engine again where it listened before, as a panel's engine
    // restarts, so that a controller trying to reconnect finds it there
    // (its port setting, and so its data folder, becomes that port). The
    // port lies free from the stop until then; the system hands out other
    // ports to those that ask for any.
    bool restartEngineOnItsPort();
    // Once the controller connects again (at or after its line 'from'):
    // waits until a heartbeat is answered and the engine reports the link up.
    bool waitForLink(int from);
    // Ends the engine as a host would; false unless it exits cleanly.
    bool stopEngine();
    // The controller, the engine (checked as stopEngine() does), then the
    // host services.
    bool stop();

    QString failure() const { return m_failure; }

private:
    bool linkUp(int from, const QString &answer);
    int linkUps();
    bool fail(const QString &what);

    const Options m_options;
    quint16 m_port;
    quint16 m_listeningPort = 0;
    // Declared in the order they start, so that they end the other way round.
    HostServicesProcess m_hostServices;
    EngineProcess m_engine;
    PanelSimProcess m_controller;
    int m_linkUps = 0;
    QString m_failure;
};
