/*
 * Checks the filter selector base class through two selectors: a menu that lists the folders below
 * a path, and RowsSelector, a short list that records the clicks it receives. They are used
 * without a screen, so the tests reach their buttons and lists through buttonOf() and listOf().
 * The editor is built on the first filterEditor() call, and several tests turn on whether that has
 * happened yet, since a reset or an automatic choice acts differently before and after it. The two
 * also differ in what they report: a menu reset with an editor emits valueChanged, a basic reset
 * does not.
 */
#include "FakeClock.h"
#include "ListTap.h"
#include "WidgetTest.h"
#include "listscreens/BasicFilterSelector.h"
#include "listscreens/MenuFilterSelector.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QDir>
#include <QFile>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The smallest point-settings selector: it shows a list and reports the
// row chosen.
class RowsSelector final : public BasicFilterSelector
{
    Q_OBJECT

public:
    // The group may be null, as basicResetEmitsNothing() passes it, and rows may be 0, which
    // leaves the model empty.
    RowsSelector(QButtonGroup *group, int rows)
        : BasicFilterSelector(nullptr, group, nullptr)
    {
        for (int row = 0; row < rows; ++row)
            m_rows.appendRow(new QStandardItem(QStringLiteral("Row %1").arg(row)));
    }

    // No list exists until the first call, which lets a test run autoSelectSingleItem() both
    // without an editor and with one.
    QWidget *filterEditor() override
    {
        if (m_filterEditor)
            return m_filterEditor.data();
        AUK_90048 *list = ensureFilterEditor().data();
        styleList(list, false);
        list->installSelectorDelegate(&m_rows);
        return list;
    }
    AUK_90008 *filterButton() const { return m_button.data(); }

    // Indexes are kept as they were received, valid or not, so a test can tell an automatic choice
    // from a tapped one.
    QList<QModelIndex> clicks;
    QStringList chosen;

public slots:
    // Takes the chosen texts from the list's selection and not from the index, because an
    // automatic choice arrives with an invalid index after the row has been selected. The editor
    // has to exist by then.
    void itemClicked(const QModelIndex &index) override
    {
        clicks.append(index);
        for (const QModelIndex &selected : m_filterEditor->listView()->selectionModel()->selectedIndexes())
            chosen.append(selected.data().toString());
    }

private:
    QStandardItemModel m_rows;
};

AUK_90008 *buttonOf(FilterSelector &selector)
{
    return qobject_cast<AUK_90008 *>(selector.button());
}

// Builds the editor if there is none yet, so a test that needs the state before it must not call
// this too early.
QListView *listOf(FilterSelector &selector)
{
    return qobject_cast<AUK_90048 *>(selector.filterEditor())->listView();
}

QStringList rowTexts(const QAbstractItemModel &model)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
        texts << model.index(row, 0).data().toString();
    return texts;
}

} // namespace

// The filter selector base, the menu selector over a folder and the base of
// the point-settings selectors.
class tst_FilterSelectors : public WidgetTest
{
    Q_OBJECT

private slots:
    void menuListsOnlyDollarSubdirectories()
    {
        QTemporaryDir root;
        QVERIFY(root.isValid());
        QDir dir(root.path());
        // Created out of order, so the sorted result cannot come from the order of creation. A
        // folder named "$" alone is listed too: without its dollar the text is empty, and it sorts
        // first.
        for (const char *name : {"$Beta", "$Alpha", "Plain", "$"})
            QVERIFY(dir.mkdir(QString::fromLatin1(name)));
        QFile file(dir.filePath(QStringLiteral("$File")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        // The file and this link both start with a dollar but must not be listed, which leaves
        // three rows.
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("$Alpha")), dir.filePath(QStringLiteral("$Linked"))));
        QButtonGroup group;
        MenuFilterSelector selector(&group, 0, nullptr);
        selector.setPath(root.path());
        // Watches the model from before it is filled until after the reload and turns a breach of
        // the model rules into a test failure. The tester wants a non-const pointer, hence the
        // cast.
        QAbstractItemModelTester tester(const_cast<QStandardItemModel *>(&selector.model()),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QListView *list = listOf(selector);
        QCOMPARE(selector.filterEditor()->objectName(), QStringLiteral("MenuFilterSelector::m_filterEditor"));
        QCOMPARE(rowTexts(selector.model()), (QStringList{"", "Alpha", "Beta"}));
        // The row's text drops the dollar, while PathRole keeps the full path with it.
        QCOMPARE(selector.model().index(1, 0).data(MenuFilterSelector::PathRole).toString(),
                 dir.absoluteFilePath(QStringLiteral("$Alpha")));
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(!selector.usesScrollButtons());

        // A new folder appears after a reload only.
        QVERIFY(dir.mkdir(QStringLiteral("$Gamma")));
        QCOMPARE(selector.model().rowCount(), 3);
        selector.reloadEditor();
        QCOMPARE(rowTexts(selector.model()), (QStringList{"", "Alpha", "Beta", "Gamma"}));
    }

    void menuWithoutAFolderIsEmpty()
    {
        QButtonGroup group;
        MenuFilterSelector selector(&group, 2, nullptr);
        selector.setPath(QStringLiteral("/no/such/folder"));
        selector.filterEditor();
        // A path that does not exist acts like an empty folder: no rows and no selected value.
        QCOMPARE(selector.model().rowCount(), 0);
        QCOMPARE(selector.selectedValue(), QString());
    }

    void menuLabelByKind_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("label");
        QTest::newRow("project") << 0 << "_PROJECT_FILTERBTN";
        QTest::newRow("panel") << 1 << "_PANEL_FILTERBTN";
        QTest::newRow("tesk") << 2 << "_TESK_FILTERBTN";
        // A kind without a label of its own still gets a button that is checkable and belongs to
        // the group.
        QTest::newRow("other") << 7 << "";
    }

    void menuLabelByKind()
    {
        QFETCH(int, kind);
        QFETCH(QString, label);
        QButtonGroup group;
        MenuFilterSelector selector(&group, kind, nullptr);
        QCOMPARE(buttonOf(selector)->buttonLabel(), label);
        QVERIFY(buttonOf(selector)->isCheckable());
        QVERIFY(group.buttons().contains(buttonOf(selector)));
    }

    void menuChoiceAndReset()
    {
        QTemporaryDir root;
        QDir(root.path()).mkdir(QStringLiteral("$Site A"));
        QDir(root.path()).mkdir(QStringLiteral("$Site B"));
        // Drives the list's scroller, which passes a tap on as a click.
        FakeClock clock;
        QButtonGroup group;
        MenuFilterSelector selector(&group, 0, nullptr);
        selector.setPath(root.path());
        QSignalSpy values(&selector, &FilterSelector::valueChanged);

        // Before the editor exists a reset only clears the button.
        buttonOf(selector)->setButtonValue(QStringLiteral("Old"));
        selector.reset(true);
        QVERIFY(!buttonOf(selector)->isEnabled());
        QCOMPARE(selector.selectedText(), QString());
        QCOMPARE(values.count(), 0);

        QListView *list = listOf(selector);
        // A click that leaves nothing selected keeps the text on the button.
        buttonOf(selector)->setButtonValue(QStringLiteral("Kept"));
        selector.itemClicked(QModelIndex());
        QCOMPARE(selector.selectedText(), QStringLiteral("Kept"));
        // takeFirst() removes the report it reads, so each later check sees the next one.
        QCOMPARE(values.takeFirst().first().toInt(), 0);

        // Rows count from 0 in name order, so row 1 is "$Site B".
        ListTap::tapRow(clock, list, 1);
        QCOMPARE(selector.selectedText(), QStringLiteral("Site B"));
        QCOMPARE(selector.selectedValue(), QDir(root.path()).absoluteFilePath(QStringLiteral("$Site B")));
        QCOMPARE(values.takeFirst().first().toInt(), 1);

        selector.reset(false);
        QVERIFY(buttonOf(selector)->isEnabled());
        QCOMPARE(selector.selectedValue(), QString());
        // With the editor built, a reset reports a count of 0; the reset before it existed
        // reported nothing.
        QCOMPARE(values.takeFirst().first().toInt(), 0);
    }

    void activateAndDeactivate()
    {
        QButtonGroup group;
        MenuFilterSelector first(&group, 0, nullptr);
        QSignalSpy activated(&first, &FilterSelector::activated);
        first.activate();
        QVERIFY(buttonOf(first)->isChecked());
        // Activation by the program raises the signal just as the mouse click below does, which
        // brings the count to 2.
        QCOMPARE(activated.count(), 1);
        first.deactivate();
        QVERIFY(!buttonOf(first)->isChecked());
        // An exclusive group does not let its checked button be unchecked, so deactivate() has to
        // get round that. This check makes sure the group is exclusive again afterwards.
        QVERIFY(group.exclusive());
        QTest::mouseClick(buttonOf(first), Qt::LeftButton);
        QCOMPARE(activated.count(), 2);
    }

    void deletedEditorIsBuiltAfresh()
    {
        QButtonGroup group;
        MenuFilterSelector selector(&group, 0, nullptr);
        QPointer<QWidget> editor = selector.filterEditor();
        QCOMPARE(selector.filterEditor(), editor.data());
        // Stands for a page that destroys its widgets while the selector lives on. The selector
        // has to notice, or the next call would return a dangling pointer.
        delete editor.data();
        QVERIFY(!editor);
        QWidget *again = selector.filterEditor();
        QVERIFY(again);
        QCOMPARE(again->objectName(), QStringLiteral("MenuFilterSelector::m_filterEditor"));
    }

    void scrollSignalsReachTheEditor()
    {
        QButtonGroup group;
        RowsSelector selector(&group, 3);
        // There is no editor yet, so this call merely has to return.
        selector.scrollToRow(1);
        auto *list = qobject_cast<AUK_90048 *>(selector.filterEditor());
        QSignalSpy down(list, &AUK_90048::scrollDownButtonHeld);
        QSignalSpy atEnd(&selector, &FilterSelector::scrollBarAtEnd);
        // Key signals go from the selector to its list; position reports come back the other way.
        emit selector.scrollDownButtonHeld();
        QCOMPARE(down.count(), 1);
        emit list->scrollBarAtEnd(true);
        QCOMPARE(atEnd.count(), 1);
        QVERIFY(atEnd.first().first().toBool());
    }

    void basicListStyle()
    {
        QButtonGroup group;
        RowsSelector selector(&group, 2);
        auto *list = qobject_cast<AUK_90048 *>(selector.filterEditor());
        QCOMPARE(list->delegateHeight(), 65);
        QVERIFY(!list->delegateCheckedImage().isNull());
        QCOMPARE(list->listView()->selectionMode(), QAbstractItemView::SingleSelection);
        QVERIFY(selector.usesScrollButtons());
    }

    // A row is picked only when there is exactly one: both 0 and 2 rows leave the choice to the
    // user.
    void autoSelectSingleItem_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("chosen");
        QTest::newRow("no rows") << 0 << QStringList{};
        QTest::newRow("one row") << 1 << QStringList{"Row 0"};
        QTest::newRow("two rows") << 2 << QStringList{};
    }

    void autoSelectSingleItem()
    {
        QFETCH(int, rows);
        QFETCH(QStringList, chosen);
        QButtonGroup group;
        RowsSelector selector(&group, rows);
        // Without an editor there is no list to select in, so even a single row must not produce a
        // click.
        selector.autoSelectSingleItem();
        QVERIFY(selector.clicks.isEmpty());
        selector.filterEditor();
        selector.autoSelectSingleItem();
        QCOMPARE(selector.chosen, chosen);
        QCOMPARE(selector.clicks.size(), chosen.size());
        // The automatic choice hands over an invalid index, so handlers have to read the
        // selection.
        if (!selector.clicks.isEmpty())
            QVERIFY(!selector.clicks.first().isValid());
    }

    void basicResetEmitsNothing()
    {
        RowsSelector selector(nullptr, 2);
        QSignalSpy values(&selector, &FilterSelector::valueChanged);
        QListView *list = listOf(selector);
        // Selects a row first, so that the empty selection after reset() is the work of the reset.
        list->setCurrentIndex(list->model()->index(1, 0));
        selector.reset(true);
        QVERIFY(list->selectionModel()->selectedIndexes().isEmpty());
        QVERIFY(!selector.filterButton()->isEnabled());
        QCOMPARE(values.count(), 0);
        // Without a group the button still toggles.
        selector.filterButton()->setEnabled(true);
        selector.activate();
        QVERIFY(selector.filterButton()->isChecked());
        selector.deactivate();
        QVERIFY(!selector.filterButton()->isChecked());
    }
};

QTEST_MAIN(tst_FilterSelectors)
#include "tst_filterselectors.moc"
