#pragma once

#include "widgets/AUK_20002.h"

class QLabel;

// The GUI configuration chosen, shown for confirmation; Confirm stores it
// and writes it to the front panel, and a failed write is reported.
class AUK_40058 final : public AUK_20002
{
    Q_OBJECT

public:
    AUK_40058(int guiMode, int rbusAddress, int rbusMode, int zonalLedMode, QWidget *parent);

public slots:
    void okClicked();
    void cancelClicked();

private:
    const int m_guiMode;
    const int m_rbusAddress;
    const int m_rbusMode;
    const int m_zonalLedMode;
};
