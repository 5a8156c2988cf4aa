/*
 * Checks how DateTimeSelector starts from the panel time, keeps the day valid as month and year
 * change, filters typed hour and minute digits, and gives back a date and time. Most tests build a
 * DateRig, which fixes the panel clock first and then creates the selector, since the selector
 * takes its starting values from that clock. Two clocks are at work: s_now is the time of day and
 * stands still, while FakeClock only drives the widgets. Clock source and time zone are
 * process-wide, so cleanup takes the fixed clock away and TimeZone acts for one scope.
 */
#include "AddressKeypadTyping.h"
#include "FakeClock.h"
#include "ListTap.h"
#include "PageUnderPopups.h"
#include "SelectorScreen.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/DateTime.h"
#include "listscreens/DateTimeSelector.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90054.h"

#include <QAbstractItemModelTester>
#include <QButtonGroup>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <ctime>
#include <memory>

namespace {

// The PC clock the panel time is taken from, in seconds since 1970.
qint64 s_now = 0;
// A plain function without captures, handed to DateTime::setClock; the time it returns therefore
// travels through s_now.
qint64 fixedClock()
{
    return s_now;
}

// The offset is reset along with the clock, so that a shift left by an earlier test cannot move
// the panel time away from the given one.
void setPanelClock(const QDateTime &utc)
{
    s_now = utc.toSecsSinceEpoch();
    DateTime::setClock(fixedClock);
    DateTime::resetOffset();
}

// The host's time zone, for the length of a test.
class TimeZone
{
public:
    explicit TimeZone(const QByteArray &zone)
        : m_saved(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        // The C library may keep the zone it read earlier; tzset makes it take up the changed
        // variable.
        tzset();
    }
    ~TimeZone()
    {
        qputenv("TZ", m_saved);
        tzset();
    }

private:
    QByteArray m_saved;
};

// The values index the selector's buttons, and for Year, Month and Day also the pages of its
// editor stack. Hour and Minute share the keypad on page 3, so Minute, with value 4, is a button
// index but not a page index.
enum Field { Year, Month, Day, Hour, Minute };

// A selector on a fixed panel clock, its buttons, lists and keypad, tapped
// as a finger does; the clock drives the lists' scrollers.
struct DateRig
{
    // Members are destroyed in reverse order, so the selector goes before the group and the clock
    // declared ahead of it. The selector is given a pointer to the group, so keep this order.
    FakeClock clock;
    QButtonGroup group;
    std::unique_ptr<DateTimeSelector> selector;
    QList<AUK_90054 *> buttons;
    QStackedWidget *stack = nullptr;

    explicit DateRig(const QDateTime &panelTime, quint8 extraYears = 0)
    {
        // Must come before the selector is created; otherwise it would start from whatever clock
        // was set before.
        setPanelClock(panelTime);
        selector = std::make_unique<DateTimeSelector>(&group, nullptr, extraYears);
        // The children are expected in the order of Field, because shown() and click() use the
        // field as an index into this list.
        buttons = selector->button()->findChildren<AUK_90054 *>();
        stack = qobject_cast<QStackedWidget *>(selector->filterEditor());
    }
    // Meant for Year, Month and Day only: for Hour the page is the keypad, the cast fails and the
    // result is null.
    AUK_90048 *list(Field field) const { return qobject_cast<AUK_90048 *>(stack->widget(field)); }
    AUK_90015 *keypad() const { return qobject_cast<AUK_90015 *>(stack->widget(3)); }
    QString shown(Field field) const { return buttons.at(field)->buttonValue(); }
    void click(Field field) { QTest::mouseClick(buttons.at(field), Qt::LeftButton); }
    // The row counts from 0: row 1 of the months is February, and a year's row is the year minus
    // 1992.
    void choose(Field field, int row) { ListTap::tapRow(clock, list(field)->listView(), row); }
    void type(const QString &digits) { tapAddressDigits(keypad(), digits); }
};

QDateTime utc(int year, int month, int day, int hour = 10, int minute = 20, int second = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute, second), Qt::UTC);
}

} // namespace

// The date and time selector: its year, month and day lists, the typing
// rules of the hour and minute, and the date and time it reads back.
class tst_DateTimeSelector : public WidgetTest
{
    Q_OBJECT

private slots:
    void cleanup() { DateTime::setClock(nullptr); }

    // QtTest does not run a slot whose name ends in _data as a test of its own. This one serves as
    // a shared table, called by panelTimeRoundTrip_data.
    void zones_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::newRow("UTC") << QByteArray("UTC");
        QTest::newRow("east of UTC") << QByteArray("Asia/Tokyo");
    }

    void yearRange_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<int>("extraYears");
        QTest::addColumn<int>("lastYear");
        for (const char *zone : {"UTC", "Asia/Tokyo"}) {
            QTest::addRow("%s, panel year", zone) << QByteArray(zone) << 0 << 2024;
            // 14 extra years on top of the panel year 2024 make 2038 the last year offered.
            QTest::addRow("%s, up to 2038", zone) << QByteArray(zone) << 2038 - 2024 << 2038;
        }
    }

    void yearRange()
    {
        QFETCH(QByteArray, zone);
        QFETCH(int, extraYears);
        QFETCH(int, lastYear);
        // Set before the rig is built, so that the selector is created as well as read in this
        // zone.
        const TimeZone host(zone);
        DateRig rig(utc(2024, 6, 15), quint8(extraYears));
        const QAbstractItemModel *years = rig.list(Year)->listView()->model();
        QCOMPARE(years->index(0, 0).data().toString(), QStringLiteral("1992"));
        // Both ends count: 1992 to 2024 makes 33 rows, and 1992 to 2038 makes 47.
        QCOMPARE(years->rowCount(), lastYear - 1992 + 1);
        QCOMPARE(years->index(years->rowCount() - 1, 0).data().toString(), QString::number(lastYear));
        QCOMPARE(rig.stack->currentIndex(), int(Year));
    }

    // The panel's time comes back as it went in, to the minute, whatever
    // the host's zone: the event-log range and the set clock must not
    // move by the host's offset.
    void panelTimeRoundTrip_data() { zones_data(); }

    void panelTimeRoundTrip()
    {
        QFETCH(QByteArray, zone);
        const TimeZone host(zone);
        // Late on the last day of a month on purpose: in Tokyo, nine hours ahead, it is already
        // 08:45 on 1 April. Any slip into local time would show in the hour, the day and the month
        // at once.
        const QDateTime now = utc(2024, 3, 31, 23, 45, 37);
        DateRig rig(now);
        QCOMPARE(rig.shown(Year), QStringLiteral("2024"));
        QCOMPARE(rig.shown(Month), QStringLiteral("_MAR_SOFTBTN"));
        QCOMPARE(rig.shown(Day), QStringLiteral("31"));
        QCOMPARE(rig.shown(Hour), QStringLiteral("23"));
        QCOMPARE(rig.shown(Minute), QStringLiteral("45"));
        const QDateTime chosen = rig.selector->selectedDateTime();
        QCOMPARE(chosen, utc(2024, 3, 31, 23, 45, 0));
        QCOMPARE(chosen.time().second(), 0);
        // The selector has no field for seconds, so the 37 seconds of the start time are dropped,
        // not rounded up to the next minute.
        QCOMPARE(DateTime::toPanelSeconds(chosen), DateTime::toPanelSeconds(now) - 37);
    }

    void dayFollowsTheMonth_data()
    {
        QTest::addColumn<int>("year");
        QTest::addColumn<QString>("day");
        QTest::newRow("leap year") << 2024 << "29";
        QTest::newRow("other year") << 2023 << "28";
    }

    void dayFollowsTheMonth()
    {
        QFETCH(int, year);
        QFETCH(QString, day);
        // Starting on 31 March gives a day that February lacks in either year, so the day has to
        // move: to 29 in 2024, to 28 in 2023.
        DateRig rig(utc(year, 3, 31));
        // The day list changes its length while the test runs; the tester reports a failure if the
        // model announces its row changes wrongly.
        QAbstractItemModelTester tester(rig.list(Day)->listView()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.click(Month);
        rig.choose(Month, 1);
        QCOMPARE(rig.shown(Month), QStringLiteral("_FEB_SOFTBTN"));
        QCOMPARE(rig.shown(Day), day);
        // The list itself must shrink as well, so that a day the month lacks cannot be tapped.
        QCOMPARE(rig.list(Day)->listView()->model()->rowCount(), day.toInt());
        QCOMPARE(rig.selector->selectedDateTime().date(), QDate(year, 2, day.toInt()));
    }

    void dayFollowsTheYear_data() { dayFollowsTheMonth_data(); }

    void dayFollowsTheYear()
    {
        QFETCH(int, year);
        QFETCH(QString, day);
        // The panel year is 2020, so the 10 extra years are needed to have 2023 and 2024 in the
        // list at all. The start on 29 February stays at 29 in 2024 and drops to 28 in 2023.
        DateRig rig(utc(2020, 2, 29), 10);
        QAbstractItemModelTester tester(rig.list(Year)->listView()->model(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        rig.click(Year);
        rig.choose(Year, year - 1992);
        QCOMPARE(rig.shown(Year), QString::number(year));
        QCOMPARE(rig.shown(Day), day);
    }

    // A year or month that forms no date brings the day down to one every
    // month has, and no further.
    void dayWithoutAMonthStopsAt28()
    {
        DateRig rig(utc(2024, 1, 31));
        // With no month chosen, the change of year that follows cannot form a date, and the day
        // goes from 31 to 28.
        rig.list(Month)->listView()->selectionModel()->clearSelection();
        rig.choose(Year, 2023 - 1992);
        QCOMPARE(rig.shown(Day), QStringLiteral("28"));
    }

    // Each row starts from the complete hour 10, or from an empty one if cleared. A digit typed
    // into a complete hour starts it over if an hour can begin with it, and is otherwise ignored.
    void hourTyping_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // The 2 replaces the 10; the 5 is refused because 25 is past 23, and the 2 stays to be
        // completed.
        QTest::newRow("2 then 5") << false << "25"
                                  << "2";
        QTest::newRow("2 then 3") << false << "23"
                                  << "23";
        QTest::newRow("1 then 9") << false << "19"
                                  << "19";
        // No hour begins with 7, so the complete 10 is left as it was, not cleared.
        QTest::newRow("7 into a complete hour") << false << "7"
                                                << "10";
        QTest::newRow("7 into an empty hour") << true << "7"
                                              << "";
        QTest::newRow("not a digit") << false << "x"
                                     << "10";
        // 1 and 2 make 12, which is complete; the 3 can't begin a new hour, so 12 stays.
        QTest::newRow("a third digit") << false << "123"
                                       << "12";
    }

    void hourTyping()
    {
        QFETCH(bool, cleared);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DateRig rig(utc(2024, 5, 5, 10, 20));
        rig.click(Hour);
        // The keypad page, which the minute uses too.
        QCOMPARE(rig.stack->currentIndex(), 3);
        if (cleared)
            tapAddressDelete(rig.keypad());
        // front() needs at least one character, so no row of the table may leave the typed text
        // empty.
        if (typed.front().isDigit())
            rig.type(typed);
        else // no key of the digits gives it: what the hour makes of a stray value
            emit rig.keypad()->clicked(typed);
        QCOMPARE(rig.shown(Hour), shown);
    }

    // The same rules as for the hour, starting from 20, with 5 as the highest first digit: 6 is
    // refused whether the minute is complete or empty, while 59 is taken whole.
    void minuteTyping_data()
    {
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("6 into a complete minute") << false << "6"
                                                  << "20";
        QTest::newRow("6 into an empty minute") << true << "6"
                                                << "";
        QTest::newRow("5 then 9") << false << "59"
                                  << "59";
        QTest::newRow("0 then 7") << true << "07"
                                  << "07";
    }

    void minuteTyping()
    {
        QFETCH(bool, cleared);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        DateRig rig(utc(2024, 5, 5, 10, 20));
        rig.click(Minute);
        if (cleared)
            tapAddressDelete(rig.keypad());
        rig.type(typed);
        QCOMPARE(rig.shown(Minute), shown);
    }

    // The pending column is what the button shows while the field is still being typed, and shown
    // is what it turns into once another field is pressed: one digit gets a leading zero, and an
    // empty field becomes 00.
    void leavingCompletesTheField_data()
    {
        QTest::addColumn<int>("field");
        QTest::addColumn<bool>("cleared");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pending");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one hour digit") << int(Hour) << false << "1"
                                        << "1"
                                        << "01";
        QTest::newRow("hour deleted") << int(Hour) << true << ""
                                      << ""
                                      << "00";
        QTest::newRow("one minute digit") << int(Minute) << false << "4"
                                          << "4"
                                          << "04";
        QTest::newRow("minute deleted") << int(Minute) << true << ""
                                        << ""
                                        << "00";
    }

    void leavingCompletesTheField()
    {
        QFETCH(int, field);
        QFETCH(bool, cleared);
        QFETCH(QString, typed);
        QFETCH(QString, pending);
        QFETCH(QString, shown);
        DateRig rig(utc(2024, 5, 5, 10, 20));
        rig.click(Field(field));
        if (cleared)
            tapAddressDelete(rig.keypad());
        rig.type(typed);
        QCOMPARE(rig.shown(Field(field)), pending);
        // A value not yet left reads as its own number.
        const QTime before = rig.selector->selectedDateTime().time();
        // toInt() of an empty text is 0, so a field that was deleted is expected to read as 0 even
        // before it is left.
        QCOMPARE(field == Hour ? before.hour() : before.minute(), pending.toInt());
        // Pressing another field's button is what ends the typing; the day serves here because it
        // is neither of the fields under test.
        rig.click(Day);
        QCOMPARE(rig.shown(Field(field)), shown);
        QCOMPARE(rig.selector->selectedDateTime().time().second(), 0);
    }

    // Whatever page was shown before, a press of a scroll key moves the
    // list shown now, one step, and no other.
    void scrollKeysMoveTheListShown()
    {
        DateRig rig(utc(2024, 5, 5));
        QSignalSpy years(rig.list(Year), &AUK_90048::scrollDownButtonClicked);
        QSignalSpy months(rig.list(Month), &AUK_90048::scrollDownButtonClicked);
        QSignalSpy days(rig.list(Day), &AUK_90048::scrollDownButtonClicked);
        // Each list comes up twice, and from changing predecessors: the days follow the months
        // once and the years once. A connection left over from an earlier page would show up as an
        // extra count.
        const QList<std::pair<Field, QSignalSpy *>> order{{Month, &months}, {Day, &days},     {Year, &years},
                                                          {Day, &days},     {Month, &months}, {Year, &years}};
        int expected[3] = {0, 0, 0};
        for (const auto &[field, spy] : order) {
            // With the keypad shown, a scroll press must reach no list. If one moved, its count
            // would be one too high in the comparisons below.
            rig.click(Hour);
            emit rig.selector->scrollDownButtonClicked();
            rig.click(field);
            emit rig.selector->scrollDownButtonClicked();
            ++expected[field];
            QCOMPARE(years.size(), expected[Year]);
            QCOMPARE(months.size(), expected[Month]);
            QCOMPARE(days.size(), expected[Day]);
            QCOMPARE(spy->size(), expected[field]);
        }
    }

    // Goes through choosing, typing and a reset with both signals watched: valueChanged must stay
    // silent throughout, and activated is expected four times, matching the four button presses.
    void neverReportsACount()
    {
        DateRig rig(utc(2024, 5, 5));
        QSignalSpy counts(rig.selector.get(), &FilterSelector::valueChanged);
        QSignalSpy activated(rig.selector.get(), &FilterSelector::activated);
        rig.click(Year);
        rig.choose(Year, 3);
        rig.click(Month);
        rig.choose(Month, 3);
        rig.click(Day);
        rig.choose(Day, 3);
        rig.click(Hour);
        rig.type(QStringLiteral("12"));
        rig.selector->reset(true);
        QCOMPARE(counts.size(), 0);
        QCOMPARE(activated.size(), 4);
        // Row 3 is 1995 in the years, April in the months and 4 in the days. The minute 20 was
        // never touched, and the reset leaves all of it in place.
        QCOMPARE(rig.selector->selectedDateTime(), utc(1995, 4, 4, 12, 20));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("page");
        // The row name is also the name under which the picture is saved.
        QTest::newRow("DateTimeSelector_years") << int(Year);
        QTest::newRow("DateTimeSelector_months") << int(Month);
        QTest::newRow("DateTimeSelector_days") << int(Day);
        QTest::newRow("DateTimeSelector_hour") << int(Hour);
    }

    void screenshots()
    {
        QFETCH(int, page);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        FakeClock clock;
        PageUnderPopups stack(window());
        setPanelClock(utc(2024, 6, 15, 9, 5));
        QPointer<SelectorScreen> screen = new SelectorScreen;
        auto *selector = new DateTimeSelector(screen->buttonGroup(), screen, 0);
        selector->setTitle(QStringLiteral("From"));
        screen->addFilterSelector(selector);
        PageStack::instance()->push(screen);
        clock.advance(1);
        QTest::mouseClick(selector->button()->findChildren<AUK_90054 *>().at(page), Qt::LeftButton);
        clock.advance(1);
        auto *editor = qobject_cast<QStackedWidget *>(selector->filterEditor());
        // On the hour page the current widget is the keypad, the cast gives null and this check is
        // skipped.
        if (auto *list = qobject_cast<AUK_90048 *>(editor->currentWidget())) {
            // A list opens on its chosen row, however far down it lies.
            QListView *view = list->listView();
            const QModelIndexList chosen = view->selectionModel()->selectedIndexes();
            QVERIFY(!chosen.isEmpty());
            // Touching the viewport is enough. The year 2024 is the hard case, as it is the last
            // of 33 rows.
            QVERIFY(view->viewport()->rect().intersects(view->visualRect(chosen.first())));
        }
        screen->dressForReview(QStringLiteral("Event log by date"));
        QVERIFY2(WidgetShot::textProblems(screen).isEmpty(), qPrintable(WidgetShot::textProblems(screen)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(screen, QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_DateTimeSelector)
#include "tst_datetimeselector.moc"
