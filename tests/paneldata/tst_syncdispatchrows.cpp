/*
 * Checks that the registration of the page handlers also adds the synchronisation rows to the
 * receive dispatch table, and that each row lets a payload of its minimum length through and stops
 * one a byte shorter. The table, the client and the bucket store are shared by the whole run:
 * initTestCase() registers once, and the tests after it depend on that registration.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "core/BucketMaster.h"
#include "link/LkFunctionCode.h"
#include "link/SC_DispatchTable.h"
#include "link/SyncClient.h"
#include "paneldata/SC_PageHandlerTable.h"
#include "paneldata/sync/SC_SyncDispatchRows.h"

#include <QtTest>

#include <memory>

namespace {

// The synchronisation packets' sub-codes of the support family.
const QList<int> SyncSubCodes{4, 5, 7, 9, 10, 15, 16, 24};

// Keeps the warnings that begin with the dispatcher's own name. A handler may well warn about a
// payload of zeros, and that must not count as a refusal by the dispatch.
QStringList dispatchWarnings(const MessageCapture &messages)
{
    return messages.warnings().filter(QRegularExpression(QStringLiteral("^SyncClient::RxLkSpeak")));
}

} // namespace

// The panel data's rows of the receive dispatch: added by the start-up's
// registration, each bounded by its minimum payload like the link's own.
class tst_SyncDispatchRows final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void rowsAreAddedOnce();
    void everyRowIsBoundedByItsMinimumPayload_data();
    void everyRowIsBoundedByItsMinimumPayload();

private:
    QTemporaryDir m_directory;
    // The client's timers run on it: no row starts a real one.
    std::unique_ptr<FakeClock> m_clock;
};

void tst_SyncDispatchRows::initTestCase()
{
    QVERIFY(QDir::setCurrent(m_directory.path()));
    m_clock = std::make_unique<FakeClock>();
    // The rows must be absent before the registration, or finding them later would prove nothing.
    for (const int subCode : SyncSubCodes)
        QVERIFY(!SC_DispatchTable::find(LkFunctionCode::Support, subCode));
    SyncClient::instance()->feedStateStore(BucketMaster::instance());
    SC_PageHandlerTable::registerWith(SyncClient::instance());
}

void tst_SyncDispatchRows::cleanupTestCase()
{
    // The client goes before the store it was fed with, and the clock its timers run on goes last.
    SyncClient::destroyInstance();
    BucketMaster::destroyInstance();
    m_clock.reset();
}

void tst_SyncDispatchRows::rowsAreAddedOnce()
{
    const int rows = SC_DispatchTable::entries().size();
    SC_SyncDispatchRows::addToDispatchTable();
    QCOMPARE(SC_DispatchTable::entries().size(), rows);
    for (const int subCode : SyncSubCodes)
        QVERIFY(SC_DispatchTable::find(LkFunctionCode::Support, subCode));
}

void tst_SyncDispatchRows::everyRowIsBoundedByItsMinimumPayload_data()
{
    QTest::addColumn<int>("subCode");
    for (const int subCode : SyncSubCodes)
        QTest::addRow("sub-code %d", subCode) << subCode;
}

void tst_SyncDispatchRows::everyRowIsBoundedByItsMinimumPayload()
{
    QFETCH(int, subCode);
    const SC_DispatchEntry *entry = SC_DispatchTable::find(LkFunctionCode::Support, subCode);
    QVERIFY(entry);
    // Zeros up to the minimum length, with the sub-code in the first byte: just enough to pass the
    // length check.
    QByteArray payload(entry->minimumPayload, '\0');
    payload[0] = char(subCode);

    MessageCapture messages;
    SyncClient::instance()->RxLkSpeak(SyncPacket{SyncClient::LkSpeakChannel, lkPacket(entry->functionCode, payload)});
    QVERIFY2(dispatchWarnings(messages).isEmpty(), entry->name);

    SyncClient::instance()->RxLkSpeak(
        SyncPacket{SyncClient::LkSpeakChannel, lkPacket(entry->functionCode, payload.chopped(1))});
    // The capture still holds the first call too, which gave no warning, so the single one comes
    // from the shortened payload.
    QVERIFY2(dispatchWarnings(messages).size() == 1, entry->name);
}

QTEST_GUILESS_MAIN(tst_SyncDispatchRows)
#include "tst_syncdispatchrows.moc"
