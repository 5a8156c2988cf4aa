/*
 * Opens the menu AUK_30054 under different user levels, site flags and feature levels, then checks
 * which buttons show, where they stand and which page a press puts on the stack. The conditions
 * live in shared objects, Security, TeskGlobalConfig and the scripted site, so a test sets them
 * first and opens the menu afterwards. init() starts from a state that offers five tools, and
 * cleanup() puts the shared settings back. Pages are opened and buttons pressed with a hand-driven
 * clock, and the results are read from the page stack.
 */
#include "IconGrid.h"
#include "ListScreenSite.h"
#include "PageUnderPopups.h"
#include "ScreenTaps.h"
#include "ScriptedSite.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "core/TeskGlobalConfig.h"
#include "reports/AUK_30114.h"
#include "screens/commissioning/AUK_30054.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"

#include <QtTest>

#include <memory>

using namespace ScreenTaps;

namespace {

constexpr quint8 Panel = 1;
constexpr int GlobalConfigBucket = 41;
// Any user number other than NoUser would do here, as the tests vary only the level.
constexpr quint8 SomeUser = 5;

// Level 0 logs off: the user becomes NoUser along with the level. cleanup() relies on this.
void logOn(int userLevel)
{
    Security::instance()->permissionsUpdate(userLevel > 0 ? SomeUser : Security::NoUser, quint8(userLevel));
}

// The flag is kept in the site's data as the text "1" or "0", so it has to be written before the
// menu is opened.
void setSounderSelfTest(bool supported)
{
    ScriptedSite::setValue(GlobalConfigBucket, QLatin1String(BucketKeys::OtptSelfTstSpt),
                           supported ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

// The device tools menu: which tools the user's level, the site's flags and
// the controller's feature level offer, and where each leads.
class tst_DeviceToolsMenu : public WidgetTest
{
    Q_OBJECT

private:
    // Outlives the tests: the log-on's timer is made on it once.
    FakeClock m_clock;
    // Unlike the clock, rebuilt for each test, so no page is carried over into the next one.
    std::unique_ptr<PageUnderPopups> m_stack;

    // Opens another menu on each call. levelIsReadWhenOpened() uses that to compare an earlier
    // menu with a later one.
    AUK_30054 *openedMenu() { return openScreen<AUK_30054>(m_clock); }

    // The clock moves only when told to, so it is stepped once after the click; work that the tap
    // has put on a timer is then done before the caller looks at the stack.
    void press(const AUK_30054 *menu, const char *button)
    {
        QTest::mouseClick(namedChild<AUK_90002>(menu, button), Qt::LeftButton);
        m_clock.advance(1);
    }

private slots:
    void init()
    {
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        // Together with the empty restriction mask, the self-test flag and the engineer's level
        // below, this offers the full set of five tools. Tests that need less take something away
        // before opening the menu.
        config->setConnectionNodeNumber(AUK_30054::SerialisationLevel);
        config->setRestrictionMask(0);
        setSounderSelfTest(true);
        logOn(AUK_30054::EngineerUserLevel);
    }

    void cleanup()
    {
        logOn(0);
        m_stack.reset();
        // The configuration is one shared object, so a mask left by a restricted row would
        // otherwise outlast its test.
        TeskGlobalConfig::instance()->setRestrictionMask(0);
        ListScreenSite::build({});
    }

    // Disabled tools are marked "(off)"; "|" starts a grid row. Device
    // replacement is never offered.
    void entries_data()
    {
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<int>("featureLevel");
        QTest::addColumn<bool>("selfTest");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QString>("grid");
        // The y position of the first button: 84 when the grid has two rows, 154 when it has one.
        // Rows with an empty grid carry 0, which is not compared.
        QTest::addColumn<int>("top");

        // Five tools stand as three and two. Four stand as two and two, and three fit into a
        // single row, as the rows further down expect.
        const QString five = QStringLiteral("calibrateDDMButton,deviceDatesButton,modifyDevAddrButton|"
                                            "autoTestSoundersButton,serialisationButton");
        QTest::newRow("level 8") << 8 << 6 << true << false << QString() << 0;
        QTest::newRow("level 9") << 9 << 6 << true << false << "autoTestSoundersButton" << 154;
        QTest::newRow("level 10") << 10 << 6 << true << false << "autoTestSoundersButton" << 154;
        // At levels 9 and 10 the sounder auto-test is the one tool offered, so losing the
        // self-test flag, or setting the restriction in the next row, leaves the menu empty.
        QTest::newRow("level 9, no self-test") << 9 << 6 << false << false << QString() << 0;
        QTest::newRow("level 9, restricted") << 9 << 6 << true << true << QString() << 0;
        QTest::newRow("level 11") << 11 << 6 << true << false << five << 84;
        QTest::newRow("level 12") << 12 << 6 << true << false << five << 84;
        // One feature level lower takes serialisation away. The four remaining tools are laid out
        // anew, so the address change moves to the second row.
        QTest::newRow("level 11, feature level 5")
            << 11 << 5 << true << false
            << "calibrateDDMButton,deviceDatesButton|modifyDevAddrButton,autoTestSoundersButton" << 84;
        // The restriction takes away the sounder auto-test alone; serialisation stays and moves up
        // beside the address change.
        QTest::newRow("level 11, restricted")
            << 11 << 6 << true << true
            << "calibrateDDMButton,deviceDatesButton|modifyDevAddrButton,serialisationButton" << 84;
        // Both conditions at once: serialisation and the auto-test are gone, and the three that
        // remain make one row at 154.
        QTest::newRow("level 11, feature level 5, no self-test")
            << 11 << 5 << false << false << "calibrateDDMButton,deviceDatesButton,modifyDevAddrButton"
            << 154;
    }

    void entries()
    {
        QFETCH(int, userLevel);
        QFETCH(int, featureLevel);
        QFETCH(bool, selfTest);
        QFETCH(bool, restricted);
        QFETCH(QString, grid);
        QFETCH(int, top);
        // Replaces the engineer logged on by init(). This and the next three settings must come
        // before openedMenu(), because the level is read at opening.
        logOn(userLevel);
        TeskGlobalConfig::instance()->setConnectionNodeNumber(featureLevel);
        TeskGlobalConfig::instance()->setRestrictionMask(restricted ? AUK_30054::SounderTestRestriction : 0);
        setSounderSelfTest(selfTest);
        AUK_30054 *menu = openedMenu();
        QCOMPARE(iconGrid(menu), grid);
        const QList<AUK_90002 *> shown = visibleIconButtons(menu);
        // An empty grid has no first button whose position could be compared.
        if (!shown.isEmpty()) {
            QCOMPARE(shown.first()->pos(), QPoint(22, top));
            // Where more than one tool is offered, the first grid row holds at least two, so the
            // second button shows the column step: 22 + 138 = 160.
            if (shown.size() > 1)
                QCOMPARE(shown.at(1)->x(), 22 + 138);
        }
        // The button exists in the menu and is only hidden. isVisibleTo() asks about its state
        // relative to the menu, whether or not the menu itself is on show.
        QVERIFY(!namedChild<AUK_90002>(menu, "replaceDeviceButton")->isVisibleTo(menu));
        QCOMPARE(menu->objectName(), QStringLiteral("AUK_30054"));
        QCOMPARE(menu->title(), QStringLiteral("_SERVICE_SETTINGS_SERVICE_DEVICE_HDR"));
        QVERIFY(!menu->iconBlueFlavour().isNull());
    }

    // The level is read when the menu opens: a later change shows the next
    // time.
    void levelIsReadWhenOpened()
    {
        AUK_30054 *engineerMenu = openedMenu();
        logOn(9);
        // The menu opened at the engineer's level keeps its five buttons after the log-on at level
        // 9; only the menu opened next shows the single one.
        QCOMPARE(visibleIconButtons(engineerMenu).size(), 5);
        QCOMPARE(iconGrid(openedMenu()), QStringLiteral("autoTestSoundersButton"));
    }

    void captions()
    {
        const AUK_30054 *menu = openedMenu();
        // Object name and text key. No translation is loaded in this test, so the keys themselves
        // appear as captions. The hidden device replacement is included, since its button is still
        // set up.
        const std::pair<const char *, const char *> captions[] = {
            {"calibrateDDMButton", "_CALIBRATE_DDM_ICONBTN"},
            {"deviceDatesButton", "_DEVICE_DATES_ICONBTN"},
            {"modifyDevAddrButton", "_MODIFY_DEVICE_ADDRESS_ICONBTN"},
            {"autoTestSoundersButton", "_AUTO_TEST_SOUNDERS_ICONBTN"},
            {"serialisationButton", "_SERIALISATION_ICONBTN"},
            {"replaceDeviceButton", "_REPLACE_DEVICE_ICONBTN"},
        };
        for (const auto &[name, caption] : captions) {
            auto *button = namedChild<AUK_90002>(menu, name);
            QCOMPARE(button->text(), QLatin1String(caption));
            QVERIFY2(!button->icon().isNull(), name);
        }
    }

    // DDM calibration, device dates and the address change open directly;
    // the sounder auto-test opens the panel choice in its own mode, whose
    // View leads to the sounder test, not to loop calibration.
    void entriesOpenTheirScreens()
    {
        AUK_30054 *menu = openedMenu();
        press(menu, "calibrateDDMButton");
        QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_90001A", "AUK_30054", "AUK_30050"}));
        // Takes the tool's page off again, so that the menu is on top for the next press and the
        // page names below start from the same two entries.
        PageStack::instance()->pop(1);
        press(menu, "deviceDatesButton");
        QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_90001A", "AUK_30054", "AUK_30058"}));
        PageStack::instance()->pop(1);
        press(menu, "modifyDevAddrButton");
        QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_90001A", "AUK_30054", "AUK_30055"}));
        PageStack::instance()->pop(1);
        press(menu, "autoTestSoundersButton");
        QCOMPARE(topPageName(), QStringLiteral("AUK_30104"));
        QWidget *panelChoice = PageStack::instance()->findChildren<QWidget *>(QStringLiteral("AUK_30104")).last();
        pressKey(panelChoice, "leftButton");
        QCOMPARE(PageStack::instance()->pageNames(),
                 (QStringList{"AUK_90001A", "AUK_30054", "AUK_30104", "AUK_30106"}));
    }

    // Serialisation asks for its source; the hidden device replacement
    // would open the panel and loop choice in its own mode.
    void serialisationOpensItsSource()
    {
        AUK_30054 *menu = openedMenu();
        press(menu, "serialisationButton");
        QCOMPARE(PageStack::instance()->pageNames(), (QStringList{"AUK_90001A", "AUK_30054", "AUK_30116"}));
        PageStack::instance()->pop(1);
        // A hidden button cannot be clicked, so the slot is called directly and the clock is then
        // stepped as press() would do.
        menu->showReplaceDevice();
        m_clock.advance(1);
        QCOMPARE(topPageName(), QStringLiteral("AUK_30114"));
        // The page name alone would not tell in which mode the choice was opened; the title does.
        QCOMPARE(PageStack::instance()->findChild<AUK_30114 *>()->title(), QStringLiteral("_REPLACE_DEVICE_HDR"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("userLevel");
        // One level with a single tool and one with all five, so both the one-row and the two-row
        // layout are pictured.
        QTest::newRow("level 9") << 9;
        QTest::newRow("level 11") << 11;
    }

    void screenshots()
    {
        QFETCH(int, userLevel);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // A stack built afresh: its pages' footers show the English date.
        m_stack.reset();
        // The old stack was dropped first on purpose: assigning alone would build the new one
        // while the old one still stands.
        m_stack = std::make_unique<PageUnderPopups>(window());
        logOn(userLevel);
        openedMenu();
        // Delivers calls that are still queued without running the event loop, so that their
        // effect is in the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30054_level_%1").arg(userLevel)));
    }
};

QTEST_MAIN(tst_DeviceToolsMenu)
#include "tst_devicetoolsmenu.moc"
