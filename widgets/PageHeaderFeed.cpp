/*
 * Gives the page frame one place to read engine state from. source() returns the installed source
 * or, before that, a constant empty one, so callers need no null check.
 */
#include "widgets/PageHeaderFeed.h"

#include "core/InstalledHook.h"

namespace {

class EmptySource final : public PageHeaderFeed::Source
{
public:
    bool isEthernetOrRbusConnected() const override { return false; }
    bool isE30Connected() const override { return false; }
    int bannerStatus() const override { return 0; }
    bool hasSystemPanelActivity() const override { return false; }
    int userLevel() const override { return 0; }
    int brand() const override { return 0; }
    bool isStatusIconOn(int) const override { return false; }
    PageHeaderFeed::FlashMode statusIconFlashMode(int) const override { return PageHeaderFeed::Steady; }
    bool isFooterIconOn(int) const override { return false; }
};

} // namespace

PageHeaderFeed::Source::~Source() = default;

// Emits no signal, so frames already built learn of the new source only when stateChanged() or
// another signal follows.
void PageHeaderFeed::install(Source *source)
{
    InstalledHook<const PageHeaderFeed::Source>::install(source);
}

const PageHeaderFeed::Source *PageHeaderFeed::source() const
{
    static const EmptySource empty;
    return InstalledHook<const PageHeaderFeed::Source>::installedOr(&empty);
}

void PageHeaderFeed::setStickPresent(bool present)
{
    if (m_stickPresent == present)
        return;
    // Stored before the signal goes out, so a slot that calls isStickPresent() sees the new state.
    m_stickPresent = present;
    emit usbStatusChange(present);
}
