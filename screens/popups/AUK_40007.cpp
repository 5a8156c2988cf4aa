/*
 * Turns a kind number into a message popup by looking up one table row for the title, the message
 * numbers and the keys. The base class gets closeOnKey and does the rest.
 */
#include "screens/popups/AUK_40007.h"

#include <iterator>

namespace {

// OkCancel needs no branch in the constructor: it leaves the base's keys as they are.
enum class Keys { OkCancel, CloseOnly, NoRight };

struct Kind
{
    const char *title;
    int bottomMessage;
    Keys keys;
    int topMessage;
};

// The position of a row is its kind, so a row inserted in the middle renumbers those after it.
// Kind 11, for example, is the buzzer override, with bottom message 3 and top message 2; a top
// message of 0 means none.
constexpr Kind Kinds[] = {
    {QT_TRANSLATE_NOOP("AUK_40007", "_INITIALISE_TOOL_POPUPTITLE"), 28, Keys::OkCancel, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_STATUS_REPORT_POPUPTITLE"), 82, Keys::OkCancel, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_SELF_TEST_POPUPTITLE"), 77, Keys::OkCancel, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_RSM_REPORT_POPUPTITLE"), 72, Keys::OkCancel, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_SERVICE_TOOL_NOT_READY_POPUPTITLE"), 79, Keys::CloseOnly, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_SERVICE_TOOL_BUSY_POPUPTITLE"), 78, Keys::CloseOnly, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_SERVICE_TOOL_UNPLUGGED_POPUPTITLE"), 80, Keys::CloseOnly, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_LOG_EVENT_ACCEPT_POPUPTITLE"), 36, Keys::CloseOnly, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_LOG_EVENT_ACCEPT_POPUPTITLE"), 35, Keys::CloseOnly, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_AUTO_TEST_REQ_SENT_POPUPTITLE"), 2, Keys::NoRight, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_RESET_NETWORK_COUNTERS_POPUPTITLE"), 70, Keys::OkCancel, 0},
    {QT_TRANSLATE_NOOP("AUK_40007", "_BUZZER_OVERRIDE_POPUPTITLE"), 3, Keys::OkCancel, 2},
    {QT_TRANSLATE_NOOP("AUK_40007", "_PLEASE_WAIT_POPUPTITLE"), 57, Keys::CloseOnly, 0},
};

} // namespace

AUK_40007::AUK_40007(int kind, QWidget *parent, bool closeOnKey)
    : AUK_40040(parent, closeOnKey, false)
{
    setObjectName(QStringLiteral("AUK_40007"));
    // A kind the table does not know shows an empty popup with its base keys.
    if (kind < 0 || kind >= int(std::size(Kinds)))
        return;
    const Kind &row = Kinds[kind];
    // The table only marks the titles for translation; the lookup happens here, at run time.
    setTitle(tr(row.title));
    if (row.topMessage != 0)
        setTopMessage(row.topMessage);
    setBottomMessage(row.bottomMessage);
    if (row.keys == Keys::CloseOnly)
        showCloseButtonOnly();
    else if (row.keys == Keys::NoRight)
        setRightButtonVisible(false);
}
