/*
 * Checks how channel and point addresses are packed into bytes and how they convert to and from
 * the older numerical channel form. ChannelAddress packs a kind, number and address into two
 * bytes, and the free conversion functions map a kind and address to a nibble and one numerical
 * byte and back. PointIndividualAddress brings both together, since the packet header layout
 * decides which form it holds. Tables fix single values, and two loop tests then run the
 * conversions against each other in both directions. The remaining tests cover 32-bit packing,
 * transport in a QVariant and bit strings.
 */
#include "core/ChannelAddress.h"
#include "core/ChannelConversion.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PointAddressing.h"
#include "pointmodels/model.h"

#include <QtTest>

using BytePair = QPair<quint8, quint8>;

// Two pairs of slots share their names with the free functions they test. Inside the class the
// plain name finds the slot, so those calls need the leading "::".
class TestPointAddresses final : public QObject
{
    Q_OBJECT

private slots:
    void channelAddress_packsKindAndNumber_data();
    void channelAddress_packsKindAndNumber();
    void channelAddress_defaultAndKey();

    void numericalToChannelAddress_data();
    void numericalToChannelAddress();
    void channelAddressToNumerical_data();
    void channelAddressToNumerical();
    void numericalRoundTrip();
    void channelRoundTrip();

    void pointIndividualAddress_data();
    void pointIndividualAddress();
    void pointIndividualAddress_travelsInVariant();

    void packings();
    void bitStrings_data();
    void bitStrings();
};

void TestPointAddresses::channelAddress_packsKindAndNumber_data()
{
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<quint8>("address");
    QTest::addColumn<quint8>("number");
    QTest::addColumn<quint8>("byte0");
    QTest::addColumn<quint8>("byte1");

    // The number goes into the high nibble and the kind into the low one: number 1 and kind 12
    // give 0x1C. The address fills the second byte unchanged.
    QTest::newRow("loop 3 number 1") << quint8(12) << quint8(3) << quint8(1) << quint8(0x1C) << quint8(3);
    QTest::newRow("kind above 15 keeps its nibble")
        << quint8(0x1E) << quint8(0) << quint8(0) << quint8(0x0E) << quint8(0);
    // 0x13 is reduced to its low four bits, 3, which with kind 2 gives 0x32.
    QTest::newRow("number bits above 3 lost") << quint8(2) << quint8(9) << quint8(0x13) << quint8(0x32) << quint8(9);
    QTest::newRow("all ones") << quint8(15) << quint8(255) << quint8(15) << quint8(0xFF) << quint8(255);
}

void TestPointAddresses::channelAddress_packsKindAndNumber()
{
    QFETCH(quint8, kind);
    QFETCH(quint8, address);
    QFETCH(quint8, number);
    QFETCH(quint8, byte0);
    QFETCH(quint8, byte1);

    const ChannelAddress channel(kind, address, number);
    QCOMPARE(channel.byte0(), byte0);
    QCOMPARE(channel.byte1(), byte1);
    QCOMPARE(channel.kind(), quint8(kind & 0x0F));
    QCOMPARE(channel.number(), quint8(number & 0x0F));
    // The constructor with two arguments takes finished bytes, the one with three takes kind,
    // address and number in that order.
    QCOMPARE(channel, ChannelAddress(byte0, byte1));

    ChannelAddress set;
    set.set(kind, address, number);
    QCOMPARE(set, channel);
}

void TestPointAddresses::channelAddress_defaultAndKey()
{
    // A default address has both bytes at 255. This equals kind 15, address 255, number 15, so
    // that channel cannot be told from an unset one.
    const ChannelAddress none;
    QCOMPARE(none.byte0(), quint8(255));
    QCOMPARE(none.byte1(), quint8(255));

    const ChannelAddress loop(12, 7, 0);
    // The key holds the address in the high byte and the packed kind and number in the low byte:
    // address 7 and 0x0C give 0x070C.
    QCOMPARE(loop.key(), quint16(0x070C));
    QCOMPARE(ChannelAddress::fromKey(loop.key()), loop);
    QVERIFY(loop != ChannelAddress(12, 7, 1));
    QVERIFY(loop != ChannelAddress(12, 8, 0));
}

// With nibble 0 the numerical byte alone names the channel: 1 to 10 are loops, and higher values
// lead to the other kinds through an irregular table. With another nibble, such as 3, the nibble
// is the kind itself and the byte is the address.
void TestPointAddresses::numericalToChannelAddress_data()
{
    QTest::addColumn<quint8>("nibble");
    QTest::addColumn<quint8>("numerical");
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<quint8>("address");

    QTest::newRow("0 0") << quint8(0) << quint8(0) << quint8(0) << quint8(0);
    QTest::newRow("loop 1") << quint8(0) << quint8(1) << quint8(12) << quint8(1);
    QTest::newRow("loop 10") << quint8(0) << quint8(10) << quint8(12) << quint8(10);
    // The order is not regular here: 11, 12 and 13 are addresses 2, 3 and 4 of kind 14, and
    // address 1 comes after them at 14.
    QTest::newRow("11 is 14,2") << quint8(0) << quint8(11) << quint8(14) << quint8(2);
    QTest::newRow("12") << quint8(0) << quint8(12) << quint8(14) << quint8(3);
    QTest::newRow("13") << quint8(0) << quint8(13) << quint8(14) << quint8(4);
    QTest::newRow("14 is 14,1") << quint8(0) << quint8(14) << quint8(14) << quint8(1);
    QTest::newRow("15") << quint8(0) << quint8(15) << quint8(14) << quint8(5);
    QTest::newRow("16") << quint8(0) << quint8(16) << quint8(15) << quint8(2);
    QTest::newRow("17") << quint8(0) << quint8(17) << quint8(15) << quint8(3);
    QTest::newRow("18") << quint8(0) << quint8(18) << quint8(15) << quint8(0);
    QTest::newRow("19") << quint8(0) << quint8(19) << quint8(15) << quint8(1);
    QTest::newRow("20") << quint8(0) << quint8(20) << quint8(15) << quint8(5);
    QTest::newRow("21") << quint8(0) << quint8(21) << quint8(13) << quint8(1);
    QTest::newRow("23") << quint8(0) << quint8(23) << quint8(13) << quint8(3);
    // Kind 128 with address 255 is the answer for a numerical value that names no channel.
    QTest::newRow("24") << quint8(0) << quint8(24) << quint8(128) << quint8(255);
    QTest::newRow("26") << quint8(0) << quint8(26) << quint8(128) << quint8(255);
    QTest::newRow("27") << quint8(0) << quint8(27) << quint8(14) << quint8(0);
    QTest::newRow("28") << quint8(0) << quint8(28) << quint8(0) << quint8(28);
    QTest::newRow("29") << quint8(0) << quint8(29) << quint8(128) << quint8(255);
    // 30 stands for address 255 of the loops, while 31 stands for address 255 of kind 0.
    QTest::newRow("30") << quint8(0) << quint8(30) << quint8(12) << quint8(255);
    QTest::newRow("31") << quint8(0) << quint8(31) << quint8(0) << quint8(255);
    QTest::newRow("32") << quint8(0) << quint8(32) << quint8(128) << quint8(255);
    QTest::newRow("255") << quint8(0) << quint8(255) << quint8(128) << quint8(255);
    QTest::newRow("kind 3 as is") << quint8(3) << quint8(7) << quint8(3) << quint8(7);
    // Address 31 is turned into 255 for a kind taken from the nibble too, so address 31 itself
    // cannot be expressed.
    QTest::newRow("kind 3, 31 is 255") << quint8(3) << quint8(31) << quint8(3) << quint8(255);
}

void TestPointAddresses::numericalToChannelAddress()
{
    QFETCH(quint8, nibble);
    QFETCH(quint8, numerical);
    QFETCH(quint8, kind);
    QFETCH(quint8, address);
    QCOMPARE(::numericalToChannelAddress(nibble, numerical), BytePair(kind, address));
}

// This direction gives a result for each input, including channels the numerical form cannot name,
// so several channels can share one value. Only the channels listed in channelRoundTrip() are
// checked to come back unchanged.
void TestPointAddresses::channelAddressToNumerical_data()
{
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<quint8>("address");
    QTest::addColumn<quint8>("nibble");
    QTest::addColumn<quint8>("numerical");

    QTest::newRow("kind 0") << quint8(0) << quint8(5) << quint8(0) << quint8(5);
    QTest::newRow("kind 0, 255 is 31") << quint8(0) << quint8(255) << quint8(0) << quint8(31);
    QTest::newRow("kind 7") << quint8(7) << quint8(40) << quint8(7) << quint8(40);
    // Kinds without a numerical form, here 6, 9 and 128, give 0 0.
    QTest::newRow("kind 6") << quint8(6) << quint8(3) << quint8(0) << quint8(0);
    QTest::newRow("kind 9") << quint8(9) << quint8(3) << quint8(0) << quint8(0);
    QTest::newRow("kind 128") << quint8(128) << quint8(255) << quint8(0) << quint8(0);
    QTest::newRow("loop 4") << quint8(12) << quint8(4) << quint8(0) << quint8(4);
    QTest::newRow("loop 255") << quint8(12) << quint8(255) << quint8(0) << quint8(30);
    // Loop addresses outside 1 to 10 become 1, except 255, which becomes 30.
    QTest::newRow("loop 11") << quint8(12) << quint8(11) << quint8(0) << quint8(1);
    QTest::newRow("loop 0") << quint8(12) << quint8(0) << quint8(0) << quint8(1);
    QTest::newRow("13,0") << quint8(13) << quint8(0) << quint8(0) << quint8(0);
    QTest::newRow("13,2") << quint8(13) << quint8(2) << quint8(0) << quint8(22);
    // Addresses 1 to 3 of kind 13 become 21 to 23. Other addresses become 29, apart from 0, which
    // gives 0.
    QTest::newRow("13,4") << quint8(13) << quint8(4) << quint8(0) << quint8(29);
    QTest::newRow("13,255") << quint8(13) << quint8(255) << quint8(0) << quint8(29);
    QTest::newRow("14,0") << quint8(14) << quint8(0) << quint8(0) << quint8(27);
    QTest::newRow("14,1") << quint8(14) << quint8(1) << quint8(0) << quint8(14);
    QTest::newRow("14,2 is 11, not 14,1's number") << quint8(14) << quint8(2) << quint8(0) << quint8(11);
    QTest::newRow("14,3") << quint8(14) << quint8(3) << quint8(0) << quint8(12);
    QTest::newRow("14,4") << quint8(14) << quint8(4) << quint8(0) << quint8(13);
    QTest::newRow("14,5") << quint8(14) << quint8(5) << quint8(0) << quint8(15);
    QTest::newRow("14,6") << quint8(14) << quint8(6) << quint8(0) << quint8(6);
    QTest::newRow("14,255") << quint8(14) << quint8(255) << quint8(0) << quint8(31);
    QTest::newRow("15,0") << quint8(15) << quint8(0) << quint8(0) << quint8(18);
    // Address 4 of kind 15 shares 18 with address 0 and so decodes as address 0.
    QTest::newRow("15,4") << quint8(15) << quint8(4) << quint8(0) << quint8(18);
    QTest::newRow("15,12") << quint8(15) << quint8(12) << quint8(0) << quint8(0);
    QTest::newRow("15,13") << quint8(15) << quint8(13) << quint8(0) << quint8(0);
    QTest::newRow("15,7") << quint8(15) << quint8(7) << quint8(0) << quint8(7);
    QTest::newRow("15,255") << quint8(15) << quint8(255) << quint8(0) << quint8(31);
}

void TestPointAddresses::channelAddressToNumerical()
{
    QFETCH(quint8, kind);
    QFETCH(quint8, address);
    QFETCH(quint8, nibble);
    QFETCH(quint8, numerical);
    QCOMPARE(::channelAddressToNumerical(kind, address), BytePair(nibble, numerical));
}

// Every numerical channel that names a channel comes back as itself.
void TestPointAddresses::numericalRoundTrip()
{
    // 31 is the last numerical value that names a channel when the nibble is 0.
    for (int n = 0; n <= 31; ++n) {
        const auto channel = ::numericalToChannelAddress(0, quint8(n));
        // Values such as 24 and 29 name no channel, so there is nothing to convert back.
        if (channel.first == 128)
            continue;
        QCOMPARE(::channelAddressToNumerical(channel.first, channel.second), BytePair(0, quint8(n)));
    }
    for (quint8 kind : {1, 2, 3, 4, 5, 7}) {
        // 255 is left out because it is written as 31 and would come back as 31. The value 31
        // itself becomes address 255 and returns to 31.
        for (int n = 0; n < 255; ++n) {
            const auto channel = ::numericalToChannelAddress(kind, quint8(n));
            QCOMPARE(::channelAddressToNumerical(channel.first, channel.second), BytePair(kind, quint8(n)));
        }
    }
}

// Every channel the numerical form can name decodes back to itself, so a
// command reaches the channel it was built for.
void TestPointAddresses::channelRoundTrip()
{
    QList<BytePair> channels;
    for (quint8 a = 1; a <= 10; ++a)
        channels << BytePair(12, a);
    // Loop address 255 has a value of its own, 30. For kind 0 the list holds the three addresses
    // that decode with kind 0 again: 0, 28 and 255.
    channels << BytePair(12, 255) << BytePair(0, 0) << BytePair(0, 28) << BytePair(0, 255);
    for (quint8 a = 1; a <= 3; ++a)
        channels << BytePair(13, a);
    for (quint8 a = 0; a <= 5; ++a)
        channels << BytePair(14, a);
    // Address 4 is missing because it would come back as address 0.
    for (quint8 a : {0, 1, 2, 3, 5})
        channels << BytePair(15, a);
    // Address 31 shares its numerical form with 255, which stands for all.
    for (quint8 kind : {1, 2, 3, 4, 5, 7}) {
        // The counter is an int because a quint8 would wrap from 255 to 0 and the loop would never
        // end.
        for (int a = 0; a < 256; ++a) {
            if (a != 31)
                channels << BytePair(kind, quint8(a));
        }
    }
    for (const BytePair &channel : channels) {
        const auto numerical = ::channelAddressToNumerical(channel.first, channel.second);
        QCOMPARE(::numericalToChannelAddress(numerical.first, numerical.second), channel);
    }
}

void TestPointAddresses::pointIndividualAddress_data()
{
    QTest::addColumn<quint8>("kind");
    QTest::addColumn<quint8>("address");
    QTest::addColumn<quint8>("number");
    QTest::addColumn<int>("layout");
    QTest::addColumn<quint8>("byte0");
    QTest::addColumn<quint8>("byte1");

    // Layout 1 stores the packed kind, number and address unchanged.
    QTest::newRow("layout 1 as is") << quint8(12) << quint8(3) << quint8(1) << 1 << quint8(0x1C) << quint8(3);
    // Layout 0 stores the numerical form but keeps the number in the high nibble: loop 3 with
    // number 1 has nibble 0, which gives 0x10 and 3.
    QTest::newRow("layout 0 loop") << quint8(12) << quint8(3) << quint8(1) << 0 << quint8(0x10) << quint8(3);
    QTest::newRow("layout 0 14,2") << quint8(14) << quint8(2) << quint8(0) << 0 << quint8(0x00) << quint8(11);
    // Kind 2 stays in the low nibble next to number 3, giving 0x32, and address 255 is written as
    // 31.
    QTest::newRow("layout 0 kind 2 keeps number")
        << quint8(2) << quint8(255) << quint8(3) << 0 << quint8(0x32) << quint8(31);
}

void TestPointAddresses::pointIndividualAddress()
{
    QFETCH(quint8, kind);
    QFETCH(quint8, address);
    QFETCH(quint8, number);
    QFETCH(int, layout);
    QFETCH(quint8, byte0);
    QFETCH(quint8, byte1);

    // The controller's engine configuration names the version that selects
    // the layout.
    TeskGlobalConfig::instance()->setPacketHeaderLayout(layout == 1 ? 600 : 599);
    QCOMPARE(TeskGlobalConfig::instance()->packetHeaderLayout(), layout);
    const PointIndividualAddress point(kind, address, number, 42);
    QCOMPARE(point.channel().byte0(), byte0);
    QCOMPARE(point.channel().byte1(), byte1);
    QCOMPARE(point.point(), quint8(42));
}

void TestPointAddresses::pointIndividualAddress_travelsInVariant()
{
    PointIndividualAddress::registerMetaType();
    // Looking the type up by its name shows that it is registered at run time; Qt needs this to
    // pass a type through queued connections.
    QVERIFY(QMetaType::type("PointIndividualAddress") != QMetaType::UnknownType);

    const PointIndividualAddress point(12, 4, 0, 17);
    const QVariant value = QVariant::fromValue(point);
    // The value is compared with the point itself and not with fixed bytes, so the layout left
    // over from earlier rows does not matter.
    QCOMPARE(value.value<PointIndividualAddress>(), point);

    const PointIndividualAddress none;
    QCOMPARE(none.channel(), ChannelAddress(quint8(255), quint8(255)));
}

void TestPointAddresses::packings()
{
    // From the highest byte down the value holds the panel, the two channel bytes and the point:
    // panel 1, 0x0C, address 3 and point 7 give 0x010C0307.
    QCOMPARE(packPointAddress(1, 0x0C, 3, 7), quint32(0x010C0307));
    QCOMPARE(packPointAddress(99, 0xFF, 255, 250), quint32(0x63FFFFFA));
    QCOMPARE(packChannelPointAddress(2, ChannelAddress(12, 5, 1), 9), quint32(0x021C0509));
    QCOMPARE(packSimplePointInfo(SimplePointInfo{1, 12, 0, 3, 7}), quint32(0x010C0307));
    // Packing masks the kind as ChannelAddress does: 0x1E leaves 0x0E, which with number 3 makes
    // 0x3E.
    QCOMPARE(packSimplePointInfo(SimplePointInfo{2, 0x1E, 3, 255, 9}), quint32(0x023EFF09));
    QCOMPARE(loopToChannel(7), quint8(7));
}

void TestPointAddresses::bitStrings_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("canonical");

    QTest::newRow("101") << QStringLiteral("101") << QStringLiteral("101");
    // Only the character "1" sets a bit. Anything else clears it and is written back as "0", so
    // "1x1" returns as "101".
    QTest::newRow("other characters clear") << QStringLiteral("1x1") << QStringLiteral("101");
    QTest::newRow("wide character clears") << QStringLiteral("1\u05D01") << QStringLiteral("101");
    // A null QString equals an empty one in comparisons, so the row holds whichever of the two
    // comes back.
    QTest::newRow("empty") << QString() << QString();
}

void TestPointAddresses::bitStrings()
{
    QFETCH(QString, text);
    QFETCH(QString, canonical);

    const QBitArray bits = bitStringToBitArray(text);
    // The sizes are compared first because testBit() below must not be given an index outside the
    // array.
    QCOMPARE(bits.size(), text.size());
    for (int i = 0; i < text.size(); ++i)
        QCOMPARE(bits.testBit(i), canonical.at(i) == QLatin1Char('1'));
    // Turning the bits back gives the canonical text, which differs from the input wherever that
    // held something other than 0 or 1.
    QCOMPARE(bitArrayToBitString(bits), canonical);
}

QTEST_GUILESS_MAIN(TestPointAddresses)
#include "tst_pointaddresses.moc"
