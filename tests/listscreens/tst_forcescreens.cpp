/*
 * Drives the two force screens through real taps and checks the packets, key texts, popups and
 * selector states that follow. A test opens a screen on the page stack, lets choose() tap through
 * its selectors in order, then presses the left key while a spy on SyncClient collects what is
 * sent. Panel points, force maps, packet layout and the page stack are reached through
 * process-wide state, so init() sets them up afresh before each test and cleanup() takes the pages
 * and the site down again. A test that needs another layout or a forced point changes that state
 * before it opens the screen.
 */
#include "FakeClock.h"
#include "ListScreenPagesInstaller.h"
#include "ListScreenSite.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "RadioCaptions.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/DataMapPages.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/ForceSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/StatusSelector.h"
#include "listscreens/ZoneSelector.h"
#include "screens/control/AUK_30005.h"
#include "screens/control/AUK_30006.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 Zone = 1;
constexpr quint8 InputAttribute = 0x02;
constexpr quint8 OutputAttribute = 0x04;
// The pages init() registers and clears on loops 2 and 3, so a test that marks points on one of
// them starts with nothing forced.
const int ForceMaps[] = {DataMapPages::OutputsForcedOn, DataMapPages::OutputsForcedOff, DataMapPages::InputsForcedOn,
                         DataMapPages::InputsForcedOff, DataMapPages::OutputsPulse1,    DataMapPages::OutputsPulse2};

// Writes the points of one loop on panel 1. An empty list means no point of that loop is forced,
// which is how init() wipes marks left by an earlier test.
void markForced(int page, quint8 loop, const QList<int> &points)
{
    ScriptedSite::setLoopMap(page, Panel, loop, points);
}

AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

// Clicks a key of the lozenge bar by its object name. A hidden key can't be exercised this way, so
// the tests for hidden keys call sendSlot() directly.
void press(const QWidget *screen, const char *key)
{
    QTest::mouseClick(namedChild(barOf(screen), key), Qt::LeftButton);
}

// Searches the whole child tree by type and gives null when the screen has no such selector.
// statusScreenSettings() uses that null to show that AUK_30005 has no status filter.
template <typename T> T *selectorOf(const QWidget *screen)
{
    return screen->findChild<T *>();
}

// The last name in the list belongs to the page on top. With an empty stack the index is -1, and
// value() then yields an empty string instead of failing.
QString topPage()
{
    return PageStack::instance()->pageNames().value(PageStack::instance()->count() - 1);
}

} // namespace

// The force screens on panel 1: inputs 5, 6 and 7 of loop 2 and outputs 1
// and 2 of loop 3, all in zone 1. The operator picks the zone, the action
// and the points and presses the left key; what leaves is checked byte by
// byte.
class tst_ForceScreens : public WidgetTest
{
    Q_OBJECT

private:
    ListScreenPagesInstaller m_pages;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // Returns a bare pointer the tests never delete. The screen is on the page stack by then, so
    // topPage() and label lookups through the stack can find it.
    template <typename Screen> static Screen *opened()
    {
        auto *screen = new Screen;
        PageStack::instance()->push(screen);
        return screen;
    }

    // The zone, then the action row of the direction, then every point.
    static void choose(ForceScreen *screen, bool outputs, int actionRow)
    {
        // Row 0 is the single zone of the site, which holds both the inputs and the outputs.
        tapRow(selectorOf<ZoneSelector>(screen), 0);
        ForceSelector *force = screen->forceSelector();
        force->filterEditor();
        // The second radio of the editor switches to outputs; inputs need no click. The switch has
        // to come before the points are tapped, because a change of direction empties the points
        // filter.
        if (outputs)
            QTest::mouseClick(force->filterEditor()->findChildren<AUK_90003 *>().at(1), Qt::LeftButton);
        tapRow(force, actionRow);
        // Row 0 of the points list stands for every point of the direction: one tap here puts
        // three inputs or two outputs in the packet.
        tapRow(screen->pointsSelector(), 0);
    }

private slots:
    void init()
    {
        // The clock exists before any page does, and cleanup() drops it after the pages, so no
        // page outlives it.
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        // Sets the layout back to 0, since forceSends() may have left 600 in the shared
        // configuration.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        for (quint8 point : {5, 6, 7})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(2), ScriptedSite::record(point, Zone, 5, InputAttribute));
        for (quint8 point : {1, 2})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(3),
                                   ScriptedSite::record(point, Zone, 40, OutputAttribute));
        PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
        // Both loops get an empty map on each page, so a toggle finds its points unforced unless
        // the test marks them later.
        for (int page : ForceMaps) {
            maps->addMapPage(page);
            markForced(page, 2, {});
            markForced(page, 3, {});
        }
    }

    void cleanup()
    {
        // The pages go first, while the clock and the site data they may still use are in place.
        m_stack.reset();
        m_clock.reset();
        ListScreenSite::build({});
    }

    void forceSends_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<int>("actionRow");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("done");
        // The third byte is the action: 01 for force on, 04 for pulse 2. The seventh is the number
        // of points, and three bytes per point follow, ending in loop and point with the highest
        // point first. Here 03 is followed by 02 07, 02 06 and 02 05, each after a leading byte
        // that is 0c under layout 600 and 00 under layout 0.
        QTest::newRow("inputs on") << 600 << false << 0 << QByteArray("64 02 01 01 00 01 03 0c 02 07 0c 02 06 0c 02 05")
                                   << "0003";
        QTest::newRow("inputs on, layout 0")
            << 0 << false << 0 << QByteArray("64 02 01 01 00 01 03 00 02 07 00 02 06 00 02 05") << "0003";
        QTest::newRow("outputs pulse 2") << 600 << true << 3 << QByteArray("64 03 04 01 00 01 02 0c 03 02 0c 03 01")
                                         << "0002";
    }

    void forceSends()
    {
        QFETCH(int, layout);
        QFETCH(bool, outputs);
        QFETCH(int, actionRow);
        QFETCH(QByteArray, payload);
        QFETCH(QString, done);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        auto *screen = opened<AUK_30005>();
        choose(screen, outputs, actionRow);
        AUK_90006 *bar = barOf(screen);
        QVERIFY(bar->leftButtonVisible());
        QCOMPARE(bar->leftButtonText(), screen->forceSelector()->selectedActionText());

        // The spy starts after the choices are made, so the count of one packet covers the key
        // press alone.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        // Stays empty if no packet is sent. The lambda fills it during the signal, which proves
        // that the progress popup is already up and still shows 0000 when the packet leaves.
        QString doneWhileSending;
        connect(SyncClient::instance(), &SyncClient::SendPacket, screen,
                [&] { doneWhileSending = labelText(PageStack::instance(), "taskCount"); });
        press(screen, "leftButton");
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(lkSpeakPayload(sent.first()).toHex(' '), payload);
        QCOMPARE(doneWhileSending, QStringLiteral("0000"));
        // Once the press returns, the counter has reached the number of points sent, 0003 for
        // inputs 5, 6 and 7.
        QCOMPARE(labelText(PageStack::instance(), "taskCount"), done);
        QCOMPARE(topPage(), QStringLiteral("AUK_40008"));
        // Close leaves the screen with its choice.
        QTest::mouseClick(namedChild(topPopup(), "rightButton"), Qt::LeftButton);
        QCOMPARE(topPage(), QStringLiteral("AUK_30005"));
        QVERIFY(bar->leftButtonVisible());
    }

    // The first point decides a toggle for all: forced on in its
    // direction's map, every point is unforced.
    void toggleFollowsTheFirstPoint_data()
    {
        QTest::addColumn<QList<int>>("forcedOn");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("after");
        // Point 5 is forced on while 6 and 7 are not, so the expected unforce can only come from
        // the first point. After sending, the key offers the opposite action although the test
        // never touches the map again.
        QTest::newRow("first forced on") << QList<int>{5} << "_UNFORCE_LISTITEM"
                                         << "00"
                                         << "_FORCE_ON_LISTITEM";
        QTest::newRow("none forced") << QList<int>{} << "_FORCE_ON_LISTITEM"
                                     << "01"
                                     << "_UNFORCE_LISTITEM";
    }

    void toggleFollowsTheFirstPoint()
    {
        QFETCH(QList<int>, forcedOn);
        QFETCH(QString, key);
        QFETCH(QString, action);
        QFETCH(QString, after);
        // The map is marked before the screen opens, so the key text is right as soon as the
        // choice is complete.
        markForced(DataMapPages::InputsForcedOn, 2, forcedOn);
        auto *screen = opened<AUK_30005>();
        // Row 2 of the action list is the toggle.
        choose(screen, false, 2);
        QCOMPARE(barOf(screen)->leftButtonText(), key);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        press(screen, "leftButton");
        // In the spaced hex text each byte takes three characters, so offset 6 is the third byte,
        // the action: "64 02 00" gives "00".
        QCOMPARE(lkSpeakPayload(lkSpeakSent(packets).value(0)).toHex(' ').mid(6, 2), action.toLatin1());
        QCOMPARE(barOf(screen)->leftButtonText(), after);
    }

    // A toggle on a panel whose points have all gone sends nothing, and its
    // left key stays hidden.
    void unresolvableToggleSendsNothing()
    {
        auto *screen = opened<AUK_30005>();
        choose(screen, false, 2);
        // The points vanish after the choice is made, so the screen still holds a toggle whose
        // first point can no longer be looked up.
        PointCoreConfiguration::instance()->clearPanel(Panel);
        // Capturing has to begin before updateLozengeBar(), which logs the message while it works
        // out the toggle.
        MessageCapture messages;
        screen->updateLozengeBar(3);
        QVERIFY(messages.contains(QStringLiteral("Uncorrect force command")));
        QVERIFY(!barOf(screen)->leftButtonVisible());
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        // With the left key hidden, the slot is called directly to show that sending itself
        // refuses too and opens no popup.
        screen->sendSlot();
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(topPage(), QStringLiteral("AUK_30005"));
    }

    // Input points chosen under one direction never leave with the other's
    // command: the new direction empties the points filter.
    void directionChangeEmptiesThePoints()
    {
        auto *screen = opened<AUK_30005>();
        choose(screen, false, 0);
        QVERIFY(barOf(screen)->leftButtonVisible());
        QTest::mouseClick(screen->forceSelector()->filterEditor()->findChildren<AUK_90003 *>().at(1), Qt::LeftButton);
        // The action is cleared together with the points, so neither half of the old command is
        // left for sendSlot() to use.
        QCOMPARE(screen->filterModel().forceAction, 0);
        QVERIFY(!screen->pointsSelector()->button()->isEnabled());
        QVERIFY(!barOf(screen)->leftButtonVisible());
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        screen->sendSlot();
        QVERIFY(lkSpeakSent(packets).isEmpty());
    }

    void jumpKeyOnTheZoneFilterOnly()
    {
        auto *screen = opened<AUK_30005>();
        AUK_90006 *bar = barOf(screen);
        // Opening the zone filter brings up the middle key; choosing a zone takes it away again.
        QTest::mouseClick(selectorOf<ZoneSelector>(screen)->button(), Qt::LeftButton);
        QVERIFY(bar->middleButtonVisible());
        QCOMPARE(bar->middleButtonText(), QStringLiteral("_MOVE_TO_ZONE_SK"));
        tapRow(selectorOf<ZoneSelector>(screen), 0);
        QVERIFY(!bar->middleButtonVisible());
    }

    void statusScreenSettings()
    {
        auto *screen = opened<AUK_30006>();
        QCOMPARE(screen->objectName(), QStringLiteral("AUK_30006"));
        QCOMPARE(int(screen->filterModel().statusMask), 0xFFFF);
        QCOMPARE(screen->filterModel().pointsKind, int(FilterModel::LoggedZoneForce));
        QVERIFY(screen->filterModel().zonesWithPointsOnly);
        QVERIFY(selectorOf<StatusSelector>(screen));
        // The second screen is pushed while the first is still on the stack, so the differing
        // settings belong to each screen and aren't shared.
        auto *zones = opened<AUK_30005>();
        QCOMPARE(zones->filterModel().pointsKind, int(FilterModel::ZoneForce));
        QCOMPARE(int(zones->filterModel().statusMask), 0);
        QVERIFY(!selectorOf<StatusSelector>(zones));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("byStatus");
        QTest::addColumn<bool>("outputs");
        QTest::addColumn<QString>("name");
        QTest::newRow("inputs") << false << false << "AUK_30005_inputs";
        QTest::newRow("outputs") << false << true << "AUK_30005_outputs";
        QTest::newRow("status inputs") << true << false << "AUK_30006_inputs";
        QTest::newRow("status outputs") << true << true << "AUK_30006_outputs";
    }

    void screenshots()
    {
        QFETCH(bool, byStatus);
        QFETCH(bool, outputs);
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack from init() was built before the English texts were loaded. It is dropped
        // first because make_unique would otherwise build the new one while the old one still
        // exists.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // The two screens are different types, so one branch is cast to the common base to give
        // the conditional a single type.
        ForceScreen *screen = byStatus ? static_cast<ForceScreen *>(opened<AUK_30006>()) : opened<AUK_30005>();
        tapRow(selectorOf<ZoneSelector>(screen), 0);
        if (byStatus)
            tapRow(selectorOf<StatusSelector>(screen), 0);
        QTest::mouseClick(screen->forceSelector()->button(), Qt::LeftButton);
        if (outputs)
            QTest::mouseClick(screen->forceSelector()->filterEditor()->findChildren<AUK_90003 *>().at(1),
                              Qt::LeftButton);
        tapRow(screen->forceSelector(), 0);
        QTest::mouseClick(screen->forceSelector()->button(), Qt::LeftButton);
        // Delivers queued slot calls now, so the captions are checked and the picture taken after
        // those updates.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // An empty list means no radio of the direction header sits beside a caption other than
        // its own.
        QCOMPARE(radiosBesideOtherCaptions(
                     qobject_cast<AUK_90048 *>(screen->forceSelector()->filterEditor())->headerWidget()),
                 QStringList());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included
// here for the test to link.
QTEST_MAIN(tst_ForceScreens)
#include "tst_forcescreens.moc"
