/*
 * Follows a loop calibration from the choice of panel to the popup that tells its outcome, against
 * a scripted site of four panels and nine loops. Tests tap rows and press bar keys, then read the
 * request from the SendPacket signal. The panel's reply is played by emitting the client's reply
 * signal, after which the popup on top of the page stack should show the matching kind. Site data,
 * versions and loop drivers sit in shared instances, so init sets them up before each case opens a
 * screen.
 */
#include "AnimationClock.h"
#include "ListScreenSite.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "ScreenTaps.h"
#include "ScriptedSite.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/TeskGlobalConfig.h"
#include "link/sc_LkPointManagerServices.h"
#include "link/SyncClient.h"
#include "listscreens/PanelSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/SWVersions.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30104.h"
#include "screens/commissioning/AUK_30105.h"
#include "screens/popups/AUK_40031.h"
#include "widgets/AUK_90048.h"

#include <QListView>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ScreenTaps;

namespace {

// Holds the loop states. buildLoops fills it, and a later change to one entry makes the open
// screen rebuild its list.
constexpr int LoopStatusBucket = 148;
constexpr quint8 Panel = 1;

// Loops 1 and 2 driven as a pair, loops 3 to 8 and 32 alone; a few with a
// calibration state, loop 4 in calibration fault.
void buildLoops()
{
    LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    // Indexed by loop number, so loop 32 is bit 32 here, though it is the 32nd bit, counted from
    // 1, in the request packet.
    QBitArray bits(255);
    for (const int loop : {1, 2, 3, 4, 5, 6, 7, 8, 32}) {
        bits.setBit(loop);
        // A new record for each loop, so no field carries over from the loop before.
        LoopDriverRecord record;
        record.loopNumber = loop;
        record.driverType = 3;
        // The pair is described from both ends: loop 1 points forward and loop 2 points back.
        // Every other loop gets 0 and stands alone.
        record.pairing = loop == 1 ? LoopDriverRecord::PairedWithNext
                         : loop == 2 ? LoopDriverRecord::PairedWithPrevious
                                     : 0;
        drivers->addLoopDriver(Panel, record);
    }
    drivers->setPanelLoopBits(Panel, bits);
    // Loops 5 to 8 and 32 get no state from this table. The leading 9 marks the fault on loop 4;
    // the test of new loop states gives loop 5 a 9 as well.
    const QPair<int, const char *> states[] = {{1, "1|2|0|0"}, {2, "1|1|0|0"}, {3, "1|2|0|0"}, {4, "9|2|0|0"}};
    for (const auto &state : states)
        ScriptedSite::setValue(LoopStatusBucket, BucketKeys::loopStatusKey(Panel, unsigned(state.first)),
                               QLatin1String(state.second));
}

QListView *calibrationList(AUK_30105 *screen)
{
    return screen->viewer()->list()->listView();
}

// Finds a row by the loop number under role 38, because row and loop numbers drift apart: a pair
// shares a row, and the loops jump from 8 to 32. Gives -1 when no row carries the number.
int rowOfLoop(AUK_30105 *screen, int loop)
{
    const QAbstractItemModel *rows = screen->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(38).toInt() == loop)
            return row;
    }
    return -1;
}

} // namespace

// The panel choice for loop calibration and the sounder auto-test, and the
// loop calibration screen with its request and the popup of its outcome.
class tst_LoopCalibration : public WidgetTest
{
    Q_OBJECT

private:
    // Declared before the page stack, so the stack is destroyed first if both are still there at
    // the end, the same order as in cleanup.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // Opens a screen with the test's own clock, so it can be used once init has made that clock.
    template <typename Screen, typename... Args> Screen *opened(Args... args)
    {
        return openScreen<Screen>(*m_clock, args...);
    }

    AUK_30105 *calibrationScreen() { return opened<AUK_30105>(3, 11, Panel); }

    // Checks the loops' rows and presses Calibrate: what went out.
    QByteArrayList calibrate(AUK_30105 *screen, const QList<int> &loops)
    {
        // A tap toggles the row, so a loop that is already checked would be unchecked. With an
        // empty list the key is pressed on the checks as they stand.
        for (const int loop : loops)
            tapRow(*m_clock, calibrationList(screen), rowOfLoop(screen, loop));
        // Starts listening after the rows are tapped, so it records just what the key press sends.
        QSignalSpy sent(SyncClient::instance()->getPointManagerServices(), &sc_LkPointManagerServices::SendPacket);
        pressKey(screen, "leftButton");
        return lkSpeakSent(sent);
    }

    // Null when the top popup is of another class, so a test may dereference it only while it
    // expects this popup to be up.
    static AUK_40031 *shownPopup() { return qobject_cast<AUK_40031 *>(topPopup()); }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({1, 2, 3, 4});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        // The third argument is the equipment type: panels 2, 3 and 4 get types 1, 5 and 6. That
        // is why calibration offers panels 1 and 4, while the sounder auto-test offers all four.
        SWVersions::instance()->addEquipment(2, 1, 1, 0, 0, {});
        SWVersions::instance()->addEquipment(3, 1, 5, 0, 0, {});
        SWVersions::instance()->addEquipment(4, 1, 6, 0, 0, {});
        buildLoops();
    }

    void cleanup()
    {
        // The pages go before the clock they were opened with.
        m_stack.reset();
        m_clock.reset();
        ListScreenSite::build({});
    }

    // The last column is the page name expected on top once View has been pressed.
    void panelChoice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<uint>>("panels");
        QTest::addColumn<QString>("opens");
        QTest::newRow("loop calibration") << int(AUK_30104::LoopCalibrationMode) << QList<uint>{1, 4}
                                          << QStringLiteral("AUK_30105");
        QTest::newRow("sounder auto-test") << int(AUK_30104::SounderAutoTestMode) << QList<uint>{1, 2, 3, 4}
                                           << QStringLiteral("AUK_30106");
    }

    // Panels of equipment types 1 and 5 cannot calibrate loops but have
    // sounders; the first panel is chosen at once, View opens the tool.
    void panelChoice()
    {
        QFETCH(int, mode);
        QFETCH(QList<uint>, panels);
        QFETCH(QString, opens);
        auto *screen = opened<AUK_30104>(mode);
        PanelSelector *selector = screen->panelSelector();
        // The selector's editor is the list itself, so the rows are read as the operator sees
        // them, in screen order.
        QListView *list = qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
        QList<uint> listed;
        for (int row = 0; row < list->model()->rowCount(); ++row)
            listed << list->model()->index(row, 0).data(FilteredRoles::PanelRole).toUInt();
        QCOMPARE(listed, panels);
        // selectedPanel reports through its return value whether there is a choice and writes the
        // panel into the argument. 0 is none of the listed panels, so an untouched variable would
        // fail the comparison.
        quint8 chosen = 0;
        QVERIFY(selector->selectedPanel(&chosen));
        QCOMPARE(int(chosen), int(panels.first()));
        QVERIFY(barOf(screen)->leftButtonVisible());
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_VIEW_SK"));
        pressKey(screen, "leftButton");
        QCOMPARE(topPageName(), opens);
    }

    // A pair row asks for both its loops and counts two: only a reply that
    // started two says initiated; loop 32 is the top bit of the last byte.
    void calibrationRequest_data()
    {
        // loopBytes is the hex of four bytes, lowest loops first, with loop n at bit n-1. Loops 3
        // and 32 give 04 in the first byte and 80 in the fourth. Loops 5, 6 and 8 give 10 + 20 +
        // 80 = b0, and the pair adds 03, making b3; that asks for five loops, so five started
        // counts as initiated. A status of 1 gives "unable" even when the count matches.
        QTest::addColumn<QList<int>>("loops");
        QTest::addColumn<QByteArray>("loopBytes");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("started");
        QTest::addColumn<int>("kind");
        QTest::newRow("pair, both started") << QList<int>{1} << QByteArray("03000000") << 0 << 2
                                            << int(AUK_30105::InitiatedKind);
        QTest::newRow("pair, one started") << QList<int>{1} << QByteArray("03000000") << 0 << 1
                                           << int(AUK_30105::UnableKind);
        QTest::newRow("none started") << QList<int>{3, 32} << QByteArray("04000080") << 0 << 0
                                      << int(AUK_30105::FailedKind);
        QTest::newRow("refused with a count") << QList<int>{3, 32} << QByteArray("04000080") << 1 << 2
                                              << int(AUK_30105::UnableKind);
        QTest::newRow("flags 0xB2") << QList<int>{5, 6, 8, 1} << QByteArray("b3000000") << 0 << 5
                                    << int(AUK_30105::InitiatedKind);
    }

    // Checks the packet first, then the popup before the reply, after it and after a stray second
    // reply, and last that closing the popup leads back to the screen.
    void calibrationRequest()
    {
        QFETCH(QList<int>, loops);
        QFETCH(QByteArray, loopBytes);
        QFETCH(int, status);
        QFETCH(int, started);
        QFETCH(int, kind);
        AUK_30105 *screen = calibrationScreen();
        const QByteArrayList sent = calibrate(screen, loops);
        QCOMPARE(sent.size(), 1);
        const QByteArray packet = sent.first();
        // The casts matter: a plain char may be signed, and 0xb2 would then compare as a negative
        // number.
        QCOMPARE(quint8(packet.at(4)), Panel);
        QCOMPARE(quint8(packet.at(6)), quint8(183));
        QCOMPARE(quint8(packet.at(12)), quint8(0xb2));
        // toHex writes lowercase digits, so the expected bytes in the data rows must be lowercase
        // too.
        QCOMPARE(lkSpeakPayload(packet).toHex(), QByteArray("1f0120") + loopBytes);
        // The popup opens as initiated before any answer has come; the reply then keeps or changes
        // that kind.
        QCOMPARE(shownPopup()->kind(), int(AUK_30105::InitiatedKind));
        emit SyncClient::instance()->lkSpeakStandardPktReply(eStandardReplyStatus(status), started);
        QCOMPARE(shownPopup()->kind(), kind);
        // The wait is over: the reply to another command leaves the outcome.
        emit SyncClient::instance()->lkSpeakStandardPktReply(STANDARD_REPLY_OK, 7);
        QCOMPARE(shownPopup()->kind(), kind);
        pressRightKey(shownPopup());
        QCOMPARE(topPageName(), QStringLiteral("AUK_30105"));
    }

    // The key shows only with checked loops; new loop states rebuild the
    // list, which drops the checks and the key.
    void calibrateKeyFollowsTheChecks()
    {
        AUK_30105 *screen = calibrationScreen();
        QVERIFY(!barOf(screen)->leftButtonVisible());
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_CALIBRATE_SK"));
        // The first tap checks loop 3 and shows the key; the second tap unchecks it and hides the
        // key.
        tapRow(*m_clock, calibrationList(screen), rowOfLoop(screen, 3));
        QVERIFY(barOf(screen)->leftButtonVisible());
        tapRow(*m_clock, calibrationList(screen), rowOfLoop(screen, 3));
        QVERIFY(!barOf(screen)->leftButtonVisible());
        tapRow(*m_clock, calibrationList(screen), rowOfLoop(screen, 5));
        QVERIFY(barOf(screen)->leftButtonVisible());
        // Unlike a plain setValue, this also tells the open screen about the new state.
        ScriptedSite::setValueAndNotify(LoopStatusBucket, BucketKeys::loopStatusKey(Panel, 5),
                                        QStringLiteral("9|0|0|0"));
        QVERIFY(!calibrationList(screen)->selectionModel()->hasSelection());
        QVERIFY(!barOf(screen)->leftButtonVisible());
        // The row is looked up again, not remembered, because the rebuild made the list anew.
        QCOMPARE(screen->model()->index(rowOfLoop(screen, 5), 0).data(137).toInt(), 5);
    }

    // A reply after the popup has gone, or after another took its place,
    // leaves every popup as it is.
    void lateReplyTouchesNoPopup()
    {
        AUK_30105 *screen = calibrationScreen();
        calibrate(screen, {3});
        // Closes the popup before the reply arrives. The reply below reports no loop started and
        // must not bring a popup back.
        pressRightKey(shownPopup());
        QCOMPARE(topPageName(), QStringLiteral("AUK_30105"));
        emit SyncClient::instance()->lkSpeakStandardPktReply(STANDARD_REPLY_OK, 0);
        QCOMPARE(topPageName(), QStringLiteral("AUK_30105"));

        // Loop 3 is still checked: Calibrate again.
        calibrate(screen, {});
        // Kept so that exactly this popup can be removed, this time through the stack and not by
        // its key.
        AUK_40031 *first = shownPopup();
        PageStack::instance()->remove(first);
        // Same class and same kind as the popup the request opened. Code that passed the reply to
        // whatever popup is on top would turn this one into FailedKind, since the reply says 0
        // started.
        auto *other = new AUK_40031(AUK_30105::InitiatedKind, true, nullptr);
        PageStack::instance()->push(other);
        emit SyncClient::instance()->lkSpeakStandardPktReply(STANDARD_REPLY_OK, 0);
        QCOMPARE(other->kind(), int(AUK_30105::InitiatedKind));
    }

    // The bar's scroll keys move the list, each enabled while the list can
    // move its way.
    void scrollKeysMoveTheList()
    {
        AnimationClock animation;
        AUK_30105 *screen = calibrationScreen();
        QListView *list = calibrationList(screen);
        // The scroll bar has no usable range until the list is laid out, so pending events and the
        // layout are forced first. The signal that follows makes the bar's keys take up that
        // range.
        QCoreApplication::sendPostedEvents();
        list->doItemsLayout();
        emit screen->viewer()->updateScrollBarButtons();
        QVERIFY(barOf(screen)->downScrollButtonEnabled());
        QVERIFY(!barOf(screen)->upScrollButtonEnabled());
        // The test asks only for a move downwards, not for a certain step, so it compares with the
        // position before the key press.
        const int before = list->verticalScrollBar()->value();
        pressKey(screen, "scrollDownButton");
        // The scrolling is animated, so the position is read after time has been moved on.
        animation.advance(1000);
        QVERIFY(list->verticalScrollBar()->value() > before);
        QVERIFY(barOf(screen)->upScrollButtonEnabled());
    }

    // Each name serves as the data tag, as the branch to take and as the name of the saved
    // picture.
    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("AUK_30104_calibration") << QStringLiteral("AUK_30104_calibration");
        QTest::newRow("AUK_30104_autotest") << QStringLiteral("AUK_30104_autotest");
        QTest::newRow("AUK_30105") << QStringLiteral("AUK_30105");
        QTest::newRow("AUK_40031_13") << QStringLiteral("AUK_40031_13");
        QTest::newRow("AUK_40031_14") << QStringLiteral("AUK_40031_14");
        QTest::newRow("AUK_40031_15") << QStringLiteral("AUK_40031_15");
    }

    void screenshots()
    {
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack from init was built before the English texts were loaded. It is destroyed
        // before the new one is made, so the window never holds two.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        if (name == QLatin1String("AUK_30104_calibration")) {
            opened<AUK_30104>(int(AUK_30104::LoopCalibrationMode));
        } else if (name == QLatin1String("AUK_30104_autotest")) {
            opened<AUK_30104>(int(AUK_30104::SounderAutoTestMode));
        } else {
            AUK_30105 *screen = calibrationScreen();
            if (name == QLatin1String("AUK_30105")) {
                tapRow(*m_clock, calibrationList(screen), rowOfLoop(screen, 1));
            } else {
                calibrate(screen, {1});
                // Loop 1 brings its pair partner, so two loops are asked for: 2 started gives the
                // initiated popup, 0 the failed one and 1 the unable one.
                const int started = name.endsWith(QLatin1String("13")) ? 2 : name.endsWith(QLatin1String("14")) ? 0 : 1;
                emit SyncClient::instance()->lkSpeakStandardPktReply(STANDARD_REPLY_OK, started);
            }
        }
        // Delivers just the queued slot calls, so that updates still waiting are in the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // The whole page stack is checked and saved, not the screen alone, so a popup above it is
        // covered as well.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }
};

// Runs init and cleanup around every data row of the slots above.
QTEST_MAIN(tst_LoopCalibration)
#include "tst_loopcalibration.moc"
