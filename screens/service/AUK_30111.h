#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class QPushButton;

// The engine's own service menu, reached from the front panel's keys while
// the panel link is down: the GUI configuration, the engine update menu,
// unmounting the USB stick and the brand switch.
class AUK_30111 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30111(QWidget *parent = nullptr);

    // The EEPROM address of the brand the host starts the engine with.
    static constexpr quint16 BrandEepromAddress = 2304;

public slots:
    void vornishClicked();
    void toggleBrandingClicked();
    void showUpdateGui();
    void usbUnmountClicked();
    void showUsbUnmountButton(bool visible);
    void backClicked();

private:
    void arrangeMenu();

    AUK_90002 *m_vornishButton;
    AUK_90002 *m_updateGuiButton;
    AUK_90002 *m_unmountUsbButton;
    AUK_90002 *m_toggleBrandingButton;
    QPushButton *m_backButton;
};
