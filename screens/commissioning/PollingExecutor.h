#pragma once

#include "core/TCTypes.h"
#include "link/PointManagerServices.h"
#include "link/packets/SC_PointManagerSinglePollReplyPkt.h"
#include "screens/commissioning/TaskExecutor.h"

#include <array>

// Has the panel poll one device over and over and reports each answer for
// that device's loop as a text. It runs until canceled, which asks the
// panel to stop.
class PollingExecutor final : public TaskExecutor
{
    Q_OBJECT

public:
    // Point-manager sub-codes: start and stop a poll.
    static constexpr int StartPolling = 3;
    static constexpr int StopPolling = 5;

    // The address as the points selector gives it: panel, channel kind,
    // channel number, channel address; then the device address.
    PollingExecutor(const std::array<quint8, 4> &address, quint8 point, QObject *parent = nullptr);

    void execute() override;
    bool isCancelable() const override;

    quint8 panel() const { return m_address[0]; }
    quint8 channelAddress() const { return m_address[3]; }
    quint8 point() const { return m_point; }

public slots:
    void cancel() override;
    void onSinglePollReplyReception(SC_PointManagerSinglePollReplyPkt::SinglePollReplyType type,
                                    LkSpeak::PointManagerServices::SinglePollReplyCommandStatus status,
                                    TC::panel_t panel, TC::channelAddress_t channelAddress);

private:
    const std::array<quint8, 4> m_address;
    const quint8 m_point;
};
