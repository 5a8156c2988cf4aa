/*
 * Drives the disable screens AUK_30010 to AUK_30013 the way a user does, from the choice of zone,
 * action and points to the packet that leaves. init() provides twelve input points, empty data
 * maps and a permission check that passes everything; a test then fills the maps it needs, opens a
 * screen, makes its choices and presses the left key. The outcome is read in two places: a spy on
 * SyncClient::SendPacket shows what was sent, and the page stack shows whether a warning, a result
 * popup or the menu came up.
 */
#include "FakeClock.h"
#include "ListScreenPagesInstaller.h"
#include "ListScreenSite.h"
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
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/DevicesSelector.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/DisableSelector.h"
#include "listscreens/FunctionsSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/StatusSelector.h"
#include "listscreens/ZoneSelector.h"
#include "screens/control/AUK_30009.h"
#include "screens/control/AUK_30010.h"
#include "screens/control/AUK_30011.h"
#include "screens/control/AUK_30012.h"
#include "screens/control/AUK_30013.h"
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
constexpr int AtOnceLevel = 4;
// The map pages the tests depend on. init() adds and empties every one, so points flagged in one
// test are not seen by the next.
const int Maps[] = {DataMapPages::Disabled, 15, DataMapPages::InputsForcedOn, DataMapPages::DisabledForced};

// Writes the flagged points of loop 1 on the test panel into one map page; an empty list means
// that no point is flagged.
void setMap(int page, const QList<int> &points)
{
    ScriptedSite::setLoopMap(page, Panel, 1, points);
}

AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

void press(const QWidget *parent, const char *key)
{
    QTest::mouseClick(namedChild(parent, key), Qt::LeftButton);
}

// The last name is the top page. With an empty stack the index is -1, for which value() gives an
// empty string instead of failing.
QString topPage()
{
    return PageStack::instance()->pageNames().value(PageStack::instance()->count() - 1);
}

} // namespace

// The disable and enable screens on panel 1, whose loop 1 holds twelve
// inputs in zone 1: what leaves for each choice, the warning before an
// enable of a flagged point, and the way back to the menu.
class tst_DisableScreens : public WidgetTest
{
    Q_OBJECT

private:
    ListScreenPagesInstaller m_pages;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    template <typename Screen> static Screen *opened()
    {
        auto *screen = new Screen;
        PageStack::instance()->push(screen);
        return screen;
    }

    // AUK_300<number>, one of the four disable screens.
    static DisableScreen *openedByNumber(int number)
    {
        // Any number other than 10, 11 or 12 gives AUK_30013; the data rows pass 13 for it.
        switch (number) {
        case 10:
            return opened<AUK_30010>();
        case 11:
            return opened<AUK_30011>();
        case 12:
            return opened<AUK_30012>();
        default:
            return opened<AUK_30013>();
        }
    }

    // The zone, the action row and every point.
    static void choose(DisableScreen *screen, int actionRow)
    {
        tapRow(screen->findChild<ZoneSelector *>(), 0);
        tapRow(screen->disableSelector(), actionRow);
        // Comes last because the list depends on the choices above: with points 1 to 3 disabled,
        // action row 1 leaves three points to send, not twelve.
        tapRow(screen->pointsSelector(), 0);
    }

private slots:
    void init()
    {
        // The clock is made before the stack and dropped after it in cleanup(), so it is there for
        // as long as pages exist.
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(600);
        config->setConnectionNodeNumber(AtOnceLevel);
        // Twelve points of one type in one zone, with attributes 0x02 | 0x01 = 0x03, so one tap in
        // the zone list covers them all.
        for (quint8 point = 1; point <= 12; ++point)
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(1),
                                   ScriptedSite::record(point, Zone, 5, InputAttribute | 0x01));
        for (int page : Maps) {
            PointDataMapsConfiguration::instance()->addMapPage(page);
            setMap(page, {});
        }
        // Lets every action through, so that a missing choice cannot be blamed on rights. The
        // check is installed by a static call and would outlast the test, which is why cleanup()
        // takes it out.
        DisableActionRule::installPermissionCheck([](int) { return true; });
    }

    void cleanup()
    {
        m_stack.reset();
        m_clock.reset();
        DisableActionRule::installPermissionCheck(nullptr);
        ListScreenSite::build({});
    }

    void directionsToStartWith_data()
    {
        QTest::addColumn<int>("screen");
        QTest::addColumn<bool>("outputs");
        // Empty for the screen that has no grouping of its own. It then has four selectors; the
        // others have a fifth, at index 2.
        QTest::addColumn<QString>("grouping");
        QTest::newRow("30010") << 10 << false << QString();
        QTest::newRow("30011") << 11 << true << "StatusSelector";
        QTest::newRow("30012") << 12 << true << "FunctionsSelector";
        QTest::newRow("30013") << 13 << true << "DevicesSelector";
    }

    void directionsToStartWith()
    {
        QFETCH(int, screen);
        QFETCH(bool, outputs);
        QFETCH(QString, grouping);
        DisableScreen *opened = openedByNumber(screen);
        // The boxes are told apart by position: the first is ticked on every screen, the second
        // stands for the outputs and is clear only on AUK_30010.
        const QList<AUK_90003 *> boxes = opened->disableSelector()->filterEditor()->findChildren<AUK_90003 *>();
        QVERIFY(boxes.at(0)->isChecked());
        QCOMPARE(boxes.at(1)->isChecked(), outputs);
        QCOMPARE(opened->title(), QStringLiteral("_TASKS_DISABLE_ON_OFF_HDR"));
        QCOMPARE(opened->flavour(), AUK_90001::YELLOW);
        QCOMPARE(opened->selectors().size(), grouping.isEmpty() ? 4 : 5);
        if (!grouping.isEmpty())
            QCOMPARE(QString::fromLatin1(opened->selectors().at(2)->metaObject()->className()), grouping);
        // Nothing has been tapped yet, so these limits must come from the screen itself when it is
        // opened.
        if (screen == 12) {
            QCOMPARE(opened->filterModel().allowedFunctions, (QSet<int>{8, 16, 128, 256}));
            QCOMPARE(opened->filterModel().permissionLevel, 7);
            QVERIFY(opened->filterModel().hideShutDownLoops);
        }
        // The screen with the status grouping starts with all sixteen status bits set, the other
        // three with none.
        QCOMPARE(int(opened->filterModel().statusMask), screen == 11 ? 0xFFFF : 0);
    }

    // Disable on sends 1, both enables 0; neither warns without a flagged
    // point.
    void actionsSend_data()
    {
        QTest::addColumn<int>("actionRow");
        QTest::addColumn<QList<int>>("disabled");
        // Just the head of the packet. The rows differ in the third byte, 01 for disable and 00
        // for both enables; the points are checked separately.
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("disable on") << 0 << QList<int>{} << QByteArray("64 04 01 01 01 00 01 0c");
        // An enable offers only points that are disabled, so all twelve are put into the map for
        // it, while a disable starts from an empty map.
        QTest::newRow("disable off") << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}
                                     << QByteArray("64 04 00 01 01 00 01 0c");
        QTest::newRow("disable off if clear")
            << 2 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << QByteArray("64 04 00 01 01 00 01 0c");
    }

    void actionsSend()
    {
        QFETCH(int, actionRow);
        QFETCH(QList<int>, disabled);
        QFETCH(QByteArray, start);
        setMap(DataMapPages::Disabled, disabled);
        auto *screen = opened<AUK_30010>();
        choose(screen, actionRow);
        QVERIFY(barOf(screen)->leftButtonVisible());
        // Attached after the choices and before the key, so the spy holds only what the press
        // sends.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        press(barOf(screen), "leftButton");
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        QVERIFY2(lkSpeakPayload(sent.first()).toHex(' ').startsWith(start),
                 lkSpeakPayload(sent.first()).toHex(' ').constData());
        // Panel 1 with twelve points: the whole list has to fit into the single packet counted
        // above.
        QCOMPARE(pointsByPanel(disablementsSent(packets)), QStringLiteral("1:12"));
        QCOMPARE(topPage(), QStringLiteral("AUK_40062"));
    }

    void enableOfAFlaggedPointWarnsOnce()
    {
        setMap(DataMapPages::Disabled, {1, 2, 3});
        // One flagged point among the three chosen is enough to bring up the warning.
        setMap(DataMapPages::InputsForcedOn, {2});
        auto *screen = opened<AUK_30010>();
        choose(screen, 1);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        press(barOf(screen), "leftButton");
        QCOMPARE(topPage(), QStringLiteral("AUK_40064"));
        // The warning must hold the packet back, not merely appear after it has gone.
        QVERIFY(lkSpeakSent(packets).isEmpty());
        // Cancel: nothing leaves and the choice stays.
        press(topPopup(), "rightButton");
        QCOMPARE(topPage(), QStringLiteral("AUK_30010"));
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QVERIFY(barOf(screen)->leftButtonVisible());
        // Again, and on: the whole list leaves once.
        press(barOf(screen), "leftButton");
        QCOMPARE(topPage(), QStringLiteral("AUK_40064"));
        press(topPopup(), "leftButton");
        // The spy has been running since before the first press, so three points here cover both
        // attempts: the cancelled one added nothing.
        QCOMPARE(pointsByPanel(disablementsSent(packets)), QStringLiteral("1:3"));
        QCOMPARE(topPage(), QStringLiteral("AUK_40062"));
    }

    void closeReturnsToTheMenu()
    {
        // The menu is put underneath first, so that there is a page to come back to. Closing the
        // popup must take the disable screen away with it.
        PageStack::instance()->push(new AUK_30009);
        auto *screen = opened<AUK_30010>();
        choose(screen, 0);
        press(barOf(screen), "leftButton");
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40062"));
        press(topPopup(), "rightButton");
        QCOMPARE(topPage(), QStringLiteral("AUK_30009"));
    }

    // Only the three actions and the three directions are sent: anything
    // else keeps the left key hidden.
    void unknownDirectionSendsNothing()
    {
        auto *screen = opened<AUK_30010>();
        choose(screen, 0);
        // Written straight into the model, past the boxes. choose() has made the rest of the
        // choice valid, so the direction alone must hide the key.
        screen->filterModel().direction = 0;
        // Assigning the direction does not go through a tap, so the bar is brought up to date by
        // hand.
        screen->updateLozengeBar(12);
        QVERIFY(!barOf(screen)->leftButtonVisible());
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        // The key is hidden, so both sending steps are called directly. Each has to refuse on its
        // own, since the final one is also reached from the warning popup.
        screen->sendSlot();
        screen->sendSlotFinalAction();
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(topPage(), QStringLiteral("AUK_30010"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("screen");
        QTest::newRow("AUK_30010") << 10;
        QTest::newRow("AUK_30011") << 11;
        QTest::newRow("AUK_30012") << 12;
        QTest::newRow("AUK_30013") << 13;
    }

    void screenshots()
    {
        QFETCH(int, screen);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        m_stack.reset();
        // The stack from init() was built before the English texts were loaded, so it is replaced
        // before the screen is opened.
        m_stack = std::make_unique<PageUnderPopups>(window());
        DisableScreen *opened = openedByNumber(screen);
        tapRow(opened->findChild<ZoneSelector *>(), 0);
        // The screen's own grouping, when it has one, before the action.
        const QList<FilterSelector *> &filters = opened->selectors();
        // Five selectors mean that the screen has its own grouping; AUK_30010 has four and skips
        // this tap.
        if (filters.size() == 5)
            tapRow(filters.at(2), 0);
        QTest::mouseClick(opened->disableSelector()->button(), Qt::LeftButton);
        tapRow(opened->disableSelector(), 0);
        // Clicked once more after the choice so that this selector is the one in the picture,
        // which the next line confirms.
        QTest::mouseClick(opened->disableSelector()->button(), Qt::LeftButton);
        QVERIFY(opened->disableSelector()->isCurrent());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // The helper returns the radio buttons that stand next to a wrong caption, so an empty
        // list is the pass.
        QCOMPARE(radiosBesideOtherCaptions(
                     qobject_cast<AUK_90048 *>(opened->disableSelector()->filterEditor())->headerWidget()),
                 QStringList());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_300%1").arg(screen)));
    }
};

QTEST_MAIN(tst_DisableScreens)
#include "tst_disablescreens.moc"
