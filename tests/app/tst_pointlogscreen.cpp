/*
 * Plays the panel's side of the link by hand to test AUK_30118: a test opens the screen, checks
 * the request caught in m_sent, feeds replies straight into SyncClient and then emits the card
 * list's scroll signal. The rows of the screen's model are turned back into record numbers by
 * their dates, so an expectation is a short list such as 1, 2, 3. The screen has to be open before
 * the log is served, since a new opening starts empty. The stack, the link and the log records are
 * taken down after each test.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "PacketBytes.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "WidgetShot.h"
#include "core/DateTime.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/LkPointLogRecords.h"
#include "pointmodels/PointLogModelItem.h"
#include "screens/control/AUK_30117.h"
#include "screens/control/AUK_30118.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90011.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QtEndian>
#include <QtTest>

#include <memory>

// The point log screen over the local panel's log: the fetch at each
// opening, the window of at most three cards around the current record and
// the counter over the whole log.

namespace {

using namespace StatusScreenRig;

constexpr quint8 Local = 1;
constexpr quint32 Day = 86400;

// Record n was logged on day n + 1 of the panel's epoch: its card's date
// tells it apart.
QString entryTime(int record)
{
    // The seconds must follow the same formula as in reply(), and the format must match the text
    // under DateTimeRole, or window() recognises no row.
    return DateTime::formatDateTime(DateTime::fromPanelSeconds(Day * quint32(record + 1)),
                                    QStringLiteral("ddd dd-MMM-yy hh:mm:ss"));
}

// Hands the client one log record as if the panel had sent it, together with the size of the whole
// log. Both numbers travel in a single byte, so they must stay below 256.
void reply(int record, int available)
{
    QByteArray payload = hex("1c");
    payload.append(char(record)).append(char(available)).append(char(1));
    QByteArray time(4, '\0');
    // The time goes high byte first: record 0 is 86400 seconds, the bytes 00 01 51 80.
    qToBigEndian(Day * quint32(record + 1), time.data());
    payload += time + hex("02 11 05 000005 150001 000000 07000a");
    SyncClient::instance()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)});
}

AUK_90011 *cards(const QWidget *screen)
{
    return namedChild<AUK_90011>(screen, "aUK_90011");
}

QString counter(const QWidget *screen)
{
    return namedChild<QLabel>(cards(screen), "counter")->text();
}

// The record numbers behind the model's rows, in row order. A row whose date fits no record adds
// nothing, so the list comes out short and the comparison fails.
QList<int> window(AUK_30118 *screen)
{
    QList<int> records;
    QStandardItemModel *model = screen->windowModel();
    for (int row = 0; row < model->rowCount(); ++row) {
        const QString time = model->index(row, 0).data(PointLogModelItem::DateTimeRole).toString();
        // 255 days are less than a year, so no two candidates share a date even with the two-digit
        // year.
        for (int record = 0; record < 255; ++record) {
            if (entryTime(record) == time)
                records << record;
        }
    }
    return records;
}

} // namespace

class tst_PointLogScreen final : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;
    // Made anew for each test, because cleanup() destroys the SyncClient whose services it listens
    // to.
    std::unique_ptr<QSignalSpy> m_sent;

    // Opens the screen on top of the stack without answering it, so the caller can look at the
    // request and the empty state before serving a log.
    AUK_30118 *open()
    {
        auto *screen = new AUK_30118(11, QString(), nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    // Answers with the whole log, each reply naming the same total. With 0 the loop sends nothing
    // at all, which differs from the explicit empty answer of reply(0, 0).
    void serveLog(int records)
    {
        for (int record = 0; record < records; ++record)
            reply(record, records);
        settle(m_clock);
    }

    // Stands in for the user's scroll by emitting the list's signal. The arguments are rows of the
    // window, not records: with the window at 1, 2, 3, going from row 1 to row 2 means going from
    // record 2 to record 3.
    void move(AUK_30118 *screen, int from, int to)
    {
        emit cards(screen)->listScrolled(from, to);
        settle(m_clock);
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Local);
        config->setPacketHeaderLayout(0);
        config->setNetworkNodeNumber(1);
        config->setConnectionNodeNumber(4);
        config->setCurrentLang(1);
        // The spy starts before any screen opens, so the first request is counted too.
        m_sent = std::make_unique<QSignalSpy>(SyncClient::instance()->getPointManagerServices(),
                                              &sc_LkPointManagerServices::SendPacket);
        showStack();
    }

    void cleanup()
    {
        // The screens go first, while the log records and the link they work with still exist.
        dropStack();
        m_sent.reset();
        LkPointLogRecords::destroyInstance();
        SyncClient::destroyInstance();
    }

    // Walks a log of ten from the first record to the last. The current record sits in row 0 only
    // at the very start; after that the window slides and keeps it in row 1.
    void windowFollowsTheCards()
    {
        AUK_30118 *screen = open();
        QCOMPARE(screen->title(), QStringLiteral("_POINT_LOG_HDR"));
        // Watches the model through every later change of the window and reports a broken model
        // signal or index as a test failure.
        QAbstractItemModelTester tester(screen->windowModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(lkSpeakPayloadsHex(*m_sent), QByteArrayList{"1b 00"});
        serveLog(10);
        QCOMPARE(window(screen), (QList<int>{0, 1, 2}));
        QCOMPARE(cards(screen)->centreItemRow(), 0);
        QCOMPARE(counter(screen), QStringLiteral("001/010"));

        move(screen, 0, 1);
        QCOMPARE(screen->currentRecord(), 1);
        QCOMPARE(window(screen), (QList<int>{0, 1, 2}));
        QCOMPARE(cards(screen)->centreItemRow(), 1);
        QCOMPARE(counter(screen), QStringLiteral("002/010"));

        // Record 2 becomes current, so record 0 drops out at the top and record 3 comes in below.
        move(screen, 1, 2);
        QCOMPARE(window(screen), (QList<int>{1, 2, 3}));
        QCOMPARE(cards(screen)->centreItemRow(), 1);
        QCOMPARE(counter(screen), QStringLiteral("003/010"));

        // Seven steps from record 2 reach record 9, the last of ten. Nothing follows it, so the
        // window shrinks to two rows.
        for (int step = 0; step < 7; ++step)
            move(screen, 1, 2);
        QCOMPARE(screen->currentRecord(), 9);
        QCOMPARE(window(screen), (QList<int>{8, 9}));
        QCOMPARE(cards(screen)->centreItemRow(), 1);
        QCOMPARE(counter(screen), QStringLiteral("010/010"));

        // Past the end stays on the last record.
        move(screen, 1, 2);
        // The window has only rows 0 and 1 here, so the scroll named a row that does not exist.
        QCOMPARE(screen->currentRecord(), 9);
        QCOMPARE(window(screen), (QList<int>{8, 9}));
    }

    void oneRecordStaysFirst()
    {
        AUK_30118 *screen = open();
        serveLog(1);
        move(screen, 0, 1);
        QCOMPARE(screen->currentRecord(), 0);
        QCOMPARE(window(screen), QList<int>{0});
        QCOMPARE(counter(screen), QStringLiteral("001/001"));
    }

    // A total of zero wins over the record the reply still carries: no row appears, and no second
    // request follows.
    void emptyLogShowsNothing()
    {
        AUK_30118 *screen = open();
        reply(0, 0);
        settle(m_clock);
        QCOMPARE(screen->windowModel()->rowCount(), 0);
        QCOMPARE(screen->currentRecord(), 0);
        QCOMPARE(lkSpeakPayloadsHex(*m_sent), QByteArrayList{"1b 00"});
    }

    // Three records served to the first screen must not show in the second, which asks again and
    // stays empty until its own replies arrive.
    void everyOpeningFetchesAfresh()
    {
        AUK_30118 *first = open();
        serveLog(3);
        PageStack::instance()->remove(first);
        settle(m_clock);
        // Forgets the first opening's request, so the single one expected below belongs to the
        // second.
        m_sent->clear();
        AUK_30118 *second = open();
        QCOMPARE(lkSpeakPayloadsHex(*m_sent), QByteArrayList{"1b 00"});
        QCOMPARE(second->windowModel()->rowCount(), 0);
        serveLog(2);
        QCOMPARE(window(second), (QList<int>{0, 1}));
    }

    void logsMenuOpensIt()
    {
        auto *menu = new AUK_30117(11);
        PageStack::instance()->push(menu);
        settle(m_clock);
        QTest::mouseClick(namedChild<AUK_90002>(menu, "pointsLogButton"), Qt::LeftButton);
        settle(m_clock);
        QCOMPARE(PageStack::instance()->pageNames().last(), QStringLiteral("AUK_30118"));
        QCOMPARE(lkSpeakPayloadsHex(*m_sent), QByteArrayList{"1b 00"});
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("records");
        // The row's name is also the name under which the picture is saved.
        QTest::newRow("AUK_30118") << 10;
        QTest::newRow("AUK_30118_empty") << 0;
    }

    void screenshots()
    {
        QFETCH(int, records);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        PrintableAddress::instance()->clearZoneTextCache();
        // The stack is made again once the English texts are loaded, so that its screens are built
        // with them.
        showFreshStack();
        ScriptedSite::addPoint(Local, ScriptedSite::loop(2), ScriptedSite::record(17, 5));
        AUK_30118 *screen = open();
        // For the empty picture this sends no reply, so the screen is shown as it stands after its
        // request.
        serveLog(records);
        if (records > 0)
            move(screen, 0, 1);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_PointLogScreen)
#include "tst_pointlogscreen.moc"
