/*
 * Asks the panel to poll one device and turns the status of each matching reply into a translated
 * progress text. No reply ends the task: it goes on until cancel() sends the stop request.
 */
#include "screens/commissioning/PollingExecutor.h"

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"

#include <array>

namespace {

// Indexed by the reply status, so the order must follow that enum. The macro only marks the keys
// for translation; tr() looks them up when a reply arrives.
constexpr std::array<const char *, 6> ReplyTexts{{
    QT_TRANSLATE_NOOP("PollingExecutor", "_SINGLE_POINT_REPLY_SUCCESS_INFOMSG"),
    QT_TRANSLATE_NOOP("PollingExecutor", "_SINGLE_POINT_REPLY_NO_SUCCESS_INFOMSG"),
    QT_TRANSLATE_NOOP("PollingExecutor", "_SINGLE_POINT_REPLY_BUSY_INFOMSG"),
    QT_TRANSLATE_NOOP("PollingExecutor", "_SINGLE_POINT_REPLY_NOT_SUPPORTED_INFOMSG"),
    QT_TRANSLATE_NOOP("PollingExecutor", "_SINGLE_POINT_REPLY_LOOP_NOT_CONFIGURED_INFOMSG"),
    QT_TRANSLATE_NOOP("PollingExecutor", "_SINGLE_POINT_REPLY_POINT_NOT_CONFIGURED_INFOMSG"),
}};

sc_LkPointManagerServices *pointManager()
{
    return SyncClient::instance()->getPointManagerServices();
}

} // namespace

PollingExecutor::PollingExecutor(const std::array<quint8, 4> &address, quint8 point, QObject *parent)
    : TaskExecutor(parent)
    , m_address(address)
    , m_point(point)
{
}

void PollingExecutor::execute()
{
    TaskExecutor::execute();
    // Connected before the request is sent, so that a quick reply is not missed.
    connect(pointManager(), &sc_LkPointManagerServices::singlePollReplyReceived, this,
            &PollingExecutor::onSinglePollReplyReception);
    pointManager()->sendSinglePollRequest(StartPolling, panel(), channelAddress(), m_point, true);
}

bool PollingExecutor::isCancelable() const
{
    return true;
}

void PollingExecutor::cancel()
{
    // The stop request names the panel and loop but passes 0 as the device address. It goes out
    // before the base class cancels the task.
    pointManager()->sendSinglePollRequest(StopPolling, panel(), channelAddress(), 0, false);
    TaskExecutor::cancel();
}

void PollingExecutor::onSinglePollReplyReception(SC_PointManagerSinglePollReplyPkt::SinglePollReplyType,
                                                 LkSpeak::PointManagerServices::SinglePollReplyCommandStatus status,
                                                 TC::panel_t panel, TC::channelAddress_t channelAddress)
{
    // Replies for other panels or loops are dropped. The reply carries no device address, so the
    // loop is the closest match possible.
    if (panel != this->panel() || channelAddress != this->channelAddress())
        return;
    // The negative test must come before the cast, which would turn -1 into a huge index. Status 2
    // gives the busy text, while 6 is past the end and shows nothing.
    if (status < 0 || size_t(status) >= ReplyTexts.size())
        return;
    emit progressUpdated(tr(ReplyTexts[size_t(status)]));
}
