/*
 * Exercises PointsSelector and PointSortProxyModel against a small scripted site and checks the
 * rows, the button texts, the emitted counts and the bytes a choice turns into. Before each test
 * init() replaces the fake clock and builds the site again. Most tests then set choices on a
 * FilterModel through PointsPick, call updateModel() to fill the list, and tap rows by index. The
 * row numbers they use therefore depend on the order in which buildPoints() adds points and on
 * whether the list has an all row.
 */
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/PointSortProxyModel.h"
#include "listscreens/PointsSelector.h"
#include "pointmodels/FilteredModelPointItem.h"
#include "pointmodels/FilteredRoles.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using namespace FilteredRoles;

constexpr quint8 Panel = 2;
constexpr quint8 Zone = 7;

// Three points of zone 7 on two loops and one of zone 8.
void buildPoints()
{
    ListScreenSite::build({Panel});
    // The order of adding is part of the fixture: an unsorted list shows points 5, 9, 3 in rows 1
    // to 3 below the all row, while the sorted one shows 3, 9, 5. Changing it shifts the rows that
    // the tests tap.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(2), ScriptedSite::record(5, Zone));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(9, Zone));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(3, Zone));
    // Point 4 lies in zone 8, so a list filtered by zone 7 has to leave it out. This is why the
    // tests expect three points and not four.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(4, 8));
}

// The order of the members matters. The selector is given pointers to filters and group, so both
// are constructed before it and destroyed after it, and the spy comes last because it needs a live
// selector to connect to.
struct PointsPick
{
    FilterModel filters{nullptr, false};
    QButtonGroup group;
    PointsSelector selector{&filters, &group, nullptr};
    QSignalSpy values{&selector, &FilterSelector::valueChanged};

    explicit PointsPick(quint8 zone = Zone, int kind = FilterModel::ZoneLoopPoints)
    {
        // The constructor sets the choices and nothing more; a test calls updateModel() itself
        // once it has made its own changes.
        filters.selectedPanel = Panel;
        filters.selectedZone = zone;
        // The list of zones stays at zone 7 even when the zone argument is 0. With 0 the same
        // three points are listed but the all row is missing, so the two settings can be told
        // apart by the row count: 4 against 3.
        filters.setSelectedZones({Zone});
        filters.pointsKind = kind;
    }
    QAbstractItemModel *rows() { return listOf(&selector)->model(); }
    // A row with its own display and address texts, for the counter cases.
    void addTextRow(const QString &name, const QString &address)
    {
        // The item carries a text and an address but no point roles. It goes straight into the
        // points model, which takes ownership of it, so it has to be added after updateModel() to
        // stand below the listed points.
        auto *item = new QStandardItem(name);
        item->setData(address, ZoneAddressRole);
        filters.pointsModel.appendRow(item);
    }
};

// The channel number comes before the loop address in these parameters, but after it in the texts
// that sortOrder() compares: pointItem(12, 1, 2, 9) would read 12/2/1/9.
FilteredModelPointItem *pointItem(quint8 kind, quint8 number, quint8 address, quint8 point)
{
    return new FilteredModelPointItem(Panel, kind, number, address, point, 0, 0, 0, 0, 0, true);
}

} // namespace

// The points selector: its list by the kind and the zone, the button and
// counter for a choice, the choice turned into the point lists commands
// carry, and the address order of its sort proxy.
class tst_PointsSelector : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        // The old clock has to go first. Assigning straight from make_unique would construct the
        // new clock while the old one still existed, and the old one's destructor would then run
        // after the new one's constructor.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
        buildPoints();
        // The points of a site are walked only on a panel of a network.
        TeskGlobalConfig::instance()->setPanelNumber(1);
        // 600 selects packet header layout 1. pointBytes() changes this global setting to 0 for
        // one of its rows, so it is put back before each test and each data row.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
    }

    void listForm_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("multi");
        QTest::addColumn<int>("zone");
        QTest::addColumn<bool>("multiple");
        QTest::addColumn<bool>("allRow");
        QTest::newRow("zone points, zone chosen") << int(FilterModel::ZoneLoopPoints) << true << 7 << true << true;
        QTest::newRow("zone 0: no all row") << int(FilterModel::ZoneLoopPoints) << true << 0 << true << false;
        QTest::newRow("single choice set") << int(FilterModel::ZoneLoopPoints) << false << 7 << false << false;
        // Multi selection is asked for here and must still not take effect, and this kind lists
        // none of the zone's points, so the expected row count is 0.
        QTest::newRow("kind 6 stays single") << int(FilterModel::PeripheralForce) << true << 7 << false << false;
    }

    void listForm()
    {
        QFETCH(int, kind);
        QFETCH(bool, multi);
        QFETCH(int, zone);
        QFETCH(bool, multiple);
        QFETCH(bool, allRow);
        PointsPick pick(quint8(zone), kind);
        // The all row needs both multi selection and a chosen zone, so this is set before the list
        // is filled.
        pick.selector.setMultiSelection(multi);
        pick.selector.updateModel();
        auto *editor = qobject_cast<AUK_90048 *>(pick.selector.filterEditor());
        QCOMPARE(editor->objectName(), QStringLiteral("PointsSelector::m_filterEditor"));
        QCOMPARE(editor->listView()->selectionMode() == QAbstractItemView::MultiSelection, multiple);
        QCOMPARE(editor->firstItemSelectAll(), allRow);
        // Zone 7 with multi selection gives 3 + 1 = 4 rows, zone 0 or single selection gives 3,
        // and the other kind gives 0.
        const int pointRows = kind == FilterModel::ZoneLoopPoints ? 3 : 0;
        QCOMPARE(pick.rows()->rowCount(), pointRows + (allRow ? 1 : 0));
        if (allRow) {
            QCOMPARE(pick.rows()->index(0, 0).data().toString(), QStringLiteral("_ALL_LISTITEM"));
            // The all row has a text but no point number. Code that reads rows can tell it from a
            // point by the missing PointRole value.
            QVERIFY(!pick.rows()->index(0, 0).data(PointRole).isValid());
        }
    }

    // A list kept through a change of kind keeps its rows, so its first row
    // stays a point: a tap on it chooses that point, never every point.
    void keptListKeepsItsFirstRowAPoint()
    {
        // Zone 0 gives a list without an all row, so row 0 is point 5 from the start.
        PointsPick pick(0);
        pick.selector.setMultiSelection(true);
        pick.selector.updateModel();
        QCOMPARE(pick.rows()->rowCount(), 3);
        pick.filters.pointsKind = FilterModel::KeepPoints;
        pick.selector.updateModel();
        QCOMPARE(pick.rows()->rowCount(), 3);
        tapRow(&pick.selector, 0);
        // If the kept list began to treat its first row as the all row, this count would be 3.
        QCOMPARE(pick.values.last().first().toInt(), 1);
    }

    void counterOfOnePoint_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("counter");
        // In the addresses that split, the last four characters form the second line: ab12cd34
        // becomes ab12 and cd34, and L2P015 in screenshot() becomes L2 and P015. A leading slash
        // is dropped first, so it does not count towards the length.
        QTest::newRow("slash left out, two lines") << "/ab12cd34"
                                                   << "ab12\r\ncd34";
        QTest::newRow("two parts") << "ab12cd34"
                                   << "ab12\r\ncd34";
        QTest::newRow("dash keeps one line") << "12-34"
                                             << "12-34";
        QTest::newRow("slash left out, one line") << "/007"
                                                  << "007";
    }

    void counterOfOnePoint()
    {
        QFETCH(QString, address);
        QFETCH(QString, counter);
        PointsPick pick;
        pick.selector.updateModel();
        pick.addTextRow(QStringLiteral("Stair heat"), address);
        // The list holds the all row, three points and then the added row, so this taps row 4.
        tapRow(&pick.selector, pick.rows()->rowCount() - 1);
        QCOMPARE(buttonOf(&pick.selector)->buttonValue(), QStringLiteral("Stair heat"));
        QCOMPARE(buttonOf(&pick.selector)->buttonCounter(), counter);
        QCOMPARE(pick.values.last().first().toInt(), 1);
    }

    void severalPointsShowTheCount()
    {
        PointsPick pick;
        pick.selector.updateModel();
        tapRow(&pick.selector, 1);
        tapRow(&pick.selector, 2);
        // No texts are loaded in this test, so the expected value holds the bare text key after
        // the number.
        QCOMPARE(buttonOf(&pick.selector)->buttonValue(), QStringLiteral("2 _POINTS_SELECTED_SELTEXT"));
        QVERIFY(buttonOf(&pick.selector)->buttonCounter().isEmpty());
        QCOMPARE(pick.values.last().first().toInt(), 2);
        // In multi selection a second tap on a row takes it out of the choice again, so these two
        // taps lead back to an empty button and a count of 0.
        tapRow(&pick.selector, 1);
        tapRow(&pick.selector, 2);
        QVERIFY(buttonOf(&pick.selector)->buttonValue().isEmpty());
        QCOMPARE(pick.values.last().first().toInt(), 0);
    }

    void allRowConvertsToEveryPoint()
    {
        PointsPick pick;
        pick.selector.updateModel();
        tapRow(&pick.selector, 0);
        // The all row is not counted itself: the list has four rows, but the choice is its three
        // points, and each of the conversions below must agree on that.
        QCOMPARE(pick.values.last().first().toInt(), 3);
        QCOMPARE(pick.selector.selectedPointsIndividual().count(), 3);
        QCOMPARE(pick.selector.selectedPointsWildCards().size(), 3);
        QVector<SimplePointInfo> points;
        pick.selector.selectedPoints(points);
        QCOMPARE(points.size(), 3);
        // A second call appends: the caller owns the vector.
        pick.selector.selectedPoints(points);
        QCOMPARE(points.size(), 6);
        // The second call adds the same points in the same order, so a caller that reuses a vector
        // has to clear it first.
        QCOMPARE(points.mid(3), points.mid(0, 3));
    }

    void pointBytes_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QByteArray>("individual");
        QTest::addColumn<QByteArray>("wildCard");
        // Entries go last first; the wildcard names point, class 127, zone.
        QTest::newRow("layout 1") << 600 << hex("00 02 02 0c 01 03 0c 02 05") << hex("03 02 0c 02 05 7f 00 00 07");
        // An individual entry is kind, loop, point. With layout 1 the bytes 0c 01 03 are kind 12,
        // loop 1, point 3, and they stand ahead of 0c 02 05 for point 5, which was chosen first.
        // Layout 0 differs in the kind byte alone, which is 00.
        QTest::newRow("layout 0") << 0 << hex("00 02 02 00 01 03 00 02 05") << hex("03 02 00 02 05 7f 00 00 07");
    }

    void pointBytes()
    {
        QFETCH(int, layout);
        QFETCH(QByteArray, individual);
        QFETCH(QByteArray, wildCard);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        PointsPick pick;
        pick.selector.updateModel();
        // The point is chosen by its number, not by its row: point 5 is in row 1. The choice is
        // reported through valueChanged just as a tap is.
        pick.selector.selectPoint(5);
        QCOMPARE(pick.values.last().first().toInt(), 1);
        QVERIFY(!pick.selector.autoAdvance());
        tapRow(&pick.selector, 3);
        QCOMPARE(pick.rows()->index(3, 0).data(PointRole).toUInt(), 3u);
        SC_PointsIndividual &points = pick.selector.selectedPointsIndividual();
        // The list is returned by reference, so the panel set here is the one that loadByteArray()
        // writes.
        points.setPanel(Panel);
        QByteArray bytes;
        QCOMPARE(points.loadByteArray(bytes, 0), 0);
        QCOMPARE(bytes, individual);
        const QList<SC_PointsWildCard> &wildCards = pick.selector.selectedPointsWildCards();
        QCOMPARE(wildCards.size(), 2);
        // Both lists come to nine bytes in these rows, so the buffer is emptied to make sure the
        // comparison sees the wildcard's bytes alone.
        bytes.clear();
        // The wildcard list runs the other way from the individual bytes: its first entry is point
        // 5, the first one chosen.
        wildCards.first().loadByteArray(bytes, 0);
        QCOMPARE(bytes, wildCard);
    }

    void selectPointOfAnUnlistedNumberChangesNothing()
    {
        PointsPick pick;
        pick.selector.updateModel();
        // Zone 7 lists points 3, 5 and 9, so 200 matches no row. The selector must neither emit
        // valueChanged nor alter the selection.
        pick.selector.selectPoint(200);
        QVERIFY(pick.values.isEmpty());
        QVERIFY(selectedRows(&pick.selector).isEmpty());
    }

    void resetEmptiesTheList()
    {
        PointsPick pick;
        pick.selector.updateModel();
        tapRow(&pick.selector, 1);
        // The tap above has already emitted a count of 1. Clearing the spy lets the next checks
        // prove that reset() emits exactly one signal, with 0.
        pick.values.clear();
        pick.selector.reset(true);
        QCOMPARE(pick.values.size(), 1);
        QCOMPARE(pick.values.first().first().toInt(), 0);
        QCOMPARE(pick.filters.pointsModel.rowCount(), 0);
        QVERIFY(!buttonOf(&pick.selector)->isEnabled());
        QVERIFY(buttonOf(&pick.selector)->buttonValue().isEmpty());
        // The next showing rebuilds the list for the choices then in force.
        pick.filters.selectedZone = 0;
        pick.selector.updateModel();
        // The first list had four rows. Three rows now show that the all row was decided afresh
        // from zone 0 and not carried over.
        QCOMPARE(pick.rows()->rowCount(), 3);
    }

    void sortRoles_data()
    {
        QTest::addColumn<bool>("byLoop");
        QTest::addColumn<bool>("byLogicalZone");
        QTest::addColumn<bool>("logicalAddressing");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        // The flags have an order of precedence: by loop wins over by logical zone, which wins
        // over logical addressing. The first two rows set the weaker flags as well to prove it.
        QTest::newRow("by loop") << true << true << true << int(LoopRole) << int(PointRole);
        QTest::newRow("by logical zone") << false << true << true << int(LogicalZoneRole) << int(ShownPointNumberRole);
        QTest::newRow("logical addressing") << false << false << true << int(ZoneRole) << int(ShownPointNumberRole);
        QTest::newRow("zone and point") << false << false << false << int(ZoneRole) << int(PointRole);
    }

    void sortRoles()
    {
        QFETCH(bool, byLoop);
        QFETCH(bool, byLogicalZone);
        QFETCH(bool, logicalAddressing);
        QFETCH(int, first);
        QFETCH(int, second);
        PointSortProxyModel proxy;
        // Loop and point are the roles in force before setSortRoles() is called; sortOrder()
        // relies on these defaults.
        QCOMPARE(proxy.firstSortRole(), int(LoopRole));
        QCOMPARE(proxy.secondSortRole(), int(PointRole));
        proxy.setSortRoles(byLoop, byLogicalZone, logicalAddressing);
        QCOMPARE(proxy.firstSortRole(), first);
        QCOMPARE(proxy.secondSortRole(), second);
    }

    // Lower channel kind, then loop, channel number and point; the all row
    // first. The tester watches the proxy while its source is rebuilt.
    void sortOrder()
    {
        FilteredPointsModel points(true);
        PointSortProxyModel proxy;
        // The tester is attached before the source model is set, so it also checks the signals the
        // proxy sends for that change.
        QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
        proxy.setSourceModel(&points);
        // Sorting is requested once, ahead of any rows. The proxy has to put each later row in its
        // place by itself, in the second round too.
        proxy.sort(0, Qt::AscendingOrder);
        for (int round = 0; round < 2; ++round) {
            points.clearModel();
            points.appendRow(pointItem(12, 0, 2, 1));
            points.appendRow(pointItem(12, 1, 1, 9));
            points.appendRow(pointItem(12, 0, 1, 9));
            // Loop 9 and point 200 are the highest values here, yet this row must come first among
            // the points, because its kind 1 is compared before the loop.
            points.appendRow(pointItem(1, 0, 9, 200));
            points.appendRow(pointItem(12, 0, 1, 3));
            points.insertRow(0, new QStandardItem(QStringLiteral("all")));
            QStringList order;
            for (int row = 0; row < proxy.rowCount(); ++row) {
                const QModelIndex index = proxy.index(row, 0);
                // The all row has no channel number, so it is written by its text; the points are
                // written as kind/loop/number/point.
                order << (index.data(ChannelNumberRole).isValid() ? QStringLiteral("%1/%2/%3/%4")
                                                                        .arg(index.data(ChannelKindRole).toUInt())
                                                                        .arg(index.data(LoopRole).toUInt())
                                                                        .arg(index.data(ChannelNumberRole).toUInt())
                                                                        .arg(index.data(PointRole).toUInt())
                                                                  : index.data().toString());
            }
            QCOMPARE(order, QStringList({"all", "1/9/0/200", "12/1/0/3", "12/1/0/9", "12/1/1/9", "12/2/0/1"}));
        }
    }

    // The selector's sorted list maps a choice back to the points model.
    void sortedChoiceMapsToThePoint()
    {
        PointsPick pick;
        pick.selector.setSortingEnabled(true);
        QAbstractItemModelTester tester(pick.selector.sortProxy(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        pick.selector.updateModel();
        // The leading 0 is the all row, whose missing point number reads as 0. Points 3 and 9 on
        // loop 1 come ahead of point 5 on loop 2.
        QCOMPARE(rowValues(&pick.selector, PointRole), QList<uint>({0, 3, 9, 5}));
        // Row 3 is point 5 in the sorted list but point 3 in the points model. Using the row
        // without mapping it back would return the wrong point, which the checks below would
        // catch.
        tapRow(&pick.selector, 3);
        QVector<SimplePointInfo> points;
        pick.selector.selectedPoints(points);
        QCOMPARE(points.size(), 1);
        QCOMPARE(points.first().point, quint8(5));
        QCOMPARE(points.first().channelAddress, quint8(2));
        QCOMPARE(points.first().channelKind, quint8(12));
        QCOMPARE(points.first().panel, Panel);
        // The sort order has to survive emptying and refilling the list.
        pick.selector.reset(false);
        pick.selector.updateModel();
        QCOMPARE(rowValues(&pick.selector, PointRole), QList<uint>({0, 3, 9, 5}));
    }

    void screenshot_data()
    {
        QTest::addColumn<bool>("oneChosen");
        QTest::addColumn<QString>("name");
        QTest::newRow("two chosen") << false << "AUK_10017_points";
        QTest::newRow("one, its counter on two lines") << true << "AUK_10017_points_one";
    }

    // The points of a zone, two chosen; or one whose address goes onto the
    // button's counter in two lines.
    void screenshot()
    {
        QFETCH(bool, oneChosen);
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        FakeClock &clock = *m_clock;
        PageUnderPopups stack(window());
        QPointer<SelectorScreen> page = new SelectorScreen;
        page->filters.selectedPanel = Panel;
        page->filters.selectedZone = Zone;
        page->filters.setSelectedZones({Zone});
        page->filters.pointsKind = FilterModel::ZoneLoopPoints;
        auto *points = new PointsSelector(&page->filters, page->buttonGroup(), page);
        // The case with the added text row leaves sorting off, so that row stays last and can be
        // found by the row count.
        points->setSortingEnabled(!oneChosen);
        page->addFilterSelector(points);
        PageStack::instance()->push(page);
        clock.advance(1);
        points->activate();
        if (oneChosen) {
            auto *item = new QStandardItem(QStringLiteral("Stair heat"));
            item->setData(QStringLiteral("L2P015"), ZoneAddressRole);
            page->filters.pointsModel.appendRow(item);
            tapRow(points, listOf(points)->model()->rowCount() - 1);
            QCOMPARE(buttonOf(points)->buttonCounter(), QStringLiteral("L2\r\nP015"));
        } else {
            // In the sorted list rows 1 and 3 are points 3 and 5, which leaves an unchosen row
            // between them in the picture.
            tapRow(points, 1);
            tapRow(points, 3);
        }
        // Moves the fake clock on after the taps, so that timers due by then have fired before the
        // picture is taken.
        clock.advance(1);
        page->dressForReview(QStringLiteral("Points"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, name));
    }
};

QTEST_MAIN(tst_PointsSelector)
#include "tst_pointsselector.moc"
