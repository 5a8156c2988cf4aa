/*
 * Walks the user through panel, loop, source address and target address, with two asynchronous
 * questions to the controller in between. loopChanged and fromChanged each put up a popup, note in
 * m_check what they asked and send the request; verifyResult uses that note to decide which step
 * opens next. The source side and the target side filter through separate models, so the panel and
 * loop are copied across once a source is chosen. A valid target swaps the lists for a card of
 * that address, after which modifySlot, confirmModify and resultClosed carry the change through a
 * chain of popups.
 */
#include "screens/commissioning/AUK_30055.h"

#include "core/ChannelAddress.h"
#include "core/ChannelKind.h"
#include "core/PointAddressKey.h"
#include "link/SimplePointInfo.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "pointmodels/FilteredPointRow.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/popups/AUK_40045.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/SettingsIcons.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QDebug>
#include <QListView>
#include <QStackedWidget>

#include <utility>

namespace {

constexpr int ModifyDeviceAddressTitle = 36;

// What a device found by the loop check is listed as until the
// configuration knows it.
constexpr quint32 AllFunctions = 0xFFFFFFFF;

sc_LkPointManagerServices *lkPointManager()
{
    return SyncClient::instance()->getPointManagerServices();
}

void labelButton(PointsSelector *selector, const char *key)
{
    // A button of another type is left unlabelled. The key arrives as a variable, so callers mark
    // the literal with QT_TRANSLATE_NOOP for the translation tools to find.
    if (auto *button = qobject_cast<AUK_90008 *>(selector->button()))
        button->setButtonLabel(QCoreApplication::translate("AUK_30055", key));
}

} // namespace

AUK_30055::AUK_30055(QWidget *parent)
    : AUK_10017(parent)
    , m_fromModel(nullptr, true)
    , m_toModel(nullptr, true)
{
    setObjectName(QStringLiteral("AUK_30055"));
    setSettingsIcons(this);
    setTitleById(ModifyDeviceAddressTitle);

    // Both models get the same channel settings, so source and target differ only in the kind of
    // points listed.
    for (FilterModel *filter : {&m_fromModel, &m_toModel}) {
        filter->setLoopListMode(FilterModel::AllLoops);
        filter->channelKind = TC::eLoopChannel;
        filter->channelNumber = TC::cLoopChannelNumber;
    }
    m_fromModel.pointsKind = FilterModel::ResponderAddresses;
    m_toModel.pointsKind = FilterModel::SilentRealPoints;

    m_panelSelector = new PanelSelector(&m_fromModel, buttonGroup(), this);
    m_loopSelector = new LoopFilterSelector(&m_fromModel, buttonGroup(), false, this);
    m_loopSelector->setAllEntry(QString(), 0);
    // Advancing is left to verifyResult, because the next list should open after the controller's
    // answer and not at the click.
    m_loopSelector->setAutoAdvance(false);
    m_fromSelector = new PointsSelector(&m_fromModel, buttonGroup(), this);
    m_fromSelector->setMultiSelection(false);
    m_fromSelector->setSortingEnabled(true);
    m_fromSelector->setAutoAdvance(false);
    labelButton(m_fromSelector, QT_TRANSLATE_NOOP("AUK_30055", "_FROM_ADDRESS_FILTERBTN"));
    m_toSelector = new PointsSelector(&m_toModel, buttonGroup(), this);
    m_toSelector->setMultiSelection(false);
    m_toSelector->setSortingEnabled(true);
    labelButton(m_toSelector, QT_TRANSLATE_NOOP("AUK_30055", "_TO_ADDRESS_FILTERBTN"));
    for (FilterSelector *selector : {static_cast<FilterSelector *>(m_panelSelector),
                                     static_cast<FilterSelector *>(m_loopSelector),
                                     static_cast<FilterSelector *>(m_fromSelector),
                                     static_cast<FilterSelector *>(m_toSelector)})
        addFilterSelector(selector);

    AUK_90006 *bar = lozengeBar();
    bar->show();
    bar->setLeftButtonVisible(true);
    bar->setLeftButtonTextById(ModifyKey);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    // Runs before the connections below, so a value change raised by it does not reach
    // panelChanged.
    m_panelSelector->preselectPanel(false);

    connect(m_panelSelector, &FilterSelector::valueChanged, this, &AUK_30055::panelChanged);
    connect(m_loopSelector, &FilterSelector::valueChanged, this, &AUK_30055::loopChanged);
    connect(m_fromSelector, &FilterSelector::valueChanged, this, &AUK_30055::fromChanged);
    connect(m_toSelector, &FilterSelector::valueChanged, this, &AUK_30055::toChanged);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30055::modifySlot);
    connect(lkPointManager(), &sc_LkPointManagerServices::realDevicePresentProcessDeviceId, this,
            &AUK_30055::verifyResult);

    m_cardList.setObjectName(QStringLiteral("cardList"));
    m_cardList.setShowHeader(true);
    m_cardList.setHeaderText(QCoreApplication::translate("AUK_90020", "_SELECTED_POINT_SHORTTITLE"));
    m_cardList.listView()->setItemDelegate(&m_cardDelegate);
    m_cardList.setModel(&m_cardModel);
    // The stack becomes the parent of a member object. That works because members are destroyed
    // before the base class deletes its child widgets, and the list leaves its parent as it goes.
    stackedWidget()->addWidget(&m_cardList);

    // From here the key stays hidden until toChanged has accepted a target.
    bar->setLeftButtonVisible(false);
    setHideLozengeBarUntilComplete(false);
    bar->show();
}

AUK_30055::~AUK_30055() = default;

void AUK_30055::panelChanged(int count)
{
    if (count > 0)
        m_loopSelector->activate();
}

void AUK_30055::loopChanged(int count)
{
    m_loopSelector->setAutoAdvance(false);
    // Cleared before the count is tested, so even an emptied loop choice withdraws the earlier
    // source, and toChanged refuses a target until a new one is chosen.
    m_fromChosen = false;
    if (count < 1)
        return;
    showPopup(new AUK_40045(AUK_40045::LoopCheck, nullptr, true, true));
    // Noted before the request goes out, so that an answer delivered during the call would still
    // be matched to it.
    m_check = Check::Loop;
    lkPointManager()->sendRealDevicePresentRequest(m_fromModel.selectedPanel, m_fromModel.channelAddress,
                                                   LoopCheckAddress);
}

void AUK_30055::fromChanged(int count)
{
    m_fromSelector->setAutoAdvance(false);
    m_fromChosen = false;
    if (count < 1)
        return;
    // Without a usable source, the target chosen earlier is dropped and the key hidden, so the old
    // pair is not offered for a change.
    if (!chosenAddress(m_fromSelector, m_fromAddress)) {
        m_toSelector->reset(true);
        lozengeBar()->setLeftButtonVisible(false);
        return;
    }
    m_fromChosen = true;
    // The target list has its own model and no panel or loop selector, so both values are carried
    // over here; otherwise it could list another loop's addresses.
    m_toModel.selectedPanel = m_fromModel.selectedPanel;
    m_toModel.channelAddress = m_fromModel.channelAddress;
    showPopup(new AUK_40045(AUK_40045::AddressCheck, nullptr, true, false));
    m_check = Check::FromAddress;
    lkPointManager()->sendRealDevicePresentRequest(m_fromModel.selectedPanel, m_fromModel.channelAddress,
                                                   m_fromAddress);
}

void AUK_30055::verifyResult(bool present, TC::device_t deviceType, TC::point_t address)
{
    // Reading the note also clears it, so one request accepts one answer: a second in a row finds
    // None and changes nothing.
    const Check answered = std::exchange(m_check, Check::None);
    if (answered == Check::Loop) {
        // The popup may have been deleted meanwhile; the QPointer is then null.
        if (m_popup)
            PageStack::instance()->remove(m_popup);
        m_fromSelector->activate();
        m_toSelector->deactivate();
        if (present)
            addReportedDevice(deviceType, address);
    } else if (answered == Check::FromAddress) {
        // With no device at the address the popup stays up, though the target step is opened in
        // both cases.
        if (present && m_popup)
            PageStack::instance()->remove(m_popup);
        lozengeBar()->setLeftButtonVisible(false);
        m_toSelector->activate();
    }
    // An answer to nothing this screen asked is no answer for it.
}

void AUK_30055::toChanged(int count)
{
    if (count < 1)
        return;
    if (!m_fromChosen || !chosenAddress(m_toSelector, m_toAddress)) {
        lozengeBar()->setLeftButtonVisible(false);
        return;
    }
    AUK_90006 *bar = lozengeBar();
    bar->setLeftButtonVisible(true);
    bar->show();
    m_toSelector->deactivate();
    fillCard();
    stackedWidget()->setCurrentWidget(&m_cardList);
    m_cardList.listView()->scrollTo(m_cardModel.index(0, 0), QAbstractItemView::PositionAtCenter);
    setFilterLinkVisible(false);
}

void AUK_30055::modifySlot()
{
    auto *popup = new AUK_40045(AUK_40045::ConfirmModify, nullptr, false, false);
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30055::confirmModify);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30055::resultClosed);
    showPopup(popup);
}

void AUK_30055::confirmModify()
{
    // The question is taken down first because showPopup overwrites m_popup, which would leave it
    // on the stack untracked.
    if (m_popup)
        PageStack::instance()->remove(m_popup);
    auto *popup = new AUK_40045(AUK_40045::ChangeAddress, nullptr, false, false);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30055::resultClosed);
    showPopup(popup);
    PageStack::instance()->drawNow();
    lkPointManager()->sendChangeAddress(m_fromModel.selectedPanel, m_fromModel.channelAddress, m_fromAddress,
                                        m_toAddress);
}

void AUK_30055::resultClosed()
{
    if (m_popup)
        PageStack::instance()->remove(m_popup);
}

bool AUK_30055::chosenAddress(PointsSelector *selector, quint8 &address)
{
    QVector<SimplePointInfo> chosen;
    selector->selectedPoints(chosen);
    // None and several are refused alike, and address keeps its old value on each refusal.
    if (chosen.size() != 1)
        return false;
    // 250 passes and 251 is refused, which also keeps LoopCheckAddress, 255, from being used as a
    // device.
    if (chosen.first().point > HighestAddress) {
        qWarning() << "AUK_30055::chosenAddress" << "refused address" << chosen.first().point
                   << "outside the device addresses of a loop";
        return false;
    }
    address = chosen.first().point;
    return true;
}

void AUK_30055::showPopup(AUK_40045 *popup)
{
    m_popup = popup;
    PageStack::instance()->push(popup);
}

// The device the loop check found, as the configuration would list it;
// one listed already stays listed once.
void AUK_30055::addReportedDevice(TC::device_t deviceType, TC::point_t address)
{
    if (address > HighestAddress) {
        qWarning() << "AUK_30055::addReportedDevice" << "refused address" << address
                   << "outside the device addresses of a loop";
        return;
    }
    FilteredPointsModel &listed = m_fromModel.pointsModel;
    // Listed rows are compared by address alone, so a device listed with another type is not added
    // again.
    for (int row = 0; row < listed.rowCount(); ++row) {
        if (listed.index(row, 0).data(FilteredRoles::PointRole).toUInt() == address)
            return;
    }
    const ChannelAddress channel(TC::eLoopChannel, m_fromModel.channelAddress, TC::cLoopChannelNumber);
    const PointAddressKey record(address, PointAddressKey::NoZone, deviceType, 0, AllFunctions,
                                 PointAddressKey::NoLogicalPointNumber);
    listed.addPoint(m_fromModel.selectedPanel, &channel, &record);
}

void AUK_30055::fillCard()
{
    // The target as a points list would show it.
    const FilteredPointRow target{m_toModel.selectedPanel, TC::eLoopChannel, TC::cLoopChannelNumber,
                                  m_toModel.channelAddress, m_toAddress};
    const FilteredPointTask task;
    auto *card = new QStandardItem(target.data(Qt::DisplayRole, task).toString());
    card->setEditable(false);
    card->setData(QCoreApplication::translate("SelectedPointCard", "_LOOP_POINT_SHORTITEM"),
                  SelectedPointCard::LocationRole);
    for (const int role : {int(FilteredRoles::AddressRole), int(FilteredRoles::DeviceTagRole)})
        card->setData(target.data(role, task), role);
    // clear() deletes the previous card, and appendRow hands the new one to the model, so a
    // repeated choice does not pile up cards.
    m_cardModel.clear();
    m_cardModel.appendRow(card);
}
