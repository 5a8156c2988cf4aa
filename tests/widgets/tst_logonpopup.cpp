/*
 * Drives the log-on popup through its keypad and checks what it shows, emits and sends. For each
 * test init resets the scripted site and puts a page on the stack; pushed() then lays the popup on
 * top and the test presses keys. Digits fill two user id boxes and then six passcode boxes, and OK
 * turns them into a login signal, a packet or a card-writing signal, depending on the two
 * constructor flags. The page stack, the link client and the card reader are single shared
 * objects, so settings made on them must be in place before the popup acts.
 */
#include "../pointmodels/ScriptedSite.h"
#include "KeypadPresses.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "app/EnginePanelEnvironment.h"
#include "core/BucketKeys.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_RFIDinterface.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40026.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr int EngineBucket = 0;

// In the order in which digits fill them: two for the user id, six for the passcode. highlighted()
// returns names in this order.
const char *const BoxNames[] = {"id_bg_1",       "id_bg_2",       "password_bg_1", "password_bg_2",
                                "password_bg_3", "password_bg_4", "password_bg_5", "password_bg_6"};

QImage pixmapOf(const AUK_40001 *popup, const char *name)
{
    // Qt::ReturnByValue picks the overload that returns a pixmap and not a pointer. The image form
    // can be compared pixel by pixel.
    return namedChild<QLabel>(popup, name)->pixmap(Qt::ReturnByValue).toImage();
}

// The boxes drawn with the highlighted image.
QStringList highlighted(const AUK_40001 *popup)
{
    const QImage selected =
        QPixmap(QStringLiteral("../resources/Buttons/AUK_80035_login_number_box_selected.png")).toImage();
    QStringList names;
    for (const char *name : BoxNames) {
        if (pixmapOf(popup, name) == selected)
            names << QLatin1String(name);
    }
    return names;
}

// Call it before the popup is pushed, as the tests here do; the value decides between the start-up
// form and the ordinary one.
void setMasterPanel(bool master)
{
    ScriptedSite::setValue(EngineBucket, QLatin1String(BucketKeys::mstrstat),
                           master ? QStringLiteral("1") : QStringLiteral("0"));
}

} // namespace

// The log-on popup: the entry, what OK hands on, card log-ons and card
// writing, and the start-up form.
class tst_LogonPopup : public WidgetTest
{
    Q_OBJECT

private:
    // The page beneath the popup. It is made anew for each test and removed in cleanup, so no test
    // starts on the remains of another.
    std::unique_ptr<PageUnderPopups> m_page;

    // With the default arguments the popup emits login but sends nothing; tests that look for
    // packets pass false for noDirectLogin. The popup has no parent when it is pushed. Closing it
    // may end its life, so tests that hold it in a QPointer get null and not a stale pointer.
    AUK_40001 *pushed(bool rfidWriteMode = false, bool noDirectLogin = true)
    {
        auto *popup = new AUK_40001(rfidWriteMode, noDirectLogin, nullptr);
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    void init()
    {
        // Clears the master panel value that an earlier test may have left.
        ScriptedSite::reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        // When a check fails in init, QtTest leaves out the test function that would follow.
        QVERIFY(m_page->isPushed());
    }

    void cleanup() { m_page.reset(); }

    // The highlight marks the box that the next digit goes into. After 0 and 7 it is
    // password_bg_1, and with eight digits in there is none. OK shows for 1 or 07 but not for 00.
    // Before the first key no box is marked; a delete at position 0 marks id_bg_1 and leaves a
    // blank in the user id, hence " " and not "".
    void entry_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("userShown");
        QTest::addColumn<QStringList>("highlight");
        QTest::addColumn<bool>("okVisible");
        QTest::addColumn<bool>("deleteLit");
        QTest::newRow("nothing") << QStringList{} << "" << QStringList{} << false << true;
        QTest::newRow("1") << QStringList{"1"} << "1" << QStringList{"id_bg_2"} << true << false;
        QTest::newRow("0 0") << QStringList{"0", "0"} << "00" << QStringList{"password_bg_1"} << false << false;
        QTest::newRow("0 then 7") << QStringList{"0", "7"} << "07" << QStringList{"password_bg_1"} << true << false;
        QTest::newRow("ten digits fill eight boxes")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"} << "12" << QStringList{} << true << false;
        QTest::newRow("delete at position 0") << QStringList{"DEL"} << " " << QStringList{"id_bg_1"} << false << true;
        QTest::newRow("digit, delete") << QStringList{"4", "DEL"} << " " << QStringList{"id_bg_1"} << false << true;
        QTest::newRow("three, delete") << QStringList{"4", "2", "9", "DEL"} << "42" << QStringList{"password_bg_1"}
                                       << true << false;
    }

    void entry()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, userShown);
        QFETCH(QStringList, highlight);
        QFETCH(bool, okVisible);
        QFETCH(bool, deleteLit);
        AUK_40001 *popup = pushed();
        pressKeys(popup, keys);
        // Both boxes joined, so "07" means 0 in the first and 7 in the second.
        QCOMPARE(labelText(popup, "id_value_1") + labelText(popup, "id_value_2"), userShown);
        QCOMPARE(highlighted(popup), highlight);
        QCOMPARE(popup->leftButtonVisible(), okVisible);
        QCOMPARE(namedChild<KeypadButton>(popup, "keypadButton_del")->light(), deleteLit);
    }

    // The first two digits are the user and the rest the passcode. A lone 5 is handed on as "5 ",
    // padded to two characters. Of ten digits the last two are dropped: 12 and 345678. In 0 3 1 2
    // DEL 8 the 2 is taken back, which leaves 03 and 18.
    void okEmits_data()
    {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("passcode");
        QTest::newRow("07 1234") << QStringList{"0", "7", "1", "2", "3", "4"} << "07"
                                 << "1234";
        QTest::newRow("5 alone") << QStringList{"5"} << "5 "
                                 << "";
        QTest::newRow("eight digits") << QStringList{"9", "9", "1", "2", "3", "4", "5", "6"} << "99"
                                      << "123456";
        QTest::newRow("ten digits keep eight") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"} << "12"
                                               << "345678";
        QTest::newRow("a deleted digit is gone") << QStringList{"0", "3", "1", "2", "DEL", "8"} << "03"
                                                 << "18";
    }

    void okEmits()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, user);
        QFETCH(QString, passcode);
        QPointer<AUK_40001> popup = pushed();
        QSignalSpy login(popup.data(), &AUK_40001::login);
        pressKeys(popup, keys);
        // Typing alone must not log on; the signal belongs to OK.
        QVERIFY(login.isEmpty());
        pressKeys(popup, {"OK"});
        QCOMPARE(login.count(), 1);
        QCOMPARE(login.first(), (QList<QVariant>{user, passcode}));
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40001")));
    }

    // The passcode shows only as circles: two different digits draw the same
    // picture, and it is not an empty box.
    void passcodeShowsCircles()
    {
        AUK_40001 *first = pushed();
        // Two digits complete the user id, so the next one lands in the first passcode box.
        pressKeys(first, {"0", "7"});
        const QRect box = namedChild<QLabel>(first, "password_value_1")->geometry();
        const QImage empty = WidgetShot::grab(first).copy(box);
        pressKeys(first, {"1"});
        const QImage one = WidgetShot::grab(first).copy(box);
        // The circle is not label text, so the digit can't be read from the label either.
        QVERIFY(labelText(first, "password_value_1").isEmpty());

        AUK_40001 *second = pushed();
        pressKeys(second, {"0", "7", "8"});
        const QImage eight = WidgetShot::grab(second).copy(box);
        QCOMPARE(one, eight);
        QVERIFY(one != empty);
        // A drawn digit would differ: the user id box with a 1 is not the circle.
        const QRect idBox = namedChild<QLabel>(first, "id_value_1")->geometry();
        // Three deletions take back 8, 7 and 0, and the 1 then goes into the first user id box.
        pressKeys(second, {"DEL", "DEL", "DEL", "1"});
        QVERIFY(WidgetShot::grab(second).copy(idBox) != one);
    }

    // The passcode never reaches the log, even on its way to the panel.
    void passcodeNeverLogged()
    {
        // In place before the popup exists, so messages from its construction are caught as well.
        MessageCapture messages;
        // Direct log-on is switched on, so that the sending path runs and its messages are
        // searched too.
        AUK_40001 *popup = pushed(false, false);
        pressKeys(popup, {"0", "7", "9", "3", "5", "1", "OK"});
        for (const QString &line : messages.messages()) {
            QVERIFY2(!line.contains(QLatin1String("9351")), qPrintable(line));
            // The same passcode as spaced hex of its ASCII digits, the form it would have in a
            // dump of the packet.
            QVERIFY2(!line.contains(QLatin1String("39 33 35 31")), qPrintable(line));
        }
    }

    // Whatever lights OK reaches the panel: a one-digit user id too.
    void sentThroughTheLink_data()
    {
        // The second byte is the user id as a number, so 99 becomes 63 hex. The fourth counts the
        // passcode digits, which follow as ASCII: 1234 gives 04 31 32 33 34. A user without a
        // passcode ends with a count of 00.
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("tail");
        QTest::newRow("07 1234") << QStringList{"0", "7", "1", "2", "3", "4"} << "02 07 00 04 31 32 33 34";
        QTest::newRow("7 alone") << QStringList{"7"} << "02 07 00 00";
        QTest::newRow("99 123456") << QStringList{"9", "9", "1", "2", "3", "4", "5", "6"}
                                   << "02 63 00 06 31 32 33 34 35 36";
    }

    void sentThroughTheLink()
    {
        QFETCH(QStringList, keys);
        QFETCH(QString, tail);
        // Set before the popup sends, as the packet is built at that moment. The check compares
        // the end of the packet and leaves the header aside.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(599);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy pending(SyncClient::instance(), &SyncClient::loginRequestSent);
        AUK_40001 *popup = pushed(false, false);
        pressKeys(popup, keys + QStringList{"OK"});
        const QByteArrayList packets = lkSpeakSent(sent);
        QCOMPARE(packets.size(), 1);
        QVERIFY2(packets.first().endsWith(hex(tail.toLatin1().constData())), packets.first().toHex(' ').constData());
        // One notice for one packet: the request counts as pending once.
        QCOMPARE(pending.count(), 1);
    }

    // The same keys as in the first row above, but with the flag set no packet goes out.
    void noDirectLoginSendsNothing()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressKeys(pushed(false, true), {"0", "7", "1", "2", "3", "4", "OK"});
        QVERIFY(lkSpeakSent(sent).isEmpty());
    }

    void cardLogOn_data()
    {
        QTest::addColumn<bool>("otherPageOnTop");
        QTest::newRow("popup on top") << false;
        QTest::newRow("another page on top") << true;
    }

    // The popup answers the reader's signal only while it is the top page. With another page above
    // it, it emits nothing and stays on the stack.
    void cardLogOn()
    {
        QFETCH(bool, otherPageOnTop);
        QPointer<AUK_40001> popup = pushed();
        QSignalSpy login(popup.data(), &AUK_40001::login);
        if (otherPageOnTop)
            PageStack::instance()->push(new AUK_90001A);
        // Raised by hand in place of a real card; user and passcode must come out of login
        // unchanged.
        emit DB_RFIDinterface::instance()->loginAttemptedFromPopup(QStringLiteral("12"), QStringLiteral("4321"));
        QCOMPARE(login.count(), otherPageOnTop ? 0 : 1);
        QCOMPARE(PageStack::instance()->containsPage(QStringLiteral("AUK_40001")), otherPageOnTop);
        if (!otherPageOnTop)
            QCOMPARE(login.first(), (QList<QVariant>{"12", "4321"}));
    }

    // A card held to the reader while the popup is on top logs its user on
    // once: the reader sends the log-on, and the popup closes.
    void cardOnThePopupLogsOnOnce()
    {
        EnginePanelEnvironment environment;
        DB_RFIDinterface *reader = DB_RFIDinterface::instance();
        reader->setEnvironment(&environment);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(599);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        // Direct log-on is on, so the popup could send a request as well as the reader. The single
        // packet below shows that just one of them does.
        pushed(false, false);
        // The first two characters are the user and the rest the passcode, which gives the same
        // packet end as typing 07 1234.
        reader->RFIDReceiveBlockData(QStringLiteral("071234"));
        // The reader outlives this test and the environment does not. Detaching comes before the
        // first QCOMPARE, because a failed check returns from the function at once.
        reader->setEnvironment(nullptr);
        const QByteArrayList packets = lkSpeakSent(sent);
        QCOMPARE(packets.size(), 1);
        QVERIFY2(packets.first().endsWith(hex("02 07 00 04 31 32 33 34")), packets.first().toHex(' ').constData());
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40001")));
    }

    void cardWriting()
    {
        // Write mode takes precedence: direct log-on is allowed here, yet OK causes neither a
        // login signal nor a packet.
        QPointer<AUK_40001> popup = pushed(true, false);
        QSignalSpy written(popup.data(), &AUK_40001::rfidCredentialsSent);
        QSignalSpy login(popup.data(), &AUK_40001::login);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QCOMPARE(popup->title(), QStringLiteral("_WRITE_RFID_POPUPTITLEWIDE"));
        pressKeys(popup, {"0", "7", "1", "2", "3", "4", "OK"});
        QCOMPARE(written.count(), 1);
        QCOMPARE(written.first(), (QList<QVariant>{"07", "1234", 5}));
        // A second OK for the same entry must not start another write.
        pressKeys(popup, {"OK"});
        QCOMPARE(written.count(), 1);
        QVERIFY(login.isEmpty());
        QVERIFY(lkSpeakSent(sent).isEmpty());
        // The popup stays for the result; its own Cancel closes it.
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40001")));
        pressRightKey(popup);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40001")));
    }

    void startupForm()
    {
        // A master panel gets the start-up form, which has no Cancel. OK then replaces the log-on
        // popup with a waiting popup of kind 3.
        setMasterPanel(true);
        QPointer<AUK_40001> popup = pushed();
        QVERIFY(!popup->rightButtonVisible());
        QCOMPARE(popup->title(), QStringLiteral("_LOGIN_STARTUP_POPUPTITLEWIDE"));
        pressKeys(popup, {"0", "7", "1", "OK"});
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40001")));
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40026")));
        // The waiting popup is found as a child of the page stack, which takes in the pages pushed
        // on it.
        auto *wait = PageStack::instance()->findChild<AUK_40026 *>();
        QVERIFY(wait);
        QCOMPARE(wait->kind(), 3);
    }

    // At start-up the wait popup follows only a request that went out.
    void startupFormSendsOneDigitUser()
    {
        setMasterPanel(true);
        QSignalSpy pending(SyncClient::instance(), &SyncClient::loginRequestSent);
        // One digit is enough for OK, so it must also be enough for a request and the wait that
        // follows.
        pressKeys(pushed(false, false), {"7", "OK"});
        QCOMPARE(pending.count(), 1);
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40026")));
    }

    void ordinaryFormHasCancel()
    {
        // Written out although init has reset the site, so the case does not rest on the value a
        // reset leaves.
        setMasterPanel(false);
        AUK_40001 *popup = pushed();
        QVERIFY(popup->rightButtonVisible());
        QCOMPARE(popup->title(), QStringLiteral("_LOGIN_POPUPTITLEWIDE"));
    }

    void pushLogOnCancelGoesBack()
    {
        // Builds the popup, pushes it and returns it, so there is no call to pushed() here.
        AUK_40001 *popup = AUK_40001::pushLogOn();
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40001")));
        pressRightKey(popup);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40001")));
    }

    // The variant is the suffix of the saved picture's name; the first row has none.
    void screenshots_data()
    {
        QTest::addColumn<QString>("variant");
        QTest::addColumn<bool>("rfidWriteMode");
        QTest::addColumn<bool>("master");
        QTest::addColumn<QStringList>("keys");
        QTest::newRow("empty") << "" << false << false << QStringList{};
        QTest::newRow("typed") << "_typed" << false << false << QStringList{"0", "7", "1", "2", "3"};
        QTest::newRow("start-up") << "_startup" << false << true << QStringList{"1"};
        QTest::newRow("card writing") << "_writecard" << true << false << QStringList{"2", "3", "5", "5", "5", "5"};
    }

    void screenshots()
    {
        QFETCH(QString, variant);
        QFETCH(bool, rfidWriteMode);
        QFETCH(bool, master);
        QFETCH(QStringList, keys);
        // Loaded before the page and the popup are built, so that both are made with the English
        // texts.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        setMasterPanel(master);
        // The page from init dates from before the texts were loaded. The old one is removed
        // first, so that two never lie on the stack.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        AUK_40001 *popup = pushed(rfidWriteMode);
        pressKeys(popup, keys);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40001") + variant));
        // Elsewhere in these tests titles appear as their bare keys. For the rows with the
        // ordinary form, a key here would mean that the texts were not applied.
        QVERIFY(popup->title() != QLatin1String("_LOGIN_POPUPTITLEWIDE"));
    }
};

QTEST_MAIN(tst_LogonPopup)
#include "tst_logonpopup.moc"
