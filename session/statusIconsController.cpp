/*
 * Stores the last state of each header and footer icon and passes changes on as signals. The three
 * status icon setters go through store(), which refuses a bad number, and then no signal is sent.
 * The value is written before its signal goes out, so a slot that reads the state back finds the
 * new one. Log-on changes come in through the connection made in the constructor.
 */
#include "session/statusIconsController.h"

#include "session/Security.h"

#include <QDebug>

statusIconsController::statusIconsController()
{
    // The names are spelt as in the signals' signatures, so that queued connections can carry the
    // enums.
    qRegisterMetaType<StatusIcons>("statusIconsController::StatusIcons");
    qRegisterMetaType<FooterIcons>("statusIconsController::FooterIcons");
    m_flashMode.fill(Steady);
    connect(Security::instance(), &Security::permissionsChanged, this, &statusIconsController::receiveLoginChanges);
}

bool statusIconsController::store(StatusIcons icon, bool on, FlashMode mode)
{
    // The enum is int-based and a cast can bring in another number; StatusIconCount itself is
    // refused too, being one past the last index.
    if (icon < 0 || icon >= StatusIconCount) {
        qWarning() << "statusIconsController::store"
                   << " Bad status icon " << int(icon);
        return false;
    }
    m_on[icon] = on;
    m_flashMode[icon] = mode;
    return true;
}

void statusIconsController::setStatusIcon(StatusIcons icon, bool on)
{
    // Setting an icon this way also ends its flashing, as the stored mode becomes Steady.
    if (store(icon, on, Steady))
        emit UI_UpdateStatusIcon(icon, on);
}

void statusIconsController::setStatusIconSlowFlash(StatusIcons icon, bool on)
{
    if (store(icon, on, SlowFlash))
        emit UI_UpdateStatusIconSlowFlash(icon, on);
}

void statusIconsController::setStatusIconFastFlash(StatusIcons icon, bool on)
{
    if (store(icon, on, FastFlash))
        emit UI_UpdateStatusIconFastFlash(icon, on);
}

void statusIconsController::setFooterIcon(FooterIcons footer, bool on)
{
    if (footer == ExtinguishReleaseIcon || footer == ExtinguishFaultIcon)
        m_footer[footer] = on;
    emit UI_UpdateFooterIcon(footer, on);
}

bool statusIconsController::isOn(StatusIcons icon) const
{
    // The range is tested before the array is read; a number outside it reads as off.
    return icon >= 0 && icon < StatusIconCount && m_on[icon];
}

statusIconsController::FlashMode statusIconsController::flashMode(StatusIcons icon) const
{
    return icon >= 0 && icon < StatusIconCount ? m_flashMode[icon] : Steady;
}

bool statusIconsController::isFooterOn(FooterIcons footer) const
{
    return (footer == ExtinguishReleaseIcon || footer == ExtinguishFaultIcon) && m_footer[footer];
}

void statusIconsController::receiveLoginChanges(TESKEnumHolder::AccessLevelTESK accessLevel)
{
    // Both ends belong to the range; a level outside it counts as nobody logged on.
    const bool someoneIn = accessLevel >= TESKEnumHolder::EN54_KEY_IN && accessLevel <= TESKEnumHolder::EN54_ENGINEER;
    if (someoneIn) {
        setStatusIcon(LoginIcon, true);
        return;
    }
    setStatusIcon(LoginIcon, false);
    // The commissioning icon goes out with the log-off, but a log-on does not light it.
    setStatusIcon(CommissioningIcon, false);
}
