/*
 * Sets the time through the whole chain: the engine runs in this process, and a controller
 * emulator in another process receives the command. The test signs on, follows link 51 to the date
 * and time screen, chooses 5 March 2024 14:07 and confirms it, then looks for the same moment in
 * the emulator's output. Afterwards it has the emulator send its clock and checks that DateTime
 * and the header time follow. Nothing here fakes time, so each step waits for a visible state
 * before the next one acts.
 */
#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "core/DateTime.h"
#include "listscreens/DateTimeSelector.h"
#include "screens/commissioning/AUK_30046.h"
#include "session/PageStack.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90054.h"

#include <QListView>
#include <QStackedWidget>
#include <QtTest>

// The panel's date and time set from custom link 51, with the controller
// emulator playing the panel: the new time reaches it, and the engine's
// clock follows the next clock it sends.

namespace {

// Indexes the selector's buttons in fieldButton, so the order must be that of the buttons.
enum Field { Year, Month, Day, Hour, Minute };

AUK_90054 *fieldButton(AUK_30046 *screen, Field field)
{
    return screen->dateTimeSelector()->button()->findChildren<AUK_90054 *>().at(field);
}

// The field's list opened and its row tapped where a finger would; the
// list's scroller passes the tap on a moment later.
void chooseRow(AUK_30046 *screen, Field field, int row)
{
    QTest::mouseClick(fieldButton(screen, field), Qt::LeftButton);
    auto *editor = qobject_cast<QStackedWidget *>(screen->dateTimeSelector()->filterEditor());
    QListView *view = nullptr;
    // The editor may change page or still be without a size just after the click, so the list is
    // looked up afresh on each try, and view keeps the one that passed.
    QVERIFY(waitUntil([editor, &view] {
        auto *list = qobject_cast<AUK_90048 *>(editor->currentWidget());
        view = list ? list->listView() : nullptr;
        return view && view->isVisible() && view->viewport()->height() > 0;
    }));
    const QModelIndex index = view->model()->index(row, 0);
    QVERIFY(index.isValid());
    view->scrollTo(index);
    // The whole row must be inside the viewport, or a click at its centre could fall outside the
    // list.
    QVERIFY(waitUntil([view, &index] { return view->viewport()->rect().contains(view->visualRect(index)); }));
    // Spying starts before the click, so that the signal cannot come unseen. Waiting for it keeps
    // the next field from being opened before this choice is made.
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
}

void typeDigits(AUK_30046 *screen, Field field, const QString &digits)
{
    QTest::mouseClick(fieldButton(screen, field), Qt::LeftButton);
    auto *keypad = screen->findChild<AUK_90015 *>();
    for (const QChar digit : digits) {
        auto *key = namedChild(keypad, qPrintable(QStringLiteral("digitKey_") + digit));
        // The keypad may appear some time after the field's click, so each key is waited for
        // before it is pressed.
        QVERIFY(waitUntil([key] { return key->isVisible(); }));
        QTest::mouseClick(key, Qt::LeftButton);
    }
}

QDateTime utc(int year, int month, int day, int hour, int minute)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), Qt::UTC);
}

} // namespace

class tst_PanelDateTimeEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void setTimeReachesThePanelAndTheClockFollows();

private:
    // A reference to the emulator that InProcessEngine hands out; the test does not own it.
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_PanelDateTimeEndToEnd::initTestCase()
{
    // Runs once, before the test, which needs the link in sync and an engineer logged on to reach
    // the screen.
    syncAsEngineer(m_controller, QStringLiteral("54 51"));
}

void tst_PanelDateTimeEndToEnd::setTimeReachesThePanelAndTheClockFollows()
{
    PageStack::instance()->showMainScreen(false);
    QVERIFY(waitUntil([] { return PageStack::instance()->isTopPage(QStringLiteral("AUK_30002")); }));
    // The page can be on top before its link buttons are there, so the button gets a wait of its
    // own.
    QVERIFY(waitUntil([] { return shownLinkButton(51) != nullptr; }));
    pressLink(51);
    QVERIFY(waitUntil([] { return PageStack::instance()->isTopPage(QStringLiteral("AUK_30046")); }));
    auto *screen = PageStack::instance()->findChild<AUK_30046 *>();
    QVERIFY(screen);

    chooseRow(screen, Year, 2024 - DateTimeSelector::FirstYear);
    // Rows count from 0, so 2 is March; row 4 below is the 5th.
    chooseRow(screen, Month, 2);
    chooseRow(screen, Day, 4);
    typeDigits(screen, Hour, QStringLiteral("14"));
    typeDigits(screen, Minute, QStringLiteral("07"));
    // Checked before anything is sent, which tells a wrong choice from a fault on the way to the
    // panel.
    QCOMPARE(screen->dateTimeSelector()->selectedDateTime(), utc(2024, 3, 5, 14, 7));

    // Taken before the click, so that output from here on is searched and a quick answer is not
    // missed.
    const int from = m_controller.lineCount();
    QTest::mouseClick(namedChild(namedChild(screen, "lozengeBar"), "leftButton"), Qt::LeftButton);
    QVERIFY(waitUntil([] { return PageStack::instance()->isTopPage(QStringLiteral("AUK_40051")); }));
    pressLeftKey(topPopup());
    // 1015423620 is 5 March 2024 14:07 in seconds since 1992 began: 11752 days of 86400 seconds,
    // plus 50820. On failure the emulator's lines since the click are printed.
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("set-time 1015423620"), from) >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_30002")));

    // Made before the clock is asked for, so the update that follows it is caught.
    QSignalSpy headerTimes(DateTime::instance(), &DateTime::UI_UpdateTime);
    m_controller.command(QStringLiteral("clock"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("clock-sent "), from) >= 0);
    QVERIFY(waitUntil([] {
        // The clock may have run on since it was set, so up to 59 seconds are allowed; that is
        // also as long as the header can still read 14:07.
        const qint64 since = utc(2024, 3, 5, 14, 7).secsTo(DateTime::panelDateTime());
        return since >= 0 && since < 60;
    }));
    QVERIFY(waitUntil([&headerTimes] {
        return !headerTimes.isEmpty() && headerTimes.last().first().toString().startsWith(QLatin1String("14:07"));
    }));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_paneldatetime_e2e", argv[0], [] {
        // Built inside the callback because its member asks InProcessEngine for the controller on
        // construction.
        tst_PanelDateTimeEndToEnd test;
        // QtTest gets the program name alone, as it would reject arguments it does not know.
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_paneldatetime_e2e.moc"
