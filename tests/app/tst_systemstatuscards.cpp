/*
 * Drives the AUK_30018 screen, which shows point cards over a points model, with a scripted site
 * and a fake clock. A test pushes the screen through openCards, plays the controller's answers
 * with reply, presses the soft keys and looks at the packets SyncClient signals. Expected packets
 * come from running the sending code a second time under another spy, so bytes need spelling out
 * only where the layout itself is tested. The settings sit in shared singletons, so init() sets
 * them before each test and cleanup() takes the permission check and the page stack away again. A
 * screen has to be open before reply is called, as the reply is only a signal.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/DisablementFunctionID.h"
#include "link/PointValueDetails.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "screens/popups/AUK_40062.h"
#include "screens/status/AUK_30018.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90011.h"

#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;
constexpr int CommissioningBucket = 27;
constexpr int PrinterOption = 6;
// Fake time given to a scroll: once it has passed and the events are handled, the new card is
// centred and its values have been asked for.
constexpr int SettleMs = 3000;

// Value-record bits.
constexpr quint8 HasInput = 0x01;
constexpr quint8 HasOutput = 0x02;
// The two bits below go into statusBits and the two above into capabilityBits, so reply takes them
// as separate arguments.
constexpr quint8 InputDisabled = 0x04;
constexpr quint8 OutputDisabled = 0x08;

// The channel comes from ScriptedSite, so the cards, the replies and the expected requests all
// name a point in the same way.
SimplePointInfo loopPoint(quint8 point)
{
    const ChannelAddress channel = ScriptedSite::loop(Loop);
    return {Panel, channel.kind(), channel.number(), channel.address(), point};
}

// An empty list gives an empty vector, which opens the screen without cards. Numbers are narrowed
// to quint8 and must lie within 0 to 255.
QVector<SimplePointInfo> loopPoints(const QList<int> &numbers)
{
    QVector<SimplePointInfo> points;
    for (const int number : numbers)
        points << loopPoint(quint8(number));
    return points;
}

// The controller's point information reply.
void reply(const SimplePointInfo &point, quint8 capabilities, quint8 status)
{
    // The tests compare right after this call, so they rely on the receivers handling the signal
    // at once and not through the event queue.
    PointValueDetails values;
    values.capabilityBits = capabilities;
    values.statusBits = status;
    emit SyncClient::instance()->PointInformationValues(point, values, 0);
}

// Switches the option bit and the printer selection together. The array starts with all 16 bits
// clear, so no option but PrinterOption is ever handed over as set.
void usePrinter(bool printer)
{
    QBitArray options(16);
    options.setBit(PrinterOption, printer);
    PanelConfiguration::instance()->setPanelOptions(options);
    PanelConfiguration::instance()->setPrinterSelection(1, printer ? 1 : 0);
}

// The packets a reference request of the point sends.
QByteArrayList requestOf(int function, const SimplePointInfo &point)
{
    SC_PointsIndividual points;
    points.setPanel(point.panel);
    // The address goes before the number here, the other way round from the initialiser in
    // loopPoint.
    points.addPoint(point.channelKind, point.channelAddress, point.channelNumber, point.point);
    // A spy records only what is emitted after it was made, so it has to exist before sendPoints
    // runs.
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    AUK_40062 reference(function, false, nullptr, nullptr);
    reference.sendPoints(3, points);
    return lkSpeakSent(expected);
}

bool leftKeyEnabled(const QWidget *screen)
{
    return barOf(screen)->leftButtonEnabled();
}

} // namespace

// Qt Test calls init() and cleanup() around each data row as well, so every row starts from the
// site that init() builds.
class tst_SystemStatusCards : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    // Made once in initTestCase and held until the test object goes, so every test shares it.
    std::unique_ptr<ArtworkDir> m_artwork;

    // No test deletes the returned screen: it is handed to the page stack, which cleanup() drops.
    AUK_30018 *openCards(const QList<int> &points)
    {
        auto *screen = new AUK_30018(QStringLiteral("Points"), loopPoints(points), 0, nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    // The centred card settles, as after a scroll, and its values come.
    void settleOn(AUK_30018 *screen, int row)
    {
        // The clock has to pass the settling time before the events are handled. This leads only
        // to the request for values; a test that wants fresh ones calls reply afterwards.
        screen->cardView()->scrollToItem(row);
        m_clock.advance(SettleMs);
        settle(m_clock);
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        // A failure here makes Qt Test skip all the test functions, so none runs without the
        // artwork.
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        // The reset comes first because the points added below belong to the site it clears.
        ScriptedSite::reset();
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(0);
        config->setCurrentLang(1);
        usePrinter(false);
        // Only these three points exist on the site. Point 9, used later for a stray reply, is
        // left out.
        for (const quint8 point : {5, 6, 7})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(point, 3, 5, 0x03));
        // Allows every function, so the left key depends on the card values alone. A test about
        // rights replaces this check before it opens the screen.
        DisableActionRule::installPermissionCheck([](int) { return true; });
        showStack();
    }

    void cleanup()
    {
        // A check installed by a test must not outlast it; the next init() installs the permissive
        // one again.
        DisableActionRule::installPermissionCheck(nullptr);
        dropStack();
    }

    // Printing is expected just where there is exactly one point and a printer; two points, no
    // points or no printer make the right key save. The right key's text stands last in keys, and
    // printOrSave tells the two outcomes apart by it.
    void printOrSave_data()
    {
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("keys");
        QTest::newRow("one point, printer, layout 0") << QList<int>{5} << true << 0 << "_DISABLE_SK|-|_PRINT_SK";
        // Any layout other than 0 is compared with the payload that carries the channel kind; 600
        // is the value that selects it here.
        QTest::newRow("one point, printer, layout 1") << QList<int>{5} << true << 600 << "_DISABLE_SK|-|_PRINT_SK";
        QTest::newRow("two points, printer") << QList<int>{5, 6} << true << 0 << "_DISABLE_SK|-|_SAVE_SK";
        QTest::newRow("one point, no printer") << QList<int>{5} << false << 0 << "_DISABLE_SK|-|_SAVE_SK";
        QTest::newRow("no points") << QList<int>{} << true << 0 << "_DISABLE_SK|-|_SAVE_SK";
    }

    void printOrSave()
    {
        QFETCH(QList<int>, points);
        QFETCH(bool, printer);
        QFETCH(int, layout);
        QFETCH(QString, keys);
        // Lives to the end of the test, because the report files are listed after the key press.
        ReportSetup reports(PanelConfiguration::Csv);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        usePrinter(printer);
        AUK_30018 *screen = openCards(points);
        QCOMPARE(keyTexts(screen), keys);
        // Started after the screen has opened, so that packets sent while opening are not taken
        // for the print request.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "rightButton");
        settle(m_clock);
        const bool prints = keys.endsWith(QLatin1String("_PRINT_SK"));
        const QByteArrayList printed = lkSpeakSent(sent);
        if (prints) {
            QCOMPARE(printed.size(), 1);
            // Loop 1's point 5, the loop before the point; the channel kind
            // rides in the second header layout only.
            QCOMPARE(lkSpeakPayload(printed.first()).toHex(' '),
                     layout == 0 ? QByteArray("06 01 01 00 00 00 01 00 01 05 ff 00 00")
                                 : QByteArray("06 01 01 00 00 00 01 0c 01 05 ff 00 00"));
            // The same request sent directly must give the same bytes. Kind 12 is the 0c and 255
            // the ff in the payload above; layout 0 has 00 in the place of the kind.
            QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
            SyncClient::instance()->sendPrintReportAnalogValues(Panel, 12, Loop, 5, 255);
            QCOMPARE(printed, lkSpeakSent(expected));
            // A press that prints must not leave a saved report as well.
            QVERIFY(ReportSetup::files().isEmpty());
            return;
        }
        QVERIFY(printed.isEmpty());
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(QLatin1String("SS")), qPrintable(files.first()));
        // The report is searched for text keys and not for words, since this test loads no
        // translation.
        const QString text = ReportSetup::text(files.first());
        QVERIFY2(text.contains(QStringLiteral("_SYSTEM_STATUS_HDR")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("_SAVING_PANEL_25_CHAR 1")), qPrintable(text));
    }

    // Nothing is known of any card at first: an at-once press sends nothing,
    // whoever presses it, and so does one on an empty list.
    void leftKey_waitsForTheFirstValues_data()
    {
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("points, a user with rights") << QList<int>{5, 6} << true;
        QTest::newRow("points, a user without rights") << QList<int>{5, 6} << false;
        QTest::newRow("no points") << QList<int>{} << true;
    }

    void leftKey_waitsForTheFirstValues()
    {
        QFETCH(QList<int>, points);
        QFETCH(bool, allowed);
        // allowed is captured by value because the check stays installed until cleanup(), when the
        // locals of this function are gone.
        DisableActionRule::installPermissionCheck([allowed](int) { return allowed; });
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_30018 *screen = openCards(points);
        QVERIFY(!leftKeyEnabled(screen));
        clickKey(screen, "leftButton");
        // Called directly too, since a click on a disabled key does not get this far: the method
        // must hold back by itself.
        screen->disableEnable();
        QVERIFY(!topPopup());
        QVERIFY(disablementsSent(sent).isEmpty());
        // Values that would allow the key change nothing without rights.
        if (!points.isEmpty()) {
            reply(loopPoint(5), HasInput, 0);
            QCOMPARE(leftKeyEnabled(screen), allowed);
            screen->disableEnable();
            // With rights there is one packet for the centred point 5, not one for each of the two
            // cards.
            QCOMPARE(disablementsSent(sent).size(), allowed ? 1 : 0);
        }
    }

    // function is -1 where the key must stay off. Enabling is offered only when every part the
    // point has is disabled: capabilities 0x03 with status 0x04 still leave the output to disable,
    // while 0x03 with 0x0c give the enable key. A loop that is shut down overrides either result.
    void leftKey_byTheCentredValues_data()
    {
        QTest::addColumn<int>("capabilities");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("shutDown");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("function");
        QTest::newRow("input enabled") << int(HasInput) << 0 << "00"
                                       << "_DISABLE_SK" << int(DISABLEMENT_DISABLE);
        QTest::newRow("output enabled, input disabled") << int(HasInput | HasOutput) << int(InputDisabled) << "00"
                                                        << "_DISABLE_SK" << int(DISABLEMENT_DISABLE);
        QTest::newRow("disabled in both parts")
            << int(HasInput | HasOutput) << int(InputDisabled | OutputDisabled) << "00"
            << "_ENABLE_SK" << int(DISABLEMENT_ENABLE);
        QTest::newRow("output disabled") << int(HasOutput) << int(OutputDisabled) << "00"
                                         << "_ENABLE_SK" << int(DISABLEMENT_ENABLE);
        QTest::newRow("neither input nor output") << 0 << 0 << "00"
                                                  << "" << -1;
        QTest::newRow("loop shut down") << int(HasInput) << 0 << "01"
                                        << "" << -1;
        QTest::newRow("loop shut down, disabled")
            << int(HasInput | HasOutput) << int(InputDisabled | OutputDisabled) << "01"
            << "" << -1;
    }

    void leftKey_byTheCentredValues()
    {
        QFETCH(int, capabilities);
        QFETCH(int, status);
        QFETCH(QString, shutDown);
        QFETCH(QString, key);
        QFETCH(int, function);
        // Written before the screen opens, under the key 1|loopShtDwn for panel 1, so the state is
        // there when the first values arrive.
        ScriptedSite::setValue(CommissioningBucket, QStringLiteral("%1|loopShtDwn").arg(Panel), shutDown);
        AUK_30018 *screen = openCards({5, 6});
        reply(loopPoint(5), quint8(capabilities), quint8(status));
        QCOMPARE(leftKeyEnabled(screen), function >= 0);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "leftButton");
        // The key column is empty for these rows and is not compared.
        if (function < 0) {
            QVERIFY(!topPopup());
            QVERIFY(disablementsSent(sent).isEmpty());
            return;
        }
        QCOMPARE(barOf(screen)->leftButtonText(), key);
        QVERIFY(qobject_cast<AUK_40062 *>(topPopup()));
        // Read before requestOf runs, because sent is still listening and would record the
        // reference packet too.
        const QByteArrayList actual = lkSpeakSent(sent);
        QCOMPARE(actual, requestOf(function, loopPoint(5)));
    }

    // A moving card disables the key; it comes back with the values of the
    // card that settles, and values of any other point disable it.
    void leftKey_followsTheCards()
    {
        AUK_30018 *screen = openCards({5, 6, 7});
        QSignalSpy asked(SyncClient::instance(), &SyncClient::SendPacket);
        reply(loopPoint(5), HasInput, 0);
        QVERIFY(leftKeyEnabled(screen));
        screen->cardView()->scrollToItem(1);
        // The clock has not moved since the scroll began, so this catches the key while the card
        // is still on its way.
        QVERIFY(!leftKeyEnabled(screen));
        m_clock.advance(SettleMs);
        settle(m_clock);
        QCOMPARE(screen->cardView()->centreItemRow(), 1);
        // Settled, and its values asked for, but not yet come.
        QVERIFY(!lkSpeakSent(asked).isEmpty());
        QVERIFY(!leftKeyEnabled(screen));
        reply(loopPoint(6), HasInput | HasOutput, InputDisabled | OutputDisabled);
        QVERIFY(leftKeyEnabled(screen));
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_ENABLE_SK"));
        // Fresh values of the card left behind.
        reply(loopPoint(5), HasInput, 0);
        QVERIFY(!leftKeyEnabled(screen));
        // Back on a card whose values came before: at once on settling.
        settleOn(screen, 0);
        QCOMPARE(screen->cardView()->centreItemRow(), 0);
        QVERIFY(leftKeyEnabled(screen));
        // No reply is played after the scroll back. The text follows point 5's last values, which
        // had no disabled bit, and no longer those of point 6.
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_DISABLE_SK"));
    }

    void model_staysSoundThroughRepliesAndScrolls()
    {
        AUK_30018 *screen = openCards({5, 6, 7});
        // The tester checks the model's rules on each signal the model emits from here on, and the
        // QtTest mode turns a breach into a test failure.
        QAbstractItemModelTester tester(screen->pointsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(screen->pointsModel()->rowCount(), 3);
        QCOMPARE(screen->cardView()->itemCount(), 3);
        reply(loopPoint(5), HasInput, 0);
        settleOn(screen, 2);
        reply(loopPoint(7), HasOutput, OutputDisabled);
        // Point 9 has no card, so its values must neither add a row nor upset the three that
        // exist.
        reply(loopPoint(9), HasOutput, 0);
        QCOMPARE(screen->pointsModel()->rowCount(), 3);
    }

    // The row names are passed on as picture names, so each must be different.
    void screenshots_data()
    {
        QTest::addColumn<QList<int>>("points");
        QTest::newRow("AUK_30018_one") << QList<int>{5};
        QTest::newRow("AUK_30018_several") << QList<int>{5, 6, 7};
    }

    void screenshots()
    {
        QFETCH(QList<int>, points);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Zone texts cached by earlier tests date from before the English texts were loaded and
        // could show up in the picture.
        PrintableAddress::instance()->clearZoneTextCache();
        // The stack from init() was also built before the English texts were loaded, so a new one
        // takes its place.
        showFreshStack();
        usePrinter(true);
        // The title is looked up in the context of AUK_30016, because the screen under test is
        // given its title ready-made.
        auto *screen = new AUK_30018(QCoreApplication::translate("AUK_30016", "_SYSTEM_STATUS_POINTS_LOGTITLE"),
                                     loopPoints(points), 0, nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        // Only the centred point 5 gets a reply; the other cards of the second row are pictured
        // without one.
        reply(loopPoint(5), HasInput, 0);
        settle(m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_SystemStatusCards)
#include "tst_systemstatuscards.moc"
