/*
 * Drives the date and time screen AUK_30046 and its confirmation AUK_40051 through real widget
 * clicks, with the panel's clock, the timers and the animations under the test's control. init
 * sets the clock, puts a spy on SyncClient and shows the page stack; the helpers then open the
 * screen, fill in its fields and press Set; cleanup undoes the shared state. The clock, the header
 * layout, the page stack and the client are process-wide, so a test must not rely on what the one
 * before it left. Time moves only when a helper advances it, so clicks need a settleAll before
 * their result is read.
 */
#include "AnimationClock.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "HostZone.h"
#include "ListTap.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/DateTime.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/DateTimeSelector.h"
#include "screens/commissioning/AUK_30046.h"
#include "screens/popups/AUK_40051.h"
#include "session/PageStack.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90054.h"

#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// Setting the panel's clock: the choice starts from the panel's time, the
// confirmation shows it, and OK sends it as panel seconds and goes home.

namespace {

using namespace StatusScreenRig;

// The values index the selector's buttons in fieldButton, so their order must stay that of the
// buttons.
enum Field { Year, Month, Day, Hour, Minute };

// Has to cover the longest slide of an editor: settleAll makes one step of this length, and a
// click on a widget still moving could miss.
constexpr int AnimationMs = 1000;

// The clock is handed to DateTime as a plain function without arguments, so its value lives in a
// file static.
qint64 s_pcClock = 0;
qint64 pcClock()
{
    return s_pcClock;
}

void setPanelClock(const QDateTime &utc)
{
    // The offset is cleared along with the clock, so that a correction left by earlier code cannot
    // shift the time given here.
    s_pcClock = utc.toSecsSinceEpoch();
    DateTime::setClock(pcClock);
    DateTime::resetOffset();
}

QDateTime utc(int year, int month, int day, int hour, int minute, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

// findChildren returns the buttons in child order, and at() needs the index to exist: Year is 0,
// Minute is 4.
AUK_90054 *fieldButton(AUK_30046 *screen, Field field)
{
    return screen->dateTimeSelector()->button()->findChildren<AUK_90054 *>().at(field);
}

// Null when the editor's current page is something other than a list, which chooseRow reports as a
// failure.
QListView *shownList(AUK_30046 *screen)
{
    auto *editor = qobject_cast<QStackedWidget *>(screen->dateTimeSelector()->filterEditor());
    auto *list = qobject_cast<AUK_90048 *>(editor->currentWidget());
    return list ? list->listView() : nullptr;
}

QStringList rowTexts(const QListView *list)
{
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

} // namespace

class tst_PanelDateTime final : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    AnimationClock m_animations;
    std::unique_ptr<ArtworkDir> m_artwork;
    std::unique_ptr<QSignalSpy> m_sent;

    // The editors slide in: let them arrive.
    void settleAll()
    {
        m_animations.advance(AnimationMs);
        settle(m_clock);
    }

    // Returned without a check, because QVERIFY needs a void function. The stack has the screen
    // from the push on, and the tests never delete it.
    AUK_30046 *openScreen()
    {
        auto *screen = new AUK_30046;
        PageStack::instance()->push(screen);
        // The selector takes the keys a moment after the screen is up.
        m_clock.advance(1);
        settleAll();
        return screen;
    }

    // The field's list opened and the row tapped as a finger taps it.
    void chooseRow(AUK_30046 *screen, Field field, int row)
    {
        // A failed QVERIFY below marks the test failed but leaves only this helper; the calling
        // test runs on.
        QTest::mouseClick(fieldButton(screen, field), Qt::LeftButton);
        settleAll();
        QListView *list = shownList(screen);
        QVERIFY2(list, "no list shown");
        QVERIFY(row < list->model()->rowCount());
        ListTap::tapRow(m_clock, list, row);
        settleAll();
    }

    // One click for each character, so a leading zero counts: "07" presses digitKey_0, then
    // digitKey_7. The keypad is looked up after the field's click has settled.
    void typeDigits(AUK_30046 *screen, Field field, const QString &digits)
    {
        QTest::mouseClick(fieldButton(screen, field), Qt::LeftButton);
        settleAll();
        auto *keypad = screen->findChild<AUK_90015 *>();
        for (const QChar digit : digits)
            QTest::mouseClick(namedChild(keypad, qPrintable(QStringLiteral("digitKey_") + digit)), Qt::LeftButton);
        settleAll();
    }

    // Null when the top popup is not an AUK_40051, so callers check the result before they use it.
    AUK_40051 *pressSet(AUK_30046 *screen)
    {
        clickKey(screen, "leftButton");
        settleAll();
        return qobject_cast<AUK_40051 *>(topPopup());
    }

    // Covers the whole test since init made the spy, so comparing it with a one-element list also
    // proves that nothing else was sent.
    QByteArrayList sent() const { return lkSpeakPayloadsHex(*m_sent); }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        // Set back for each run, as okSendsThePanelTimeOnceAndGoesHome leaves 600 behind in some
        // rows.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        // The 33 seconds are there on purpose: the expected choices and payloads hold whole
        // minutes, so seconds that slipped through would show.
        setPanelClock(utc(2024, 3, 5, 14, 7, 33));
        m_sent = std::make_unique<QSignalSpy>(SyncClient::instance(), &SyncClient::SendPacket);
        showStack();
    }

    void cleanup()
    {
        // The pages go first, while the client still exists. The spy is bound to this one client
        // instance, so it goes with it, and init makes a new pair.
        dropStack();
        m_sent.reset();
        SyncClient::destroyInstance();
        DateTime::setClock(nullptr);
        DateTime::resetOffset();
    }

    void screenStartsFromThePanelTime()
    {
        // Titles and keys are compared as text keys, since only screenshots loads the English
        // texts.
        AUK_30046 *screen = openScreen();
        QCOMPARE(screen->title(), QStringLiteral("_SERVICE_SETTINGS_DATE_TIME_HDR"));
        QCOMPARE(keyTexts(screen), QStringLiteral("_SET_SK|-|-"));
        QCOMPARE(screen->dateTimeSelector()->selectedDateTime(), utc(2024, 3, 5, 14, 7));
    }

    void yearListEndsIn2038_data()
    {
        QTest::addColumn<int>("panelYear");
        QTest::addColumn<QString>("lastYear");
        QTest::newRow("2024") << 2024 << "2038";
        QTest::newRow("2038") << 2038 << "2038";
        // A clock already past the end still offers its own year.
        QTest::newRow("2040") << 2040 << "2040";
    }

    void yearListEndsIn2038()
    {
        QFETCH(int, panelYear);
        QFETCH(QString, lastYear);
        // Replaces the clock from init, and must come before openScreen because the choice starts
        // from the panel's time.
        setPanelClock(utc(panelYear, 6, 1, 12, 0));
        AUK_30046 *screen = openScreen();
        QTest::mouseClick(fieldButton(screen, Year), Qt::LeftButton);
        settleAll();
        const QStringList years = rowTexts(shownList(screen));
        QVERIFY(!years.isEmpty());
        QCOMPARE(years.first(), QStringLiteral("1992"));
        QCOMPARE(years.last(), lastYear);
        // With both ends fixed, the count rules out gaps and repeats: 2038 - 1992 + 1 is 47 rows,
        // and a 2040 clock gives 49.
        QCOMPARE(years.size(), lastYear.toInt() - 1992 + 1);
    }

    // The popup shows and sends the fields as the panel's own UTC time,
    // whatever zone the host is in; both header layouts carry one command.
    void okSendsThePanelTimeOnceAndGoesHome_data()
    {
        QTest::addColumn<QByteArray>("hostZone");
        QTest::addColumn<int>("headerVersion");
        QTest::newRow("UTC, first layout") << QByteArray("UTC0") << 0;
        QTest::newRow("UTC, second layout") << QByteArray("UTC0") << 600;
        // POSIX zone strings count westward, so JST-9 is nine hours ahead of UTC. A slip into
        // local time would show 23:07 for 14:07, or send a value 32400 seconds off.
        QTest::newRow("east of UTC, first layout") << QByteArray("JST-9") << 0;
        QTest::newRow("east of UTC, second layout") << QByteArray("JST-9") << 600;
    }

    void okSendsThePanelTimeOnceAndGoesHome()
    {
        QFETCH(QByteArray, hostZone);
        QFETCH(int, headerVersion);
        // A named object, so that the zone holds until the test returns.
        const HostZone zone(hostZone);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(headerVersion);
        const QStringList before = PageStack::instance()->pageNames();
        AUK_30046 *screen = openScreen();
        AUK_40051 *popup = pressSet(screen);
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("_SETTING_DATE_TIME_POPUPTITLE"));
        QVERIFY2(shownTexts(popup).contains(QStringLiteral("2024 Mar 05 14:07")),
                 qPrintable(shownTexts(popup).join('|')));
        // Opening the confirmation must send nothing; only its left key does.
        QVERIFY(sent().isEmpty());
        pressLeftKey(popup);
        settleAll();
        const QByteArrayList packets = lkSpeakSent(*m_sent);
        QCOMPARE(packets.size(), 1);
        // The last four bytes are the seconds since 1992 began, highest byte first: 3c 86 22 84 is
        // 1015423620, which is 11752 days and 14:07.
        QCOMPARE(lkSpeakCommand(packets.first()), QStringLiteral("245: 64 01 3c 86 22 84"));
        // The same names as before the screen was opened, so both the popup and the screen have
        // left the stack.
        QCOMPARE(PageStack::instance()->pageNames(), before);
    }

    void chosenFieldsGiveThePanelSeconds_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("hour");
        QTest::addColumn<QString>("minute");
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("shown");
        QTest::newRow("panel time 0") << 1992 << 1 << 1 << "00" << "00" << QByteArray("64 01 00 00 00 00")
                                      << "1992 Jan 01 00:00";
        // 3c is 60: the payload counts seconds, though the choice moves by minutes.
        QTest::newRow("one minute on") << 1992 << 1 << 1 << "00" << "01" << QByteArray("64 01 00 00 00 3c")
                                       << "1992 Jan 01 00:01";
        // The last whole minute before signed 32-bit Unix time runs out at 03:14:07. From 1992 it
        // is 16820 days and 11640 seconds, 1453259640 or 56 9e fb 78.
        QTest::newRow("last year offered") << 2038 << 1 << 19 << "03" << "14"
                                           << QByteArray("64 01 56 9e fb 78") << "2038 Jan 19 03:14";
    }

    void chosenFieldsGiveThePanelSeconds()
    {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, hour);
        QFETCH(QString, minute);
        QFETCH(QByteArray, payload);
        QFETCH(QString, shown);
        AUK_30046 *screen = openScreen();
        // Lists count rows from 0: 2038 is row 46 of a list that starts at 1992, January is row 0
        // and the 19th is row 18.
        chooseRow(screen, Year, year - DateTimeSelector::FirstYear);
        chooseRow(screen, Month, month - 1);
        chooseRow(screen, Day, day - 1);
        typeDigits(screen, Hour, hour);
        typeDigits(screen, Minute, minute);
        AUK_40051 *popup = pressSet(screen);
        QVERIFY(popup);
        QVERIFY2(shownTexts(popup).contains(shown), qPrintable(shownTexts(popup).join('|')));
        pressLeftKey(popup);
        settleAll();
        QCOMPARE(sent(), QByteArrayList{payload});
    }

    void cancelKeepsTheChoiceAndSendsNothing()
    {
        AUK_30046 *screen = openScreen();
        chooseRow(screen, Year, 2030 - DateTimeSelector::FirstYear);
        const QDateTime chosen = screen->dateTimeSelector()->selectedDateTime();
        // Only the year moves; month, day, hour and minute stay as the panel's clock gave them.
        QCOMPARE(chosen, utc(2030, 3, 5, 14, 7));
        AUK_40051 *popup = pressSet(screen);
        QVERIFY(popup);
        pressRightKey(popup);
        settleAll();
        QVERIFY(PageStack::instance()->isTop(screen));
        QVERIFY(sent().isEmpty());
        QCOMPARE(screen->dateTimeSelector()->selectedDateTime(), chosen);
        // A second Set confirms the same choice.
        popup = pressSet(screen);
        QVERIFY(popup);
        // Compared in panel seconds, the unit that is sent, so the cancelled popup has left no
        // trace in the second one.
        QCOMPARE(popup->panelTime(), DateTime::toPanelSeconds(chosen));
    }

    void screenshots_data()
    {
        QTest::addColumn<bool>("confirming");
        // The tag is also the name the picture is saved under, so each row is named after what is
        // on top.
        QTest::newRow("AUK_30046") << false;
        QTest::newRow("AUK_40051") << true;
    }

    void screenshots()
    {
        QFETCH(bool, confirming);
        // Loaded before the stack and the screen are built, and kept in scope until the picture is
        // taken.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        showFreshStack();
        AUK_30046 *screen = openScreen();
        if (confirming)
            QVERIFY(pressSet(screen));
        settleAll();
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

// Widgets need a QApplication, which this main creates before the tests run.
QTEST_MAIN(tst_PanelDateTime)
#include "tst_paneldatetime.moc"
