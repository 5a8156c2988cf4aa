/*
 * Fills a model with one full walk and afterwards patches only the rows of a channel that changed.
 * The walk's recorder notes the accepted records in blocks, one per run of a channel, so rebuild()
 * leaves a picture of the rows by position. pointChanged() filters the channel's present records
 * again, finds its block, and sums the blocks before it to get the first row. The model is then
 * patched from the difference between old and new records, and the block is updated last so that
 * it matches the model for the next change.
 */
#include "pointmodels/PointListUpdater.h"

#include "core/PointCoreConfiguration.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/ModelFacade.h"

#include <algorithm>

namespace {

int channelIndexOf(TC::panel_t panel, const ChannelAddress &key)
{
    const QVector<ChannelPoints> &channels = PointCoreConfiguration::instance()->channels(panel);
    const auto found = std::find_if(channels.cbegin(), channels.cend(),
                                    [&key](const ChannelPoints &entry) { return entry.key == key; });
    // The position in the panel's channel list, not a channel number; -1 when the panel has no
    // such channel.
    return found == channels.cend() ? -1 : int(found - channels.cbegin());
}

} // namespace

// The full walk of a build, noting which channel each accepted row came from.
class BlockRecorder final : public ModelFacade
{
public:
    BlockRecorder(CountModel *model, const QSharedPointer<SimplePointFilter> &head, TC::panel_t panel,
                  QVector<PointListUpdater::Block> *blocks)
        : ModelFacade(model, head, panel)
        , m_blocks(blocks)
    {
    }

    void visit(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record) override
    {
        if (!chainAccepts(panel, channel, record))
            return;
        // The emptiness test covers the first accepted record, when the remembered panel and
        // channel are still defaults that a real channel could equal.
        if (m_blocks->isEmpty() || panel != m_panel || *channel != m_channel) {
            m_panel = panel;
            m_channel = *channel;
            m_blocks->append({panel, channelIndexOf(panel, *channel), {}});
        }
        m_blocks->last().records.append(*record);
        m_model->addPoint(panel, channel, record);
    }

private:
    QVector<PointListUpdater::Block> *m_blocks;
    TC::panel_t m_panel = 0;
    ChannelAddress m_channel;
};

PointListUpdater::PointListUpdater(CountModel *model, const QSharedPointer<SimplePointFilter> &head, TC::panel_t panel)
    : m_model(model)
    , m_head(head)
    , m_panel(panel)
{
}

void PointListUpdater::rebuild()
{
    m_blocks.clear();
    BlockRecorder recorder(m_model, m_head, m_panel, &m_blocks);
    m_firstPanel = recorder.firstPanel();
    m_lastPanel = recorder.lastPanel();
    recorder.run();
}

void PointListUpdater::pointChanged(TC::panel_t panel, const ChannelAddress &channel, quint8 point)
{
    // Before the first rebuild the range is 1 to 0, which no panel number fits.
    if (!m_model || !m_head || panel < m_firstPanel || panel > m_lastPanel)
        return;
    const int channelIndex = channelIndexOf(panel, channel);
    if (channelIndex < 0)
        return;
    QVector<PointAddressKey> fresh;
    for (const PointAddressKey &record : PointCoreConfiguration::instance()->channels(panel).at(channelIndex).records) {
        if (m_head->acceptsAll(panel, &channel, &record))
            fresh.append(record);
    }
    // The binary search needs the blocks sorted by panel, then channel index. The walk appends
    // them in that order, and inserting at the place found keeps it.
    const auto block = std::lower_bound(m_blocks.begin(), m_blocks.end(), qMakePair(panel, channelIndex),
                                        [](const Block &entry, const QPair<TC::panel_t, int> &key) {
                                            return qMakePair(entry.panel, entry.channelIndex) < key;
                                        });
    const bool known = block != m_blocks.end() && block->panel == panel && block->channelIndex == channelIndex;
    int firstRow = 0;
    for (auto before = m_blocks.cbegin(); before != block; ++before)
        firstRow += before->records.size();
    patchRows(firstRow, known ? block->records : QVector<PointAddressKey>(), fresh, panel, channel, point);
    if (known && fresh.isEmpty())
        m_blocks.erase(block);
    else if (known)
        block->records = fresh;
    else if (!fresh.isEmpty())
        m_blocks.insert(block, {panel, channelIndex, fresh});
}

void PointListUpdater::placeRow(int row, bool replace, TC::panel_t panel, const ChannelAddress &channel,
                                const PointAddressKey &record)
{
    // The placement is meant for this one addPoint() and goes back to -1, as the full walk adds
    // its rows without setting any.
    m_model->setRowPlacement(row, replace);
    m_model->addPoint(panel, &channel, &record);
    m_model->setRowPlacement(-1, false);
}

void PointListUpdater::patchRows(int firstRow, const QVector<PointAddressKey> &old,
                                 const QVector<PointAddressKey> &fresh, TC::panel_t panel,
                                 const ChannelAddress &channel, quint8 point)
{
    // Rows equal at both ends stay; the differing middle is rewritten in
    // place as far as both have rows, and the rest removed or inserted.
    const int shorter = qMin(old.size(), fresh.size());
    int head = 0;
    while (head < shorter && old.at(head) == fresh.at(head))
        ++head;
    int tail = 0;
    // The tail stops short of the head so that no row counts twice: old A A against new A gives
    // head 1 and tail 0, hence one row to remove.
    while (tail < shorter - head && old.at(old.size() - 1 - tail) == fresh.at(fresh.size() - 1 - tail))
        ++tail;
    const int oldMiddle = old.size() - head - tail;
    const int freshMiddle = fresh.size() - head - tail;
    const int rewritten = qMin(oldMiddle, freshMiddle);
    for (int i = 0; i < rewritten; ++i)
        placeRow(firstRow + head + i, true, panel, channel, fresh.at(head + i));
    // Old A B C D against new A C D gives head 1 and tail 2, so nothing is rewritten and one row
    // goes at firstRow + 1.
    if (oldMiddle > freshMiddle)
        m_model->removeRows(firstRow + head + rewritten, oldMiddle - freshMiddle);
    for (int i = rewritten; i < freshMiddle; ++i)
        placeRow(firstRow + head + i, false, panel, channel, fresh.at(head + i));
    // A kept row of the changed point may show something else now.
    for (int i = 0; i < fresh.size(); ++i) {
        const bool kept = i < head || i >= fresh.size() - tail;
        if (kept && fresh.at(i).pointNumber == point)
            placeRow(firstRow + i, true, panel, channel, fresh.at(i));
    }
}
