#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <optional>

// The panel front as an engine running on its own sets it, read from the
// lines of the host-services stand-in that plays it: each call the engine
// makes is one line ("call svc.frontpanel setLeds 11100001000000000"). A
// moment is the number of calls read so far, for later reads to look back
// to.
class PanelFront final
{
public:
    // Takes the calls among the stand-in's lines since the last read.
    void read(const QStringList &hostLines);
    int moment() const { return int(m_calls.size()); }

    // The LEDs last set (the general fire LED first) and the zone LEDs (zone
    // 1 first), as "0" and "1"; empty before the first call.
    QString leds() const { return m_leds; }
    QString zoneLeds() const { return m_zoneLeds; }
    bool buzzer() const { return m_buzzer; }
    bool soundedSince(int moment) const;
    // Every 80 flash ticks (10 s) the engine sets every indication again,
    // the regional board's LEDs among them, which nothing else sets while
    // the controller leaves them off: whether the buzzer stayed quiet
    // through the first whole span between two of those after the moment,
    // which a pulse of any pattern sounds in; none before the second.
    std::optional<bool> quietThroughARefreshSince(int moment) const;

private:
    struct Call
    {
        QString method;
        QString argument;
    };
    static bool sounds(const Call &call);

    int m_readLines = 0;
    QVector<Call> m_calls;
    QString m_leds;
    QString m_zoneLeds;
    bool m_buzzer = false;
};

// What the controller's outputs say the panel front shows, from the
// emulator's answer to "outputs" ("outputs-held 0/1=on 0/20=pulse1 0/33=on"):
// the general fire LED and the zone LEDs, each "1" lit, "0" dark or "."
// flashing, and whether the buzzer sounds.
struct ControllerFront
{
    QString line;
    QChar fireLed = QLatin1Char('0');
    QString zoneLeds;
    bool buzzer = false;

    static std::optional<ControllerFront> parse(const QString &line);
    QString describe() const;
};

// Why the panel front is not what the controller's outputs say: empty when
// it is. The buzzer sounds when it is on now or has been since the moment;
// it is quiet when it is off now.
QString frontMismatch(const ControllerFront &expected, const PanelFront &front, int moment);
