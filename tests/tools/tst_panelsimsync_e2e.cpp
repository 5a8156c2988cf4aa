#include "ConfigurationPages.h"
#include "DemoPointTexts.h"
#include "DeviceToolPages.h"
#include "EndToEndRig.h"
#include "ServicePages.h"
#include "Site.h"
#include "StatusPages.h"
#include "TextPages.h"

#include <QtTest>

namespace {

const QString GeneratedSite = QStringLiteral("20x2x20");

int pageCount(const Site &site)
{
    return (ConfigurationPages::payloads(site.configuration, site.headerLayout)
            + TextPages::payloads(site.configuration, site.texts, site.headerLayout)
            + ServicePages::payloads(site.configuration, site.texts)
            + DeviceToolPages::payloads(site.configuration, site.headerLayout, 0) + StatusPages::payloads(site.status))
        .size();
}

// The engine writes a panel's names once they have been quiet for a moment,
// one file at a time; a loaded machine gets time to write them all.
constexpr int NamesWritten = 30000;

QByteArray fileOf(EndToEndRig &rig, quint8 panel)
{
    QFile file(QStringLiteral("%1/c:/DESKSIM/DESKSIM 3_6/data%2/strings/%3/output_%4.txt")
                   .arg(rig.engine().directory())
                   .arg(rig.port())
                   .arg(panel)
                   .arg(panel, 2, 10, QLatin1Char('0')));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

// Waits for the sync to end well; false with what the controller saw.
bool syncDone(PanelSimProcess &controller, int from, QString &failure)
{
    const int done = controller.waitForLine(QStringLiteral("sync done"), from, 120000);
    if (done >= 0 && controller.lines().at(done) == QLatin1String("sync done status=0"))
        return true;
    failure = controller.lines().mid(from).join(QLatin1Char('\n')).right(3000);
    return false;
}

} // namespace

// The controller emulator synchronises a generated site of more pages than
// its one-byte sequence numbers count, against the built engine: every page
// acknowledged and matched, the sync complete, and a timing line per step.
// Each panel's point names reach the disk once they go quiet after the sync, and an
// engine stopped while they arrive gets them again at the next sync.
class tst_PanelSimSyncEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void generatedSite_hasThePanelsLoopsAndPointsAsked();
    void wholeSyncOfMorePagesThanSequenceNumbers();
    void stopWhileNamesArriveLosesNothing();
    void restartedEngineIsSynchronisedAgain();
};

void tst_PanelSimSyncEndToEnd::generatedSite_hasThePanelsLoopsAndPointsAsked()
{
    const Site site = Site::generated(*SiteSize::parse(QStringLiteral("100x8x250")));
    QCOMPARE(site.configuration.panels.size(), 100);
    QCOMPARE(site.configuration.panels.first().number, quint8(0));
    QCOMPARE(site.configuration.panels.last().number, quint8(99));
    int points = 0;
    for (const SitePanel &panel : site.configuration.panels) {
        QCOMPARE(panel.loops().size(), 8);
        for (const SiteChannel &channel : panel.channels) {
            if (channel.kind == 12)
                points += channel.points.size();
        }
    }
    QCOMPARE(points, 200000);
    // The status pages cover every panel and the totals.
    QCOMPARE(site.status.panels.size(), 101);
}

void tst_PanelSimSyncEndToEnd::wholeSyncOfMorePagesThanSequenceNumbers()
{
    const Site site = Site::generated(*SiteSize::parse(GeneratedSite));
    const int pages = pageCount(site);
    QVERIFY2(pages > 300, qPrintable(QString::number(pages)));

    EndToEndRig::Options options;
    options.controllerArguments = QStringList{QStringLiteral("--site=") + GeneratedSite};
    EndToEndRig rig(options);
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    PanelSimProcess &controller = rig.controller();
    const int from = controller.lineCount();
    controller.command(QStringLiteral("sync"));
    QString failure;
    QVERIFY2(syncDone(controller, from, failure), qPrintable(failure));
    QCOMPARE(controller.count(QStringLiteral("ack-unexpected")), 0);
    QCOMPARE(controller.count(QStringLiteral("ack page=")), pages);
    // Every page answered, whatever its status.
    const int answered = controller.waitForLine(QStringLiteral("sync pages-acknowledged "), from, 0);
    QVERIFY(answered >= 0);
    int answers = 0;
    for (const QString &count : controller.lines().at(answered).split(QLatin1Char(' ')).mid(2))
        answers += count.section(QLatin1Char('='), 1).toInt();
    QCOMPARE(answers, pages);
    for (const char *phase : {"connection", "engine-configuration", "signatures", "pages", "complete"})
        QVERIFY2(controller.waitForLine(QStringLiteral("sync timing phase=%1 ").arg(QLatin1String(phase)), from, 0)
                     >= 0,
                 phase);
    const int total = controller.waitForLine(QStringLiteral("sync timing phase=total pages=%1 ").arg(pages), from, 0);
    QVERIFY(total >= 0);
    QVERIFY(controller.lines().at(total).contains(QRegularExpression(QStringLiteral(" bytes=[1-9][0-9]* seconds="))));

    // Every panel's names reach its file once they have gone quiet after
    // the sync.
    for (const SitePanel &panel : site.configuration.panels)
        QTRY_COMPARE_WITH_TIMEOUT(fileOf(rig, panel.number), expectedPointTextFile(panel, site.texts), NamesWritten);
    QVERIFY2(rig.stop(), qPrintable(rig.failure()));
}

// The engine stops while a panel's names arrive part by part, before they
// are written. At the next connection the engine asks for the names again
// (its configuration clears their signatures), and they all come.
void tst_PanelSimSyncEndToEnd::stopWhileNamesArriveLosesNothing()
{
    const Site site = Site::generated(*SiteSize::parse(GeneratedSite));
    const SitePanel &middle = site.configuration.panels.at(5);
    EndToEndRig::Options options;
    // The stopped engine must not be synchronised before it is told.
    options.controllerArguments =
        QStringList{QStringLiteral("--site=") + GeneratedSite, QStringLiteral("--reconnect=0")};
    EndToEndRig rig(options);
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    PanelSimProcess &controller = rig.controller();
    controller.command(QStringLiteral("sync"));
    QVERIFY(controller.waitForLine(QStringLiteral("ack page=7 panel=5 part=0 "), 0, 120000) >= 0);
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
    QVERIFY(controller.waitForLine(QStringLiteral("disconnected")) >= 0);
    QVERIFY(controller.count(QStringLiteral("sync done")) == 0);

    QVERIFY2(rig.startEngine(), qPrintable(rig.failure()));
    int from = controller.lineCount();
    controller.command(QStringLiteral("connect %1").arg(rig.listeningPort()));
    QVERIFY2(rig.waitForLink(from), qPrintable(rig.failure()));
    from = controller.lineCount();
    controller.command(QStringLiteral("sync"));
    QString failure;
    QVERIFY2(syncDone(controller, from, failure), qPrintable(failure));
    QVERIFY(controller.waitForLine(QStringLiteral("ack page=7 panel=5 part=1 "), from, 0) >= 0);
    QTRY_COMPARE_WITH_TIMEOUT(fileOf(rig, middle.number), expectedPointTextFile(middle, site.texts), NamesWritten);
    for (const SitePanel &panel : site.configuration.panels)
        QTRY_COMPARE_WITH_TIMEOUT(fileOf(rig, panel.number), expectedPointTextFile(panel, site.texts), NamesWritten);
    QVERIFY2(rig.stop(), qPrintable(rig.failure()));
}

// The engine restarts: the controller, told nothing, connects to it again
// and synchronises it, and every panel's names reach the new engine's disk.
void tst_PanelSimSyncEndToEnd::restartedEngineIsSynchronisedAgain()
{
    const QString size = QStringLiteral("3x2x10");
    const Site site = Site::generated(*SiteSize::parse(size));
    EndToEndRig::Options options;
    options.controllerArguments = QStringList{QStringLiteral("--site=") + size};
    EndToEndRig rig(options);
    QVERIFY2(rig.start(), qPrintable(rig.failure()));
    PanelSimProcess &controller = rig.controller();
    int from = controller.lineCount();
    controller.command(QStringLiteral("sync"));
    QString failure;
    QVERIFY2(syncDone(controller, from, failure), qPrintable(failure));

    from = controller.lineCount();
    QVERIFY2(rig.stopEngine(), qPrintable(rig.failure()));
    QVERIFY(controller.waitForLine(QStringLiteral("disconnected"), from) >= 0);
    QVERIFY2(rig.restartEngineOnItsPort(), qPrintable(rig.failure()));
    QVERIFY2(rig.waitForLink(from), qPrintable(rig.failure()));
    QVERIFY2(syncDone(controller, from, failure), qPrintable(failure));
    QCOMPARE(controller.count(QStringLiteral("sync done")), 2);
    QVERIFY(controller.waitForLine(QStringLiteral("reconnecting every 1000 ms to "), from, 0) >= 0);
    for (const SitePanel &panel : site.configuration.panels)
        QTRY_COMPARE_WITH_TIMEOUT(fileOf(rig, panel.number), expectedPointTextFile(panel, site.texts), NamesWritten);
    QVERIFY2(rig.stop(), qPrintable(rig.failure()));
}

QTEST_GUILESS_MAIN(tst_PanelSimSyncEndToEnd)
#include "tst_panelsimsync_e2e.moc"
