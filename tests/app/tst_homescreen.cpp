/*
 * Builds the home screen AUK_30002 under many log-ons, panel states and event logs, checks its
 * buttons, soft keys, tables and information text, and saves pictures of it. init() resets the
 * shared session, configuration, counters, log tables and scripted buckets before each row; a test
 * then sets what it needs, as a rule before constructing the screen. Helpers turn widget state
 * into strings that data rows can spell out. Time passes only when a test advances the fake clock,
 * and settleQueuedEvents() lets queued work finish. Tests that push pages destroy the page stack
 * at their end.
 */
#include "../eventlog/EventFixtures.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "BannerShown.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "LiveFireLogged.h"
#include "MessageCapture.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "app/PageHeaderSource.h"
#include "core/Languages.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointTextCache.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"
#include "link/SyncClient.h"
#include "paneldata/PanelCounters.h"
#include "pointmodels/OutstandingEventsModel.h"
#include "screens/popups/AUK_40026.h"
#include "screens/popups/AUK_40047.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30086.h"
#include "screens/status/SlicedLogCount.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90026.h"
#include "widgets/BasePopup.h"

#include <QTableWidget>
#include <QtTest>

#include <algorithm>

namespace {

constexpr int EngineBucket = 0;
constexpr int GlobalBucket = 41;
constexpr int ZoneNamesBucket = 6;
constexpr int EventNamesBucket = 19;

// Access level 1 is nobody, 2 the key switch, 3 an operator, 4 an engineer.
void logOn(int accessLevel)
{
    // Indexed by access level, with entry 0 as a filler because levels start at 1. Nobody and the
    // key switch share user level 1; what lifts level 2 above level 1 is the key alone.
    static const int userLevels[] = {1, 1, 1, 3, 11};
    const bool keyIn = accessLevel == 2;
    // Written for all levels, not just for 2, so a key left in by an earlier log-on is out again
    // for the others.
    TeskGlobalConfig::instance()->setKeyswitchEnabled(keyIn);
    Security::instance()->permissionsUpdate(accessLevel <= 2 ? 255 : 5, quint8(userLevels[accessLevel]));
    if (keyIn)
        Security::instance()->keyswitchUpdateSlot(true);
    // The session works out the access level itself; this stops a test from passing under a log-on
    // it did not get.
    QCOMPARE(int(Security::instance()->accessLevel()), accessLevel);
}

void setGuiMode(int mode)
{
    // Starts from a fresh configuration, so besides guiMode the fields hold their defaults
    // whatever an earlier test wrote.
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    SystemState::instance()->writeEepromConfiguration(configuration);
}

// A button whose screen cannot be opened yet is marked "(off)".
QString visibleButtons(const AUK_30002 &home)
{
    QStringList names;
    // The result follows this fixed order, not the places on the screen. A button that is missing
    // or hidden is left out.
    for (const char *name : {"panelTest_TasksButton", "systemStatusButton", "dayNight_ConfigureButton",
                             "logsMenuButton", "fireTest", "user2"}) {
        const auto *button = home.findChild<AUK_90002 *>(QLatin1String(name));
        // isVisibleTo() tells whether the button would show once the screen does. isVisible()
        // would be false in tests that never call show(), such as reducedScreen().
        if (button && button->isVisibleTo(&home))
            names << button->objectName() + QLatin1Char('=') + button->text()
                         + (button->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    return names.join(QLatin1Char(','));
}

// The custom link buttons keep the icon button's own object name.
bool isLink(const AUK_90002 *button)
{
    return button->objectName() == QLatin1String("AUK_90002");
}

// Gives the bar as left|middle|right with "-" for a key that does not show, for example "-|Ack.
// alarm|Log off", or "hidden" when the whole bar is.
QString softKeys(const AUK_30002 &home)
{
    const auto *bar = home.findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
    if (!bar->isVisibleTo(&home))
        return QStringLiteral("hidden");
    const auto key = [](bool visible, const QString &text) { return visible ? text : QStringLiteral("-"); };
    return key(bar->leftButtonVisible(), bar->leftButtonText()) + QLatin1Char('|')
           + key(bar->middleButtonVisible(), bar->middleButtonText()) + QLatin1Char('|')
           + key(bar->rightButtonVisible(), bar->rightButtonText());
}

// Searches inside the eventsSummary pane, which the screen must have. A table name the pane does
// not know gives null.
QTableWidget *table(const AUK_30002 &home, const char *name)
{
    return home.findChild<AUK_90004 *>(QStringLiteral("eventsSummary"))->findChild<QTableWidget *>(QLatin1String(name));
}

// A cell's text may sit in an item or in a QLabel placed over the cell; the item is asked first.
// With neither, the result is a null string, which compares equal to an empty one.
QString cell(QTableWidget *table, int row, int column)
{
    if (QTableWidgetItem *item = table->item(row, column))
        return item->text();
    if (auto *label = qobject_cast<QLabel *>(table->cellWidget(row, column)))
        return label->text();
    return QString();
}

} // namespace

class tst_HomeScreen : public QObject
{
    Q_OBJECT

private:
    // The fakes are members, so they exist before initTestCase() runs and outlast
    // cleanupTestCase().
    FakeClock m_clock;
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void buttonsAndKeys_data();
    void buttonsAndKeys();
    void reducedScreen_data();
    void reducedScreen();
    void countersAndWarnings();
    void logCountsGiveWayToALiveFire();
    void messages_data();
    void messages();
    void theFirstEventLogSignalStartsTheSettleTime();
    void aSteadyStreamIsShownWithinTheSettleTime_data();
    void aSteadyStreamIsShownWithinTheSettleTime();
    void syncPagesReadTheLogOncePerSettleTime();
    void fireTestPointOnBusAddressOne();
    void linkChangeKeepsTheLevelsButtons();
    void buttonsOpenTheirPopups_data();
    void buttonsOpenTheirPopups();
    void startupLogOn_data();
    void startupLogOn();
    void customLinkButtons();
    void screenshots();
    void outstandingEventScreenshots_data();
    void outstandingEventScreenshots();
    void countdownScreenshots();
};

void tst_HomeScreen::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    // The screen switches languages itself: give it the build's English.
    TeskGlobalConfig::instance()->setLanguages(1, Languages::EnglishId, 0, 0, 0);
    QVERIFY(LinkedScreens::loadEnglish());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
}

void tst_HomeScreen::init()
{
    ScriptedSite::reset();
    ScriptedSite::setValueAndNotify(GlobalBucket, QStringLiteral("tmplateID"), QStringLiteral("0"));
    setGuiMode(0);
    // Sets the session back to nobody and takes the key out, after a row that logged on higher.
    logOn(1);
    // The custom links are not reset here: the tests that set them put them back to 0 at their
    // end.
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setEvacuateEnabled(false);
    config->setSoundersOnOffEnabled(false);
    config->setAlarmAckEnabled(false);
    // Undoes the address 12 that fireTestPointOnBusAddressOne() leaves behind.
    config->setRbusAddress(1);
    PanelCounters::instance()->setFaults(0, 254);
    // Each test starts with no event standing: clearing the log leaves the
    // fires it held standing, as the panel's clear does.
    QVERIFY(EL_EventLogDBbase::instance()->clearTable(QStringLiteral("EventLog")));
    QVERIFY(EL_EventLogDBbase::instance()->clearTable(QLatin1String(EventLogTable::windowFiresName)));
}

void tst_HomeScreen::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    EL_EventLogDBbase::destroyInstance();
    m_artwork.reset();
}

void tst_HomeScreen::buttonsAndKeys_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("userLevel");
    // The letters say which soft keys are configured: e for evacuate, s for sounders on/off, a for
    // the alarm acknowledgement. An empty text switches all three off.
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("keys");
    const QString nobody = "panelTest_TasksButton=Panel test,systemStatusButton=System status,"
                           "logsMenuButton=Event log";
    // Below an operator the bar waits for the panel to be ready for a log-on.
    QTest::newRow("nobody") << 1 << 1 << "" << nobody << "hidden";
    QTest::newRow("nobody, all keys configured") << 1 << 1 << "esa" << nobody << "hidden";
    // dayNight_ConfigureButton has two roles: it reads "Day mode" for the key switch and "Service
    // & settings" for an engineer, and an operator does not get it at all.
    QTest::newRow("key switch") << 2 << 1 << "e"
                                << "panelTest_TasksButton=Panel test,systemStatusButton=System status,"
                                   "dayNight_ConfigureButton=Day mode,logsMenuButton=Event log"
                                << "hidden";
    // The sounders key has no place of its own: it is in the middle beside the acknowledgement
    // here, but moves to the left in the next row, where evacuate takes the middle.
    QTest::newRow("operator, sounders and alarm ack")
        << 3 << 3 << "sa"
        << "panelTest_TasksButton=Tasks,systemStatusButton=System status,logsMenuButton=Event log"
        << "Ack. alarm|Sounders on / off|Log off";
    QTest::newRow("engineer, evacuate and sounders")
        << 4 << 11 << "es"
        << "panelTest_TasksButton=Tasks,systemStatusButton=System status,"
           "dayNight_ConfigureButton=Service & settings,logsMenuButton=Logs"
        << "Sounders on / off|Evacuate|Log off";
    // A single configured key goes in the middle and leaves the left place empty. The right key is
    // "Log off" whenever the bar shows.
    QTest::newRow("engineer, alarm ack only")
        << 4 << 11 << "a"
        << "panelTest_TasksButton=Tasks,systemStatusButton=System status,"
           "dayNight_ConfigureButton=Service & settings,logsMenuButton=Logs"
        << "-|Ack. alarm|Log off";
}

void tst_HomeScreen::buttonsAndKeys()
{
    QFETCH(int, access);
    QFETCH(int, userLevel);
    QFETCH(QString, flags);
    QFETCH(QString, buttons);
    QFETCH(QString, keys);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setEvacuateEnabled(flags.contains(QLatin1Char('e')));
    config->setSoundersOnOffEnabled(flags.contains(QLatin1Char('s')));
    config->setAlarmAckEnabled(flags.contains(QLatin1Char('a')));
    logOn(access);
    // Declared before the screen, so it is destroyed after it: the English texts last as long as
    // the screen may ask for them.
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // The screen is told the levels by its arguments, while the flags and the session come from
    // singletons. All are set by now, because the constructor may read them.
    AUK_30002 home(access, userLevel);
    home.show();
    QCOMPARE(home.objectName(), QStringLiteral("AUK_30002"));
    QCOMPARE(home.requiredAccessLevel(), access);
    QCOMPARE(visibleButtons(home), buttons);
    QCOMPARE(softKeys(home), keys);
}

void tst_HomeScreen::reducedScreen_data()
{
    QTest::addColumn<int>("guiMode");
    QTest::addColumn<QString>("buttons");
    QTest::addColumn<QString>("row0");
    // Mode 2 keeps the logs button and has an empty first message row; mode 3 drops the button and
    // reports the lost link in that row.
    QTest::newRow("repeater, mode 2") << 2 << "panelTest_TasksButton=Panel test,logsMenuButton=Event log"
                                      << "";
    QTest::newRow("repeater, mode 3, no bus link") << 3 << "panelTest_TasksButton=Panel test"
                                                   << "Link lost";
}

void tst_HomeScreen::reducedScreen()
{
    QFETCH(int, guiMode);
    QFETCH(QString, buttons);
    QFETCH(QString, row0);
    setGuiMode(guiMode);
    EnglishTexts english;
    // The constructor without levels makes the reduced screen; screenshots() uses it in the same
    // way for modes above 1.
    AUK_30002 home;
    QCOMPARE(visibleButtons(home), buttons);
    QCOMPARE(softKeys(home), QStringLiteral("hidden"));
    QCOMPARE(cell(table(home, "messagesTableWidget"), 0, 0), row0);
}

void tst_HomeScreen::countersAndWarnings()
{
    EnglishTexts english;
    // Category 1 with accept status 3 counts as a warning here; the other tests use category 6,
    // which counts as well.
    EventLog::EventData warning;
    warning.seqNo = 1;
    warning.eventCat = 1;
    warning.acceptStatus = 3;
    // Stored before the screen is built, so its first count of the log finds the warning without
    // any signal.
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&warning, false));
    PanelCounters::instance()->setFaults(7, 254);
    AUK_30002 home(1, 1);
    // The log's counts come in the turns after the screen's.
    m_clock.advance(0);
    QTableWidget *counters = table(home, "countersTableWidget");
    QVERIFY(counters);
    // Column 0 holds the label and column 1 the count, padded to four digits: 7 becomes "0007".
    // Row 0 is faults, row 1 warnings.
    QCOMPARE(cell(counters, 0, 1), QStringLiteral("0007"));
    QCOMPARE(cell(counters, 1, 1), QStringLiteral("0001"));
    // Rows other than faults show nothing while zero.
    QCOMPARE(cell(counters, 2, 1), QString());
    QCOMPARE(cell(counters, 0, 0), QStringLiteral("Faults"));
    // The faults follow the panel counters at once, with no step of the clock, unlike the counts
    // taken from the log.
    PanelCounters::instance()->setFaults(12, 254);
    QCOMPARE(cell(counters, 0, 1), QStringLiteral("0012"));
    QVERIFY(EL_EventLogDBbase::instance()->clearTable(QStringLiteral("EventLog")));
}

void tst_HomeScreen::messages_data()
{
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QString>("network");
    QTest::addColumn<QStringList>("rows");
    // Both sounder states belong in row 0, so when both flags are set only one text can show
    // there.
    QTest::newRow("silenced wins over off") << QStringList{"sndrsslncd", "sndrsoff", "protnoff"} << ""
                                            << QStringList{"Snd. silenced", "Protection off", "", "", ""};
    // Each message has a fixed row, in the order sounders, protection, signalling, key safe open,
    // key safe alarm; a row whose flag is not set stays empty.
    QTest::newRow("all five") << QStringList{"sndrsoff", "protnoff", "sgnlngoff", "keySfDrOpn", "keySfDrAlrm"} << ""
                              << QStringList{"Sounders off", "Protection off", "Signalling off", "Key safe open",
                                             "Key safe alarm"};
    // protnoff is set here too, yet row 1 names the master: on template 1 the network message
    // takes the place of "Protection off". The panel number is padded to two digits, so 7 reads
    // "07".
    QTest::newRow("template 1, master is panel 7")
        << QStringList{"protnoff"} << "7" << QStringList{"", "Master: panel 07", "", "", ""};
    // The value 255 names no master, although mstrNodeID is still 7.
    QTest::newRow("template 1, no master known")
        << QStringList{"protnoff"} << "255" << QStringList{"", "Temp. master", "", "", ""};
}

void tst_HomeScreen::messages()
{
    QFETCH(QStringList, flags);
    QFETCH(QString, network);
    QFETCH(QStringList, rows);
    // Stored without a notification, since this test's screen is built further down and reads the
    // values then.
    for (const QString &flag : flags)
        ScriptedSite::setValue(EngineBucket, flag, QStringLiteral("1"));
    // Panel 3 differs from the 7 and the 255 used as masters, so the panel is never its own
    // network's master in these rows.
    TeskGlobalConfig::instance()->setPanelNumber(3);
    // An empty network text leaves the template at the 0 that init() set, which is what the first
    // two rows rely on.
    if (!network.isEmpty()) {
        ScriptedSite::setValueAndNotify(GlobalBucket, QStringLiteral("tmplateID"), QStringLiteral("1"));
        ScriptedSite::setValueAndNotify(GlobalBucket, QStringLiteral("mstrNodeID"), QStringLiteral("7"));
        ScriptedSite::setValueAndNotify(EngineBucket, QStringLiteral("currNetMstr"), network);
    }
    EnglishTexts english;
    AUK_30002 home(1, 1);
    QTableWidget *messages = table(home, "messagesTableWidget");
    QVERIFY(messages);
    for (int row = 0; row < rows.size(); ++row)
        QCOMPARE(cell(messages, row, 0), rows.at(row));
}

// A signal within the settle time rides on the refresh already due: it
// does not push that refresh away.
// The log holds every fire that stands: the screen counts its warnings and
// outstanding events in the turns after the one that built it, so a live
// fire that comes meanwhile reaches the fire screen first; once counted,
// the counters and the information text are right.
void tst_HomeScreen::logCountsGiveWayToALiveFire()
{
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // Five more than one turn can count, so the total cannot appear until a second turn has run.
    const int warnings = SlicedLogCount::RowsPerTurn + 5;
    for (int seqNo = 1; seqNo <= warnings; ++seqNo) {
        EventLog::EventData warning;
        warning.seqNo = EventLog::SeqNum_t(seqNo);
        // The cast keeps the low 8 bits, so the addresses would repeat after 256 warnings; the
        // sequence numbers stay distinct.
        warning.channelAddr = quint8(seqNo);
        warning.eventCode = 100;
        warning.eventCat = 6;
        warning.acceptStatus = 3;
        QVERIFY(log->insertData(&warning, false));
    }
    PageStack *stack = PageStack::instance();
    stack->resize(640, 480);
    stack->show();
    // Handed to the page stack and not deleted here; destroyInstance() below clears up after the
    // test.
    auto *home = new AUK_30002(1, 1);
    stack->push(home);
    auto *alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
    stack->push(alarm);
    // The fire screen's first drawing ends its pass of the event loop; the
    // home screen's counts wait behind it.
    QCoreApplication::sendPostedEvents(alarm, QEvent::MetaCall);
    QTableWidget *counters = table(*home, "countersTableWidget");
    // Only the calls queued for the fire screen have been delivered so far, so the home screen's
    // warning count must still be blank.
    QCOMPARE(cell(counters, 1, 1), QString());

    // Takes the sequence number after the last warning, so it does not collide with one of them.
    QVERIFY(logLiveFire(*log, EventLog::SeqNum_t(warnings + 1)));
    QVERIFY(zoneInFireShown(*alarm));
    // Still blank after the fire has reached its screen: the fire did not have to wait for the
    // count.
    QCOMPARE(cell(counters, 1, 1), QString());

    // A turn at a time.
    QTRY_COMPARE(cell(counters, 1, 1), QString::number(warnings).rightJustified(4, QLatin1Char('0')));
    // The expected text comes from a second model built over the same log, which spares the test
    // from spelling out the fire's address and name.
    QCOMPARE(home->findChild<AUK_90004 *>(QStringLiteral("eventsSummary"))->text(),
             OutstandingEventsModel(TC::cAllPanels, nullptr).topEventText());
    PageStack::destroyInstance();
    // Deletes what was marked with deleteLater(), so no such page is left when the log is cleared
    // in the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(log->clearTable(QStringLiteral("EventLog")));
}

void tst_HomeScreen::theFirstEventLogSignalStartsTheSettleTime()
{
    // Built over an empty log, so the blank cell checked below is the true starting state.
    AUK_30002 home(1, 1);
    QTableWidget *counters = table(home, "countersTableWidget");
    QCOMPARE(cell(counters, 1, 1), QString());
    EventLog::EventData warning;
    warning.seqNo = 5;
    warning.eventCat = 6;
    warning.acceptStatus = 3;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&warning, false));
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // The signals are sent by hand so that their times are known: this one at 0 ms, the other at
    // 2000 ms.
    emit log->updatedWarnings();
    m_clock.advance(2000);
    emit log->outstandingEventsUpdated();
    // Brings the clock to 2000 + (SettleMs - 2001) = SettleMs - 1 after the first signal, one
    // millisecond before the refresh is due. SettleMs must be at least 2001 for this sum to hold.
    m_clock.advance(AUK_30002::SettleMs - 2000 - 1);
    QCOMPARE(cell(counters, 1, 1), QString());
    m_clock.advance(1);
    // Had the second signal restarted the wait, the count would come only 2000 ms later.
    QCOMPARE(cell(counters, 1, 1), QStringLiteral("0001"));
    QVERIFY(log->clearTable(QStringLiteral("EventLog")));
}

void tst_HomeScreen::aSteadyStreamIsShownWithinTheSettleTime_data()
{
    // Each letter picks the signal for one warning, repeating from the start: with "wo" warning 0
    // sends w, warning 1 sends o, warning 2 sends w again.
    QTest::addColumn<QString>("inTurn");
    QTest::newRow("warnings") << "w";
    QTest::newRow("outstanding events") << "o";
    QTest::newRow("both in turn") << "wo";
}

// Warnings that keep coming faster than the settle time: each is counted
// on the screen at most one settle time after it came, however long the
// stream lasts.
void tst_HomeScreen::aSteadyStreamIsShownWithinTheSettleTime()
{
    QFETCH(QString, inTurn);
    AUK_30002 home(1, 1);
    QTableWidget *counters = table(home, "countersTableWidget");
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // Shorter than the settle time on purpose: a timer restarted by each signal would never run
    // out while the stream lasts.
    constexpr int ChangeMs = AUK_30002::SettleMs * 2 / 3;
    // ChangeMs must be a multiple of this step, because a warning is made only when the loop's
    // time is divisible by ChangeMs.
    constexpr int StepMs = 100;
    int made = 0;
    // Five settle times hold 7.5 intervals of two thirds each, so warnings 0 to 7 are made, eight
    // in all.
    for (int now = 0; now < 5 * AUK_30002::SettleMs; now += StepMs) {
        if (now % ChangeMs == 0) {
            EventLog::EventData warning;
            // Sequence number and address both grow with the warning, so no two of them are alike.
            warning.seqNo = EventLog::SeqNum_t(10 + made);
            warning.channelAddr = quint8(1 + made);
            // Not 0, the fire reset's code here: a reset would restore them all.
            warning.eventCode = 100;
            warning.eventCat = 6;
            warning.acceptStatus = 3;
            QVERIFY(log->insertData(&warning, false));
            if (inTurn.at(made % inTurn.size()) == QLatin1Char('w'))
                emit log->updatedWarnings();
            else
                emit log->outstandingEventsUpdated();
            ++made;
        }
        m_clock.advance(StepMs);
        // A blank cell converts to 0, which is just right while no warning has been counted yet.
        const int shown = cell(counters, 1, 1).toInt();
        QVERIFY(shown <= made);
        // Warning k (from 0) came at k * ChangeMs; the first not shown is
        // the one numbered shown.
        if (shown < made) {
            // Were SettleMs 3000, ChangeMs would be 2000: at 3100 ms with one warning shown, the
            // first missing one is number 1, which came at 2000, so it is 1100 ms late and within
            // bounds.
            const int late = now + StepMs - shown * ChangeMs;
            QVERIFY2(
                late <= AUK_30002::SettleMs,
                qPrintable(QStringLiteral("at %1 ms warning %2 is %3 ms late").arg(now + StepMs).arg(shown).arg(late)));
        }
    }
    QVERIFY(log->clearTable(QStringLiteral("EventLog")));
}

// A synchronisation brings counts and point names page by page: the
// counters follow each page at once, while the log is read again only
// once the settle time after the first page has passed, however many
// pages keep coming.
void tst_HomeScreen::syncPagesReadTheLogOncePerSettleTime()
{
    AUK_30002 home(1, 1);
    QTableWidget *counters = table(home, "countersTableWidget");
    EventLog::EventData warning;
    warning.seqNo = 5;
    warning.eventCat = 6;
    warning.acceptStatus = 3;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&warning, false));
    constexpr int PageMs = 100;
    // Runs for two settle times, so pages go on arriving after the first reading of the log. The
    // fault count rises by one per page, which makes each page's update visible.
    for (int elapsed = 0, faults = 1; elapsed <= 2 * AUK_30002::SettleMs; elapsed += PageMs, ++faults) {
        PanelCounters::instance()->setFaults(faults, 254);
        emit SyncClient::instance()->pointStringUpdated(1);
        // Pads to four decimal digits, so page 12 must show "0012" before the clock moves on.
        QCOMPARE(cell(counters, 0, 1), QStringLiteral("%1").arg(faults, 4, 10, QLatin1Char('0')));
        // Checked before this round's advance. When elapsed reaches SettleMs the clock has already
        // moved that far since the first page at 0, so the log must have been read.
        QCOMPARE(cell(counters, 1, 1), elapsed < AUK_30002::SettleMs ? QString() : QStringLiteral("0001"));
        m_clock.advance(PageMs);
    }
    QVERIFY(EL_EventLogDBbase::instance()->clearTable(QStringLiteral("EventLog")));
}

void tst_HomeScreen::fireTestPointOnBusAddressOne()
{
    TeskGlobalConfig::instance()->setPanelNumber(0);
    // Differs from the address 1 that init() sets, and so from the point's own bus address.
    TeskGlobalConfig::instance()->setRbusAddress(12);
    // A record made with 12 brings the fireTest button. The user2 button needs one made with 13,
    // which buttonsOpenTheirPopups() adds; that test is declared later, and Qt Test runs the slots
    // in that order.
    ScriptedSite::addPoint(0, ChannelAddress(5, 1, 1), ScriptedSite::record(12));
    {
        // The check runs when the point data changes; the next home screen shows its result.
        AUK_30002 earlier(1, 1);
        // Called for their effect on the next screen, which is why the results are dropped.
        earlier.isFireTestPointAvble();
        earlier.isUser2PointAvble();
    }
    logOn(2);
    AUK_30002 home(2, 2);
    // The equals sign ends the object name, so the match does not depend on the button's text,
    // which comes from the point.
    QVERIFY(visibleButtons(home).contains(QStringLiteral("fireTest=")));
    QVERIFY(!visibleButtons(home).contains(QStringLiteral("user2=")));
    QVERIFY(home.findChild<AUK_90002 *>(QStringLiteral("fireTest"))->isEnabled());
}

void tst_HomeScreen::buttonsOpenTheirPopups_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("opened");
    // One button, two targets: below an operator it opens the panel test itself, from an operator
    // up it opens the tasks menu.
    QTest::newRow("nobody's panel test") << 1 << 1 << "panelTest_TasksButton"
                                         << "AUK_40003";
    QTest::newRow("key switch's panel test") << 2 << 2 << "panelTest_TasksButton"
                                             << "AUK_40003";
    QTest::newRow("fire test") << 2 << 2 << "fireTest"
                               << "AUK_40042";
    QTest::newRow("user 2") << 2 << 2 << "user2"
                            << "AUK_40042";
    // Not the name of a button: the test presses the middle soft key of the bar for this row.
    QTest::newRow("evacuate key") << 4 << 11 << "evacuate"
                                  << "AUK_40002";
    QTest::newRow("operator's tasks") << 3 << 3 << "panelTest_TasksButton"
                                      << "AUK_30003";
    QTest::newRow("engineer's tasks") << 4 << 11 << "panelTest_TasksButton"
                                      << "AUK_30003";
}

// Each popup goes on the page stack over the home screen, as the user sees
// it; the self-test starts at once.
void tst_HomeScreen::buttonsOpenTheirPopups()
{
    QFETCH(int, access);
    QFETCH(int, userLevel);
    QFETCH(QString, button);
    QFETCH(QString, opened);
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(0);
    // Evacuate is the only configurable key switched on, since init() turned off the other two,
    // and a lone key sits in the middle of the bar.
    config->setEvacuateEnabled(true);
    const ChannelAddress inputs(5, 1, 1);
    // The channel is set up first, because the two points below are added to it.
    PointCoreConfiguration::instance()->addChannel(0, inputs, 2);
    // The point made with 12 serves the fire test button, the one with 13 the user 2 button.
    PointCoreConfiguration::instance()->addPoint(0, inputs, ScriptedSite::record(12));
    PointCoreConfiguration::instance()->addPoint(0, inputs, ScriptedSite::record(13));
    {
        // The check runs when the point data changes; the next home screen shows its result.
        AUK_30002 earlier(1, 1);
        earlier.isFireTestPointAvble();
        earlier.isUser2PointAvble();
    }
    logOn(access);
    PageStack *stack = PageStack::instance();
    stack->show();
    QVERIFY(stack->push(new AUK_90001A));
    auto *home = new AUK_30002(access, userLevel);
    QVERIFY(stack->push(home));
    QString pointText;
    if (button == QLatin1String("evacuate")) {
        auto *bar = home->findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
        // The press would prove nothing on a key that is hidden or disabled, so both are checked
        // first.
        QVERIFY(bar->middleButtonVisible() && bar->middleButtonEnabled());
        pressMiddleKey(bar);
    } else {
        auto *pressed = home->findChild<AUK_90002 *>(button);
        QVERIFY(pressed->isVisible());
        // Kept for the comparison with the notice's title below.
        pointText = pressed->text();
        QTest::mouseClick(pressed, Qt::LeftButton);
    }
    const QString top = stack->pageNames().last();
    // If the home screen is still on top, nothing has opened; the empty text then makes the
    // failure say so.
    QCOMPARE(top == QLatin1String("AUK_30002") ? QString() : top, opened);
    if (opened == QLatin1String("AUK_40042")) {
        // The notice names the point the button names.
        const auto popups = stack->findChildren<BasePopup *>(QStringLiteral("AUK_40042"));
        // Exactly one notice: a click that opened two would otherwise go unnoticed.
        QCOMPARE(popups.size(), 1);
        QCOMPARE(popups.first()->title(), pointText);
    }
    if (opened == QLatin1String("AUK_40003")) {
        // Started: its display test is under way.
        const auto *status = stack->findChild<QLabel *>(QStringLiteral("testDisplayStatus"));
        QCOMPARE(status->text(), QStringLiteral("In progress"));
    }
    PageStack::destroyInstance();
}

void tst_HomeScreen::linkChangeKeepsTheLevelsButtons()
{
    logOn(4);
    EnglishTexts english;
    AUK_30002 home(4, 11);
    const QString before = visibleButtons(home);
    emit m_link.updateEnetConnectedToPanel(false);
    // Lets the screen take in the lost link before it comes back; without this, work queued by the
    // two changes could be handled together.
    settleQueuedEvents();
    emit m_link.updateEnetConnectedToPanel(true);
    settleQueuedEvents();
    QCOMPARE(visibleButtons(home), before);
    // Keeps the comparison above from passing on two lists that both lack the engineer's button.
    QVERIFY(before.contains(QStringLiteral("dayNight_ConfigureButton")));
}

// Link 1 follows the system status button, link 2 the logs button; a link
// above the log-on adds nothing.
void tst_HomeScreen::customLinkButtons()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setCustomLink1(10);
    config->setCustomLink2(23);
    logOn(3);
    AUK_30002 home(3, 3);
    QStringList order;
    // Finds hidden buttons as well; they are filtered out below, where the names are collected.
    QList<AUK_90002 *> buttons = home.findChildren<AUK_90002 *>();
    std::sort(buttons.begin(), buttons.end(), [](const AUK_90002 *a, const AUK_90002 *b) {
        // Sorts by row first and then by column, which is reading order: top to bottom, left to
        // right.
        return qMakePair(a->y(), a->x()) < qMakePair(b->y(), b->x());
    });
    for (const AUK_90002 *button : buttons) {
        if (button->isVisibleTo(&home))
            order << (isLink(button) ? button->property("value").toString() : button->objectName());
    }
    // The fire-test and user-2 buttons follow when an earlier test left their points available.
    const QString shown = order.join(QLatin1Char(','));
    QVERIFY2(shown.startsWith(QStringLiteral("panelTest_TasksButton,systemStatusButton,10,logsMenuButton,23")),
             qPrintable(shown));
    // Link 57 needs more than an operator's log-on, and 0 means no link, so neither may add a
    // button.
    config->setCustomLink1(57);
    config->setCustomLink2(0);
    AUK_30002 withoutLinks(3, 3);
    // Not filtered by visibility: the link button must not have been made at all, rather than made
    // and hidden.
    const auto buttons57 = withoutLinks.findChildren<AUK_90002 *>();
    QVERIFY(std::none_of(buttons57.cbegin(), buttons57.cend(), isLink));
    config->setCustomLink1(0);
}

void tst_HomeScreen::startupLogOn_data()
{
    QTest::addColumn<bool>("master");
    QTest::addColumn<QString>("top");
    QTest::newRow("network master") << true << "AUK_40001";
    QTest::newRow("not the master") << false << "AUK_30002";
}

// When the panel is ready for a log-on the network master asks for one at
// once, without Cancel; the log-on then leads to the panel update screen
// until the link reconnects.
void tst_HomeScreen::startupLogOn()
{
    QFETCH(bool, master);
    QFETCH(QString, top);
    ScriptedSite::setValue(EngineBucket, QStringLiteral("mstrstat"),
                           master ? QStringLiteral("1") : QStringLiteral("0"));
    PageStack *stack = PageStack::instance();
    QVERIFY(stack->push(new AUK_90001A));
    QVERIFY(stack->push(new AUK_30002(1, 1)));
    emit SyncClient::instance()->panelReadyForAuthentication();
    QCOMPARE(stack->pageNames().constLast(), top);
    if (master)
        QVERIFY(!stack->findChild<BasePopup *>(QStringLiteral("AUK_40001"))->rightButtonVisible());
    // Set up after the log-on was asked for, so it records only what the log-on itself sends.
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // Stands in for a completed log-on; no name or code is entered in the popup.
    emit Security::instance()->loginNotify();
    // The update screen under its wait, and the site list asked for.
    QCOMPARE(stack->containsPage(QStringLiteral("AUK_30052")), master);
    QCOMPARE(stack->isTopPage(QStringLiteral("AUK_40031")), master);
    // The master sends one packet after the log-on and any other panel none. The payload is read
    // only for the master, because first() needs a list that is not empty.
    QCOMPARE(lkSpeakSent(sent).size(), master ? 1 : 0);
    if (master)
        QCOMPARE(lkSpeakPayload(lkSpeakSent(sent).first()).toHex(' '), QByteArray("02 00 00"));
    // Takes away the update screen and its wait, so the second half starts from the home screen.
    stack->popNonMatching(QStringLiteral("AUK_30002"));
    sent.clear();
    // From here on a log-on is an ordinary one: it must neither open the update screen nor send a
    // packet, for the master just as for the others.
    emit SyncClient::instance()->reconnected();
    emit Security::instance()->loginNotify();
    QVERIFY(!stack->containsPage(QStringLiteral("AUK_30052")));
    QCOMPARE(lkSpeakSent(sent).size(), 0);
    PageStack::destroyInstance();
}

void tst_HomeScreen::screenshots()
{
    EnglishTexts english;
    // Seven faults stand, so the engine shows the fault banner.
    const BannerShown banner(TC::BANNER_FAULT);
    PanelCounters::instance()->setFaults(7, 254);
    // On the full screen these three flags fill message rows 0, 3 and 1, so the picture has both
    // written and empty rows.
    ScriptedSite::setValue(EngineBucket, QStringLiteral("sndrsslncd"), QStringLiteral("1"));
    ScriptedSite::setValue(EngineBucket, QStringLiteral("keySfDrOpn"), QStringLiteral("1"));
    ScriptedSite::setValue(EngineBucket, QStringLiteral("protnoff"), QStringLiteral("1"));
    TeskGlobalConfig::instance()->setSoundersOnOffEnabled(true);
    TeskGlobalConfig::instance()->setAlarmAckEnabled(true);
    struct Shot
    {
        int access;
        int userLevel;
        int guiMode;
        const char *name;
    };
    // The engineer's picture is taken with a session at access level 3; only the constructor's
    // user level of 11 makes the difference from the operator's.
    for (const Shot &shot :
         {Shot{1, 1, 0, "AUK_30002_level1"}, Shot{3, 3, 0, "AUK_30002_level3"}, Shot{3, 11, 0, "AUK_30002_engineer"},
          Shot{1, 0, 2, "AUK_30002_reduced"}}) {
        setGuiMode(shot.guiMode);
        logOn(shot.access);
        // Owned inside the loop, so one screen is gone before the next mode and log-on are set.
        std::unique_ptr<AUK_30002> home(shot.guiMode > 1 ? new AUK_30002 : new AUK_30002(shot.access, shot.userLevel));
        home->show();
        // The counts from the log arrive in later turns; without this wait the picture could be
        // taken before they are in.
        settleQueuedEvents();
        const QImage image = WidgetShot::grab(home.get());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(home.get(), QLatin1String(shot.name)));
        QCOMPARE(WidgetShot::textProblems(home.get()), QString());
    }
}

void tst_HomeScreen::outstandingEventScreenshots_data()
{
    QTest::addColumn<int>("category");
    // Used here as the key that ties the event to its name: the test stores eventName under this
    // code.
    QTest::addColumn<int>("eventCode");
    QTest::addColumn<QString>("eventName");
    QTest::addColumn<QString>("zoneName");
    QTest::addColumn<QString>("pointName");
    QTest::addColumn<QString>("shot");
    QTest::newRow("fire") << int(EventLog::CategoryFire) << 200 << "Fire"
                          << "Loading bay" << "Loading bay smoke 1" << "AUK_30002_fire";
    QTest::newRow("fault") << int(EventLog::CategoryFault) << 100 << "Device missing"
                           << "Ground floor east" << "Kitchen heat detector" << "AUK_30002_fault";
    // Names as long as a site writes them take more than a line each.
    QTest::newRow("fire, long names") << int(EventLog::CategoryFire) << 200 << "Fire"
                                      << "Ground floor east wing corridor"
                                      << "Loading bay north smoke detector 12" << "AUK_30002_fire_longnames";
}

// The information text names the oldest outstanding event in four lines:
// its address, zone, point and event. Names too long for their line are cut
// short with "…", each to a line of its own, so that the address and the
// event's name stay in the box.
void tst_HomeScreen::outstandingEventScreenshots()
{
    QFETCH(int, category);
    QFETCH(int, eventCode);
    QFETCH(QString, eventName);
    QFETCH(QString, zoneName);
    QFETCH(QString, pointName);
    QFETCH(QString, shot);
    EnglishTexts english;
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    constexpr quint8 Zone = 13;
    constexpr quint8 Point = 1;
    // The key holds a leading 1, the zone and the language, so zone 13 is stored under "1|13|"
    // followed by the language number. The event name's key has just the code and the language.
    ScriptedSite::setValue(ZoneNamesBucket, QStringLiteral("1|%1|%2").arg(Zone).arg(language), zoneName);
    ScriptedSite::setValue(EventNamesBucket, QStringLiteral("%1|%2").arg(eventCode).arg(language), eventName);
    EventLog::EventData event = EventFixtures::makeEvent(1, quint8(category), 1, Zone, Point);
    // makeEvent() is not given a code, so it is set here to match the key of the name stored
    // above.
    event.eventCode = quint16(eventCode);
    // The address is taken from the event's own fields, so the screen finds the name under exactly
    // the address it looks up.
    PointTextCache::instance()->updatePointText(1, ChannelAddress(event.channel, event.channelAddr, event.pointCat),
                                                event.pointNum, pointName, language);
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&event, true));
    AUK_30002 home(1, 1);
    home.show();
    settleQueuedEvents();
    const auto *pane = home.findChild<AUK_90004 *>(QStringLiteral("eventsSummary"));
    // The pane keeps the whole text, while its label holds what fits; the checks below compare the
    // two line by line.
    const QStringList given = pane->text().split(QLatin1Char('\n'));
    QCOMPARE(given.mid(1), (QStringList{zoneName, pointName, eventName}));
    const auto *label = pane->findChild<QLabel *>(QStringLiteral("labelText"));
    const QStringList shown = label->text().split(QLatin1Char('\n'));
    QCOMPARE(shown.size(), 4);
    // The first and the last line, address and event name, must be whole even when the lines
    // between them are cut.
    QCOMPARE(shown.first(), given.first());
    QCOMPARE(shown.last(), eventName);
    for (int line : {1, 2}) {
        const QString whole = given.at(line);
        const QString seen = shown.at(line);
        // A cut line must end in the ellipsis (U+2026) and otherwise be the start of the whole:
        // "Loading bay nor…" without its last character begins "Loading bay north smoke detector
        // 12".
        QVERIFY2(seen == whole || (seen.endsWith(QChar(0x2026)) && whole.startsWith(seen.chopped(1))),
                 qPrintable(seen));
    }
    // Cut short is the one fault the check may find, and only when a name was.
    const QString cut = label->text() == pane->text()
                            ? QString()
                            : QStringLiteral("AUK_30002/eventsSummary/labelText: \"%1\" is cut short").arg(label->text());
    const QString problems = WidgetShot::saveForReview(&home, shot);
    // An exact match of the report: an expected cut must be found, and nothing else may be
    // reported beside it.
    QCOMPARE(WidgetShot::textProblems(&home), cut);
    if (cut.isEmpty())
        VERIFY_TEXTS_FIT(problems);
}

// The two countdown popups as the standby countdown shows them, and the home
// screen with two custom links.
void tst_HomeScreen::countdownScreenshots()
{
    EnglishTexts english;
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // The same two links as in customLinkButtons(), both of which an operator gets to see.
    config->setCustomLink1(10);
    config->setCustomLink2(23);
    logOn(3);
    PageStack *stack = PageStack::instance();
    stack->show();
    QVERIFY(stack->push(new AUK_90001A));
    QVERIFY(stack->push(new AUK_30002(3, 3)));
    settleQueuedEvents();
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(stack, QStringLiteral("AUK_30002_customlinks")));
    QCOMPARE(WidgetShot::textProblems(stack), QString());
    auto *fireReset = new AUK_40026(0, nullptr);
    // Set before the push, so the popup already has its number when it first shows.
    fireReset->showTimeLeft(28);
    QVERIFY(stack->push(fireReset));
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(stack, QStringLiteral("AUK_40026_over_home")));
    QCOMPARE(WidgetShot::textProblems(stack), QString());
    auto *initialisation = new AUK_40047(1, nullptr);
    initialisation->setCountdown(117);
    // The fire reset popup is not popped first, so this one goes on the stack above it.
    QVERIFY(stack->push(initialisation));
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(stack, QStringLiteral("AUK_40047_over_home")));
    QCOMPARE(WidgetShot::textProblems(stack), QString());
    // init() does not reset the links, so they are put back here for any test that follows.
    config->setCustomLink1(0);
    config->setCustomLink2(0);
    PageStack::destroyInstance();
}

QTEST_MAIN(tst_HomeScreen)
#include "tst_homescreen.moc"
