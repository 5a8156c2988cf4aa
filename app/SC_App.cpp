#include "app/SC_App.h"

#include "app/QVemoApplication.h"
#include "core/SC_Timer.h"
#include "link/SC_Ethernet.h"
#include "link/Supervisor.h"
#include "link/SyncClient.h"
#include "paneldata/SC_PageHandlerTable.h"

#include <QDebug>
#include <QThread>

SC_App::SC_App()
    : SC_App(std::make_unique<SC_EthernetLinkLayerFactory>())
{
}

SC_App::SC_App(std::unique_ptr<SC_EthernetLinkLayerFactory> linkFactory)
    : m_linkFactory(std::move(linkFactory))
{
    m_linkFactory->setPort(SC_EthernetLinkLayerFactory::DefaultPort);
    SyncClient::instance();
}

SC_App::~SC_App()
{
    Stop();
    SyncClient::destroyInstance();
}

void SC_App::Start()
{
    if (m_linkThread) {
        qWarning() << "SC_App::Start"
                   << " The link is already started";
        return;
    }
    SyncClient *client = SyncClient::instance();
    SC_PageHandlerTable::registerWith(client);
    client->initPersistence();
    m_supervisor = new Supervisor;

    m_linkThread = new QThread;
    m_linkThread->start();
    m_linkFactory->moveToThread(m_linkThread);
    m_linkFactory->setPort(QVemoApplication::port());

    // The server listens before Started() arrives here, and a controller that
    // connects at once would find nobody to hear its first heartbeat or
    // packets. Wiring inside the emission, on the link thread, comes before
    // that thread's event loop can read the controller's first bytes.
    m_linkWiring = connect(
        m_linkFactory.get(), &SC_EthernetLinkLayerFactory::Started, client,
        [this, client] {
            client->connectLinkLayer(m_linkFactory->linkLayer());
            connect(m_linkFactory->transport(), &sc_link::Connected, client, &SyncClient::setLinkAddresses);
        },
        Qt::DirectConnection);
    // Nothing waits here for the link thread: a wait that let the event loop
    // run would take keys and touches in the middle of the start-up. A link
    // thread that comes up late still reaches the client through the wiring.
    SC_Timer *const startWatch = SC_Timer::create(this);
    startWatch->setSingleShot(true);
    connect(startWatch, &SC_Timer::timeout, this, [] {
        qWarning() << "SC_App::Start"
                   << " The link thread did not start within" << LinkStartWaitMs
                   << "ms; carrying on without the controller";
    });
    connect(m_linkFactory.get(), &SC_EthernetLinkLayerFactory::Started, startWatch, &SC_Timer::stop);
    startWatch->start(LinkStartWaitMs);
    QMetaObject::invokeMethod(m_linkFactory.get(), &SC_EthernetLinkLayerFactory::Start, Qt::QueuedConnection);
}

// The link objects are deleted on their own thread, which then ends, so
// their sockets close there. Nothing here waits for that thread without a
// bound: one that is stuck must not hold the engine's shut-down.
void SC_App::Stop()
{
    delete m_supervisor;
    m_supervisor = nullptr;
    SyncClient::instance()->stopPersistenceTimer();
    disconnect(m_linkWiring);
    if (!m_linkThread)
        return;
    SC_EthernetLinkLayerFactory *factory = m_linkFactory.get();
    QMetaObject::invokeMethod(
        factory,
        [factory] {
            factory->Stop();
            QThread::currentThread()->quit();
        },
        Qt::QueuedConnection);
    if (!m_linkThread->wait(LinkThreadStopMs)) {
        qWarning() << "SC_App::Stop"
                   << " The link thread did not end within" << LinkThreadStopMs << "ms; left running";
        // Still its thread's: deleting it here could pull it from under
        // that thread, which ends with the process.
        (void)m_linkFactory.release();
        m_linkThread = nullptr;
        return;
    }
    delete m_linkThread;
    m_linkThread = nullptr;
}
