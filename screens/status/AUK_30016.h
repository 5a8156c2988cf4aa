#pragma once

#include "screens/control/ActionBySingleAddress.h"

// System status by point: the point named by its address is shown among
// its channel's cards, and the left key opens the status card of the
// centred one. It only views: it sends nothing of its own.
class AUK_30016 final : public ActionBySingleAddress
{
    Q_OBJECT

public:
    explicit AUK_30016(QWidget *parent = nullptr);
    ~AUK_30016() override;

    QString actionText() const override;
    int actionCode() const override;

public slots:
    void updateLozengeBar(int count);
    void sendSlot();
    void executeAction() override;
};
