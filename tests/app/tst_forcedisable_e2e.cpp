/*
 * Clicks its way through the real screens of a panel and checks two ends of each exchange: the
 * pages, popups and counters the user sees, and the lines the controller emulator prints. Small
 * helpers find a page in the page stack by object name, press its buttons and read its labels. A
 * step notes the controller's line count, clicks, then waits for a line from that point on. All
 * slots share one link, one controller and one page stack, so points forced or disabled in one
 * slot are still so in the next. The slots therefore depend on their declared order, and each
 * starts from the main screen.
 */
#include "../listscreens/SelectorScreen.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "HomeScreenStack.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "SameThreadLink.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "app/EngineLinkEffects.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/SyncClient.h"
#include "listscreens/DisableSelector.h"
#include "listscreens/ForceSelector.h"
#include "listscreens/LocationSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/PanelCounters.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/control/AUK_30004.h"
#include "screens/control/AUK_30005.h"
#include "screens/control/AUK_30009.h"
#include "screens/control/AUK_30010.h"
#include "screens/control/AUK_30014.h"
#include "screens/control/AUK_30103.h"
#include "screens/status/AUK_30002.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90055.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QRegularExpression>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// Force and disable as a user meets them, with the controller emulator at
// the other end of a real link: the home screen's custom links open the
// force and the disablements menus, the screens behind them send their
// commands, and what the controller sends back - its counts, force maps and
// replies, deferred points among them - reaches the menus and the forced
// points view. The engine's feature level and the links come from the
// emulator's engine configuration.

namespace {

// The limit handed to every waitUntil here. It bounds waiting for the controller's answers;
// waitForLine is called without it.
constexpr int Timeout = 30000;

// Popups count as pages here: after a request the name returned is that of the popup on top. An
// empty stack gives an empty string, so a comparison fails with a message instead of calling
// last() on an empty list.
QString topPage()
{
    const QStringList names = PageStack::instance()->pageNames();
    return names.isEmpty() ? QString() : names.last();
}

// Searches the whole stack, not just the top page, so a menu can still be fetched while a screen
// it opened lies over it. Gives null when no page has that name and type.
template <typename T> T *shown(const char *name)
{
    return PageStack::instance()->findChild<T *>(QLatin1String(name));
}

// The click is delivered before this returns, so callers can compare topPage() on the very next
// line when a page opens directly from the button.
void press(const QWidget *parent, const char *name)
{
    QTest::mouseClick(namedChild(parent, name), Qt::LeftButton);
}

// Reads column 1 of a counters table, where a cell is filled either by a table item or by a QLabel
// set as cell widget. The item is tried first. The text comes back as shown, zeros included, such
// as "0003".
QString counter(const QWidget *menu, const char *pane, int row)
{
    auto *table = namedChild<QTableWidget>(namedChild(menu, pane), "countersTableWidget");
    if (QTableWidgetItem *item = table->item(row, 1))
        return item->text();
    auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 1));
    return label ? label->text() : QString();
}

// Accepts a null popup because callers pass a QPointer, which turns null if the popup is deleted
// during a wait. The empty text then fails the comparison rather than crashing the test.
QString labelOf(const QWidget *popup, const char *name)
{
    const auto *label = popup ? popup->findChild<QLabel *>(QLatin1String(name)) : nullptr;
    return label ? label->text() : QString();
}

// The disablements menu of custom link 13, its zone points screen with the
// first zone and the action row chosen.
AUK_30010 *openZoneDisableScreen(int actionRow)
{
    pressLink(13);
    press(shown<AUK_30009>("AUK_30009"), "zonePointsButton");
    auto *screen = shown<AUK_30010>("AUK_30010");
    tapRow(screen->findChild<ZoneSelector *>(), 1);
    // Action row 0 leads to requests the controller prints as function=1 (disable), row 1 to
    // function=0 (enable).
    tapRow(screen->disableSelector(), actionRow);
    return screen;
}

// The first zone, the action row, then the points rows (the all row is 0).
void choose(QWidget *screen, FilterSelector *action, int actionRow, const QList<int> &pointRows)
{
    tapRow(screen->findChild<ZoneSelector *>(), 0);
    tapRow(action, actionRow);
    for (int row : pointRows)
        tapRow(screen->findChild<PointsSelector *>(), row);
}

} // namespace

// Qt Test runs the private slots in the order declared, with initTestCase first and
// cleanupTestCase last. Keep that order: enableOfAForcedPointWarnsFirst needs points already
// disabled in its zone, which disableWithDeferredPointsFromLinkThirteen leaves behind.
class tst_ForceDisableEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void forceThreePointsFromLinkEleven();
    void disableWithDeferredPointsFromLinkThirteen();
    void refusalSaysNothingWasDisabled();
    void enableOfAForcedPointWarnsFirst();
    void belowFeatureFiveTheRequestCompletesAtOnce();
    void singleAddressDisablesThePoint();

private:
    ArtworkDir m_directory;
    // Installed by address in initTestCase, so cleanupTestCase has to withdraw it before this
    // object goes.
    EngineLinkEffects m_effects;
    std::unique_ptr<SameThreadLink> m_link;
    // Null until the end of initTestCase, so connecting and logging on happen before it exists.
    // Only singleAddressDisablesThePoint moves it.
    std::unique_ptr<FakeClock> m_clock;
};

void tst_ForceDisableEndToEnd::initTestCase()
{
    QVERIFY(m_directory.isValid());
    SC_LinkEffects::install(&m_effects);
    m_link = std::make_unique<SameThreadLink>();
    showHomeScreenStack();
    PageStack *stack = PageStack::instance();

    QVERIFY(m_link->connect({QStringLiteral("--heartbeat=1000")}));
    QVERIFY(m_link->heartbeatAnswered());
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, Timeout));
    // The first connection may have printed its own "sync done" line already. Counting from here
    // makes the wait below accept only the synchronisation that follows the reconnection.
    int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("links 11 13"));
    m_link->controller().command(QStringLiteral("feature 5"));
    // The links come with the next connection's engine configuration.
    m_link->controller().command(QStringLiteral("reconnect"));
    QVERIFY(m_link->waitForLine(QStringLiteral("sync done status=0"), from) >= 0);
    // Despite the getter's name, the value compared is the level set by "feature 5"; after
    // "feature 4" a later slot reads 4 from it.
    QCOMPARE(TeskGlobalConfig::instance()->getConnectionNodeNumber(), 5);
    installListScreenPages();
    QVERIFY(m_link->logOnUser(7, QStringLiteral("7777"), 11));
    stack->showMainScreen(false);
    QCOMPARE(topPage(), QStringLiteral("AUK_30002"));
    m_clock = std::make_unique<FakeClock>();
}

void tst_ForceDisableEndToEnd::cleanupTestCase()
{
    // Teardown starts with the pages, then the clock and the link. The effects are withdrawn only
    // once the link is gone, and the event log database goes last.
    PageStack::destroyInstance();
    m_clock.reset();
    m_link.reset();
    SC_LinkEffects::install(nullptr);
    EL_EventLogDBbase::destroyInstance();
}

// Three inputs forced on from the force menu: the controller marks them,
// the menu counts them, and the forced points view releases the centred
// one, which leaves the list once the controller's map arrives.
void tst_ForceDisableEndToEnd::forceThreePointsFromLinkEleven()
{
    pressLink(11);
    QCOMPARE(topPage(), QStringLiteral("AUK_30004"));
    auto *menu = shown<AUK_30004>("AUK_30004");
    press(menu, "zonePointsButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30005"));
    auto *screen = shown<AUK_30005>("AUK_30005");
    // Row 0 of the points is the all row, so rows 1 to 3 are three single points, matching
    // entries=3 and applied=3 below.
    choose(screen, screen->forceSelector(), 0, {1, 2, 3});
    // Taken before the click, so the controller's line is found even if it is printed before the
    // wait begins.
    int from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-force inputs panel=1 entries=3 applied=3 action=1"), from) >= 0);
    QCOMPARE(topPage(), QStringLiteral("AUK_40008"));
    press(topPopup(), "rightButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30005"));
    PageStack::instance()->pop();
    QCOMPARE(topPage(), QStringLiteral("AUK_30004"));
    // The menu's count comes back from the controller separately from the reply to the request, so
    // it has to be waited for.
    QVERIFY(waitUntil([menu] { return counter(menu, "forceStatus", 0) == QLatin1String("0003"); }, Timeout));

    press(menu, "forceStatus");
    QCOMPARE(topPage(), QStringLiteral("AUK_30103"));
    auto *forced = shown<AUK_30103>("AUK_30103");
    QCOMPARE(forced->inputsModel()->rowCount(), 3);
    from = m_link->controller().lineCount();
    // Releases one point only: the controller prints entries=1 with action=0, where forcing on
    // gave action=1, and the list goes from 3 rows to 2.
    press(namedChild(forced, "lozengeBar"), "middleButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-force inputs panel=1 entries=1 applied=1 action=0"), from) >= 0);
    QVERIFY(waitUntil([forced] { return forced->inputsModel()->rowCount() == 2; }, Timeout));
    press(topPopup(), "rightButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30103"));
    PageStack::instance()->showMainScreen(false);
}

// Twelve points of a zone disabled from the disablements menu at feature
// level 5, two of them deferred: the popup counts them, its OK resends them, Close
// returns to the menu, which counts the new isolations.
void tst_ForceDisableEndToEnd::disableWithDeferredPointsFromLinkThirteen()
{
    // Totals are checked against this starting value, since the site may have disablements before
    // the slot begins.
    const int before = m_link->controller().siteTotal(QStringLiteral("disablements"));
    auto *screen = openZoneDisableScreen(0);
    QCOMPARE(topPage(), QStringLiteral("AUK_30010"));
    auto *menu = shown<AUK_30009>("AUK_30009");
    QVERIFY(menu);
    auto *points = screen->findChild<PointsSelector *>();
    constexpr int count = 12;
    // Strictly more than 12, because the all row takes row 0: twelve single points need at least
    // 13 rows.
    QVERIFY(listOf(points)->model()->rowCount() > count);
    for (int row = 1; row <= count; ++row)
        tapRow(points, row);
    // Has to reach the controller before the request it is meant to affect, so it goes ahead of
    // the button press.
    m_link->controller().command(QStringLiteral("defer 2"));
    const int from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1"), from) >= 0);
    // A QPointer, because the waits below run the event loop and the popup could be deleted
    // meanwhile.
    QPointer<BasePopup> progress = topPopup();
    QCOMPARE(progress->objectName(), QStringLiteral("AUK_40062"));
    // Twelve points less the two deferred makes 10, padded to four digits: "0010".
    const QString done = QStringLiteral("%1").arg(count - 2, 4, 10, QLatin1Char('0'));
    QVERIFY(waitUntil([&] { return labelOf(progress, "completeCount") == done; }, Timeout));
    QCOMPARE(labelOf(progress, "deferredPendingCount"), QStringLiteral("0002"));
    // The left button resends the deferred points, which the controller prints as function=3
    // instead of function=1.
    press(progress, "leftButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=3"), from) >= 0);
    QVERIFY(waitUntil([&] { return progress->rightButtonText() == QLatin1String("_CLOSE_POPUPSK"); }, Timeout));
    // The resend carried out the two deferred points, and only those count.
    QCOMPARE(labelOf(progress, "deferredPendingCount"), QStringLiteral("0000"));
    // The two deferred counts part here: the pending one falls from 2 to 0, while this one keeps
    // the total of 2.
    QCOMPARE(labelOf(progress, "deferredCount"), QStringLiteral("0002"));
    QCOMPARE(labelOf(progress, "deferredAdviceText"), QStringLiteral("_DEFERRED_COMPLETE_365_110_INFOTEXT"));
    press(progress, "rightButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30009"));
    QCOMPARE(m_link->controller().siteTotal(QStringLiteral("disablements")), before + count);
    const QRegularExpressionMatch listed =
        QRegularExpression(QStringLiteral("^disabled panel=1 points=(\\d+)")).match(m_link->disabledPoints(1));
    QVERIFY(listed.hasMatch());
    // At least 12 rather than exactly 12, since panel 1 may have had disabled points before this
    // slot.
    QVERIFY2(listed.captured(1).toInt() >= count, qPrintable(listed.captured(0)));
    // The menu shows the site's total, not this request's: with 5 disabled before, 5 + 12 gives
    // "0017".
    const QString isolations = QStringLiteral("%1").arg(before + count, 4, 10, QLatin1Char('0'));
    QVERIFY(waitUntil([&] { return counter(menu, "aUK_90007", 2) == isolations; }, Timeout));
    PageStack::instance()->showMainScreen(false);
}

// The controller turns every point of a request down: the popup ends on
// Close saying that none was disabled, and nothing is.
void tst_ForceDisableEndToEnd::refusalSaysNothingWasDisabled()
{
    const int before = m_link->controller().siteTotal(QStringLiteral("disablements"));
    auto *screen = openZoneDisableScreen(0);
    auto *points = screen->findChild<PointsSelector *>();
    QVERIFY(listOf(points)->model()->rowCount() > 3);
    for (int row = 1; row <= 3; ++row)
        tapRow(points, row);
    // The number equals the three rows tapped, so no point of the request gets through and the
    // total must stay at its starting value.
    m_link->controller().command(QStringLiteral("refuse 3"));
    const int from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1"), from) >= 0);
    QPointer<BasePopup> progress = topPopup();
    QCOMPARE(progress->objectName(), QStringLiteral("AUK_40062"));
    QVERIFY(waitUntil([&] { return progress->rightButtonText() == QLatin1String("_CLOSE_POPUPSK"); }, Timeout));
    QCOMPARE(labelOf(progress, "completeCount"), QStringLiteral("0000"));
    QCOMPARE(labelOf(progress, "deferredPendingCount"), QStringLiteral("0000"));
    QCOMPARE(labelOf(progress, "deferredAdviceText"), QStringLiteral("_NONE_DISABLED_365_110_INFOTEXT"));
    // isVisibleTo asks whether the label itself is left unhidden within the popup, whatever the
    // state of the windows above it.
    QVERIFY(namedChild(progress, "deferredAdviceText")->isVisibleTo(progress));
    // With no deferred points pending there is nothing to resend, so the left button is gone.
    QVERIFY(!progress->leftButtonVisible());
    press(progress, "rightButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30009"));
    QCOMPARE(m_link->controller().siteTotal(QStringLiteral("disablements")), before);
    PageStack::instance()->showMainScreen(false);
}

// A point both disabled and forced on: enabling the zone's disabled points
// asks for confirmation first, then the controller enables them.
void tst_ForceDisableEndToEnd::enableOfAForcedPointWarnsFirst()
{
    pressLink(11);
    press(shown<AUK_30004>("AUK_30004"), "zonePointsButton");
    auto *force = shown<AUK_30005>("AUK_30005");
    // The same zone row that openZoneDisableScreen taps, so that the forced point lies among those
    // the enable below covers.
    tapRow(force->findChild<ZoneSelector *>(), 1);
    tapRow(force->forceSelector(), 0);
    tapRow(force->findChild<PointsSelector *>(), 1);
    int forcedMapUpdates = 0;
    // Stands as receiver of the connection below. Declared after the counter, it is destroyed
    // before it, while the counter the lambda refers to still exists.
    QObject watcher;
    // Connected before the force is sent, so the update it causes cannot slip past uncounted.
    PointDataMapsConfiguration::instance()->connectMapUpdated(DataMapPages::InputsForcedOn, &watcher,
                                                              [&forcedMapUpdates] { ++forcedMapUpdates; });
    int from = m_link->controller().lineCount();
    press(namedChild(force, "lozengeBar"), "leftButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-force inputs panel=1 entries=1 applied=1 action=1"), from) >= 0);
    // The enable below finds the force in the engine's map, once it is in.
    QVERIFY(waitUntil([&forcedMapUpdates] { return forcedMapUpdates > 0; }, Timeout));
    PageStack::instance()->showMainScreen(false);

    auto *screen = openZoneDisableScreen(1);
    // The all row takes in each point the zone's list offers, the forced one included, without
    // relying on its position.
    tapRow(screen->findChild<PointsSelector *>(), 0);
    from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_40064"));
    // No earlier slot enables anything, so a count of zero over the whole run shows that the
    // request is held back until the user confirms.
    QCOMPARE(m_link->controller().count(QStringLiteral("site-disable panel=1 function=0")), 0);
    // The left button confirms: the progress popup takes over and only now does the request go
    // out.
    press(topPopup(), "leftButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_40062"));
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=0"), from) >= 0);
    PageStack::instance()->showMainScreen(false);
}

// At feature level 4 the controller does not count its replies: the
// progress popup counts the points done once they are sent.
void tst_ForceDisableEndToEnd::belowFeatureFiveTheRequestCompletesAtOnce()
{
    m_link->controller().command(QStringLiteral("feature 4"));
    int from = m_link->controller().lineCount();
    // Asks for a new connection response, which carries the changed level to the engine; the full
    // reconnection of initTestCase is not needed.
    m_link->controller().command(QStringLiteral("connreq"));
    QVERIFY(m_link->waitForLine(QStringLiteral("connection-response ok"), from) >= 0);
    QCOMPARE(TeskGlobalConfig::instance()->getConnectionNodeNumber(), 4);
    auto *screen = openZoneDisableScreen(0);
    tapRow(screen->findChild<PointsSelector *>(), 1);
    from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    BasePopup *progress = topPopup();
    QCOMPARE(progress->objectName(), QStringLiteral("AUK_40062"));
    // Read straight after the click with no wait, and before the controller's line is looked for:
    // this is what proves the popup does not depend on replies at level 4. At level 5 the same
    // texts have to be waited for.
    QCOMPARE(progress->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
    QCOMPARE(labelOf(progress, "completeCount"), QStringLiteral("0001"));
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1"), from) >= 0);
    press(progress, "rightButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30009"));
    PageStack::instance()->showMainScreen(false);
    // Puts back the level that initTestCase set, so the next slot does not run at level 4.
    m_link->controller().command(QStringLiteral("feature 5"));
    from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("connreq"));
    QVERIFY(m_link->waitForLine(QStringLiteral("connection-response ok"), from) >= 0);
}

// Loop 1, address 5, on the single-address disable screen.
void tst_ForceDisableEndToEnd::singleAddressDisablesThePoint()
{
    pressLink(13);
    press(shown<AUK_30009>("AUK_30009"), "singleAddressButton");
    QCOMPARE(topPage(), QStringLiteral("AUK_30014"));
    auto *screen = shown<AUK_30014>("AUK_30014");
    // The test moves this clock by hand, one step once the page is open and one after the location
    // is chosen, before the next selector is used.
    m_clock->advance(1);
    auto *location = screen->findChild<LocationSelector *>();
    QTest::mouseClick(location->button(), Qt::LeftButton);
    tapRow(location, 0);
    m_clock->advance(1);
    tapRow(screen->disableSelector(), 0);
    auto *loops = screen->findChild<LoopFilterSelector *>();
    const QAbstractItemModel *rows = listOf(loops)->model();
    // Finds the loop by the number its row carries, not by position, so the order of the rows and
    // any extra row do not matter.
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(FilteredRoles::LoopRole).toInt() == 1)
            tapRow(loops, row);
    }
    auto *keypad = screen->findChild<AUK_90015 *>();
    QTest::mouseClick(namedChild(keypad, "digitKey_5"), Qt::LeftButton);
    for (AUK_90055 *key : keypad->findChildren<AUK_90055 *>()) {
        // The key is known by its translated text, so this holds with or without a translation
        // loaded. Hidden keys bearing the same text are passed over.
        if (key->text() == QCoreApplication::translate("BaseButton", "_OK_KEYPAD") && key->isVisible())
            QTest::mouseClick(key, Qt::LeftButton);
    }
    const int from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    QVERIFY(m_link->waitForLine(QStringLiteral("site-disable panel=1 function=1 kind="), from) >= 0);
    // Asks the controller for its own record of the point, so the check does not rest on the
    // request having been printed. The reply must show it disabled and not forced.
    m_link->controller().command(QStringLiteral("point 1 12 1 0 5"));
    QVERIFY(m_link->waitForLine(QStringLiteral("point 1 12/1/0/5 input-force=0 output-force=0 disabled=1"), from) >= 0);
}

// Supplies main(): it creates the application object the widgets need and runs the slots. The moc
// file is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(tst_ForceDisableEndToEnd)
#include "tst_forcedisable_e2e.moc"
