#pragma once

#include "widgets/AUK_90001A.h"

class AUK_90002;

// The device tools menu: the tools for loop devices that the logged-on
// user's level, the site's configuration and the controller's feature level
// allow. Which tools it offers is decided when it opens.
class AUK_30054 final : public AUK_90001A
{
    Q_OBJECT

public:
    // The user level of the engineer's tools, and the lower one of the
    // sounder auto-test.
    static constexpr int EngineerUserLevel = 11;
    static constexpr int SounderTestUserLevel = 9;
    // The controller's feature level that brings serialisation.
    static constexpr int SerialisationLevel = 6;
    // The configuration's restriction of the sounder auto-test.
    static constexpr int SounderTestRestriction = 8192;

    explicit AUK_30054(QWidget *parent = nullptr);
    ~AUK_30054() override;

public slots:
    void showCalibrateDDM();
    void showDeviceDates();
    void showModifyDevAddr();
    void showAutoTestSounders();
    void showReplaceDevice();
    void showSerialisation();

private:
    AUK_90002 *m_calibrateDDMButton;
    AUK_90002 *m_deviceDatesButton;
    AUK_90002 *m_modifyDevAddrButton;
    AUK_90002 *m_autoTestSoundersButton;
    AUK_90002 *m_serialisationButton;
    AUK_90002 *m_replaceDeviceButton;
};
