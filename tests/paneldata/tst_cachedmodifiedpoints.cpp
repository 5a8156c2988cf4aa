/*
 * Checks how point changes and deletions are cached and queued for upload. The tests pass a
 * settings record, or a bare panel, loop and point, to the static calls of the cache and read back
 * two views: the latest record of a point, and the list of upload entries with their settings. A
 * deletion finds its device either in the cache or in the configuration set up through
 * ScriptedSite. Cache and global settings are shared by the whole process, so init() sets the
 * starting state and cleanup() destroys the cache around each test row.
 */
#include "../pointmodels/ScriptedSite.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "paneldata/CachedModifiedPoints.h"
#include "session/Security.h"
#include "session/SystemState.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Panel and loop have different numbers, so a key or a call that swaps the two finds nothing.
constexpr quint8 Panel = 2;
constexpr quint8 Loop = 3;

using Cache = CachedModifiedPoints;

// The map of logical numbers stays empty here. A single change takes its logical number from
// logicalPointNumber, 40, while a multi-address change needs logicalPointMap filled by the test.
PointSettingsRecord change(quint8 point, quint16 use, int addresses, quint8 zone = 5,
                           const QString &text = QStringLiteral("Hall"))
{
    PointSettingsRecord record;
    record.panel = Panel;
    record.loop = Loop;
    record.point = point;
    record.zone = zone;
    record.deviceUse = use;
    record.numberOfAddresses = addresses;
    record.logicalPointNumber = 40;
    record.text = text;
    return record;
}

// The key holds the panel in the lowest byte, the loop in the next and the point in the third:
// panel 2, loop 3, point 10 gives 0x0A0302. A point that is not cached yields a default record, so
// a check against a default value does not prove that the record exists.
ModifiedPointRecord recordAt(quint8 point, quint8 panel = Panel)
{
    ModifiedPointRecord record;
    const bool found = Cache::findPoint(quint32(panel) | quint32(Loop) << 8 | quint32(point) << 16, record);
    return found ? record : ModifiedPointRecord();
}

// Lists the first point of each upload entry in queue order. Duplicates stay, because a point that
// is changed twice is queued twice.
QList<int> entryPoints()
{
    QList<int> points;
    for (const ModifiedPointEntry &entry : Cache::uploadListSnapshot())
        points << entry.point;
    return points;
}

// Runs parallel to entryPoints(): the same index in both lists means the same entry.
QList<int> entrySizes()
{
    QList<int> sizes;
    for (const ModifiedPointEntry &entry : Cache::uploadListSnapshot())
        sizes << entry.settings.size();
    return sizes;
}

} // namespace

// QtTest runs the private slots in the order of their declaration and calls a slot ending in _data
// first, to fill the rows of the test it is named after. init() and cleanup() run around each row.
class tst_CachedModifiedPoints final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void multiAddressChange();
    void multiAddressChangeOfOneAddress();
    void missingLogicalNumberIsNone();
    void sameSinglePointTwice();
    void unknownKindIgnored();
    void settingFlags_data();
    void settingFlags();
    void deletingAnUncachedSingleAddress();
    void deletingCachedDevice_data();
    void deletingCachedDevice();
    void deletingFromTheConfiguration();
    void deletingADeviceWithoutAddressCount();
    void pointSetsOfALoop();
    void takeNextEntryForPanel();
    void snapshotIsIndependent();
    void clearingEmitsNothing();
    void clearedByTheSystem_data();
    void clearedByTheSystem();

private:
    // Has to outlive all tests, since it is their working directory; it is removed together with
    // the test object.
    QTemporaryDir m_directory;
};

// The settings changed here are saved in the working directory: a directory
// of this test's own, not the build tree other tests start in.
void tst_CachedModifiedPoints::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_CachedModifiedPoints::init()
{
    // Logical addressing and the language decide which flags a setting gets, and settingFlags()
    // changes both. Without this reset the outcome of a later test would depend on the rows run
    // before it.
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setLogicalAddr(false);
    TeskGlobalConfig::instance()->setCurrentLang(1);
}

void tst_CachedModifiedPoints::cleanup()
{
    // Records and upload entries would otherwise be carried into the next test, whose counts start
    // from an empty cache.
    Cache::destroyInstance();
}

// A device of six addresses becomes six records but two upload entries, as an entry here takes
// four settings: points 10 to 13, then 14 and 15. The head has role 2 and the others role 3, and
// the device use goes up by one per address.
void tst_CachedModifiedPoints::multiAddressChange()
{
    QSignalSpy updated(Cache::instance(), &Cache::PointsUpdated);
    PointSettingsRecord settings = change(10, 400, 6);
    // Just the first two of the six addresses get a logical number here; what the others get is
    // checked in missingLogicalNumberIsNone().
    settings.logicalPointMap = {{10, 70}, {11, 71}};

    Cache::cacheModification(Cache::MultiAddressChange, settings);

    QList<int> roles, remaining, uses, heads;
    for (quint8 point = 10; point <= 15; ++point) {
        const ModifiedPointRecord record = recordAt(point);
        QCOMPARE(record.kind, int(ModifiedPointRecord::Changed));
        roles << record.role;
        remaining << record.remainingAddresses;
        uses << record.deviceUse;
        heads << record.headPoint;
    }
    QCOMPARE(roles, (QList<int>{2, 3, 3, 3, 3, 3}));
    QCOMPARE(remaining, (QList<int>{5, 4, 3, 2, 1, 0}));
    QCOMPARE(uses, (QList<int>{400, 401, 402, 403, 404, 405}));
    QCOMPARE(heads, (QList<int>{10, 10, 10, 10, 10, 10}));
    QCOMPARE(recordAt(11).logicalPointNumber, quint8(71));
    QCOMPARE(entryPoints(), (QList<int>{10, 14}));
    QCOMPARE(entrySizes(), (QList<int>{4, 2}));
    // One signal for the whole device, with the number of its addresses, not one per address or
    // per entry.
    QCOMPARE(updated.count(), 1);
    QCOMPARE(updated.at(0).at(0).toInt(), 6);
    QCOMPARE(Cache::modifiedPanels(), QList<quint8>{Panel});
    // Second setting of the second entry, thus point 15: offset 5 from the head, use 400 + 5.
    QCOMPARE(Cache::uploadListSnapshot().at(1).settings.at(1).deviceUse, quint16(405));
}

// The count of addresses decides the role, not the kind of call: one address makes a plain single
// point, without a head.
void tst_CachedModifiedPoints::multiAddressChangeOfOneAddress()
{
    Cache::cacheModification(Cache::MultiAddressChange, change(10, 400, 1));
    QCOMPARE(recordAt(10).role, int(ModifiedPointRecord::SingleAddress));
    QCOMPARE(entrySizes(), QList<int>{1});
}

void tst_CachedModifiedPoints::missingLogicalNumberIsNone()
{
    PointSettingsRecord settings = change(10, 400, 2);
    settings.logicalPointMap = {{10, 70}};
    Cache::cacheModification(Cache::MultiAddressChange, settings);
    QCOMPARE(recordAt(10).logicalPointNumber, quint8(70));
    // Point 11 is not in the map and gets 251, which is 0xFB, the number that settingFlags_data()
    // expects in a setting without a logical number. The 40 of the record is not used as a
    // fallback.
    QCOMPARE(recordAt(11).logicalPointNumber, quint8(251));
}

// The record is replaced, but the upload list is only added to. The first entry keeps the text it
// was queued with, so a setting must not be a view of the current record.
void tst_CachedModifiedPoints::sameSinglePointTwice()
{
    Cache::cacheModification(Cache::SingleChange, change(20, 300, 1, 5, QStringLiteral("First")));
    Cache::cacheModification(Cache::SingleChange, change(20, 301, 1, 6, QStringLiteral("Second")));

    QCOMPARE(recordAt(20).text, QStringLiteral("Second"));
    QCOMPARE(recordAt(20).deviceUse, quint16(301));
    QCOMPARE(recordAt(20).headPoint, quint8(0));
    QCOMPARE(entryPoints(), (QList<int>{20, 20}));
    QCOMPARE(Cache::uploadListSnapshot().first().settings.first().text, QStringLiteral("First"));
}

void tst_CachedModifiedPoints::unknownKindIgnored()
{
    QSignalSpy updated(Cache::instance(), &Cache::PointsUpdated);
    // An unknown kind has to return before anything is stored or signalled.
    Cache::cacheModification(3, change(20, 300, 1));
    QVERIFY(!Cache::hasPoints());
    QCOMPARE(updated.count(), 0);
}

// The rows show the flag bits: 0x80 device use, 0x40 zone, 0x20 text in the second language, 0x10
// text in the first, 0x08 logical number. A value without its flag is still filled in, with a
// fixed "none" value.
void tst_CachedModifiedPoints::settingFlags_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("use");
    QTest::addColumn<int>("zone");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("logicalAddressing");
    QTest::addColumn<int>("language");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("sentUse");
    QTest::addColumn<int>("sentZone");
    QTest::addColumn<int>("sentLogical");
    QTest::addColumn<QString>("sentText");

    // 0xD0 is 0x80 + 0x40 + 0x10. With logical addressing off, the 40 of the record is replaced by
    // 0xFB.
    QTest::newRow("change, first language")
        << 2 << 400 << 5 << "Hall" << false << 1 << 0xD0 << 400 << 5 << 0xFB << "Hall";
    // 0xE8 is 0x80 + 0x40 + 0x20 + 0x08: the text moves to the bit of the second language and the
    // logical number is sent.
    QTest::newRow("change, second language, logical")
        << 2 << 400 << 5 << "Hall" << true << 2 << 0xE8 << 400 << 5 << 40 << "Hall";
    // Zone 254 is 0xFE, the value for no zone, so its flag stays clear; an empty text likewise
    // sets no flag.
    QTest::newRow("no zone, no text") << 2 << 400 << 254 << "" << false << 1 << 0x80 << 400 << 0xFE << 0xFB << "";
    // 2048 is 0x0800, the value for no device use. The next row shows that a larger use is brought
    // down to it as well.
    QTest::newRow("use 2048 not sent") << 2 << 2048 << 5 << "" << false << 1 << 0x40 << 0x0800 << 5 << 0xFB << "";
    QTest::newRow("use 2049 not sent") << 2 << 2049 << 254 << "" << false << 1 << 0x00 << 0x0800 << 0xFE << 0xFB << "";
    // Logical addressing is on and the record has zone and text, yet a deletion carries none of
    // them: use 0xFFFE under flag 0x80 is all it says.
    QTest::newRow("deletion: the use alone")
        << 1 << 400 << 5 << "Hall" << true << 1 << 0x80 << 0xFFFE << 0xFE << 0xFB << "";
}

void tst_CachedModifiedPoints::settingFlags()
{
    QFETCH(int, kind);
    QFETCH(int, use);
    QFETCH(int, zone);
    QFETCH(QString, text);
    QFETCH(bool, logicalAddressing);
    QFETCH(int, language);
    TeskGlobalConfig::instance()->setLogicalAddr(logicalAddressing);
    TeskGlobalConfig::instance()->setCurrentLang(language);
    ModifiedPointRecord record;
    record.kind = kind;
    record.deviceUse = quint16(use);
    record.zone = quint8(zone);
    record.text = text;
    record.logicalPointNumber = 40;
    // The flags of a deletion are built from the emptied record, the form in which the cache keeps
    // a deleted point.
    if (record.isDeleted())
        record = record.deleted();

    const ModifiedPointSetting setting = ModifiedPointSetting::fromRecord(record);

    // QTEST looks up the expected value in the current row by its column name, which is why these
    // columns are not fetched above.
    QTEST(int(setting.flags), "flags");
    QTEST(int(setting.deviceUse), "sentUse");
    QTEST(int(setting.zone), "sentZone");
    QTEST(int(setting.logicalPointNumber), "sentLogical");
    QTEST(setting.text, "sentText");
}

void tst_CachedModifiedPoints::deletingAnUncachedSingleAddress()
{
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(30, 9, 5, 0x02));
    QSignalSpy updated(Cache::instance(), &Cache::PointsUpdated);

    Cache::cacheModification(Cache::Deletion, change(30, 0, 1));

    QVERIFY(Cache::isPointDeleted(Panel, Loop, 30));
    // Zone 9 comes from the configured point, not the 5 in the settings passed in: a deletion uses
    // the settings to name the point.
    QCOMPARE(recordAt(30).zone, quint8(9));
    QCOMPARE(recordAt(30).role, 0);
    const QList<ModifiedPointEntry> list = Cache::uploadListSnapshot();
    QCOMPARE(list.size(), 1);
    QCOMPARE(list.first().settings.size(), 1);
    QCOMPARE(list.first().settings.first().flags, quint8(0x80));
    QCOMPARE(list.first().settings.first().deviceUse, quint16(0xFFFE));
    QCOMPARE(updated.count(), 1);
}

void tst_CachedModifiedPoints::deletingCachedDevice_data()
{
    QTest::addColumn<int>("deleted");
    QTest::newRow("its head") << 10;
    QTest::newRow("its last address") << 12;
    QTest::newRow("an address in the middle") << 11;
}

// A cached device goes as a whole, in one entry, whichever address is
// deleted.
void tst_CachedModifiedPoints::deletingCachedDevice()
{
    QFETCH(int, deleted);
    Cache::cacheModification(Cache::MultiAddressChange, change(10, 400, 3));

    Cache::cacheDeletion(Panel, Loop, quint8(deleted));

    for (quint8 point = 10; point <= 12; ++point) {
        QVERIFY(Cache::isPointDeleted(Panel, Loop, point));
        QVERIFY(recordAt(point).text.isEmpty());
        QCOMPARE(recordAt(point).deviceUse, ModifiedPointRecord::DeletedUse);
    }
    QVERIFY(!Cache::isPointDeleted(Panel, Loop, 13));
    // The first entry is the change, the second the deletion. Both start at head 10 even if 11 or
    // 12 was deleted, and the change stays queued ahead of the deletion.
    QCOMPARE(entryPoints(), (QList<int>{10, 10}));
    QCOMPARE(entrySizes(), (QList<int>{3, 3}));
}

// The device's first address is found below the point over unconfigured
// points; its type's attributes give the number of addresses.
void tst_CachedModifiedPoints::deletingFromTheConfiguration()
{
    // Point 41 is left out on purpose: the search down from 43 has to pass this gap to reach 40.
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(40, 6, 77, 0x12));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(42, 7, 77, 0x0A));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(43, 8, 77, 0x0A));
    ScriptedSite::setValue(SC_SyncPageIDS::eDeviceTypeAttributes, QStringLiteral("77|1|2|4"), QStringLiteral("x"));
    // A decoy: type 7 has nine addresses. If it were taken for type 77, the deletion would run on
    // to point 48 and the check of point 44 would fail.
    ScriptedSite::setValue(SC_SyncPageIDS::eDeviceTypeAttributes, QStringLiteral("7|1|2|9"), QStringLiteral("x"));

    Cache::cacheDeletion(Panel, Loop, 43);

    for (quint8 point = 40; point <= 43; ++point)
        QVERIFY2(Cache::isPointDeleted(Panel, Loop, point), qPrintable(QString::number(point)));
    QVERIFY(!Cache::isPointDeleted(Panel, Loop, 44));
    QCOMPARE(recordAt(42).zone, quint8(7));
    QCOMPARE(entryPoints(), QList<int>{40});
    QCOMPARE(entrySizes(), QList<int>{4});
}

// "many" is not a number, so no address can be listed. The entry for the head is queued all the
// same, with no settings, and readers of the list must cope with an empty one.
void tst_CachedModifiedPoints::deletingADeviceWithoutAddressCount()
{
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(40, 6, 78, 0x12));
    ScriptedSite::setValue(SC_SyncPageIDS::eDeviceTypeAttributes, QStringLiteral("78|1|2|many"), QStringLiteral("x"));

    Cache::cacheDeletion(Panel, Loop, 40);

    QCOMPARE(entryPoints(), QList<int>{40});
    QCOMPARE(entrySizes(), QList<int>{0});
}

void tst_CachedModifiedPoints::pointSetsOfALoop()
{
    PointSettingsRecord settings = change(10, 400, 2);
    // Both addresses share logical number 7, so the set of logical numbers is smaller than the
    // number of points.
    settings.logicalPointMap = {{10, 7}, {11, 7}};
    Cache::cacheModification(Cache::MultiAddressChange, settings);
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(30, 9, 5, 0x02));
    Cache::cacheDeletion(Panel, Loop, 30);
    Cache::cacheModification(Cache::SingleChange, change(50, 300, 1));
    // Another loop, another panel.
    PointSettingsRecord elsewhere = change(60, 300, 1);
    elsewhere.loop = 4;
    Cache::cacheModification(Cache::SingleChange, elsewhere);

    // The 99 shows that the set is replaced, not added to.
    QSet<quint8> points{99};
    // The result counts points, not set members: 10, 11 and 50 are three, while their logical
    // numbers 7, 7 and 40 make a set of two.
    QCOMPARE(Cache::presentPoints(Panel, Loop, points, true), 3);
    QCOMPARE(points, (QSet<quint8>{7, 40}));
    QCOMPARE(Cache::presentPoints(Panel, Loop, points, false), 3);
    QCOMPARE(points, (QSet<quint8>{10, 11, 50}));
    QCOMPARE(Cache::deletedPoints(Panel, Loop, points, false), 1);
    QCOMPARE(points, QSet<quint8>{30});
    // The deleted point 30 is not counted as modified; otherwise this would be 4.
    QCOMPARE(Cache::modifiedPoints(Panel, Loop, points, false), 3);

    quint8 logical = 0;
    QVERIFY(Cache::pendingLogicalPoint(Panel, Loop, 11, logical));
    QCOMPARE(logical, quint8(7));
    // There is no pending number for a deleted point, nor, below, for one that was never cached.
    QVERIFY(!Cache::pendingLogicalPoint(Panel, Loop, 30, logical));
    QVERIFY(!Cache::pendingLogicalPoint(Panel, Loop, 31, logical));
}

void tst_CachedModifiedPoints::takeNextEntryForPanel()
{
    Cache::cacheModification(Cache::SingleChange, change(10, 300, 1));
    PointSettingsRecord other = change(20, 300, 1);
    other.panel = 5;
    Cache::cacheModification(Cache::SingleChange, other);
    Cache::cacheModification(Cache::SingleChange, change(11, 300, 1));
    QList<ModifiedPointEntry> snapshot = Cache::uploadListSnapshot();

    quint8 panel = Panel;
    quint8 loop = 0;
    quint8 point = 0;
    QVector<ModifiedPointSetting> settings;
    QVERIFY(Cache::takeNextEntryForPanel(snapshot, panel, loop, point, settings));
    QCOMPARE(point, quint8(10));
    // The result tells whether another entry of the panel is left, not whether one was taken. This
    // call returns false and still delivers point 11, the last one.
    QVERIFY(!Cache::takeNextEntryForPanel(snapshot, panel, loop, point, settings));
    QCOMPARE(point, quint8(11));
    QCOMPARE(loop, Loop);
    QCOMPARE(settings.size(), 1);

    // Nothing left of the panel: nothing is written.
    point = 99;
    // Since false may come with or without an entry, a caller has to empty the settings first and
    // look at them afterwards.
    settings.clear();
    QVERIFY(!Cache::takeNextEntryForPanel(snapshot, panel, loop, point, settings));
    QCOMPARE(point, quint8(99));
    QVERIFY(settings.isEmpty());
    // The entry of panel 5 was skipped, not dropped.
    QCOMPARE(snapshot.size(), 1);
}

void tst_CachedModifiedPoints::snapshotIsIndependent()
{
    Cache::cacheModification(Cache::SingleChange, change(10, 300, 1));
    QList<ModifiedPointEntry> snapshot = Cache::uploadListSnapshot();
    Cache::cacheModification(Cache::SingleChange, change(11, 300, 1));
    // The copy does not follow the cache; a holder sees later changes once it refreshes the copy.
    QCOMPARE(snapshot.size(), 1);
    Cache::refreshUploadListSnapshot(snapshot);
    QCOMPARE(snapshot.size(), 2);
}

void tst_CachedModifiedPoints::clearingEmitsNothing()
{
    Cache::cacheModification(Cache::MultiAddressChange, change(10, 400, 2));
    // The spy is set up after the change, so it counts nothing but what the clearing emits.
    QSignalSpy updated(Cache::instance(), &Cache::PointsUpdated);

    Cache::instance()->clearCachedList();

    QCOMPARE(updated.count(), 0);
    QVERIFY(Cache::modifiedPanels().isEmpty());
    QVERIFY(Cache::uploadListSnapshot().isEmpty());
    QVERIFY(!Cache::hasPoints());
}

void tst_CachedModifiedPoints::clearedByTheSystem_data()
{
    QTest::addColumn<int>("event");
    QTest::newRow("link lost") << 0;
    QTest::newRow("fire") << 1;
    QTest::newRow("key switch off") << 2;
    QTest::newRow("logged out") << 3;
}

void tst_CachedModifiedPoints::clearedByTheSystem()
{
    QFETCH(int, event);
    Cache::cacheModification(Cache::SingleChange, change(10, 300, 1));
    switch (event) {
    case 0:
        // No event loop runs between the signal and the checks, so the cache has to be emptied
        // within the emit itself.
        emit SyncClient::instance()->disconnected();
        break;
    case 1:
        emit SystemState::instance()->fireStarted();
        break;
    case 2:
        emit Security::instance()->keyOut();
        break;
    default:
        emit Security::instance()->logoutNotify();
    }
    QVERIFY(!Cache::hasPoints());
    QVERIFY(Cache::uploadListSnapshot().isEmpty());
}

QTEST_MAIN(tst_CachedModifiedPoints)
#include "tst_cachedmodifiedpoints.moc"
