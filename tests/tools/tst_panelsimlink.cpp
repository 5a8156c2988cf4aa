#include "CommandInterpreter.h"
#include "Controller.h"
#include "ControllerLink.h"
#include "LinkFrameStream.h"
#include "SyncSession.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QtTest>

namespace {

// An engine that answers nothing and notes, per connection, the kinds of
// LkSpeak packets it received, and the fields of its engine configurations.
class SilentEngine final : public QObject
{
public:
    SilentEngine()
    {
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            QTcpSocket *socket = m_server.nextPendingConnection();
            const int connection = m_received.size();
            m_received.append(QStringList());
            m_configurations.append(QVector<QVariantMap>());
            m_sockets.append(socket);
            auto stream = std::make_shared<LinkFrameStream>();
            connect(socket, &QIODevice::readyRead, this, [this, socket, stream, connection] {
                stream->append(socket->readAll());
                while (const std::optional<LinkFrame> frame = stream->takeFrame()) {
                    const std::optional<LkMessage> message = LkSpeakCodec::decode(frame->body);
                    const PacketKind *kind = message ? LkSpeakCodec::kindOf(*message) : nullptr;
                    if (frame->channel != 1 || !kind)
                        continue;
                    m_received[connection] << QLatin1String(kind->name);
                    if (QLatin1String(kind->name) == QLatin1String("engine-configuration"))
                        m_configurations[connection]
                            << LkSpeakCodec::readPayload(*kind, message->payload).value_or(QVariantMap());
                }
            });
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    int connections() const { return m_received.size(); }
    QStringList received(int connection) const { return m_received.value(connection); }
    QVector<QVariantMap> configurations(int connection) const { return m_configurations.value(connection); }
    // The engine goes away from every connection; it listens on.
    void drop()
    {
        for (QTcpSocket *socket : qAsConst(m_sockets))
            socket->abort();
    }

private:
    QTcpServer m_server;
    QVector<QTcpSocket *> m_sockets;
    QVector<QStringList> m_received;
    QVector<QVector<QVariantMap>> m_configurations;
};

} // namespace

// The emulator's link as a controller keeps it: back by itself, and the
// engine synchronised again, after the engine went away; down for good when
// told so; commands that wait for a connection under way, or fail at once.
class tst_PanelSimLink final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void engineGoneTheLinkComesBackAndSyncs();
    void everyConnectionFirstGetsTheEngineConfiguration_data();
    void everyConnectionFirstGetsTheEngineConfiguration();
    void withoutReconnectTheLinkStaysDown_data();
    void withoutReconnectTheLinkStaysDown();
    void commandAfterReconnectReachesTheEngine();
    void controllerThatDropsTheLinkItselfSyncs_data();
    void controllerThatDropsTheLinkItselfSyncs();
    void syncWithoutEngineFailsAtOnce();
    void linkLostDuringSyncFailsAtOnce();
    void markFollowsTheCommandsBeforeIt();
    void fireStatusLeavesAtOnce();

private:
    void openAndConnect();
    // What the connection received before a supervision request sent now:
    // whatever was sent before it has arrived once it has.
    QStringList receivedBeforeAMarker(int connection);
    QStringList reportedLines() const;

    std::unique_ptr<SilentEngine> m_engine;
    std::unique_ptr<ControllerLink> m_link;
    std::unique_ptr<Controller> m_controller;
    std::unique_ptr<SyncSession> m_session;
    std::unique_ptr<CommandInterpreter> m_interpreter;
    // What the controller, the session and the interpreter said, in order.
    QStringList m_lines;
};

void tst_PanelSimLink::init()
{
    m_lines.clear();
    m_engine = std::make_unique<SilentEngine>();
    m_link = std::make_unique<ControllerLink>(QStringLiteral("127.0.0.1"), m_engine->port());
    // A short interval keeps the test quick; the default is a second.
    m_link->setReconnectInterval(20);
    m_controller = std::make_unique<Controller>(*m_link, Site::demo());
    m_session = std::make_unique<SyncSession>(*m_controller);
    m_interpreter = std::make_unique<CommandInterpreter>(*m_controller, *m_link, *m_session);
    const auto note = [this](const QString &line) { m_lines << line; };
    connect(m_controller.get(), &Controller::reported, this, note);
    connect(m_session.get(), &SyncSession::reported, this, note);
    connect(m_interpreter.get(), &CommandInterpreter::output, this, note);
}

void tst_PanelSimLink::cleanup()
{
    m_interpreter.reset();
    m_session.reset();
    m_controller.reset();
    m_link.reset();
    m_engine.reset();
}

void tst_PanelSimLink::openAndConnect()
{
    m_link->open();
    QTRY_VERIFY(m_link->isConnected());
    QTRY_COMPARE(m_engine->connections(), 1);
}

QStringList tst_PanelSimLink::receivedBeforeAMarker(int connection)
{
    const QString marker = QStringLiteral("supervision");
    if (!QTest::qWaitFor([this] { return m_link->isConnected(); }))
        return {QStringLiteral("not connected")};
    m_controller->sendSupervisionRequest();
    if (!QTest::qWaitFor([&] { return m_engine->received(connection).contains(marker); }))
        return {QStringLiteral("no marker")};
    QStringList received = m_engine->received(connection);
    received.removeAll(marker);
    return received;
}

void tst_PanelSimLink::engineGoneTheLinkComesBackAndSyncs()
{
    openAndConnect();
    m_engine->drop();
    QTRY_COMPARE(m_engine->connections(), 2);
    QTRY_VERIFY(m_engine->received(1).contains(QStringLiteral("connection-request")));
    QVERIFY2(m_lines.contains(QStringLiteral("reconnecting every 20 ms to 127.0.0.1:%1").arg(m_engine->port())),
             qPrintable(m_lines.join(QLatin1Char('\n'))));
    // The sync of the first connection was never asked for.
    QVERIFY(!m_engine->received(0).contains(QStringLiteral("connection-request")));
}

void tst_PanelSimLink::everyConnectionFirstGetsTheEngineConfiguration_data()
{
    QTest::addColumn<QString>("road");
    QTest::addColumn<int>("connection");
    QTest::addColumn<QStringList>("untold");
    const QStringList configurationOnly{QStringLiteral("engine-configuration")};
    const QStringList thenSync{QStringLiteral("engine-configuration"), QStringLiteral("connection-request")};
    QTest::newRow("the first connection") << "open" << 0 << configurationOnly;
    QTest::newRow("connect after a disconnect") << "connect" << 1 << configurationOnly;
    QTest::newRow("the engine gone, back by itself") << "engine gone" << 1 << thenSync;
    QTest::newRow("reconnect") << "reconnect" << 1 << thenSync;
    QTest::newRow("its own restart") << "restart" << 1 << thenSync;
}

// A controller tells the engine its configuration as soon as a connection
// is made, whatever made it: an engine started again and only connected to
// knows its panel and its reset codes before any event reaches it. A sync
// that follows (the engine answers nothing here) asks for the connection
// after it.
void tst_PanelSimLink::everyConnectionFirstGetsTheEngineConfiguration()
{
    QFETCH(QString, road);
    QFETCH(int, connection);
    QFETCH(QStringList, untold);
    openAndConnect();
    if (road == QLatin1String("connect")) {
        m_link->setReconnectInterval(0);
        m_interpreter->enqueue(QStringLiteral("disconnect"));
        QTRY_VERIFY(m_lines.contains(QStringLiteral("disconnected")));
        m_interpreter->enqueue(QStringLiteral("connect"));
    } else if (road == QLatin1String("engine gone")) {
        m_engine->drop();
    } else if (road == QLatin1String("reconnect")) {
        m_interpreter->enqueue(QStringLiteral("reconnect"));
    } else if (road == QLatin1String("restart")) {
        m_controller->restart(20);
    }
    QTRY_COMPARE(m_engine->connections(), connection + 1);
    QCOMPARE(receivedBeforeAMarker(connection), untold);
    const QVector<QVariantMap> configurations = m_engine->configurations(connection);
    QCOMPARE(configurations.size(), 1);
    const Site &site = m_controller->site();
    QCOMPARE(configurations.first().value(QStringLiteral("panel")).toInt(), int(site.panelNode));
    QCOMPARE(configurations.first().value(QStringLiteral("resetCode1")).toInt(), int(site.resetEventCode));
}

void tst_PanelSimLink::withoutReconnectTheLinkStaysDown_data()
{
    QTest::addColumn<bool>("engineGone");
    QTest::newRow("reconnect off, engine gone") << true;
    QTest::newRow("disconnect command") << false;
}

// No try is even planned: the link says nothing of reconnecting, and
// "connect" brings it back.
void tst_PanelSimLink::withoutReconnectTheLinkStaysDown()
{
    QFETCH(bool, engineGone);
    openAndConnect();
    if (engineGone) {
        m_link->setReconnectInterval(0);
        m_engine->drop();
    } else {
        m_interpreter->enqueue(QStringLiteral("disconnect"));
    }
    QTRY_VERIFY(m_lines.contains(QStringLiteral("disconnected")));
    QVERIFY2(!m_lines.join(QLatin1Char('\n')).contains(QStringLiteral("reconnecting")),
             qPrintable(m_lines.join(QLatin1Char('\n'))));

    m_interpreter->enqueue(QStringLiteral("connect"));
    QTRY_COMPARE(m_engine->connections(), 2);
    QTRY_VERIFY(m_link->isConnected());
    // No sync untold: the engine configuration alone, as on every connection.
    QCOMPARE(receivedBeforeAMarker(1), QStringList{QStringLiteral("engine-configuration")});
}

// "reconnect" and "sync" typed together: the sync waits for the new
// connection and runs on it.
void tst_PanelSimLink::commandAfterReconnectReachesTheEngine()
{
    openAndConnect();
    m_interpreter->enqueue(QStringLiteral("reconnect"));
    m_interpreter->enqueue(QStringLiteral("sync"));
    QTRY_COMPARE(m_engine->connections(), 2);
    QTRY_VERIFY2(m_engine->received(1).contains(QStringLiteral("connection-request")),
                 qPrintable(m_lines.join(QLatin1Char('\n'))));
    QVERIFY2(!m_lines.join(QLatin1Char('\n')).contains(QStringLiteral("not connected")),
             qPrintable(m_lines.join(QLatin1Char('\n'))));
}

void tst_PanelSimLink::controllerThatDropsTheLinkItselfSyncs_data()
{
    QTest::addColumn<QString>("road");
    QTest::newRow("its own restart") << "restart";
    QTest::newRow("reconnect") << "reconnect";
    QTest::newRow("reconnect, then a typed sync") << "reconnect+sync";
}

// A controller that drops the link itself (restarted, or told to connect
// anew) synchronises the engine once it is back, untold; a sync typed
// meanwhile joins that one rather than starting over.
void tst_PanelSimLink::controllerThatDropsTheLinkItselfSyncs()
{
    QFETCH(QString, road);
    openAndConnect();
    if (road == QLatin1String("restart")) {
        m_controller->restart(20);
    } else {
        m_interpreter->enqueue(QStringLiteral("reconnect"));
        if (road.endsWith(QLatin1String("+sync")))
            m_interpreter->enqueue(QStringLiteral("sync"));
    }
    QTRY_COMPARE(m_engine->connections(), 2);
    QTRY_VERIFY2(m_engine->received(1).contains(QStringLiteral("connection-request")),
                 qPrintable(m_lines.join(QLatin1Char('\n'))));
    QVERIFY(m_session->isRunning());
    // Whatever was sent before it has arrived once the marker has.
    m_controller->sendSupervisionRequest();
    QTRY_VERIFY(m_engine->received(1).contains(QStringLiteral("supervision")));
    QCOMPARE(m_engine->received(1).count(QStringLiteral("connection-request")), 1);
    QVERIFY(!m_engine->received(0).contains(QStringLiteral("connection-request")));
}

void tst_PanelSimLink::syncWithoutEngineFailsAtOnce()
{
    QSignalSpy finished(m_session.get(), &SyncSession::finished);
    m_interpreter->enqueue(QStringLiteral("sync"));
    QCOMPARE(m_lines, QStringList{QStringLiteral("sync failed step=connection not connected to the engine at "
                                                 "127.0.0.1:%1")
                                      .arg(m_engine->port())});
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toBool(), false);
    QVERIFY(!m_session->isRunning());
}

void tst_PanelSimLink::linkLostDuringSyncFailsAtOnce()
{
    m_link->setReconnectInterval(0);
    openAndConnect();
    QSignalSpy finished(m_session.get(), &SyncSession::finished);
    m_interpreter->enqueue(QStringLiteral("sync"));
    QTRY_VERIFY(m_engine->received(0).contains(QStringLiteral("connection-request")));
    QVERIFY(m_session->isRunning());
    m_engine->drop();
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY2(m_lines.contains(QStringLiteral("sync failed step=connection link lost")),
             qPrintable(m_lines.join(QLatin1Char('\n'))));
}

// A mark is answered once every command before it has run, those that hold
// the queue (a wait, a reconnection's try) too: the demo's terminal paces
// the lines piped into it by it. An expectation after a mark is still met by
// what the command before the mark brought.
void tst_PanelSimLink::markFollowsTheCommandsBeforeIt()
{
    connect(m_controller.get(), &Controller::reported, m_interpreter.get(), &CommandInterpreter::observe);
    openAndConnect();
    m_interpreter->enqueue(QStringLiteral("wait 300"));
    m_interpreter->enqueue(QStringLiteral("reconnect"));
    m_interpreter->enqueue(QStringLiteral("codepage 1 1252"));
    m_interpreter->enqueue(QStringLiteral("mark one"));
    QVERIFY(!m_lines.contains(QStringLiteral("mark one")));
    QTRY_VERIFY2(m_lines.contains(QStringLiteral("mark one")), qPrintable(m_lines.join(QLatin1Char('\n'))));
    const int codePage = m_lines.indexOf(QStringLiteral("codepage 1=1252 at the next connection (reconnect)"));
    QVERIFY2(codePage >= 0 && codePage < m_lines.indexOf(QStringLiteral("mark one")),
             qPrintable(m_lines.join(QLatin1Char('\n'))));
    QCOMPARE(m_engine->connections(), 2);

    QSignalSpy finished(m_interpreter.get(), &CommandInterpreter::finished);
    m_interpreter->enqueue(QStringLiteral("fire 1"));
    m_interpreter->enqueue(QStringLiteral("mark two"));
    m_interpreter->enqueue(QStringLiteral("expect high-priority sent fire=1 2000"));
    m_interpreter->enqueue(QStringLiteral("mark three"));
    QTRY_VERIFY2(m_lines.contains(QStringLiteral("mark three")), qPrintable(m_lines.join(QLatin1Char('\n'))));
    QVERIFY2(m_lines.filter(QStringLiteral("expect-failed")).isEmpty(), qPrintable(m_lines.join(QLatin1Char('\n'))));
    QCOMPARE(finished.count(), 0);
}

// A fire's statuses leave as the fire is raised, not when the event loop
// comes round to them: an emulator busy with a copy's acknowledgements would
// otherwise hold them, and a timing taken at the fire would count its wait.
// What was written is told from the event loop, as ever, so that what waits
// for room (a copy's next share) goes on, after the fire.
void tst_PanelSimLink::fireStatusLeavesAtOnce()
{
    openAndConnect();
    QSignalSpy written(m_link.get(), &ControllerLink::bytesWritten);
    m_controller->sendSupervisionRequest();
    QVERIFY(m_link->queuedBytes() > 0);

    QVERIFY(m_controller->setFire(1, true));

    QCOMPARE(m_link->queuedBytes(), 0);
    QVERIFY(m_lines.constLast().startsWith(QStringLiteral("high-priority sent fire=1 at monotonic ")));
    QCOMPARE(written.count(), 0);
    QTRY_VERIFY(m_engine->received(0).contains(QStringLiteral("high-priority")));
    QVERIFY(written.count() > 0);
}

QTEST_GUILESS_MAIN(tst_PanelSimLink)
#include "tst_panelsimlink.moc"
