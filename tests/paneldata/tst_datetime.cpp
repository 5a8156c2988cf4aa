/*
 * Checks the conversion between panel seconds and dates, the panel's offset from the PC clock, and
 * the date texts built on them. Panel seconds count from 1992-01-01 UTC; the offset is PC time
 * minus panel time, set through setPanelTime and taken off again by panelDateTime. The PC time
 * comes from fixedClock, which reads s_now, while the one-second timer behind the update signals
 * is driven separately by FakeClock. Clock, offset, date format and languages are process-wide, so
 * init sets them again before each test and each data row.
 */
#include "FakeClock.h"
#include "core/DateTime.h"
#include "core/GlobalConstants.h"
#include "core/Languages.h"
#include "core/TeskGlobalConfig.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// 2024-01-05 09:03:07 UTC.
constexpr qint64 FixedNow = 1704445387;

qint64 s_now = FixedNow;

// Reads the variable at each call instead of returning FixedNow, so a test can move the PC time on
// after the clock is installed.
qint64 fixedClock()
{
    return s_now;
}

} // namespace

class TestDateTime final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void conversions_data();
    void conversions();
    void toPanelSeconds_dropsMilliseconds();
    void fromPanelSeconds_wrapsIn32Bits();

    void setPanelTime_data();
    void setPanelTime();
    void setPanelTime_smallDifferenceKeepsEarlierOffset();
    void panelDateTime_followsOffset();

    void fireInfoDateTime();
    void monthName_data();
    void monthName();
    void formatDate_data();
    void formatDate();
    void formatDate_usesTheCurrentLanguagesLocale_data();
    void formatDate_usesTheCurrentLanguagesLocale();
    void formatDateTime_data();
    void formatDateTime();
    void clientUpdater_timeEverySecond_dateWhenChanged();

private:
    // Only the updater test advances it, which lets that test count a full second from its start.
    FakeClock m_clock;
    QTemporaryDir m_dataDirectory;
};

// Settings saved by the global configuration land in a directory of our own.
void TestDateTime::initTestCase()
{
    QVERIFY(m_dataDirectory.isValid());
    QVERIFY(QDir::setCurrent(m_dataDirectory.path()));
    // As the translator sets it for an English translation.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
}

void TestDateTime::init()
{
    s_now = FixedNow;
    DateTime::setClock(fixedClock);
    // setPanelTime keeps the earlier offset when the difference is small, so a leftover would
    // show: panelDateTime_followsOffset expects no offset at first but runs right after a test
    // that ends with -7.
    DateTime::resetOffset();
    TeskGlobalConfig::instance()->setDateFormat(0);
    TeskGlobalConfig::instance()->setLanguages(0, 1, 850, 2, 850);
    // The argument is the slot, 1 or 2, of the pair given to setLanguages, not a language id.
    // Tests that need another language put its id in slot 2 and select 2.
    TeskGlobalConfig::instance()->setCurrentLang(1);
}

void TestDateTime::cleanupTestCase()
{
    DateTime::setClock(nullptr);
    DateTime::resetOffset();
}

void TestDateTime::conversions_data()
{
    QTest::addColumn<quint32>("panelSeconds");
    QTest::addColumn<QDateTime>("utc");

    QTest::newRow("panel epoch") << quint32(0) << QDateTime(QDate(1992, 1, 1), QTime(0, 0), Qt::UTC);
    QTest::newRow("one day") << quint32(86400) << QDateTime(QDate(1992, 1, 2), QTime(0, 0), Qt::UTC);
    // 2024-02-29 is 11747 days after 1992-01-01, and 11747 * 86400 = 1014940800.
    QTest::newRow("leap day 2024") << quint32(1014940800) << QDateTime(QDate(2024, 2, 29), QTime(0, 0), Qt::UTC);
    QTest::newRow("fixed now") << quint32(FixedNow - DateTime::PanelEpoch)
                               << QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7), Qt::UTC);
}

void TestDateTime::conversions()
{
    QFETCH(quint32, panelSeconds);
    QFETCH(QDateTime, utc);

    const QDateTime value = DateTime::fromPanelSeconds(panelSeconds);
    // QDateTime's equality compares the instant and ignores the time spec, so local time has to be
    // checked on its own.
    QCOMPARE(value.timeSpec(), Qt::LocalTime);
    // The epoch stands here as a number, so a wrong PanelEpoch cannot cancel itself out as it
    // could in the round trip below.
    QCOMPARE(value.toSecsSinceEpoch(), qint64(panelSeconds) + 694224000);
    QCOMPARE(value.toUTC(), utc);
    QCOMPARE(DateTime::toPanelSeconds(value), panelSeconds);
    // The same instant given in local time and in UTC must yield the same panel seconds.
    QCOMPARE(DateTime::toPanelSeconds(utc), panelSeconds);
}

// The fraction is cut and not rounded: 10.999 s gives 10.
void TestDateTime::toPanelSeconds_dropsMilliseconds()
{
    const QDateTime value(QDate(1992, 1, 1), QTime(0, 0, 10, 999), Qt::UTC);
    QCOMPARE(DateTime::toPanelSeconds(value), quint32(10));
}

void TestDateTime::fromPanelSeconds_wrapsIn32Bits()
{
    // Panel seconds plus the epoch are taken as an unsigned 32-bit Unix time.
    const quint32 last = 0xFFFFFFFFu - quint32(DateTime::PanelEpoch);
    // last is 4294967295 - 694224000 = 3600743295, the highest panel time whose sum still fits.
    // One second more wraps the sum to 0, which is 1970-01-01.
    QCOMPARE(DateTime::fromPanelSeconds(last).toSecsSinceEpoch(), qint64(0xFFFFFFFFu));
    QCOMPARE(DateTime::fromPanelSeconds(last + 1).toSecsSinceEpoch(), qint64(0));
}

// Differences of up to 2 s either way leave the offset alone; from 3 s on it takes the whole
// difference, positive when the panel is behind.
void TestDateTime::setPanelTime_data()
{
    QTest::addColumn<qint64>("panelBehindPc");
    QTest::addColumn<qint64>("offset");

    QTest::newRow("same") << qint64(0) << qint64(0);
    QTest::newRow("1 s behind") << qint64(1) << qint64(0);
    QTest::newRow("2 s behind") << qint64(2) << qint64(0);
    QTest::newRow("2 s ahead") << qint64(-2) << qint64(0);
    QTest::newRow("3 s behind") << qint64(3) << qint64(3);
    QTest::newRow("3 s ahead") << qint64(-3) << qint64(-3);
    QTest::newRow("a day ahead") << qint64(-86400) << qint64(-86400);
}

void TestDateTime::setPanelTime()
{
    QFETCH(qint64, panelBehindPc);
    QFETCH(qint64, offset);

    // For the rows within 2 s the expected 0 is the offset that init left, not a computed value: a
    // panel 2 s behind does not store 2.
    DateTime::setPanelTime(FixedNow - DateTime::PanelEpoch - panelBehindPc);
    QCOMPARE(DateTime::offset(), offset);
}

void TestDateTime::setPanelTime_smallDifferenceKeepsEarlierOffset()
{
    DateTime::setPanelTime(FixedNow - DateTime::PanelEpoch - 100);
    QCOMPARE(DateTime::offset(), qint64(100));
    // The limit applies to the difference between PC and panel, not to the change of offset: the
    // panel is now 1 s behind, so 100 stays, although 1 is 99 away from it. The 7 s ahead that
    // follow exceed the limit and replace it.
    DateTime::setPanelTime(FixedNow - DateTime::PanelEpoch - 1);
    QCOMPARE(DateTime::offset(), qint64(100));
    DateTime::setPanelTime(FixedNow - DateTime::PanelEpoch + 7);
    QCOMPARE(DateTime::offset(), qint64(-7));
}

void TestDateTime::panelDateTime_followsOffset()
{
    QCOMPARE(DateTime::panelDateTime(), QDateTime::fromSecsSinceEpoch(FixedNow, Qt::UTC));
    QCOMPARE(DateTime::panelDateTime().timeSpec(), Qt::UTC);

    // An hour behind gives offset 3600, so 09:03:07 on the PC reads 08:03:07 on the panel.
    DateTime::setPanelTime(FixedNow - DateTime::PanelEpoch - 3600);
    QCOMPARE(DateTime::panelDateTime(), QDateTime::fromSecsSinceEpoch(FixedNow - 3600, Qt::UTC));
}

void TestDateTime::fireInfoDateTime()
{
    const qint64 panelSeconds = FixedNow - DateTime::PanelEpoch;
    QCOMPARE(DateTime::fireInfoDateTime(panelSeconds), QStringLiteral("5-_JAN_FIREINFO-2024 09:03:07"));
    QCOMPARE(DateTime::fireInfoDateTime(0), QStringLiteral("1-_JAN_FIREINFO-1992 00:00:00"));
    // Day 45 after 1 January is 15 February, as January takes 31 of them; 3661 s is one hour, one
    // minute and one second. The day of the month has no leading zero.
    QCOMPARE(DateTime::fireInfoDateTime(86400 * 45 + 3661), QStringLiteral("15-_FEB_FIREINFO-1992 01:01:01"));
}

// Months count from 0, so 12 is already out of range and gives an empty text, as does -1.
void TestDateTime::monthName_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<QString>("name");

    QTest::newRow("0") << 0 << QStringLiteral("_JANUARY_9_CHAR");
    QTest::newRow("1 keeps its spelling") << 1 << QStringLiteral("_FEBUARY_9_CHAR");
    QTest::newRow("11") << 11 << QStringLiteral("_DECEMBER_9_CHAR");
    QTest::newRow("12") << 12 << QString();
    QTest::newRow("-1") << -1 << QString();
}

void TestDateTime::monthName()
{
    QFETCH(int, month);
    QFETCH(QString, name);
    QCOMPARE(DateTime::monthName(month), name);
}

// Of the formats tried, only 1 gives digits; 0 and 2 both give the month as a text key.
void TestDateTime::formatDate_data()
{
    QTest::addColumn<int>("format");
    QTest::addColumn<QString>("text");

    QTest::newRow("digits") << 1 << QStringLiteral("05:01:2024");
    QTest::newRow("month name") << 0 << QStringLiteral("5 _JANUARY_9_CHAR 2024");
    QTest::newRow("other format") << 2 << QStringLiteral("5 _JANUARY_9_CHAR 2024");
}

void TestDateTime::formatDate()
{
    QFETCH(int, format);
    QFETCH(QString, text);
    TeskGlobalConfig::instance()->setDateFormat(format);
    QCOMPARE(DateTime::formatDate(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7), Qt::UTC)), text);
}

void TestDateTime::formatDate_usesTheCurrentLanguagesLocale_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("locale");

    QTest::newRow("first language") << 1 << int(QLocale::English);
    QTest::newRow("second language") << 2 << int(QLocale::Russian);
}

// The page header's date is the panel's language, whatever locale the
// process happens to have as its default (here one with its own digits).
void TestDateTime::formatDate_usesTheCurrentLanguagesLocale()
{
    QFETCH(int, current);
    QFETCH(int, locale);
    TeskGlobalConfig::instance()->setLanguages(0, 1, 850, 30, 1251);
    TeskGlobalConfig::instance()->setCurrentLang(current);
    TeskGlobalConfig::instance()->setDateFormat(1);
    // A default-constructed QLocale takes the present default, so this keeps what initTestCase
    // set.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    const QString text = DateTime::formatDate(QDateTime(QDate(2024, 1, 5), QTime(9, 3, 7), Qt::UTC));
    const QLocale chosen = Languages::currentLanguageLocale();
    // Restored before the comparisons: a failing QCOMPARE returns at once and would leave the
    // Arabic default to the tests that follow.
    QLocale::setDefault(previous);
    QCOMPARE(text, QStringLiteral("05:01:2024"));
    QCOMPARE(int(chosen.language()), locale);
}

// The common format depends on the language: English shows the month as Jan, while language 28
// gets the month's text key and a comma after the weekday. With another format language 28 gets
// plain digits.
void TestDateTime::formatDateTime_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("text");

    const QString common = QLatin1String(GlobalConstants::dateTimeFormat);
    QTest::newRow("english, common format") << 1 << common << QStringLiteral("Fri 05-Jan-24 09:03:07");
    QTest::newRow("finnish, common format") << 28 << common << QStringLiteral("Fri, 05-_JANUARY_9_CHAR-24 09:03:07");
    QTest::newRow("finnish, other format") << 28 << QStringLiteral("dd.MM.yyyy") << QStringLiteral("05.01.2024");
}

void TestDateTime::formatDateTime()
{
    QFETCH(int, language);
    QFETCH(QString, format);
    QFETCH(QString, text);

    TeskGlobalConfig::instance()->setLanguages(0, 1, 850, quint8(language), 850);
    TeskGlobalConfig::instance()->setCurrentLang(2);
    const QDateTime value(QDate(2024, 1, 5), QTime(9, 3, 7), Qt::UTC);
    QCOMPARE(DateTime::formatDateTime(value, format), text);
}

void TestDateTime::clientUpdater_timeEverySecond_dateWhenChanged()
{
    DateTime *clock = DateTime::instance();
    QSignalSpy times(clock, &DateTime::UI_UpdateTime);
    QSignalSpy dates(clock, &DateTime::UI_UpdateDate);
    // The timer fires at 1000 ms, not before. Advancing this clock does not move s_now, so the
    // first time text is still 09:03.
    m_clock.advance(999);
    QCOMPARE(times.size(), 0);
    m_clock.advance(1);
    QCOMPARE(times.size(), 1);
    QCOMPARE(times.last().at(0).toString(), QStringLiteral("09:03"));
    QCOMPARE(dates.size(), 1);
    QCOMPARE(dates.last().at(0).toString(), QStringLiteral("5 _JANUARY_9_CHAR 2024"));

    // A minute later the time text changes but the day does not, so the second tick must send no
    // date.
    s_now += 60;
    m_clock.advance(1000);
    QCOMPARE(times.size(), 2);
    QCOMPARE(times.last().at(0).toString(), QStringLiteral("09:04"));
    QCOMPARE(dates.size(), 1);

    // The panel is a day ahead of the PC.
    DateTime::setPanelTime(s_now - DateTime::PanelEpoch + 86400);
    // Called directly, without waiting for a tick. The offset is now -86400, so the date moves to
    // the 6th while the PC stays on the 5th.
    clock->clientUpdater();
    QCOMPARE(dates.size(), 2);
    QCOMPARE(dates.last().at(0).toString(), QStringLiteral("6 _JANUARY_9_CHAR 2024"));
}

QTEST_GUILESS_MAIN(TestDateTime)
#include "tst_datetime.moc"
