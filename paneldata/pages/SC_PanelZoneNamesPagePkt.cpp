/*
 * Decodes the names of a run of zones and writes each to the bucket under panel, zone and
 * language. Part 0 first removes the panel's keys; later parts add to them.
 */
#include "paneldata/pages/SC_PanelZoneNamesPagePkt.h"

#include "core/TCTypes.h"

namespace {

constexpr int ZonesEnd = TC::cLastZone + 1;

} // namespace

SC_PanelZoneNamesPagePkt::SC_PanelZoneNamesPagePkt(const QSharedPointer<SC_PacketBuffer> &received, SyncClient *client)
    : sc_SyncPagePacket(received, client)
    , m_languages(buffer()->readUInt8())
    , m_firstZone(buffer()->readUInt8())
    , m_count(buffer()->readUInt8())
{
    // With a bad language count the names stay unread, and isAccepted refuses the page.
    if (isLanguageCount(m_languages))
        m_names = readLanguageTexts(m_count, m_languages);
}

bool SC_PanelZoneNamesPagePkt::isAccepted() const
{
    // First zone 230 with 11 names ends at 241 and passes; 12 names do not.
    return sc_SyncPagePacket::isAccepted() && isLanguageCount(m_languages) && m_firstZone <= TC::cLastZone
           && m_firstZone + m_count <= ZonesEnd;
}

void SC_PanelZoneNamesPagePkt::handlePacketData()
{
    if (partNumber() == 0)
        removePanelKeys();
    for (int i = 0; i < m_names.size(); ++i) {
        const QStringList &names = m_names.at(i);
        for (int language = 1; language <= names.size(); ++language) {
            // Panel 3, first zone 10, i = 2 and language 1 give the key "3|12|1".
            setBucketKey(QStringLiteral("%1|%2|%3").arg(panelNumber()).arg(m_firstZone + i).arg(language),
                         names.at(language - 1));
        }
    }
}

void SC_PanelZoneNamesPagePkt::serialise()
{
    buffer()->writeLength();
}
