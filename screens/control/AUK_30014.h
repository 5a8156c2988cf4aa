#pragma once

#include "screens/control/ActionBySingleAddress.h"

class DisableSelector;

// Disable and enable by single address: the point of the centred card is
// disabled or enabled under the progress popup, an enable of a flagged
// point confirmed first. Non-loop points are offered too.
class AUK_30014 final : public ActionBySingleAddress
{
    Q_OBJECT

public:
    explicit AUK_30014(QWidget *parent = nullptr);
    ~AUK_30014() override;

    DisableSelector *disableSelector() const { return m_disableSelector; }
    QString actionText() const override;
    int actionCode() const override;

public slots:
    void disableSelectorValueChanged(int count);
    void executeAction() override;
    void sendSlotFinalAction();
    void sendSlotFinalActionCanceled();

private:
    DisableSelector *m_disableSelector;
};
