/*
 * Joins the client's supervision requests to a single-shot timer: a request stores an answer and
 * restarts the wait, and the timeout hands the stored answer to the client for sending.
 */
#include "link/Supervisor.h"

#include "core/SC_Timer.h"
#include "link/SyncClient.h"
#include "link/packets/SC_SupervisionPacket.h"

Supervisor::Supervisor(QObject *parent)
    : QObject(parent)
    , m_responseTimer(SC_Timer::create(this))
{
    m_responseTimer->setSingleShot(true);
    connect(SyncClient::instance(), &SyncClient::SupervisionRequest, this, &Supervisor::SupervisionRequest);
    connect(m_responseTimer, &SC_Timer::timeout, this, &Supervisor::ResponseTimeout);
}

// Defined here, where SC_SupervisionPacket is a complete type, which the unique_ptr needs to
// delete it.
Supervisor::~Supervisor() = default;

void Supervisor::SupervisionRequest(SC_TESKSupportPacket *request)
{
    m_responseTimer->start(ResponseDelayMs);
    // Assigning destroys an answer still waiting, so the latest request is the one answered.
    m_answer = std::make_unique<SC_SupervisionPacket>(*request, SyncClient::instance());
}

// An answer goes out once: its bytes are final once it is serialised.
void Supervisor::ResponseTimeout()
{
    if (!m_answer)
        return;
    SyncClient::instance()->sendSupervisionReply(m_answer.get());
    m_answer.reset();
}
