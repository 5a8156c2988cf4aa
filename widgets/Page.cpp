/*
 * Supplies the defaults a page has unless its class overrides them: no summary, no popup, no work
 * in hand, and an access level kept in a member.
 */
#include "widgets/Page.h"

bool Page::s_rightToLeft = false;

Page::Page(QWidget *parent)
    : QWidget(parent)
{
}

int Page::requiredAccessLevel() const
{
    return m_requiredAccessLevel;
}

void Page::setRequiredAccessLevel(int level)
{
    m_requiredAccessLevel = level;
}

bool Page::isSummaryPage() const
{
    return false;
}

bool Page::isPopup() const
{
    return false;
}

bool Page::hasWorkInHand() const
{
    return false;
}

bool Page::isRightToLeft()
{
    return s_rightToLeft;
}

// One flag serves all pages; setting it notifies nobody, so pages already built must be updated by
// the caller.
void Page::setRightToLeft(bool rightToLeft)
{
    s_rightToLeft = rightToLeft;
}

TESKEnumHolder::AccessLevelTESK Page::accessLevelProperty() const
{
    return static_cast<TESKEnumHolder::AccessLevelTESK>(requiredAccessLevel());
}

void Page::setAccessLevelProperty(TESKEnumHolder::AccessLevelTESK level)
{
    setRequiredAccessLevel(level);
}
