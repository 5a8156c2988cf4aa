/*
 * Turns an entered point address into a centred card and keeps the two in step. A location choice
 * swaps the matching pages into two stacked selectors, and a one-shot timer then opens the next
 * filter. A completed address reaches addressSelectorChanged, which rebuilds and sorts the points
 * model, hands it to the card list and scrolls to the target row. Scrolling runs the other way:
 * pointListViewSelectionChanged reads the centred card and writes its address into the selector in
 * use. All selectors share m_filterModel, so they must be gone before it is destroyed.
 */
#include "screens/control/ActionBySingleAddress.h"

#include "core/SC_Timer.h"
#include "core/ZeroPadded.h"
#include "link/SC_PointsIndividual.h"
#include "listscreens/LocationSelector.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointAddressSelector.h"
#include "listscreens/PointTypeSelector.h"
#include "listscreens/RegionSelector.h"
#include "listscreens/StackedSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/ForcePointFilter.h"
#include "screens/popups/AUK_40035.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"

#include <QCoreApplication>
#include <QDebug>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

// The values index LocationTexts and are compared as ranges, so a new location needs its place in
// the order, in the text table and in each range check.
enum Location : int { Loop = 0, LocalIo = 1, Rbus = 2, Lnet = 3, Sbus = 4, NonLoop = 5 };

// Model role under which every card gets the subclass's actionText, set as an override in
// addressSelectorChanged.
constexpr int ActionTextRole = 46;
constexpr int InvalidPointAddressCode = 14;

// The card's short text of each location with one; the non-loop location
// has none.
const char *const LocationTexts[] = {
    QT_TRANSLATE_NOOP("SelectedPointCard", "_LOOP_POINT_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_LOCAL_IO_POINT_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_RBUS_POINT_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_LNET_POINT_SHORTITEM"),
    QT_TRANSLATE_NOOP("SelectedPointCard", "_SBUS_POINT_SHORTITEM"),
};

} // namespace

ActionBySingleAddress::ActionBySingleAddress(QWidget *parent, int listKind, bool withNonLoop)
    : AUK_10017(parent)
    , m_filterModel(nullptr, false)
    , m_activationTimer(SC_Timer::create(this))
{
    connect(this, &AUK_90001B::updateLozengeBarButtons, this, &ActionBySingleAddress::updateLozengeBar);
    // Set before any selector is built, because each selector receives a pointer to this model.
    m_filterModel.pointsKind = listKind;

    m_panelSelector = new PanelSelector(&m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    m_locationSelector = new LocationSelector(&m_filterModel, buttonGroup(), withNonLoop, this);
    addFilterSelector(m_locationSelector);
    connect(m_locationSelector, &FilterSelector::valueChanged, this, &ActionBySingleAddress::locationChanged);

    m_firstStack = new StackedSelector(buttonGroup(), this);
    m_loopSelector = new LoopFilterSelector(&m_filterModel, buttonGroup(), false, m_firstStack);
    m_loopSelector->setAllEntry(QString(), 0);
    connect(m_loopSelector, &FilterSelector::valueChanged, this, &ActionBySingleAddress::loopSelectorChanged);
    m_pointTypeSelector = new PointTypeSelector(&m_filterModel, buttonGroup(), m_firstStack);
    // Both pages of the stack report their activation to the same base slot, whichever of them is
    // current.
    for (FilterSelector *selector :
         {static_cast<FilterSelector *>(m_loopSelector), static_cast<FilterSelector *>(m_pointTypeSelector)}) {
        m_firstStack->addSelector(selector);
        connect(selector, &FilterSelector::activated, this, &AUK_10017::pointsSelectorChanged);
    }
    addFilterSelector(m_firstStack);

    m_secondStack = new StackedSelector(buttonGroup(), this);
    m_pointAddressSelector = new PointAddressSelector(&m_filterModel, buttonGroup(), m_secondStack);
    m_regionSelector = new RegionSelector(&m_filterModel, buttonGroup(), m_secondStack);
    for (FilterSelector *selector :
         {static_cast<FilterSelector *>(m_pointAddressSelector), static_cast<FilterSelector *>(m_regionSelector)}) {
        m_secondStack->addSelector(selector);
        connect(selector, &FilterSelector::activated, this, &AUK_10017::pointsSelectorChanged);
    }
    addFilterSelector(m_secondStack);
    connect(m_secondStack, &FilterSelector::valueChanged, this, &ActionBySingleAddress::addressSelectorChanged);
    connect(m_regionSelector, &FilterSelector::valueChanged, this, &ActionBySingleAddress::addressSelectorChanged);
    // Connected after addressSelectorChanged on the same signal. Qt calls slots in connection
    // order, so the card list already has its new model when rowCountChanged counts the rows.
    connect(m_secondStack, &FilterSelector::valueChanged, this, &ActionBySingleAddress::rowCountChanged);

    m_cardList.setObjectName(QStringLiteral("cardList"));
    m_cardList.setShowHeader(true);
    m_cardList.setHeaderText(QCoreApplication::translate("AUK_90020", "_SELECTED_POINT_SHORTTITLE"));
    // The stacked widget becomes the parent of this member. The member is still destroyed first,
    // before the base class deletes its children, and so leaves its parent without a second
    // delete.
    stackedWidget()->addWidget(&m_cardList);
    m_cardList.listView()->setItemDelegate(&m_cardDelegate);
    // The centred card changes with the scroll position, not with a selection, so the scroll bar
    // is what reports a new card.
    connect(m_cardList.listView()->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &ActionBySingleAddress::pointListViewSelectionChanged);

    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    connect(bar, &AUK_90006::leftButtonClicked, this, &ActionBySingleAddress::executeAction);

    m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
    initialiseSelector();

    // The timer fires once for each start, from the event loop, so the next filter opens only
    // after locationChanged has returned.
    m_activationTimer->setSingleShot(true);
    m_activationTimer->setInterval(1);
    connect(m_activationTimer, &SC_Timer::timeout, this, &ActionBySingleAddress::activateTimeout);
}

// The selectors hold a pointer to m_filterModel, a member that is destroyed before QObject deletes
// the remaining children. Deleting them here keeps the model alive for their destructors. The
// loop, type, address and region selectors are children of the two stacks and go with them.
ActionBySingleAddress::~ActionBySingleAddress()
{
    delete m_panelSelector;
    delete m_locationSelector;
    delete m_firstStack;
    delete m_secondStack;
}

void ActionBySingleAddress::addActionSelector(FilterSelector *action)
{
    // The place in the list matters: activateAfter goes by position, so this filter is the one
    // that opens after the location.
    addFilterSelector(action, m_firstStack);
}

// The left key needs both a chosen address and a card to act on. The view has no model until the
// first address is complete, hence the null check.
void ActionBySingleAddress::rowCountChanged(int count)
{
    const QAbstractItemModel *cards = m_cardList.listView()->model();
    lozengeBar()->setLeftButtonVisible(count > 0 && cards && cards->rowCount() > 0);
}

void ActionBySingleAddress::activateAfter(FilterSelector *selector)
{
    const int position = selectors().indexOf(selector);
    // A selector that is not in the list gives -1 and the last one has no successor; in both cases
    // nothing is activated.
    if (position >= 0 && position + 1 < selectors().size())
        selectors().at(position + 1)->activate();
}

// A loop choice moves on to whatever follows the first stack, which is the stack with the point
// address.
void ActionBySingleAddress::loopSelectorChanged(int count)
{
    if (count > 0)
        activateAfter(m_firstStack);
}

void ActionBySingleAddress::activateTimeout()
{
    activateAfter(m_locationSelector);
}

// Loop pairs the loop list with the point address, and every other location pairs the point type
// with the region address. Both stacks are switched before the timer starts, so the filter it
// opens already shows the right page. An unknown location changes nothing and opens nothing.
void ActionBySingleAddress::locationChanged(int count)
{
    if (count <= 0)
        return;
    const int location = m_locationSelector->selectedLocation();
    if (location == Loop) {
        m_loopSelector->updateModel();
        m_firstStack->setCurrentSelector(m_loopSelector);
        m_secondStack->setCurrentSelector(m_pointAddressSelector);
    } else if (location >= LocalIo && location <= NonLoop) {
        m_pointTypeSelector->fillTypes(location == LocalIo, true);
        m_regionSelector->setAddressType(location);
        m_firstStack->setCurrentSelector(m_pointTypeSelector);
        m_secondStack->setCurrentSelector(m_regionSelector);
    } else {
        return;
    }
    m_activationTimer->start();
}

// The point number is the tail of the region address. For LocalIo, Rbus and Sbus it is the last
// two characters, so 00512 gives 12. For a loop the whole address is the number. NonLoop gives -1,
// which makes addressSelectorChanged stay on row 0 without a lookup.
int ActionBySingleAddress::targetAddress(int location) const
{
    if (location == Loop)
        return m_pointAddressSelector->address().toInt();
    const QString region = m_regionSelector->address();
    if (location == LocalIo || location == Rbus || location == Sbus)
        return region.right(2).toInt();
    if (location == Lnet)
        return region.right(region.size() > 2 && region.at(2).isDigit() ? 3 : 2).toInt();
    return -1;
}

void ActionBySingleAddress::showMissingAddress()
{
    PageStack::instance()->push(new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(InvalidPointAddressCode), nullptr));
}

// Runs when an address is complete, and again when the region selector reports a value. The points
// are rebuilt first, then the overrides are set, then the rows are sorted and searched.
void ActionBySingleAddress::addressSelectorChanged(int count)
{
    if (count < 1)
        return;
    m_secondStack->deactivate();
    stackedWidget()->setCurrentWidget(&m_cardList);
    setFilterLinkVisible(false);
    m_filterModel.rebuildPointsForKind();
    FilteredPointsModel &points = m_filterModel.pointsModel;
    // An override gives the same answer for every row, which fits here because one action applies
    // to the whole row of cards.
    points.setRoleOverride(ActionTextRole, actionText());
    // The points model answers this role with the kind of its list, which
    // would name one action whatever the user chose.
    points.setRoleOverride(SelectedPointCard::ActionCodeRole, actionCode());
    m_cardList.setModel(&points);
    // The empty model stays set on the list, so rowCountChanged finds no rows and hides the left
    // key.
    if (points.rowCount() == 0)
        return;
    const int location = m_locationSelector->selectedLocation();
    // NonLoop is left out because its value, 5, lies just past the end of the five texts.
    if (location >= Loop && location < NonLoop)
        points.setRoleOverride(SelectedPointCard::LocationRole,
                               QCoreApplication::translate("SelectedPointCard", LocationTexts[location]));
    // Must come before the lookup, since sorting moves the rows and a row number found earlier
    // would point to another card.
    points.sortByPoint();
    const int target = targetAddress(location);
    int row = 0;
    if (target >= 0) {
        row = points.rowAtOrAfterPoint(target);
        // The row found may hold a different point, so its number is compared with the target. On
        // a mismatch the popup tells the operator, and that row is still centred below.
        if (points.index(row, 0).data(FilteredRoles::PointRole).toInt() != target)
            showMissingAddress();
    }
    m_cardList.listView()->scrollTo(points.index(row, 0), QAbstractItemView::PositionAtCenter);
    // Called directly because the scroll bar emits valueChanged only when its value changes; a
    // card already in the centre would otherwise leave the address unsynchronised.
    pointListViewSelectionChanged();
}

// Can only hide the left key. Showing it is left to rowCountChanged, which knows whether there are
// cards.
void ActionBySingleAddress::updateLozengeBar()
{
    if (!m_secondStack->isCurrent())
        lozengeBar()->setLeftButtonVisible(false);
}

QModelIndex ActionBySingleAddress::centredCard() const
{
    const QListView *view = m_cardList.listView();
    if (!view->model())
        return {};
    // The viewport's centre is in the coordinates indexAt expects. A centre that falls on no card
    // gives an invalid index, which the callers check.
    return view->indexAt(view->viewport()->rect().center());
}

bool ActionBySingleAddress::centredPoint(SC_PointsIndividual &points) const
{
    const QModelIndex card = centredCard();
    if (!card.isValid())
        return false;
    points.setPanel(quint8(card.data(FilteredRoles::PanelRole).toUInt()));
    // Panel and point come from the card, but the channel comes from the filter model, as all
    // cards belong to the one channel it selects.
    points.addPoint(quint8(m_filterModel.channelKind), m_filterModel.channelAddress,
                    quint8(m_filterModel.channelNumber), quint8(card.data(FilteredRoles::PointRole).toUInt()));
    return true;
}

// Writes the centred card back in the form its selector uses. Loop and LocalIo take the point as
// three digits. The bus locations put the channel address first: address 5 and point 7 give 00507
// while the channel number is 0 or 1, and 005007 above that.
void ActionBySingleAddress::pointListViewSelectionChanged()
{
    const QModelIndex card = centredCard();
    if (!card.isValid())
        return;
    const int point = card.data(FilteredRoles::PointRole).toInt();
    const int channelAddress = card.data(FilteredRoles::LoopRole).toInt();
    const int channelNumber = card.data(FilteredRoles::ChannelNumberRole).toInt();
    switch (m_locationSelector->selectedLocation()) {
    case Loop:
        m_pointAddressSelector->setAddress(zeroPadded(point, 3));
        // Only a loop card under a toggle announces the move, as there the command can differ from
        // card to card.
        if (m_filterModel.forceAction == ForcePointFilter::Toggle)
            emit loopPointSelectionChanged();
        break;
    case LocalIo:
        m_regionSelector->setAddress(zeroPadded(point, 3));
        break;
    case Rbus:
    case Lnet:
    case Sbus: {
        const QString digits =
            channelNumber <= 1 ? QStringLiteral("%1").arg(point, 2, 10, QLatin1Char('0')) : zeroPadded(point, 3);
        m_regionSelector->setAddress(zeroPadded(channelAddress, 3) + digits);
        break;
    }
    default:
        break;
    }
}
