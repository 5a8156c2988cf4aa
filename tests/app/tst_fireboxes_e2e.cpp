#include "DemoSitePoint.h"
#include "EngineerLogOn.h"
#include "FireRoad.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "WidgetShot.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/FilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/status/AUK_30019.h"
#include "screens/status/AUK_30020.h"
#include "screens/status/AUK_30021.h"
#include "screens/status/AUK_30085.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90029.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"
#include "widgets/InfoPaneButton.h"

#include <QLabel>
#include <QListView>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#include <memory>

namespace {

using namespace FireRoads;
using namespace ShownPages;

const QString FireScreen = QStringLiteral("AUK_30086");
const QString FiresList = QStringLiteral("AUK_30085");
const QString HomeScreen = QStringLiteral("AUK_30002");
// The custom link of the home screen to the system status by zone.
constexpr int ByZoneLink = 23;
constexpr int ZoneNumberRole = 147;
// Zone 13 of the demo site holds points 1 to 10 of panel 1's first loop,
// zone 14 points 11 to 20, zone 15 points 21 to 30.
constexpr quint8 ZoneOfPoints1To10 = 13;
constexpr quint8 NoZone = 254;
// The second flag byte of the engine configuration.
enum EngineFlag : int { LogicalZones = 1, ZoneFiltering = 8, FirstSecondFire = 32 };
// The controller numbers its events from 0 to 65535, then again.
constexpr int LastNumber = 65535;
// Panel seconds: a fire logged at the later time, then one logged once the
// clock was set back.
constexpr qint64 LaterTime = 1060000100;
constexpr qint64 EarlierTime = 1060000000;
// A new fire brings the fire screen over a list at once; the fire timer's
// own return comes half a minute after the user's last touch.
constexpr int NewFireOnTopMs = 5000;

void press(QWidget *widget)
{
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
}

// A front-panel key, as the panel's keyboard sends it.
void frontPanelKey(const char *key)
{
    InProcessEngine::host().command(QStringLiteral("emit svc.frontpanel softKeyClicked %1").arg(QLatin1String(key)));
}

// The box names the fire of a point of the demo site: its address line
// ends with the point's number, its last line is the point's name; its
// zone is the record's, whatever the site says.
bool namesFire(const QString &box, quint8 point, quint8 loop = Loop, quint8 panel = Panel)
{
    const QStringList lines = box.split(QLatin1Char('\n'));
    const std::optional<DemoSitePoint> site = DemoSitePoint::find(panel, loop, point);
    return site && lines.size() == 3 && lines.first().endsWith(QStringLiteral("%1").arg(point, 3, 10, QLatin1Char('0')))
           && lines.last() == site->pointName;
}

// The first and the last of the fires the controller's log holds since this
// panel's last reset, each as panel, loop and point.
struct LoggedFires
{
    int count = 0;
    quint8 first[3] = {};
    quint8 last[3] = {};
};

std::optional<LoggedFires> loggedFires(const ControllersFires &account)
{
    static const QRegularExpression line(
        QStringLiteral(" count=(\\d+) .*first=(\\d+)/(\\d+)/(\\d+) .* last=(\\d+)/(\\d+)/(\\d+)"));
    const QRegularExpressionMatch match = line.match(account.line);
    if (!match.hasMatch())
        return std::nullopt;
    LoggedFires fires;
    fires.count = match.captured(1).toInt();
    for (int i = 0; i < 3; ++i) {
        fires.first[i] = quint8(match.captured(2 + i).toUInt());
        fires.last[i] = quint8(match.captured(5 + i).toUInt());
    }
    return fires;
}

// The fires list's cards, and the card in the middle of its view.
AUK_90029 *cardsOf(const AUK_30085 *list)
{
    return namedChild<AUK_90029>(list, "aUK_90029");
}

QString counterOf(const AUK_30085 *list)
{
    return labelText(cardsOf(list), "counter");
}

int centrePoint(const AUK_30085 *list)
{
    const AUK_90029 *cards = cardsOf(list);
    const QAbstractItemModel *model = cards->listView()->model();
    const int row = cards->shownItemRow();
    return model && row >= 0 ? model->index(row, 0).data(EventLogQueryModel::PointNumberRole).toInt() : -1;
}

QList<int> pointsOf(const QAbstractItemModel *model)
{
    QList<int> points;
    for (int row = 0; model && row < model->rowCount(); ++row)
        points << model->index(row, 0).data(EventLogQueryModel::PointNumberRole).toInt();
    return points;
}

QString numbers(const QList<int> &values)
{
    QStringList texts;
    for (int value : values)
        texts << QString::number(value);
    return texts.join(QLatin1Char(','));
}

// A fire the controller raises: on a point of panel 1's first loop, with the
// zone its record names, or the site's own zone for the point.
struct RaisedFire
{
    quint8 point;
    int zone = -1;
};
using RaisedFires = QVector<RaisedFire>;

quint8 zoneOf(const RaisedFire &fire)
{
    return fire.zone >= 0 ? quint8(fire.zone) : quint8(ZoneOfPoints1To10 + (fire.point - 1) / 10);
}

// What the fire list on top shows: "list of zone 14" or "list of all
// fires" (its cards all of that zone, or of any), or "zones view"; and the
// card in its middle, "A012 in zone 14 at 001/002".
QString listShown(const AUK_30085 *list)
{
    const AUK_90029 *cards = cardsOf(list);
    const QAbstractItemModel *model = cards->listView()->model();
    if (!model)
        return QStringLiteral("no cards");
    if (qobject_cast<const AUK_90006 *>(namedChild(list, "lozengeBar"))->middleButtonText()
        == QLatin1String("Fires in zone"))
        return QStringLiteral("zones view");
    QSet<int> zones;
    for (int row = 0; row < model->rowCount(); ++row)
        zones << model->index(row, 0).data(EventLogQueryModel::ZoneNumberRole).toInt();
    const int row = cards->shownItemRow();
    const QModelIndex centre = model->index(row, 0);
    return QStringLiteral("list of %1; A%2 in zone %3 at %4")
        .arg(zones.size() == 1 ? QStringLiteral("zone %1").arg(*zones.cbegin()) : QStringLiteral("all fires"))
        .arg(centre.data(EventLogQueryModel::PointNumberRole).toInt(), 3, 10, QLatin1Char('0'))
        .arg(centre.data(EventLogQueryModel::ZoneNumberRole).toInt())
        .arg(counterOf(list));
}

} // namespace

Q_DECLARE_METATYPE(RaisedFires)

// The fire screen's three boxes and the fires lists, the engine in this
// process and the controller emulator at the other end of its link: a
// count past 65,535 fires, a fire whose record names no zone, the second
// fire of a zone that burns again, the per-zone list of a clock set back
// and of the numbers' wrap, and the fires list's counter at 12,002 fires.
// The fire screen's settle runs on a fake clock of the test's own.
class tst_FireBoxesEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void boxOpensTheFireItNames_data();
    void boxOpensTheFireItNames();
    void fireWithoutAZoneIsNamedFirst_data();
    void fireWithoutAZoneIsNamedFirst();
    void secondFireIsTheEarliestOfItsZone();
    void newFireComesOverTheList();
    void firesTheStatusEndedLeaveTheList();
    void aCopyThatEndsFiresComesOverTheList();
    void zonesListInTheControllersOrder_data();
    void zonesListInTheControllersOrder();
    void firesListCounterWhole();
    void countPastTheNumbers();

private:
    // The engine configuration's zone filtering and first and second fire,
    // taken at a new connection; logical zones off.
    void filterZones(bool on);
    // The second flag byte of the engine configuration, taken at a new
    // connection.
    void setEngineFlags(int flags);
    void command(const QString &line);
    // Raises that many fires at once and waits until the screen shows what
    // the controller's log says; the counts it takes meanwhile are no
    // strays.
    void fireFlood(int count);
    // The controller's numbering is brought on until its next event takes
    // 'number'.
    void numberNextEvent(int number);
    // From the fire screen to the zone's fires in the system status by zone.
    void openZonesFires(quint8 zone);
    void startWithOneFire(quint8 point);
    void showsOneFire(quint8 point);
    // The controller connects again, holding the copy the engine asks for
    // at once after its first event: the controller's line count before
    // the connection, or -1.
    int reconnectsWithTheCopyHeld();

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
};

void tst_FireBoxesEndToEnd::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    syncAsEngineer(m_controller, QStringLiteral("%1 0").arg(ByZoneLink));
}

void tst_FireBoxesEndToEnd::cleanupTestCase()
{
    m_controller.command(QStringLiteral("clock run"));
    m_road.reset();
}

void tst_FireBoxesEndToEnd::command(const QString &line)
{
    QVERIFY2(m_road->commandSays(line, QStringLiteral("eventlog raised 1 ")), qPrintable(m_road->failure()));
}

void tst_FireBoxesEndToEnd::filterZones(bool on)
{
    setEngineFlags(on ? ZoneFiltering | FirstSecondFire : 0);
}

void tst_FireBoxesEndToEnd::setEngineFlags(int flags)
{
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    const auto taken = [config, flags] {
        return config->getZoneFiltering() == bool(flags & ZoneFiltering)
               && config->getFirstSecondFire() == bool(flags & FirstSecondFire)
               && config->getLogicalZones() == bool(flags & LogicalZones);
    };
    if (taken())
        return;
    m_controller.command(QStringLiteral("engineflags 0 %1").arg(flags));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reconnect"));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, HeavyStepMs) >= 0,
             qPrintable(m_controller.lines().mid(from).join(QLatin1Char('\n'))));
    QVERIFY(waitUntil(taken));
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
}

void tst_FireBoxesEndToEnd::fireFlood(int count)
{
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fire %1").arg(count),
                                 QStringLiteral("eventlog raised %1 ").arg(count), HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    const std::optional<ControllersFires> account = m_road->controllersAccount();
    QVERIFY2(account, qPrintable(m_road->failure()));
    const std::optional<LoggedFires> logged = loggedFires(*account);
    QVERIFY2(logged && logged->count == count, qPrintable(account->line));
    const auto named = [](const QString &box, const quint8(&fire)[3]) {
        return namesFire(box, fire[2], fire[1], fire[0]);
    };
    QVERIFY2(waitUntil(
                 [&] {
                     m_road->screenClock().advance(AUK_30086::RefreshSettleMs);
                     const std::optional<FireBoxes> shown = shownBoxes();
                     return shown && shown->count == fires(count) && named(shown->first, logged->first)
                            && named(shown->last, logged->last);
                 },
                 HeavyStepMs),
             qPrintable(QStringLiteral("after %1 fires (%2): shows %3")
                            .arg(count)
                            .arg(account->line, shownBoxes() ? describe(*shownBoxes()) : pages())));
    m_road->setShown(*shownBoxes());
}

// Zones not filtered, the panel reset, then a fire on the point: the fire
// screen on top names it, the only one.
void tst_FireBoxesEndToEnd::startWithOneFire(quint8 point)
{
    filterZones(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
    showsOneFire(point);
}

// The fire screen on top names the point's fire, the only one.
void tst_FireBoxesEndToEnd::showsOneFire(quint8 point)
{
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    QVERIFY2(waitUntil([this, point] {
                 m_road->screenClock().advance(AUK_30086::RefreshSettleMs);
                 const std::optional<FireBoxes> shown = shownBoxes();
                 return shown && namesFire(shown->first, point) && shown->count == fires(1);
             }),
             qPrintable(shownBoxes() ? describe(*shownBoxes()) : pages()));
    m_road->setShown(*shownBoxes());
}

int tst_FireBoxesEndToEnd::reconnectsWithTheCopyHeld()
{
    if (!m_road->commandSays(QStringLiteral("eventlog hold 1"), QStringLiteral("eventlog hold after=1")))
        return -1;
    const int up = m_controller.lineCount();
    const bool held = m_road->reconnects() && m_road->fetchStartsAtOnce(up)
                      && m_road->says(QStringLiteral("eventlog historic-held "), up);
    return held ? up : -1;
}

void tst_FireBoxesEndToEnd::numberNextEvent(int number)
{
    const int newest = m_road->newestLogged();
    const int events = (number - 1 - newest + 2 * (LastNumber + 1)) % (LastNumber + 1);
    // Warnings: a reset sends none of them again.
    if (events > 0) {
        const int from = m_controller.lineCount();
        QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise warning %1").arg(events),
                                     QStringLiteral("eventlog raised %1 ").arg(events), HeavyStepMs),
                 qPrintable(m_road->failure()));
        QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    }
    QCOMPARE(m_road->newestLogged(), number == 0 ? LastNumber : number - 1);
}

void tst_FireBoxesEndToEnd::openZonesFires(quint8 zone)
{
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    pressKey(topPage<AUK_30086>(), "leftButton");
    QVERIFY2(topIs(HomeScreen), qPrintable(pages()));
    QVERIFY(waitUntil([] { return shownLinkButton(ByZoneLink) != nullptr; }));
    pressLink(ByZoneLink);
    QVERIFY2(topIs(QStringLiteral("AUK_30019")), qPrintable(pages()));
    auto *byZone = topPage<AUK_30019>();
    QVERIFY(byZone);
    press(byZone->panelSelector()->button());
    QListView *panels = qobject_cast<AUK_90048 *>(byZone->panelSelector()->filterEditor())->listView();
    const QModelIndexList panel =
        panels->model()->match(panels->model()->index(0, 0), FilteredRoles::PanelRole, Panel, 1, Qt::MatchExactly);
    QVERIFY(!panel.isEmpty());
    panels->scrollTo(panel.first(), QAbstractItemView::PositionAtTop);
    panels->doItemsLayout();
    QTest::mouseClick(panels->viewport(), Qt::LeftButton, {}, panels->visualRect(panel.first()).center());
    QVERIFY(waitUntil([byZone] {
        quint8 chosen = 0;
        return qobject_cast<PanelSelector *>(byZone->panelSelector())->selectedPanel(&chosen) && chosen == Panel;
    }));
    pressKey(byZone, "leftButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30020")), qPrintable(pages()));
    auto *zones = topPage<AUK_30020>();
    QVERIFY(zones);
    QListView *list = zones->firesViewer()->list()->listView();
    QModelIndexList row;
    QVERIFY(waitUntil([list, zone, &row] {
        row = list->model()->match(list->model()->index(0, 0), ZoneNumberRole, zone, 1, Qt::MatchExactly);
        return !row.isEmpty();
    }));
    list->scrollTo(row.first(), QAbstractItemView::PositionAtTop);
    list->doItemsLayout();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(row.first()).center());
    QVERIFY(waitUntil([list] { return list->selectionModel() && list->selectionModel()->hasSelection(); }));
    pressKey(zones, "middleButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30021")), qPrintable(pages()));
}

// Each fire box opens the fires list on the card of the fire it names:
// under zone filtering the list of that fire's zone, a zone of 254 (none)
// too, never the zones view; without it the list of every fire. Without
// zone filtering the second box names the newest fire, labelled "Second
// fire" or "Last fire", logical zones or not.
void tst_FireBoxesEndToEnd::boxOpensTheFireItNames_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<RaisedFires>("raised");
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("opened");
    const RaisedFires noZoneFirst{{1, NoZone}, {12}};
    const RaisedFires fourFires{{1}, {2}, {12}, {25}};
    QTest::newRow("no zone, first box, zones filtered") << int(ZoneFiltering) << noZoneFirst << "first"
                                                        << "list of zone 254; A001 in zone 254 at 001/001";
    QTest::newRow("no zone, last box, zones filtered") << int(ZoneFiltering) << RaisedFires{{5}, {1, NoZone}} << "last"
                                                       << "list of zone 254; A001 in zone 254 at 001/001";
    QTest::newRow("no zone, last of three zones, zones filtered")
        << int(ZoneFiltering) << RaisedFires{{5}, {12}, {1, NoZone}} << "last"
        << "list of zone 254; A001 in zone 254 at 001/001";
    QTest::newRow("no zone, second fire, zones filtered")
        << int(ZoneFiltering | FirstSecondFire) << RaisedFires{{5}, {1, NoZone}, {12}} << "last"
        << "list of zone 254; A001 in zone 254 at 001/001";
    QTest::newRow("no zone, first box, second fire, zones filtered")
        << int(ZoneFiltering | FirstSecondFire) << noZoneFirst << "first"
        << "list of zone 254; A001 in zone 254 at 001/001";
    QTest::newRow("zone 14, last box, zones filtered") << int(ZoneFiltering) << RaisedFires{{5}, {12}, {13}} << "last"
                                                       << "list of zone 14; A012 in zone 14 at 001/002";
    QTest::newRow("second zone, second fire, zones filtered")
        << int(ZoneFiltering | FirstSecondFire) << fourFires << "last"
        << "list of zone 14; A012 in zone 14 at 001/001";
    QTest::newRow("second fire, zones not filtered") << int(FirstSecondFire) << fourFires << "last"
                                                     << "list of all fires; A025 in zone 15 at 004/004";
    QTest::newRow("second fire, logical zones") << int(FirstSecondFire | LogicalZones) << fourFires << "last"
                                                << "list of all fires; A025 in zone 15 at 004/004";
    QTest::newRow("first box, second fire") << int(FirstSecondFire) << fourFires << "first"
                                            << "list of all fires; A001 in zone 13 at 001/004";
    QTest::newRow("last fire") << 0 << fourFires << "last"
                               << "list of all fires; A025 in zone 15 at 004/004";
}

void tst_FireBoxesEndToEnd::boxOpensTheFireItNames()
{
    QFETCH(int, flags);
    QFETCH(RaisedFires, raised);
    QFETCH(QString, box);
    QFETCH(QString, opened);
    setEngineFlags(flags);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    QSet<quint8> zones;
    const int from = m_controller.lineCount();
    for (const RaisedFire &fire : raised) {
        command(fire.zone < 0 ? QStringLiteral("pointevent fire 1 1 %1").arg(fire.point)
                              : QStringLiteral("pointevent fire 1 1 %1 zone %2").arg(fire.point).arg(fire.zone));
        zones << zoneOf(fire);
    }
    // A fire in a zone already in fire changes no count: the engine has
    // stored every one before the boxes are read.
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    const QString count = fires((flags & ZoneFiltering) ? zones.size() : raised.size());
    QVERIFY2(waitUntil([&count] {
                 const std::optional<FireBoxes> shown = shownBoxes();
                 return shown && shown->count == count;
             }),
             qPrintable(shownBoxes() ? describe(*shownBoxes()) : pages()));
    const bool first = box == QLatin1String("first");
    auto *fireScreen = topPage<AUK_30086>();
    QVERIFY2(fireScreen, qPrintable(pages()));
    const QString label = first                       ? QStringLiteral("First fire")
                          : (flags & FirstSecondFire) ? QStringLiteral("Second fire")
                                                      : QStringLiteral("Last fire");
    auto *pressed = namedChild<InfoPaneButton>(fireScreen, first ? "firstFireFilterButton" : "lastFireFilterButton");
    QCOMPARE(pressed->buttonLabel(), label);
    const QString named = first ? shownBoxes()->first : shownBoxes()->last;

    press(pressed);
    QVERIFY2(topIs(FiresList), qPrintable(pages()));
    // The list is read afresh at each look: the fire screen's return half a
    // minute into a fire closes it.
    const auto shownList = [] {
        const AUK_30085 *list = topPage<AUK_30085>();
        return list ? listShown(list) : QStringLiteral("no list on top: ") + pages();
    };
    // The card in the middle is the fire the box named, whatever the box
    // was meant to name...
    QVERIFY2(waitUntil([&named] {
                 const AUK_30085 *list = topPage<AUK_30085>();
                 const AUK_90029 *cards = list ? cardsOf(list) : nullptr;
                 const QAbstractItemModel *model = cards ? cards->listView()->model() : nullptr;
                 const int row = cards ? cards->shownItemRow() : -1;
                 return model && row >= 0
                        && namesFire(named, quint8(centrePoint(list)), Loop,
                                     quint8(model->index(row, 0).data(EventLogQueryModel::PanelNumberRole).toUInt()));
             }),
             qPrintable(QStringLiteral("the box named \"%1\"; the list opened: %2").arg(oneLine(named), shownList())));
    // ...and what it was meant to name, in the list it belongs to.
    QCOMPARE(shownList(), opened);
    frontPanelKey("BACK");
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
}

// A fire whose record says it has no zone is a fire all the same: the
// first box names it when it came first, with zone filtering (where it is
// one more zone in fire) or without, and the fires list opens on it. The
// same fire with a zone is the control.
void tst_FireBoxesEndToEnd::fireWithoutAZoneIsNamedFirst_data()
{
    QTest::addColumn<bool>("zoneFiltering");
    QTest::addColumn<int>("zone");
    QTest::newRow("no zone") << false << int(NoZone);
    QTest::newRow("zone 7") << false << 7;
    QTest::newRow("no zone, zones filtered") << true << int(NoZone);
    QTest::newRow("zone 7, zones filtered") << true << 7;
}

void tst_FireBoxesEndToEnd::fireWithoutAZoneIsNamedFirst()
{
    QFETCH(bool, zoneFiltering);
    QFETCH(int, zone);
    filterZones(zoneFiltering);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    command(QStringLiteral("pointevent fire 1 1 1 zone %1").arg(zone));
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    QVERIFY2(waitUntil([this] {
                 m_road->screenClock().advance(AUK_30086::RefreshSettleMs);
                 const std::optional<FireBoxes> shown = shownBoxes();
                 return shown && namesFire(shown->first, 1) && shown->last.isEmpty() && shown->count == fires(1);
             }),
             qPrintable(shownBoxes() ? describe(*shownBoxes()) : pages()));
    const FireBoxes alone = *shownBoxes();
    m_road->setShown(alone);

    command(QStringLiteral("pointevent fire 1 1 5"));
    // Two zones in fire under zone filtering, the one without a zone among
    // them; two fires without.
    const FireBoxes both{alone.first, fireAt(5), fires(2)};
    QVERIFY2(m_road->shows(both, QStringLiteral("fire 1.1.5 after the fire of 1.1.1 in zone %1").arg(zone)),
             qPrintable(m_road->failure()));
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));

    press(namedChild(topPage<AUK_30086>(), "firstFireFilterButton"));
    QVERIFY2(topIs(FiresList), qPrintable(pages()));
    // Under zone filtering the box opens its fire's zone, a fire without a
    // zone too. The list is looked for at each look: the fire screen's
    // return half a minute into a fire closes it.
    QVERIFY2(waitUntil([] {
                 const AUK_30085 *list = topPage<AUK_30085>();
                 return list && centrePoint(list) == 1;
             }),
             qPrintable(topPage<AUK_30085>() ? QStringLiteral("the fires list's centre card: point %1, counter %2")
                                                   .arg(centrePoint(topPage<AUK_30085>()))
                                                   .arg(counterOf(topPage<AUK_30085>()))
                                             : pages()));
    frontPanelKey("BACK");
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    QVERIFY2(m_road->shows(both, QStringLiteral("back from the fires list")), qPrintable(m_road->failure()));
}

// With zone filtering and the second fire shown, the second box names the
// first fire of the second zone in fire: a later fire of that zone, or of
// the first zone, changes nothing.
void tst_FireBoxesEndToEnd::secondFireIsTheEarliestOfItsZone()
{
    filterZones(true);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    struct Step
    {
        quint8 point;
        FireBoxes boxes;
    };
    const Step steps[] = {
        {5, {fireAt(5), QString(), fires(1)}},   {15, {fireAt(5), fireAt(15), fires(2)}},
        {6, {fireAt(5), fireAt(15), fires(2)}},  {25, {fireAt(5), fireAt(15), fires(3)}},
        {16, {fireAt(5), fireAt(15), fires(3)}}, {7, {fireAt(5), fireAt(15), fires(3)}},
    };
    for (const Step &step : steps) {
        command(QStringLiteral("pointevent fire 1 1 %1").arg(step.point));
        QVERIFY2(m_road->shows(step.boxes, QStringLiteral("fire 1.1.%1").arg(step.point)),
                 qPrintable(m_road->failure()));
        QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    }
    QCOMPARE(namedChild<InfoPaneButton>(topPage<AUK_30086>(), "lastFireFilterButton")->buttonLabel(),
             QStringLiteral("Second fire"));
    filterZones(false);
}

// The fires of one zone, newest first in the controller's order, whatever
// their panel times and numbers say: a fire logged after the clock was set
// back, or under 0 after 65535 in the same second, is the newer.
void tst_FireBoxesEndToEnd::zonesListInTheControllersOrder_data()
{
    QTest::addColumn<bool>("clockSetBack");
    QTest::addColumn<bool>("acrossTheWrap");
    QTest::newRow("clock set back") << true << false;
    QTest::newRow("clock forward") << false << false;
    QTest::newRow("one second across the wrap") << false << true;
    QTest::newRow("one second") << false << false;
}

void tst_FireBoxesEndToEnd::zonesListInTheControllersOrder()
{
    QFETCH(bool, clockSetBack);
    QFETCH(bool, acrossTheWrap);
    filterZones(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    if (acrossTheWrap)
        numberNextEvent(LastNumber);
    if (QTest::currentTestFailed())
        return;
    // The engineer's log-on opens the system status by zone.
    logOnEngineerAfresh(m_controller);
    const bool oneSecond = !clockSetBack && QByteArray(QTest::currentDataTag()).startsWith("one second");
    m_controller.command(QStringLiteral("clock stop %1").arg(clockSetBack ? LaterTime : EarlierTime));
    command(QStringLiteral("pointevent fire 1 1 5"));
    QVERIFY2(m_road->shows({fireAt(5), QString(), fires(1)}, QStringLiteral("fire 1.1.5")),
             qPrintable(m_road->failure()));
    if (!oneSecond)
        m_controller.command(QStringLiteral("clock stop %1").arg(clockSetBack ? EarlierTime : LaterTime));
    command(QStringLiteral("pointevent fire 1 1 6"));
    m_controller.command(QStringLiteral("clock run"));
    QVERIFY2(m_road->shows({fireAt(5), fireAt(6), fires(2)}, QStringLiteral("fire 1.1.6")),
             qPrintable(m_road->failure()));
    if (acrossTheWrap)
        QCOMPARE(m_road->newestLogged(), 0);

    openZonesFires(ZoneOfPoints1To10);
    if (QTest::currentTestFailed())
        return;
    const AUK_30021 *zone = topPage<AUK_30021>();
    QVERIFY(zone);
    QVERIFY2(waitUntil([zone] { return zone->shownModel()->rowCount() == 2; }),
             qPrintable(numbers(pointsOf(zone->shownModel()))));
    QCOMPARE(numbers(pointsOf(zone->shownModel())), QStringLiteral("6,5"));
    QCOMPARE(zone->viewer()->button()->buttonValue(), QStringLiteral("2"));
    frontPanelKey("HOME");
    QVERIFY2(waitUntil([] {
                 const PageStack *stack = PageStack::instance();
                 return stack->isTopPage(HomeScreen) || stack->isTopPage(FireScreen);
             }),
             qPrintable(pages()));
}

// At 12,002 fires the fires list's counter reads whole, on the last card
// and on the first, and no text of the list is cut.
void tst_FireBoxesEndToEnd::firesListCounterWhole()
{
    filterZones(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    fireFlood(12000);
    if (QTest::currentTestFailed())
        return;
    const QString first = m_road->shown().first;
    // One at a time: the screen may draw the first at once and the second
    // only once its settle has passed.
    for (quint8 point = 3; point <= 4; ++point) {
        command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
        QVERIFY2(m_road->shows({first, fireAt(point), fires(12000 + point - 2)},
                               QStringLiteral("fire 1.1.%1").arg(point), HeavyStepMs),
                 qPrintable(m_road->failure()));
    }
    // The flood can outlast the engineer's log-on, whose keys the list shows.
    logOnEngineerAfresh(m_controller);
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));

    struct Opened
    {
        const char *box;
        const char *counter;
        const char *shot;
    };
    const Opened opened[] = {{"lastFireFilterButton", "12002/12002", "AUK_30085_12002_fires"},
                             {"firstFireFilterButton", "001/12002", nullptr}};
    for (const Opened &open : opened) {
        press(namedChild(topPage<AUK_30086>(), open.box));
        QVERIFY2(topIs(FiresList), qPrintable(pages()));
        AUK_30085 *list = topPage<AUK_30085>();
        QVERIFY2(waitUntil([list, &open] { return counterOf(list) == QLatin1String(open.counter); }, HeavyStepMs),
                 qPrintable(counterOf(list)));
        VERIFY_TEXTS_FIT(WidgetShot::textProblems(list));
        if (open.shot)
            VERIFY_TEXTS_FIT(WidgetShot::saveForReview(list, QLatin1String(open.shot)));
        frontPanelKey("BACK");
        QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    }
}

// Past 65,535 fires since the last reset the screen counts on and names
// the first and the newest fire, and its boxes open the fires list.
void tst_FireBoxesEndToEnd::countPastTheNumbers()
{
    filterZones(false);
    if (QTest::currentTestFailed())
        return;
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    fireFlood(65534);
    if (QTest::currentTestFailed())
        return;
    const QString first = m_road->shown().first;
    for (quint8 point = 3; point <= 5; ++point) {
        command(QStringLiteral("pointevent fire 1 1 %1").arg(point));
        const int count = 65534 + point - 2;
        QVERIFY2(
            m_road->shows({first, fireAt(point), fires(count)}, QStringLiteral("fire 1.1.%1").arg(point), HeavyStepMs),
            qPrintable(m_road->failure()));
        QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    }
    press(namedChild(topPage<AUK_30086>(), "zonesInFireFilterButton"));
    QVERIFY2(topIs(FiresList), qPrintable(pages()));
    const AUK_30085 *list = topPage<AUK_30085>();
    QVERIFY2(waitUntil([list] { return counterOf(list) == QLatin1String("001/65537"); }, HeavyStepMs),
             qPrintable(counterOf(list)));
    frontPanelKey("BACK");
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

// The fires list was read before a new fire and does not show it: the fire
// screen comes back over the list at once and names it, well before the
// half minute after which it would come back anyway.
void tst_FireBoxesEndToEnd::newFireComesOverTheList()
{
    startWithOneFire(5);
    if (QTest::currentTestFailed())
        return;
    press(namedChild(topPage<AUK_30086>(), "zonesInFireFilterButton"));
    QVERIFY2(topIs(FiresList), qPrintable(pages()));

    const int from = m_controller.lineCount();
    command(QStringLiteral("pointevent fire 1 1 7"));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
    // Not the half-minute return: within moments of the fire's storing.
    QVERIFY2(waitUntil([] { return PageStack::instance()->isTopPage(FireScreen); }, NewFireOnTopMs),
             qPrintable(pages()));
    QVERIFY2(m_road->shows({fireAt(5), fireAt(7), fires(2)}, QStringLiteral("fire 1.1.7 over the fires list")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

// A connection that missed a reset: the controller's status says no fire
// and a live event shows the gap, so the fire held from before ends on the
// screen. The fires list, opened on the next fire while the connection's
// copy is still held, names that fire alone.
void tst_FireBoxesEndToEnd::firesTheStatusEndedLeaveTheList()
{
    startWithOneFire(1);
    if (QTest::currentTestFailed())
        return;

    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("reset"), QStringLiteral("eventlog reset")),
             qPrintable(m_road->failure()));
    const int up = reconnectsWithTheCopyHeld();
    QVERIFY2(up >= 0, qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("fire 1 off"), QStringLiteral("high-priority sent fire=0")),
             qPrintable(m_road->failure()));
    const int gap = m_controller.lineCount();
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog raise fault 1"), QStringLiteral("eventlog raised 1 ")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(gap), qPrintable(m_road->failure()));
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));

    command(QStringLiteral("pointevent fire 1 1 5"));
    showsOneFire(5);
    press(namedChild(topPage<AUK_30086>(), "zonesInFireFilterButton"));
    QVERIFY2(topIs(FiresList), qPrintable(pages()));
    const AUK_30085 *list = topPage<AUK_30085>();
    QVERIFY2(waitUntil([list] { return counterOf(list) == QLatin1String("001/001"); }), qPrintable(counterOf(list)));
    QCOMPARE(centrePoint(list), 5);

    frontPanelKey("BACK");
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog release"), QStringLiteral("eventlog released")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->copyEnds(up) >= 0, qPrintable(m_road->failure()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

// A quiet reconnection that missed a reset and fire 9: the screen names the
// fires held from before until the connection's copy ends. A fires list
// opened meanwhile names them too, so the copy that ends them brings the
// fire screen over it, naming fire 9 alone.
void tst_FireBoxesEndToEnd::aCopyThatEndsFiresComesOverTheList()
{
    startWithOneFire(1);
    if (QTest::currentTestFailed())
        return;
    command(QStringLiteral("pointevent fire 1 1 5"));
    QVERIFY2(m_road->shows({fireAt(1), fireAt(5), fires(2)}, QStringLiteral("fires 1.1.1 and 1.1.5")),
             qPrintable(m_road->failure()));

    QVERIFY2(m_road->linkDown(), qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("reset"), QStringLiteral("eventlog reset")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->commandSays(QStringLiteral("pointevent fire 1 1 9"), QStringLiteral("eventlog raised 1 ")),
             qPrintable(m_road->failure()));
    const int up = reconnectsWithTheCopyHeld();
    QVERIFY2(up >= 0, qPrintable(m_road->failure()));

    press(namedChild(topPage<AUK_30086>(), "zonesInFireFilterButton"));
    QVERIFY2(topIs(FiresList), qPrintable(pages()));
    QVERIFY2(m_road->commandSays(QStringLiteral("eventlog release"), QStringLiteral("eventlog released")),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->copyEnds(up) >= 0, qPrintable(m_road->failure()));
    // Not the half-minute return: within moments of the copy's end.
    QVERIFY2(waitUntil([] { return PageStack::instance()->isTopPage(FireScreen); }, NewFireOnTopMs),
             qPrintable(pages()));
    showsOneFire(9);
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_fireboxes_e2e", argv[0], [] {
        tst_FireBoxesEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_fireboxes_e2e.moc"
