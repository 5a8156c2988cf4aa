#include "MessageCapture.h"
#include "app/SC_App.h"
#include "link/SC_Ethernet.h"
#include "link/SC_EthernetLinkLayerFactory.h"

#include <QElapsedTimer>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// The engine's own link, on a port the system chooses.
class ChosenPortLinkFactory final : public SC_EthernetLinkLayerFactory
{
public:
    void Start() override
    {
        setPort(0);
        SC_EthernetLinkLayerFactory::Start();
    }
};

// Start returns at once; the link is up when its thread says so.
bool startLink(SC_App &app, SC_EthernetLinkLayerFactory *factory)
{
    bool started = false;
    const QMetaObject::Connection said =
        QObject::connect(factory, &SC_EthernetLinkLayerFactory::Started, &app, [&started] { started = true; });
    app.Start();
    const bool up = QTest::qWaitFor([&started] { return started; }, 30000);
    QObject::disconnect(said);
    return up;
}

} // namespace

// The link's shut-down ends in bounded time whatever its thread is doing:
// the engine's shut-down goes on past a link thread that is stuck.
class TestLinkStop final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void idleLinkThread_endsWithItsObjects();
    void stuckLinkThread_isLeftAtTheBound();

private:
    QTemporaryDir m_dataDir;
};

void TestLinkStop::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
}

void TestLinkStop::idleLinkThread_endsWithItsObjects()
{
    auto owned = std::make_unique<ChosenPortLinkFactory>();
    ChosenPortLinkFactory *factory = owned.get();
    SC_App app(std::move(owned));
    QVERIFY(startLink(app, factory));
    QVERIFY(factory->transport());
    QPointer<SC_Ethernet> transport = factory->transport();
    const QPointer<QThread> linkThread = factory->thread();
    QVERIFY(linkThread != QThread::currentThread());

    MessageCapture capture;
    app.Stop();
    // Ended, and so deleted.
    QVERIFY(!linkThread);
    QVERIFY(!transport);
    QVERIFY(!factory->linkLayer());
    QVERIFY(!capture.contains(QStringLiteral("did not end within")));
}

void TestLinkStop::stuckLinkThread_isLeftAtTheBound()
{
    auto owned = std::make_unique<ChosenPortLinkFactory>();
    ChosenPortLinkFactory *factory = owned.get();
    auto app = std::make_unique<SC_App>(std::move(owned));
    QVERIFY(startLink(*app, factory));
    QThread *linkThread = factory->thread();
    // The link thread busy with something that does not end by itself.
    QSemaphore stuck;
    QSemaphore holding;
    QMetaObject::invokeMethod(
        factory,
        [&] {
            holding.release();
            stuck.acquire();
        },
        Qt::QueuedConnection);
    QVERIFY(holding.tryAcquire(1, 30000));

    MessageCapture capture;
    QElapsedTimer stopping;
    stopping.start();
    app->Stop();
    app.reset();
    // The bound, with room for a loaded machine; not the stuck thread's time.
    QVERIFY2(stopping.elapsed() < 30000, qPrintable(QString::number(stopping.elapsed())));
    QVERIFY(capture.contains(QStringLiteral("The link thread did not end within 2000 ms; left running")));

    // Let go, the thread still takes its objects down and ends.
    stuck.release();
    QVERIFY(linkThread->wait(30000));
    QVERIFY(!factory->linkLayer());
    QVERIFY(!factory->transport());
    delete factory;
    delete linkThread;
}

QTEST_GUILESS_MAIN(TestLinkStop)
#include "tst_linkstop.moc"
