#pragma once

#include "app/PageHeaderSource.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30002.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90001A.h"

// The page stack of a test that runs the link in its own process, as the
// engine's start-up leaves it: the engine state follows the link, the event
// log stands, the home screen comes from the factory, and the start page
// is shown until the test asks for the home screen.
inline void showHomeScreenStack()
{
    SystemState::instance()->watchEthernetLink(SyncClient::instance());
    PageHeaderSource::install(nullptr);
    EL_EventLogDBbase::instance();
    PageStack *stack = PageStack::instance();
    stack->setHomeScreenFactory(
        [](int accessLevel, int userLevel) -> Page * { return new AUK_30002(accessLevel, userLevel); });
    stack->push(new AUK_90001A);
    stack->resize(640, 480);
    stack->show();
}
