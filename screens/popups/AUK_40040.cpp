/*
 * Shows up to three lines of text on one form, each line chosen by id from its own table of
 * translation keys or given as free text. The constructor sets the default keys and, where asked,
 * ties them to slots that take the popup off the page stack; derived popups then fill the lines
 * and adjust the keys. A waiting notice ends in actionCompleted(), which closes the popup or puts
 * a result in the bottom line and brings the right key back. Fonts and labels depend on ids, so
 * the tables' order and the id constants must change together.
 */
#include "screens/popups/AUK_40040.h"

#include "screens/popups/MessagePopupForm.h"
#include "session/PageStack.h"
#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"
#include "widgets/TextFit.h"
#include "widgets/TextIdTable.h"

#include <QLabel>

namespace {

// The top line's keys by id. Ids count from 1 in list order: BadConfigTopId, 25, is the
// twenty-fifth entry. Other popups hold these places as bare numbers, such as the status list of
// the configuration update popup, where 20 is the started text and 16 the one in progress. A new
// key therefore belongs at the end; one put in earlier shifts the ids after it.
const TextIdTable &topTable()
{
    // Built at the first call and shared by later ones. QT_TRANSLATE_NOOP only marks a key for the
    // translation tools and yields it unchanged, so the list holds keys, not translated text. The
    // context in the macro is where the tools file the key, so it must match the one used at
    // lookup.
    static const TextIdTable table(
        "AUK_40040", {
                         QT_TRANSLATE_NOOP("AUK_40040", "_ABORTED_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_BUZZER_OVERRIDE_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_COMPATIBILITY_CHECK_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_SOUNDERS_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_DIGITAL_ENROLMENT_CONFIRM_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_FAILED_TO_SAVE_FILE_USB_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_FILE_SAVED_USB_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_FINISHED_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_IDLE_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_IN_PROGRESS_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_INVALID_STATUS_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_KILL_WALK_TEST_WARNING_POPUPTEXT1INFO"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_ERROR_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_FINISHED_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_GENERIC_ERROR_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_IN_PROGRESS_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_LANGUAGE_FILE_NOT_FOUND_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_LANGUAGE_UNZIP_ERROR_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_QUISCENT_IMAGE_NOT_FOUND_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_STARTED_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_ZONEMAP_FILE_NOT_FOUND_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_TESK_CONFIG_UPDATE_ZONEMAP_UNZIP_ERROR_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_RESTART_PANEL_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_STOPPED_ON_ERROR_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_BAD_CONFIG_POPUPTEXT1INFO"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_APPLICATION_UPDATE_CONFIRM_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_LOOP_SCAN_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_UPDATE_CONFIRM_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_UPDATE_WARNING_CONFIRM_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_SVC_PANEL_UPDATE_WARNING_CONFIRM_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_SVC_SETTING_TESK_IPADDRESS_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_WAITING_FOR_REMOTE_PANEL_POPUPTEXT1BODY"),
                         QT_TRANSLATE_NOOP("AUK_40040", "_WAITING_FOR_UPDATE_COMMIT_POPUPTEXT1BODY"),
                     });
    return table;
}

// The middle line's keys, twelve ids counted in the same way: 1 is the report being created, 10
// the warning, 12 the successful write. An id means something only together with its table: 10 is
// the in-progress text in the top table and the insert confirmation in the bottom one.
const TextIdTable &middleTable()
{
    static const TextIdTable table("AUK_40040",
                                   {
                                       QT_TRANSLATE_NOOP("AUK_40040", "_CREATING_REPORT_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_CALCULATING_LAYOUT_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_COULD_NOT_CREATE_REPORT_FILE_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_IMPLEMENTATION_ERROR_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_PRESENT_CARD_DESCRIPTION_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_SAVING_REPORT_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_SETTING_TO_DATE_TIME_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_USB_DRIVE_NOT_MOUNTED_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_USB_DRIVE_NOT_WRITABLE_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_WARNING_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_WRITE_FAILED_DESCRIPTION_POPUPTEXT1BODY"),
                                       QT_TRANSLATE_NOOP("AUK_40040", "_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY"),
                                   });
    return table;
}

// The bottom line's keys, ids 1 to 123. The nullptr near the end holds place 113 without a key, so
// that _USER_ALREADY_LOGGED_ON_POPUPTEXT3INFO stays 114 and the walk test timeout 123; taking it
// out would shift the ten ids after it.
const TextIdTable &bottomTable()
{
    static const TextIdTable table(
        "AUK_40040",
        {
            QT_TRANSLATE_NOOP("AUK_40040", "_ACTION_NOT_AVAILABLE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_AUTO_TEST_REQ_SENT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_BUZZER_OVERRIDE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CLEAR_USB_RETRY_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIGURATION_CHANGED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_CLEAR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_DELETE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_DIGITAL_ENROLMENT_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_DISABLE_POPUPTEXT3BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_INSERT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_MODIFY_ADDRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_MODIFY_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_RESET_POPUPTEXT3BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_SAVE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_CONFIRM_SILENCE_SOUNDERS_POPUPTEXT3BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_ERROR_CONFIG_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FILE_ACCESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FILE_ERROR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FILE_FAILED_USB_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FILE_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FILE_TOO_SHORT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FILE_VALIDATION_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_FIRE_TEST_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_GENERAL_FILE_ERROR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_GUI_CONFIG_USB_READ_WAIT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_H3_LINK_NOT_FITTED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INCOMPATIBLE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INITIALISE_TOOL_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INTEGRITY_CHECK_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INTERNAL_ERROR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INVALID_POINT_ADDRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INVALID_REPORT_TYPE_PREFIX_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_INVALID_USER_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_KILL_WALK_TEST_WARNING_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_LOG_EVENT_ACCEPT_ERROR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_LOG_EVENT_ACCEPTED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_LOGIN_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_LOOP_CALIBRATE_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_LOOP_CALIBRATE_INITIATED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_LOOP_CALIBRATE_UNABLE_TO_INITIATE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_MEDIA_ACCESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_MODIFY_DEVICE_ADDRESS_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_MODIFY_DEVICE_ADDRESS_REQUEST_IN_PROGRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_MODIFY_DEVICE_ADDRESS_SUCCESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_NO_ERROR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_NO_RESP_FRM_REMOTE_PANEL_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_NO_ZONE_IMAGES_AVAILABLE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_OP_FAILED_NON_SPECIFIC_POPUPTEXT1BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_OP_FAILED_IR_LINK_ENABLED_POPUPTEXT1BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_OP_FAILED_NOT_SUPPORTED_POPUPTEXT1BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_OP_FAILED_NOT_CONFIGURED_POPUPTEXT1BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_OP_FAILED_BUSY_POPUPTEXT1BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_OP_SUCCESSFUL_POPUPTEXT1BODY"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PANEL_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PLEASE_WAIT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PLUG_IN_WRITABLE_USB_DRIVE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PREPARING_TO_SAVE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PRINT_CONTAINER_EMPTY_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PRINT_OK_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PRINT_REJECTED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_PRINTER_OFFLINE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REAL_DEVICE_PRESENT_REQUEST_FACTORY_IN_PROGRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REAL_DEVICE_PRESENT_REQUEST_VERIFY_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REAL_DEVICE_PRESENT_REQUEST_VERIFY_IN_PROGRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REBOOT_WARNING_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REMOVE_HEADER_LINK_PHASE1_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REMOVE_HEADER_LINK_PHASE2_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_REPORT_ENTRY_TOO_LONG_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_RESET_KEY_DEPOT_CMD_SENT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_RESET_NETWORK_COUNTERS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_RESOUND_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_RSM_REPORT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SAVE_WAIT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SAVING_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SAVING_IN_PROGRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SAVING_SUCCESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SELF_TEST_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SERVICE_TOOL_BUSY_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SERVICE_TOOL_NOT_READY_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SERVICE_TOOL_UNPLUGGED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SILENCE_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_STATUS_REPORT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_STORING_FILE_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_KERNEL_UBIFS_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_CONFIG_FILE_NOT_PRESENT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_CONFIG_FILE_NOT_VALID_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_LANGUAGE_FILES_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_LOOP_SCAN_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_PRJ_CONFIG_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_QUIESCENT_IMAGE_EXCEEDS_SIZE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_QUIESCENT_IMAGE_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_UPDATE_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_TESK_UPDATE_WARNING_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_PANEL_DUAL_LOOP_SHUTDOWN_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_PANEL_IR_LINK_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_PANEL_SINGLE_LOOP_SHUTDOWN_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_PANEL_UPDATE_WARNING_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_USB_PLUGGED_OUT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_USR_ALREADY_LOGGED_IN_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_SVC_ZONEMAP_NOT_FOUND_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_TEST_KEY_DEPOT_CMD_SENT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_TIMEKEEPER_PANEL_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_UNKNOWN_ERROR_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_UPDATE_ALREADY_IN_PROGRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_UPDATE_COMMIT_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_UPDATE_NOT_ALLOWED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_UPDATE_NOT_SUPPORTED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_UPDATE_VERIFICATION_FAILED_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_USB_DEF_TEXT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_USB_TEXT_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_USB_CSV_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_USB_PDF_POPUPTEXT3INFO"),
            nullptr,
            QT_TRANSLATE_NOOP("AUK_40040", "_USER_ALREADY_LOGGED_ON_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_BAD_PARAMETERS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_GENERAL_FAILURE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_IN_PROGRESS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_NO_MATCHING_POINTS_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_NO_WALKTEST_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_NOT_CONTROLLING_WALKTEST_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_PANEL_UNAVAILABLE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_TARGET_ACTIVE_POPUPTEXT3INFO"),
            QT_TRANSLATE_NOOP("AUK_40040", "_WALKTEST_TIMEOUT_POPUPTEXT3INFO"),
        });
    return table;
}

// Bottom ids whose keys are body texts, shown bold.
bool isBoldBottomId(int id)
{
    // These are the places of the keys ending in BODY: 9 confirms a disable, 13 a reset, 15 the
    // silencing of sounders, and 48 to 53 are the six operation results. Both ends of the range
    // count, while their neighbours 47 and 54 are INFO texts. The numbers follow the order of
    // bottomTable() and must move with it.
    return id == 9 || id == 13 || id == 15 || (id >= 48 && id <= 53);
}

// The place of the walk test warning in the top table, as the next constant is in the bottom one.
// Both texts go to an alternative label; if a key moved and its number did not, another message
// would land there.
constexpr int KillWalkTestWarningTopId = 12;
constexpr int KillWalkTestWarningBottomId = 34;

// A line switched to its alternative label: the ordinary one is disabled
// and the text goes to the alternative.
void writeAlternative(QLabel *ordinary, QLabel *alternative, const QString &text)
{
    // Only the enabled state and the text change here. Font and visibility stay as they are, so a
    // caller that needs another font sets it on the alternative itself, as setTopMessage() does.
    ordinary->setEnabled(false);
    alternative->setEnabled(true);
    alternative->setText(text);
}

} // namespace

// With connectButtons false neither key gets a slot here, and the derived class or caller connects
// its own, as the configuration update popup does to reach the main screen. closeOnCompletion
// matters only in actionCompleted(). The title starts empty; derived popups set theirs, and their
// own object name, after this has run.
AUK_40040::AUK_40040(QWidget *parent, bool connectButtons, bool closeOnCompletion)
    : AUK_20003(parent)
    , m_form(new MessagePopupForm(this))
    , m_connectButtons(connectButtons)
    , m_closeOnCompletion(closeOnCompletion)
{
    setObjectName(QStringLiteral("AUK_40040"));
    setTitle(QString());
    setLeftButtonTextById(OkPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    setShadowVisible(true);
    // The right key is tied to Cancel whatever its text says: showCloseButtonOnly() changes the
    // text alone, so a Close key still runs cancelClicked() when connected here.
    if (m_connectButtons) {
        connect(this, &BasePopup::rightButtonClicked, this, &AUK_40040::cancelClicked);
        connect(this, &BasePopup::leftButtonClicked, this, &AUK_40040::okClicked);
    }
}

AUK_40040::~AUK_40040()
{
    // The form was created by the constructor and belongs to this popup. This body runs before the
    // base class destructors, so the form goes while the widget itself still stands.
    delete m_form;
}

// Bold is set first on each call, so that the normal font of a refused configuration does not
// carry over to the next message: id 25 followed by id 1 gives a normal line, then a bold one.
void AUK_40040::setTopMessage(int id)
{
    m_form->topLabel->setFont(FontRepository::instance()->bold15());
    const QString text = topTable().text(id);
    if (id == AUK_40040::BadConfigTopId)
        m_form->topLabel->setFont(FontRepository::instance()->normal15());
    // This text goes to the alternative label, whose normal font must be set there, because the
    // bold one above reached the ordinary label only.
    if (id == KillWalkTestWarningTopId) {
        writeAlternative(m_form->topLabel, m_form->topLabel212, text);
        m_form->topLabel212->setFont(FontRepository::instance()->normal15());
    } else {
        m_form->topLabel->setText(text);
    }
}

// The caller picks the label through wide, whereas the top and bottom lines pick it by id. No font
// is set here: a wide text appears in the alternative label's own font, which setMiddleFont() does
// not reach.
void AUK_40040::setMiddleMessage(int id, bool wide)
{
    const QString text = middleTable().text(id);
    if (wide)
        writeAlternative(m_form->middleLabel, m_form->middleLabel212, text);
    else
        m_form->middleLabel->setText(text);
}

// Unlike the top line, the font changes only for a bold id; another id leaves the font set before.
// Id 53, the successful operation, turns the line bold, while id 55, the request to wait, keeps
// what the label has.
void AUK_40040::setBottomMessage(int id)
{
    const QString text = bottomTable().text(id);
    if (isBoldBottomId(id))
        m_form->bottomLabel->setFont(FontRepository::instance()->bold15());
    // Id 34 is not a bold id, so its text appears in the font the alternative label already has.
    if (id == KillWalkTestWarningBottomId)
        writeAlternative(m_form->bottomLabel, m_form->bottomLabel212, text);
    else
        m_form->bottomLabel->setText(text);
}

// Free text goes in as given, with no table lookup and no change of font, so the caller passes it
// already translated.
void AUK_40040::setTopText(const QString &text)
{
    m_form->topLabel->setText(text);
}

void AUK_40040::setMiddleText(const QString &text)
{
    m_form->middleLabel->setText(text);
}

// For text that a table key alone cannot give, such as the exit code in the configuration update
// popup or the panel number that the timekeeper popup fills into its message. The font is not
// fitted to the text; setBottomLines() does that.
void AUK_40040::setBottomText(const QString &text)
{
    m_form->bottomLabel->setText(text);
}

void AUK_40040::setBottomLines(const QString &text)
{
    QLabel *label = m_form->bottomLabel;
    // The font is chosen for this text against the label's present contents rectangle, so the
    // label must have its final size before the call. A later setBottomText() keeps this font
    // without fitting it again.
    label->setFont(TextFit::wrappedFont(FontRepository::instance()->normal15(), text, label->contentsRect().size()));
    label->setText(text);
}

// Reaches the ordinary label only, as the other font and visibility setters here do.
void AUK_40040::setMiddleFont(const QFont &font)
{
    m_form->middleLabel->setFont(font);
}

// Call this after setBottomLines(), or after setBottomMessage() with a bold id, because both set
// the font themselves and would replace the one given here.
void AUK_40040::setBottomFont(const QFont &font)
{
    m_form->bottomLabel->setFont(font);
}

void AUK_40040::setMiddleVisible(bool visible)
{
    m_form->middleLabel->setVisible(visible);
}

// Hiding keeps the text. The configuration update popup hides the line at each result and shows it
// again only once it has written an exit code without a message of its own, so a named result
// carries no number.
void AUK_40040::setBottomVisible(bool visible)
{
    m_form->bottomLabel->setVisible(visible);
}

// Both are ids of the bottom table, kept until actionCompleted() picks one. 0, their initial
// value, means no message and cannot clash with a real id, since those count from 1. With 76 and
// 74, a success shows _SAVING_SUCCESS_POPUPTEXT3INFO and a failure _SAVING_FAILED_POPUPTEXT3INFO.
void AUK_40040::setCompletionMessages(int successId, int failureId)
{
    m_successMessageId = successId;
    m_failureMessageId = failureId;
}

// Read only by cancelClicked(); okClicked() and closing on completion do not look at it.
void AUK_40040::setShowMainScreenOnCancel(bool show)
{
    m_showMainScreenOnCancel = show;
}

// Suits a notice with nothing to answer while work runs. When the popup stays open on completion,
// actionCompleted() shows the right key again, but the left one stays hidden.
void AUK_40040::hideButtons()
{
    setLeftButtonVisible(false);
    setRightButtonVisible(false);
}

// Visibility of the right key is left alone: after hideButtons() the caller must also call
// setRightButtonVisible(true), as the configuration update popup does when it offers its key.
void AUK_40040::showCloseButtonOnly()
{
    setLeftButtonVisible(false);
    setRightButtonTextById(ClosePopupKeyId);
}

void AUK_40040::cancelClicked()
{
    // The flag below is read after this call, so the slot relies on remove() not destroying the
    // popup before it returns.
    PageStack::instance()->remove(this);
    if (m_showMainScreenOnCancel)
        PageStack::instance()->showMainScreen(false);
}

// Closes the popup and nothing more; work that OK should start has to be connected to the key's
// signal separately. actionCompleted() ties the right key to this slot too.
void AUK_40040::okClicked()
{
    PageStack::instance()->remove(this);
}

// Ends the waiting state, with ok telling which of the two completion messages applies.
void AUK_40040::actionCompleted(bool ok)
{
    // Here the popup goes at once, so the completion messages are not used and the keys stay as
    // they were.
    if (m_closeOnCompletion) {
        PageStack::instance()->remove(this);
        return;
    }
    const int id = ok ? m_successMessageId : m_failureMessageId;
    // Without an id the line keeps its text: a notice that had no completion messages set still
    // shows what it said while waiting and only gains its key.
    if (id != 0)
        setBottomMessage(id);
    // The key may have been hidden during the wait; it has to return now so that the operator can
    // close the result.
    setRightButtonVisible(true);
    // A popup built with connectButtons false has had no slot of its own on this key until now.
    // UniqueConnection keeps a second result from adding the same connection again, which would
    // run okClicked() twice for one press.
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40040::okClicked, Qt::UniqueConnection);
}
