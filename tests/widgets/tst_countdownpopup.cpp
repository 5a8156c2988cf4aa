/*
 * Pushes AUK_40026 onto the PageStack singleton and reads the outcome back from its named child
 * labels, its key accessors and the stack's page count. For each data row init() resets the
 * scripted site and lays one page on the stack, pushed() puts the popup over it, and cleanup()
 * takes the page away again. Most expected texts are raw translation keys, which match only while
 * no translation is loaded, so EnglishTexts stays local to the two tests that need real wording.
 * The stack, the scripted site and the configuration outlive a row, so a new test has to start
 * from init() as well.
 */
#include "../pointmodels/ScriptedSite.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "screens/popups/AUK_40026.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// First argument of the setValue() call in cancel(), which places the mstrstat value there.
constexpr int EngineBucket = 0;

} // namespace

// The countdown popup: the time display, the texts and keys of each kind,
// a language change and the way out of the start-up log-on wait.
class tst_CountdownPopup : public WidgetTest
{
    Q_OBJECT

private:
    // Counts as one page on the stack, so the page counts expected in cancel() include it.
    std::unique_ptr<PageUnderPopups> m_page;

    // The stack may delete the popup when it closes; the QPointer then reads null instead of
    // dangling.
    static QPointer<AUK_40026> pushed(int kind)
    {
        QPointer<AUK_40026> popup = new AUK_40026(kind, nullptr);
        PageStack::instance()->push(popup);
        return popup;
    }

private slots:
    void init()
    {
        // Comes before the page is built, because cancel() writes mstrstat into static state that
        // would otherwise reach the next row.
        ScriptedSite::reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup() { m_page.reset(); }

    void timeLeft_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        // Zero is shown as dashes, not as 00:00. Other values split into minutes and seconds, each
        // padded to two digits: 125 is 2 * 60 + 5, hence 02:05. Minutes are not folded into hours,
        // so 6000 gives 100:00 and the text grows to six characters.
        QTest::newRow("0") << 0 << "--:--";
        QTest::newRow("59") << 59 << "00:59";
        QTest::newRow("60") << 60 << "01:00";
        QTest::newRow("125") << 125 << "02:05";
        QTest::newRow("6000") << 6000 << "100:00";
    }

    void timeLeft()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QPointer<AUK_40026> popup = pushed(0);
        // Before the first showTimeLeft() the label holds a preset 2:00 with a single minute
        // digit, so a later 02:00 would be a different string.
        QCOMPARE(namedChild<QLabel>(popup, "timeLeft")->text(), QStringLiteral("2:00"));
        popup->showTimeLeft(seconds);
        QCOMPARE(namedChild<QLabel>(popup, "timeLeft")->text(), shown);
    }

    void kinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("warning");
        QTest::addColumn<QString>("general");
        QTest::addColumn<bool>("timeShown");
        QTest::addColumn<bool>("cancelKey");
        const QString remaining = QStringLiteral("_TIME_REMAINING_285_60_INFOTEXTSTYLE");
        QTest::newRow("0 fire reset") << 0 << "_FIRE_RESET_IN_PROGRESS_POPUPTITLE"
                                      << "_FIRE_RESET_IN_PROGRESS_289_20_BODYTEXTSTYLE" << remaining << true << false;
        // A null QString compares equal to an empty one, so this row asks for a blank title and a
        // blank warning.
        QTest::newRow("1 time only") << 1 << QString() << QString() << remaining << true << false;
        QTest::newRow("2 synchronisation")
            << 2 << "_PANEL_SYNC_IN_PROGRESS_POPUPTITLE"
            << "_PANEL_SYNC_IN_PROGRESS_289_20_BODYTEXTSTYLE" << remaining << true << false;
        QTest::newRow("3 start-up log-on")
            << 3 << "_PANEL_STARTUP_WAIT_LOGIN_RESPONSE_POPUPTITLE"
            << "_PANEL_INIT_WAIT_289_20_BODYTEXTSTYLE"
            << "_PANEL_STARTUP_WAIT_LOGIN_RESPONSE_285_60_INFOTEXTSTYLE" << false << true;
        // A number outside 0 to 3 is expected to give the same result as kind 1.
        QTest::newRow("7 as time only") << 7 << QString() << QString() << remaining << true << false;
    }

    // Kind 3 keeps its time display hidden even when the owner counts.
    void kinds()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, warning);
        QFETCH(QString, general);
        QFETCH(bool, timeShown);
        QFETCH(bool, cancelKey);
        QPointer<AUK_40026> popup = pushed(kind);
        popup->showTimeLeft(90);
        QCOMPARE(popup->title(), title);
        QCOMPARE(namedChild<QLabel>(popup, "lblWarning")->text(), warning);
        QCOMPARE(namedChild<QLabel>(popup, "lblGeneralText")->text(), general);
        // isVisible() is true only if every ancestor is shown too, so the rows with a time also
        // require that the popup really is on the screen.
        QCOMPARE(namedChild<QLabel>(popup, "timeLeft")->isVisible(), timeShown);
        QCOMPARE(namedChild<QLabel>(popup, "timeFrame")->isVisible(), timeShown);
        QVERIFY(!popup->leftButtonVisible());
        QCOMPARE(popup->rightButtonVisible(), cancelKey);
        if (cancelKey)
            QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
    }

    void languageChangeTranslatesAgain()
    {
        QPointer<AUK_40026> popup = pushed(2);
        // 75 seconds is set before the language changes, so the last check proves that translating
        // again keeps 01:15 and does not fall back to the preset text.
        popup->showTimeLeft(75);
        // Has to be loaded before updateLanguage is emitted, since the new texts are looked up in
        // answer to that signal.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        emit TeskGlobalConfig::instance()->updateLanguage();
        QCOMPARE(popup->title(), QCoreApplication::translate("AUK_40026", "_PANEL_SYNC_IN_PROGRESS_POPUPTITLE"));
        // translate() returns the key itself when it finds no translation, so the comparison above
        // would also pass with nothing translated. A leading underscore gives such a raw key away.
        QVERIFY(!popup->title().startsWith(QLatin1Char('_')));
        QVERIFY(!namedChild<QLabel>(popup, "lblWarning")->text().startsWith(QLatin1Char('_')));
        QVERIFY(!namedChild<QLabel>(popup, "lblGeneralText")->text().startsWith(QLatin1Char('_')));
        QCOMPARE(namedChild<QLabel>(popup, "timeLeft")->text(), QStringLiteral("01:15"));
    }

    void cancel_data()
    {
        QTest::addColumn<QString>("masterState");
        QTest::addColumn<int>("homeReturns");
        QTest::addColumn<int>("pagesLeft");
        // Three pages are up when the key is pressed: the one from init(), AUK_90001A and the
        // popup. The return home leaves 1 of them, a plain close leaves 2.
        QTest::newRow("start-up state returns home") << "1" << 1 << 1;
        QTest::newRow("otherwise just closes") << "0" << 0 << 2;
    }

    void cancel()
    {
        QFETCH(QString, masterState);
        QFETCH(int, homeReturns);
        QFETCH(int, pagesLeft);
        ScriptedSite::setValue(EngineBucket, QStringLiteral("mstrstat"), masterState);
        // Returning to the main screen drops the screen below the popup too,
        // and on a panel in its start-up state asks for the log-on again.
        PageStack *stack = PageStack::instance();
        // Either signal may announce the return to the main screen. The test adds both counts, so
        // it accepts whichever comes but not both together.
        QSignalSpy loggedOut(stack, &PageStack::loginAtStartupMode);
        QSignalSpy loggedIn(stack, &PageStack::alreadyLoggedInAtStartupMode);
        QVERIFY(stack->push(new AUK_90001A));
        QPointer<AUK_40026> popup = pushed(3);
        pressRightKey(popup);
        QVERIFY(!stack->containsPage(QStringLiteral("AUK_40026")));
        QCOMPARE(stack->count(), pagesLeft);
        QCOMPARE(loggedOut.count() + loggedIn.count(), homeReturns);
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("kind");
        // The row name is also the name under which screenshots() saves its picture.
        for (int kind = 0; kind <= 3; ++kind)
            QTest::newRow(qPrintable(QStringLiteral("AUK_40026_kind%1").arg(kind))) << kind;
    }

    void screenshots()
    {
        QFETCH(int, kind);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page beneath writes its date in the language it is built in.
        m_page.reset();
        // The old page is released beforehand because the assignment alone would build the new
        // page while the old one still stood on the stack.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        QPointer<AUK_40026> popup = pushed(kind);
        popup->showTimeLeft(125);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        // The area spans x 190 to 478 and y 162 to 241. Its top left pixel serves as the
        // background colour, and at least a little over 1% of the area must differ from it, so a
        // popup that paints no text there fails.
        const QRect texts(190, 36 + 126, 289, 80);
        QVERIFY(WidgetShot::fractionNear(image, texts, WidgetShot::colourAt(image, texts.topLeft())) < 0.99);
    }
};

QTEST_MAIN(tst_CountdownPopup)
#include "tst_countdownpopup.moc"
