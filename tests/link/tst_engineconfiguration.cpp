/*
 * Feeds hand-built configuration packets through the bench into the link client, then checks the
 * settings they leave, the bytes sent back and the line printed. Each payload is a fixed head with
 * an optional tail, so a test can alter one byte by its offset or cut the tail short.
 * TeskGlobalConfig is a singleton whose values outlast a test, so tests first give it values that
 * the packet has to change. Within one test a second configuration takes effect only after
 * LinkStatus has reported a loss, which is why that call stands between two packets that must both
 * be applied.
 */
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "StdoutCapture.h"
#include "SyncPageBench.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/HistoricEventsSynchronizer.h"
#include "link/SyncClient.h"
#include "link/packets/SC_TESKConfigurationPkt.h"
#include "link/sc_LkEventLog.h"
#include "link/sc_syncPages.h"
#include "session/SystemState.h"

#include <QtTest>

#include <memory>

namespace {

// Languages 5 and 2 with usage 0x81, date format 1, every flag of the first
// byte, logical zones, logical addresses and the disablement flag, panel 7,
// reset codes 0x0102 and 0x0304, code pages 850 and 1252, custom links 10
// and 11, 5 minutes of engineer log-out.
const char *const Fixed = "15 05 02 81 01 00 3f 83 07 0102 0304 0352 04e4 0a 0b 05";

// The head is 20 bytes, offsets 0 to 19, and the tail starts at offset 20. Tests that patch a byte
// count from the start of this array: panel 7, for instance, is at offset 8. An empty tail gives a
// packet that ends with the log-out time.
QByteArray configuration(const char *tail)
{
    return hex(Fixed) + hex(tail);
}

// The leading length counts its own four bytes: 0x14 is 20 bytes in layout 0. Layout 1 adds one
// byte right after the length and one after the 94, which makes 22, or 0x16.
QByteArray eventLogReSync(int layout)
{
    return layout == 1 ? hex("00000016 e4 00 00 92 0000 01 0000 94 00 00 ffff 0000 02 0e")
                       : hex("00000014 00 00 92 0000 01 0000 94 00 ffff 0000 02 0e");
}

} // namespace

// The controller's engine configuration: what it sets, when it is applied,
// how it is answered.
class tst_EngineConfiguration final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, then init and cleanup around each test and around each row
    // that a _data slot supplies, so every row gets a new bench.
    void initTestCase();
    void init();
    void cleanup();

    void applied_data();
    void applied();
    void appliedOncePerLinkLoss();
    void languagesAbove38AreIgnored();
    void pointNamesStayWhileTheLanguagesDo_data();
    void pointNamesStayWhileTheLanguagesDo();
    void connectionAsksForItsCopy_data();
    void connectionAsksForItsCopy();
    void brandAnswer_data();
    void brandAnswer();
    void truncatedLetterTableIsDropped();
    void settingsSavedOnce();

private:
    // Becomes the working directory of the whole run, so that relative file names such as
    // globalconfig.xml land here and vanish with it.
    QTemporaryDir m_directory;
    std::unique_ptr<SyncPageBench> m_bench;
    std::unique_ptr<MessageCapture> m_messages;
};

void tst_EngineConfiguration::initTestCase()
{
    // Has to precede the tests: settingsSavedOnce puts a folder at the relative name
    // globalconfig.xml and counts on the configuration being saved to that same place.
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_EngineConfiguration::init()
{
    // The capture is made before the bench and, in cleanup, goes after it, so it also covers what
    // is logged while the bench is built and torn down.
    m_messages = std::make_unique<MessageCapture>();
    m_bench = std::make_unique<SyncPageBench>();
}

void tst_EngineConfiguration::cleanup()
{
    m_bench.reset();
    m_messages.reset();
    // A row with version 600 leaves layout 1 in the singleton. Without this the tests that expect
    // the shorter layout 0 re-sync bytes would depend on which row ran before them.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(500);
}

void tst_EngineConfiguration::applied_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("inputChannel");
    QTest::addColumn<int>("rbusAddress");
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("maskExt");
    QTest::addColumn<QString>("letters");

    // The tail in order: 0c is channel 12, 10 is address 16, 0258 is version 600, 00 the brand,
    // 8000 and 0001 the two masks, then 02 languages, 02 address types and the letters A B C D.
    // The letters of one type stand together, one for each language, so type 0 gives A and type 1
    // gives C.
    QTest::newRow("every field") << configuration("0c 10 0258 00 8000 0001 02 02 41 42 43 44") << 12 << 16 << 1
                                 << 0x8000 << 0x0001 << "AC";
    // 0x0257 is 599, one below the version of the row above, and that alone moves the header
    // layout from 1 to 0. With no letter table the letters are R and P.
    QTest::newRow("version 599") << configuration("0c 10 0257 00 8000 0001") << 12 << 16 << 0 << 0x8000 << 1 << "RP";
    // Fields the packet does not carry come out as channel 7, address 255 and empty masks; the
    // channel 99 and mask 0x1234 set beforehand must not survive.
    QTest::newRow("ends after the log-out time") << configuration("") << 7 << 255 << 0 << 0 << 0 << "RP";
    // Three bytes cannot hold channel, address and version: the brand and
    // the first mask take them.
    QTest::newRow("three bytes after the log-out time")
        << configuration("00 4000") << 7 << 255 << 0 << 0x4000 << 0 << "RP";
    QTest::newRow("one byte after the log-out time") << configuration("00") << 7 << 255 << 0 << 0 << 0 << "RP";
    // One language with three types: 51 52 53 are Q, R and S, and the test reads the first two.
    QTest::newRow("one language of letters")
        << configuration("0c 10 0258 00 0000 0000 01 03 51 52 53") << 12 << 16 << 1 << 0 << 0 << "QR";
}

void tst_EngineConfiguration::applied()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, inputChannel);
    QFETCH(int, rbusAddress);
    QFETCH(int, layout);
    QFETCH(int, mask);
    QFETCH(int, maskExt);
    QFETCH(QString, letters);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Other languages than the packet's, which it changes.
    config->setLanguages(0, 1, 437, 1, 437);
    // Neither 99 nor 0x1234 is expected by a row, so values left untouched by the packet make the
    // checks below fail.
    config->setInputPointChannel(99);
    config->setRestrictionMask(0x1234);
    // The entry belongs to panel 7, the panel number in the packet, and starts out current with
    // signature 0x77.
    SyncClient::instance()->syncPages().storeSignature(7, 1, 0, {true, true, 0x77});
    QSignalSpy updated(SyncClient::instance(), &SyncClient::BucketCommand);
    StdoutCapture out;

    m_bench->receive(supportPacket(payload));
    QCOMPARE(out.text(), QStringLiteral("sc_TESKConfiguration processed\n"));
    // The acknowledgement goes first. The re-sync request is already in the layout this very
    // packet selects, so the settings must be in place before the request is encoded.
    QCOMPARE(m_bench->takeSent(), (QByteArrayList{acknowledgement(0), eventLogReSync(layout)}));
    QVERIFY(!SyncClient::instance()->isConfigurationPending());

    QCOMPARE(config->getLanguage(1), 5);
    QCOMPARE(config->getLanguage(2), 2);
    QCOMPARE(config->getLangUsage(), quint8(0x81));
    QCOMPARE(config->getCodepage(1), quint16(850));
    QCOMPARE(config->getCodepage(2), quint16(1252));
    QCOMPARE(config->getDateFormat(), 1);
    QVERIFY(config->isKeyswitchEnabled() && config->isSwissModeEnabled() && config->isEvacuateEnabled()
            && config->isSoundersOnOffEnabled() && config->isKeySafeEnabled() && config->isAlarmAckEnabled());
    QVERIFY(config->getLogicalZones() && config->getLogicalAddr() && config->getDisablementFlag());
    QVERIFY(!config->getZoneFiltering() && !config->isPointSettingsLocked() && !config->getFirstSecondFire()
            && !config->isEvacuateWithoutLogin());
    QCOMPARE(config->getPanelNumber(), quint8(7));
    QCOMPARE(config->getResetEventCode1(), quint16(0x0102));
    QCOMPARE(config->getResetEventCode2(), quint16(0x0304));
    QCOMPARE(config->getCustomLink1(), 10);
    QCOMPARE(config->getCustomLink2(), 11);
    // Five minutes from the packet, held in milliseconds: 5 * 60 * 1000.
    QCOMPARE(config->getEngineerLogoutTime(), 300000);
    QCOMPARE(config->getInputPointChannel(), inputChannel);
    QCOMPARE(config->getRbusAddress(), rbusAddress);
    QCOMPARE(config->packetHeaderLayout(), layout);
    // For a mask other than 0 this needs some bit to be restricted, and the next check rules out
    // the bits outside the mask: with 0x8000, only bit 15 can be set. For mask 0 this line holds
    // by itself and the next one does the work.
    QCOMPARE(config->isRestricted(0xffff) ? mask : 0, mask);
    QVERIFY(!config->isRestricted(~mask & 0xffff));
    QVERIFY(!config->isRestrictedExt(~maskExt & 0xffff));
    QCOMPARE(QString(config->getAddressTypeChar(0)) + config->getAddressTypeChar(1), letters);

    // Point names are asked again in the new languages.
    sc_syncPages::SignatureEntry entry;
    QVERIFY(SyncClient::instance()->syncPages().signature(7, 1, 0, entry));
    QVERIFY(!entry.current);
    QCOMPARE(entry.signature, 0u);
    // Other bucket commands may be emitted as well; one PageUpdated for page 2 among them is
    // enough.
    QVERIFY(std::any_of(updated.cbegin(), updated.cend(), [](const QList<QVariant> &arguments) {
        const BucketCmd command = arguments.at(0).value<BucketCmd>();
        return command.command == BucketCmd::PageUpdated && command.pageId == 2;
    }));
}

void tst_EngineConfiguration::appliedOncePerLinkLoss()
{
    SyncClient *client = SyncClient::instance();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    m_bench->receive(supportPacket(configuration("")));
    // Empties the answers to the first packet, so that the comparison below sees those to the
    // second alone.
    m_bench->takeSent();

    QByteArray second = configuration("");
    second[8] = char(9); // panel 9
    StdoutCapture out;
    m_bench->receive(supportPacket(second));
    QCOMPARE(out.text(), QStringLiteral("sc_TESKConfiguration ignored\n"));
    QCOMPARE(config->getPanelNumber(), quint8(7));
    // An ignored configuration is still acknowledged and still followed by the re-sync request;
    // only the settings stay as they were.
    QCOMPARE(m_bench->takeSent(), (QByteArrayList{acknowledgement(0), eventLogReSync(0)}));

    client->LinkStatus(false, 2);
    // Sent without asking for an acknowledgement, so the re-sync request is the only answer.
    m_bench->receive(supportPacket(second, false));
    QCOMPARE(config->getPanelNumber(), quint8(9));
    QCOMPARE(m_bench->takeSent(), QByteArrayList{eventLogReSync(0)});
}

void tst_EngineConfiguration::languagesAbove38AreIgnored()
{
    QByteArray payload = configuration("");
    payload[1] = char(26);
    // 38 is the highest language number accepted; 39, in the second packet, is the first one
    // ignored.
    payload[2] = char(38);
    m_bench->receive(supportPacket(payload));
    // Without the loss the second packet would be ignored as a whole, and the test would pass
    // without its language numbers being looked at.
    SyncClient::instance()->LinkStatus(false, 2);
    payload[1] = char(39);
    payload[2] = char(255);
    m_bench->receive(supportPacket(payload));
    QCOMPARE(TeskGlobalConfig::instance()->getLanguage(1), 26);
    QCOMPARE(TeskGlobalConfig::instance()->getLanguage(2), 38);
}

void tst_EngineConfiguration::pointNamesStayWhileTheLanguagesDo_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("byte");
    QTest::addColumn<bool>("kept");
    // Offsets into the payload: 1 the first language, 16 the low byte of
    // the second code page, 3 the usage.
    QTest::newRow("the same languages") << 0 << 0x15 << true;
    // The ignored 39 leaves language 5 in force, so nothing has changed and the names stay.
    QTest::newRow("a first language above 38, ignored") << 1 << 39 << true;
    QTest::newRow("another first language") << 1 << 6 << false;
    // The code page goes from 0x04e4, 1252, to 0x04e2, 1250, while both languages stay the same.
    QTest::newRow("another second code page") << 16 << 0xe2 << false;
    QTest::newRow("another usage") << 3 << 0x82 << false;
}

// Every connection brings the configuration again: the point names held
// stay unless it changes the languages or their code pages, when the names
// of this panel are asked for again.
void tst_EngineConfiguration::pointNamesStayWhileTheLanguagesDo()
{
    QFETCH(int, offset);
    QFETCH(int, byte);
    QFETCH(bool, kept);
    m_bench->receive(supportPacket(configuration("")));
    SyncClient *client = SyncClient::instance();
    client->LinkStatus(false, 2);
    // Stored only after the first configuration, whose own change of languages could otherwise
    // have outdated the entry before the packet under test arrives.
    client->syncPages().storeSignature(7, 1, 0, {true, true, 0x77});
    QByteArray next = configuration("");
    next[offset] = char(byte);
    StdoutCapture out;

    m_bench->receive(supportPacket(next));

    QCOMPARE(out.text(), QStringLiteral("sc_TESKConfiguration processed\n"));
    sc_syncPages::SignatureEntry entry;
    QVERIFY(client->syncPages().signature(7, 1, 0, entry));
    QCOMPARE(entry.current, kept);
    QCOMPARE(entry.signature, kept ? 0x77u : 0u);
}

void tst_EngineConfiguration::connectionAsksForItsCopy_data()
{
    QTest::addColumn<bool>("heardFirst");
    QTest::newRow("the controller heard, then the configuration") << true;
    QTest::newRow("the configuration, then the controller heard") << false;
}

// Every connection asks for a copy of the controller's log, live event or
// not, once its configuration has told this panel's reset codes and the
// controller hears; one asked for before the codes were known starts none.
// A link that comes back asks again; one that stays up does not.
void tst_EngineConfiguration::connectionAsksForItsCopy()
{
    QFETCH(bool, heardFirst);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Zero stands for codes not yet known; the configuration later brings 0x0102 and 0x0304.
    config->setResetEventCode1(0);
    config->setResetEventCode2(0);
    SyncClient *client = SyncClient::instance();
    EventLog::HistoricEventsSynchronizer::setLinkClient(client->getEventLog());
    EventLog::HistoricEventsSynchronizer *synchronizer = EventLog::HistoricEventsSynchronizer::instance();
    if (heardFirst)
        client->LinkStatus(true, 2);
    // This launch comes too early in both rows. The two rounds of events let queued work run
    // before the state is checked to be idle still.
    synchronizer->launchNow();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(synchronizer->stateName(), QStringLiteral("IdleState"));

    m_bench->receive(supportPacket(configuration("")));
    if (!heardFirst) {
        QCoreApplication::processEvents();
        QCOMPARE(synchronizer->stateName(), QStringLiteral("IdleState"));
        client->LinkStatus(true, 2);
    }
    QTRY_COMPARE(synchronizer->stateName(), QStringLiteral("RegisteringState"));

    // Lost while it registers, the copy is asked for again by the next
    // connection's configuration.
    client->LinkStatus(false, 0);
    QTRY_COMPARE(synchronizer->stateName(), QStringLiteral("DisconnectedErrorState"));
    client->LinkStatus(true, 2);
    QCoreApplication::processEvents();
    // The link coming back is not enough by itself: the state moves on only with the configuration
    // received next, which is applied because the link was lost.
    QCOMPARE(synchronizer->stateName(), QStringLiteral("DisconnectedErrorState"));
    m_bench->receive(supportPacket(configuration("")));
    QTRY_COMPARE(synchronizer->stateName(), QStringLiteral("RegisteringState"));
    // Leaves no synchronizer in RegisteringState behind, so the next row can start from IdleState.
    EventLog::HistoricEventsSynchronizer::destroyInstance();
    EL_EventLogDBbase::destroyInstance();
}

void tst_EngineConfiguration::brandAnswer_data()
{
    QTest::addColumn<int>("expected");
    QTest::addColumn<int>("engine");
    QTest::addColumn<int>("answer");
    QTest::newRow("same brand") << 1 << 1 << 0;
    // Differing brands are answered 2 when the engine's own brand is 0, and 1 in the row below,
    // where it is 2.
    QTest::newRow("engine brand 0") << 1 << 0 << 2;
    QTest::newRow("engine brand 2") << 0 << 2 << 1;
}

void tst_EngineConfiguration::brandAnswer()
{
    QFETCH(int, expected);
    QFETCH(int, engine);
    QFETCH(int, answer);
    QCOMPARE(int(SC_TESKConfigurationPkt::brandAnswer(quint8(expected), engine)), answer);
}

void tst_EngineConfiguration::truncatedLetterTableIsDropped()
{
    // The table announces 2 languages of 2 letters, so 4 bytes, but only 3 follow. The packet is
    // then neither acknowledged nor applied, and the configuration stays pending.
    m_bench->receive(supportPacket(configuration("0c 10 0258 00 0000 0000 02 02 41 42 43")));
    QCOMPARE(m_bench->takeSent(), QByteArrayList());
    QVERIFY(SyncClient::instance()->isConfigurationPending());
    QVERIFY(m_messages->contains(QStringLiteral("Truncated engine configuration packet dropped")));
}

// Every setting of one configuration goes into the file in one save. Each
// save attempt is counted by its failure: a folder stands where the file
// would be written.
void tst_EngineConfiguration::settingsSavedOnce()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // These values all differ from the packet's, so one configuration changes several settings and
    // a save for each would show as several attempts.
    config->setLanguages(0, 1, 437, 1, 437);
    config->setLogicalZones(false);
    config->setLogicalAddr(false);
    config->setZoneFiltering(true);
    config->setFirstSecondFire(true);
    QDir here;
    // The setters above may have written the file, and mkdir fails while it exists.
    QFile::remove(QStringLiteral("globalconfig.xml"));
    QVERIFY(here.mkdir(QStringLiteral("globalconfig.xml")));
    // Drops warnings logged during the preparation, so that only the saves caused by the packet
    // are counted.
    m_messages->clear();

    m_bench->receive(supportPacket(configuration("")));
    const QStringList attempts = m_messages->warnings().filter(QStringLiteral("DOMXMLParser::save"));
    // Removed before the checks, since a failing one returns from the test at once and would leave
    // the folder behind.
    QVERIFY(here.rmdir(QStringLiteral("globalconfig.xml")));
    QCOMPARE(attempts.size(), 1);
    QVERIFY(config->getLogicalZones() && config->getLogicalAddr() && !config->getZoneFiltering()
            && !config->getFirstSecondFire());
    QCOMPARE(config->getLanguage(1), 5);
}

QTEST_GUILESS_MAIN(tst_EngineConfiguration)
#include "tst_engineconfiguration.moc"
