#pragma once

#include "screens/control/ActionBySingleAddress.h"
#include "screens/control/ForceRequest.h"

class ForceSelector;

// Force by single address: the point of the centred card is forced on,
// into a pulse pattern, released or toggled, under the task progress popup.
class AUK_30007 final : public ActionBySingleAddress
{
    Q_OBJECT

public:
    explicit AUK_30007(QWidget *parent = nullptr);
    ~AUK_30007() override;

    ForceSelector *forceSelector() const { return m_forceSelector; }
    QString actionText() const override;
    int actionCode() const override;

public slots:
    void forceSelectorValueChanged(int count);
    void executeAction() override;
    void changeButtonTextForToggle();
    bool isPointForcedON();

private:
    ForceRequest::ForcedOn centredForcedOn() const;

    ForceSelector *m_forceSelector;
};
