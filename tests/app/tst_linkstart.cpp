/*
 * Starts the application object with a link that never reports itself started, and steps a fake
 * clock up to the wait limit. The captured messages show that the warning comes at the limit and
 * not a millisecond sooner.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "app/SC_App.h"
#include "link/SC_EthernetLinkLayerFactory.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A link thread whose transport never comes up: Started() never arrives.
class NeverStartingLinkFactory final : public SC_EthernetLinkLayerFactory
{
public:
    void Start() override { }
};

} // namespace

class TestLinkStart final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void linkThatNeverStarts_isGivenUpAtTheBound();

private:
    QTemporaryDir m_dataDir;
};

void TestLinkStart::initTestCase()
{
    QVERIFY(m_dataDir.isValid());
    // Relative paths now resolve inside the temporary directory.
    QVERIFY(QDir::setCurrent(m_dataDir.path()));
}

void TestLinkStart::linkThatNeverStarts_isGivenUpAtTheBound()
{
    FakeClock clock;
    MessageCapture capture;
    SC_App app(std::make_unique<NeverStartingLinkFactory>());
    const QString warning = QStringLiteral("did not start within");
    // A key pressed while the engine starts its link waits its turn.
    bool ranDuringStart = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ranDuringStart] { ranDuringStart = true; }, Qt::QueuedConnection);

    // The call queued above is still pending when Start returns, which shows that Start does not
    // process events while the link comes up.
    app.Start();

    QVERIFY(!ranDuringStart);
    // Stops one millisecond short of the limit; the next advance lands exactly on it.
    clock.advance(SC_App::LinkStartWaitMs - 1);
    QVERIFY(!capture.contains(warning));
    clock.advance(1);
    QVERIFY(capture.contains(QStringLiteral("SC_App::Start")));
    QVERIFY(capture.contains(warning));
}

QTEST_GUILESS_MAIN(TestLinkStart)
#include "tst_linkstart.moc"
