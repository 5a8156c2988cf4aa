#include "DeviceDatesSite.h"
#include "FakeClock.h"
#include "PointValueReplies.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/AutoTestSoundersModel.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/PointValueFetcher.h"

#include <QAbstractItemModelTester>
#include <QtTest>

#include <memory>
#include <vector>

using namespace DeviceDatesSite;
using R = DeviceDatesViewItem;
using M = AutoTestSoundersModel;

namespace {

// The four sounder lists of a screen over one fetcher; each list shown as
// the point numbers of its cards with their test status.
struct Lists : FourLists<M>
{
    Lists()
        : FourLists<M>([](PointValueFetcher *fetcher, int type) { return new M(type, fetcher, nullptr); })
    {
    }

    QStringList shown() const
    {
        return FourLists<M>::shown([](const QModelIndex &index) {
            return index.data(R::PointRole).toString() + QLatin1Char(':')
                   + index.data(R::RsmTestStatusRole).toString().mid(5, 1);
        });
    }
};

} // namespace

// The sounder lists: the walk over the panel's sounders, one request at a
// time, and how each answer sorts a sounder into its list.
class tst_AutoTestSounders : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;

    // Answers each request of the walk with the status of the sounder.
    static void answerWalk(Lists &lists, const QHash<int, quint8> &statuses)
    {
        M &all = lists.list(M::AllSounders);
        for (int guard = 0; all.isWalking() && guard < 1000; ++guard) {
            const QModelIndex asked = all.index(all.walkIndex(), 0);
            const quint8 point = quint8(asked.data(R::PointRole).toUInt());
            reply(loopPoint(1, point), values(SounderType, 0, 0, statuses.value(point)));
        }
    }

private slots:
    void init()
    {
        ScriptedSite::reset();
        // An engine on a panel network: the point walks cover its panels.
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        describeTypes();
        m_clock = std::make_unique<FakeClock>();
    }

    void cleanup() { m_clock.reset(); }

    // Sounders only: a detector on the same loop is in no list.
    void walkSortsByTestStatus()
    {
        addDevice(1, 1, SounderType, SounderAttribute);
        addDevice(1, 2, SounderType, SounderAttribute);
        addDevice(1, 3, SounderType, SounderAttribute);
        addDevice(1, 4, SounderType, SounderAttribute);
        addDevice(1, 5, PlainType);
        Lists lists;
        QSignalSpy complete(&lists.list(M::AllSounders), &M::refreshComplete);
        lists.list(M::AllSounders).build(Panel);
        lists.list(M::AllSounders).refreshDataAsync();
        answerWalk(lists, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmFailed}, {4, 0}});
        QCOMPARE(complete.count(), 1);
        QCOMPARE(lists.shown(), QStringList({"1:P 2:U 3:F 4:U", "1:P", "2:U", "3:F"}));
    }

    // The next walk finds sounder 2 passed: it moves from the untested to the
    // passed list, and its card in the all list is replaced where it is.
    void statusChangeMovesTheSounder()
    {
        for (quint8 point = 1; point <= 3; ++point)
            addDevice(1, point, SounderType, SounderAttribute);
        Lists lists;
        M &all = lists.list(M::AllSounders);
        all.build(Panel);
        all.refreshDataAsync();
        answerWalk(lists, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmUntested}});
        QSignalSpy removed(&all, &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(&all, &QAbstractItemModel::dataChanged);
        all.refreshDataAsync();
        answerWalk(lists, {{1, R::RsmPassed}, {2, R::RsmPassed}, {3, R::RsmUntested}});
        QCOMPARE(lists.shown(), QStringList({"1:P 2:P 3:U", "1:P 2:P", "3:U", ""}));
        QCOMPARE(removed.count(), 0);
        QVERIFY(changed.count() >= 3);
    }

    // Without sounders there is nothing to walk: no request, no end.
    void noSoundersNoWalk()
    {
        addDevice(1, 5, PlainType);
        Lists lists;
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy complete(&lists.list(M::AllSounders), &M::refreshComplete);
        lists.list(M::AllSounders).build(Panel);
        lists.list(M::AllSounders).refreshDataAsync();
        m_clock->advance(1000);
        QCOMPARE(PointValueReplies::requestsSent(sent), 0);
        QCOMPARE(complete.count(), 0);
        QVERIFY(!lists.list(M::AllSounders).isWalking());
    }

    // A sounder that does not answer has its 50 ms; a new start during a
    // walk goes back to the first sounder.
    void unansweredSoundersAndRestart()
    {
        for (quint8 point = 1; point <= 3; ++point)
            addDevice(1, point, SounderType, SounderAttribute);
        Lists lists;
        M &all = lists.list(M::AllSounders);
        QSignalSpy complete(&all, &M::refreshComplete);
        all.build(Panel);
        all.refreshDataAsync();
        m_clock->advance(50);
        QCOMPARE(all.walkIndex(), 1);
        all.refreshDataAsync();
        QCOMPARE(all.walkIndex(), 0);
        m_clock->advance(3 * 50 - 1);
        QCOMPARE(complete.count(), 0);
        m_clock->advance(1);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(lists.shown(), QStringList({"1:U 2:U 3:U", "", "", ""}));
    }
};

QTEST_MAIN(tst_AutoTestSounders)
#include "tst_autotestsounders.moc"
