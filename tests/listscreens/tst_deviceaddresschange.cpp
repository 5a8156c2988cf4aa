/*
 * Drives the AUK_30055 screen through a device address change, with taps on its selectors on one
 * side and hand-made controller replies on the other. A signal spy records the packets sent, so
 * the tests can compare them byte by byte with what each step should ask. The steps build on one
 * another: a loop check fills the from list, a check of the chosen device opens the target list, a
 * target brings up the card and the MODIFY key, and a confirmation sends the change. The helpers
 * onLoop1 and targetChosen bring a test to a given stage. Replies must follow the request they
 * belong to, since the screen ignores an answer it is not waiting for.
 */
#include "ListScreenPagesInstaller.h"
#include "ListScreenSite.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "ScreenTaps.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/TaskMapPages.h"
#include "screens/commissioning/AUK_30055.h"
#include "screens/popups/AUK_40045.h"
#include "widgets/AUK_90020.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

using namespace ScreenTaps;

namespace {

constexpr quint8 Panel = 1;
// Given to the configured points and, by default, to the devices in presence replies, so a plain
// answerPresent call agrees with the configuration.
constexpr quint8 DeviceType = 5;

// Loop 1: devices answer at 3 and 5, the configured device at 9 does not
// (it waits for a device to be moved to it), and past the device addresses
// a configured 252 answers and a configured 251 does not. Loop 2: one
// device at 4.
void buildSite()
{
    ListScreenSite::addLoops(Panel, {1, 2});
    for (const quint8 point : {3, 5, 9, 251, 252})
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(point, 1, DeviceType));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(2), ScriptedSite::record(4, 1, DeviceType));
    // Loop 1 splits along this map: 3, 5 and 252 can be moved from, while 9 and 251 are offered as
    // targets. Changing either set changes the lists expected in most tests below.
    ScriptedSite::setLoopMap(TaskMapPages::NotResponding, Panel, 1, {9, 251});
}

// A real-device-present reply: status, a spare byte, the address and the
// device type.
void answerPresent(bool present, quint8 address, quint8 deviceType = DeviceType)
{
    QByteArray payload = hex("0b 00 00");
    // Status 0 means present and 3 stands for a device that did not answer. For a device at 5 with
    // the default type the payload becomes 0b 00 00 05 05.
    payload[1] = char(present ? 0 : 3);
    payload.append(char(address)).append(char(deviceType));
    SyncClient::instance()->ReceivedPacket(SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, payload)});
}

// The second byte carries the result, 0 for done and 4 for refused. The reply names neither loop
// nor address, so it can only be matched to the change by arriving while that change is waiting.
void answerChange(bool done)
{
    SyncClient::instance()->ReceivedPacket(
        SyncPacket{SyncClient::LkSpeakChannel, lkPacket(183, done ? hex("0d 00 00 00 00") : hex("0d 04 00 00 00"))});
}

QString bottomLine(const QWidget *popup)
{
    return namedChild<QLabel>(popup, "bottomLabel")->text();
}

// The cast gives null when the top popup is of another class, so a null result tells a test that
// no popup of this kind is on top.
AUK_40045 *shownPopup()
{
    return qobject_cast<AUK_40045 *>(topPopup());
}

} // namespace

// The device address change: what each step asks the controller, what its
// answers offer next, and the change itself.
class tst_DeviceAddressChange : public WidgetTest
{
    Q_OBJECT

private:
    // Passed to the screen when it is opened and to each row tap, so both run on the same fake
    // time.
    FakeClock m_clock;
    ListScreenPagesInstaller m_pages;
    std::unique_ptr<PageUnderPopups> m_stack;
    // Counts from the end of init, so the packets in it come from the test itself.
    std::unique_ptr<QSignalSpy> m_sent;

    AUK_30055 *opened() { return openScreen<AUK_30055>(m_clock); }

    // Gives payloads as spaced hex such as "0a 01 ff". The list grows through the whole test and
    // is not emptied between steps, which is why later checks look at its size or skip its first
    // entries.
    QStringList sentHex() const
    {
        QStringList sent;
        for (const QByteArray &payload : lkSpeakPayloadsHex(*m_sent))
            sent << QString::fromLatin1(payload);
        return sent;
    }

    // Opens the loop list with a click on its button, then finds the row by the loop number in the
    // model, so the tests do not depend on the order of the rows.
    void chooseLoop(AUK_30055 *screen, int loop)
    {
        QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
        const int row = rowValues(screen->loopSelector(), FilteredRoles::LoopRole).indexOf(uint(loop));
        // On failure this returns from the helper alone. The test is marked as failed, but its
        // next statement still runs.
        QVERIFY2(row >= 0, "loop not listed");
        tapRow(m_clock, listOf(screen->loopSelector()), row);
    }

    // Unlike chooseLoop, this does not click the selector's button. The screen opens the from and
    // target lists itself as answers come in; to choose again after a completed choice, the test
    // clicks the button first.
    void choosePoint(PointsSelector *selector, int point)
    {
        const int row = rowValues(selector, FilteredRoles::PointRole).indexOf(uint(point));
        QVERIFY2(row >= 0, qPrintable(QStringLiteral("address %1 not listed").arg(point)));
        tapRow(m_clock, listOf(selector), row);
    }

    // Loop 1 checked, with nothing new found on it.
    AUK_30055 *onLoop1()
    {
        AUK_30055 *screen = opened();
        chooseLoop(screen, 1);
        // The negative answer ends the loop check without adding a device, which leaves 3, 5 and
        // 252 in the from list.
        answerPresent(false, AUK_30055::LoopCheckAddress);
        return screen;
    }

    // From 5, which answers, to 9: the card and the MODIFY key shown.
    AUK_30055 *targetChosen()
    {
        AUK_30055 *screen = onLoop1();
        choosePoint(screen->fromSelector(), 5);
        answerPresent(true, 5);
        // Choosing the target sends nothing, so a test that starts here has two requests behind
        // it: "0a 01 ff" and "0a 01 05".
        choosePoint(screen->toSelector(), 9);
        return screen;
    }

private slots:
    // The site is built before buildSite adds loops and points to it, and the spy is made last, so
    // that packets sent during the setup are not counted.
    void init()
    {
        m_stack = std::make_unique<PageUnderPopups>(window());
        ListScreenSite::build({Panel});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        buildSite();
        m_sent = std::make_unique<QSignalSpy>(SyncClient::instance()->getPointManagerServices(),
                                              &sc_LkPointManagerServices::SendPacket);
    }

    // The spy and the pages go first and the site is emptied last, so no page of this test is left
    // when its panel disappears.
    void cleanup()
    {
        m_sent.reset();
        m_stack.reset();
        ListScreenSite::build({});
    }

    // Choosing a loop asks about the loop as a whole; a device the
    // controller reports there joins the answering devices of the
    // configuration. Addresses past the device addresses are not offered.
    void loopCheckFillsTheFromList_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<int>("reported");
        QTest::addColumn<QList<uint>>("offered");
        // The reported 20 takes its place by address, between 5 and 252.
        QTest::newRow("device reported") << true << 20 << QList<uint>{3, 5, 20, 252};
        QTest::newRow("nothing reported") << false << 20 << QList<uint>{3, 5, 252};
        // The limit applies to what the check reports: 253 is dropped, while the configured 252
        // stays in the list.
        QTest::newRow("reported past 250") << true << 253 << QList<uint>{3, 5, 252};
        // Address 5 is configured and answering, so the report must not add it a second time.
        QTest::newRow("reported, listed already") << true << 5 << QList<uint>{3, 5, 252};
    }

    void loopCheckFillsTheFromList()
    {
        QFETCH(bool, present);
        QFETCH(int, reported);
        QFETCH(QList<uint>, offered);
        AUK_30055 *screen = opened();
        chooseLoop(screen, 1);
        // 0a is the presence request, 01 the loop, and ff in place of an address asks about the
        // whole loop.
        QCOMPARE(sentHex(), QStringList{"0a 01 ff"});
        AUK_40045 *waiting = shownPopup();
        QVERIFY(waiting);
        QCOMPARE(bottomLine(waiting), QStringLiteral("_REAL_DEVICE_PRESENT_REQUEST_FACTORY_IN_PROGRESS_POPUPTEXT3INFO"));

        answerPresent(present, quint8(reported), 7);
        // Objects released with deleteLater stay alive until their DeferredDelete events are
        // delivered. No event loop runs here to do that, so the test delivers them before it looks
        // for a remaining popup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shownPopup());
        QCOMPARE(topPageName(), QStringLiteral("AUK_30055"));
        QCOMPARE(rowValues(screen->fromSelector(), FilteredRoles::PointRole), offered);
        // The from list has opened by itself, ready for choosePoint, while the target button stays
        // disabled until a device has been chosen and checked.
        QVERIFY(buttonOf(screen->fromSelector())->isChecked());
        QVERIFY(!buttonOf(screen->toSelector())->isEnabled());
        // Filling the list asks the controller nothing more.
        QCOMPARE(sentHex().size(), 1);
    }

    // The chosen device is checked next. One that answers leaves no popup;
    // a silent one leaves the failure on screen, and either way the target
    // addresses (the configured devices that do not answer) are offered.
    void fromCheckOffersTheTargets_data()
    {
        QTest::addColumn<bool>("present");
        QTest::addColumn<QString>("popupLine");
        QTest::newRow("device answers") << true << QString();
        QTest::newRow("device silent") << false << "_REAL_DEVICE_PRESENT_REQUEST_VERIFY_FAILED_POPUPTEXT3INFO";
    }

    void fromCheckOffersTheTargets()
    {
        QFETCH(bool, present);
        QFETCH(QString, popupLine);
        AUK_30055 *screen = onLoop1();
        choosePoint(screen->fromSelector(), 5);
        // The second request has the chosen address 5 where the loop check had ff.
        QCOMPARE(sentHex(), (QStringList{"0a 01 ff", "0a 01 05"}));
        QVERIFY(!buttonOf(screen->toSelector())->isChecked());
        QCOMPARE(bottomLine(shownPopup()), QStringLiteral("_REAL_DEVICE_PRESENT_REQUEST_VERIFY_IN_PROGRESS_POPUPTEXT3INFO"));
        // There is no key to close the popup with while the answer is outstanding; it appears with
        // the failure text.
        QVERIFY(!shownPopup()->rightButtonVisible());

        answerPresent(present, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        AUK_40045 *popup = shownPopup();
        // One comparison covers both rows: a popup must remain exactly when the device was silent.
        QCOMPARE(popup != nullptr, !present);
        if (popup) {
            QCOMPARE(bottomLine(popup), popupLine);
            QVERIFY(popup->rightButtonVisible());
            QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
            QVERIFY(!popup->leftButtonVisible());
        }
        QVERIFY(buttonOf(screen->toSelector())->isChecked());
        // 251 is listed here although it lies past 250. It is turned down when chosen, as
        // addressPast250IsRefused shows.
        QCOMPARE(rowValues(screen->toSelector(), FilteredRoles::PointRole), (QList<uint>{9, 251}));
        QVERIFY(!barOf(screen)->leftButtonVisible());
        if (popup) {
            // Closing the failure must lead back to the screen and not leave it.
            pressRightKey(popup);
            QCOMPARE(topPageName(), QStringLiteral("AUK_30055"));
        }
    }

    // The MODIFY key waits for a target, and every answer about a newly
    // chosen device hides it again.
    void modifyKeyNeedsATarget()
    {
        AUK_30055 *screen = onLoop1();
        AUK_90006 *bar = barOf(screen);
        QVERIFY(bar->isVisibleTo(screen));
        QVERIFY(!bar->leftButtonVisible());
        choosePoint(screen->fromSelector(), 5);
        answerPresent(true, 5);
        // The answer of the device to be moved is not enough for the key; a target is still
        // needed.
        QVERIFY(!bar->leftButtonVisible());

        choosePoint(screen->toSelector(), 9);
        QVERIFY(bar->leftButtonVisible());
        QCOMPARE(bar->leftButtonText(), QStringLiteral("_MODIFY_SK"));
        QVERIFY(!bar->middleButtonVisible());
        QVERIFY(!bar->rightButtonVisible());
        // The card list takes the place of the current page in the stacked widget, so comparing
        // page pointers shows whether the card is up.
        QCOMPARE(screen->stackedWidget()->currentWidget(), screen->cardList());
        const QModelIndex card = screen->cardList()->listView()->model()->index(0, 0);
        QCOMPARE(card.data(45).toString(), QStringLiteral("_LOOP_POINT_SHORTITEM"));
        QVERIFY(!card.data(62).toString().isEmpty());

        // The from list closed when 5 was chosen, so it has to be opened again before another
        // device can be picked.
        QTest::mouseClick(screen->fromSelector()->button(), Qt::LeftButton);
        choosePoint(screen->fromSelector(), 3);
        answerPresent(true, 3);
        QVERIFY(!bar->leftButtonVisible());
    }

    // Confirmed, the change goes with loop, from and to; the popup shows the
    // outcome until closed and the screen stays.
    void changeIsSentWhenConfirmed_data()
    {
        QTest::addColumn<bool>("done");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("done") << true << "_MODIFY_DEVICE_ADDRESS_SUCCESS_POPUPTEXT3INFO";
        QTest::newRow("refused") << false << "_MODIFY_DEVICE_ADDRESS_FAILED_POPUPTEXT3INFO";
    }

    void changeIsSentWhenConfirmed()
    {
        QFETCH(bool, done);
        QFETCH(QString, outcome);
        AUK_30055 *screen = targetChosen();
        pressKey(screen, "leftButton");
        AUK_40045 *confirmation = shownPopup();
        QVERIFY(confirmation);
        QCOMPARE(confirmation->title(), QStringLiteral("_CONFIRM_MODIFY_POPUPTITLE"));
        // MODIFY itself sends nothing. The two packets are still the loop check and the check of
        // 5.
        QCOMPARE(sentHex().size(), 2);

        pressLeftKey(confirmation);
        // Skips the two earlier checks. The change request reads loop 1, from 5, to 9.
        QCOMPARE(sentHex().mid(2), QStringList{"0c 01 05 09"});
        AUK_40045 *waiting = shownPopup();
        // A second popup has taken the place of the confirmation; the pointers are compared
        // because both are of the same class.
        QVERIFY(waiting && waiting != confirmation);
        QCOMPARE(bottomLine(waiting), QStringLiteral("_MODIFY_DEVICE_ADDRESS_REQUEST_IN_PROGRESS_POPUPTEXT3INFO"));
        QVERIFY(!waiting->rightButtonVisible());

        answerChange(done);
        // The outcome is written into the popup that was waiting, so the same pointer is read
        // again and then closed.
        QCOMPARE(bottomLine(waiting), outcome);
        pressRightKey(waiting);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shownPopup());
        QCOMPARE(topPageName(), QStringLiteral("AUK_30055"));
        QCOMPARE(sentHex().size(), 3);
    }

    // Cancelling must leave the screen as it was before MODIFY, with the key, the card and its
    // single entry still there, so that the user can press MODIFY again without choosing anew.
    void cancelSendsNothing()
    {
        AUK_30055 *screen = targetChosen();
        pressKey(screen, "leftButton");
        pressRightKey(shownPopup());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!shownPopup());
        QCOMPARE(sentHex(), (QStringList{"0a 01 ff", "0a 01 05"}));
        QVERIFY(barOf(screen)->leftButtonVisible());
        QCOMPARE(screen->stackedWidget()->currentWidget(), screen->cardList());
        QCOMPARE(screen->cardList()->listView()->model()->rowCount(), 1);
    }

    // An address past 250 is no device to move or to move to: no check, no
    // MODIFY key.
    void addressPast250IsRefused()
    {
        AUK_30055 *screen = onLoop1();
        choosePoint(screen->fromSelector(), 252);
        // Only the loop check has gone out: 252 can be tapped but is not checked, and the target
        // list stays shut.
        QCOMPARE(sentHex(), QStringList{"0a 01 ff"});
        QVERIFY(!shownPopup());
        QVERIFY(!buttonOf(screen->toSelector())->isEnabled());

        choosePoint(screen->fromSelector(), 5);
        answerPresent(true, 5);
        choosePoint(screen->toSelector(), 251);
        QVERIFY(!barOf(screen)->leftButtonVisible());
        QVERIFY(screen->stackedWidget()->currentWidget() != screen->cardList());
        // The loop check and the check of 5. Neither 252 nor 251 has added a request.
        QCOMPARE(sentHex().size(), 2);
    }

    // An answer no check of this screen waits for changes nothing.
    void strayAnswerIsIgnored()
    {
        AUK_30055 *screen = onLoop1();
        // The loop check is already answered here. If the screen still took this for its answer,
        // 30 would appear in the from list.
        answerPresent(true, 30);
        QCOMPARE(rowValues(screen->fromSelector(), FilteredRoles::PointRole), (QList<uint>{3, 5, 252}));
        QVERIFY(!buttonOf(screen->toSelector())->isEnabled());
    }

    void popupKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("keys");
        // Of the four kinds, the confirmation alone starts with keys; the other three wait for the
        // controller.
        QTest::newRow("confirm") << 0 << "_CONFIRM_MODIFY_POPUPTITLE" << "_CONFIRM_MODIFY_ADDRESS_POPUPTEXT3INFO"
                                 << true;
        QTest::newRow("loop check") << 1 << "_MODIFY_DEVICE_ADDRESS_REQUEST_POPUPTITLE"
                                    << "_REAL_DEVICE_PRESENT_REQUEST_FACTORY_IN_PROGRESS_POPUPTEXT3INFO" << false;
        QTest::newRow("address check") << 2 << "_MODIFY_DEVICE_ADDRESS_REQUEST_POPUPTITLE"
                                       << "_REAL_DEVICE_PRESENT_REQUEST_VERIFY_IN_PROGRESS_POPUPTEXT3INFO" << false;
        QTest::newRow("change") << 3 << "_MODIFY_DEVICE_ADDRESS_REQUEST_POPUPTITLE"
                                << "_MODIFY_DEVICE_ADDRESS_REQUEST_IN_PROGRESS_POPUPTEXT3INFO" << false;
    }

    void popupKinds()
    {
        QFETCH(int, kind);
        QFETCH(bool, keys);
        // Made without the screen, so the title, text and keys checked here come from the kind
        // given to the popup and not from anything AUK_30055 does.
        auto *popup = new AUK_40045(kind, nullptr, false, false);
        PageStack::instance()->push(popup);
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40045"));
        // QTEST fetches the expected value from the named column itself, which is why title and
        // message have no QFETCH.
        QTEST(popup->title(), "title");
        QTEST(bottomLine(popup), "message");
        QCOMPARE(popup->leftButtonVisible(), keys);
        QCOMPARE(popup->rightButtonVisible(), keys);
        // The right key's text is checked even where the key is hidden: the waiting kinds already
        // hold the close text.
        QCOMPARE(popup->rightButtonText(), keys ? QStringLiteral("_CANCEL_POPUPSK") : QStringLiteral("_CLOSE_POPUPSK"));
    }

    void screenshots()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page made in init took its texts before the English ones were loaded. Resetting
        // first removes it before the new page is made; assignment alone would have both alive for
        // a moment.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // Zone texts made before the English texts were loaded.
        PrintableAddress::instance()->clearZoneTextCache();
        targetChosen();
        // Delivers queued calls, so that updates still pending are in the picture.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30055")));

        const std::pair<int, const char *> kinds[] = {
            {AUK_40045::ConfirmModify, "AUK_40045_confirm"},
            {AUK_40045::LoopCheck, "AUK_40045_loop_check"},
            {AUK_40045::AddressCheck, "AUK_40045_address_check"},
            {AUK_40045::ChangeAddress, "AUK_40045_change"},
        };
        for (const auto &[kind, name] : kinds) {
            auto *popup = new AUK_40045(kind, nullptr, false, false);
            PageStack::instance()->push(popup);
            QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
            VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QLatin1String(name)));
            // This kind is photographed twice, first waiting and then with the failure that a
            // silent device at 5 leaves on it.
            if (kind == AUK_40045::AddressCheck) {
                answerPresent(false, 5);
                VERIFY_TEXTS_FIT(
                    WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40045_address_check_failed")));
            }
            // Taken off before the next one is pushed, so that popups do not pile up in the
            // pictures.
            PageStack::instance()->remove(popup);
        }
    }
};

// The moc output is included below because the class with Q_OBJECT is defined in this source file
// and not in a header.
QTEST_MAIN(tst_DeviceAddressChange)
#include "tst_deviceaddresschange.moc"
