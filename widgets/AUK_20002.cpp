/*
 * Supplies PopupFrame with one constant layout and adds no behaviour of its own.
 */
#include "widgets/AUK_20002.h"

namespace {

// The first rectangle spans 116 to 534 across and 7 to 415 down, and the later ones lie inside it,
// so a change of its size or place concerns them too.
const PopupFrame::Layout kMediumFrameLayout = {"AUK_20002",
                                               "label",
                                               QRect(116, 7, 418, 408),
                                               "../resources/Frames/AUK_80051_popup_med_frm.png",
                                               QRect(128, 13, 385, 45),
                                               QRect(121, 330, 398, 6),
                                               QRect(127, 338, 166, 64),
                                               QRect(347, 338, 166, 64),
                                               "LOGIN",
                                               415,
                                               true};

} // namespace

AUK_20002::AUK_20002(QWidget *parent)
    : PopupFrame(parent, kMediumFrameLayout)
{
}
