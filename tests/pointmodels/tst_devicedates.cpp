#include "DeviceDatesSite.h"
#include "FakeClock.h"
#include "PointValueReplies.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/DeviceDates.h"
#include "pointmodels/DeviceDatesModel.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/PointValueFetcher.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QtTest>

#include <memory>
#include <vector>

using namespace DeviceDatesSite;
using R = DeviceDatesViewItem;
using M = DeviceDatesModel;

namespace {

const QDateTime Now(QDate(2026, 3, 5), QTime(12, 0), Qt::UTC);
constexpr qint64 Day = 24 * 3600;

// The four lists of a screen over one fetcher, filled and scanned as the
// screen does; each list shown as the point numbers of its cards ("-" for a
// card still waiting for its values).
struct Lists : FourLists<M>
{
    explicit Lists(bool testers = true)
        : FourLists<M>([](PointValueFetcher *fetcher, int kind) { return new M(fetcher, kind, nullptr); }, testers)
    {
    }

    void build()
    {
        list(M::AllDevices).fillAllDevices(Panel);
        list(M::AllDevices).setRowCount(list(M::AllDevices).listedCount());
        list(M::CoDevices).fillCoDevices(Panel);
        list(M::CoDevices).setRowCount(list(M::CoDevices).listedCount());
        list(M::AllDevices).startRefresh();
    }

    QStringList shown() const
    {
        return FourLists<M>::shown([](const QModelIndex &index) {
            const QVariant point = index.data(R::PointRole);
            return point.isValid() ? point.toString() : QStringLiteral("-");
        });
    }
};

} // namespace

// Which devices the device-date lists hold, how a CO device's expiry date
// sorts it, and how the all-devices list walks the panel's devices.
class tst_DeviceDates : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;

    // Loop 1: in date, no expiry date, ageing, expired (all CO), an expired
    // device of a plain type, and a CO device without a point number that
    // has expired.
    void buildPanel()
    {
        addDevice(1, 1, CoType);
        addDevice(1, 2, CoType);
        addDevice(1, 3, CoType);
        addDevice(1, 4, CoType);
        addDevice(1, 5, PlainType);
        addDevice(1, 0, CoType);
        // Neither a dated device nor on a loop's point channel: in no list.
        addDevice(1, 6, CoType, 0x04);
    }

    PointValueDetails valuesOf(quint8 point)
    {
        const quint32 made = panelSeconds(QDateTime(QDate(2020, 1, 2), QTime(), Qt::UTC));
        switch (point) {
        case 1:
            return values(CoType, panelSecondsFromNow(700 * Day), made);
        case 2:
            return values(CoType, 0, 0);
        case 3:
            return values(CoType, panelSecondsFromNow(100 * Day), made);
        case 4:
            return values(CoType, panelSecondsFromNow(-Day), made);
        case 5:
            return values(PlainType, panelSecondsFromNow(-Day), made);
        default:
            return values(CoType, panelSecondsFromNow(-2 * Day), made);
        }
    }

    // Answers every request the scan makes, as the controller would.
    void answerScan(Lists &lists)
    {
        M &all = lists.list(M::AllDevices);
        for (int guard = 0; all.isScanning() && guard < 10000; ++guard) {
            const SimplePointInfo asked = all.listedDevice(all.scanIndex());
            reply(asked, valuesOf(asked.point));
        }
    }

private slots:
    void initTestCase()
    {
        QLocale::setDefault(QLocale::c());
    }

    void init()
    {
        ScriptedSite::reset();
        // An engine on a panel network: the point walks cover its panels.
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        describeTypes();
        setNow(Now);
        m_clock = std::make_unique<FakeClock>();
    }

    void cleanup()
    {
        m_clock.reset();
        DateTime::setClock(nullptr);
        DateTime::resetOffset();
    }

    void classifyExpiryDate_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QDateTime>("expiry");
        QTest::addColumn<int>("expected");
        const QDateTime leap(QDate(2028, 2, 29), QTime(), Qt::UTC);
        QTest::newRow("expiry now is ageing") << Now << Now << int(DeviceDates::Ageing);
        QTest::newRow("a second later it has expired") << Now.addSecs(1) << Now << int(DeviceDates::Expired);
        QTest::newRow("a year and a day ahead is in date") << Now << Now.addDays(366) << int(DeviceDates::InDate);
        QTest::newRow("29 Feb: 28 Feb before is in date")
            << QDateTime(QDate(2027, 2, 28), QTime(), Qt::UTC) << leap << int(DeviceDates::InDate);
        QTest::newRow("29 Feb: ageing from 28 Feb of the year before")
            << QDateTime(QDate(2027, 2, 28), QTime(0, 0, 1), Qt::UTC) << leap << int(DeviceDates::Ageing);
    }

    void classifyExpiryDate()
    {
        QFETCH(QDateTime, now);
        QFETCH(QDateTime, expiry);
        QFETCH(int, expected);
        setNow(now);
        QCOMPARE(int(::classifyExpiryDate(panelSeconds(expiry))), expected);
    }

    void deviceTypeAttributes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mask");
        QTest::addColumn<bool>("expected");
        QTest::newRow("CO type") << int(CoType) << 0x100 << true;
        QTest::newRow("plain type") << int(PlainType) << 0x100 << false;
        QTest::newRow("every bit of the mask in one word") << int(CoType) << 0x101 << false;
        QTest::newRow("undescribed type") << 99 << 0x100 << false;
    }

    void deviceTypeAttributes()
    {
        QFETCH(int, type);
        QFETCH(int, mask);
        QFETCH(bool, expected);
        QCOMPARE(deviceTypeHasAttribute(quint8(type), quint16(mask)), expected);
        QCOMPARE(coDeviceTypes().testBit(type), type == CoType);
    }

    // After one scan: every dated device in the all list, the CO devices in
    // the CO list, the ageing and the expired CO devices in theirs. A device
    // without a point number gets no card, not even among the expired.
    void scanSortsTheDevices()
    {
        buildPanel();
        Lists lists;
        QSignalSpy complete(&lists.list(M::AllDevices), &M::refreshComplete);
        QSignalSpy ageingAdded(&lists.list(M::AgeingDevices), &M::countUpdated);
        lists.build();
        QCOMPARE(lists.shown(), QStringList({"- - - - - -", "- - - - -", "", ""}));
        answerScan(lists);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(ageingAdded.count(), 1);
        QCOMPARE(lists.shown(), QStringList({"1 2 3 4 5 0", "1 2 3 4 0", "3", "4"}));
        const QModelIndex noExpiry = lists.list(M::CoDevices).index(1, 0);
        QCOMPARE(noExpiry.data(R::ExpiryDateRole).toString(), QString());
        QCOMPARE(noExpiry.data(R::InformationRole).toString(), QString());
        const QModelIndex expired = lists.list(M::ExpiredDevices).index(0, 0);
        QCOMPARE(expired.data(R::ManufactureDateRole).toString(), QStringLiteral("Thu, 02-Jan-20"));
        QCOMPARE(expired.data(R::ExpiryDateRole).toString(), QStringLiteral("Wed, 04-Mar-26"));
        QCOMPARE(expired.data(R::ActionRole).toString(), QStringLiteral("_REPLACE_INFOTEXT"));
        QCOMPARE(expired.data(R::InformationRole).toString(), QStringLiteral("_DEVICE_EXPIRED_INFOTEXT"));
        const QModelIndex ageing = lists.list(M::AgeingDevices).index(0, 0);
        QCOMPARE(ageing.data(R::InformationRole).toString(), QStringLiteral("_DEVICE_AGEING_INFOTEXT"));
        QCOMPARE(ageing.data(R::ActionRole).toString(), QString());
    }

    // A second answer for a listed device replaces its card in place; the
    // device without a point number, answered again, still takes no place.
    void answersAgainReplaceInPlace()
    {
        buildPanel();
        Lists lists;
        lists.build();
        answerScan(lists);
        M &expired = lists.list(M::ExpiredDevices);
        QSignalSpy updated(&expired, &M::countUpdated);
        const quint32 later = panelSeconds(QDateTime(QDate(2021, 6, 7), QTime(), Qt::UTC));
        reply(loopPoint(1, 0), values(CoType, panelSecondsFromNow(-Day), later));
        QCOMPARE(updated.count(), 0);
        reply(loopPoint(1, 4), values(CoType, panelSecondsFromNow(-Day), later));
        QCOMPARE(updated.count(), 1);
        QCOMPARE(expired.rowCount(), 1);
        QCOMPARE(expired.index(0, 0).data(R::ManufactureDateRole).toString(), QStringLiteral("Mon, 07-Jun-21"));
        QCOMPARE(lists.shown(), QStringList({"1 2 3 4 5 0", "1 2 3 4 0", "3", "4"}));
    }

    // An answer for a device of no list that is no CO device changes the
    // ageing and expired lists in nothing.
    void unlistedPlainDeviceChangesNothing()
    {
        addDevice(1, 1, CoType);
        Lists lists;
        lists.build();
        answerScan(lists);
        const SimplePointInfo stranger = loopPoint(2, 9);
        PointValueDetails held;
        lists.fetcher.fetch(stranger, held);
        QSignalSpy ageing(&lists.list(M::AgeingDevices), &M::countUpdated);
        QSignalSpy expired(&lists.list(M::ExpiredDevices), &M::countUpdated);
        reply(stranger, values(PlainType, panelSecondsFromNow(-Day)));
        QCOMPARE(ageing.count() + expired.count(), 0);
        QCOMPARE(lists.shown(), QStringList({"1", "1", "", ""}));
    }

    // Without answers each device has its 50 ms; the scan ends once, and
    // asks nothing after.
    void unansweredScanMovesOnByTheTimer()
    {
        buildPanel();
        Lists lists;
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy complete(&lists.list(M::AllDevices), &M::refreshComplete);
        lists.build();
        QCOMPARE(PointValueReplies::requestsSent(sent), 1);
        m_clock->advance(6 * 50 - 1);
        QCOMPARE(complete.count(), 0);
        QCOMPARE(PointValueReplies::requestsSent(sent), 6);
        m_clock->advance(1);
        QCOMPARE(complete.count(), 1);
        m_clock->advance(500);
        lists.list(M::AllDevices).requestNextPoint();
        QCOMPARE(complete.count(), 1);
        QCOMPARE(PointValueReplies::requestsSent(sent), 6);
    }

    void refillGivesTheSameRows()
    {
        buildPanel();
        Lists lists;
        lists.build();
        answerScan(lists);
        lists.build();
        QCOMPARE(lists.list(M::AllDevices).rowCount(), 6);
        QCOMPARE(lists.list(M::CoDevices).rowCount(), 5);
        answerScan(lists);
        QCOMPARE(lists.shown(), QStringList({"1 2 3 4 5 0", "1 2 3 4 0", "3", "4"}));
    }

    // The information text comes from the values the item holds; only a
    // date or the action takes newer ones from the fetcher.
    void informationAsksNoFetcher()
    {
        PointValueFetcher fetcher;
        const SimplePointInfo point = loopPoint(1, 1);
        PointValueDetails held;
        fetcher.fetch(point, held);
        reply(point, values(CoType, panelSecondsFromNow(700 * Day)));
        const R item(point, &fetcher, true);
        reply(point, values(CoType, panelSecondsFromNow(-Day)));
        QCOMPARE(item.data(R::InformationRole).toString(), QString());
        QCOMPARE(item.data(R::ExpiryDateRole).toString(), QStringLiteral("Wed, 04-Mar-26"));
        QCOMPARE(item.data(R::InformationRole).toString(), QStringLiteral("_DEVICE_EXPIRED_INFOTEXT"));
    }

    // More devices than the fetcher keeps: the first devices' cards keep the
    // dates they were given after the fetcher has dropped them.
    void datesOutliveTheFetcherCache()
    {
        for (quint8 loop = 1; loop <= 20; ++loop) {
            for (int point = 1; point <= 250; ++point)
                addDevice(loop, quint8(point), CoType);
        }
        Lists lists(false);
        lists.build();
        answerScan(lists);
        M &all = lists.list(M::AllDevices);
        QCOMPARE(all.rowCount(), 5000);
        QVERIFY(!lists.fetcher.holds(loopPoint(1, 1)));
        QCOMPARE(all.index(0, 0).data(R::ManufactureDateRole).toString(), QStringLiteral("Thu, 02-Jan-20"));
        QCOMPARE(all.index(0, 0).data(R::ExpiryDateRole).toString(), QStringLiteral("Thu, 03-Feb-28"));
    }
};

QTEST_MAIN(tst_DeviceDates)
#include "tst_devicedates.moc"
