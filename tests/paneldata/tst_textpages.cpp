/*
 * Feeds hand-built page parts to a SyncPageBench and compares the answer, the entries left in the
 * state store and, for point names, the text of the panel's file. A body starts with small header
 * fields written in hex, followed by length-prefixed texts from pageText(); the _data() functions
 * pair such bodies with the expected answer or entries. BucketMaster, PointTextCache, SyncClient
 * and TeskGlobalConfig are shared singletons, so init() sets up bench, cache and languages again
 * before a test or data row runs. Tests that must show what a part replaces or spares put old
 * entries in place first, then send the part.
 */
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "SyncPageBench.h"
#include "core/BucketMaster.h"
#include "core/PanelPointStringsFile.h"
#include "core/PointTextCache.h"
#include "core/TeskGlobalConfig.h"
#include "link/PanelTextDecoder.h"
#include "link/SyncClient.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// The values serve both as the page number sent to the bench and as the bucket number in the
// store. Data rows cast them to int because the column is declared as int and QTest checks the
// type.
enum Page {
    ZoneNames = 6,
    PointNames = 7,
    DeviceTags = 11,
    Descriptions = 12,
    Information = 18,
    EventNames = 19,
    RegionNames = 28
};
// The answers that receive() returns. Stored also comes back for parts that are acknowledged
// without being kept, so tests check the bucket as well.
constexpr int Stored = 0;
constexpr int Refused = 1;

// The file once the names the engine holds in memory are written.
QByteArray fileBytes(quint8 panel)
{
    // Without the flush the names may exist only in memory, and the file would be absent or out of
    // date. A file that cannot be opened yields a marker text, so a failed comparison tells it
    // apart from an empty file.
    PointTextCache::instance()->flush();
    QFile file(PanelPointStringsFile(panel).fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(no file)");
}

QString pointText(quint8 panel, quint8 kind, quint8 address, quint8 point, int language = 1)
{
    return PointTextCache::instance()->pointText(panel, ChannelAddress(kind, address, 0), point, language);
}

// Code page 850 in the first language, 1251 in the second.
const QByteArray Kueche850("K\x81"
                           "che");
const QByteArray Kuchnya1251("\xca\xf3\xf5\xed\xff");
const QString Kueche = QStringLiteral("K\u00fcche");
const QString Kuchnya = QStringLiteral("\u041a\u0443\u0445\u043d\u044f");

} // namespace

// The name and text pages, from the bytes the controller sends to what the
// state store and the point-text files hold.
class tst_TextPages final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void zoneNames_data();
    void zoneNames();
    void zoneNamesLaterPartAdds();
    void pointNamesInSeveralParts();
    void anotherPanelsNameStaysCachedWhilePartsArrive();
    void pointNamesChannelOfEitherLayout_data();
    void pointNamesChannelOfEitherLayout();
    void pointNamesRefused_data();
    void pointNamesRefused();
    void textsDecodeInTheirLanguagesCodePage_data();
    void textsDecodeInTheirLanguagesCodePage();
    void systemPages_data();
    void systemPages();
    void systemPageSignatureChange();
    void informationTexts_data();
    void informationTexts();
    void regionNames_data();
    void regionNames();
    void truncatedPagesChangeNothing_data();
    void truncatedPagesChangeNothing();

private:
    // The default signature is the same for all calls, so a test that needs a changed signature
    // has to pass its own.
    int receive(int page, int panel, int part, const QByteArray &body, int layout = 0, quint32 signature = 0x1234)
    {
        return m_bench->receivePart(page, panel, part, body, layout, signature);
    }
    // Puts the value "old" under the given keys, which then show up as "key=old" in the bucket
    // lists. Whether such an entry survives tells if a part cleared, replaced or spared it.
    void seed(int bucket, const QStringList &keys)
    {
        for (const QString &key : keys)
            BucketMaster::instance()->setValue(bucket, key, QStringLiteral("old"));
    }

    QTemporaryDir m_directory;
    std::unique_ptr<SyncPageBench> m_bench;
};

void tst_TextPages::initTestCase()
{
    // Relative file names now resolve inside the temporary directory. If the change fails, QTest
    // skips the test functions, so none of them writes into the directory the program was started
    // from.
    QVERIFY(QDir::setCurrent(m_directory.path()));
    // QSignalSpy can record a signal argument only if its type is known to the meta-type system;
    // pointNamesInSeveralParts() reads the panel back from the spy.
    qRegisterMetaType<TC::panel_t>("TC::panel_t");
}

void tst_TextPages::init()
{
    // QTest calls init() before each data row too. The expected lists name the whole content of a
    // bucket, so entries left over from an earlier row would break them.
    m_bench = std::make_unique<SyncPageBench>();
    PointTextCache::instance()->clearPanel(255);
    // textsDecodeInTheirLanguagesCodePage() switches the current language to 2 in one row; setting
    // it here keeps that from reaching later tests.
    TeskGlobalConfig::instance()->setCurrentLang(1);
    textDecoders().setupTextDecoder(1, 850);
    textDecoders().setupTextDecoder(2, 1251);
}

void tst_TextPages::cleanup()
{
    m_bench.reset();
}

// The body holds the number of languages, the first zone and the number of zones, one byte each,
// then the texts zone by zone with the languages in turn. Keys read panel|zone|language. In the
// first row c8 is zone 200: Lobby and Foyer belong to it, the empty text and Keller to zone 201,
// and the empty one gets no entry.
void tst_TextPages::zoneNames_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("bucket");

    // Panel 70 is there because its key starts with the same digit as panel 7. Clearing panel 7
    // has to match the key up to the separator, or panel 70 would lose its names as well.
    const QStringList untouched{"70|5|1=old", "7|5|1=old"};
    QTest::newRow("two languages, zones 200 and 201")
        << hex("02 c8 02") + pageText("Lobby") + pageText("Foyer") + pageText("") + pageText("Keller") << Stored
        << QStringList{"70|5|1=old", "7|200|1=Lobby", "7|200|2=Foyer", "7|201|2=Keller"};
    // Zone 200 (c8) and 41 names (29) end exactly at 200 + 41 - 1 = 240, the last zone accepted.
    QTest::newRow("one language up to zone 240")
        << hex("01 c8 29") + pageText("z").repeated(41) << Stored << QStringList();
    // Here 42 names (2a) would reach zone 241. The 42 zero bytes are 42 empty texts, so the body
    // is complete and the refusal comes from the zone range.
    QTest::newRow("past zone 240") << hex("01 c8 2a") + QByteArray(42, '\0') << Refused << untouched;
    QTest::newRow("first zone 241") << hex("01 f1 00") << Refused << untouched;
    QTest::newRow("three languages") << hex("03 01 01") + pageText("a") + pageText("b") + pageText("c") << Refused
                                     << untouched;
}

void tst_TextPages::zoneNames()
{
    QFETCH(QByteArray, body);
    QFETCH(int, answer);
    QFETCH(QStringList, bucket);

    seed(ZoneNames, {"7|5|1", "70|5|1"});
    QCOMPARE(receive(ZoneNames, 7, 0, body), answer);
    const QStringList held = m_bench->bucket(ZoneNames);
    // This row's entries are too many to list, so its bucket column is empty and is not compared.
    // The 42 entries are the 41 new zones plus the one of panel 70.
    if (QTest::currentDataTag() == QLatin1String("one language up to zone 240")) {
        QCOMPARE(held.size(), 42);
        QVERIFY(held.contains("7|240|1=z"));
        QVERIFY(!held.contains("7|5|1=old"));
    } else {
        QCOMPARE(sortedEntries(held), sortedEntries(bucket));
    }
}

// Part 0 clears the panel's old names, as zoneNames() shows; part 1 must not, or a page sent in
// several parts would keep only its last one.
void tst_TextPages::zoneNamesLaterPartAdds()
{
    QCOMPARE(receive(ZoneNames, 7, 0, hex("01 01 01") + pageText("One")), Stored);
    QCOMPARE(receive(ZoneNames, 7, 1, hex("01 02 01") + pageText("Two")), Stored);
    QCOMPARE(m_bench->bucket(ZoneNames), (QStringList{"7|1|1=One", "7|2|1=Two"}));
}

// Every part of a page brings some of the panel's names; all of them stay,
// in memory and in the panel's file, until part 0 of the next page.
void tst_TextPages::pointNamesInSeveralParts()
{
    QSignalSpy updated(SyncClient::instance(), &SyncClient::pointStringUpdated);
    // The header is one byte for the languages and two for the number of records. A record is a
    // two-byte channel, the first point, the number of points and then the texts: 00 01 01 02
    // gives points 1 and 2 of loop 1, and 00 02 05 01 gives point 5 of loop 2.
    const QByteArray part0 = hex("01 0002") + hex("00 01 01 02") + pageText("Hall") + pageText("Stairs")
                             + hex("00 02 05 01") + pageText("Plant room");
    // A part states its own number of languages, so this one may carry two after a part with one.
    // Point 0a is 10.
    const QByteArray part1 = hex("02 0001") + hex("00 03 0a 01") + pageText(Kueche850) + pageText(Kuchnya1251);
    QCOMPARE(receive(PointNames, 4, 0, part0), Stored);
    QCOMPARE(receive(PointNames, 4, 1, part1), Stored);
    // One signal per accepted part, not one per page.
    QCOMPARE(updated.count(), 2);
    QCOMPARE(updated.at(1).at(0).value<TC::panel_t>(), TC::panel_t(4));

    // A line reads kind;address;number;point, then the text of the first and the second language.
    // A language that was not sent leaves its field empty. The file is UTF-8 whatever code page
    // the text came in. The literal is split after \xbc because the c of "che" would otherwise be
    // read as another digit of the hex escape.
    QCOMPARE(fileBytes(4), QByteArray("12;1;0;1;Hall;;\n12;1;0;2;Stairs;;\n12;2;0;5;Plant room;;\n"
                                      "12;3;0;10;K\xc3\xbc"
                                      "che;"
                                      + Kuchnya.toUtf8() + ";\n"));
    // A name missing in the second language comes back empty; the lookup does not fall back to the
    // first language.
    QCOMPARE(pointText(4, 12, 1, 2, 2), QString());
    QCOMPARE(pointText(4, 12, 1, 2, 1), QStringLiteral("Stairs"));
    QCOMPARE(pointText(4, 12, 3, 10, 1), Kueche);
    QCOMPARE(pointText(4, 12, 3, 10, 2), Kuchnya);

    // The next page starts afresh with its part 0.
    QCOMPARE(receive(PointNames, 4, 0, hex("01 0001 00 04 01 01") + pageText("New")), Stored);
    // Part 0 has dropped the names of both earlier parts, from the file here and from memory in
    // the check below.
    QCOMPARE(fileBytes(4), QByteArray("12;4;0;1;New;;\n"));
    QCOMPARE(pointText(4, 12, 1, 1), QString());
}

// A screen showing an event asks for its point's name after every part of
// the names page: another panel's name stays cached meanwhile, so the panel
// whose parts arrive is neither written nor read back once per part.
void tst_TextPages::anotherPanelsNameStaysCachedWhilePartsArrive()
{
    QCOMPARE(receive(PointNames, 1, 0, hex("01 0001 00 01 01 01") + pageText("Fire point")), Stored);
    QCOMPARE(pointText(1, 12, 1, 1), QStringLiteral("Fire point"));
    QCOMPARE(receive(PointNames, 4, 0, hex("01 0001 00 01 01 01") + pageText("Four one")), Stored);
    // The lookup falls between two parts of panel 4 on purpose: if it made the cache give up panel
    // 4, that panel's names would be written out now and read back for the next part.
    QCOMPARE(pointText(1, 12, 1, 1), QStringLiteral("Fire point"));
    QCOMPARE(receive(PointNames, 4, 1, hex("01 0001 00 01 02 01") + pageText("Four two")), Stored);
    QCOMPARE(pointText(1, 12, 1, 1), QStringLiteral("Fire point"));

    // Has to come before fileBytes(), whose flush creates the file. In a full run
    // pointNamesInSeveralParts() has already written a file for panel 4, so the check also shows
    // that this one is gone.
    QVERIFY(!QFile::exists(PanelPointStringsFile(4).fileName()));
    QCOMPARE(fileBytes(4), QByteArray("12;1;0;1;Four one;;\n12;1;0;2;Four two;;\n"));
    QCOMPARE(pointText(4, 12, 1, 2), QStringLiteral("Four two"));
}

// In the first channel byte the low nibble is the kind and the high nibble the number; the second
// byte is the address. Layout 1 takes them as they are: 2c 03 gives kind 12, number 2, address 3.
// In layout 0 a kind nibble of 0 marks a numerical loop, which is turned into kind 12, so 00 03
// gives 12;3;0. Numerical 19 (13 in hex) becomes kind 15, address 1, while kind 2 is kept.
void tst_TextPages::pointNamesChannelOfEitherLayout_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("channel");
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("layout 1: loop 3 as it is") << 1 << hex("0c 03") << QByteArray("12;3;0;7;x;;\n");
    QTest::newRow("layout 1: kind and number nibbles") << 1 << hex("2c 03") << QByteArray("12;3;2;7;x;;\n");
    QTest::newRow("layout 0: numerical loop 3") << 0 << hex("00 03") << QByteArray("12;3;0;7;x;;\n");
    QTest::newRow("layout 0: number nibble stays") << 0 << hex("10 03") << QByteArray("12;3;1;7;x;;\n");
    QTest::newRow("layout 0: numerical 19 is the bus channel 1") << 0 << hex("00 13") << QByteArray("15;1;0;7;x;;\n");
    QTest::newRow("layout 0: a kind of its own") << 0 << hex("02 00") << QByteArray("2;0;0;7;x;;\n");
}

void tst_TextPages::pointNamesChannelOfEitherLayout()
{
    QFETCH(int, layout);
    QFETCH(QByteArray, channel);
    QFETCH(QByteArray, line);
    // The bytes after the channel name point 7 and a single text, which gives the 7 and the x in
    // the expected lines.
    QCOMPARE(receive(PointNames, 2, 0, hex("01 0001") + channel + hex("07 01") + pageText("x"), layout), Stored);
    QCOMPARE(fileBytes(2), line);
}

void tst_TextPages::pointNamesRefused_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("no languages") << 4 << hex("00 0001 00 01 01 01") + pageText("a");
    QTest::newRow("three languages") << 4 << hex("03 0001 00 01 01 01") + pageText("a") + pageText("b") + pageText("c");
    // The record count 1001 in hex is 4097, one above the limit.
    QTest::newRow("more than 4096 records") << 4 << hex("01 1001 00 01 01 01") + pageText("a");
}

void tst_TextPages::pointNamesRefused()
{
    QFETCH(int, panel);
    QFETCH(QByteArray, body);
    // The refused body is sent as part 0 as well, which would drop this name if accepted. The
    // header therefore has to be checked before anything is cleared. The spy is created after this
    // call so that it counts only signals from the refused part.
    QCOMPARE(receive(PointNames, 4, 0, hex("01 0001 00 01 01 01") + pageText("Kept")), Stored);
    QSignalSpy updated(SyncClient::instance(), &SyncClient::pointStringUpdated);
    QCOMPARE(receive(PointNames, panel, 0, body), Refused);
    QCOMPARE(updated.count(), 0);
    QCOMPARE(fileBytes(4), QByteArray("12;1;0;1;Kept;;\n"));
}

// Each language's texts come in the code page of that language, whatever
// the language on show.
void tst_TextPages::textsDecodeInTheirLanguagesCodePage_data()
{
    QTest::addColumn<int>("currentLanguage");
    QTest::newRow("first language shown") << 1;
    QTest::newRow("second language shown") << 2;
}

void tst_TextPages::textsDecodeInTheirLanguagesCodePage()
{
    QFETCH(int, currentLanguage);
    // Set before the parts arrive, since the point is that decoding must follow the language of
    // the text and not this setting.
    TeskGlobalConfig::instance()->setCurrentLang(currentLanguage);
    QCOMPARE(receive(ZoneNames, 1, 0, hex("02 03 01") + pageText(Kueche850) + pageText(Kuchnya1251)), Stored);
    QCOMPARE(m_bench->value(ZoneNames, "1|3|1"), Kueche);
    QCOMPARE(m_bench->value(ZoneNames, "1|3|2"), Kuchnya);
    QCOMPARE(receive(PointNames, 1, 0, hex("02 0001 00 01 09 01") + pageText(Kueche850) + pageText(Kuchnya1251)),
             Stored);
    QCOMPARE(pointText(1, 12, 1, 9, 1), Kueche);
    QCOMPARE(pointText(1, 12, 1, 9, 2), Kuchnya);
    QCOMPARE(fileBytes(1), Kueche.toUtf8().prepend("12;1;0;9;") + ';' + Kuchnya.toUtf8() + ";\n");
}

// Tags start with a one-byte first number and a two-byte count; descriptions and event names put
// the number of languages in front, and event names have a two-byte first number. Keys carry no
// panel: the number alone for tags, number|language for the others. The entry "7=old" stays even
// in accepted rows, because part 0 of these pages does not clear the bucket as it does for zone
// names.
void tst_TextPages::systemPages_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("panel");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("bucket");

    // Tag numbers are one byte wide: from fe the four tags get 254, 255, 0 and 1.
    QTest::newRow("tags round through 255")
        << int(DeviceTags) << 254
        << hex("fe 0004") + pageText("T254") + pageText("T255") + pageText("T0") + pageText("T1") << Stored
        << QStringList{"0=T0", "1=T1", "254=T254", "255=T255", "7=old"};
    // Another panel's tags are not for this engine: acknowledged, not kept.
    QTest::newRow("tags of a panel") << int(DeviceTags) << 3 << hex("00 0001") + pageText("T") << Stored
                                     << QStringList{"7=old"};
    // The count 0101 in hex is 257, one more than a one-byte number can tell apart.
    QTest::newRow("more than 256 tags") << int(DeviceTags) << 254 << hex("00 0101") << Refused << QStringList{"7=old"};
    // Numbers wrap here too, so the second description after 255 is 0. Its empty second text gets
    // no entry.
    QTest::newRow("descriptions in two languages")
        << int(Descriptions) << 254
        << hex("02 ff 0002") + pageText("Smoke") + pageText(Kuchnya1251) + pageText("Heat") + pageText("") << Stored
        << QStringList{"0|1=Heat", "255|1=Smoke", "255|2=" + Kuchnya, "7=old"};
    QTest::newRow("descriptions of a panel")
        << int(Descriptions) << 2 << hex("01 00 0001") + pageText("x") << Stored << QStringList{"7=old"};
    QTest::newRow("descriptions in no language")
        << int(Descriptions) << 254 << hex("00 00 0001") << Refused << QStringList{"7=old"};
    QTest::newRow("event names round through 65535")
        << int(EventNames) << 254 << hex("01 ffff 0002") + pageText("Last") + pageText("First") << Stored
        << QStringList{"0|1=First", "65535|1=Last", "7=old"};
    // Unlike tags and descriptions, event names are kept whichever of these panels sends them, and
    // the key does not tell which one did.
    QTest::newRow("event names of any panel")
        << int(EventNames) << 3 << hex("02 0010 0001") + pageText("Fire") + pageText(Kuchnya1251) << Stored
        << QStringList{"16|1=Fire", "16|2=" + Kuchnya, "7=old"};
    QTest::newRow("no event names") << int(EventNames) << 254 << hex("01 0010 0000") << Refused << QStringList{"7=old"};
}

void tst_TextPages::systemPages()
{
    QFETCH(int, page);
    QFETCH(int, panel);
    QFETCH(QByteArray, body);
    QFETCH(int, answer);
    QFETCH(QStringList, bucket);

    seed(page, {"7"});
    QCOMPARE(receive(page, panel, 0, body), answer);
    QCOMPARE(sortedEntries(m_bench->bucket(page)), sortedEntries(bucket));
}

// The tag and description pages announce a part whose signature changed,
// so the screens that show device types refresh.
void tst_TextPages::systemPageSignatureChange()
{
    QSignalSpy changed(&SyncClient::instance()->syncPages(), &sc_syncPages::signatureChanged);
    const QByteArray tags = hex("00 0001") + pageText("T");
    // The first part for a page has no earlier signature to differ from, so it is stored without a
    // signal.
    QCOMPARE(receive(DeviceTags, 254, 0, tags, 0, 0x10), Stored);
    QCOMPARE(changed.count(), 0);
    // Only the signature decides about the signal: the text changes from T to U under the same
    // signature 0x10, which is stored but not announced.
    QCOMPARE(receive(DeviceTags, 254, 0, hex("00 0001") + pageText("U"), 0, 0x10), Stored);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_bench->value(DeviceTags, "0"), QStringLiteral("U"));
    QCOMPARE(receive(DeviceTags, 254, 0, tags, 0, 0x11), Stored);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).value<SC_SyncPageIDS::eSyncPageInformationIDs>(), SC_SyncPageIDS::ePointDeviceTags);
    QCOMPARE(receive(Descriptions, 254, 0, hex("01 00 0001") + pageText("D"), 0, 0x20), Stored);
    QCOMPARE(receive(Descriptions, 254, 0, hex("01 00 0001") + pageText("D"), 0, 0x21), Stored);
    // The count went from 1 to 2 over two description parts: the first one with 0x20 was silent,
    // the change to 0x21 was announced. Signatures are thus tracked per page.
    QCOMPARE(changed.count(), 2);
    sc_syncPages::SignatureEntry entry;
    // The lookup goes by page, panel and part and must return the latest signature, not the first
    // one seen.
    QVERIFY(SyncClient::instance()->syncPages().signature(Descriptions, 254, 0, entry));
    QCOMPARE(entry.signature, quint32(0x21));
}

void tst_TextPages::informationTexts_data()
{
    QTest::addColumn<int>("part");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("bucket");

    // Panel 30 plays the same role as panel 70 in zoneNames_data(): a longer panel number starting
    // with the same digit must not be cleared along with panel 3.
    const QStringList untouched{"3|1|1=old", "30|1|1=old"};
    // Message 0 is a valid number. The part is part 0, so the old message 1 of panel 3 goes.
    QTest::newRow("message 0") << 0 << hex("01 00 01") + pageText("Call the warden") << Stored
                               << QStringList{"3|0|1=Call the warden", "30|1|1=old"};
    // The header gives languages, first message and count: 60 in hex is 96, and five messages end
    // at 100, the last one accepted. Starting at 61 (97) in the next row, the same five would end
    // at 101.
    QTest::newRow("messages 96 to 100") << 0
                                        << hex("01 60 05") + pageText("a") + pageText("b") + pageText("c")
                                               + pageText("d") + pageText("e")
                                        << Stored << QStringList{"3|100|1=e", "3|96|1=a", "3|97|1=b",
                                                                 "3|98|1=c",  "3|99|1=d", "30|1|1=old"};
    QTest::newRow("past message 100") << 0
                                      << hex("01 61 05") + pageText("a") + pageText("b") + pageText("c") + pageText("d")
                                             + pageText("e")
                                      << Refused << untouched;
    QTest::newRow("no message") << 0 << hex("01 00 00") << Refused << untouched;
    // Sent as part 1, so the old message 1 stays. The line feed is replaced in both languages; in
    // code page 1251 the bytes ca and f3 are the two Cyrillic letters around the blank.
    QTest::newRow("line feeds become blanks, two languages")
        << 1 << hex("02 05 01") + pageText("Exit\nleft") + pageText("\xca\n\xf3") << Stored
        << QStringList{"3|1|1=old", "3|5|1=Exit left", "3|5|2=\u041a \u0443", "30|1|1=old"};
}

void tst_TextPages::informationTexts()
{
    QFETCH(int, part);
    QFETCH(QByteArray, body);
    QFETCH(int, answer);
    QFETCH(QStringList, bucket);

    seed(Information, {"3|1|1", "30|1|1"});
    QCOMPARE(receive(Information, 3, part, body), answer);
    QCOMPARE(sortedEntries(m_bench->bucket(Information)), sortedEntries(bucket));
}

void tst_TextPages::regionNames_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<int>("layout");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("bucket");

    // A record is a two-byte channel and one text per language. The key takes the first channel
    // byte whole, so 2c gives 44 here, while the point-text file splits the same byte into kind 12
    // and number 2.
    QTest::newRow("an empty name is not stored") << 7 << 1
                                                 << hex("02 0002 0c 03") + pageText("North wing") + pageText("")
                                                        + hex("2c 01") + pageText("") + pageText(Kuchnya1251)
                                                 << Stored << QStringList{"7|12|3|1=North wing", "7|44|1|2=" + Kuchnya};
    // Layout 0 is converted as for point names: the numerical loop 00 03 is stored under kind 12.
    QTest::newRow("layout 0: a numerical loop")
        << 7 << 0 << hex("01 0001 00 03") + pageText("Loop 3") << Stored << QStringList{"7|12|3|1=Loop 3"};
    QTest::newRow("layout 0: a kind of its own")
        << 7 << 0 << hex("01 0001 02 00") + pageText("Port") << Stored << QStringList{"7|2|0|1=Port"};
    // The part is acknowledged although nothing of it is kept, so the answer alone would not show
    // the difference.
    QTest::newRow("panel 100") << 100 << 1 << hex("01 0001 0c 03") + pageText("x") << Stored << QStringList();
    QTest::newRow("three languages") << 7 << 1 << hex("03 0001 0c 03") + pageText("x") + pageText("y") + pageText("z")
                                     << Refused << QStringList();
}

void tst_TextPages::regionNames()
{
    QFETCH(int, panel);
    QFETCH(int, layout);
    QFETCH(QByteArray, body);
    QFETCH(int, answer);
    QFETCH(QStringList, bucket);

    QCOMPARE(receive(RegionNames, panel, 0, body, layout), answer);
    QCOMPARE(sortedEntries(m_bench->bucket(RegionNames)), sortedEntries(bucket));
}

// A part cut short, or one whose text claims more bytes than the packet
// holds, is refused whole: nothing of it is stored, what was held stays.
void tst_TextPages::truncatedPagesChangeNothing_data()
{
    // The bodies hold at least two entries, so some cuts fall after a complete first entry and
    // would show it being stored too early. They all end in a one-letter text, which the overlong
    // case in the test relies on.
    QTest::addColumn<int>("page");
    QTest::addColumn<QByteArray>("body");

    QTest::newRow("zone names") << int(ZoneNames)
                                << hex("02 01 02") + pageText("a") + pageText("b") + pageText("c") + pageText("d");
    QTest::newRow("point names") << int(PointNames)
                                 << hex("02 0002 00 01 01 01") + pageText("a") + pageText("b") + hex("00 02 01 01")
                                        + pageText("c") + pageText("d");
    QTest::newRow("device tags") << int(DeviceTags) << hex("00 0002") + pageText("a") + pageText("b");
    QTest::newRow("descriptions") << int(Descriptions) << hex("01 00 0002") + pageText("a") + pageText("b");
    QTest::newRow("information") << int(Information) << hex("01 01 02") + pageText("a") + pageText("b");
    QTest::newRow("event names") << int(EventNames) << hex("01 0001 0002") + pageText("a") + pageText("b");
    QTest::newRow("region names") << int(RegionNames)
                                  << hex("01 0002 0c 01") + pageText("a") + hex("0c 02") + pageText("b");
}

void tst_TextPages::truncatedPagesChangeNothing()
{
    QFETCH(int, page);
    QFETCH(QByteArray, body);
    // Tags and descriptions from another panel are acknowledged without being kept, as
    // systemPages_data() shows, so those two pages have to come from 254 to be stored at all.
    const int panel = page == DeviceTags || page == Descriptions ? 254 : 1;

    QCOMPARE(receive(PointNames, 1, 0, hex("01 0001 00 09 01 01") + pageText("Kept")), Stored);
    // Old entries for panel 1 make a premature clearing visible, because the parts are sent as
    // part 0. The name stored just before does the same for the point-text file.
    seed(page, {"1|9|1"});
    const QStringList before = m_bench->bucket(page);
    const QByteArray keptFile = fileBytes(1);
    MessageCapture messages;

    // Every cut of the whole part, its length field naming the whole.
    const QByteArray whole = syncPagePart(quint8(page), quint8(panel), 0, 0x99, body);
    // Runs from one byte up to one short of the whole, so that header, record fields and texts are
    // all cut at some point.
    for (int cut = 1; cut < whole.size(); ++cut)
        m_bench->receive(whole.left(cut));
    // Drops what was sent in reply to the cuts, so that it is out of the way before the next
    // answer is examined.
    m_bench->takeSent();
    // The last text's length byte promising more than is there.
    QByteArray overlong = body;
    // The last text is one length byte and one letter, so its length sits at size - 2. It now
    // claims 64 bytes where a single one follows.
    overlong[overlong.size() - 2] = char(0x40);
    QCOMPARE(receive(page, panel, 0, overlong), Refused);

    QCOMPARE(m_bench->bucket(page), before);
    QCOMPARE(fileBytes(1), keptFile);
    QCOMPARE(pointText(1, 12, 9, 1), QStringLiteral("Kept"));
    QVERIFY(messages.contains(QStringLiteral("truncated; not stored")));
    // The same body is accepted when complete, which shows that the refusals came from the cuts
    // and the false length. This has to stay last, since it changes the store and, for point
    // names, the cache.
    QCOMPARE(receive(page, panel, 0, body), Stored);
}

// Runs under a QCoreApplication, so no display is needed. The moc output is included below because
// the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_TextPages)
#include "tst_textpages.moc"
