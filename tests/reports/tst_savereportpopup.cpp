/*
 * Drives the AUK_40048 popup through its progress, failure and success forms and compares its
 * title, labels and keys with expected texts. A page is built on the shared PageStack before each
 * test row and destroyed after it; tests that need the stack push their popup over that page,
 * while the plain setter tests read a popup that is not pushed. A result form is reached either by
 * saveFailure() on a running popup or directly through the two-argument constructor. Expected
 * texts that start with an underscore are text keys; the tests that hold an EnglishTexts object
 * see the English wording instead.
 */
#include "../widgets/PageUnderPopups.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "reports/AUK_40048.h"
#include "session/PageStack.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Returns a QPointer because a popup can be deleted once it closes; the guard then turns null
// instead of dangling.
QPointer<AUK_40048> pushed(AUK_40048 *popup)
{
    PageStack::instance()->push(popup);
    return popup;
}

} // namespace

// The save's progress popup: its stages and percentages, its result forms
// and its keys.
class tst_SaveReportPopup : public WidgetTest
{
    Q_OBJECT

private:
    // Lives from init() to cleanup(); screenshots() replaces it midway.
    std::unique_ptr<PageUnderPopups> m_page;

private slots:
    // Qt runs this before every data row, and a failed check here skips that row, so the tests can
    // rely on the page being there.
    void init()
    {
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    // Runs even after a row that returned early on a failed check, so the page does not outlive
    // its row.
    void cleanup() { m_page.reset(); }

    // No setter is called first: a new popup must already read 0% and offer cancel as its only
    // key.
    void progressForm()
    {
        QPointer<AUK_40048> popup = pushed(new AUK_40048);
        QCOMPARE(popup->objectName(), QStringLiteral("AUK_40048"));
        QCOMPARE(popup->title(), QStringLiteral("_PLEASE_WAIT_POPUPTITLE"));
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("Progress: 0%"));
        QVERIFY(!popup->leftButtonVisible());
        QVERIFY(popup->rightButtonVisible());
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
    }

    void percentage_data()
    {
        QTest::addColumn<int>("percent");
        QTest::addColumn<QString>("bottom");
        // -1 stands for progress that has no number: the bottom line asks to wait instead of
        // showing "Progress: -1%".
        QTest::newRow("-1 please wait") << -1 << "_PLEASE_WAIT_POPUPTEXT3INFO";
        QTest::newRow("0") << 0 << "Progress: 0%";
        QTest::newRow("55") << 55 << "Progress: 55%";
        QTest::newRow("100") << 100 << "Progress: 100%";
    }

    void percentage()
    {
        QFETCH(int, percent);
        QFETCH(QString, bottom);
        AUK_40048 popup;
        popup.setPercentage(percent);
        QCOMPARE(labelText(&popup, "bottomLabel"), bottom);
    }

    void stage_data()
    {
        QTest::addColumn<int>("stage");
        QTest::addColumn<QString>("middle");
        QTest::newRow("0 collecting") << 0 << "_CREATING_REPORT_POPUPTEXT1BODY";
        QTest::newRow("1 layout") << 1 << "_CALCULATING_LAYOUT_POPUPTEXT1BODY";
        QTest::newRow("2 writing") << 2 << "_SAVING_REPORT_POPUPTEXT1BODY";
        QTest::newRow("3 unknown") << 3 << "";
        QTest::newRow("-1 unknown") << -1 << "";
    }

    void stage()
    {
        QFETCH(int, stage);
        QFETCH(QString, middle);
        AUK_40048 popup;
        // Setting a known stage first means the empty text expected for 3 and -1 must come from
        // the second call clearing the label.
        popup.setStage(AUK_40048::CollectingRows);
        popup.setStage(AUK_40048::eSaveStage(stage));
        QCOMPARE(labelText(&popup, "middleLabel"), middle);
    }

    void failure_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("middle");
        QTest::addColumn<QString>("bottom");
        const QString implementation = QStringLiteral("_IMPLEMENTATION_ERROR_POPUPTEXT1BODY");
        const QString plugIn = QStringLiteral("_PLUG_IN_WRITABLE_USB_DRIVE_POPUPTEXT3INFO");
        const QString writeFailed = QStringLiteral("_WRITE_FAILED_DESCRIPTION_POPUPTEXT1BODY");
        const QString fileFailed = QStringLiteral("_FILE_FAILED_USB_POPUPTEXT3INFO");
        // 0 and 12 have no lines of their own, yet failure() still expects the error title and top
        // line for them. So saveFailure(0) shows an error form, unlike the constructor, where 0
        // means success.
        QTest::newRow("0") << 0 << ""
                           << "";
        QTest::newRow("1") << 1 << implementation << "_INVALID_REPORT_TYPE_PREFIX_POPUPTEXT3INFO";
        QTest::newRow("2") << 2 << "_USB_DRIVE_NOT_MOUNTED_POPUPTEXT1BODY" << plugIn;
        QTest::newRow("3") << 3 << "_USB_DRIVE_NOT_WRITABLE_POPUPTEXT1BODY" << plugIn;
        QTest::newRow("4") << 4 << "_USB_DRIVE_NOT_WRITABLE_POPUPTEXT1BODY" << plugIn;
        QTest::newRow("5") << 5 << "_COULD_NOT_CREATE_REPORT_FILE_POPUPTEXT1BODY"
                           << "_CLEAR_USB_RETRY_POPUPTEXT3INFO";
        QTest::newRow("6") << 6 << implementation << "_REPORT_ENTRY_TOO_LONG_POPUPTEXT3INFO";
        // 7 to 11 share one pair of texts, so each row is named by its number; addRow() formats
        // the name, which newRow() cannot.
        for (int failure = 7; failure <= 11; ++failure)
            QTest::addRow("%d", failure) << failure << writeFailed << fileFailed;
        QTest::newRow("12") << 12 << ""
                            << "";
    }

    // The error form replaces the progress form whatever it showed.
    void failure()
    {
        QFETCH(int, failure);
        QFETCH(QString, middle);
        QFETCH(QString, bottom);
        QPointer<AUK_40048> popup = pushed(new AUK_40048);
        // Fills the middle and bottom lines before the failure, so that rows 0 and 12, which
        // expect both empty, prove the progress texts were removed.
        popup->setStage(AUK_40048::WritingFile);
        popup->setPercentage(40);
        popup->saveFailure(AUK_40048::eFailureType(failure));
        QCOMPARE(popup->title(), QStringLiteral("_ERROR_POPUPTITLE"));
        QCOMPARE(labelText(popup, "topLabel"), QStringLiteral("_FAILED_TO_SAVE_FILE_USB_POPUPTEXT1BODY"));
        QCOMPARE(labelText(popup, "middleLabel"), middle);
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        QVERIFY(popup->leftButtonVisible());
        QVERIFY(!popup->rightButtonVisible());
    }

    // A missing USB folder and a read-only one end alike: the English lines
    // must hold for both, naming neither cause alone.
    void folderFailuresReadTrueForBothCauses_data()
    {
        QTest::addColumn<int>("failure");
        QTest::newRow("3 no folder") << 3;
        QTest::newRow("4 read-only folder") << 4;
    }

    void folderFailuresReadTrueForBothCauses()
    {
        QFETCH(int, failure);
        // Must be declared before the popup, so that the English texts are in place when its
        // labels are filled.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QPointer<AUK_40048> popup = pushed(new AUK_40048(AUK_40048::eFailureType(failure), QString()));
        QCOMPARE(labelText(popup, "middleLabel"), QStringLiteral("The USB drive cannot be written to"));
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("Plug in a writable USB drive."));
    }

    void resultForms_data()
    {
        QTest::addColumn<int>("failure");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        // The popup is given "../USB/WT20240807134609_0.pdf", but the success form shows the file
        // name without its folder. Failure 5 gets the same path and shows its advice there
        // instead.
        QTest::newRow("success") << 0 << "_SAVE_POPUPTITLE"
                                 << "_FILE_SAVED_USB_POPUPTEXT1BODY"
                                 << "WT20240807134609_0.pdf";
        QTest::newRow("failure") << 5 << "_ERROR_POPUPTITLE"
                                 << "_FAILED_TO_SAVE_FILE_USB_POPUPTEXT1BODY"
                                 << "_CLEAR_USB_RETRY_POPUPTEXT3INFO";
    }

    // The second form shows the result at once; its key closes it.
    void resultForms()
    {
        QFETCH(int, failure);
        QFETCH(QString, title);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QPointer<AUK_40048> popup =
            pushed(new AUK_40048(AUK_40048::eFailureType(failure), QStringLiteral("../USB/WT20240807134609_0.pdf")));
        QCOMPARE(popup->title(), title);
        QCOMPARE(labelText(popup, "topLabel"), top);
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        QVERIFY(popup->leftButtonVisible());
        QCOMPARE(popup->leftButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        QVERIFY(!popup->rightButtonVisible());
        // The table has no column for the middle line; the one for failure 5 is checked in
        // failure().
        if (failure == 0)
            QCOMPARE(labelText(popup, "middleLabel"), QStringLiteral("_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY"));
        // Comes last because the key takes the popup off the stack; the exact list of names then
        // shows that the page beneath stayed.
        pressLeftKey(popup);
        QCOMPARE(PageStack::instance()->pageNames(), QStringList{QStringLiteral("AUK_90001A")});
    }

    void cancelKey()
    {
        QPointer<AUK_40048> popup = pushed(new AUK_40048);
        // The spy has to be connected before the key is pressed. It keeps its own record, so the
        // count can still be read after the popup has closed.
        QSignalSpy cancelled(popup.data(), &AUK_40048::cancelPressed);
        pressRightKey(popup);
        QCOMPARE(cancelled.count(), 1);
        QCOMPARE(PageStack::instance()->pageNames(), QStringList{QStringLiteral("AUK_90001A")});
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("failure");
        // A negative number asks for the progress form, 0 for success and the rest for that
        // failure. Numbers with equal texts are shot once: 3 covers 4, and 8 covers 7 to 11.
        QTest::newRow("progress") << "AUK_40048_progress" << -1;
        QTest::newRow("success") << "AUK_40048_success" << 0;
        QTest::newRow("prefix") << "AUK_40048_failure1_prefix" << 1;
        QTest::newRow("no drive") << "AUK_40048_failure2_no_drive" << 2;
        QTest::newRow("drive not writable") << "AUK_40048_failure3_not_writable" << 3;
        QTest::newRow("no free name") << "AUK_40048_failure5_no_name" << 5;
        QTest::newRow("line too long") << "AUK_40048_failure6_too_long" << 6;
        QTest::newRow("write failed") << "AUK_40048_failure8_write" << 8;
    }

    void screenshots()
    {
        QFETCH(QString, name);
        QFETCH(int, failure);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // init() built the page before the English texts were loaded, so it is built anew. The
        // reset comes first because the assignment alone would construct the second page while the
        // old one still existed.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        AUK_40048 *popup = nullptr;
        if (failure < 0) {
            popup = new AUK_40048;
            popup->setStage(AUK_40048::WritingFile);
            popup->setPercentage(40);
        } else {
            popup = new AUK_40048(AUK_40048::eFailureType(failure), QStringLiteral("../USB/WT20240807134609_0.pdf"));
        }
        QVERIFY(PageStack::instance()->push(popup));
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
        // Spans x 134 to 503 and y 162 to 261, the area where the popup's lines are expected.
        const QRect lines(134, 36 + 126, 370, 100);
        // Takes the top left point as the background colour, so no text may reach that corner.
        // Text counts as drawn when more than 1% of the area differs from it, about 370 of 37000
        // points.
        QVERIFY(WidgetShot::fractionNear(image, lines, WidgetShot::colourAt(image, lines.topLeft())) < 0.99);
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output must be included after the class;
// without it the program would not link.
QTEST_MAIN(tst_SaveReportPopup)
#include "tst_savereportpopup.moc"
