/*
 * Feeds raw bytes in many code pages through two shared decoder slots and compares the resulting
 * strings, then checks the helpers that reorder, classify and wrap right-to-left text. The
 * decoders sit behind textDecoders() and keep their code page from one test to the next, so a test
 * sets the slot it uses or relies on the 850 that cleanup() restores. Text reaches them directly
 * through decode() or from a packet through SC_PacketBuffer::readText(). Functions ending in _data
 * supply the rows for the test of the same name.
 */
#include "PacketBytes.h"
#include "link/PanelTextDecoder.h"
#include "link/RightToLeftText.h"
#include "link/SC_PacketBuffer.h"

#include <QtTest>

#include <iconv.h>

class tst_PanelText final : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void codePages_data();
    void codePages();
    void everyCodePageOfTheTableOpens();
    void everyByteReadsAsIconvReadsIt_data();
    void everyByteReadsAsIconvReadsIt();
    void longTextInAWideCodePage();
    void stateStartsAfreshForEachText();
    void undecodableTextReadsDecodingError_data();
    void undecodableTextReadsDecodingError();
    void slotsAreIndependent();
    void readTextConsumesTheField();
    void readTextRightToLeft();
    void reorderRightToLeft_data();
    void reorderRightToLeft();
    void rightToLeftClass_data();
    void rightToLeftClass();
    void wrapBidiEmbedding_data();
    void wrapBidiEmbedding();
};

namespace {

// Passes pointer and size separately, so a zero byte inside the text counts as data; the
// byte-by-byte comparison with iconv depends on that.
QString decode(int slot, const QByteArray &bytes, bool rightToLeft = false)
{
    return textDecoders().decodePanelText(slot, bytes.constData(), bytes.size(), rightToLeft);
}

// Builds the expected string from UTF-16 code units, which keeps the source ASCII and the exact
// characters visible.
QString text(std::initializer_list<ushort> codes)
{
    QString result;
    for (ushort code : codes)
        result += QChar(code);
    return result;
}

} // namespace

// Runs after each data row as well as each plain test. longTextInAWideCodePage() decodes in slot 1
// before choosing a code page and so needs the 850 set here.
void tst_PanelText::cleanup()
{
    textDecoders().setupTextDecoder(1, 850);
    textDecoders().setupTextDecoder(2, 850);
}

void tst_PanelText::codePages_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expected");
    QTest::newRow("850") << 850 << hex("41 82") << text({'A', 0xE9});
    QTest::newRow("852") << 852 << hex("a5") << text({0x0105});
    QTest::newRow("866") << 866 << hex("80") << text({0x0410});
    QTest::newRow("936") << 936 << hex("c4e3") << text({0x4F60});
    QTest::newRow("862") << 862 << hex("80") << text({0x05D0});
    QTest::newRow("737") << 737 << hex("80") << text({0x0391});
    QTest::newRow("857") << 857 << hex("8d") << text({0x0131});
    QTest::newRow("437") << 437 << hex("82") << text({0xE9});
    QTest::newRow("874") << 874 << hex("a1") << text({0x0E01});
    QTest::newRow("932") << 932 << hex("82a0") << text({0x3042});
    QTest::newRow("949") << 949 << hex("b0a1") << text({0xAC00});
    QTest::newRow("950") << 950 << hex("a4a4") << text({0x4E2D});
    // The combining grave accent, byte cc, joins the a before it: two input bytes give the single
    // letter U+00E0.
    QTest::newRow("1258 composes") << 1258 << hex("61 cc") << text({0xE0});
    // A converter for 1258 can hold a letter back in case a combining mark follows, so the end of
    // the text has to release it.
    QTest::newRow("1258 last letter kept") << 1258 << hex("61") << QStringLiteral("a");
    QTest::newRow("720 built in") << 720 << hex("41 9f e0 fe") << text({'A', 0x0627, 0x0636, 0x25A0});
    QTest::newRow("1252") << 1252 << hex("80") << text({0x20AC});
    QTest::newRow("1250") << 1250 << hex("8a") << text({0x0160});
    QTest::newRow("1251") << 1251 << hex("c0") << text({0x0410});
    QTest::newRow("1255") << 1255 << hex("e0") << text({0x05D0});
    QTest::newRow("1253") << 1253 << hex("c1") << text({0x0391});
    QTest::newRow("1254") << 1254 << hex("d0") << text({0x011E});
    QTest::newRow("1256") << 1256 << hex("c7") << text({0x0627});
    // Setup must still report success for 1200, because codePages() verifies its result; byte 82
    // then reads as U+00E9, just as in the 850 meaning of the 437 and 850 rows.
    QTest::newRow("unknown code page is 850") << 1200 << hex("82") << text({0xE9});
    // No bytes give an empty string, not the decoding error text.
    QTest::newRow("empty") << 1252 << QByteArray() << QString();
    // Each control byte becomes its own space and runs are not merged: 0d 01 1f 7f give the four
    // spaces between B and C.
    QTest::newRow("control bytes read as spaces")
        << 850 << hex("41 0a 42 0d 01 1f 7f 43") << QStringLiteral("A B    C");
}

void tst_PanelText::codePages()
{
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expected);
    QVERIFY(textDecoders().setupTextDecoder(2, quint16(codePage)));
    QCOMPARE(decode(2, bytes), expected);
}

void tst_PanelText::everyCodePageOfTheTableOpens()
{
    const QList<int> table{850, 852,  866, 936,  862,  737,  857,  437,  874,  932, 949,
                           950, 1258, 720, 1252, 1250, 1251, 1255, 1253, 1254, 1256};
    for (int codePage : table) {
        // The code page is put in the failure message because the loop has no data row to name it.
        QVERIFY2(textDecoders().setupTextDecoder(1, quint16(codePage)), qPrintable(QString::number(codePage)));
        QCOMPARE(decode(1, "Zone 1"), QStringLiteral("Zone 1"));
    }
}

// Lists the code pages of everyCodePageOfTheTableOpens() except 720, which has its fixed row in
// codePages_data() instead.
void tst_PanelText::everyByteReadsAsIconvReadsIt_data()
{
    QTest::addColumn<int>("codePage");
    for (int codePage : {850, 852, 866, 936, 862, 737, 857, 437, 874, 932, 949, 950, 1258, 1252, 1250, 1251, 1255,
                         1253, 1254, 1256})
        QTest::newRow(qPrintable(QString::number(codePage))) << codePage;
}

// The decoder reads many code pages through a table or ASCII as it is;
// every byte, between two letters, must read as iconv itself reads it.
void tst_PanelText::everyByteReadsAsIconvReadsIt()
{
    QFETCH(int, codePage);
    QVERIFY(textDecoders().setupTextDecoder(1, quint16(codePage)));
    const iconv_t reference = iconv_open("UTF-8//TRANSLIT//IGNORE", qPrintable(QStringLiteral("CP%1").arg(codePage)));
    QVERIFY(reference != iconv_t(-1));
    for (int byte = 0; byte < 256; ++byte) {
        // The neighbours matter: in 932 a lead byte such as 82 takes the b as its second half, and
        // in 1258 the mark cc combines with the a.
        QByteArray bytes = "a";
        bytes += char(byte);
        bytes += 'b';
        char output[64];
        char *in = bytes.data();
        size_t inLeft = size_t(bytes.size());
        char *out = output;
        size_t outLeft = sizeof output;
        // Returns the converter to its initial state, so a byte that failed or left half a letter
        // behind cannot affect the next one.
        iconv(reference, nullptr, nullptr, nullptr, nullptr);
        // The second call, with no input, writes out a letter the converter still holds, such as
        // the final b in 1258. Without it the expected text would lose its end.
        const bool read = iconv(reference, &in, &inLeft, &out, &outLeft) != size_t(-1)
                          && iconv(reference, nullptr, nullptr, &out, &outLeft) != size_t(-1);
        // One bad byte makes the whole text the error string; the converted letters around it are
        // not kept.
        QString expected = read ? QString::fromUtf8(output, int(sizeof output - outLeft))
                                : PanelTextDecoder::decodingError();
        // iconv passes control characters through, while the decoder shows them as spaces, so the
        // reference is adjusted before comparing.
        for (QChar &character : expected) {
            if (character.unicode() < 0x20 || character.unicode() == 0x7F)
                character = QLatin1Char(' ');
        }
        QVERIFY2(decode(1, bytes) == expected, qPrintable(QStringLiteral("byte %1").arg(byte, 2, 16)));
    }
    iconv_close(reference);
}

// 255 letters of two UTF-8 bytes each, and 127 of three: the decoded text
// is far longer than its 255 input bytes.
void tst_PanelText::longTextInAWideCodePage()
{
    // Slot 1 is still 850 here. The 255 letters need 510 bytes of UTF-8, and the 127 kana below
    // need 381, so an output buffer sized by the input would be too small.
    QCOMPARE(decode(1, QByteArray(255, '\x82')), QString(255, QChar(0xE9)));
    textDecoders().setupTextDecoder(1, 932);
    QByteArray kana;
    for (int i = 0; i < 127; ++i)
        kana += hex("82a0");
    QCOMPARE(decode(1, kana), QString(127, QChar(0x3042)));
}

// A letter that a text ends with must not be combined with the start of
// the next text.
void tst_PanelText::stateStartsAfreshForEachText()
{
    textDecoders().setupTextDecoder(1, 1258);
    QCOMPARE(decode(1, "a"), QStringLiteral("a"));
    // Had the a of the previous text been kept, the mark cc would have joined it to give U+00E0
    // instead of standing alone before the b.
    QCOMPARE(decode(1, hex("cc 62")), text({0x0300, 'b'}));
    textDecoders().setupTextDecoder(1, 932);
    // The lone lead byte 82 fails. If it survived into the next call, it would pair with a1 as one
    // double-byte letter instead of letting a1 read as U+FF61.
    QCOMPARE(decode(1, hex("82")), PanelTextDecoder::decodingError());
    QCOMPARE(decode(1, hex("a1")), text({0xFF61}));
}

void tst_PanelText::undecodableTextReadsDecodingError_data()
{
    QTest::addColumn<int>("codePage");
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("byte with no character") << 1252 << hex("61 81 62");
    QTest::newRow("half a double-byte letter") << 932 << hex("41 82");
    // One byte over the limit; longTextInAWideCodePage() shows that 255 bytes still decode.
    QTest::newRow("longer than a text field") << 850 << QByteArray(256, 'a');
}

void tst_PanelText::undecodableTextReadsDecodingError()
{
    QFETCH(int, codePage);
    QFETCH(QByteArray, bytes);
    textDecoders().setupTextDecoder(1, quint16(codePage));
    // Spelled out rather than taken from decodingError(), so a change to the displayed wording
    // fails here.
    QCOMPARE(decode(1, bytes), QStringLiteral("DECODING ERROR"));
}

// Byte c1 is a different letter in 1251 and 1253, so a code page leaking from one slot to the
// other would show.
void tst_PanelText::slotsAreIndependent()
{
    textDecoders().setupTextDecoder(1, 1251);
    textDecoders().setupTextDecoder(2, 1253);
    QCOMPARE(decode(1, hex("c1")), text({0x0411}));
    QCOMPARE(decode(2, hex("c1")), text({0x0391}));
    // Every slot number other than 1 is the second language.
    QCOMPARE(decode(7, hex("c1")), text({0x0391}));
}

void tst_PanelText::readTextConsumesTheField()
{
    textDecoders().setupTextDecoder(1, 1252);
    SC_PacketBuffer received(lkPacket(245, hex("616263 61 81 62 09")));
    QCOMPARE(received.readText(3, false), QStringLiteral("abc"));
    // The field 61 81 62 cannot be decoded in 1252, yet its three bytes are consumed, which is why
    // the next read finds 09. A decoding failure does not mark the packet bad; reading past its
    // end does.
    QCOMPARE(received.readText(3, false), QStringLiteral("DECODING ERROR"));
    QCOMPARE(received.readUInt8(), quint8(9));
    QVERIFY(!received.isBad());
    QCOMPARE(received.readText(1, false), QString());
    QVERIFY(received.isBad());
}

void tst_PanelText::readTextRightToLeft()
{
    textDecoders().setupTextDecoder(1, 1255);
    SC_PacketBuffer received(lkPacket(245, hex("616263 20 e0e1e2")));
    // The bytes e0 e1 e2 are alef, bet, gimel. With the flag set, the words change places and the
    // Hebrew letters are reversed, while abc keeps its order.
    QCOMPARE(received.readText(7, true), text({0x05D2, 0x05D1, 0x05D0, ' ', 'a', 'b', 'c'}));
}

void tst_PanelText::reorderRightToLeft_data()
{
    const QChar alef(0x05D0), bet(0x05D1), gimel(0x05D2), dalet(0x05D3);
    QTest::addColumn<QString>("logical");
    QTest::addColumn<QString>("visual");
    // Text without right-to-left letters comes back unchanged, double space included.
    QTest::newRow("no right-to-left") << "Zone  12 north"
                                      << "Zone  12 north";
    QTest::newRow("latin then hebrew") << QString("abc ") + alef + bet + gimel << QString(gimel) + bet + alef + " abc";
    // Inside one word the Latin run stays readable and moves behind the reversed Hebrew run.
    QTest::newRow("mixed word") << QString("ab") + alef + bet << QString(bet) + alef + "ab";
    QTest::newRow("two hebrew words") << QString(alef) + bet + ' ' + gimel + dalet
                                      << QString(dalet) + gimel + ' ' + bet + alef;
    QTest::newRow("latin around hebrew") << QString("a ") + alef + bet + " b" << QString("b ") + bet + alef + " a";
    // Each line is reordered by itself, so the Hebrew line stays below the Latin one.
    QTest::newRow("lines kept in order") << QString("abc\n") + alef + bet << QString("abc\n") + bet + alef;
    QTest::newRow("empty") << ""
                           << "";
}

void tst_PanelText::reorderRightToLeft()
{
    QFETCH(QString, logical);
    QFETCH(QString, visual);
    // The leading :: reaches the free function; the test slot of the same name would hide it.
    QCOMPARE(::reorderRightToLeft(logical), visual);
}

void tst_PanelText::rightToLeftClass_data()
{
    QTest::addColumn<QString>("word");
    QTest::addColumn<int>("wordClass");
    // Class 3 is for an empty word, 2 for a word with a right-to-left letter anywhere in it, and 1
    // for the rest.
    QTest::newRow("empty") << QString() << 3;
    QTest::newRow("latin") << "abc" << 1;
    QTest::newRow("hebrew letter") << QString("a") + QChar(0x05D0) << 2;
    QTest::newRow("hebrew point is not a letter") << QString(QChar(0x05B0)) << 1;
}

void tst_PanelText::rightToLeftClass()
{
    QFETCH(QString, word);
    QFETCH(int, wordClass);
    QCOMPARE(::rightToLeftClass(word), wordClass);
}

void tst_PanelText::wrapBidiEmbedding_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("wrapped");
    // The result is an opening embedding character, the text, a direction mark and the closing
    // U+202C. The opening and the mark both follow the direction of the text: 202A with 200E, or
    // 202B with 200F.
    QTest::newRow("left to right") << "abc" << text({0x202A, 'a', 'b', 'c', 0x200E, 0x202C});
    QTest::newRow("right to left") << text({0x05D0, 0x05D1}) << text({0x202B, 0x05D0, 0x05D1, 0x200F, 0x202C});
}

void tst_PanelText::wrapBidiEmbedding()
{
    QFETCH(QString, text);
    QFETCH(QString, wrapped);
    // The local variable text hides the helper text(), and :: is needed to get past the test
    // slot's own name.
    QCOMPARE(::wrapBidiEmbedding(text), wrapped);
}

QTEST_APPLESS_MAIN(tst_PanelText)
#include "tst_paneltext.moc"
