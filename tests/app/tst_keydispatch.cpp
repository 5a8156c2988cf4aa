/*
 * Emits the front panel's key signals and checks which screens, page-stack moves and buzzer calls
 * the key handling asks for. A press travels from the shared DB_TESK_FP_Interface through the
 * connections made in initTestCase to InputSignaller, which calls the environment installed in
 * init: FakeEngine keeps a stack of page names and logs requests, while FakeBus counts buzzer
 * requests arriving through Rbus. The situation of a case comes partly from fields of the fake
 * engine and partly from scripted site values, the global configuration and the investigate delay
 * timer. These outlive a single case, so init puts them back before each data row, and cleanup
 * detaches both fakes afterwards.
 */
#include "../pointmodels/ScriptedSite.h"
#include "MessageCapture.h"
#include "app/FrontPanelKeys.h"
#include "core/BucketKeys.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/GlobalShortcuts.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/KeyDispatchEnvironment.h"
#include "frontpanel/Rbus.h"
#include "frontpanel/RbusEnvironment.h"
#include "link/InvestigateDelayTimer.h"

#include <QSignalSpy>
#include <QtTest>

using namespace GUICONSTS;

namespace {

// The bucket that holds the master status and the two sounder values the cases set. The template
// ID is not kept here: it is written to bucket 41.
constexpr int EngineBucket = 0;

// The engine as the keys see it, with a page stack of names.
class FakeEngine final : public KeyDispatchEnvironment
{
public:
    // The queries down to hasPermission answer straight from public fields, so a case sets up its
    // situation by assigning them before the press.
    int guiMode() const override { return gui; }
    int rbusMode() const override { return rbus; }
    bool isE30Connected() const override { return e30; }
    bool isDisconnected() const override { return disconnected; }
    bool isFireActive() const override { return fire; }
    int accessLevel() const override { return access; }
    // A higher permission includes the lower ones: with permission 2 a request for level 2 passes,
    // with permission 1 it fails. This is separate from the access level, which has its own field.
    bool hasPermission(int level) const override { return permission >= level; }
    // constLast needs a list that is not empty. The list starts with two pages and pop never takes
    // the last one, which keeps this valid.
    bool isMainScreenOnTop() const override { return pages.constLast() == QLatin1String("AUK_30002"); }
    // A page named with " held" may only be closed by its own keys.
    bool isTopPageHeldOpen() const override { return pages.constLast().endsWith(QLatin1String(" held")); }
    QStringList pageNames() const override { return pages; }
    // Rebuilds the stack as the two base pages, whatever was open, so pages a case pushed are gone
    // once a key has gone home.
    void showMainScreen() override
    {
        calls << QStringLiteral("home");
        pages = QStringList{QStringLiteral("AUK_30001"), QStringLiteral("AUK_30002")};
    }
    // Logs the requested count but removes one page at most. The log is therefore what proves the
    // count; the stack alone would not show a wrong one.
    void pop(int count) override
    {
        calls << QStringLiteral("pop %1").arg(count);
        // The bottom page stays, because the queries above read the last entry without checking
        // for an empty list.
        if (pages.size() > 1)
            pages.removeLast();
    }
    // Removes pages from the top until screenName is on top. The name must already be in the
    // stack, since the loop has no other end; the back key case without AUK_30061 expects a plain
    // pop instead of this call.
    void popNonMatching(const QString &screenName) override
    {
        calls << QStringLiteral("back to ") + screenName;
        while (pages.constLast() != screenName)
            pages.removeLast();
    }
    void disableBuzzer() override { calls << QStringLiteral("buzzer off"); }
    void setBuzzerOverride() override { calls << QStringLiteral("override"); }
    void showConfirmation(Confirmation confirmation) override
    {
        // Indexed by the enum value, so the order must follow Confirmation: value 0 logs
        // "AUK_40030 kind 9", value 1 "AUK_40039" and value 2 "AUK_40030 kind 8". A reordered enum
        // would make the cases compare against the wrong names.
        const char *const names[] = {"AUK_40030 kind 9", "AUK_40039", "AUK_40030 kind 8"};
        shown << QLatin1String(names[confirmation]);
    }
    // Like the other show methods, this only logs the name and leaves the page stack alone. A case
    // that needs a screen to be open already has to push its name onto pages itself.
    void showActionPopup(int kind) override { shown << QStringLiteral("AUK_40061 kind %1").arg(kind); }
    void showLogOn() override { shown << QStringLiteral("AUK_40001"); }
    void showFiresScreen() override { shown << QStringLiteral("AUK_30085"); }
    void showEventsSummary(EventsSummary summary) override
    {
        // Indexed by the enum value as well, with seven entries for values 0 to 6. The two
        // signalling summaries and the two protection summaries have entries of their own, so a
        // case can tell which variant was asked for.
        const char *const names[] = {"AUK_30074",   "AUK_30075", "AUK_30076",         "AUK_30077",
                                     "AUK_30077_F", "AUK_30078", "AUK_30078 controls"};
        shown << QLatin1String(names[summary]);
    }
    void showHelpMenu() override { shown << QStringLiteral("AUK_30079"); }
    void showServiceMenu() override { shown << QStringLiteral("AUK_30111"); }
    void showBuzzerOverride() override { shown << QStringLiteral("AUK_40007 kind 11"); }

    // These defaults describe a connected panel that is neither a repeater nor on E30, with access
    // level 3, no permission and no fire. Each case changes only what it is about.
    int gui = 0;
    int rbus = 0;
    bool e30 = false;
    bool disconnected = false;
    bool fire = false;
    int access = 3;
    int permission = 0;
    QStringList pages{QStringLiteral("AUK_30001"), QStringLiteral("AUK_30002")};
    // Actions on the stack and the buzzer go to calls, opened screens to shown. Each list keeps
    // its own order, but the order between the two is not recorded.
    QStringList calls;
    QStringList shown;
};

// The bus driver's view of a repeater: it reports the silence key's press.
class FakeBus final : public RbusEnvironment
{
public:
    // Fixed at 2, independent of the gui field in FakeEngine. A case on a repeater still has to
    // set that field, since the two fakes answer different callers.
    int guiMode() const override { return 2; }
    int rbusMode() const override { return 0; }
    bool isRbusConnected() const override { return false; }
    bool isE30Connected() const override { return false; }
    void disableBuzzer() override { ++silenced; }

    // Kept apart from the "buzzer off" entries of FakeEngine, so silenceBuzzer can tell a press
    // passed on to the bus from a buzzer switched off locally.
    int silenced = 0;
};

// The shared interface whose signals stand for the physical keys. Emitting one of them takes the
// place of a real press.
DB_TESK_FP_Interface *keys()
{
    return DB_TESK_FP_Interface::instance();
}

// Each press handled whole, as when the presses come apart.
void press(void (DB_TESK_FP_Interface::*key)(), int times = 1)
{
    // The events are processed inside the loop, so each press is finished before the next is
    // emitted. Processing them once after the loop would leave the presses queued together, and a
    // burst of summary keys is then handled as one, which is what queuedSummaryPresses checks.
    for (int i = 0; i < times; ++i) {
        emit(keys()->*key)();
        QCoreApplication::processEvents();
    }
}

// Takes the first argument of each recorded signal, in the order of emission. Comparing the whole
// list catches missing, extra and swapped key reports at once.
QVector<int> keyTypes(const QSignalSpy &spy)
{
    QVector<int> values;
    for (const QList<QVariant> &arguments : spy)
        values << arguments.at(0).toInt();
    return values;
}

} // namespace

class TestKeyDispatch final : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once, and init and cleanup around each data row, not just around
    // each test function. A row can therefore rely on a fresh start.
    void initTestCase();
    void init();
    void cleanup();

    void homeAndBack_data();
    void homeAndBack();
    void disabledKeys_stillCountAndSilence();
    void silenceBuzzer_data();
    void silenceBuzzer();
    void shortcuts_data();
    void shortcuts();
    void fireReset_data();
    void fireReset();
    void silenceSounders_data();
    void silenceSounders();
    void summaryKeys_data();
    void summaryKeys();
    void queuedSummaryPresses_data();
    void queuedSummaryPresses();
    void scandinavianKey();
    void confirmations();
    void helpKey_data();
    void helpKey();

private:
    // The environments are handed out as plain pointers to these members. Resetting them by
    // assignment keeps their addresses the same for the whole run.
    FakeEngine m_engine;
    FakeBus m_bus;
};

void TestKeyDispatch::initTestCase()
{
    ScriptedSite::reset();
    // Wired once for the whole run, because both ends are shared instances that stay alive between
    // cases.
    FrontPanelKeys::connectFrontPanelKeys(keys(), InputSignaller::instance());
}

void TestKeyDispatch::init()
{
    // Two home presses end any sequence a case left half matched.
    InputSignaller::setEnvironment(nullptr);
    // Done while no environment is set, so these presses cannot reach the fake engine or leave
    // entries in its logs.
    press(&DB_TESK_FP_Interface::homePressed, 2);
    // Checks that the presses worked: a shortcut left at a position above 0 could complete early
    // in the next case. A failed comparison here leaves init, and Qt Test then skips the test
    // function for that row.
    for (const KeySequenceShortcut &shortcut : GlobalShortcuts::instance()->shortcuts())
        QCOMPARE(int(shortcut.position), 0);
    m_engine = FakeEngine();
    InputSignaller::setEnvironment(&m_engine);
    // disabledKeys_stillCountAndSilence turns the keys off, and without this line they would stay
    // off for the cases after it.
    InputSignaller::setKeysEnabled(true);
    m_bus = FakeBus();
    Rbus::instance()->setEnvironment(&m_bus);
    // The cases set these values to "1" and never set them back, so a master or sounding row would
    // otherwise change the result of the rows after it.
    for (const char *key : {BucketKeys::mstrstat, BucketKeys::sndrsact, BucketKeys::sndrsslncd})
        ScriptedSite::setValue(EngineBucket, QLatin1String(key), QStringLiteral("0"));
    ScriptedSite::setValueAndNotify(41, QStringLiteral("tmplateID"), QStringLiteral("0"));
    TeskGlobalConfig::instance()->setLogicalAddr(false);
    // A fireReset row starts the countdown, which would still allow a reset in later rows that
    // expect none.
    InvestigateDelayTimer::instance()->stopCountdown();
}

void TestKeyDispatch::cleanup()
{
    // Qt Test calls cleanup even when the test function has failed, so no fake stays installed
    // between rows.
    InputSignaller::setEnvironment(nullptr);
    Rbus::instance()->setEnvironment(nullptr);
}

void TestKeyDispatch::homeAndBack_data()
{
    // Columns: the stack before the press, whether the key is home or back, the logged calls, and
    // the stack afterwards.
    QTest::addColumn<QStringList>("pages");
    QTest::addColumn<bool>("home");
    QTest::addColumn<QStringList>("calls");
    QTest::addColumn<QStringList>("after");
    const QStringList base{"AUK_30001", "AUK_30002"};
    QTest::newRow("back on the home screen pops nothing") << base << false << QStringList() << base;
    QTest::newRow("back pops one") << base + QStringList{"AUK_30110"} << false << QStringList{"pop 1"} << base;
    // The stack above the base is 30061, 30062, 30065. Going back to AUK_30061 drops 30065 and
    // 30062, two pages for one press, where a plain pop would stop at 30062.
    QTest::newRow("back from the walk-test summary to its menu")
        << base + QStringList{"AUK_30061", "AUK_30062", "AUK_30065"} << false << QStringList{"back to AUK_30061"}
        << base + QStringList{"AUK_30061"};
    // With AUK_30061 nowhere in the stack there is no page to go back to, so the key falls back to
    // closing one page.
    QTest::newRow("walk-test summary without its menu")
        << base + QStringList{"AUK_30065"} << false << QStringList{"pop 1"} << base;
    QTest::newRow("back leaves the task progress alone")
        << base + QStringList{"AUK_40008"} << false << QStringList() << base + QStringList{"AUK_40008"};
    QTest::newRow("home") << base + QStringList{"AUK_30110"} << true << QStringList{"home"} << base;
    // The suffix " held" makes isTopPageHeldOpen true. Neither back nor home may then log a call
    // or change the stack; the last row uses the same page without the suffix and it closes as
    // usual.
    QTest::newRow("back leaves a page held open alone")
        << base + QStringList{"AUK_40034 held"} << false << QStringList() << base + QStringList{"AUK_40034 held"};
    QTest::newRow("home leaves a page held open alone")
        << base + QStringList{"AUK_40034 held"} << true << QStringList() << base + QStringList{"AUK_40034 held"};
    QTest::newRow("back pops the page once it lets go")
        << base + QStringList{"AUK_40034"} << false << QStringList{"pop 1"} << base;
}

void TestKeyDispatch::homeAndBack()
{
    QFETCH(QStringList, pages);
    QFETCH(bool, home);
    QFETCH(QStringList, calls);
    QFETCH(QStringList, after);
    m_engine.pages = pages;
    // Created after init has run, so the two home presses made there are not counted.
    QSignalSpy pressed(InputSignaller::instance(), &InputSignaller::keyPressed);
    press(home ? &DB_TESK_FP_Interface::homePressed : &DB_TESK_FP_Interface::backPressed);
    QCOMPARE(m_engine.calls, calls);
    QCOMPARE(m_engine.pages, after);
    // Holds for the rows where the key does nothing too: the press is reported even when the page
    // on top refuses to close.
    QCOMPARE(keyTypes(pressed), QVector<int>{home ? HOME_KEY : BACK_KEY});
}

void TestKeyDispatch::disabledKeys_stillCountAndSilence()
{
    m_engine.pages << QStringLiteral("AUK_30110");
    // While connected, the silence key would make no buzzer call, so the link must be down for the
    // "buzzer off" expected below.
    m_engine.disconnected = true;
    InputSignaller::setKeysEnabled(false);
    QSignalSpy pressed(InputSignaller::instance(), &InputSignaller::keyPressed);
    QSignalSpy input(InputSignaller::instance(), &InputSignaller::userInputReceived);
    press(&DB_TESK_FP_Interface::backPressed);
    press(&DB_TESK_FP_Interface::homePressed);
    press(&DB_TESK_FP_Interface::resetPressed);
    press(&DB_TESK_FP_Interface::generalPressed);
    press(&DB_TESK_FP_Interface::scandinavianPressed);
    press(&DB_TESK_FP_Interface::helpPressed);
    press(&DB_TESK_FP_Interface::silencePressed);
    // Seven keys are pressed but three are reported. Reset, general, scandinavian and help send no
    // keyPressed while the keys are disabled.
    QCOMPARE(keyTypes(pressed), QVector<int>({BACK_KEY, HOME_KEY, SILENCE_BUZZER_KEY}));
    QCOMPARE(m_engine.calls, QStringList{"buzzer off"});
    // None of the seven presses counts as user input, not even the silence key, which still did
    // its work.
    QCOMPARE(input.size(), 0);
    QVERIFY(m_engine.shown.isEmpty());
    // A touch is user input, keys enabled or not.
    emit keys()->touchscreenPressed();
    QCOMPARE(input.size(), 1);
}

void TestKeyDispatch::silenceBuzzer_data()
{
    // buzzerOff expects the call on the engine, onBus the call through Rbus. No row expects both,
    // and the connected row expects neither.
    QTest::addColumn<int>("gui");
    QTest::addColumn<bool>("e30");
    QTest::addColumn<bool>("disconnected");
    QTest::addColumn<bool>("buzzerOff");
    QTest::addColumn<bool>("onBus");
    QTest::newRow("connected") << 0 << false << false << false << false;
    QTest::newRow("disconnected") << 0 << false << true << true << false;
    QTest::newRow("E30") << 1 << true << false << true << false;
    QTest::newRow("repeater presses the bus key") << 2 << false << false << false << true;
    // E30 decides before the repeater mode does: gui 3 with E30 switches the buzzer off locally,
    // while gui 2 without E30 goes over the bus.
    QTest::newRow("repeater on E30") << 3 << true << false << true << false;
}

void TestKeyDispatch::silenceBuzzer()
{
    QFETCH(int, gui);
    QFETCH(bool, e30);
    QFETCH(bool, disconnected);
    QFETCH(bool, buzzerOff);
    QFETCH(bool, onBus);
    m_engine.gui = gui;
    m_engine.e30 = e30;
    m_engine.disconnected = disconnected;
    QSignalSpy pressed(InputSignaller::instance(), &InputSignaller::keyPressed);
    press(&DB_TESK_FP_Interface::silencePressed);
    QCOMPARE(m_engine.calls, buzzerOff ? QStringList{"buzzer off"} : QStringList());
    QCOMPARE(m_bus.silenced, onBus ? 1 : 0);
    // The key is reported in each row, including the connected one where the buzzer is left alone.
    QCOMPARE(keyTypes(pressed), QVector<int>{SILENCE_BUZZER_KEY});
}

void TestKeyDispatch::shortcuts_data()
{
    // In a sequence b is back, h is home and anything else, written as s, is the silence key.
    QTest::addColumn<QString>("sequence");
    QTest::addColumn<bool>("disconnected");
    QTest::addColumn<int>("permission");
    QTest::addColumn<QString>("shown");
    QTest::newRow("service menu while disconnected") << "bbhh" << true << 0 << "AUK_30111";
    QTest::newRow("service menu needs the link down") << "bbhh" << false << 0 << "";
    // The third b does not fit the expected h, so the match falls back to the start without
    // counting that b as a new first key. The two h that remain match nothing.
    QTest::newRow("a mismatch is not a first key") << "bbbhh" << true << 0 << "";
    // b matches, h breaks the sequence, and the following b, b, h, h run through from the start.
    QTest::newRow("start over after a mismatch") << "bhbbhh" << true << 0 << "AUK_30111";
    QTest::newRow("buzzer override with permission 2") << "ssss" << false << 2 << "AUK_40007 kind 11";
    QTest::newRow("buzzer override needs permission 2") << "ssss" << false << 1 << "";
    // The h in fourth place drops the three matched silences. The extra silence pressed at the end
    // of the test is then a first key, not the missing fourth.
    QTest::newRow("three silences are not four") << "sssh" << false << 2 << "";
}

void TestKeyDispatch::shortcuts()
{
    QFETCH(QString, sequence);
    QFETCH(bool, disconnected);
    QFETCH(int, permission);
    QFETCH(QString, shown);
    m_engine.disconnected = disconnected;
    m_engine.permission = permission;
    for (QChar key : sequence) {
        press(key == QLatin1Char('b')   ? &DB_TESK_FP_Interface::backPressed
              : key == QLatin1Char('h') ? &DB_TESK_FP_Interface::homePressed
                                        : &DB_TESK_FP_Interface::silencePressed);
    }
    // Only shown is compared. The keys also do their ordinary work during a sequence, so calls may
    // hold entries such as "home".
    QCOMPARE(m_engine.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
    // A fifth silence starts a new sequence.
    m_engine.shown.clear();
    press(&DB_TESK_FP_Interface::silencePressed);
    QVERIFY(m_engine.shown.isEmpty());
}

void TestKeyDispatch::fireReset_data()
{
    // situation is a set of words that fireReset looks for, and an empty one leaves the defaults.
    // An empty shown means that nothing may open.
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("shown");
    QTest::newRow("operator") << 3 << ""
                              << "AUK_40030 kind 8";
    QTest::newRow("below access level 2") << 1 << ""
                                          << "AUK_40001";
    // The log-on screen is already in the stack, so a second press must not open another one over
    // it.
    QTest::newRow("below access level 2, log-on open") << 1 << "logging on"
                                                       << "";
    QTest::newRow("key switch") << 2 << ""
                                << "AUK_40030 kind 8";
    QTest::newRow("repeater") << 3 << "repeater"
                              << "";
    QTest::newRow("network master") << 3 << "master"
                                    << "";
    // The confirmation lies under AUK_30110, so this row proves that the whole stack is searched
    // and not just its top.
    QTest::newRow("confirmation stacked") << 3 << "stacked"
                                          << "";
    // Sounders active during a fire block the reset. Each of the next three rows adds one
    // condition that lifts the block: a running investigate delay, logical addressing, or sounders
    // already silenced.
    QTest::newRow("sounders sounding in a fire") << 3 << "sounding"
                                                 << "";
    QTest::newRow("sounding, investigate delay") << 3 << "sounding delay"
                                                 << "AUK_40030 kind 8";
    QTest::newRow("sounding, logical addressing") << 3 << "sounding logical"
                                                  << "AUK_40030 kind 8";
    QTest::newRow("sounding but silenced") << 3 << "sounding silenced"
                                           << "AUK_40030 kind 8";
    // Access level 1 would lead to the log-on screen on a normal panel; on E30 the popup comes up
    // without it. Its kind depends on the bus: 1 when monitored, 3 when not.
    QTest::newRow("E30, monitored bus") << 1 << "e30 monitored"
                                        << "AUK_40061 kind 1";
    QTest::newRow("E30, unmonitored bus") << 1 << "e30"
                                          << "AUK_40061 kind 3";
}

void TestKeyDispatch::fireReset()
{
    QFETCH(int, access);
    QFETCH(QString, situation);
    QFETCH(QString, shown);
    m_engine.access = access;
    // The words are matched as substrings, so one situation can combine several: "sounding
    // silenced" sets the fire, the active sounders and the silenced flag. A new word must not
    // contain an existing one by accident.
    m_engine.gui = situation.contains(QLatin1String("repeater")) ? 2 : 0;
    m_engine.e30 = situation.contains(QLatin1String("e30"));
    m_engine.rbus = situation.contains(QLatin1String("monitored")) ? 1 : 0;
    if (situation.contains(QLatin1String("stacked")))
        m_engine.pages << QStringLiteral("AUK_40030") << QStringLiteral("AUK_30110");
    if (situation.contains(QLatin1String("logging on")))
        m_engine.pages << QStringLiteral("AUK_40001");
    if (situation.contains(QLatin1String("master")))
        ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::mstrstat), QStringLiteral("1"));
    if (situation.contains(QLatin1String("sounding"))) {
        m_engine.fire = true;
        ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::sndrsact), QStringLiteral("1"));
    }
    if (situation.contains(QLatin1String("silenced")))
        ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::sndrsslncd), QStringLiteral("1"));
    if (situation.contains(QLatin1String("delay")))
        InvestigateDelayTimer::instance()->startDelay(60, 1);
    // Written for each row, so it is turned off again for situations without the word.
    TeskGlobalConfig::instance()->setLogicalAddr(situation.contains(QLatin1String("logical")));
    press(&DB_TESK_FP_Interface::resetPressed);
    QCOMPARE(m_engine.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
    // Reset only opens something for the user to answer. It must not close pages or touch the
    // buzzer by itself.
    QVERIFY(m_engine.calls.isEmpty());
}

void TestKeyDispatch::silenceSounders_data()
{
    QTest::addColumn<int>("access");
    QTest::addColumn<QString>("situation");
    QTest::addColumn<QString>("shown");
    QTest::newRow("silence") << 2 << ""
                             << "AUK_40030 kind 9";
    // The same key does the opposite once the sounders are silenced: it offers AUK_40039 instead
    // of "AUK_40030 kind 9".
    QTest::newRow("resound") << 2 << "silenced"
                             << "AUK_40039";
    QTest::newRow("not logged on") << 1 << ""
                                   << "AUK_40001";
    QTest::newRow("not logged on, log-on open") << 1 << "logging on"
                                                << "";
    // With template ID 1 the confirmation opens at access level 1, where the row before the last
    // one led to the log-on screen.
    QTest::newRow("not logged on, template 1") << 1 << "template"
                                               << "AUK_40030 kind 9";
    QTest::newRow("network master") << 3 << "master"
                                    << "";
    // The monitored popup is kind 2 here and kind 1 for reset, while the unmonitored one is kind 3
    // for both keys.
    QTest::newRow("E30, monitored bus") << 1 << "e30 monitored"
                                        << "AUK_40061 kind 2";
    QTest::newRow("E30, unmonitored bus") << 3 << "e30"
                                          << "AUK_40061 kind 3";
    QTest::newRow("repeater") << 3 << "repeater"
                              << "";
}

void TestKeyDispatch::silenceSounders()
{
    QFETCH(int, access);
    QFETCH(QString, situation);
    QFETCH(QString, shown);
    m_engine.access = access;
    // Uses repeater mode 3 where fireReset uses 2, so between them the two tests cover both modes.
    m_engine.gui = situation.contains(QLatin1String("repeater")) ? 3 : 0;
    m_engine.e30 = situation.contains(QLatin1String("e30"));
    m_engine.rbus = situation.contains(QLatin1String("monitored")) ? 1 : 0;
    if (situation.contains(QLatin1String("master")))
        ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::mstrstat), QStringLiteral("1"));
    if (situation.contains(QLatin1String("silenced")))
        ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::sndrsslncd), QStringLiteral("1"));
    if (situation.contains(QLatin1String("template")))
        ScriptedSite::setValueAndNotify(41, QStringLiteral("tmplateID"), QStringLiteral("1"));
    if (situation.contains(QLatin1String("logging on")))
        m_engine.pages << QStringLiteral("AUK_40001");
    // A different key from silencePressed, which acts on the buzzer and is covered by
    // silenceBuzzer.
    press(&DB_TESK_FP_Interface::silencePanelPressed);
    QCOMPARE(m_engine.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
}

// A summary key returns to the home screen first, so that no page (a
// confirmation above all) is left under the summary; the signalling key
// puts one signalling summary in place of the other.
void TestKeyDispatch::summaryKeys_data()
{
    // key is an index into the array in summaryKeys: 0 general, 1 panel, 2 sounders, 3 protection,
    // 4 signalling. over lists the pages above the base, bottom first, and may also hold the words
    // template, e30 and repeater.
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("over");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("calls");
    const QStringList home;
    QTest::newRow("general") << 0 << home << "AUK_30074"
                             << "home";
    // The summary asked for is already on top, so the key must neither go home nor open it again.
    QTest::newRow("general on top") << 0 << QStringList{"AUK_30074"} << ""
                                    << "";
    QTest::newRow("panel over another summary") << 1 << QStringList{"AUK_30074"} << "AUK_30075"
                                                << "home";
    QTest::newRow("general over sounders and a confirmation")
        << 0 << QStringList{"AUK_30076", "AUK_40030"} << "AUK_30074"
        << "home";
    QTest::newRow("sounders") << 2 << home << "AUK_30076"
                              << "home";
    QTest::newRow("protection") << 3 << home << "AUK_30078"
                                << "home";
    QTest::newRow("signalling") << 4 << home << "AUK_30077"
                                << "home";
    QTest::newRow("signalling over another page") << 4 << QStringList{"AUK_30074", "AUK_40030"} << "AUK_30077"
                                                  << "home";
    // Replacing one signalling summary with the other takes a single pop. Going home would also
    // drop the pages below it.
    QTest::newRow("signalling toggles") << 4 << QStringList{"AUK_30077"} << "AUK_30077_F"
                                        << "pop 1";
    QTest::newRow("signalling toggles back") << 4 << QStringList{"AUK_30077_F"} << "AUK_30077"
                                             << "pop 1";
    QTest::newRow("protection on the first template") << 3 << QStringList{"template"} << "AUK_30078 controls"
                                                      << "home";
    QTest::newRow("blocked on E30") << 0 << QStringList{"e30"} << ""
                                    << "";
    // Going home would close the held page, so the key gives up before doing anything and the
    // summary does not open either.
    QTest::newRow("general under a page held open") << 0 << QStringList{"AUK_40034 held"} << ""
                                                    << "";
    QTest::newRow("signalling under a page held open") << 4 << QStringList{"AUK_40034 held"} << ""
                                                       << "";
    QTest::newRow("blocked on a repeater") << 1 << QStringList{"repeater"} << ""
                                           << "";
}

void TestKeyDispatch::summaryKeys()
{
    QFETCH(int, key);
    QFETCH(QStringList, over);
    QFETCH(QString, shown);
    QFETCH(QString, calls);
    // The order must match the key numbers in the data rows.
    void (DB_TESK_FP_Interface::*const summaryKeys[])() = {
        &DB_TESK_FP_Interface::generalPressed, &DB_TESK_FP_Interface::panelPressed,
        &DB_TESK_FP_Interface::soundersPressed, &DB_TESK_FP_Interface::protectionPressed,
        &DB_TESK_FP_Interface::signallingPressed};
    m_engine.e30 = over.contains(QLatin1String("e30"));
    m_engine.gui = over.contains(QLatin1String("repeater")) ? 2 : 0;
    // Situation words land in the stack as page names too. No key looks for pages of that name, so
    // only the settings made from them matter.
    m_engine.pages << over;
    if (over.contains(QLatin1String("template")))
        ScriptedSite::setValueAndNotify(41, QStringLiteral("tmplateID"), QStringLiteral("1"));
    press(summaryKeys[key]);
    QCOMPARE(m_engine.shown, shown.isEmpty() ? QStringList() : QStringList{shown});
    QCOMPARE(m_engine.calls, calls.isEmpty() ? QStringList() : QStringList{calls});
}

// Presses queued before the screen thread handles any: a burst of summary
// keys shows one summary, the last pressed; another key keeps its place
// after them.
void TestKeyDispatch::queuedSummaryPresses_data()
{
    // Here s is the signalling key, unlike in shortcuts, where it stands for silence; g is
    // general, p is panel and h is home.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("calls");

    // The 499 general presses and the panel press collapse into one: a single return home and only
    // the panel summary, AUK_30075.
    QTest::newRow("500 presses, the last another key")
        << QString(499, QLatin1Char('g')) + QLatin1Char('p') << QStringList{"AUK_30075"} << QStringList{"home"};
    QTest::newRow("signalling many times")
        << QString(500, QLatin1Char('s')) << QStringList{"AUK_30077"} << QStringList{"home"};
    // One "home" comes from the summary key, which goes home before it opens, and the other from
    // the home key itself. Both orders give the same lists, and neither press may swallow the
    // other.
    QTest::newRow("home after a summary") << "gh" << QStringList{"AUK_30074"} << QStringList{"home", "home"};
    QTest::newRow("a summary after home") << "hg" << QStringList{"AUK_30074"} << QStringList{"home", "home"};
}

void TestKeyDispatch::queuedSummaryPresses()
{
    QFETCH(QString, keys);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, calls);
    for (const QChar key : keys) {
        // The leading :: is needed because the fetched variable keys hides the function of that
        // name. No events are processed inside this loop, so all presses are waiting when
        // processEvents runs below.
        emit(::keys()
                 ->*(key == QLatin1Char('g')   ? &DB_TESK_FP_Interface::generalPressed
                     : key == QLatin1Char('p') ? &DB_TESK_FP_Interface::panelPressed
                     : key == QLatin1Char('s') ? &DB_TESK_FP_Interface::signallingPressed
                                               : &DB_TESK_FP_Interface::homePressed))();
    }
    QCoreApplication::processEvents();
    QCOMPARE(m_engine.shown, shown);
    QCOMPARE(m_engine.calls, calls);
}

void TestKeyDispatch::scandinavianKey()
{
    QSignalSpy input(InputSignaller::instance(), &InputSignaller::userInputReceived);
    press(&DB_TESK_FP_Interface::scandinavianPressed);
    // Without a fire the key opens nothing, yet it still counts as user input.
    QCOMPARE(input.size(), 1);
    QVERIFY(m_engine.shown.isEmpty());
    m_engine.fire = true;
    press(&DB_TESK_FP_Interface::scandinavianPressed);
    QCOMPARE(m_engine.shown, QStringList{QStringLiteral("AUK_30085")});
    QCOMPARE(input.size(), 2);
    // Once open, the fires screen takes the key itself.
    m_engine.pages << QStringLiteral("AUK_30085");
    press(&DB_TESK_FP_Interface::scandinavianPressed);
    QCOMPARE(m_engine.shown.size(), 1);
    // Takes the fires screen off again, so that repeater mode alone can be the reason why the next
    // press opens nothing.
    m_engine.pages.removeLast();
    m_engine.gui = 2;
    press(&DB_TESK_FP_Interface::scandinavianPressed);
    // The last two presses together added one input, from 2 to 3, and opened no further screen.
    QCOMPARE(input.size(), 3);
    QCOMPARE(m_engine.shown.size(), 1);
}

void TestKeyDispatch::confirmations()
{
    // Two confirmations on top of the base give four pages, enough for the three pops below to
    // leave one page.
    m_engine.pages << QStringLiteral("AUK_40030") << QStringLiteral("AUK_40030");
    InputSignaller::instance()->cancelPopup();
    InputSignaller::instance()->confirmSounders();
    GlobalShortcuts::instance()->setBuzzerOverride();
    // One log covers all three requests, so it also fixes the order: the popups are closed before
    // the override is set.
    QCOMPARE(m_engine.calls, QStringList({"pop 1", "pop 1", "pop 1", "override"}));
}

// Provides main with an application object, without which processEvents would have no event loop
// to serve. It needs the class definition only, so test functions may be defined after it.
QTEST_MAIN(TestKeyDispatch)
void TestKeyDispatch::helpKey_data()
{
    QTest::addColumn<QString>("top");
    QTest::addColumn<bool>("opens");
    QTest::newRow("home screen") << "AUK_30002" << true;
    QTest::newRow("help menu on top") << "AUK_30079" << false;
    QTest::newRow("zone help on top") << "AUK_30092" << false;
    QTest::newRow("fires screen on top") << "AUK_30085" << false;
    // Only the page on top matters: a site map over the base, or over an older help menu as in the
    // last row, still gets a new menu.
    QTest::newRow("site map on top: a second menu") << "AUK_30080" << true;
    QTest::newRow("indicators on top: a second menu") << "AUK_30083" << true;
    QTest::newRow("a help menu below the top") << "AUK_30080 over AUK_30079" << true;
}

// The help key opens the help menu, except over the help itself and over
// the fires screen, whose help is its zone's maps.
void TestKeyDispatch::helpKey()
{
    QFETCH(QString, top);
    QFETCH(bool, opens);
    // The text names the top page first, while the stack grows upwards, so the parts are pushed in
    // reverse. "AUK_30080 over AUK_30079" pushes 30079, then 30080; a name without " over " gives
    // a single page.
    const QStringList stacked = top.split(QStringLiteral(" over "));
    for (auto page = stacked.crbegin(); page != stacked.crend(); ++page)
        m_engine.pages << *page;
    press(&DB_TESK_FP_Interface::helpPressed);
    QCOMPARE(m_engine.shown, opens ? QStringList{"AUK_30079"} : QStringList());
    // Unlike a summary key, help opens over the current page without going home first, so the user
    // can return to it.
    QVERIFY(m_engine.calls.isEmpty());
}

#include "tst_keydispatch.moc"
