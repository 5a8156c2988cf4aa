#pragma once

#include "ScriptedSite.h"
#include "core/DateTime.h"
#include "link/PointValueDetails.h"
#include "link/SimplePointInfo.h"
#include "link/SyncClient.h"
#include "paneldata/DeviceTypeAttributeRecord.h"
#include "pointmodels/PointValueFetcher.h"

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// A panel of dated devices for the device-date and sounder tests, a panel
// clock standing still, and the controller's point information replies.
namespace DeviceDatesSite {

constexpr quint8 Panel = 3;
constexpr quint8 CoType = 70;
constexpr quint8 SounderType = 40;
constexpr quint8 PlainType = 5;
// What the lists take: a dated device, and a sounder.
constexpr quint8 DatedAttribute = 0x02;
constexpr quint8 SounderAttribute = 0x40;

inline qint64 &now()
{
    static qint64 seconds = 0;
    return seconds;
}

// The panel clock at the given UTC time.
inline void setNow(const QDateTime &utc)
{
    now() = utc.toSecsSinceEpoch();
    DateTime::setClock([] { return now(); });
    DateTime::resetOffset();
}

// Panel seconds of a UTC time.
inline quint32 panelSeconds(const QDateTime &utc)
{
    return quint32(utc.toSecsSinceEpoch() - DateTime::PanelEpoch);
}

inline quint32 panelSecondsFromNow(qint64 seconds)
{
    return quint32(now() + seconds - DateTime::PanelEpoch);
}

inline void describeTypes()
{
    deviceTypeAttributes().clear();
    deviceTypeAttributes().insert(CoType, DeviceTypeAttributeRecord{0, 0, {0x0001, 0x0100}});
    deviceTypeAttributes().insert(PlainType, DeviceTypeAttributeRecord{0, 0, {0x0001}});
    deviceTypeAttributes().insert(SounderType, DeviceTypeAttributeRecord{0, 0, {0x0040}});
}

inline SimplePointInfo loopPoint(quint8 loop, quint8 point)
{
    return SimplePointInfo{Panel, 12, 0, loop, point};
}

inline void addDevice(quint8 loop, quint8 point, quint8 type, quint8 attributes = DatedAttribute)
{
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(loop), ScriptedSite::record(point, 1, type, attributes, 0x01));
}

inline PointValueDetails values(quint8 type, quint32 expiry, quint32 made = 0, quint8 rsmStatus = 0)
{
    PointValueDetails v;
    v.configuredDeviceType = type;
    v.deviceDate = expiry;
    v.value13 = made;
    v.setByte(PointValueDetails::RsmTestStatusByte, rsmStatus);
    return v;
}

inline void reply(const SimplePointInfo &point, const PointValueDetails &v)
{
    emit SyncClient::instance()->PointInformationValues(point, v, 0);
}

// A screen's four lists over one fetcher, each watched by a model tester
// unless told otherwise; make builds the list of a kind over the fetcher.
template <typename Model> struct FourLists
{
    using Make = std::function<Model *(PointValueFetcher *fetcher, int kind)>;

    explicit FourLists(const Make &make, bool testers = true)
    {
        for (int kind = 0; kind < 4; ++kind) {
            models.emplace_back(make(&fetcher, kind));
            if (testers)
                this->testers.emplace_back(std::make_unique<QAbstractItemModelTester>(
                    models.back().get(), QAbstractItemModelTester::FailureReportingMode::QtTest));
        }
    }

    Model &list(int kind) { return *models.at(size_t(kind)); }

    // Each list's rows as the texts rowText gives.
    QStringList shown(const std::function<QString(const QModelIndex &)> &rowText) const
    {
        QStringList lists;
        for (const auto &model : models) {
            QStringList rows;
            for (int row = 0; row < model->rowCount(); ++row)
                rows << rowText(model->index(row, 0));
            lists << rows.join(QLatin1Char(' '));
        }
        return lists;
    }

    PointValueFetcher fetcher;
    std::vector<std::unique_ptr<Model>> models;
    std::vector<std::unique_ptr<QAbstractItemModelTester>> testers;
};

} // namespace DeviceDatesSite
