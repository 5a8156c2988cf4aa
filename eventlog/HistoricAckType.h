#pragma once

#include <QtGlobal>

namespace EventLog {

// The event-log acknowledgements the controller sends a historic client,
// each the answer to a step of the synchroniser's run.
enum HistoricAckType : quint8 {
    // The client id field holds the new client's id.
    RegistrationAccepted = 0,
    DeRegistrationConfirmed = 2,
    // The controller has sent its whole log, or ends the transfer early.
    TransferEnded = 4,
    TransferComplete = 12,
};

} // namespace EventLog
