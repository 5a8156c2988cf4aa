#include "../eventlog/EventFixtures.h"
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "BannerShown.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PacketBytes.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "ShownBoxesLine.h"
#include "StatusScreenRig.h"
#include "WidgetShot.h"
#include "app/AUK_30001.h"
#include "app/PageHeaderSource.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointTextCache.h"
#include "core/SC_LogBudget.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/rbusEventLog.h"
#include "link/InvestigateDelayTimer.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90025.h"
#include "widgets/AUK_90026.h"
#include "widgets/AUK_90050.h"
#include "widgets/BasePopup.h"
#include "widgets/ButtonSkinCache.h"

#include <QLabel>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

constexpr int ZoneNamesBucket = 6;
constexpr int EngineBucket = 0;

// What the screen shows once the event loop has had its pass.
QString value(const AUK_30086 &screen, const char *button)
{
    QCoreApplication::sendPostedEvents(const_cast<AUK_30086 *>(&screen));
    return screen.findChild<InfoPaneButton *>(QLatin1String(button))->buttonValue();
}

QString label(const AUK_30086 &screen, const char *button)
{
    return screen.findChild<InfoPaneButton *>(QLatin1String(button))->buttonLabel();
}

// The zone name line of a fire button.
QString zoneLine(const AUK_30086 &screen, const char *button)
{
    return value(screen, button).section(QLatin1Char('\n'), 1, 1);
}

// A fresh log: a fire reset, then live fires (seqNo, zone).
constexpr int NoReset = -1;

void writeLog(int resetSeqNo, const QVector<QPair<int, int>> &fires)
{
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const EventLog::EventData reset = EventFixtures::fireReset(EventLog::SeqNum_t(resetSeqNo));
    if (resetSeqNo != NoReset)
        QVERIFY(log->insertData(&reset, true));
    for (const auto &fire : fires) {
        EventLog::EventData event = EventFixtures::makeEvent(EventLog::SeqNum_t(fire.first), EventLog::CategoryFire, 1,
                                                             quint8(fire.second), quint8(fire.first % 200));
        QVERIFY(log->insertData(&event, true));
    }
}

// The zones and points of the two fires of the screenshots named as a site
// names them: fire 101 in zone 1, fire 102 in zone 2.
void nameTheFires()
{
    ScriptedSite::setValue(ZoneNamesBucket, QStringLiteral("1|1|1"), QStringLiteral("Ground floor east"));
    ScriptedSite::setValue(ZoneNamesBucket, QStringLiteral("1|2|1"), QStringLiteral("Loading bay"));
    PointTextCache *names = PointTextCache::instance();
    const ChannelAddress channel(0, 1, 0);
    names->updatePointText(1, channel, 101, QStringLiteral("Kitchen smoke"), 1);
    names->updatePointText(1, channel, 102, QStringLiteral("Loading bay call point 5"), 1);
}

// The controller's operator inputs the screen's keys pulse: evacuate (1),
// sounders on and off (2) and the investigate delay (3).
void configureOperatorInputs()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setInputPointChannel(5);
    config->setRbusAddress(15);
    const ChannelAddress inputs(5, 15, 1);
    PointCoreConfiguration *core = PointCoreConfiguration::instance();
    core->addChannel(1, inputs, 2);
    for (const int input : {1, 2, 3})
        core->addPoint(1, inputs, ScriptedSite::record(quint8(input)));
}

// What the boxes line says the three boxes show, read as a test reading an
// engine's log would.
QStringList boxesLogged(const QString &line)
{
    return shownBoxes(line, QStringLiteral("AUK_30086: fire boxes"),
                      {QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("count")});
}

// What the three boxes of the screen draw, one line each.
QStringList boxesDrawn(const AUK_30086 &screen)
{
    QStringList texts;
    for (const char *box : {"firstFireFilterButton", "lastFireFilterButton", "zonesInFireFilterButton"}) {
        const QLabel *label = screen.findChild<InfoPaneButton *>(QLatin1String(box))->valueLabel();
        texts << QString(label->text()).replace(QLatin1Char('\n'), QStringLiteral(" | "));
    }
    return texts;
}

bool isFireRed(const QColor &colour)
{
    return colour.red() > 150 && colour.green() < 90 && colour.blue() < 90;
}

} // namespace

class tst_FireScreen : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void fireButtons_data();
    void fireButtons();
    void delayTicks_data();
    void delayTicks();
    void keysOpenTheirPopups_data();
    void keysOpenTheirPopups();
    void soundersTexts_data();
    void soundersTexts();
    void e30FollowsTheBusLog();
    void firstLiveEventAfterStartIsShown_data();
    void firstLiveEventAfterStartIsShown();
    void firstFireIsLoggedOnceDrawn();
    void boxesAreLoggedOncePerChange();
    void rebuiltScreensShareTheLogBudget_data();
    void rebuiltScreensShareTheLogBudget();
    void pointNamesArrivingAfterTheFireAreShown_data();
    void pointNamesArrivingAfterTheFireAreShown();
    void fireStoredAfterAScreenOpenedWithTheLinkDownIsShown();
    void fireStoredAfterTheScreenOpenedOnItIsShownAtOnce_data();
    void fireStoredAfterTheScreenOpenedOnItIsShownAtOnce();
    void fireStreamIsNeverASettleBehind();
    void liveFireIsNamedAtOnce_data();
    void liveFireIsNamedAtOnce();
    void floodOfFiresDrawnWithinItsPass();
    void firstFireStandsThroughAFlood();
    void pointNameWholeInItsBox_data();
    void pointNameWholeInItsBox();
    void softKeysFollowTheLinkAndTheConfiguration();
    void preloadedSkinsOutliveAFireScreen_data();
    void preloadedSkinsOutliveAFireScreen();
    void screenshot();
};

void tst_FireScreen::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::loadEnglish());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
}

void tst_FireScreen::init()
{
    ScriptedSite::reset();
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setResetEventCode1(0x0301);
    config->setZoneFiltering(false);
    config->setFirstSecondFire(false);
    config->setCurrentLang(1);
    for (int zone = 1; zone <= 3; ++zone)
        ScriptedSite::setValue(ZoneNamesBucket, QStringLiteral("1|%1|1").arg(zone),
                               QStringLiteral("Zone %1").arg(zone));
    rbusEventLog::instance()->clear();
}

void tst_FireScreen::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    EL_EventLogDBbase::destroyInstance();
    m_artwork.reset();
}

using Fires = QVector<QPair<int, int>>;

void tst_FireScreen::fireButtons_data()
{
    QTest::addColumn<int>("reset");
    QTest::addColumn<Fires>("fires");
    QTest::addColumn<QString>("options");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("countLabel");
    QTest::newRow("plain range") << 100 << Fires{{101, 1}, {102, 2}, {103, 3}} << ""
                                 << "Zone 1"
                                 << "Zone 3"
                                 << "3 fires"
                                 << "Fires";
    QTest::newRow("wrapped range") << 65530 << Fires{{65533, 1}, {65535, 2}, {2, 3}} << ""
                                   << "Zone 1"
                                   << "Zone 3"
                                   << "3 fires"
                                   << "Fires";
    QTest::newRow("equal bounds") << 200 << Fires{} << ""
                                  << ""
                                  << ""
                                  << "0 fires"
                                  << "Fires";
    QTest::newRow("first live event a fire") << NoReset << Fires{{101, 2}, {102, 3}} << ""
                                             << "Zone 2"
                                             << "Zone 3"
                                             << "2 fires"
                                             << "Fires";
    QTest::newRow("one fire") << 100 << Fires{{101, 2}} << ""
                              << "Zone 2"
                              << ""
                              << "1 fire"
                              << "Fires";
    QTest::newRow("three fires in two zones, filtered") << 100 << Fires{{101, 1}, {102, 2}, {103, 1}} << "zones"
                                                        << "Zone 1"
                                                        << "Zone 2"
                                                        << "2 fires"
                                                        << "Zones in fire";
    QTest::newRow("three fires in two zones, not filtered") << 100 << Fires{{101, 1}, {102, 2}, {103, 1}} << ""
                                                            << "Zone 1"
                                                            << "Zone 1"
                                                            << "3 fires"
                                                            << "Fires";
    // Without zone filtering the second box names the newest fire under
    // either label; with it, the second zone in fire.
    QTest::newRow("first and second fire") << 100 << Fires{{101, 1}, {102, 2}, {103, 3}} << "second"
                                           << "Zone 1"
                                           << "Zone 3"
                                           << "3 fires"
                                           << "Fires";
    QTest::newRow("first and second fire, wrapped") << 65530 << Fires{{65533, 1}, {65535, 2}, {2, 3}} << "second"
                                                    << "Zone 1"
                                                    << "Zone 3"
                                                    << "3 fires"
                                                    << "Fires";
    QTest::newRow("first and second fire, filtered") << 100 << Fires{{101, 1}, {102, 2}, {103, 1}} << "second zones"
                                                     << "Zone 1"
                                                     << "Zone 2"
                                                     << "2 fires"
                                                     << "Zones in fire";
}

void tst_FireScreen::fireButtons()
{
    QFETCH(int, reset);
    QFETCH(Fires, fires);
    QFETCH(QString, options);
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, count);
    QFETCH(QString, countLabel);
    TeskGlobalConfig::instance()->setZoneFiltering(options.contains(QLatin1String("zones")));
    TeskGlobalConfig::instance()->setFirstSecondFire(options.contains(QLatin1String("second")));
    writeLog(reset, fires);
    EnglishTexts english;
    AUK_30086 screen(1, false);
    QCOMPARE(screen.objectName(), QStringLiteral("AUK_30086"));
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), first);
    QCOMPARE(zoneLine(screen, "lastFireFilterButton"), last);
    QCOMPARE(value(screen, "zonesInFireFilterButton"), count);
    QCOMPARE(label(screen, "zonesInFireFilterButton"), countLabel);
    QCOMPARE(label(screen, "lastFireFilterButton"),
             options.contains(QLatin1String("second")) ? QStringLiteral("Second fire") : QStringLiteral("Last fire"));
    // The temporary table lives only during a refresh.
    QSqlQuery probe;
    QVERIFY(!probe.exec(QStringLiteral("SELECT COUNT(*) FROM tempFiresTable")));
    // A later live fire reaches the buttons as it comes.
    if (!fires.isEmpty() && reset == 100) {
        EventLog::EventData event = EventFixtures::makeEvent(150, EventLog::CategoryFire, 1, 3, 50);
        QVERIFY(EL_EventLogDBbase::instance()->insertData(&event, true));
        QVERIFY(value(screen, "zonesInFireFilterButton") != count);
    }
}

void tst_FireScreen::delayTicks_data()
{
    QTest::addColumn<int>("context");
    QTest::addColumn<bool>("buttonEnabled");
    QTest::newRow("context 0") << 0 << false;
    QTest::newRow("context 1") << 1 << true;
}

void tst_FireScreen::delayTicks()
{
    QFETCH(int, context);
    QFETCH(bool, buttonEnabled);
    writeLog(100, {{101, 1}});
    AUK_30086 screen(1, false);
    auto *panel = screen.findChild<AUK_90050 *>(QStringLiteral("aUK_90050"));
    QVERIFY(!panel->delayButtonEnabled());
    emit InvestigateDelayTimer::instance()->investigateDelayTimeTick(2, 5, eDlyContext(context));
    QCOMPARE(panel->timeLeft(), QStringLiteral("02:05"));
    QCOMPARE(panel->delayButtonEnabled(), buttonEnabled);
    emit InvestigateDelayTimer::instance()->investigateDelayTimeoutEvent();
    QVERIFY(!panel->delayButtonEnabled());
}

void tst_FireScreen::keysOpenTheirPopups_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("opened");
    QTest::addColumn<QString>("sent");
    // The evacuation popup sends for itself; the delay popup's keys are the
    // screen's: OK starts the delay at the controller, both close it.
    QTest::newRow("evacuate, confirmed") << "evacuate" << true << "AUK_40002"
                                         << "01 81 01 01";
    QTest::newRow("evacuate, cancelled") << "evacuate" << false << "AUK_40002"
                                         << "";
    QTest::newRow("delay, OK") << "delay" << true << "AUK_40013"
                               << "01 83 01 03";
    QTest::newRow("delay, cancelled") << "delay" << false << "AUK_40013"
                                      << "";
}

void tst_FireScreen::keysOpenTheirPopups()
{
    QFETCH(QString, key);
    QFETCH(bool, confirm);
    QFETCH(QString, opened);
    QFETCH(QString, sent);
    TeskGlobalConfig::instance()->setEvacuateEnabled(true);
    configureOperatorInputs();
    writeLog(100, {{101, 1}});
    PageStack *stack = PageStack::instance();
    stack->show();
    QVERIFY(stack->push(new AUK_90001A));
    auto *screen = new AUK_30086(1, false);
    QVERIFY(stack->push(screen));
    if (key == QLatin1String("evacuate")) {
        auto *bar = screen->findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
        QVERIFY(bar->middleButtonVisible() && bar->middleButtonEnabled());
        QTest::mouseClick(namedChild(bar, "middleButton"), Qt::LeftButton);
    } else {
        emit InvestigateDelayTimer::instance()->investigateDelayTimeTick(2, 5, eDlyContext(1));
        auto *delay = namedChild<AUK_90050>(screen, "aUK_90050");
        QTest::mouseClick(namedChild(delay, "delayBtn"), Qt::LeftButton, {}, QPoint(10, 10));
    }
    QCOMPARE(stack->pageNames(), (QStringList{QStringLiteral("AUK_90001A"), QStringLiteral("AUK_30086"), opened}));
    auto *popup = stack->findChild<BasePopup *>(opened);
    QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
    if (confirm)
        pressLeftKey(popup);
    else
        pressRightKey(popup);
    QCOMPARE(stack->pageNames().last(), QStringLiteral("AUK_30086"));
    const QByteArrayList lkSpeak = lkSpeakSent(packets);
    QCOMPARE(lkSpeak.size(), sent.isEmpty() ? 0 : 1);
    if (!sent.isEmpty())
        QVERIFY2(lkSpeak.first().endsWith(hex(sent.toLatin1().constData())), lkSpeak.first().toHex(' ').constData());
    PageStack::destroyInstance();
}

void tst_FireScreen::soundersTexts_data()
{
    QTest::addColumn<QString>("silenced");
    QTest::addColumn<QString>("off");
    QTest::addColumn<QString>("text");
    QTest::newRow("silenced") << "1"
                              << "1"
                              << "Snd. silenced";
    QTest::newRow("off") << "0"
                         << "1"
                         << "Sounders off";
    QTest::newRow("neither") << "0"
                             << "0"
                             << "";
}

void tst_FireScreen::soundersTexts()
{
    QFETCH(QString, silenced);
    QFETCH(QString, off);
    QFETCH(QString, text);
    ScriptedSite::setValue(EngineBucket, QStringLiteral("sndrsslncd"), silenced);
    ScriptedSite::setValue(EngineBucket, QStringLiteral("sndrsoff"), off);
    writeLog(100, {{101, 1}});
    EnglishTexts english;
    AUK_30086 screen(1, false);
    screen.show();
    auto *label = screen.findChild<AUK_90050 *>()->findChild<QLabel *>(QStringLiteral("sounderInfoText"));
    QCOMPARE(label->isVisible(), !text.isEmpty());
    if (!text.isEmpty())
        QCOMPARE(label->text(), text);
}

void tst_FireScreen::e30FollowsTheBusLog()
{
    ScriptedSite::setValue(EngineBucket, QStringLiteral("sndrsslncd"), QStringLiteral("1"));
    rbusEventLog *bus = rbusEventLog::instance();
    RbusEvent fire;
    fire.kind = RbusEvent::Fire;
    fire.active = 1;
    fire.texts[4] = QStringLiteral("001/0042");
    fire.texts[1] = QStringLiteral("Kitchen");
    fire.texts[2] = QStringLiteral("Smoke detector");
    bus->events = {fire};
    bus->firstFire = fire;
    bus->latestFire = fire;
    bus->fireZones = {7};
    AUK_30086 screen(1, true);
    screen.show();
    QCOMPARE(value(screen, "firstFireFilterButton"), QStringLiteral("001/0042\nKitchen\nSmoke detector"));
    QCOMPARE(screen.fireCount(), 1);
    QVERIFY(!screen.findChild<AUK_90050 *>()->findChild<QLabel *>(QStringLiteral("sounderInfoText"))->isVisible());
}

void tst_FireScreen::firstLiveEventAfterStartIsShown_data()
{
    QTest::addColumn<Fires>("fires");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");

    QTest::newRow("the fire opens the window") << Fires{{5001, 2}} << 1 << "Zone 2";
    QTest::newRow("a second fire") << Fires{{5001, 2}, {5002, 3}} << 2 << "Zone 2";
}

// A freshly started engine holds the controller's history, but no live event
// and no fire reset yet: the first live event opens the list window. When
// that event is the fire, the screen shows it.
void tst_FireScreen::firstLiveEventAfterStartIsShown()
{
    QFETCH(Fires, fires);
    QFETCH(int, count);
    QFETCH(QString, first);
    EL_EventLogDBbase::destroyInstance();
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (int seqNo = 4990; seqNo < 5000; ++seqNo) {
        const EventLog::EventData old = EventFixtures::makeEvent(EventLog::SeqNum_t(seqNo));
        QVERIFY(log->insertData(&old, false));
    }
    for (const auto &fire : fires) {
        EventLog::EventData event = EventFixtures::makeEvent(EventLog::SeqNum_t(fire.first), EventLog::CategoryFire, 1,
                                                             quint8(fire.second), quint8(fire.first % 200));
        QVERIFY(log->insertData(&event, true));
    }
    AUK_30086 screen(1, false);
    QCOMPARE(int(screen.fireCount()), count);
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), first);
}

// The log says which fire the user sees first once it is drawn, not before,
// and only once however often the screen paints.
void tst_FireScreen::firstFireIsLoggedOnceDrawn()
{
    writeLog(100, {{101, 1}, {102, 2}});
    MessageCapture capture;
    AUK_30086 screen(1, false);
    const QString mark = QStringLiteral("AUK_30086: first fire shown at monotonic ");
    QVERIFY(capture.messages().filter(mark).isEmpty());
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.repaint();
    screen.repaint();
    const QStringList lines = capture.messages().filter(mark);
    QCOMPARE(lines.size(), 1);
    QString shown = value(screen, "firstFireFilterButton");
    QCOMPARE(shown.count(QLatin1Char('\n')), 2);
    QCOMPARE(lines.first().section(QStringLiteral(" us: "), 1),
             shown.replace(QLatin1Char('\n'), QStringLiteral(" | ")));
}

// A test reads the fire screen of an engine it runs from the engine's log:
// one line of the three boxes for each change of any of them, none while
// nothing changes.
void tst_FireScreen::boxesAreLoggedOncePerChange()
{
    const QString mark = QStringLiteral("AUK_30086: fire boxes shown at monotonic ");
    writeLog(100, {{101, 1}, {102, 2}});
    MessageCapture capture;
    AUK_30086 screen(1, false);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.repaint();
    screen.repaint();
    QStringList lines = capture.messages().filter(mark);
    QCOMPARE(lines.size(), 1);
    const QStringList twoFires = boxesDrawn(screen);
    QCOMPARE(twoFires.last(), QStringLiteral("2 fires"));
    QCOMPARE(boxesLogged(lines.first()), twoFires);

    const EventLog::EventData fire = EventFixtures::makeEvent(103, EventLog::CategoryFire, 1, 3, 103);
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&fire, true));
    m_clock.advance(AUK_30086::RefreshSettleMs);
    screen.repaint();
    screen.repaint();
    lines = capture.messages().filter(mark);
    QCOMPARE(lines.size(), 2);
    const QStringList threeFires = boxesDrawn(screen);
    QCOMPARE(threeFires.first(), twoFires.first());
    QVERIFY(threeFires.at(1) != twoFires.at(1));
    QCOMPARE(threeFires.last(), QStringLiteral("3 fires"));
    QCOMPARE(boxesLogged(lines.last()), threeFires);
}

// A controller repeating the fire status rebuilds the fire screen each time:
// the screens' lines are within the log's budget, above which they are
// counted, and the log still ends on what the last screen shows. Screens a
// second apart each write their lines.
void tst_FireScreen::rebuiltScreensShareTheLogBudget_data()
{
    QTest::addColumn<int>("stepMs");
    QTest::newRow("burst") << 0;
    QTest::newRow("a second apart") << 1000;
}

void tst_FireScreen::rebuiltScreensShareTheLogBudget()
{
    QFETCH(int, stepMs);
    constexpr int Screens = SC_LogBudget::LinesPerSecond;
    const QString firstMark = QStringLiteral("AUK_30086: first fire shown at monotonic ");
    const QString boxesMark = QStringLiteral("AUK_30086: fire boxes shown at monotonic ");
    writeLog(100, {{101, 1}, {102, 2}});
    QWidget stack;
    stack.resize(640, 480);
    stack.show();
    QVERIFY(QTest::qWaitForWindowExposed(&stack));
    MessageCapture capture;
    SC_LogBudget budget;
    std::unique_ptr<AUK_30086> screen;
    for (int built = 0; built < Screens; ++built) {
        screen = std::make_unique<AUK_30086>(1, false, &stack);
        screen->show();
        screen->repaint();
        m_clock.advance(stepMs);
    }
    const int firstLines = capture.messages().filter(firstMark).size();
    const int boxesLines = capture.messages().filter(boxesMark).size();
    m_clock.advance(2 * SC_LogBudget::PeriodMs);

    const QStringList counts = capture.messages().filter(QStringLiteral("SC_LogBudget::endPeriod "));
    if (stepMs != 0) {
        QCOMPARE(firstLines, Screens);
        QCOMPARE(boxesLines, Screens);
        QVERIFY2(counts.isEmpty(), qPrintable(counts.join(QLatin1Char('\n'))));
        return;
    }
    // The first line of each kind, then the repeats.
    const int written = 2 + SC_LogBudget::RepeatsPerSecond;
    QCOMPARE(firstLines + boxesLines, written);
    QCOMPARE(counts.size(), 1);
    QVERIFY2(
        counts.first().startsWith(
            QStringLiteral("SC_LogBudget::endPeriod %1 more lines in the last second: ").arg(2 * Screens - written)),
        qPrintable(counts.first()));
    const QStringList lines = capture.messages();
    const int countAt = lines.indexOf(counts.first());
    const QStringList afterCount = lines.mid(countAt + 1);
    QCOMPARE(afterCount.filter(firstMark).size(), 1);
    QCOMPARE(afterCount.filter(boxesMark).size(), 1);
    QCOMPARE(boxesLogged(afterCount.filter(boxesMark).first()), boxesDrawn(*screen));
}

// A fire may be shown before the point-name pages that came ahead of it: the
// names, once they have come, replace what the screen shows.
void tst_FireScreen::pointNamesArrivingAfterTheFireAreShown_data()
{
    QTest::addColumn<bool>("namesArrive");
    QTest::newRow("names arrive") << true;
    QTest::newRow("no names") << false;
}

void tst_FireScreen::pointNamesArrivingAfterTheFireAreShown()
{
    QFETCH(bool, namesArrive);
    writeLog(100, {{101, 1}});
    PointTextCache *names = PointTextCache::instance();
    const ChannelAddress channel(0, 1, 0);
    names->updatePointText(1, channel, 101, QStringLiteral("Old name"), 1);
    AUK_30086 screen(1, false);
    QVERIFY2(value(screen, "firstFireFilterButton").endsWith(QStringLiteral("Old name")),
             qPrintable(value(screen, "firstFireFilterButton")));

    names->updatePointText(1, channel, 101, QStringLiteral("Kitchen smoke"), 1);
    if (namesArrive)
        emit SyncClient::instance()->pointStringUpdated(1);
    m_clock.advance(AUK_30086::RefreshSettleMs);

    QCOMPARE(value(screen, "firstFireFilterButton").endsWith(QStringLiteral("Kitchen smoke")), namesArrive);
}

// After a reconnection the controller's statuses can open the fire screen
// before the engine counts the link as up, and the fire's event is stored
// after that: the screen shows it once stored.
void tst_FireScreen::fireStoredAfterAScreenOpenedWithTheLinkDownIsShown()
{
    writeLog(100, {});
    emit m_link.updateEnetConnectedToPanel(false);
    settleQueuedEvents();
    QVERIFY(!SystemState::instance()->isEthernetConnected());
    AUK_30086 screen(1, false);
    emit m_link.updateEnetConnectedToPanel(true);
    settleQueuedEvents();
    QVERIFY(SystemState::instance()->isEthernetConnected());

    const EventLog::EventData fire = EventFixtures::makeEvent(101, EventLog::CategoryFire, 1, 2, 101);
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&fire, true));
    m_clock.advance(AUK_30086::RefreshSettleMs);

    QCOMPARE(screen.fireCount(), 1);
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), QStringLiteral("Zone 2"));
}

// The controller's fire status opens the screen before the fire's event is
// stored, live or through the fetch of the log: the screen never says
// "0 fires" meanwhile, and shows the fire as soon as it is stored (a fetched
// one once its copy of the log is complete).
void tst_FireScreen::fireStoredAfterTheScreenOpenedOnItIsShownAtOnce_data()
{
    QTest::addColumn<bool>("live");
    QTest::newRow("live") << true;
    QTest::newRow("fetched") << false;
}

void tst_FireScreen::fireStoredAfterTheScreenOpenedOnItIsShownAtOnce()
{
    QFETCH(bool, live);
    writeLog(100, {});
    SystemState::instance()->setFireActive(true);
    const auto calm = qScopeGuard([] { SystemState::instance()->setFireActive(false); });
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    if (!live)
        log->beginHistoricCopy();
    AUK_30086 screen(1, false);
    QCOMPARE(value(screen, "zonesInFireFilterButton"), QString());

    // The fetch brings the window's own reset again before what came after it.
    const EventLog::EventData reset = EventFixtures::fireReset(100);
    if (!live)
        QVERIFY(log->insertData(&reset, false));
    const EventLog::EventData fire = EventFixtures::makeEvent(101, EventLog::CategoryFire, 1, 2, 101);
    QVERIFY(log->insertData(&fire, live));
    if (!live) {
        QCOMPARE(value(screen, "zonesInFireFilterButton"), QString());
        log->endHistoricCopy();
    }

    QCOMPARE(value(screen, "zonesInFireFilterButton"), QStringLiteral("1 fire"));
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), QStringLiteral("Zone 2"));
}

// Fires every 2 s for a minute, the user touching nothing: each is counted,
// and the newest named, within one settle of its coming, however long the
// stream goes on.
void tst_FireScreen::fireStreamIsNeverASettleBehind()
{
    constexpr int Every = 2000;
    constexpr int Stream = 60000;
    constexpr int Step = 100;
    writeLog(100, {});
    SystemState::instance()->setFireActive(true);
    const auto calm = qScopeGuard([] { SystemState::instance()->setFireActive(false); });
    AUK_30086 screen(1, false);
    QVector<int> cameAt;
    for (int now = 0; now <= Stream + AUK_30086::RefreshSettleMs; now += Step) {
        if (now % Every == 0 && now < Stream) {
            const auto seqNo = EventLog::SeqNum_t(101 + cameAt.size());
            const EventLog::EventData fire =
                EventFixtures::makeEvent(seqNo, EventLog::CategoryFire, 1, quint8(1 + cameAt.size() % 3), 101);
            QVERIFY(EL_EventLogDBbase::instance()->insertData(&fire, true));
            cameAt << now;
        }
        const auto due = std::count_if(cameAt.cbegin(), cameAt.cend(),
                                       [now](int came) { return came <= now - AUK_30086::RefreshSettleMs; });
        const QString count = value(screen, "zonesInFireFilterButton");
        QVERIFY2(count.section(QLatin1Char(' '), 0, 0).toInt() >= due,
                 qPrintable(QStringLiteral("at %1 ms: \"%2\", %3 fires due").arg(now).arg(count).arg(due)));
        m_clock.advance(Step);
    }
    QCOMPARE(value(screen, "zonesInFireFilterButton"), QStringLiteral("30 fires"));
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), QStringLiteral("Zone 1"));
    QCOMPARE(zoneLine(screen, "lastFireFilterButton"), QStringLiteral("Zone 3"));
}

void tst_FireScreen::liveFireIsNamedAtOnce_data()
{
    QTest::addColumn<bool>("afterACopy");
    QTest::addColumn<int>("quietMs");
    QTest::newRow("a settle after the first fire") << false << AUK_30086::RefreshSettleMs;
    QTest::newRow("right after the first fire") << false << 0;
    QTest::newRow("right after a copy brought the first fire") << true << 0;
}

// A flood of fires in one pass of the event loop (one read of the link):
// the first is drawn as it comes, the rest together once the pass is over,
// the newest in the last box, not a redraw for each.
void tst_FireScreen::floodOfFiresDrawnWithinItsPass()
{
    writeLog(100, {});
    AUK_30086 screen(1, false);
    QCoreApplication::sendPostedEvents(&screen);
    const auto shownCount = [&screen] {
        return screen.findChild<InfoPaneButton *>(QStringLiteral("zonesInFireFilterButton"))->buttonValue();
    };
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // 49 fires in zone 2, the newest in zone 3.
    for (int seqNo = 101; seqNo <= 150; ++seqNo) {
        const EventLog::EventData fire = EventFixtures::makeEvent(EventLog::SeqNum_t(seqNo), EventLog::CategoryFire, 1,
                                                                  seqNo == 150 ? 3 : 2, quint8(seqNo - 100));
        QVERIFY(log->insertData(&fire, true));
    }
    QCOMPARE(shownCount(), QStringLiteral("1 fire"));

    QCOMPARE(value(screen, "zonesInFireFilterButton"), QStringLiteral("50 fires"));
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), QStringLiteral("Zone 2"));
    QCOMPARE(zoneLine(screen, "lastFireFilterButton"), QStringLiteral("Zone 3"));
}

// A second fire while the screen names the first: the last box names it as
// it comes, however soon after the first it comes.
void tst_FireScreen::liveFireIsNamedAtOnce()
{
    QFETCH(bool, afterACopy);
    QFETCH(int, quietMs);
    writeLog(100, {});
    SystemState::instance()->setFireActive(true);
    const auto calm = qScopeGuard([] { SystemState::instance()->setFireActive(false); });
    AUK_30086 screen(1, false);
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    const EventLog::EventData reset = EventFixtures::fireReset(100);
    const EventLog::EventData first = EventFixtures::makeEvent(101, EventLog::CategoryFire, 1, 2, 101);
    if (afterACopy) {
        log->beginHistoricCopy();
        QVERIFY(log->insertData(&reset, false));
        QVERIFY(log->insertData(&first, false));
        log->endHistoricCopy();
    } else {
        QVERIFY(log->insertData(&first, true));
    }
    QCOMPARE(value(screen, "zonesInFireFilterButton"), QStringLiteral("1 fire"));
    m_clock.advance(quietMs);

    const EventLog::EventData second = EventFixtures::makeEvent(102, EventLog::CategoryFire, 1, 3, 102);
    QVERIFY(log->insertData(&second, true));

    QCOMPARE(value(screen, "zonesInFireFilterButton"), QStringLiteral("2 fires"));
    QCOMPARE(zoneLine(screen, "lastFireFilterButton"), QStringLiteral("Zone 3"));
}

// A flood of other events after the first fire, more than the log keeps,
// ends no fire: the first fire box still names it.
void tst_FireScreen::firstFireStandsThroughAFlood()
{
    writeLog(100, {{101, 1}});
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    for (int seqNo = 102; seqNo <= 102 + EL_EventLogDBbase::MaxEvents; ++seqNo) {
        const EventLog::EventData fault = EventFixtures::makeEvent(EventLog::SeqNum_t(seqNo));
        QVERIFY(log->insertData(&fault, true));
    }
    const EventLog::EventData fire = EventFixtures::makeEvent(10200, EventLog::CategoryFire, 1, 2, 102);
    QVERIFY(log->insertData(&fire, true));
    QCOMPARE(log->firstFireZone().zone(), quint8(1));

    AUK_30086 screen(1, false);

    QCOMPARE(value(screen, "zonesInFireFilterButton"), QStringLiteral("2 fires"));
    QCOMPARE(zoneLine(screen, "firstFireFilterButton"), QStringLiteral("Zone 1"));
    QCOMPARE(zoneLine(screen, "lastFireFilterButton"), QStringLiteral("Zone 2"));
}

// A point's name is drawn whole: one that fits the box only to the whole
// pixel, not to its fraction, takes a smaller step rather than a cut.
void tst_FireScreen::pointNameWholeInItsBox_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("fits at its size") << "Loading bay call point 5";
    QTest::newRow("fits to the whole pixel only") << "Car park 1 sounder 18";
    QTest::newRow("wraps") << "Underground car park level 2 ramp smoke detector 118";
}

void tst_FireScreen::pointNameWholeInItsBox()
{
    QFETCH(QString, name);
    writeLog(100, {{101, 1}, {102, 2}});
    ScriptedSite::setValue(ZoneNamesBucket, QStringLiteral("1|2|1"), QStringLiteral("Car park 1"));
    PointTextCache::instance()->updatePointText(1, ChannelAddress(0, 1, 0), 102, name, 1);
    EnglishTexts english;
    AUK_30086 screen(1, false);
    screen.show();
    settleQueuedEvents();

    const QLabel *last = screen.findChild<InfoPaneButton *>(QStringLiteral("lastFireFilterButton"))->valueLabel();
    QVERIFY2(QString(last->text()).replace(QLatin1Char('\n'), QLatin1Char(' ')).contains(name),
             qPrintable(last->text()));
    QCOMPARE(WidgetShot::textProblems(&screen), QString());
}

// A fire can open the screen while the link is down (after a reconnection
// the controller's statuses come ahead of its first heartbeat) and before
// the controller says what the panel allows: the keys come when the link
// does, change with the configuration and go with the link.
void tst_FireScreen::softKeysFollowTheLinkAndTheConfiguration()
{
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    const bool evacuate = config->isEvacuateEnabled();
    const bool sounders = config->isSoundersOnOffEnabled();
    const auto restore = qScopeGuard([this, config, evacuate, sounders] {
        config->setEvacuateEnabled(evacuate);
        config->setSoundersOnOffEnabled(sounders);
        emit m_link.updateEnetConnectedToPanel(true);
        settleQueuedEvents();
        StatusScreenRig::dropStack();
    });
    config->setEvacuateEnabled(true);
    config->setSoundersOnOffEnabled(true);
    configureOperatorInputs();
    writeLog(100, {{101, 1}});
    emit m_link.updateEnetConnectedToPanel(false);
    settleQueuedEvents();
    const BannerShown banner(TC::BANNER_FIRE);
    StatusScreenRig::showStack();
    PageStack *stack = PageStack::instance();
    auto *screen = new AUK_30086(TESKEnumHolder::EN54_KEY_IN, false);
    QVERIFY(stack->push(screen));
    QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("Main menu|-|-"));

    emit m_link.updateEnetConnectedToPanel(true);
    settleQueuedEvents();
    QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("Main menu|Evacuate|Log on"));
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(screen, QStringLiteral("AUK_30086_link_up_after_the_fire")));
    StatusScreenRig::clickKey(screen, "middleButton");
    QCOMPARE(stack->pageNames().last(), QStringLiteral("AUK_40002"));
    pressRightKey(stack->findChild<BasePopup *>(QStringLiteral("AUK_40002")));
    QCOMPARE(stack->pageNames().last(), QStringLiteral("AUK_30086"));

    // The controller's configuration forbids evacuating from here: the key
    // is the sounders' and pulses their input.
    config->setEvacuateEnabled(false);
    QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("Main menu|Sounders on / off|Log on"));
    QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
    StatusScreenRig::clickKey(screen, "middleButton");
    QCOMPARE(stack->pageNames().last(), QStringLiteral("AUK_30086"));
    const QByteArrayList lkSpeak = lkSpeakSent(packets);
    QCOMPARE(lkSpeak.size(), 1);
    QVERIFY2(lkSpeak.first().endsWith(hex("01 82 01 02")), lkSpeak.first().toHex(' ').constData());

    emit m_link.updateEnetConnectedToPanel(false);
    settleQueuedEvents();
    QCOMPARE(StatusScreenRig::keyTexts(screen), QStringLiteral("Main menu|-|-"));
}

// The skins of the fire screen's buttons, read once before any fire, stay
// held when a fire screen goes, so the next one reads no file for them;
// without the preload the last button of a type drops its skin.
void tst_FireScreen::preloadedSkinsOutliveAFireScreen_data()
{
    QTest::addColumn<bool>("preloaded");
    QTest::newRow("not preloaded") << false;
    QTest::newRow("preloaded") << true;
}

void tst_FireScreen::preloadedSkinsOutliveAFireScreen()
{
    QFETCH(bool, preloaded);
    ButtonSkinCache::destroyInstance();
    if (preloaded)
        AUK_30086::preloadArtwork();
    writeLog(100, {{101, 1}});
    {
        AUK_30086 screen(3, false);
    }

    const ButtonSkinCache *skins = ButtonSkinCache::instance();
    for (const BaseButton::ButtonType type :
         {BaseButton::EN54_LARGE, BaseButton::EN54_SMALL, BaseButton::POPUP_BUTTON}) {
        QCOMPARE(skins->contains(type), preloaded);
        QCOMPARE(skins->skin(type)[ButtonSkinCache::Normal]->isNull(), !preloaded);
    }
}

void tst_FireScreen::screenshot()
{
    TeskGlobalConfig::instance()->setFirstSecondFire(true);
    ScriptedSite::setValue(EngineBucket, QStringLiteral("sndrsslncd"), QStringLiteral("1"));
    writeLog(100, {{101, 1}, {102, 2}});
    nameTheFires();
    EnglishTexts english;
    const BannerShown banner(TC::BANNER_FIRE);
    AUK_30086 screen(3, false);
    emit InvestigateDelayTimer::instance()->investigateDelayTimeTick(2, 5, eDlyContext(1));
    screen.show();
    settleQueuedEvents();
    const QImage shot = WidgetShot::grab(&screen);
    QVERIFY(isFireRed(WidgetShot::averageColour(shot, QRect(200, 5, 200, 25))));
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&screen, QStringLiteral("AUK_30086_two_fires")));
    // Every text whole in its box: a long point name too.
    QCOMPARE(WidgetShot::textProblems(&screen), QString());
    const QLabel *second = screen.findChild<InfoPaneButton *>(QStringLiteral("lastFireFilterButton"))->valueLabel();
    QVERIFY2(second->text().contains(QStringLiteral("Loading bay call point 5")), qPrintable(second->text()));
    // ...and clear of its white box's edges: the strips just inside them show
    // only the box's paper.
    const QPoint box = second->mapTo(&screen, QPoint(0, 0));
    const QColor paper = WidgetShot::colourAt(shot, box + QPoint(second->width() / 2, 6));
    for (const int x : {4, second->width() - 8}) {
        const QRect strip(box + QPoint(x, 6), QSize(4, second->height() - 12));
        QCOMPARE(WidgetShot::fractionNear(shot, strip, paper), 1.0);
    }
}

// The whole simulator window during a fire: the fire-alarm screen in its
// corner under the red banner, the general fire LED and the zones' LEDs lit,
// the buzzer sounding.
QTEST_MAIN(tst_FireScreen)
#include "tst_firescreen.moc"
