#include "pointmodels/DeviceDatesModel.h"

#include "pointmodels/DeviceDates.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/ModelFacade.h"
#include "pointmodels/PacedPointWalk.h"
#include "pointmodels/PointValueFetcher.h"

namespace {

using R = DeviceDatesViewItem;

} // namespace

DeviceDatesModel::DeviceDatesModel(PointValueFetcher *fetcher, int listKind, QObject *parent)
    : CountModel(parent)
    , m_fetcher(fetcher)
    , m_listKind(listKind)
    , m_scan(new PacedPointWalk(fetcher, this))
{
    // Each answer is taken in before the scan moves on.
    if (m_fetcher) {
        connect(m_fetcher, &PointValueFetcher::updatedPointValue, this, &DeviceDatesModel::addDevice);
        connect(m_fetcher, &PointValueFetcher::updatedPointValue, this, &DeviceDatesModel::requestNextPoint);
    }
    connect(m_scan, &PacedPointWalk::finished, this, &DeviceDatesModel::refreshComplete);
    // The columns a report takes by default.
    setItemRoleNames({{R::ZoneTextRole, QByteArray()},
                      {R::AddressRole, QByteArray()},
                      {R::NameRole, QByteArray()},
                      {R::DeviceRole, QByteArray()},
                      {R::ActionRole, QByteArray()},
                      {R::ManufactureDateRole, QByteArray()},
                      {R::ExpiryDateRole, QByteArray()},
                      {R::InformationRole, QByteArray()}});
}

DeviceDatesModel::~DeviceDatesModel() = default;

void DeviceDatesModel::clearModel()
{
    m_devices.clear();
    m_rowOf.clear();
    CountModel::clearModel();
}

void DeviceDatesModel::fillAllDevices(quint8 panel)
{
    fill(panel, allDevicesFilterChain());
}

void DeviceDatesModel::fillCoDevices(quint8 panel)
{
    fill(panel, coDevicesFilterChain());
}

void DeviceDatesModel::fill(quint8 panel, const QSharedPointer<SimplePointFilter> &chain)
{
    // A fill during a scan starts the list afresh: the scan's places are gone.
    m_scan->stop();
    ModelFacade facade(this, chain, panel);
    facade.run();
    // One column, so the rows put in for the listed devices hold items.
    setColumnCount(1);
}

void DeviceDatesModel::addPoint(TC::panel_t panel, const ChannelAddress *channel, const PointAddressKey *record)
{
    listDevice({panel, channel->kind(), channel->number(), channel->address(), record->pointNumber});
}

void DeviceDatesModel::listDevice(const SimplePointInfo &point)
{
    if (m_rowOf.contains(point))
        return;
    m_rowOf.insert(point, m_devices.size());
    m_devices.append(point);
}

int DeviceDatesModel::listedCount() const
{
    return m_listKind == AllDevices || m_listKind == CoDevices ? m_devices.size() : 0;
}

int DeviceDatesModel::gatheredClass() const
{
    switch (m_listKind) {
    case AgeingDevices:
        return DeviceDates::Ageing;
    case ExpiredDevices:
        return DeviceDates::Expired;
    default:
        return -1;
    }
}

bool DeviceDatesModel::isScanning() const
{
    return m_scan->isWalking();
}

int DeviceDatesModel::scanIndex() const
{
    return m_scan->index();
}

void DeviceDatesModel::startRefresh()
{
    // The other lists take their part from the answers the scan brings.
    if (m_listKind == AllDevices)
        m_scan->start(m_devices);
}

void DeviceDatesModel::requestNextPoint()
{
    m_scan->next();
}

void DeviceDatesModel::addDevice(SimplePointInfo info)
{
    PointValueDetails values;
    if (!m_fetcher || !m_fetcher->getPointValues(info, values))
        return;
    const auto listed = m_rowOf.constFind(info);
    if (listed != m_rowOf.constEnd()) {
        // Replaced in place: views keep their position and selection.
        setItem(*listed, 0, new DeviceDatesViewItem(info, m_fetcher, true));
        emit countUpdated();
        return;
    }
    const int gathered = gatheredClass();
    if (gathered < 0 || !deviceTypeHasAttribute(values.deviceType(), DeviceDates::CoAttribute)
        || values.expiryDate() == 0)
        return;
    // A device without a point number has no card: it is not listed either,
    // so the list's places stay the rows' places.
    if (info.point == 0 || classifyExpiryDate(values.expiryDate()) != gathered)
        return;
    listDevice(info);
    appendRows({new DeviceDatesViewItem(info, m_fetcher, true)});
    emit countUpdated();
}
