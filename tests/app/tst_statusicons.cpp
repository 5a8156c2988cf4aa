/*
 * Drives the process-wide icon controller directly and through Security and SystemState, then
 * checks both the state it stores and the signals it emits. Signal spies record the announcements,
 * and a helper reduces them to icon and on/off pairs that can be compared in order. The controller
 * is a singleton that is not reset between tests, so icons left on or flashing by one test are
 * still so in the next. The check of the initial state therefore has to run first, which Qt Test
 * ensures by running the slots in declaration order.
 */
#include "session/Security.h"
#include "session/SystemState.h"
#include "session/statusIconsController.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using Icon = statusIconsController::StatusIcons;

namespace {

statusIconsController *icons()
{
    return statusIconsController::instance();
}

// (icon, on) of every steady-icon update.
QList<QPair<int, bool>> updates(const QSignalSpy &spy)
{
    // Reads arguments 0 and 1 of each call, so it suits the three status icon signals, whose pairs
    // come out in emission order.
    QList<QPair<int, bool>> result;
    for (const QList<QVariant> &call : spy)
        result << qMakePair(call.at(0).toInt(), call.at(1).toBool());
    return result;
}

} // namespace

// The header and footer icon states and who sets them.
class tst_StatusIcons : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void startsOffAndSteady();
    void settersStoreAndAnnounce_data();
    void settersStoreAndAnnounce();
    void steadyAfterFlashing();
    void footerIcons();
    void badIconIsRefused();
    void logOnAndLogOff();
    void fireBannerShowsItsIcon();
};

void tst_StatusIcons::initTestCase()
{
    // Static, so the directory outlives this function and stays the working directory for the
    // tests; it is set before the first use of the controller here.
    static QTemporaryDir dir;
    QVERIFY(QDir::setCurrent(dir.path()));
    icons();
}

void tst_StatusIcons::startsOffAndSteady()
{
    // Relies on the icon values running from 0 without gaps up to the count.
    for (int icon = 0; icon < statusIconsController::StatusIconCount; ++icon) {
        QVERIFY(!icons()->isOn(Icon(icon)));
        QCOMPARE(icons()->flashMode(Icon(icon)), statusIconsController::Steady);
    }
    QVERIFY(!icons()->isFooterOn(statusIconsController::ExtinguishReleaseIcon));
    QVERIFY(!icons()->isFooterOn(statusIconsController::ExtinguishFaultIcon));
}

void tst_StatusIcons::settersStoreAndAnnounce_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("on");

    // Three modes times on and off give six rows, each run as a separate pass of the test.
    for (int mode :
         {statusIconsController::Steady, statusIconsController::SlowFlash, statusIconsController::FastFlash}) {
        QTest::addRow("mode %d on", mode) << mode << true;
        QTest::addRow("mode %d off", mode) << mode << false;
    }
}

void tst_StatusIcons::settersStoreAndAnnounce()
{
    QFETCH(int, mode);
    QFETCH(bool, on);

    // All three signals are watched so that a setter announcing on a second one is caught as well:
    // a slow flash must give counts 0, 1, 0.
    QSignalSpy steady(icons(), &statusIconsController::UI_UpdateStatusIcon);
    QSignalSpy slow(icons(), &statusIconsController::UI_UpdateStatusIconSlowFlash);
    QSignalSpy fast(icons(), &statusIconsController::UI_UpdateStatusIconFastFlash);
    const Icon icon = statusIconsController::ServiceResetIcon;
    switch (mode) {
    case statusIconsController::Steady:
        icons()->setStatusIcon(icon, on);
        break;
    case statusIconsController::SlowFlash:
        icons()->setStatusIconSlowFlash(icon, on);
        break;
    default:
        icons()->setStatusIconFastFlash(icon, on);
        break;
    }
    QCOMPARE(icons()->isOn(icon), on);
    QCOMPARE(int(icons()->flashMode(icon)), mode);
    QCOMPARE(steady.count(), mode == statusIconsController::Steady ? 1 : 0);
    QCOMPARE(slow.count(), mode == statusIconsController::SlowFlash ? 1 : 0);
    QCOMPARE(fast.count(), mode == statusIconsController::FastFlash ? 1 : 0);
    // Bound by reference because a QSignalSpy can't be copied.
    const QSignalSpy &emitted = mode == statusIconsController::Steady      ? steady
                                : mode == statusIconsController::SlowFlash ? slow
                                                                           : fast;
    QCOMPARE(updates(emitted), (QList<QPair<int, bool>>{{int(icon), on}}));
}

void tst_StatusIcons::steadyAfterFlashing()
{
    icons()->setStatusIconSlowFlash(statusIconsController::ServiceResetIcon, true);
    // The icon is already on, so what this call must change is the flash mode.
    icons()->setStatusIcon(statusIconsController::ServiceResetIcon, true);
    QVERIFY(icons()->isOn(statusIconsController::ServiceResetIcon));
    QCOMPARE(icons()->flashMode(statusIconsController::ServiceResetIcon), statusIconsController::Steady);
}

void tst_StatusIcons::footerIcons()
{
    QSignalSpy footer(icons(), &statusIconsController::UI_UpdateFooterIcon);
    icons()->setFooterIcon(statusIconsController::ExtinguishFaultIcon, true);
    QVERIFY(icons()->isFooterOn(statusIconsController::ExtinguishFaultIcon));
    QVERIFY(!icons()->isFooterOn(statusIconsController::ExtinguishReleaseIcon));
    // Any footer number is announced; only the two are stored.
    icons()->setFooterIcon(statusIconsController::FooterIcons(5), true);
    // Two calls, two announcements: the stored fault icon and the unstored number 5.
    QCOMPARE(footer.count(), 2);
    QCOMPARE(footer.last().at(0).toInt(), 5);
}

void tst_StatusIcons::badIconIsRefused()
{
    QSignalSpy steady(icons(), &statusIconsController::UI_UpdateStatusIcon);
    // Has to be set up before the call that warns; the test also fails if the warning never comes.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("statusIconsController::store.*Bad status icon.*9"));
    icons()->setStatusIcon(Icon(9), true);
    QCOMPARE(steady.count(), 0);
    // Reading an icon number that was refused must give off.
    QVERIFY(!icons()->isOn(Icon(9)));
}

void tst_StatusIcons::logOnAndLogOff()
{
    // Leaves a flash mode other than steady behind, so the check after log-on proves that it was
    // reset.
    icons()->setStatusIconFastFlash(statusIconsController::LoginIcon, false);
    icons()->setStatusIcon(statusIconsController::CommissioningIcon, true);
    // Created after the setup, so the commissioning update above isn't counted.
    QSignalSpy steady(icons(), &statusIconsController::UI_UpdateStatusIcon);

    Security::instance()->permissionsUpdate(5, 3);
    QCOMPARE(updates(steady), (QList<QPair<int, bool>>{{0, true}}));
    QCOMPARE(icons()->flashMode(statusIconsController::LoginIcon), statusIconsController::Steady);
    QVERIFY(icons()->isOn(statusIconsController::CommissioningIcon));

    // Drops the log-on update, leaving just the two that log-off must send, in this order.
    steady.clear();
    Security::instance()->permissionsUpdate(255, 0);
    QCOMPARE(updates(steady), (QList<QPair<int, bool>>{{0, false}, {2, false}}));
    QVERIFY(!icons()->isOn(statusIconsController::LoginIcon));
    QVERIFY(!icons()->isOn(statusIconsController::CommissioningIcon));
}

void tst_StatusIcons::fireBannerShowsItsIcon()
{
    SystemState *state = SystemState::instance();
    state->setBannerStatus(TC::BANNER_FIRE);
    QVERIFY(icons()->isOn(statusIconsController::EvacuateIcon));
    state->setBannerStatus(TC::BANNER_FAULT);
    QVERIFY(!icons()->isOn(statusIconsController::EvacuateIcon));
    // Lights the icon again, since the fault banner put it out; otherwise the last check would
    // pass without the disconnect doing anything.
    state->setBannerStatus(TC::BANNER_FIRE);
    state->updateDisconnectedStatus();
    QVERIFY(!icons()->isOn(statusIconsController::EvacuateIcon));
}

// Runs under a QCoreApplication, so widgets can't be created in these tests.
QTEST_GUILESS_MAIN(tst_StatusIcons)
#include "tst_statusicons.moc"
