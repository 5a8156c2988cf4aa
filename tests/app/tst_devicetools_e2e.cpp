#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "ReportSetup.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "pointmodels/AutoTestSoundersModel.h"
#include "pointmodels/DeviceDatesModel.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/LoopCalibrateStatusModelItem.h"
#include "pointmodels/model.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointsSelector.h"
#include "screens/commissioning/AUK_30050.h"
#include "screens/commissioning/AUK_30054.h"
#include "screens/commissioning/AUK_30058.h"
#include "screens/popups/AUK_40012.h"
#include "screens/commissioning/AUK_30060.h"
#include "screens/commissioning/AUK_30105.h"
#include "screens/commissioning/AUK_30106.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40055.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90058.h"

#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace {

using namespace ShownPages;

using Item = LoopCalibrateStatusModelItem;
using R = DeviceDatesViewItem;

AUK_90006 *barOf(const QWidget *page)
{
    return namedChild<AUK_90006>(page, "lozengeBar");
}

void pressSoftKey(const QWidget *page, const char *key)
{
    QWidget *button = namedChild(barOf(page), key);
    QVERIFY2(button->isVisible(), key);
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
}

QString counter(AUK_30106 *screen, int type)
{
    return screen->viewer(type)->button()->buttonValue();
}

} // namespace

// The device tools as an engineer meets them, with the controller emulator
// at the other end of the link: loop calibration behind custom link 75, the
// sounder auto-test behind link 76, and the device dates lists.
class tst_DeviceToolsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loopCalibration();
    void sounderAutoTest();
    void deviceDates();
    void expiryMapsReachTheSummary();
    void ddmCalibration();

private:
    // From the home screen through the link and the panel choice.
    QWidget *openTool(int link, const QString &screen);

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_DeviceToolsEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("links 75 76"));
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // The links come with the next connection's engine configuration.
    m_controller.command(QStringLiteral("reconnect"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
}

QWidget *tst_DeviceToolsEndToEnd::openTool(int link, const QString &screen)
{
    PageStack::instance()->showMainScreen(false);
    if (!topIs(QStringLiteral("AUK_30002")) || !waitUntil([link] { return shownLinkButton(link) != nullptr; }))
        return nullptr;
    pressLink(link);
    if (!topIs(QStringLiteral("AUK_30104")))
        return nullptr;
    auto *choice = shown<QWidget>("AUK_30104");
    if (!choice || !barOf(choice)->leftButtonVisible())
        return nullptr;
    QTest::mouseClick(namedChild(barOf(choice), "leftButton"), Qt::LeftButton, {}, QPoint(10, 10));
    if (!topIs(screen))
        return nullptr;
    return shown<QWidget>(qPrintable(screen));
}

// Loops 1 and 2, a pair, go to the controller in one request; its answer
// keeps the popup at "initiated" and the loops come back calibrated. When the
// controller starts none, the popup says the calibration failed.
void tst_DeviceToolsEndToEnd::loopCalibration()
{
    auto *screen = qobject_cast<AUK_30105 *>(openTool(75, QStringLiteral("AUK_30105")));
    QVERIFY2(screen, qPrintable(pages()));
    QListView *list = screen->viewer()->list()->listView();
    QVERIFY(waitUntil([list] { return list->model()->rowCount() > 0; }));
    QCOMPARE(list->model()->index(0, 0).data(Item::PartnerRole).toInt(), 2);
    int from = m_controller.lineCount();
    tapListRow(list, 0);
    pressSoftKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools calibrate panel=1 loops=1,2 answer=2"), from)
            >= 0);
    auto *popup = qobject_cast<AUK_40031 *>(topPopup());
    QVERIFY(popup);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools calibrated panel=1"), from) >= 0);
    QVERIFY(waitUntil([list] { return list->model()->index(0, 0).data(Item::LoopStatusRole).toInt() == 2; }));
    QCOMPARE(popup->kind(), int(AUK_30105::InitiatedKind));
    pressRightKey(popup);

    m_controller.command(QStringLiteral("calibrate answer 0"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools calibrate answer 0"), from) >= 0);
    from = m_controller.lineCount();
    tapListRow(list, 1);
    pressSoftKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools calibrate panel=1"), from) >= 0);
    popup = qobject_cast<AUK_40031 *>(topPopup());
    QVERIFY(popup);
    QVERIFY(waitUntil([popup] { return popup->kind() == AUK_30105::FailedKind; }));
    pressRightKey(popup);
    m_controller.command(QStringLiteral("calibrate answer auto"));
}

// The panel's sounders are listed and walked; "all untested" goes to the
// controller, which fails the sounder marked to fail and passes the rest:
// the cards move to the passed and failed lists.
void tst_DeviceToolsEndToEnd::sounderAutoTest()
{
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("features 4"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools features 4"), from) >= 0);
    // The screen offers the auto-test once the engine has the page.
    QVERIFY(waitUntil([] { return model::instance()->isSounderRsmFaultEnabled(); }));
    auto *screen = qobject_cast<AUK_30106 *>(openTool(76, QStringLiteral("AUK_30106")));
    QVERIFY2(screen, qPrintable(pages()));
    QVERIFY(waitUntil([screen] { return barOf(screen)->rightButtonVisible(); }, 60000));
    const int sounders = screen->listModel(AutoTestSoundersModel::AllSounders)->rowCount();
    QVERIFY(sounders > 1);
    // The untested list fills as the paced walk brings each sounder's values.
    QVERIFY2(waitUntil([screen, sounders] {
                 return counter(screen, AutoTestSoundersModel::Untested) == QString::number(sounders);
             }),
             qPrintable(counter(screen, AutoTestSoundersModel::Untested)));
    const QModelIndex first = screen->listModel(AutoTestSoundersModel::AllSounders)->index(0, 0);
    m_controller.command(QStringLiteral("rsm fail 1 %1 %2")
                             .arg(first.data(R::LoopRole).toInt())
                             .arg(first.data(R::PointRole).toInt()));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools rsm fail"), from) >= 0);

    QTest::mouseClick(screen->viewer(AutoTestSoundersModel::Untested)->button(), Qt::LeftButton);
    QVERIFY(barOf(screen)->leftButtonVisible());
    pressSoftKey(screen, "leftButton");
    auto *choice = qobject_cast<AUK_40055 *>(topPopup());
    QVERIFY(choice);
    QTest::mouseClick(choice->allItem(), Qt::LeftButton);
    from = m_controller.lineCount();
    pressLeftKey(choice);
    QVERIFY(m_controller.waitForLineWithEvents(
                QStringLiteral("site-basic panel=1 command=1 entries=%1 applied=%1").arg(sounders), from)
            >= 0);
    QVERIFY(waitUntil(
        [screen, sounders] {
            return counter(screen, AutoTestSoundersModel::Failed) == QLatin1String("1")
                   && counter(screen, AutoTestSoundersModel::Passed) == QString::number(sounders - 1)
                   && counter(screen, AutoTestSoundersModel::Untested) == QLatin1String("0");
        },
        60000));
}

// The CO devices the controller's expiry dates make ageing and expired are
// listed as such; the expired list saves as a "DD" report.
void tst_DeviceToolsEndToEnd::deviceDates()
{
    PageStack::instance()->showMainScreen(false);
    auto *screen = new AUK_30060(3, 14, 1, nullptr);
    PageStack::instance()->push(screen);
    QVERIFY(waitUntil([screen] { return barOf(screen)->rightButtonVisible(); }, 120000));
    DeviceDatesModel *ageing = screen->listModel(DeviceDatesModel::AgeingDevices);
    DeviceDatesModel *expired = screen->listModel(DeviceDatesModel::ExpiredDevices);
    QVERIFY(ageing->rowCount() > 0);
    QVERIFY(expired->rowCount() > 0);
    // Ageing: information but no action; expired: both.
    QVERIFY(!ageing->index(0, 0).data(R::InformationRole).toString().isEmpty());
    QVERIFY(ageing->index(0, 0).data(R::ActionRole).toString().isEmpty());
    QVERIFY(!expired->index(0, 0).data(R::ActionRole).toString().isEmpty());
    ReportSetup reports(PanelConfiguration::Csv);
    QTest::mouseClick(screen->viewer(DeviceDatesModel::ExpiredDevices)->button(), Qt::LeftButton);
    pressSoftKey(screen, "rightButton");
    QVERIFY(waitUntil([] { return !ReportSetup::files().isEmpty(); }, 30000));
    QVERIFY2(ReportSetup::files().first().startsWith(QLatin1String("DD")), qPrintable(ReportSetup::files().first()));
}

// The controller's expiry maps count on the selection screen: a device
// the controller makes expire adds one to the panel's expired devices.
void tst_DeviceToolsEndToEnd::expiryMapsReachTheSummary()
{
    PageStack::instance()->showMainScreen(false);
    auto *screen = new AUK_30058(nullptr);
    PageStack::instance()->push(screen);
    QCOMPARE(int(screen->selectedPanel()), 1);
    const auto *table = namedChild<QTableWidget>(screen->devicesSummary(), "messagesTableWidget");
    const auto expired = [table] { return table->item(AUK_30058::ExpiredRow, 1)->text().toInt(); };
    const int before = expired();
    QVERIFY(before > 0);
    // Loop 1, point 3 is a CO detector in date.
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("expiry 1 1 3 -30"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools expiry 1/1/3"), from) >= 0);
    QVERIFY(waitUntil([screen, &expired, before] {
        QTest::mouseClick(screen->panelFilterButton(), Qt::LeftButton);
        tapListRow(screen->panelList()->listView(), 0);
        return expired() == before + 1;
    }));
}

// From the device tools menu, opened directly (the road to it through the
// hub is the service and settings end-to-end test's): every DDM
// of loop 1 goes to the controller, which calibrates each; closing the
// finished popup leaves the screen.
void tst_DeviceToolsEndToEnd::ddmCalibration()
{
    PageStack::instance()->showMainScreen(false);
    auto *menu = new AUK_30054(nullptr);
    PageStack::instance()->push(menu);
    QTest::mouseClick(namedChild(menu, "calibrateDDMButton"), Qt::LeftButton);
    QVERIFY2(topIs(QStringLiteral("AUK_30050")), qPrintable(pages()));
    auto *screen = shown<AUK_30050>("AUK_30050");
    QVERIFY(screen);
    QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
    QListView *loops = qobject_cast<AUK_90048 *>(screen->loopSelector()->filterEditor())->listView();
    QVERIFY(waitUntil([loops] { return loops->model()->rowCount() > 0; }));
    const QModelIndexList loop1 =
        loops->model()->match(loops->model()->index(0, 0), FilteredRoles::LoopRole, 1, 1, Qt::MatchExactly);
    QCOMPARE(loop1.size(), 1);
    tapListRow(loops, loop1.first().row());
    QTest::mouseClick(screen->pointsSelector()->button(), Qt::LeftButton);
    QListView *points = qobject_cast<AUK_90048 *>(screen->pointsSelector()->filterEditor())->listView();
    // The All row and the DDMs.
    const int ddms = points->model()->rowCount() - 1;
    QVERIFY(ddms > 0);
    tapListRow(points, 0);
    const int from = m_controller.lineCount();
    pressSoftKey(screen, "leftButton");
    QVERIFY(m_controller.waitForLineWithEvents(
                QStringLiteral("site-basic panel=1 command=0 entries=%1 applied=%1").arg(ddms), from)
            >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("site-ddm-calibrate panel=1 loop-point="), from) >= 0);
    QCOMPARE(m_controller.lines().mid(from).filter(QStringLiteral("site-ddm-calibrate panel=1")).size(), ddms);
    auto *popup = qobject_cast<AUK_40012 *>(topPopup());
    QVERIFY(popup);
    QCOMPARE(namedChild<QLabel>(popup, "taskCount")->text(),
             QStringLiteral("%1").arg(ddms, 4, 10, QLatin1Char('0')));
    pressRightKey(popup);
    QVERIFY2(topIs(QStringLiteral("AUK_30054")), qPrintable(pages()));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_devicetools_e2e", argv[0], [] {
        tst_DeviceToolsEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_devicetools_e2e.moc"
