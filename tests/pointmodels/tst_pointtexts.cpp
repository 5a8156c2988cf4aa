/*
 * Checks which text the model returns for points, zones, regions, loops, devices and events, and
 * when a missing name makes it emit a text request. A test scripts the stores by bucket and key,
 * or writes a panel's text file, then calls the model and counts the emitted signals with
 * QSignalSpy. The configuration and the text cache are reached through singletons, so init puts
 * them into a known state and builds a new model before each test or data row. Panel 3 plays the
 * local panel and panel 5 the remote one; no test expects a request for the local one.
 */
#include "ScriptedSite.h"
#include "core/PanelPointStringsFile.h"
#include "core/PointTextCache.h"
#include "core/PointTextLines.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "pointmodels/model.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using ScriptedSite::setValue;

namespace {

// These numbers select the store that setValue fills. Keys inside a store are fields joined by a
// bar, such as 5|9|1 for panel 5, zone 9, language 1, and must match what the model looks up, or
// the scripted text is not found.
constexpr int ZoneNamesBucket = 6;
constexpr int LogicalZonesBucket = 9;
constexpr int DeviceTagsBucket = 11;
constexpr int DeviceDescriptionsBucket = 12;
constexpr int InformationBucket = 18;
constexpr int EventNamesBucket = 19;
constexpr int RegionNamesBucket = 28;
constexpr int DeviceUsesBucket = 38;
constexpr int GlobalBucket = 41;

// Panel 3 counts as local because init passes it to setPanelNumber.
constexpr quint8 Local = 3;
constexpr quint8 Remote = 5;

// The model answers with these keys when it has no name to give. The local and remote keys differ,
// so a comparison also shows which kind of panel the model took the number for.
const QString LocalPoint = QStringLiteral("_EMPTY_POINT_NAME_LOCAL_INFOTEXT");
const QString RemotePoint = QStringLiteral("_EMPTY_POINT_NAME_REMOTE_INFOTEXT");
const QString LocalZone = QStringLiteral("_EMPTY_ZONE_NAME_LOCAL_INFOTEXT");
const QString RemoteZone = QStringLiteral("_EMPTY_ZONE_NAME_REMOTE_INFOTEXT");

void setPanelStates(const QVector<quint8> &states)
{
    PanelsFromLkNetConfiguration::instance()->setNodeStates(states);
}

// Panel 5 in state 2 and remote texts supported, unless told otherwise.
void scriptRemote(quint8 state = 2, const QString &retrieval = QStringLiteral("1"))
{
    // The vector is indexed by panel number, so Remote + 1 = 6 entries are needed to reach index
    // 5. The other panels stay in state 1.
    QVector<quint8> states(Remote + 1, 1);
    states[Remote] = state;
    setPanelStates(states);
    setValue(GlobalBucket, "mnlTxtRtrlSpt", retrieval);
}

// Writes a text file with a single entry, replacing what the panel's file held. A failing QVERIFY
// in here returns from this helper only; the calling test is marked as failed but runs on.
void writePointTexts(quint8 panel, const PointTextEntry &entry)
{
    // Opening a file for writing does not create its directory, so the path has to exist first.
    QVERIFY(QDir().mkpath(PanelPointStringsFile::directoryPath(panel)));
    PanelPointStringsFile file(panel);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    PanelPointStringsContainer texts;
    texts.add(entry);
    // Declared after file and therefore destroyed before it, so the stream flushes its buffer
    // while the file is still open.
    QTextStream stream(&file);
    // Without a codec the stream would write in the locale's encoding, and texts outside ASCII
    // could vary from machine to machine.
    stream.setCodec("UTF-8");
    stream << texts;
}

} // namespace

class TestPointTexts final : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase once, then init and cleanup around each test function and each of
    // its data rows. A slot ending in _data supplies the rows for the test it is named after.
    void initTestCase();
    void init();
    void cleanup();

    void pointName_fromTheTextCache();
    void pointName_local_data();
    void pointName_local();
    void pointName_remote_data();
    void pointName_remote();
    void pointName_requestSentOnceUntilReset();
    void pointName_requestCarriesKeyAndLanguage();
    void zoneName_data();
    void zoneName();
    void zoneName_requestSentOnceUntilReset();
    void resetTextRequests_clearsCachedPointTexts();

    void regionAndLoopNames();
    void deviceUses_data();
    void deviceUses();
    void storeTexts();
    void logicalZoneNumber();

private:
    QTemporaryDir m_dataDirectory;
    model *m_model = nullptr;
};

void TestPointTexts::initTestCase()
{
    // Relative paths now resolve inside the temporary directory, which is removed together with
    // the test object, so no text files stay behind.
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
}

void TestPointTexts::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig::instance()->setPanelNumber(Local);
    TeskGlobalConfig::instance()->setCurrentLang(1);
    // pointName_fromTheTextCache leaves a text for panel 5, point 17, and later tests ask for that
    // same point expecting a placeholder, so cached texts must not carry over.
    PointTextCache::instance()->clearPanel(255);
    // With both default texts empty, a point without a name yields a placeholder key. Tests that
    // want "Unused" set it themselves.
    PointTextCache::instance()->setDefaultTexts(QString(), QString());
    m_model = new model;
}

// Runs even when a failed comparison has made the test return early, so the model is freed on that
// path too.
void TestPointTexts::cleanup()
{
    delete m_model;
    m_model = nullptr;
}

void TestPointTexts::pointName_fromTheTextCache()
{
    PointTextEntry entry;
    // ChannelAddress takes 12, 2, 0 where pointName takes 12, 0, 2: the last two values are
    // swapped between the two calls.
    entry.channel = ChannelAddress(12, 2, 0);
    entry.point = 17;
    entry.firstText = QStringLiteral("Boiler room; north");
    entry.secondText = QStringLiteral("Kesselraum");
    writePointTexts(Remote, entry);
    scriptRemote();
    QSignalSpy requests(m_model, &model::sendPointTextRequest);
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 17, 1), entry.firstText);
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 17, 2), entry.secondText);
    // The remote panel could be asked here, so zero requests shows that a cached text suffices in
    // either language.
    QCOMPARE(requests.size(), 0);
}

void TestPointTexts::pointName_local_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<quint8>("number");
    QTest::addColumn<QString>("defaultText");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    // The number is cast to quint8 because QtTest requires each value to have exactly the type of
    // its column.
    QTest::newRow("no point, default text") << false << quint8(0) << "Unused" << 1 << "Unused";
    QTest::newRow("no point, second language") << false << quint8(0) << "Unused" << 2 << "Frei";
    QTest::newRow("no point, no default text") << false << quint8(0) << "" << 1 << LocalPoint;
    // Number 254 gets the placeholder although a default text is set and no point is configured,
    // unlike number 0 two rows above.
    QTest::newRow("no point, channel 254") << false << quint8(254) << "Unused" << 1 << LocalPoint;
    // The default text stands for unconfigured points only; a configured point without a name gets
    // the placeholder.
    QTest::newRow("configured point without name") << true << quint8(0) << "Unused" << 1 << LocalPoint;
}

void TestPointTexts::pointName_local()
{
    QFETCH(bool, configured);
    QFETCH(quint8, number);
    QFETCH(QString, defaultText);
    QFETCH(int, language);
    QFETCH(QString, name);
    PointTextCache::instance()->setDefaultTexts(defaultText, defaultText.isEmpty() ? QString() : "Frei");
    if (configured)
        ScriptedSite::addPoint(Local, ChannelAddress(12, 2, number), ScriptedSite::record(17));
    QSignalSpy requests(m_model, &model::sendPointTextRequest);
    QCOMPARE(m_model->pointName(Local, 12, number, 2, 17, language), name);
    QCOMPARE(requests.size(), 0);
}

void TestPointTexts::pointName_remote_data()
{
    QTest::addColumn<quint8>("state");
    QTest::addColumn<QString>("retrieval");
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("requests");
    // A request needs both state 2 and retrieval "1". It then also decides the name: the
    // placeholder is returned even for an unconfigured point, which would otherwise show the
    // default text.
    QTest::newRow("asked for") << quint8(2) << "1" << false << RemotePoint << 1;
    QTest::newRow("asked for, configured") << quint8(2) << "1" << true << RemotePoint << 1;
    QTest::newRow("no retrieval, no point") << quint8(2) << "0" << false << "Unused" << 0;
    // An empty retrieval value counts as no retrieval, just like "0".
    QTest::newRow("no retrieval key, no point") << quint8(2) << "" << false << "Unused" << 0;
    QTest::newRow("no retrieval, configured") << quint8(2) << "0" << true << RemotePoint << 0;
    QTest::newRow("state 1, no point") << quint8(1) << "1" << false << "Unused" << 0;
    QTest::newRow("state 1, configured") << quint8(1) << "1" << true << RemotePoint << 0;
}

void TestPointTexts::pointName_remote()
{
    QFETCH(quint8, state);
    QFETCH(QString, retrieval);
    QFETCH(bool, configured);
    QFETCH(QString, name);
    QFETCH(int, requests);
    PointTextCache::instance()->setDefaultTexts(QStringLiteral("Unused"), QString());
    scriptRemote(state, retrieval);
    if (configured)
        ScriptedSite::addPoint(Remote, ChannelAddress(12, 2, 0), ScriptedSite::record(17));
    QSignalSpy sent(m_model, &model::sendPointTextRequest);
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 17, 1), name);
    QCOMPARE(sent.size(), requests);
}

void TestPointTexts::pointName_requestSentOnceUntilReset()
{
    scriptRemote();
    QSignalSpy sent(m_model, &model::sendPointTextRequest);
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 17, 1), RemotePoint);
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 17, 1), RemotePoint);
    // The second language sends no further request, so requests are remembered by point and not by
    // point and language.
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 17, 2), RemotePoint);
    QCOMPARE(sent.size(), 1);
    QCOMPARE(m_model->pointName(Remote, 12, 0, 2, 18, 1), RemotePoint);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(m_model->requestedPointTextCount(), 2);

    // Forgetting the requests lets the same point be asked for once more, and again only once: the
    // count goes from 2 to 3 and stays there.
    m_model->resetTextRequests();
    QCOMPARE(m_model->requestedPointTextCount(), 0);
    m_model->pointName(Remote, 12, 0, 2, 17, 1);
    QCOMPARE(sent.size(), 3);
    m_model->pointName(Remote, 12, 0, 2, 17, 1);
    QCOMPARE(sent.size(), 3);
}

void TestPointTexts::pointName_requestCarriesKeyAndLanguage()
{
    scriptRemote();
    QSignalSpy sent(m_model, &model::sendPointTextRequest);
    m_model->pointName(Remote, 12, 3, 2, 17, 2);
    QCOMPARE(sent.size(), 1);
    // The key packs the address into four bytes: panel 5 is 0x05, number 3 and 12 share 0x3C with
    // the number in the high half, then 2 is 0x02 and point 17 is 0x11.
    QCOMPARE(sent.at(0).at(0).value<quint32>(), 0x053C0211u);
    QCOMPARE(sent.at(0).at(1).value<TC::eLanguageSelection>(), TC::eSecondLanguage);
}

void TestPointTexts::zoneName_data()
{
    QTest::addColumn<quint8>("panel");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("requests");
    QTest::newRow("named, first language") << Remote << "Car park" << 1 << "Car park" << 0;
    // The store holds the name for language 1 only. Asking for language 2 does not fall back to it
    // but returns the placeholder and sends a request.
    QTest::newRow("named in the other language") << Remote << "Car park" << 2 << RemoteZone << 1;
    QTest::newRow("local without name") << Local << "" << 1 << LocalZone << 0;
    QTest::newRow("local empty name") << Local << "" << 2 << LocalZone << 0;
    QTest::newRow("remote without name") << Remote << "" << 1 << RemoteZone << 1;
}

void TestPointTexts::zoneName()
{
    QFETCH(quint8, panel);
    QFETCH(QString, stored);
    QFETCH(int, language);
    QFETCH(QString, name);
    QFETCH(int, requests);
    scriptRemote();
    // The key always ends in language 1, whatever language the row asks for; panel 5 gives 5|9|1.
    // An empty stored text counts as no name.
    setValue(ZoneNamesBucket, QStringLiteral("%1|9|1").arg(panel), stored);
    QSignalSpy sent(m_model, &model::sendZoneTextRequest);
    QCOMPARE(m_model->zoneName(panel, 9, language), name);
    QCOMPARE(sent.size(), requests);
    // Rows without a request have no signal to inspect, and at(0) on an empty spy would be out of
    // range.
    if (requests > 0) {
        QCOMPARE(sent.at(0).at(0).value<TC::panel_t>(), panel);
        QCOMPARE(sent.at(0).at(1).value<TC::zone_t>(), TC::zone_t(9));
        QCOMPARE(sent.at(0).at(2).value<TC::eLanguageSelection>(), TC::eLanguageSelection(language));
    }
}

void TestPointTexts::zoneName_requestSentOnceUntilReset()
{
    scriptRemote();
    QSignalSpy sent(m_model, &model::sendZoneTextRequest);
    m_model->zoneName(Remote, 9, 1);
    // As with points, the language plays no part in whether a zone was already asked for.
    m_model->zoneName(Remote, 9, 2);
    QCOMPARE(sent.size(), 1);
    m_model->zoneName(Remote, 10, 1);
    QCOMPARE(sent.size(), 2);
    QCOMPARE(m_model->requestedZoneTextCount(), 2);
    m_model->resetTextRequests();
    m_model->zoneName(Remote, 9, 1);
    QCOMPARE(sent.size(), 3);

    // Without retrieval, or for a panel not in state 2, nothing is asked.
    scriptRemote(2, "0");
    // Zones 11 and 12 have not been asked for before, so the unchanged count of 3 comes from the
    // scripted state and not from a remembered request.
    m_model->zoneName(Remote, 11, 1);
    scriptRemote(6, "1");
    m_model->zoneName(Remote, 12, 1);
    QCOMPARE(sent.size(), 3);
}

void TestPointTexts::resetTextRequests_clearsCachedPointTexts()
{
    PointTextEntry entry;
    entry.channel = ChannelAddress(12, 2, 0);
    entry.point = 17;
    entry.firstText = QStringLiteral("Lobby");
    writePointTexts(Local, entry);
    QCOMPARE(m_model->pointName(Local, 12, 0, 2, 17, 1), entry.firstText);
    m_model->resetTextRequests();
    // The reset removes the text file as well as the remembered requests, so the name cannot be
    // read back from disk.
    QVERIFY(!PanelPointStringsFile(Local).exists());
    QCOMPARE(m_model->pointName(Local, 12, 0, 2, 17, 1), LocalPoint);
}

void TestPointTexts::regionAndLoopNames()
{
    // The key is panel, kind, number and language. regionName takes no language argument but
    // follows the current one, as the switch to 2 below shows.
    setValue(RegionNamesBucket, "5|6|2|1", "Network card 2");
    setValue(RegionNamesBucket, "5|6|2|2", "Netzkarte 2");
    setValue(RegionNamesBucket, "5|12|3|1", "Loop three");
    QCOMPARE(m_model->regionName(5, 6, 2, false), QStringLiteral("Network card 2"));
    TeskGlobalConfig::instance()->setCurrentLang(2);
    QCOMPARE(m_model->regionName(5, 6, 2, false), QStringLiteral("Netzkarte 2"));
    TeskGlobalConfig::instance()->setCurrentLang(1);
    // The last argument chooses the answer for an unknown region: empty for false, the placeholder
    // key for true.
    QVERIFY(m_model->regionName(5, 6, 3, false).isEmpty());
    QCOMPARE(m_model->regionName(5, 6, 3, true), QStringLiteral("_UNKNOWN_POINT_REGION_NAME_LISTITEM"));
    // A loop name is read from the same store under 12, here 5|12|3|1, and an unknown loop always
    // gets the placeholder in this test.
    QCOMPARE(m_model->loopName(5, 3), QStringLiteral("Loop three"));
    QCOMPARE(m_model->loopName(5, 4), QStringLiteral("_UNKNOWN_POINT_REGION_NAME_LISTITEM"));
}

void TestPointTexts::deviceUses_data()
{
    QTest::addColumn<int>("use");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("category");
    QTest::addColumn<int>("deviceType");
    // A stored value holds category, device type and text. Each missing field falls back by
    // itself: category to 0, device type to 128, text to empty.
    QTest::newRow("whole value") << 40 << "2|17|Smoke detector"
                                 << "Smoke detector" << 2 << 17;
    QTest::newRow("absent") << 40 << ""
                            << "" << 0 << 128;
    QTest::newRow("two fields") << 40 << "2|17"
                                << "" << 2 << 17;
    QTest::newRow("one field") << 40 << "3"
                               << "" << 3 << 128;
    // For 2048 and 2049 the text is fixed and the stored one is ignored, while category and device
    // type still come from the store.
    QTest::newRow("as configured 2048") << 2048 << "1|2|stored"
                                        << "_AS_CONFIGURED_SELTEXT" << 1 << 2;
    QTest::newRow("as configured 2049") << 2049 << ""
                                        << "_AS_CONFIGURED_SELTEXT" << 0 << 128;
}

void TestPointTexts::deviceUses()
{
    QFETCH(int, use);
    QFETCH(QString, stored);
    QFETCH(QString, text);
    QFETCH(int, category);
    QFETCH(int, deviceType);
    setValue(DeviceUsesBucket, QString::number(use), stored);
    QCOMPARE(m_model->deviceUseText(quint16(use)), text);
    QCOMPARE(m_model->deviceUseCategory(quint16(use)), category);
    QCOMPARE(int(m_model->deviceUseDeviceType(quint16(use))), deviceType);
}

void TestPointTexts::storeTexts()
{
    setValue(DeviceTagsBucket, "33", "OPT");
    setValue(DeviceDescriptionsBucket, "33|2", "Optischer Melder");
    setValue(InformationBucket, "254|0|1", "Call the engineer");
    setValue(EventNamesBucket, "140|1", "Fire");
    setValue(GlobalBucket, "measureUnitTyp|3|2", "Grad");
    QCOMPARE(m_model->deviceTag(33), QStringLiteral("OPT"));
    QVERIFY(m_model->deviceTag(34).isEmpty());
    QCOMPARE(m_model->deviceDescription(33, 2), QStringLiteral("Optischer Melder"));
    QVERIFY(m_model->deviceDescription(33, 1).isEmpty());
    QCOMPARE(m_model->informationText(254, 0, 1), QStringLiteral("Call the engineer"));
    QCOMPARE(m_model->eventName(140, 1), QStringLiteral("Fire"));
    QVERIFY(m_model->eventName(141, 1).isEmpty());
    // Only language 2 has been stored, so the current language 1 yields nothing until it is
    // switched below.
    QVERIFY(m_model->measureUnitType(3).isEmpty());
    TeskGlobalConfig::instance()->setCurrentLang(2);
    QCOMPARE(m_model->measureUnitType(3), QStringLiteral("Grad"));
    TeskGlobalConfig::instance()->setCurrentLang(1);
}

void TestPointTexts::logicalZoneNumber()
{
    QCOMPARE(m_model->logicalZoneNumber(5, 9), quint16(0));
    // The logical zone number is the last field of the key, not the value. These two keys are near
    // misses for panel 5, zone 9: a loose match on 5|9 would accept 5|90|12 or the tail of
    // 15|9|77, so the answer must stay 0.
    setValue(LogicalZonesBucket, "5|90|12", "1");
    setValue(LogicalZonesBucket, "15|9|77", "1");
    QCOMPARE(m_model->logicalZoneNumber(5, 9), quint16(0));
    setValue(LogicalZonesBucket, "5|9|10234", "1");
    QCOMPARE(m_model->logicalZoneNumber(5, 9), quint16(10234));
    QCOMPARE(m_model->logicalZoneNumber(15, 9), quint16(77));
}

QTEST_GUILESS_MAIN(TestPointTexts)
#include "tst_pointtexts.moc"
