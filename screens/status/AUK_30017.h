#pragma once

#include "screens/control/ZoneActionScreen.h"

class FunctionsSelector;
class PointStatusSelector;

// System status by function: points filtered by panel and zone (or logical
// zones), function and point status are chosen, and the left key opens
// their status cards.
class AUK_30017 final : public ZoneActionScreen
{
    Q_OBJECT

public:
    AUK_30017(int accessLevel, int userLevel, QWidget *parent = nullptr);
    ~AUK_30017() override;

    FunctionsSelector *functionsSelector() const { return m_functionsSelector; }
    PointStatusSelector *pointStatusSelector() const { return m_pointStatusSelector; }
    int accessLevel() const { return m_accessLevel; }
    int userLevel() const { return m_userLevel; }

public slots:
    void updateLozengeBar(int count) override;
    void sendSlot() override;

private:
    FunctionsSelector *m_functionsSelector = nullptr;
    PointStatusSelector *m_pointStatusSelector = nullptr;
    int m_accessLevel;
    int m_userLevel;
};
