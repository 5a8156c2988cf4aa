/*
 * Lets the operator pick a start and an end time and opens the events between them. Two
 * DateTimeSelectors hold the choice, and nothing is queried here: the View key, visible from the
 * start, reads both and pushes an AUK_30073 in its ByDate mode.
 */
#include "screens/status/AUK_30072.h"

#include "core/DateTime.h"
#include "listscreens/DateTimeSelector.h"
#include "screens/status/AUK_30073.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/EventLogIcons.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>

namespace {

constexpr int EventLogByDateTitle = 8;
// The events lie in the past: the year lists end at this year.
constexpr quint8 ExtraYears = 0;

} // namespace

AUK_30072::AUK_30072(QWidget *parent)
    : AUK_10017(parent)
    , m_startSelector(new DateTimeSelector(buttonGroup(), this, ExtraYears))
    , m_endSelector(new DateTimeSelector(buttonGroup(), this, ExtraYears))
{
    setObjectName(QStringLiteral("AUK_30072"));
    setTitleById(EventLogByDateTitle);
    setEventLogIcons(this);

    m_startSelector->setTitle(QCoreApplication::translate("AUK_30072", "_START_FILTERTITLE"));
    // The start opens at midnight of the panel's current date, marked as UTC, so the untouched
    // range begins with today.
    m_startSelector->setDateTime(QDateTime(DateTime::panelDateTime().date(), QTime(0, 0), Qt::UTC));
    addFilterSelector(m_startSelector);
    m_endSelector->setTitle(QCoreApplication::translate("AUK_30072", "_END_FILTERTITLE"));
    addFilterSelector(m_endSelector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(ViewKey);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->show();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30072::sendSlot);
}

AUK_30072::~AUK_30072() = default;

void AUK_30072::sendSlot()
{
    const QDateTime from = m_startSelector->selectedDateTime();
    // An end picked as 14:30 is sent as 14:31:00, so an event stamped 14:30:45 is still found.
    const QDateTime to = m_endSelector->selectedDateTime().addSecs(EndMinuteSeconds);
    PageStack::instance()->push(
        new AUK_30073(QCoreApplication::translate("AUK_30072", "_DATETIME_LOGTITLE"), from, to, nullptr));
}
