/*
 * Drives the page for shutting loops down and restarting them, from the outside: keys and rows are
 * clicked, the outgoing commands are recorded, and the panel's answer is played back in two ways.
 * One is a reply packet emitted on SyncClient, the other is the loop bits rewritten in
 * ScriptedSite and notified. A busy reply ends the operation at once, while success waits for the
 * bits, so the tests check the top of PageStack between the steps. The fake clock and the page
 * stack made in init() must exist before opened() is called.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SelectorScreen.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "link/LoopShutdownRestartReply.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30032.h"
#include "screens/commissioning/LoopShutdownExecutor.h"
#include "screens/popups/AUK_40059.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/FilterButton.h"

#include <QBitArray>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// The site, the global configuration, the driver's loop bits and the page must all be given this
// same number, since the bits are stored under a key made from it.
constexpr quint8 Panel = 2;

// The shut-down loops, as the commissioning page's loop bits.
void shutDown(const QList<int> &loops, bool tell = true)
{
    // The position in the string is the loop number itself, so loop 2 alone gives "00100..." and
    // position 0 stands for no loop used here. With 33 characters the loops passed in must lie
    // between 0 and 32.
    QString bits(33, QLatin1Char('0'));
    for (const int loop : loops)
        bits[loop] = QLatin1Char('1');
    // The value replaces the whole string, so a caller lists the loops that are still shut down,
    // not those that changed: after {1, 2, 3}, passing {2, 3} means that loop 1 is back. With tell
    // false an open page would not hear of it, which is why that form is used before a page is
    // opened.
    ScriptedSite::setValue(SC_SyncPageIDS::eCommissioning, BucketKeys::panelKey(Panel, BucketKeys::loopShtDwn), bits);
    if (tell)
        ScriptedSite::notifyBucket(SC_SyncPageIDS::eCommissioning);
}

LoopFilterSelector *loopSelector(const AUK_30032 *screen)
{
    return screen->findChild<LoopFilterSelector *>();
}

// Reads the rows from the model the list shows at that moment, so the result follows the page as
// it switches between its two lists. In the list of shut-down loops the first row is "255", the
// row for all loops, which shifts the loops down by one.
QStringList loopRows(const AUK_30032 *screen)
{
    QStringList rows;
    const QAbstractItemModel *model = listOf(loopSelector(screen))->model();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << model->index(row, 0).data(FilteredRoles::LoopRole).toString();
    return rows;
}

AUK_90006 *bar(const AUK_30032 *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

// The visibility check guards the click: if the key is hidden, the check reports the failure under
// the key's name and leaves this helper before clicking.
void pressKey(const AUK_30032 *screen, const char *key)
{
    QWidget *button = namedChild<QWidget>(bar(screen), key);
    QVERIFY2(button->isVisible(), key);
    QTest::mouseClick(button, Qt::LeftButton);
}

// The shut-down loops: the loop selector's button first, which brings the
// middle key, then that key.
void showShutDownLoops(const AUK_30032 *screen)
{
    QTest::mouseClick(loopSelector(screen)->button(), Qt::LeftButton);
    pressKey(screen, "middleButton");
}

// The loop selector's button, then the row: as a finger does.
void chooseLoopRow(const AUK_30032 *screen, int row)
{
    QTest::mouseClick(loopSelector(screen)->button(), Qt::LeftButton);
    tapRow(loopSelector(screen), row);
}

// The last name is the page on top, so this tells a popup from the page below it. It needs at
// least one page on the stack, which m_stack provides.
QString topPage()
{
    return PageStack::instance()->pageNames().last();
}

} // namespace

// Loops 1, 2 and 3 of panel 2 shut down and restarted as the engineer does
// it, the panel's loop bits scripted on the commissioning page.
class tst_LoopShutdown : public WidgetTest
{
    Q_OBJECT

private:
    // The clock is made before the stack and dropped after it, so the pages live wholly within the
    // time of one fake clock.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // Pushes the page on the stack, then moves the clock and runs the waiting events so that work
    // put off at opening is done before a test looks. The tests use the returned pointer without
    // deleting it. Bits that the page should find at opening must be set before this call.
    AUK_30032 *opened()
    {
        auto *screen = new AUK_30032(Panel);
        PageStack::instance()->push(screen);
        m_clock->advance(5);
        QCoreApplication::processEvents();
        return screen;
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        // The configuration is a single shared object and shutdownOfLoop2 changes this value, so
        // it is put back before each test.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        // Here too the bit index is the loop number: bits 1, 2 and 3 make the three loops that the
        // page lists.
        QBitArray loops(255);
        for (const int loop : {1, 2, 3})
            loops.setBit(loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
        shutDown({}, false);
    }

    void cleanup()
    {
        // The pages go first. Deletions asked for with deleteLater() are then carried out by hand,
        // because they would otherwise wait for an event loop, and only after that does the clock
        // go that the pages may still be using.
        m_stack.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_clock.reset();
    }

    // With no loop shut down the page opens on the loops in service, and this list has no row for
    // all loops, so row 0 is loop 1. Opening the list is not enough to bring the left key;
    // choosing a row is.
    void opensOnTheLoopsInService()
    {
        AUK_30032 *screen = opened();
        QCOMPARE(screen->title(), QStringLiteral("_SYSTEM_STATUS_LOOP_SHUTDOWN_HDR"));
        QVERIFY(!screen->isShowingShutDownLoops());
        QCOMPARE(loopRows(screen), (QStringList{"1", "2", "3"}));
        QVERIFY(!bar(screen)->leftButtonVisible());
        QTest::mouseClick(loopSelector(screen)->button(), Qt::LeftButton);
        // Nothing chosen yet: no key to act with.
        QVERIFY(!bar(screen)->leftButtonVisible());
        tapRow(loopSelector(screen), 0);
        QVERIFY(bar(screen)->leftButtonVisible());
        QCOMPARE(bar(screen)->leftButtonText(), QStringLiteral("_SHUTDOWN_LOOP_SK"));
        QCOMPARE(bar(screen)->middleButtonText(), QStringLiteral("_SHOW_SHUTDOWN_LOOPS_SK"));
    }

    // The same command text is expected under both layouts, so the body of the test needs no case
    // for them.
    void shutdownOfLoop2_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 0") << 0;
        QTest::newRow("layout 1") << 600;
    }

    // Follows one shutdown to its end. Row 1 is loop 2, and the command "179: 00 02" carries 00
    // for a shutdown, where a restart has 01, followed by the loop number.
    void shutdownOfLoop2()
    {
        QFETCH(int, layout);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30032 *screen = opened();
        chooseLoopRow(screen, 1);
        SentCommands engine;
        pressKey(screen, "leftButton");
        QCOMPARE(engine.commands(), QStringList{"179: 00 02"});
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_LOOP_SHUTTING_DOWN_POPUPTEXT5INFO")));
        QCOMPARE(topPopup()->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));

        // The first value is the result code, and 0 reports no error. That alone must not end the
        // progress popup: the loop counts as shut down only when its bit is set, which
        // shutDown({2}) does next.
        LoopShutdownRestartReply reply{0, 0, 2, 0};
        emit SyncClient::instance()->loopShutdownRestartPktReply(reply);
        QCOMPARE(topPage(), QStringLiteral("AUK_40029"));
        shutDown({2});
        QCOMPARE(topPage(), QStringLiteral("AUK_40059"));
        QCOMPARE(topPopup()->title(), QStringLiteral("_OPERTATION_COMPLETE_POPUPTITLE"));
        // Success turns the page to the other list, where loop 2 now stands below the row for all
        // loops, and both keys change their text to match.
        QVERIFY(screen->isShowingShutDownLoops());
        QCOMPARE(loopRows(screen), (QStringList{"255", "2"}));
        QCOMPARE(bar(screen)->middleButtonText(), QStringLiteral("_SHOW_ENABLED_LOOPS_SK"));
        QCOMPARE(bar(screen)->leftButtonText(), QStringLiteral("_ENABLE_LOOP_SK"));
        // The key to enable shows only with a loop chosen, and the loop
        // button names what is chosen in the list shown.
        const QModelIndexList chosen = listOf(loopSelector(screen))->selectionModel()->selectedIndexes();
        QCOMPARE(bar(screen)->leftButtonVisible(), !chosen.isEmpty());
        const auto *button = qobject_cast<const FilterButton *>(loopSelector(screen)->button());
        QVERIFY(button);
        QCOMPARE(button->buttonValue().isEmpty(), chosen.isEmpty());
    }

    // Result code 5 means the loop bits will not change, so the failure must show on the reply
    // itself. No shutDown() call is made here, which proves that the popup does not wait for the
    // bits.
    void busyReplyShowsAtOnce()
    {
        AUK_30032 *screen = opened();
        chooseLoopRow(screen, 0);
        pressKey(screen, "leftButton");
        LoopShutdownRestartReply reply{5, 0, 1, 0};
        emit SyncClient::instance()->loopShutdownRestartPktReply(reply);
        QCOMPARE(topPage(), QStringLiteral("AUK_40059"));
        QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_OP_FAILED_BUSY_POPUPTEXT1BODY")));
        QCOMPARE(topPopup()->title(), QStringLiteral("_OPERTATION_FAILED_POPUPTITLE"));
    }

    // The operation outlives its progress popup. Closing it leaves the page on the list of
    // shut-down loops, and when the bit of loop 1 is set afterwards the result popup still opens.
    void closingTheProgressShowsTheShutDownLoops()
    {
        AUK_30032 *screen = opened();
        chooseLoopRow(screen, 0);
        pressKey(screen, "leftButton");
        pressRightKey(topPopup());
        QCOMPARE(topPage(), QStringLiteral("AUK_30032"));
        QVERIFY(screen->isShowingShutDownLoops());
        // The loop came back into service later: nothing more shows.
        shutDown({1});
        QCOMPARE(topPage(), QStringLiteral("AUK_40059"));
    }

    // Restarting all loops sends one command at a time, and the next goes out only when the bits
    // show the previous loop back. Clearing bit 1 brings "179: 01 02", clearing bit 2 brings "179:
    // 01 03", and clearing the last brings no fourth command but the result popup.
    void restartOfAllLoopsOneByOne()
    {
        shutDown({1, 2, 3}, false);
        AUK_30032 *screen = opened();
        showShutDownLoops(screen);
        QVERIFY(screen->isShowingShutDownLoops());
        QCOMPARE(loopRows(screen), (QStringList{"255", "1", "2", "3"}));
        chooseLoopRow(screen, 0);
        QVERIFY(bar(screen)->leftButtonVisible());
        SentCommands engine;
        pressKey(screen, "leftButton");
        QCOMPARE(topPage(), QStringLiteral("AUK_40008"));
        // This pointer is used only while the progress popup is up; the last shutDown() puts the
        // result in its place. The pending count includes the loop being restarted, so it still
        // reads 0003 after the first command has gone out.
        BasePopup *progress = topPopup();
        QCOMPARE(labelText(progress, "pendingCount"), QStringLiteral("0003"));
        QCOMPARE(labelText(progress, "taskCount"), QStringLiteral("0000"));
        QCOMPARE(engine.commands(), QStringList{"179: 01 01"});
        shutDown({2, 3});
        QCOMPARE(engine.commands(), (QStringList{"179: 01 01", "179: 01 02"}));
        shutDown({3});
        QCOMPARE(engine.commands().last(), QStringLiteral("179: 01 03"));
        QCOMPARE(labelText(progress, "pendingCount"), QStringLiteral("0001"));
        QCOMPARE(labelText(progress, "taskCount"), QStringLiteral("0002"));
        shutDown({});
        QCOMPARE(engine.commands().size(), 3);
        QCOMPARE(topPage(), QStringLiteral("AUK_40059"));
        QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_RESTARTING_ALL_LOOPS_POPUPTEXT1BODY")));
        QVERIFY(!screen->isShowingShutDownLoops());
    }

    // The right key stops the sequence but cannot take back the command already sent. Loop 1
    // therefore still comes back and leaves the list, while loop 3 stays shut down and no command
    // is sent for it.
    void cancelledRestartAsksForNoMoreLoops()
    {
        shutDown({1, 3}, false);
        AUK_30032 *screen = opened();
        showShutDownLoops(screen);
        chooseLoopRow(screen, 0);
        SentCommands engine;
        pressKey(screen, "leftButton");
        pressRightKey(topPopup());
        QCOMPARE(topPage(), QStringLiteral("AUK_30032"));
        shutDown({3});
        QCOMPARE(engine.commands(), QStringList{"179: 01 01"});
        QCOMPARE(loopRows(screen), (QStringList{"255", "3"}));
    }

    // A loop already out of service, or one of no known state, is not
    // asked for: nothing would ever show it done.
    void shutdownOnlyOfALoopInService_data()
    {
        QTest::addColumn<int>("loop");
        QTest::addColumn<QString>("warning");
        QTest::newRow("already shut down") << 2 << "is already shut down";
        QTest::newRow("past the last loop") << 40 << "has no known state";
        QTest::newRow("no loop") << 0 << "has no known state";
    }

    void shutdownOnlyOfALoopInService()
    {
        QFETCH(int, loop);
        QFETCH(QString, warning);
        shutDown({2}, false);
        SentCommands engine;
        MessageCapture log;
        LoopShutdownExecutor executor(Panel, loop);
        // The spy is connected before execute() because the executor finishes inside that call
        // when it has nothing to ask for. It must still report the finish exactly once, or whoever
        // waits for it would wait for ever.
        QSignalSpy finishes(&executor, &TaskExecutor::finished);
        executor.execute();
        QVERIFY(engine.commands().isEmpty());
        QCOMPARE(finishes.count(), 1);
        QVERIFY(log.contains(warning));
    }

    // The title depends only on whether the result is 0, the middle text on what was asked for,
    // and the bottom text on the result code. Code 6 has no text of its own, which the empty
    // string marks.
    void resultPopup_data()
    {
        QTest::addColumn<bool>("shutdown");
        QTest::addColumn<bool>("allLoops");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        const QString ok = QStringLiteral("_OPERTATION_COMPLETE_POPUPTITLE");
        const QString failed = QStringLiteral("_OPERTATION_FAILED_POPUPTITLE");
        const QString shutting = QStringLiteral("_SHUTTING_DOWN_LOOP_POPUPTEXT1BODY");
        QTest::newRow("0") << true << false << 0 << ok << shutting << "_OP_SUCCESSFUL_POPUPTEXT1BODY";
        QTest::newRow("1") << true << false << 1 << failed << shutting << "_OP_FAILED_NON_SPECIFIC_POPUPTEXT1BODY";
        QTest::newRow("2") << true << false << 2 << failed << shutting << "_OP_FAILED_IR_LINK_ENABLED_POPUPTEXT1BODY";
        QTest::newRow("3") << false << false << 3 << failed << "_RESTARTING_LOOP_POPUPTEXT1BODY"
                           << "_OP_FAILED_NOT_CONFIGURED_POPUPTEXT1BODY";
        QTest::newRow("4") << false << false << 4 << failed << "_RESTARTING_LOOP_POPUPTEXT1BODY"
                           << "_OP_FAILED_NOT_SUPPORTED_POPUPTEXT1BODY";
        QTest::newRow("5") << false << true << 5 << failed << "_RESTARTING_ALL_LOOPS_POPUPTEXT1BODY"
                           << "_OP_FAILED_BUSY_POPUPTEXT1BODY";
        QTest::newRow("6") << false << true << 6 << failed << "_RESTARTING_ALL_LOOPS_POPUPTEXT1BODY"
                           << "";
    }

    void resultPopup()
    {
        QFETCH(bool, shutdown);
        QFETCH(bool, allLoops);
        QFETCH(int, result);
        QFETCH(QString, title);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        auto *popup = new AUK_40059(shutdown, allLoops, LoopShutdownRestartReply{quint32(result), 0, 3, 0});
        PageStack::instance()->push(popup);
        QCOMPARE(popup->title(), title);
        const QStringList shown = shownTexts(popup);
        QVERIFY2(shown.contains(middle), qPrintable(shown.join(QLatin1Char('|'))));
        // An unknown code must add no result text. The filter looks for "_OP_", which the titles
        // do not match because they begin with "_OPERTATION_".
        if (bottom.isEmpty())
            QVERIFY(shown.filter(QStringLiteral("_OP_")).isEmpty());
        else
            QVERIFY2(shown.contains(bottom), qPrintable(shown.join(QLatin1Char('|'))));
        QVERIFY(!popup->leftButtonVisible());
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        // Closing the result leaves the page that m_stack keeps at the bottom, so the popup has
        // removed itself and nothing else.
        pressRightKey(popup);
        QCOMPARE(topPage(), QStringLiteral("AUK_90001A"));
    }

    // The name does two jobs: it picks the steps that bring up the view, and it names the saved
    // picture.
    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("shutdown view") << "AUK_30032_shutdown";
        QTest::newRow("restart view") << "AUK_30032_restart";
        QTest::newRow("restart progress") << "AUK_40008_loop_restart";
        QTest::newRow("success") << "AUK_40059_success";
        QTest::newRow("failure") << "AUK_40059_failure";
    }

    void screenshots()
    {
        QFETCH(QString, name);
        // The texts are loaded before the stack is built again, so that what is on the stack is
        // made with them. The explicit reset matters: assigning alone would build the new stack
        // while the old one still exists.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        shutDown({1, 3}, false);
        AUK_30032 *screen = opened();
        if (name == QLatin1String("AUK_30032_shutdown")) {
            chooseLoopRow(screen, 0);
        } else if (name != QLatin1String("AUK_40059_success") && name != QLatin1String("AUK_40059_failure")) {
            showShutDownLoops(screen);
            chooseLoopRow(screen, 0);
            if (name == QLatin1String("AUK_40008_loop_restart")) {
                pressKey(screen, "leftButton");
                // Brings loop 1 back, so the picture shows the restart half way, with one loop
                // done and loop 3 still to come.
                shutDown({3});
            }
        } else {
            // The two pictures also differ in the action: success is shown for a restart with
            // result 0, failure for a shutdown with result 5.
            const bool success = name == QLatin1String("AUK_40059_success");
            PageStack::instance()->push(
                new AUK_40059(!success, false, LoopShutdownRestartReply{success ? 0u : 5u, 0, 3, 0}));
        }
        // Delivers the calls still queued between objects, so the picture is taken of the settled
        // page.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }
};

// The class is declared in a .cpp, so its generated code has to be included below. QTest finds the
// tests through it as private slots, and runs a slot's _data partner first to get its rows.
QTEST_MAIN(tst_LoopShutdown)
#include "tst_loopshutdown.moc"
