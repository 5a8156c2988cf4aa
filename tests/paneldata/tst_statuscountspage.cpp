/*
 * Feeds status count pages to the sync client as raw bytes and checks the answer sent back, the
 * keys stored in bucket 5, the counts in PanelCounters and the warnings logged. body() puts the
 * fixed counts in front of the bytes a row varies, syncPagePart() wraps them as page 5, and
 * SyncPageBench receives the result. PanelCounters and WalkTestHandler are singletons, so their
 * state is set before a test relies on it. The other tests cover repeated pages, the log's limit
 * on repeated lines, clearing, and the walk-test node at the end of the page.
 */
#include "FakeClock.h"
#include "MessageCapture.h"
#include "PacketBytes.h"
#include "SyncPageBench.h"
#include "core/SC_LogBudget.h"
#include "link/SyncClient.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/WalkTestHandler.h"

#include <QtTest>

#include <memory>

namespace {

// Counts 1 to 18 in body order, status bits 3, battery status 7.
const char *const Counts = "00 0001 0002 0003 0004 0005 0006 0007 0008 0009 000a 000b 000c 000d 000e 000f "
                           "0010 0011 0012";

// The fixed part has 37 bytes: one leading byte and 18 counts of two bytes. The caller adds the
// status bits, the battery status and, if wanted, two bytes of day flags and the walk-test node.
QByteArray body(const char *statusAndAfter)
{
    return hex(Counts) + hex(statusAndAfter);
}

// Each count has its own value, so a key filled from the wrong position shows at once. Counts 1, 3
// and 10 are missing from the list because they go to PanelCounters and not to the bucket.
QStringList keysOf(int panel, const QString &dayDisabled, const QString &testEquipment, const QString &downInhibit)
{
    const QStringList items{"fireAlrms=2",
                            "dsbldSndrO/Ps=4",
                            "dsbldNonSndrsO/P=5",
                            "fullyDsbldFireZns=6",
                            "prtlyDsbldFireZns=7",
                            "alarmWrngs=8",
                            "actvCtrls=9",
                            "loopDrMntrs=11",
                            "devsNrlyDrty=12",
                            "devsDrty=13",
                            "unrdyDevs=14",
                            "pntsOnTst=15",
                            "coDevsNrlyOld=16",
                            "coDevsOld=17",
                            "pnlEntrdAlrm=18",
                            "btryStat=7",
                            "dayDisbld=" + dayDisabled,
                            "tstEqp=" + testEquipment,
                            "dwnInhib=" + downInhibit};
    QStringList keys;
    for (const QString &item : items)
        keys << QString::number(panel) + '|' + item;
    // page() sorts the stored keys as well, so the order in which they are stored does not matter.
    keys.sort();
    return keys;
}

} // namespace

// Page 5 from byte fixtures: what reaches bucket 5 and PanelCounters, and
// what is refused.
class tst_StatusCountsPage final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void page_data();
    void page();
    void counterUpdatedOnlyWhenACountChanges();
    void otherPanelsPagesShareTheSummary();
    void clearEmptiesEveryPanel();
    void selectedWalkTestNode_data();
    void selectedWalkTestNode();

private:
    std::unique_ptr<SyncPageBench> m_bench;
    std::unique_ptr<MessageCapture> m_messages;
};

// The message capture is made before the bench and removed after it, so that it also covers what
// the bench causes while it is set up and taken down. PanelCounters outlives the tests and has to
// be emptied by hand.
void tst_StatusCountsPage::init()
{
    m_messages = std::make_unique<MessageCapture>();
    m_bench = std::make_unique<SyncPageBench>();
    PanelCounters::instance()->clear();
}

void tst_StatusCountsPage::cleanup()
{
    m_bench.reset();
    m_messages.reset();
}

void tst_StatusCountsPage::page_data()
{
    QTest::addColumn<int>("panel");
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("warning");

    // Status bits 03 set both the test equipment and the inhibit key: bit 0 is the first, bit 1
    // the second. The day flags 0002 set the day disablement.
    QTest::newRow("all fields") << 3 << syncPagePart(5, 3, 0, 1, body("03 07 0002 05")) << 0 << keysOf(3, "1", "1", "1")
                                << QString();
    // A page may end after the battery status. The day disablement then counts as 0.
    QTest::newRow("without the optional fields")
        << 3 << syncPagePart(5, 3, 0, 1, body("02 07")) << 0 << keysOf(3, "0", "0", "1") << QString();
    // The flags fffd have every bit set except 0002, so the key must stay 0. This shows that just
    // that one bit is read.
    QTest::newRow("day flags without day disablement")
        << 3 << syncPagePart(5, 3, 0, 1, body("01 07 fffd")) << 0 << keysOf(3, "0", "1", "0") << QString();
    QTest::newRow("system totals") << 254 << syncPagePart(5, 254, 0, 1, body("00 07 0002 fd")) << 0
                                   << keysOf(254, "1", "0", "0") << QString();
    QTest::newRow("panel 99") << 99 << syncPagePart(5, 99, 0, 1, body("00 07")) << 0 << keysOf(99, "0", "0", "0")
                              << QString();
    // Not for this engine: acknowledged, nothing kept.
    QTest::newRow("panel 100 is ignored")
        << 100 << syncPagePart(5, 100, 0, 1, body("00 07")) << 0 << QStringList() << "is not for this engine";
    QTest::newRow("panel 255 is ignored")
        << 255 << syncPagePart(5, 255, 0, 1, body("00 07")) << 0 << QStringList() << "is not for this engine";
    // A page cut short is answered with 1 and leaves nothing behind, even when, as in this row,
    // all 18 counts have arrived.
    QTest::newRow("cut before the battery status")
        << 3 << syncPagePart(5, 3, 0, 1, body("00")) << 1 << QStringList() << "truncated";
    QTest::newRow("cut inside the counts")
        << 3 << syncPagePart(5, 3, 0, 1, hex("00 0001 0002 00")) << 1 << QStringList() << "truncated";
    // Day flags may be absent, but once begun they need both bytes; a single byte refuses the
    // whole page.
    QTest::newRow("day flags cut short") << 3 << syncPagePart(5, 3, 0, 1, body("00 07 00")) << 1 << QStringList()
                                         << "truncated";
    // The length stands for 22 bytes around the body, 39 of the body and 2 that never come. The
    // body alone would be complete, so it is the length field that gets the page refused.
    QTest::newRow("length field promises more than the frame brings")
        << 3 << withLength(syncPagePart(5, 3, 0, 1, body("00 07")), 22 + 39 + 2) << 1 << QStringList() << "truncated";
    // Extra bytes are no reason to refuse: the page is stored and acknowledged with 0, and the
    // warning names the 2 bytes aa and bb.
    QTest::newRow("bytes after the walk-test node") << 3 << syncPagePart(5, 3, 0, 1, body("00 07 0000 05 aabb")) << 0
                                                    << keysOf(3, "0", "0", "0") << "2 bytes after its fields ignored";
}

void tst_StatusCountsPage::page()
{
    QFETCH(int, panel);
    QFETCH(QByteArray, part);
    QFETCH(int, answer);
    QFETCH(QStringList, keys);
    QFETCH(QString, warning);

    m_bench->receive(part);
    // Exactly one answer is expected for each page, whether it is taken, ignored or refused.
    QCOMPARE(m_bench->takeSent(), QByteArrayList{acknowledgement(quint8(answer))});
    QStringList stored = m_bench->bucket(5);
    stored.sort();
    QCOMPARE(stored, keys);
    const PanelCounters *counters = PanelCounters::instance();
    const bool taken = !keys.isEmpty();
    // The three counters hold counts 1, 3 and 10 of the fixture. For a page that was not taken
    // they must still be 0 as init() left them.
    QCOMPARE(counters->disablements(quint8(panel)), taken ? 1 : 0);
    QCOMPARE(counters->faults(quint8(panel)), taken ? 3 : 0);
    QCOMPARE(counters->thirdCounter(quint8(panel)), taken ? 10 : 0);
    if (warning.isEmpty())
        QVERIFY2(m_messages->warnings().isEmpty(), qPrintable(m_messages->warnings().join('\n')));
    else
        QVERIFY2(m_messages->contains(warning), qPrintable(m_messages->warnings().join('\n')));
}

// A controller sending another panel's counts again and again: each is
// acknowledged, and the log's budget takes a few lines and a count a second.
void tst_StatusCountsPage::otherPanelsPagesShareTheSummary()
{
    // The old bench goes first, so that the new one is built while the fake clock is in place and
    // time moves only when the test says so.
    m_bench.reset();
    FakeClock clock;
    m_bench = std::make_unique<SyncPageBench>();
    SC_LogBudget budget;
    // Drops what was logged while the bench was built, because the checks below count every
    // message.
    m_messages->clear();
    constexpr int Pages = 200;
    // Panels 100 to 199 come up twice each. Their lines differ in the panel number, yet they must
    // share one budget.
    for (int i = 0; i < Pages; ++i)
        m_bench->receive(syncPagePart(5, quint8(100 + i % 100), 0, 1, body("00 07")));
    const QByteArrayList sent = m_bench->takeSent();
    QCOMPARE(sent.size(), Pages);
    QCOMPARE(sent.count(acknowledgement(0)), Pages);
    QVERIFY(m_bench->bucket(5).isEmpty());
    const QString ignored = QStringLiteral("is not for this engine; acknowledged, nothing stored");
    QCOMPARE(m_messages->messages().filter(ignored).size(), 1 + SC_LogBudget::RepeatsPerSecond);
    // The same number as for the filtered lines, so nothing else was logged beside them.
    QCOMPARE(m_messages->messages().size(), 1 + SC_LogBudget::RepeatsPerSecond);
    clock.advance(SC_LogBudget::PeriodMs);
    // Of the 200 lines the first and the allowed repeats were written; the rest must turn up in
    // the summary. It shows # in place of the numbers, which is how lines of different panels
    // become one.
    const int counted = Pages - 1 - SC_LogBudget::RepeatsPerSecond;
    QCOMPARE(
        m_messages->messages().last(),
        QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: %1 \"SC_PacketHandler::handlePage "
                       "Page # panel # part # is not for this engine; acknowledged, nothing stored\"")
            .arg(counted));
}

void tst_StatusCountsPage::counterUpdatedOnlyWhenACountChanges()
{
    QSignalSpy updated(PanelCounters::instance(), &PanelCounters::counterUpdated);
    const QByteArray part = syncPagePart(5, 7, 0, 1, body("00 07"));
    m_bench->receive(part);
    // The panel's three counts are new.
    QCOMPARE(updated.count(), 3);
    const QStringList first = m_bench->bucket(5);
    m_bench->receive(part);
    // The same page again changes no count, so no signal follows and the bucket stays as it was.
    QCOMPARE(updated.count(), 3);
    QCOMPARE(m_bench->bucket(5), first);
    // Panel 99 had no faults since init(), so 7 is a change and brings exactly one more signal.
    PanelCounters::instance()->setFaults(99, 7);
    QCOMPARE(updated.count(), 4);
}

void tst_StatusCountsPage::clearEmptiesEveryPanel()
{
    m_bench->receive(syncPagePart(5, 7, 0, 1, body("00 07")));
    m_bench->receive(syncPagePart(5, 254, 0, 1, body("00 07")));
    // Created after the two pages, so it sees the signals of clear() alone. One is expected for
    // the whole clearing, although two panels held counts.
    QSignalSpy updated(PanelCounters::instance(), &PanelCounters::counterUpdated);
    PanelCounters::instance()->clear();
    QCOMPARE(updated.count(), 1);
    for (quint8 panel : {quint8(7), quint8(254)}) {
        QCOMPARE(PanelCounters::instance()->faults(panel), 0);
        QCOMPARE(PanelCounters::instance()->disablements(panel), 0);
    }
}

// Node 5 and the value 254 are taken over as sent. The values 253 and 150, and a page without the
// field, must leave the node selected before, which is 9.
void tst_StatusCountsPage::selectedWalkTestNode_data()
{
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<int>("selected");
    QTest::newRow("node 5") << hex("00 07 0000 05") << 5;
    QTest::newRow("none") << hex("00 07 0000 fe") << 254;
    QTest::newRow("253 keeps the selection") << hex("00 07 0000 fd") << 9;
    QTest::newRow("150 keeps the selection") << hex("00 07 0000 96") << 9;
    QTest::newRow("absent keeps the selection") << hex("00 07") << 9;
}

void tst_StatusCountsPage::selectedWalkTestNode()
{
    QFETCH(QByteArray, tail);
    QFETCH(int, selected);
    // A selection that no row sends, so a kept value cannot be mistaken for one taken from the
    // page.
    WalkTestHandler::instance()->setSelectedNode(9);
    m_bench->receive(syncPagePart(5, 3, 0, 1, hex(Counts) + tail));
    QCOMPARE(int(WalkTestHandler::instance()->selectedNode()), selected);
}

QTEST_GUILESS_MAIN(tst_StatusCountsPage)
#include "tst_statuscountspage.moc"
