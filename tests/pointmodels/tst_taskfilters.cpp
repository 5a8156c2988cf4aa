/*
 * Checks which points the point filters let through, judged by channel, record attributes,
 * function bits and the pages of the point data maps. In the table-driven part a row names a
 * filter, a channel, a record and the pages holding the point; the test writes those pages into
 * the PointDataMapsConfiguration singleton and then asks the filter. The other tests look at the
 * attribute mask, at logged warnings, at free helper functions and at two filters linked in a
 * chain.
 */
#include "MessageCapture.h"
#include "ScriptedSite.h"
#include "core/PointDataMapsConfiguration.h"
#include "pointmodels/DeviceAttributeTests.h"
#include "pointmodels/DisablePointFilter.h"
#include "pointmodels/ForcePointFilter.h"
#include "pointmodels/PointDataMapFilter.h"
#include "pointmodels/PointStatusFilter.h"
#include "pointmodels/WalktestModelFilter.h"
#include "pointmodels/WalktestPointFilter.h"

#include <QTemporaryDir>
#include <QtTest>

using Filter = QSharedPointer<SimplePointFilter>;
Q_DECLARE_METATYPE(Filter)
Q_DECLARE_METATYPE(ChannelAddress)
Q_DECLARE_METATYPE(PointAddressKey)

namespace {

constexpr quint8 Panel = 3;
const ChannelAddress Loop2(12, 2, 0);
// Bit 0x02 marks an input and 0x04 an output. Bit 0x01 is needed besides: the disable filter
// refuses a record with 0x02 alone.
constexpr quint8 Input = 0x03;
constexpr quint8 Output = 0x05;
constexpr quint8 InputAndOutput = 0x07;

template <typename F, typename... Args> Filter make(Args... args)
{
    return Filter(new F(args...));
}

PointAddressKey point(quint8 attributes, quint32 functions = 0x01)
{
    return ScriptedSite::record(9, 1, 5, attributes, functions);
}

// Sets the point in each listed page and in no other.
void setPages(const ChannelAddress &channel, quint8 pointNumber, const QList<int> &pages)
{
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // Wipes what an earlier call wrote. The chained test calls this three times within one test,
    // and without the wipe its pages would add up.
    maps->clearPanel(0, 255);
    for (int page : pages) {
        // 256 bits cover each value a quint8 point number can have, so setBit stays in range.
        QBitArray bits(256);
        bits.setBit(pointNumber);
        maps->setChannelPoints(page, Panel, channel, bits);
    }
}

// Streams the values in the order of the columns declared in accept_data(); QTest matches them by
// position and type, so the two must change together.
void row(const char *name, const Filter &filter, const ChannelAddress &channel, const PointAddressKey &record,
         const QList<int> &pages, bool accepted)
{
    QTest::newRow(name) << filter << channel << record << pages << accepted;
}

} // namespace

class TestTaskFilters final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void accept_data();
    void accept();
    void attributeMask_followsTheMode_data();
    void attributeMask_followsTheMode();
    void disableAction0_warnsAndAccepts();
    void toForceActionIndex_data();
    void toForceActionIndex();
    void attributeTests_data();
    void attributeTests();
    void chained_bothMustAccept();

private:
    QTemporaryDir m_dataDirectory;
};

void TestTaskFilters::initTestCase()
{
    // Relative paths used from here on resolve inside the temporary directory. If the change
    // fails, QTest runs none of the test functions.
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
}

void TestTaskFilters::init()
{
    // QTest calls this before each data row as well as before each plain test, so a row does not
    // see the site of the one before.
    ScriptedSite::reset();
}

void TestTaskFilters::accept_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<ChannelAddress>("channel");
    QTest::addColumn<PointAddressKey>("record");
    QTest::addColumn<QList<int>>("pages");
    QTest::addColumn<bool>("accepted");

    const ChannelAddress number5(12, 2, 5);
    // Mode 1 selects inputs, and action 1 accepts points that are not disabled. The rows naming
    // this variable share one filter object.
    const Filter disable11 = make<DisablePointFilter>(1, 1);
    row("disable(1,1): free input", disable11, Loop2, point(Input), {}, true);
    row("disable(1,1): disabled input", disable11, Loop2, point(Input), {14}, false);
    row("disable(1,1): output only", disable11, Loop2, point(Output), {}, false);
    row("disable(1,1): bit 0x01 clear", disable11, Loop2, point(0x02), {}, false);
    row("disable(1,1): channel number 5", disable11, number5, point(Input), {}, false);
    row("disable(1,1): channel number 5, any maps", disable11, number5, point(Input), {15, 145, 136}, false);
    // Page 14 holds the disabled inputs and page 15 the disabled outputs, so an input found only
    // in 15 still counts as free.
    row("disable(1,1): page 15 is not the inputs'", disable11, Loop2, point(Input), {15}, true);
    // Action 2 turns the question round and accepts disabled points. Mode 3 covers inputs and
    // outputs, so an input in 14 and an output in 15 both pass.
    const Filter enable32 = make<DisablePointFilter>(3, 2);
    row("disable(3,2): input held by 14", enable32, Loop2, point(Input), {14}, true);
    row("disable(3,2): output held by 15", enable32, Loop2, point(Output), {15}, true);
    row("disable(3,2): not disabled", enable32, Loop2, point(Output), {}, false);
    // Action 3 wants a disabled point that neither page 145 nor page 136 holds as well. An input
    // in 14 passes; in 14 and 145 it does not.
    const Filter enable33 = make<DisablePointFilter>(3, 3);
    row("disable(3,3): disabled alone", enable33, Loop2, point(Input), {14}, true);
    row("disable(3,3): held by 145", enable33, Loop2, point(Input), {14, 145}, false);
    row("disable(3,3): held by 136", enable33, Loop2, point(Input), {14, 136}, false);
    row("disable(2,2): page 14 is not the outputs'", make<DisablePointFilter>(2, 2), Loop2, point(Output), {14}, false);
    row("disable(1,4): unknown action", make<DisablePointFilter>(1, 4), Loop2, point(Input), {}, false);
    // Mode 4 leaves the attribute mask empty, so even a point with both the input and the output
    // bit is refused.
    row("disable(4,1): unknown mode has no attributes", make<DisablePointFilter>(4, 1), Loop2, point(InputAndOutput),
        {}, false);

    // Action 5 accepts points found in a force page. For outputs (mode 2), pages 137 and 142 both
    // count.
    const Filter force25 = make<ForcePointFilter>(2, 5);
    row("force(2,5): forced on", force25, Loop2, point(Output), {137}, true);
    row("force(2,5): in no force page", force25, Loop2, point(Output), {}, false);
    row("force(2,5): pulsing", force25, Loop2, point(Output), {142}, true);
    row("force(2,5): input", force25, Loop2, point(Input), {137}, false);
    // Action 3 is the opposite: the point must be in no force page that its mode reads. Mode 1
    // does not read 142 and 143, so an input in both still passes.
    const Filter force13 = make<ForcePointFilter>(1, 3);
    row("force(1,3): no force page", force13, Loop2, point(Input), {}, true);
    row("force(1,3): pages 142 and 143 not read", force13, Loop2, point(Input), {142, 143}, true);
    const Filter force23 = make<ForcePointFilter>(2, 3);
    row("force(2,3): pulsing by 142", force23, Loop2, point(Output), {142}, false);
    row("force(2,3): page 143 is not pulsing", force23, Loop2, point(Output), {143}, true);
    // Actions 1 and 2 refuse a point that is already in the state concerned: for inputs, page 140
    // (forced on) stops action 1 and page 141 (forced off) stops action 2.
    row("force(1,1): forced on by 140", make<ForcePointFilter>(1, 1), Loop2, point(Input), {140}, false);
    row("force(1,1): forced off", make<ForcePointFilter>(1, 1), Loop2, point(Input), {141}, true);
    row("force(1,2): forced off by 141", make<ForcePointFilter>(1, 2), Loop2, point(Input), {141}, false);
    row("force(3,5): 143 counts as forced", make<ForcePointFilter>(3, 5), Loop2, point(Output), {143}, true);
    row("force(3,5): 140 unread in mode 3", make<ForcePointFilter>(3, 5), Loop2, point(Input), {140}, false);
    row("force(1,6): any point", make<ForcePointFilter>(1, 6), Loop2, point(Input), {140, 141}, true);
    row("force(1,6): channel number 5", make<ForcePointFilter>(1, 6), number5, point(Input), {}, false);
    row("force(1,7): unknown action", make<ForcePointFilter>(1, 7), Loop2, point(Input), {}, false);

    // Action 8 accepts a point with no fault (129), not active (131 for inputs) and not disabled
    // (14 for inputs). Pages 135 and 15 belong to the outputs, so mode 1 passes over them.
    const Filter normal = make<PointStatusFilter>(1, 8);
    row("status(1,8): in no page", normal, Loop2, point(Input), {}, true);
    row("status(1,8): in fault", normal, Loop2, point(Input), {129}, false);
    row("status(1,8): active", normal, Loop2, point(Input), {131}, false);
    row("status(1,8): disabled", normal, Loop2, point(Input), {14}, false);
    row("status(1,8): output pages unread", normal, Loop2, point(Input), {135, 15}, true);
    row("status(1,0): every point", make<PointStatusFilter>(1, 0), Loop2, point(Output), {129}, true);
    row("status(2,1): active output", make<PointStatusFilter>(2, 1), Loop2, point(Output), {135}, true);
    row("status(2,2): in fault", make<PointStatusFilter>(2, 2), Loop2, point(Output), {129}, true);
    // The record is an input, yet the outputs' page 15 settles it: this filter goes by the pages
    // of its mode and not by the record's attributes.
    row("status(3,4): disabled output", make<PointStatusFilter>(3, 4), Loop2, point(Input), {15}, true);
    row("status(3,4): not disabled", make<PointStatusFilter>(3, 4), Loop2, point(Input), {129}, false);
    row("status(1,1): attributes play no part", make<PointStatusFilter>(1, 1), Loop2, point(0), {131}, true);

    row("map(146,false): set", make<PointDataMapFilter>(146, false), Loop2, point(0), {146}, true);
    row("map(146,false): not set", make<PointDataMapFilter>(146, false), Loop2, point(0), {}, false);
    // With true the test is inverted: a point passes when its bit in the page is clear.
    row("map(134,true): not set", make<PointDataMapFilter>(134, true), Loop2, point(0), {}, true);
    row("map(134,true): set", make<PointDataMapFilter>(134, true), Loop2, point(0), {134}, false);

    // Kind 0 needs the point in 23 and in 25. Kind 1 needs 23 and refuses once 24 is set as well.
    // Kind 2 refuses even a point in 23.
    row("walktest model(0): 25 without 23", make<WalktestModelFilter>(0), Loop2, point(0), {25}, false);
    row("walktest model(0): 23 and 25", make<WalktestModelFilter>(0), Loop2, point(0), {23, 25}, true);
    row("walktest model(1): 23 only", make<WalktestModelFilter>(1), Loop2, point(0), {23}, true);
    row("walktest model(1): tested", make<WalktestModelFilter>(1), Loop2, point(0), {23, 24}, false);
    row("walktest model(2): no mode", make<WalktestModelFilter>(2), Loop2, point(0), {23}, false);

    const ChannelAddress kind0(0, 2, 0);
    const ChannelAddress loop0(12, 0, 0);
    row("walktest point(-1,17): nothing", make<WalktestPointFilter>(-1, 17), Loop2, point(InputAndOutput, 0xFF), {},
        false);
    // Selection 2 is for sounders, which need function bit 0x08. They pass on a kind 0 channel,
    // where an input (selection 1) is refused further down.
    row("walktest point: sounder on kind 0", make<WalktestPointFilter>(0, 2), kind0, point(InputAndOutput, 0x08), {},
        true);
    row("walktest point: sounder without 0x08", make<WalktestPointFilter>(0, 2), Loop2, point(InputAndOutput, 0x01), {},
        false);
    row("walktest point: output sounder", make<WalktestPointFilter>(0, 2), Loop2, point(Output, 0x08), {}, true);
    row("walktest point: number 1", make<WalktestPointFilter>(0, 2), ChannelAddress(12, 2, 1), point(Output, 0x08), {},
        false);
    row("walktest point: inputs", make<WalktestPointFilter>(0, 1), Loop2, point(Input, 0x01), {}, true);
    // With 4 as the first argument an input must also carry an alarm function: 0x01 is refused and
    // 0x04 passes.
    row("walktest point: alarm inputs, not one", make<WalktestPointFilter>(4, 1), Loop2, point(Input, 0x01), {}, false);
    row("walktest point: alarm inputs", make<WalktestPointFilter>(4, 1), Loop2, point(Input, 0x04), {}, true);
    row("walktest point: call points", make<WalktestPointFilter>(0, 3), Loop2, point(Input, 0x02), {}, true);
    row("walktest point: detectors", make<WalktestPointFilter>(0, 4), Loop2, point(Input, 0x01), {}, true);
    row("walktest point: detectors, call point", make<WalktestPointFilter>(0, 4), Loop2, point(Input, 0x02), {}, false);
    row("walktest point: input on loop 0", make<WalktestPointFilter>(0, 1), loop0, point(Input, 0x01), {}, false);
    row("walktest point: input on kind 0", make<WalktestPointFilter>(0, 1), kind0, point(Input, 0x01), {}, false);
}

void TestTaskFilters::accept()
{
    QFETCH(Filter, filter);
    QFETCH(ChannelAddress, channel);
    QFETCH(PointAddressKey, record);
    QFETCH(QList<int>, pages);
    QFETCH(bool, accepted);
    setPages(channel, record.pointNumber, pages);
    QCOMPARE(filter->acceptsAll(Panel, &channel, &record), accepted);
}

void TestTaskFilters::attributeMask_followsTheMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("mask");
    QTest::newRow("inputs") << 1 << 0x02;
    QTest::newRow("outputs") << 2 << 0x04;
    // Both is the two single bits joined: 0x02 | 0x04 = 0x06. Modes 0 and 9 leave the mask empty.
    QTest::newRow("both") << 3 << 0x06;
    QTest::newRow("none") << 0 << 0x00;
    QTest::newRow("unknown") << 9 << 0x00;
}

void TestTaskFilters::attributeMask_followsTheMode()
{
    QFETCH(int, mode);
    QFETCH(int, mask);
    DisablePointFilter disable(mode, 1);
    ForcePointFilter force(mode, 1);
    PointStatusFilter status(mode, 1);
    QCOMPARE(int(disable.attributeMask()), mask);
    QCOMPARE(int(force.attributeMask()), mask);
    QCOMPARE(int(status.attributeMask()), mask);
    QCOMPARE(disable.mode(), mode);
    QCOMPARE(force.action(), 1);
    // Calling it again changes nothing.
    disable.update();
    QCOMPARE(int(disable.attributeMask()), mask);
}

void TestTaskFilters::disableAction0_warnsAndAccepts()
{
    const PointAddressKey record = point(Input);
    setPages(Loop2, record.pointNumber, {14});
    DisablePointFilter filter(1, 0);
    MessageCapture capture;
    QVERIFY(filter.acceptsAll(Panel, &Loop2, &record));
    QVERIFY(capture.contains("Using DISABLE_INVALID"));
    // Drops the first warning, so the last check can only see what the second call logs.
    capture.clear();
    // Ineligible points are refused before the action is looked at.
    const PointAddressKey output = point(Output);
    QVERIFY(!filter.acceptsAll(Panel, &Loop2, &output));
    QVERIFY(!capture.contains("Using DISABLE_INVALID"));
}

void TestTaskFilters::toForceActionIndex_data()
{
    QTest::addColumn<int>("action");
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("warns");
    QTest::newRow("0") << 0 << 0 << false;
    QTest::newRow("1") << 1 << 1 << false;
    QTest::newRow("2") << 2 << 2 << false;
    QTest::newRow("3") << 3 << 3 << false;
    QTest::newRow("4") << 4 << 4 << false;
    // 5 shares index 0 with 0 and gives no warning. 6 and -1 also end at 0, and only the warning
    // tells them apart.
    QTest::newRow("5") << 5 << 0 << false;
    QTest::newRow("6") << 6 << 0 << true;
    QTest::newRow("-1") << -1 << 0 << true;
}

void TestTaskFilters::toForceActionIndex()
{
    QFETCH(int, action);
    QFETCH(int, index);
    QFETCH(bool, warns);
    MessageCapture capture;
    // The :: is needed because the test method of the same name hides the free function.
    QCOMPARE(::toForceActionIndex(action), index);
    QCOMPARE(capture.contains("Trying to use unexpected eForceAction"), warns);
}

void TestTaskFilters::attributeTests_data()
{
    QTest::addColumn<int>("attributes");
    QTest::addColumn<bool>("bits1And2");
    QTest::addColumn<bool>("bit1");
    QTest::addColumn<bool>("bit2");
    // Bit 1 has the value 2 and bit 2 the value 4, so 6 has both. 1 sets neither, and the extra
    // bits of 0xFF must not disturb the answer.
    QTest::newRow("6") << 6 << true << true << true;
    QTest::newRow("2") << 2 << false << true << false;
    QTest::newRow("4") << 4 << false << false << true;
    QTest::newRow("1") << 1 << false << false << false;
    QTest::newRow("0xFF") << 0xFF << true << true << true;
}

void TestTaskFilters::attributeTests()
{
    QFETCH(int, attributes);
    QFETCH(bool, bits1And2);
    QFETCH(bool, bit1);
    QFETCH(bool, bit2);
    QCOMPARE(attributeHasBits1And2(quint8(attributes)), bits1And2);
    QCOMPARE(attributeHasBit1(quint8(attributes)), bit1);
    QCOMPARE(attributeHasBit2(quint8(attributes)), bit2);
}

void TestTaskFilters::chained_bothMustAccept()
{
    const PointAddressKey record = point(Input);
    const Filter head = make<DisablePointFilter>(1, 1);
    // Links the map filter behind the disable filter; acceptsAll() on the head then depends on
    // both.
    head->setNext(make<PointDataMapFilter>(146, false));
    // The point is not disabled, so the head agrees, and only the missing page 146 makes the chain
    // refuse.
    setPages(Loop2, record.pointNumber, {});
    QVERIFY(!head->acceptsAll(Panel, &Loop2, &record));
    setPages(Loop2, record.pointNumber, {146});
    QVERIFY(head->acceptsAll(Panel, &Loop2, &record));
    setPages(Loop2, record.pointNumber, {146, 14});
    QVERIFY(!head->acceptsAll(Panel, &Loop2, &record));
}

// Q_OBJECT stands in a .cpp here, so moc's output must be included after the class.
QTEST_GUILESS_MAIN(TestTaskFilters)
#include "tst_taskfilters.moc"
