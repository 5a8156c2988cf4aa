/*
 * Shows three texts: message 31, the address passed in, and message 92. It keeps no state, and
 * closeOnKey goes straight to the base.
 */
#include "screens/popups/AUK_40033.h"

namespace {

constexpr int SettingAddressMessage = 31;
constexpr int ConsequenceMessage = 92;

} // namespace

AUK_40033::AUK_40033(const QString &address, bool closeOnKey, QWidget *parent)
    : AUK_40040(parent, closeOnKey, false)
{
    setObjectName(QStringLiteral("AUK_40033"));
    setTitle(tr("_SVC_TESK_UPDATE_CONFIRM_POPUPTITLE"));
    setTopMessage(SettingAddressMessage);
    setMiddleText(address);
    setBottomMessage(ConsequenceMessage);
}
