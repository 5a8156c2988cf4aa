#pragma once

#include "widgets/AUK_90001A.h"

#include <QPointer>

class AUK_30093;
class AUK_40031;
class AUK_90002;

// The engine's own update menu: a firmware update from the USB stick (the
// engine ends and asks its host to install the images), the engine
// configuration update, or the artwork back to its factory state.
class AUK_30091 final : public AUK_90001A
{
    Q_OBJECT

public:
    // The engine's exit code that asks the host for a firmware upgrade.
    static constexpr int FirmwareUpgradeExitCode = 1110;
    // The engine's address once back at its factory settings.
    static const char DefaultAddress[];

    explicit AUK_30091(QWidget *parent = nullptr);
    ~AUK_30091() override;

    // Removes the directory and everything in it; a symbolic link is removed
    // itself, never followed. Stops at the first entry it cannot remove.
    // True when nothing was there or everything went.
    static bool removeDirectoryRecursively(const QString &path);

public slots:
    void updateTESK();
    void updateConfiguration();
    void startUpdate();
    void showConfirmationPopup();
    void setFactoryDefault();
    void showConfigPopup();
    void usbStateChanged(bool present);

private:
    void enableUpdates();

    AUK_90002 *m_updateTESKButton;
    AUK_90002 *m_updateConfigButton;
    AUK_90002 *m_factoryDefaultButton;
    // The wait shown while the stick is read, and the screen read from it.
    QPointer<AUK_40031> m_waitPopup;
    QPointer<AUK_30093> m_configScreen;
};
