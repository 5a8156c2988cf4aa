/*
 * Passes page and brand requests on to the page stack and the system state, and deletes a page the
 * stack refuses, so callers give up the page whatever the result.
 */
#include "app/EngineReportEnvironment.h"

#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/Page.h"

bool EngineReportEnvironment::push(Page *page)
{
    if (PageStack::instance()->push(page))
        return true;
    // After false the caller's pointer is no longer valid.
    delete page;
    return false;
}

bool EngineReportEnvironment::pushFor(const QWidget *owner, Page *page)
{
    if (PageStack::instance()->pushFor(owner, page))
        return true;
    // The refused page is deleted here too; the owner is left untouched.
    delete page;
    return false;
}

const QWidget *EngineReportEnvironment::pageUnder(const QWidget *page) const
{
    return PageStack::instance()->pageUnder(page);
}

bool EngineReportEnvironment::keeps(const QWidget *page) const
{
    return PageStack::instance()->keeps(page);
}

int EngineReportEnvironment::brand() const
{
    return SystemState::instance()->brand();
}
