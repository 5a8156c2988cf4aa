/*
 * Runs the force, disable and view-status screens that work on a single address against a scripted
 * panel, with a fake clock in place of real time. A typical test opens a screen on the page stack,
 * goes through its selectors from location to address, then reads the centred card, the bar and
 * the packets that leave. Typing an address moves the cards, and moving the cards rewrites the
 * address, so both directions are checked. The configuration objects are singletons shared by the
 * tests: init sets them up before each one, and cleanup empties the site and the loop bits after
 * it.
 */
#include "AddressKeypadTyping.h"
#include "FakeClock.h"
#include "ListScreenPagesInstaller.h"
#include "ListScreenSite.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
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
#include "listscreens/DisableActionRule.h"
#include "listscreens/DisableSelector.h"
#include "listscreens/ForceSelector.h"
#include "listscreens/LocationSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointAddressSelector.h"
#include "listscreens/RegionSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/ForcePointFilter.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "screens/control/AUK_30007.h"
#include "screens/control/AUK_30014.h"
#include "screens/control/DisableRequest.h"
#include "screens/status/AUK_30016.h"
#include "screens/status/AUK_30018.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 2;
constexpr quint8 InputAttribute = 0x03;
// The map pages that init registers and starts off empty. A test that needs a forced or disabled
// point fills one of them again with setMap before it opens its screen.
const int Maps[] = {DataMapPages::Disabled,        15,
                    DataMapPages::InputsForcedOn,  DataMapPages::InputsForcedOff,
                    DataMapPages::OutputsForcedOn, DataMapPages::DisabledForced};

// The list holds point numbers on loop 2, so {6} marks input 6 and an empty list marks none.
void setMap(int page, const QList<int> &points)
{
    ScriptedSite::setLoopMap(page, Panel, Loop, points);
}

AUK_90006 *barOf(const QWidget *screen)
{
    return namedChild<AUK_90006>(screen, "lozengeBar");
}

// Finds a row by the value it carries, so that a test need not know its position. The result is -1
// when no row matches, which the non-loop test reads as "not offered". A row without the role
// reads as 0, so a search for 0 could match it.
int rowOf(FilterSelector *selector, int role, int value)
{
    const QAbstractItemModel *rows = listOf(selector)->model();
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(role).toInt() == value)
            return row;
    }
    return -1;
}

// Asks the view which index lies under the middle of its viewport. With no card there the index is
// invalid and the result is 0, which is no point of this site.
int centredPoint(ActionBySingleAddress *screen)
{
    const QListView *view = screen->cardList()->listView();
    return view->indexAt(view->viewport()->rect().center()).data(FilteredRoles::PointRole).toInt();
}

} // namespace

// The single-address screens on panel 1, whose loop 2 holds inputs 5, 6
// and 7: the location opens the action a millisecond later, the typed
// address centres its card, scrolling writes the centred card's address
// back, and the left key acts on the centred card.
class tst_SingleAddress : public WidgetTest
{
    Q_OBJECT

private:
    ListScreenPagesInstaller m_pages;
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // Opens a screen the way the tests need it: pushed on the page stack first, then given one
    // millisecond of fake time, so that what is timed for the opening has run before the test
    // touches the screen. The template lets the caller keep the screen's own type, which it needs
    // for forceSelector() or disableSelector().
    template <typename Screen> Screen *opened()
    {
        auto *screen = new Screen;
        PageStack::instance()->push(screen);
        m_clock->advance(1);
        return screen;
    }

    // The loop location, the action row (a screen may have none), loop 2
    // and the address.
    void choose(ActionBySingleAddress *screen, FilterSelector *action, int actionRow, const QString &address)
    {
        auto *location = screen->findChild<LocationSelector *>();
        QTest::mouseClick(location->button(), Qt::LeftButton);
        tapRow(location, 0);
        // The action opens on a one-millisecond timer. Without this step the next tap would reach
        // the action's rows before the action is the current selector.
        m_clock->advance(1);
        // The view-status screen passes nullptr here and goes from the location straight to the
        // loop.
        if (action)
            tapRow(action, actionRow);
        auto *loops = screen->findChild<LoopFilterSelector *>();
        tapRow(loops, rowOf(loops, FilteredRoles::LoopRole, Loop));
        typeAddress(screen, address);
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // The site is built first, then filled: the three inputs are added to a panel that already
        // exists.
        ListScreenSite::build({Panel});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        for (quint8 point : {5, 6, 7})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(point, 1, 5, InputAttribute));
        // The bits are indexed by loop number, so setting bit 2 makes loop 2 the only loop of the
        // panel.
        QBitArray loops(255);
        loops.setBit(Loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
        for (int page : Maps) {
            PointDataMapsConfiguration::instance()->addMapPage(page);
            setMap(page, {});
        }
        // Says yes to whatever action it is asked about, so that this check holds back none of the
        // disable actions. It stays installed until cleanup takes it out with nullptr.
        DisableActionRule::installPermissionCheck([](int) { return true; });
    }

    void cleanup()
    {
        // The reverse of the order in init, so that the page stack is never left standing without
        // the clock its pages were run on. The loop bits and the permission check live outside the
        // test object and would otherwise be carried into the next test.
        m_stack.reset();
        m_clock.reset();
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, QBitArray());
        DisableActionRule::installPermissionCheck(nullptr);
        ListScreenSite::build({});
    }

    // A millisecond after the location is chosen the action opens, even
    // when the user has gone back to the location meanwhile.
    void actionOpensAfterTheLocation()
    {
        auto *screen = opened<AUK_30007>();
        auto *location = screen->findChild<LocationSelector *>();
        QTest::mouseClick(location->button(), Qt::LeftButton);
        tapRow(location, 0);
        // The clock has not moved since the tap, so the timer that opens the action is still
        // pending while the user returns to the location.
        QTest::mouseClick(location->button(), Qt::LeftButton);
        QVERIFY(location->isCurrent());
        QVERIFY(!screen->forceSelector()->isCurrent());
        m_clock->advance(1);
        QVERIFY(screen->forceSelector()->isCurrent());
    }

    void addressCentresItsCard_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<int>("centred");
        QTest::addColumn<bool>("missing");
        // The inputs are 5, 6 and 7. An address that is not among them goes to the nearest card,
        // so 3 centres 5 and 9 centres 7, and in both cases the popup tells the user that the
        // address is missing.
        QTest::newRow("below the points") << "3" << 5 << true;
        QTest::newRow("a point") << "6" << 6 << false;
        QTest::newRow("above the points") << "9" << 7 << true;
    }

    void addressCentresItsCard()
    {
        QFETCH(QString, address);
        QFETCH(int, centred);
        QFETCH(bool, missing);
        auto *screen = opened<AUK_30007>();
        MessageCapture messages;
        // Row 0 of the force selector is the force-on action, as the text of the left key shows at
        // the end of the test.
        choose(screen, screen->forceSelector(), 0, address);
        QCOMPARE(screen->cardList()->listView()->model()->rowCount(), 3);
        QCOMPARE(centredPoint(screen), centred);
        QCOMPARE(PageStack::instance()->isTopPage(QStringLiteral("AUK_40035")), missing);
        // The popup lies over the screen and has to be closed by its right key before the screen
        // is the top page again.
        if (missing) {
            QCOMPARE(topPopup()->title(), QStringLiteral("_INVALID_POINT_ADDRESS_POPUPTITLE"));
            QTest::mouseClick(namedChild(topPopup(), "rightButton"), Qt::LeftButton);
            QVERIFY(PageStack::instance()->isTop(screen));
        }
        // Whatever was typed, the boxes now read the centred card's point in three digits: a typed
        // 3 has become 005 and a typed 9 has become 007.
        QCOMPARE(screen->findChild<PointAddressSelector *>()->address(),
                 QStringLiteral("%1").arg(centred, 3, 10, QLatin1Char('0')));
        QVERIFY(barOf(screen)->leftButtonVisible());
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_FORCE_ON_LISTITEM"));
    }

    void scrollingRewritesTheAddress()
    {
        auto *screen = opened<AUK_30007>();
        choose(screen, screen->forceSelector(), 0, QStringLiteral("5"));
        QListView *view = screen->cardList()->listView();
        // Watches for a rebuild of the list. Writing the address back must not filter the cards
        // again, or the list would be reset under the user's finger while it scrolls.
        QSignalSpy rebuilt(view->model(), &QAbstractItemModel::modelReset);
        // Rows follow the point numbers, so row 2 is input 7. The address typed before was 5.
        view->scrollTo(view->model()->index(2, 0), QAbstractItemView::PositionAtCenter);
        QCOMPARE(centredPoint(screen), 7);
        QCOMPARE(screen->findChild<PointAddressSelector *>()->address(), QStringLiteral("007"));
        QCOMPARE(rebuilt.count(), 0);

        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(barOf(screen), "leftButton"), Qt::LeftButton);
        const QByteArrayList sent = lkSpeakSent(packets);
        QCOMPARE(sent.size(), 1);
        // The payload ends in 02 07, loop 2 and point 7: the key acts on the card scrolled to and
        // not on the address that was typed. The third byte, 01, asks for the force; the toggle
        // test sees 00 there when a force is taken back.
        QCOMPARE(lkSpeakPayload(sent.first()).toHex(' '), QByteArray("64 02 01 01 00 01 01 0c 02 07"));
    }

    void toggleTextFollowsTheCard()
    {
        // Input 6 is forced on before the screen opens, while 5 and 7 are not, so the same toggle
        // action has to read differently from card to card.
        setMap(DataMapPages::InputsForcedOn, {6});
        auto *screen = opened<AUK_30007>();
        // Row 2 is the toggle. With 5 centred it offers to force on, and one card further, on 6,
        // it offers to take the force back.
        choose(screen, screen->forceSelector(), 2, QStringLiteral("5"));
        AUK_90006 *bar = barOf(screen);
        QCOMPARE(bar->leftButtonText(), QStringLiteral("_FORCE_ON_LISTITEM"));
        QListView *view = screen->cardList()->listView();
        view->scrollTo(view->model()->index(1, 0), QAbstractItemView::PositionAtCenter);
        QCOMPARE(centredPoint(screen), 6);
        QCOMPARE(bar->leftButtonText(), QStringLiteral("_UNFORCE_LISTITEM"));
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(bar, "leftButton"), Qt::LeftButton);
        // In the spaced hex text each byte takes three characters, so the two characters at
        // position 6 are the third byte: 00 here, for the force being taken back.
        QCOMPARE(lkSpeakPayload(lkSpeakSent(packets).value(0)).toHex(' ').mid(6, 2), QByteArray("00"));
        // The key's text turns round at once. The test has not changed the forced-on map, which
        // still holds 6, so the screen does not wait for a new map to show the next action.
        QCOMPARE(bar->leftButtonText(), QStringLiteral("_FORCE_ON_LISTITEM"));
    }

    // Every card names the action the left key takes, the one chosen.
    void cardsNameTheChosenAction_data()
    {
        QTest::addColumn<bool>("disable");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("named");
        QTest::newRow("force on") << false << int(ForcePointFilter::ForceOn) << "_FORCE_ON_SHORTITEM";
        QTest::newRow("disable on") << true << int(DisableRequest::DisableOn) << "_DISABLE_ON_SHORTITEM";
        QTest::newRow("disable off") << true << int(DisableRequest::DisableOff) << "_DISABLE_OFF_SHORTITEM";
    }

    void cardsNameTheChosenAction()
    {
        QFETCH(bool, disable);
        QFETCH(int, action);
        QFETCH(QString, named);
        // Disabled points are listed to be enabled, the others to be disabled.
        if (disable && action == DisableRequest::DisableOff)
            setMap(DataMapPages::Disabled, {5, 6, 7});
        ActionBySingleAddress *screen = nullptr;
        if (disable) {
            // The local variable hides the opened template from its own initialiser on, so the
            // call has to be written with this->.
            auto *opened = this->opened<AUK_30014>();
            // The row is looked up by the action's value, so the test does not depend on where the
            // selector lists it.
            choose(opened, opened->disableSelector(),
                   rowOf(opened->disableSelector(), FilteredRoles::DisableActionRole, action), QStringLiteral("6"));
            screen = opened;
        } else {
            auto *opened = this->opened<AUK_30007>();
            choose(opened, opened->forceSelector(),
                   rowOf(opened->forceSelector(), FilteredRoles::ForceActionRole, action), QStringLiteral("6"));
            screen = opened;
        }
        const QAbstractItemModel *cards = screen->cardList()->listView()->model();
        // An empty list would pass the loop below without checking a single card, hence the count
        // first. The loop then goes over all the cards, not just the centred one.
        QVERIFY(cards && cards->rowCount() > 0);
        for (int row = 0; row < cards->rowCount(); ++row)
            QCOMPARE(SelectedPointCard::actionShortText(
                         cards->index(row, 0).data(SelectedPointCard::ActionCodeRole).toInt()),
                     named);
    }

    // Without a centred card nothing leaves: an empty row would read as
    // panel 0.
    void noCardSendsNothing()
    {
        // Both screens are opened with nothing chosen, so neither has a card. The action is called
        // directly, as there is no key to press for it.
        auto *force = opened<AUK_30007>();
        auto *disable = opened<AUK_30014>();
        // Started after the screens are open, so that only what the two actions send is counted.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        force->executeAction();
        disable->executeAction();
        QVERIFY(lkSpeakSent(packets).isEmpty());
    }

    // The centred card of a point on the front-panel bus, the network or
    // the SBUS on channel number 0 or 1 names it by its three-digit channel
    // address and its point in two digits.
    void busAddressesOfTheCentredCard_data()
    {
        QTest::addColumn<int>("location");
        QTest::addColumn<int>("channelNumber");
        QTest::addColumn<QString>("region");
        // The card carries 3 as its loop and 5 as its point, which gives 003 and 05, joined to
        // 00305. The text is the same for channel numbers 0 and 1, so the number must not find its
        // way into the address.
        QTest::newRow("RBUS 0") << 2 << 0 << "00305";
        QTest::newRow("RBUS 1") << 2 << 1 << "00305";
        QTest::newRow("LNET 0") << 3 << 0 << "00305";
        QTest::newRow("SBUS 0") << 4 << 0 << "00305";
        QTest::newRow("SBUS 1") << 4 << 1 << "00305";
    }

    void busAddressesOfTheCentredCard()
    {
        QFETCH(int, location);
        QFETCH(int, channelNumber);
        QFETCH(QString, region);
        auto *screen = opened<AUK_30014>();
        auto *locations = screen->findChild<LocationSelector *>();
        QTest::mouseClick(locations->button(), Qt::LeftButton);
        // Role 52 carries the location's number in the selector's rows, here 2, 3 or 4.
        tapRow(locations, rowOf(locations, 52, location));
        // A hand-made list with one card takes the place of the screen's own, so no bus point has
        // to be scripted on the panel.
        QStandardItemModel cards;
        auto *card = new QStandardItem(QStringLiteral("Bus point"));
        card->setData(Panel, FilteredRoles::PanelRole);
        card->setData(5, FilteredRoles::PointRole);
        card->setData(3, FilteredRoles::LoopRole);
        card->setData(channelNumber, FilteredRoles::ChannelNumberRole);
        cards.appendRow(card);
        screen->cardList()->setModel(&cards);
        // Called directly, as nothing is scrolled here. It reads the centred card and writes its
        // address into the region selector.
        screen->pointListViewSelectionChanged();
        QCOMPARE(screen->findChild<RegionSelector *>()->address(), region);
        // The list is a local of this test, while the screen lives on until cleanup, so the view
        // lets go of it first.
        screen->cardList()->setModel(nullptr);
    }

    void nonLoopOnTheDisableScreenOnly()
    {
        // Location 5 is the one off the loops. Only the presence of its row counts, so any row
        // number from 0 up means that it is offered.
        const auto offersNonLoop = [](ActionBySingleAddress *screen) {
            return rowOf(screen->findChild<LocationSelector *>(), 52, 5) >= 0;
        };
        QVERIFY(!offersNonLoop(opened<AUK_30007>()));
        QVERIFY(offersNonLoop(opened<AUK_30014>()));
    }

    void disableSendsTheCentredPoint()
    {
        auto *screen = opened<AUK_30014>();
        choose(screen, screen->disableSelector(), 0, QStringLiteral("6"));
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_DISABLE_ON_LISTITEM"));
        // The spy starts once the choices are made, so what it holds was sent by the key alone.
        // After that a popup lies on top of the screen.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(barOf(screen), "leftButton"), Qt::LeftButton);
        QCOMPARE(pointsByPanel(disablementsSent(packets)), QStringLiteral("1:1"));
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40062"));
    }

    // The status view names the centred card's point, and only that.
    void viewStatusOpensTheCentredCard()
    {
        auto *screen = opened<AUK_30016>();
        AUK_90006 *bar = barOf(screen);
        // None of the keys shows until a point is centred, as there is nothing yet whose status
        // could be viewed.
        QVERIFY(!bar->leftButtonVisible());
        QVERIFY(!bar->middleButtonVisible());
        QVERIFY(!bar->rightButtonVisible());
        choose(screen, nullptr, 0, QStringLiteral("5"));
        QListView *view = screen->cardList()->listView();
        // Moves from the typed 5 to row 1, which is input 6, so that the status view can be seen
        // to follow the card and not the typing.
        view->scrollTo(view->model()->index(1, 0), QAbstractItemView::PositionAtCenter);
        QCOMPARE(centredPoint(screen), 6);
        QVERIFY(bar->isVisible());
        QVERIFY(bar->leftButtonVisible());
        QCOMPARE(bar->leftButtonText(), QStringLiteral("_VIEW_STATUS_SK"));
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QTest::mouseClick(namedChild(bar, "leftButton"), Qt::LeftButton);
        QVERIFY(disablementsSent(packets).isEmpty());
        // The key creates this page itself, so the test has no pointer to it and searches for it
        // below the page stack.
        auto *cards = qobject_cast<AUK_30018 *>(PageStack::instance()->findChild<AUK_30018 *>());
        QVERIFY(cards);
        QVERIFY(PageStack::instance()->isTop(cards));
        const SystemStatusPointsModel *points = cards->pointsModel();
        QCOMPARE(points->rowCount(), 1);
        const QModelIndex card = points->index(0, 0);
        // The four values are compared as one list, so that a failure names the point as a whole:
        // panel 1, then 12, loop 2 and input 6.
        QCOMPARE(
            QList<int>({card.data(33).toInt(), card.data(70).toInt(), card.data(38).toInt(), card.data(35).toInt()}),
            QList<int>({Panel, 12, Loop, 6}));
    }

    // An empty row of cards has no point to show: the key opens nothing
    // rather than a card of point 0 of panel 0.
    void viewStatusWithoutACardOpensNothing()
    {
        auto *screen = opened<AUK_30016>();
        // Both ways into the action are tried with no card on the screen.
        screen->sendSlot();
        screen->executeAction();
        QVERIFY(PageStack::instance()->isTop(screen));
        // Checking the top page alone would miss a status page that had been made but did not lie
        // on top.
        QVERIFY(!PageStack::instance()->findChild<AUK_30018 *>());
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("kind");
        // The number picks the branch in screenshots(): 1 and 2 are asked for by name, and 0 falls
        // through to the force screen.
        QTest::newRow("AUK_30007") << 0;
        QTest::newRow("AUK_30014") << 1;
        QTest::newRow("AUK_30016") << 2;
    }

    void screenshots()
    {
        QFETCH(int, kind);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The address texts made before in the keys' language go, as at a
        // change of language.
        PrintableAddress::instance()->clearZoneTextCache();
        // init built the page stack before the English texts were loaded, so it is built again for
        // its own texts to be in English as well.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ActionBySingleAddress *screen = nullptr;
        if (kind == 2) {
            auto *opened = this->opened<AUK_30016>();
            choose(opened, nullptr, 0, QStringLiteral("6"));
            screen = opened;
        } else if (kind == 1) {
            auto *opened = this->opened<AUK_30014>();
            choose(opened, opened->disableSelector(), 0, QStringLiteral("6"));
            screen = opened;
        } else {
            auto *opened = this->opened<AUK_30007>();
            choose(opened, opened->forceSelector(), 0, QStringLiteral("6"));
            screen = opened;
        }
        // Delivers the queued calls now, so that the picture shows the screen after they have
        // taken effect.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        // An empty text means that no problem was found. Otherwise the comparison prints what was.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(screen->metaObject()->className())));
    }
};

QTEST_MAIN(tst_SingleAddress)
#include "tst_singleaddress.moc"
