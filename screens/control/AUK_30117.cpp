/*
 * Builds a menu page with three log entries and pushes the page for the one pressed. The user
 * level is kept because the event-log and point-log pages need it when they are opened, while the
 * advanced entry is settled once, in the constructor.
 */
#include "screens/control/AUK_30117.h"

#include "core/TeskGlobalConfig.h"
#include "screens/control/AUK_30067.h"
#include "screens/control/AUK_30118.h"
#include "screens/control/AUK_30120.h"
#include "screens/control/MenuIconButton.h"
#include "screens/status/AUK_30073.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/EventLogIcons.h"

#include <QDebug>

namespace {

constexpr int LogsMenuTitle = 23;
constexpr int EventLogText = 24;
constexpr int PointLogText = 46;
constexpr int AdvancedStatsText = 2;

} // namespace

AUK_30117::AUK_30117(int userLevel, QWidget *parent)
    : AUK_90001A(parent)
    , m_userLevel(userLevel)
{
    setObjectName(QStringLiteral("AUK_30117"));
    resize(640, 480);
    setEventLogIcons(this);
    m_eventsLogButton = addMenuIconButton(this, "eventsLogButton", "AUK_80060_eventlog_lrg_white.png", EventLogText);
    m_pointsLogButton = addMenuIconButton(this, "pointsLogButton", "AUK_80220_point_lrg_white.png", PointLogText);
    m_advancedStatsButton =
        addMenuIconButton(this, "advancedStatsButton", "AUK_80307_advanced_stats_icon.png", AdvancedStatsText);
    connect(m_eventsLogButton, &BaseButton::clicked, this, &AUK_30117::showEventsLogMenu);
    connect(m_pointsLogButton, &BaseButton::clicked, this, &AUK_30117::showPointsLog);
    connect(m_advancedStatsButton, &BaseButton::clicked, this, &AUK_30117::showAdvancedStatsMenu);
    setTitleById(LogsMenuTitle);
    // Node number 6 hides the entry and 7 shows it.
    m_advancedStatsButton->setVisible(TeskGlobalConfig::instance()->getConnectionNodeNumber() >= AdvancedStatsLevel);
    arrangeIconButtons();
}

AUK_30117::~AUK_30117() = default;

// A GUI mode of 2 or more gives the log itself, 0 or 1 the menu. Only the log gets the parent
// passed in; the menu is made without one, so the caller has to hand the returned page to an
// owner, as showEventsLogMenu() does by pushing it on the page stack.
Page *AUK_30117::eventLogScreen(int userLevel, QWidget *parent)
{
    // Without the panel link there is no menu: the bus log is the event log.
    if (SystemState::instance()->guiMode() > 1)
        return new AUK_30073(QString(), 0, false, parent);
    return new AUK_30067(userLevel, nullptr);
}

void AUK_30117::showEventsLogMenu()
{
    PageStack::instance()->push(eventLogScreen(m_userLevel, this));
}

void AUK_30117::showPointsLog()
{
    PageStack::instance()->push(new AUK_30118(m_userLevel, QString(), this));
}

void AUK_30117::showAdvancedStatsMenu()
{
    PageStack::instance()->push(new AUK_30120(this));
}
