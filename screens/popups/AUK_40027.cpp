/*
 * Puts the caller's title and bottom message above a lone Close key and keeps no state.
 */
#include "screens/popups/AUK_40027.h"

AUK_40027::AUK_40027(const QString &title, int messageId, bool connectButtons, QWidget *parent)
    : AUK_40040(parent, connectButtons, false)
{
    setObjectName(QStringLiteral("AUK_40027"));
    showCloseButtonOnly();
    setTitle(title);
    setBottomMessage(messageId);
}
