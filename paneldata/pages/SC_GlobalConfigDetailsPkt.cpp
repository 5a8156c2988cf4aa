/*
 * Reads the panel-wide settings and spreads them over bucket keys, PanelConfiguration and
 * PointTextCache. The display flags and node bytes are always read; what follows is optional and
 * depends on a valid language count for the unit texts. The constructor stops at the first missing
 * piece and leaves the member defaults in place, and handlePacketData() applies the same language
 * test before it uses the later fields.
 */
#include "paneldata/pages/SC_GlobalConfigDetailsPkt.h"

#include "core/BucketKeys.h"
#include "core/PanelConfiguration.h"
#include "core/PointTextCache.h"

#include <utility>

namespace {

constexpr quint16 LoopDisplayFormat = 0x03;
constexpr quint16 RestrictedLogOn = 0x08;
constexpr quint16 FaultSignallingIncluded = 0x40;

// The node bytes in body order.
constexpr std::array<const char *, 4> NodeKeys{BucketKeys::tmplateID, BucketKeys::timeKeeprNodeID,
                                               BucketKeys::suprvisrNodeID, BucketKeys::mstrNodeID};

// Each feature is stored as its masked bit: 0 or the bit's weight.
constexpr std::array<std::pair<const char *, quint16>, 7> FeatureKeys{{
    {BucketKeys::mnlTxtRtrlSpt, 0x01},
    {BucketKeys::en54part13Spt, 0x02},
    {BucketKeys::sndrRsmFltEnbld, 0x04},
    {BucketKeys::mnlCfgSupLk6, 0x08},
    {BucketKeys::OtptSelfTstSpt, 0x10},
    {BucketKeys::ipLstPassTstDateSpt, 0x20},
    {BucketKeys::multiToneEnabled, 0x40},
}};

} // namespace

SC_GlobalConfigDetailsPkt::SC_GlobalConfigDetailsPkt(const QSharedPointer<SC_PacketBuffer> &received,
                                                     SyncClient *client)
    : sc_SyncPagePacket(received, client)
{
    SC_PacketBuffer &in = *buffer();
    m_displayFlags = in.readUInt16();
    for (quint8 &node : m_nodes)
        node = in.readUInt8();
    // A part that ends after the node bytes leaves m_unitLanguages at 0, which later marks the
    // unit texts and all that follows as not to be applied.
    if (!hasOptionalField())
        return;
    m_unitLanguages = in.readUInt8();
    if (!hasUnitLanguages())
        return;
    readUnits();
    readTrailingFields();
}

void SC_GlobalConfigDetailsPkt::readUnits()
{
    SC_PacketBuffer &in = *buffer();
    const int count = in.readUInt8();
    // The extra hasOptionalField() test lets the list end with the part's bytes, even when the
    // count asks for more units.
    for (int i = 0; i < count && hasOptionalField() && !in.isBad(); ++i) {
        Unit unit;
        for (int language = 1; language <= m_unitLanguages; ++language) {
            const quint8 id = in.readUInt8();
            // With two languages an id precedes each text. Both must be read to stay in step, but
            // only the first names the unit.
            if (language == 1)
                unit.id = id;
            unit.texts << readPageText(language);
        }
        m_units << unit;
    }
}

// The fields have no tags, so they are told apart by order alone: one can be left out only if all
// after it are left out too.
void SC_GlobalConfigDetailsPkt::readTrailingFields()
{
    SC_PacketBuffer &in = *buffer();
    if (hasOptionalField())
        m_features = in.readUInt16();
    if (hasOptionalField()) {
        const quint8 bits = in.readUInt8();
        m_panelOptions = in.readBitArray(0, bits);
    }
    if (hasOptionalField()) {
        m_defaultText1 = readPageText(1);
        m_defaultText2 = readPageText(2);
    }
}

void SC_GlobalConfigDetailsPkt::handlePacketData()
{
    // Flags 0x4B give format 3, restricted log-on 1 and fault signalling 64: the first and last
    // keep their masked value, while the middle one is reduced to 0 or 1.
    setBucketNumber(QLatin1String(BucketKeys::loopDspFmt), m_displayFlags & LoopDisplayFormat, false);
    setBucketNumber(QLatin1String(BucketKeys::retrctLgin), (m_displayFlags & RestrictedLogOn) ? 1 : 0, false);
    setBucketNumber(QLatin1String(BucketKeys::inclFltSgnlng), m_displayFlags & FaultSignallingIncluded, false);
    for (std::size_t i = 0; i < NodeKeys.size(); ++i)
        setBucketNumber(QLatin1String(NodeKeys[i]), m_nodes[i], false);
    // Without this return, a short page would overwrite the features, options and default texts
    // with the member defaults.
    if (!hasUnitLanguages())
        return;
    for (const Unit &unit : qAsConst(m_units)) {
        for (int language = 1; language <= unit.texts.size(); ++language)
            setBucketKey(BucketKeys::measureUnitKey(unit.id, uint(language)), unit.texts.at(language - 1));
    }
    // When the feature word was absent, m_features is still 255, so each of the seven features is
    // stored as set, for example 4 for mask 0x04.
    for (const auto &[key, bit] : FeatureKeys)
        setBucketNumber(QLatin1String(key), m_features & bit, false);
    PanelConfiguration::instance()->setPanelOptions(m_panelOptions);
    PointTextCache::instance()->setDefaultTexts(m_defaultText1, m_defaultText2);
}

void SC_GlobalConfigDetailsPkt::serialise()
{
    buffer()->writeLength();
}
