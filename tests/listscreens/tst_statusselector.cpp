/*
 * Checks how taps on the rows of a status list become a bit mask in the filter model, a text on
 * the selector's button and a signal with the number of chosen rows. Each row stands for a kind,
 * and the kind's number is the bit it sets. Optional rows and the check box must be asked for
 * before the editor is first requested, because that request builds it. The check box reports
 * through a signal of its own and leaves mask and count alone. A last test renders the selector on
 * a page and checks its texts.
 */
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "listscreens/StatusSelector.h"
#include "widgets/AUK_90003.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// A selector on its own filter model, its optional rows chosen before the
// editor is built.
struct StatusRig
{
    QButtonGroup group;
    FilterModel filters{nullptr, false};
    StatusSelector selector{&filters, &group, nullptr};

    StatusRig(bool allRows, bool checkBox)
    {
        // The test and information flags together add three rows, kinds 2, 0 and 3, to the six
        // that are there without them.
        selector.setShowTestItem(allRows);
        selector.setShowInformationItem(allRows);
        selector.setShowUnrestoredCheckBox(checkBox);
    }
    // Asking for the editor builds it if need be, so this must come after the flags. Null means
    // that no check box was made.
    AUK_90003 *checkBox() { return selector.filterEditor()->findChild<AUK_90003 *>(); }
};

void tapAll(FilterSelector *selector)
{
    // Each tap toggles one row of a multi-selection list, so the rows tapped before stay chosen.
    for (int row = 0; row < listOf(selector)->model()->rowCount(); ++row)
        tapRow(selector, row);
}

} // namespace

// The status selector: its rows, the mask it writes, the button text and
// the unrestored check box.
class tst_StatusSelector : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

private slots:
    void init()
    {
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
    }

    void maskOfEveryRow_data()
    {
        QTest::addColumn<bool>("allRows");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("mask");
        // A row sets the bit of its kind: kinds 8, 7, 6, 5, 4 and 1 give 0x100 + 0x80 + 0x40 +
        // 0x20 + 0x10 + 0x02 = 0x1F2. Kinds 0, 2 and 3 add 0x0D, which makes 0x1FF.
        QTest::newRow("always present") << false << 6 << 0x01F2;
        QTest::newRow("all nine") << true << 9 << 0x01FF;
    }

    void maskOfEveryRow()
    {
        QFETCH(bool, allRows);
        QFETCH(int, rows);
        QFETCH(int, mask);
        StatusRig rig(allRows, false);
        QListView *list = listOf(&rig.selector);
        // The tester watches the model while the rows are tapped and reports a breach of the item
        // model rules as a test failure.
        QAbstractItemModelTester tester(list->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(list->model()->rowCount(), rows);
        QCOMPARE(list->selectionMode(), QAbstractItemView::MultiSelection);
        QSignalSpy counts(&rig.selector, &FilterSelector::valueChanged);
        tapAll(&rig.selector);
        QCOMPARE(int(rig.filters.statusMask), mask);
        QCOMPARE(counts.last().at(0).toInt(), rows);
    }

    void rowsInTheirOrder()
    {
        StatusRig rig(true, false);
        QCOMPARE(rowValues(&rig.selector, StatusSelector::StatusKindRole), (QList<uint>{8, 4, 6, 1, 2, 5, 7, 0, 3}));
        StatusRig shortList(false, false);
        QCOMPARE(rowValues(&shortList.selector, StatusSelector::StatusKindRole), (QList<uint>{8, 4, 6, 1, 5, 7}));
    }

    void oneRowTwoRowsAndNone()
    {
        StatusRig rig(false, false);
        AUK_90008 *button = buttonOf(&rig.selector);
        QSignalSpy counts(&rig.selector, &FilterSelector::valueChanged);
        tapRow(&rig.selector, 1);
        // One choice is shown by its name, several by their number. No English texts are loaded
        // here, so the text keys themselves appear.
        QCOMPARE(button->buttonValue(), QStringLiteral("_STATUS_FAULTS_LISTITEM"));
        QCOMPARE(int(rig.filters.statusMask), 1 << 4);
        tapRow(&rig.selector, 0);
        QCOMPARE(button->buttonValue(), QStringLiteral("2 _STATUS_SELECTED_SELTEXT"));
        QCOMPARE(button->buttonCounter(), QString());
        // Row 1 holds kind 4 and row 0 holds kind 8, so the mask is 16 + 256 = 272.
        QCOMPARE(int(rig.filters.statusMask), (1 << 4) | (1 << 8));
        tapRow(&rig.selector, 1);
        tapRow(&rig.selector, 0);
        QCOMPARE(int(rig.filters.statusMask), 0);
        QCOMPARE(counts.last().at(0).toInt(), 0);
        QCOMPARE(button->buttonValue(), QString());
    }

    void resetClearsTheChoice()
    {
        StatusRig rig(false, false);
        tapRow(&rig.selector, 2);
        // The spy starts after the tap, whose count of 1 would otherwise fail the loop. A reset
        // may send several signals, but each must carry 0, and the check for an empty spy keeps
        // the loop from passing on nothing.
        QSignalSpy counts(&rig.selector, &FilterSelector::valueChanged);
        rig.selector.reset(true);
        QCOMPARE(int(rig.filters.statusMask), 0);
        QVERIFY(!counts.isEmpty());
        for (const QList<QVariant> &count : counts)
            QCOMPARE(count.at(0).toInt(), 0);
        QVERIFY(!buttonOf(&rig.selector)->isEnabled());
    }

    void withoutTheCheckBoxTheHeaderStaysEmpty()
    {
        StatusRig rig(true, false);
        QVERIFY(rig.checkBox() == nullptr);
        QVERIFY(qobject_cast<AUK_90048 *>(rig.selector.filterEditor())->headerWidget()->layout() == nullptr);
        QVERIFY(!rig.selector.isUnrestoredChecked());
    }

    void checkBoxClickIsNoSelection()
    {
        StatusRig rig(true, true);
        AUK_90003 *box = rig.checkBox();
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("_UNRESTORED_FILTER"));
        // Watched to show that a click on the box sends no row count.
        QSignalSpy counts(&rig.selector, &FilterSelector::valueChanged);
        QSignalSpy unrestored(&rig.selector, &StatusSelector::unRestoredCheckBoxActivated);
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(unrestored.size(), 1);
        QCOMPARE(unrestored.last().at(0).toBool(), true);
        QVERIFY(rig.selector.isUnrestoredChecked());
        QTest::mouseClick(box, Qt::LeftButton);
        QCOMPARE(unrestored.last().at(0).toBool(), false);
        QVERIFY(!rig.selector.isUnrestoredChecked());
        QCOMPARE(counts.size(), 0);
        QCOMPARE(int(rig.filters.statusMask), 0);
    }

    void flagsAfterTheEditorChangeNothing()
    {
        StatusRig rig(false, false);
        // This call builds the editor and fixes its rows and header, so the three flags that
        // follow come too late.
        rig.selector.filterEditor();
        rig.selector.setShowTestItem(true);
        rig.selector.setShowInformationItem(true);
        rig.selector.setShowUnrestoredCheckBox(true);
        QCOMPARE(listOf(&rig.selector)->model()->rowCount(), 6);
        QVERIFY(rig.checkBox() == nullptr);
        QVERIFY(!rig.selector.isUnrestoredChecked());
    }

    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        FakeClock &clock = *m_clock;
        PageUnderPopups stack(window());
        QPointer<SelectorScreen> page = new SelectorScreen;
        auto *selector = new StatusSelector(&page->filters, page->buttonGroup(), page);
        selector->setShowTestItem(true);
        selector->setShowInformationItem(true);
        selector->setShowUnrestoredCheckBox(true);
        page->addFilterSelector(selector);
        PageStack::instance()->push(page);
        clock.advance(1);
        selector->activate();
        tapRow(selector, 0);
        tapRow(selector, 1);
        clock.advance(1);
        page->dressForReview(QStringLiteral("Event log by status"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QStringLiteral("StatusSelector")));
    }
};

QTEST_MAIN(tst_StatusSelector)
#include "tst_statusselector.moc"
