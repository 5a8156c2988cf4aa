#pragma once

#include "listscreens/AUK_10017.h"

class DateTimeSelector;

// Sets the panel's clock: the engineer picks the date and the time to the
// minute, starting from the panel's own time, and confirms it in a popup
// that sends it to the controller.
class AUK_30046 final : public AUK_10017
{
    Q_OBJECT

public:
    // Panel time counts in 32 bits from 1992; the choice ends in this year.
    static constexpr int LastYear = 2038;

    explicit AUK_30046(QWidget *parent = nullptr);
    ~AUK_30046() override;

    DateTimeSelector *dateTimeSelector() const { return m_selector; }

public slots:
    void showConfirmPopup();

private:
    DateTimeSelector *m_selector;
};
