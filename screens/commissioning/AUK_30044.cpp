/*
 * Picks the one point that an insert, modify or delete applies to, through a row of selectors that
 * share one FilterModel. Insert and modify end in a points list; delete ends in a typed address
 * that is kept in step with a list of cards. On either route chosenPoint turns the selection into
 * a SimplePointInfo and isAcceptablePoint judges it, both for showing the middle key and again in
 * nextSlot. nextSlot then stores the address in the model and opens AUK_30094, or asks for
 * confirmation before a deletion is cached. Whether m_addressSelector is set tells the two routes
 * apart.
 */
#include "screens/commissioning/AUK_30044.h"

#include "core/TeskGlobalConfig.h"
#include "link/SimplePointInfo.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointAddressSelector.h"
#include "listscreens/PointsSelector.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/PointSettingsRecord.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/model.h"
#include "screens/commissioning/AUK_30094.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90020.h"
#include "widgets/SettingsIcons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QListView>
#include <QScrollBar>
#include <QStackedWidget>

namespace {

// The constructor indexes Settings with m_kind, so the rows must keep the order of the Kind enum,
// and a new kind needs both a row and a wider qBound.
struct KindSettings
{
    int title;
    int listKind;
    int middleKey;
};

// By kind: insert, modify, delete.
constexpr KindSettings Settings[] = {
    {35, FilterModel::FreeAddresses, 34},
    {37, FilterModel::ConfiguredAddresses, 34},
    {32, FilterModel::ConfiguredAddresses, 11},
};
// The address an empty keypad entry stands for: no point.
constexpr int NoAddress = 254;

} // namespace

// The kind is clamped because it is used as an array index: -1 becomes Insert (0) and 7 becomes
// Delete (2), each with a warning.
AUK_30044::AUK_30044(CachedModifiedPoints *cache, int kind, QWidget *parent)
    : AUK_10017(parent)
    , m_cache(cache)
    , m_kind(qBound(int(Insert), kind, int(Delete)))
    , m_filterModel(new FilterModel(this, true))
{
    setObjectName(QStringLiteral("AUK_30044"));
    if (m_kind != kind)
        qWarning() << "AUK_30044::AUK_30044 unknown kind" << kind << "; taken as" << m_kind;
    setSettingsIcons(this);

    const KindSettings &settings = Settings[m_kind];
    m_filterModel->extendOverFreeAddresses = m_kind != Modify;
    m_filterModel->hideEquipmentType6 =
        TeskGlobalConfig::instance()->packetHeaderLayout() == 1 && !model::instance()->isManualConfigSupportedLk6();
    m_filterModel->setLoopListMode(FilterModel::AllLoops);
    m_filterModel->pointsKind = settings.listKind;
    setTitleById(settings.title);

    m_panelSelector = new PanelSelector(m_filterModel, buttonGroup(), this);
    addFilterSelector(m_panelSelector);
    m_loopSelector = new LoopFilterSelector(m_filterModel, buttonGroup(), false, this);
    m_loopSelector->setAllEntry(QString(), 0);
    addFilterSelector(m_loopSelector);
    // One of m_addressSelector and m_pointsSelector is created and the other stays null; the slots
    // test the pointer rather than the kind.
    if (m_kind == Delete) {
        m_addressSelector = new PointAddressSelector(m_filterModel, buttonGroup(), this);
        addFilterSelector(m_addressSelector);
    } else {
        m_pointsSelector = new PointsSelector(m_filterModel, buttonGroup(), this);
        m_pointsSelector->setMultiSelection(false);
        m_pointsSelector->setSortingEnabled(true);
        if (auto *button = qobject_cast<AUK_90008 *>(m_pointsSelector->button()))
            button->setButtonLabel(tr("_POINT_FILTERBTN"));
        addFilterSelector(m_pointsSelector);
    }

    AUK_90006 *bar = lozengeBar();
    bar->setMiddleButtonTextById(settings.middleKey);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);

    // updateLozengeBar is overloaded, so qOverload names the version meant. A Qt slot may take
    // fewer arguments than its signal, which lets the version without one follow valueChanged too.
    const auto hideKey = qOverload<>(&AUK_30044::updateLozengeBar);
    const auto followCount = qOverload<int>(&AUK_30044::updateLozengeBar);
    if (m_addressSelector) {
        connect(m_panelSelector, &FilterSelector::valueChanged, this, hideKey);
        connect(m_loopSelector, &FilterSelector::valueChanged, this, hideKey);
        // The key follows the address as typed, before the cards replace
        // an address without a point by the next point's.
        connect(m_addressSelector, &FilterSelector::valueChanged, this, followCount);
        // Qt calls the slots of a signal in the order of connection, so this connect has to stay
        // below the one for followCount.
        connect(m_addressSelector, &FilterSelector::valueChanged, this, &AUK_30044::addressSelectorChanged);
    } else {
        connect(m_pointsSelector, &FilterSelector::valueChanged, this, followCount);
    }
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30044::nextSlot);
    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30044::loopChanged);

    m_cardList = new AUK_90020;
    m_cardList->setObjectName(QStringLiteral("cardList"));
    m_cardList->setHeaderText(QCoreApplication::translate("AUK_90020", "_SELECTED_POINT_SHORTTITLE"));
    stackedWidget()->addWidget(m_cardList);
    // A view does not own its delegate; m_card is a member here, which is why the destructor
    // detaches it.
    m_cardList->listView()->setItemDelegate(&m_card);
    connect(m_cardList->listView()->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &AUK_30044::pointListViewSelectionChanged);

    // Done after the connections, so that a selector change it causes finds its slots in place.
    m_panelSelector->preselectPanel(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
}

AUK_30044::~AUK_30044()
{
    // The card list goes with the form, after the delegate it draws with.
    m_cardList->listView()->setItemDelegate(nullptr);
    // Deleted in reverse order of creation, while the model they were given still exists. Deleting
    // null is harmless, so the selector this kind did not create needs no test.
    delete m_pointsSelector;
    delete m_addressSelector;
    delete m_loopSelector;
    delete m_panelSelector;
}

// Choosing a loop leads straight on to the next step, the keypad for a delete or the points list
// otherwise. A count of 0 or less changes nothing.
void AUK_30044::loopChanged(int count)
{
    if (count <= 0)
        return;
    if (m_addressSelector)
        m_addressSelector->activate();
    else
        m_pointsSelector->activate();
}

// Hides the key without looking at the selection. Used when the panel or loop changes, as the
// address on the keypad was typed for the previous one.
void AUK_30044::updateLozengeBar()
{
    lozengeBar()->setMiddleButtonVisible(false);
}

// The tests run left to right and stop at the first failure, so with nothing chosen the address
// sets are not recomputed and no warning is logged.
void AUK_30044::updateLozengeBar(int count)
{
    SimplePointInfo point;
    lozengeBar()->setMiddleButtonVisible(count > 0 && chosenPoint(point) && isAcceptablePoint(point));
}

// On the delete route this returns true even for a blank or unusable entry, which becomes 254 and
// is then refused by isAcceptablePoint. The range is tested before narrowing to quint8, since a
// bare cast would turn 300 into 44.
bool AUK_30044::chosenPoint(SimplePointInfo &point) const
{
    if (m_addressSelector) {
        bool typed = false;
        const int address = m_addressSelector->address().toInt(&typed);
        point.panel = m_filterModel->selectedPanel;
        point.channelKind = quint8(m_filterModel->channelKind);
        point.channelNumber = quint8(m_filterModel->channelNumber);
        point.channelAddress = m_filterModel->channelAddress;
        point.point =
            quint8(typed && address >= 0 && address <= PointAddressSelector::HighestAddress ? address : NoAddress);
        return true;
    }
    QVector<SimplePointInfo> points;
    m_pointsSelector->selectedPoints(points);
    if (points.isEmpty())
        return false;
    // Multi-selection is switched off in the constructor, so the first point is the one picked.
    point = points.first();
    return true;
}

// Address 250 passes the range test and 251 does not. A typed address must also be configured on
// the chosen loop, whereas a picked one comes from a list already restricted to the right kind.
bool AUK_30044::isAcceptablePoint(const SimplePointInfo &point) const
{
    if (point.point > HighestPointAddress) {
        qWarning() << "AUK_30044::nextSlot Selecting a point outside of normal point range." << point.point;
        return false;
    }
    if (!m_addressSelector)
        return true;
    // Recomputed just before the query, because the panel or loop may have changed since the last
    // time.
    m_filterModel->computeAddressSets();
    return m_filterModel->isConfiguredAddress(point.point);
}

// Swaps the keypad for the cards of the loop's points and centres the typed address, or the next
// one that has a point. With points 3, 8 and 12 and 5 typed, card 8 is centred and the keypad is
// then set to 8.
void AUK_30044::addressSelectorChanged(int count)
{
    if (count <= 0 || !m_addressSelector)
        return;
    m_addressSelector->deactivate();
    stackedWidget()->setCurrentWidget(m_cardList);
    setFilterLinkVisible(false);
    m_filterModel->rebuildPointsForKind();
    FilteredPointsModel &points = m_filterModel->pointsModel;
    m_cardList->setModel(&points);
    SimplePointInfo typed;
    chosenPoint(typed);
    if (points.rowCount() > 0) {
        // Sorting comes before the row lookup; a row number found earlier could belong to another
        // card afterwards.
        points.sortByPoint();
        points.setRoleOverride(SelectedPointCard::LocationRole,
                               QCoreApplication::translate("SelectedPointCard", "_LOOP_POINT_SHORTITEM"));
        m_cardList->listView()->scrollTo(points.index(points.rowAtOrAfterPoint(typed.point), 0),
                                         QAbstractItemView::PositionAtCenter);
    }
    // Called directly because a scroll bar that does not move emits no valueChanged, and the
    // keypad would keep the typed address.
    if (typed.point != m_filterModel->pointAddress)
        pointListViewSelectionChanged();
}

// Copies the address of the centred card to the keypad. It does nothing without a keypad, or
// before addressSelectorChanged has given the list its model.
void AUK_30044::pointListViewSelectionChanged()
{
    if (!m_addressSelector)
        return;
    const QListView *view = m_cardList->listView();
    if (!view->model())
        return;
    // The index is invalid for an empty list or a centre that falls between cards; the keypad then
    // keeps its address.
    const QModelIndex centred = view->indexAt(view->viewport()->rect().center());
    if (centred.isValid())
        m_addressSelector->setAddress(QString::number(centred.data(FilteredRoles::PointRole).toInt()));
}

// Repeats the checks behind the key's visibility, so that the point is judged as it stands at the
// press.
void AUK_30044::nextSlot()
{
    SimplePointInfo point;
    if (!chosenPoint(point) || !isAcceptablePoint(point))
        return;
    // Stored before the branch: confirmDelete builds its record from this field, and AUK_30094
    // receives the same model.
    m_filterModel->pointAddress = point.point;
    if (m_kind == Delete) {
        confirmDeletion();
        return;
    }
    if (m_kind == Modify)
        m_filterModel->loadSelectedPointSettings();
    PageStack::instance()->push(new AUK_30094(m_kind, m_filterModel, this));
}

// The popup and its connections are made once and reused after a cancel; a second set of
// connections would stage the deletion twice. If the popup has been destroyed, the QPointer is
// null and a new one is built.
void AUK_30044::confirmDeletion()
{
    if (!m_popup) {
        m_popup = new AUK_40044(AUK_40044::ConfirmDelete, this, false);
        connect(m_popup, &BasePopup::leftButtonClicked, this, &AUK_30044::confirmDelete);
        connect(m_popup, &BasePopup::rightButtonClicked, this, &AUK_30044::cancelDelete);
    }
    PageStack::instance()->push(m_popup);
}

// Stages the deletion from the panel, loop and address held in the model, then closes the popup
// and this screen. Removing the screen stays last, so nothing touches it once it is off the stack.
void AUK_30044::confirmDelete()
{
    PointSettingsRecord record;
    record.panel = m_filterModel->selectedPanel;
    record.loop = m_filterModel->channelAddress;
    record.point = m_filterModel->pointAddress;
    m_cache->cacheModification(CachedModifiedPoints::Deletion, record);
    cancelDelete();
    PageStack::instance()->remove(this);
}

void AUK_30044::cancelDelete()
{
    if (m_popup)
        PageStack::instance()->remove(m_popup);
}
