#pragma once

#include "link/PanelUpdateTypes.h"
#include "link/PointManagerServices.h"
#include "screens/popups/AUK_40040.h"

// The file error popup: a failed update step, a failed enrolment file or a
// caller's own title and text, closed by its one key.
class AUK_40035 final : public AUK_40040
{
    Q_OBJECT

public:
    AUK_40035(const QString &title, const QString &text, QWidget *parent);
    AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes code, QWidget *parent);
    AUK_40035(LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus status, QWidget *parent);

    // What the controller answered is the operator's to read: a fire that
    // takes it off the screen, the reset and a fire straight after it, keep
    // it until its own key closes it.
    bool hasWorkInHand() const override { return true; }

private:
    explicit AUK_40035(QWidget *parent);
};
