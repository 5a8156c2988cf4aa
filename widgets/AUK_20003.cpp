/*
 * Supplies PopupFrame with one constant layout and adds no behaviour of its own.
 */
#include "widgets/AUK_20003.h"

namespace {

// The first rectangle spans 127 to 521 across and 73 to 317 down, and the later ones lie inside
// it, so a change of its size or place concerns them too.
const PopupFrame::Layout kSmallFrameLayout = {"AUK_20003",
                                              "label",
                                              QRect(127, 73, 394, 244),
                                              "../resources/Frames/AUK_80052_popup_smll_frm.png",
                                              QRect(139, 79, 361, 45),
                                              QRect(132, 232, 374, 6),
                                              QRect(138, 239, 166, 64),
                                              QRect(334, 239, 166, 64),
                                              "LOGIN",
                                              414,
                                              true};

} // namespace

AUK_20003::AUK_20003(QWidget *parent)
    : PopupFrame(parent, kSmallFrameLayout)
{
}
