/*
 * Drives the message popup AUK_40040 and checks its texts, fonts, label positions and keys. Tests
 * of the texts alone build the popup as a local and never push it. Tests of closing push a
 * heap-allocated one over the page that init() provides and then look at the page stack, where a
 * count of 1 means the popup is gone and 2 means it is still open. Labels are found by object
 * name. The expected texts are message keys, since only the screenshots load the English texts.
 */
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "screens/popups/AUK_40040.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"
#include "widgets/FontRepository.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// Looks a label up by object name and aborts the whole run when there is none, so callers use the
// result without a null check. The name has to match the one the popup gives its label, such as
// bottomLabel212.
QLabel *label(const AUK_40040 *popup, const char *name)
{
    auto *found = popup->findChild<QLabel *>(QLatin1String(name));
    if (!found)
        qFatal("no label %s", name);
    return found;
}

// Compares family, sizes and weight only, whereas QFont's own equality also takes in attributes
// such as underline. A font sized in pixels reports a point size of -1 and the other way round, so
// comparing both sizes also tells the two ways of sizing apart.
bool sameFont(const QFont &a, const QFont &b)
{
    return a.family() == b.family() && a.pixelSize() == b.pixelSize() && a.pointSize() == b.pointSize()
           && a.weight() == b.weight();
}

// Measured against the repository's font and not by weight alone, so a label in some third font is
// neither bold nor normal. That is why the tests check isBold() and isNormal() side by side.
bool isBold(const QLabel *label)
{
    return sameFont(label->font(), FontRepository::instance()->bold15());
}

bool isNormal(const QLabel *label)
{
    return sameFont(label->font(), FontRepository::instance()->normal15());
}

// The popup pushed over the screen at the bottom of the page stack.
QPointer<AUK_40040> pushed(bool connectButtons, bool closeOnCompletion)
{
    // The guarded pointer turns null once the popup is destroyed, so a test can keep it after a
    // key press has closed the popup.
    QPointer<AUK_40040> popup = new AUK_40040(nullptr, connectButtons, closeOnCompletion);
    PageStack::instance()->push(popup);
    return popup;
}

} // namespace

// The message popup: the three message tables with their alternative
// labels and fonts, the keys, and the turn from waiting to result.
class tst_MessagePopup : public WidgetTest
{
    Q_OBJECT

private:
    // The page at the bottom of the stack, made anew before each test and each data row and
    // destroyed after it.
    std::unique_ptr<PageUnderPopups> m_page;

private slots:
    void init()
    {
        m_page = std::make_unique<PageUnderPopups>(window());
        // When a check in init() fails, QtTest does not run the test body, so no test starts
        // without its bottom page.
        QVERIFY(m_page->isPushed());
    }

    void cleanup() { m_page.reset(); }

    // The rows sit at the edges: the first and last id, both sides of the gap at 113, and ids just
    // outside the table. An id without a message must give an empty text in the normal font. Of
    // the ids used here, 9, 50 and 51 turn the label bold.
    void bottomMessages_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("0 is empty") << 0 << QString() << false;
        QTest::newRow("113 has no key") << 113 << QString() << false;
        QTest::newRow("124 is past the table") << 124 << QString() << false;
        QTest::newRow("-1 is before the table") << -1 << QString() << false;
        QTest::newRow("1 first") << 1 << "_ACTION_NOT_AVAILABLE_POPUPTEXT3INFO" << false;
        QTest::newRow("9 disable body") << 9 << "_CONFIRM_DISABLE_POPUPTEXT3BODY" << true;
        QTest::newRow("28 initialise tool") << 28 << "_INITIALISE_TOOL_POPUPTEXT3INFO" << false;
        QTest::newRow("29 integrity check") << 29 << "_INTEGRITY_CHECK_FAILED_POPUPTEXT3INFO" << false;
        QTest::newRow("50 not supported") << 50 << "_OP_FAILED_NOT_SUPPORTED_POPUPTEXT1BODY" << true;
        QTest::newRow("51 not configured") << 51 << "_OP_FAILED_NOT_CONFIGURED_POPUPTEXT1BODY" << true;
        QTest::newRow("54 after the bodies") << 54 << "_PANEL_NOT_FOUND_POPUPTEXT3INFO" << false;
        QTest::newRow("112 before the gap") << 112 << "_USB_PDF_POPUPTEXT3INFO" << false;
        QTest::newRow("114 after the gap") << 114 << "_USER_ALREADY_LOGGED_ON_POPUPTEXT3INFO" << false;
        QTest::newRow("123 last") << 123 << "_WALKTEST_TIMEOUT_POPUPTEXT3INFO" << false;
    }

    void bottomMessages()
    {
        QFETCH(int, id);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        AUK_40040 popup(nullptr, true, false);
        // With a text already in place, the empty rows prove that an id without a message clears
        // the label. On a fresh popup they would also pass if setBottomMessage() did nothing.
        popup.setBottomText(QStringLiteral("before"));
        popup.setBottomMessage(id);
        QLabel *bottom = label(&popup, "bottomLabel");
        QCOMPARE(bottom->text(), text);
        QCOMPARE(isBold(bottom), bold);
        QCOMPARE(isNormal(bottom), !bold);
        QVERIFY(bottom->isEnabled());
        // None of these ids may touch the alternative label: it has to be disabled and empty after
        // each of them.
        QVERIFY(!label(&popup, "bottomLabel212")->isEnabled());
        QCOMPARE(label(&popup, "bottomLabel212")->text(), QString());
    }

    // Message 34 goes to the alternative label and disables the ordinary one. Message 37 after it
    // is written to the ordinary label but does not switch back: that label stays disabled and the
    // alternative one keeps the old warning. The state of the bottom line therefore depends on the
    // messages shown before.
    void alternativeBottomLabelStaysSwitched()
    {
        AUK_40040 popup(nullptr, true, false);
        popup.setBottomMessage(34);
        QLabel *bottom = label(&popup, "bottomLabel");
        QLabel *alternative = label(&popup, "bottomLabel212");
        QCOMPARE(alternative->text(), QStringLiteral("_KILL_WALK_TEST_WARNING_POPUPTEXT3INFO"));
        QVERIFY(alternative->isEnabled());
        QVERIFY(!bottom->isEnabled());
        QCOMPARE(bottom->text(), QString());

        popup.setBottomMessage(37);
        QCOMPARE(bottom->text(), QStringLiteral("_LOGIN_FAILED_POPUPTEXT3INFO"));
        QVERIFY(!bottom->isEnabled());
        QCOMPARE(alternative->text(), QStringLiteral("_KILL_WALK_TEST_WARNING_POPUPTEXT3INFO"));
    }

    // The bottom font also depends on what came before: message 9 makes the label bold, and
    // message 37 then replaces the text but not the font.
    void boldBottomFontIsKept()
    {
        AUK_40040 popup(nullptr, true, false);
        popup.setBottomMessage(9);
        popup.setBottomMessage(37);
        QCOMPARE(label(&popup, "bottomLabel")->text(), QStringLiteral("_LOGIN_FAILED_POPUPTEXT3INFO"));
        QVERIFY(isBold(label(&popup, "bottomLabel")));
    }

    // A row lists the ids shown one after another on the same popup, because the font may depend
    // on the order. The ordinary top label is bold even for 0 and 34, which have no text. Id 25
    // makes it normal, and 25 followed by 1 shows that this does not stick.
    void topMessages_data()
    {
        QTest::addColumn<QList<int>>("ids");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        QTest::newRow("1") << QList<int>{1} << "_ABORTED_POPUPTEXT1BODY" << true;
        QTest::newRow("33 last") << QList<int>{33} << "_WAITING_FOR_UPDATE_COMMIT_POPUPTEXT1BODY" << true;
        QTest::newRow("25 normal") << QList<int>{25} << "_BAD_CONFIG_POPUPTEXT1INFO" << false;
        QTest::newRow("25 then 1 bold again") << QList<int>{25, 1} << "_ABORTED_POPUPTEXT1BODY" << true;
        // Id 1 goes first so that id 0 has a text to clear.
        QTest::newRow("0 empty") << QList<int>{1, 0} << QString() << true;
        QTest::newRow("34 past the table") << QList<int>{34} << QString() << true;
    }

    void topMessages()
    {
        QFETCH(QList<int>, ids);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        AUK_40040 popup(nullptr, true, false);
        for (int id : ids)
            popup.setTopMessage(id);
        QLabel *top = label(&popup, "topLabel");
        QCOMPARE(top->text(), text);
        QCOMPARE(isBold(top), bold);
        QCOMPARE(isNormal(top), !bold);
        QVERIFY(top->isEnabled());
        QVERIFY(!label(&popup, "topLabel212")->isEnabled());
    }

    // Top id 12 belongs with bottom id 34: both carry the walk-test warning and both switch to the
    // alternative label. Here that label must use the normal font, while the ordinary top label is
    // bold for ids such as 1 and 33.
    void topAlternativeIsNormal()
    {
        AUK_40040 popup(nullptr, true, false);
        popup.setTopMessage(12);
        QLabel *alternative = label(&popup, "topLabel212");
        QCOMPARE(alternative->text(), QStringLiteral("_KILL_WALK_TEST_WARNING_POPUPTEXT1INFO"));
        QVERIFY(alternative->isEnabled());
        QVERIFY(isNormal(alternative));
        QVERIFY(!label(&popup, "topLabel")->isEnabled());
        QCOMPARE(label(&popup, "topLabel")->text(), QString());
    }

    // For the middle line the caller picks the label, not the id. The two rows for id 5 show the
    // same text going to middleLabel212 with wide set and to middleLabel without it, the other
    // label staying empty.
    void middleMessages_data()
    {
        QTest::addColumn<int>("id");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<QString>("ordinary");
        QTest::addColumn<QString>("alternative");
        QTest::newRow("5 wide") << 5 << true << QString() << "_PRESENT_CARD_DESCRIPTION_POPUPTEXT1BODY";
        QTest::newRow("5 narrow") << 5 << false << "_PRESENT_CARD_DESCRIPTION_POPUPTEXT1BODY" << QString();
        QTest::newRow("12 last") << 12 << false << "_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY" << QString();
        QTest::newRow("13 past the table") << 13 << false << QString() << QString();
    }

    void middleMessages()
    {
        QFETCH(int, id);
        QFETCH(bool, wide);
        QFETCH(QString, ordinary);
        QFETCH(QString, alternative);
        AUK_40040 popup(nullptr, true, false);
        popup.setMiddleMessage(id, wide);
        QCOMPARE(label(&popup, "middleLabel")->text(), ordinary);
        QCOMPARE(label(&popup, "middleLabel212")->text(), alternative);
        // Exactly one of the two labels is enabled, and the wide flag alone decides which, even
        // for id 13, which has no text.
        QCOMPARE(label(&popup, "middleLabel")->isEnabled(), !wide);
        QCOMPARE(label(&popup, "middleLabel212")->isEnabled(), wide);
        QVERIFY(isBold(label(&popup, "middleLabel")));
    }

    // The two sets of labels overlap. The alternative top line is 40 high and ends at 126 + 40 =
    // 166, so it covers the place of the ordinary middle line at 146. A middle message below it
    // needs the wide label, which starts at 166.
    void geometryAndKeys()
    {
        AUK_40040 popup(window(), true, false);
        popup.show();
        QCOMPARE(label(&popup, "topLabel")->geometry(), QRect(134, 126, 370, 20));
        QCOMPARE(label(&popup, "middleLabel")->geometry(), QRect(134, 146, 370, 20));
        QCOMPARE(label(&popup, "bottomLabel")->geometry(), QRect(134, 166, 370, 65));
        QCOMPARE(label(&popup, "topLabel212")->geometry(), QRect(134, 126, 370, 40));
        QCOMPARE(label(&popup, "middleLabel212")->geometry(), QRect(134, 166, 370, 20));
        QCOMPARE(label(&popup, "bottomLabel212")->geometry(), QRect(134, 186, 370, 40));
        QVERIFY(!label(&popup, "topLabel212")->wordWrap());
        QVERIFY(label(&popup, "bottomLabel")->wordWrap());
        QCOMPARE(popup.leftButtonText(), QStringLiteral("_OK_POPUPSK"));
        QCOMPARE(popup.rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        popup.showCloseButtonOnly();
        QCOMPARE(popup.rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        QVERIFY(!popup.leftButtonVisible());
        QVERIFY(popup.rightButtonVisible());
        popup.hideButtons();
        QVERIFY(!popup.rightButtonVisible());
    }

    // With connectButtons false both keys are left to the popup's owner, so pressing either one
    // must leave the popup on the stack.
    void keysClose_data()
    {
        QTest::addColumn<bool>("connectButtons");
        QTest::addColumn<bool>("left");
        QTest::addColumn<bool>("closes");
        QTest::newRow("connected OK") << true << true << true;
        QTest::newRow("connected cancel") << true << false << true;
        QTest::newRow("owner's OK") << false << true << false;
        QTest::newRow("owner's cancel") << false << false << false;
    }

    void keysClose()
    {
        QFETCH(bool, connectButtons);
        QFETCH(bool, left);
        QFETCH(bool, closes);
        QPointer<AUK_40040> popup = pushed(connectButtons, false);
        if (left)
            pressLeftKey(popup);
        else
            pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), closes ? 1 : 2);
    }

    // The popup closes in both rows. With the flag set, a home screen joins the page underneath,
    // which is why the same name is expected twice.
    void cancelReturnsHome_data()
    {
        QTest::addColumn<bool>("showMainScreen");
        QTest::addColumn<QStringList>("pages");
        const QString screen = QStringLiteral("AUK_90001A");
        QTest::newRow("home") << true << QStringList{screen, screen};
        QTest::newRow("stays") << false << QStringList{screen};
    }

    void cancelReturnsHome()
    {
        QFETCH(bool, showMainScreen);
        QFETCH(QStringList, pages);
        // The factory ignores its arguments and returns the same class as the page underneath, so
        // the number of names, not the names themselves, tells whether the home screen was opened.
        PageStack::instance()->setHomeScreenFactory([](int, int) { return new AUK_90001A; });
        QPointer<AUK_40040> popup = pushed(true, false);
        popup->setShowMainScreenOnCancel(showMainScreen);
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->pageNames(), pages);
    }

    // With closeOnCompletion the popup goes away on success and on failure alike, and no text is
    // compared. Otherwise success shows the id 76 set in the test body and failure shows
    // failureId. A failureId of 0 leaves the waiting text of message 73 in place, whereas
    // setBottomMessage(0) would clear it.
    void actionCompleted_data()
    {
        QTest::addColumn<bool>("closeOnCompletion");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("failureId");
        QTest::addColumn<QString>("text");
        QTest::newRow("closes at once") << true << true << 37 << QString();
        QTest::newRow("closes on failure too") << true << false << 37 << QString();
        QTest::newRow("success id") << false << true << 37 << "_SAVING_SUCCESS_POPUPTEXT3INFO";
        QTest::newRow("failure id") << false << false << 74 << "_SAVING_FAILED_POPUPTEXT3INFO";
        QTest::newRow("failure id 0 keeps the waiting text") << false << false << 0 << "_SAVE_WAIT_POPUPTEXT3INFO";
    }

    // A waiting popup without keys, as an owner sets it up before its command
    // runs; the result makes the right key visible and let it close the popup.
    void actionCompleted()
    {
        QFETCH(bool, closeOnCompletion);
        QFETCH(bool, ok);
        QFETCH(int, failureId);
        QFETCH(QString, text);
        QPointer<AUK_40040> popup = pushed(false, closeOnCompletion);
        popup->setBottomMessage(73);
        popup->hideButtons();
        // Both ids are handed over before the result, because actionCompleted() is told only the
        // outcome and has to choose between them.
        popup->setCompletionMessages(76, failureId);
        popup->actionCompleted(ok);
        // Once the popup is off the stack the guarded pointer may be null, so the test returns
        // before label() would use it.
        if (closeOnCompletion) {
            QCOMPARE(PageStack::instance()->count(), 1);
            return;
        }
        QCOMPARE(PageStack::instance()->count(), 2);
        QCOMPARE(label(popup, "bottomLabel")->text(), text);
        QVERIFY(popup->rightButtonVisible());
        QVERIFY(!popup->leftButtonVisible());
        // The right key comes back with its cancel text; the close text belongs to
        // showCloseButtonOnly().
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // The keys of a connected popup already close it; after the result the
    // right key closes it once, and the second removal finds nothing.
    void connectedPopupClosesOnceAfterResult()
    {
        QPointer<AUK_40040> popup = pushed(true, false);
        popup->actionCompleted(true);
        // A second result must not make one key press remove a further page, since the page
        // underneath has to remain.
        popup->actionCompleted(true);
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->pageNames(), QStringList{QStringLiteral("AUK_90001A")});
        // The popup leaves the stack at once but may be deleted later from the event loop, so the
        // test waits for the pointer to turn null.
        QVERIFY(QTest::qWaitFor([&popup] { return popup.isNull(); }));
    }

    // Each name is used twice: the image is saved under it, and its ending selects the messages. A
    // new row that ends in neither confirm nor warning gets the result popup.
    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("confirmation") << "AUK_40040_confirm";
        QTest::newRow("walk-test warning") << "AUK_40040_walktest_warning";
        QTest::newRow("result") << "AUK_40040_result";
    }

    void screenshots()
    {
        QFETCH(QString, name);
        // The English texts apply while this object lives, so it is a local that spans the whole
        // test.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page beneath writes its date in the language it is built in.
        m_page.reset();
        // The reset comes first because an assignment alone would build the new page while the old
        // one was still alive.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        AUK_40040 *popup = new AUK_40040(nullptr, true, false);
        if (name.endsWith(QLatin1String("confirm"))) {
            popup->setTopMessage(4);
            popup->setBottomMessage(15);
        } else if (name.endsWith(QLatin1String("warning"))) {
            popup->setTopMessage(12);
            popup->setBottomMessage(34);
        } else {
            popup->setTopMessage(8);
            popup->setMiddleMessage(6, false);
            popup->setBottomMessage(76);
            popup->showCloseButtonOnly();
        }
        QVERIFY(PageStack::instance()->push(popup));
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
        // The popup's lines are drawn: the text area is not a single colour.
        const QRect lines(134, 36 + 126, 370, 100);
        // The top line lies at 126 within the popup, and the popup starts 36 below the top of the
        // stack, which gives y 162 in the image. The background colour is sampled at the corner of
        // the area. With no text drawn the fraction would be 1, so a value below 0.99 means that
        // more than one pixel in a hundred differs.
        QVERIFY(WidgetShot::fractionNear(image, lines, WidgetShot::colourAt(image, lines.topLeft())) < 0.99);
    }
};

QTEST_MAIN(tst_MessagePopup)
#include "tst_messagepopup.moc"
