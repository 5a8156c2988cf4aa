/*
 * Fills one popup with the title and message of a service kind and can refill it while it is
 * shown. The constructor leaves only the Close key and then calls setKind(), which reads the Kinds
 * row, clears the old top and middle texts and adjusts the keys for a few kinds. The caller's own
 * texts are stored at construction and appear only with kind 16.
 */
#include "screens/popups/AUK_40031.h"

#include "screens/popups/AUK_40040.h"
#include "session/PageStack.h"
#include "widgets/FontRepository.h"

#include <iterator>

namespace {

struct ServiceMessageKind
{
    const char *title;
    int bottomId;
};

// Indexed by kind: kind 3 shows message 98. The constants below and UsbReadWait are positions in
// this table, so a row inserted in the middle would shift them. The last row's 0 is not used, as
// its bottom text comes from the caller.
const ServiceMessageKind Kinds[] = {
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_USR_ALREADY_LOGGED_IN_POPUPTITLE"), 99},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_CONFIG_FILE_NOT_PRESENT_POPUPTITLE"), 85},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_CONFIG_FILE_NOT_VALID_POPUPTITLE"), 86},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_USB_PLUGGED_OUT_POPUPTITLE"), 98},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_KERNEL_UBIFS_NOT_FOUND_POPUPTITLE"), 84},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_PRJ_CONFIG_NOT_FOUND_POPUPTITLE"), 89},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_ZONEMAP_NOT_FOUND_POPUPTITLE"), 100},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_QUIESCENT_IMAGE_NOT_FOUND_POPUPTITLE"), 91},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_QUIESCENT_IMAGE_EXCEEDS_SIZE_POPUPTITLE"), 90},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_LANGUAGE_FILES_NOT_FOUND_POPUPTITLE"), 87},
    {QT_TRANSLATE_NOOP("AUK_40031", "_NO_ZONE_IMAGES_POPUPTITLE"), 47},
    {QT_TRANSLATE_NOOP("AUK_40031", "_CONFIGURATION_CHANGED_POPUPTITLE"), 5},
    {QT_TRANSLATE_NOOP("AUK_40031", "_GUI_CONFIG_USB_READ_WAIT_POPUPTITLE"), 25},
    {QT_TRANSLATE_NOOP("AUK_40031", "_LOOP_CALIBRATE_INITIATED_POPUPTITLE"), 39},
    {QT_TRANSLATE_NOOP("AUK_40031", "_LOOP_CALIBRATE_FAILED_POPUPTITLE"), 38},
    {QT_TRANSLATE_NOOP("AUK_40031", "_LOOP_CALIBRATE_UNABLE_TO_INITIATE_POPUPTITLE"), 40},
    {QT_TRANSLATE_NOOP("AUK_40031", "_SVC_TESK_CONFIG_FILE_NOT_VALID_POPUPTITLE"), 0},
};

constexpr int ConfigurationChanged = 11;
constexpr int FirstLoopCalibration = 13;
constexpr int LastLoopCalibration = 15;
constexpr int CallerTexts = 16;

// Callers end every line of their texts; the last line break would only
// add an empty line below the label's room.
QString withoutLastLineBreak(QString text)
{
    // Only one break goes: "a\r\nb\r\n" becomes "a\r\nb", and a text without one at its end stays
    // as it is.
    if (text.endsWith(QLatin1String("\r\n")))
        text.chop(2);
    return text;
}

} // namespace

AUK_40031::AUK_40031(int kind, bool closeOnKey, QWidget *parent, const QString &firstText, const QString &secondText)
    : AUK_40040(parent, closeOnKey, false)
    , m_firstText(firstText)
    , m_secondText(secondText)
{
    setObjectName(QStringLiteral("AUK_40031"));
    // Comes before setKind(), since kind 12 hides the keys again.
    showCloseButtonOnly();
    setKind(kind);
}

void AUK_40031::setKind(int kind)
{
    m_kind = kind;
    // An unknown kind is still stored, but blanks the title and all three texts.
    if (kind < 0 || kind >= int(std::size(Kinds))) {
        setTitle(QString());
        setTopText(QString());
        setMiddleText(QString());
        setBottomText(QString());
        return;
    }
    const ServiceMessageKind &row = Kinds[kind];
    setTitle(tr(row.title));
    // A kind changed on a shown popup leaves nothing of the one before.
    setTopText(QString());
    setMiddleText(QString());
    if (kind == CallerTexts) {
        setTopMessage(AUK_40040::BadConfigTopId);
        setMiddleFont(FontRepository::instance()->normal15());
        setMiddleText(withoutLastLineBreak(m_firstText));
        setBottomLines(withoutLastLineBreak(m_secondText));
        return;
    }
    setBottomMessage(row.bottomId);
    if (kind == ConfigurationChanged) {
        setShadowVisible(true);
        // setKind() can run more than once with kind 11; a unique connection keeps one key press
        // from calling ok() twice.
        connect(this, &BasePopup::rightButtonClicked, this, &AUK_40031::ok, Qt::UniqueConnection);
    } else if (kind == AUK_40031::UsbReadWait) {
        hideButtons();
    } else if (kind >= FirstLoopCalibration && kind <= LastLoopCalibration) {
        // Brings the key back when the popup turns from the keyless wait to a calibration message.
        setRightButtonVisible(true);
    }
}

void AUK_40031::ok()
{
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30041"));
}
