/*
 * Checks the viewers that pair a button with a card view and, for some states, a row of radios
 * that filters the list. A viewer starts without parents for its widgets; a host may then take in
 * the button and the view, while the radios stay the viewer's own. The GUI mode and the acceptance
 * setting live in singletons, so init puts both back before each test, and a test that needs other
 * values sets them before it builds its viewer. Most tests then click radios and read back the
 * filter value and the number of change signals. Others cover the layout, the order of destruction
 * and the rendered look.
 */
#include "FakeClock.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/DisablementsViewer.h"
#include "listscreens/FaultsViewer.h"
#include "listscreens/FireWarningsViewer.h"
#include "listscreens/ForcedOutputsViewer.h"
#include "listscreens/RadioRow.h"
#include "listscreens/SystemStatusViewerIsolatedForced.h"
#include "listscreens/TestSummaryViewer.h"
#include "session/SystemState.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90057.h"
#include "widgets/FaultsListDelegate.h"
#include "widgets/PaletteRepository.h"
#include "widgets/SystemStatusListDelegate.h"

#include <QButtonGroup>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

// Names the viewer class a data row asks for. It travels through the test tables as a column
// value, and makeViewer turns it into an object.
enum Kind { Disablements, Faults, FireWarnings, ForcedOutputs, TestSummary, IsolatedForced };

// The viewer gets no parent, so the returned pointer is its one owner. The group may be null for
// tests that need no exclusive choice between viewers. TestSummary leaves the switch and is built
// by the last line, which also gives the function a return value on every path.
std::unique_ptr<EventsSummaryViewer> makeViewer(Kind kind, QButtonGroup *group)
{
    const QString text = QStringLiteral("Events");
    switch (kind) {
    case Disablements:
        return std::make_unique<DisablementsViewer>(text, group, nullptr);
    case Faults:
        return std::make_unique<FaultsViewer>(text, group, nullptr);
    case FireWarnings:
        return std::make_unique<FireWarningsViewer>(text, group, nullptr);
    case ForcedOutputs:
        return std::make_unique<ForcedOutputsViewer>(text, group, nullptr);
    case IsolatedForced:
        return std::make_unique<SystemStatusViewerIsolatedForced>(text, group, nullptr);
    case TestSummary:
        break;
    }
    return std::make_unique<TestSummaryViewer>(text, group, nullptr);
}

// The mode is kept in a singleton and outlives the test that sets it. A call with the mode already
// in force returns before anything is written.
void setGuiMode(int mode)
{
    // Each write is also sent to the front panel, which no test runs.
    if (SystemState::instance()->guiMode() == mode)
        return;
    // Only the mode is filled in; the other fields go out with the values a default-constructed
    // configuration has.
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    SystemState::instance()->writeEepromConfiguration(configuration);
}

// Null if the view is of another class or has already been deleted, since qobject_cast passes a
// null pointer through.
AUK_90022 *cardViewOf(const StatusViewer &viewer)
{
    return qobject_cast<AUK_90022 *>(viewer.eventViewer());
}

// The view itself must still exist, because it is dereferenced here. Null means that the viewer
// has no row, as for the disablements viewer in mode 2.
RadioRow *rowOf(const StatusViewer &viewer)
{
    return viewer.eventViewer()->findChild<RadioRow *>(QStringLiteral("radioRow"));
}

// The object names of the radios the row shows, left to right.
QStringList shownRadios(const StatusViewer &viewer)
{
    const RadioRow *row = rowOf(viewer);
    // A missing row and a row with all its radios hidden give the same empty list. A test that
    // must tell them apart asks rowOf.
    if (!row)
        return {};
    QList<AUK_90003 *> radios = row->findChildren<AUK_90003 *>();
    // Sorted by position, so that the names are compared in the order seen on screen rather than
    // in the order of creation.
    std::sort(radios.begin(), radios.end(), [](const AUK_90003 *a, const AUK_90003 *b) { return a->x() < b->x(); });
    QStringList names;
    for (const AUK_90003 *radio : radios) {
        // isVisibleTo asks whether the radio would show if the row did. It therefore works on
        // viewers that are never shown, where isVisible would be false for every radio.
        if (radio->isVisibleTo(row))
            names << radio->objectName();
    }
    return names;
}

// Looks inside the view first, where a hidden radio is found as well, and then among the widgets
// without a parent. Null if neither place has the name.
AUK_90003 *radio(const StatusViewer &viewer, const char *name)
{
    if (auto *placed = viewer.eventViewer()->findChild<AUK_90003 *>(QLatin1String(name)))
        return placed;
    // Radios left out of the row have no parent; the tests keep one viewer
    // alive when they look for those.
    for (QWidget *top : QApplication::topLevelWidgets()) {
        // topLevelWidgets also lists hidden widgets without a parent, so a radio left out of the
        // row is found although it never appears. Names such as allRadio occur in several viewers,
        // and the first match wins.
        auto *loose = qobject_cast<AUK_90003 *>(top);
        if (loose && loose->objectName() == QLatin1String(name))
            return loose;
    }
    return nullptr;
}

// A page that takes in viewers as a multi-list screen does: the button into
// its column, the view into its stack, the view of the activated viewer
// shown.
class ViewerHost final : public QWidget
{
public:
    explicit ViewerHost(QWidget *parent)
        : QWidget(parent)
        , m_column(new QWidget(this))
        , m_columnLayout(new QVBoxLayout(m_column))
        , m_stack(new QStackedWidget(this))
    {
        resize(640, 386);
        setAutoFillBackground(true);
        QPalette shade = palette();
        shade.setColor(QPalette::Window, PaletteRepository::darkGrey());
        setPalette(shade);
        m_column->setGeometry(0, 38, 186, 342);
        m_columnLayout->setContentsMargins(0, 0, 0, 0);
        m_columnLayout->setSpacing(0);
        // This stretch stays the last item of the column and pushes the buttons to the top.
        m_columnLayout->addStretch();
        m_stack->setGeometry(188, 38, 446, 346);
    }

    // Placing the widgets gives them parents inside this host, so they are deleted with it. The
    // viewer object itself is not taken over and may go before or after the host.
    void add(StatusViewer *viewer)
    {
        // Inserted just before the stretch: with the stretch alone the count is 1 and the index 0,
        // and the next button goes to index 1.
        m_columnLayout->insertWidget(m_columnLayout->count() - 1, viewer->button());
        m_stack->addWidget(viewer->eventViewer());
        // The stack is the context object, so the connection ends with the stack as well as with
        // the viewer. Until a viewer is activated, the stack shows the view added first.
        QObject::connect(viewer, &StatusViewer::activated, m_stack,
                         [this, viewer] { m_stack->setCurrentWidget(viewer->eventViewer()); });
    }

    // Viewers take this group when they are built, so the host has to exist before them. As a
    // member it is destroyed before the child widgets, and QButtonGroup lets go of its buttons
    // when it is destroyed.
    QButtonGroup group;

private:
    QWidget *m_column;
    QVBoxLayout *m_columnLayout;
    QStackedWidget *m_stack;
};

// Appends one card's worth of data, each field under the role number it is read by. Only the event
// text differs between calls. The model takes ownership of the item.
void addEvent(QStandardItemModel &model, const QString &event)
{
    auto *item = new QStandardItem;
    item->setData(QStringLiteral("11/12/2026 09:42"), 56);
    item->setData(QStringLiteral("Zone 12"), 58);
    item->setData(QStringLiteral("L1 A005"), 62);
    item->setData(QStringLiteral("Boiler room"), 59);
    item->setData(QStringLiteral("Smoke detector"), 60);
    item->setData(event, 63);
    item->setData(QStringLiteral("Not accepted"), 73);
    item->setData(1, 33);
    model.appendRow(item);
}

} // namespace

// Lets a Kind be stored in a QVariant, which addColumn and QFETCH need. The macro specialises a Qt
// template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)

class tst_StatusViewers final : public WidgetTest
{
    Q_OBJECT

private slots:
    // Runs before each data row too. Without it a row that ends in mode 3 or with acceptance off
    // would change which radios the next viewer shows.
    void init()
    {
        setGuiMode(0);
        TeskGlobalConfig::instance()->setAlarmAckEnabled(true);
    }

    void cleanupTestCase()
    {
        setGuiMode(0);
        TeskGlobalConfig::instance()->setAlarmAckEnabled(false);
    }

    void button_isTheViewersExclusiveChoice()
    {
        FakeClock clock;
        QButtonGroup group;
        ForcedOutputsViewer first(QStringLiteral("Forced"), &group, nullptr);
        FireWarningsViewer second(QStringLiteral("Warnings"), &group, nullptr);
        AUK_90033 *button = first.button();
        QCOMPARE(button->buttonLabel(), QStringLiteral("Forced"));
        QVERIFY(button->isCheckable());
        QVERIFY(button->autoExclusive());
        // The constructors put the buttons into the group themselves, in the order in which the
        // viewers were built.
        QCOMPARE(group.buttons(), (QList<QAbstractButton *>{first.button(), second.button()}));
        QCOMPARE(first.value(), 1);
        QCOMPARE(second.value(), 0);

        QSignalSpy firstActivated(&first, &StatusViewer::activated);
        QSignalSpy secondActivated(&second, &StatusViewer::activated);
        first.activate();
        QVERIFY(button->isChecked());
        QCOMPARE(firstActivated.size(), 1);
        QTest::mouseClick(second.button(), Qt::LeftButton);
        QCOMPARE(secondActivated.size(), 1);
        QVERIFY(second.button()->isChecked());
        QVERIFY(!button->isChecked());
        // The first viewer has lost its check, but losing it sends no activated signal, so its
        // count stays at 1.
        QCOMPARE(firstActivated.size(), 1);
    }

    void cardView_relaysItsSignalsAndTakesTheModel()
    {
        FakeClock clock;
        ForcedOutputsViewer viewer(QStringLiteral("Forced"), nullptr, nullptr);
        AUK_90022 *cardView = cardViewOf(viewer);
        QVERIFY(cardView);
        QSignalSpy scrolled(&viewer, &EventsSummaryViewer::listScrolled);
        QSignalSpy refresh(&viewer, &EventsSummaryViewer::refreshModel);
        // The signals are emitted on the card view directly, which tests the relay without any
        // scrolling. The arguments must arrive unchanged and in the same order.
        emit cardView->scrolledBetween(3, 5);
        emit cardView->refreshModel(7);
        QCOMPARE(scrolled.size(), 1);
        QCOMPARE(scrolled.at(0), (QVariantList{3, 5}));
        QCOMPARE(refresh.size(), 1);
        QCOMPARE(refresh.at(0).at(0).toInt(), 7);

        QStandardItemModel model;
        // A Qt view does not own its model or its delegate, so both can live on the stack here.
        FaultsListDelegate delegate(false, false);
        viewer.setModel(&model, &delegate, true);
        QCOMPARE(cardView->listView()->model(), &model);
        QCOMPARE(cardView->listView()->itemDelegate(), &delegate);
        addEvent(model, QStringLiteral("Forced on"));
        QCOMPARE(cardView->itemCount(), 1);
        // After this the model grows to two rows, but the card view no longer hears of it and its
        // total stays at 1.
        viewer.disconnectModel(&model);
        addEvent(model, QStringLiteral("Forced on"));
        QCOMPARE(cardView->totalCount(), 1);
    }

    void radiosByGuiMode_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<QStringList>("radios");
        const QStringList disablements{"pointsRadio", "zonesRadio"};
        const QStringList faults{"allRadio", "acceptedRadio", "unacceptedRadio"};
        const QStringList warnings{"allRadio", "preAlarmRadio"};
        const QStringList forced{"allRadio", "onRadio", "p1Radio", "p2Radio"};
        // Six kinds in four modes give 24 rows. Disablements, faults and fire warnings show radios
        // in modes 0 and 1 only, while forced outputs and the isolated and forced viewer show
        // theirs in all four.
        for (int mode : {0, 1, 2, 3}) {
            const bool linked = mode < 2;
            const QByteArray tag = "mode " + QByteArray::number(mode) + ": ";
            QTest::newRow(tag + "disablements") << Disablements << mode << (linked ? disablements : QStringList());
            QTest::newRow(tag + "faults") << Faults << mode << (linked ? faults : QStringList());
            QTest::newRow(tag + "fire warnings") << FireWarnings << mode << (linked ? warnings : QStringList());
            QTest::newRow(tag + "forced outputs") << ForcedOutputs << mode << forced;
            QTest::newRow(tag + "isolated and forced")
                << IsolatedForced << mode << QStringList{"activeRadio", "disabledRadio", "forcedRadio"};
            // Shown only with the summary cards.
            QTest::newRow(tag + "tests") << TestSummary << mode << QStringList();
        }
    }

    void radiosByGuiMode()
    {
        QFETCH(Kind, kind);
        QFETCH(int, guiMode);
        QFETCH(QStringList, radios);
        FakeClock clock;
        // The mode is set first, so that the viewer is built under it. A change of mode during a
        // viewer's life is not covered.
        setGuiMode(guiMode);
        const std::unique_ptr<EventsSummaryViewer> viewer = makeViewer(kind, nullptr);
        QCOMPARE(shownRadios(*viewer), radios);
    }

    void radioRow_sitsInTheHeaderBandInMemberOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("disablements") << Disablements;
        QTest::newRow("faults") << Faults;
        QTest::newRow("fire warnings") << FireWarnings;
        QTest::newRow("forced outputs") << ForcedOutputs;
        QTest::newRow("tests") << TestSummary;
        QTest::newRow("isolated and forced") << IsolatedForced;
    }

    void radioRow_sitsInTheHeaderBandInMemberOrder()
    {
        QFETCH(Kind, kind);
        FakeClock clock;
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        const std::unique_ptr<EventsSummaryViewer> viewer = makeViewer(kind, nullptr);
        // The test viewer's radios are hidden until the summary is shown, so it is switched over
        // before anything is measured.
        if (auto *tests = qobject_cast<TestSummaryViewer *>(viewer.get()))
            tests->showSummary(true);
        QWidget *cardView = viewer->eventViewer();
        // setParent hides a widget, so show has to follow it.
        cardView->setParent(window());
        cardView->show();
        RadioRow *row = rowOf(*viewer);
        QVERIFY(row);
        QCOMPARE(row->parentWidget(), cardView);
        QCOMPARE(row->geometry(), QRect(8, 5, 326, 44));
        QCOMPARE(row->layout()->spacing(), 4);
        const QRect counter = cardView->findChild<QLabel *>(QStringLiteral("counter"))->geometry();
        QList<AUK_90003 *> radios = row->findChildren<AUK_90003 *>();
        QVERIFY(radios.size() >= 2);
        // Starts at -1 so that a first radio at x = 0 still passes the test for a growing
        // position.
        int left = -1;
        for (AUK_90003 *radio : radios) {
            // Member order is creation order, which findChildren keeps.
            QVERIFY2(radio->x() > left, qPrintable(radio->objectName()));
            left = radio->x();
            // Radio positions are relative to the row. Moving them by the row's own position, (8,
            // 5), makes x = 10 in the row x = 18 in the card view, ready for the comparison with
            // the counter.
            const QRect inCard = radio->geometry().translated(row->pos());
            QVERIFY2(QRect(QPoint(0, 0), row->size()).contains(radio->geometry()), qPrintable(radio->objectName()));
            QVERIFY2(!inCard.intersects(counter), qPrintable(radio->objectName()));
            QCOMPARE(radio->spacing(), 2);
            QVERIFY(radio->autoExclusive());
            QVERIFY(!radio->checkedImage().isNull());
            QVERIFY(!radio->notCheckedImage().isNull());
        }
        QVERIFY2(WidgetShot::textProblems(cardView).isEmpty(), qPrintable(WidgetShot::textProblems(cardView)));
        // White words on the dark header band.
        const QImage shot = WidgetShot::grab(cardView);
        // The first radio stands for the row. Ten pixels are cut off above and below and 34 on the
        // right, and more than two hundredths of what is left must be close to white.
        const QRect firstText = radios.first()->geometry().translated(row->pos()).adjusted(0, 10, -34, -10);
        QVERIFY(WidgetShot::fractionNear(shot, firstText, Qt::white, 40) > 0.02);
    }

    void faultsViewer_data()
    {
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<bool>("acceptance");
        QTest::addColumn<int>("radioCount");
        QTest::addColumn<int>("level");
        // The level is the one the radios choose, 2 being unaccepted and 0 all. With acceptance
        // off the radios go, but level 2 and the fixed counter stay. In modes 2 and 3 the viewer
        // starts at level 0 with a counter that is not fixed, even though acceptance is on.
        QTest::addColumn<bool>("fixedCounter");
        QTest::newRow("Ethernet") << 0 << true << 3 << 2 << true;
        QTest::newRow("Ethernet with backup") << 1 << true << 3 << 2 << true;
        QTest::newRow("acceptance disabled") << 0 << false << 0 << 2 << true;
        QTest::newRow("repeater 2") << 2 << true << 0 << 0 << false;
        QTest::newRow("repeater 3") << 3 << true << 0 << 0 << false;
    }

    void faultsViewer()
    {
        QFETCH(int, guiMode);
        QFETCH(bool, acceptance);
        QFETCH(int, radioCount);
        QFETCH(int, level);
        QFETCH(bool, fixedCounter);
        FakeClock clock;
        EnglishTexts english;
        setGuiMode(guiMode);
        // Set before the viewer is built, like the mode, because the radios are counted straight
        // after construction.
        TeskGlobalConfig::instance()->setAlarmAckEnabled(acceptance);
        FaultsViewer viewer(QStringLiteral("Faults"), nullptr, nullptr);
        QCOMPARE(shownRadios(viewer).size(), radioCount);
        QCOMPARE(viewer.faultsLevel(), level);
        QCOMPARE(cardViewOf(viewer)->fixedCounter(), fixedCounter);
        QCOMPARE(viewer.value(), 0);
        // The texts are set over the panel link, shown or not.
        const AUK_90003 *unaccepted = radio(viewer, "unacceptedRadio");
        QVERIFY(unaccepted);
        QCOMPARE(unaccepted->text(), guiMode < 2 ? QStringLiteral("Unaccepted") : QString());
    }

    void faultsViewer_radiosChooseTheLevel_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("level");
        QTest::newRow("all") << "allRadio" << 0;
        QTest::newRow("accepted") << "acceptedRadio" << 1;
        QTest::newRow("unaccepted") << "unacceptedRadio" << 2;
    }

    void faultsViewer_radiosChooseTheLevel()
    {
        QFETCH(QString, clicked);
        QFETCH(int, level);
        FakeClock clock;
        FaultsViewer viewer(QStringLiteral("Faults"), nullptr, nullptr);
        QSignalSpy changed(&viewer, &FaultsViewer::filterChanged);
        // In mode 0 the viewer starts at level 2, so a click on the unaccepted radio alone would
        // prove nothing. Going through all first gives 2, 0, 2 for that row. In the first row the
        // same radio is clicked twice, and the second click must count as well.
        QTest::mouseClick(radio(viewer, "allRadio"), Qt::LeftButton);
        QTest::mouseClick(radio(viewer, qPrintable(clicked)), Qt::LeftButton);
        QCOMPARE(viewer.faultsLevel(), level);
        QCOMPARE(changed.size(), 2);
    }

    void disablementsViewer_radiosChooseTheList()
    {
        FakeClock clock;
        DisablementsViewer viewer(QStringLiteral("Disablements"), nullptr, nullptr);
        QSignalSpy changed(&viewer, &DisablementsViewer::filterChanged);
        QVERIFY(radio(viewer, "pointsRadio")->isChecked());
        // The value tells which list is wanted: 1 for the points, 2 for the zones.
        QCOMPARE(viewer.value(), 1);
        QTest::mouseClick(radio(viewer, "zonesRadio"), Qt::LeftButton);
        QCOMPARE(viewer.value(), 2);
        QVERIFY(!radio(viewer, "pointsRadio")->isChecked());
        QTest::mouseClick(radio(viewer, "pointsRadio"), Qt::LeftButton);
        QCOMPARE(viewer.value(), 1);
        QCOMPARE(changed.size(), 2);
        // Asking for the points when they are already chosen must leave the value at 1.
        viewer.setZonesSelected(false);
        QCOMPARE(viewer.value(), 1);
        QVERIFY(viewer.pointsDelegate());
    }

    void disablementsViewer_setFilterMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("radios");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<int>("value");
        const QStringList both{"pointsRadio", "zonesRadio"};
        // Mode 0 offers both radios and falls back to the points. Modes 1 and 2 fix the list to
        // zones or points and show no radios, as there is nothing left to choose.
        QTest::newRow("both lists") << 0 << both << "pointsRadio" << 1;
        QTest::newRow("zones only") << 1 << QStringList() << "zonesRadio" << 2;
        QTest::newRow("points only") << 2 << QStringList() << "pointsRadio" << 1;
    }

    void disablementsViewer_setFilterMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, radios);
        QFETCH(QString, checked);
        QFETCH(int, value);
        FakeClock clock;
        DisablementsViewer viewer(QStringLiteral("Disablements"), nullptr, nullptr);
        // Start from the other list, so that the mode has something to change.
        QTest::mouseClick(radio(viewer, checked == QLatin1String("zonesRadio") ? "pointsRadio" : "zonesRadio"), Qt::LeftButton);
        // The spy starts after the preparing click, so the single signal expected below comes from
        // setFilterMode.
        QSignalSpy changed(&viewer, &DisablementsViewer::filterChanged);
        viewer.setFilterMode(mode);
        QCOMPARE(shownRadios(viewer), radios);
        QVERIFY(radio(viewer, qPrintable(checked))->isChecked());
        // The two flags add up as integers, and a sum of 1 means that exactly one radio is
        // checked, also when neither is on show.
        QCOMPARE(radio(viewer, "pointsRadio")->isChecked() + radio(viewer, "zonesRadio")->isChecked(), 1);
        QCOMPARE(viewer.value(), value);
        QCOMPARE(changed.size(), 1);
    }

    void disablementsViewer_onARepeaterKeepsItsRadiosOutOfSight_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("both lists") << 0;
        QTest::newRow("zones only") << 1;
    }

    void disablementsViewer_onARepeaterKeepsItsRadiosOutOfSight()
    {
        QFETCH(int, mode);
        FakeClock clock;
        setGuiMode(2);
        DisablementsViewer viewer(QStringLiteral("Disablements"), nullptr, nullptr);
        QSignalSpy changed(&viewer, &DisablementsViewer::filterChanged);
        viewer.setFilterMode(mode);
        // The host is told of the mode once, even though this viewer has no radios to show.
        QCOMPARE(changed.size(), 1);
        // Radios outside any row would open windows of their own.
        for (QWidget *top : QApplication::topLevelWidgets())
            QVERIFY2(!qobject_cast<AUK_90003 *>(top) || !top->isVisible(), qPrintable(top->objectName()));
        QVERIFY(!rowOf(viewer));
    }

    void forcedOutputsViewer_forcedFilter_data()
    {
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<int>("filter");
        QTest::newRow("all") << "allRadio" << 0;
        QTest::newRow("forced on") << "onRadio" << 1;
        QTest::newRow("first pattern") << "p1Radio" << 2;
        QTest::newRow("second pattern") << "p2Radio" << 3;
    }

    void forcedOutputsViewer_forcedFilter()
    {
        QFETCH(QString, clicked);
        QFETCH(int, filter);
        FakeClock clock;
        ForcedOutputsViewer viewer(QStringLiteral("Forced"), nullptr, nullptr);
        QCOMPARE(viewer.forcedFilter(), 0);
        QSignalSpy changed(&viewer, &ForcedOutputsViewer::filterChanged);
        // Starting from the last pattern makes each row a visible step: for the forced-on row the
        // filter goes 0, 3, 1. In the last row the second click falls on the checked radio and
        // still has to send a signal.
        QTest::mouseClick(radio(viewer, "p2Radio"), Qt::LeftButton);
        QTest::mouseClick(radio(viewer, qPrintable(clicked)), Qt::LeftButton);
        QCOMPARE(viewer.forcedFilter(), filter);
        QCOMPARE(changed.size(), 2);
    }

    // Every click tells the host, on the checked radio too; the active
    // points are the first choice.
    void isolatedForcedViewer_everyClickChangesTheFilter()
    {
        FakeClock clock;
        ViewerHost host(window());
        // Built after the host and so destroyed before it; the radios are members of the viewer
        // and are taken down while the row is still there.
        SystemStatusViewerIsolatedForced viewer(QStringLiteral("Fires"), &host.group, nullptr);
        host.add(&viewer);
        host.show();
        viewer.activate();
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        QVERIFY(viewer.active.isChecked());
        QSignalSpy changed(&viewer, &SystemStatusViewerIsolatedForced::filterChanged);
        // One fixed point near the top left corner serves all three radios. Without it mouseClick
        // would aim at the centre of each widget.
        const QPoint middle(8, 10);
        QTest::mouseClick(&viewer.disabled, Qt::LeftButton, {}, middle);
        QCOMPARE(changed.size(), 1);
        QVERIFY(viewer.disabled.isChecked());
        QVERIFY(!viewer.active.isChecked());
        QTest::mouseClick(&viewer.disabled, Qt::LeftButton, {}, middle);
        QCOMPARE(changed.size(), 2);
        QVERIFY(viewer.disabled.isChecked());
        QTest::mouseClick(&viewer.forced, Qt::LeftButton, {}, middle);
        QCOMPARE(changed.size(), 3);
        QVERIFY(viewer.forced.isChecked());
        QVERIFY(!viewer.disabled.isChecked());
    }

    void testSummaryViewer_showSummaryRestoresTheList()
    {
        FakeClock clock;
        TestSummaryViewer viewer(QStringLiteral("Tests"), nullptr, nullptr);
        AUK_90022 *cardView = cardViewOf(viewer);
        cardView->setParent(window());
        cardView->show();
        QStandardItemModel points;
        QStandardItemModel summary;
        FaultsListDelegate pointsDelegate(false, false);
        QSignalSpy changed(&viewer, &TestSummaryViewer::filterChanged);
        // The viewer has to remember this model and delegate, because the switch back from the
        // summary must bring both of them back.
        viewer.setModel(&points, &pointsDelegate, true);
        viewer.setSummaryModel(&summary);
        QCOMPARE(shownRadios(viewer), QStringList());

        viewer.showSummary(true);
        QCOMPARE(cardView->listView()->model(), &summary);
        // The test hands over no delegate for the summary; the viewer supplies its own.
        QVERIFY(qobject_cast<AUK_90057 *>(cardView->listView()->itemDelegate()));
        QCOMPARE(shownRadios(viewer), (QStringList{"activeRadio", "allRadio"}));
        QVERIFY(radio(viewer, "activeRadio")->isChecked());
        QTest::mouseClick(radio(viewer, "allRadio"), Qt::LeftButton);
        QCOMPARE(changed.size(), 1);

        viewer.showSummary(false);
        QCOMPARE(cardView->listView()->model(), &points);
        QCOMPARE(cardView->listView()->itemDelegate(), &pointsDelegate);
        QCOMPARE(shownRadios(viewer), QStringList());
    }

    void radiosSurviveEitherDestructionOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("hostFirst");
        // Each of the six kinds is run in both orders, which gives 12 rows.
        for (bool hostFirst : {false, true}) {
            const QByteArray order = hostFirst ? "host first: " : "viewer first: ";
            QTest::newRow(order + "disablements") << Disablements << hostFirst;
            QTest::newRow(order + "faults") << Faults << hostFirst;
            QTest::newRow(order + "fire warnings") << FireWarnings << hostFirst;
            QTest::newRow(order + "forced outputs") << ForcedOutputs << hostFirst;
            QTest::newRow(order + "tests") << TestSummary << hostFirst;
            QTest::newRow(order + "isolated and forced") << IsolatedForced << hostFirst;
        }
    }

    // Under the address sanitizer a radio deleted twice, or deleted by its
    // row while the viewer still holds it, stops the test.
    void radiosSurviveEitherDestructionOrder()
    {
        QFETCH(Kind, kind);
        QFETCH(bool, hostFirst);
        FakeClock clock;
        auto host = std::make_unique<ViewerHost>(window());
        std::unique_ptr<EventsSummaryViewer> viewer = makeViewer(kind, &host->group);
        host->add(viewer.get());
        host->show();
        viewer->activate();
        // QPointers turn null when their object is deleted, so they show below who deleted the row
        // and the radio, and when.
        const QPointer<QWidget> row = rowOf(*viewer);
        QVERIFY(row);
        const QPointer<AUK_90003> someRadio = row->findChild<AUK_90003 *>();
        QVERIFY(someRadio);
        if (hostFirst) {
            // The signal is named as a string because it is looked up at run time in the viewer's
            // real class. That lets one line serve all kinds through the base pointer.
            QSignalSpy changed(viewer.get(), SIGNAL(filterChanged()));
            host.reset();
            // The row sits in the card view, which the host's stack owns, so it goes with the
            // host. The viewer must notice that its view and button are gone and answer null.
            QVERIFY(!row);
            QVERIFY(!viewer->eventViewer());
            QVERIFY(!viewer->button());
            // The viewer's radios are still whole, and still its own.
            QVERIFY(someRadio);
            // The row has to release the radios before it is destroyed, as a QWidget deletes the
            // children it still has. The released radio keeps its connections, so a click still
            // reaches the viewer.
            QVERIFY(!someRadio->parent());
            QVERIFY(!someRadio->isVisible());
            QTest::mouseClick(someRadio, Qt::LeftButton);
            QCOMPARE(changed.size(), 1);
            viewer.reset();
            QVERIFY(!someRadio);
        } else {
            viewer.reset();
            // The radios go with the viewer, while the row, which belongs to the placed view,
            // stays behind empty until the host is deleted.
            QVERIFY(!someRadio);
            QVERIFY(row);
            QVERIFY(row->findChildren<AUK_90003 *>().isEmpty());
            host.reset();
            QVERIFY(!row);
        }
    }

    // Nobody has given the button and the view a parent, so the viewer has to delete them itself.
    // Once placed they belong to the host, and the viewer leaves them alone.
    void viewerNeverPlaced_takesItsButtonAndViewAlong()
    {
        FakeClock clock;
        auto viewer = std::make_unique<ForcedOutputsViewer>(QStringLiteral("Forced"), nullptr, nullptr);
        const QPointer<QWidget> button = viewer->button();
        const QPointer<QWidget> cardView = viewer->eventViewer();
        viewer.reset();
        QVERIFY(!button);
        QVERIFY(!cardView);
    }

    void screenshots_data()
    {
        QTest::addColumn<Kind>("kind");
        // The row names double as the names under which the pictures are saved, so they must stay
        // distinct.
        QTest::newRow("DisablementsViewer") << Disablements;
        QTest::newRow("FaultsViewer") << Faults;
        QTest::newRow("FireWarningsViewer") << FireWarnings;
        QTest::newRow("ForcedOutputsViewer") << ForcedOutputs;
        QTest::newRow("TestSummaryViewer") << TestSummary;
        QTest::newRow("SystemStatusViewerIsolatedForced") << IsolatedForced;
    }

    void screenshots()
    {
        QFETCH(Kind, kind);
        FakeClock clock;
        EnglishTexts english;
        ViewerHost host(window());
        std::unique_ptr<EventsSummaryViewer> viewer = makeViewer(kind, &host.group);
        // A second viewer puts another, unchecked button into the column beside the one under
        // test.
        ForcedOutputsViewer other(QStringLiteral("Forced"), &host.group, nullptr);
        host.add(viewer.get());
        host.add(&other);
        QStandardItemModel events;
        QStandardItemModel summary;
        FaultsListDelegate faultsDelegate(false, false);
        // Null for every other kind. It selects the event text here and, further down, the
        // viewer's own delegate in place of the faults delegate.
        auto *disablements = qobject_cast<DisablementsViewer *>(viewer.get());
        for (int i = 0; i < 3; ++i)
            addEvent(events, disablements ? QStringLiteral("Disabled") : QStringLiteral("Device missing"));
        SystemStatusListDelegate pointsDelegate(true, false);
        if (qobject_cast<SystemStatusViewerIsolatedForced *>(viewer.get())) {
            // A point row as the system-status lists answer it.
            events.clear();
            const QList<QPair<int, QString>> roles{
                {58, "003 Stairs"}, {62, "01.L02.017"}, {59, "Office 12"},
                {60, "Optical"},    {61, "Optical"},    {81, "Normal"},
                {82, "-"},          {83, "-"},          {145, "Thu 02-Jan-92 00:00:00"}};
            for (int i = 0; i < 3; ++i) {
                auto *point = new QStandardItem;
                for (const auto &role : roles)
                    point->setData(role.second, role.first);
                events.appendRow(point);
            }
            viewer->setModel(&events, &pointsDelegate, true);
        } else {
            viewer->setModel(&events, disablements ? disablements->pointsDelegate() : &faultsDelegate, true);
        }
        if (auto *tests = qobject_cast<TestSummaryViewer *>(viewer.get())) {
            // Two panels, as a network shows them, in the order the card
            // lists its rows.
            const QVector<int> roles{122, 123, 135, 124, 125, 127, 128, 129, 130};
            for (const QString &name : {QStringLiteral("Panel 1"), QStringLiteral("Panel 2")}) {
                const QStringList values{name, "Silent", "Audible", "Zone 12", "14", "0", "9", "8", "8"};
                auto *panel = new QStandardItem;
                for (int i = 0; i < roles.size(); ++i)
                    panel->setData(values.at(i), roles.at(i));
                summary.appendRow(panel);
            }
            tests->setSummaryModel(&summary);
            tests->showSummary(true);
        }
        AUK_90022 *cardView = cardViewOf(*viewer);
        // A fixed counter is given its total by hand; the model's row count, 3 here, makes it
        // agree with the cards shown.
        if (cardView->fixedCounter())
            cardView->setTotalCount(events.rowCount());
        viewer->button()->setButtonValue(QStringLiteral("3"));
        other.button()->setButtonValue(QStringLiteral("0"));
        host.show();
        viewer->activate();
        // Item views put off their layout, so it is forced now. The counter and the picture then
        // work from items that already have their places.
        cardView->listView()->doItemsLayout();
        cardView->updateCounter();
        QVERIFY2(WidgetShot::textProblems(&host).isEmpty(), qPrintable(WidgetShot::textProblems(&host)));
        const QImage shot = WidgetShot::grab(&host);
        // This patch lies inside the stack, which starts at (188, 38), so it shows that the
        // activated view has really painted its area.
        QVERIFY(!WidgetShot::isTransparent(shot, QRect(200, 100, 20, 20)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&host, QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_StatusViewers)
#include "tst_statusviewers.moc"
