/*
 * Fills the configuration singletons directly with a made-up panel network, so that selectors can
 * be tested without a controller. build() must come first, as it resets the scripted site and sets
 * up the map page for panels that do not respond; the other functions then add to that state.
 * Writing the silent panels and announcing the change are separate calls, so a test can choose
 * when listeners hear of it.
 */
#include "ListScreenSite.h"

#include "../pointmodels/ScriptedSite.h"
#include "core/ChannelAddress.h"
#include "core/PanelConfiguration.h"
#include "core/PanelRecord.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"

#include <QBitArray>
#include <QVector>

namespace ListScreenSite {

namespace {

constexpr int NotRespondingPage = 134;
constexpr int ZoneNamesBucket = 6;
const ChannelAddress NetworkChannel(15, 0, 1);

} // namespace

void build(const QList<quint8> &panels)
{
    ScriptedSite::reset();
    PointDataMapsConfiguration::instance()->addMapPage(NotRespondingPage);
    PointDataMapsConfiguration::instance()->clearPanel(NotRespondingPage, 255);
    const char *places[] = {"Reception", "Plant room", "East wing", "Car park", "Kitchen", "Library"};
    int place = 0;
    for (const quint8 panel : panels) {
        PanelRecord record;
        record.zoneLimit = 241;
        // The six places are used in turn, so a seventh panel is in "Reception" again; the panel
        // number keeps the names distinct.
        record.panelName1 = QStringLiteral("Panel %1 %2").arg(panel).arg(QString::fromLatin1(places[place++ % 6]));
        PanelConfiguration::instance()->setPanelRecord(panel, record);
    }
}

void addZonePoints(quint8 panel, const QList<quint8> &zones)
{
    // Points are numbered from 1 in each call, all on loop 1: zones 3, 3, 5 give points 1 and 2 in
    // zone 3 and point 3 in zone 5.
    quint8 point = 1;
    for (const quint8 zone : zones)
        ScriptedSite::addPoint(panel, ScriptedSite::loop(1), ScriptedSite::record(point++, zone));
}

void nameZone(quint8 panel, quint8 zone, const QString &name)
{
    // The key ends with the language current at this moment, so a test that switches language must
    // do so before naming zones.
    ScriptedSite::setValue(
        ZoneNamesBucket,
        QStringLiteral("%1|%2|%3").arg(panel).arg(zone).arg(TeskGlobalConfig::instance()->getCurrentLang()), name);
}

void addLogicalZone(quint8 panel, quint8 zone, quint16 logicalZone)
{
    ScriptedSite::setValue(SC_SyncPageIDS::eLogicalZoneConfiguration,
                           QStringLiteral("%1|%2|%3").arg(panel).arg(zone).arg(logicalZone), QStringLiteral("x"));
}

void setSilent(const QList<quint8> &panels)
{
    QBitArray bits(256);
    for (const quint8 panel : panels)
        bits.setBit(panel);
    PointDataMapsConfiguration::instance()->setChannelPoints(NotRespondingPage, 0, NetworkChannel, bits);
}

void tellSilentChanged()
{
    PointDataMapsConfiguration::instance()->notifyMapUpdated(NotRespondingPage);
}

void setNetworkPanels(const QList<quint8> &panels)
{
    // Indexed by panel number, so it reaches up to the highest one: panels 2 and 5 give six
    // states, with 1 at those two. An empty list is handled apart because max_element would then
    // return the end iterator.
    QVector<quint8> states(panels.isEmpty() ? 0 : *std::max_element(panels.cbegin(), panels.cend()) + 1, 0);
    for (const quint8 panel : panels)
        states[panel] = 1;
    PanelsFromLkNetConfiguration::instance()->setNodeStates(states);
}

void addLoops(quint8 panel, const QList<quint8> &loops)
{
    LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    // Holds bits 0 to 254, so loop numbers must stay below 255.
    QBitArray bits(255);
    for (const quint8 loop : loops) {
        bits.setBit(loop);
        LoopDriverRecord record;
        record.loopNumber = loop;
        record.driverType = 3;
        drivers->addLoopDriver(panel, record);
    }
    drivers->setPanelLoopBits(panel, bits);
}

} // namespace ListScreenSite
