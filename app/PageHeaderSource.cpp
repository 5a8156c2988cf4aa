/*
 * Feeds the page headers in two ways. Changes are pushed: install() connects the signals of the
 * system state, the icon controller, the stick handling and the touch screen to the one
 * PageHeaderFeed. Current values are pulled: the feed holds a pointer to the source below, whose
 * methods read the engine's singletons at each call and keep no copy. uninstall() takes that
 * pointer back but leaves the signal connections as they are.
 */
#include "app/PageHeaderSource.h"

#include "core/TCTypes.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/USBController.h"
#include "pointmodels/model.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "session/statusIconsController.h"

namespace {

// Lives for the whole program and has no state of its own, so the feed can hold its address
// without owning it.
PageHeaderSource g_source;

// Guards the casts to StatusIcons: -1 and StatusIconCount itself are both out of range, 0 and
// StatusIconCount - 1 are in.
bool isStatusIcon(int icon)
{
    return icon >= 0 && icon < statusIconsController::StatusIconCount;
}

} // namespace

void PageHeaderSource::install(const DB_TESK_FP_Interface *frontPanel)
{
    PageHeaderFeed *feed = PageHeaderFeed::instance();
    // The source goes in ahead of the connections, so a signal that reaches the feed through them
    // finds it in place. The connections are not unique ones: a second install() would deliver
    // each change twice.
    feed->install(&g_source);
    const SystemState *state = SystemState::instance();
    QObject::connect(state, &SystemState::stateChanged, feed, &PageHeaderFeed::stateChanged);
    QObject::connect(state, &SystemState::updateBannerStatus, feed, &PageHeaderFeed::stateChanged);
    const statusIconsController *icons = statusIconsController::instance();
    QObject::connect(icons, &statusIconsController::UI_UpdateStatusIcon, feed, &PageHeaderFeed::statusIconChanged);
    QObject::connect(icons, &statusIconsController::UI_UpdateStatusIconSlowFlash, feed,
                     &PageHeaderFeed::statusIconSlowFlashChanged);
    QObject::connect(icons, &statusIconsController::UI_UpdateStatusIconFastFlash, feed,
                     &PageHeaderFeed::statusIconFastFlashChanged);
    QObject::connect(icons, &statusIconsController::UI_UpdateFooterIcon, feed, &PageHeaderFeed::footerIconChanged);
    QObject::connect(icons, &statusIconsController::UI_Update, feed, &PageHeaderFeed::statusIconsUpdated);
    const USBController *usb = USBController::instance();
    // The signal tells only of later changes, so a stick that is already in at start-up has to be
    // passed on by hand.
    feed->setStickPresent(usb->isStickPresent());
    QObject::connect(usb, &USBController::usbStatusChange, feed, &PageHeaderFeed::setStickPresent);
    // Without a front panel the headers still work, only without its touch signals.
    if (frontPanel) {
        QObject::connect(frontPanel, &DB_TESK_FP_Interface::touchscreenPressed, feed,
                         &PageHeaderFeed::touchscreenPressed);
        QObject::connect(frontPanel, &DB_TESK_FP_Interface::touchscreenReleased, feed,
                         &PageHeaderFeed::touchscreenReleased);
    }
}

void PageHeaderSource::uninstall()
{
    // existingInstance() keeps a call during shutdown from creating a feed just to clear it.
    if (PageHeaderFeed *feed = PageHeaderFeed::existingInstance())
        feed->install(nullptr);
}

bool PageHeaderSource::isEthernetOrRbusConnected() const
{
    return SystemState::instance()->isEthernetOrRbusConnected();
}

bool PageHeaderSource::isE30Connected() const
{
    return SystemState::instance()->isE30Connected();
}

int PageHeaderSource::bannerStatus() const
{
    return SystemState::instance()->bannerStatus();
}

bool PageHeaderSource::hasSystemPanelActivity() const
{
    return model::instance()->hasPanelActivity(TC::cSystemTotals);
}

int PageHeaderSource::userLevel() const
{
    return Security::instance()->userLevel();
}

int PageHeaderSource::brand() const
{
    return SystemState::instance()->brand();
}

bool PageHeaderSource::isStatusIconOn(int icon) const
{
    // The range test must stay on the left: it stops the cast and the controller's lookup for a
    // number that names no icon, which then reads as off.
    return isStatusIcon(icon)
           && statusIconsController::instance()->isOn(static_cast<statusIconsController::StatusIcons>(icon));
}

PageHeaderFeed::FlashMode PageHeaderSource::statusIconFlashMode(int icon) const
{
    if (!isStatusIcon(icon))
        return PageHeaderFeed::Steady;
    switch (statusIconsController::instance()->flashMode(static_cast<statusIconsController::StatusIcons>(icon))) {
    case statusIconsController::SlowFlash:
        return PageHeaderFeed::SlowFlash;
    case statusIconsController::FastFlash:
        return PageHeaderFeed::FastFlash;
    // A mode other than the two flashing ones shows as steady, as does an icon number out of
    // range.
    default:
        return PageHeaderFeed::Steady;
    }
}

bool PageHeaderSource::isFooterIconOn(int icon) const
{
    // Footer icons are numbered apart from the status icons and have their own count, so
    // isStatusIcon() does not serve here.
    return icon >= 0 && icon < statusIconsController::FooterIconCount
           && statusIconsController::instance()->isFooterOn(static_cast<statusIconsController::FooterIcons>(icon));
}
