/*
 * Holds PointListUpdater to one rule: after a change, the patched model must show the same rows as
 * a list built from scratch. scriptSite sets up panels, channels and points, apply makes one
 * change to the configuration or to the shared facts, and pointChanged then tells the updater.
 * rowsOf turns the result into text for comparison with rebuiltRows, which fills a fresh model
 * through ModelFacade. The change must come before the notice, since both ways of building read
 * the current state.
 */
#include "PointListModel.h"
#include "ScriptedSite.h"
#include "core/PointCoreConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PointListUpdater.h"
#include "pointmodels/ZoneCfgFilter.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

using Filter = QSharedPointer<SimplePointFilter>;
using ScriptedSite::addPoint;
using ScriptedSite::loop;
using ScriptedSite::record;

namespace {

// describe writes these two roles and rowsOf reads them. They must stay apart from the roles
// PointListModel fills itself, such as ZoneRole.
constexpr int NameRole = 100;
constexpr int AlarmRole = 101;
// Given as a list's panel, it asks for the points of all panels instead of one.
constexpr quint8 AllPanels = 255;

// What the rows show beyond the configuration: a name and an alarm status
// per "panel/loop/point", changed by the test as the engine's stores would be.
struct PointFacts
{
    QHash<QString, QString> names;
    QSet<QString> inAlarm;

    // Uses the channel's address but not its kind or number. The output channel of panel 50 has
    // address 0, so its point does not share a key with a loop point.
    static QString key(int panel, quint8 loopNumber, quint8 point)
    {
        return QStringLiteral("%1/%2/%3").arg(panel).arg(loopNumber).arg(point);
    }
    bool alarm(int panel, const ChannelAddress &channel, quint8 point) const
    {
        return inAlarm.contains(key(panel, channel.address(), point));
    }
};

// Shared by the filter, describe and apply, so one change is seen by the updater and by the
// rebuild alike. scriptSite empties it for each test.
PointFacts facts;

// A status list's filter: only points in alarm.
class InAlarmFilter final : public SimplePointFilter
{
public:
    bool accept(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) const override
    {
        return facts.alarm(panel, *channel, record->pointNumber);
    }
};

// A kind other than "alarm" gives a zone filter with an empty list, which lets each zone through.
// Each call makes a new filter, so the updater and the rebuild share no chain.
Filter chainOf(const QString &kind)
{
    if (kind == QLatin1String("alarm"))
        return Filter(new InAlarmFilter);
    return Filter(new ZoneCfgFilter({}));
}

// Must be set on both models that are compared, or their rows would differ in name and alarm. A
// point without a name gets an empty text.
void describe(QStandardItem *row, int panel, const ChannelAddress &channel, const PointAddressKey &record)
{
    row->setData(facts.names.value(PointFacts::key(panel, channel.address(), record.pointNumber)), NameRole);
    row->setData(facts.alarm(panel, channel, record.pointNumber), AlarmRole);
}

// Every row with all it shows, in row order.
QStringList rowsOf(const PointListModel &model)
{
    // One string per row lets QCOMPARE report the first row that differs.
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QStandardItem *item = model.item(row);
        rows << QStringList({item->text(), item->data(PointListModel::ZoneRole).toString(),
                             item->data(NameRole).toString(), item->data(AlarmRole).toString()})
                    .join(QLatin1Char(' '));
    }
    return rows;
}

// The reference answer. It reads the state at the time of the call, so it has to be called after
// the change under test.
QStringList rebuiltRows(const QString &kind, TC::panel_t panel)
{
    PointListModel model;
    model.describe = describe;
    ModelFacade facade(&model, chainOf(kind), panel);
    facade.run();
    return rowsOf(model);
}

// Panels 1, 2 and 50: loop 4 of panel 2 arrives first but empty, then
// loops 2 and 1 with points; panel 50 also has points on an output channel.
void scriptSite()
{
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setPanelNumber(3);
    facts = {};
    PointCoreConfiguration::instance()->addChannel(2, loop(4), 4);
    // apply repeats this zone rule: on loop 2 the zone equals the point number, on loop 1 it is 10
    // more, so point 7 lies in zone 17. Two points per panel start in alarm, six altogether.
    for (const quint8 panel : {1, 2, 50}) {
        for (const quint8 point : {5, 1, 9})
            addPoint(panel, loop(2), record(point, point));
        for (const quint8 point : {2, 7, 3, 8})
            addPoint(panel, loop(1), record(point, 10 + point));
        facts.names.insert(PointFacts::key(panel, 1, 7), QStringLiteral("Stairs"));
        facts.inAlarm << PointFacts::key(panel, 2, 1) << PointFacts::key(panel, 1, 7);
    }
    addPoint(50, ChannelAddress(5, 0, 1), record(4, 3));
}

// The first four send a record in the same way and differ in what they meet, which the loop and
// point numbers in the test table decide.
enum class Change {
    Add,
    AddOnEarlierEmptyChannel,
    AddOnNewChannel,
    SendAgain,
    SendChangedRecord,
    Rename,
    AlarmOn,
    AlarmOff,
};

void apply(Change change, quint8 panel, quint8 loopNumber, quint8 point)
{
    switch (change) {
    case Change::Add:
    case Change::AddOnEarlierEmptyChannel:
    case Change::AddOnNewChannel:
    case Change::SendAgain:
        // For a point that scriptSite added this yields the identical record, for example zone 17
        // for point 7 on loop 1. A different zone would turn a repeat into a changed record.
        addPoint(panel, loop(loopNumber), record(point, loopNumber == 2 ? point : quint8(10 + point)));
        break;
    case Change::SendChangedRecord:
        // scriptSite gives no point zone 99, so this record differs from the one already held.
        addPoint(panel, loop(loopNumber), record(point, 99));
        break;
    case Change::Rename:
        facts.names.insert(PointFacts::key(panel, loopNumber, point), QStringLiteral("Kitchen"));
        break;
    case Change::AlarmOn:
        facts.inAlarm << PointFacts::key(panel, loopNumber, point);
        break;
    case Change::AlarmOff:
        facts.inAlarm.remove(PointFacts::key(panel, loopNumber, point));
        break;
    }
}

} // namespace

// Needed for the "change" column, and placed outside the unnamed namespace because the macro works
// at global scope.
Q_DECLARE_METATYPE(Change)

class TestPointListUpdater final : public QObject
{
    Q_OBJECT

private slots:
    void oneChange_givesTheRowsOfARebuild_data();
    void oneChange_givesTheRowsOfARebuild();
    void changesOnSeveralPanels_inTurn();
    void pointOutsideTheList_changesNothing();
};

void TestPointListUpdater::oneChange_givesTheRowsOfARebuild_data()
{
    QTest::addColumn<QString>("chain");
    QTest::addColumn<quint8>("listPanel");
    QTest::addColumn<Change>("change");
    QTest::addColumn<quint8>("panel");
    QTest::addColumn<quint8>("loopNumber");
    QTest::addColumn<quint8>("point");
    // Whether rows may come or go; otherwise rows only change in place.
    QTest::addColumn<bool>("structural");

    // Sending a point again moves it to the end of its loop. Point 8 is already last on loop 1, so
    // that row is not structural: nothing may be removed or inserted.
    const struct
    {
        const char *name;
        Change change;
        quint8 loopNumber;
        quint8 point;
        bool structural;
    } changes[] = {
        {"add to the end of a loop", Change::Add, 1, 6, true},
        {"add on a channel that arrived first, empty", Change::AddOnEarlierEmptyChannel, 4, 1, true},
        {"add on a channel not seen before", Change::AddOnNewChannel, 3, 1, true},
        {"point sent again moves to the end", Change::SendAgain, 1, 7, true},
        {"first point sent again", Change::SendAgain, 2, 5, true},
        {"last point sent again", Change::SendAgain, 1, 8, false},
        {"changed record beside the old one", Change::SendChangedRecord, 2, 1, true},
        {"rename", Change::Rename, 1, 3, false},
        {"rename of a named point", Change::Rename, 1, 7, false},
        {"alarm on", Change::AlarmOn, 1, 3, false},
        {"alarm off", Change::AlarmOff, 1, 7, false},
    };
    // Three panels, eleven changes, two chains and two lists give 132 rows.
    for (const quint8 changedPanel : {1, 2, 50}) {
        for (const auto &change : changes) {
            for (const QString &chain : {QStringLiteral("every"), QStringLiteral("alarm")}) {
                // In the alarm list an alarm change adds or removes a row.
                const bool alarmChange = change.change == Change::AlarmOn || change.change == Change::AlarmOff;
                const bool structural = change.structural || (chain == QLatin1String("alarm") && alarmChange);
                // A list of panel 2 must not gain or lose rows through panels 1 and 50, so the
                // structural flag is cleared there whatever the change.
                for (const quint8 listPanel : {quint8(2), AllPanels}) {
                    QTest::addRow("%s, panel %d, %s list of %d", change.name, changedPanel, qPrintable(chain),
                                  listPanel)
                        << chain << listPanel << change.change << changedPanel << change.loopNumber << change.point
                        << (structural && (listPanel == AllPanels || listPanel == changedPanel));
                }
            }
        }
    }
}

void TestPointListUpdater::oneChange_givesTheRowsOfARebuild()
{
    QFETCH(QString, chain);
    QFETCH(quint8, listPanel);
    QFETCH(Change, change);
    QFETCH(quint8, panel);
    QFETCH(quint8, loopNumber);
    QFETCH(quint8, point);
    QFETCH(bool, structural);
    scriptSite();
    PointListModel model;
    model.describe = describe;
    // Watches the model's signals for the whole test and reports an inconsistent insert, remove or
    // change as a failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    PointListUpdater updater(&model, chainOf(chain), listPanel);
    updater.rebuild();
    QCOMPARE(rowsOf(model), rebuiltRows(chain, listPanel));
    const QStringList before = rowsOf(model);

    // The spies start after the first build, so its signals are not counted.
    QSignalSpy reset(&model, &QAbstractItemModel::modelReset);
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    apply(change, panel, loopNumber, point);
    updater.pointChanged(panel, loop(loopNumber), point);

    const QStringList expected = rebuiltRows(chain, listPanel);
    QCOMPARE(rowsOf(model), expected);
    QCOMPARE(reset.size(), 0);
    // Not checked the other way round: a structural change may leave the rows alone, as when point
    // 6, which is not in alarm, is added to the alarm list.
    if (!structural) {
        QCOMPARE(inserted.size() + removed.size(), 0);
    }
    if (listPanel != AllPanels && listPanel != panel)
        QCOMPARE(rowsOf(model), before);
}

// One updater lives through all steps, so positions it got wrong in one step would show in a later
// comparison.
void TestPointListUpdater::changesOnSeveralPanels_inTurn()
{
    scriptSite();
    PointListModel model;
    model.describe = describe;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    PointListUpdater updater(&model, chainOf(QStringLiteral("alarm")), AllPanels);
    updater.rebuild();
    const struct
    {
        Change change;
        quint8 panel;
        quint8 loopNumber;
        quint8 point;
    } steps[] = {
        {Change::AlarmOn, 50, 1, 3},        {Change::SendAgain, 1, 1, 7}, {Change::AlarmOff, 2, 2, 1},
        {Change::AddOnNewChannel, 2, 3, 1}, {Change::AlarmOn, 2, 3, 1},   {Change::AlarmOff, 50, 1, 7},
        {Change::AlarmOff, 50, 1, 3},       {Change::AlarmOff, 1, 1, 7},  {Change::AlarmOff, 1, 2, 1},
        {Change::AlarmOn, 1, 1, 8},
    };
    for (const auto &step : steps) {
        apply(step.change, step.panel, step.loopNumber, step.point);
        updater.pointChanged(step.panel, loop(step.loopNumber), step.point);
        QCOMPARE(rowsOf(model), rebuiltRows(QStringLiteral("alarm"), AllPanels));
    }
    // Six points start in alarm. The steps bring 7, 7, 6, 6, 7, 6, 5, 4, 3 and finally 4 rows;
    // sending a point again and adding one without an alarm leave the number as it was.
    QCOMPARE(model.rowCount(), 4);
}

void TestPointListUpdater::pointOutsideTheList_changesNothing()
{
    scriptSite();
    PointListModel model;
    PointListUpdater updater(&model, chainOf(QStringLiteral("every")), AllPanels);
    // Before the first build nothing is patched in.
    addPoint(2, loop(1), record(6));
    updater.pointChanged(2, loop(1), 6);
    // Point 6 is already configured, yet the model stays empty: pointChanged patches a list that
    // rebuild has filled and does not start one.
    QCOMPARE(model.rowCount(), 0);
    updater.rebuild();
    const QStringList built = rowsOf(model);
    // A channel the panel does not have, and a panel without a table.
    updater.pointChanged(2, loop(9), 1);
    updater.pointChanged(150, loop(1), 1);
    QCOMPARE(rowsOf(model), built);
}

QTEST_MAIN(TestPointListUpdater)
#include "tst_pointlistupdater.moc"
