/*
 * Builds a 432 by 80 button set to its short form.
 */
#include "widgets/AUK_90026.h"

AUK_90026::AUK_90026(QWidget *parent)
    : InfoPaneButton(parent, EN54_SMALL, "AUK_90026", QSize(432, 80))
{
    applyTall(false);
}
