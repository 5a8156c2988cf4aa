/*
 * Converts the chosen time to panel seconds once, at construction, shows the same choice as text,
 * and connects the two keys itself to going back or sending.
 */
#include "screens/popups/AUK_40051.h"

#include "core/DateTime.h"
#include "link/SyncClient.h"
#include "session/PageStack.h"

namespace {

constexpr int SettingToDateTimeMessage = 7;
const char *const ShownFormat = "yyyy MMM dd hh:mm";

} // namespace

AUK_40051::AUK_40051(const QDateTime &dateTime, QWidget *parent)
    : AUK_40040(parent, false, false)
    , m_panelTime(DateTime::toPanelSeconds(dateTime))
{
    setObjectName(QStringLiteral("AUK_40051"));
    setTitle(tr("_SETTING_DATE_TIME_POPUPTITLE"));
    setMiddleMessage(SettingToDateTimeMessage, false);
    setBottomText(DateTime::formatDateTime(dateTime, QLatin1String(ShownFormat)));
    // PageStack::pop also has an overload that takes a count, so the one without arguments must be
    // picked explicitly.
    connect(this, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40051::sendCommand);
}

void AUK_40051::sendCommand()
{
    SyncClient::instance()->sendSetTimeDate(m_panelTime);
    PageStack::instance()->showMainScreen(false);
}
