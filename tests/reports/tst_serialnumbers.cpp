/*
 * Checks the serial number lists of a loop and the screen AUK_30113 built on them. Replies are
 * emitted as signals of the shared SyncClient, as if the controller had answered, and requests are
 * read back from its SendPacket signal. One DeviceSerialModel walks the loop, each answer leading
 * to the next request, and passes what it learns to a second model that keeps only mismatches. The
 * screen tests answer a loop of four devices, then switch lists, print, save or take a picture.
 * Spies are placed after the set-up traffic wherever only later packets should count.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "WidgetShot.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "paneldata/PrintableAddress.h"
#include "reports/AUK_30113.h"
#include "reports/DeviceSerialModel.h"
#include "session/PageStack.h"
#include "widgets/AUK_90062.h"
#include "widgets/FontRepository.h"

#include <QAbstractItemModelTester>
#include <QTableView>
#include <QtTest>

#include <memory>

// The serial numbers of a loop's devices: the two lists filled by the walk
// through the controller's point information replies, and the screen that
// shows, prints and saves them.

namespace {

using namespace StatusScreenRig;
using M = DeviceSerialModel;

constexpr quint8 Host = 3;
constexpr quint8 Loop = 2;
// Holds the short device texts by type number: type 5 is shown as OPT.
constexpr int DeviceTagsBucket = 11;
constexpr int CommissioningBucket = 27;
// The panel option that turns the Save key into a Print key. The print request begins with the
// same number, 0x18 being 24.
constexpr int SerialNumbersOption = 24;
// A serial number with every bit set means that the device can't give one. A 0 means that none was
// reported, and the two are shown differently.
constexpr quint32 Unsupported = 0xFFFFFFFF;
// Belongs to the flags of a whole reply, unlike NotRespondingFlag below, which sits in a device's
// own fault byte.
constexpr quint8 EndOfWalk = 0x01;
constexpr quint8 NotRespondingFlag = 0x02;
// U+2639, which is E2 98 B9 in UTF-8, the bytes that saveTheList counts in the saved file.
const QString Frown = QString(QChar(0x2639));

// The defaults describe a point that the running walk accepts. foreignReplyIgnored changes one of
// them at a time to get a reply that must be turned away.
SimplePointInfo loopPoint(quint8 point, quint8 panel = Host, quint8 loop = Loop, quint8 kind = M::LoopChannelKind)
{
    SimplePointInfo info;
    info.panel = panel;
    info.channelKind = kind;
    info.channelAddress = loop;
    info.point = point;
    return info;
}

// The defaults make a responding device whose numbers match. Data rows fill the fields by
// position, as in Device{5, 5, 18, 0}, so reordering them would silently change what those rows
// mean.
struct Device
{
    quint32 configuredType = 5;
    quint32 realType = 5;
    quint32 configuredSerial = 10;
    quint32 realSerial = 10;
    quint8 faultFlags = 0;
};

// Everything not set here stays zero. The cursor is the point that the walk should ask for next:
// 0x0102 leads to a request ending in 01 02.
PointValueDetails valuesOf(const Device &device, quint16 cursor = 0)
{
    PointValueDetails values = PointValueDetails::zeroed();
    values.configuredDeviceType = device.configuredType;
    values.detectedDeviceType = device.realType;
    values.serialNumbers = {{device.configuredSerial, device.realSerial}};
    values.setByte(17, device.faultFlags);
    values.nextPointCursor = cursor;
    return values;
}

// Emitting the client's own signal takes the place of a received packet. The tests read the lists
// right after this returns, without advancing the clock.
void reply(const SimplePointInfo &point, const PointValueDetails &values, quint8 flags = 0)
{
    emit SyncClient::instance()->PointInformationValues(point, values, flags);
}

// A row as the table shows it, column by column.
QStringList rowTexts(const QAbstractItemModel &model, int row)
{
    // Display texts only; a cell without data gives an empty string, so a row has as many entries
    // as the model has columns.
    QStringList texts;
    for (int column = 0; column < model.columnCount(); ++column)
        texts << model.index(row, column).data().toString();
    return texts;
}

// The two lists of one walk, each under a model tester.
struct WalkedLists
{
    // The testers are declared after the models they watch, so they are built later and destroyed
    // earlier. They check the model signals and indexes on every change and report violations as
    // test failures.
    M all{false};
    M mismatched{true};
    QAbstractItemModelTester allTester{&all, QAbstractItemModelTester::FailureReportingMode::QtTest};
    QAbstractItemModelTester mismatchedTester{&mismatched, QAbstractItemModelTester::FailureReportingMode::QtTest};

    WalkedLists()
    {
        // The follower is attached before the walk starts so that it misses no reply. Starting the
        // walk sends the first request at once, which is why a test that counts that packet puts
        // its spy in front of this object.
        mismatched.followWalk(&all);
        all.startWalk(Host, Loop);
    }
};

} // namespace

// Lets a Device travel through a test data column. It has to stand at global scope, outside the
// unnamed namespace, because it specialises a Qt template.
Q_DECLARE_METATYPE(Device)

class tst_SerialNumbers : public QObject
{
    Q_OBJECT

private:
    // One clock serves all the tests here, so its time runs on from one test to the next; only
    // differences in time can be relied on.
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    static void setPrinterOption(bool on)
    {
        // Printer 1 is selected in both cases, so the option bit alone decides between printing
        // and saving. Off is given as an empty array, not as 32 clear bits.
        PanelConfiguration *panels = PanelConfiguration::instance();
        panels->setPrinterSelection(Host, 1);
        QBitArray options(32);
        options.setBit(SerialNumbersOption, on);
        panels->setPanelOptions(on ? options : QBitArray());
    }

    AUK_30113 *openedScreen(quint8 panel = Host, quint8 loop = Loop)
    {
        auto *screen = new AUK_30113(panel, loop);
        PageStack::instance()->push(screen);
        // Settling lets the page finish what it does on opening before a test reads its keys or
        // answers its walk.
        settle(m_clock);
        return screen;
    }

    // Devices 1 and 4 match, 2 differs, 3 reports no number.
    static void answerTheLoop()
    {
        // Each reply carries a nonzero cursor to keep the walk going, and the flagged one ends it
        // without adding a row. That leaves four rows in the full list and two in the mismatched
        // one: device 2, and device 3 whose missing number counts as a difference.
        reply(loopPoint(1), valuesOf(Device{}, 1));
        reply(loopPoint(2), valuesOf(Device{5, 5, 0x12345678, 0x87654321}, 2));
        reply(loopPoint(3), valuesOf(Device{5, 5, 18, 0}, 3));
        reply(loopPoint(4), valuesOf(Device{}, 4));
        reply(loopPoint(0), PointValueDetails::zeroed(), EndOfWalk);
    }

private slots:
    void initTestCase()
    {
        // Made here and not with the test object, and kept for all the tests; a directory that
        // can't be set up stops the run before any screen is drawn.
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        // Clears what an earlier row scripted. The shut-down loop from deviceRows would otherwise
        // change the status texts of the rows after it.
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Host);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        // Loops are named by letter under this setting, so loop 2 becomes B in the titles.
        ScriptedSite::setValue(41, QStringLiteral("loopDspFmt"), QStringLiteral("0"));
        ScriptedSite::setValue(DeviceTagsBucket, QStringLiteral("5"), QStringLiteral("OPT"));
        ScriptedSite::setValue(DeviceTagsBucket, QStringLiteral("7"), QStringLiteral("ION"));
        // Types 126 and 128 get texts of their own so that deviceRows can tell when the model uses
        // them and when it puts a status text in their place.
        ScriptedSite::setValue(DeviceTagsBucket, QStringLiteral("126"), QStringLiteral("FLT"));
        ScriptedSite::setValue(DeviceTagsBucket, QStringLiteral("128"), QStringLiteral("NONE"));
        setPrinterOption(false);
        showFreshStack();
    }

    void cleanup() { dropStack(); }

    void deviceRows_data()
    {
        QTest::addColumn<Device>("device");
        QTest::addColumn<bool>("loopShutDown");
        // Configured type, configured serial, real status, real serial, mark.
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<bool>("mismatched");
        // Serial numbers are shown as eight hex digits, so decimal 10 reads 0000000A.
        QTest::newRow("10 and 10") << Device{} << false << QStringList{"OPT", "0000000A", "OPT", "0000000A", ""}
                                   << false;
        // A real number of 0 reads as unknown and puts the device on the mismatched list, but it
        // earns no mark.
        QTest::newRow("18 and none reported")
            << Device{5, 5, 18, 0} << false << QStringList{"OPT", "00000012", "OPT", "_UNKNOWN_12_CHAR", ""} << true;
        // The only row with the frown: both numbers are known, the device responds and its loop is
        // running.
        QTest::newRow("differing numbers") << Device{5, 7, 0xABCDEF01, 0x10} << false
                                           << QStringList{"OPT", "ABCDEF01", "ION", "00000010", Frown} << true;
        QTest::newRow("real unsupported") << Device{5, 5, 10, Unsupported} << false
                                          << QStringList{"OPT", "0000000A", "OPT", "_UNSUPPORTED_12_CHAR", ""} << true;
        // An unsupported number is a dash on the configured side and a text on the real side.
        QTest::newRow("configured unsupported")
            << Device{5, 5, Unsupported, 10} << false << QStringList{"OPT", "-", "OPT", "0000000A", ""} << true;
        // The shut-down text replaces the real device type, while the real number is still shown.
        // The numbers 1 and 2 differ, so the row is listed as mismatched, but without the mark.
        QTest::newRow("shut-down loop") << Device{5, 7, 1, 2} << true
                                        << QStringList{"OPT", "00000001", "_SHUTDOWN_12_CHAR", "00000002", ""} << true;
        // A device that doesn't respond has its real number hidden behind a dash even though the
        // reply carries a 2. The raw numbers still decide the list, so it counts as mismatched.
        QTest::newRow("not responding") << Device{5, 5, 1, 2, NotRespondingFlag} << false
                                        << QStringList{"OPT", "00000001", "_NO_RESPONSE_12_CHAR", "-", ""} << true;
        // A real type of 126 against a configured 5 reads as initialising, with a question mark
        // for the mark. The numbers are equal, so it stays off the mismatched list.
        QTest::newRow("initialising") << Device{5, 126, 10, 10} << false
                                      << QStringList{"OPT", "0000000A", "_INITIALISING_12_CHAR", "-", "?"} << false;
        // With 128 configured, the real type 126 keeps its own text FLT. Both numbers are 0 and
        // therefore equal: not a mismatch, though the real one reads as unknown.
        QTest::newRow("no device configured, real 126")
            << Device{128, 126, 0, 0} << false << QStringList{"NONE", "-", "FLT", "_UNKNOWN_12_CHAR", ""} << false;
    }

    // Each reply is one row of the all-devices list, with the texts of its
    // columns; the mismatched-only list holds it when the numbers differ,
    // known or not.
    void deviceRows()
    {
        QFETCH(Device, device);
        QFETCH(bool, loopShutDown);
        QFETCH(QStringList, texts);
        QFETCH(bool, mismatched);
        if (loopShutDown)
            ScriptedSite::setValue(CommissioningBucket, QStringLiteral("3|loopShtDwn"), QStringLiteral("001"));
        WalkedLists lists;
        reply(loopPoint(7), valuesOf(device, 1));
        QCOMPARE(lists.all.rowCount(), 1);
        const QStringList shown = rowTexts(lists.all, 0);
        // The address column is left out of the comparison and only has to be non-empty, so these
        // rows don't depend on how addresses are written.
        QCOMPARE(shown.mid(1), texts);
        QVERIFY2(!shown.first().isEmpty(), "the address column");
        // Membership follows the raw numbers and not the mark: 18 against 0 is listed, 0 against 0
        // is not.
        QCOMPARE(lists.mismatched.rowCount(), mismatched ? 1 : 0);
        if (mismatched)
            QCOMPARE(rowTexts(lists.mismatched, 0), shown);
    }

    // Column titles, the mark's bold font and empty answers past the rows.
    void columnsAndFonts()
    {
        WalkedLists lists;
        reply(loopPoint(7), valuesOf(Device{}, 1));
        QStringList titles;
        for (int column = 0; column < M::Columns; ++column)
            titles << lists.all.headerData(column, Qt::Horizontal).toString();
        // Six titles for six columns; the last, over the mark, is empty.
        QCOMPARE(titles, QStringList({"_ADDRESS_SYSSTATUSTITLE", "_CONFIGURED_SYSSTATUSTITLE",
                                      "_CONFIGURED_SERIAL_NUMBER_12_CHAR", "_REAL_STATUSTITLE",
                                      "_REAL_SERIAL_NUMBER_12_CHAR", ""}));
        QCOMPARE(lists.all.index(0, 5).data(Qt::FontRole).value<QFont>(), FontRepository::instance()->bold15());
        QCOMPARE(lists.all.index(0, 2).data(Qt::FontRole).value<QFont>(), FontRepository::instance()->bold12());
        // The role returns the serial number from any column of the row, here from the address
        // column.
        QCOMPARE(lists.all.index(0, 0).data(M::ConfiguredSerialRole).toString(), QStringLiteral("0000000A"));
        QVERIFY(!lists.all.index(0, 0).data(Qt::ToolTipRole).isValid());
        QCOMPARE(lists.all.roleNames().keys().size(), 6);
    }

    // The walk asks for the loop's first point, then for the point after
    // each answered one, until the controller says the loop has no more.
    void walkGoesPointByPoint()
    {
        // The spy comes before the lists because building them already sends the first request.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        WalkedLists lists;
        // The cursor is unrelated to the point that answered: point 1 replies, and 0x0102 is asked
        // for next, high byte first. Had the walk simply counted on from the point, the later
        // requests would differ.
        reply(loopPoint(1), valuesOf(Device{}, 0x0102));
        reply(loopPoint(2), valuesOf(Device{}, 0x0103));
        reply(loopPoint(0), PointValueDetails::zeroed(), EndOfWalk);
        QCOMPARE(lists.all.rowCount(), 2);
        QVERIFY(!lists.all.isWalking());
        const QByteArrayList packets = lkSpeakSent(sent);
        // One request starts the walk and one follows each of the two answers. The flagged reply
        // adds none.
        QCOMPARE(packets.size(), 3);
        // The request for the loop's start: panel, loop channel 12, the loop,
        // point 0, then the fixed selection.
        QCOMPARE(lkSpeakPayload(packets.at(0)).left(4).toHex(' '), QByteArray("03 0c 02 00"));
        QCOMPARE(lkSpeakCommand(packets.at(1)), QStringLiteral("150: 01 02"));
        QCOMPARE(lkSpeakCommand(packets.at(2)), QStringLiteral("150: 01 03"));
    }

    // A device reported again keeps its one row, now with the later values,
    // in both lists, whatever its numbers now are.
    void deviceReportedTwiceKeepsOneRow()
    {
        WalkedLists lists;
        QSignalSpy changed(&lists.all, &QAbstractItemModel::dataChanged);
        reply(loopPoint(1), valuesOf(Device{}, 1));
        // 18 against 0 puts the device on the mismatched list. The next reply reads 18 against 18,
        // yet the row stays there with the new text, so a row already listed is updated and not
        // removed.
        reply(loopPoint(4), valuesOf(Device{5, 5, 18, 0}, 2));
        reply(loopPoint(4), valuesOf(Device{5, 5, 18, 18}, 3));
        QCOMPARE(lists.all.rowCount(), 2);
        QCOMPARE(rowTexts(lists.all, 1).at(4), QStringLiteral("00000012"));
        // The two insertions are not data changes; only the repeated device causes one.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(lists.mismatched.rowCount(), 1);
        QCOMPARE(rowTexts(lists.mismatched, 0).at(4), QStringLiteral("00000012"));
    }

    void foreignReplyIgnored_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("loop");
        QTest::addColumn<bool>("walkEnded");
        QTest::newRow("another panel") << 4 << int(M::LoopChannelKind) << int(Loop) << false;
        QTest::newRow("another channel kind") << int(Host) << 0 << int(Loop) << false;
        QTest::newRow("another loop") << int(Host) << int(M::LoopChannelKind) << 12 << false;
        // This address fits the walk in every part; it is refused only because the walk is over.
        QTest::newRow("after the walk's end") << int(Host) << int(M::LoopChannelKind) << int(Loop) << true;
    }

    // Other screens ask for point information too: a reply that does not
    // answer the walk's request adds no row and asks for nothing more.
    void foreignReplyIgnored()
    {
        QFETCH(int, panel);
        QFETCH(int, kind);
        QFETCH(int, loop);
        QFETCH(bool, walkEnded);
        WalkedLists lists;
        // The end is sent before the spies are set up, so that nothing it causes is counted
        // against the late reply.
        if (walkEnded)
            reply(loopPoint(0), PointValueDetails::zeroed(), EndOfWalk);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy counted(&lists.all, &M::countUpdated);
        // The numbers 1 and 2 would put the device on both lists, and cursor 7 would bring a
        // request, so wrongly accepting this reply would show in every check below.
        reply(loopPoint(9, quint8(panel), quint8(loop), quint8(kind)), valuesOf(Device{5, 5, 1, 2}, 7));
        QCOMPARE(lists.all.rowCount(), 0);
        QCOMPARE(lists.mismatched.rowCount(), 0);
        QVERIFY(lkSpeakSent(sent).isEmpty());
        QCOMPARE(counted.count(), 0);
    }

    // Only the all-devices list walks: the mismatched-only one asks nothing
    // and, on its own, takes no reply.
    void mismatchedListNeverAsks()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Not attached to a walking list, so it has nothing to take replies from. Calling
        // startWalk() on it has no visible effect.
        M mismatched(true);
        mismatched.startWalk(Host, Loop);
        reply(loopPoint(1), valuesOf(Device{5, 5, 1, 2}, 1));
        QVERIFY(lkSpeakSent(sent).isEmpty());
        QCOMPARE(mismatched.rowCount(), 0);
    }

    // A list still kept by a report being saved asks nothing once its
    // screen has gone.
    void leavingTheScreenEndsTheWalk()
    {
        AUK_30113 *screen = openedScreen();
        // Shares ownership of the model, which therefore outlives the screen and could still hear
        // the client's replies.
        QSharedPointer<M> kept = screen->allDevicesSharedModel();
        reply(loopPoint(1), valuesOf(Device{}, 1));
        PageStack::instance()->pop(1);
        // The popped page is deleted through a deferred event. It is delivered here so that the
        // screen is really gone before the next reply.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // This is the point the walk would accept next, so the unchanged row count shows that the
        // walk ended with its screen.
        reply(loopPoint(2), valuesOf(Device{}, 2));
        QVERIFY(lkSpeakSent(sent).isEmpty());
        QCOMPARE(kept->rowCount(), 1);
    }

    void screenTitle_data()
    {
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("loop");
        QTest::addColumn<QString>("title");
        // As in the run's title, panel 0 and loop 255 each leave out their part.
        QTest::newRow("panel 0, every loop") << 0 << 255 << "_SERIALISATION_LOGTITLE";
        // Loops named by letter, as the configuration says.
        QTest::newRow("panel 3 loop 2") << 3 << 2 << "_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 3 - _LOOP_15_CHAR B";
    }

    void screenTitle()
    {
        QFETCH(int, panel);
        QFETCH(int, loop);
        QFETCH(QString, title);
        AUK_30113 *screen = openedScreen(quint8(panel), quint8(loop));
        QCOMPARE(screen->table()->title(), title);
    }

    void keys_data()
    {
        // The keys are listed left to right: save or print, the switch between the lists, and the
        // third key.
        QTest::addColumn<bool>("printerOption");
        QTest::addColumn<QString>("keys");
        QTest::newRow("reports to a file") << false << "_SAVE_SK|_SHOW_MISMATCHED_SK|-";
        QTest::newRow("serial numbers report on the panel printer") << true << "_PRINT_SK|_SHOW_MISMATCHED_SK|-";
    }

    void keys()
    {
        QFETCH(bool, printerOption);
        QFETCH(QString, keys);
        // The option is set before the screen opens; a change under an open screen isn't covered
        // here.
        setPrinterOption(printerOption);
        AUK_30113 *screen = openedScreen();
        QCOMPARE(keyTexts(screen), keys);
    }

    // The middle key switches the table between the lists and back; the
    // lists stay as they are.
    void toggleViewTwice()
    {
        AUK_30113 *screen = openedScreen();
        answerTheLoop();
        // The same view is used throughout and only its model changes, so it is asked for the
        // model again after each key press.
        QTableView *view = screen->table()->tableView();
        QCOMPARE(view->model()->rowCount(), 4);
        clickKey(screen, "middleButton");
        QCOMPARE(view->model(), screen->mismatchedModel());
        QCOMPARE(view->model()->rowCount(), 2);
        QCOMPARE(keyTexts(screen), QStringLiteral("_SAVE_SK|_SHOW_ALL_SK|-"));
        clickKey(screen, "middleButton");
        QCOMPARE(view->model(), screen->allDevicesModel());
        QCOMPARE(keyTexts(screen), QStringLiteral("_SAVE_SK|_SHOW_MISMATCHED_SK|-"));
        QCOMPARE(screen->allDevicesModel()->rowCount(), 4);
    }

    void printOnThePanel_data()
    {
        // In hex, 18 is report 24, 0c is channel 12 and ff is 255. The two requests differ only in
        // the last byte, which is 01 when the mismatched list is the one shown.
        QTest::addColumn<bool>("mismatchedShown");
        QTest::addColumn<QByteArray>("golden");
        // Report 24 to printer 1 of panel 3 for panel 3, then the printer's
        // panel, loop channel 12, loop 2, 0, 255, 0, 255, mismatched only.
        QTest::newRow("every device") << false << QByteArray("18 01 03 00 00 00 03 0c 02 00 ff 00 ff 00");
        QTest::newRow("mismatched only") << true << QByteArray("18 01 03 00 00 00 03 0c 02 00 ff 00 ff 01");
    }

    // With the panel printer the Print key asks the panel to print the shown
    // list; no file is written.
    void printOnThePanel()
    {
        QFETCH(bool, mismatchedShown);
        QFETCH(QByteArray, golden);
        ReportSetup reports(PanelConfiguration::Csv);
        setPrinterOption(true);
        AUK_30113 *screen = openedScreen();
        answerTheLoop();
        if (mismatchedShown)
            clickKey(screen, "middleButton");
        // Set up after the loop is answered and the list chosen, so the walk's own requests don't
        // count and the print request must be the only packet.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "leftButton");
        const QByteArrayList packets = lkSpeakSent(sent);
        QCOMPARE(packets.size(), 1);
        QCOMPARE(lkSpeakCommand(packets.first()), QStringLiteral("158: ") + QString::fromLatin1(golden));
        // Gives a save 50 ms of clock time in which to write a file, so that finding none means
        // something.
        for (int step = 0; step < 50; ++step)
            m_clock.advance(1);
        QVERIFY(ReportSetup::files().isEmpty());
    }

    // Without it the shown list is saved as an "SN" report whose mark is the
    // frowning face in UTF-8.
    void saveTheList()
    {
        ReportSetup reports(PanelConfiguration::Csv);
        AUK_30113 *screen = openedScreen();
        answerTheLoop();
        // Switches to the mismatched list first, so the saved report must hold devices 2 and 3
        // only.
        clickKey(screen, "middleButton");
        clickKey(screen, "leftButton");
        // Stops as soon as a file appears. After 300 steps it gives up, and the count below then
        // fails instead of the test hanging.
        for (int step = 0; step < 300 && ReportSetup::files().isEmpty(); ++step) {
            m_clock.advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY2(files.first().startsWith(QLatin1String("SN")), qPrintable(files.first()));
        QFile file(QDir(ReportSetup::usbDirectory()).filePath(files.first()));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // One mark for two rows: device 2 has two known numbers that differ, while device 3
        // reported none and stays unmarked.
        QCOMPARE(bytes.count(QByteArray("\xE2\x98\xB9")), 1);
        const QString text = QString::fromUtf8(bytes);
        QVERIFY2(text.contains(QLatin1String("_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 3 - _LOOP_15_CHAR B")),
                 qPrintable(text));
        // 12345678 is device 2's configured number and the unknown text stands for device 3's real
        // one. 0000000A belongs to the matching devices 1 and 4, so finding it would mean that the
        // full list had been saved.
        QVERIFY(text.contains(QLatin1String("12345678")));
        QVERIFY(text.contains(QLatin1String("_UNKNOWN_12_CHAR")));
        QVERIFY(!text.contains(QLatin1String("0000000A")));
    }

    void screenshots_data()
    {
        // The row names double as the names of the saved pictures, so renaming a row renames its
        // picture.
        QTest::addColumn<bool>("mismatchedShown");
        QTest::newRow("AUK_30113_all") << false;
        QTest::newRow("AUK_30113_mismatched") << true;
    }

    void screenshots()
    {
        QFETCH(bool, mismatchedShown);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // init() has already shown a stack with bare text keys, so a new one is made now that the
        // English texts are loaded.
        showFreshStack();
        // Addresses printed before the texts were loaded are cached.
        PrintableAddress::instance()->clearZoneTextCache();
        AUK_30113 *screen = openedScreen();
        answerTheLoop();
        if (mismatchedShown)
            clickKey(screen, "middleButton");
        // Lets the switched table settle before its texts are measured and the picture is taken.
        settle(m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_SerialNumbers)
#include "tst_serialnumbers.moc"
