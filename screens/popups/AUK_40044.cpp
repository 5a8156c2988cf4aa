/*
 * Configures the shared popup from a table row chosen by kind. A confirmation gets only its title
 * and bottom message; Saving also hides the keys and waits for the point services' completion
 * signal, which goes to the base's actionCompleted.
 */
#include "screens/popups/AUK_40044.h"

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <iterator>

namespace {

struct KindTexts
{
    const char *context;
    const char *title;
    int bottomMessage;
};

// Indexed directly by Kind, so the rows must keep the enum's order: ConfirmDelete is 2 and picks
// message 7.
const KindTexts Kinds[] = {
    {"AUK_40044", QT_TRANSLATE_NOOP("AUK_40044", "_CONFIRM_INSERT_POPUPTITLE"), 10},
    {"AUK_40040", QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_MODIFY_POPUPTITLE"), 12},
    {"AUK_40044", QT_TRANSLATE_NOOP("AUK_40044", "_CONFIRM_DELETE_POPUPTITLE"), 7},
    {"AUK_40044", QT_TRANSLATE_NOOP("AUK_40044", "_CONFIRM_CLEAR_POPUPTITLE"), 6},
    {"AUK_40044", QT_TRANSLATE_NOOP("AUK_40044", "_CONFIRM_CHANGES_POPUPTITLE"), 14},
    {"AUK_40044", QT_TRANSLATE_NOOP("AUK_40044", "_SAVING_TO_FIRE_PANEL_POPUPTITLE"), 75},
};

constexpr int SavingSucceeded = 76;
constexpr int SavingFailed = 74;

} // namespace

AUK_40044::AUK_40044(int kind, QWidget *parent, bool connectButtons)
    : AUK_40040(parent, connectButtons, false)
{
    setObjectName(QStringLiteral("AUK_40044"));
    // An out-of-range kind leaves the popup without title or message instead of reading past the
    // table.
    if (kind < 0 || kind >= int(std::size(Kinds)))
        return;
    const KindTexts &texts = Kinds[kind];
    setTitle(QCoreApplication::translate(texts.context, texts.title));
    setBottomMessage(texts.bottomMessage);
    if (kind != Saving)
        return;
    setCompletionMessages(SavingSucceeded, SavingFailed);
    setRightButtonTextById(CloseKey);
    hideButtons();
    connect(SyncClient::instance()->getPointManagerServices(), &sc_LkPointManagerServices::pointsSettingComplete, this,
            &AUK_40040::actionCompleted);
}
