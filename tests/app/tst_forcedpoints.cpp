/*
 * Drives the forced points screen AUK_30103 through its models, its bar of keys and its filter
 * radios, and checks what it lists, shows and sends. init() lays out a scripted site with empty
 * force maps and a fresh page stack; forceTheSite() fills the maps and opened() pushes the screen.
 * The tests click child widgets and read the effect from the models, the page names or the packets
 * a spy catches on SyncClient. Each spy is made after the screen is opened, so packets sent while
 * opening don't count. Site, maps, panel options, permission check and page stack are shared
 * between tests, so init() and cleanup() must put them back.
 */
#include "../pointmodels/PointValueReplies.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/DataMapPages.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/DisablementsModelItem.h"
#include "screens/control/AUK_30103.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 InputLoop = 1;
constexpr quint8 OutputLoop = 2;
// Bits or'ed together for a point's record: an input gets 0x01 | 0x02 = 0x03, an output 0x01 |
// 0x04 = 0x05.
constexpr quint8 Configured = 0x01;
constexpr quint8 InputAttribute = 0x02;
constexpr quint8 OutputAttribute = 0x04;
// An index into the panel options, not a mask: printsOrSaves() sets this bit in an array of 8.
constexpr int PrinterOption = 4;
// init() registers and empties just these pages, so a page that forceTheSite() fills must be
// listed here too.
const int ForceMaps[] = {DataMapPages::OutputsForcedOn, DataMapPages::OutputsForcedOff, DataMapPages::InputsForcedOn,
                         DataMapPages::InputsForcedOff, DataMapPages::OutputsPulse1,    DataMapPages::OutputsPulse2};

// The map is written before the notification, so whoever handles it reads the new points. The list
// replaces the loop's earlier one: {} after {1, 2} leaves none of the two.
void setMap(int page, quint8 loop, const QList<int> &points)
{
    ScriptedSite::setLoopMap(page, Panel, loop, points);
    PointDataMapsConfiguration::instance()->notifyMapUpdated(page);
}

AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

// Counters are told apart by their order among the screen's children: 0 is inputs, 1 is outputs. A
// further AUK_90033 placed before them would shift both this and showOutputs().
QString counterOf(const AUK_30103 *screen, int index)
{
    return screen->findChildren<AUK_90033 *>().at(index)->buttonValue();
}

} // namespace

// The forced points view over panel 1: inputs 1 to 5 on loop 1, outputs 1
// to 4 on loop 2. Inputs 1 and 2 are forced on and 3 off; outputs 1 on,
// 2 into pulse 1, 3 into pulse 2 and 4 off.
class tst_ForcedPoints : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    // Made once in initTestCase() and dropped in cleanupTestCase(), so it outlives the page stack
    // of each test.
    std::unique_ptr<ArtworkDir> m_artwork;

    // The tests never delete the screen; it is used until cleanup() destroys the page stack.
    static AUK_30103 *opened()
    {
        auto *screen = new AUK_30103(3, 11, nullptr);
        PageStack::instance()->push(screen);
        return screen;
    }

    // The outputs counter doubles as the key that switches the view, so this clicks the same
    // widget that counterOf(screen, 1) reads.
    static void showOutputs(AUK_30103 *screen)
    {
        QTest::mouseClick(screen->findChildren<AUK_90033 *>().at(1), Qt::LeftButton);
    }

    // The page stack in view with a live page at its bottom; made after the
    // English texts are loaded, its pages show words.
    static void showStack()
    {
        PageStack *stack = PageStack::instance();
        stack->resize(640, 480);
        stack->show();
        stack->push(new AUK_90001A);
    }

    // No point is in two maps, so the sizes add up: 2 + 1 = 3 inputs and 1 + 1 + 1 + 1 = 4
    // outputs. Each setMap() notifies, so this may run before or after the screen is opened.
    static void forceTheSite()
    {
        setMap(DataMapPages::InputsForcedOn, InputLoop, {1, 2});
        setMap(DataMapPages::InputsForcedOff, InputLoop, {3});
        setMap(DataMapPages::OutputsForcedOn, OutputLoop, {1});
        setMap(DataMapPages::OutputsPulse1, OutputLoop, {2});
        setMap(DataMapPages::OutputsPulse2, OutputLoop, {3});
        setMap(DataMapPages::OutputsForcedOff, OutputLoop, {4});
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        // A failure here makes Qt Test skip the test functions.
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        // Five inputs but only three ever forced: a list that showed configured points instead of
        // forced ones would give 5, not 3.
        for (quint8 point = 1; point <= 5; ++point)
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(InputLoop),
                                   ScriptedSite::record(point, 1, 5, Configured | InputAttribute));
        for (quint8 point = 1; point <= 4; ++point)
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(OutputLoop),
                                   ScriptedSite::record(point, 1, 40, Configured | OutputAttribute));
        PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
        for (int page : ForceMaps) {
            // The page is registered before its maps are set, so that setMap() notifies about a
            // page already added. Emptying both loops keeps one test's forces out of the next.
            maps->addMapPage(page);
            setMap(page, InputLoop, {});
            setMap(page, OutputLoop, {});
        }
        // Every level is allowed by default; leftKeyFollowsTheValues() installs a stricter check
        // of its own.
        DisableActionRule::installPermissionCheck([](int) { return true; });
        showStack();
    }

    void cleanup()
    {
        DisableActionRule::installPermissionCheck(nullptr);
        // Takes back the printer bit printsOrSaves() may have set, which would turn the save key
        // into a print key.
        PanelConfiguration::instance()->setPanelOptions(QBitArray());
        PageStack::destroyInstance();
        // Objects given to deleteLater() go only when these events are delivered; sending them
        // here ends them before the next init().
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase() { m_artwork.reset(); }

    void emptyListsOfferNothing()
    {
        AUK_30103 *screen = opened();
        QCOMPARE(screen->inputsModel()->rowCount(), 0);
        QVERIFY(!barOf(screen)->leftButtonEnabled());
        QVERIFY(!screen->hasActiveConditions());
        QCOMPARE(counterOf(screen, 0), QStringLiteral("0"));
        // Nothing centred: neither key sends.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        screen->executeAction();
        QTest::mouseClick(namedChild(barOf(screen), "middleButton"), Qt::LeftButton);
        QVERIFY(lkSpeakSent(packets).isEmpty());
        // No popup was pushed either: the screen is still the last page.
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30103"));
    }

    // The lists follow the maps; the outputs counter counts every forced
    // output whatever the filter.
    void listsFollowTheMaps()
    {
        // Opened while the maps are empty, so the rows below can only come from the notifications.
        AUK_30103 *screen = opened();
        // The testers watch each model while it changes and report a broken row signal or index as
        // a test failure.
        QAbstractItemModelTester inputs(screen->inputsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester outputs(screen->outputsModel(),
                                         QAbstractItemModelTester::FailureReportingMode::QtTest);
        forceTheSite();
        QCOMPARE(screen->inputsModel()->rowCount(), 3);
        QCOMPARE(counterOf(screen, 0), QStringLiteral("3"));
        QCOMPARE(screen->outputsModel()->rowCount(), 4);
        QCOMPARE(counterOf(screen, 1), QStringLiteral("4"));
        QVERIFY(screen->hasActiveConditions());

        showOutputs(screen);
        QTest::mouseClick(namedChild<AUK_90003>(PageStack::instance(), "p1Radio"), Qt::LeftButton);
        // Of the four outputs only point 2 is in the pulse 1 map.
        QCOMPARE(screen->outputsModel()->rowCount(), 1);
        QCOMPARE(screen->outputsModel()->index(0, 0).data(DisablementsModelItem::PointRole).toInt(), 2);
        QCOMPARE(counterOf(screen, 1), QStringLiteral("4"));

        // Takes away points 1 and 2; input 3, forced off, is the one row left.
        setMap(DataMapPages::InputsForcedOn, InputLoop, {});
        QCOMPARE(screen->inputsModel()->rowCount(), 1);
    }

    void unforceUsesTheViewsSender_data()
    {
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<QByteArray>("start");
        // Only the first four payload bytes are compared, in the spaced lower-case form toHex(' ')
        // gives. The rows differ in the second byte: 02 for inputs, 03 for outputs.
        QTest::newRow("inputs") << false << QByteArray("64 02 00 01");
        QTest::newRow("outputs") << true << QByteArray("64 03 00 01");
    }

    void unforceUsesTheViewsSender()
    {
        QFETCH(bool, outputs);
        QFETCH(QByteArray, start);
        forceTheSite();
        AUK_30103 *screen = opened();
        if (outputs)
            showOutputs(screen);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(barOf(screen), "middleButton"), Qt::LeftButton);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        const QByteArray payload = lkSpeakPayload(sent.first()).toHex(' ');
        QVERIFY2(payload.startsWith(start), payload.constData());
        // The click also brings up a popup, whose right key must lead back to the forced points
        // screen.
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40008"));
        QTest::mouseClick(namedChild(topPopup(), "rightButton"), Qt::LeftButton);
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30103"));
    }

    // The left key follows the centred card's values: a disabled input
    // offers enable, to a user who may disable.
    // A list emptied by its filter leaves no key live from the card it
    // showed before.
    void emptiedListOffersNothing()
    {
        forceTheSite();
        // Leaves outputs 1, 2 and 4, so a card can be centred now while the pulse 2 filter will
        // later match nothing.
        setMap(DataMapPages::OutputsPulse2, OutputLoop, {});
        AUK_30103 *screen = opened();
        showOutputs(screen);
        const QModelIndex card = EventsSummaryCommon::centreCard(screen->currentViewer());
        QVERIFY(card.isValid());
        screen->outputsModel()->uiItemChangedUpdate(card);
        // The reply is addressed to the point read from the centred card, so the test holds
        // whichever card that is.
        PointValueReplies::reply(
            SimplePointInfo{Panel, 12, 0, OutputLoop, quint8(card.data(DisablementsModelItem::PointRole).toUInt())},
            PointValueReplies::normalValues());
        AUK_90006 *bar = barOf(screen);
        // Both keys must be live first, or finding them dead after the filter would prove nothing.
        QVERIFY(bar->leftButtonEnabled());
        QVERIFY(bar->middleButtonEnabled());

        QTest::mouseClick(namedChild<AUK_90003>(PageStack::instance(), "p2Radio"), Qt::LeftButton);
        QCOMPARE(screen->outputsModel()->rowCount(), 0);
        QVERIFY(!bar->leftButtonEnabled());
        QVERIFY(!bar->middleButtonEnabled());
    }

    void leftKeyFollowsTheValues_data()
    {
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<quint8>("statusBits");
        QTest::addColumn<QString>("key");
        // Levels 9 and 8 sit on either side of the limit. With 9, status bit 0x04 decides between
        // enable and disable; with 8 the key is hidden, which the empty text stands for.
        QTest::newRow("disabled, level 9") << 9 << quint8(0x04) << "_ENABLE_SK";
        QTest::newRow("not disabled, level 9") << 9 << quint8(0x00) << "_DISABLE_SK";
        QTest::newRow("level 8") << 8 << quint8(0x04) << QString();
    }

    void leftKeyFollowsTheValues()
    {
        QFETCH(int, userLevel);
        QFETCH(quint8, statusBits);
        QFETCH(QString, key);
        // Replaces the allow-all check before the screen is opened. A question about level 9 gives
        // 9 >= 9, true, in the first two rows and 8 >= 9, false, in the last.
        DisableActionRule::installPermissionCheck([userLevel](int level) { return userLevel >= level; });
        forceTheSite();
        AUK_30103 *screen = opened();
        const QModelIndex card = EventsSummaryCommon::centreCard(screen->currentViewer());
        QVERIFY(card.isValid());
        screen->inputsModel()->uiItemChangedUpdate(card);
        PointValueDetails values = PointValueReplies::normalValues();
        values.statusBits = statusBits;
        const SimplePointInfo point{Panel, 12, 0, InputLoop,
                                    quint8(card.data(DisablementsModelItem::PointRole).toUInt())};
        PointValueReplies::reply(point, values);
        AUK_90006 *bar = barOf(screen);
        QCOMPARE(bar->leftButtonVisible(), !key.isEmpty());
        if (key.isEmpty())
            return;
        QVERIFY(bar->leftButtonEnabled());
        QCOMPARE(bar->leftButtonText(), key);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(bar, "leftButton"), Qt::LeftButton);
        QCOMPARE(disablementsSent(packets).size(), 1);
        // Enable goes out as function 0 and disable as 1, the opposite of the point's present
        // state; the direction is 1 for both.
        QCOMPARE(disablementsSent(packets).first().function, key == QLatin1String("_ENABLE_SK") ? 0 : 1);
        QCOMPARE(disablementsSent(packets).first().direction, 1);
    }

    void printsOrSaves_data()
    {
        QTest::addColumn<bool>("printer");
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<int>("report");
        QTest::newRow("printer, inputs") << true << false << 4;
        QTest::newRow("printer, outputs") << true << true << 5;
        // The report number is read only in the printer branch, so the 0 here is never used.
        QTest::newRow("file") << false << false << 0;
    }

    void printsOrSaves()
    {
        QFETCH(bool, printer);
        QFETCH(bool, outputs);
        QFETCH(int, report);
        ReportSetup reports(PanelConfiguration::Pdf);
        PanelConfiguration *panels = PanelConfiguration::instance();
        panels->setPrinterSelection(1, 1);
        QBitArray options(8);
        options.setBit(PrinterOption, printer);
        panels->setPanelOptions(options);
        forceTheSite();
        AUK_30103 *screen = opened();
        if (outputs)
            showOutputs(screen);
        QCOMPARE(barOf(screen)->rightButtonText(), printer ? QStringLiteral("_PRINT_SK") : QStringLiteral("_SAVE_SK"));
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(barOf(screen), "rightButton"), Qt::LeftButton);
        // Gives work waiting on the fake clock 200 turns without time passing, and deletes
        // finished objects between them. There is no early exit, so a file wrongly written in the
        // printer case has the same chance to appear.
        for (int step = 0; step < 200; ++step) {
            m_clock.advance(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QByteArrayList sent = lkSpeakSent(packets);
        if (printer) {
            // The expected packet is made by sending the same request through SyncClient. The
            // first spy catches that one too, which is why the screen's packets were copied into
            // sent beforehand.
            QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
            SyncClient::instance()->sendPrintReportForcedPoints(Panel, quint8(report));
            QCOMPARE(sent.size(), 1);
            QCOMPARE(sent, lkSpeakSent(expected));
            QVERIFY(ReportSetup::files().isEmpty());
            return;
        }
        // Without the printer the same key works locally: nothing is sent and exactly one file
        // appears.
        QVERIFY(sent.isEmpty());
        QCOMPARE(ReportSetup::files(), QStringList{QStringLiteral("TF20240807134609_0.pdf")});
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("outputs");
        QTest::newRow("inputs") << false;
        QTest::newRow("outputs") << true;
    }

    void screenshots()
    {
        QFETCH(bool, outputs);
        // Must stay alive until the shot is taken, as the pages built below take their words from
        // it.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The address texts made before in the keys' language go, as at a
        // change of language.
        PrintableAddress::instance()->clearZoneTextCache();
        // init() built its stack before the English texts were loaded. The old pages are fully
        // deleted before new ones are made.
        PageStack::destroyInstance();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        showStack();
        forceTheSite();
        AUK_30103 *screen = opened();
        if (outputs)
            showOutputs(screen);
        // Delivers queued calls first, so the shot shows the screen after its pending updates.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(
            PageStack::instance(), outputs ? QStringLiteral("AUK_30103_outputs") : QStringLiteral("AUK_30103_inputs")));
    }
};

QTEST_MAIN(tst_ForcedPoints)
#include "tst_forcedpoints.moc"
