/*
 * Checks how AdvancedStatsModel asks panels for their bus and flash statistics, with one request
 * out at a time. A test starts a run, records what leaves through SyncClient::SendPacket, and
 * plays the panel by emitting SyncClient's reply signals or by letting the no-response time pass.
 * Expected packets are not spelled out as bytes: the helpers have SyncClient build them through
 * its own send methods. Every spy on SendPacket hears every send, so these reference packets must
 * be made before the spy that watches the model exists.
 */
#include "FakeClock.h"
#include "ScriptedSite.h"
#include "SentPackets.h"
#include "core/ChannelAddress.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "pointmodels/AdvancedStatsModel.h"

#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QSignalSpy>
#include <QtTest>

// The advanced statistics walk on a fake clock: panels 0, 2 and 5 of a
// network seen from panel 2; the requests as the panel reads them.

namespace {

constexpr quint8 Panel = 2;
constexpr int ResponseMapPage = 134;

// Returns the packet SyncClient builds for this request, caught by a spy that lives only for the
// call. If nothing was sent, value(0) gives an empty array, so the test's comparison fails instead
// of an index running out of range.
QByteArray busRequest(quint8 panel, quint8 node, bool reset)
{
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->sendRbusCommsStatsRequest(panel, node, reset);
    return lkSpeakSent(sent).value(0);
}

// Works like busRequest, but a flash request names just the panel: one covers a whole panel, where
// the bus statistics take sixteen.
QByteArray flashRequest(quint8 panel)
{
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->sendFlashInfoRequest(panel);
    return lkSpeakSent(sent).value(0);
}

// Every node of the panels asked in turn.
QByteArrayList busWalk(const QList<quint8> &panels, bool reset)
{
    QByteArrayList requests;
    // The nesting is part of the expectation: all sixteen nodes of one panel come before the next
    // panel. answerWalk relies on the same order when it turns a request's position back into
    // panel and node.
    for (const quint8 panel : panels) {
        for (quint8 node = 0; node < 16; ++node)
            requests << busRequest(panel, node, reset);
    }
    return requests;
}

// The answer of a bus node: its counters count up from its number.
void answerBus(quint8 panel, quint8 node)
{
    // Steps of 100 keep the twelve counters of two nodes apart: node 3 answers 301 to 312, so a
    // value in the wrong row or role shows up.
    const quint32 base = node * 100u;
    // Emits the client's decoded signal directly, so no reply packet has to be built or parsed.
    emit SyncClient::instance()->AdvancedStatsRbusCommsReply(panel, node, base + 1, base + 2, base + 3, base + 4,
                                                             base + 5, base + 6, base + 7, base + 8, base + 9,
                                                             base + 10, base + 11, base + 12);
}

} // namespace

class tst_AdvancedStatsModel : public QObject
{
    Q_OBJECT

private:
    // One clock serves all the tests, so they rely on elapsed intervals and not on an absolute
    // time.
    FakeClock m_clock;

    // Answers the requests of a bus walk as they come, leaving the silent
    // nodes to time out.
    void answerWalk(AdvancedStatsModel &model, QSignalSpy &sent, const QList<quint8> &silentNodes)
    {
        // The bound keeps a walk that does not complete from hanging the test; callers check the
        // outcome themselves.
        for (int step = 0; step < 200 && !model.getRefreshComplete(); ++step) {
            const QByteArrayList requests = lkSpeakSent(sent);
            // The newest request tells who is being asked: with 17 requests recorded, asked is 16,
            // which gives node 0 of the second panel. This holds only while the spy has recorded
            // nothing but the current walk, whose first request must already be out.
            const int asked = requests.size() - 1;
            const quint8 node = quint8(asked % 16);
            const quint8 panel = model.panels().value(asked / 16);
            // After a full NoResponseMs the model must have asked the next node by itself;
            // otherwise the next step would work out the same node again.
            if (silentNodes.contains(node))
                m_clock.advance(AdvancedStatsModel::NoResponseMs);
            else
                answerBus(panel, node);
        }
    }

private slots:
    // Qt Test calls this before each test function and each data row, so every case starts as
    // panel 2 with records for panels 0, 2 and 5.
    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        PanelConfiguration *panels = PanelConfiguration::instance();
        for (const quint8 panel : {0, 2, 5})
            panels->setPanelRecord(panel, PanelRecord());
    }

    void busWalk_data()
    {
        // The rows are 16 less the silent nodes, as a node that times out gets no row. The last
        // case checks that a run without a single answer still completes.
        QTest::addColumn<QList<int>>("silent");
        QTest::addColumn<int>("rows");
        QTest::newRow("every node answers") << QList<int>{} << 16;
        QTest::newRow("node 5 silent") << QList<int>{5} << 15;
        QTest::newRow("no node answers") << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15} << 0;
    }

    void busWalk()
    {
        QFETCH(QList<int>, silent);
        QFETCH(int, rows);
        // The :: is needed: inside the class, busWalk names the test slot, which hides the helper.
        const QByteArrayList walk = ::busWalk({Panel}, false);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        AdvancedStatsModel model(Panel, AdvancedStatsModel::BusStatistics);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy complete(&model, &AdvancedStatsModel::refreshComplete);
        // Making the model must not send anything; the run starts with refresh().
        QCOMPARE(lkSpeakSent(sent), QByteArrayList());
        model.refresh();
        QCOMPARE(lkSpeakSent(sent).size(), 1);
        QList<quint8> silentNodes;
        for (const int node : silent)
            silentNodes << quint8(node);
        answerWalk(model, sent, silentNodes);
        QVERIFY(model.getRefreshComplete());
        QCOMPARE(complete.count(), 1);
        // Silent nodes are asked once like the others, so the same walk is expected whoever
        // answered.
        QCOMPARE(lkSpeakSent(sent), walk);
        QCOMPARE(model.rowCount(), rows);
        int expectedNode = 0;
        for (int row = 0; row < model.rowCount(); ++row, ++expectedNode) {
            // Rows are packed, so row and node numbers part after a silent node: with node 5
            // silent, row 5 holds node 6.
            while (silent.contains(expectedNode))
                ++expectedNode;
            const QModelIndex index = model.index(row, 0);
            QCOMPARE(index.data(AdvancedStatsModel::NodeRole).toInt(), expectedNode);
            QCOMPARE(index.data(AdvancedStatsModel::PanelRole).toInt(), int(Panel));
            QCOMPARE(index.data(AdvancedStatsModel::TypeRole).toInt(), 0);
            // Roles 188 and 199 hold the first and the twelfth counter; for node 15 they read 1501
            // and 1512.
            QCOMPARE(index.data(188).toUInt(), expectedNode * 100u + 1);
            QCOMPARE(index.data(199).toUInt(), expectedNode * 100u + 12);
        }
        // Nothing more is asked once the run is over.
        m_clock.advance(AdvancedStatsModel::NoResponseMs * 2);
        QCOMPARE(lkSpeakSent(sent).size(), 16);
    }

    void flashForAllPanelsLeavesOutExcludedOnes()
    {
        // Panel 5 does not answer on the network: it is excluded.
        QBitArray silentPanels(8);
        // Bit n stands for panel n. Panel 5 still has its record from init(); only this map keeps
        // it out of the run.
        silentPanels.setBit(5);
        PointDataMapsConfiguration::instance()->setChannelPoints(ResponseMapPage, Panel, ChannelAddress(15, 0, 1),
                                                                 silentPanels);
        const QByteArrayList requests{flashRequest(0), flashRequest(2)};
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        AdvancedStatsModel model(AdvancedStatsModel::AllPanels, AdvancedStatsModel::FlashStatistics);
        QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(model.panels(), (QList<quint8>{0, 2}));
        model.refresh();
        // Only panel 0 has been asked so far; its reply releases the request to panel 2.
        QCOMPARE(lkSpeakSent(sent), requests.mid(0, 1));
        emit SyncClient::instance()->AdvancedStatsFlashInfoReply(0, 4096, 3);
        QCOMPARE(lkSpeakSent(sent), requests);
        emit SyncClient::instance()->AdvancedStatsFlashInfoReply(2, 2048, 0);
        QVERIFY(model.getRefreshComplete());
        QCOMPARE(lkSpeakSent(sent).size(), 2);
        QCOMPARE(model.rowCount(), 2);
        QCOMPARE(model.index(0, 0).data(AdvancedStatsModel::TotalBlocksRole).toUInt(), 4096u);
        QCOMPARE(model.index(0, 0).data(AdvancedStatsModel::BadBlocksRole).toUInt(), 3u);
        QCOMPARE(model.index(1, 0).data(AdvancedStatsModel::PanelRole).toInt(), 2);
        // TypeRole tells the two kinds of row apart: 2 here, 0 for the bus rows in busWalk().
        QCOMPARE(model.index(1, 0).data(AdvancedStatsModel::TypeRole).toInt(), 2);
    }

    void panelsOfTheRun_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<QList<quint8>>("panels");
        // Panel 5 is expected in both the first and the second case, so the response map that the
        // flash test sets must be gone by the time these run.
        QTest::newRow("one panel") << 5 << QList<quint8>{5};
        QTest::newRow("all panels") << 255 << QList<quint8>{0, 2, 5};
        QTest::newRow("no such panel") << 100 << QList<quint8>{};
    }

    void panelsOfTheRun()
    {
        QFETCH(int, panel);
        QFETCH(QList<quint8>, panels);
        AdvancedStatsModel model(quint8(panel), AdvancedStatsModel::BusStatistics);
        QCOMPARE(model.panels(), panels);
        // The spies have to exist before refresh(), since an empty run emits refreshComplete
        // inside that call.
        QSignalSpy complete(&model, &AdvancedStatsModel::refreshComplete);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        model.refresh();
        // An empty run ends at once.
        QCOMPARE(complete.count(), panels.isEmpty() ? 1 : 0);
        QCOMPARE(lkSpeakSent(sent).size(), panels.isEmpty() ? 0 : 1);
    }

    void resetAsksEveryNodeWithTheFlagOnce()
    {
        const QByteArrayList resetWalk = ::busWalk({Panel}, true);
        const QByteArrayList walk = ::busWalk({Panel}, false);
        AdvancedStatsModel model(Panel, AdvancedStatsModel::BusStatistics);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Asked while a request is out, a reset is ignored.
        model.refresh();
        model.requestResetStats();
        QCOMPARE(lkSpeakSent(sent).size(), 1);
        // The ignored reset must leave the running walk untouched, so it still ends with all
        // sixteen rows.
        answerWalk(model, sent, {});
        QCOMPARE(model.rowCount(), 16);

        // answerWalk takes the node from the number of recorded requests, so another walk has to
        // start with an empty spy.
        sent.clear();
        model.requestResetStats();
        // The old rows go as soon as the reset is asked, before the first reply.
        QCOMPARE(model.rowCount(), 0);
        QVERIFY(model.isResetting());
        // Node 3 stays silent to show that a timed-out node is not sent the reset a second time,
        // and that isResetting() still ends with the walk.
        answerWalk(model, sent, {3});
        QCOMPARE(lkSpeakSent(sent), resetWalk);
        QVERIFY(!model.isResetting());
        QCOMPARE(model.rowCount(), 15);

        sent.clear();
        // The reset flag must not stick: the next plain refresh asks without it.
        model.refresh();
        answerWalk(model, sent, {});
        QCOMPARE(lkSpeakSent(sent), walk);
    }

    void resetOnFlashDoesNothing()
    {
        AdvancedStatsModel model(Panel, AdvancedStatsModel::FlashStatistics);
        QSignalSpy complete(&model, &AdvancedStatsModel::refreshComplete);
        model.refresh();
        emit SyncClient::instance()->AdvancedStatsFlashInfoReply(Panel, 10, 1);
        // The run has to be over first: a reset during a run is ignored anyway, and the test would
        // then prove nothing about flash.
        QCOMPARE(complete.count(), 1);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        model.requestResetStats();
        QCOMPARE(lkSpeakSent(sent), QByteArrayList());
        QCOMPARE(model.rowCount(), 1);
        QVERIFY(model.getRefreshComplete());
    }

    // An answer that names no panel or node of the run is dropped and does
    // not move the walk on.
    void foreignAnswersAreDropped_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("node");
        QTest::newRow("another panel") << 7 << 0;
        // Node 16 is one past the last node of the right panel.
        QTest::newRow("node 16") << int(Panel) << 16;
    }

    void foreignAnswersAreDropped()
    {
        QFETCH(int, panel);
        QFETCH(int, node);
        const QByteArrayList firstTwo{busRequest(Panel, 0, false), busRequest(Panel, 1, false)};
        AdvancedStatsModel model(Panel, AdvancedStatsModel::BusStatistics);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy added(&model, &AdvancedStatsModel::countUpdated);
        model.refresh();
        // ignoreMessage also demands the warning: Qt Test fails the case if no matching message
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not of this run")));
        answerBus(quint8(panel), quint8(node));
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(added.count(), 0);
        QCOMPARE(lkSpeakSent(sent).size(), 1);
        // The walk still waits for its node, and times out as before.
        m_clock.advance(AdvancedStatsModel::NoResponseMs);
        QCOMPARE(lkSpeakSent(sent), firstTwo);
    }

    void flashAnswerOfAnotherPanelIsDropped()
    {
        AdvancedStatsModel model(Panel, AdvancedStatsModel::FlashStatistics);
        model.refresh();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("not of this run")));
        emit SyncClient::instance()->AdvancedStatsFlashInfoReply(9, 10, 1);
        QCOMPARE(model.rowCount(), 0);
        // The request to panel 2 is still open, so the reply from panel 9 must not count as the
        // end of the run.
        QVERIFY(!model.getRefreshComplete());
    }

    void printAsksEveryNodeOfEveryPanel()
    {
        AdvancedStatsModel model(AdvancedStatsModel::AllPanels, AdvancedStatsModel::BusStatistics);
        QByteArrayList expected;
        {
            // These packets are sent before the second spy exists, so that one holds only what the
            // model sends.
            QSignalSpy reference(SyncClient::instance(), &SyncClient::SendPacket);
            for (const quint8 panel : {0, 2, 5}) {
                for (quint8 node = 0; node < 16; ++node)
                    SyncClient::instance()->sendPrintReportCommsStats(panel, 1, node);
            }
            expected = lkSpeakSent(reference);
        }
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        model.printCommsStats();
        // All 48 requests, sixteen for each of three panels, leave within the call: printing does
        // not wait for replies as a refresh does.
        QCOMPARE(lkSpeakSent(sent), expected);
        QCOMPARE(expected.size(), 48);
    }
};

QTEST_MAIN(tst_AdvancedStatsModel)
#include "tst_advancedstatsmodel.moc"
