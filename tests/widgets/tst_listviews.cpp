/*
 * Checks two list widgets, their scroll indicator and their row delegate by geometry, signals and
 * painted pixels. The delegate tests put values into a small model under numeric roles, paint one
 * row into an image and measure its colours. The list tests settle a list's options, install a
 * model, and call doItemsLayout before they read scroll positions, since the view lays its rows
 * out late. Slots ending in _data supply the rows for the test of the same name. The pixmap cache
 * is shared by the whole process, so the tests that look into it clear it first.
 */
#include "FakeClock.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90020.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90048_ItemDelegateFactory.h"
#include "widgets/CachedPixmap.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/ScrollBar.h"
#include "widgets/SelectorItemDelegate.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

namespace {

// fillZones stores the zone number here, and screenshots hands the same role to
// setCounterDataRole, which pads role 34 to three digits. Another number would change the counter
// that is drawn.
constexpr int ZoneRole = 34;
// The list area inside a narrow frame: 306 - 20 = 286.
constexpr int RowWidth = 286;
constexpr int RowHeight = 50;

// A function and not a namespace constant, because a QPixmap can only be made once the application
// object exists. The path is relative, so the test must run from a directory that has resources
// beside it; a file that isn't found gives a null pixmap.
QPixmap checkOn()
{
    return QPixmap(QStringLiteral("../resources/images/AUK_80131_Check_on.png"));
}

QPixmap checkOff()
{
    return QPixmap(QStringLiteral("../resources/images/AUK_80130_Check_off.png"));
}

// Selector rows "Zone 1".. with their zone numbers; every third one checked.
void fillZones(QStandardItemModel &model, int rows)
{
    // Emptying the model in place keeps the view attached, so a test can go from 3 to 12 rows
    // without installing the model again.
    model.clear();
    for (int row = 0; row < rows; ++row) {
        auto *item = new QStandardItem(QStringLiteral("Zone %1").arg(row + 1));
        item->setData(row + 1, ZoneRole);
        // Counted from row 0: with four rows, Zone 1 and Zone 4 are checked.
        item->setData(row % 3 == 0 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        // The model owns the item from here on.
        model.appendRow(item);
    }
}

// Paints one row without any view, so the result depends on the delegate, the index and the
// selected flag alone. The row starts at (0, 0), which lets the tests use row coordinates as image
// coordinates.
QImage renderRow(const SelectorItemDelegate &delegate, const QModelIndex &index, bool selected = false)
{
    QImage image(RowWidth, RowHeight, QImage::Format_ARGB32_Premultiplied);
    // Pixels that the delegate leaves out stay magenta and fail the colour checks. Magenta has a
    // qGray of 127, just below the limit in inkedRows, so a gap there counts as ink too.
    image.fill(Qt::magenta);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    QPainter painter(&image);
    delegate.paint(&painter, option, index);
    return image;
}

// The rows in which the region holds ink darker than mid grey.
QList<int> inkedRows(const QImage &image, const QRect &region)
{
    QList<int> rows;
    // QRect::bottom() and right() are the last pixels inside the rectangle, hence <= in both
    // loops.
    for (int y = region.top(); y <= region.bottom(); ++y) {
        for (int x = region.left(); x <= region.right(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                rows << y;
                // One dark pixel is enough. Leaving the loop here lists each row once and in
                // rising order, which bands relies on.
                break;
            }
        }
    }
    return rows;
}

// Counts runs of consecutive rows, which stand for lines of text: 10, 11, 12, 20, 21 gives 2. The
// list must be sorted and free of duplicates; an empty list gives 0.
int bands(const QList<int> &rows)
{
    int count = 0;
    for (int i = 0; i < rows.size(); ++i) {
        // The test for i == 0 comes first so that at(i - 1) is not reached with -1.
        if (i == 0 || rows.at(i) != rows.at(i - 1) + 1)
            ++count;
    }
    return count;
}

// Hands out a delegate whose 10 x 30 size hint differs from the other sizes used here, so a test
// can tell that the list took the factory's delegate. It also records which list asked.
class TestFactory final : public AUK_90048_ItemDelegateFactory
{
public:
    QAbstractItemDelegate *createDelegate(AUK_90048 *list) override
    {
        lastList = list;
        return new SelectorItemDelegate(10, 30, QPixmap(), QPixmap(), QSize());
    }
    AUK_90048 *lastList = nullptr;
};

} // namespace

class tst_ListViews : public WidgetTest
{
    Q_OBJECT

private slots:
    // The track is 382 high and the thumb 40, so the thumb can travel 342 pixels: value 50 of 100
    // gives 342 * 50 / 100 = 171. A minimum of -1 is a marker that makes the test skip
    // rangeChanged.
    void thumbFollowsTheValue_data()
    {
        QTest::addColumn<int>("minimum");
        QTest::addColumn<int>("maximum");
        QTest::addColumn<int>("value");
        QTest::addColumn<int>("thumbY");
        QTest::newRow("middle") << 0 << 100 << 50 << 171;
        QTest::newRow("bottom") << 0 << 100 << 100 << 342;
        QTest::newRow("no range keeps the thumb") << 0 << 0 << 50 << 0;
        QTest::newRow("before any range") << -1 << -1 << 1 << 342;
    }
    void thumbFollowsTheValue()
    {
        QFETCH(int, minimum);
        QFETCH(int, maximum);
        QFETCH(int, value);
        QFETCH(int, thumbY);
        ScrollBar bar;
        bar.resize(16, 382);
        // The size is checked first because the expected positions rest on a thumb 40 high.
        QCOMPARE(bar.thumb()->size(), QSize(16, 40));
        // The row "before any range" must reach valueChanged on a bar that has had no range call
        // at all.
        if (minimum >= 0)
            bar.rangeChanged(minimum, maximum);
        bar.valueChanged(value);
        QCOMPARE(bar.thumb()->pos(), QPoint(0, thumbY));
    }

    // The position is worked out when a value arrives, not when the range changes. After the range
    // doubles, the thumb stays at 171 until valueChanged(50) gives 342 * 50 / 200 = 85.5, cut to
    // 85.
    void aRangeChangeAloneLeavesTheThumb()
    {
        ScrollBar bar;
        bar.resize(16, 382);
        bar.rangeChanged(0, 100);
        bar.valueChanged(50);
        bar.rangeChanged(0, 200);
        QCOMPARE(bar.thumb()->y(), 171);
        bar.valueChanged(50);
        QCOMPARE(bar.thumb()->y(), 85);
    }

    // The role decides how a value becomes text, and width and fill apply to numbers. Under role
    // 34 the value 255 means no zone and under role 42 a 0 means no count; both give an empty
    // text. Role 38 turns 3 into the third letter, C. Role 39 passes text through unpadded in
    // spite of width 3. Role 69 drops the leading slash and breaks the line after the first five
    // characters, if more follow.
    void counterTexts_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<int>("width");
        QTest::addColumn<QChar>("fill");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zone 7") << 34 << 3 << QChar('0') << QVariant(7) << "007";
        QTest::newRow("no zone") << 34 << 3 << QChar('0') << QVariant(255) << "";
        QTest::newRow("count 0") << 42 << 5 << QChar('0') << QVariant(0) << "";
        QTest::newRow("count 12") << 42 << 5 << QChar('0') << QVariant(12) << "00012";
        QTest::newRow("letter") << 38 << 1 << QChar('0') << QVariant(3) << "C";
        QTest::newRow("plain text") << 39 << 3 << QChar('0') << QVariant("7") << "7";
        QTest::newRow("address") << 69 << 1 << QChar('-') << QVariant("/L1-23ab45") << "L1-23\r\nab45";
        QTest::newRow("address without a second part") << 69 << 1 << QChar('-') << QVariant("L1-23") << "L1-23";
        QTest::newRow("missing value") << 34 << 3 << QChar('0') << QVariant() << "";
        QTest::newRow("other role") << 35 << 3 << QChar('0') << QVariant(42) << "042";
    }
    void counterTexts()
    {
        QFETCH(int, role);
        QFETCH(int, width);
        QFETCH(QChar, fill);
        QFETCH(QVariant, value);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        // The "missing value" row stores an invalid QVariant, so the counter has to cope with a
        // role that holds no data.
        model.setData(model.index(0, 0), value, role);
        QCOMPARE(CounterRole(role, width, fill).text(model.index(0, 0)), text);
    }

    // The same value 5 shows the width that goes with each role: two digits for 33 and 141, three
    // for 34 and 35, no padding for 39 and 69. Role 40 has no counter, so not even the parentheses
    // appear.
    void standardCounterRoles_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("text");
        QTest::newRow("33") << 33 << "(05)";
        QTest::newRow("141") << 141 << "(05)";
        QTest::newRow("34") << 34 << "(005)";
        QTest::newRow("35") << 35 << "(005)";
        QTest::newRow("39") << 39 << "(5)";
        QTest::newRow("69") << 69 << "(5)";
        QTest::newRow("40 has none") << 40 << "";
    }
    void standardCounterRoles()
    {
        QFETCH(int, role);
        QFETCH(QString, text);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), 5, role);
        SelectorItemDelegate delegate(RowWidth, RowHeight, QPixmap(), QPixmap(), QSize(30, 30));
        // Sets a counter before the role under test, so that the second call meets a delegate that
        // already has one.
        delegate.setCounterDataRole(34);
        delegate.setCounterDataRole(role);
        QCOMPARE(delegate.counterText(model.index(0, 0)), text);
        // The size hint repeats the first two constructor arguments, with or without a counter.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(RowWidth, RowHeight));
    }

    // The texts "007" and "00003" are joined without a separator inside one pair of parentheses,
    // in the order in which the roles were given.
    void countersJoinInParentheses()
    {
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), 7, 34);
        model.setData(model.index(0, 0), 3, 42);
        SelectorItemDelegate delegate(RowWidth, RowHeight, QPixmap(), QPixmap(), QSize(30, 30));
        delegate.setCounterRoles({CounterRole(34, 3, '0'), CounterRole(42, 5, '0')});
        QCOMPARE(delegate.counterText(model.index(0, 0)), QStringLiteral("(00700003)"));
        // Replaces both earlier roles. The model holds nothing under role 38, so the text is
        // empty; a role left over from before would still show its digits.
        delegate.setCounterRole(new CounterRole(38, 1, '0'));
        QCOMPARE(delegate.counterText(model.index(0, 0)), QString());
    }

    // The last column is the number of separate bands of ink expected in the counter's area: none
    // for an empty counter, two where the text has a line break.
    void selectorRowsPaintTheirCounter_data()
    {
        QTest::addColumn<int>("role");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<int>("lines");
        QTest::newRow("zone 7") << 34 << QVariant(7) << "(007)" << 1;
        QTest::newRow("no zone") << 34 << QVariant(255) << "" << 0;
        QTest::newRow("letter") << 38 << QVariant(3) << "(C)" << 1;
        QTest::newRow("address over two lines") << 69 << QVariant("/L1-23ab45") << "(L1-23\r\nab45)" << 2;
    }
    void selectorRowsPaintTheirCounter()
    {
        QFETCH(int, role);
        QFETCH(QVariant, value);
        QFETCH(QString, counter);
        QFETCH(int, lines);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), QStringLiteral("Z"), Qt::DisplayRole);
        model.setData(model.index(0, 0), value, role);
        SelectorItemDelegate delegate(RowWidth, RowHeight, checkOn(), checkOff(), QSize(30, 30));
        // Width 3 makes zone 7 read 007. The other roles take width 1, since a letter and an
        // address need no padding.
        delegate.setCounterRole(new CounterRole(role, role == 34 ? 3 : 1, '0'));
        QCOMPARE(delegate.counterText(model.index(0, 0)), counter);
        const QImage row = renderRow(delegate, model.index(0, 0));
        // The counter stands right of the text and left of the icon.
        const int counterWidth = QFontMetrics(FontRepository::instance()->normal15())
                                     .horizontalAdvance(counter.isEmpty() ? QStringLiteral("(000)") : counter);
        // The icon takes 30 pixels and a gap of 10 lies beside it, so the area ends at x = 246 and
        // starts counterWidth + 2 before that. An empty counter borrows the width of "(000)",
        // which gives the search for stray ink a real area to look in.
        const int left = RowWidth - 30 - 10 - counterWidth - 2;
        // Two pixels short at the bottom, so that the grey line on the last pixel row is not
        // counted as a band.
        const QRect counterArea(left, 0, counterWidth + 2, RowHeight - 2);
        // Each line of a counter holds a parenthesis, whose tall stroke joins that line's ink into
        // one unbroken band.
        QCOMPARE(bands(inkedRows(row, counterArea)), lines);
        // The text starts to the right of the first four columns, so these show the bare
        // background. The height stops above the grey line.
        QVERIFY(WidgetShot::fractionNear(row, QRect(0, 0, 4, RowHeight - 1), Qt::white, 2) > 0.99);
        QVERIFY(
            WidgetShot::isNear(WidgetShot::colourAt(row, QPoint(100, RowHeight - 1)), PaletteRepository::midGrey(), 2));
    }

    // The flag under Qt::UserRole swaps the two colours. Selection plays no part here, as
    // renderRow is called without it.
    void highlightedRowsAreInverted_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("plain") << false << QColor(255, 255, 255) << QColor(38, 38, 38);
        QTest::newRow("highlighted") << true << QColor(38, 38, 38) << QColor(255, 255, 255);
    }
    void highlightedRowsAreInverted()
    {
        QFETCH(bool, highlighted);
        QFETCH(QColor, background);
        QFETCH(QColor, ink);
        QStandardItemModel model(1, 1);
        // Wide capitals put enough solid ink into the text area for the 5 percent limit below.
        model.setData(model.index(0, 0), QStringLiteral("MMMMMMMM"), Qt::DisplayRole);
        model.setData(model.index(0, 0), highlighted, Qt::UserRole);
        SelectorItemDelegate delegate(RowWidth, RowHeight, QPixmap(), QPixmap(), QSize(30, 30));
        const QImage row = renderRow(delegate, model.index(0, 0));
        QCOMPARE(WidgetShot::colourAt(row, QPoint(2, 2)), background);
        const QRect text(5, 0, 150, RowHeight - 2);
        // The area has 150 * 48 = 7200 pixels, so more than 360 must be ink and more than 3600
        // background. Smoothed glyph edges may match neither colour, which is why the two shares
        // need not add up to 1.
        QVERIFY(WidgetShot::fractionNear(row, text, ink, 8) > 0.05);
        QVERIFY(WidgetShot::fractionNear(row, text, background, 8) > 0.5);
    }

    // Selection wins over the check state: a selected row shows the checked image even when its
    // state is Unchecked. Without selection, Checked alone gives that image and PartiallyChecked
    // counts as unchecked. With null pixmaps the icon area stays white.
    void iconsFollowSelectionAndCheckState_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<int>("checkState");
        QTest::addColumn<bool>("withIcons");
        QTest::addColumn<bool>("expectChecked");
        QTest::newRow("selected") << true << int(Qt::Unchecked) << true << true;
        QTest::newRow("checked, not selected") << false << int(Qt::Checked) << true << true;
        QTest::newRow("unchecked") << false << int(Qt::Unchecked) << true << false;
        QTest::newRow("partly checked") << false << int(Qt::PartiallyChecked) << true << false;
        QTest::newRow("no images") << true << int(Qt::Checked) << false << false;
    }
    void iconsFollowSelectionAndCheckState()
    {
        QFETCH(bool, selected);
        QFETCH(int, checkState);
        QFETCH(bool, withIcons);
        QFETCH(bool, expectChecked);
        QStandardItemModel model(1, 1);
        model.setData(model.index(0, 0), checkState, Qt::CheckStateRole);
        SelectorItemDelegate delegate(RowWidth, RowHeight, withIcons ? checkOn() : QPixmap(),
                                      withIcons ? checkOff() : QPixmap(), QSize(30, 30));
        const QImage row = renderRow(delegate, model.index(0, 0), selected);
        // x = 286 - 35 = 251 and y = (50 - 30) / 2 = 10, which leaves 5 pixels free at the right
        // edge.
        const QRect iconArea(RowWidth - 35, (RowHeight - 30) / 2, 30, 30);
        // Same format and same white ground as the painted row, because QCOMPARE wants equal
        // images and see-through icon edges must blend to the same values.
        QImage expected(30, 30, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::white);
        if (withIcons) {
            QPainter painter(&expected);
            painter.drawPixmap(0, 0, expectChecked ? checkOn() : checkOff());
        }
        QCOMPARE(row.copy(iconArea), expected);
    }

    // Wide, short and header together choose the frame image, and the image sets all other sizes.
    // Top and bottom are the margins around the list: the plain short frame leaves 346 - 19 - 19 =
    // 308, the tall one with a header 412 - 44 - 16 = 352. The shadow width is the frame width
    // less 20.
    void framesSizeTheList_data()
    {
        QTest::addColumn<bool>("wide");
        QTest::addColumn<bool>("shortList");
        QTest::addColumn<bool>("header");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<int>("top");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<int>("shadowWidth");
        QTest::newRow("wide short") << true << true << false << "80230_lview_wide_short" << QSize(614, 346) << 50 << 17
                                    << 594;
        QTest::newRow("wide tall") << true << false << true << "80096_ctasks_list" << QSize(614, 412) << 50 << 17
                                   << 594;
        QTest::newRow("short header") << false << true << true << "80043_list_sml_big_hdr" << QSize(306, 346) << 50
                                      << 17 << 286;
        QTest::newRow("short") << false << true << false << "80042_list_sml_selected" << QSize(306, 346) << 19 << 19
                               << 286;
        QTest::newRow("tall header") << false << false << true << "80040_list_lrg_big_hdr" << QSize(306, 412) << 44
                                     << 16 << 286;
        QTest::newRow("tall") << false << false << false << "80039_list_lrg_selected" << QSize(306, 412) << 16 << 16
                              << 286;
    }
    void framesSizeTheList()
    {
        QFETCH(bool, wide);
        QFETCH(bool, shortList);
        QFETCH(bool, header);
        QFETCH(QString, key);
        QFETCH(QSize, frame);
        QFETCH(int, top);
        QFETCH(int, bottom);
        QFETCH(int, shadowWidth);
        FakeClock clock;
        // Without this, a frame cached by an earlier test could satisfy the find below.
        QPixmapCache::clear();
        AUK_90048 list(window());
        // Moved before the options are set, so the geometry check also shows that a change of
        // frame keeps the position.
        list.move(5, 7);
        list.setWideListView(wide);
        list.setShortListview(shortList);
        list.setShowHeader(header);
        QPixmap cached;
        // The key found in the cache tells which image the three options led to.
        QVERIFY(QPixmapCache::find(key, &cached));
        QCOMPARE(cached.size(), frame);
        const int listHeight = frame.height() - top - bottom;
        // The widget is 12 pixels wider than its frame, which makes room for the scroll bar that
        // sticks out on the right.
        QCOMPARE(list.geometry(), QRect(QPoint(5, 7), frame + QSize(12, 0)));
        // Equal limits mean a fixed size; both must move along when the frame changes.
        QCOMPARE(list.minimumSize(), list.maximumSize());
        QCOMPARE(list.findChild<QLabel *>("bg")->geometry(), QRect(QPoint(0, 0), frame));
        QCOMPARE(list.listView()->geometry(), QRect(10, top, frame.width() - 20, listHeight));
        // Half of the bar's 16 pixels lie outside the frame. For a frame of 306 it covers x 298 to
        // 313, inside the widget's 318.
        QCOMPARE(list.findChild<ScrollBar *>("scrollBar")->geometry(), QRect(frame.width() - 8, top, 16, listHeight));
        QCOMPARE(list.findChild<QLabel *>("topShadow")->geometry(), QRect(4, top, shadowWidth, 4));
        // The lower shadow ends where the list ends. In the plain short frame it starts at 346 - 4
        // - 19 = 323, and 323 + 4 = 327 equals 19 + 308.
        QCOMPARE(list.findChild<QLabel *>("bottomShadow")->geometry(),
                 QRect(4, frame.height() - 4 - bottom, shadowWidth, 4));
        // Wide frames always carry a header strip.
        QCOMPARE(list.headerWidget()->isHidden(), !(header || wide));
        QCOMPARE(list.headerWidget()->width(), frame.width() - 6);
    }

    // Artwork is read from disk once per process: a list that goes leaves its
    // frame cached for the next screen, in a cache sized for the whole
    // artwork. A frame whose file is missing is looked for again next time.
    void framesOutliveTheList()
    {
        FakeClock clock;
        QPixmapCache::clear();
        {
            // The default options pick the short frame without a header, whose key is looked up
            // after this list is gone.
            AUK_90048 list(window());
        }
        QPixmap cached;
        QVERIFY(QPixmapCache::find(QStringLiteral("80042_list_sml_selected"), &cached));
        QCOMPARE(cached.size(), QSize(306, 346));
        // The limit is counted in kilobytes, so this asks for at least 32 MB. A smaller cache
        // could drop frames while they are still wanted.
        QVERIFY(QPixmapCache::cacheLimit() >= 32 * 1024);
        QVERIFY(CachedPixmap::frame(QStringLiteral("noSuchFrame"), QStringLiteral("no_such_frame.png")).isNull());
        // A failed load must leave no entry behind; a cached null pixmap would hide a file that
        // turns up later.
        QVERIFY(!QPixmapCache::find(QStringLiteral("noSuchFrame"), &cached));
    }

    void theDefaultIsTheShortListWithoutHeader()
    {
        FakeClock clock;
        AUK_90048 list;
        QCOMPARE(list.objectName(), QStringLiteral("AUK_90048"));
        // 306 for the frame plus 12 for the overhanging scroll bar.
        QCOMPARE(list.size(), QSize(318, 346));
        QCOMPARE(list.listView()->geometry(), QRect(10, 19, 286, 308));
        QVERIFY(list.headerWidget()->isHidden());
        // An invalid QSize, as long as neither image has been set.
        QCOMPARE(list.checkImageSize(), QSize(-1, -1));
        // Width and height are taken separately as the larger of the two images: 34 comes from
        // this one, 30 from the unchecked image.
        list.setDelegateCheckedImage(QPixmap(20, 34));
        list.setDelegateUncheckedImage(checkOff());
        QCOMPARE(list.checkImageSize(), QSize(30, 34));
    }

    // The scroll bar shows when the rows do not fit, and each shadow shows when rows lie hidden
    // beyond its edge. The list is 308 high: 3 rows of 50 need 150 and fit, 12 rows need 600 and
    // leave 292 to scroll.
    void indicatorAndShadowsShowWhereRowsLie()
    {
        FakeClock clock;
        QStandardItemModel model;
        AUK_90048 list(window());
        list.setDelegateHeight(RowHeight);
        list.show();
        auto *scrollBar = list.findChild<ScrollBar *>("scrollBar");
        auto *topShadow = list.findChild<QLabel *>("topShadow");
        auto *bottomShadow = list.findChild<QLabel *>("bottomShadow");

        fillZones(model, 3);
        list.installSelectorDelegate(&model);
        // A list view puts off its layout. Forcing it brings the scroll range up to date before it
        // is read.
        list.listView()->doItemsLayout();
        QCOMPARE(list.listView()->verticalScrollBar()->maximum(), 0);
        // isHidden() tells the widget's own state and does not depend on whether its parents are
        // on screen.
        QVERIFY(scrollBar->isHidden());
        QVERIFY(topShadow->isHidden());
        QVERIFY(bottomShadow->isHidden());

        fillZones(model, 12);
        list.listView()->doItemsLayout();
        QCOMPARE(list.listView()->verticalScrollBar()->maximum(), 12 * RowHeight - 308);
        QVERIFY(!scrollBar->isHidden());
        QVERIFY(topShadow->isHidden());
        QVERIFY(!bottomShadow->isHidden());
        // 100 lies between 0 and 292, so rows are cut off at both ends and both shadows are due.
        list.listView()->verticalScrollBar()->setValue(100);
        QVERIFY(!topShadow->isHidden());
        QVERIFY(!bottomShadow->isHidden());
        // The thumb travels 308 - 40 = 268 pixels: 100 * 268 / 292 is 91 in whole numbers.
        QCOMPARE(scrollBar->thumb()->y(), 100 * (308 - 40) / (12 * RowHeight - 308));
    }

    // Row 0 stands for all the others. It becomes selected by itself once rows 1 to 3 are, and
    // drops out as soon as one of them does. selectedCount leaves row 0 out, while the signal's
    // index list includes it: 3 against 4.
    void selectAllFollowsTheOtherRows()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillZones(model, 4);
        AUK_90048 list(window());
        list.setFirstItemSelectAll(true);
        list.setDelegateHeight(RowHeight);
        list.installSelectorDelegate(&model);
        // In this mode each selectRow adds to the selection; a single selection would drop the row
        // before.
        list.listView()->setSelectionMode(QAbstractItemView::MultiSelection);
        QSignalSpy changes(&list, &AUK_90048::selectionChanged);
        // Fetched after the model is installed, because setting a model gives the view a new
        // selection model.
        QItemSelectionModel *selection = list.listView()->selectionModel();

        list.selectRow(model.index(1, 0));
        list.selectRow(model.index(2, 0));
        QVERIFY(!selection->isSelected(model.index(0, 0)));
        list.selectRow(model.index(3, 0));
        QVERIFY(selection->isSelected(model.index(0, 0)));
        QCOMPARE(list.selectedCount(), 3);
        QCOMPARE(changes.last().at(0).value<QModelIndexList>().count(), 4);

        // Works on the selection model directly, so the list has to notice changes it did not
        // start itself.
        selection->select(model.index(2, 0), QItemSelectionModel::Deselect);
        QVERIFY(!selection->isSelected(model.index(0, 0)));
        QCOMPARE(list.selectedCount(), 2);

        // An empty selection is reported twice.
        changes.clear();
        selection->clearSelection();
        QCOMPARE(changes.count(), 2);
        QVERIFY(changes.at(0).at(0).value<QModelIndexList>().isEmpty());
        QCOMPARE(list.selectedCount(), 0);
    }

    void aTapOnTheSelectAllRowTogglesEveryRow()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillZones(model, 4);
        AUK_90048 list(window());
        list.setFirstItemSelectAll(true);
        list.setDelegateHeight(RowHeight);
        list.installSelectorDelegate(&model);
        list.listView()->setSelectionMode(QAbstractItemView::MultiSelection);
        list.show();
        list.listView()->doItemsLayout();
        QWidget *viewport = list.listView()->viewport();
        // The rows are 50 high, so (20, 20) lies in row 0 while the list stands at the top.
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, 20));
        // Time passes between the tap and the check, so the selection need not be complete when
        // the click returns.
        clock.advance(100);
        QCOMPARE(list.listView()->selectionModel()->selectedIndexes().count(), 4);
        QCOMPARE(list.selectedCount(), 3);
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(20, 20));
        clock.advance(100);
        QCOMPARE(list.selectedCount(), 0);
    }

    // With the model it already has, replaceDelegate keeps the selection model and the selected
    // row. A different model brings a new selection model and an empty selection, and the list
    // must then listen to the new one.
    void theSameModelOnlySwapsTheDelegate()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillZones(model, 4);
        AUK_90048 list(window());
        list.setDelegateHeight(RowHeight);
        list.installSelectorDelegate(&model);
        list.listView()->setSelectionMode(QAbstractItemView::MultiSelection);
        QItemSelectionModel *selection = list.listView()->selectionModel();
        list.selectRow(model.index(2, 0));
        SelectorItemDelegate other(1, 1, QPixmap(), QPixmap(), QSize());
        list.replaceDelegate(&model, &other);
        QCOMPARE(list.listView()->itemDelegate(), &other);
        QCOMPARE(list.listView()->selectionModel(), selection);
        QCOMPARE(list.selectedCount(), 1);

        QStandardItemModel second;
        fillZones(second, 2);
        // Set up before the model changes, so the single signal expected at the end covers the
        // change and the selection together. A second connection to the selection model would show
        // up as an extra signal.
        QSignalSpy changes(&list, &AUK_90048::selectionChanged);
        list.setModelAndDelegate(&second, &other);
        QVERIFY(list.listView()->selectionModel() != selection);
        QCOMPARE(list.selectedCount(), 0);
        list.selectRow(second.index(1, 0));
        QCOMPARE(changes.count(), 1);
    }

    void aFactoryMakesTheDelegateAndSplitsTheTouchArea()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillZones(model, 30);
        AUK_90048 list(window());
        auto *factory = new TestFactory;
        list.setItemDelegateFactory(factory);
        // As the list becomes its parent, the factory is deleted with the list and the test must
        // not delete it.
        QCOMPARE(factory->parent(), &list);
        list.installSelectorDelegate(&model);
        QCOMPARE(factory->lastList, &list);
        // The 10 x 30 hint identifies the delegate made by TestFactory.
        QCOMPARE(list.listView()->itemDelegate()->sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(10, 30));
        list.show();
        list.listView()->doItemsLayout();
        // A drag in the right half does not scroll; in the left half it does.
        QWidget *viewport = list.listView()->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(250, 200));
        // A move changes no button, so the button argument is NoButton and the held left button
        // goes into the buttons argument.
        QMouseEvent right(QEvent::MouseMove, QPoint(250, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &right);
        QCOMPARE(list.listView()->verticalScrollBar()->value(), 0);
        // Ends the first drag, so the next press starts a new one in the left half.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(250, 100));
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(20, 200));
        QMouseEvent left(QEvent::MouseMove, QPoint(20, 100), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(viewport, &left);
        // The pointer went from y 200 to 100 and the rows follow it one to one. 30 rows of 30 make
        // 900 pixels, so there is room to scroll by 100.
        QCOMPARE(list.listView()->verticalScrollBar()->value(), 100);
    }

    // The header moves the top from 15 to 43, and the bottom margin stays 15. The list is then 346
    // - 43 - 15 = 288 high with a header and 316 without.
    void theSmallListPlacesItsListUnderTheHeader_data()
    {
        QTest::addColumn<bool>("header");
        QTest::addColumn<int>("top");
        QTest::newRow("with header") << true << 43;
        QTest::newRow("without header") << false << 15;
    }
    void theSmallListPlacesItsListUnderTheHeader()
    {
        QFETCH(bool, header);
        QFETCH(int, top);
        FakeClock clock;
        AUK_90020 list;
        QCOMPARE(list.size(), QSize(314, 346));
        // The header is on until it is switched off, unlike in AUK_90048.
        QVERIFY(list.showHeader());
        list.setShowHeader(header);
        QCOMPARE(list.listView()->geometry(), QRect(4, top, 298, 346 - top - 15));
        QCOMPARE(list.findChild<QLabel *>("leftShadow")->geometry(), QRect(4, top, 6, 346 - top - 15));
        // 296 + 6 = 302, the same right edge as the list's 4 + 298.
        QCOMPARE(list.findChild<QLabel *>("rightShadow")->geometry(), QRect(296, top, 6, 346 - top - 15));
        QCOMPARE(list.headerWidget()->isHidden(), !header);
    }

    void theSmallListShadowsFollowTheScroll()
    {
        FakeClock clock;
        QStandardItemModel model;
        for (int i = 0; i < 4; ++i) {
            auto *item = new QStandardItem(QString::number(i));
            // As wide as the list itself, so one item fills the view and the others can be reached
            // by scrolling sideways.
            item->setSizeHint(QSize(298, 200));
            model.appendRow(item);
        }
        AUK_90020 list(window());
        list.setHeaderText(QStringLiteral("Left"));
        list.setHeaderText(QStringLiteral("Right"));
        // The second text must take the place of the first; two labels would lie on top of each
        // other.
        QCOMPARE(list.headerWidget()->findChildren<QLabel *>().count(), 1);
        list.setModel(&model);
        list.show();
        list.listView()->doItemsLayout();
        QScrollBar *bar = list.listView()->horizontalScrollBar();
        // Four items of 298 less the one in view.
        QCOMPARE(bar->maximum(), 3 * 298);
        auto *leftShadow = list.findChild<QLabel *>("leftShadow");
        auto *rightShadow = list.findChild<QLabel *>("rightShadow");
        QVERIFY(leftShadow->isHidden());
        QVERIFY(!rightShadow->isHidden());
        bar->setValue(bar->maximum());
        QVERIFY(!leftShadow->isHidden());
        QVERIFY(rightShadow->isHidden());
    }

    // Grabs each frame variant with the same twelve rows. Row 1 is highlighted, and row 4 has no
    // counter, since 255 means no zone, but a name long enough to wrap.
    void screenshots()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillZones(model, 12);
        model.setData(model.index(1, 0), true, Qt::UserRole);
        model.setData(model.index(4, 0), 255, ZoneRole);
        model.setData(model.index(4, 0), QStringLiteral("Zone with a long name that wraps"), Qt::DisplayRole);
        struct Variant
        {
            const char *name;
            bool wide;
            bool shortList;
            bool header;
        };
        const Variant variants[] = {{"wide_short", true, true, false},   {"wide_tall", true, false, false},
                                    {"short_header", false, true, true}, {"short", false, true, false},
                                    {"tall_header", false, false, true}, {"tall", false, false, false}};
        for (const Variant &variant : variants) {
            // A new list for each variant; the model is declared outside the loop and so outlives
            // them.
            AUK_90048 list(window());
            list.setWideListView(variant.wide);
            list.setShortListview(variant.shortList);
            list.setShowHeader(variant.header);
            list.setDelegateHeight(RowHeight);
            list.setDelegateCheckedImage(checkOn());
            list.setDelegateUncheckedImage(checkOff());
            list.installSelectorDelegate(&model);
            // Must follow installSelectorDelegate, which puts the delegate in place. The cast is
            // unchecked and holds because no factory was set on this list.
            static_cast<SelectorItemDelegate *>(list.listView()->itemDelegate())->setCounterDataRole(ZoneRole);
            // A child of the header strip, so it disappears with the strip in the variants that
            // have no header.
            auto *title = new QLabel(QStringLiteral("Zones"), list.headerWidget());
            title->setGeometry(12, 0, 200, 44);
            title->setFont(FontRepository::instance()->bold18());
            title->setPalette(PaletteRepository::instance()->whiteTextPalette());
            list.show();
            list.listView()->doItemsLayout();
            // Row 2 is unchecked in the model, so its checked image comes from the selection.
            list.listView()->selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select);
            const QImage shot = WidgetShot::grab(&list);
            // Row 1 is highlighted; the frame and the first row are painted.
            const int top = list.listView()->y();
            // Row 1 starts 50 below the list's top. The strip begins 5 pixels into it and is 5
            // high, so it shows mainly the dark background.
            QVERIFY(WidgetShot::fractionNear(shot, QRect(12, top + RowHeight + 5, 100, 5), QColor(38, 38, 38), 4)
                    > 0.5);
            QVERIFY(!WidgetShot::isTransparent(shot, QRect(0, 0, 10, 10)));
            VERIFY_TEXTS_FIT(
                WidgetShot::saveForReview(&list, QStringLiteral("AUK_90048_") + QLatin1String(variant.name)));
        }

        QStandardItemModel cards;
        for (int i = 0; i < 3; ++i) {
            auto *item = new QStandardItem(QStringLiteral("Item %1").arg(i + 1));
            // 288 is the height that remains under the header: 346 - 43 - 15.
            item->setSizeHint(QSize(298, 288));
            item->setBackground(QColor(225, 225, 225));
            cards.appendRow(item);
        }
        AUK_90020 small(window());
        small.setHeaderText(QStringLiteral("3 items"));
        small.setModel(&cards);
        small.show();
        small.listView()->doItemsLayout();
        const QImage shot = WidgetShot::grab(&small);
        QVERIFY(!WidgetShot::isTransparent(shot, QRect(0, 0, 10, 10)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&small, QStringLiteral("AUK_90020")));
    }
};

// Supplies main and the application object. The moc file is included below because a class with
// Q_OBJECT is defined in this source file.
QTEST_MAIN(tst_ListViews)
#include "tst_listviews.moc"
