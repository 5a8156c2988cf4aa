/*
 * Feeds a SerialisationModel with scripted controller replies and checks its rows, shown values,
 * redraw signals, totals and end of run, as well as the requests it sends. A test first stores the
 * panel's loops in the shared LoopDriverConfiguration, then builds the model and calls loadLoops,
 * because the rows come from that configuration. Replies then arrive through the helpers summary,
 * status and initiate, and the test reads the result back from the model. Outgoing packets are
 * caught by a signal spy on the SyncClient's point manager services, which init attaches and
 * cleanup drops along with the client.
 */
#include "ScriptedSite.h"
#include "SentPackets.h"
#include "SerialisationReplies.h"
#include "core/DateTime.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/SerialisationModel.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <functional>
#include <memory>

// A panel's serialisation tree fed with the controller's replies from node
// 7, the panel it shows.

using namespace SerialisationReplies;
using Item = SerialisationModelItem;

namespace {

// Replies sent without a panel argument count as this panel's, so the model under test has to be
// built for the same number. OtherPanel must differ from it, or the cases about ignored replies
// would prove nothing.
constexpr quint8 Panel = ReplyingPanel;
constexpr quint8 OtherPanel = 4;
// Text of a value row until a reply fills it, and also for a value that cannot be shown, such as
// status 12 or a negative device count.
const QString Unknown = QStringLiteral("_VER_UNKNOWN_LISTITEM");

// Stores both a driver record per loop and the panel's loop bits. An empty list still writes a
// cleared bit array, which is how a panel without loops is set up.
void configureLoops(const QList<int> &loops)
{
    LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    QBitArray bits(256);
    for (int loop : loops) {
        // The loop number itself is the bit index here, so 256 bits hold any one-byte loop number.
        // The initiate replies count differently: there loop n is bit n - 1.
        bits.setBit(loop);
        LoopDriverRecord record;
        record.loopNumber = loop;
        drivers->addLoopDriver(Panel, record);
    }
    drivers->setPanelLoopBits(Panel, bits);
}

// Every entry of the set must be below size, as QBitArray does not grow when a bit is set.
QBitArray bitsOf(int size, const QList<int> &set)
{
    QBitArray bits(size);
    for (int bit : set)
        bits.setBit(bit);
    return bits;
}

// The loop's rows below it, depth first, as "label=value".
QStringList rowsBelow(const QAbstractItemModel &model, const QModelIndex &parent)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        rows << QStringLiteral("%1=%2").arg(index.data().toString(), index.data(Item::ValueRole).toString());
        // A row is added before its children, so a heading with an empty value comes directly
        // ahead of the rows it groups.
        rows += rowsBelow(model, index);
    }
    return rows;
}

QStringList topRows(const QAbstractItemModel &model)
{
    QStringList rows;
    for (int row = 0; row < model.rowCount(); ++row)
        rows << model.index(row, 0).data().toString();
    return rows;
}

// Sets the two counts from which DevicesWithSerial is worked out, 5 and 3 giving 2, and leaves the
// other fields at their defaults.
Counts counts(quint8 configured, quint8 withoutSerial)
{
    Counts c;
    c.configured = configured;
    c.withoutSerial = withoutSerial;
    return c;
}

using Script = std::function<void()>;

} // namespace

// Lets QTest carry a std::function in a data column. The macro specialises a Qt template, so it
// has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(Script)

class tst_SerialisationModel final : public QObject
{
    Q_OBJECT

private:
    // Lists the payloads in sending order, counted from init or from the last clear of the spy.
    // Hex text makes a failed comparison readable.
    QStringList requests() const
    {
        QStringList sent;
        for (const QByteArray &payload : lkSpeakPayloadsHex(*m_sent))
            sent << QString::fromLatin1(payload);
        return sent;
    }

    // Held by pointer because the object it watches belongs to a SyncClient that lasts for one
    // data row only.
    std::unique_ptr<QSignalSpy> m_sent;

private slots:
    // QtTest calls this before each data row, not just once per test function, so no row sees the
    // loops or packets of the row before it.
    void init()
    {
        ScriptedSite::reset();
        ScriptedSite::setValue(41, QStringLiteral("loopDspFmt"), QStringLiteral("1"));
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPacketHeaderLayout(0);
        config->setNetworkNodeNumber(1);
        config->setConnectionNodeNumber(6);
        config->setPanelNumber(Panel);
        m_sent = std::make_unique<QSignalSpy>(SyncClient::instance()->getPointManagerServices(),
                                              &sc_LkPointManagerServices::SendPacket);
    }

    // The spy goes first, while the services it is connected to still exist. Destroying the client
    // then makes the next init start with a new instance.
    void cleanup()
    {
        m_sent.reset();
        SyncClient::destroyInstance();
    }

    // The rows built and the summaries asked for. A loop the panel does not
    // have is refused whole.
    void loadLoops_data()
    {
        QTest::addColumn<QList<int>>("configured");
        QTest::addColumn<int>("loop");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("sent");
        // Expected size of model.loops(), which follows the highest configured loop and not the
        // number of loops: 12, 1 and 2 give 12.
        QTest::addColumn<int>("loopBits");

        QTest::newRow("no loops, all") << QList<int>{} << 255 << QStringList() << QStringList() << 0;
        // Configured out of order, yet rows and requests come in ascending loop order. The last
        // byte of a request is the loop number in hex, 0c for loop 12.
        QTest::newRow("all loops, ascending requests")
            << QList<int>{12, 1, 2} << 255 << QStringList{"_LOOP_LISTITEM L01", "_LOOP_LISTITEM L02", "_LOOP_LISTITEM L12"}
            << QStringList{"22 03 01", "22 03 02", "22 03 0c"} << 12;
        QTest::newRow("one loop") << QList<int>{1, 2, 3} << 2 << QStringList{"_LOOP_LISTITEM L02"}
                                  << QStringList{"22 03 02"} << 3;
        // Refusing a loop leaves no row and sends nothing, but loops() still describes the panel,
        // hence size 2 here.
        QTest::newRow("above the highest loop: refused")
            << QList<int>{1, 2} << 3 << QStringList() << QStringList() << 2;
        QTest::newRow("a panel without loops: refused") << QList<int>{} << 1 << QStringList() << QStringList() << 0;
        QTest::newRow("loop 0: refused") << QList<int>{1} << 0 << QStringList() << QStringList() << 1;
    }

    void loadLoops()
    {
        QFETCH(QList<int>, configured);
        QFETCH(int, loop);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, sent);
        QFETCH(int, loopBits);
        configureLoops(configured);
        SerialisationModel model(SerialisationModel::FromConfiguration, Panel);
        // Attached before loadLoops so that the signals sent while rows are inserted are checked
        // too; a breach fails the test.
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.loadLoops(Panel, quint8(loop));
        QCOMPARE(topRows(model), rows);
        QCOMPARE(requests(), sent);
        QCOMPARE(model.loops().size(), loopBits);
    }

    void rowsByMode_data()
    {
        // Modes are given as plain numbers, 0 and 1. Both trees contain _STATUS_LISTITEM twice,
        // first as a heading without a value and then as a value row below it. Only the tree from
        // a file has the two error rows, and only the one from configuration has the device and
        // serial number counts.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("from configuration") << 0
                                            << QStringList{"_CONFIGURED_LISTITEM=",
                                                           "_CONFIGURED_DEVICES_LISTITEM=" + Unknown,
                                                           "_DEVICES_WITH_SN_LISTITEM=" + Unknown,
                                                           "_STATUS_LISTITEM=",
                                                           "_LAST_INITIATED_LISTITEM=" + Unknown,
                                                           "_STATUS_LISTITEM=" + Unknown,
                                                           "_PROGRESS_LISTITEM=" + Unknown,
                                                           "_LAST_RESULTS_LISTITEM=",
                                                           "_WITH_CORRECT_SN_LISTITEM=" + Unknown,
                                                           "_WITH_INCORRECT_SN_LISTITEM=" + Unknown,
                                                           "_INITIALISING_DEVICES_LISTITEM=" + Unknown,
                                                           "_REQUESTED_DEVICES_LISTITEM=" + Unknown,
                                                           "_NOT_RESPONDING_DEVICES_LISTITEM=" + Unknown};
        QTest::newRow("from file") << 1
                                   << QStringList{"_STATUS_LISTITEM=",
                                                  "_LAST_INITIATED_LISTITEM=" + Unknown,
                                                  "_STATUS_LISTITEM=" + Unknown,
                                                  "_PROGRESS_LISTITEM=" + Unknown,
                                                  "_LAST_RESULTS_LISTITEM=",
                                                  "_SCHEMA_ERRORS_LISTITEM=" + Unknown,
                                                  "_CONTENT_ERRORS_LISTITEM=" + Unknown,
                                                  "_INITIALISING_DEVICES_LISTITEM=" + Unknown,
                                                  "_REQUESTED_DEVICES_LISTITEM=" + Unknown,
                                                  "_NOT_RESPONDING_DEVICES_LISTITEM=" + Unknown};
    }

    void rowsByMode()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, rows);
        configureLoops({2});
        SerialisationModel model(mode, Panel);
        model.loadLoops(Panel, 2);
        QCOMPARE(rowsBelow(model, model.index(0, 0)), rows);
        // The loop number is kept on the top row alone. A row below it reads as 0, so code holding
        // a child index has to go up to the top row to learn the loop.
        QCOMPARE(model.index(0, 0).data(Item::LoopRole).toInt(), 2);
        QCOMPARE(model.index(0, 0, model.index(0, 0)).data(Item::LoopRole).toInt(), 0);
    }

    // What a row shows after the replies, from a model of loop 2.
    void values_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Script>("replies");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("value");

        // Captures by value because the script runs later, in values(), when the counts declared
        // in this function are gone.
        const auto summaryOf = [](const Counts &c, int status = 1, int progress = 3, quint32 time = 0) {
            return Script([=] { summary(2, status, progress, time, c); });
        };
        // The six counts all differ, so a row that showed the wrong field would fail.
        Counts full;
        full.configured = 9;
        full.requested = 8;
        full.correct = 6;
        full.incorrect = 1;
        full.notResponding = 2;
        full.initialising = 3;
        QTest::newRow("summary: configured") << 0 << summaryOf(full) << int(Item::ConfiguredDevices) << "9";
        QTest::newRow("summary: requested") << 0 << summaryOf(full) << int(Item::RequestedDevices) << "8";
        QTest::newRow("summary: correct") << 0 << summaryOf(full) << int(Item::CorrectSerial) << "6";
        QTest::newRow("summary: incorrect") << 0 << summaryOf(full) << int(Item::IncorrectSerial) << "1";
        QTest::newRow("summary: not responding") << 0 << summaryOf(full) << int(Item::NotResponding) << "2";
        QTest::newRow("summary: initialising") << 0 << summaryOf(full) << int(Item::Initialising) << "3";
        QTest::newRow("summary: status") << 0 << summaryOf(full) << int(Item::Status) << "_RUNNING_LISTITEM";
        // Progress arrives as a step and not as a percentage: step 0 shows as 0%, 3 as 45% and 7
        // as 100%.
        QTest::newRow("summary: progress") << 0 << summaryOf(full) << int(Item::Progress) << "45%";
        // 11 still has a text of its own, while 12 falls back to the unknown text.
        QTest::newRow("status 11") << 0 << summaryOf(full, 11) << int(Item::Status) << "_LOOP_IN_FAULT_LISTITEM";
        QTest::newRow("status 12 unknown") << 0 << summaryOf(full, 12) << int(Item::Status) << Unknown;
        QTest::newRow("progress 7") << 0 << summaryOf(full, 2, 7) << int(Item::Progress) << "100%";
        // A time of 0 means no run was ever started, so it is not shown as a date.
        QTest::newRow("never initiated") << 0 << summaryOf(full) << int(Item::LastInitiated) << Unknown;
        QTest::newRow("initiated")
            << 0 << summaryOf(full, 1, 3, 86400) << int(Item::LastInitiated) << DateTime::fireInfoDateTime(86400);
        // 3 - 5 would be negative, so the row stays unknown instead of showing a wrapped number; 5
        // - 3 below gives 2.
        QTest::newRow("configured 3, without serial 5") << 0 << summaryOf(counts(3, 5)) << int(Item::DevicesWithSerial)
                                                        << Unknown;
        QTest::newRow("configured 5, without serial 3")
            << 0 << summaryOf(counts(5, 3)) << int(Item::DevicesWithSerial) << "2";
        Counts overflow;
        overflow.schemaErrors = 255;
        overflow.contentErrors = 254;
        // 255 is the most one byte can hold, so it is shown as "255+", meaning that many or more,
        // whereas 254 is exact. Both cases use mode 1, the only one with error rows.
        QTest::newRow("255 schema errors") << 1 << summaryOf(overflow) << int(Item::SchemaErrors) << "255+";
        QTest::newRow("254 content errors") << 1 << summaryOf(overflow) << int(Item::ContentErrors) << "254";
        // Each triple is loop, status and progress step. A status reply does not fill the row of a
        // loop whose summary has not arrived yet.
        QTest::newRow("status before summary: still unknown")
            << 0 << Script([] { status({{2, 2, 7}}); }) << int(Item::Status) << Unknown;
        QTest::newRow("status after summary")
            << 0 << Script([=] {
                   summary(2, 1, 0, 0, full);
                   status({{2, 3, 7}});
               }) << int(Item::Status)
            << "_COMPLETED_WITH_MISMATCH_LISTITEM";
        // The newest reply wins even if progress goes backwards: step 7 from the status reply is
        // replaced by step 0.
        QTest::newRow("a later summary replaces the status reply's progress")
            << 0 << Script([=] {
                   summary(2, 1, 0, 0, full);
                   status({{2, 3, 7}});
                   summary(2, 1, 0, 0, full);
               }) << int(Item::Progress)
            << "0%";
        QTest::newRow("another panel's summary ignored")
            << 0 << Script([=] { summary(2, 1, 3, 0, full, OtherPanel); }) << int(Item::ConfiguredDevices) << Unknown;
        QTest::newRow("another loop's summary ignored")
            << 0 << Script([=] { summary(3, 1, 3, 0, full); }) << int(Item::ConfiguredDevices) << Unknown;
    }

    void values()
    {
        QFETCH(int, mode);
        QFETCH(Script, replies);
        QFETCH(int, kind);
        QFETCH(QString, value);
        // Loop 3 exists on the panel but gets no row, which is what the case about another loop's
        // summary needs.
        configureLoops({2, 3});
        SerialisationModel model(mode, Panel);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        model.loadLoops(Panel, 2);
        // Created after loadLoops, so it records only redraws caused by the replies.
        QSignalSpy redraws(&model, &SerialisationModel::indexChanged);
        replies();
        QCOMPARE(valueOf(model, kind), value);
        // A redraw names the loop's top row and not the value row that changed. Ignored replies
        // may leave the list empty, and the loop then checks nothing.
        for (const QList<QVariant> &redraw : qAsConst(redraws))
            QCOMPARE(redraw.at(0).toModelIndex(), model.index(0, 0));
    }

    void requestUpdate_data()
    {
        QTest::addColumn<QList<int>>("configured");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("no loops: only the status request") << QList<int>{} << QStringList{"22 02 01 00"};
        // In the last byte, 05, bits 0 and 2 are set, which are loops 1 and 3 under the n - 1
        // rule.
        QTest::newRow("summaries, then the status")
            << QList<int>{1, 3} << QStringList{"22 03 01", "22 03 03", "22 02 01 03 05"};
    }

    void requestUpdate()
    {
        QFETCH(QList<int>, configured);
        QFETCH(QStringList, sent);
        configureLoops(configured);
        SerialisationModel model(SerialisationModel::FromConfiguration, Panel);
        model.loadLoops(Panel, SerialisationModel::AllLoops);
        // loadLoops has already asked for the summaries; without the clear they would appear twice
        // in the comparison.
        m_sent->clear();
        model.requestUpdate();
        QCOMPARE(requests(), sent);
    }

    // A run of loops 1 and 3 from its start: when it counts as complete and
    // which initiate status it ends with.
    void completion_data()
    {
        QTest::addColumn<Script>("replies");
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("lastStatus");

        // Loop n is bit n - 1, so bits 0 and 2 stand for loops 1 and 3.
        const QBitArray both = bitsOf(3, {0, 2});
        QTest::newRow("no initiate reply yet") << Script([] {}) << false << 0;
        // The status is stored whichever panel sent it, but only this panel's answer ends the
        // wait. lastInitiateStatus alone therefore does not tell whether the run was answered.
        QTest::newRow("another panel's reply: status taken, still waiting")
            << Script([=] { initiate(3, both, OtherPanel); }) << false << 3;
        // Statuses 2 and 3 start no loop, whatever the bits say, so there is nothing left to wait
        // for. After 0 or 1 the accepted loops must finish first.
        QTest::newRow("busy: nothing accepted, complete") << Script([=] { initiate(2, both); }) << true << 2;
        QTest::newRow("not supported") << Script([=] { initiate(3, both); }) << true << 3;
        QTest::newRow("accepted, loops running") << Script([=] { initiate(0, both); }) << false << 0;
        QTest::newRow("one loop finished") << Script([=] {
            initiate(1, both);
            status({{1, 2, 7}, {3, 1, 4}});
        }) << false << 1;
        // Loop statuses 2 and 3 both count as finished. No summary is sent in these cases; the
        // status replies alone end the run.
        QTest::newRow("both finished") << Script([=] {
            initiate(0, both);
            status({{1, 2, 7}, {3, 3, 7}});
        }) << true << 0;
        // Bit 4 is loop 5, which is not configured and so has no row. Waiting for it would keep
        // the run open for ever.
        QTest::newRow("an accepted loop without a row is not waited for")
            << Script([=] {
                   initiate(0, bitsOf(5, {0, 2, 4}));
                   status({{1, 2, 7}, {3, 3, 7}});
               })
            << true << 0;
    }

    void completion()
    {
        QFETCH(Script, replies);
        QFETCH(bool, complete);
        QFETCH(int, lastStatus);
        configureLoops({1, 3});
        SerialisationModel model(SerialisationModel::FromConfiguration, Panel);
        model.loadLoops(Panel, SerialisationModel::AllLoops);
        // Marks the start of a run and has to come before the replies, since it forgets any answer
        // already received.
        model.resetProgress();
        replies();
        QCOMPARE(model.isComplete(), complete);
        QCOMPARE(model.lastInitiateStatus(), lastStatus);
    }

    // A second run forgets the first run's answer: it is not complete until
    // the controller answers it, and every loop starts again at 0 %.
    void newRunForgetsThePrevious()
    {
        configureLoops({1, 3});
        SerialisationModel model(SerialisationModel::FromConfiguration, Panel);
        model.loadLoops(Panel, SerialisationModel::AllLoops);
        model.resetProgress();
        initiate(2, bitsOf(3, {0, 2}));
        // Leaves loop 1 at step 7, so the reset below has a 100% to clear.
        summary(1, 2, 7, 0, counts(4, 0));
        QVERIFY(model.isComplete());

        model.resetProgress();
        QVERIFY(!model.isComplete());
        // 0 is also the status of an accepted run, so it has to be read together with isComplete
        // and acceptedLoops.
        QCOMPARE(model.lastInitiateStatus(), 0);
        QVERIFY(model.acceptedLoops().isEmpty());
        QCOMPARE(valueOf(model, Item::Progress), QStringLiteral("0%"));
        // Only loop 1 is accepted this time. Loop 3 has a row but is not waited for, so a single
        // status reply completes the run.
        initiate(0, bitsOf(3, {0}));
        QCOMPARE(valueOf(model, Item::Progress), QStringLiteral("0%"));
        QVERIFY(!model.isComplete());
        status({{1, 2, 7}});
        QVERIFY(model.isComplete());
    }

    // Loop 1's reply redraws loop 1 alone, not loops 12 or 18.
    void refreshByExactLoop_data()
    {
        QTest::addColumn<int>("loop");
        QTest::addColumn<int>("row");
        QTest::newRow("loop 1") << 1 << 0;
        QTest::newRow("loop 12") << 12 << 1;
        QTest::newRow("loop 18") << 18 << 2;
    }

    void refreshByExactLoop()
    {
        QFETCH(int, loop);
        QFETCH(int, row);
        // All three numbers begin with the digit 1, so matching loops by the start of their text
        // would redraw too many rows.
        configureLoops({1, 12, 18});
        SerialisationModel model(SerialisationModel::FromConfiguration, Panel);
        model.loadLoops(Panel, SerialisationModel::AllLoops);
        QSignalSpy redraws(&model, &SerialisationModel::indexChanged);
        summary(quint8(loop), 1, 1, 0, counts(1, 0));
        QCOMPARE(redraws.size(), 1);
        QCOMPARE(redraws.at(0).at(0).toModelIndex(), model.index(row, 0));
    }

    void totals()
    {
        configureLoops({1, 2});
        SerialisationModel model(SerialisationModel::FromConfiguration, Panel);
        model.loadLoops(Panel, SerialisationModel::AllLoops);
        Counts first;
        first.configured = 200;
        first.updated = 7;
        first.notResponding = 1;
        first.correct = 150;
        first.incorrect = 3;
        // Differs from the first loop in configured only: 200 + 100 = 300, while the others
        // double, such as 7 + 7 = 14 and 150 + 150 = 300. A total of 300 does not fit in one byte,
        // so the sums must be wider.
        Counts second = first;
        second.configured = 100;
        summary(1, 2, 7, 0, first);
        summary(2, 2, 7, 0, second);
        QCOMPARE(model.totalConfigured(), quint16(300));
        QCOMPARE(model.totalUpdated(), quint16(14));
        QCOMPARE(model.totalNotResponding(), quint16(2));
        QCOMPARE(model.totalCorrectSerial(), quint16(300));
        QCOMPARE(model.totalIncorrectSerial(), quint16(6));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(tst_SerialisationModel)
#include "tst_serialisationmodel.moc"
