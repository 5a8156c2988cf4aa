/*
 * Checks the two walk-test selectors by tapping rows and reading the result from the button, the
 * signals and the filter model. The type selector writes its choice to a FilterModel, while the
 * multi-sensor selector is built without one and is asked for its mode directly. The model and the
 * button group are members used by several tests, so init() puts the model's walk-test fields back
 * before each row. The screenshot test uses a page with its own model and group instead.
 */
#include "FakeClock.h"
#include "PageUnderPopups.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "listscreens/WalkTestSelectors.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The walk-test type and multi-sensor selectors: their rows, the choice
// written to the filter model and read back, and their resets.
class tst_WalkTestSelectors : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the lists' scrollers, which pass a tap on as a click.
    std::unique_ptr<FakeClock> m_clock;

    // Declared ahead of the tests' local selectors in lifetime: the group and the model outlive
    // each selector that is given a pointer to them.
    QButtonGroup m_group;
    FilterModel m_filters{nullptr, false};

private slots:
    void init()
    {
        // There is no cleanup() here, so the old clock is still alive. Without this reset the
        // assignment below would build the new clock before destroying the old one.
        m_clock.reset();
        m_clock = std::make_unique<FakeClock>();
        // Neither -1 nor 17 is written by a row of the type selector, so a test can tell an
        // untouched model from a chosen one.
        m_filters.walkTestTypeBit = -1;
        m_filters.walkTestDeviceClass = 17;
    }

    void typeRowsWithAndWithoutSounders()
    {
        TypeSelector selector(&m_filters, &m_group, nullptr);
        QAbstractItemModel *rows = listOf(&selector)->model();
        // The tester watches the model through the refills below and reports broken row
        // bookkeeping as a test failure.
        QAbstractItemModelTester tester(rows, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rows->rowCount(), 5);
        QCOMPARE(rows->index(4, 0).data().toString(), QStringLiteral("_TYPE_SOUNDERS_LISTITEM"));
        selector.setShowSounders(false);
        QCOMPARE(rows->rowCount(), 4);
        // The spy starts after the first real change, so it counts just the repeated false, which
        // must not refill the list, and the switch back to true, which must do so once.
        QSignalSpy refills(rows, &QAbstractItemModel::modelReset);
        selector.setShowSounders(false);
        QCOMPARE(refills.size(), 0);
        selector.setShowSounders(true);
        QCOMPARE(refills.size(), 1);
        QCOMPARE(rows->rowCount(), 5);
    }

    // Neither number identifies a row alone: the first three share type bit 0, and inputs and
    // alarm inputs share device class 1. Only the pair, such as 4 and 1 for alarm inputs, is
    // unique.
    void typeChoiceWritesTheModel_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("typeBit");
        QTest::addColumn<int>("deviceClass");
        QTest::addColumn<QString>("text");
        QTest::newRow("inputs") << 0 << 0 << 1 << "_TYPE_INPUT_LISTITEM";
        QTest::newRow("detectors") << 1 << 0 << 4 << "_TYPE_DETECTORS_LISTITEM";
        QTest::newRow("call points") << 2 << 0 << 3 << "_TYPE_CALLPOINTS_LISTITEM";
        QTest::newRow("alarm inputs") << 3 << 4 << 1 << "_TYPE_ALARM_INPUTS_LISTITEM";
        QTest::newRow("sounders") << 4 << 8 << 2 << "_TYPE_SOUNDERS_LISTITEM";
    }

    void typeChoiceWritesTheModel()
    {
        QFETCH(int, row);
        QFETCH(int, typeBit);
        QFETCH(int, deviceClass);
        QFETCH(QString, text);
        TypeSelector selector(&m_filters, &m_group, nullptr);
        // Before a tap the selector answers with what the model holds, here the values from
        // init().
        QCOMPARE(selector.selectedDirection(), 17);
        QCOMPARE(selector.selectedTypeBit(), -1);
        QSignalSpy counts(&selector, &FilterSelector::valueChanged);
        QSignalSpy rows(&selector, &TypeSelector::itemSelected);
        tapRow(&selector, row);
        QCOMPARE(m_filters.walkTestTypeBit, typeBit);
        QCOMPARE(m_filters.walkTestDeviceClass, deviceClass);
        QCOMPARE(selector.selectedTypeBit(), typeBit);
        QCOMPARE(selector.selectedDirection(), deviceClass);
        QCOMPARE(buttonOf(&selector)->buttonValue(), text);
        QCOMPARE(counts.size(), 1);
        // valueChanged carries the number of chosen rows, whereas itemSelected below carries the
        // row index.
        QCOMPARE(counts.last().at(0).toInt(), 1);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows.last().at(0).toInt(), row);
    }

    void nothingChosenBeforeTheEditor()
    {
        TypeSelector types(&m_filters, &m_group, nullptr);
        MultiSensorSelector modes(&m_group, nullptr);
        QCOMPARE(types.selectedDirection(), 17);
        QCOMPARE(types.selectedTypeBit(), -1);
        // The modes run from 0 to 2, so 3 is the answer for no choice.
        QCOMPARE(modes.selectedMode(), 3);
        QVERIFY(types.usesScrollButtons());
        QVERIFY(!modes.usesScrollButtons());
    }

    void firstModeChosenByTheScreen()
    {
        MultiSensorSelector selector(&m_group, nullptr);
        QAbstractItemModelTester tester(listOf(&selector)->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(rowValues(&selector, MultiSensorSelector::ModeRole), (QList<uint>{0, 1, 2}));
        QCOMPARE(selector.selectedMode(), 3);
        QSignalSpy counts(&selector, &FilterSelector::valueChanged);
        // Choosing from code has to update the button and report a count of 1 without a tap.
        selector.selectFirstItem();
        QCOMPARE(buttonOf(&selector)->buttonValue(), QStringLiteral("_MSENSOR_PART_LISTITEM"));
        QCOMPARE(counts.size(), 1);
        QCOMPARE(counts.last().at(0).toInt(), 1);
        QCOMPARE(selector.selectedMode(), 0);
        tapRow(&selector, 2);
        QCOMPARE(selector.selectedMode(), 2);
    }

    void resetsOnlyTheModesReport_data()
    {
        QTest::addColumn<bool>("modes");
        QTest::addColumn<int>("reports");
        QTest::newRow("type") << false << 0;
        QTest::newRow("multi-sensor") << true << 1;
    }

    // Both selectors must clear their selection and blank and disable the button on reset(true),
    // but only the multi-sensor one announces the new count of 0.
    void resetsOnlyTheModesReport()
    {
        QFETCH(bool, modes);
        QFETCH(int, reports);
        TypeSelector types(&m_filters, &m_group, nullptr);
        MultiSensorSelector sensors(&m_group, nullptr);
        // The cast gives both branches of the conditional a common pointer type; the two selector
        // classes alone would not convert to each other.
        FilterSelector *selector = modes ? static_cast<FilterSelector *>(&sensors) : &types;
        tapRow(selector, 1);
        // Attached after the tap, so that the signal for choosing the row is not counted as a
        // report of the reset.
        QSignalSpy counts(selector, &FilterSelector::valueChanged);
        selector->reset(true);
        QCOMPARE(counts.size(), reports);
        // The guard is needed because last() must not be called on an empty list, which is the
        // case for the type selector.
        if (reports)
            QCOMPARE(counts.last().at(0).toInt(), 0);
        QCOMPARE(selectedRows(selector), QList<int>());
        QVERIFY(!buttonOf(selector)->isEnabled());
        // Row 1 of the type selector wrote device class 4, and that stays after the reset. The
        // multi-sensor run never touches the model, so the 17 from init() is still there.
        QCOMPARE(buttonOf(selector)->buttonValue(), QString());
        // The type selector leaves the filter model as chosen.
        QCOMPARE(m_filters.walkTestDeviceClass, modes ? 17 : 4);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("modes");
        QTest::newRow("TypeSelector") << false;
        QTest::newRow("MultiSensorSelector") << true;
    }

    // Both rows choose a type first, so the multi-sensor picture shows that choice too. The clock
    // is moved by hand after each stage to let timed work happen before the picture is taken.
    void screenshots()
    {
        QFETCH(bool, modes);
        // The texts are loaded before the widgets are built, and a failed load stops the test
        // rather than producing pictures with raw text keys.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        FakeClock &clock = *m_clock;
        PageUnderPopups stack(window());
        QPointer<SelectorScreen> page = new SelectorScreen;
        auto *types = new TypeSelector(&page->filters, page->buttonGroup(), page);
        auto *sensors = new MultiSensorSelector(page->buttonGroup(), page);
        page->addFilterSelector(types);
        page->addFilterSelector(sensors);
        PageStack::instance()->push(page);
        clock.advance(1);
        types->activate();
        tapRow(types, 1);
        clock.advance(1);
        if (modes) {
            sensors->activate();
            sensors->selectFirstItem();
            clock.advance(1);
        }
        page->dressForReview(QStringLiteral("Walk test"));
        QVERIFY2(WidgetShot::textProblems(page).isEmpty(), qPrintable(WidgetShot::textProblems(page)));
        // The row name becomes the picture's name, so renaming a data row renames its picture.
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_WalkTestSelectors)
#include "tst_walktestselectors.moc"
