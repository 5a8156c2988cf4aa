/*
 * Lets the user pick a date and time, starting from the panel's clock, and hands the choice to a
 * confirmation popup when the left key is pressed.
 */
#include "screens/commissioning/AUK_30046.h"

#include "core/DateTime.h"
#include "listscreens/DateTimeSelector.h"
#include "screens/popups/AUK_40051.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/SettingsIcons.h"

#include <QtGlobal>

namespace {

constexpr int DateTimeTitle = 31;
constexpr int SetKey = 43;

// A panel clock already past the last year still offers that year alone.
quint8 yearsUpToLast(const QDateTime &now)
{
    // A clock in 2030 gives 8 further years; one in 2040 gives -2, raised to 0. The upper bound
    // keeps the cast to quint8 from wrapping.
    return quint8(qBound(0, AUK_30046::LastYear - now.date().year(), 255));
}

} // namespace

AUK_30046::AUK_30046(QWidget *parent)
    : AUK_10017(parent)
    , m_selector(nullptr)
{
    setObjectName(QStringLiteral("AUK_30046"));
    setTitleById(DateTimeTitle);
    setSettingsIcons(this);

    // Read once, so that the range of years and the starting value come from the same moment.
    const QDateTime now = DateTime::panelDateTime();
    m_selector = new DateTimeSelector(buttonGroup(), this, yearsUpToLast(now));
    m_selector->setTitle(tr("_SET_DATE_TIME_SELECTTITLE"));
    m_selector->setDateTime(now);
    addFilterSelector(m_selector);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonTextById(SetKey);
    bar->setLeftButtonVisible(true);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->show();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30046::showConfirmPopup);
}

AUK_30046::~AUK_30046()
{
    delete m_selector;
}

void AUK_30046::showConfirmPopup()
{
    PageStack::instance()->push(new AUK_40051(m_selector->selectedDateTime(), this));
}
