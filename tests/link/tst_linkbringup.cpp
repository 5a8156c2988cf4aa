#include "ListeningPort.h"
#include "PacketBytes.h"
#include "PortArguments.h"
#include "app/QVemoApplication.h"
#include "app/SC_App.h"
#include "link/SC_LinkFramer.h"
#include "link/SyncClient.h"

#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <chrono>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

// A controller that connects the moment the engine listens, sends one
// heartbeat and waits for its answer. Plain sockets on a thread of its own,
// so it runs while the GUI thread is held.
class EagerController final
{
public:
    ~EagerController()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_socket >= 0)
            ::close(m_socket);
    }

    // The port is the one the link names once it listens.
    std::future<bool> start(const ListeningPort::Watch &listening)
    {
        std::future<bool> answered = m_answered.get_future();
        m_thread = std::thread([this, &listening] { m_answered.set_value(beat(listening)); });
        return answered;
    }

private:
    bool beat(const ListeningPort::Watch &listening)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (listening.port() == 0 && std::chrono::steady_clock::now() < deadline)
            ::usleep(1000);
        sockaddr_in address = {};
        address.sin_family = AF_INET;
        address.sin_port = htons(listening.port());
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        while (listening.port() != 0 && std::chrono::steady_clock::now() < deadline) {
            m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
            if (::connect(m_socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0)
                break;
            ::close(m_socket);
            m_socket = -1;
            ::usleep(1000);
        }
        if (m_socket < 0)
            return false;
        const timeval wait = {30, 0};
        ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        const QByteArray heartbeat = SC_LinkFramer::frame(0, hex("01 02"));
        char answer[64];
        return ::send(m_socket, heartbeat.constData(), size_t(heartbeat.size()), 0) == heartbeat.size()
               && ::recv(m_socket, answer, sizeof answer, 0) > 0;
    }

    std::promise<bool> m_answered;
    std::thread m_thread;
    int m_socket = -1;
};

} // namespace

// The link brought up in this process, with a controller that is quicker
// than the GUI thread.
class TestLinkBringUp final : public QObject
{
    Q_OBJECT

private slots:
    void firstHeartbeatIsHeard();
};

void TestLinkBringUp::firstHeartbeatIsHeard()
{
    QTemporaryDir dataDirectory;
    QVERIFY(dataDirectory.isValid());
    QVERIFY(QDir::setCurrent(dataDirectory.path()));

    ListeningPort::Watch listening;
    EagerController controller;
    std::future<bool> answered = controller.start(listening);
    // Runs at the event loop's first turn after the start, before anything
    // the link thread posts to the GUI thread, and holds the GUI thread
    // there until the link thread has handled the heartbeat.
    bool answeredWhileHeld = false;
    bool held = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [&] {
            answeredWhileHeld =
                answered.wait_for(std::chrono::seconds(30)) == std::future_status::ready && answered.get();
            held = true;
        },
        Qt::QueuedConnection);

    SC_App app;
    app.Start();
    QTRY_VERIFY_WITH_TIMEOUT(held, 30000);
    QVERIFY(answeredWhileHeld);
    QTRY_VERIFY_WITH_TIMEOUT(SyncClient::instance()->isLinkUp(), 30000);
    QCOMPARE(int(SyncClient::instance()->linkStatus()), 2);
}

int main(int argc, char **argv)
{
    // Port 0: the system chooses one nobody holds.
    PortArguments arguments(argc, argv, 0);
    QVemoApplication application(arguments.count(), arguments.values());
    TestLinkBringUp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_linkbringup.moc"
