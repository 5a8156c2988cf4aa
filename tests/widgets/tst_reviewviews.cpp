/*
 * Checks the review tree, the date table, the delegates that draw list rows, and the direction
 * marks put around text. Two helpers fill standard item models with predictable names, which the
 * tests hand to the views. Delegates are also painted alone, into a recorder that keeps lines and
 * texts or into an image whose pixels are sampled. Tests on the tree and table then show the whole
 * widget, since scrolling, folding and shadow visibility depend on a real layout. The last test
 * loads the English texts and saves pictures of both views.
 */
#include "FakeClock.h"
#include "ListTap.h"
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "link/WrapDirectional.h"
#include "widgets/AUK_90040.h"
#include "widgets/AUK_90062.h"
#include "widgets/ListItem2ColumnDelegate.h"
#include "widgets/NameValuePairItem.h"
#include "widgets/PaletteRepository.h"
#include "widgets/SystemReviewItemDelegate.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QtTest>

namespace {

// Groups of name-and-value entries, as the system review shows them.
void fillReview(QStandardItemModel &model, int groups, int entries)
{
    // Clearing first lets a model be refilled; it also deletes the old items, so indexes taken
    // earlier become invalid.
    model.clear();
    for (int group = 0; group < groups; ++group) {
        // The model takes ownership of the header once appended, and the header owns its entry
        // rows, so nothing is deleted here.
        auto *header = new NameValuePairItem(QStringLiteral("Panel %1").arg(group + 1), QString());
        for (int entry = 0; entry < entries; ++entry)
            header->appendRow(
                new NameValuePairItem(QStringLiteral("Loop %1 devices").arg(entry + 1), QString::number(100 + entry)));
        model.appendRow(header);
    }
}

void fillTable(QStandardItemModel &model, int rows, int columns)
{
    model.clear();
    // The count is set after clear(), which resets the model to no columns.
    model.setColumnCount(columns);
    for (int row = 0; row < rows; ++row) {
        QList<QStandardItem *> cells;
        // The sixth column holds empty cells; others are numbered from 1, so row 0, column 1 reads
        // "1.2".
        for (int column = 0; column < columns; ++column)
            cells << new QStandardItem(column == 5 ? QString() : QStringLiteral("%1.%2").arg(row + 1).arg(column + 1));
        model.appendRow(cells);
    }
    const QStringList labels = {"Zone", "Address", "Device", "Made", "Expires", ""};
    // mid() cuts the labels to the column count; a longer list would make the model add columns,
    // and the four-column case would end up with six.
    model.setHorizontalHeaderLabels(labels.mid(0, columns));
}

// Walks the model depth first and stops at the first closed node. Rows without children count as
// open, so an empty model gives true.
bool allExpanded(const QTreeView *view, const QModelIndex &parent = QModelIndex())
{
    const QAbstractItemModel *model = view->model();
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        // The view keeps the expanded state on column 0, which is why the index above is taken
        // there.
        if (model->hasChildren(index) && (!view->isExpanded(index) || !allExpanded(view, index)))
            return false;
    }
    return true;
}

} // namespace

class tst_ReviewViews : public WidgetTest
{
    Q_OBJECT

private slots:
    void wrapDirectionalFramesByDirection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("framed");
        // Left-to-right text is framed by an embedding mark (U+202A), a direction mark (U+200E)
        // and the closing mark (U+202C).
        QTest::newRow("latin") << "Loop 1" << QStringLiteral("\u202ALoop 1\u200E\u202C");
        // Hebrew letters switch both the opening mark and the inner direction mark to their
        // right-to-left forms, while the closing mark stays the same.
        QTest::newRow("hebrew") << QStringLiteral("\u05D0\u05D1") << QStringLiteral("\u202B\u05D0\u05D1\u200F\u202C");
        // Empty text has no direction of its own and is framed as left-to-right.
        QTest::newRow("empty") << "" << QStringLiteral("\u202A\u200E\u202C");
    }
    void wrapDirectionalFramesByDirection()
    {
        QFETCH(QString, text);
        QFETCH(QString, framed);
        QCOMPARE(wrapDirectional(text), framed);
    }

    void nameValuePairsGiveTwoRoles()
    {
        const NameValuePairItem item(QStringLiteral("Software"), QStringLiteral("3.6"));
        QCOMPARE(item.data(Qt::DisplayRole).toString(), QStringLiteral("Software"));
        // The value lies under role 55, which the delegates' data must supply; other roles must
        // stay invalid and not fall back to the name or value.
        QCOMPARE(item.data(55).toString(), QStringLiteral("3.6"));
        QVERIFY(!item.data(56).isValid());
        QVERIFY(!item.data(Qt::UserRole + 1).isValid());
    }

    void twoColumnRowsAreFortyHigh()
    {
        QStandardItemModel model;
        // A name of 300 letters is far too wide for its column and would show if it wrapped into a
        // taller row or ran into the value.
        model.appendRow(new NameValuePairItem(QString(300, QLatin1Char('n')), QStringLiteral("v")));
        const ListItem2ColumnDelegate delegate(207);
        // The size hint stays 40 high whatever the text length.
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(10, 40));
        PaintRecorder recorder(QSize(400, 40));
        QPainter painter(&recorder);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 400, 40);
        delegate.paint(&painter, option, model.index(0, 0));
        painter.end();
        QCOMPARE(recorder.lines.size(), 1);
        // The separator lies on the last pixel row of the 40 pixel item and stops 8 pixels short
        // of its right edge.
        QCOMPARE(recorder.lines.first(), QLineF(0, 39, 392, 39));
        // The area from the column start at 207 to the right edge, 400 - 207 = 193 wide, must hold
        // the value alone, without any spill of the long name.
        const QList<PaintRecorder::Text> values = recorder.textsIn(QRectF(207, 0, 193, 40));
        QCOMPARE(values.size(), 1);
        QCOMPARE(values.first().text, QStringLiteral("v"));
    }

    // Group rows lie on a textured band, entries on the plain background.
    void groupRowsHaveABand()
    {
        QStandardItemModel model;
        fillReview(model, 1, 1);
        const SystemReviewItemDelegate delegate(250);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 600, 40);
        const QModelIndex group = model.index(0, 0);
        for (const QModelIndex &index : {group, model.index(0, 0, group)}) {
            QImage image(600, 40, QImage::Format_ARGB32);
            image.fill(Qt::white);
            QPainter painter(&image);
            delegate.paint(&painter, option, index);
            painter.end();
            // The strip is sampled near the left edge, where the group's band shows; the tolerance
            // of 4 allows for the texture.
            const double band = WidgetShot::fractionNear(image, QRect(12, 2, 5, 30), QColor(0xdd, 0xe6, 0xf0), 4);
            // One check covers both cases: the band must be there for the group and absent for its
            // entry.
            QCOMPARE(band > 0.9, index == group);
        }
    }

    void theTreeOpensFullyAndATapFolds()
    {
        // Drives the tree's scroller, which passes a tap on as a click.
        FakeClock clock;
        AUK_90040 tree(window());
        QStandardItemModel model;
        fillReview(model, 3, 4);
        // A third level makes sure that expansion goes below the groups' direct children.
        model.item(1)->child(0)->appendRow(new NameValuePairItem(QStringLiteral("Detail"), QStringLiteral("x")));
        // Collapsing before the model is set means that the open state checked below has to come
        // from setting it.
        tree.treeView()->collapseAll();
        tree.show();
        tree.setModel(&model);
        QVERIFY(allExpanded(tree.treeView()));
        // The spies are attached after the model is set, so they count only signals caused by the
        // taps.
        QSignalSpy atEnd(&tree, &AUK_90040::scrollBarAtEnd);
        QSignalSpy atStart(&tree, &AUK_90040::scrollBarAtStart);
        const QModelIndex group = model.index(1, 0);
        // Uses the second group, so there are rows above and below it; the same tap must fold it
        // first and open it again afterwards.
        ListTap::tapIndex(clock, tree.treeView(), group);
        QVERIFY(!tree.treeView()->isExpanded(group));
        QVERIFY(atEnd.count() >= 1);
        QVERIFY(atStart.count() >= 1);
        ListTap::tapIndex(clock, tree.treeView(), group);
        QVERIFY(tree.treeView()->isExpanded(group));
        QVERIFY(qobject_cast<SystemReviewItemDelegate *>(tree.treeView()->itemDelegate()));
    }

    void theTreeTitleFollowsTheTextDirection()
    {
        AUK_90040 tree(window());
        QLabel *title = tree.findChild<QLabel *>(QStringLiteral("title"));
        tree.setHeaderRightToLeft(true);
        QCOMPARE(title->alignment(), Qt::AlignRight | Qt::AlignVCenter);
        tree.setHeaderRightToLeft(false);
        QCOMPARE(title->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
        tree.setTitle(QStringLiteral("System review"));
        // Read as a property, so the title must be reachable through Qt's property system and not
        // only through the setter.
        QCOMPARE(tree.property("title").toString(), QStringLiteral("System review"));
    }

    void tableColumnsAndRows_data()
    {
        QTest::addColumn<int>("columns");
        QTest::newRow("six columns") << 6;
        QTest::newRow("four columns") << 4;
    }
    void tableColumnsAndRows()
    {
        QFETCH(int, columns);
        // Expected pixel widths by column; the four-column case compares only the first four,
        // which keep the same widths.
        const int widths[] = {115, 105, 125, 105, 125, 32};
        AUK_90062 table(window());
        QStandardItemModel model;
        fillTable(model, 3, columns);
        table.setModel(&model);
        QCOMPARE(table.tableView()->horizontalHeader()->count(), columns);
        for (int column = 0; column < columns; ++column)
            QCOMPARE(table.tableView()->columnWidth(column), widths[column]);
        QCOMPARE(table.tableView()->rowHeight(0), 36);
    }

    void shadowsShowWhereRowsLie_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<bool>("scrollToEnd");
        QTest::addColumn<bool>("top");
        QTest::addColumn<bool>("bottom");
        // The shadows tell that rows are hidden in that direction: 3 rows of 36 pixels need 108
        // and fit, while 30 rows need 1080.
        QTest::newRow("rows fit") << 3 << false << false << false;
        QTest::newRow("more below") << 30 << false << false << true;
        QTest::newRow("more above") << 30 << true << true << false;
    }
    void shadowsShowWhereRowsLie()
    {
        QFETCH(int, rows);
        QFETCH(bool, scrollToEnd);
        QFETCH(bool, top);
        QFETCH(bool, bottom);
        AUK_90062 table(window());
        // isVisible() is false for any child of a hidden window, so without this call the shadow
        // checks could not see a shown shadow.
        table.show();
        QStandardItemModel model;
        fillTable(model, rows, 6);
        table.setModel(&model);
        QScrollBar *bar = table.tableView()->verticalScrollBar();
        // The scroll range is set only when the view lays itself out, so the test waits for it;
        // the short table passes at once, as it has nothing to scroll.
        QTRY_VERIFY(rows < 6 || bar->maximum() > 0);
        // Without the wait above the maximum could still be 0 and this would not move the view.
        if (scrollToEnd)
            bar->setValue(bar->maximum());
        QCOMPARE(table.findChild<QLabel *>(QStringLiteral("topShadow"))->isVisible(), top);
        QCOMPARE(table.findChild<QLabel *>(QStringLiteral("bottomShadow"))->isVisible(), bottom);
    }

    void screenshots()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Built after the English texts are loaded, so that texts set during construction are
        // translated as well.
        AUK_90040 tree(window());
        tree.setTitle(QStringLiteral("System review"));
        QStandardItemModel review;
        fillReview(review, 3, 3);
        tree.show();
        tree.setModel(&review);
        QVERIFY2(WidgetShot::textProblems(&tree).isEmpty(), qPrintable(WidgetShot::textProblems(&tree)));
        const QImage treeShot = WidgetShot::grab(&tree);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&tree, QStringLiteral("AUK_90040")));
        // A spot on a group's band, away from its text, shows that the delegate's background also
        // reaches the finished widget.
        QVERIFY(WidgetShot::fractionNear(treeShot, QRect(200, 60, 50, 20), QColor(0xdd, 0xe6, 0xf0), 8) > 0.9);

        AUK_90062 table(window());
        table.setTitle(QStringLiteral("Device dates"));
        QStandardItemModel rows;
        // Twelve rows of 36 pixels make 432, so the picture shows a longer list than the three-row
        // test.
        fillTable(rows, 12, 6);
        table.show();
        table.setModel(&rows);
        QVERIFY2(WidgetShot::textProblems(&table).isEmpty(), qPrintable(WidgetShot::textProblems(&table)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&table, QStringLiteral("AUK_90062")));
    }
};

QTEST_MAIN(tst_ReviewViews)
#include "tst_reviewviews.moc"
