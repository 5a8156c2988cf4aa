/*
 * Checks the point filters rule by rule, then the chain that joins them. Single rules are table
 * driven: a row holds a ready filter, a channel, a point record and the expected answer, and
 * acceptRules asks the filter directly and through acceptsAll. The chain tests use ScriptedFilter,
 * whose answer is fixed and whose counter shows which links were reached. Some filters also read
 * shared state, such as the logged-on user or the loop shutdown record, so init resets the
 * scripted site and the permission test logs its user off again.
 */
#include "MessageCapture.h"
#include "ScriptedSite.h"
#include "core/BucketKeys.h"
#include "core/LoopCfgFilter.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/DevicesIDCfgFilter.h"
#include "pointmodels/LoopNotDisabledFilter.h"
#include "pointmodels/PeripheralAddrCfgFilter.h"
#include "pointmodels/PointCategoryFilter.h"
#include "pointmodels/PointCfgFilter.h"
#include "pointmodels/PointFunctionCfgFilter.h"
#include "pointmodels/RealPhysicalPointFilter.h"
#include "pointmodels/RealPointFilter.h"
#include "pointmodels/SummaryFunctionFilter.h"
#include "pointmodels/ZoneCfgFilter.h"
#include "session/Security.h"

#include <QTemporaryDir>
#include <QtTest>

using Filter = QSharedPointer<SimplePointFilter>;
// QTest columns and QFETCH carry their cells as metatypes, so the column types of acceptRules are
// declared here. The macro has to stand at global scope, before the first use of the types.
Q_DECLARE_METATYPE(Filter)
Q_DECLARE_METATYPE(ChannelAddress)
Q_DECLARE_METATYPE(PointAddressKey)

namespace {

// Bucket in which the shutdown test stores a panel's loop record. LoopNotDisabledFilter has to
// read the same bucket, or loops 1 and 2 would not be refused there.
constexpr int CommissioningBucket = 27;

// Answers as told and counts the questions.
class ScriptedFilter final : public SimplePointFilter
{
public:
    explicit ScriptedFilter(bool answer)
        : m_answer(answer)
    {
    }
    // Ignores its arguments, so the outcome of a chain test depends on the links and their order
    // alone.
    bool accept(TC::panel_t, const ChannelAddress *, const PointAddressKey *) const override
    {
        ++asked;
        return m_answer;
    }
    // Mutable because accept is const. The count tells a filter that was skipped from one that was
    // asked and agreed.
    mutable int asked = 0;

private:
    bool m_answer;
};

// Returns the base pointer type, so the result fits a Filter column or setNext without a cast. A
// braced list cannot be deduced as an argument here, which is why callers write out
// QList<quint8>{3}.
template <typename F, typename... Args> Filter make(Args &&...args)
{
    return Filter(new F(std::forward<Args>(args)...));
}

// The defaults give an input point (attribute 0x02) in zone 1 with function 0x01. A row names
// arguments just up to the one it is about: record(1, 3) differs from record(1) in the zone alone.
PointAddressKey record(quint8 point, quint8 zone = 1, quint8 deviceType = 5, quint8 attributes = 0x02,
                       quint32 functions = 0x01)
{
    return ScriptedSite::record(point, zone, deviceType, attributes, functions);
}

// Streams the cells in the order in which acceptRules_data adds its columns. QTest checks the cell
// types against the columns at run time, so both places must change together.
void row(const char *name, const Filter &filter, const ChannelAddress &channel, const PointAddressKey &point,
         bool accepted)
{
    QTest::newRow(name) << filter << channel << point << accepted;
}

// Kind 12, address 3, number 0. It serves the rows whose filter decides by the record, and being a
// named object it has an address to pass to accept.
const ChannelAddress Loop3(12, 3, 0);

} // namespace

class TestPointFilters final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void acceptRules_data();
    void acceptRules();
    void categoryMask_data();
    void categoryMask();
    void functionFilter_allowedSet_data();
    void functionFilter_allowedSet();
    void loopNotDisabled_followsShutdownRecord_data();
    void loopNotDisabled_followsShutdownRecord();

    void chain_stopsAtFirstRefusal();
    void chain_ofOneFilter_isThatFilter();
    void chainOf_linksInTheGivenOrder();
    void setNext_refusesLoops_data();
    void setNext_refusesLoops();
    void setNext_replacesSuccessor();
    void acceptsAll_withoutPoint_refuses();

private:
    // Lives as long as the test object, so the folder outlasts the test functions and is removed
    // with its contents afterwards.
    QTemporaryDir m_dataDirectory;
};

// Runs once, before the tests. From here on relative paths resolve inside the temporary folder, so
// files written that way do not land where the test was started.
void TestPointFilters::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
}

// QTest calls this before each data row, not just once per function, so a shutdown record set by
// one row does not reach the next. Data functions run ahead of it and should not set up site
// state.
void TestPointFilters::init()
{
    ScriptedSite::reset();
}

// Rows share filters through the shared pointer. That works because acceptRules just asks them;
// linking or changing one in a test would alter the rows after it.
void TestPointFilters::acceptRules_data()
{
    QTest::addColumn<Filter>("filter");
    QTest::addColumn<ChannelAddress>("channel");
    QTest::addColumn<PointAddressKey>("point");
    QTest::addColumn<bool>("accepted");

    // 255 stands for the loops 1 to 32, and the flag admits address 0 as well. The rows sit on
    // both edges: 0 and 33 are refused, and 33 stays refused with the flag set. Kind and number
    // count too, so address 7 fails with kind 13 or with number 1.
    const Filter allLoops = make<LoopCfgFilter>(quint8(255), false);
    const Filter allLoopsAnd0 = make<LoopCfgFilter>(quint8(255), true);
    const Filter loop5 = make<LoopCfgFilter>(quint8(5), false);
    const Filter loop5And0 = make<LoopCfgFilter>(quint8(5), true);
    row("loop all: address 0", allLoops, ChannelAddress(12, 0, 0), record(1), false);
    row("loop all: address 1", allLoops, ChannelAddress(12, 1, 0), record(1), true);
    row("loop all: address 32", allLoops, ChannelAddress(12, 32, 0), record(1), true);
    row("loop all: address 33", allLoops, ChannelAddress(12, 33, 0), record(1), false);
    row("loop all: kind 0", allLoops, ChannelAddress(0, 7, 0), record(1), true);
    row("loop all: kind 13", allLoops, ChannelAddress(13, 7, 0), record(1), false);
    row("loop all: number 1", allLoops, ChannelAddress(12, 7, 1), record(1), false);
    row("loop all and 0: address 0", allLoopsAnd0, ChannelAddress(12, 0, 0), record(1), true);
    row("loop all and 0: address 33", allLoopsAnd0, ChannelAddress(12, 33, 0), record(1), false);
    row("loop 5: loop 5", loop5, ChannelAddress(12, 5, 0), record(1), true);
    row("loop 5: loop 6", loop5, ChannelAddress(12, 6, 0), record(1), false);
    row("loop 5: number 2", loop5, ChannelAddress(12, 5, 2), record(1), false);
    // The flag has an effect beside 255 but not beside a single loop: with loop 5 named, address 0
    // stays refused.
    row("loop 5 and 0: address 0", loop5And0, ChannelAddress(12, 0, 0), record(1), false);

    // An empty list means no limit, not "no zone": zone 254 passes here and is refused once the
    // list names zone 3.
    const Filter anyZone = make<ZoneCfgFilter>(QList<quint8>());
    const Filter zone3 = make<ZoneCfgFilter>(QList<quint8>{3});
    const Filter zones1And3 = make<ZoneCfgFilter>(QList<quint8>{1, 3});
    row("zone none listed: zone 254", anyZone, Loop3, record(1, 254), true);
    row("zone 3: zone 3", zone3, Loop3, record(1, 3), true);
    row("zone 3: zone 254", zone3, Loop3, record(1, 254), false);
    row("zones 1 3: zone 1", zones1And3, Loop3, record(1, 1), true);
    row("zones 1 3: zone 2", zones1And3, Loop3, record(1, 2), false);

    // The constructor takes kind, number, address, while ChannelAddress takes kind, address,
    // number. So (12, 0, 3) matches ChannelAddress(12, 3, 0). Each refused row changes one of the
    // three parts.
    const Filter channel = make<PeripheralAddrCfgFilter>(quint8(12), quint8(0), quint8(3));
    row("channel: same", channel, ChannelAddress(12, 3, 0), record(9), true);
    row("channel: other address", channel, ChannelAddress(12, 4, 0), record(9), false);
    row("channel: other number", channel, ChannelAddress(12, 3, 1), record(9), false);
    row("channel: other kind", channel, ChannelAddress(0, 3, 0), record(9), false);

    // Here the third argument is the point number and the channel's address is left out of the
    // comparison: point 17 passes on address 30, but not with number 1 or kind 0.
    const Filter point17 = make<PointCfgFilter>(quint8(12), quint8(0), quint8(17));
    row("point: same, any address", point17, ChannelAddress(12, 30, 0), record(17), true);
    row("point: other point", point17, ChannelAddress(12, 3, 0), record(18), false);
    row("point: other number", point17, ChannelAddress(12, 3, 1), record(17), false);
    row("point: other kind", point17, ChannelAddress(0, 3, 0), record(17), false);

    // The record must have bit 0x04 among its attributes: 0x06 contains it, 0x02 does not.
    const Filter outputs = make<DevAttrCfgFilter>(quint8(0x04));
    row("attributes: output", outputs, Loop3, record(1, 1, 5, 0x06), true);
    row("attributes: input only", outputs, Loop3, record(1, 1, 5, 0x02), false);

    // The bit index is the device type, so ten bits cover types 0 to 9. QBitArray::testBit needs
    // an index inside the array, so type 200 must be refused by a size check before the bit is
    // read.
    QBitArray types(10);
    types.setBit(5);
    const Filter type5 = make<DevicesIDCfgFilter>(types);
    row("device types: set", type5, Loop3, record(1, 1, 5), true);
    row("device types: clear", type5, Loop3, record(1, 1, 4), false);
    row("device types: past the array", type5, Loop3, record(1, 1, 200), false);

    // Refusal needs bit 0x08 set and bit 0x10 clear. 0x0A is 0x08 plus 0x02 and is refused; 0x18
    // has both bits and passes, as do 0x10 and 0x00.
    const Filter physical = make<RealPhysicalPointFilter>();
    row("physical: 0x08", physical, Loop3, record(1, 1, 5, 0x08), false);
    row("physical: 0x0A", physical, Loop3, record(1, 1, 5, 0x0A), false);
    row("physical: 0x18", physical, Loop3, record(1, 1, 5, 0x18), true);
    row("physical: 0x10", physical, Loop3, record(1, 1, 5, 0x10), true);
    row("physical: 0x00", physical, Loop3, record(1, 1, 5, 0x00), true);

    // Kinds 0 and 12 pass with number 0. Number 1 on kind 12 is refused, and so is kind 5.
    const Filter real = make<RealPointFilter>();
    row("real: kind 0", real, ChannelAddress(0, 1, 0), record(1), true);
    row("real: kind 12", real, ChannelAddress(12, 1, 0), record(1), true);
    row("real: kind 12 number 1", real, ChannelAddress(12, 1, 1), record(1), false);
    row("real: kind 5", real, ChannelAddress(5, 1, 0), record(1), false);

    // Functions 0x80 and 0x100 are matched by the function bits alone: their accepted rows use
    // kinds 5 and 6 and no attributes. Function 0x08 also needs attribute 0x04 and kind 0 or 12;
    // numbers 0 and 2 pass there, number 1 does not.
    const Filter summary80 = make<SummaryFunctionFilter>(0x80);
    const Filter summary100 = make<SummaryFunctionFilter>(0x100);
    const Filter sounders = make<SummaryFunctionFilter>(0x08);
    row("summary 0x80: any channel", summary80, ChannelAddress(5, 2, 3), record(1, 1, 5, 0, 0x81), true);
    row("summary 0x80: other function", summary80, Loop3, record(1, 1, 5, 0x04, 0x08), false);
    row("summary 0x100: any channel", summary100, ChannelAddress(6, 0, 0), record(1, 1, 5, 0, 0x100), true);
    row("summary 0x08: loop output", sounders, ChannelAddress(12, 3, 0), record(1, 1, 5, 0x04, 0x08), true);
    row("summary 0x08: kind 0 number 2", sounders, ChannelAddress(0, 3, 2), record(1, 1, 5, 0x04, 0x08), true);
    row("summary 0x08: number 1", sounders, ChannelAddress(12, 3, 1), record(1, 1, 5, 0x04, 0x08), false);
    row("summary 0x08: not an output", sounders, Loop3, record(1, 1, 5, 0x02, 0x08), false);
    row("summary 0x08: kind 5", sounders, ChannelAddress(5, 3, 0), record(1, 1, 5, 0x04, 0x08), false);
    row("summary 0x08: no such function", sounders, Loop3, record(1, 1, 5, 0x04, 0x01), false);

    // The last argument leaves the allowed set in force, but it limits nothing here, because these
    // filters are never given one and an empty set means no limit.
    const auto byFunction = [](int mask, bool outputsOnly, quint8 mode) {
        return make<PointFunctionCfgFilter>(mask, outputsOnly, mode, false);
    };
    const Filter detectors = byFunction(0x01, false, 0);
    // The mask is an int, so bit 31 is its sign bit. The row expects a refusal even though the
    // record carries the very same bit, so that bit cannot select a function.
    const Filter bit31 = byFunction(int(0x80000000u), false, 0);
    // These two mask bits select by attribute instead of function: 0x10000 takes points with
    // attribute 0x02, 0x20000 those with 0x04, even if the record has no functions at all.
    const Filter inputs = byFunction(0x10000, false, 0);
    const Filter outputPoints = byFunction(0x20000, false, 0);
    // In mode 1 a point with function 0x04 no longer gets in through that function, nor through
    // 0x10000. It still does through 0x20000: mask 0x20004 accepts attributes 0x04 with functions
    // 0x04, while mask 0x10004 refuses attributes 0x02 with functions 0x04.
    const Filter noAlarmInputs = byFunction(0x04, false, 1);
    const Filter inputsNoAlarmInputs = byFunction(0x10004, false, 1);
    const Filter outputsNoAlarmInputs = byFunction(0x20004, false, 1);
    // With outputs only, a match on 0x08 also needs attribute 0x04, whereas a match on 0x80 does
    // not.
    const Filter sounderOutputs = byFunction(0x08, true, 0);
    const Filter function80Outputs = byFunction(0x80, true, 0);
    row("function: match", detectors, Loop3, record(1, 1, 5, 0, 0x03), true);
    row("function: no match", detectors, Loop3, record(1, 1, 5, 0x02, 0x02), false);
    row("function: bit 31 is no match", bit31, Loop3, record(1, 1, 5, 0, 0x80000000u), false);
    row("function: inputs, no functions", inputs, Loop3, record(1, 1, 5, 0x02, 0), true);
    row("function: inputs, not an input", inputs, Loop3, record(1, 1, 5, 0x04, 0), false);
    row("function: outputs, output point", outputPoints, Loop3, record(1, 1, 5, 0x04, 0), true);
    row("function: outputs, input point", outputPoints, Loop3, record(1, 1, 5, 0x02, 0), false);
    row("function: mode 1, alarm input", noAlarmInputs, Loop3, record(1, 1, 5, 0, 0x04), false);
    row("function: mode 1, input with alarm function", inputsNoAlarmInputs, Loop3, record(1, 1, 5, 0x02, 0x04), false);
    row("function: mode 1, input without it", inputsNoAlarmInputs, Loop3, record(1, 1, 5, 0x02, 0x01), true);
    row("function: mode 1, output with alarm function", outputsNoAlarmInputs, Loop3, record(1, 1, 5, 0x04, 0x04), true);
    row("function: outputs only, output point", sounderOutputs, Loop3, record(1, 1, 5, 0x04, 0x08), true);
    row("function: outputs only, input point", sounderOutputs, Loop3, record(1, 1, 5, 0x02, 0x08), false);
    row("function: outputs only, function 0x80", function80Outputs, Loop3, record(1, 1, 5, 0, 0x80), true);
    // The exemption for 0x80 depends on the bit that matched, not on what the record holds: 0x88 &
    // 0x08 is 0x08, so the output attribute is still required and missing.
    row("function: outputs only, 0x88 not an output", sounderOutputs, Loop3, record(1, 1, 5, 0, 0x88), false);

    // No shutdown record exists for these rows. On kind 12 address 3 is in service, while 0 and 40
    // are refused as loop numbers; kinds 0 and 5 pass with address 0, so that range check does not
    // touch them.
    const Filter inService = make<LoopNotDisabledFilter>();
    row("loop in service: loop 3", inService, Loop3, record(1), true);
    row("loop in service: address 0", inService, ChannelAddress(12, 0, 0), record(1), false);
    row("loop in service: address 40", inService, ChannelAddress(12, 40, 0), record(1), false);
    row("loop in service: kind 5", inService, ChannelAddress(5, 0, 0), record(1), true);
    row("loop in service: kind 0", inService, ChannelAddress(0, 0, 0), record(1), true);
}

// Without a successor the chain is one link long, so accept and acceptsAll must agree. The "loop
// in service" rows also rely on panel 7 having no shutdown record.
void TestPointFilters::acceptRules()
{
    QFETCH(Filter, filter);
    QFETCH(ChannelAddress, channel);
    QFETCH(PointAddressKey, point);
    QFETCH(bool, accepted);
    QCOMPARE(filter->accept(7, &channel, &point), accepted);
    QCOMPARE(filter->acceptsAll(7, &channel, &point), accepted);
}

// Including starts from an empty mask and sets the listed bits; excluding starts from 0xFFFF and
// clears them. A 255 anywhere in the list means all categories, whatever else is listed.
void TestPointFilters::categoryMask_data()
{
    QTest::addColumn<QList<int>>("values");
    QTest::addColumn<bool>("include");
    QTest::addColumn<int>("mask");
    QTest::newRow("include all") << QList<int>{255} << true << 0xFFFF;
    QTest::newRow("exclude all") << QList<int>{255} << false << 0x0000;
    QTest::newRow("255 wins over the rest") << QList<int>{3, 255} << false << 0x0000;
    // Bits 6 and 1 are 0x40 and 0x02, together 0x42, and 0xFFFF without 0x42 is 0xFFBD.
    QTest::newRow("exclude 6 and 1") << QList<int>{6, 1} << false << 0xFFBD;
    QTest::newRow("include 2") << QList<int>{2} << true << 0x0004;
    QTest::newRow("254 shares bit 8") << QList<int>{254} << true << 0x0100;
    QTest::newRow("nothing listed, include") << QList<int>{} << true << 0x0000;
    // Values that are neither 0 to 15 nor one of the special numbers must be dropped before
    // shifting; just 3 is left, giving 1 << 3 = 0x0008.
    QTest::newRow("out of range ignored") << QList<int>{16, -1, 3} << true << 0x0008;
}

void TestPointFilters::categoryMask()
{
    QFETCH(QList<int>, values);
    QFETCH(bool, include);
    QFETCH(int, mask);
    const PointCategoryFilter filter(values, include);
    QCOMPARE(int(filter.mask()), mask);
    const PointAddressKey point = record(1);
    // The sixteen channel numbers stand for the sixteen mask bits. With mask 0x0004, number 2 is
    // accepted and the other fifteen are refused.
    for (quint8 number = 0; number < 16; ++number) {
        const ChannelAddress channel(12, 1, number);
        QCOMPARE(filter.accept(0, &channel, &point), bool(mask & (1 << number)));
    }
}

// The rows meet a filter with mask 0x1000F whose allowed set is 0x01 from level 5 up. Levels 5 and
// 9 pass and 3 does not. The matching functions are looked up as one value, so 0x03 is refused
// although it contains 0x01. Function 0x10 lies outside the mask; that point enters by its input
// attribute, and the limit is not applied to it, even with nobody logged on.
void TestPointFilters::functionFilter_allowedSet_data()
{
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<bool>("ignoreAllowedSet");
    QTest::addColumn<quint32>("functions");
    QTest::addColumn<quint8>("attributes");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("allowed, level held") << 5 << false << 0x01u << quint8(0) << true;
    QTest::newRow("allowed, higher level") << 9 << false << 0x01u << quint8(0) << true;
    QTest::newRow("allowed, level not held") << 3 << false << 0x01u << quint8(0) << false;
    QTest::newRow("allowed, nobody logged on") << 0 << false << 0x01u << quint8(0) << false;
    QTest::newRow("matching but not allowed") << 9 << false << 0x02u << quint8(0) << false;
    QTest::newRow("two functions, not one allowed") << 9 << false << 0x03u << quint8(0) << false;
    QTest::newRow("no match: input through the mask") << 0 << false << 0x10u << quint8(0x02) << true;
    QTest::newRow("set ignored") << 0 << true << 0x02u << quint8(0) << true;
}

void TestPointFilters::functionFilter_allowedSet()
{
    QFETCH(int, userLevel);
    QFETCH(bool, ignoreAllowedSet);
    QFETCH(quint32, functions);
    QFETCH(quint8, attributes);
    QFETCH(bool, accepted);
    Security *security = Security::instance();
    // Level 0 stands for nobody logged on; the other levels belong to user 1. The level must be
    // set before accept is asked, since the filter judges by the current user.
    security->permissionsUpdate(userLevel > 0 ? 1 : Security::NoUser, quint8(userLevel));
    PointFunctionCfgFilter filter(0x1000F, false, 0, ignoreAllowedSet);
    filter.setAllowedFunctions({0x01}, 5);
    const PointAddressKey point = record(1, 1, 5, attributes, functions);
    QCOMPARE(filter.accept(1, &Loop3, &point), accepted);

    // An empty set lifts the limit again.
    filter.setAllowedFunctions({}, 5);
    // Without the limit just the mask decides: functions within 0x0F, or attribute 0x02 through
    // 0x10000. This is true for all eight rows, so each earlier refusal came from the allowed set
    // or the level.
    const bool open = (functions & 0x0F) || (attributes & 0x02);
    QCOMPARE(filter.accept(1, &Loop3, &point), open);
    // Security is one shared instance, so logging off keeps this row's user and level out of later
    // tests.
    security->permissionsUpdate(Security::NoUser, 0);
}

void TestPointFilters::loopNotDisabled_followsShutdownRecord_data()
{
    QTest::addColumn<quint8>("loop");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("loop 1 shut down") << quint8(1) << false;
    QTest::newRow("loop 2 shut down") << quint8(2) << false;
    QTest::newRow("loop 3 in service") << quint8(3) << true;
    QTest::newRow("loop 40") << quint8(40) << false;
}

void TestPointFilters::loopNotDisabled_followsShutdownRecord()
{
    QFETCH(quint8, loop);
    QFETCH(bool, accepted);
    // The position in the text is the loop number, counted from 0, and '1' means shut down: "0110"
    // shuts down loops 1 and 2 and leaves loop 3 in service. The key names panel 4, so panel 5 is
    // unaffected.
    ScriptedSite::setValue(CommissioningBucket, BucketKeys::panelKey(4, BucketKeys::loopShtDwn), "0110");
    const LoopNotDisabledFilter filter;
    const ChannelAddress channel(12, loop, 0);
    const PointAddressKey point = record(1);
    QCOMPARE(filter.accept(4, &channel, &point), accepted);
    // Another panel has no record: every loop of it is in service.
    QCOMPARE(filter.accept(5, &channel, &point), loop != 40);
}

void TestPointFilters::chain_stopsAtFirstRefusal()
{
    const auto first = QSharedPointer<ScriptedFilter>::create(true);
    const auto second = QSharedPointer<ScriptedFilter>::create(false);
    const auto third = QSharedPointer<ScriptedFilter>::create(true);
    second->setNext(third);
    first->setNext(second);
    const PointAddressKey point = record(1);
    // The second filter refuses, so the walk ends there and the third counter stays at 0.
    QVERIFY(!first->acceptsAll(1, &Loop3, &point));
    QCOMPARE(first->asked, 1);
    QCOMPARE(second->asked, 1);
    QCOMPARE(third->asked, 0);

    // A filter may follow two others at once: here both second and head lead to accepting. Its
    // count of 1 comes from the chain of head, the one that is asked.
    const auto accepting = QSharedPointer<ScriptedFilter>::create(true);
    second->setNext(accepting);
    const auto head = QSharedPointer<ScriptedFilter>::create(true);
    head->setNext(accepting);
    QVERIFY(head->acceptsAll(1, &Loop3, &point));
    QCOMPARE(accepting->asked, 1);
}

void TestPointFilters::chain_ofOneFilter_isThatFilter()
{
    const Filter zone3 = make<ZoneCfgFilter>(QList<quint8>{3});
    const PointAddressKey in = record(1, 3);
    const PointAddressKey out = record(1, 4);
    QVERIFY(zone3->acceptsAll(1, &Loop3, &in));
    QVERIFY(!zone3->acceptsAll(1, &Loop3, &out));

    // The chain is the order of evaluation: zone 3, then loop 5.
    const Filter loop5 = make<LoopCfgFilter>(quint8(5), false);
    zone3->setNext(loop5);
    const ChannelAddress loop5Channel(12, 5, 0);
    QVERIFY(zone3->acceptsAll(1, &loop5Channel, &in));
    // The record that passed zone 3 alone is now refused, because Loop3 fails the second link.
    QVERIFY(!zone3->acceptsAll(1, &Loop3, &in));
}

// An empty list gives a null pointer, so callers must check before asking. Otherwise the first
// filter is returned and the given objects themselves are linked, not copies.
void TestPointFilters::chainOf_linksInTheGivenOrder()
{
    QVERIFY(SimplePointFilter::chainOf({}).isNull());
    const Filter only = make<ScriptedFilter>(true);
    QCOMPARE(SimplePointFilter::chainOf({only}), only);
    QVERIFY(only->next().isNull());

    const Filter first = make<ScriptedFilter>(true);
    const Filter second = make<ScriptedFilter>(true);
    const Filter third = make<ScriptedFilter>(false);
    const Filter head = SimplePointFilter::chainOf({first, second, third});
    QCOMPARE(head, first);
    QCOMPARE(first->next(), second);
    QCOMPARE(second->next(), third);
    QVERIFY(third->next().isNull());
    const PointAddressKey point = record(1);
    // Just the last filter refuses, so this answer shows that the walk reaches the end.
    QVERIFY(!head->acceptsAll(1, &Loop3, &point));
}

void TestPointFilters::setNext_refusesLoops_data()
{
    QTest::addColumn<int>("length");
    QTest::newRow("itself") << 1;
    QTest::newRow("two filters") << 2;
    QTest::newRow("three filters") << 3;
    QTest::newRow("five filters") << 5;
}

// Builds an open chain and then tries to close it into a ring. A ring would give acceptsAll no end
// to stop at, and its shared pointers would keep each other alive.
void TestPointFilters::setNext_refusesLoops()
{
    QFETCH(int, length);
    QList<QSharedPointer<ScriptedFilter>> chain;
    for (int i = 0; i < length; ++i)
        chain << QSharedPointer<ScriptedFilter>::create(true);
    // With length 1 this loop does nothing, and the filter is then offered itself as successor.
    for (int i = length - 1; i > 0; --i)
        chain[i - 1]->setNext(chain[i]);
    // Created after the chain is built, so the one warning expected below belongs to the closing
    // link.
    MessageCapture capture;
    chain.last()->setNext(chain.first());
    QVERIFY(chain.last()->next().isNull());
    QCOMPARE(capture.warnings().size(), 1);
    const PointAddressKey point = record(1);
    QVERIFY(chain.first()->acceptsAll(1, &Loop3, &point));
    // One question per filter shows that the refused link left the rest of the chain as it was.
    for (const auto &filter : chain)
        QCOMPARE(filter->asked, 1);
}

void TestPointFilters::setNext_replacesSuccessor()
{
    const auto head = QSharedPointer<ScriptedFilter>::create(true);
    // A weak pointer watches the old successor without keeping it alive.
    QWeakPointer<ScriptedFilter> replaced;
    {
        const auto refusing = QSharedPointer<ScriptedFilter>::create(false);
        replaced = refusing;
        head->setNext(refusing);
    }
    // The local pointer is gone, so the link from head is what still owns the filter. Replacing
    // the link must release it.
    QVERIFY(!replaced.isNull());
    const auto accepting = QSharedPointer<ScriptedFilter>::create(true);
    head->setNext(accepting);
    QVERIFY(replaced.isNull());
    QCOMPARE(head->next(), Filter(accepting));
    MessageCapture capture;
    // A null successor does not cut the chain: the old link stays and one warning is given.
    head->setNext({});
    QCOMPARE(head->next(), Filter(accepting));
    QCOMPARE(capture.warnings().size(), 1);
}

// acceptsAll checks both pointers before it asks a filter, so the counter stays at 0 and each call
// gives one warning. Filters that dereference the pointers in accept depend on this.
void TestPointFilters::acceptsAll_withoutPoint_refuses()
{
    const auto filter = QSharedPointer<ScriptedFilter>::create(true);
    const PointAddressKey point = record(1);
    MessageCapture capture;
    QVERIFY(!filter->acceptsAll(1, nullptr, &point));
    QVERIFY(!filter->acceptsAll(1, &Loop3, nullptr));
    QCOMPARE(filter->asked, 0);
    QCOMPARE(capture.warnings().size(), 2);
}

QTEST_GUILESS_MAIN(TestPointFilters)
#include "tst_pointfilters.moc"
