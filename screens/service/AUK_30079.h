#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;
class AUK_90006;
class QLabel;

// The help menu, opened by the front panel's help key: the site map, the
// indicators and controls, the local device information, the manuals for
// engineers, and the stick's unmount key while a stick is in. The demo and
// the language override are built but not offered.
class AUK_30079 final : public AUK_90001A
{
    Q_OBJECT

public:
    explicit AUK_30079(QWidget *parent = nullptr);
    ~AUK_30079() override;

public slots:
    void on_siteMapButton_clicked();
    void manualsButton_clicked();
    void on_indicatorsControlsButton_clicked();
    void demoClicked();
    void localDeviceInfoClicked();
    void usbUnmountClicked();
    void setLanguageClicked();
    void showUsbUnmountButton(bool present);

private:
    void buildPointOfContactPane();

    AUK_90002 *m_siteMapButton;
    AUK_90002 *m_indicatorsControlsButton;
    AUK_90002 *m_manualsButton;
    AUK_90002 *m_demoButton;
    AUK_90002 *m_unmountUsbButton;
    AUK_90002 *m_localDeviceInfoButton;
    AUK_90002 *m_setLanguageButton;
    AUK_90006 *m_lozengeBar;
    QLabel *m_infoBg;
    QLabel *m_infoTitle;
    QLabel *m_infoMessage;
};
