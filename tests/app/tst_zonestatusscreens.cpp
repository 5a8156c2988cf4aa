/*
 * Drives the zone summary screen AUK_30020, the single-zone screen AUK_30021 and the viewer with
 * its counter tile against a scripted panel. Before each test init() writes points, zone names,
 * events and a disabled-points map; the tests then open a screen on the PageStack, click its keys
 * and compare counts, titles, popups and saved reports. The expected counts all derive from that
 * one site, so a change to writeSite() or to the points in init() shifts the numbers in many
 * tests. Time moves only with the FakeClock.
 */
#include "../eventlog/EventFixtures.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "ReportSetup.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/SystemStatusZoneSummaryViewer.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "pointmodels/TaskMapPages.h"
#include "screens/popups/AUK_40009.h"
#include "screens/status/AUK_30020.h"
#include "screens/status/AUK_30021.h"
#include "screens/status/EventsSummaryCommon.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QLabel>
#include <QListView>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
// Bucket numbers are the first argument of ScriptedSite::setValue; the string key after them
// starts with the panel number, as in "1|7|1" for zone 7 of panel 1.
constexpr int ZoneNamesBucket = 6;
constexpr int LogicalZonesBucket = 9;
constexpr int CommissioningBucket = 27;
// These kinds are handed straight to the AUK_30021 constructor. They start at 0, which leaves the
// negative values free for the AUK_30020 rows of screenshots_data().
constexpr int Fires = 0;
constexpr int Faults = 1;
constexpr int Disables = 2;

using Zones = QSharedPointer<SystemStatusFireFaultZonesModel>;

// A live event of loop 1 of the panel; its point is its number.
void liveEvent(EventLog::SeqNum_t seqNo, quint8 category, quint8 zone, quint8 node = Panel)
{
    // The modulo keeps the point within a quint8 and makes it easy to foresee: event 101 gets
    // point 101, event 205 would get point 5.
    EventLog::EventData event = EventFixtures::makeEvent(seqNo, category, node, zone, quint8(seqNo % 200));
    event.channel = 12;
    event.statusBits = 0x04;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&event, true));
}

// Fires in zones 7 (two) and 3, faults in zone 7 (one) and 254 (one), after
// a fire reset; points 2 and 4 of loop 1 disabled, in zone 7.
void writeSite()
{
    // Dropping the singleton first keeps events of an earlier test out of the exact counts
    // compared below.
    EL_EventLogDBbase::destroyInstance();
    // The reset takes sequence number 100, below the live events 101 to 105, so those still stand.
    // A reset numbered above them clears the fires, as viewer_counterBeforeAndWithAModel() does
    // with 200.
    const EventLog::EventData reset = EventFixtures::fireReset(100, Panel);
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&reset, true));
    liveEvent(101, EventLog::CategoryFire, 7);
    liveEvent(102, EventLog::CategoryFire, 3);
    liveEvent(103, EventLog::CategoryFire, 7);
    liveEvent(104, EventLog::CategoryFault, 7);
    liveEvent(105, EventLog::CategoryFault, 254);
    // Both disabled points lie in zone 7, so the summary counts one zone while the zone screen
    // counts two points.
    ScriptedSite::setLoopMap(TaskMapPages::DisabledInputs, Panel, 1, {2, 4});
}

Zones zonesModel(int kind, quint8 panel = Panel)
{
    // Only Fires and Faults are meant here: each other kind also yields the faults model. Disables
    // needs no model from this helper, because the screens are given none for it.
    return Zones(kind == Fires ? makeFireZonesModel(panel, nullptr) : makeFaultZonesModel(panel, nullptr));
}

AUK_30020 *openZones(int accessLevel = 3, quint8 panel = Panel)
{
    // The panel goes to the screen and to both models alike; a mismatch would title one panel and
    // list the zones of another. Pushing makes the screen the top page, which the key clicks and
    // isTop() checks build on.
    auto *screen = new AUK_30020(accessLevel, 11, panel, zonesModel(Fires, panel), zonesModel(Faults, panel), nullptr);
    PageStack::instance()->push(screen);
    return screen;
}

AUK_30021 *openZone(int kind, quint8 zone = 7, int accessLevel = 3, quint8 panel = Panel)
{
    // Unlike AUK_30020, this screen receives no model, only zone and kind; the model it shows is
    // read back through shownModel().
    auto *screen = new AUK_30021(accessLevel, 11, panel, zone, kind, nullptr);
    PageStack::instance()->push(screen);
    return screen;
}

// What the counter tile shows, whether a count or its empty value.
QStringList shownTexts(const AUK_90033 *button)
{
    // Collecting the text of each label lets a test look for "000" without knowing which label
    // carries it. buttonValue() can't serve for that, as it is empty while "000" is on view.
    QStringList texts;
    for (const QLabel *label : button->findChildren<QLabel *>())
        texts << label->text();
    return texts;
}

AUK_90033 *counterOf(const AUK_30021 *screen)
{
    return screen->viewer()->button();
}

} // namespace

// Each test runs between init() and cleanup(), so it may change the site, the configuration or the
// permission check without putting them back: init() sets them all again.
class tst_ZoneStatusScreens : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    // Held for the whole run, since ArtworkDir changes the working directory and its destructor
    // changes it back.
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        // A failure here makes Qt Test skip all the test functions, so no screen is tested without
        // its artwork.
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        // The reset has to come first, as it would otherwise wipe the points and names written
        // below.
        ScriptedSite::reset();
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setResetEventCode1(0x0301);
        // Set back for each test because zone_counterTitle() switches logical zones on in one of
        // its rows.
        config->setLogicalZones(false);
        config->setCurrentLang(1);
        PointDataMapsConfiguration::instance()->addMapPage(TaskMapPages::DisabledInputs);
        // Points 1, 2 and 4 go to zone 7 and point 3 to zone 3. That split lets
        // zones_disablesFollowTheMap() change the zone count while the number of disabled points
        // stays at two.
        for (const quint8 point : {1, 2, 3, 4})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(1),
                                   ScriptedSite::record(point,
                                                        point < 3    ? 7
                                                        : point == 3 ? 3
                                                                     : 7,
                                                        5, 0x03));
        ScriptedSite::setValue(ZoneNamesBucket, "1|7|1", "Kitchen");
        ScriptedSite::setValue(ZoneNamesBucket, "1|3|1", "Stairs");
        // Permission is granted by default, so a key hidden in a test has another cause, unless
        // the test installs its own check.
        DisableActionRule::installPermissionCheck([](int) { return true; });
        writeSite();
        showStack();
    }

    void cleanup()
    {
        // The check is a global hook; removing it keeps this test's lambda from answering for
        // later code.
        DisableActionRule::installPermissionCheck(nullptr);
        dropStack();
    }

    void viewer_counterBeforeAndWithAModel()
    {
        // With no model the tile shows "000" but reports an empty value, whereas an empty model
        // reports "0". The two states must stay distinct.
        SystemStatusZoneSummaryViewer viewer(QStringLiteral("Fires"), nullptr, QStringLiteral("Count"), nullptr);
        QVERIFY(shownTexts(viewer.button()).contains(QStringLiteral("000")));
        QCOMPARE(viewer.button()->buttonValue(), QString());
        QStandardItemModel zones;
        viewer.setModel(&zones, nullptr);
        QVERIFY(!shownTexts(viewer.button()).contains(QStringLiteral("000")));
        QCOMPARE(viewer.button()->buttonValue(), QStringLiteral("0"));
        zones.appendRow(new QStandardItem(QStringLiteral("Hall")));
        QCOMPARE(viewer.button()->buttonValue(), QStringLiteral("1"));
        // A query model refills by a reset: the counter follows it too.
        Zones fires = zonesModel(Fires);
        viewer.setModel(fires.data(), nullptr);
        // The value counts zones, not events: three fires in zones 7, 3 and 7 give 2.
        QCOMPARE(viewer.button()->buttonValue(), QStringLiteral("2"));
        zones.appendRow(new QStandardItem(QStringLiteral("Hall")));
        QCOMPARE(viewer.button()->buttonValue(), QStringLiteral("2"));
        // A fire reset: no fire stands.
        const EventLog::EventData reset = EventFixtures::fireReset(200, Panel);
        QVERIFY(EL_EventLogDBbase::instance()->insertData(&reset, true));
        // updateModel() queries again at once, so the test need not advance the clock. Reset 200
        // is later than fires 101 to 103, which leaves no row.
        fires->updateModel();
        QCOMPARE(viewer.button()->buttonValue(), QStringLiteral("0"));
    }

    void viewer_headerTitlesAndSeparators()
    {
        SystemStatusZoneSummaryViewer viewer(QStringLiteral("Fires"), nullptr, QStringLiteral("Count"), nullptr);
        const QWidget *header = viewer.list()->headerWidget();
        QStringList placed;
        // Only direct children are taken, so labels nested in other widgets don't enter the
        // comparison.
        for (const QLabel *label : header->findChildren<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
            const QRect at = label->geometry();
            QCOMPARE(at.top(), 0);
            // QRect::bottom() is top + height - 1, so a label filling the header ends at height -
            // 1. The right edges below follow the same rule: 10-247 is 238 pixels wide, and
            // 254-254 is a separator of one pixel.
            QCOMPARE(at.bottom(), header->height() - 1);
            placed << QStringLiteral("%1-%2 %3").arg(at.left()).arg(at.right()).arg(label->text());
        }
        // The order in the list counts too, as the labels are compared in the order findChildren()
        // returns them.
        QCOMPARE(placed, QStringList({"10-247 _ZONE_LIST_238_GRIDTITLE", "254-254 ",
                                      "259-313 _TOTAL_POINTS_45_GRIDTITLE", "318-318 ", "323-377 Count", "382-382 "}));
    }

    void zones_listsAndKeys_data()
    {
        QTest::addColumn<int>("accessLevel");
        // The string gives the left, middle and right key, split by "|", with "-" for a key that
        // isn't shown. Saving appears from access level 3 on.
        QTest::addColumn<QString>("keys");
        QTest::newRow("access 1: no save") << 1 << "-|_VIEW_SK|-";
        QTest::newRow("access 2: no save") << 2 << "-|_VIEW_SK|-";
        QTest::newRow("access 3") << 3 << "-|_VIEW_SK|_SAVE_SK";
    }

    void zones_listsAndKeys()
    {
        QFETCH(int, accessLevel);
        QFETCH(QString, keys);
        AUK_30020 *screen = openZones(accessLevel);
        QCOMPARE(keyTexts(screen), keys);
        QCOMPARE(screen->counterTitleBox()->text(), QStringLiteral("_PANEL_INFO 01"));
        // Each value is a number of zones. Fires stand in 7 and 3, faults in 7 and 254, and the
        // disabled points 2 and 4 share zone 7, hence 2, 2 and 1.
        QCOMPARE(screen->firesViewer()->button()->buttonValue(), QStringLiteral("2"));
        QCOMPARE(screen->faultsViewer()->button()->buttonValue(), QStringLiteral("2"));
        QCOMPARE(screen->disablesViewer()->button()->buttonValue(), QStringLiteral("1"));
        QCOMPARE(screen->shownViewer(), screen->firesViewer());
    }

    // The disables list follows the disabled-points map.
    void zones_disablesFollowTheMap()
    {
        AUK_30020 *screen = openZones();
        QCOMPARE(screen->disablesViewer()->button()->buttonValue(), QStringLiteral("1"));
        // Point 3 belongs to zone 3, so swapping 4 for 3 spreads the disabled points over zones 7
        // and 3 and the count goes from 1 to 2.
        ScriptedSite::setLoopMap(TaskMapPages::DisabledInputs, Panel, 1, {2, 3});
        // Writing the scripted map is followed by this notice, and the screen is expected to have
        // its new count as soon as the call returns.
        PointDataMapsConfiguration::instance()->notifyMapUpdated(TaskMapPages::DisabledInputs);
        QCOMPARE(screen->disablesViewer()->button()->buttonValue(), QStringLiteral("2"));
    }

    void zones_viewOpensTheChosenZone()
    {
        AUK_30020 *screen = openZones();
        // A click on a counter tile brings its list into view, and the middle key then acts on
        // that list.
        QTest::mouseClick(screen->faultsViewer()->button(), Qt::LeftButton);
        QCOMPARE(screen->shownViewer(), screen->faultsViewer());
        // Nothing chosen: nothing opens.
        QTest::mouseClick(namedChild(barOf(screen), "middleButton"), Qt::LeftButton);
        QVERIFY(PageStack::instance()->isTop(screen));
        // A tap on the second zone, as the list takes it.
        QListView *list = screen->faultsViewer()->list()->listView();
        // Row 1 is zone 254 of the fault zones 7 and 254, which is why the title expected below
        // reads _NO_ZONE_INFO instead of a number.
        list->selectionModel()->select(list->model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
        QTest::mouseClick(namedChild(barOf(screen), "middleButton"), Qt::LeftButton);
        // value(0) gives a null pointer when no zone screen was opened, so the QVERIFY below
        // reports that instead of the test reading past an empty list.
        auto *zone = qobject_cast<AUK_30021 *>(PageStack::instance()->findChildren<AUK_30021 *>().value(0));
        QVERIFY(zone);
        QVERIFY(PageStack::instance()->isTop(zone));
        QCOMPARE(zone->counterTitleBox()->text(), QStringLiteral("_PANEL_INFO 01\n_NO_ZONE_INFO"));
        // The faults row of zone_kinds_data() expects the same number as its popup type.
        QCOMPARE(zone->actionId(), 5);
    }

    void zones_reportOfTheShownList()
    {
        ReportSetup reports(PanelConfiguration::Csv);
        // Zone 7 is Boiler on panel 2 but Kitchen on panel 1, so the name in the report tells
        // which panel's data was read.
        ScriptedSite::setValue(ZoneNamesBucket, "2|7|1", "Boiler");
        // This is the only fire on node 2; the events of writeSite() all belong to panel 1.
        liveEvent(106, EventLog::CategoryFire, 7, 2);
        // Another panel's zones, saved on this one.
        AUK_30020 *screen = openZones(3, 2);
        QTest::mouseClick(namedChild(barOf(screen), "rightButton"), Qt::LeftButton);
        // The report is looked for only after the screen has settled.
        settle(m_clock);
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(QLatin1String("SS")), qPrintable(files.first()));
        const QString text = ReportSetup::text(files.first());
        QVERIFY2(text.contains(QStringLiteral("_SYSTEM_STATUS_ZONE_HDR: _FIRES_IN_ZONE_COUNTBTN")), qPrintable(text));
        // The saving panel stays 1, the configured one, although the listed zones are those of
        // panel 2.
        QVERIFY2(text.contains(QStringLiteral("_SAVING_PANEL_25_CHAR 1")), qPrintable(text));
        QVERIFY2(text.contains(QStringLiteral("\"7\",\"Boiler\",\"0\",\"1\"")), qPrintable(text));
    }

    void zone_counterTitle_data()
    {
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("logical");
        QTest::addColumn<QString>("title");
        // A zone is padded to three digits, so 7 becomes 007, and a logical zone to five, so 12
        // becomes 00012. Zone 254 gets no number at all.
        QTest::newRow("zone 7 of panel 3") << 7 << false << "_PANEL_INFO 03\n_ZONE_INFO 007";
        QTest::newRow("logical zone 12") << 7 << true << "_PANEL_INFO 03\n_ZONE_INFO 00012";
        QTest::newRow("no zone") << 254 << false << "_PANEL_INFO 03\n_NO_ZONE_INFO";
    }

    void zone_counterTitle()
    {
        QFETCH(int, zone);
        QFETCH(bool, logical);
        QFETCH(QString, title);
        TeskGlobalConfig::instance()->setLogicalZones(logical);
        // Maps zone 7 of panel 3 to logical zone 12. It is written for each row, but the expected
        // title uses it only when logical zones are on.
        ScriptedSite::setValue(LogicalZonesBucket, "3|7|12", "1");
        AUK_30021 *screen = openZone(Faults, quint8(zone), 3, 3);
        QCOMPARE(screen->counterTitleBox()->text(), title);
    }

    void zone_kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("accessLevel");
        QTest::addColumn<int>("spacers");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("popup");
        // The counts are points of zone 7: fires 101 and 103, fault 104, and disabled points 2 and
        // 4. The popup type is the kind plus 4, and only the disables kind offers _DISABLE_OFF_SK.
        QTest::newRow("fires") << Fires << 3 << 0 << "_POINTS_IN_FIRE_COUNTBTN"
                               << "2"
                               << "_DISABLE_ON_SK|-|_SAVE_SK" << 4;
        QTest::newRow("faults") << Faults << 3 << 1 << "_POINTS_IN_FAULT_COUNTBTN"
                                << "1"
                                << "_DISABLE_ON_SK|-|_SAVE_SK" << 5;
        QTest::newRow("disables") << Disables << 3 << 2 << "_POINTS_DISABLED_COUNTBTN"
                                  << "2"
                                  << "_DISABLE_OFF_SK|-|_SAVE_SK" << 6;
        QTest::newRow("fires, access 2: no save") << Fires << 2 << 0 << "_POINTS_IN_FIRE_COUNTBTN"
                                                  << "2"
                                                  << "_DISABLE_ON_SK|-|-" << 4;
        QTest::newRow("disables, access 1: no save") << Disables << 1 << 2 << "_POINTS_DISABLED_COUNTBTN"
                                                     << "2"
                                                     << "_DISABLE_OFF_SK|-|-" << 6;
    }

    void zone_kinds()
    {
        QFETCH(int, kind);
        QFETCH(int, accessLevel);
        QFETCH(int, spacers);
        QFETCH(QString, label);
        QFETCH(QString, count);
        QFETCH(QString, keys);
        QFETCH(int, popup);
        AUK_30021 *screen = openZone(kind, 7, accessLevel);
        settle(m_clock);
        // One spacer stands in for each kind before the shown one, so the tile moves down by kind:
        // none for fires, one for faults, two for disables.
        const QList<QWidget *> gaps = screen->findChildren<QWidget *>(QStringLiteral("buttonSpacing"));
        QCOMPARE(gaps.size(), spacers);
        for (const QWidget *gap : gaps)
            QCOMPARE(gap->height(), 64);
        // Without spacers the list is empty and last() must not be called on it.
        if (spacers > 0)
            QVERIFY(counterOf(screen)->y() > gaps.last()->y());
        QCOMPARE(counterOf(screen)->buttonLabel(), label);
        QCOMPARE(counterOf(screen)->buttonValue(), count);
        // Works the left key out afresh before the keys are read, once the list has settled.
        screen->setLeftButtonVisibility();
        QCOMPARE(keyTexts(screen), keys);
        QTest::mouseClick(namedChild(barOf(screen), "leftButton"), Qt::LeftButton);
        auto *selection = qobject_cast<AUK_40009 *>(topPopup());
        QVERIFY(selection);
        QCOMPARE(selection->type(), popup);
    }

    // The key follows the card in view, as the summaries' does.
    void zone_leftKeyByTheCard()
    {
        // Goes through what hides the left key, one cause at a time: a loop shutdown value, a
        // refused permission and an empty list. The key is asked for again after each change,
        // since its state is read only after setLeftButtonVisibility().
        AUK_30021 *screen = openZone(Fires);
        settle(m_clock);
        screen->setLeftButtonVisibility();
        QVERIFY(barOf(screen)->leftButtonVisible());
        ScriptedSite::setValue(CommissioningBucket, "1|loopShtDwn", "01");
        screen->setLeftButtonVisibility();
        QVERIFY(!barOf(screen)->leftButtonVisible());
        // Put back to "00" first, so that the next hidden key is due to the refused permission
        // alone.
        ScriptedSite::setValue(CommissioningBucket, "1|loopShtDwn", "00");
        DisableActionRule::installPermissionCheck([](int) { return false; });
        screen->setLeftButtonVisibility();
        QVERIFY(!barOf(screen)->leftButtonVisible());
        DisableActionRule::installPermissionCheck([](int) { return true; });
        screen->setLeftButtonVisibility();
        QVERIFY(barOf(screen)->leftButtonVisible());
        // An empty list has no card: no key, and the key does nothing.
        AUK_30021 *empty = openZone(Fires, 9);
        settle(m_clock);
        QVERIFY(!barOf(empty)->leftButtonVisible());
        QTest::mouseClick(namedChild(barOf(empty), "leftButton"), Qt::LeftButton, {}, QPoint(10, 10));
        QVERIFY(!topPopup());
    }

    // Fires after the screen opened are listed once the relay fires.
    void zone_laterFireAfterTheRelay()
    {
        AUK_30021 *screen = openZone(Fires);
        QCOMPARE(counterOf(screen)->buttonValue(), QStringLiteral("2"));
        // Zone 7 now holds fires 101, 103 and 110, but the tile keeps showing 2 until the relay
        // fires. The two steps pin the delay to exactly 3000 ms: no change at 2999, the new count
        // one millisecond later.
        liveEvent(110, EventLog::CategoryFire, 7);
        m_clock.advance(2999);
        QCOMPARE(counterOf(screen)->buttonValue(), QStringLiteral("2"));
        m_clock.advance(1);
        QCOMPARE(counterOf(screen)->buttonValue(), QStringLiteral("3"));
        // Model and tile must agree, so the rows are counted as well.
        QCOMPARE(screen->shownModel()->rowCount(), 3);
    }

    void screenshots_data()
    {
        // Negative kinds select a list of the AUK_30020 summary, -1 being the fires it opens with;
        // the others open AUK_30021 with that kind. The row name becomes the name of the saved
        // picture.
        QTest::addColumn<int>("kind");
        QTest::newRow("AUK_30020") << -1;
        QTest::newRow("AUK_30020_faults") << -2;
        QTest::newRow("AUK_30020_disables") << -3;
        QTest::newRow("AUK_30021_fires") << Fires;
        QTest::newRow("AUK_30021_faults") << Faults;
        QTest::newRow("AUK_30021_disables") << Disables;
    }

    void screenshots()
    {
        QFETCH(int, kind);
        // Has to outlive the shot, so it stays in scope to the end of the test. The cached zone
        // texts and the stack that init() showed date from before the English texts were loaded,
        // so both are renewed before a screen is opened.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        PrintableAddress::instance()->clearZoneTextCache();
        showFreshStack();
        if (kind < 0) {
            AUK_30020 *zones = openZones();
            // Each list has its own count column, titled in its place.
            if (kind == -2)
                QTest::mouseClick(zones->faultsViewer()->button(), Qt::LeftButton);
            else if (kind == -3)
                QTest::mouseClick(zones->disablesViewer()->button(), Qt::LeftButton);
        } else
            openZone(kind);
        settle(m_clock);
        // An empty string means that no text problem was found; otherwise the comparison prints
        // the problems.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

// QTEST_MAIN provides the QApplication that the widgets need.
QTEST_MAIN(tst_ZoneStatusScreens)
#include "tst_zonestatusscreens.moc"
