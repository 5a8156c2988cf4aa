#pragma once

#include "widgets/AUK_90001A.h"

#include <array>

class QLabel;

// The front panel explained: a picture of the panel (by brand, and the
// repeater's where this GUI repeats) with twelve callouts around it naming
// the display, the keys, the LEDs, the key switch and the USB socket. A
// repeater has no silence, reset or show-fires keys: their callouts are
// hidden. Decided when the page opens.
class AUK_30083 final : public AUK_90001A
{
    Q_OBJECT

public:
    static constexpr int CalloutCount = 12;

    explicit AUK_30083(QWidget *parent = nullptr);
    ~AUK_30083() override;

    // The picture's file for the GUI mode and the brand.
    static QString pictureFile(int guiMode, int brand);

private:
    QLabel *m_image;
    std::array<QLabel *, CalloutCount> m_callouts{};
};
