#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "listscreens/FilterSelector.h"
#include "listscreens/LocationSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/SystemStatusNetworkConfigModel.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "screens/status/AUK_30016.h"
#include "screens/status/AUK_30017.h"
#include "screens/status/AUK_30018.h"
#include "screens/status/AUK_30019.h"
#include "screens/status/AUK_30020.h"
#include "screens/status/AUK_30029.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90055.h"

#include <QListView>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// The system-status links of the home screen as an engineer uses them, with
// the engine in this process and the controller emulator at the other end
// of its link: by zone, by network and by function, two links at a time.
// The emulator's demo site: panels 1 to 3; panel 1's loop 1 points 111 to
// 120 are in zone 4, loop 3's points 61 to 64 in zone 9.

namespace {

constexpr quint8 Panel = 1;
constexpr int ZoneNumberRole = 147;
constexpr quint8 FireZone = 4;

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

template <typename T> T *shownPage()
{
    const QList<T *> found = PageStack::instance()->findChildren<T *>();
    for (T *page : found) {
        if (!page->isHidden())
            return page;
    }
    return nullptr;
}

void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

void pressKey(const QWidget *screen, const char *key)
{
    press(namedChild(namedChild(screen, "lozengeBar"), key));
}

QListView *listOf(FilterSelector *selector)
{
    return qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
}

// A finger on the first row whose role holds the value, brought into view
// first; the list's scroller passes the tap on a moment later.
void tapRowOf(FilterSelector *selector, int role, int value)
{
    QListView *list = listOf(selector);
    const QModelIndexList hits = list->model()->match(list->model()->index(0, 0), role, value, 1, Qt::MatchExactly);
    QVERIFY2(!hits.isEmpty(), "no such row");
    list->scrollTo(hits.first(), QAbstractItemView::PositionAtTop);
    list->doItemsLayout();
    QSignalSpy clicked(list, &QAbstractItemView::clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(hits.first()).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
    // The list may be refilled (a late sync page) between the look-up and the
    // tap; what must hold is that the tap landed on the row with that value.
    QCOMPARE(clicked.constFirst().constFirst().toModelIndex().data(role).toInt(), value);
}

void tapFirstRow(FilterSelector *selector)
{
    QListView *list = listOf(selector);
    list->doItemsLayout();
    QSignalSpy clicked(list, &QAbstractItemView::clicked);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
}

QString paneRow(const QWidget *screen, int row)
{
    const auto *table = namedChild<QTableWidget>(namedChild(screen, "eventsSummary"), "countersTableWidget");
    const QTableWidgetItem *count = table ? table->item(row, 1) : nullptr;
    return count ? count->text() : QString();
}

QList<int> column(const QAbstractItemModel &model, int role)
{
    QList<int> values;
    for (int row = 0; row < model.rowCount(); ++row)
        values << model.index(row, 0).data(role).toInt();
    return values;
}

} // namespace

class tst_StatusLinksEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void byNetworkShowsTheConfiguredPanelsAndTheSilentOne();
    void byFunctionOpensTheCardWithTheControllersValues();
    void byZoneViewsThePanelsFireAndFaultZones();
    void byPointOpensTheCardWithTheControllersValues();

private:
    // The card of the only point shown, once the controller's values fill
    // its input state.
    void expectCardOf(int point, int from);
    // The links come with the engine configuration of a new connection; a
    // fresh log-on rebuilds the home screen's buttons.
    void showLinks(int first, int second);
    void run(const QString &command, const QString &line);

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_StatusLinksEndToEnd::initTestCase()
{
    m_controller.command(QStringLiteral("user 7 7777 11"));
    showLinks(25, 22);
}

void tst_StatusLinksEndToEnd::showLinks(int first, int second)
{
    m_controller.command(QStringLiteral("links %1 %2").arg(first).arg(second));
    // The engine takes a configuration once per connection, as the
    // connection is made.
    const int connections = m_controller.count(QStringLiteral("connected"));
    m_controller.command(QStringLiteral("reconnect"));
    QVERIFY(waitUntil([this, connections] { return m_controller.count(QStringLiteral("connected")) > connections; },
                      60000));
    const int synced = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), synced, 120000) >= 0,
             qPrintable(m_controller.lines().mid(synced).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    QVERIFY(waitUntil([first] { return shownLinkButton(first) != nullptr; }));
    if (second != 0)
        QVERIFY(waitUntil([second] { return shownLinkButton(second) != nullptr; }));
}

void tst_StatusLinksEndToEnd::run(const QString &command, const QString &line)
{
    const int from = m_controller.lineCount();
    m_controller.command(command);
    QVERIFY2(m_controller.waitForLineWithEvents(line, from) >= 0, qPrintable(line));
}

// A fault in zone 9 and a fire in zone 4 of panel 1; the fire stands, on
// the fire alarm screen and in the log, until the panel's reset, whatever
// the panel's fire status says; the user leaves the fire alarm screen by its
// main-menu key. Panel 1 chosen, the View key opens the panel's zones,
// each list with its zone.
void tst_StatusLinksEndToEnd::byZoneViewsThePanelsFireAndFaultZones()
{
    showLinks(23, 0);
    run(QStringLiteral("pointevent fault 1 3 61"), QStringLiteral("eventlog raised 1 "));
    run(QStringLiteral("pointevent fire 1 1 111"), QStringLiteral("eventlog raised 1 "));
    QVERIFY2(topIs(QStringLiteral("AUK_30086")), qPrintable(pages()));
    m_controller.command(QStringLiteral("fire 1 off"));
    QVERIFY(waitUntil([] { return SystemState::instance()->bannerStatus() != TC::BANNER_FIRE; }));
    QVERIFY(SystemState::instance()->isFireActive());
    QVERIFY2(topIs(QStringLiteral("AUK_30086")), qPrintable(pages()));
    pressKey(shownPage<AUK_30086>(), "leftButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QVERIFY(waitUntil([] {
        const std::unique_ptr<SystemStatusFireFaultZonesModel> fires(makeFireZonesModel(Panel, nullptr));
        const std::unique_ptr<SystemStatusFireFaultZonesModel> faults(makeFaultZonesModel(Panel, nullptr));
        return column(*fires, ZoneNumberRole).contains(FireZone) && column(*faults, ZoneNumberRole).contains(9);
    }));

    pressLink(23);
    QVERIFY2(topIs(QStringLiteral("AUK_30019")), qPrintable(pages()));
    auto *byZone = shownPage<AUK_30019>();
    QVERIFY(byZone);
    press(byZone->panelSelector()->button());
    tapRowOf(byZone->panelSelector(), FilteredRoles::PanelRole, Panel);
    QCOMPARE(qobject_cast<AUK_90008 *>(byZone->panelSelector()->button())->buttonCounter(), QStringLiteral("01"));
    pressKey(byZone, "leftButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30020")), qPrintable(pages()));
    auto *zones = shownPage<AUK_30020>();
    QVERIFY(zones);
    const QAbstractItemModel *firesShown = zones->firesViewer()->list()->listView()->model();
    const QAbstractItemModel *faultsShown = zones->faultsViewer()->list()->listView()->model();
    QVERIFY(column(*firesShown, ZoneNumberRole).contains(FireZone));
    QVERIFY(column(*faultsShown, ZoneNumberRole).contains(9));
    QCOMPARE(zones->firesViewer()->button()->buttonValue(), QString::number(firesShown->rowCount()));
    QCOMPARE(zones->faultsViewer()->button()->buttonValue(), QString::number(faultsShown->rowCount()));
    run(QStringLiteral("reset"), QStringLiteral("eventlog reset"));
    QVERIFY(waitUntil([] { return !SystemState::instance()->isFireActive(); }));
}

// Panel 3 of the panel network stops answering: the panel network lists
// the three configured panels and the silent one.
void tst_StatusLinksEndToEnd::byNetworkShowsTheConfiguredPanelsAndTheSilentOne()
{
    m_controller.command(QStringLiteral("nodefault 1 panel 3"));
    pressLink(25);
    QVERIFY2(topIs(QStringLiteral("AUK_30029")), qPrintable(pages()));
    auto *network = shownPage<AUK_30029>();
    QVERIFY(network);
    QCOMPARE(network->networkType(), int(AUK_30029::Ethernet));
    press(namedChild(network, "LKNetBtn"));
    QCOMPARE(network->networkType(), int(AUK_30029::PanelNetwork));
    QVERIFY(waitUntil([network] { return paneRow(network, 2) == QLatin1String("0001"); }));
    QCOMPARE(paneRow(network, 1), QStringLiteral("0003"));
    QCOMPARE(column(*network->configModel(), 35), (QList<int>{1, 2, 3}));
    QCOMPARE(column(*network->notRespondingModel(), 35), QList<int>{3});
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// Zone 4 of panel 1, every function and state, the first point: its card
// shows the input state of the controller's reply.
void tst_StatusLinksEndToEnd::byFunctionOpensTheCardWithTheControllersValues()
{
    showLinks(22, 0);
    pressLink(22);
    QVERIFY2(topIs(QStringLiteral("AUK_30017")), qPrintable(pages()));
    auto *byFunction = shownPage<AUK_30017>();
    QVERIFY(byFunction);
    const QList<FilterSelector *> chain = byFunction->selectors();
    QCOMPARE(chain.size(), 5);
    quint8 panel = 0;
    QVERIFY(qobject_cast<PanelSelector *>(chain.at(0))->selectedPanel(&panel));
    QCOMPARE(panel, Panel);
    press(chain.at(1)->button());
    tapRowOf(chain.at(1), FilteredRoles::ZoneRole, FireZone);
    for (int step = 2; step < 4; ++step) {
        press(chain.at(step)->button());
        tapFirstRow(chain.at(step));
    }
    press(chain.at(4)->button());
    tapRowOf(chain.at(4), FilteredRoles::PointRole, 111);
    QVERIFY(waitUntil([byFunction] { return byFunction->lozengeBar()->leftButtonVisible(); }));
    const int from = m_controller.lineCount();
    pressKey(byFunction, "leftButton");
    expectCardOf(111, from);
}

void tst_StatusLinksEndToEnd::expectCardOf(int point, int from)
{
    QVERIFY2(topIs(QStringLiteral("AUK_30018")), qPrintable(pages()));
    auto *cards = shownPage<AUK_30018>();
    QVERIFY(cards);
    SystemStatusPointsModel *points = cards->pointsModel();
    QCOMPARE(points->rowCount(), 1);
    const QModelIndex card = points->index(0, 0);
    QCOMPARE(card.data(FilteredRoles::PointRole).toInt(), point);
    const int asked = m_controller.waitForLineWithEvents(QStringLiteral("point-information panel=1 "), from);
    QVERIFY(asked >= 0);
    QVERIFY2(m_controller.lines().at(asked).endsWith(QStringLiteral(" point=%1").arg(point)),
             qPrintable(m_controller.lines().at(asked)));
    QVERIFY(
        waitUntil([&card] { return !card.data(SystemStatusPointsModelItem::InputStateRole).toString().isEmpty(); }));
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// Panel 1, loop 1, address 111 typed on the keypad: the centred card's
// status opens with the controller's values.
void tst_StatusLinksEndToEnd::byPointOpensTheCardWithTheControllersValues()
{
    showLinks(21, 0);
    pressLink(21);
    QVERIFY2(topIs(QStringLiteral("AUK_30016")), qPrintable(pages()));
    auto *byPoint = shownPage<AUK_30016>();
    QVERIFY(byPoint);
    auto *location = byPoint->findChild<LocationSelector *>();
    press(location->button());
    tapFirstRow(location);
    auto *loops = byPoint->findChild<LoopFilterSelector *>();
    QVERIFY(waitUntil([loops] { return listOf(loops)->isVisible(); }));
    tapRowOf(loops, FilteredRoles::LoopRole, 1);
    auto *keypad = byPoint->findChild<AUK_90015 *>();
    QVERIFY(waitUntil([keypad] { return keypad && keypad->isVisible(); }));
    for (const QChar digit : QStringLiteral("111"))
        press(namedChild(keypad, qPrintable(QStringLiteral("digitKey_") + digit)));
    for (AUK_90055 *key : keypad->findChildren<AUK_90055 *>()) {
        if (key->text() == QCoreApplication::translate("BaseButton", "_OK_KEYPAD") && key->isVisible())
            press(key);
    }
    AUK_90006 *bar = byPoint->lozengeBar();
    QVERIFY(waitUntil([bar] { return bar->leftButtonVisible(); }));
    QCOMPARE(bar->leftButtonText(), QStringLiteral("_VIEW_STATUS_SK"));
    const int from = m_controller.lineCount();
    pressKey(byPoint, "leftButton");
    expectCardOf(111, from);
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_statuslinks_e2e", argv[0], [] {
        tst_StatusLinksEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_statuslinks_e2e.moc"
