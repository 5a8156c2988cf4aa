/*
 * Configures the shared popup for one step of an address change, from a table row chosen by kind.
 * The confirmation stops after its texts, while the three waiting kinds hide the keys, set their
 * success and failure messages and route a completion signal of the point services to the base's
 * actionCompleted.
 */
#include "screens/popups/AUK_40045.h"

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QDebug>
#include <iterator>

namespace {

// Bottom-line message ids of the shared message table.
enum Message : int {
    ConfirmModifyAddress = 11,
    ModifyFailed = 42,
    ModifyInProgress = 43,
    ModifySucceeded = 44,
    FactoryCheckInProgress = 62,
    VerifyFailed = 63,
    VerifyInProgress = 64,
};

struct AddressChangeTexts
{
    const char *context;
    const char *title;
    int message;
    int success;
    int failure;
};

// Rows are indexed by Kind and must follow its order. The confirmation's two zeros are not used,
// as the constructor returns before it sets completion messages.
const AddressChangeTexts AddressChangeKinds[] = {
    {"AUK_40040", QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_MODIFY_POPUPTITLE"), ConfirmModifyAddress, 0, 0},
    {"AUK_40045", QT_TRANSLATE_NOOP("AUK_40045", "_MODIFY_DEVICE_ADDRESS_REQUEST_POPUPTITLE"), FactoryCheckInProgress,
     ModifySucceeded, ModifyFailed},
    {"AUK_40045", QT_TRANSLATE_NOOP("AUK_40045", "_MODIFY_DEVICE_ADDRESS_REQUEST_POPUPTITLE"), VerifyInProgress,
     ModifySucceeded, VerifyFailed},
    {"AUK_40045", QT_TRANSLATE_NOOP("AUK_40045", "_MODIFY_DEVICE_ADDRESS_REQUEST_POPUPTITLE"), ModifyInProgress,
     ModifySucceeded, ModifyFailed},
};

} // namespace

AUK_40045::AUK_40045(int kind, QWidget *parent, bool closeOnKey, bool autoClose)
    : AUK_40040(parent, closeOnKey, autoClose)
{
    setObjectName(QStringLiteral("AUK_40045"));
    // An unknown kind is logged and leaves the popup untitled and unconnected.
    if (kind < ConfirmModify || kind >= int(std::size(AddressChangeKinds))) {
        qWarning() << "AUK_40045::AUK_40045" << "unknown kind" << kind;
        return;
    }
    const AddressChangeTexts &texts = AddressChangeKinds[kind];
    setTitle(QCoreApplication::translate(texts.context, texts.title));
    setBottomMessage(texts.message);
    if (kind == ConfirmModify)
        return;
    setCompletionMessages(texts.success, texts.failure);
    hideButtons();
    setRightButtonTextById(CloseKey);
    sc_LkPointManagerServices *services = SyncClient::instance()->getPointManagerServices();
    // ChangeAddress waits for the change itself; LoopCheck and AddressCheck share the
    // device-presence signal and differ only in their texts.
    if (kind == ChangeAddress)
        connect(services, &sc_LkPointManagerServices::changeAddressRequestComplete, this, &AUK_40040::actionCompleted);
    else
        connect(services, &sc_LkPointManagerServices::realDevicePresentRequestComplete, this,
                &AUK_40040::actionCompleted);
}
