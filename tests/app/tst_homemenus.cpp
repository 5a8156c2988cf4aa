/*
 * Checks which buttons four menus show, and at which coordinates, for a given log-on and site. A
 * data row names a menu, an access level, a user level, a MenuSite and the expected text; the test
 * writes the site into the scripted buckets and the global configuration, logs on, builds the menu
 * and compares what iconPlaces() returns. The site and the session are in place before the menu's
 * constructor runs. Rows share the configuration and the session, so setSite() writes its fields
 * afresh for each row and cleanup() drops the log-on to level 1.
 */
#include "../pointmodels/ScriptedSite.h"
#include "AccessLevelLogOn.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "IconGrid.h"
#include "LinkedScreens.h"
#include "app/PageHeaderSource.h"
#include "core/BucketKeys.h"
#include "core/TeskGlobalConfig.h"
#include "screens/control/AUK_30003.h"
#include "screens/control/AUK_30067.h"
#include "screens/control/AUK_30117.h"
#include "screens/status/AUK_30015.h"
#include "session/PageStack.h"
#include "session/Security.h"

#include <QtTest>

#include <memory>

// What the panel and the configuration say that the menus may look at.
struct MenuSite
{
    int templateId = 0;
    // setSite() puts the same bits into both restriction masks. The largest value used here is 64
    // | 2048 | 0x8000 = 0x8840, which still fits in 16 bits.
    quint16 restrictions = 0;
    bool keySafe = false;
    bool fire = false;
    bool dayModeDisabled = false;
    bool en54Part13 = false;
    int connectionNode = 0;
};
// Lets addColumn() and QFETCH carry a MenuSite inside a QVariant. The macro specialises a Qt
// template, so it has to stand outside the anonymous namespace.
Q_DECLARE_METATYPE(MenuSite)

namespace {

constexpr int EngineBucket = 0;
constexpr int StatusCountsBucket = 5;
constexpr int GlobalBucket = 41;

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Fields at their defaults are written too: a key safe switched on by one row would otherwise
// still be on in the next.
void setSite(const MenuSite &site)
{
    ScriptedSite::setValueAndNotify(GlobalBucket, QStringLiteral("tmplateID"), QString::number(site.templateId));
    ScriptedSite::setValueAndNotify(GlobalBucket, QLatin1String(BucketKeys::en54part13Spt), flag(site.en54Part13));
    // The day mode value is 1 for all rows; what varies is whether day mode is disabled, in the
    // line below.
    ScriptedSite::setValueAndNotify(EngineBucket, QLatin1String(BucketKeys::daymode), QStringLiteral("1"));
    ScriptedSite::setValueAndNotify(StatusCountsBucket, BucketKeys::panelKey(254, BucketKeys::dayDisbld),
                                    flag(site.dayModeDisabled));
    // Written as a count, not as a flag: 2 for a site with a fire, 0 for one without.
    ScriptedSite::setValueAndNotify(StatusCountsBucket, BucketKeys::panelKey(254, BucketKeys::fireAlrms),
                                    site.fire ? QStringLiteral("2") : QStringLiteral("0"));
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setRestrictionMask(site.restrictions);
    config->setRestrictionMaskExt(site.restrictions);
    config->setKeySafeEnabled(site.keySafe);
    config->setConnectionNodeNumber(site.connectionNode);
}

// A name that matches none of the three comparisons gives AUK_30117, so a mistyped row builds that
// menu and then fails on the object name. Only AUK_30015 is handed the access level; the others
// get the user level alone.
std::unique_ptr<QWidget> makeMenu(const QString &menu, int accessLevel, int userLevel)
{
    if (menu == QLatin1String("AUK_30003"))
        return std::make_unique<AUK_30003>(userLevel);
    if (menu == QLatin1String("AUK_30015"))
        return std::make_unique<AUK_30015>(accessLevel, userLevel);
    if (menu == QLatin1String("AUK_30067"))
        return std::make_unique<AUK_30067>(userLevel);
    return std::make_unique<AUK_30117>(userLevel);
}

} // namespace

// The menus the home screen opens, side by side: for each log-on and site,
// the buttons each menu shows and where.
class tst_HomeMenus : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase();
    void cleanup();
    void cleanupTestCase();

    void buttonsAndPlaces_data();
    void buttonsAndPlaces();
};

void tst_HomeMenus::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    // When a check fails in initTestCase(), Qt Test runs none of the test functions, so no row is
    // judged without artwork or link.
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
}

void tst_HomeMenus::cleanup()
{
    logOnAtLevels(1, 1);
    PageStack::destroyInstance();
    // The null receiver means every object: widgets marked with deleteLater() are deleted now, not
    // in the middle of a later row.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_HomeMenus::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    m_artwork.reset();
}

void tst_HomeMenus::buttonsAndPlaces_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<MenuSite>("site");
    QTest::addColumn<QString>("places");

    const MenuSite plain;
    MenuSite template1;
    template1.templateId = 1;
    // Sets every field away from its default, to show both what the settings change together and
    // which menus ignore them.
    MenuSite everything;
    everything.templateId = 1;
    everything.restrictions = 64 | 2048 | 0x8000;
    everything.keySafe = true;
    everything.fire = true;
    everything.dayModeDisabled = true;
    everything.en54Part13 = true;
    everything.connectionNode = 9;
    MenuSite keySafe;
    keySafe.keySafe = true;
    MenuSite restricted64;
    restricted64.restrictions = 64;
    MenuSite dayModeDisabled;
    dayModeDisabled.dayModeDisabled = true;
    MenuSite fireAndPart13;
    fireAndPart13.fire = true;
    fireAndPart13.en54Part13 = true;
    MenuSite node7;
    node7.connectionNode = 7;
    MenuSite node6;
    node6.connectionNode = 6;

    // Entries read name@x,y. Columns lie at x 22, 160 and 298, which is 138 apart. Up to three
    // buttons share one row at y 154; from four on there are two rows at y 84 and 224, filled 2+2,
    // 3+2 or 3+3.
    const QString tasksRow = QStringLiteral("panelTest@22,154 dayNightPopup@160,154");
    const QString tasksEngineer = QStringLiteral("panelTest@22,84 forceIO@160,84 customTasks@298,84 "
                                                 "dayNightPopup@22,224 disable@160,224");
    QTest::newRow("tasks, 0") << "AUK_30003" << 1 << 0 << plain << tasksRow;
    QTest::newRow("tasks, operator 6") << "AUK_30003" << 3 << 6 << plain << tasksRow;
    QTest::newRow("tasks, operator 6, template 1")
        << "AUK_30003" << 3 << 6 << template1 << tasksRow + QStringLiteral(" disable@298,154");
    QTest::newRow("tasks, operator 2, template 1")
        << "AUK_30003" << 3 << 2 << template1 << tasksRow + QStringLiteral(" disable@298,154");
    // At level 10 the disable button shows on template 0 as well. The key safe adds no keyDepot
    // here, unlike for the engineer below; four buttons make two rows of two.
    QTest::newRow("tasks, operator 10, key safe")
        << "AUK_30003" << 3 << 10 << keySafe
        << "panelTest@22,84 customTasks@160,84 dayNightPopup@22,224 disable@160,224";
    QTest::newRow("tasks, operator 10, restriction 64")
        << "AUK_30003" << 3 << 10 << restricted64 << tasksRow + QStringLiteral(" disable@298,154");
    // With the key safe off the engineer has five buttons, and 298,224 is free. With it on,
    // keyDepot takes that place and the others stay where they are.
    QTest::newRow("tasks, engineer 11, key safe off") << "AUK_30003" << 4 << 11 << plain << tasksEngineer;
    QTest::newRow("tasks, engineer 11, key safe on")
        << "AUK_30003" << 4 << 11 << keySafe << tasksEngineer + QStringLiteral(" keyDepot@298,224");
    QTest::newRow("tasks, engineer 11, fire and part 13") << "AUK_30003" << 4 << 11 << fireAndPart13 << tasksEngineer;
    QTest::newRow("tasks, operator 6, day mode disabled")
        << "AUK_30003" << 3 << 6 << dayModeDisabled << "panelTest@22,154";
    // Against the engineer's usual five, dayNightPopup and customTasks go and keyDepot comes: 5 -
    // 2 + 1 = 4, hence the two rows of two.
    QTest::newRow("tasks, engineer 14, everything")
        << "AUK_30003" << 4 << 14 << everything << "panelTest@22,84 forceIO@160,84 disable@22,224 keyDepot@160,224";

    const QString statusFour = QStringLiteral("functionButton@22,84 zoneButton@160,84 networkButton@22,224 "
                                              "commissionButton@160,224");
    const QString statusSix = QStringLiteral("pointButton@22,84 functionButton@160,84 zoneButton@298,84 "
                                             "loopButton@22,224 networkButton@160,224 commissionButton@298,224");
    // At access level 1 the user level does not count: 0 and 14 both give the single button.
    QTest::newRow("status, access 1") << "AUK_30015" << 1 << 0 << plain << "functionButton@22,154";
    QTest::newRow("status, access 1, level 14, everything")
        << "AUK_30015" << 1 << 14 << everything << "functionButton@22,154";
    QTest::newRow("status, key switch") << "AUK_30015" << 2 << 1 << plain << statusFour;
    QTest::newRow("status, operator 10, template 1") << "AUK_30015" << 3 << 10 << template1 << statusFour;
    // Level 11 gets the six buttons even at access level 3, where level 10 gets four, so here the
    // user level decides.
    QTest::newRow("status, level 11 at access 3") << "AUK_30015" << 3 << 11 << plain << statusSix;
    QTest::newRow("status, engineer 11") << "AUK_30015" << 4 << 11 << plain << statusSix;
    QTest::newRow("status, engineer 14, everything") << "AUK_30015" << 4 << 14 << everything << statusSix;

    const QString eventLogBoth = QStringLiteral("statusButton@22,154 dateTimeButton@160,154");
    QTest::newRow("event log, 0") << "AUK_30067" << 1 << 0 << plain << "statusButton@22,154";
    QTest::newRow("event log, 1, everything") << "AUK_30067" << 1 << 1 << everything << "statusButton@22,154";
    QTest::newRow("event log, operator 2") << "AUK_30067" << 3 << 2 << plain << eventLogBoth;
    QTest::newRow("event log, engineer 14") << "AUK_30067" << 4 << 14 << everything << eventLogBoth;

    const QString logsTwo = QStringLiteral("eventsLogButton@22,154 pointsLogButton@160,154");
    QTest::newRow("logs, node 0") << "AUK_30117" << 4 << 11 << plain << logsTwo;
    // Nodes 6 and 7 stand on either side of the limit: advancedStatsButton shows for 7 and 9, but
    // not for 0 and 6.
    QTest::newRow("logs, node 6") << "AUK_30117" << 4 << 11 << node6 << logsTwo;
    QTest::newRow("logs, node 7")
        << "AUK_30117" << 4 << 11 << node7 << logsTwo + QStringLiteral(" advancedStatsButton@298,154");
    QTest::newRow("logs, node 9, everything")
        << "AUK_30117" << 4 << 14 << everything << logsTwo + QStringLiteral(" advancedStatsButton@298,154");
}

void tst_HomeMenus::buttonsAndPlaces()
{
    QFETCH(QString, menu);
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(MenuSite, site);
    QFETCH(QString, places);
    ScriptedSite::reset();
    setSite(site);
    logOnAtLevels(accessLevel, userLevel);
    // The menu is not pushed on the page stack. It belongs to this function and is destroyed when
    // the row ends, before cleanup() destroys the stack.
    const std::unique_ptr<QWidget> shown = makeMenu(menu, accessLevel, userLevel);
    QCOMPARE(shown->objectName(), menu);
    QCOMPARE(iconPlaces(shown.get()), places);
}

QTEST_MAIN(tst_HomeMenus)
#include "tst_homemenus.moc"
