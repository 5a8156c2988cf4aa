#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "screens/popups/AUK_40030.h"
#include "screens/status/AUK_30025.h"
#include "screens/status/AUK_30026.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QLabel>
#include <QListView>
#include <QTableWidget>
#include <QtTest>

namespace {

constexpr quint8 Panel = 1;
// Loop 2 of panel 1 has 96 points and is driven as a pair with loop 1.
constexpr quint8 ScanLoop = 2;
constexpr int ScanLoopPoints = 96;

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

template <typename T> T *shown(const char *name)
{
    return PageStack::instance()->findChild<T *>(QLatin1String(name));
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

// The row of a selector's list whose role holds the value, tapped where a
// finger would.
void tapRowOf(QWidget *editor, int role, uint value)
{
    auto *list = qobject_cast<AUK_90048 *>(editor);
    QVERIFY(list);
    QListView *view = list->listView();
    QVERIFY(waitUntil([view] { return view->model() && view->model()->rowCount() > 0; }));
    int row = -1;
    for (int each = 0; each < view->model()->rowCount() && row < 0; ++each) {
        if (view->model()->index(each, 0).data(role).toUInt() == value)
            row = each;
    }
    QVERIFY2(row >= 0, "no such row");
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
}
QList<int> pointsOf(const QAbstractItemModel &list)
{
    QList<int> points;
    for (int row = 0; row < list.rowCount(); ++row)
        points << list.index(row, 0).data(SystemStatusPointsModelItem::PointRole).toInt();
    return points;
}

QString textOf(const QList<int> &numbers)
{
    QStringList texts;
    for (const int number : numbers)
        texts << QString::number(number);
    return texts.join(QLatin1Char(','));
}

} // namespace

// The loop status screen and the system-status summary as an engineer
// meets them, with the controller emulator at the other end of the link:
// a loop scan asked for from custom link 24 and answered by the
// controller, and a force removed from the summary's forced points.
class tst_LoopScanEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loopScanFromCustomLink24();
    void summaryUnforcesTheCentredPoint();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_LoopScanEndToEnd::initTestCase()
{
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("links 24 0"));
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // The links come with the next connection's engine configuration.
    m_controller.command(QStringLiteral("reconnect"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000) >= 0);
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    // An engineer logged on through the controller.
    from = m_controller.lineCount();
    SyncClient::instance()->login(QStringLiteral("07"), QStringLiteral("7777"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logon user=7 accepted"), from) >= 0);
    QVERIFY(waitUntil([] { return Security::instance()->hasPermission(11); }));
    PageStack::instance()->showMainScreen(false);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
}

// Loop 2 chosen from link 24: Scan asks the controller after the pair's
// confirmation, the wait popup stands until the controller reports the
// scan, and the loop's counts follow; View opens the scan's detail.
void tst_LoopScanEndToEnd::loopScanFromCustomLink24()
{
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("scanresult 1 2 both=1-90,100 left=1-40 state=2"));
    m_controller.command(QStringLiteral("isolators 1 2 10,20,30"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("isolators panel=1 loop=2"), from) >= 0);

    QVERIFY(waitUntil([] { return shownLinkButton(24) != nullptr; }));
    pressLink(24);
    QVERIFY2(topIs(QStringLiteral("AUK_30026")), qPrintable(pages()));
    auto *screen = shown<AUK_30026>("AUK_30026");
    QVERIFY(screen);
    tapRowOf(screen->panelSelector()->filterEditor(), FilteredRoles::PanelRole, Panel);
    tapRowOf(screen->loopSelector()->filterEditor(), FilteredRoles::LoopRole, ScanLoop);
    QVERIFY(waitUntil([screen] { return namedChild<AUK_90006>(screen, "lozengeBar")->leftButtonVisible(); }));

    from = m_controller.lineCount();
    pressKey(screen, "leftButton");
    auto *confirmation = qobject_cast<AUK_40030 *>(topPopup());
    QVERIFY2(confirmation && confirmation->kind() == 6, qPrintable(pages()));
    pressLeftKey(confirmation);
    // The wait stands from the request on.
    auto *wait = qobject_cast<AUK_40030 *>(topPopup());
    QVERIFY2(wait && wait->kind() == 3, qPrintable(pages()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loopscan-request panel=1 loop=2"), from) >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loopscan panel=1 loop=2 both=91"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30026")), qPrintable(pages()));
    QVERIFY(waitUntil([screen] { return screen->summaryStatus()->isVisible(); }));

    // 96 configured points; address 100 answered without one; 91 to 96
    // did not answer; three isolators; the loop is open.
    QStringList rows;
    for (int row = AUK_30026::ConfiguredRow; row <= AUK_30026::LoopStateRow; ++row)
        rows << StatusScreenRig::paneCounter(screen->summaryStatus(), row);
    QCOMPARE(rows, QStringList({AUK_90004Base::countText(ScanLoopPoints), "0001", "0006", "0003",
                                QCoreApplication::translate("QObject", "_OPEN_CIRCUIT_INFOTEXT")}));
    QVERIFY(!screen->summaryStatus()->text().isEmpty());
    QCOMPARE(m_controller.count(QStringLiteral("loopscan-request ")), 1);

    pressKey(screen, "middleButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30027")), qPrintable(pages()));
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
}

// Three inputs of loop 1 forced through the controller (point 2, which
// the demo site holds disabled, stays out of the way): the summary's
// non-fire forced list shows them, and the unforce of the centred one
// reaches the controller and leaves the list.
void tst_LoopScanEndToEnd::summaryUnforcesTheCentredPoint()
{
    int from = m_controller.lineCount();
    SC_PointsIndividual points;
    points.setPanel(Panel);
    for (const quint8 point : {1, 3, 5})
        points.addPoint(12, 1, 0, point);
    SyncClient::instance()->sendForcePoints(1, points);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("site-force inputs panel=1 entries=3 applied=3 action=1"),
                                               from)
            >= 0);

    const Security *security = Security::instance();
    auto *summary = new AUK_30025(int(security->accessLevel()), security->userLevel(), nullptr);
    PageStack::instance()->push(summary);
    QVERIFY(topIs(QStringLiteral("AUK_30025")));
    press(summary->nonFireViewer()->button());
    QTest::mouseClick(&summary->nonFireViewer()->forced, Qt::LeftButton, {}, QPoint(5, 5));
    const auto model = summary->nonFireModel();
    const bool listed = waitUntil([&model] { return pointsOf(*model) == QList<int>({1, 3, 5}); });
    QVERIFY2(listed, qPrintable(QStringLiteral("forced=%1 points=%2")
                                    .arg(summary->nonFireViewer()->forced.isChecked())
                                    .arg(textOf(pointsOf(*model)))));
    QCOMPARE(summary->nonFireViewer()->button()->buttonValue(), QStringLiteral("3"));

    QModelIndex centred;
    QVERIFY(waitUntil([&] {
        centred = EventsSummaryCommon::centreCard(summary->nonFireViewer());
        return centred.isValid();
    }));
    const int point = centred.data(SystemStatusPointsModelItem::PointRole).toInt();
    QVERIFY(namedChild<AUK_90006>(summary, "lozengeBar")->middleButtonVisible());
    from = m_controller.lineCount();
    pressKey(summary, "middleButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("site-force inputs panel=1 entries=1 applied=1 action=0"),
                                               from)
            >= 0);
    const int named = m_controller.waitForLineWithEvents(QStringLiteral("site-force-point panel=1 "), from);
    QVERIFY(named >= 0);
    QVERIFY2(m_controller.lines().at(named).endsWith(QStringLiteral(" point=%1 action=0").arg(point)),
             qPrintable(m_controller.lines().at(named)));
    QList<int> left{1, 3, 5};
    left.removeOne(point);
    QVERIFY(waitUntil([&model, &left] { return pointsOf(*model) == left; }));
    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("point 1 12 1 0 %1").arg(point));
    QVERIFY(m_controller.waitForLineWithEvents(
                QStringLiteral("point 1 12/1/0/%1 input-force=0 output-force=0").arg(point), from)
            >= 0);
    PageStack::instance()->showMainScreen(false);
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_loopscan_e2e", argv[0], [] {
        tst_LoopScanEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_loopscan_e2e.moc"
