#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;

// The settings menu: the panel's date and time, the point settings and the
// report printer. Its other entries this panel does not offer.
class AUK_30037 final : public AUK_90001A
{
    Q_OBJECT

public:
    AUK_30037(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30037() override;

public slots:
    void showUserSettingsScreen();
    void showPointSettingsScreen();
    void showDisplaySettingsScreen();
    void showDateAndTimeScreen();
    void showPointOfContactScreen();
    void showInformationTextScreen();
    void showPrinterSettingsScreen();

private:
    AUK_90002 *m_dateAndTimeSettings;
    AUK_90002 *m_pointOfContactButton;
    AUK_90002 *m_displaySettingsButton;
    AUK_90002 *m_userSettingsButton;
    AUK_90002 *m_pointSettingsButton;
    AUK_90002 *m_informationTextButton;
    AUK_90002 *m_printerSettingsButton;
};
