#include "FireSeedScreen.h"

#include "DemoSitePoint.h"
#include "FireRoad.h"
#include "LoggedEngine.h"

#include <QRegularExpression>

namespace {

const QString FireScreen = QStringLiteral("AUK_30086");
const QString HomeScreen = QStringLiteral("AUK_30002");
// The zone of a fire whose record names none.
constexpr uint NoZone = 254;

// The count as the screen words it, in English or, without the engine's
// translations, by the text's key.
bool countShows(const QString &shown, int count)
{
    const QString word = shown.section(QLatin1Char(' '), 1);
    return shown.section(QLatin1Char(' '), 0, 0) == QString::number(count)
           && (word == QLatin1String(count == 1 ? "fire" : "fires") || word == QLatin1String("_FIRES_FIREINFO"));
}

QString pointText(const SeedPoint &point)
{
    return QStringLiteral("%1/%2/%3%4")
        .arg(point.panel)
        .arg(point.loop)
        .arg(point.point)
        .arg(point.noZone ? QStringLiteral(" (no zone)") : QString());
}

// Why a fire box does not show the point (by its names too, with 'texts'):
// empty when it does.
QString fireBoxMismatch(const char *box, const QString &shown, const SeedPoint &point, bool texts)
{
    if (texts ? SeedScreen::names(shown, point) : SeedScreen::addresses(shown, point))
        return QString();
    return QStringLiteral("%1 fire is not %2 (%3)")
        .arg(QLatin1String(box), pointText(point),
             DemoSitePoint::names(point.panel, point.loop, point.point).join(QLatin1String(", ")));
}

// A fire stands while the controller's fire status says so, or while a fire
// is logged since this panel's last reset: only that reset ends the fires
// of this panel's window, another panel's reset ends its own fires at the
// controller alone, across a reconnection as on an unbroken link. An
// engine short of the log (its copy held) that has seen a gap yields to the
// status of a connection on which no fire has come where it held a fire of
// this panel: it denies this panel's fires from before it, and keeps other
// panels' until a copy says. None when the engine cannot know: the status
// is off, and the fires since the reset may all be ones it missed, or those
// it held may be other panels' after this panel's reset.
std::optional<bool> fireStands(const SeedOracle &oracle, const SeedKnowledge &knowledge)
{
    using Held = SeedKnowledge::Held;
    if (oracle.statusSaysFire)
        return true;
    // Knowing none of the resets for its own, the engine holds the fires
    // they ended: only the status can say.
    if (!knowledge.configured)
        return std::nullopt;
    // Other panels' fires held from before a gap in which this panel's reset
    // came stand here until a copy says whether their own reset came first.
    const bool othersMayStand = !knowledge.current && knowledge.firesUnconfirmed && knowledge.thisPanelsResetSinceTheGap
                                && knowledge.heldAtTheGap != Held::NoFire;
    if (oracle.count == 0)
        return othersMayStand ? std::nullopt : std::optional<bool>(false);
    if (knowledge.current)
        return true;
    if (knowledge.firesUnconfirmed) {
        switch (knowledge.heldAtTheGap) {
        case Held::NoFire:
            return false;
        case Held::ThisPanelsFire:
            return othersMayStand ? std::nullopt : std::optional<bool>(false);
        case Held::OtherPanelsFires:
            return knowledge.thisPanelsResetSinceTheGap ? std::nullopt : std::optional<bool>(true);
        case Held::Unknown:
            return std::nullopt;
        }
    }
    if (knowledge.liveFireSinceReset)
        return true;
    return std::nullopt;
}

// Why the screen drops fires the engine had live and that stand: empty
// while it names them all, or more.
QString liveFiresDropped(const SeedScreen &screen, int standing)
{
    if (standing == 0)
        return QString();
    if (!screen.fireScreenOnTop)
        return QStringLiteral("%1 the engine had live since this panel's last reset stand%2, yet the fire screen is "
                              "not on top")
            .arg(FireRoads::fires(standing), standing == 1 ? QStringLiteral("s") : QString());
    const std::optional<int> shown = screen.shownCount();
    if (shown && *shown < standing)
        return QStringLiteral("the fire screen names %1, fewer than the %2 the engine had live since this panel's "
                              "last reset, which stand")
            .arg(FireRoads::fires(*shown))
            .arg(standing);
    return QString();
}

} // namespace

std::optional<SeedPoint> SeedPoint::ofFireCommand(const QString &command)
{
    static const QRegularExpression fire(QStringLiteral("^pointevent fire (\\d+) (\\d+) (\\d+)(?: zone (\\d+))?$"));
    const QRegularExpressionMatch match = fire.match(command);
    if (!match.hasMatch())
        return std::nullopt;
    return SeedPoint{quint8(match.captured(1).toUInt()), quint8(match.captured(2).toUInt()),
                     quint8(match.captured(3).toUInt()), match.captured(4).toUInt() == NoZone};
}

QMap<QString, QString> lineFields(const QString &line)
{
    static const QRegularExpression field(QStringLiteral("(\\S+)=(\\S+)"));
    QMap<QString, QString> fields;
    for (auto it = field.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        fields.insert(match.captured(1), match.captured(2));
    }
    return fields;
}

std::optional<SeedOracle> SeedOracle::parse(const QString &line)
{
    const QMap<QString, QString> fields = lineFields(line);
    SeedOracle oracle;
    oracle.line = line;
    bool ok = false;
    oracle.count = fields.value(QStringLiteral("count")).toInt(&ok);
    if (!ok)
        return std::nullopt;
    oracle.statusSaysFire = fields.value(QStringLiteral("fire-state")) == QLatin1String("1");
    const auto point = [&fields](const QString &name) {
        const QStringList parts = fields.value(name).split(QLatin1Char('/'));
        return parts.size() == 3
                   ? SeedPoint{quint8(parts.at(0).toUInt()), quint8(parts.at(1).toUInt()), quint8(parts.at(2).toUInt()),
                               fields.value(name + QLatin1String("-zone")).toUInt() == NoZone}
                   : SeedPoint{};
    };
    oracle.first = point(QStringLiteral("first"));
    oracle.last = point(QStringLiteral("last"));
    oracle.afterFirst = fields.value(QStringLiteral("after-first")).toLongLong();
    return oracle;
}

SeedScreen SeedScreen::of(const LoggedEngine &log)
{
    SeedScreen screen;
    screen.top = log.topPage();
    screen.depth = log.depth();
    screen.fireScreenOnTop = screen.top == FireScreen;
    screen.homeScreenOnTop = screen.top == HomeScreen;
    if (screen.fireScreenOnTop) {
        screen.first = log.boxes().first;
        screen.last = log.boxes().last;
        screen.count = log.boxes().count;
    }
    return screen;
}

QString SeedScreen::describe() const
{
    return QStringLiteral("on top %1 of %2, count %3, first %4, last %5")
        .arg(top.isEmpty() ? QStringLiteral("nothing yet") : top)
        .arg(depth)
        .arg(FireRoads::oneLine(count), FireRoads::oneLine(first), FireRoads::oneLine(last));
}

std::optional<int> SeedScreen::shownCount() const
{
    bool ok = false;
    const int shown = count.section(QLatin1Char(' '), 0, 0).toInt(&ok);
    return ok ? std::optional<int>(shown) : std::nullopt;
}

QString SeedScreen::brokenRule() const
{
    if (!fireScreenOnTop)
        return QString();
    if (count.startsWith(QLatin1String("0 ")))
        return QStringLiteral("\"0 fires\" while a fire stands");
    if (!count.isEmpty() && first.trimmed().isEmpty())
        return QStringLiteral("no first fire beside a count of fires");
    return QString();
}

// The address line ends with the panel and zone, then the loop's letter
// and the point's number ("Zone 01.004 A068": panel 1, zone 4, loop 1,
// point 68).
bool SeedScreen::addresses(const QString &box, const SeedPoint &point)
{
    const QString address = box.section(QLatin1Char('\n'), 0, 0);
    return address.section(QLatin1Char(' '), -1)
               == QStringLiteral("%1%2")
                      .arg(QChar(QLatin1Char('A').unicode() + point.loop - 1))
                      .arg(point.point, 3, 10, QLatin1Char('0'))
           && address.section(QLatin1Char(' '), -2, -2).section(QLatin1Char('.'), 0, 0).toInt() == point.panel;
}

// The zone's and the point's names follow the address; a fire whose record
// names no zone has no zone's name of the site's.
bool SeedScreen::names(const QString &box, const SeedPoint &point)
{
    const QStringList lines = box.split(QLatin1Char('\n'));
    const QStringList names = DemoSitePoint::names(point.panel, point.loop, point.point);
    if (lines.size() != 3 || names.size() != 2 || !addresses(box, point))
        return false;
    return point.noZone ? lines.last() == names.last() : lines.mid(1) == names;
}

QString seedCheckName(SeedCheck level)
{
    static const char *const names[] = {"away", "status-unknown", "no-fire", "compared", "partly", "denied"};
    return QLatin1String(names[int(level)]);
}

QString seedMismatch(const SeedOracle &oracle, const SeedScreen &screen, const SeedKnowledge &knowledge,
                     SeedCheck *level)
{
    const std::optional<bool> stands = fireStands(oracle, knowledge);
    // An engine not told whether a fire stands cannot be held to it.
    const bool denied = !knowledge.current && knowledge.firesUnconfirmed && knowledge.fireScreenAtTheGap;
    *level = !knowledge.hears         ? SeedCheck::Away
             : !knowledge.statusKnown ? SeedCheck::StatusUnknown
             : stands.value_or(true)  ? SeedCheck::Partly
             : denied                 ? SeedCheck::Denied
                                      : SeedCheck::NoFire;
    if (!knowledge.hears)
        return QString();
    const QString dropped = liveFiresDropped(screen, knowledge.liveFiresStanding);
    if (!dropped.isEmpty())
        return dropped;
    if (!knowledge.statusKnown || !stands)
        return QString();
    if (!*stands && !screen.homeScreenOnTop) {
        return *level == SeedCheck::Denied
                   ? QStringLiteral("the controller's fire status on this connection, which has brought neither a "
                                    "live fire nor a complete copy, says no fire, yet the fire screen from before "
                                    "the connection stays up (or another page is on top)")
                   : QStringLiteral("no fire stands, yet the home screen is not on top");
    }
    if (!*stands)
        return QString();
    if (!screen.fireScreenOnTop)
        return QStringLiteral("a fire stands, yet the fire screen is not on top");
    const std::optional<int> shown = screen.shownCount();
    if (!knowledge.current && knowledge.countAtClear && shown.value_or(0) < *knowledge.countAtClear)
        return QStringLiteral("since the clear of its log the engine names fewer fires than the %1 it named before")
            .arg(*knowledge.countAtClear);
    if (knowledge.current) {
        const QString rule = screen.brokenRule();
        if (!rule.isEmpty())
            return rule;
        // However many events followed them, the fires since the reset
        // stand.
        *level = SeedCheck::Compared;
        if (oracle.count == 0)
            return QStringLiteral("a fire stands with none logged since the reset (the steps' fault)");
        if (!countShows(screen.count, oracle.count))
            return QStringLiteral("the count is not %1").arg(oracle.count);
        QString wrong = fireBoxMismatch("first", screen.first, oracle.first, knowledge.texts);
        if (wrong.isEmpty() && oracle.count > 1)
            wrong = fireBoxMismatch("last", screen.last, oracle.last, knowledge.texts);
        return wrong;
    }
    // The newest fire, live, is the last the screen names, or its only one.
    if (knowledge.newestLiveFire) {
        const bool onlyOne = countShows(screen.count, 1);
        const QString wrong = fireBoxMismatch(onlyOne ? "first" : "last", onlyOne ? screen.first : screen.last,
                                              *knowledge.newestLiveFire, knowledge.texts);
        if (!wrong.isEmpty())
            return QStringLiteral("the live fire %1 is not drawn: %2").arg(pointText(*knowledge.newestLiveFire), wrong);
    }
    return QString();
}
