/*
 * Builds the service menu and steers the writing of an RFID card. The card key makes two popups,
 * one for the log-on and one for the result. Once the log-on reports its credentials sent,
 * rfidWriteInProgress takes the first away, starts listening to the reader and a timer, and shows
 * the second. An answer, a timeout or the cancel key ends the listening through endWrite, so a
 * write takes one outcome. The other keys push a screen or start the panel update.
 */
#include "screens/control/AUK_30049.h"

#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "frontpanel/DB_RFIDinterface.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "pointmodels/model.h"
#include "screens/commissioning/AUK_30104.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40001.h"
#include "screens/popups/AUK_40028.h"
#include "screens/service/AUK_30051.h"
#include "screens/service/AUK_30052.h"
#include "screens/service/AUK_30053.h"
#include "screens/service/AUK_30091.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/TextIds.h"

namespace {

constexpr int ServiceTitle = 41;
constexpr int PanelRestartText = 43;
constexpr int UpdatePanelText = 72;
constexpr int ServiceReportsText = 59;
constexpr int AddRfidCardText = 1;
constexpr int CalibrateLoopText = 12;
constexpr int UpdateGuiText = 71;

// Each value belongs to its own check: the first goes to isRestricted, the second to
// isRestrictedExt.
constexpr int ServiceReportsRestriction = 2048;
constexpr int CardWritingRestriction = 0x8000;

constexpr int OkKey = 10;
constexpr int PresentCardMessage = 5;
constexpr int WriteFailedMessage = 11;
constexpr int WriteSuccessfulMessage = 12;
// Stands in for a reader result when the timer runs out; being other than 0, it shows the failure
// message.
constexpr int WriteTimedOut = -1;

// A popup made for a write but not on the page stack: nothing else will
// ever release it.
template <typename Popup> void releaseIfUnshown(const QPointer<Popup> &popup)
{
    // A QPointer turns null when its popup is deleted, so one that has already gone is skipped.
    // One on the page stack is left to the stack.
    if (popup && !PageStack::instance()->holds(popup))
        popup->deleteLater();
}

} // namespace

AUK_30049::AUK_30049(QWidget *parent)
    : AUK_90001A(parent)
    , m_writeTimer(SC_Timer::create(this))
    , m_reader(DB_RFIDinterface::instance())
{
    setObjectName(QStringLiteral("AUK_30049"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);
    m_panelRestartButton =
        addMenuIconButton(this, "panelRestartButton", "AUK_80250_panel_restart_icon.png", PanelRestartText);
    m_updatePanelButton =
        addMenuIconButton(this, "updatePanelButton", "AUK_80251_update_panel_icon.png", UpdatePanelText);
    m_serviceReportsButton =
        addMenuIconButton(this, "serviceReportsButton", "AUK_80252_service_reports_icon.png", ServiceReportsText);
    m_addRfidCardButton = addMenuIconButton(this, "addRfidCardButton", "AUK_80297_add_rfid_card.png", AddRfidCardText);
    m_calibrateLoopButton =
        addMenuIconButton(this, "calibrateLoopButton", "AUK_80219_loop_lrg_white.png", CalibrateLoopText);
    m_updateGuiButton = addMenuIconButton(this, "updateGuiButton", "AUK_80293_update_gui_icon.png", UpdateGuiText);
    setTitleById(ServiceTitle);

    const TeskGlobalConfig *config = TeskGlobalConfig::instance();
    // Four keys have a condition, read as the menu is built; panel restart and panel update are
    // shown without one.
    m_calibrateLoopButton->setVisible(model::instance()->isEn54Part13Supported());
    m_updateGuiButton->setVisible(!SystemState::instance()->isFireActive());
    m_serviceReportsButton->setVisible(!config->isRestricted(ServiceReportsRestriction));
    m_addRfidCardButton->setVisible(!config->isRestrictedExt(CardWritingRestriction));

    connect(m_panelRestartButton, &BaseButton::clicked, this, &AUK_30049::showPanelRestart);
    connect(m_updatePanelButton, &BaseButton::clicked, this, &AUK_30049::showUpdatePanel);
    connect(m_serviceReportsButton, &BaseButton::clicked, this, &AUK_30049::showServiceReports);
    connect(m_addRfidCardButton, &BaseButton::clicked, this, &AUK_30049::addRfidCard);
    connect(m_calibrateLoopButton, &BaseButton::clicked, this, &AUK_30049::showLoopCalibrate);
    connect(m_updateGuiButton, &BaseButton::clicked, this, &AUK_30049::showUpdateGui);
    arrangeIconButtons();
}

AUK_30049::~AUK_30049()
{
    // The popups are made without a parent, so the menu's own end does not delete them.
    releaseUnshownPopups();
}

void AUK_30049::showServiceReports()
{
    PageStack::instance()->push(new AUK_30053);
}

void AUK_30049::showPanelRestart()
{
    PageStack::instance()->push(new AUK_30051);
}

// Each press starts a write of its own, and only its popups answer. The
// result popup of a write cancelled at the keypad was never shown: it goes
// now, or with the menu.
void AUK_30049::addRfidCard()
{
    // Has to come before the two members are overwritten, as the old popups could not be reached
    // afterwards.
    releaseUnshownPopups();
    // Made along with the log-on popup but not pushed yet: rfidWriteInProgress shows it, and takes
    // its absence as a sign that there is no write to follow.
    m_resultPopup = new AUK_40028(false, 0, nullptr);
    m_logOnPopup = new AUK_40001(true, false, nullptr);
    connect(m_logOnPopup, &AUK_40001::rfidCredentialsSent, this, &AUK_30049::rfidWriteInProgress);
    PageStack::instance()->push(m_logOnPopup);
}

// The reader is listened to from here on, and no longer once the write is
// over or cancelled: a late answer to a cancelled write is not the next
// write's.
void AUK_30049::rfidWriteInProgress()
{
    if (!m_resultPopup)
        return;
    // The result popup gives the help key back when it goes.
    QObject::disconnect(DB_TESK_FP_Interface::instance(), &DB_TESK_FP_Interface::helpPressed,
                        InputSignaller::instance(), &InputSignaller::helpPressed);
    PageStack *stack = PageStack::instance();
    // The log-on popup may have gone by itself by now, which leaves the pointer null.
    if (m_logOnPopup)
        stack->remove(m_logOnPopup);

    // The unique connection keeps one answer from calling the slot twice. qOverload is needed as
    // the slot has two forms: the reader uses the one with a result, the timer the one without.
    connect(m_reader, &DB_RFIDinterface::writeCredentialsResult, this, qOverload<int>(&AUK_30049::rfidWriteShowResult),
            Qt::UniqueConnection);
    // A timer still running from an earlier write is stopped, so this write gets its full time; as
    // a single shot it reports once.
    m_writeTimer->stop();
    m_writeTimer->setSingleShot(true);
    m_writeTimer->start(WriteTimeoutMs);
    connect(m_writeTimer, &SC_Timer::timeout, this, qOverload<>(&AUK_30049::rfidWriteShowResult), Qt::UniqueConnection);

    m_resultPopup->setRightButtonVisible(true);
    // Qt calls slots in the order they were connected, so the listening ends before the popup
    // handles its own cancel.
    connect(m_resultPopup, &BasePopup::rightButtonClicked, this, &AUK_30049::endWrite);
    connect(m_resultPopup, &BasePopup::rightButtonClicked, m_resultPopup, &AUK_40040::cancelClicked);
    m_resultPopup->setRightButtonTextById(TextIds::PopupKey::Cancel);
    m_resultPopup->setTitle(tr("_WRITE_RFID_POPUPTITLE"));
    m_resultPopup->setBottomVisible(false);
    m_resultPopup->setMiddleMessage(PresentCardMessage, false);
    stack->push(m_resultPopup);
}

void AUK_30049::rfidWriteShowResult(int result)
{
    // Comes before the popup is looked at, so the timer and the reader are let go even when there
    // is nothing to show.
    endWrite();
    // Only this write's own popup takes the answer: another popup on top
    // (a log-on failure, say) is left alone.
    if (!m_resultPopup || !PageStack::instance()->isTop(m_resultPopup))
        return;
    m_resultPopup->setLeftButtonTextById(OkKey);
    connect(m_resultPopup, &BasePopup::leftButtonClicked, m_resultPopup, &AUK_40040::okClicked, Qt::UniqueConnection);
    m_resultPopup->setLeftButtonVisible(true);
    // The write is over, so the cancel key gives way to the OK key.
    m_resultPopup->setRightButtonVisible(false);
    // Zero is success. Any other result shows the failure message, the -1 of a timeout included.
    m_resultPopup->setMiddleMessage(result == 0 ? WriteSuccessfulMessage : WriteFailedMessage, false);
    m_resultPopup->update();
}

void AUK_30049::rfidWriteShowResult()
{
    rfidWriteShowResult(WriteTimedOut);
}

void AUK_30049::showUpdatePanel()
{
    // The update is started through AUK_30052 itself; this slot pushes no screen.
    AUK_30052::startPanelUpdate();
}

void AUK_30049::showUpdateGui()
{
    PageStack::instance()->push(new AUK_30091);
}

void AUK_30049::showLoopCalibrate()
{
    PageStack::instance()->push(new AUK_30104(AUK_30104::LoopCalibrationMode, nullptr));
}

// Runs at the next press of the card key and when the menu goes.
void AUK_30049::releaseUnshownPopups()
{
    releaseIfUnshown(m_logOnPopup);
    releaseIfUnshown(m_resultPopup);
}

// Reached from an answer, a timeout and the cancel key. It leaves the popups alone, and a
// connection already gone is no trouble: disconnect then just returns false.
void AUK_30049::endWrite()
{
    m_writeTimer->stop();
    disconnect(m_reader, &DB_RFIDinterface::writeCredentialsResult, this,
               qOverload<int>(&AUK_30049::rfidWriteShowResult));
    disconnect(m_writeTimer, &SC_Timer::timeout, this, qOverload<>(&AUK_30049::rfidWriteShowResult));
}
