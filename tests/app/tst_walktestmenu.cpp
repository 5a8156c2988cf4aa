/*
 * Drives the walk-test menu page against the program's shared singletons, with time held by a fake
 * clock. A test feeds panel summaries into the handler with report(), opens the page on the page
 * stack, lets it settle, and then reads the counts, the key texts or the packets sent. The handler
 * and the stack outlive a single test unless taken down, so init() starts both afresh and
 * cleanup() removes them. Commands are watched on the client's SendPacket signal, while their
 * answers are handed straight to the handler.
 */
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/WalkTestHandler.h"
#include "screens/commissioning/AUK_30061.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr quint8 ThisPanel = 1;
// One advance by this much is enough for the page to refresh, which is when the start buttons are
// locked or freed.
constexpr int RefreshMs = 2000;
const char *const StartButtons[] = {"WalkTestAllButton", "WalkTestZoneButton", "WalkTestMultiZoneButton",
                                    "WalkTestPointButton"};

// Feeds in one panel's summary as if it had just arrived. The default selector 255 is a walk test
// over all zones, while 7, used below, is a single zone. Status 2 has the walk test running and 0
// ends it; stillActive goes in as the last of the six counts.
void report(quint8 node, int status, quint8 zoneSelector = 255, quint16 stillActive = 0)
{
    WalkTestHandler::instance()->updateSummary(node, zoneSelector, status, 8, {3, 0, 1, 1, 1, stillActive}, QBitArray(),
                                               0);
}

// Reads column 1 of the pane's first three rows as drawn, leading zeros included. The second row
// is the zones and the third follows stillActive. A cell without an item gives an empty text, so
// an unfilled table fails the comparison instead of crashing.
QStringList paneCounts(const AUK_30061 *menu)
{
    const auto *table = namedChild<QTableWidget>(namedChild<AUK_90004>(menu, "CurrentStatus"), "countersTableWidget");
    QStringList counts;
    for (int row = 0; row < 3; ++row)
        counts << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
    return counts;
}

} // namespace

// The walk-test menu: its counts, the kill of every walk test and the
// popups of refused walk-test commands.
class tst_WalkTestMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    // The page is pushed before settling, so that it is laid out on the visible stack and can be
    // clicked. The pointer is good until cleanup() drops the stack.
    AUK_30061 *open()
    {
        auto *menu = new AUK_30061;
        PageStack::instance()->push(menu);
        settle(*m_clock);
        return menu;
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    // The clock comes first, so it is in place before the handler and the pages are made.
    // Destroying the handler makes the next instance() start without the summaries, selection or
    // pending command of an earlier test.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        WalkTestHandler::destroyInstance();
        TeskGlobalConfig::instance()->setPanelNumber(ThisPanel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        showStack();
    }

    // Takes things down in reverse order: the pages, then the handler they use, then the clock.
    void cleanup()
    {
        dropStack();
        WalkTestHandler::destroyInstance();
        m_clock.reset();
    }

    void idle()
    {
        AUK_30061 *menu = open();
        QCOMPARE(paneCounts(menu), (QStringList{"0000", "0000", "0000"}));
        // The three parts are the left, middle and right keys, with a dash for a key not shown.
        // With no walk test there is nothing to kill, so the middle one is a dash.
        QCOMPARE(keyTexts(menu), QStringLiteral("-|-|_SUMMARY_VIEW_SK"));
        QCOMPARE(menu->title(), QStringLiteral("_SERVICE_SETTINGS_WALK_TEST_HDR"));
        for (const char *name : StartButtons) {
            QVERIFY2(namedChild<AUK_90002>(menu, name)->isVisible(), name);
            QVERIFY2(namedChild<AUK_90002>(menu, name)->isEnabled(), name);
        }
    }

    void startButtonsOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("severalZones");
        QTest::newRow("all") << "WalkTestAllButton"
                             << "AUK_30062" << false;
        QTest::newRow("zone") << "WalkTestZoneButton"
                              << "AUK_30063" << true;
        QTest::newRow("multiple zones") << "WalkTestMultiZoneButton"
                                        << "AUK_30063" << true;
        QTest::newRow("point") << "WalkTestPointButton"
                               << "AUK_30095" << false;
    }

    // Zone and multiple zones open the same screen, both taking several
    // zones.
    void startButtonsOpenTheirScreens()
    {
        QFETCH(QString, button);
        QFETCH(QString, screen);
        QFETCH(bool, severalZones);
        AUK_30061 *menu = open();
        // The Latin-1 copy is a temporary that lasts until the end of this statement, so its data
        // may be lent to the lookup but not kept for later lines.
        QTest::mouseClick(namedChild<AUK_90002>(menu, button.toLatin1().constData()), Qt::LeftButton);
        settle(*m_clock);
        QVERIFY(PageStack::instance()->containsPage(screen));
        if (screen == QLatin1String("AUK_30063")) {
            auto *zones = PageStack::instance()->findChild<ZoneSelector *>();
            QVERIFY(zones);
            QCOMPARE(zones->isMultiSelection(), severalZones);
        }
    }

    void startsLockedWhileAWalkTestIsSelectedOrAFireIsOn_data()
    {
        QTest::addColumn<bool>("fire");
        QTest::newRow("walk test selected") << false;
        QTest::newRow("fire") << true;
    }

    // The lock follows within one refresh, both ways.
    void startsLockedWhileAWalkTestIsSelectedOrAFireIsOn()
    {
        QFETCH(bool, fire);
        AUK_30061 *menu = open();
        // Asks the buttons anew on each call, in the order of StartButtons. Comparing the full
        // list also catches a lock that reaches just some of them.
        const auto enabled = [menu] {
            QList<bool> states;
            for (const char *name : StartButtons)
                states << namedChild<AUK_90002>(menu, name)->isEnabled();
            return states;
        };
        const QList<bool> allEnabled{true, true, true, true};
        const QList<bool> allDisabled{false, false, false, false};
        if (fire) {
            SystemState::instance()->setFireActive(true);
        } else {
            report(2, 2);
            WalkTestHandler::instance()->setSelectedNode(2);
        }
        // Still enabled right after the change: the buttons wait for the refresh, not for the
        // report or the fire itself.
        QCOMPARE(enabled(), allEnabled);
        m_clock->advance(RefreshMs);
        QCOMPARE(enabled(), allDisabled);
        // The cause goes away again. The test leaves the selection on panel 2, so a selected panel
        // whose walk test has ended must not hold the lock.
        if (fire)
            SystemState::instance()->setFireActive(false);
        else
            report(2, 0);
        m_clock->advance(RefreshMs);
        QCOMPARE(enabled(), allEnabled);
    }

    // The counts follow the summaries, capped at the pane's four digits.
    void countsFollowTheSummaries()
    {
        AUK_30061 *menu = open();
        report(2, 2, 7, 3);
        // No clock step lies between the report and this reading, so the counts must follow at
        // once. Selector 7 is one zone, and 3 devices still active show as 0003.
        QCOMPARE(paneCounts(menu), (QStringList{"0001", "0001", "0003"}));
        QCOMPARE(keyTexts(menu), QStringLiteral("-|_KILL_WALK_TEST_SK|_SUMMARY_VIEW_SK"));
        // Fifty panels over all 241 zones: 12,050 zones.
        for (quint8 node = 3; node < 52; ++node)
            report(node, 2);
        // Nodes 3 to 51 are 49 reports of 241 zones, 11,809, and node 2 adds its one zone: 11,810,
        // which is over the cap.
        QCOMPARE(paneCounts(menu).value(1), QStringLiteral("9999"));
        report(2, 0);
        for (quint8 node = 3; node < 52; ++node)
            report(node, 0);
        QCOMPARE(paneCounts(menu), (QStringList{"0000", "0000", "0000"}));
        QCOMPARE(keyTexts(menu), QStringLiteral("-|-|_SUMMARY_VIEW_SK"));
    }

    void kill_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // OK removes every page above the menu, then stops every panel's walk
    // test once; Cancel sends nothing.
    void kill()
    {
        QFETCH(bool, confirm);
        // Reported before the page is made, so the kill key has to be there from the start.
        report(2, 2);
        AUK_30061 *menu = open();
        clickKey(menu, "rightButton");
        QVERIFY(PageStack::instance()->containsPage(QStringLiteral("AUK_30065")));
        // Back from the summary to the menu, since the kill key is the menu's own middle key.
        PageStack::instance()->popNonMatching(menu->objectName());
        clickKey(menu, "middleButton");
        BasePopup *popup = topPopup();
        QVERIFY(popup);
        QVERIFY(shownTexts(popup).contains(QStringLiteral("_KILL_WALK_TEST_WARNING_POPUPTEXT1INFO")));
        QVERIFY(shownTexts(popup).contains(QStringLiteral("_KILL_WALK_TEST_WARNING_POPUPTEXT3INFO")));
        // Watching starts once the popup is up, so it catches what the chosen key sends and
        // nothing earlier.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        if (confirm)
            pressLeftKey(popup);
        else
            pressRightKey(popup);
        settle(*m_clock);
        QVERIFY(PageStack::instance()->isTop(menu));
        // Exactly one packet for OK. Its last byte is the panel to stop: ff for all panels, where
        // a stop of panel 2 alone ends in 02.
        QCOMPARE(lkSpeakPayloadsHex(sent), confirm ? QByteArrayList{"64 05 00 ff"} : QByteArrayList{});
    }

    // Reasons 2 and 4 share a message. An empty message means that no popup may appear: 0 accepts
    // the command and 10 is a reason without a text.
    void refusals_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("1") << 1 << "_WALKTEST_GENERAL_FAILURE_POPUPTEXT3INFO";
        QTest::newRow("2") << 2 << "_WALKTEST_BAD_PARAMETERS_POPUPTEXT3INFO";
        QTest::newRow("3") << 3 << "_WALKTEST_TARGET_ACTIVE_POPUPTEXT3INFO";
        QTest::newRow("4") << 4 << "_WALKTEST_BAD_PARAMETERS_POPUPTEXT3INFO";
        QTest::newRow("5") << 5 << "_WALKTEST_NO_MATCHING_POINTS_POPUPTEXT3INFO";
        QTest::newRow("6") << 6 << "_WALKTEST_PANEL_UNAVAILABLE_POPUPTEXT3INFO";
        QTest::newRow("7") << 7 << "_WALKTEST_NO_WALKTEST_POPUPTEXT3INFO";
        QTest::newRow("8") << 8 << "_WALKTEST_NOT_CONTROLLING_WALKTEST_POPUPTEXT3INFO";
        QTest::newRow("9") << 9 << "_WALKTEST_TIMEOUT_POPUPTEXT3INFO";
        QTest::newRow("accepted") << 0 << "";
        QTest::newRow("unknown reason") << 10 << "";
    }

    // The answer to a walk-test command is told over whatever is shown, and
    // Close takes that popup alone.
    void refusals()
    {
        QFETCH(int, status);
        QFETCH(QString, message);
        AUK_30061 *menu = open();
        // The handler takes an answer as a walk test's when one of its commands is waiting, so a
        // stop is requested first.
        WalkTestHandler::instance()->requestStop(3);
        auto *above = new AUK_90001A;
        PageStack::instance()->push(above);
        WalkTestHandler::instance()->answerReceived(eAckResponse(status));
        BasePopup *popup = topPopup();
        if (message.isEmpty()) {
            QVERIFY(!popup);
            return;
        }
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("_WALKTEST_ERROR_POPUPTITLE"));
        QVERIFY2(shownTexts(popup).contains(message), qPrintable(shownTexts(popup).join(QLatin1Char('|'))));
        pressRightKey(popup);
        settle(*m_clock);
        // The page pushed over the menu must survive, which shows that Close removed the popup and
        // no page below it.
        QVERIFY(PageStack::instance()->isTop(above));
        QVERIFY(PageStack::instance()->containsPage(menu->objectName()));
    }

    // An answer to any other command is not a walk test's.
    void otherAnswersShowNothing()
    {
        open();
        emit SyncClient::instance()->acknowledgementStatus(eAckResponse(2));
        // Reason 2 would show the bad-parameters popup if a stop were waiting. None was requested,
        // so neither the signal nor this direct call may show one.
        WalkTestHandler::instance()->answerReceived(eAckResponse(2));
        QVERIFY(!topPopup());
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("running");
        QTest::addColumn<int>("popup");
        QTest::newRow("AUK_30061_idle") << false << 0;
        QTest::newRow("AUK_30061_kill") << true << 1;
        QTest::newRow("AUK_30061_refused") << true << 2;
    }

    void screenshots()
    {
        QFETCH(bool, running);
        QFETCH(int, popup);
        // Kept in scope to the end of the test, so that the texts are English from the making of
        // the stack until the picture is taken.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        showFreshStack();
        if (running)
            report(2, 2, 7, 1);
        AUK_30061 *menu = open();
        if (popup == 1)
            clickKey(menu, "middleButton");
        if (popup == 2) {
            WalkTestHandler::instance()->requestStop(2);
            WalkTestHandler::instance()->answerReceived(eAckResponse(3));
        }
        settle(*m_clock);
        // An empty string means no problem was found; on failure the comparison prints the
        // problems.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(tst_WalkTestMenu)
#include "tst_walktestmenu.moc"
