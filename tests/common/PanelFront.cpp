/*
 * Compares two accounts of the panel's lights and buzzer: PanelFront builds one from the engine's
 * calls, ControllerFront::parse() builds the other from the controller's outputs, and
 * frontMismatch() tells where they part. PanelFront keeps both the last values set and the ordered
 * list of calls. A test can thus take moment(), let the engine run, read() again and ask what came
 * after.
 */
#include "PanelFront.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

const QString FrontPanelCall = QStringLiteral("call svc.frontpanel ");
// The regional board's fire LED, set at every refresh.
const QString RefreshCall = QStringLiteral("call svc.swiss setFireLed ");
constexpr int ZoneLeds = 16;
// The controller's real outputs: the general fire LED, the buzzer, zone 1's
// LED; its kind of real outputs.
constexpr int GeneralFireLed = 1;
constexpr int Buzzer = 20;
constexpr int FirstZoneLed = 21;
constexpr int RealOutput = 0;

// Any mode but "on" counts as flashing, so "pulse1" gives a dot. Dark is not decided here: an
// output that is not listed keeps the "0" it started with.
QChar shown(const QString &mode)
{
    return mode == QLatin1String("on") ? QLatin1Char('1') : QLatin1Char('.');
}

} // namespace

void PanelFront::read(const QStringList &hostLines)
{
    // The position outlives the call, so the caller passes the whole list of lines each time, not
    // just the new ones.
    for (; m_readLines < hostLines.size(); ++m_readLines) {
        const QString &line = hostLines.at(m_readLines);
        if (line.startsWith(RefreshCall)) {
            // Only its place among the calls matters, so the argument is dropped; it still counts
            // towards moment().
            m_calls.append({QStringLiteral("refresh"), QString()});
            continue;
        }
        if (!line.startsWith(FrontPanelCall))
            continue;
        // The first blank after the prefix parts method from argument, and the argument keeps any
        // further blanks.
        const Call call{line.mid(FrontPanelCall.size()).section(QLatin1Char(' '), 0, 0),
                        line.mid(FrontPanelCall.size()).section(QLatin1Char(' '), 1)};
        m_calls.append(call);
        if (call.method == QLatin1String("setLeds"))
            m_leds = call.argument;
        else if (call.method == QLatin1String("setZonalLeds"))
            m_zoneLeds = call.argument;
        else if (call.method == QLatin1String("setBuzzer"))
            m_buzzer = call.argument == QLatin1String("true");
    }
}

bool PanelFront::soundedSince(int moment) const
{
    // The bound keeps the start inside the list: a moment beyond the last call leaves nothing to
    // search and gives false.
    return std::any_of(m_calls.cbegin() + qBound(0, moment, int(m_calls.size())), m_calls.cend(), sounds);
}

std::optional<bool> PanelFront::quietThroughARefreshSince(int moment) const
{
    bool refreshed = false;
    // The first refresh opens the span and the second closes it. Refresh, refresh gives true;
    // refresh, buzzer on, refresh gives false; a lone refresh with no sound after it gives no
    // answer yet. A sound before the first refresh is passed over, as that span began before the
    // moment.
    for (int i = qMax(0, moment); i < m_calls.size(); ++i) {
        if (refreshed && sounds(m_calls.at(i)))
            return false;
        if (m_calls.at(i).method != QLatin1String("refresh"))
            continue;
        if (refreshed)
            return true;
        refreshed = true;
    }
    return std::nullopt;
}

bool PanelFront::sounds(const Call &call)
{
    return call.method == QLatin1String("setBuzzer") && call.argument == QLatin1String("true");
}

std::optional<ControllerFront> ControllerFront::parse(const QString &line)
{
    static const QRegularExpression held(QStringLiteral("^outputs-held (none|(?:\\d+/\\d+=\\w+ ?)+)$"));
    static const QRegularExpression output(QStringLiteral("(\\d+)/(\\d+)=(\\w+)"));
    const QRegularExpressionMatch match = held.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    ControllerFront front;
    front.line = line;
    front.zoneLeds = QString(ZoneLeds, QLatin1Char('0'));
    // For "none" there are no pairs to find, so the front stays all dark and quiet.
    for (auto it = output.globalMatch(match.captured(1)); it.hasNext();) {
        const QRegularExpressionMatch one = it.next();
        const int point = one.captured(2).toInt();
        // Point numbers only have their meaning within this kind: "1/20=on" must not sound the
        // buzzer.
        if (one.captured(1).toInt() != RealOutput)
            continue;
        // A listed buzzer sounds whatever its mode. Zone LEDs take points 21 to 36, so "0/33=on"
        // lights index 12, the LED of zone 13.
        if (point == GeneralFireLed)
            front.fireLed = shown(one.captured(3));
        else if (point == Buzzer)
            front.buzzer = true;
        else if (point >= FirstZoneLed && point < FirstZoneLed + ZoneLeds)
            front.zoneLeds[point - FirstZoneLed] = shown(one.captured(3));
    }
    return front;
}

QString ControllerFront::describe() const
{
    return QStringLiteral("fire LED %1, zone LEDs %2, buzzer %3")
        .arg(fireLed)
        .arg(zoneLeds, buzzer ? QStringLiteral("sounding") : QStringLiteral("quiet"));
}

QString frontMismatch(const ControllerFront &expected, const PanelFront &front, int moment)
{
    // A flashing LED may be caught lit or dark, so a dot on the controller's side accepts either.
    const auto differs = [](QChar shown, QChar held) { return held != QLatin1Char('.') && shown != held; };
    const QString leds = front.leds();
    const QString zones = front.zoneLeds();
    QStringList wrong;
    if (leds.isEmpty() || differs(leds.at(0), expected.fireLed))
        wrong << QStringLiteral("the fire LED is %1").arg(leds.isEmpty() ? QStringLiteral("unset") : leds.left(1));
    // A wrong length is already a difference, and it keeps the loop from indexing past the end.
    bool zonesDiffer = zones.size() != ZoneLeds;
    for (int i = 0; !zonesDiffer && i < ZoneLeds; ++i)
        zonesDiffer = differs(zones.at(i), expected.zoneLeds.at(i));
    if (zonesDiffer)
        wrong << QStringLiteral("the zone LEDs are %1").arg(zones.isEmpty() ? QStringLiteral("unset") : zones);
    if (expected.buzzer && !front.buzzer() && !front.soundedSince(moment))
        wrong << QStringLiteral("the buzzer is quiet");
    if (!expected.buzzer && front.buzzer())
        wrong << QStringLiteral("the buzzer sounds");
    if (wrong.isEmpty())
        return QString();
    return QStringLiteral("%1; the controller's outputs: %2 (%3)")
        .arg(wrong.join(QLatin1String(", ")), expected.describe(), expected.line);
}
