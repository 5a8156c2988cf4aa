/*
 * Checks a confirmation popup as it lies on the page stack above another page. Each test starts
 * with a fresh page beneath, pushes the popup with two flags, and then sets texts, presses keys or
 * reports a result. The number of pages left on the stack tells whether the popup closed: 2 while
 * it is open, 1 once it has gone. The screenshot test repeats the setup with English texts loaded
 * and checks the drawn picture.
 */
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "screens/popups/AUK_40041.h"
#include "session/PageStack.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <memory>

namespace {

// Finds a label by object name at any depth below the popup. A missing name ends the whole run
// through qFatal, so callers can use the result without a null check.
QLabel *label(const AUK_40041 *popup, const char *name)
{
    auto *found = popup->findChild<QLabel *>(QLatin1String(name));
    if (!found)
        qFatal("no label %s", name);
    return found;
}

} // namespace

// The resound confirmation: its three texts on the moved labels, its keys
// and its completion, pushed over a screen as the fire screens push it.
class tst_ResoundPopup : public WidgetTest
{
    Q_OBJECT

private:
    // Owns the page beneath the popup for the length of one test.
    std::unique_ptr<PageUnderPopups> m_page;

    // Pushes a new popup over the page made in init(). The QPointer turns null if the popup is
    // deleted, so holding it does not keep the popup alive.
    QPointer<AUK_40041> pushed(bool connectButtons, bool closeOnCompletion)
    {
        QPointer<AUK_40041> popup = new AUK_40041(nullptr, connectButtons, closeOnCompletion);
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    void init()
    {
        // Runs before each test and each data row, so the page counts always start from one page.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup() { m_page.reset(); }

    void textsOnMovedLabels()
    {
        QPointer<AUK_40041> popup = pushed(true, false);
        popup->setConfirmText();
        popup->setWarningText();
        popup->setConsequenceText();
        // Without a loaded language the labels show the text keys, which makes the comparison
        // independent of any translation.
        QCOMPARE(label(popup, "topLabel")->text(), QStringLiteral("_CONFIRM_RESOUND_POPUPTEXT1BODY"));
        QCOMPARE(label(popup, "middleLabel")->text(), QStringLiteral("_WARNING_POPUPTEXT1BODY"));
        QCOMPARE(label(popup, "bottomLabel")->text(), QStringLiteral("_RESOUND_CONSEQUENCE_POPUPTEXT3INFO"));
        QCOMPARE(label(popup, "topLabel")->geometry(), QRect(134, 126, 370, 20));
        QCOMPARE(label(popup, "middleLabel")->geometry(), QRect(134, 156, 370, 20));
        QCOMPARE(label(popup, "bottomLabel")->geometry(), QRect(134, 191, 370, 74));
        QVERIFY(label(popup, "topLabel")->font().bold());
        QVERIFY(label(popup, "middleLabel")->font().bold());
        QVERIFY(!label(popup, "bottomLabel")->font().bold());
        QCOMPARE(popup->leftButtonText(), QStringLiteral("_OK_POPUPSK"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
    }

    void keys_data()
    {
        QTest::addColumn<bool>("connectButtons");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("pagesLeft");
        QTest::newRow("connected OK closes") << true << true << 1;
        QTest::newRow("connected cancel closes") << true << false << 1;
        // With connectButtons false a key press must not close the popup by itself, so both pages
        // remain.
        QTest::newRow("owner's OK waits for the owner") << false << true << 2;
        QTest::newRow("owner's cancel waits for the owner") << false << false << 2;
    }

    void keys()
    {
        QFETCH(bool, connectButtons);
        QFETCH(bool, left);
        QFETCH(int, pagesLeft);
        QPointer<AUK_40041> popup = pushed(connectButtons, false);
        if (left)
            pressLeftKey(popup);
        else
            pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), pagesLeft);
    }

    void actionCompleted_data()
    {
        QTest::addColumn<bool>("closeOnCompletion");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("pagesLeft");
        QTest::newRow("close on success") << true << true << 1;
        QTest::newRow("close on failure") << true << false << 1;
        QTest::newRow("right key on success") << false << true << 2;
        QTest::newRow("right key on failure") << false << false << 2;
    }

    // Without closeOnCompletion the result only makes the right key the
    // way out, on a popup whose keys the owner had left unconnected.
    void actionCompleted()
    {
        QFETCH(bool, closeOnCompletion);
        QFETCH(bool, ok);
        QFETCH(int, pagesLeft);
        QPointer<AUK_40041> popup = pushed(false, closeOnCompletion);
        // The right key is hidden first so that the later visibility check can only pass if
        // actionCompleted() shows it again.
        popup->setRightButtonVisible(false);
        popup->actionCompleted(ok);
        QCOMPARE(PageStack::instance()->count(), pagesLeft);
        // The popup has closed and may already be deleted, so the checks below must not touch it.
        if (closeOnCompletion)
            return;
        QVERIFY(popup->rightButtonVisible());
        pressRightKey(popup);
        // The key was unconnected at construction, so closing here shows that actionCompleted()
        // also connected it, whatever the result was.
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page beneath writes its date in the language it is built in.
        m_page.reset();
        // The reset above matters for order too: make_unique builds the new page before the
        // assignment would destroy the old one, so both would exist at once.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        QPointer<AUK_40041> popup = pushed(true, false);
        popup->setConfirmText();
        popup->setWarningText();
        popup->setConsequenceText();
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40041")));
        // The label area in stack coordinates: the popup's labels start at y 126, and 36 is added
        // for the popup's offset in the stack.
        const QRect lines(134, 36 + 126, 370, 120);
        // The corner pixel serves as background colour; if more than 99 percent of the area
        // matched it, no text would have been drawn.
        QVERIFY(WidgetShot::fractionNear(image, lines, WidgetShot::colourAt(image, lines.topLeft())) < 0.99);
    }
};

QTEST_MAIN(tst_ResoundPopup)
#include "tst_resoundpopup.moc"
