/*
 * Shows an error with a Close key, from a ready title and text or from an error code. The two code
 * constructors look up a row in their own table, translate its title and set its bottom message.
 * The other constructors go through the plain one first, which sets the object name and the key,
 * so a caller that uses it alone has to add the texts.
 */
#include "screens/popups/AUK_40035.h"

#include "screens/popups/PopUpContext.h"

#include <iterator>

namespace {

struct Row
{
    const char *title;
    int bottomId;
};

// Indexed by the update error code: code 9 gives message 22. The last row also serves codes
// outside the table, so a row added after it would become the fallback.
const Row UpdateRows[] = {
    {QT_TRANSLATE_NOOP("PopUpContext", "_NO_ERROR_POPUPTITLE"), 45},
    {QT_TRANSLATE_NOOP("PopUpContext", "_MEDIA_ACCESS_POPUPTITLE"), 41},
    {QT_TRANSLATE_NOOP("PopUpContext", "_FILE_ACCESS_POPUPTITLE"), 17},
    {QT_TRANSLATE_NOOP("PopUpContext", "_NO_RESP_FRM_REMOTE_PANEL_POPUPTITLE"), 46},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UPDATE_NOT_ALLOWED_POPUPTITLE"), 106},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UPDATE_NOT_SUPPORTED_POPUPTITLE"), 107},
    {QT_TRANSLATE_NOOP("PopUpContext", "_INCOMPATIBLE_POPUPTITLE"), 27},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UPDATE_ALREADY_IN_PROGRESS_POPUPTITLE"), 104},
    {QT_TRANSLATE_NOOP("PopUpContext", "_FILE_ERROR_POPUPTITLE"), 18},
    {QT_TRANSLATE_NOOP("PopUpContext", "_FILE_VALIDATION_FAILED_POPUPTITLE"), 22},
    {QT_TRANSLATE_NOOP("PopUpContext", "_STORING_FILE_FAILED_POPUPTITLE"), 83},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UPDATE_VERIFICATION_FAILED_POPUPTITLE"), 108},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UPDATE_COMMIT_FAILED_POPUPTITLE"), 105},
    {QT_TRANSLATE_NOOP("PopUpContext", "_H3_LINK_NOT_FITTED_POPUPTITLE"), 26},
    {QT_TRANSLATE_NOOP("PopUpContext", "_INVALID_POINT_ADDRESS_POPUPTITLE"), 31},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UNKNOWN_ERROR_POPUPTITLE"), 103},
    {QT_TRANSLATE_NOOP("PopUpContext", "_INTERNAL_ERROR_POPUPTITLE"), 30},
};

// Indexed by a status with its own numbering: here 4, not 9, leads to message 22, so the two
// tables cannot share rows by index.
const Row EnrolmentRows[] = {
    {QT_TRANSLATE_NOOP("PopUpContext", "_NO_ERROR_POPUPTITLE"), 45},
    {QT_TRANSLATE_NOOP("PopUpContext", "_FILE_NOT_FOUND_POPUPTITLE"), 20},
    {QT_TRANSLATE_NOOP("PopUpContext", "_GENERAL_FILE_ERROR_POPUPTITLE"), 24},
    {QT_TRANSLATE_NOOP("PopUpContext", "_INTEGRITY_CHECK_ERROR_POPUPTITLE"), 29},
    {QT_TRANSLATE_NOOP("PopUpContext", "_INVALID_FILE_ERROR_POPUPTITLE"), 22},
    {QT_TRANSLATE_NOOP("PopUpContext", "_FILE_TOO_SHORT_POPUPTITLE"), 21},
    {QT_TRANSLATE_NOOP("PopUpContext", "_PANEL_NOT_FOUND_POPUPTITLE"), 54},
    {QT_TRANSLATE_NOOP("PopUpContext", "_UNKNOWN_ERROR_POPUPTITLE"), 103},
};

// A code past the table, or one that no byte can carry, takes its last row.
template <std::size_t N> const Row &rowOf(const Row (&rows)[N], int code)
{
    // Code 40 gives row 16 of UpdateRows but row 7 of EnrolmentRows, and so does -1.
    return code >= 0 && code < int(N) ? rows[code] : rows[N - 1];
}

} // namespace

// The true makes the popup close itself on its key, so the opener need not connect it.
AUK_40035::AUK_40035(QWidget *parent)
    : AUK_40040(parent, true, false)
{
    setObjectName(QStringLiteral("AUK_40035"));
    showCloseButtonOnly();
}

AUK_40035::AUK_40035(const QString &title, const QString &text, QWidget *parent)
    : AUK_40035(parent)
{
    setTitle(title);
    setBottomText(text);
}

AUK_40035::AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes code, QWidget *parent)
    : AUK_40035(parent)
{
    const Row &row = rowOf(UpdateRows, code);
    // The titles are marked in the context PopUpContext, so this class's own tr() would not look
    // them up there.
    setTitle(PopUpContext::tr(row.title));
    setBottomMessage(row.bottomId);
}

AUK_40035::AUK_40035(LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus status, QWidget *parent)
    : AUK_40035(parent)
{
    const Row &row = rowOf(EnrolmentRows, status);
    setTitle(PopUpContext::tr(row.title));
    setBottomMessage(row.bottomId);
}
