/*
 * Drives the AUK_30041 screen on a page stack and checks its staged count, its keys and the popups
 * it opens. Changes are staged straight into the cached list, keys are clicked through the rig,
 * and time moves only when a test advances the fake clock. No panel takes part: a test emits the
 * sync client's signals itself, or lets the clock run out, to play the panel's side. Each test
 * starts logged on at engineer level with nothing staged, and the singletons it used are destroyed
 * afterwards.
 */
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "StagedChange.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/SC_SyncPageIDS.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "link/sc_syncPages.h"
#include "paneldata/CachedModifiedPoints.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"

#include <QtTest>

#include <memory>

// The point settings screen: the staged changes counted, cleared or saved
// to the fire panel through their confirmation and saving popups.

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 2;
constexpr quint8 SomeUser = 5;
constexpr quint8 EngineerLevel = 3;
constexpr int LogoutSeconds = 120;
// Integer division: a timeout of 30000 ms gives 30. The save test advances in whole seconds up to
// this value, so a timeout with a fraction of a second would be cut short and the last step would
// not reach it.
constexpr int SaveTimeoutSeconds = sc_LkPointManagerServices::UploadReplyTimeoutMs / 1000;

void stage(quint8 point)
{
    stageZoneChange(Panel, Loop, point);
}

// The count the summary pane shows, read as a number (the pane pads it).
int stagedShown(const QWidget *screen)
{
    bool isNumber = false;
    const int count = paneCounter(namedChild(screen, "eventsSummary"), 0).toInt(&isNumber);
    // A failed conversion leaves count at 0, which would pass for an empty list; -1 makes the
    // comparison fail instead.
    return isNumber ? count : -1;
}

// The popup's title, its texts and its keys, "-" for a hidden key.
QString popupState(BasePopup *popup)
{
    // A missing popup becomes a readable mismatch in QCOMPARE instead of a null dereference.
    if (!popup)
        return QStringLiteral("no popup");
    const auto key = [](bool shown, const QString &text) { return shown ? text : QStringLiteral("-"); };
    QStringList texts = shownTexts(popup);
    // The title and key captions are among the shown texts, so they are taken out here and each
    // appears only in its own field. While saving, with both keys hidden, the result is
    // "title|progress text|-|-".
    texts.removeAll(popup->title());
    texts.removeAll(popup->leftButtonText());
    texts.removeAll(popup->rightButtonText());
    return popup->title() + "|" + texts.join(' ') + "|" + key(popup->leftButtonVisible(), popup->leftButtonText())
           + "|" + key(popup->rightButtonVisible(), popup->rightButtonText());
}

bool loggedOn()
{
    return Security::instance()->accessLevel() >= TESKEnumHolder::EN54_LOGGED_IN;
}

} // namespace

// Qt Test runs init and cleanup around every data row, not just every function, so rows do not
// inherit each other's staged changes or log-on.
class tst_PointSettings final : public QObject
{
    Q_OBJECT

private:
    // Shared by all tests and not reset between them, so tests advance it by an interval and do
    // not rely on its absolute time.
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;
    std::unique_ptr<SentCommands> m_sent;

    AUK_30041 *openScreen()
    {
        auto *screen = new AUK_30041(0, 0);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    // Stages points 1 to count before the screen exists, so the screen has to pick up the count as
    // it opens; 0 opens it empty. The count must fit a quint8.
    AUK_30041 *openWithStaged(int count)
    {
        for (int point = 1; point <= count; ++point)
            stage(quint8(point));
        return openScreen();
    }

    void press(AUK_30041 *screen, const char *key)
    {
        clickKey(screen, key);
        settle(m_clock);
    }

    // Apply changes confirmed: the save starts.
    void startSave(AUK_30041 *screen)
    {
        // The right key only opens the confirmation, and press settles before topPopup is asked
        // for it. The left key of that popup is OK, which starts the save.
        press(screen, "rightButton");
        pressLeftKey(topPopup());
        settle(m_clock);
    }

    // Looks at enabled, not visible: during a save the key is expected to be disabled, which is a
    // different state from the hidden bar of an empty list.
    static bool applyEnabled(const QWidget *screen) { return barOf(screen)->rightButtonEnabled(); }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        CachedModifiedPoints::instance()->clearCachedList();
        // The log-out tests need a logged-on user, and cleanup destroys Security, so the log-on is
        // repeated for every test.
        Security::instance()->permissionsUpdate(SomeUser, EngineerLevel);
        m_sent = std::make_unique<SentCommands>();
        showStack();
    }

    void cleanup()
    {
        // The screens go first, while the singletons they work with still exist. Qt Test calls
        // cleanup after a failed test too, so a failure does not leak state into the next one.
        dropStack();
        // Released here because the assignment in init builds the new recorder before it would
        // delete an old one; this way two never exist together.
        m_sent.reset();
        CachedModifiedPoints::destroyInstance();
        SyncClient::destroyInstance();
        Security::destroyInstance();
    }

    void stagedChangesShowTheCountAndKeys()
    {
        AUK_30041 *screen = openScreen();
        QCOMPARE(screen->title(), QStringLiteral("_SERVICE_SETTINGS_POINT_SETTINGS_HDR"));
        QCOMPARE(stagedShown(screen), 0);
        QVERIFY(!barOf(screen)->isVisible());
        // Staged with the screen already open, so this covers the live update of the count and the
        // bar, which openWithStaged does not.
        for (const quint8 point : {1, 2, 3})
            stage(point);
        settle(m_clock);
        QCOMPARE(stagedShown(screen), 3);
        QVERIFY(barOf(screen)->isVisible());
        QCOMPARE(keyTexts(screen), QStringLiteral("_CLEAR_SK|-|_APPLY_CHANGES_SK"));
        QVERIFY(applyEnabled(screen));
    }

    void iconButtonsOpenTheirScreens_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("page");
        QTest::newRow("auto-configure") << QByteArray("autoConfigure") << "AUK_30045";
        // Three buttons lead to the same page, so these rows prove that it opens but not which
        // mode it opens in.
        QTest::newRow("insert") << QByteArray("insertPoint") << "AUK_30044";
        QTest::newRow("modify") << QByteArray("modifyPoint") << "AUK_30044";
        QTest::newRow("delete") << QByteArray("deletePoint") << "AUK_30044";
    }

    void iconButtonsOpenTheirScreens()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, page);
        AUK_30041 *screen = openScreen();
        QTest::mouseClick(namedChild<AUK_90002>(screen, button.constData()), Qt::LeftButton);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTopPage(page));
    }

    void confirmations_data()
    {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("popup");
        QTest::addColumn<QString>("staged");
        // The popup column is in the format of popupState: title, texts, left key, right key.
        // There is no row for apply with OK, because that starts a save and has its own test.
        QTest::newRow("clear, OK") << QByteArray("leftButton") << true
                                   << "_CONFIRM_CLEAR_POPUPTITLE|_CONFIRM_CLEAR_POPUPTEXT3INFO|_OK_POPUPSK|_CANCEL_POPUPSK"
                                   << "0";
        QTest::newRow("clear, Cancel") << QByteArray("leftButton") << false
                                       << "_CONFIRM_CLEAR_POPUPTITLE|_CONFIRM_CLEAR_POPUPTEXT3INFO|_OK_POPUPSK|"
                                          "_CANCEL_POPUPSK"
                                       << "3";
        QTest::newRow("apply, Cancel") << QByteArray("rightButton") << false
                                       << "_CONFIRM_CHANGES_POPUPTITLE|_CONFIRM_SAVE_POPUPTEXT3INFO|_OK_POPUPSK|"
                                          "_CANCEL_POPUPSK"
                                       << "3";
    }

    void confirmations()
    {
        QFETCH(QByteArray, key);
        QFETCH(bool, ok);
        QFETCH(QString, popup);
        QFETCH(QString, staged);
        AUK_30041 *screen = openWithStaged(3);
        press(screen, key.constData());
        QCOMPARE(popupState(topPopup()), popup);
        if (ok)
            pressLeftKey(topPopup());
        else
            pressRightKey(topPopup());
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(stagedShown(screen), staged.toInt());
        // The pane and the cached list are compared separately, so a pane that was not refreshed
        // fails even when the list is right.
        QCOMPARE(CachedModifiedPoints::stagedCount(), staged.toInt());
        QCOMPARE(barOf(screen)->isVisible(), staged != QLatin1String("0"));
        QVERIFY(m_sent->commands().isEmpty());
    }

    // The save waits without keys and Apply cannot be pressed again until
    // the completion; the inactivity log-out waits only as long.
    void saveRunsUntilTheCompletion_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::addColumn<QString>("result");
        QTest::newRow("succeeded") << true << "_SAVING_SUCCESS_POPUPTEXT3INFO";
        QTest::newRow("no answer") << false << "_SAVING_FAILED_POPUPTEXT3INFO";
    }

    void saveRunsUntilTheCompletion()
    {
        QFETCH(bool, answered);
        QFETCH(QString, result);
        AUK_30041 *screen = openWithStaged(3);
        startSave(screen);
        QCOMPARE(popupState(topPopup()),
                 QStringLiteral("_SAVING_TO_FIRE_PANEL_POPUPTITLE|_SAVING_IN_PROGRESS_POPUPTEXT3INFO|-|-"));
        QVERIFY(!m_sent->commands().isEmpty());
        QVERIFY(!applyEnabled(screen));
        QVERIFY(!Security::instance()->inactivityTimer().isActive());
        // With a 30 s timeout this stops at 29 s, where the save must still be waiting. The
        // unanswered row then adds the last 1000 ms and lands exactly on the timeout.
        m_clock.advance((SaveTimeoutSeconds - 1) * 1000);
        settle(m_clock);
        QVERIFY(!applyEnabled(screen));
        if (answered)
            emit SyncClient::instance()->getPointManagerServices()->pointsSettingComplete(true);
        else
            m_clock.advance(1000);
        settle(m_clock);
        QCOMPARE(popupState(topPopup()), QStringLiteral("_SAVING_TO_FIRE_PANEL_POPUPTITLE|") + result + "|-|_CLOSE_POPUPSK");
        QVERIFY(applyEnabled(screen));
        QVERIFY(Security::instance()->inactivityTimer().isActive());
        pressRightKey(topPopup());
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    // Nothing left to send by the time Apply is confirmed: no completion
    // would come, so the failure shows at once.
    void applyWithNothingToSendFailsAtOnce()
    {
        AUK_30041 *screen = openWithStaged(1);
        press(screen, "rightButton");
        // Empties the list behind the open confirmation, since with nothing staged from the start
        // the bar is hidden and Apply could not be pressed.
        CachedModifiedPoints::instance()->clearCachedList();
        pressLeftKey(topPopup());
        settle(m_clock);
        QCOMPARE(popupState(topPopup()),
                 QStringLiteral("_SAVING_TO_FIRE_PANEL_POPUPTITLE|_SAVING_FAILED_POPUPTEXT3INFO|-|_CLOSE_POPUPSK"));
        QVERIFY(m_sent->commands().isEmpty());
        // A save that fails at once must not leave the inactivity timer stopped, or the engineer
        // would stay logged on.
        QVERIFY(Security::instance()->inactivityTimer().isActive());
    }

    void engineerLeftOnTheScreenIsLoggedOut()
    {
        openWithStaged(2);
        QVERIFY(loggedOn());
        // One second past the limit, 121 s in all. Staged changes are not expected to hold off the
        // log-out.
        m_clock.advance((LogoutSeconds + 1) * 1000);
        settle(m_clock);
        QVERIFY(!loggedOn());
    }

    void pointConfigurationChangeDropsStagedChanges_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("staged");
        QTest::addColumn<bool>("notice");
        QTest::newRow("core configuration") << int(SC_SyncPageIDS::ePointCoreConfiguration) << 2 << true;
        QTest::newRow("device tags") << int(SC_SyncPageIDS::ePointDeviceTags) << 2 << true;
        QTest::newRow("device descriptions") << int(SC_SyncPageIDS::ePointDeviceDescriptions) << 2 << true;
        // A signature change of this page must leave the staged changes alone and show no notice.
        QTest::newRow("point names") << int(SC_SyncPageIDS::ePanelPointNames) << 2 << false;
        QTest::newRow("nothing staged") << int(SC_SyncPageIDS::ePointCoreConfiguration) << 0 << false;
    }

    void pointConfigurationChangeDropsStagedChanges()
    {
        QFETCH(int, page);
        QFETCH(int, staged);
        QFETCH(bool, notice);
        AUK_30041 *screen = openWithStaged(staged);
        emit SyncClient::instance()->syncPages().signatureChanged(SC_SyncPageIDS::eSyncPageInformationIDs(page));
        settle(m_clock);
        auto *shown = qobject_cast<AUK_40031 *>(topPopup());
        QCOMPARE(bool(shown), notice);
        // Two staged changes become 0 where a notice is due and stay 2 for the point names; with
        // none staged the count is 0 either way.
        QCOMPARE(CachedModifiedPoints::stagedCount(), notice ? 0 : staged);
        QCOMPARE(stagedShown(screen), notice ? 0 : staged);
        // Rows without a notice end here, as the rest examines and closes the popup.
        if (!shown)
            return;
        QCOMPARE(shown->kind(), 11);
        QVERIFY(!barOf(screen)->isVisible());
        pressRightKey(shown);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    void screenshots_data()
    {
        // In popupKind and completion -1 means none. A completion of 1 reports success and 0
        // failure, so kind 5 appears three times: waiting, saved and failed.
        QTest::addColumn<int>("staged");
        QTest::addColumn<int>("popupKind");
        QTest::addColumn<int>("completion");
        QTest::newRow("AUK_30041_empty") << 0 << -1 << -1;
        QTest::newRow("AUK_30041_staged") << 3 << -1 << -1;
        QTest::newRow("AUK_40044_insert") << 3 << 0 << -1;
        QTest::newRow("AUK_40044_modify") << 3 << 1 << -1;
        QTest::newRow("AUK_40044_delete") << 3 << 2 << -1;
        QTest::newRow("AUK_40044_clear") << 3 << 3 << -1;
        QTest::newRow("AUK_40044_apply") << 3 << 4 << -1;
        QTest::newRow("AUK_40044_saving") << 3 << 5 << -1;
        QTest::newRow("AUK_40044_saved") << 3 << 5 << 1;
        QTest::newRow("AUK_40044_save_failed") << 3 << 5 << 0;
    }

    void screenshots()
    {
        QFETCH(int, staged);
        QFETCH(int, popupKind);
        QFETCH(int, completion);
        // Local to this test because the others compare untranslated text ids. It is loaded before
        // the stack and screen are built.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        showFreshStack();
        AUK_30041 *screen = openWithStaged(staged);
        if (popupKind >= 0) {
            // Built directly instead of through the keys, so each kind can be pictured without
            // walking through the screens that lead to it.
            auto *popup = new AUK_40044(popupKind, screen, false);
            PageStack::instance()->push(popup);
            if (completion >= 0)
                emit SyncClient::instance()->getPointManagerServices()->pointsSettingComplete(completion == 1);
        }
        settle(m_clock);
        // The picture is saved only if no text problem is reported; the row's name is passed along
        // as the name of the shot.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

// Supplies main with a QApplication, which the widgets need. The moc output is included below it
// because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(tst_PointSettings)
#include "tst_pointsettings.moc"
