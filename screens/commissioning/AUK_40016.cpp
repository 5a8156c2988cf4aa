/*
 * Shows the progress of an auto-configuration run in one popup that switches between a message and
 * a grid of three counts. Signals of the AutoConfig object pick the view, while the looking and
 * applying texts are set by calls from outside. Both soft keys first pop the stack back to the
 * scan screen, then decide what becomes of the run. They set m_closedByKey beforehand, which tells
 * the destructor that the run is no longer its concern.
 */
#include "screens/commissioning/AUK_40016.h"

#include "core/ZeroPadded.h"
#include "link/SyncClient.h"
#include "pointmodels/AutoConfig.h"
#include "screens/commissioning/AUK_30090.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/FontRepository.h"
#include "widgets/SoftKeyIds.h"
#include "widgets/TextIds.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace {

constexpr int RestartKey = 11;
// The page both soft keys return to; it must match the name the page stack knows that screen by.
const QString ScanScreen = QStringLiteral("AUK_30045");

// Looked up in the AUK_20003 context, not this class's own as tr() would do; with another context
// the lookup would miss that entry and show the raw key.
QString pleaseWait()
{
    return QCoreApplication::translate("AUK_20003", "_PLEASE_WAIT_POPUPTITLE");
}

QLabel *countLabel(QWidget *parent, const char *name, const QString &text, Qt::Alignment alignment)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(FontRepository::instance()->normal15());
    label->setAlignment(alignment);
    return label;
}

// The line is made without a parent: the grid is already installed on its widget, so addWidget()
// hands the line to that widget, which then owns it. Lines take the even rows across both columns
// and counts the odd rows between them. The number only forms the object name, so row 2 with
// number 6 gives "line_6".
void addLine(QGridLayout *grid, int row, int number)
{
    auto *line = new QFrame;
    line->setObjectName(QStringLiteral("line_%1").arg(number));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    grid->addWidget(line, row, 0, 1, 2);
}

} // namespace

// A null autoConfig is allowed: nothing is connected then, and the keys only go back to the scan
// screen.
AUK_40016::AUK_40016(AutoConfig *autoConfig, QWidget *parent)
    : AUK_20002(parent)
    , m_autoConfig(autoConfig)
{
    setObjectName(QStringLiteral("AUK_40016"));
    resize(640, 415);
    setLeftButtonVisible(false);

    m_message = new QLabel(tr("_LOOKING_FOR_NEW_DEVICES_POPUPTALL3BODY"), this);
    m_message->setObjectName(QStringLiteral("message"));
    m_message->setGeometry(121, 56, 398, 60);
    m_message->setAlignment(Qt::AlignCenter);
    m_message->setWordWrap(true);
    m_message->setFont(FontRepository::instance()->bold15());

    m_counters = new QWidget(this);
    m_counters->setObjectName(QStringLiteral("counters"));
    m_counters->setGeometry(121, 116, 398, 216);
    auto *grid = new QGridLayout(m_counters);
    grid->setObjectName(QStringLiteral("gridLayout_3"));
    const Qt::Alignment labelAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    const Qt::Alignment countAlignment = Qt::AlignRight | Qt::AlignVCenter;
    addLine(grid, 0, 5);
    grid->addWidget(countLabel(m_counters, "knownIssuesLabel", tr("_KNOWN_ISSUES_POPUPITEM"), labelAlignment), 1, 0);
    m_knownIssues = countLabel(m_counters, "knownIssues", QString(), countAlignment);
    grid->addWidget(m_knownIssues, 1, 1);
    addLine(grid, 2, 6);
    grid->addWidget(countLabel(m_counters, "configuredLabel", tr("_CONFIGURED_POPUPITEM"), labelAlignment), 3, 0);
    m_configured = countLabel(m_counters, "configured", QString(), countAlignment);
    grid->addWidget(m_configured, 3, 1);
    addLine(grid, 4, 7);
    grid->addWidget(countLabel(m_counters, "unconfiguredLabel", tr("_UNCONFIGURED_POPUPITEM"), labelAlignment), 5, 0);
    m_unconfigured = countLabel(m_counters, "unconfigured", QString(), countAlignment);
    grid->addWidget(m_unconfigured, 5, 1);
    addLine(grid, 6, 8);
    // The popup opens in the message view; the count labels stay empty and hidden until
    // setCounters() fills them.
    m_counters->hide();

    setTitle(pleaseWait());
    setRightButtonTextById(TextIds::PopupKey::Cancel);
    if (m_autoConfig) {
        connect(m_autoConfig, &AutoConfig::summary, this, &AUK_40016::setCounters);
        connect(m_autoConfig, &AutoConfig::error, this, &AUK_40016::showGenericError);
        connect(m_autoConfig, &AutoConfig::commitResult, this, &AUK_40016::commitResult);
    }
    // One handler serves the right key whether it reads Cancel or Close: close() tells the cases
    // apart by the state of the run, not by the key's text.
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40016::close);
    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40016::restart);
}

AUK_40016::~AUK_40016()
{
    // Applies when the popup goes without one of its keys. The QPointer is null if the run object
    // was destroyed first, and an idle run needs no reset.
    if (!m_closedByKey && m_autoConfig && !m_autoConfig->isIdle())
        m_autoConfig->reset();
}

// Puts the popup in the message view. It also hides the left key, so a caller that wants that key
// must show it after this call.
void AUK_40016::showMessage(const QString &title, const QString &message, int rightKey)
{
    setTitle(title);
    m_message->setText(message);
    m_message->show();
    m_counters->hide();
    setLeftButtonVisible(false);
    setRightButtonTextById(rightKey);
}

void AUK_40016::showLookingForDevices()
{
    showMessage(pleaseWait(), tr("_LOOKING_FOR_NEW_DEVICES_POPUPTALL3BODY"), TextIds::PopupKey::Cancel);
}

void AUK_40016::showApplyingChanges()
{
    showMessage(pleaseWait(), tr("_APPLYING_CHANGES_POPUPTALL3BODY"), TextIds::PopupKey::Cancel);
}

// Changes the display only: the run is left as it is until close() or the destructor deals with
// it.
void AUK_40016::showGenericError()
{
    showMessage(tr("_AUTOCONFIGURE_POPUPTITLE"), tr("_ERROR_OCCURED_POPUPTALL3BODY"), CloseKey);
}

// The parameters come as known issues, unconfigured, configured, while the grid shows configured
// above unconfigured. All three have the same type, so a swap would compile without complaint.
void AUK_40016::setCounters(quint16 knownIssues, quint16 unconfigured, quint16 configured)
{
    setTitle(tr("_AUTOCONFIGURE_POPUPTITLE"));
    m_knownIssues->setText(zeroPadded(knownIssues, 3));
    m_unconfigured->setText(zeroPadded(unconfigured, 3));
    m_configured->setText(zeroPadded(configured, 3));
    m_message->hide();
    m_counters->show();
    setLeftButtonVisible(false);
    setRightButtonTextById(CloseKey);
}

void AUK_40016::commitResult(bool restart)
{
    QString message = tr("_CONFIGURATION_APPLIED_POPUPTALL3BODY");
    if (restart)
        message += QLatin1Char('\n') + tr("_RESTART_POPUPTALL3BODY");
    showMessage(tr("_AUTOCONFIGURE_POPUPTITLE"), message, CloseKey);
    if (restart) {
        // Only here does the left key appear, and it has to follow showMessage(), which has just
        // hidden it.
        setLeftButtonTextById(RestartKey);
        setLeftButtonVisible(true);
    }
}

// The popup goes with the pages above the scan screen: what it needs
// afterwards is taken first.
void AUK_40016::close()
{
    // Set before the pages go: otherwise the destructor would reset the run, and the results about
    // to be shown would be lost with it.
    m_closedByKey = true;
    // A QPointer rather than a plain pointer, since the run object may itself be destroyed during
    // the pop; the check below then ends the call.
    const QPointer<AutoConfig> autoConfig = m_autoConfig;
    PageStack::instance()->popNonMatching(ScanScreen);
    if (!autoConfig)
        return;
    // Results are tested first because a run that has them may not be idle either, and resetting
    // it would take them from the screen pushed here.
    if (autoConfig->hasResults()) {
        const Security *security = Security::instance();
        PageStack::instance()->push(
            new AUK_30090(security->accessLevel(), security->userLevel(), autoConfig.data(), nullptr));
    } else if (!autoConfig->isIdle()) {
        // A run that failed, or whose results screen went already, has
        // been ended: the controller is told once.
        autoConfig->reset();
    }
}

// The run is ended before the panel restarts: a results screen popped here
// would end it only once it is deleted, after the panel had gone.
void AUK_40016::restart()
{
    // Keeps the destructor from touching the run, which is ended below instead.
    m_closedByKey = true;
    const QPointer<AutoConfig> autoConfig = m_autoConfig;
    PageStack::instance()->popNonMatching(ScanScreen);
    if (!autoConfig)
        return;
    if (!autoConfig->isIdle())
        autoConfig->reset();
    // The panel number is read after the reset, so the run must still name its panel then. The
    // request goes out for an idle run too.
    SyncClient::instance()->sendRestartPanelRequest(autoConfig->panel());
}
