/*
 * Keeps rows of sounders in step with the values the fetcher reports. build() runs a facade that
 * feeds the accepted points to addPoint(), and refreshDataAsync() hands the listed sounders to the
 * paced walk. An updatedPointValue signal goes first to addDevice(), which adds, replaces or drops
 * a row, and then to requestNextPoint(). m_sounders, m_rowOf and the model's rows must agree by
 * index, so append() and drop() change all three together.
 */
#include "pointmodels/AutoTestSoundersModel.h"

#include "core/SimplePointFilter.h"
#include "pointmodels/DevAttrCfgFilter.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PacedPointWalk.h"
#include "pointmodels/PointValueFetcher.h"
#include "pointmodels/RealPointFilter.h"

namespace {

using R = DeviceDatesViewItem;
using Filter = QSharedPointer<SimplePointFilter>;

constexpr quint8 SounderAttribute = 64;

} // namespace

AutoTestSoundersModel::AutoTestSoundersModel(int type, PointValueFetcher *fetcher, QObject *parent)
    : CountModel(parent)
    , m_type(type)
    , m_fetcher(fetcher)
    , m_walk(new PacedPointWalk(fetcher, this))
{
    // Each answer is sorted in before the walk moves on.
    if (m_fetcher) {
        connect(m_fetcher, &PointValueFetcher::updatedPointValue, this, &AutoTestSoundersModel::addDevice);
        // Qt calls slots in the order they were connected, so this connection has to stay after
        // the one to addDevice().
        connect(m_fetcher, &PointValueFetcher::updatedPointValue, this, &AutoTestSoundersModel::requestNextPoint);
    }
    connect(m_walk, &PacedPointWalk::finished, this, &AutoTestSoundersModel::refreshComplete);
    // The columns a report takes by default.
    setItemRoleNames({{R::ZoneTextRole, QByteArray()},
                      {R::NameRole, QByteArray()},
                      {R::DeviceRole, QByteArray()},
                      {R::AddressRole, QByteArray()},
                      {R::ManufactureDateRole, QByteArray()},
                      {R::RsmLastTestDateRole, QByteArray()},
                      {R::RsmTestStatusRole, QByteArray()}});
}

AutoTestSoundersModel::~AutoTestSoundersModel() = default;

void AutoTestSoundersModel::clearModel()
{
    // The side lists must go together with the rows: a sounder left in m_rowOf would count as
    // listed, and addPoint() would skip it in the next build.
    m_sounders.clear();
    m_rowOf.clear();
    CountModel::clearModel();
}

void AutoTestSoundersModel::build(quint8 panel)
{
    // A running walk still works through the old sounders, so it ends before the list is rebuilt.
    m_walk->stop();
    ModelFacade facade(this, SimplePointFilter::chainOf({Filter(new RealPointFilter),
                                                         Filter(new DevAttrCfgFilter(SounderAttribute))}),
                       panel);
    facade.run();
}

void AutoTestSoundersModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    const SimplePointInfo point{panel, channel->kind(), channel->number(), channel->address(), record->pointNumber};
    if (!m_rowOf.contains(point))
        append(point);
}

bool AutoTestSoundersModel::isWalking() const
{
    return m_walk->isWalking();
}

int AutoTestSoundersModel::walkIndex() const
{
    return m_walk->index();
}

void AutoTestSoundersModel::refreshDataAsync()
{
    m_walk->start(m_sounders);
}

void AutoTestSoundersModel::requestNextPoint()
{
    m_walk->next();
}

bool AutoTestSoundersModel::belongs(quint8 rsmTestStatus) const
{
    // A status that is none of the three known ones shows up in the all-sounders list alone, and
    // an unknown list type takes nothing.
    switch (m_type) {
    case AllSounders:
        return true;
    case Passed:
        return rsmTestStatus == R::RsmPassed;
    case Untested:
        return rsmTestStatus == R::RsmUntested;
    case Failed:
        return rsmTestStatus == R::RsmFailed;
    default:
        return false;
    }
}

void AutoTestSoundersModel::append(const SimplePointInfo &point)
{
    // The size before the append is the row the new sounder gets.
    m_rowOf.insert(point, m_sounders.size());
    m_sounders.append(point);
    appendRows({new DeviceDatesViewItem(point, m_fetcher, true)});
}

void AutoTestSoundersModel::drop(int row)
{
    removeRow(row);
    // The key is read from m_sounders, so this has to come before the entry is removed there. The
    // sounders behind it then move up one: dropping row 1 of A, B, C, D leaves C at 1 and D at 2.
    m_rowOf.remove(m_sounders.at(row));
    m_sounders.remove(row);
    for (int later = row; later < m_sounders.size(); ++later)
        m_rowOf[m_sounders.at(later)] = later;
}

void AutoTestSoundersModel::addDevice(SimplePointInfo point)
{
    PointValueDetails values;
    // Without values the list stays as it is and no count is reported.
    if (!m_fetcher || !m_fetcher->getPointValues(point, values))
        return;
    const bool wanted = belongs(values.rsmTestStatus());
    const auto listed = m_rowOf.constFind(point);
    if (listed == m_rowOf.constEnd()) {
        if (!wanted)
            return;
        append(point);
    } else if (wanted) {
        // In place: the card in view stays where it is.
        setItem(*listed, 0, new DeviceDatesViewItem(point, m_fetcher, true));
    } else {
        drop(*listed);
    }
    emit countUpdated();
}
