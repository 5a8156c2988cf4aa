/*
 * Answers the event-log roles from a stored copy of one event's fields. Numbers are returned as
 * they are, while texts are made on each request through the model, the address printer and the
 * static helpers of EventLogQueryModel. Nothing is cached, so the texts follow the settings in
 * force at that time.
 */
#include "pointmodels/ViewEventLogModelItem.h"

#include "core/PointIndividualAddress.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/model.h"

ViewEventLogModelItem::ViewEventLogModelItem(const Fields &fields)
    : m_fields(fields)
{
}

QVariant ViewEventLogModelItem::data(int role) const
{
    using R = EventLogQueryModel;
    const Fields &f = m_fields;
    // Read on every call, so a language change shows the next time a view asks.
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    switch (role) {
    case R::PanelNumberRole:
        return int(f.node);
    case R::ZoneNumberRole:
        return int(f.zone);
    case R::PointNumberRole:
        return int(f.pointNum);
    case R::PointCatRole:
        return int(f.pointCat);
    case R::ChannelAddrRole:
        return int(f.channelAddr);
    case R::ChannelRole:
        return int(f.channel);
    case R::SeqNoRole:
        return int(f.seqNo);
    case R::EventCodeRole:
        return int(f.eventCode);
    case R::ClientIdRole:
        return int(f.clientID);
    case R::DateTimeRole:
        return R::dateTimeText(f.timeAndDate);
    case R::ZoneTextRole:
        return R::zoneText(f.node, f.zone);
    case R::LocationRole:
        // pointCat goes between the channel and its address, the place where a channel number is
        // passed for other points.
        return model::instance()->pointName(f.node, f.channel, f.pointCat, f.channelAddr, f.pointNum, language);
    case R::DeviceRole:
        // An event without a device shows a dash instead of a description lookup.
        return f.deviceType == TC::cNoDeviceType ? QStringLiteral("-")
                                        : model::instance()->deviceDescription(f.deviceType, language);
    case R::AddressRole: {
        // The call is given local copies, so nothing it does to its arguments can reach the stored
        // event.
        quint8 node = f.node;
        quint8 channel = f.channel;
        quint8 pointCat = f.pointCat;
        quint8 channelAddr = f.channelAddr;
        quint8 pointNum = f.pointNum;
        // The long run of plain flags is told apart by position alone, so check the declaration
        // before moving or adding one.
        return PrintableAddress::instance()->addressText(
            node, channel, pointCat, channelAddr, pointNum, f.zone, false, PrintableAddress::FollowSetting,
            PrintableAddress::FollowSetting, false, TC::cNoLogicalPoint, false, false, -1, false);
    }
    case R::EventTextRole:
        return model::instance()->eventName(f.eventCode, language);
    case R::InformationRole:
        return R::informationText(f.informationProvided, f.node, f.infoTextID);
    case R::IndividualAddressRole:
        // The order here differs from the name lookup above: the channel address comes before
        // pointCat.
        return QVariant::fromValue(PointIndividualAddress(f.channel, f.channelAddr, f.pointCat, f.pointNum));
    case R::AcceptStatusRole:
        return R::acceptStatusText(f.acceptStatus);
    case R::PanelTextRole:
        return PrintableAddress::instance()->panelNumberAndName(f.node);
    default:
        // Other roles fall back to whatever has been stored in the standard item.
        return QStandardItem::data(role);
    }
}
