#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "listscreens/WalkTestSelectors.h"
#include "listscreens/ZoneSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/WalkTestSummaryModel.h"
#include "screens/commissioning/AUK_30061.h"
#include "screens/commissioning/AUK_30063.h"
#include "screens/commissioning/AUK_30065.h"
#include "screens/commissioning/AUK_30097.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90048.h"

#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

using namespace ShownPages;

enum TypeRow { Detectors = 1 };
enum ModeRow { Full = 1 };
// The start screen's summary pane: devices in test in its second row.
constexpr int DevicesInTestRow = 1;
constexpr int PointRole = 35;
constexpr int LoopRole = 38;

void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

void pressSoftKey(const QWidget *page, const char *key)
{
    press(namedChild(namedChild<AUK_90006>(page, "lozengeBar"), key));
}

// A row of a selector's list tapped where a finger would, the list opened
// first; the list's scroller passes the tap on as a click a moment later.
void tapRow(FilterSelector *selector, int row)
{
    auto *list = qobject_cast<AUK_90048 *>(selector->filterEditor());
    QVERIFY(list);
    if (!list->isVisible())
        press(selector->button());
    tapListRow(list->listView(), row);
}

int rowOfZone(FilterSelector *selector, quint8 zone)
{
    const QAbstractItemModel *rows = qobject_cast<AUK_90048 *>(selector->filterEditor())->listView()->model();
    for (int row = 0; rows && row < rows->rowCount(); ++row) {
        const QModelIndex index = rows->index(row, 0);
        if (!ZoneSelector::isAllRow(index) && index.data(FilteredRoles::ZoneRole).toUInt() == zone)
            return row;
    }
    return -1;
}

QStringList paneCounts(const QWidget *menu)
{
    const auto *table = namedChild<QTableWidget>(namedChild<AUK_90004>(menu, "CurrentStatus"), "countersTableWidget");
    QStringList counts;
    for (int row = 0; row < 3; ++row)
        counts << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
    return counts;
}

// The loop and point of every card of the untested and failed view.
QStringList untestedPoints(const AUK_30065 *summary)
{
    const QAbstractItemModel *cards = summary->pointCards()->listView()->model();
    QStringList points;
    for (int row = 0; cards && row < cards->rowCount(); ++row) {
        const QModelIndex card = cards->index(row, 0);
        points << QStringLiteral("%1 %2").arg(card.data(LoopRole).toInt()).arg(card.data(PointRole).toInt());
    }
    return points;
}

} // namespace

// The walk test as an engineer meets it, with the controller emulator at
// the other end of the link: the menu behind custom link 33, a start by
// zone, the untested and failed points as the controller reports them, a
// refused start, the kill of every walk test; and the key depot.
class tst_WalkTestEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void walkTestByZone();
    void refusedStart();
    void keyDepot();

private:
    // Zones 1 and 2, detectors, full mode, started from the menu: the
    // summary screen that opens; the devices in test the start screen
    // counted are kept.
    AUK_30065 *startByZone();

    int m_devicesInTest = -1;

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_WalkTestEndToEnd::initTestCase()
{
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("links 33 0"));
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // The links come with the next connection's engine configuration.
    m_controller.command(QStringLiteral("reconnect"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    from = m_controller.lineCount();
    SyncClient::instance()->login(QStringLiteral("07"), QStringLiteral("7777"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logon user=7 accepted"), from) >= 0);
    QVERIFY(waitUntil([] { return Security::instance()->hasPermission(11); }));
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    QVERIFY(waitUntil([] { return shownLinkButton(33) != nullptr; }));
    pressLink(33);
    QVERIFY2(topIs(QStringLiteral("AUK_30061")), qPrintable(pages()));
}

AUK_30065 *tst_WalkTestEndToEnd::startByZone()
{
    auto *menu = shown<AUK_30061>("AUK_30061");
    if (!menu || !PageStack::instance()->isTop(menu))
        return nullptr;
    // The menu offers starts again once it has seen no walk test selected.
    auto *zoneButton = namedChild<AUK_90002>(menu, "WalkTestZoneButton");
    if (!waitUntil([zoneButton] { return zoneButton->isEnabled(); }))
        return nullptr;
    press(zoneButton);
    if (!topIs(QStringLiteral("AUK_30063")))
        return nullptr;
    auto *screen = shown<AUK_30063>("AUK_30063");
    auto *zones = screen->findChild<ZoneSelector *>();
    for (const quint8 zone : {1, 2})
        tapRow(zones, rowOfZone(zones, zone));
    tapRow(screen->findChild<TypeSelector *>(), Detectors);
    tapRow(screen->findChild<MultiSensorSelector *>(), Full);
    if (!waitUntil([screen] { return namedChild<AUK_90006>(screen, "lozengeBar")->leftButtonVisible(); }))
        return nullptr;
    const auto *counters = namedChild<QTableWidget>(screen->findChild<AUK_90004 *>(), "countersTableWidget");
    m_devicesInTest = counters->item(DevicesInTestRow, 1) ? counters->item(DevicesInTestRow, 1)->text().toInt() : -1;
    pressSoftKey(screen, "leftButton");
    if (!topIs(QStringLiteral("AUK_30065")))
        return nullptr;
    return shown<AUK_30065>("AUK_30065");
}

// The controller runs the walk test over the zones' detectors, as many as
// the start screen counted; the summary shows the panel running; points the
// controller reports untested stand in the untested and failed list, tested
// ones leave it; the stop waits out its guard; the menu's kill ends the walk
// test and its counts return to 0.
void tst_WalkTestEndToEnd::walkTestByZone()
{
    const int from = m_controller.lineCount();
    AUK_30065 *summary = startByZone();
    QVERIFY2(summary, qPrintable(pages()));
    const int started =
        m_controller.waitForLineWithEvents(QStringLiteral("walk-test start panel=1 mode=4 points="), from);
    QVERIFY(started >= 0);
    QVERIFY(m_devicesInTest > 0);
    QCOMPARE(m_controller.lines().at(started),
             QStringLiteral("walk-test start panel=1 mode=4 points=%1").arg(m_devicesInTest));
    QVERIFY(waitUntil([summary] {
        const QAbstractItemModel *cards = summary->summaryModel();
        return cards->rowCount() == 1 && cards->index(0, 0).data(WalkTestSummaryModel::NodeRole).toInt() == 1
               && namedChild<AUK_90006>(summary, "lozengeBar")->middleButtonVisible();
    }));
    // Stopping waits for the controller to have acted on the start.
    QVERIFY(!namedChild<AUK_90006>(summary, "lozengeBar")->leftButtonVisible());

    pressSoftKey(summary, "middleButton");
    QVERIFY(!summary->showingSummary());
    const QStringList untested = untestedPoints(summary);
    QVERIFY2(!untested.isEmpty(), qPrintable(pages()));
    const QStringList first = untested.first().split(QLatin1Char(' '));
    const auto mark = [this, &first](const char *result) {
        const int at = m_controller.lineCount();
        m_controller.command(
            QStringLiteral("walktest 1 %1 %2 %3").arg(QLatin1String(result), first.at(0), first.at(1)));
        QVERIFY(
            m_controller.waitForLineWithEvents(QStringLiteral("walk-test panel=1 %1=1").arg(QLatin1String(result)), at)
            >= 0);
    };
    // The list is rebuilt as the view is opened again.
    const auto listAgain = [summary] {
        pressSoftKey(summary, "middleButton");
        pressSoftKey(summary, "middleButton");
        return untestedPoints(summary);
    };
    mark("tested");
    QVERIFY(waitUntil([&] { return !listAgain().contains(untested.first()); }));
    QCOMPARE(listAgain().size(), untested.size() - 1);
    mark("untested");
    QVERIFY(waitUntil([&] { return listAgain() == untested; }));

    // Back to the menu, which kills every walk test.
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30061"));
    auto *menu = shown<AUK_30061>("AUK_30061");
    QVERIFY(menu);
    QVERIFY(waitUntil([menu] { return paneCounts(menu).value(0) == QLatin1String("0001"); }));
    const int killed = m_controller.lineCount();
    pressSoftKey(menu, "middleButton");
    QVERIFY(topPopup());
    QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_KILL_WALK_TEST_WARNING_POPUPTEXT1INFO")));
    pressLeftKey(topPopup());
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("walk-test stop 0 255"), killed) >= 0);
    QVERIFY(waitUntil([menu] { return paneCounts(menu) == QStringList{"0000", "0000", "0000"}; }));
    QVERIFY(PageStack::instance()->isTop(menu));
    QVERIFY(!namedChild<AUK_90006>(menu, "lozengeBar")->middleButtonVisible());
}

// A start the controller refuses because a point of it is active: the
// error popup over the summary, and Close takes it alone.
void tst_WalkTestEndToEnd::refusedStart()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("ack 3"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("walk-test next refused with 3"), from) >= 0);
    AUK_30065 *summary = startByZone();
    QVERIFY2(summary, qPrintable(pages()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("walk-test refused status=3"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_40027")), qPrintable(pages()));
    QCOMPARE(topPopup()->title(), QStringLiteral("_WALKTEST_ERROR_POPUPTITLE"));
    QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_WALKTEST_TARGET_ACTIVE_POPUPTEXT3INFO")));
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30065")));
    QCOMPARE(m_controller.count(QStringLiteral("walk-test start")), 1);
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30061"));
}

// The key depot's door opened at the panel takes its test away; its reset
// reaches the controller as the key depot's reset input.
void tst_WalkTestEndToEnd::keyDepot()
{
    PageStack::instance()->push(new AUK_30097);
    QVERIFY(topIs(QStringLiteral("AUK_30097")));
    auto *depot = shown<AUK_30097>("AUK_30097");
    QVERIFY(namedChild<AUK_90002>(depot, "testKeyDepot")->isEnabled());
    m_controller.command(QStringLiteral("keydepot door on"));
    QVERIFY(waitUntil([depot] { return !namedChild<AUK_90002>(depot, "testKeyDepot")->isEnabled(); }));
    const int from = m_controller.lineCount();
    press(namedChild(depot, "resetKeyDepot"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("input key-depot-reset active"), from) >= 0);
    QVERIFY(topIs(QStringLiteral("AUK_40027")));
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30097")));
    m_controller.command(QStringLiteral("keydepot door off"));
    QVERIFY(waitUntil([depot] { return namedChild<AUK_90002>(depot, "testKeyDepot")->isEnabled(); }));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_walktest_e2e", argv[0], [] {
        tst_WalkTestEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_walktest_e2e.moc"
