/*
 * Drives the service menu page and the buzzer override popup in-process, on a fake clock and the
 * real PageStack. Fire state, brand and USB stick live in singletons that outlast a test, so
 * init() resets them before showing the stack and cleanup() drops the stack again. A test sets the
 * state it needs, opens the page, then compares the buttons, the recorded front panel calls or the
 * pages left on the stack.
 */
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "PopupKeys.h"
#include "RecordingService.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "app/EnginePanelEnvironment.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/USBController.h"
#include "screens/service/AUK_30111.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"

#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

// The order here is the order of the strings the tests compare. The brand key is listed although
// no row expects it, so its turning up would fail buttonsShown().
const char *const MenuButtons[] = {"vornish", "updateGuiButton", "unmountUsbButton", "toggleBrandingButton"};

// The visible icon buttons and where each stands, in the menu's order.
QStringList shownButtons(const QWidget *screen)
{
    QStringList shown;
    for (const char *name : MenuButtons) {
        const QWidget *button = namedChild(screen, name);
        // Asks whether the button would show once the screen does, so the result doesn't hang on
        // the window itself being up.
        if (button->isVisibleTo(screen))
            shown << QStringLiteral("%1 %2,%3").arg(QLatin1String(name)).arg(button->x()).arg(button->y());
    }
    return shown;
}

} // namespace

// The engine's own service menu and the buzzer override offer.
class tst_ServiceMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    // Made once for the whole run, unlike the clock, which each test gets anew.
    std::unique_ptr<ArtworkDir> m_artwork;

    // State the page reads while being built, such as the brand, has to be set before this call.
    // The tests never delete the returned page.
    AUK_30111 *open()
    {
        auto *screen = new AUK_30111;
        PageStack::instance()->push(screen);
        settle(*m_clock);
        return screen;
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        // A failure here makes Qt Test skip all the test functions.
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        SystemState::instance()->setFireActive(false);
        SystemState::instance()->setBrand(0);
        USBController::instance()->usbStickUpdateSlot(false);
        showStack();
    }

    void cleanup()
    {
        // Reverse of init(): the pages go while the clock they ran on still exists.
        dropStack();
        m_clock.reset();
    }

    void buttonsShown_data()
    {
        QTest::addColumn<bool>("fire");
        QTest::addColumn<bool>("stick");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("quiet, no stick") << false << false << QStringList{"vornish 22,154", "updateGuiButton 160,154"};
        QTest::newRow("quiet, stick in") << false << true
                                         << QStringList{"vornish 22,154", "updateGuiButton 160,154",
                                                        "unmountUsbButton 298,154"};
        QTest::newRow("fire, no stick") << true << false << QStringList{"vornish 22,154"};
        // Columns stand 138 apart: 22, 160, 298. With the update button gone, the unmount key
        // moves from 298 to 160.
        QTest::newRow("fire, stick in") << true << true << QStringList{"vornish 22,154", "unmountUsbButton 160,154"};
    }

    // The update is not offered during a fire, the unmount key only with a
    // stick in, the brand switch never; the grid closes up over the gaps.
    void buttonsShown()
    {
        QFETCH(bool, fire);
        QFETCH(bool, stick);
        QFETCH(QStringList, shown);
        SystemState::instance()->setFireActive(fire);
        USBController::instance()->usbStickUpdateSlot(stick);
        AUK_30111 *screen = open();
        QCOMPARE(shownButtons(screen), shown);
        QCOMPARE(screen->title(), QString());
        QVERIFY(namedChild(screen, "backButton")->isVisibleTo(screen));
    }

    // The unmount key comes and goes with the stick, at once, and the grid
    // follows; pressing it unmounts nothing and leaves the menu open.
    void unmountFollowsTheStick()
    {
        AUK_30111 *screen = open();
        USBController::instance()->usbStickUpdateSlot(true);
        // No settle() in between: the page must have reacted and laid itself out again by the time
        // the slot returns.
        QCOMPARE(shownButtons(screen),
                 (QStringList{"vornish 22,154", "updateGuiButton 160,154", "unmountUsbButton 298,154"}));
        QTest::mouseClick(namedChild(screen, "unmountUsbButton"), Qt::LeftButton, {}, QPoint(20, 20));
        settle(*m_clock);
        // Fails also if the click had put a popup over the menu.
        QVERIFY(PageStack::instance()->isTop(screen));
        USBController::instance()->usbStickUpdateSlot(false);
        QCOMPARE(shownButtons(screen), (QStringList{"vornish 22,154", "updateGuiButton 160,154"}));
    }

    void brandSwitch_data()
    {
        QTest::addColumn<int>("brand");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("written");
        // The byte written is the other brand's number: brand 0 writes 01, brand 1 writes 00.
        QTest::newRow("Vornish") << 0 << "Switch to Saltmarsh"
                                 << "eepromWrite 2304 01";
        QTest::newRow("Saltmarsh") << 1 << "Switch to Quorvel"
                                   << "eepromWrite 2304 00";
    }

    // The brand key names the other brand; the switch writes the brand the
    // host is to start next, and the running engine keeps its own.
    void brandSwitch()
    {
        QFETCH(int, brand);
        QFETCH(QString, text);
        QFETCH(QString, written);
        RecordingService frontPanel(QStringLiteral("svc.frontpanel.p56789"));
        QVERIFY(frontPanel.isServing());
        frontPanel.setReply(QStringLiteral("eepromWrite"), true);
        SystemState::instance()->setBrand(brand);
        AUK_30111 *screen = open();
        QCOMPARE(namedChild<AUK_90002>(screen, "toggleBrandingButton")->text(), text);
        // Drops whatever opening the page sent, leaving just the calls of the switch.
        frontPanel.clear();
        // Called directly because the menu keeps this key hidden, out of a mouse click's reach.
        screen->toggleBrandingClicked();
        QCOMPARE(frontPanel.calls().filter(QStringLiteral("eepromWrite")), QStringList{written});
        QCOMPARE(SystemState::instance()->brand(), brand);
    }

    void backKeyCloses()
    {
        AUK_30111 *screen = open();
        QTest::mouseClick(namedChild<QPushButton>(screen, "backButton"), Qt::LeftButton);
        settle(*m_clock);
        // Looked up by name, as the page pointer may be dead once the page has closed.
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30111")));
    }

    void buzzerOverride_data()
    {
        QTest::addColumn<bool>("confirm");
        QTest::newRow("OK sets the override") << true;
        QTest::newRow("Cancel leaves it") << false;
    }

    // The override offer of the silence key sequence: OK sets the buzzer
    // override, either key closes the offer.
    void buzzerOverride()
    {
        QFETCH(bool, confirm);
        FakeClock clock;
        // A new SystemState starts each row, so the override set by the OK row can't reach the
        // Cancel row.
        SystemState::destroyInstance();
        EnginePanelEnvironment engine;
        InputSignaller::setEnvironment(&engine);
        engine.showBuzzerOverride();
        settle(*m_clock);
        QCOMPARE(topPopup()->title(), QStringLiteral("_BUZZER_OVERRIDE_POPUPTITLE"));
        if (confirm)
            pressLeftKey(topPopup());
        else
            pressRightKey(topPopup());
        settle(*m_clock);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40007")));
        QCOMPARE(SystemState::instance()->isBuzzerOverride(), confirm);
        // The environment is a local, so the signaller has to let go of it before the scope ends.
        InputSignaller::setEnvironment(nullptr);
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("stick");
        // The row's name is also the name the screenshot is saved under.
        QTest::newRow("AUK_30111") << true;
    }

    void screenshots()
    {
        QFETCH(bool, stick);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Replaces the stack init() showed before the English texts were loaded.
        showFreshStack();
        USBController::instance()->usbStickUpdateSlot(stick);
        open();
        // An empty string means no text problem was found.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(tst_ServiceMenu)
#include "tst_servicemenu.moc"
