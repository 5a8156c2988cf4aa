/*
 * Runs the engine and a controller emulator against each other through a local port and compares
 * what the configuration singletons then hold with the demo site. initTestCase starts the engine,
 * learns the port it listens on and points the emulator at it. Each data row clears the
 * singletons, has the emulator send the site in one layout, waits for the last panel's points and
 * compares panel by panel. The singletons belong to the whole process, so a row proves its own
 * transfer only because they are emptied first.
 */
#include "HeldPoints.h"
#include "ListeningPort.h"
#include "PanelSimProcess.h"
#include "PortArguments.h"
#include "Site.h"
#include "app/QVemoApplication.h"
#include "app/SC_App.h"
#include "core/PanelConfiguration.h"
#include "core/PointCoreConfiguration.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/SWVersions.h"

#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The point count that the wait in engineHoldsTheSite aims for.
int siteChannelPoints(const SitePanel &panel)
{
    int points = 0;
    for (const SiteChannel &channel : panel.channels)
        points += channel.points.size();
    return points;
}

// Without this the row for layout 1 could pass on what layout 0 left behind. The loop bits have a
// clearing call of their own beside clearAll.
void clearConfiguration()
{
    PointCoreConfiguration::instance()->clearPanel(255);
    PanelConfiguration::instance()->clearAll();
    LoopDriverConfiguration::instance()->clearAll();
    LoopDriverConfiguration::instance()->clearAllLoopBits();
    SWVersions::instance()->clearAll();
}

} // namespace

// The engine's link in this process, the controller emulator at the other
// end sending its demo site: the configuration singletons end up holding
// that site.
class TestConfigurationEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void engineHoldsTheSite_data();
    void engineHoldsTheSite();

private:
    void comparePanel(const SitePanel &panel);

    // Declared before the engine and so destroyed after it: the engine starts with this as its
    // working directory.
    QTemporaryDir m_dataDirectory;
    std::unique_ptr<SC_App> m_app;
    PanelSimProcess m_controller;
    const SiteConfiguration m_site = Site::demo().configuration;
};

void TestConfigurationEndToEnd::initTestCase()
{
    QVERIFY(m_dataDirectory.isValid());
    // Kept so that only the engine starts in the temporary directory; the emulator is started
    // after the return to this one.
    const QString build = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
    // Watched from here: the test library takes the messages over until then.
    ListeningPort::Watch listening;
    m_app = std::make_unique<SC_App>();
    m_app->Start();
    // Runs the event loop while polling, which gives the engine the chance to open its port; 0
    // means none has been seen yet.
    QTRY_VERIFY(listening.port() != 0);
    QVERIFY(QDir::setCurrent(build));
    QVERIFY(m_controller.start(listening.port()));
    QVERIFY(m_controller.waitForLine(QStringLiteral("connected")) >= 0);
}

void TestConfigurationEndToEnd::cleanupTestCase()
{
    m_app.reset();
}

void TestConfigurationEndToEnd::engineHoldsTheSite_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 0") << 0;
    QTest::newRow("layout 1") << 1;
}

void TestConfigurationEndToEnd::engineHoldsTheSite()
{
    QFETCH(int, layout);
    clearConfiguration();
    // Taken before the commands, so that the second row does not match the site-sent line of the
    // first.
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("layout %1").arg(layout));
    m_controller.command(QStringLiteral("site"));
    QVERIFY(m_controller.waitForLine(QStringLiteral("site-sent"), from) >= 0);

    // The emulator's line tells only that the site was sent; the engine, in this process, still
    // takes it in while the wait below runs events. The last panel's count marks the end, which
    // relies on the panels arriving in site order.
    const SitePanel &last = m_site.panels.last();
    QTRY_COMPARE_WITH_TIMEOUT(heldPoints(last.number), siteChannelPoints(last), 30000);

    QList<quint8> panels;
    for (const SitePanel &panel : m_site.panels)
        panels << panel.number;
    QCOMPARE(PanelConfiguration::instance()->panels(), panels);
    // A failed check leaves comparePanel but not this loop, so the panels after it are still
    // compared.
    for (const SitePanel &panel : m_site.panels)
        comparePanel(panel);
}

void TestConfigurationEndToEnd::comparePanel(const SitePanel &panel)
{
    const quint8 p = panel.number;
    QCOMPARE(PanelConfiguration::instance()->panelName(p, 1), panel.name1);
    QCOMPARE(PanelConfiguration::instance()->panelName(p, 2), panel.name2);
    QCOMPARE(PanelConfiguration::instance()->projectName(p), panel.projectName);
    QCOMPARE(PanelConfiguration::instance()->projectIssue(p), panel.projectIssue);
    QCOMPARE(PanelConfiguration::instance()->investigateDelay(p), panel.investigateDelay);
    QCOMPARE(PanelConfiguration::instance()->zoneLimit(p), panel.zoneLimit);

    const QBitArray loopBits = LoopDriverConfiguration::instance()->panelLoopBits(p);
    QList<int> loops;
    for (quint8 loop : panel.loops()) {
        loops << loop;
        QVERIFY(loopBits.testBit(loop));
    }
    // With each expected bit found set above, equal counts rule out a loop the site does not have.
    QCOMPARE(loopBits.count(true), loops.size());
    QCOMPARE(LoopDriverConfiguration::instance()->loopNumbers(p), loops);
    for (const SiteLoopDriver &driver : panel.loopDrivers) {
        QCOMPARE(LoopDriverConfiguration::instance()->loopPairing(p, driver.loop), driver.pairing);
        QCOMPARE(LoopDriverConfiguration::instance()->loopDriverType(p, driver.loop), driver.driverType);
    }

    for (const SiteEquipment &equipment : panel.equipment) {
        const QVector<EquipmentRecord> held =
            SWVersions::instance()->recordsOfKindAndSubKind(p, equipment.kind, equipment.subKind);
        // Several records may share kind and subkind, so one match is enough. Of the versions, the
        // number and the first one's major are compared; first() needs a site entry with at least
        // one version.
        QVERIFY(std::any_of(held.cbegin(), held.cend(), [&equipment](const EquipmentRecord &record) {
            return record.firstAddressByte == equipment.firstAddressByte
                   && record.secondAddressByte == equipment.secondAddressByte
                   && record.versions.size() == equipment.versions.size()
                   && record.versions.first().major == equipment.versions.first().major;
        }));
    }

    // Every point of the site, channel by channel, in the site's order, and
    // the zones counting them.
    QMap<quint8, int> zoneCounts;
    PointCoreIterator *iterator = PointCoreConfiguration::instance()->pointIterator(p);
    for (const SiteChannel &channel : panel.channels) {
        for (const SitePoint &point : channel.points) {
            QVERIFY(iterator->next());
            QCOMPARE(iterator->currentChannelKey(), ChannelAddress(channel.kind, channel.address, channel.number));
            QCOMPARE(*iterator->currentRecord(),
                     PointAddressKey(point.point, point.zone, point.deviceType, point.attributes, point.functionFlags,
                                     point.logicalNumber));
            // Points in zone 0 count only on channels of kind 7 or lower: one on kind 7 adds to
            // zone 0, one on kind 8 adds nothing. A point in zone 5 counts on either.
            if (point.zone != 0 || channel.kind <= 7)
                ++zoneCounts[point.zone];
        }
    }
    // The iterator must be used up here, or the engine holds points that the site lacks.
    QVERIFY(!iterator->next());
    for (auto it = zoneCounts.cbegin(); it != zoneCounts.cend(); ++it)
        QCOMPARE(int(PointCoreConfiguration::instance()->channelValue(p, it.key())), it.value());
}

int main(int argc, char **argv)
{
    // Port 0: the system chooses one nobody holds.
    PortArguments arguments(argc, argv, 0);
    // The application takes the list that PortArguments built; qExec below takes the original one,
    // so the test library's own options still work.
    QVemoApplication application(arguments.count(), arguments.values());
    TestConfigurationEndToEnd test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_configuration_e2e.moc"
