/*
 * Opens the force and disablements menus over a scripted site and checks their entries, the pages
 * those entries push and the numbers in their counter panes. init() builds a site of one panel,
 * registers the force map pages and empties them, so a test starts with nothing forced. The live
 * tests change a map or a counter, send the matching notification and read the open menu again.
 * cleanup() removes the pages before it takes the permission check and the site away.
 */
#include "FakeClock.h"
#include "IconGrid.h"
#include "ListScreenSite.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "ScriptedSite.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PanelCounters.h"
#include "screens/control/AUK_30004.h"
#include "screens/control/AUK_30009.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"

#include <QLabel>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr quint8 Panel = 1;
constexpr int StatusCountsBucket = 5;
// init() registers and empties these pages; a page left out would keep the points that an earlier
// test put in it.
const int ForceMaps[] = {DataMapPages::OutputsForcedOn, DataMapPages::OutputsForcedOff, DataMapPages::InputsForcedOn,
                         DataMapPages::InputsForcedOff, DataMapPages::OutputsPulse1,    DataMapPages::OutputsPulse2};

// Replaces the points of one map on the test panel and then announces the page. The order matters,
// as a listener that reads the map on the notice has to find the new points. An empty list clears
// the map.
void setMap(int page, const QList<int> &points)
{
    ScriptedSite::setLoopMap(page, Panel, 1, points);
    PointDataMapsConfiguration::instance()->notifyMapUpdated(page);
}

// The number in column 1 may be held by a table item or by a label set as the cell's widget, so
// both are tried in turn. A cell with neither gives an empty string.
QString counter(const QWidget *menu, const char *pane, int row)
{
    auto *table = namedChild<AUK_90004>(menu, pane)->findChild<QTableWidget *>(QStringLiteral("countersTableWidget"));
    if (QTableWidgetItem *item = table->item(row, 1))
        return item->text();
    if (auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 1)))
        return label->text();
    return QString();
}

// The visible icon buttons in reading order, "(off)" after a disabled one.
QStringList entries(const QWidget *menu)
{
    QStringList names;
    for (const AUK_90002 *button : visibleIconButtons(menu))
        names << button->objectName() + (button->isEnabled() ? QString() : QStringLiteral("(off)"));
    return names;
}

QString topPage()
{
    // value() returns an empty string for an index out of range, so an empty stack, with index -1,
    // does not read past the list.
    return PageStack::instance()->pageNames().value(PageStack::instance()->count() - 1);
}

} // namespace

// The force and disablements menus: their entries, the live force counts
// and the isolations count that colours the disablements header.
class tst_ForceMenus : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    // The menu is handed to the PageStack; the pointer returned is for looking at it, and the
    // tests do not delete it.
    template <typename Menu> static Menu *opened()
    {
        auto *menu = new Menu;
        PageStack::instance()->push(menu);
        return menu;
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(1));
        for (int page : ForceMaps) {
            PointDataMapsConfiguration::instance()->addMapPage(page);
            setMap(page, {});
        }
        // The counters and the configuration are shared instances that outlive a test, so whatever
        // the last one left in them is put back here.
        PanelCounters::instance()->clear();
        TeskGlobalConfig::instance()->setLogicalZones(false);
    }

    void cleanup()
    {
        // The pages go first, while the clock and the site they were opened on still exist.
        m_stack.reset();
        m_clock.reset();
        // The check is shared by the whole program. Left in place, the one from
        // disablementsEntries() would go on deciding in later tests.
        DisableActionRule::installPermissionCheck(nullptr);
        ListScreenSite::build({});
    }

    // Rows 0 and 1 are each fed by two maps, outputs and inputs, while each pulse map has a row to
    // itself.
    void forceCountsFollowTheMaps_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::newRow("outputs on") << DataMapPages::OutputsForcedOn << 0;
        QTest::newRow("inputs on") << DataMapPages::InputsForcedOn << 0;
        QTest::newRow("outputs off") << DataMapPages::OutputsForcedOff << 1;
        QTest::newRow("inputs off") << DataMapPages::InputsForcedOff << 1;
        QTest::newRow("pulse 1") << DataMapPages::OutputsPulse1 << 2;
        QTest::newRow("pulse 2") << DataMapPages::OutputsPulse2 << 3;
    }

    void forceCountsFollowTheMaps()
    {
        QFETCH(int, page);
        QFETCH(int, row);
        auto *menu = opened<AUK_30004>();
        // The text for zero is taken from the menu itself, before a point is forced. The other
        // rows are compared with it as well, so all four have to start alike.
        const QString before = counter(menu, "forceStatus", row);
        // Two points in one map have to show as "0002" in that map's row and leave the other three
        // rows alone.
        setMap(page, {3, 4});
        for (int other = 0; other < 4; ++other)
            QCOMPARE(counter(menu, "forceStatus", other), other == row ? QStringLiteral("0002") : before);
        setMap(page, {});
        QCOMPARE(counter(menu, "forceStatus", row), before);
    }

    void forceEntriesOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::newRow("status") << "statusButton"
                                << "AUK_30006";
        QTest::newRow("zone and points") << "zonePointsButton"
                                         << "AUK_30005";
        QTest::newRow("single address") << "singleAddressButton"
                                        << "AUK_30007";
        // This entry is the counter pane and not an icon button, so it opens a screen when clicked
        // but is absent from entries().
        QTest::newRow("forced points") << "forceStatus"
                                       << "AUK_30103";
    }

    void forceEntriesOpenTheirScreens()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        auto *menu = opened<AUK_30004>();
        // None of the names carries "(off)", so this checks that the buttons are enabled as well
        // as their order.
        QCOMPARE(entries(menu), (QStringList{"statusButton", "zonePointsButton", "singleAddressButton"}));
        QTest::mouseClick(namedChild(menu, qPrintable(entry)), Qt::LeftButton);
        QCOMPARE(topPage(), screen);
    }

    // The single-address entry is hidden only for an operator who may not
    // disable on a site of logical zones.
    void disablementsEntries_data()
    {
        QTest::addColumn<bool>("logicalZones");
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<int>("count");
        QTest::newRow("zones, level 3") << false << 3 << 5;
        QTest::newRow("logical zones, level 3") << true << 3 << 4;
        QTest::newRow("logical zones, level 7") << true << 7 << 5;
    }

    void disablementsEntries()
    {
        QFETCH(bool, logicalZones);
        QFETCH(int, userLevel);
        QFETCH(int, count);
        TeskGlobalConfig::instance()->setLogicalZones(logicalZones);
        // A user of level 3 is refused whatever needs more than 3, while level 7 passes up to 7.
        // userLevel is captured by value because the check stays installed until cleanup(), after
        // this function has returned.
        DisableActionRule::installPermissionCheck([userLevel](int level) { return userLevel >= level; });
        auto *menu = opened<AUK_30009>();
        const QStringList shown = entries(menu);
        QCOMPARE(shown.size(), count);
        QCOMPARE(shown.first(), QStringLiteral("zonePointsButton"));
        QCOMPARE(shown.contains(QStringLiteral("singleAddressButton")), count == 5);
        // The counter pane is disabled in this menu, unlike the one in the force menu, which opens
        // a screen.
        QVERIFY(!namedChild<AUK_90004>(menu, "aUK_90007")->isEnabled());
    }

    void disablementsEntriesOpenTheirScreens_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("screen");
        QTest::newRow("zone and points") << "zonePointsButton"
                                         << "AUK_30010";
        QTest::newRow("status") << "statusButton"
                                << "AUK_30011";
        QTest::newRow("function") << "functionButton"
                                  << "AUK_30012";
        QTest::newRow("devices") << "devicesButton"
                                 << "AUK_30013";
        QTest::newRow("single address") << "singleAddressButton"
                                        << "AUK_30014";
    }

    void disablementsEntriesOpenTheirScreens()
    {
        QFETCH(QString, entry);
        QFETCH(QString, screen);
        auto *menu = opened<AUK_30009>();
        QTest::mouseClick(namedChild(menu, qPrintable(entry)), Qt::LeftButton);
        QCOMPARE(topPage(), screen);
    }

    void isolationsColourTheHeader()
    {
        m_stack->source().activity = true;
        auto *menu = opened<AUK_30009>();
        // init() cleared the counters, so the menu opens in blue even with activity set on the
        // source.
        QCOMPARE(menu->flavour(), AUK_90001::BLUE);
        PanelCounters::instance()->setDisablements(12, 254);
        ScriptedSite::notifyBucket(StatusCountsBucket);
        QCOMPARE(counter(menu, "aUK_90007", 2), QStringLiteral("0012"));
        QCOMPARE(menu->flavour(), AUK_90001::YELLOW);
        // The second number stays at 254 throughout, so the change of colour follows the first one
        // going from 12 back to 0.
        PanelCounters::instance()->setDisablements(0, 254);
        ScriptedSite::notifyBucket(StatusCountsBucket);
        QCOMPARE(menu->flavour(), AUK_90001::BLUE);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("disablements");
        QTest::newRow("force") << false;
        QTest::newRow("disablements") << true;
    }

    void screenshots()
    {
        QFETCH(bool, disablements);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The stack from init() was made before the English texts were loaded, so it is built
        // again. The reset comes first because make_unique would otherwise create the new one
        // while the old one still exists.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        m_stack->source().activity = true;
        setMap(DataMapPages::InputsForcedOn, {1, 2, 3});
        setMap(DataMapPages::OutputsPulse1, {4});
        PanelCounters::instance()->setDisablements(12, 254);
        // The two menus are different types, so one branch is cast to QWidget * to give the
        // conditional a common type.
        QWidget *menu = disablements ? static_cast<QWidget *>(opened<AUK_30009>()) : opened<AUK_30004>();
        // Delivers queued signal and slot calls now, so that the picture shows their results.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(
            PageStack::instance(), disablements ? QStringLiteral("AUK_30009_yellow") : QStringLiteral("AUK_30004")));
        QVERIFY(menu->isVisible());
    }
};

QTEST_MAIN(tst_ForceMenus)
#include "tst_forcemenus.moc"
