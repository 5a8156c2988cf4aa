/*
 * Runs the page that switches the service tool on and off and sends it requests. Each decision
 * starts from two numbers the controller keeps in BucketMaster, copied into the page by readState.
 * The enable key changes only the page's own flag and look, while the four request keys share
 * sendCommand, which checks the state again before it sends. A status update can switch the page
 * off at any time, and the constructor and destructor tell the controller that the page is open or
 * closed.
 */
#include "screens/service/AUK_30053.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "link/SyncClient.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40007.h"
#include "screens/service/ServiceScreenParts.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90046.h"
#include "widgets/BaseButton.h"

#include <QVariant>

namespace {

// The two scales differ: 3 means ready for the link but is the fallback, not ready, for the tool.
constexpr int NoLinkStatus = 4;
constexpr int NoToolStatus = 3;
constexpr int LinkReady = 3;
constexpr int ToolReady = 0;
constexpr int ServiceReportsTitle = 42;
constexpr int EnableToolKey = 9;
constexpr int DisableToolKey = 7;
// Service-tool commands: the page opened and closed, and a request.
constexpr quint8 PageOpened = 0;
constexpr quint8 PageClosed = 1;
constexpr quint8 Request = 2;
// Kinds 0 to 3 are taken by the four requests, which pass their own number as the popup kind, so
// these start at 4.
enum PopupKind { NotReady = 4, Busy = 5, Unplugged = 6 };
enum Row { ToolRow = 0, PrintModeRow = 1 };

// A key the controller has not filled reads as the state that is never
// ready.
int storedNumber(const char *key, int missing)
{
    bool ok = false;
    // A failed conversion yields 0, which equals ToolReady, so the value counts only when ok is
    // set.
    const uint value = BucketMaster::instance()->getValue(SC_SyncPageIDS::eServiceToolStatus, QLatin1String(key)).toUInt(&ok);
    return ok ? int(value) : missing;
}

} // namespace

AUK_30053::AUK_30053(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30053"));
    resize(640, 480);
    ServiceScreenParts::setServiceIcons(this);
    m_initButton = addMenuIconButton(this, "initServiceToolButton", "AUK_80278_initialise_service_tool.png", 33);
    m_initButton->setGeometry(22, 84, 110, 110);
    m_selfTestButton = addMenuIconButton(this, "selftestButton", "AUK_80279_self_test_service_tool.png", 54);
    m_selfTestButton->setGeometry(160, 84, 110, 110);
    m_statusReportButton = addMenuIconButton(this, "statusReportButton", "AUK_80280_status_service_report.png", 64);
    m_statusReportButton->setGeometry(22, 224, 110, 110);
    m_rsmReportButton = addMenuIconButton(this, "rsmReportButton", "AUK_80281_RSM_service_report.png", 53);
    m_rsmReportButton->setGeometry(160, 224, 110, 110);

    m_status = new AUK_90004(this);
    m_status->setObjectName(QStringLiteral("serviceToolStatus"));
    m_status->setGeometry(427, 50, 210, 338);
    m_status->setLight(true);
    m_status->setUseCountersZeroIcon(false);
    m_status->setMessagesVisible(false);
    m_status->setProperty("disabled", true);
    m_status->setText(QString());
    m_status->setProperty("countersZeroText", QString());
    m_status->setEnabledLook(false);
    m_status->panelConnected(true, false);
    m_status->setBoxType(0);
    m_status->setTitle(tr("_SERVICE_TOOL_STATUS_INFOTITLE"));
    m_status->setMessage(ToolRow, AUK_90004::tr("_SERVICE_TOOL_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_status->setMessage(PrintModeRow, AUK_90004::tr("_PRINT_MODE_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_status->setCounterText(PrintModeRow, AUK_90004::tr("_SERVICE_INFOSTATUS"));

    m_enableButton = new AUK_90046(this);
    m_enableButton->setObjectName(QStringLiteral("enableButton"));
    m_enableButton->setGeometry(449, 300, 166, 64);
    m_enableButton->setFixedSize(166, 64);
    // The key lies inside the status box's rectangle (x 449 to 615 within 427 to 637), so it must
    // stay above that sibling to be seen and pressed.
    m_enableButton->raise();

    setTitleById(ServiceReportsTitle);
    // Needs the status box and all five keys to exist already, since it touches each of them.
    setToolEnabled(false);
    // Only the first argument tells this apart from the initialise request, which also passes 0 as
    // its second.
    SyncClient::instance()->sendServiceToolCommand(PageOpened, 0, false);

    connect(m_enableButton, &BaseButton::clicked, this, &AUK_30053::enableButtons);
    connect(m_initButton, &BaseButton::clicked, this, &AUK_30053::sendInitServiceToolCommand);
    connect(m_selfTestButton, &BaseButton::clicked, this, &AUK_30053::sendSelfTestCommand);
    connect(m_statusReportButton, &BaseButton::clicked, this, &AUK_30053::sendStatusReportCommand);
    connect(m_rsmReportButton, &BaseButton::clicked, this, &AUK_30053::sendRSMResportCommand);
    connect(SyncClient::instance(), &SyncClient::serviceToolStatusUpdateReceived, this,
            &AUK_30053::processServiceToolStatusUpdate);
}

AUK_30053::~AUK_30053()
{
    SyncClient::instance()->sendServiceToolCommand(PageClosed, 0, false);
}

void AUK_30053::readState()
{
    m_linkStatus = storedNumber("srvLnkSts", NoLinkStatus);
    m_toolStatus = storedNumber("srvTlSts", NoToolStatus);
}

bool AUK_30053::isToolReady() const
{
    return m_linkStatus == LinkReady && m_toolStatus == ToolReady;
}

// The one place that changes m_toolEnabled, so the flag, the key text, the status row and the
// request keys agree. It does not check readiness; callers do that first.
void AUK_30053::setToolEnabled(bool enabled)
{
    m_toolEnabled = enabled;
    // The key names what the next press will do, not the present state.
    m_enableButton->setTextById(enabled ? DisableToolKey : EnableToolKey);
    m_status->setCounterText(ToolRow, enabled ? AUK_90004::tr("_ON_INFOSTATUS") : AUK_90004::tr("_OFF_INFOSTATUS"));
    for (AUK_90002 *button : {m_initButton, m_selfTestButton, m_statusReportButton, m_rsmReportButton})
        button->setEnabled(enabled);
}

void AUK_30053::showPopup(int kind)
{
    PageStack::instance()->push(new AUK_40007(kind, this, true));
}

void AUK_30053::enableButtons()
{
    // Switching off needs no ready tool, so the state is not read.
    if (m_toolEnabled) {
        setToolEnabled(false);
        return;
    }
    readState();
    if (!isToolReady()) {
        showPopup(NotReady);
        return;
    }
    setToolEnabled(true);
}

// Being enabled is not enough: the tool may have changed since. With link 3 and tool 3 the Busy
// popup shows, nothing is sent and the page stays enabled.
void AUK_30053::sendCommand(int command, int popupKind)
{
    readState();
    if (!isToolReady()) {
        showPopup(Busy);
        return;
    }
    showPopup(popupKind);
    SyncClient::instance()->sendServiceToolCommand(Request, quint8(command), false);
}

void AUK_30053::sendInitServiceToolCommand()
{
    sendCommand(0, 0);
}

void AUK_30053::sendStatusReportCommand()
{
    sendCommand(1, 1);
}

void AUK_30053::sendSelfTestCommand()
{
    sendCommand(2, 2);
}

void AUK_30053::sendRSMResportCommand()
{
    sendCommand(3, 3);
}

void AUK_30053::processServiceToolStatusUpdate()
{
    readState();
    // Only the link counts here, so a tool that is merely not ready leaves the page enabled. Once
    // switched off, further updates return here and raise no second popup.
    if (m_linkStatus == LinkReady || !m_toolEnabled)
        return;
    setToolEnabled(false);
    showPopup(Unplugged);
}
