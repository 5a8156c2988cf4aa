/*
 * Answers from the cache first, then from the panel held in m_texts, which loadPanel() fetches
 * from m_waiting or from its file. Changes go through holdPanel() into m_texts and drop the
 * changed keys from the cache, so the next pointText() reads the new names. m_unwritten says that
 * m_texts is newer than its file; therefore m_texts is replaced only after setHeldPanelAside(). A
 * single name is written at once, a whole part when the timer fires. Destruction writes nothing,
 * so flush() has to come before it.
 */
#include "core/PointTextCache.h"

#include "core/PanelPointStringsFile.h"
#include "core/TCTypes.h"

#include <QDateTime>
#include <QDebug>

#include <algorithm>

namespace {

constexpr int LastFirstPoint = 250;
constexpr int PointsInARun = 251;

bool isValidRun(const PanelPointNamesRecord &record)
{
    // First point 250 with 1 point sums to 251 and passes; with 2 points it sums to 252 and fails.
    return record.firstPoint <= LastFirstPoint && record.pointCount >= 1
           && record.firstPoint + record.pointCount <= PointsInARun;
}

} // namespace

quint32 PointTextCache::cacheKey(TC::panel_t panel, const ChannelAddress &channel, TC::point_t point)
{
    // Panel 2, channel bytes 0x13 and 0x05, point 7 give 0x02130507. forgetCachedPanel() relies on
    // the panel being the top byte.
    return quint32(panel) << 24 | quint32(channel.byte0()) << 16 | quint32(channel.byte1()) << 8 | point;
}

QString PointTextCache::pointText(TC::panel_t panel, const ChannelAddress &channel, TC::point_t point, int language)
{
    const quint32 key = cacheKey(panel, channel, point);
    const CachedTexts *cached = lookup(key);
    if (!cached) {
        // A point without a name is remembered as such too: a screen that
        // asks for it on every names part of a synchronisation must not
        // read its panel's file, and write the held panel's, each time.
        const PointTextEntry *entry = loadPanel(panel) ? m_texts.find(channel, point) : nullptr;
        // Both languages are cached together. insert() makes room before it adds, so the new key
        // is present and the second lookup() finds it.
        insert(key, entry ? entry->firstText : QString(), entry ? entry->secondText : QString());
        cached = lookup(key);
    }
    return language == TC::eFirstLanguage ? cached->firstText : cached->secondText;
}

void PointTextCache::updatePointText(TC::panel_t panel, const ChannelAddress &channel, TC::point_t point,
                                     const QString &text, int language)
{
    holdPanel(panel);
    PointTextEntry entry;
    // Starts from the held entry so that the name in the other language survives.
    if (const PointTextEntry *held = m_texts.find(channel, point))
        entry = *held;
    entry.channel = channel;
    entry.point = point;
    (language == TC::eFirstLanguage ? entry.firstText : entry.secondText) = text;
    m_texts.set(entry);
    // Writes the whole held set, including parts still waiting for the quiet time; the timer then
    // finds nothing left to do for this panel.
    writePanel();
    remove(cacheKey(panel, channel, point));
}

void PointTextCache::storePanelTexts(TC::panel_t panel, const QVector<PanelPointNamesRecord> &records)
{
    holdPanel(panel);
    PointTextEntry entry;
    for (const PanelPointNamesRecord &record : records) {
        if (!isValidRun(record)) {
            qWarning().nospace() << "PointTextCache::storePanelTexts"
                                 << " panel " << panel << ": points " << record.firstPoint << " and "
                                 << record.pointCount << " following leave the range; the rest of the part is dropped";
            // The runs merged before this one stay, and are still written after the loop.
            break;
        }
        entry.channel = ChannelAddress(record.channelByte0, record.channelByte1);
        for (int i = 0; i < record.pointCount; ++i) {
            entry.point = quint8(record.firstPoint + i);
            // value() gives an empty pair past the end, so a record with fewer texts than
            // pointCount blanks the names of its remaining points.
            const QPair<QString, QString> texts = record.texts.value(i);
            entry.firstText = texts.first;
            entry.secondText = texts.second;
            m_texts.set(entry);
            remove(cacheKey(panel, entry.channel, entry.point));
        }
    }
    writeWhenQuiet();
}

bool PointTextCache::loadPanel(TC::panel_t panel)
{
    if (panel == m_texts.loadedPanel())
        return true;
    const auto waiting = std::find_if(m_waiting.begin(), m_waiting.end(),
                                      [panel](const PanelPointStringsContainer &texts) {
                                          return texts.loadedPanel() == panel;
                                      });
    // Its file is older than the names that wait.
    if (waiting != m_waiting.end()) {
        // Taken out of the list before setHeldPanelAside(), which may write and remove the panels
        // waiting longest, this one among them.
        PanelPointStringsContainer texts = std::move(*waiting);
        m_waitingNames -= texts.size();
        m_waiting.erase(waiting);
        setHeldPanelAside();
        m_texts = std::move(texts);
        m_unwritten = true;
        return true;
    }
    // Read into a local set, so a missing or unreadable file leaves the held panel untouched. On
    // success setHeldPanelAside() has left m_unwritten false, as fits names that match their file.
    PanelPointStringsFile file(panel);
    PanelPointStringsContainer texts;
    if (!file.exists() || !file.readContainer(texts))
        return false;
    setHeldPanelAside();
    m_texts = std::move(texts);
    m_texts.setLoadedPanel(panel);
    return true;
}

void PointTextCache::holdPanel(TC::panel_t panel)
{
    if (loadPanel(panel))
        return;
    setHeldPanelAside();
    m_texts.clear();
    m_texts.setLoadedPanel(panel);
}

void PointTextCache::setHeldPanelAside()
{
    if (!m_unwritten)
        return;
    m_unwritten = false;
    m_waitingNames += m_texts.size();
    m_waiting.push_back(std::move(m_texts));
    // A moved-from container has no dependable content, so a fresh one takes its place.
    m_texts = PanelPointStringsContainer();
    // The limit is 262144 names: 262000 waiting plus 500 set aside make 262500, and writing an
    // oldest panel of 400 brings that to 262100, which ends the loop. The panel just set aside may
    // be written too.
    while (m_waitingNames > MaximumWaitingNames && !m_waiting.empty())
        writeOldestWaiting();
}

void PointTextCache::writeOldestWaiting()
{
    const PanelPointStringsContainer &texts = m_waiting.front();
    PanelPointStringsFile(texts.loadedPanel()).writeContainer(texts);
    // texts refers to the front element, so its size is taken before the pop.
    m_waitingNames -= texts.size();
    m_waiting.pop_front();
}

void PointTextCache::writePanel()
{
    m_unwritten = false;
    PanelPointStringsFile(m_texts.loadedPanel()).writeContainer(m_texts);
}

void PointTextCache::writeWhenQuiet()
{
    m_unwritten = true;
    if (!m_quietTimer) {
        m_quietTimer.reset(SC_Timer::create(nullptr));
        m_quietTimer->setSingleShot(true);
        QObject::connect(m_quietTimer.get(), &SC_Timer::timeout, m_quietTimer.get(), [this] { writeNextPanel(); });
    }
    m_quietTimer->start(QuietTimeMs);
}

// One file per turn of the event loop: what comes meanwhile, a fire, is not
// held up by every file of a synchronisation. A part that comes restarts
// the quiet time.
void PointTextCache::writeNextPanel()
{
    if (!m_waiting.empty())
        writeOldestWaiting();
    else if (m_unwritten)
        writePanel();
    // Two waiting panels and an unwritten held one take three turns. writeWhenQuiet() passes its
    // own time at each start, so the 0 does not last.
    if (!m_waiting.empty() || m_unwritten)
        m_quietTimer->start(0);
}

void PointTextCache::flush()
{
    if (m_quietTimer)
        m_quietTimer->stop();
    while (!m_waiting.empty())
        writeOldestWaiting();
    if (m_unwritten)
        writePanel();
}

void PointTextCache::clear()
{
    m_cache.clear();
    m_cacheByAge.clear();
}

void PointTextCache::clearPanel(TC::panel_t panel)
{
    PanelPointStringsFile(panel).removeFiles();
    // Unwritten names have to go along with the file, or the timer would write the deleted file
    // again.
    for (auto waiting = m_waiting.begin(); waiting != m_waiting.end();) {
        if (panel == TC::cAllPanels || waiting->loadedPanel() == panel) {
            m_waitingNames -= waiting->size();
            waiting = m_waiting.erase(waiting);
        } else {
            ++waiting;
        }
    }
    if (panel == m_texts.loadedPanel() || panel == TC::cAllPanels) {
        // Without NoPanel, loadPanel() would take the emptied set for this panel's names.
        m_texts.setLoadedPanel(PanelPointStringsContainer::NoPanel);
        m_texts.clear();
        m_unwritten = false;
    }
    if (m_quietTimer && !m_unwritten && m_waiting.empty())
        m_quietTimer->stop();
    if (panel == TC::cAllPanels)
        clear();
    else
        forgetCachedPanel(panel);
}

// The other panels' names stay cached: a panel's names page starts with its
// part 0, and a screen showing another panel's event must not read that
// panel's file again for it.
void PointTextCache::forgetCachedPanel(TC::panel_t panel)
{
    for (auto it = m_cacheByAge.begin(); it != m_cacheByAge.end();) {
        if (it->second >> 24 == panel) {
            m_cache.remove(it->second);
            it = m_cacheByAge.erase(it);
        } else {
            ++it;
        }
    }
}

// A full cache makes room by dropping the entry added last, so the names a
// screen asked for first stay.
void PointTextCache::insert(quint32 key, const QString &firstText, const QString &secondText)
{
    if (m_cache.contains(key))
        return;
    if (m_cache.size() >= MaximumCachedTexts && m_cacheByAge.size() > 1) {
        const auto newest = std::prev(m_cacheByAge.end());
        m_cache.remove(newest->second);
        m_cacheByAge.erase(newest);
    }
    // The counter keeps entries of the same millisecond apart; with equal ages emplace() would
    // skip the second, and its key could never be dropped for room.
    const std::pair<qint64, quint64> age{QDateTime::currentMSecsSinceEpoch(), m_insertions++};
    m_cache.insert(key, CachedTexts{age, firstText, secondText});
    m_cacheByAge.emplace(age, key);
}

// The pointer leads into m_cache and holds only until the cache next changes.
const PointTextCache::CachedTexts *PointTextCache::lookup(quint32 key) const
{
    const auto found = m_cache.constFind(key);
    return found == m_cache.constEnd() ? nullptr : &found.value();
}

void PointTextCache::remove(quint32 key)
{
    const auto found = m_cache.find(key);
    if (found == m_cache.end())
        return;
    // Goes first, because the age is read from the entry that the next line destroys.
    m_cacheByAge.erase(found->age);
    m_cache.erase(found);
}

void PointTextCache::setDefaultTexts(const QString &firstText, const QString &secondText)
{
    m_defaultText1 = firstText;
    m_defaultText2 = secondText;
}

// pointText() does not fall back to these; a caller that wants the default asks for it here.
QString PointTextCache::defaultText(int language) const
{
    return language == TC::eFirstLanguage ? m_defaultText1 : m_defaultText2;
}
