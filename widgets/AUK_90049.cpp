/*
 * Gives an arrow key its fixed look and shows its icon on the inherited label.
 */
#include "widgets/AUK_90049.h"

namespace {

// Each key starts with the left scroll skin, so a right-hand one must change its type.
const LabelButton::Look kArrowKeyLook = {"AUK_90049", BaseButton::HORIZONTAL_LEFT_SCROLL_BUTTON,
                                         0,           QSize(56, 70),
                                         false,       QSize(56, 60),
                                         false,       QRect(9, 18, 36, 40),
                                         true};

} // namespace

AUK_90049::AUK_90049(QWidget *parent)
    : LabelButton(parent, kArrowKeyLook)
{
}

void AUK_90049::setIcon(const QPixmap &icon)
{
    label()->setPixmap(icon);
}
