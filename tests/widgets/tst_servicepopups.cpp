/*
 * Puts five kinds of popup on the page stack one at a time and checks their texts, their keys and
 * what they send to the controller. Each test starts from a fresh base page, pushes a popup and
 * drives it by advancing the fake clock, emitting a SyncClient or InputSignaller signal, or
 * clicking the right key. The results are read back from the popup's labels, from the stack and
 * from the payloads a spy on SendPacket has gathered. Page stack, link client, configuration and
 * model are singletons that outlive a test, so init and cleanup put back what the tests change.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "PopupTestParts.h"
#include "SentPackets.h"
#include "StdoutCapture.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/InputSignaller.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40034.h"
#include "screens/popups/AUK_40035.h"
#include "screens/popups/AUK_40037.h"
#include "screens/popups/AUK_40038.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <functional>
#include <iterator>
#include <memory>

namespace {

// Asks whether the label would show if its popup did, so the answer doesn't depend on the window
// above being shown. A label that isn't found counts as not shown; a test that expects false
// should first see true for the same name.
bool labelShown(const QWidget *popup, const char *name)
{
    auto *found = popup->findChild<QLabel *>(QLatin1String(name));
    return found && found->isVisibleTo(popup);
}

// Clicks the key as a user would, so a popup's own key handling runs. A missing key fails the test
// here, but QVERIFY returns only from this helper and the caller's next lines still run.
void pressRight(BasePopup *popup)
{
    auto *key = popup->findChild<QWidget *>(QStringLiteral("rightButton"));
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(20, 20));
}

// Puts readable arguments into the reply's fields, whose order differs: progress is the third
// argument but goes to valueE. overview(2, 3, 45, 1, 3) gives state 2, valueA 3, valueE 45, valueC
// 1 and valueD 3, which the progress popup shows as a configuration copy, 1/3, 45 %.
LkSpeak::PanelUpdateOverview overview(quint32 state, quint16 operation, quint8 progress, quint16 sequence,
                                      quint16 total, quint32 error = 0)
{
    LkSpeak::PanelUpdateOverview o;
    o.state = state;
    o.valueA = operation;
    o.error = error;
    o.valueC = sequence;
    o.valueD = total;
    o.valueE = progress;
    return o;
}

// The update family's requests of a sent list, as their payloads.
QStringList payloads(const QSignalSpy &spy)
{
    // The spy keeps everything since it was made, so the list is cumulative: a test compares the
    // whole of it or its growing size. Each payload becomes hex with spaces, such as "02 03".
    QStringList sent;
    for (const QByteArray &packet : lkSpeakSent(spy))
        sent << QString::fromLatin1(lkSpeakPayload(packet).toHex(' '));
    return sent;
}

using Factory = std::function<BasePopup *()>;

} // namespace

// Lets a Factory travel through a QTest data column, which stores its values as QVariant. The
// macro has to stand at global scope, hence its place after the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

// The service message popup, the reboot countdown, the timekeeper popup and
// the panel update's progress and file error popups.
class tst_ServicePopups : public WidgetTest
{
    Q_OBJECT

private:
    // Held by pointer so that each test gets a new clock from init and no time carries over from
    // the test before.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_page;

private slots:
    // Runs before every test and every data row. The order counts: the clock comes before the page
    // and the popups, so that timers they make are already on fake time.
    void init()
    {
        ScriptedSite::reset();
        m_clock = std::make_unique<FakeClock>();
        // Layout and controller type live in singletons. progressKeySends sets layout 600 and
        // progressWaitsForTheCommit sets type 6 or 2, so both go back to 0 here, or a later test
        // would inherit them.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        model::instance()->setControllerType(0);
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup()
    {
        // Undoes init in reverse: the page goes while the clock it was built under still exists.
        // The link client goes last, so the next test doesn't work with the one used here.
        m_page.reset();
        m_clock.reset();
        SyncClient::destroyInstance();
    }

    // The row's position in the table is the kind passed to the popup, so a new kind belongs at
    // the end; a row put in the middle would shift the expected texts of those after it.
    void serviceMessageKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("keys");
        const QString close = QStringLiteral("_CLOSE_POPUPSK");
        const char *const rows[][2] = {
            {"_SVC_USR_ALREADY_LOGGED_IN_POPUPTITLE", "_SVC_USR_ALREADY_LOGGED_IN_POPUPTEXT3INFO"},
            {"_SVC_TESK_CONFIG_FILE_NOT_PRESENT_POPUPTITLE", "_SVC_TESK_CONFIG_FILE_NOT_PRESENT_POPUPTEXT3INFO"},
            {"_SVC_TESK_CONFIG_FILE_NOT_VALID_POPUPTITLE", "_SVC_TESK_CONFIG_FILE_NOT_VALID_POPUPTEXT3INFO"},
            {"_SVC_USB_PLUGGED_OUT_POPUPTITLE", "_SVC_USB_PLUGGED_OUT_POPUPTEXT3INFO"},
            {"_SVC_KERNEL_UBIFS_NOT_FOUND_POPUPTITLE", "_SVC_KERNEL_UBIFS_NOT_FOUND_POPUPTEXT3INFO"},
            {"_SVC_TESK_PRJ_CONFIG_NOT_FOUND_POPUPTITLE", "_SVC_TESK_PRJ_CONFIG_NOT_FOUND_POPUPTEXT3INFO"},
            {"_SVC_TESK_ZONEMAP_NOT_FOUND_POPUPTITLE", "_SVC_ZONEMAP_NOT_FOUND_POPUPTEXT3INFO"},
            {"_SVC_TESK_QUIESCENT_IMAGE_NOT_FOUND_POPUPTITLE", "_SVC_TESK_QUIESCENT_IMAGE_NOT_FOUND_POPUPTEXT3INFO"},
            {"_SVC_TESK_QUIESCENT_IMAGE_EXCEEDS_SIZE_POPUPTITLE",
             "_SVC_TESK_QUIESCENT_IMAGE_EXCEEDS_SIZE_POPUPTEXT3INFO"},
            {"_SVC_TESK_LANGUAGE_FILES_NOT_FOUND_POPUPTITLE", "_SVC_TESK_LANGUAGE_FILES_NOT_FOUND_POPUPTEXT3INFO"},
            {"_NO_ZONE_IMAGES_POPUPTITLE", "_NO_ZONE_IMAGES_AVAILABLE_POPUPTEXT3INFO"},
            {"_CONFIGURATION_CHANGED_POPUPTITLE", "_CONFIGURATION_CHANGED_POPUPTEXT3INFO"},
            {"_GUI_CONFIG_USB_READ_WAIT_POPUPTITLE", "_GUI_CONFIG_USB_READ_WAIT_POPUPTEXT3INFO"},
            {"_LOOP_CALIBRATE_INITIATED_POPUPTITLE", "_LOOP_CALIBRATE_INITIATED_POPUPTEXT3INFO"},
            {"_LOOP_CALIBRATE_FAILED_POPUPTITLE", "_LOOP_CALIBRATE_FAILED_POPUPTEXT3INFO"},
            {"_LOOP_CALIBRATE_UNABLE_TO_INITIATE_POPUPTITLE", "_LOOP_CALIBRATE_UNABLE_TO_INITIATE_POPUPTEXT3INFO"},
            {"_SVC_TESK_CONFIG_FILE_NOT_VALID_POPUPTITLE", "second"},
        };
        // Kind 12, the USB read wait, is the one row that expects no key. Kind 16 shares its title
        // with kind 2 but takes its bottom text from the caller, hence "second" in the table.
        for (int kind = 0; kind < int(std::size(rows)); ++kind)
            QTest::addRow("kind %d", kind)
                << kind << rows[kind][0] << rows[kind][1] << (kind == 12 ? QString() : close);
        // One past the last row: a kind the popup doesn't know leaves title and text empty but
        // still offers the close key, so the user can get rid of it.
        QTest::newRow("unknown kind 17") << 17 << QString() << QString() << close;
    }

    void serviceMessageKinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, bottom);
        QFETCH(QString, keys);
        // The caller's two texts are passed for every kind, not just 16. The empty top and middle
        // labels expected below thus show that the other kinds ignore them.
        QPointer<AUK_40031> popup =
            pushed(new AUK_40031(kind, true, nullptr, QStringLiteral("first"), QStringLiteral("second")));
        QCOMPARE(popup->title(), title);
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        // The local variable named keys hides the helper function of the same name, so the call
        // needs the leading colons.
        QCOMPARE(::keys(popup), keys);
        QCOMPARE(labelText(popup, "topLabel"), kind == 16 ? QStringLiteral("_BAD_CONFIG_POPUPTEXT1INFO") : QString());
        QCOMPARE(labelText(popup, "middleLabel"), kind == 16 ? QStringLiteral("first") : QString());
    }

    // With kind 16 an empty first text leaves the middle label blank, but the fixed heading above
    // and the second text below still appear in their own places.
    void serviceMessageCallerTextsMayBeEmpty()
    {
        QPointer<AUK_40031> popup = pushed(new AUK_40031(16, true, nullptr, QString(), QStringLiteral("why")));
        QCOMPARE(labelText(popup, "topLabel"), QStringLiteral("_BAD_CONFIG_POPUPTEXT1INFO"));
        QCOMPARE(labelText(popup, "middleLabel"), QString());
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("why"));
    }

    // The wait has no key at all: only its owner takes it away.
    void serviceMessageWaitStaysForItsOwner()
    {
        QPointer<AUK_40031> popup = pushed(new AUK_40031(12, true, nullptr));
        QVERIFY(!popup->leftButtonVisible());
        QVERIFY(!popup->rightButtonVisible());
        // Ten minutes on the fake clock: long enough to show that no timeout closes the wait.
        m_clock->advance(600000);
        QVERIFY(PageStack::instance()->isTop(popup));
        PageStack::instance()->remove(popup);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40031")));
    }

    // An owner may turn a message into another in place: kind 13, calibration started, becomes 14,
    // calibration failed, and texts and key follow without a new popup being pushed.
    void serviceMessageKindChangedWhileShown()
    {
        QPointer<AUK_40031> popup = pushed(new AUK_40031(13, false, nullptr));
        QCOMPARE(::keys(popup), QStringLiteral("_CLOSE_POPUPSK"));
        popup->setKind(14);
        QCOMPARE(popup->kind(), 14);
        QCOMPARE(popup->title(), QStringLiteral("_LOOP_CALIBRATE_FAILED_POPUPTITLE"));
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("_LOOP_CALIBRATE_FAILED_POPUPTEXT3INFO"));
        QCOMPARE(::keys(popup), QStringLiteral("_CLOSE_POPUPSK"));
        // Built without the close-on-key flag: the key is shown but leaves
        // the popup to its raiser.
        pressRight(popup);
        QVERIFY(PageStack::instance()->isTop(popup));
    }

    // Kind 11 differs from kind 13 above: its key acts although the close-on-key flag is false. It
    // also goes back past the page between, from popup over AUK_90001A over AUK_30041 down to
    // AUK_30041.
    void serviceMessageConfigurationChangedReturnsToPointSettings()
    {
        QVERIFY(PageStack::instance()->push(new AUK_30041(0, 0)));
        QVERIFY(PageStack::instance()->push(new AUK_90001A));
        QPointer<AUK_40031> popup = pushed(new AUK_40031(11, false, nullptr));
        pressRight(popup);
        // deleteLater takes effect only when the event loop handles the deferred delete, and no
        // loop runs here. Sending those events by hand lets the next line see the popup gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup.isNull());
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_30041")));
    }

    // The display starts at 10 and loses one each second, padded to two digits until it reaches a
    // bare 0: 1 s gives 09, 9 s give 01 and 10 s give 0.
    void rebootCountdownCounts()
    {
        bool aborted = false;
        QPointer<AUK_40037> popup = pushed(new AUK_40037(&aborted, nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_REBOOT_COUNTDOWN_POPUPTITLE"));
        QCOMPARE(labelText(popup, "lblGeneralText"), QStringLiteral("_TIME_REMAINING_285_60_INFOTEXTSTYLE"));
        QCOMPARE(labelText(popup, "lblWarning"), QString());
        QCOMPARE(labelText(popup, "timeLeft"), QStringLiteral("10"));
        m_clock->advance(1000);
        QCOMPARE(labelText(popup, "timeLeft"), QStringLiteral("09"));
        m_clock->advance(8000);
        QCOMPARE(labelText(popup, "timeLeft"), QStringLiteral("01"));
        m_clock->advance(1000);
        QCOMPARE(labelText(popup, "timeLeft"), QStringLiteral("0"));
        // A further minute at 0 changes nothing: the number doesn't go negative, the popup stays
        // on top and the abort flag is untouched, since running out is not an abort.
        m_clock->advance(60000);
        QCOMPARE(labelText(popup, "timeLeft"), QStringLiteral("0"));
        QVERIFY(PageStack::instance()->isTop(popup));
        QVERIFY(!aborted);
    }

    void rebootCountdownAbortedByTouch_data()
    {
        QTest::addColumn<int>("elapsed");
        QTest::newRow("while counting") << 3000;
        // 15 s is past the ten-second count, so this row touches the panel while the popup stands
        // at 0. A touch must still abort then.
        QTest::newRow("at 0") << 15000;
    }

    void rebootCountdownAbortedByTouch()
    {
        QFETCH(int, elapsed);
        bool aborted = false;
        QPointer<AUK_40037> popup = pushed(new AUK_40037(&aborted, nullptr));
        // The abort is reported in three ways, each checked below: the flag behind the pointer,
        // this signal carrying true, and a line on standard output.
        QSignalSpy skipped(popup.data(), &AUK_40037::skipCalibration);
        m_clock->advance(elapsed);
        StdoutCapture out;
        emit InputSignaller::instance()->userInputReceived();
        // The second touch must have no effect. Without that rule the signal count and the printed
        // line below would both be 2.
        emit InputSignaller::instance()->userInputReceived();
        QVERIFY(aborted);
        QCOMPARE(skipped.count(), 1);
        QCOMPARE(skipped.first().at(0).toBool(), true);
        // The test's own log may share the captured output.
        QCOMPARE(out.text().count(QStringLiteral("aborting countdown\n")), 1);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40037")));
    }

    void timekeeperNamesItsPanel()
    {
        QVERIFY(PageStack::instance()->push(new AUK_90001A));
        // Counted after the page beneath is pushed and before the popup is, so the same count at
        // the end means that the key took away the popup alone.
        const int pages = PageStack::instance()->count();
        QPointer<AUK_40038> popup = pushed(new AUK_40038(7, nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_TIMEKEEPER_POPUPTITLE"));
        QCOMPARE(::keys(popup), QStringLiteral("_CLOSE_POPUPSK"));
        {
            // The first popup shows bare text keys, which can't tell whether the panel number gets
            // in. English is loaded for this block only, to look at the real sentence with 7 in
            // place of %1.
            EnglishTexts english;
            QVERIFY(english.isLoaded());
            QPointer<AUK_40038> english7 = new AUK_40038(7, nullptr);
            const QString text = labelText(english7, "bottomLabel");
            // This popup was never pushed, so the stack doesn't own it. It is deleted before the
            // check because QVERIFY2 returns from the test on failure and would skip the delete.
            delete english7;
            QVERIFY2(text.contains(QLatin1String("7")) && !text.contains(QLatin1String("%1")), qPrintable(text));
        }
        pressRight(popup);
        QCOMPARE(PageStack::instance()->count(), pages);
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_90001A")));
    }

    // Rows hold a recipe for a popup, not the popup itself. QTest fills the table before init
    // runs, so a popup built here would exist before the fake clock and the base page.
    void fileErrorTitles_data()
    {
        QTest::addColumn<Factory>("factory");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("update 0") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(0), nullptr);
        }) << "_NO_ERROR_POPUPTITLE"
                                  << "_NO_ERROR_POPUPTEXT3INFO";
        QTest::newRow("update 3") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(3), nullptr);
        }) << "_NO_RESP_FRM_REMOTE_PANEL_POPUPTITLE"
                                  << "_NO_RESP_FRM_REMOTE_PANEL_POPUPTEXT3INFO";
        QTest::newRow("update 7") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(7), nullptr);
        }) << "_UPDATE_ALREADY_IN_PROGRESS_POPUPTITLE"
                                  << "_UPDATE_ALREADY_IN_PROGRESS_POPUPTEXT3INFO";
        QTest::newRow("update 14") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(14), nullptr);
        }) << "_INVALID_POINT_ADDRESS_POPUPTITLE"
                                   << "_INVALID_POINT_ADDRESS_POPUPTEXT3INFO";
        // Code 16 and the two numbers far outside the tested codes, 200 and -1, end in the same
        // internal error text, so an unexpected code from the controller still gives a readable
        // popup.
        QTest::newRow("update 16") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(16), nullptr);
        }) << "_INTERNAL_ERROR_POPUPTITLE"
                                   << "_INTERNAL_ERROR_POPUPTEXT3INFO";
        QTest::newRow("update 200") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(200), nullptr);
        }) << "_INTERNAL_ERROR_POPUPTITLE"
                                    << "_INTERNAL_ERROR_POPUPTEXT3INFO";
        QTest::newRow("update -1") << Factory([] {
            return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(-1), nullptr);
        }) << "_INTERNAL_ERROR_POPUPTITLE"
                                   << "_INTERNAL_ERROR_POPUPTEXT3INFO";
        using Status = LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus;
        // The type of the code picks the table, not its number: 3 as an update error means no
        // response from the remote panel, while 3 as an enrolment status is a failed integrity
        // check.
        QTest::newRow("enrolment 3") << Factory([] { return new AUK_40035(Status(3), nullptr); })
                                     << "_INTEGRITY_CHECK_ERROR_POPUPTITLE"
                                     << "_INTEGRITY_CHECK_FAILED_POPUPTEXT3INFO";
        QTest::newRow("enrolment 6") << Factory([] { return new AUK_40035(Status(6), nullptr); })
                                     << "_PANEL_NOT_FOUND_POPUPTITLE"
                                     << "_PANEL_NOT_FOUND_POPUPTEXT3INFO";
        QTest::newRow("enrolment 9") << Factory([] { return new AUK_40035(Status(9), nullptr); })
                                     << "_UNKNOWN_ERROR_POPUPTITLE"
                                     << "_UNKNOWN_ERROR_POPUPTEXT3INFO";
        // The third way to build this popup takes title and text as they are, with no code to look
        // up.
        QTest::newRow("caller's texts") << Factory([] {
            return new AUK_40035(QStringLiteral("Title"), QStringLiteral("Text"), nullptr);
        }) << "Title"
                                        << "Text";
    }

    void fileErrorTitles()
    {
        QFETCH(Factory, factory);
        QFETCH(QString, title);
        QFETCH(QString, bottom);
        // The recipe is called here, after init, so the popup is made under this test's clock and
        // page.
        QPointer<BasePopup> popup = pushed(factory());
        QCOMPARE(popup->title(), title);
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        QCOMPARE(::keys(popup), QStringLiteral("_CLOSE_POPUPSK"));
        pressRight(popup);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40035")));
    }

    void progressStartsIdleAndPolls()
    {
        // The spy is made before the popup, so a request sent while it is built or pushed would be
        // caught by the empty list expected below.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_PANEL_UPDATE_POPUPTITLE"));
        QCOMPARE(labelText(popup, "topLabel"), QStringLiteral("_IDLE_POPUPTEXT1BODY"));
        QCOMPARE(::keys(popup), QString());
        QCOMPARE(payloads(sent), QStringList());
        // The first poll comes one second after the popup is pushed, not at once. One more each
        // second makes 3 after 3 s, and the 4th follows although state 5, finished, has been
        // reported by then.
        m_clock->advance(1000);
        QCOMPARE(payloads(sent), QStringList({"02 03"}));
        m_clock->advance(2000);
        QCOMPARE(payloads(sent).size(), 3);
        // Whatever the state, the poll goes on.
        popup->handlePanelUpdateOverViewReply(overview(5, 2, 100, 3, 3));
        m_clock->advance(1000);
        QCOMPARE(payloads(sent).size(), 4);
    }

    // States 0 and 4 are missing here because they look different: progressStartsIdleAndPolls
    // covers the first and progressWaitsForTheCommit the second.
    void progressFollowsTheStates_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<quint16>("operation");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("keys");
        // The middle line is verb, kind of file and count, where 1/3 comes from sequence 1 and
        // total 3 of the overview sent in the test.
        const QString copying = QStringLiteral("_COPYING_POPUPTEXT1BODY _FIRMWARE_POPUPTEXT1BODY 1/3");
        QTest::newRow("1 checking") << 1u << quint16(2) << "_COMPATIBILITY_CHECK_POPUPTEXT1BODY" << copying
                                    << "_ABORT_POPUPSK";
        QTest::newRow("2 firmware") << 2u << quint16(2) << "_IN_PROGRESS_POPUPTEXT1BODY" << copying << "_ABORT_POPUPSK";
        QTest::newRow("2 configuration") << 2u << quint16(3) << "_IN_PROGRESS_POPUPTEXT1BODY"
                                         << "_COPYING_POPUPTEXT1BODY _CONFIGURATION_POPUPTEXT1BODY 1/3"
                                         << "_ABORT_POPUPSK";
        // An operation that is neither 2 nor 3 leaves the kind of file empty, so the blanks on
        // both sides of it meet: the two spaces before 1/3 are expected.
        QTest::newRow("2 neither") << 2u << quint16(0) << "_IN_PROGRESS_POPUPTEXT1BODY"
                                   << "_COPYING_POPUPTEXT1BODY  1/3"
                                   << "_ABORT_POPUPSK";
        QTest::newRow("3 remote") << 3u << quint16(2) << "_WAITING_FOR_REMOTE_PANEL_POPUPTEXT1BODY" << copying
                                  << "_ABORT_POPUPSK";
        QTest::newRow("5 finished") << 5u << quint16(2) << "_FINISHED_POPUPTEXT1BODY" << copying << "_CLOSE_POPUPSK";
        QTest::newRow("6 stopped") << 6u << quint16(2) << "_STOPPED_ON_ERROR_POPUPTEXT1BODY" << copying
                                   << "_CLOSE_POPUPSK";
        QTest::newRow("7 aborted") << 7u << quint16(2) << "_ABORTED_POPUPTEXT1BODY" << copying << "_CLOSE_POPUPSK";
        // An unknown state brings no key of its own. The popup has none when it starts, so none is
        // expected after the reply either.
        QTest::newRow("9 invalid keeps no key")
            << 9u << quint16(2) << "_INVALID_STATUS_POPUPTEXT1BODY" << copying << "";
    }

    void progressFollowsTheStates()
    {
        QFETCH(quint32, state);
        QFETCH(quint16, operation);
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        // The reply arrives through the client's signal, not by calling the handler, so the
        // popup's connection to the client is tested as well.
        emit SyncClient::instance()->panelUpdateOverviewReply(overview(state, operation, 45, 1, 3));
        QCOMPARE(popup->state(), int(state));
        QTEST(labelText(popup, "topLabel"), "top");
        QTEST(labelText(popup, "middleLabel"), "middle");
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("45 %"));
        QTEST(::keys(popup), "keys");
    }

    void progressHeldOpenWhileTheUpdateWaitsOnIt_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<bool>("held");
        // Indexed by state: 1 to 4 hold the popup open, while 0 and 5 to 9 don't. State 4 counts
        // as held because the commit is still to be sent.
        const bool heldInState[] = {false, true, true, true, true, false, false, false, false, false};
        for (quint32 state = 0; state < std::size(heldInState); ++state)
            QTest::addRow("state %u", state) << state << heldInState[state];
    }

    // Abort and commit are the only ways out between the check and the
    // commit; before and after, nothing waits on the popup.
    void progressHeldOpenWhileTheUpdateWaitsOnIt()
    {
        QFETCH(quint32, state);
        QFETCH(bool, held);
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        QVERIFY(!popup->isHeldOpen());
        emit SyncClient::instance()->panelUpdateOverviewReply(overview(state, 2, 45, 1, 3));
        QCOMPARE(popup->isHeldOpen(), held);
    }

    // The payload's last byte tells the two requests apart: 00 aborts, 01 commits. Home says
    // whether the page stack must announce a panel restart, which only the commit rows expect.
    void progressKeySends_data()
    {
        QTest::addColumn<quint32>("state");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<bool>("home");
        QTest::newRow("abort, layout 0") << 2u << 0 << QStringList({"02 04 00"}) << false;
        QTest::newRow("abort, layout 1") << 2u << 600 << QStringList({"02 04 00"}) << false;
        QTest::newRow("restart commits") << 4u << 0 << QStringList({"02 04 01"}) << true;
        QTest::newRow("restart commits, layout 1") << 4u << 600 << QStringList({"02 04 01"}) << true;
        QTest::newRow("close sends nothing") << 5u << 0 << QStringList() << false;
    }

    void progressKeySends()
    {
        QFETCH(quint32, state);
        QFETCH(int, layout);
        QFETCH(QStringList, sent);
        QFETCH(bool, home);
        // Set before the popup exists and before anything is sent, so the request below is already
        // built with the row's header layout.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        emit SyncClient::instance()->panelUpdateOverviewReply(overview(state, 2, 45, 1, 3));
        // Made after the overview has been delivered, so the list holds just what the key press
        // causes.
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy restarted(PageStack::instance(), &PageStack::panelRestarted);
        pressRight(popup);
        QCOMPARE(payloads(packets), sent);
        // The row for state 5 sends nothing, and taking the first packet of an empty list is not
        // allowed.
        if (!sent.isEmpty()) {
            const QByteArray packet = lkSpeakSent(packets).first();
            // Checks both directions: with layout 600 byte 4 must be 0xe4, with layout 0 it must
            // not be. The cast is needed because a plain char may be signed and 0xe4 would then
            // read as -28.
            QCOMPARE(quint8(packet.at(4)) == 0xe4, layout != 0);
        }
        QCOMPARE(restarted.count(), home ? 1 : 0);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40034")));
    }

    void progressWaitsForTheCommit_data()
    {
        QTest::addColumn<int>("controllerType");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("type 6") << 6 << "_REMOVE_HEADER_LINK_PHASE2_POPUPTEXT3INFO";
        QTest::newRow("type 2") << 2 << "_REMOVE_HEADER_LINK_PHASE1_POPUPTEXT3INFO";
    }

    void progressWaitsForTheCommit()
    {
        QFETCH(int, controllerType);
        // Set before the popup is built. The controller type decides which header link text the
        // user sees: type 6 gives phase 2, type 2 gives phase 1.
        model::instance()->setControllerType(quint8(controllerType));
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        emit SyncClient::instance()->panelUpdateOverviewReply(overview(2, 2, 45, 1, 3));
        // Seen first in state 2, so that its absence in state 4 below proves it was hidden and not
        // merely missing.
        QVERIFY(labelShown(popup, "middleLabel"));
        emit SyncClient::instance()->panelUpdateOverviewReply(overview(4, 2, 100, 3, 3));
        QCOMPARE(labelText(popup, "topLabel"), QStringLiteral("_RESTART_PANEL_POPUPTEXT1BODY"));
        QVERIFY(!labelShown(popup, "middleLabel"));
        QTEST(labelText(popup, "bottomLabel"), "bottom");
        QCOMPARE(::keys(popup), QStringLiteral("_RESTART_POPUPSK"));
    }

    void progressErrorAborts_data()
    {
        QTest::addColumn<bool>("byOverview");
        QTest::addColumn<QString>("title");
        QTest::newRow("overview error 7") << true << "_UPDATE_ALREADY_IN_PROGRESS_POPUPTITLE";
        QTest::newRow("update reply 8") << false << "_FILE_ERROR_POPUPTITLE";
    }

    // An error can come within an overview or as a reply to the update request. Both paths must
    // end alike: one abort is sent, the progress popup leaves the stack and the file error popup
    // takes its place.
    void progressErrorAborts()
    {
        QFETCH(bool, byOverview);
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        // The state is an ordinary 2, in progress; only the last argument, error 7, makes the
        // popup give up.
        if (byOverview)
            emit SyncClient::instance()->panelUpdateOverviewReply(overview(2, 2, 45, 1, 3, 7));
        else
            emit SyncClient::instance()->panelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes(8));
        QCOMPARE(payloads(packets), QStringList({"02 04 00"}));
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_40034")));
        BasePopup *shown = topPopup();
        QVERIFY(shown);
        QCOMPARE(PageStack::pageName(shown), QStringLiteral("AUK_40035"));
        QTEST(shown->title(), "title");
        // Cut off from the controller: no poll, no second error.
        m_clock->advance(5000);
        // Five seconds would have brought five polls, and this second error another abort. The
        // count staying at 1 rules out both.
        emit SyncClient::instance()->panelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes(8));
        QCOMPARE(payloads(packets).size(), 1);
    }

    // A success reply asks at once and keeps polling; a reply while the
    // popup is off the stack changes nothing.
    void progressUpdateReply()
    {
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        // Never pushed, yet alive and listening to the same client. An error reply would make a
        // popup on the stack send an abort; here the list must stay empty.
        AUK_40034 loose(nullptr);
        emit SyncClient::instance()->panelUpdateReply(TESK_CONTEXT::ePanelUpdateErrorCodes(8));
        QCOMPARE(payloads(packets), QStringList());
        QPointer<AUK_40034> popup = pushed(new AUK_40034(nullptr));
        // The clock stands still in this test, so the 02 03 found below comes from the reply
        // itself and not from the one-second poll.
        emit SyncClient::instance()->panelUpdateReply(TESK_CONTEXT::ePanelUpdateSuccess);
        // Both popups answer: the one on the stack counts.
        QVERIFY(payloads(packets).contains(QStringLiteral("02 03")));
        QVERIFY(PageStack::instance()->isTop(popup));
    }

    void screenshots_data()
    {
        QTest::addColumn<Factory>("factory");
        // The number is captured by value because the recipe runs long after this loop has ended.
        // Two digits in the row name keep the kinds in order when sorted by name.
        for (int kind = 0; kind <= 16; ++kind)
            QTest::addRow("AUK_40031_kind%02d", kind) << Factory([kind] {
                return new AUK_40031(kind, true, nullptr, QStringLiteral("teskconfig.xml line 12"),
                                     QStringLiteral("The element 'zonalLed' is not expected."));
            });
        // Every element of a configuration file wrong, each on its line as
        // the configuration update writes them.
        QTest::newRow("AUK_40031_kind16_every_element") << Factory([] {
            // A long case for the layout: one line in the middle label and six in the bottom one,
            // each ending in a line break as well.
            return new AUK_40031(16, true, nullptr, QStringLiteral("ipaddress: 999.999.1.1\r\n"),
                                 QStringLiteral("zonemap: maps.tar\r\nlanguage: i18n.tar\r\nquiescentimage: "
                                                "sleep.jpg\r\nmode: 7\r\nrbus: 99\r\nrbus_mode: 2\r\n"));
        });
        QTest::newRow("AUK_40037") << Factory([] { return new AUK_40037(nullptr, nullptr); });
        QTest::newRow("AUK_40038") << Factory([] { return new AUK_40038(7, nullptr); });
        const struct
        {
            const char *name;
            quint32 state;
            quint32 error;
        } progress[] = {{"AUK_40034_state0", 0, 0},
                        {"AUK_40034_state2", 2, 0},
                        {"AUK_40034_state3", 3, 0},
                        {"AUK_40034_state4", 4, 0},
                        {"AUK_40034_state5", 5, 0},
                        {"AUK_40034_state6", 6, 0}};
        for (const auto &row : progress) {
            // Copied out of the row so that the recipe holds its own value; the table is gone by
            // the time it is called.
            const quint32 state = row.state;
            QTest::newRow(row.name) << Factory([state] {
                auto *popup = new AUK_40034(nullptr);
                // State 0 is pictured as the popup looks before any reply. For the others the
                // handler is called directly, so the popup is already filled in when the recipe
                // returns it.
                if (state != 0)
                    popup->handlePanelUpdateOverViewReply(overview(state, 2, 45, 1, 3));
                return popup;
            });
        }
        QTest::newRow("AUK_40035_update3")
            << Factory([] { return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(3), nullptr); });
        QTest::newRow("AUK_40035_update7")
            << Factory([] { return new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(7), nullptr); });
        QTest::newRow("AUK_40035_enrolment3") << Factory(
            [] { return new AUK_40035(LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus(3), nullptr); });
    }

    void screenshots()
    {
        QFETCH(Factory, factory);
        // The recipe is handed on uncalled, so no popup exists yet when the helper starts.
        reviewPopupShot(m_page, window(), factory);
    }
};

// Supplies main and runs the private slots as tests. The moc output has to be included below
// because the class with Q_OBJECT is defined in this source and not in a header.
QTEST_MAIN(tst_ServicePopups)
#include "tst_servicepopups.moc"
