/*
 * Converts between panel seconds, Unix time and display text, and drives the page headers' clock.
 * setPanelTime() stores how far the PC clock is ahead of the panel, panelDateTime() subtracts that
 * from the current clock, and the timer's clientUpdater() formats the result each second. Clock,
 * offset and last date sent are file-wide state, so the static functions work without the
 * singleton; only the ticking needs it.
 */
#include "core/DateTime.h"

#include "core/GlobalConstants.h"
#include "core/Languages.h"
#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"

#include <QCoreApplication>
#include <QLocale>

#include <array>
#include <ctime>

namespace {

qint64 systemClock()
{
    return qint64(std::time(nullptr));
}

DateTime::Clock s_clock = systemClock;
// PC Unix time minus panel Unix time.
qint64 s_offset = 0;
QString s_lastDateSent;

constexpr int TickMs = 1000;
constexpr int DigitalDateFormat = 1;
// Finnish writes the month of the common date-time format as a word.
constexpr int FinnishLanguage = 28;

// The macro only marks the keys for the translation tools. The lookup happens at each use, so a
// change of language takes effect without rebuilding the table. The index is the month counted
// from 0.
const std::array<const char *, 12> fireInfoMonths{
    QT_TRANSLATE_NOOP("Translator", "_JAN_FIREINFO"), QT_TRANSLATE_NOOP("Translator", "_FEB_FIREINFO"),
    QT_TRANSLATE_NOOP("Translator", "_MAR_FIREINFO"), QT_TRANSLATE_NOOP("Translator", "_APR_FIREINFO"),
    QT_TRANSLATE_NOOP("Translator", "_MAY_FIREINFO"), QT_TRANSLATE_NOOP("Translator", "_JUN_FIREINFO"),
    QT_TRANSLATE_NOOP("Translator", "_JUL_FIREINFO"), QT_TRANSLATE_NOOP("Translator", "_AUG_FIREINFO"),
    QT_TRANSLATE_NOOP("Translator", "_SEP_FIREINFO"), QT_TRANSLATE_NOOP("Translator", "_OCT_FIREINFO"),
    QT_TRANSLATE_NOOP("Translator", "_NOV_FIREINFO"), QT_TRANSLATE_NOOP("Translator", "_DEC_FIREINFO"),
};

// The February key is spelled as the translation files have it.
const std::array<const char *, 12> longMonths{
    QT_TRANSLATE_NOOP("Translator", "_JANUARY_9_CHAR"),   QT_TRANSLATE_NOOP("Translator", "_FEBUARY_9_CHAR"),
    QT_TRANSLATE_NOOP("Translator", "_MARCH_9_CHAR"),     QT_TRANSLATE_NOOP("Translator", "_APRIL_9_CHAR"),
    QT_TRANSLATE_NOOP("Translator", "_MAY_9_CHAR"),       QT_TRANSLATE_NOOP("Translator", "_JUNE_9_CHAR"),
    QT_TRANSLATE_NOOP("Translator", "_JULY_9_CHAR"),      QT_TRANSLATE_NOOP("Translator", "_AUGUST_9_CHAR"),
    QT_TRANSLATE_NOOP("Translator", "_SEPTEMBER_9_CHAR"), QT_TRANSLATE_NOOP("Translator", "_OCTOBER_9_CHAR"),
    QT_TRANSLATE_NOOP("Translator", "_NOVEMBER_9_CHAR"),  QT_TRANSLATE_NOOP("Translator", "_DECEMBER_9_CHAR"),
};

QString twoDigits(int value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

DateTime::DateTime()
    : m_timer(SC_Timer::create(this))
{
    connect(m_timer, &SC_Timer::timeout, this, &DateTime::clientUpdater);
    m_timer->start(TickMs);
}

void DateTime::clientUpdater()
{
    // One reading serves both texts, so time and date cannot fall on different sides of midnight.
    const QDateTime now = panelDateTime();
    const QString time = now.toString(TeskGlobalConfig::instance()->getTimeFormat());
    const QString date = formatDate(now);
    emit UI_UpdateTime(time);
    // Compares the formatted text, not the day, so a change of language or date format also sends
    // the date again.
    if (date != s_lastDateSent) {
        s_lastDateSent = date;
        emit UI_UpdateDate(date);
    }
}

void DateTime::setPanelTime(qint64 panelSeconds)
{
    // With the PC at 1000000000 the panel should count 305776000. If it reports 305775990, the
    // difference is 10 and panelDateTime() gives 999999990. A difference of 2 or less either way
    // leaves the stored offset alone.
    const qint64 difference = s_clock() - PanelEpoch - panelSeconds;
    if (qAbs(difference) > 2)
        s_offset = difference;
}

QDateTime DateTime::panelDateTime()
{
    const quint32 unixTime = quint32(s_clock() - s_offset);
    // The result is in UTC, whereas fromPanelSeconds() answers in local time, so the two print
    // differently outside UTC.
    return QDateTime::fromSecsSinceEpoch(unixTime).toUTC();
}

qint64 DateTime::offset()
{
    return s_offset;
}

QDateTime DateTime::fromPanelSeconds(quint32 panelSeconds)
{
    // Added in 32 bits, so the sum wraps modulo 2^32. Panel second 0 gives Unix time 694224000.
    return QDateTime::fromSecsSinceEpoch(quint32(panelSeconds + quint32(PanelEpoch)), Qt::LocalTime);
}

quint32 DateTime::toPanelSeconds(const QDateTime &value)
{
    // The inverse of fromPanelSeconds(). A time before 1992 wraps to a large unsigned number.
    return quint32(value.toSecsSinceEpoch() - PanelEpoch);
}

QString DateTime::fireInfoDateTime(qint64 panelSeconds)
{
    const std::time_t unixTime = std::time_t(panelSeconds + PanelEpoch);
    std::tm parts{};
    // localtime_r() returns null when the time cannot be represented. The month test protects the
    // array index below.
    if (!localtime_r(&unixTime, &parts) || parts.tm_mon < 0 || parts.tm_mon > 11)
        return QStringLiteral("-");
    const QString month = QCoreApplication::translate("Translator", fireInfoMonths[parts.tm_mon]);
    // The arguments go in as year, month, day and come out day first: 5 March 2024, 09:07:03 gives
    // "5-", the translated month, then "-2024 09:07:03". Passing them in one arg() call keeps a %
    // in a translation from being taken as a placeholder.
    return QStringLiteral("%3-%2-%1 %4:%5:%6")
        .arg(QString::number(parts.tm_year + 1900), month, QString::number(parts.tm_mday), twoDigits(parts.tm_hour),
             twoDigits(parts.tm_min), twoDigits(parts.tm_sec));
}

QString DateTime::monthName(int month)
{
    // Months count from 0 here, while QDate counts from 1, hence the callers' "- 1". An invalid
    // date has month 0, arrives as -1 and gets an empty name.
    if (month < 0 || month > 11)
        return {};
    return QCoreApplication::translate("Translator", longMonths[month]);
}

QString DateTime::formatDate(const QDateTime &value)
{
    const QLocale locale = Languages::currentLanguageLocale();
    if (TeskGlobalConfig::instance()->getDateFormat() == DigitalDateFormat)
        return locale.toString(value, QStringLiteral("dd:MM:yyyy"));
    // Day and year come from the locale, the month from the application's own translations.
    return locale.toString(value, QStringLiteral("d ")) + monthName(value.date().month() - 1)
           + locale.toString(value, QStringLiteral(" yyyy"));
}

QString DateTime::formatDateTime(const QDateTime &value, const QString &format)
{
    const QLocale locale;
    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Only the exact common format is rewritten for Finnish; other formats go to the locale
    // unchanged.
    if (config->getLanguage(config->getCurrentLang()) == FinnishLanguage
        && format == QLatin1String(GlobalConstants::dateTimeFormat))
        return locale.toString(value, QStringLiteral("ddd, dd-")) + monthName(value.date().month() - 1)
               + locale.toString(value, QStringLiteral("-yy hh:mm:ss"));
    return locale.toString(value, format);
}

void DateTime::setClock(Clock clock)
{
    s_clock = clock ? clock : systemClock;
}

void DateTime::resetOffset()
{
    s_offset = 0;
    // Forgetting the last date makes the next tick send it again.
    s_lastDateSent.clear();
}
