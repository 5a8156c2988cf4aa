/*
 * Builds the outgoing packets of a loop auto-configuration and compares them byte for byte with
 * golden hex, then feeds received payloads to parsePointManagerReply and checks the fields it
 * reads or its refusal. The start packet is built from plain arguments, while the command and
 * record request packets take their addressing from a parsed reply, so their tests parse a fixture
 * first. Both directions share the two fixture payloads and the header helpers below. Refusals
 * show as an empty result, and a MessageCapture made before the parse counts the warnings.
 */
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "link/ReceivedPointManagerPacket.h"
#include "link/packets/SC_LoopInterrogationRecordPkt.h"
#include "link/packets/SC_LoopInterrogationRequestPkt.h"
#include "link/packets/SC_PointAutoConfigCommandPkt.h"
#include "link/packets/SC_PointAutoConfigStartPkt.h"
#include "link/packets/SC_PointAutoConfigStatusReplyPkt.h"

#include <QtTest>

// The loop auto-configuration's packets in both header layouts. Received
// fixtures come from node 7 (PacketBytes.h); the requests that answer them
// go back to it with the addresses and services swapped.

namespace {

using Command = SC_PointAutoConfigCommandPkt::Command;

// Takes the common base class, so the start, command and record request packets all go through
// here. The buffer is read only after serialise() has run, and the reference is not const because
// that call works on the packet itself.
QByteArray serialised(SC_LkSpeakBasePacket &packet)
{
    packet.serialise();
    return packet.buffer()->getByteArray();
}

// 183 is b7 in hex, the function code that replyHeader() and the start packets expect as well.
// lkPacket() fills in a length field that matches the payload, so a shortened payload still
// arrives as a consistent packet.
SyncPacket received(const QByteArray &payload, int layout = 0)
{
    return SyncPacket{1, lkPacket(183, payload, layout)};
}

// The reply header to a received fixture, without its length.
QByteArray replyHeader(int layout, bool acknowledge)
{
    // The two values differ in the top bit alone, and this byte is the one place where the
    // expected header depends on the acknowledgement.
    const QByteArray service = acknowledge ? hex("b2") : hex("32");
    if (layout == 1)
        return hex("00000000 e4 07 03 b7 0304 32 0102") + service + hex("09 00");
    return hex("00000000 07 03 b7 0304 32 0102") + service + hex("09");
}

// Both payloads are 16 bytes long, and everyTruncationDropped() relies on that number in its row
// loop and in its shortened length. Change a fixture's size and both must follow.
const char *const StatusFixture = "07 ff 01 0123 00 01 00 1111 2222 3333 4444";
const char *const RecordFixture = "09 00 02 0102 01ff 05 03 02 11 2a beef 07 99";

} // namespace

// Qt Test runs these slots in the order declared and calls a slot once per row of the function
// with the same name and the suffix _data.
class tst_AutoConfigPackets final : public QObject
{
    Q_OBJECT

private slots:
    void start_data();
    void start();
    void commandAnswersTheLastPacket_data();
    void commandAnswersTheLastPacket();
    void recordRequest_data();
    void recordRequest();
    void statusReplyFields();
    void recordFields();
    void recordsWithoutDevice_data();
    void recordsWithoutDevice();
    void everyTruncationDropped_data();
    void everyTruncationDropped();
    void otherSubCodesDropped();
};

// The length counts the whole packet: a 14-byte header and 5 bytes of payload give 19, hex 13, in
// layout 0. Layout 1 adds e4 after the length and a 00 at the header's end, which gives 21, hex
// 15.
void tst_AutoConfigPackets::start_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<bool>("overwrite");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("layout 0, overwrite") << 0 << true << hex("00000013 03 00 b7 0000 01 0000 b2 00 07 00 04 0c 01");
    QTest::newRow("layout 0, merge") << 0 << false << hex("00000013 03 00 b7 0000 01 0000 b2 00 07 00 04 0c 00");
    QTest::newRow("layout 1, overwrite") << 1 << true
                                         << hex("00000015 e4 03 00 b7 0000 01 0000 b2 00 00 07 00 04 0c 01");
    QTest::newRow("layout 1, merge") << 1 << false << hex("00000015 e4 03 00 b7 0000 01 0000 b2 00 00 07 00 04 0c 00");
}

// Panel 3, loop 4, zone 12.
void tst_AutoConfigPackets::start()
{
    QFETCH(int, layout);
    QFETCH(bool, overwrite);
    QFETCH(QByteArray, expected);
    SC_PointAutoConfigStartPkt start(4, 12, overwrite, layout, 3);
    QCOMPARE(serialised(start).toHex(' '), expected.toHex(' '));
}

// Values must have exactly the type of their column, so the enumerator goes in as an int and is
// cast back to Command in the test.
void tst_AutoConfigPackets::commandAnswersTheLastPacket_data()
{
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("command");
    QTest::addColumn<bool>("acknowledge");
    for (int layout : {0, 1}) {
        const QByteArray name = "layout " + QByteArray::number(layout);
        QTest::newRow(name + ", keep-alive") << layout << int(Command::KeepAlive) << false;
        QTest::newRow(name + ", abort") << layout << int(Command::Abort) << false;
        QTest::newRow(name + ", apply") << layout << int(Command::Apply) << true;
        QTest::newRow(name + ", finish") << layout << int(Command::Finish) << true;
    }
}

void tst_AutoConfigPackets::commandAnswersTheLastPacket()
{
    QFETCH(int, layout);
    QFETCH(int, command);
    QFETCH(bool, acknowledge);
    const auto last = parsePointManagerReply<SC_PointAutoConfigStatusReplyPkt>(received(hex(StatusFixture), layout));
    QVERIFY(last);
    // The reply carries 0123 and the request is given 0023, so the expected bytes show that this
    // number comes from the argument and not from the parsed packet.
    SC_PointAutoConfigCommandPkt request(*last, Command(command), 0x0023, acknowledge);
    const QByteArray expected = withLength(replyHeader(layout, acknowledge) + hex("07") + char(command) + hex("0023"));
    QCOMPARE(serialised(request).toHex(' '), expected.toHex(' '));
}

void tst_AutoConfigPackets::recordRequest_data()
{
    QTest::addColumn<int>("layout");
    QTest::newRow("layout 0") << 0;
    QTest::newRow("layout 1") << 1;
}

void tst_AutoConfigPackets::recordRequest()
{
    QFETCH(int, layout);
    const auto last = parsePointManagerReply<SC_LoopInterrogationRecordPkt>(received(hex(RecordFixture), layout));
    QVERIFY(last);
    // Asks for list 2, record 0103, the one after the fixture's 0102. The payload 08 02 0103 has
    // the number high byte first, and the request is expected with the acknowledging service.
    SC_LoopInterrogationRequestPkt request(*last, 2, 0x0103);
    const QByteArray expected = withLength(replyHeader(layout, true) + hex("08 02 0103"));
    QCOMPARE(serialised(request).toHex(' '), expected.toHex(' '));
}

void tst_AutoConfigPackets::statusReplyFields()
{
    const auto reply = parsePointManagerReply<SC_PointAutoConfigStatusReplyPkt>(received(hex(StatusFixture)));
    QVERIFY(reply);
    QCOMPARE(int(reply->operation()), 1);
    QCOMPARE(reply->reference(), quint16(0x0123));
    QCOMPARE(int(reply->status()), 0);
    QCOMPARE(int(reply->result()), 1);
    QCOMPARE(reply->nothingFound(), false);
    // Differs from the fixture both in its eighth byte, 01 instead of 00, and in the four zero
    // words at the end.
    const auto empty =
        parsePointManagerReply<SC_PointAutoConfigStatusReplyPkt>(received(hex("07 00 01 0000 00 01 01 0000 0000 0000 0000")));
    QVERIFY(empty);
    QCOMPARE(empty->nothingFound(), true);
}

// Parsed in layout 1, whose header is two bytes longer, so a reader using layout 0's offsets would
// find other values in these fields.
void tst_AutoConfigPackets::recordFields()
{
    const auto record = parsePointManagerReply<SC_LoopInterrogationRecordPkt>(received(hex(RecordFixture), 1));
    QVERIFY(record);
    QCOMPARE(int(record->kind()), 0);
    QCOMPARE(int(record->list()), 2);
    QCOMPARE(record->record(), quint16(0x0102));
    QCOMPARE(record->end(), quint16(0x01ff));
    const SC_LoopInterrogationRecordPkt::Device &device = record->device();
    QCOMPARE(int(device.status), 5);
    QCOMPARE(int(device.panel), 3);
    QCOMPARE(int(device.loop), 2);
    QCOMPARE(int(device.address), 0x11);
    QCOMPARE(int(device.deviceType), 0x2a);
    QCOMPARE(device.extra, quint16(0xbeef));
    QCOMPARE(int(device.zone), 7);
    QCOMPARE(int(device.spare), 0x99);
}

void tst_AutoConfigPackets::recordsWithoutDevice_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<int>("kind");
    QTest::newRow("end of an empty list") << hex("09 03 01 0000 0000") << 3;
    QTest::newRow("a failure") << hex("09 01 00 0000 0000") << 1;
}

// Only a device record carries a device: the others end at the list's end.
void tst_AutoConfigPackets::recordsWithoutDevice()
{
    QFETCH(QByteArray, payload);
    QFETCH(int, kind);
    MessageCapture messages;
    const auto record = parsePointManagerReply<SC_LoopInterrogationRecordPkt>(received(payload, 0));
    QVERIFY(record);
    QCOMPARE(int(record->kind()), kind);
    // A plain char may be signed, and the cast through quint8 keeps a byte above 7f from turning
    // negative.
    QCOMPARE(int(record->list()), int(quint8(payload.at(2))));
    QVERIFY(messages.warnings().isEmpty());
    // The payload is 7 bytes, the shortest accepted here, and one byte less cuts the last number
    // in half and must be refused.
    QVERIFY(!parsePointManagerReply<SC_LoopInterrogationRecordPkt>(received(payload.left(6), 0)));
}

void tst_AutoConfigPackets::everyTruncationDropped_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("statusReply");
    QTest::addColumn<int>("layout");
    // Lengths 0 to 15 stop one short of the full 16 bytes, so no row holds a payload that would
    // parse.
    for (int layout : {0, 1}) {
        for (int length = 0; length < 16; ++length) {
            const QByteArray suffix = QByteArray(" layout ") + QByteArray::number(layout) + ", "
                                      + QByteArray::number(length) + " bytes";
            QTest::newRow("status reply" + suffix) << hex(StatusFixture).left(length) << true << layout;
            QTest::newRow("record" + suffix) << hex(RecordFixture).left(length) << false << layout;
        }
    }
}

// Each is cut short in its length field as well: the reader must stop at
// the packet's own end, not at the bytes that happen to follow.
void tst_AutoConfigPackets::everyTruncationDropped()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, statusReply);
    QFETCH(int, layout);
    MessageCapture messages;
    SyncPacket packet = received(payload, layout);
    if (statusReply)
        QVERIFY(!parsePointManagerReply<SC_PointAutoConfigStatusReplyPkt>(packet));
    else
        QVERIFY(!parsePointManagerReply<SC_LoopInterrogationRecordPkt>(packet));
    // Checked before the second parse, which may warn again; one refused packet must leave exactly
    // one warning.
    QCOMPARE(messages.warnings().size(), 1);

    // The same bytes behind a length field that claims less.
    const QByteArray whole = lkPacket(183, statusReply ? hex(StatusFixture) : hex(RecordFixture), layout);
    // The size less 16 is the header, so the field claims the header plus the shortened payload.
    // With 5 bytes in layout 0 that is 30 - 16 + 5 = 19, while all 30 bytes are still there to be
    // read by mistake.
    SyncPacket shortened{1, withLength(whole, whole.size() - 16 + payload.size())};
    if (statusReply)
        QVERIFY(!parsePointManagerReply<SC_PointAutoConfigStatusReplyPkt>(shortened));
    else
        QVERIFY(!parsePointManagerReply<SC_LoopInterrogationRecordPkt>(shortened));
}

// The fixtures are complete and equally long, so only the leading 07 or 09 can tell them apart.
void tst_AutoConfigPackets::otherSubCodesDropped()
{
    MessageCapture messages;
    QVERIFY(!parsePointManagerReply<SC_PointAutoConfigStatusReplyPkt>(received(hex(RecordFixture))));
    QVERIFY(!parsePointManagerReply<SC_LoopInterrogationRecordPkt>(received(hex(StatusFixture))));
    // Two bytes cannot even hold the four-byte length field, so the parser must refuse before
    // reading any header.
    QVERIFY(!parsePointManagerReply<SC_LoopInterrogationRecordPkt>(SyncPacket{1, hex("0000")}));
    QCOMPARE(messages.warnings().size(), 3);
}

// Needs no display, as this main creates a QCoreApplication.
QTEST_GUILESS_MAIN(tst_AutoConfigPackets)
#include "tst_autoconfigpackets.moc"
