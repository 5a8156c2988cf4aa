/*
 * Makes the names of points and loops in two languages, converts texts to the code page of their
 * language and supplies the demo texts. A point's name is put together from its zone's name, its
 * device type's word and its number, unless the point has a name of its own. Names stay Unicode
 * until encode() turns them into bytes.
 */
#include "SiteTexts.h"

#include <QTextCodec>

SiteTexts::Texts SiteTexts::pointName(const SitePoint &point) const
{
    // The words for a device type the table does not list.
    Texts word{QStringLiteral("Device"), QStringLiteral("Gerät")};
    for (const SiteDeviceType &device : deviceTypes) {
        if (device.type == point.deviceType)
            word = device.word;
    }
    // A zone without a name is called by its number, such as "Zone 42" and "Bereich 42".
    const Texts zone = zoneNames.value(
        point.zone, {QStringLiteral("Zone %1").arg(point.zone), QStringLiteral("Bereich %1").arg(point.zone)});
    // The two-argument arg() fills %1 and %2 in one pass and leaves %3 for the number. With the
    // demo texts, point 7 of type 1 in zone 4 becomes "Kitchen smoke 7" and "Küche Rauch 7".
    const Texts made{QStringLiteral("%1 %2 %3").arg(zone.first, word.first).arg(point.point),
                     QStringLiteral("%1 %2 %3").arg(zone.second, word.second).arg(point.point)};
    // Each language is decided by itself: a point named only in the first language keeps the made
    // name in the second.
    return {point.name.first.isEmpty() ? made.first : point.name.first,
            point.name.second.isEmpty() ? made.second : point.name.second};
}

SiteTexts::Texts SiteTexts::loopName(quint8 loop) const
{
    return {QStringLiteral("Loop %1").arg(loop), QStringLiteral("Ringleitung %1").arg(loop)};
}

QByteArray SiteTexts::encode(const QString &text, int language) const
{
    // Language 1 is the first; every other value takes the second code page.
    const quint16 codePage = language == 1 ? firstCodePage : secondCodePage;
    // The codec is looked up by name, for code page 850 first as "IBM850" and then as
    // "windows-850".
    QTextCodec *codec = QTextCodec::codecForName(QStringLiteral("IBM%1").arg(codePage).toLatin1());
    if (!codec)
        codec = QTextCodec::codecForName(QStringLiteral("windows-%1").arg(codePage).toLatin1());
    if (!codec) {
        // An unknown code page does not stop the sending; the warning comes with each text encoded
        // this way.
        qWarning("panelsim: no code page %d; texts sent as Latin-1", codePage);
        return text.toLatin1();
    }
    return codec->fromUnicode(text);
}

SiteTexts SiteTexts::demo()
{
    SiteTexts texts;
    // QString reads these literals as UTF-8, so the file has to stay in that encoding for the
    // umlauts to survive.
    const QVector<Texts> zones = {
        {"Reception", "Empfang"},      {"Main hall", "Haupthalle"},     {"Café", "Café"},
        {"Kitchen", "Küche"},          {"Stairs north", "Treppe Nord"}, {"Stairs south", "Treppe Süd"},
        {"Offices 1", "Büros 1"},      {"Offices 2", "Büros 2"},        {"Meeting rooms", "Besprechungsräume"},
        {"Plant room", "Technikraum"}, {"Workshop", "Werkstatt"},       {"Store", "Lager"},
        {"Loading bay", "Laderampe"},  {"Car park 1", "Parkdeck 1"},    {"Car park 2", "Parkdeck 2"},
        {"Server room", "Serverraum"}, {"Boiler house", "Heizhaus"},    {"Roof plant", "Dachzentrale"},
        {"Corridor east", "Flur Ost"}, {"Gate house", "Pförtnerhaus"},
    };
    // Zones are numbered from 1 while the list starts at 0: "Reception" is zone 1 and "Gate house"
    // zone 20. Zone 0 and zones above 20 fall back to their number in pointName().
    for (int zone = 1; zone <= zones.size(); ++zone)
        texts.zoneNames.insert(quint8(zone), zones.at(zone - 1));
    // Each row gives type, tag, description and the short word pointName() uses; the last two hold
    // English before German.
    texts.deviceTypes = {
        {1, "OPT", {"Optical smoke detector", "Optischer Rauchmelder"}, {"smoke", "Rauch"}},
        {2, "MCP", {"Manual call point", "Handfeuermelder"}, {"call point", "Druckknopf"}},
        {3, "SND", {"Sounder", "Signalgeber"}, {"sounder", "Sirene"}},
        {10, "I/O", {"Input/output module", "Ein-/Ausgabemodul"}, {"module", "Modul"}},
        {20, "HEAT", {"Heat detector", "Wärmemelder"}, {"heat", "Wärme"}},
        {21, "CO", {"CO fire detector", "CO-Brandmelder"}, {"CO", "CO"}},
        {200, "VIN", {"Virtual input", "Virtueller Eingang"}, {"input", "Eingang"}},
    };
    texts.informationTexts = {
        {0, {"Leave by the nearest exit", "Gebäude über den nächsten Ausgang verlassen"}},
        {1, {"Call the fire brigade:\n112", "Feuerwehr rufen:\n112"}},
        {2, {"Assembly point: car park", "Sammelplatz: Parkplatz"}},
    };
    // One page names a run of codes: these follow one another.
    texts.eventNames = {
        {1, {"Fire", "Feuer"}},   {2, {"Fault", "Störung"}},   {3, {"Disablement", "Abschaltung"}},
        {4, {"Test", "Prüfung"}}, {5, {"Warning", "Warnung"}}, {6, {"Fire reset", "Brandrückstellung"}},
    };
    // Each row gives id, kind, device type and text; unlike the other texts, these exist in one
    // language only.
    texts.deviceUses = {
        {1, 1, 1, "Smoke detection"}, {2, 1, 2, "Manual alarm"},  {3, 2, 10, "Door control"},
        {4, 3, 10, "Door holder"},    {5, 3, 10, "Door release"}, {6, 1, 3, "Alarm sounder"},
    };
    return texts;
}
