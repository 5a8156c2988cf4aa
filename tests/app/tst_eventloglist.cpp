/*
 * Drives the event-log list, AUK_30073, as a page on the real PageStack over a real event
 * database. Most tests fill the log with writeLog(), open a list, act through the card view's
 * signals or keys, and read back the counter, the centre card and the rows of the window's model.
 * Time stands still unless a test moves it: m_animations carries the transitions, while m_clock
 * carries the refresh delay and the steps of a saved report. The log, the security state, the
 * configuration and the page stack are singletons shared by all tests, so init() and cleanup() set
 * a known start around each row. Objects deleted later are flushed by hand, since tests do not
 * return to an event loop in between.
 */
#include "../eventlog/EventFixtures.h"
#include "../pointmodels/ScriptedSite.h"
#include "AnimationClock.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "LiveFireLogged.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "ReportSetup.h"
#include "WidgetShot.h"
#include "app/AUK_30001.h"
#include "app/EngineReportEnvironment.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/DateTime.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/rbusEventLog.h"
#include "link/SyncClient.h"
#include "link/sc_LkLogManagerServices.h"
#include "paneldata/PrintableAddress.h"
#include "reports/AUK_40048.h"
#include "reports/PrintableModel.h"
#include "reports/ReportEnvironment.h"
#include "reports/ReportLines.h"
#include "core/SC_Timer.h"
#include "reports/SaveReport.h"
#include "screens/status/AUK_30073.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90049.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QtTest>

using EventLog::EventData;
using R = EventLogQueryModel;

namespace {

// settle() passes this much in one go; no real time goes by.
constexpr int AnimationMs = 1000;
constexpr int EventNamesBucket = 19;
constexpr int ZoneNamesBucket = 6;
constexpr quint8 NoUser = 255;
constexpr quint8 SomeUser = 5;
constexpr quint16 EveryCategory = 0xFFFF;
// A mask has one bit per category, at the category's number, so several categories are combined
// with a bitwise or, as panelAndModes() does.
constexpr quint16 Faults = 1 << EventLog::CategoryFault;

EventData fault(int seqNo, quint8 node = 1, quint8 point = 1)
{
    return EventFixtures::makeEvent(EventLog::SeqNum_t(seqNo), EventLog::CategoryFault, node, 1, point);
}

// Numbers run from 1 up, so the last one is the newest and becomes card 1. A count of 0 gives an
// empty log.
QVector<EventData> faults(int count)
{
    QVector<EventData> events;
    for (int seqNo = 1; seqNo <= count; ++seqNo)
        events << fault(seqNo);
    return events;
}

// Stands for the fire screen: a page the fire display puts on top.
class FireScreen final : public Page
{
    Q_OBJECT
};

// A fresh log holding the events, stored as a historic fetch stores them.
void writeLog(const QVector<EventData> &events, bool live = false)
{
    // The old instance is gone after this, so tests fetch the log's pointer only after calling
    // writeLog().
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (const EventData &event : events)
        QVERIFY(log->insertData(&event, live, EL_EventLogDBbase::Commit::Held));
    // The rows were inserted with their commit held back; this one commit stores them all, which
    // matters for the tests that write thousands.
    QVERIFY(log->commitHeld());
}

void logOn(int userLevel)
{
    // Level 1 goes with NoUser and so serves as logging off, which is how cleanup() uses it.
    Security::instance()->permissionsUpdate(userLevel > 1 ? SomeUser : NoUser, quint8(userLevel));
}

void setGuiMode(int mode)
{
    // The whole configuration is written, with everything but the mode at its default.
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    SystemState::instance()->writeEepromConfiguration(configuration);
}

AUK_90011 *cards(const QWidget *screen)
{
    return screen->findChild<AUK_90011 *>(QStringLiteral("aUK_90011"));
}

QAbstractItemModel *shownModel(const QWidget *screen)
{
    return cards(screen)->listView()->model();
}

QString counter(const QWidget *screen)
{
    return cards(screen)->findChild<QLabel *>(QStringLiteral("counter"))->text();
}

bool arrowShown(const QWidget *screen, const char *name)
{
    // Asks whether the arrow would show if the cards did, so the answer does not depend on the
    // window itself being on screen.
    return cards(screen)->findChild<AUK_90049 *>(QLatin1String(name))->isVisibleTo(cards(screen));
}

QList<int> windowSeqNos(const QWidget *screen)
{
    QList<int> seqNos;
    // No model at all reads as an empty window, as does a model without rows.
    const QAbstractItemModel *model = shownModel(screen);
    for (int row = 0; model && row < model->rowCount(); ++row)
        seqNos << model->index(row, 0).data(R::SeqNoRole).toInt();
    return seqNos;
}

int centreSeqNo(const QWidget *screen)
{
    const int row = cards(screen)->centreItemRow();
    // -1 stands for no centre card and cannot be mistaken for an event, since the tests number
    // theirs from 1.
    return row < 0 ? -1 : shownModel(screen)->index(row, 0).data(R::SeqNoRole).toInt();
}

AUK_90006 *keys(const QWidget *screen)
{
    return screen->findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
}

} // namespace

// The event-log list: the window of three cards around the current one,
// the counter over the whole result, card moves, the quiet-spell refresh
// and the saved report.
class tst_EventLogList : public QObject
{
    Q_OBJECT

private:
    AUK_30073 *openByStatus(quint16 mask, bool unrestoredOnly = false, quint8 panel = AUK_30073::AllPanels);
    // Leaves m_clock alone, so settling a page does not bring a pending refresh or report step any
    // nearer.
    void settle() { m_animations.advance(AnimationMs); }

    FakeClock m_clock;
    FakeEthernetLink m_link;
    AnimationClock m_animations;
    // A pointer, so that the directory is made and checked in initTestCase() and given up in
    // cleanupTestCase(), not with the test object.
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void windowAroundTheCurrentCard_data();
    void windowAroundTheCurrentCard();
    void cardMovesReloadTheWindow();
    void theArrowMovesOneCard();
    void aFullLogCountsFromTheNewest();
    void aRepeatedSeqNoIsOneCard();
    void unrestoredOnlyHidesRestoredFaults();
    void panelAndModes();
    void logShrinkingUnderTheCardKeepsTheWindowInside();
    void newEventsRefreshOnceAfterTheQuietSpell();
    void acceptedEventRefreshesAfterTheQuietSpell();
    void saveKeyNeedsALogOn_data();
    void saveKeyNeedsALogOn();
    void reportColumns_data();
    void reportColumns();
    void reportOutlivesItsList();
    void saveAskedJustBeforeAFireStillRuns();
    void reportReadsTheLogABatchATurn();
    void busModeShowsTheBusLog();
    void screenshots();
};

void tst_EventLogList::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
    // As the start-up does: the card counter's keypad goes through it.
    installListScreenPages();
}

void tst_EventLogList::init()
{
    // Clears the scripted values first; the names set below are then the same for every row,
    // whatever the last one changed.
    ScriptedSite::reset();
    setGuiMode(0);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setRestrictionMask(0);
    config->setCurrentLang(1);
    ScriptedSite::setValue(EventNamesBucket, "100|1", "Fault");
    ScriptedSite::setValue(EventNamesBucket, "101|1", "Smoke");
    ScriptedSite::setValue(ZoneNamesBucket, "1|1|1", "Hall");
    // User level 11 is access level 4, as saveKeyNeedsALogOn() checks, and the report tests need a
    // level at which the Save key is there.
    logOn(11);
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    // The page at the bottom of the stack. Lists are pushed over it, and it is what remains when a
    // fire takes them away.
    stack->push(new AUK_30001);
}

void tst_EventLogList::cleanup()
{
    logOn(1);
    PageStack::destroyInstance();
    // Deferred deletions wait for an event loop, so they are delivered here; otherwise leftovers
    // of this row could still be alive, and found, in the next.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_EventLogList::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    EL_EventLogDBbase::destroyInstance();
    m_artwork.reset();
}

// The returned page is in the stack's hands and is valid only while it stays there; tests that
// expect it to be taken away keep it in a QPointer.
AUK_30073 *tst_EventLogList::openByStatus(quint16 mask, bool unrestoredOnly, quint8 panel)
{
    auto *screen = new AUK_30073(QStringLiteral("By status"), mask, unrestoredOnly, panel, nullptr);
    PageStack::instance()->push(screen);
    settle();
    return screen;
}

void tst_EventLogList::windowAroundTheCurrentCard_data()
{
    QTest::addColumn<int>("events");
    QTest::addColumn<int>("card");
    QTest::addColumn<QList<int>>("window");
    QTest::addColumn<int>("centre");
    QTest::addColumn<QString>("counter");
    QTest::addColumn<bool>("back");
    QTest::addColumn<bool>("next");
    // Newest first: card n of 12 is seqNo 13 - n.
    QTest::newRow("card 5 of 12") << 12 << 5 << QList<int>{9, 8, 7} << 8 << "005/012" << true << true;
    // Cards 1 and 2 share one window. Card 2 sits in its second row with a neighbour on each side;
    // card 1 has nothing newer and sits in the first.
    QTest::newRow("card 2 of 12") << 12 << 2 << QList<int>{12, 11, 10} << 11 << "002/012" << true << true;
    QTest::newRow("card 1 of 12") << 12 << 1 << QList<int>{12, 11, 10} << 12 << "001/012" << false << true;
    // Nothing older follows the last card, so the window has two rows and no next arrow.
    QTest::newRow("the last card") << 12 << 12 << QList<int>{2, 1} << 1 << "012/012" << true << false;
    // Card 2 is asked for where there is only one, and the list falls back to card 1.
    QTest::newRow("one event resets the card") << 1 << 2 << QList<int>{1} << 1 << "001/001" << false << false;
    // With no events the counter's number is 0 too, and there is no centre row, hence -1.
    QTest::newRow("empty") << 0 << 1 << QList<int>{} << -1 << "000/000" << false << false;
    // Mended: a number past the total shows the last card, not an empty
    // window under an old counter.
    QTest::newRow("past the total") << 12 << 20 << QList<int>{2, 1} << 1 << "012/012" << true << false;
}

void tst_EventLogList::windowAroundTheCurrentCard()
{
    QFETCH(int, events);
    QFETCH(int, card);
    QFETCH(QList<int>, window);
    QFETCH(int, centre);
    QFETCH(QString, counter);
    QFETCH(bool, back);
    QFETCH(bool, next);
    writeLog(faults(events));
    AUK_30073 *screen = openByStatus(Faults);
    // A list opens on card 1 whatever the row asks for later. The total is padded to three digits,
    // 12 giving "001/012"; an empty log already shows its final "000/000".
    QCOMPARE(::counter(screen), events ? QStringLiteral("001/%1").arg(events, 3, 10, QLatin1Char('0')) : counter);
    // Emits the view's own signal with a card number counted from 1, in place of typing it.
    emit cards(screen)->refreshModel(card);
    settle();
    QCOMPARE(windowSeqNos(screen), window);
    QCOMPARE(centreSeqNo(screen), centre);
    QCOMPARE(::counter(screen), counter);
    // The offset counts from 0: "005/012" gives 4. For "000/000" the sum would be -1, which qMax()
    // holds at 0.
    QCOMPARE(screen->offset(), qMax(0, counter.leftRef(3).toInt() - 1));
    // Row 0 is the centre only for the first card; every later one has its newer neighbour above
    // it and is row 1, the last card included.
    QCOMPARE(cards(screen)->centreItemRow(), window.isEmpty() ? -1 : (screen->offset() == 0 ? 0 : 1));
    QCOMPARE(arrowShown(screen, "backButton"), back);
    QCOMPARE(arrowShown(screen, "nextButton"), next);
}

void tst_EventLogList::cardMovesReloadTheWindow()
{
    writeLog(faults(12));
    AUK_30073 *screen = openByStatus(Faults);
    // Checks the model's signals against its contents through every move below and reports a
    // mismatch as a failure of this test.
    QAbstractItemModelTester tester(shownModel(screen), QAbstractItemModelTester::FailureReportingMode::QtTest);
    AUK_90011 *view = cards(screen);
    emit view->refreshModel(5);
    // The window moves with the card: one on, two back, to the first.
    emit view->listScrolled(1, 2);
    QCOMPARE(::counter(screen), QStringLiteral("006/012"));
    QCOMPARE(centreSeqNo(screen), 7);
    // The second argument is the window row the view came to rest on: 2 is one card on, 0 one
    // back, 1 no move. From card 6 two steps back give card 4, seqNo 9, between 10 and 8.
    emit view->listScrolled(1, 0);
    emit view->listScrolled(1, 0);
    QCOMPARE(::counter(screen), QStringLiteral("004/012"));
    QCOMPARE(windowSeqNos(screen), (QList<int>{10, 9, 8}));
    // Resting on the centre row again must leave the card alone: offset 3 is still card 4.
    emit view->listScrolled(1, 1);
    QCOMPARE(screen->offset(), 3);
    // Three steps reach card 1 and the other two must do nothing, as row 0 is by then the centre
    // itself.
    for (int step = 0; step < 5; ++step)
        emit view->listScrolled(1, 0);
    QCOMPARE(::counter(screen), QStringLiteral("001/012"));
    QCOMPARE(centreSeqNo(screen), 12);
}

void tst_EventLogList::theArrowMovesOneCard()
{
    writeLog(faults(12));
    AUK_30073 *screen = openByStatus(Faults);
    emit cards(screen)->refreshModel(5);
    settle();
    auto *next = cards(screen)->findChild<AUK_90049 *>(QStringLiteral("nextButton"));
    QVERIFY(next->isVisibleTo(cards(screen)));
    // A real click on the button, where cardMovesReloadTheWindow() emits the view's signal. Card 5
    // is seqNo 8, so one card on is seqNo 7, between 8 and 6.
    QTest::mouseClick(next, Qt::LeftButton);
    settle();
    QCOMPARE(::counter(screen), QStringLiteral("006/012"));
    QCOMPARE(centreSeqNo(screen), 7);
    QCOMPARE(windowSeqNos(screen), (QList<int>{8, 7, 6}));
}

void tst_EventLogList::aFullLogCountsFromTheNewest()
{
    // Five more than the log keeps. With the 10000 seen in the counter, seqNos 1 to 5 drop out,
    // card 1 is 10005 and card 10000 is 10005 - 9999 = 6.
    writeLog(faults(EL_EventLogDBbase::MaxEvents + 5));
    AUK_30073 *screen = new AUK_30073(QString(), EveryCategory, false, nullptr);
    PageStack::instance()->push(screen);
    settle();
    // Three digits are a minimum width, not a limit: a larger total is shown in full.
    QCOMPARE(::counter(screen), QStringLiteral("001/10000"));
    QCOMPARE(centreSeqNo(screen), EL_EventLogDBbase::MaxEvents + 5);
    emit cards(screen)->refreshModel(EL_EventLogDBbase::MaxEvents);
    settle();
    QCOMPARE(::counter(screen), QStringLiteral("10000/10000"));
    QCOMPARE(centreSeqNo(screen), 6);
}

void tst_EventLogList::aRepeatedSeqNoIsOneCard()
{
    EventData second = fault(50);
    // Gives the two events different texts, so the card shows which one was kept. Code 101 is
    // named "Smoke" in init(), and the event stored last wins.
    second.eventCode = 101;
    writeLog({fault(50), second});
    AUK_30073 *screen = openByStatus(Faults);
    QCOMPARE(::counter(screen), QStringLiteral("001/001"));
    QCOMPARE(shownModel(screen)->index(0, 0).data(R::EventTextRole).toString(), QStringLiteral("Smoke"));
}

void tst_EventLogList::unrestoredOnlyHidesRestoredFaults()
{
    // The fault at point 1 has its restoral; the one at point 2 stands.
    writeLog({fault(1, 1, 1), EventFixtures::restoral(2, EventLog::CategoryFault, EventLog::CategoryNone, 1),
              fault(3, 1, 2)},
             true);
    AUK_30073 *all = openByStatus(Faults, false);
    // The restoral, seqNo 2, is on neither list. The fault it ends is on this one and missing from
    // the other.
    QCOMPARE(windowSeqNos(all), (QList<int>{3, 1}));
    AUK_30073 *standing = openByStatus(Faults, true);
    QCOMPARE(windowSeqNos(standing), (QList<int>{3}));
    QCOMPARE(::counter(standing), QStringLiteral("001/001"));
}

void tst_EventLogList::panelAndModes()
{
    writeLog({fault(1, 1), fault(2, 2), fault(3, 1), EventFixtures::makeEvent(4, EventLog::CategoryFire, 2)});
    // The fire, seqNo 4, is at panel 2 as well, and only the mask keeps it out.
    QCOMPARE(windowSeqNos(openByStatus(Faults, false, 2)), (QList<int>{2}));
    QCOMPARE(windowSeqNos(openByStatus(Faults, false, 1)), (QList<int>{3, 1}));
    AUK_30073 *everyPanel = openByStatus(Faults);
    QCOMPARE(everyPanel->mode(), AUK_30073::ByStatus);
    QCOMPARE(::counter(everyPanel), QStringLiteral("001/003"));
    // The constructor chosen sets the mode: a mask with a panel is by status, a mask without one
    // by category, two times by date. With the fire's bit added the total grows from 3 to 4.
    auto *byCategory = new AUK_30073(QString(), Faults | (1 << EventLog::CategoryFire), false, nullptr);
    PageStack::instance()->push(byCategory);
    QCOMPARE(byCategory->mode(), AUK_30073::ByCategory);
    QCOMPARE(::counter(byCategory), QStringLiteral("001/004"));
    const QDateTime second = DateTime::fromPanelSeconds(fault(2).timeAndDate);
    // The range runs from fault 2's time to one second later and must take in faults 2 and 3, but
    // neither 1 nor the fire.
    auto *byDate = new AUK_30073(QString(), second, second.addSecs(1), nullptr);
    PageStack::instance()->push(byDate);
    settle();
    QCOMPARE(byDate->mode(), AUK_30073::ByDate);
    QCOMPARE(windowSeqNos(byDate), (QList<int>{3, 2}));
}

void tst_EventLogList::logShrinkingUnderTheCardKeepsTheWindowInside()
{
    writeLog(faults(12));
    AUK_30073 *screen = openByStatus(Faults);
    QAbstractItemModelTester tester(shownModel(screen), QAbstractItemModelTester::FailureReportingMode::QtTest);
    emit cards(screen)->refreshModel(10);
    QCOMPARE(::counter(screen), QStringLiteral("010/012"));
    // A resynchronisation leaves four events under the tenth card.
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // Deletes behind the list's back, so the test itself asks for the reload. Card 10 no longer
    // exists and becomes card 4 of 4, which is seqNo 1 with only 2 above it.
    QVERIFY(log->execStatement(QStringLiteral("DELETE FROM EventLog WHERE seqNo > 4")));
    screen->updateEventLogModel();
    settle();
    QCOMPARE(::counter(screen), QStringLiteral("004/004"));
    QCOMPARE(centreSeqNo(screen), 1);
    QCOMPARE(windowSeqNos(screen), (QList<int>{2, 1}));
    QVERIFY(log->clearTable(QStringLiteral("EventLog")));
    screen->updateEventLogModel();
    QCOMPARE(::counter(screen), QStringLiteral("000/000"));
    // The offset must come back to 0 for an empty log and not end at -1.
    QCOMPARE(screen->offset(), 0);
}

void tst_EventLogList::newEventsRefreshOnceAfterTheQuietSpell()
{
    writeLog(faults(12));
    AUK_30073 *screen = openByStatus(Faults);
    emit cards(screen)->refreshModel(5);
    QSignalSpy resets(shownModel(screen), &QAbstractItemModel::modelReset);
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (int seqNo = 13; seqNo <= 15; ++seqNo) {
        const EventData event = fault(seqNo);
        QVERIFY(log->insertData(&event, true));
        // The loop passes 1500 ms in all, less than the 3000 ms of quiet the list waits for, so
        // the counter still has the old total.
        m_clock.advance(500);
    }
    QCOMPARE(::counter(screen), QStringLiteral("005/012"));
    // Counted before and after, because the test leaves open how many resets one reload makes; it
    // asks for at least one now and none in the ten seconds that follow.
    const int resetsBefore = resets.count();
    m_clock.advance(3000);
    // One reload for the burst: the counter follows the new total.
    QCOMPARE(::counter(screen), QStringLiteral("005/015"));
    QVERIFY(resets.count() > resetsBefore);
    const int resetsAfter = resets.count();
    m_clock.advance(10000);
    QCOMPARE(resets.count(), resetsAfter);
}

// An event accepted at the panel changes its card: the list reloads once
// the quiet spell after the acceptance is over, not before.
void tst_EventLogList::acceptedEventRefreshesAfterTheQuietSpell()
{
    writeLog(faults(12));
    AUK_30073 *screen = openByStatus(Faults);
    QSignalSpy resets(shownModel(screen), &QAbstractItemModel::modelReset);
    sc_LkLogManagerServices *services = SyncClient::instance()->getLogManagerServices();
    QVERIFY(services);
    // Sent from the services object itself, without a change to the log, so the reload can come
    // only from this signal.
    emit services->logEventAccepted();
    // One millisecond short of the 3000 ms spell nothing may have happened; the next millisecond
    // completes it.
    m_clock.advance(2999);
    QCOMPARE(resets.count(), 0);
    m_clock.advance(1);
    QVERIFY(resets.count() > 0);
    const int reloaded = resets.count();
    m_clock.advance(10000);
    QCOMPARE(resets.count(), reloaded);
    QCOMPARE(::counter(screen), QStringLiteral("001/012"));
}

void tst_EventLogList::saveKeyNeedsALogOn_data()
{
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<bool>("shown");
    QTest::newRow("not logged in") << 1 << false;
    QTest::newRow("key in") << 2 << false;
    QTest::newRow("operator") << 3 << true;
    QTest::newRow("engineer") << 4 << true;
}

void tst_EventLogList::saveKeyNeedsALogOn()
{
    QFETCH(int, accessLevel);
    QFETCH(bool, shown);
    Security *security = Security::instance();
    if (accessLevel == 2) {
        // Level 2 comes from the key switch and not from a user, and the switch must be enabled in
        // the configuration for its turn to count.
        TeskGlobalConfig::instance()->setKeyswitchEnabled(true);
        security->keyswitchUpdateSlot(true);
    } else {
        // User levels 1, 5 and 11 are expected to give access levels 1, 3 and 4; the check below
        // confirms this before the key is judged.
        logOn(accessLevel == 1 ? 1 : accessLevel == 3 ? 5 : 11);
    }
    QCOMPARE(int(security->accessLevel()), accessLevel);
    writeLog(faults(2));
    AUK_30073 *screen = openByStatus(Faults);
    QCOMPARE(keys(screen)->rightButtonVisible(), shown);
    QCOMPARE(keys(screen)->rightButtonText(), QStringLiteral("_SAVE_SK"));
    QVERIFY(!keys(screen)->leftButtonVisible());
    QVERIFY(!keys(screen)->middleButtonVisible());
    // The switch and its setting live in singletons that init() does not reset, so they are put
    // back for the rows to come.
    security->keyswitchUpdateSlot(false);
    TeskGlobalConfig::instance()->setKeyswitchEnabled(false);
}

void tst_EventLogList::reportColumns_data()
{
    QTest::addColumn<int>("restriction");
    QTest::addColumn<int>("brand");
    QTest::addColumn<int>("columns");
    QTest::newRow("plain") << 0 << 0 << 8;
    // This restriction takes away one column, 8 becoming 7, while the one in the next row leaves
    // all 8.
    QTest::newRow("information texts restricted") << 256 << 0 << 7;
    QTest::newRow("another restriction") << 64 << 0 << 8;
    QTest::newRow("saltmarsh on the panel link") << 0 << 1 << 8;
}

void tst_EventLogList::reportColumns()
{
    QFETCH(int, restriction);
    QFETCH(int, brand);
    QFETCH(int, columns);
    // Restriction and brand are set before the list is opened, so the page and its report both
    // find them in place.
    TeskGlobalConfig::instance()->setRestrictionMask(quint16(restriction));
    SystemState::instance()->setBrand(brand);
    writeLog(faults(3));
    ReportSetup reports(PanelConfiguration::Csv);
    AUK_30073 *screen = openByStatus(Faults);
    pressRightKey(keys(screen));
    QVERIFY(ReportSetup::files().isEmpty());
    QVERIFY(!qApp->findChild<SaveReport *>());
    // The report starts a moment later, once the screen is drawn, and runs
    // in steps on the engine's clock.
    m_clock.advance(1);
    // Becomes null when the report object is deleted, which is how the loop below sees that the
    // save is over.
    QPointer<SaveReport> save = qApp->findChild<SaveReport *>();
    QVERIFY(save);
    // Each turn runs what is due now without moving time, then delivers deletions. The limit of
    // 100 turns makes a save that never ends fail instead of hang.
    for (int step = 0; step < 100 && save; ++step) {
        m_clock.advance(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!save);
    // Put back before the file is checked, since a failed check would leave the function and pass
    // these settings on to the next row.
    SystemState::instance()->setBrand(0);
    TeskGlobalConfig::instance()->setRestrictionMask(0);
    const QStringList files = ReportSetup::files();
    QCOMPARE(files, QStringList{QStringLiteral("EL20240807134609_0.csv")});
    const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Takes off the quote at each end and the padding inside, so that a line of one field can be
    // compared as plain text.
    const auto field = [](const QString &line) { return line.mid(1, line.size() - 2).trimmed(); };
    QCOMPARE(field(lines.value(0)), QStringLiteral("_EVENT_LOG_HDR"));
    QCOMPARE(field(lines.value(1)), QStringLiteral("_SAVING_PANEL_25_CHAR 1"));
    // The title row and the three events, every one with its columns.
    QStringList rows = lines.filter(QStringLiteral("_UNACCEPTED_INFOTEXT"));
    QCOMPARE(rows.size(), 3);
    rows << lines.filter(QStringLiteral("_DATE_TIME_STATUSTITLE"));
    QCOMPARE(rows.size(), 4);
    // Counts the separators between quoted fields: seven of them make eight columns. The title row
    // is counted too, so it cannot differ from the rows under it.
    for (const QString &row : rows)
        QCOMPARE(row.count(QStringLiteral("\",\"")) + 1, columns);
}

// A fire comes between the Save key and the report's start and takes the
// list off the screen: the save still runs, unseen under the fire screen,
// writes every row, and its result waits for the fire's end.
void tst_EventLogList::saveAskedJustBeforeAFireStillRuns()
{
    writeLog(faults(150));
    ReportSetup reports(PanelConfiguration::Csv);
    PageStack *stack = PageStack::instance();
    // Without a factory of its own the stack would have no FireScreen to show; this one ignores
    // its arguments, as any page will do.
    stack->setFireScreenFactory([](int, bool) { return new FireScreen; });
    // Runs however the test ends, so a failed check does not leave the fire active for the tests
    // that follow.
    const auto noFire = qScopeGuard([] { SystemState::instance()->setFireActive(false); });
    QPointer<AUK_30073> screen = openByStatus(Faults);
    pressRightKey(keys(screen));
    // The fire is set before the main screen is asked for, so the stack brings up the fire screen
    // in its place. The clock has not moved since the key press, so the report has not started
    // yet.
    SystemState::instance()->setFireActive(true);
    stack->showMainScreen();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(stack->isFireScreenOnTop());

    m_clock.advance(1);
    QPointer<SaveReport> save = qApp->findChild<SaveReport *>();
    QVERIFY(save);
    for (int step = 0; step < 100 && save; ++step) {
        // Checked at every step and not only at the end, since a popup that came up briefly over
        // the fire would be missed otherwise.
        QVERIFY(stack->isFireScreenOnTop());
        m_clock.advance(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!save);
    QVERIFY(stack->isFireScreenOnTop());
    // No list left reading the log under the fire screen.
    QVERIFY(!screen);
    const QStringList files = ReportSetup::files();
    QCOMPARE(files.size(), 1);
    QCOMPARE(ReportSetup::text(files.first()).count(QStringLiteral("_UNACCEPTED_INFOTEXT")), 150);

    // Only with the fire over may the result appear: the stack then holds the main page and one
    // popup, which names the saved file.
    SystemState::instance()->setFireActive(false);
    stack->showMainScreen();
    QCOMPARE(stack->pageNames(), (QStringList{QStringLiteral("AUK_30001"), QStringLiteral("AUK_40048")}));
    const QList<AUK_40048 *> popups = stack->findChildren<AUK_40048 *>();
    QCOMPARE(popups.size(), 1);
    QVERIFY(stack->isTop(popups.first()));
    QCOMPARE(namedChild<QLabel>(popups.first(), "bottomLabel")->text(), files.first());
}

// A fire takes the list away in the middle of its report's save: the save
// goes on, writes its file and shows its result over what is then on top.
void tst_EventLogList::reportOutlivesItsList()
{
    writeLog(faults(150));
    ReportSetup reports(PanelConfiguration::Csv);
    QPointer<AUK_30073> screen = openByStatus(Faults);
    pressRightKey(keys(screen));
    // Due with the report's start, and so between its first batch of rows and
    // the next: the fire screen's return to the main screen.
    QPointer<SaveReport> save;
    bool savingWhenTheFireCame = false;
    // Runs on the engine's clock, so it fires inside advance() like the report's own steps. It is
    // started after the key press with the same 1 ms, and so comes after the report's start.
    std::unique_ptr<SC_Timer> fire(SC_Timer::create(nullptr));
    fire->setSingleShot(true);
    connect(fire.get(), &SC_Timer::timeout, this, [&save, &savingWhenTheFireCame] {
        // The pointer is taken here because the report does not exist before the clock moves, and
        // may be gone when advance() returns.
        save = qApp->findChild<SaveReport *>();
        savingWhenTheFireCame = PageStack::instance()->isTopPage(QStringLiteral("AUK_40048"));
        // Takes away everything above the main page, the list and the saving popup alike; the
        // deletions are delivered at once, so the save must go on without the list.
        PageStack::instance()->popNonMatching(QStringLiteral("AUK_30001"));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    });
    fire->start(1);
    m_clock.advance(1);
    QVERIFY(savingWhenTheFireCame);
    QVERIFY(!screen);
    QCOMPARE(ReportSetup::files().size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!save);
    QVERIFY2(PageStack::instance()->isTopPage(QStringLiteral("AUK_40048")),
             qPrintable(PageStack::instance()->pageNames().join(QLatin1Char(' '))));
}

// The report reads the log's rows a batch a turn as it writes them: the
// turn that starts it reads a few hundred of the thousands, a live fire
// logged after it goes first, and the file still holds every event of the
// result once, newest first, as the whole result read at once gives them.
void tst_EventLogList::reportReadsTheLogABatchATurn()
{
    // Large enough that a first batch is clearly only a part: anything from 1 to 499 rows passes
    // the check against a quarter of this.
    constexpr int Events = 2000;
    writeLog(faults(Events));
    ReportSetup reports(PanelConfiguration::Csv);
    AUK_30073 *screen = openByStatus(Faults);
    pressRightKey(keys(screen));
    // Due with the report's start, and so between its first batch of rows
    // and the next.
    int rowsReadFirst = -1;
    bool fireLogged = false;
    std::unique_ptr<SC_Timer> fire(SC_Timer::create(nullptr));
    fire->setSingleShot(true);
    connect(fire.get(), &SC_Timer::timeout, this, [&rowsReadFirst, &fireLogged] {
        // The number of rows in the report's first model tells how much of the log has been read
        // so far.
        const SaveReport *save = qApp->findChild<SaveReport *>();
        if (save && !save->models().isEmpty())
            rowsReadFirst = save->models().first()->model()->rowCount();
        // Numbered just after the last fault. It is a fire, so the list's mask keeps it out of the
        // report and the expected total stays at 2000.
        fireLogged = logLiveFire(*EL_EventLogDBbase::instance(), EventLog::SeqNum_t(Events + 1));
    });
    fire->start(1);
    m_clock.advance(1);
    QVERIFY(fireLogged);
    QVERIFY2(rowsReadFirst > 0 && rowsReadFirst < Events / 4, qPrintable(QString::number(rowsReadFirst)));
    // The limit is higher than in the other save tests because 2000 rows take many more turns.
    for (int step = 0; step < 1000 && qApp->findChild<SaveReport *>(); ++step) {
        m_clock.advance(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QVERIFY(!qApp->findChild<SaveReport *>());
    const QStringList files = ReportSetup::files();
    QCOMPARE(files.size(), 1);
    const QString text = ReportSetup::text(files.first());

    // The expected text is built from the same roles and the same row writer, but from a model
    // that loads the whole result at once.
    EventLogQueryModel whole(nullptr, AUK_30073::reportRoles());
    whole.loadEventsByCategory(Faults, -1, false, AUK_30073::AllPanels);
    QCOMPARE(whole.rowCount(), Events);
    QString rows;
    for (int row = 0; row < whole.rowCount(); ++row) {
        QStringList texts;
        for (const int role : AUK_30073::reportRoles())
            texts << whole.index(row, 0).data(role).toString().trimmed();
        rows += ReportLines::csvRow(texts);
    }
    // Finding all rows as one unbroken piece proves their order and that none is missing; the
    // count below proves that none is repeated elsewhere in the file.
    QVERIFY(text.contains(rows));
    QCOMPARE(text.count(QStringLiteral("_UNACCEPTED_INFOTEXT")), Events);
}

void tst_EventLogList::busModeShowsTheBusLog()
{
    setGuiMode(2);
    RbusEvent first;
    first.kind = RbusEvent::Fault;
    first.texts[1] = QStringLiteral("Kitchen");
    RbusEvent second = first;
    second.texts[1] = QStringLiteral("Stairs");
    rbusEventLog *bus = rbusEventLog::instance();
    // Set directly and without a signal, which is enough because the list is opened afterwards and
    // reads what is there.
    bus->events = {first, second};
    // In this mode the mask has no say: 0 selects no category, and still both bus events are
    // listed.
    auto *screen = new AUK_30073(QString(), 0, false, nullptr);
    PageStack::instance()->push(screen);
    settle();
    QCOMPARE(shownModel(screen)->rowCount(), 2);
    QVERIFY(!cards(screen)->fixedCounter());
    QCOMPARE(::counter(screen), QStringLiteral("001/002"));
    bus->events.append(first);
    // Appending to the list tells nobody, so the signal is sent by hand. The list must follow at
    // once, with no quiet spell, since the clock is not moved.
    emit bus->rbusLogUpdated();
    QCOMPARE(shownModel(screen)->rowCount(), 3);
    QCOMPARE(::counter(screen), QStringLiteral("001/003"));
    // The bus log is a singleton and would carry its events into the next test.
    bus->clear();
    setGuiMode(0);
}

void tst_EventLogList::screenshots()
{
    QVERIFY(LinkedScreens::loadEnglish());
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // Zone texts put together before the English texts were loaded would otherwise still be shown.
    PrintableAddress::instance()->clearZoneTextCache();
    QVector<EventData> events = faults(12);
    // Index 7 is seqNo 8, which is card 5 of 12 and so the centre of the first shot; its code
    // gives it a different text from its neighbours.
    events[7].eventCode = 101;
    writeLog(events);
    struct Shot
    {
        const char *name;
        quint16 mask;
        int card;
    };
    // None of the logged events has the category of bit 8, so the second shot shows the list with
    // no cards.
    for (const Shot &shot : {Shot{"AUK_30073_cards", Faults, 5}, Shot{"AUK_30073_empty", 1 << 8, 1}}) {
        AUK_30073 *screen = openByStatus(shot.mask);
        emit cards(screen)->refreshModel(shot.card);
        settle();
        // Compared with an empty string instead of tested for emptiness, so that a failure prints
        // the problem found.
        QCOMPARE(WidgetShot::textProblems(screen), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(screen, QLatin1String(shot.name)));
        // Removed before the next round, so each shot is taken with only the main page beneath.
        PageStack::instance()->remove(screen);
    }
}

// The pages are widgets and need a full application, where the lock's tests make do with one
// without a GUI.
QTEST_MAIN(tst_EventLogList)
#include "tst_eventloglist.moc"
