/*
 * Shows what a loop scan found and lets the engineer have the panel apply it. The constructor does
 * the filling: each viewer gets its result model and a count on its button, and the right key
 * appears if there are unconfigured devices. configure() commits the run behind a progress popup,
 * and the destructor resets a run still under way. The AutoConfig is held weakly, so it is checked
 * before each call on it.
 */
#include "screens/commissioning/AUK_30090.h"

#include "core/ZeroPadded.h"
#include "pointmodels/AutoConfig.h"
#include "screens/commissioning/AUK_40016.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"
#include "widgets/SettingsIcons.h"

#include <QCoreApplication>
#include <QStandardItemModel>
#include <QVBoxLayout>

#include <utility>

namespace {

constexpr int AutoConfigureTitle = 29;
constexpr int ConfigureKey = 10;

} // namespace

AUK_30090::AUK_30090(int accessLevel, int userLevel, AutoConfig *autoConfig, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_autoConfig(autoConfig)
    , m_knownIssues(tr("_KNOWN_ISSUES_COUNTBTN"), &m_buttonGroup, this)
    , m_configured(QCoreApplication::translate("AUK_90033", "_CONFIGURED_COUNTBTN"), &m_buttonGroup, this)
    , m_unconfigured(tr("_UNCONFIGURED_COUNTBTN"), &m_buttonGroup, this)
{
    setObjectName(QStringLiteral("AUK_30090"));
    setTitleById(AutoConfigureTitle);
    setSettingsIcons(this);
    setCounterTitle(tr("_AUTOCONFIGURE_INFO"));

    const std::pair<AutoConfigViewer *, int> lists[] = {
        {&m_knownIssues, AutoConfig::KnownIssues},
        {&m_configured, AutoConfig::Configured},
        {&m_unconfigured, AutoConfig::Unconfigured},
    };
    for (const auto &[viewer, list] : lists) {
        // Without an AutoConfig the viewer gets a null model and its count is taken as 0.
        QStandardItemModel *model = m_autoConfig ? m_autoConfig->results(list) : nullptr;
        viewer->setModel(model, &m_delegate);
        viewer->button()->setButtonValue(zeroPadded(model ? model->rowCount() : 0, 3));
        addViewer(viewer);
    }
    m_buttonLayout->activate();

    AUK_90006 *bar = lozengeBar();
    bar->show();
    bar->setRightButtonTextById(ConfigureKey);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    const QStandardItemModel *unconfigured = m_autoConfig ? m_autoConfig->results(AutoConfig::Unconfigured) : nullptr;
    // Decided once, from the row count at the time the screen is built.
    bar->setRightButtonVisible(unconfigured && unconfigured->rowCount() > 0);
    // The right key configures here; the frame would save the list.
    disconnect(bar, &AUK_90006::rightButtonClicked, nullptr, nullptr);
    connect(bar, &AUK_90006::rightButtonClicked, this, &AUK_30090::configure);
    m_knownIssues.activate();
}

AUK_30090::~AUK_30090()
{
    if (m_autoConfig && !m_autoConfig->isIdle())
        m_autoConfig->reset();
}

AutoConfigViewer &AUK_30090::viewer(int list)
{
    // KnownIssues and any unlisted value end in the default, so the caller gets a valid reference
    // in every case.
    switch (list) {
    case AutoConfig::Configured:
        return m_configured;
    case AutoConfig::Unconfigured:
        return m_unconfigured;
    default:
        return m_knownIssues;
    }
}

void AUK_30090::configure()
{
    auto *popup = new AUK_40016(m_autoConfig.data(), nullptr);
    // The popup is in its applying state and on the stack before commit() starts the work.
    popup->showApplyingChanges();
    PageStack::instance()->push(popup);
    if (m_autoConfig)
        m_autoConfig->commit();
}
