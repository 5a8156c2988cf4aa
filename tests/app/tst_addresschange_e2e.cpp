/*
 * Runs the engine's screens in this process against the controller emulator, clicking as a user
 * would and checking both the screen's lists and the lines the emulator prints. Setup synchronises
 * and logs an engineer on; the test then picks a loop, a source and a target, confirms, and reads
 * the loop again. Waits for emulator lines start at a line count taken before the action, so an
 * older line of the same text cannot satisfy them.
 */
#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointsSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30054.h"
#include "screens/commissioning/AUK_30055.h"
#include "screens/popups/AUK_40045.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QLabel>
#include <QListView>
#include <QtTest>

namespace {

using namespace ShownPages;

AUK_90006 *barOf(const QWidget *page)
{
    return namedChild<AUK_90006>(page, "lozengeBar");
}

// Holds only for a selector whose editor is an AUK_90048, as the cast's result is used directly.
QListView *listOf(FilterSelector *selector)
{
    return qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
}

// Values come in row order, one per row, so an index in the result is also the row in the list;
// tapValue() relies on this.
QList<int> listed(FilterSelector *selector, int role)
{
    // A selector's list has no rows before it is first shown.
    const QAbstractItemModel *rows = listOf(selector)->model();
    QList<int> values;
    for (int row = 0; rows && row < rows->rowCount(); ++row)
        values << rows->index(row, 0).data(role).toInt();
    return values;
}

// Does not wait for the value to appear: when it is not listed yet, nothing is tapped and the
// result is false. Callers wait for the list first where it fills late.
bool tapValue(FilterSelector *selector, int role, int value)
{
    const int row = listed(selector, role).indexOf(value);
    if (row < 0)
        return false;
    tapListRow(listOf(selector), row);
    return true;
}

QString bottomLine(const QWidget *popup)
{
    return namedChild<QLabel>(popup, "bottomLabel")->text();
}

} // namespace

// The device address change against the controller emulator: the device
// it reports on the loop is offered, and the change moves its device.
class tst_AddressChangeEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this once before the test, and a failure here keeps the test from running.
    void initTestCase();
    void deviceMovesToItsAddress();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_AddressChangeEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("user 7 7777 11"));
    m_controller.command(QStringLiteral("sync"));
    // On a miss the result is negative, and the emulator's lines since the command become the
    // failure text.
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    // The line above is the emulator's word; this waits for the engine's own view of the link
    // before the log-on uses it.
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
}

// Loop 1's configured device 9 is missing: the device answering at 5 is
// moved there. A new device the controller finds on the loop is offered
// beside the configured ones.
void tst_AddressChangeEndToEnd::deviceMovesToItsAddress()
{
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("loopdevice 1 1 9 silent"));
    m_controller.command(QStringLiteral("loopdevice 1 1 200 new 7"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loopdevice 1 1 200 new 7"), from) >= 0);

    // From the device tools menu, opened directly: the road to it through the
    // hub is the service and settings end-to-end test's.
    PageStack::instance()->showMainScreen(false);
    auto *menu = new AUK_30054(nullptr);
    PageStack::instance()->push(menu);
    QTest::mouseClick(namedChild(menu, "modifyDevAddrButton"), Qt::LeftButton);
    QVERIFY2(topIs(QStringLiteral("AUK_30055")), qPrintable(pages()));
    auto *screen = shown<AUK_30055>("AUK_30055");
    QVERIFY(screen);

    // This count serves the waits for both presence queries, the loop's and the single device's,
    // which differ in their last byte.
    from = m_controller.lineCount();
    QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
    // The rows may come only after the click opens the list, and tapValue() would fail on an empty
    // one.
    QVERIFY(waitUntil([screen] { return listOf(screen->loopSelector())->model()->rowCount() > 0; }));
    QVERIFY(tapValue(screen->loopSelector(), FilteredRoles::LoopRole, 1));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager device-present panel=1 01ff"), from) >= 0);
    // Device 200 is not a configured one, so its row shows that the controller's answer is in the
    // list. Without this wait, the check that 9 is missing could pass on a list not yet filled.
    QVERIFY(waitUntil([screen] { return listed(screen->fromSelector(), FilteredRoles::PointRole).contains(200); }));
    const QList<int> offered = listed(screen->fromSelector(), FilteredRoles::PointRole);
    QVERIFY(offered.contains(5));
    QVERIFY2(!offered.contains(9), "a silent device is offered to move");
    // The list must not be tapped while an AUK_40045 is on top. With no popup at all the cast
    // gives null too, so that also ends the wait.
    QVERIFY(waitUntil([] { return qobject_cast<AUK_40045 *>(topPopup()) == nullptr; }));

    QVERIFY(tapValue(screen->fromSelector(), FilteredRoles::PointRole, 5));
    // The bytes are hexadecimal, loop then device: 0105 is device 5 on loop 1. The change further
    // down adds the target, 010509.
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager device-present panel=1 0105"), from) >= 0);
    // Equality, not contains(): the silent device 9 must be the one address offered as a target.
    QVERIFY(waitUntil([screen] { return listed(screen->toSelector(), FilteredRoles::PointRole) == QList<int>{9}; }));
    QVERIFY(waitUntil([] { return qobject_cast<AUK_40045 *>(topPopup()) == nullptr; }));
    QVERIFY(tapValue(screen->toSelector(), FilteredRoles::PointRole, 9));
    QVERIFY(barOf(screen)->leftButtonVisible());

    QTest::mouseClick(namedChild(barOf(screen), "leftButton"), Qt::LeftButton, {}, QPoint(10, 10));
    // Read straight after the click without a wait, so the key has to open the popup before the
    // click returns.
    auto *confirmation = qobject_cast<AUK_40045 *>(topPopup());
    QVERIFY(confirmation);
    from = m_controller.lineCount();
    pressLeftKey(confirmation);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager change-address panel=1 010509"), from)
            >= 0);
    // The line before shows that the request arrived; this one shows that the emulator moved the
    // device.
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("loopdevice moved panel=1 loop=1 from=5 to=9"), from)
            >= 0);
    // Fetched anew, since the popup on top now need not be the confirmation that was pressed.
    auto *outcome = qobject_cast<AUK_40045 *>(topPopup());
    QVERIFY(outcome);
    // Looked up as a translation, so the comparison does not depend on the language loaded;
    // without translations, translate() gives back the key itself.
    const QString success =
        QCoreApplication::translate("AUK_40040", "_MODIFY_DEVICE_ADDRESS_SUCCESS_POPUPTEXT3INFO");
    QVERIFY(waitUntil([outcome, &success] { return bottomLine(outcome) == success; }));
    pressRightKey(outcome);
    QVERIFY2(topIs(QStringLiteral("AUK_30055")), qPrintable(pages()));

    // The device answers at its new address, and its old one is silent now.
    from = m_controller.lineCount();
    QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
    QVERIFY(tapValue(screen->loopSelector(), FilteredRoles::LoopRole, 1));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager device-present panel=1 01ff"), from) >= 0);
    // The list may still hold the first answer, with 5 in it, so both conditions are tested on one
    // reading until the new answer replaces it.
    QVERIFY(waitUntil([screen] {
        const QList<int> now = listed(screen->fromSelector(), FilteredRoles::PointRole);
        return now.contains(9) && !now.contains(5);
    }));
}

int main(int argc, char *argv[])
{
    (void)argc;
    // The test object is made inside the callback because its member takes the controller as it is
    // constructed. Only the program's name is passed on, so command-line options do not reach Qt
    // Test.
    return InProcessEngine::run("tst_addresschange_e2e", argv[0], [] {
        tst_AddressChangeEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_addresschange_e2e.moc"
