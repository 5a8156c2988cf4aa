/*
 * Works the single device poll screen and the infrared mode screen of one panel, choosing loops
 * and points by click and tap and then pressing the soft keys. Commands to the panel are captured
 * and compared byte for byte. The panel's answers are played in three ways: a reply signal, a poll
 * started or stopped in SingleDevicePollingHandler, and a mode written to IRserviceHandler. Both
 * handlers are shared by all tests, so init() clears them, and a state that a screen should find
 * on opening is written before opened() is called.
 */
#include "../app/StatusScreenRig.h"
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SelectorScreen.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointsSelector.h"
#include "paneldata/IRserviceHandler.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/LoopDriverRecord.h"
#include "paneldata/SingleDevicePollingHandler.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30033.h"
#include "screens/commissioning/AUK_30034.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QBitArray>
#include <QListView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Panel = 2;

// Gives the first row whose data equals the value, or -1. Data that does not convert to a number
// reads as 0, so a search for 0 could also match a row that has nothing under this role.
int rowOf(const QListView *list, int role, uint value)
{
    const QAbstractItemModel *rows = list->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(role).toUInt() == value)
            return row;
    }
    return -1;
}

// The selector's button, then its row holding the value: as a finger does.
void choose(FilterSelector *selector, int role, uint value)
{
    QTest::mouseClick(selector->button(), Qt::LeftButton);
    const int row = rowOf(listOf(selector), role, value);
    // A failure returns from choose() alone. The calling test is marked as failed and runs on with
    // nothing chosen.
    QVERIFY2(row >= 0, "no such row");
    tapRow(selector, row);
}

// An empty string stands for no selection, so a test can tell that apart from any value in the
// list.
QString chosenValue(FilterSelector *selector, int role)
{
    const QModelIndexList chosen = listOf(selector)->selectionModel()->selectedIndexes();
    return chosen.isEmpty() ? QString() : chosen.first().data(role).toString();
}

// In these tests mode 0 shows as enabled and mode 1 as disabled. The loops become set bits, so
// each number has to be below LoopBits.
void irMode(int mode, const QList<int> &loops, quint16 value = 0)
{
    QBitArray bits(IRserviceHandler::LoopBits);
    for (const int loop : loops)
        bits.setBit(loop);
    IRserviceHandler::instance()->updateMode(Panel, mode, value, bits);
}

// The status is cast without a check, which lets a test send a number that the screen has no text
// for, such as 7.
void pollReply(int status, quint32 loop)
{
    emit SyncClient::instance()->getPointManagerServices()->singlePollReplyReceived(
        SC_PointManagerSinglePollReplyPkt::StartReply,
        LkSpeak::PointManagerServices::SinglePollReplyCommandStatus(status), Panel, loop);
}

QString topPage()
{
    return PageStack::instance()->pageNames().last();
}

} // namespace

// The single device poll and the infrared service mode of panel 2, whose
// loop 1 drives loop 2 as its pair; points 5 and 7 on loop 2.
class tst_CommissioningTools : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    // Declared after the clock and reset before it in cleanup(), so that the pages go while the
    // clock they ran on still exists.
    std::unique_ptr<PageUnderPopups> m_stack;

    // Serves both screens, since each is built from the panel number alone.
    template <typename Screen> Screen *opened()
    {
        auto *screen = new Screen(Panel);
        PageStack::instance()->push(screen);
        StatusScreenRig::settle(*m_clock);
        return screen;
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        // 255 bits have the indexes 0 to 254, and a loop's bit stands at its own number. Loops 1
        // to 4 are present.
        QBitArray loops(255);
        for (const int loop : {1, 2, 3, 4})
            loops.setBit(loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
        LoopDriverRecord driver;
        // Set on the driver of loop 1, this makes loop 2 its partner. Loop 3 has no such record,
        // and enablingIr() relies on that difference.
        driver.pairing = LoopDriverRecord::PairedWithNext;
        driver.driverType = 1;
        driver.loopNumber = 1;
        LoopDriverConfiguration::instance()->addLoopDriver(Panel, driver);
        for (const quint8 point : {5, 7})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(2), ScriptedSite::record(point, 1));
        // A poll or a mode left by an earlier test would otherwise be shown by the next screen as
        // if it were running.
        SingleDevicePollingHandler::instance()->clear();
        IRserviceHandler::instance()->clear();
    }

    void cleanup()
    {
        m_stack.reset();
        // Destroys what was given to deleteLater() at once, while the clock is still there; the
        // clock goes last.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clock.reset();
    }

    // The same steps and the same expected bytes in both header layouts.
    void pollOfPoint5OnLoop2_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 0") << 0;
        QTest::newRow("layout 1") << 600;
    }

    void pollOfPoint5OnLoop2()
    {
        QFETCH(int, layout);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        auto *screen = opened<AUK_30033>();
        QCOMPARE(screen->title(), QStringLiteral("_SYSTEM_STATUS_SINGLE_DEVICE_POLL_HDR"));
        // The loop comes first: the points 5 and 7 exist on loop 2 alone.
        choose(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, 2);
        choose(screen->findChild<PointsSelector *>(), FilteredRoles::PointRole, 5);
        // The text lists the left, middle and right key, with a dash for a key that offers
        // nothing. The poll is on offer now that both a loop and a point are chosen.
        QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("-|_POLL_DEVICE_SK|-"));
        SentCommands engine;
        StatusScreenRig::clickKey(screen, "middleButton");
        // The last two bytes are the choice, loop 2 and point 5.
        QCOMPARE(engine.commands(), QStringList{"183: 03 02 05"});
        QVERIFY(asksAcknowledgement(engine.packets().first()));
        QCOMPARE(namedChild<QStackedWidget>(screen, "lists")->currentWidget()->objectName(),
                 QStringLiteral("AUK_30033::ReplyTextBackground"));

        pollReply(0, 2);
        QCOMPARE(screen->replyText(), QStringLiteral("_SINGLE_POINT_REPLY_SUCCESS_INFOMSG"));
        pollReply(2, 2);
        QCOMPARE(screen->replyText(), QStringLiteral("_SINGLE_POINT_REPLY_BUSY_INFOMSG"));
        // Neither reply may change the text: the first has a status without a text, the second is
        // for loop 3 while loop 2 is being polled.
        pollReply(7, 2);
        pollReply(0, 3);
        QCOMPARE(screen->replyText(), QStringLiteral("_SINGLE_POINT_REPLY_BUSY_INFOMSG"));

        // The panel reports the poll; ending it stops that device.
        SingleDevicePollingHandler::instance()->startPolling(Panel, 2, 5);
        QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("_END_POLLING_SK|-|-"));
        StatusScreenRig::clickKey(screen, "leftButton");
        // Ending names the loop but no point and, unlike the start, asks for no acknowledgement.
        QCOMPARE(engine.commands().last(), QStringLiteral("183: 05 02"));
        QVERIFY(!asksAcknowledgement(engine.packets().last()));
        SingleDevicePollingHandler::instance()->stopPolling(Panel);
        QVERIFY(!screen->isShowingPoll());
    }

    void runningPollIsShownAndEnded()
    {
        // Started before the screen opens, so the screen has to choose loop 2 and point 7 by
        // itself and offer the key that ends the poll.
        SingleDevicePollingHandler::instance()->startPolling(Panel, 2, 7);
        auto *screen = opened<AUK_30033>();
        QCOMPARE(chosenValue(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole), QStringLiteral("2"));
        QCOMPARE(chosenValue(screen->findChild<PointsSelector *>(), FilteredRoles::PointRole), QStringLiteral("7"));
        QVERIFY(screen->isShowingPoll());
        QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("_END_POLLING_SK|-|-"));
        SentCommands engine;
        StatusScreenRig::clickKey(screen, "leftButton");
        QCOMPARE(engine.commands(), QStringList{"183: 05 02"});
    }

    // Another loop chosen while this screen's poll runs: the poll ends
    // before the screen lets it go.
    void loopChangeEndsThePoll()
    {
        auto *screen = opened<AUK_30033>();
        auto *loops = screen->findChild<LoopFilterSelector *>();
        choose(loops, FilteredRoles::LoopRole, 2);
        choose(screen->findChild<PointsSelector *>(), FilteredRoles::PointRole, 5);
        StatusScreenRig::clickKey(screen, "middleButton");
        // Made after the poll was started, so the start command is not in the list. The handler is
        // told of no poll in this test: the screen has to go by the one it started itself.
        SentCommands engine;
        // The same loop again, as a restored selection chooses it: the poll
        // goes on.
        loops->selectLoop(2);
        QVERIFY(engine.commands().isEmpty());
        loops->selectLoop(1);
        // Loop 1 is the new choice, yet the command names loop 2, where the poll was running.
        QCOMPARE(engine.commands(), QStringList{"183: 05 02"});
    }

    void irEnabledOnLoop3_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 0") << 0;
        QTest::newRow("layout 1") << 600;
    }

    void irEnabledOnLoop3()
    {
        QFETCH(int, layout);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        // Written before the screen opens. The value 12 comes back in the second counter padded to
        // four digits, as 0012.
        irMode(0, {3}, 12);
        auto *screen = opened<AUK_30034>();
        QCOMPARE(screen->title(), QStringLiteral("_SYSTEM_STATUS_IR_LINK_HDR"));
        QCOMPARE(StatusScreenRig::paneCounter(screen->summaryPane(), 0), QStringLiteral("_ENABLED_INFOTEXT"));
        QCOMPARE(StatusScreenRig::paneCounter(screen->summaryPane(), 1), QStringLiteral("0012"));
        auto *loops = screen->findChild<LoopFilterSelector *>();
        QCOMPARE(chosenValue(loops, FilteredRoles::LoopRole), QStringLiteral("3"));
        // While the mode is on, the loop is only shown and cannot be changed.
        QVERIFY(!loops->button()->isEnabled());
        QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("_DISABLE_IR_MODE_SK|-|-"));
        SentCommands engine;
        StatusScreenRig::clickKey(screen, "leftButton");
        // To end the mode, 01 follows the 10 and both loop bytes are ff, although only loop 3 was
        // on.
        QCOMPARE(engine.commands(), QStringList{"183: 10 01 ff ff"});
        // The panel's confirmation. Only this turns the counter to disabled and frees the loop
        // button again.
        irMode(1, {});
        QCOMPARE(StatusScreenRig::paneCounter(screen->summaryPane(), 0), QStringLiteral("_DISABLED_INFOTEXT"));
        QVERIFY(loops->button()->isEnabled());
    }

    // The list has a single selection, so two loops cannot both be shown. The row with the value
    // 255, which stands for every loop, is chosen instead.
    void irOnTwoLoopsShowsAll()
    {
        irMode(0, {1, 3});
        auto *screen = opened<AUK_30034>();
        QCOMPARE(chosenValue(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole),
                 QStringLiteral("255"));
    }

    // Only a loop that drives a partner brings up the question first, and cancelling it sends
    // nothing. The third byte is the chosen loop, with 255 sent as ff.
    void enablingIr_data()
    {
        QTest::addColumn<uint>("loop");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("confirm");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("paired loop, confirmed") << 1u << true << true << QStringList{"183: 10 00 01 ff"};
        QTest::newRow("paired loop, cancelled") << 1u << true << false << QStringList{};
        QTest::newRow("loop without a pair") << 3u << false << false << QStringList{"183: 10 00 03 ff"};
        QTest::newRow("every loop") << 255u << false << false << QStringList{"183: 10 00 ff ff"};
    }

    void enablingIr()
    {
        QFETCH(uint, loop);
        QFETCH(bool, asks);
        QFETCH(bool, confirm);
        QFETCH(QStringList, sent);
        irMode(1, {});
        auto *screen = opened<AUK_30034>();
        // Nothing chosen: nothing to enable.
        QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("-|-|-"));
        choose(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, loop);
        QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("_ENABLE_IR_MODE_SK|-|-"));
        SentCommands engine;
        StatusScreenRig::clickKey(screen, "leftButton");
        // Without a question the command has already gone and the screen is still on top; with
        // one, everything waits for the popup's key.
        QCOMPARE(topPage(), QLatin1String(asks ? "AUK_40030" : "AUK_30034"));
        if (asks) {
            if (confirm)
                pressLeftKey(topPopup());
            else
                pressRightKey(topPopup());
            QCOMPARE(topPage(), QStringLiteral("AUK_30034"));
        }
        // Compared last, so that it covers both ways: the direct command, and the one that follows
        // the left key.
        QCOMPARE(engine.commands(), sent);
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("poll choosing") << "AUK_30033_choosing";
        QTest::newRow("poll reply") << "AUK_30033_reply";
        QTest::newRow("IR enabled") << "AUK_30034_enabled";
        QTest::newRow("IR disabled") << "AUK_30034_disabled";
    }

    void screenshots()
    {
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack from init() is older than the English texts, so a new one is made. Resetting
        // first keeps the two from existing together.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        if (name.startsWith(QLatin1String("AUK_30033"))) {
            auto *screen = opened<AUK_30033>();
            choose(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, 2);
            choose(screen->findChild<PointsSelector *>(), FilteredRoles::PointRole, 5);
            if (name == QLatin1String("AUK_30033_reply")) {
                StatusScreenRig::clickKey(screen, "middleButton");
                // The panel confirms the poll and then replies, so the picture shows the reply
                // text along with the key that ends the poll.
                SingleDevicePollingHandler::instance()->startPolling(Panel, 2, 5);
                pollReply(0, 2);
            }
        } else {
            irMode(name == QLatin1String("AUK_30034_enabled") ? 0 : 1, {3}, 4);
            auto *screen = opened<AUK_30034>();
            // A loop can be chosen only while the mode is off, because the loop button is disabled
            // when it is on.
            if (name == QLatin1String("AUK_30034_disabled"))
                choose(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, 2);
        }
        // Choosing and replying may have set timers going since opened() settled the screen, so it
        // settles once more before the picture is taken.
        StatusScreenRig::settle(*m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }
};

QTEST_MAIN(tst_CommissioningTools)
#include "tst_commissioningtools.moc"
