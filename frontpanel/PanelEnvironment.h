#pragma once

#include <QString>

// What the front panel's USB socket and card reader read of, and ask of, the
// engine above them: the link, the fire state, who is logged on, and the
// page on top. The start-up installs the engine's; without one a stick only
// sets its flags and reports itself, and a card logs nobody on.
class PanelEnvironment
{
public:
    virtual ~PanelEnvironment() = default;

    virtual bool isE30Connected() const = 0;
    virtual bool isDisconnected() const = 0;
    virtual bool isFireActive() const = 0;
    virtual int accessLevel() const = 0;
    virtual int userLevel() const = 0;
    // The object name of the page on top of the page stack.
    virtual QString topPageName() const = 0;
    // Back to the main screen, the stack unwound.
    virtual void showMainScreen() = 0;
    // A card's log-on refused before it was asked for (result 0), and how
    // to log on while the key switch is off.
    virtual void showLogonResult(int result) = 0;
    virtual void showLogonHelp() = 0;
    // A stick went in or out: what it shows, then or a moment later, is
    // for the page the operator was on.
    virtual void stickMoved() { }
    // The service message popup of a kind, over that page.
    virtual void showServiceMessage(int kind) = 0;
    // The reboot countdown of a touch-screen calibration; a touch aborts
    // it, which sets the flag and tells the USB stick handling.
    virtual void showRebootCountdown(bool *abortFlag) = 0;
    // The engine's update menu, for a stick with update material.
    virtual void showUpdateMenu() = 0;
};
