/*
 * Runs the fires screen AUK_30085, and its ViewFiresModel, against an event log filled with known
 * fires, and compares cards, keys and opened pages with worked-out results. A test sets zone
 * filtering and the user level, writes the log, then opens the screen, since the screen is built
 * from what those hold at that moment. Helpers read the result back through the screen's child
 * widgets, mostly after the animation clock has been moved on. The log, the page stack, the
 * configuration and the log-on are singletons shared by the tests, so init and cleanup put them
 * back around every test.
 */
#include "../eventlog/EventFixtures.h"
#include "../pointmodels/ScriptedSite.h"
#include "AnimationClock.h"
#include "BannerShown.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "ZoneMapSite.h"
#include "app/AUK_30001.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/DateTime.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/rbusEventLog.h"
#include "paneldata/PrintableAddress.h"
#include "screens/status/AUK_30085.h"
#include "screens/status/AUK_30086.h"
#include "screens/status/ViewFiresModel.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90026.h"
#include "widgets/AUK_90029.h"
#include "widgets/BasePopup.h"

#include <QAbstractItemModelTester>
#include <QListView>
#include <QPointer>
#include <QSqlQuery>
#include <QtTest>

namespace {

constexpr int AnimationMs = 1000;
constexpr int DisablementMapPage = 14;
constexpr quint8 NoUser = 255;
constexpr quint8 SomeUser = 5;

// The node is the number of the panel the fire is on. Plain ints let the tests brace-build fires
// from computed values such as 101 + i; quint8 fields would make that a narrowing error, so
// writeLog converts instead.
struct Fire
{
    int seqNo;
    int zone;
    int node;
};
using Fires = QVector<Fire>;

// Fires 101 to 105 after the reset at 100, in zones 1, 2, 1, 3, 2 of panel
// 1: the zones by their newest first fire are 3, 2, 1.
Fires fiveFires()
{
    // First fires are 101 for zone 1, 102 for zone 2 and 104 for zone 3, which gives the order 3,
    // 2, 1. Fire 105 is the newest of all but does not move zone 2, whose first fire stays 102.
    // Many expected values below rest on these numbers.
    return {{101, 1, 1}, {102, 2, 1}, {103, 1, 1}, {104, 3, 1}, {105, 2, 1}};
}

// Lies outside the sequence numbers, which the tests take from 0 to 65535, so it cannot be
// mistaken for a real reset.
constexpr int NoReset = -1;

// A fresh log: a fire reset (unless NoReset), then live fires on loop 1,
// point = seqNo % 200.
void writeLog(int resetSeqNo, const Fires &fires)
{
    // Dropping the instance first is what makes the log fresh. A screen has to be opened after
    // this call, not before it.
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const EventLog::EventData reset = EventFixtures::fireReset(EventLog::SeqNum_t(resetSeqNo));
    if (resetSeqNo != NoReset)
        QVERIFY(log->insertData(&reset, true));
    for (const Fire &fire : fires) {
        // The modulus keeps the point inside a quint8: fire 102 gets point 102, fire 65535 gets
        // point 135. Tests that disable the point of a fire set the bit by the same rule, so the
        // two must change together.
        EventLog::EventData event =
            EventFixtures::makeEvent(EventLog::SeqNum_t(fire.seqNo), EventLog::CategoryFire, quint8(fire.node),
                                     quint8(fire.zone), quint8(fire.seqNo % 200));
        event.channel = 12;
        QVERIFY(log->insertData(&event, true));
    }
}

// A level above 1 comes with user 5, level 1 with the no-user number 255. The screen takes its
// level when it is built, so call this before opening it.
void logOn(int userLevel)
{
    Security::instance()->permissionsUpdate(userLevel > 1 ? SomeUser : NoUser, quint8(userLevel));
}

// Finds the card list by type and object name. findChild gives null if either no longer matches,
// and the callers use the result at once, so a renamed widget shows up as a crash here and not as
// a failed comparison.
AUK_90029 *cards(const AUK_30085 *screen)
{
    return screen->findChild<AUK_90029 *>(QStringLiteral("aUK_90029"));
}

QAbstractItemModel *shownModel(const AUK_30085 *screen)
{
    return cards(screen)->listView()->model();
}

AUK_90006 *keys(const AUK_30085 *screen)
{
    return screen->findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
}

// Joins the left, middle and right key as "left|middle|right", with "-" for a hidden key, so one
// string compares texts and visibility together. A fire card without the disable right reads
// "-|_ZONES_IN_FIRE_SK|_LOGIN_SK". The text a hidden key may still hold is left out.
QString keyTexts(const AUK_30085 *screen)
{
    const AUK_90006 *bar = keys(screen);
    const auto key = [](bool visible, const QString &text) { return visible ? text : QStringLiteral("-"); };
    return key(bar->leftButtonVisible(), bar->leftButtonText()) + QLatin1Char('|')
           + key(bar->middleButtonVisible(), bar->middleButtonText()) + QLatin1Char('|')
           + key(bar->rightButtonVisible(), bar->rightButtonText());
}

// The middle key names the view it leads to, not the one shown: while it offers the fires in a
// zone, the cards are zones.
bool isZonesView(const AUK_30085 *screen)
{
    return keys(screen)->middleButtonText() == QLatin1String("_FIRES_IN_ZONE_SK");
}

// "zone 3" for a zone card, "fire 104" for a fire card, by sequence number.
QString centre(const AUK_30085 *screen)
{
    // A negative row means no card is in the middle. Without the check, an invalid index would
    // give an empty variant that reads as number 0, which looks like a real zone or fire.
    const int row = cards(screen)->centreItemRow();
    if (row < 0)
        return QStringLiteral("none");
    const QModelIndex card = shownModel(screen)->index(row, 0);
    if (isZonesView(screen))
        return QStringLiteral("zone %1").arg(card.data(EventLogQueryModel::ZoneNumberRole).toInt());
    return QStringLiteral("fire %1").arg(card.data(EventLogQueryModel::SeqNoRole).toInt());
}

// An active or ended fire of zone 1 on panel 1, as the bus log holds it.
RbusEvent busFire(bool active, const char *place)
{
    RbusEvent fire;
    fire.kind = RbusEvent::Fire;
    fire.active = active ? 1 : 0;
    fire.firstNumber = QStringLiteral("1");
    fire.secondNumber = QStringLiteral("1");
    fire.texts[1] = QLatin1String(place);
    fire.texts[2] = QStringLiteral("Smoke detector");
    fire.texts[4] = QStringLiteral("001/0042");
    return fire;
}

} // namespace

// Lets a data table carry a list of fires as a column, which addColumn and QFETCH can do only for
// a declared type. The macro specializes a Qt template, so it has to stand outside the unnamed
// namespace and before the first use.
Q_DECLARE_METATYPE(Fires)

// The fires screen over event logs written for each test: the two views,
// the keys that move between them, the soft keys and the zone maps.
class tst_FiresScreen : public QObject
{
    Q_OBJECT

private:
    // Cards count from 1, and -1 asks for the last one. The zone is a real zone number for that
    // zone's fires, or AllZones or AllFires for the two wider views. With ethernet false the cards
    // come from the bus log instead of the event log.
    AUK_30085 *open(int initialCard, quint8 zone, quint8 node = 1, bool ethernet = true);
    // Moves the fake animation clock on by 1000 ms, so a card change finishes without real
    // waiting. Tests read the centre card and the full card count after this call; before it the
    // list may still be moving or counting.
    void settle() { m_animations.advance(AnimationMs); }

    FakeClock m_clock;
    FakeEthernetLink m_link;
    AnimationClock m_animations;
    // Built in initTestCase, where QVERIFY can fail the run if the site is not valid, and released
    // in cleanupTestCase once the log is gone.
    std::unique_ptr<ZoneMapSite> m_site;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void openingView_data();
    void openingView();
    void middleKeyKeepsTheCard();
    void scandinavianStepsThroughTheZones();
    void scandinavianTurnsTheListIntoZones();
    void listsTheFiresSinceTheReset_data();
    void listsTheFiresSinceTheReset();
    void softKeys_data();
    void softKeys();
    void disabledPointOffersEnable();
    void disableKeyOpensTheSelection_data();
    void disableKeyOpensTheSelection();
    void opensOnTheFireOfABox_data();
    void opensOnTheFireOfABox();
    void modelRoles();
    void modelPassesTheTester_data();
    void modelPassesTheTester();
    void help_data();
    void help();
    void frontPanelKeysWaitForTheCountdown();
    void fireAlarmButtonsOpenTheFires_data();
    void fireAlarmButtonsOpenTheFires();
    void liveFireOvertakesTheCount_data();
    void liveFireOvertakesTheCount();
    void repeaterListsTheBusFires();
    // Qt Test runs the slots in the order they are declared, so this one has to stay at the end:
    // it loads English, while the tests above compare untranslated text names such as _LOGIN_SK.
    void screenshots();
};

void tst_FiresScreen::initTestCase()
{
    m_site = std::make_unique<ZoneMapSite>();
    QVERIFY(m_site->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
    PointDataMapsConfiguration::instance()->addMapPage(DisablementMapPage);
    // As the start-up does: the disable rule asks the log-on through it.
    installListScreenPages();
}

void tst_FiresScreen::init()
{
    ScriptedSite::reset();
    // The tests write their disabled points into this page, so it is added again after the site
    // has been reset.
    PointDataMapsConfiguration::instance()->addMapPage(DisablementMapPage);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Makes node 1 this panel and any other node, such as the 3 in the help table, another panel.
    config->setPanelNumber(1);
    config->setResetEventCode1(0x0301);
    config->setZoneFiltering(false);
    // Level 11 has the right to disable, so a test starts with the disable key on offer unless it
    // logs on at another level.
    logOn(11);
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    // A base page, so the fires screen is opened over another page and not on an empty stack.
    stack->push(new AUK_30001);
}

void tst_FiresScreen::cleanup()
{
    // Cleanup runs after a failed test too, so keys that a test had switched off when it stopped
    // do not stay off for the next one.
    InputSignaller::setKeysEnabled(true);
    logOn(1);
    PageStack::destroyInstance();
    // Objects given to deleteLater wait for an event loop, and none runs between two tests.
    // Sending the deferred deletes by hand removes them before the next init builds a new stack.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_FiresScreen::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    EL_EventLogDBbase::destroyInstance();
    m_site.reset();
}

AUK_30085 *tst_FiresScreen::open(int initialCard, quint8 zone, quint8 node, bool ethernet)
{
    // Access level and user level are read from the session here, so a logOn made after this call
    // would not be in the values passed.
    auto *screen = new AUK_30085(int(Security::instance()->accessLevel()), Security::instance()->userLevel(), ethernet,
                                 initialCard, zone, node, nullptr);
    PageStack::instance()->push(screen);
    settle();
    return screen;
}

void tst_FiresScreen::openingView_data()
{
    QTest::addColumn<bool>("zoneFiltering");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("initialCard");
    QTest::addColumn<int>("cardCount");
    QTest::addColumn<QString>("centreCard");
    QTest::addColumn<QString>("middleKey");
    QTest::newRow("zones, newest first fire first") << true << 254 << 0 << 3 << "zone 3"
                                                    << "_FIRES_IN_ZONE_SK";
    QTest::newRow("all fires, the last card") << false << 255 << -1 << 5 << "fire 105"
                                              << "_ZONES_IN_FIRE_SK";
    QTest::newRow("all fires, the first card") << false << 255 << 1 << 5 << "fire 101"
                                               << "_ZONES_IN_FIRE_SK";
    // Zone 2 holds fires 102 and 105, which makes two cards with the older one first.
    QTest::newRow("the fires of zone 2") << true << 2 << 1 << 2 << "fire 102"
                                         << "_ZONES_IN_FIRE_SK";
}

void tst_FiresScreen::openingView()
{
    QFETCH(bool, zoneFiltering);
    QFETCH(int, zone);
    QFETCH(int, initialCard);
    QFETCH(int, cardCount);
    QFETCH(QString, centreCard);
    QFETCH(QString, middleKey);
    TeskGlobalConfig::instance()->setZoneFiltering(zoneFiltering);
    writeLog(100, fiveFires());
    const AUK_30085 *screen = open(initialCard, quint8(zone));
    QCOMPARE(screen->objectName(), QStringLiteral("AUK_30085"));
    QCOMPARE(cards(screen)->itemCount(), cardCount);
    QCOMPARE(centre(screen), centreCard);
    QCOMPARE(keys(screen)->middleButtonText(), middleKey);
}

// From the second zone card the list shows that zone's fires; back in the
// zones view the same zone card is in the middle again.
void tst_FiresScreen::middleKeyKeepsTheCard()
{
    TeskGlobalConfig::instance()->setZoneFiltering(true);
    writeLog(100, fiveFires());
    AUK_30085 *screen = open(0, AUK_30085::AllZones);
    // Positions count from 1 and the zone cards stand as 3, 2, 1, so position 2 is zone 2. Its
    // list then opens on fire 102, the first of its two fires.
    cards(screen)->goToPosition(2);
    settle();
    QCOMPARE(centre(screen), QStringLiteral("zone 2"));
    pressMiddleKey(keys(screen));
    settle();
    QCOMPARE(keys(screen)->middleButtonText(), QStringLiteral("_ZONES_IN_FIRE_SK"));
    QCOMPARE(cards(screen)->itemCount(), 2);
    QCOMPARE(centre(screen), QStringLiteral("fire 102"));
    cards(screen)->goToPosition(2);
    settle();
    pressMiddleKey(keys(screen));
    settle();
    QCOMPARE(centre(screen), QStringLiteral("zone 2"));
    // Shows that the list remembers its card as well: it was left on its second card, so it comes
    // back on fire 105 and not on 102 as at the first visit.
    pressMiddleKey(keys(screen));
    settle();
    QCOMPARE(centre(screen), QStringLiteral("fire 105"));
}

void tst_FiresScreen::scandinavianStepsThroughTheZones()
{
    TeskGlobalConfig::instance()->setZoneFiltering(true);
    writeLog(100, fiveFires());
    AUK_30085 *screen = open(0, AUK_30085::AllZones);
    QStringList seen;
    // The screen opens on zone 3, the first card. Two presses step to zones 2 and 1, and the third
    // wraps round to zone 3.
    for (int press = 0; press < 3; ++press) {
        emit DB_TESK_FP_Interface::instance()->scandinavianPressed();
        settle();
        seen << centre(screen);
    }
    QCOMPARE(seen, QStringList({"zone 2", "zone 1", "zone 3"}));
}

void tst_FiresScreen::scandinavianTurnsTheListIntoZones()
{
    writeLog(100, fiveFires());
    AUK_30085 *screen = open(1, AUK_30085::AllFires);
    // The page on top hides the list. The key is expected to bring the list back to the top and
    // turn it into zones, unlike the help key, which does nothing while another page covers the
    // screen.
    PageStack::instance()->push(new AUK_30001);
    emit DB_TESK_FP_Interface::instance()->scandinavianPressed();
    settle();
    QVERIFY(PageStack::instance()->isTop(screen));
    QVERIFY(isZonesView(screen));
    QCOMPARE(cards(screen)->itemCount(), 3);
}

// The fires after the reset; with no reset since the start, from the first
// live event on, which may be the fire itself; through a wrap too.
void tst_FiresScreen::listsTheFiresSinceTheReset_data()
{
    QTest::addColumn<int>("resetSeqNo");
    QTest::addColumn<Fires>("fires");
    // Holds the numbers in numeric order, because the test sorts what it reads. It says which
    // fires are listed, not the order of their cards.
    QTest::addColumn<QList<int>>("listed");
    QTest::addColumn<int>("zones");

    QTest::newRow("after a reset") << 100 << fiveFires() << QList<int>{101, 102, 103, 104, 105} << 3;
    QTest::newRow("first live event a fire") << NoReset << Fires{{1, 1, 1}} << QList<int>{1} << 1;
    QTest::newRow("two, the first the first live event")
        << NoReset << Fires{{7, 1, 1}, {8, 2, 1}} << QList<int>{7, 8} << 2;
    // Numbers run on from 65535 to 0, so fire 2 is the newest here although it sorts first.
    // Choosing fires by "number greater than 65530" would lose it.
    QTest::newRow("wrapped after a reset")
        << 65530 << Fires{{65533, 1, 1}, {65535, 2, 1}, {2, 3, 1}} << QList<int>{2, 65533, 65535} << 3;
    QTest::newRow("wrapped, first live event a fire")
        << NoReset << Fires{{65535, 1, 1}, {0, 2, 1}} << QList<int>{0, 65535} << 2;
}

void tst_FiresScreen::listsTheFiresSinceTheReset()
{
    QFETCH(int, resetSeqNo);
    QFETCH(Fires, fires);
    QFETCH(QList<int>, listed);
    QFETCH(int, zones);

    writeLog(resetSeqNo, fires);
    AUK_30085 *screen = open(1, AUK_30085::AllFires);
    QList<int> seqNos;
    for (int row = 0; row < shownModel(screen)->rowCount(); ++row)
        seqNos << shownModel(screen)->index(row, 0).data(EventLogQueryModel::SeqNoRole).toInt();
    // Sorted because this test is about which fires belong to the list. The order of the rows is
    // checked in opensOnTheFireOfABox.
    std::sort(seqNos.begin(), seqNos.end());
    QCOMPARE(seqNos, listed);
    // Opened on the first card.
    QCOMPARE(labelText(cards(screen), "counter"), QStringLiteral("001/%1").arg(listed.size(), 3, 10, QLatin1Char('0')));
    QTest::mouseClick(namedChild(keys(screen), "middleButton"), Qt::LeftButton);
    settle();
    QVERIFY(isZonesView(screen));
    QCOMPARE(cards(screen)->itemCount(), zones);
}

void tst_FiresScreen::softKeys_data()
{
    QTest::addColumn<Fires>("fires");
    QTest::addColumn<bool>("zoneFiltering");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("keys");
    QTest::newRow("zone card, disable right")
        << fiveFires() << true << 254 << 11 << "_DISABLE_ON_SK|_FIRES_IN_ZONE_SK|-";
    QTest::newRow("zone card, no right") << fiveFires() << true << 254 << 3 << "-|_FIRES_IN_ZONE_SK|_LOGIN_SK";
    // Cards of zone 0 and zone 241 are expected to offer no disable key even at level 11. The
    // log-on key stays hidden as well, since the user already has the right.
    QTest::newRow("zone 0 card") << Fires{{101, 0, 1}} << true << 254 << 11 << "-|_FIRES_IN_ZONE_SK|-";
    QTest::newRow("zone 241 card") << Fires{{101, 241, 1}} << true << 254 << 11 << "-|_FIRES_IN_ZONE_SK|-";
    // With no card in the middle there is nothing to disable, yet the middle key stays, so the
    // user can still change the view.
    QTest::newRow("no zones") << Fires{} << true << 254 << 11 << "-|_FIRES_IN_ZONE_SK|-";
    QTest::newRow("fire card, disable right")
        << fiveFires() << false << 255 << 11 << "_DISABLE_ON_SK|_ZONES_IN_FIRE_SK|-";
    QTest::newRow("fire card, no right") << fiveFires() << false << 255 << 6 << "-|_ZONES_IN_FIRE_SK|_LOGIN_SK";
    QTest::newRow("no fires") << Fires{} << false << 255 << 11 << "-|_ZONES_IN_FIRE_SK|-";
}

void tst_FiresScreen::softKeys()
{
    QFETCH(Fires, fires);
    QFETCH(bool, zoneFiltering);
    QFETCH(int, zone);
    QFETCH(int, userLevel);
    // This variable hides the helper function of the same name, which is why the calls below are
    // written ::keys.
    QFETCH(QString, keys);
    TeskGlobalConfig::instance()->setZoneFiltering(zoneFiltering);
    logOn(userLevel);
    writeLog(100, fires);
    const AUK_30085 *screen = open(1, quint8(zone));
    QCOMPARE(keyTexts(screen), keys);
    // Both keys work where they show.
    QVERIFY(::keys(screen)->leftButtonEnabled());
    QVERIFY(::keys(screen)->rightButtonEnabled());
    // Rows that offer the log-on key go on to press it, which must put the log-on page AUK_40001
    // last in the stack's page names. The other rows end here.
    if (!keys.endsWith(QLatin1String("_LOGIN_SK")))
        return;
    pressRightKey(::keys(screen));
    QCOMPARE(PageStack::instance()->pageNames().constLast(), QStringLiteral("AUK_40001"));
}

void tst_FiresScreen::disabledPointOffersEnable()
{
    writeLog(100, fiveFires());
    // One bit for each value a quint8 point can have. Bit 102 is the point writeLog gives fire
    // 102, so fire 101 still offers disable and the key has to change when the second card comes
    // to the middle.
    QBitArray points(256);
    points.setBit(102);
    PointDataMapsConfiguration::instance()->setChannelPoints(DisablementMapPage, 1, ScriptedSite::loop(1), points);
    AUK_30085 *screen = open(1, AUK_30085::AllFires);
    QCOMPARE(keys(screen)->leftButtonText(), QStringLiteral("_DISABLE_ON_SK"));
    cards(screen)->goToPosition(2);
    settle();
    QCOMPARE(centre(screen), QStringLiteral("fire 102"));
    QCOMPARE(keys(screen)->leftButtonText(), QStringLiteral("_ENABLE_ON_SK"));
}

void tst_FiresScreen::disableKeyOpensTheSelection_data()
{
    QTest::addColumn<bool>("zonesView");
    QTest::addColumn<bool>("pointDisabled");
    QTest::addColumn<QString>("selectedText");
    QTest::addColumn<QString>("key");
    QTest::newRow("a fire") << false << false << "_SELECTED_POINT_303_32_BODYTEXTSTYLE"
                            << "_DISABLE_POPUPSK";
    QTest::newRow("a disabled fire") << false << true << "_SELECTED_POINT_303_32_BODYTEXTSTYLE"
                                     << "_ENABLE_POPUPSK";
    QTest::newRow("a zone") << true << false << "_SELECTED_ZONE_303_32_BODYTEXTSTYLE"
                            << "_DISABLE_POPUPSK";
    QTest::newRow("a zone of a disabled fire") << true << true << "_SELECTED_ZONE_303_32_BODYTEXTSTYLE"
                                               << "_ENABLE_POPUPSK";
}

// The disable key opens the selection popup for the centre card, which acts
// by itself over the cards shown.
void tst_FiresScreen::disableKeyOpensTheSelection()
{
    QFETCH(bool, zonesView);
    QFETCH(bool, pointDisabled);
    QFETCH(QString, selectedText);
    QFETCH(QString, key);
    TeskGlobalConfig::instance()->setZoneFiltering(zonesView);
    // A single fire gives one card in either view, so the item for all cards reads (1) in every
    // row of the table.
    writeLog(100, {{101, 1, 1}});
    if (pointDisabled) {
        QBitArray points(256);
        // The point writeLog gives fire 101. In the zones view this one disabled point is enough
        // to turn the key for zone 1 into enable.
        points.setBit(101 % 200);
        PointDataMapsConfiguration::instance()->setChannelPoints(DisablementMapPage, 1, ScriptedSite::loop(1), points);
    }
    AUK_30085 *screen = open(1, zonesView ? AUK_30085::AllZones : AUK_30085::AllFires);
    QCOMPARE(isZonesView(screen), zonesView);
    pressLeftKey(keys(screen));
    auto *popup = PageStack::instance()->findChild<BasePopup *>(QStringLiteral("AUK_40009"));
    QVERIFY(popup);
    QVERIFY(PageStack::instance()->isTop(popup));
    QCOMPARE(popup->findChild<AUK_90003 *>(QStringLiteral("selectedItem"))->text(), selectedText);
    QCOMPARE(popup->findChild<AUK_90003 *>(QStringLiteral("allItem"))->text(),
             QStringLiteral("_ALL_303_32_BODYTEXTSTYLE (1)"));
    QCOMPARE(popup->leftButtonText(), key);
}

// A fire box opens the list on its fire's card among more fires than the
// list reads at a time; every card, read in either direction from there,
// is the fire of its row.
void tst_FiresScreen::opensOnTheFireOfABox_data()
{
    QTest::addColumn<int>("fires");
    QTest::addColumn<int>("card");
    // More than two slices, so one read cannot cover the list from any card. The middle lies at
    // SliceRows + 45: card SliceRows + 3 is before it, and card many - SliceRows + 1, which is
    // SliceRows + 91, is after it.
    const int many = 2 * ViewFiresModel::SliceRows + 90;
    QTest::newRow("the first of many") << many << 1;
    QTest::newRow("one in the first half") << many << ViewFiresModel::SliceRows + 3;
    QTest::newRow("one in the later half") << many << many - ViewFiresModel::SliceRows + 1;
    QTest::newRow("the last of many") << many << many;
    QTest::newRow("the last of a few") << 5 << 5;
}

void tst_FiresScreen::opensOnTheFireOfABox()
{
    QFETCH(int, fires);
    QFETCH(int, card);
    Fires logged;
    for (int i = 0; i < fires; ++i)
        logged.append({101 + i, 1 + i % 3, 1});
    writeLog(100, logged);
    // Card 1 is fire 101, the first after the reset at 100, so card n is fire 100 + n.
    const int seqNo = 100 + card;
    // A query made without a database uses Qt's default connection, so the log has to be written
    // before this. The screen is given the fire's position in the log, not its sequence number,
    // and next() must be called before the value can be read.
    QSqlQuery place;
    QVERIFY(place.exec(QStringLiteral("SELECT position FROM WindowFires WHERE seqNo = %1").arg(seqNo)) && place.next());
    // Built here and not through open(), because a box names a logged fire and that takes another
    // constructor.
    auto *screen = new AUK_30085(int(Security::instance()->accessLevel()),
                                 AUK_30085::LoggedFire{1, 1, place.value(0).toLongLong()}, nullptr);
    PageStack::instance()->push(screen);
    settle();
    QCOMPARE(centre(screen), QStringLiteral("fire %1").arg(seqNo));
    QCOMPARE(labelText(cards(screen), "counter"),
             QStringLiteral("%1/%2").arg(card, 3, 10, QLatin1Char('0')).arg(fires, 3, 10, QLatin1Char('0')));
    const QAbstractItemModel *model = shownModel(screen);
    QCOMPARE(model->rowCount(), fires);
    // Reads from the opened card back to the first, then from the same card on to the last, so
    // rows are fetched in both directions. Row 0 is fire 101, so a slice put in the wrong place
    // shows as a wrong number.
    for (int row = card - 1; row >= 0; --row)
        QCOMPARE(model->index(row, 0).data(EventLogQueryModel::SeqNoRole).toInt(), 101 + row);
    for (int row = card - 1; row < fires; ++row)
        QCOMPARE(model->index(row, 0).data(EventLogQueryModel::SeqNoRole).toInt(), 101 + row);
}

void tst_FiresScreen::modelRoles()
{
    writeLog(100, fiveFires());
    QSqlQuery newest;
    QVERIFY(newest.exec(QStringLiteral("SELECT MAX(position) FROM WindowFires")) && newest.next());
    const qint64 lastPosition = newest.value(0).toLongLong();
    ViewFiresModel model;
    // The spy has to exist before showZones, or a count signalled early would be missed. Showing
    // only starts the count: the model has no rows right after the call and gets them by the time
    // counted is emitted.
    QSignalSpy counted(&model, &ViewFiresModel::counted);
    model.showZones(lastPosition);
    QCOMPARE(model.rowCount(), 0);
    QVERIFY(counted.wait());
    QCOMPARE(model.rowCount(), 3);
    // The zones stand as 3, 2, 1, so row 1 is zone 2.
    const QModelIndex zone2 = model.index(1, 0);
    QCOMPARE(zone2.data(EventLogQueryModel::ZoneNumberRole).toInt(), 2);
    QCOMPARE(zone2.data(EventLogQueryModel::AddressRole).toString(), QStringLiteral("-"));
    QCOMPARE(zone2.data(EventLogQueryModel::DeviceRole).toString(), QStringLiteral("-"));
    QCOMPARE(zone2.data(ViewFiresModel::FiresInZoneRole).toInt(), 2);
    const QString format = QStringLiteral("ddd dd-MMM-yy hh:mm:ss");
    // The expected time is that of fire 102, the first in zone 2, and not of the later fire 105.
    QCOMPARE(zone2.data(ViewFiresModel::FirstFireTimeRole).toString(),
             DateTime::formatDateTime(DateTime::fromPanelSeconds(900000102u), format));
    // No zone is given, so all five fires are listed. The same model is used again, which also
    // checks that it drops its zone rows.
    model.showFires(lastPosition, std::nullopt, FireZoneScan::NoMark);
    QVERIFY(counted.wait());
    QCOMPARE(model.rowCount(), 5);
    // A fire card has no first-fire time and gives second 0 for it, but it does have an address,
    // where a zone card shows "-".
    const QModelIndex fire = model.index(0, 0);
    QCOMPARE(fire.data(ViewFiresModel::FirstFireTimeRole).toString(),
             DateTime::formatDateTime(DateTime::fromPanelSeconds(0), format));
    QVERIFY(fire.data(EventLogQueryModel::AddressRole).toString() != QStringLiteral("-"));
}

void tst_FiresScreen::modelPassesTheTester_data()
{
    QTest::addColumn<bool>("zoneFiltering");
    QTest::addColumn<int>("zone");
    QTest::newRow("zones query") << true << 254;
    QTest::newRow("zone query") << true << 2;
    QTest::newRow("all-fires query") << false << 255;
}

void tst_FiresScreen::modelPassesTheTester()
{
    QFETCH(bool, zoneFiltering);
    QFETCH(int, zone);
    TeskGlobalConfig::instance()->setZoneFiltering(zoneFiltering);
    writeLog(100, fiveFires());
    const AUK_30085 *screen = open(1, quint8(zone));
    // The tester checks the model as soon as it is built and reports a broken rule as a test
    // failure. The row count is checked as well, because an empty model would give it little to
    // test.
    QAbstractItemModelTester tester(shownModel(screen), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(shownModel(screen)->rowCount() > 0);
}

void tst_FiresScreen::help_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<int>("node");
    QTest::addColumn<bool>("opened");
    QTest::newRow("the panel's own folder") << "panel1/zone1" << 1 << true;
    QTest::newRow("this panel's shared folder") << "zone1" << 1 << true;
    QTest::newRow("another panel never uses the shared folder") << "zone1" << 3 << false;
}

void tst_FiresScreen::help()
{
    QFETCH(QString, folder);
    QFETCH(int, node);
    QFETCH(bool, opened);
    // The image must be in place before the help key is pressed, as its folder decides between the
    // map page AUK_30092 and the popup AUK_40031.
    QVERIFY(!m_site->addImage(folder, QStringLiteral("map.png"), QSize(40, 30)).filePath().isEmpty());
    writeLog(100, {{101, 1, node}});
    open(1, AUK_30085::AllFires, 0);
    MessageCapture log;
    emit DB_TESK_FP_Interface::instance()->helpPressed();
    QCOMPARE(PageStack::instance()->isTopPage(QStringLiteral("AUK_30092")), opened);
    QCOMPARE(PageStack::instance()->isTopPage(QStringLiteral("AUK_40031")), !opened);
    if (!opened)
        QCOMPARE(topPopup()->title(), QStringLiteral("_NO_ZONE_IMAGES_POPUPTITLE"));
    // The next row must find its own folder alone. If panel1/zone1 were left behind, the
    // shared-folder row would pass without the shared folder being used.
    QVERIFY(QDir(QStringLiteral("../resources/zonemaps/") + folder).removeRecursively());
}

// Under the standby countdown, or under another page, the keys the screen
// takes straight from the front panel do nothing.
void tst_FiresScreen::frontPanelKeysWaitForTheCountdown()
{
    // With an image in place, help would open the map page if the key were taken. Without one, the
    // check that AUK_30092 is absent would prove nothing.
    QVERIFY(!m_site->addImage(QStringLiteral("panel1/zone1"), QStringLiteral("map.png"), QSize(40, 30))
                 .filePath()
                 .isEmpty());
    writeLog(100, fiveFires());
    AUK_30085 *screen = open(1, AUK_30085::AllFires);
    InputSignaller::setKeysEnabled(false);
    emit DB_TESK_FP_Interface::instance()->helpPressed();
    emit DB_TESK_FP_Interface::instance()->scandinavianPressed();
    settle();
    QVERIFY(PageStack::instance()->isTop(screen));
    QVERIFY(!isZonesView(screen));
    // Keys work again from here, so what holds the help key back in the second half is the page on
    // top alone.
    InputSignaller::setKeysEnabled(true);
    PageStack::instance()->push(new AUK_30001);
    emit DB_TESK_FP_Interface::instance()->helpPressed();
    QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30092")));
    QVERIFY(QDir(QStringLiteral("../resources/zonemaps/panel1")).removeRecursively());
}

void tst_FiresScreen::fireAlarmButtonsOpenTheFires_data()
{
    QTest::addColumn<bool>("zoneFiltering");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");
    // With zone filtering the box leads to the fires of one zone: the first fire, 101, is in zone
    // 1, which also holds 103, hence 2 cards. The last box leads to zone 3, whose single fire is
    // 104.
    QTest::newRow("first fire, its zone's fires") << true << "first"
                                                  << "fire 101 of 2";
    // The last zone to go into fire, not the last fire.
    QTest::newRow("last fire, the last new zone") << true << "last"
                                                  << "fire 104 of 1";
    QTest::newRow("zones in fire") << true << "zones"
                                   << "zone 3 of 3";
    QTest::newRow("first fire of all") << false << "first"
                                       << "fire 101 of 5";
    QTest::newRow("last fire of all") << false << "last"
                                      << "fire 105 of 5";
    // Without zone filtering there is no zones view to open, so this button gives the list of all
    // fires on its first card.
    QTest::newRow("all fires") << false << "zones"
                               << "fire 101 of 5";
}

void tst_FiresScreen::fireAlarmButtonsOpenTheFires()
{
    QFETCH(bool, zoneFiltering);
    QFETCH(QString, button);
    QFETCH(QString, opened);
    TeskGlobalConfig::instance()->setZoneFiltering(zoneFiltering);
    writeLog(100, fiveFires());
    auto *alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
    PageStack::instance()->push(alarm);
    if (button == QLatin1String("first"))
        alarm->firstFire();
    else if (button == QLatin1String("last"))
        alarm->lastFire();
    else
        alarm->zonesInFire();
    settle();
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_30085")));
    const auto screens = PageStack::instance()->findChildren<AUK_30085 *>();
    // A button must open one list; a second screen left under the first would be counted here.
    QCOMPARE(screens.size(), 1);
    QCOMPARE(QStringLiteral("%1 of %2").arg(centre(screens.first())).arg(cards(screens.first())->itemCount()), opened);
}

void tst_FiresScreen::liveFireOvertakesTheCount_data()
{
    QTest::addColumn<bool>("zoneFiltering");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opened");
    const int many = 2 * ViewFiresModel::SliceRows + 90;
    QTest::newRow("every fire, by the count box")
        << false << "zonesInFireFilterButton" << QStringLiteral("fire 101 of %1").arg(many);
    QTest::newRow("every fire, by the last fire's box")
        << false << "lastFireFilterButton" << QStringLiteral("fire %1 of %2").arg(100 + many).arg(many);
    // Still 3 zones although the live fire adds a fourth: the list keeps to the fires it was
    // opened over.
    QTest::newRow("the zones, by the count box") << true << "zonesInFireFilterButton"
                                                 << "zone 3 of 3";
}

// A box of the fire screen opens the list of many fires without a pass
// over them in the touch's turn: the list shows what it has at once and
// counts its fires in later turns, so a live fire that comes meanwhile is
// shown on the fire screen first. Once counted, the list holds every fire
// it opened over, on the card the box named.
void tst_FiresScreen::liveFireOvertakesTheCount()
{
    QFETCH(bool, zoneFiltering);
    QFETCH(QString, box);
    QFETCH(QString, opened);
    TeskGlobalConfig::instance()->setZoneFiltering(zoneFiltering);
    const int many = 2 * ViewFiresModel::SliceRows + 90;
    Fires logged;
    for (int i = 0; i < many; ++i)
        logged.append({101 + i, 1 + i % 3, 1});
    writeLog(100, logged);
    auto *alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
    PageStack::instance()->push(alarm);
    settle();
    const int listed = zoneFiltering ? 3 : many;
    QTest::mouseClick(namedChild(alarm, box.toLatin1().constData()), Qt::LeftButton);
    // A QPointer turns null if the screen is deleted, so the checks after the live fire can tell
    // whether the list is still there.
    const QPointer<AUK_30085> list = PageStack::instance()->findChild<AUK_30085 *>();
    QVERIFY(list);
    // There is no settle() after the click, so the list has had no later turn and must not have
    // its full count yet. A full count here would mean the click itself had waited for the pass
    // over the fires.
    QVERIFY(cards(list)->itemCount() < listed);

    // A live fire in a zone of its own, before the list's next turn.
    EventLog::EventData fire =
        EventFixtures::makeEvent(EventLog::SeqNum_t(101 + many), EventLog::CategoryFire, 1, 4, 7);
    fire.channel = 12;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&fire, true));
    auto *count = namedChild<AUK_90026>(alarm, "zonesInFireFilterButton");
    // The fire screen already counts the new fire: 4 zones, or many + 1 fires. The space after the
    // number keeps a longer number that begins with the same digits from matching.
    QVERIFY(count->buttonValue().startsWith(QString::number(zoneFiltering ? 4 : many + 1) + QLatin1Char(' ')));
    QVERIFY(list);
    QVERIFY(cards(list)->itemCount() < listed);

    settle();
    QVERIFY(list);
    QCOMPARE(QStringLiteral("%1 of %2").arg(centre(list)).arg(cards(list)->itemCount()), opened);
}

// On the front-panel bus the cards are the bus log's active fires; the log-on
// key is not offered.
void tst_FiresScreen::repeaterListsTheBusFires()
{
    rbusEventLog *bus = rbusEventLog::instance();
    // Two of the three are active, so two cards are expected; the ended fire in the hall is left
    // out.
    bus->events = {busFire(true, "Kitchen"), busFire(false, "Hall"), busFire(true, "Stairs")};
    const AUK_30085 *screen = open(1, AUK_30085::AllFires, 0, false);
    QCOMPARE(cards(screen)->itemCount(), 2);
    QVERIFY(!keys(screen)->rightButtonVisible());
    QVERIFY(!keys(screen)->leftButtonVisible());
    // The bus log is shared between tests, so its events are taken out again.
    bus->clear();
}

void tst_FiresScreen::screenshots()
{
    // Last: the addresses on the cards follow the engine's own language.
    QVERIFY(LinkedScreens::loadEnglish());
    TeskGlobalConfig::instance()->setCurrentLang(1);
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // Addresses made by the earlier tests were cached untranslated; the
    // engine empties the cache when its language changes.
    PrintableAddress::instance()->clearZoneTextCache();
    // The fires stand, so the engine shows the fire banner.
    const BannerShown banner(TC::BANNER_FIRE);
    TeskGlobalConfig::instance()->setZoneFiltering(true);
    writeLog(100, fiveFires());
    struct Shot
    {
        const char *name;
        bool zonesView;
        bool ethernet;
    };
    // Used by the repeater shot; the other two shots open with ethernet and show the event log.
    rbusEventLog::instance()->events = {busFire(true, "Kitchen")};
    for (const Shot &shot : {Shot{"AUK_30085_list", false, true}, Shot{"AUK_30085_zones", true, true},
                             Shot{"AUK_30085_repeater", false, false}}) {
        // Without the zones view the screen opens on zone 1: fires 101 and 103 from the event log,
        // or the one bus fire, which is in zone 1 too.
        AUK_30085 *screen = open(1, shot.zonesView ? AUK_30085::AllZones : quint8(1), 1, shot.ethernet);
        QCOMPARE(WidgetShot::textProblems(screen), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(screen, QLatin1String(shot.name)));
        // Takes the screen off the stack so that the next shot does not open over it.
        PageStack::instance()->remove(screen);
    }
    rbusEventLog::instance()->clear();
}

// Qt Test needs the generated meta-object code to find the slots. The class is declared in this
// source and not in a header, so that code is included below it.
QTEST_MAIN(tst_FiresScreen)
#include "tst_firesscreen.moc"
