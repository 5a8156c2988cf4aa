/*
 * Drives the update menu AUK_30091 and its popups with simulated clicks, on a file tree and a fake
 * clock made anew by init() for each data row. A test writes files into the tree, tells the
 * USBController singleton whether a stick is in, opens the menu and presses its buttons. The
 * outcome is read from widget states, popup texts, page names on the PageStack and the files left
 * on disk. settle() comes between a step that opens or closes a page and the check of its result.
 * Outside the English tests, texts are compared as untranslated keys.
 */
#include "EngineTree.h"
#include "FakeClock.h"
#include "PopupKeys.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "frontpanel/USBController.h"
#include "screens/popups/AUK_40033.h"
#include "screens/popups/AUK_40036.h"
#include "screens/service/AUK_30091.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

// This order fixes the digit positions in enabledButtons(): "011" means the firmware button is off
// while configuration and factory default are on.
const char *const UpdateButtons[] = {"updateTESKButton", "updateConfigButton", "factoryDefaultButton"};

// The buttons a finger can use, as "1" or "0" in the menu's order.
QString enabledButtons(const QWidget *screen)
{
    QString enabled;
    for (const char *name : UpdateButtons)
        enabled += namedChild(screen, name)->isEnabled() ? QLatin1Char('1') : QLatin1Char('0');
    return enabled;
}

// The texts a popup shows besides its title and keys, in any order.
QStringList popupLines(const BasePopup *popup)
{
    // removeAll() drops every text equal to the title or a key, so a body line with the same words
    // would vanish too. The sort makes the result independent of widget order, which means
    // expected lists must be written in sorted order.
    QStringList lines = shownTexts(popup);
    for (const QString &other : {popup->title(), popup->leftButtonText(), popup->rightButtonText()})
        lines.removeAll(other);
    lines.sort();
    return lines;
}

} // namespace

// The engine's update menu, its address confirmation and the configuration
// update's progress popup.
class tst_UpdateMenu : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<EngineTree> m_tree;

    // Opens the menu on top of the stack shown by init(). Stick files and the stick state that the
    // menu should find on opening must be set up before the call.
    AUK_30091 *open()
    {
        auto *screen = new AUK_30091;
        PageStack::instance()->push(screen);
        settle(*m_clock);
        return screen;
    }

    // A disabled button ignores the click, so a test has to bring the stick into the right state
    // first or no page will open.
    void press(const QWidget *screen, const char *name)
    {
        QTest::mouseClick(namedChild(screen, name), Qt::LeftButton, {}, QPoint(20, 20));
        settle(*m_clock);
    }

private slots:
    // The tree and the clock exist before the stack is shown, and cleanup() takes them down in the
    // reverse order. A failed check here keeps the test row from running.
    void init()
    {
        m_tree = std::make_unique<EngineTree>();
        QVERIFY(m_tree->isValid());
        m_clock = std::make_unique<FakeClock>();
        showStack();
    }

    void cleanup()
    {
        // The controller is a singleton that outlives the row; without this reset a stick left in
        // by one test would still be in for the next.
        USBController::instance()->usbStickUpdateSlot(false);
        dropStack();
        m_clock.reset();
        m_tree.reset();
    }

    void buttonsByStick_data()
    {
        // The paths are relative to the stick's root, and the expected digits follow
        // UpdateButtons. The last digit is 1 in every row because factory default does not depend
        // on the stick.
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<QString>("enabled");
        QTest::newRow("empty stick") << QStringList{} << "001";
        QTest::newRow("configuration and both images")
            << QStringList{"teskserviceconfig.xml", "uImage", "ubifs.img"} << "101";
        QTest::newRow("one image is not enough") << QStringList{"teskserviceconfig.xml", "uImage"} << "001";
        QTest::newRow("images without configuration") << QStringList{"uImage", "ubifs.img"} << "001";
        // The path creates a directory $site, which alone enables the configuration update:
        // neither the service configuration nor the images are needed. The next row has the same
        // name as a plain file and stays at "001".
        QTest::newRow("an update directory") << QStringList{"$site/readme.txt"} << "011";
        QTest::newRow("a file named $ is no update directory") << QStringList{"$site"} << "001";
    }

    // The firmware update needs a valid service configuration and both
    // images; pulling the stick disables the updates at once.
    void buttonsByStick()
    {
        QFETCH(QStringList, files);
        QFETCH(QString, enabled);
        for (const QString &file : files)
            QVERIFY(EngineTree::writeFile(m_tree->path(QStringLiteral("USB/") + file)));
        // The stick is reported before the menu exists, so the first comparison covers the state
        // read on opening. The later calls reach a menu that is already open.
        USBController::instance()->usbStickUpdateSlot(true);
        AUK_30091 *screen = open();
        QCOMPARE(screen->title(), QStringLiteral("_UPDATE_TESK_HDR"));
        QCOMPARE(enabledButtons(screen), enabled);
        // The files stay on disk, so the signal alone must disable the buttons. No settle() stands
        // before the comparison: the change has to be complete when the slot returns.
        USBController::instance()->usbStickUpdateSlot(false);
        QCOMPARE(enabledButtons(screen), QStringLiteral("001"));
        USBController::instance()->usbStickUpdateSlot(true);
        QCOMPARE(enabledButtons(screen), enabled);
    }

    // The stick is read behind a wait popup; then the configuration update
    // screen lists its projects.
    void configurationUpdate()
    {
        QVERIFY(EngineTree::writeFile(m_tree->path(QStringLiteral("USB/$site/$panel1/readme.txt"))));
        USBController::instance()->usbStickUpdateSlot(true);
        AUK_30091 *screen = open();
        press(screen, "updateConfigButton");
        // mid(1) skips the page at the bottom of the stack. The exact list also proves that the
        // wait popup has gone and that the menu stays beneath the new screen.
        QCOMPARE(PageStack::instance()->pageNames().mid(1), (QStringList{"AUK_30091", "AUK_30093"}));
    }

    // Cancel keeps the menu; confirming returns to the main screen and ends
    // the main loop with the code that asks the host for the upgrade.
    void firmwareUpdate()
    {
        // These are the files of the "101" row above, the set that enables the firmware button.
        for (const char *file : {"teskserviceconfig.xml", "uImage", "ubifs.img"})
            QVERIFY(EngineTree::writeFile(m_tree->path(QStringLiteral("USB/") + QLatin1String(file))));
        USBController::instance()->usbStickUpdateSlot(true);
        AUK_30091 *screen = open();
        press(screen, "updateTESKButton");
        QCOMPARE(topPopup()->title(), QStringLiteral("_SVC_TESK_UPDATE_WARNING_CONFIRM_POPUPTITLE"));
        // The right key is Cancel. The menu must be on top again, since the same button is pressed
        // a second time below.
        pressRightKey(topPopup());
        settle(*m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));

        press(screen, "updateTESKButton");
        // A local loop takes the place of the application's main loop. The key press is queued
        // with a zero timer so that it happens inside exec(): an exit requested earlier would find
        // no running loop to end, and exec() would not return.
        QEventLoop mainLoop;
        QTimer::singleShot(0, &mainLoop, [] { pressLeftKey(topPopup()); });
        QCOMPARE(mainLoop.exec(), AUK_30091::FirmwareUpgradeExitCode);
        settle(*m_clock);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30091")));
    }

    void factoryDefault_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("error");
        QTest::newRow("nothing to remove") << QStringList{} << false;
        // The files cover nested folders, a hidden file and a loose file next to the zones. A
        // removal that overlooked the hidden one would leave its folders behind and fail the check
        // on zonemaps.
        QTest::newRow("image and zone maps")
            << QStringList{"resources/images/sleep.png", "resources/zonemaps/zone3/a.png",
                           "resources/zonemaps/panel2/zone1/.hidden", "resources/zonemaps/readme.txt"}
            << false;
        // Here sleep.png is a directory with a file in it, so removing it as a file fails. The
        // zone maps must go all the same: one failure does not stop the rest of the reset.
        QTest::newRow("a folder where the image was")
            << QStringList{"resources/images/sleep.png/inside.png", "resources/zonemaps/zone1/a.png"} << true;
    }

    // The confirmation names the engine's default address; confirmed, the
    // quiescent image and the zone maps go, the rest of the tree stays, and
    // a link is removed without its target. What cannot go is reported.
    void factoryDefault()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, error);
        const EngineTree &tree = *m_tree;
        for (const QString &file : files)
            QVERIFY(EngineTree::writeFile(tree.path(file)));
        // A neighbour of the quiescent image, there to show that the images folder is not emptied
        // as a whole.
        QVERIFY(EngineTree::writeFile(tree.path(QStringLiteral("resources/images/other.png"))));
        QVERIFY(EngineTree::writeFile(tree.path(QStringLiteral("outside/kept.png"))));
        // Rows without zone map files have no such folder yet, and the link below needs its parent
        // to exist. Even "nothing to remove" therefore has a link to remove.
        QDir().mkpath(tree.path(QStringLiteral("resources/zonemaps")));
        // The link points to a directory holding kept.png. A recursive removal that followed it
        // would delete that file, which is checked after the reset.
        QVERIFY(
            QFile::link(tree.path(QStringLiteral("outside")), tree.path(QStringLiteral("resources/zonemaps/link"))));

        AUK_30091 *screen = open();
        press(screen, "factoryDefaultButton");
        BasePopup *confirmation = topPopup();
        QCOMPARE(confirmation->objectName(), QStringLiteral("AUK_40033"));
        QCOMPARE(confirmation->title(), QStringLiteral("_SVC_TESK_UPDATE_CONFIRM_POPUPTITLE"));
        // The expected texts stand in the order popupLines() sorts them: the address first, then
        // the keys, with "_SVC_SETTING" before "_SVC_TESK".
        QCOMPARE(popupLines(confirmation),
                 (QStringList{QLatin1String(AUK_30091::DefaultAddress), "_SVC_SETTING_TESK_IPADDRESS_POPUPTEXT1BODY",
                              "_SVC_TESK_UPDATE_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO"}));
        QCOMPARE(confirmation->leftButtonText(), QStringLiteral("_OK_POPUPSK"));
        QCOMPARE(confirmation->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        // The expectation must be set before the key press that triggers the warning. Qt Test also
        // fails the row if the announced message does not arrive.
        if (error)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression("AUK_30091::setFactoryDefault"));
        pressLeftKey(confirmation);
        settle(*m_clock);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30091")));
        QVERIFY(!QFileInfo::exists(tree.path(QStringLiteral("resources/zonemaps/zone3"))));
        QVERIFY(QFile::exists(tree.path(QStringLiteral("outside/kept.png"))));
        QVERIFY(QFile::exists(tree.path(QStringLiteral("resources/images/other.png"))));
        QCOMPARE(QFileInfo::exists(tree.path(QStringLiteral("resources/zonemaps"))), false);
        // The flag doubles as the expected existence: false means the image is gone, true means
        // the directory in its place is still there.
        QCOMPARE(QFileInfo::exists(tree.path(QStringLiteral("resources/images/sleep.png"))), error);
        // The menu has left the stack in both cases; a failure shows as the popup AUK_40035 on top
        // of what remains.
        if (error) {
            QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40035"));
            QCOMPARE(topPopup()->title(), QStringLiteral("_FILE_ACCESS_POPUPTITLE"));
        } else {
            QVERIFY(!topPopup());
        }
    }

    // Read in English, the button says what it does; the confirmation it
    // opens keeps asking to confirm the change.
    void factoryDefaultWords()
    {
        // Loaded before the menu is built and kept in scope until the last comparison, so that
        // both the button and the popup are read in English.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        AUK_30091 *screen = open();
        const auto *button = qobject_cast<const AUK_90002 *>(namedChild(screen, "factoryDefaultButton"));
        QVERIFY(button);
        QCOMPARE(button->text(), QStringLiteral("Factory default"));
        press(screen, "factoryDefaultButton");
        BasePopup *confirmation = topPopup();
        QVERIFY(confirmation);
        QCOMPARE(confirmation->title(), QStringLiteral("Confirm the change"));
        QCOMPARE(popupLines(confirmation),
                 (QStringList{QLatin1String(AUK_30091::DefaultAddress), "Setting the IP address",
                              "The display restarts after the update."}));
    }

    void progress_data()
    {
        // Codes 65 to 69 each have a text of their own and no extra line. 64 and 70 lie just
        // outside that range and share the generic text, with the code itself as a second line.
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("0 finished") << 0 << "_TESK_CONFIG_UPDATE_FINISHED_POPUPTEXT1BODY"
                                    << "";
        QTest::newRow("65 zone maps") << 65 << "_TESK_CONFIG_UPDATE_ZONEMAP_FILE_NOT_FOUND_POPUPTEXT1BODY"
                                      << "";
        QTest::newRow("66 image") << 66 << "_TESK_CONFIG_UPDATE_QUISCENT_IMAGE_NOT_FOUND_POPUPTEXT1BODY"
                                  << "";
        QTest::newRow("67 languages") << 67 << "_TESK_CONFIG_UPDATE_LANGUAGE_FILE_NOT_FOUND_POPUPTEXT1BODY"
                                      << "";
        QTest::newRow("68 zone map archive") << 68 << "_TESK_CONFIG_UPDATE_ZONEMAP_UNZIP_ERROR_POPUPTEXT1BODY"
                                             << "";
        QTest::newRow("69 language archive") << 69 << "_TESK_CONFIG_UPDATE_LANGUAGE_UNZIP_ERROR_POPUPTEXT1BODY"
                                             << "";
        QTest::newRow("70 generic") << 70 << "_TESK_CONFIG_UPDATE_GENERIC_ERROR_POPUPTEXT1BODY"
                                    << "70";
        QTest::newRow("64 generic") << 64 << "_TESK_CONFIG_UPDATE_GENERIC_ERROR_POPUPTEXT1BODY"
                                    << "64";
    }

    // Started, then in progress while the program runs, with no key; the
    // result by exit code, and only then the key back to the main screen.
    void progress()
    {
        QFETCH(int, exitCode);
        QFETCH(QString, result);
        QFETCH(QString, bottom);
        // Status 0 is the started state. No process runs in this test: its state changes and its
        // exit are played by calling the popup's methods directly.
        auto *popup = new AUK_40036(0, nullptr);
        PageStack::instance()->push(popup);
        settle(*m_clock);
        QCOMPARE(popup->title(), QStringLiteral("_TESK_CONFIG_UPDATE_POPUPTITLE"));
        QCOMPARE(popupLines(popup), QStringList{"_TESK_CONFIG_UPDATE_STARTED_POPUPTEXT1BODY"});
        QVERIFY(!popup->leftButtonVisible() && !popup->rightButtonVisible());
        popup->stateChanged(QProcess::Starting);
        QCOMPARE(popupLines(popup), QStringList{"_TESK_CONFIG_UPDATE_STARTED_POPUPTEXT1BODY"});
        popup->stateChanged(QProcess::Running);
        QCOMPARE(popupLines(popup), QStringList{"_TESK_CONFIG_UPDATE_IN_PROGRESS_POPUPTEXT1BODY"});
        // The end of the process alone changes neither the text nor the keys; the popup waits for
        // updateFinished(), which brings the exit code.
        popup->stateChanged(QProcess::NotRunning);
        QCOMPARE(popupLines(popup), QStringList{"_TESK_CONFIG_UPDATE_IN_PROGRESS_POPUPTEXT1BODY"});
        QVERIFY(!popup->rightButtonVisible());

        popup->updateFinished(exitCode);
        // Sorted like popupLines(): for code 70 the list becomes "70" and then the generic key, as
        // digits sort before the underscore. For 65 it holds the result alone.
        QStringList expected{result};
        if (!bottom.isEmpty())
            expected << bottom;
        expected.sort();
        QCOMPARE(popupLines(popup), expected);
        QVERIFY(!popup->leftButtonVisible());
        QVERIFY(popup->rightButtonVisible());
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRightKey(popup);
        settle(*m_clock);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40036")));
    }

    void progressStatuses_data()
    {
        // Values on both sides of the known statuses, -1 and 12 among them, must give the invalid
        // text instead of reading outside the range.
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("9 could not start") << 9 << "_TESK_CONFIG_UPDATE_ERROR_POPUPTEXT1BODY";
        QTest::newRow("10 invalid") << 10 << "_INVALID_STATUS_POPUPTEXT1BODY";
        QTest::newRow("12 past the end") << 12 << "_INVALID_STATUS_POPUPTEXT1BODY";
        QTest::newRow("-1") << -1 << "_INVALID_STATUS_POPUPTEXT1BODY";
    }

    void progressStatuses()
    {
        QFETCH(int, status);
        QFETCH(QString, text);
        // The popup is not pushed and nothing settles, so the text must already be set by the
        // constructor. It lives on the C++ stack and has no parent that could delete it as well.
        AUK_40036 popup(status, nullptr);
        QCOMPARE(popupLines(&popup), QStringList{text});
    }

    void screenshots_data()
    {
        // The row's name is passed on when the picture is saved, so renaming a row changes the
        // picture's name. The column picks what lies over the menu, and an empty value leaves the
        // menu alone.
        QTest::addColumn<QString>("popup");
        QTest::newRow("AUK_30091") << "";
        QTest::newRow("AUK_40033") << "confirmation";
        QTest::newRow("AUK_40036_started") << "started";
        QTest::newRow("AUK_40036_finished") << "finished";
        QTest::newRow("AUK_40036_failed") << "failed";
    }

    void screenshots()
    {
        QFETCH(QString, popup);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // init() showed its stack before the English texts were loaded, so the pictures start from
        // a new one.
        showFreshStack();
        open();
        if (popup == QLatin1String("confirmation")) {
            PageStack::instance()->push(new AUK_40033(QLatin1String(AUK_30091::DefaultAddress), false, nullptr));
        } else if (!popup.isEmpty()) {
            // The result is set before the popup is pushed, with no running state in between; it
            // must still show once the popup is on the stack. 70 gives the generic error with its
            // code line.
            auto *progress = new AUK_40036(0, nullptr);
            if (popup == QLatin1String("finished"))
                progress->updateFinished(0);
            else if (popup == QLatin1String("failed"))
                progress->updateFinished(70);
            PageStack::instance()->push(progress);
        }
        settle(*m_clock);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

// Runs the private slots in the order they are declared, with init() and cleanup() around each
// data row. The moc include after it is needed because the Q_OBJECT class is defined in a source
// file.
QTEST_MAIN(tst_UpdateMenu)
#include "tst_updatemenu.moc"
