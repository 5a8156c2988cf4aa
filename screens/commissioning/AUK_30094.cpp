/*
 * Takes the engineer through the settings of one loop point and caches them as a pending change.
 * The selectors share one FilterModel, and each one's valueChanged leads to a slot that prepares
 * and opens the next: type, use, zone, logical point if there is one, location. A step may clear
 * or reload what comes after it, so the order matters. Each of these slots ends in
 * updateSoftKeys(), which offers preview and send only while canSend() holds. sendSlot() then asks
 * for confirmation, and okClicked() caches the model's staged settings.
 */
#include "screens/commissioning/AUK_30094.h"

#include "core/ChannelKind.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "core/ZeroPadded.h"
#include "link/SyncClient.h"
#include "link/sc_syncPages.h"
#include "listscreens/AvailableLogicalPointsSelector.h"
#include "listscreens/DeviceTypePointsSelector.h"
#include "listscreens/DeviceUseSelector.h"
#include "listscreens/PointsSettingsLocationSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/FilterModel.h"
#include "pointmodels/model.h"
#include "screens/commissioning/PointConfigurationChange.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/SettingsIcons.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QListView>
#include <QStackedWidget>

namespace {

constexpr int InsertPointTitle = 35;
constexpr int ModifyPointTitle = 37;
constexpr int InsertKey = 24;
constexpr int PreviewKey = 36;

constexpr quint8 NoDeviceType = 0x80;
// 2048 stands for the configured use as well, but only 2049 may be sent
// for a point whose use can change; 2050 and above are no uses.
constexpr quint16 FirstReservedUse = 2048;
constexpr int FirstOfSeveralAddresses = 2;
// Attribute bits of an address of a device of several.
constexpr quint8 FirstAddressBit = 0x10;
constexpr quint8 FurtherAddressBit = 0x08;
// A longer run is cut short on the button but written out in the preview; see logicalPointText().
constexpr int ShownLogicalPoints = 5;

using ModInsCard = PointsSettingsModInsDelegate;

// Gives null if the selector's button is of another class. The callers use the result unchecked,
// so pass only selectors that own an AUK_90008.
AUK_90008 *valueButton(FilterSelector *selector)
{
    return qobject_cast<AUK_90008 *>(selector->button());
}

int language()
{
    return TeskGlobalConfig::instance()->getCurrentLang();
}

// A point staged by an insert keeps how much of it may change.
bool isStagedInsert(const ModifiedPointRecord &record)
{
    // Both tests are needed: loadModifiedPoint() copies the role into m_lockState, so only 1 to 3
    // may pass. A changed record with role 0 does not count as an insert.
    return record.kind == ModifiedPointRecord::Changed && record.role >= AUK_30094::Unlocked
           && record.role <= AUK_30094::FurtherOfDevice;
}

} // namespace

AUK_30094::AUK_30094(int mode, FilterModel *filterModel, QWidget *parent)
    : AUK_10017(parent)
    , m_mode(mode)
    , m_model(filterModel)
{
    setObjectName(QStringLiteral("AUK_30094"));
    setSettingsIcons(this);
    // Any mode but Modify is an insert to the model. This is set before the selectors are built,
    // as they receive the model in their constructors.
    m_model->insertingPoint = mode != Modify;

    m_typeSelector = new DeviceTypePointsSelector(m_model, buttonGroup(), this);
    addFilterSelector(m_typeSelector);
    m_useSelector = new DeviceUseSelector(m_model, buttonGroup(), this);
    addFilterSelector(m_useSelector);
    m_zoneSelector = new ZoneSelector(m_model, buttonGroup(), this);
    addFilterSelector(m_zoneSelector);
    // Read once: from here on the existence of this selector is what logicalAddressing() reports,
    // and each slot that touches it tests the pointer first.
    if (TeskGlobalConfig::instance()->getLogicalAddr()) {
        m_logicalPointSelector = new AvailableLogicalPointsSelector(m_model, buttonGroup(), this);
        addFilterSelector(m_logicalPointSelector);
    }
    m_locationSelector = new PointsSettingsLocationSelector(m_model, buttonGroup(), QString(), this);
    addFilterSelector(m_locationSelector);

    connect(m_typeSelector, &FilterSelector::valueChanged, this, &AUK_30094::typesUpdated);
    connect(m_useSelector, &FilterSelector::valueChanged, this, &AUK_30094::usesUpdated);
    connect(m_zoneSelector, &FilterSelector::valueChanged, this, &AUK_30094::zonesUpdated);
    if (m_logicalPointSelector)
        connect(m_logicalPointSelector, &FilterSelector::valueChanged, this, &AUK_30094::logicalPointsUpdated);
    connect(m_locationSelector, &FilterSelector::valueChanged, this, &AUK_30094::locationUpdated);
    connect(&SyncClient::instance()->syncPages(), &sc_syncPages::signatureChanged, this, &AUK_30094::pointsChanged);
    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30094::sendSlot);
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30094::preview);
    // Opening any list closes the location editor. The location selector is not among
    // listSelectors(), or a click on its own button would close it as well.
    for (FilterSelector *selector : listSelectors())
        connect(static_cast<QAbstractButton *>(selector->button()), &QAbstractButton::clicked, m_locationSelector,
                &PointsSettingsLocationSelector::deactivate);
    setHideLozengeBarUntilComplete(false);

    // With NoDeviceType there is no point to load: the buttons are not preset and m_lockState
    // stays 0.
    const bool loadPoint = m_mode == Modify && m_model->deviceType != NoDeviceType;
    if (loadPoint)
        loadModifiedPoint();

    m_model->previousAddressCount = 0;
    bar->setLeftButtonTextById(PreviewKey);
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setScrollButtonsVisible(true);
    if (m_mode == Modify) {
        setTitleById(ModifyPointTitle);
        bar->setMiddleButtonTextById(ModifyKey);
        m_model->updateAddressCount();
    } else {
        setTitleById(InsertPointTitle);
        bar->setMiddleButtonTextById(InsertKey);
    }
    bar->show();

    m_previewList.setObjectName(QStringLiteral("previewList"));
    m_previewList.setHeaderText(QCoreApplication::translate("AUK_90020", "_SELECTED_POINT_SHORTTITLE"));
    // The stack becomes the parent of this list although it is a member. Members are destroyed
    // before the base class, and the list then leaves its parent, so it is not deleted a second
    // time.
    stackedWidget()->addWidget(&m_previewList);
    m_previewList.listView()->setItemDelegate(&m_delegate);
    m_previewList.setModel(&m_previewModel);

    // Type and use are disabled for a locked point, so the zone is the first step left. This also
    // covers state 0, a point found neither in the panel nor as a staged insert.
    if (loadPoint && m_lockState != Unlocked) {
        m_zoneSelector->activate();
        alignFilterLink(m_zoneSelector->button());
    }
    updateSoftKeys();
}

FilterModel *AUK_30094::filterModel() const
{
    return m_model;
}

AUK_30094::~AUK_30094()
{
    // The selectors go first, so none is left to react when the model is cleared below. Deleting
    // the logical point selector does nothing where it was never created.
    delete m_typeSelector;
    delete m_useSelector;
    delete m_zoneSelector;
    delete m_logicalPointSelector;
    delete m_locationSelector;
    // The type and use stay for the next insert; where and what it is do not.
    if (m_mode == Insert && m_model) {
        m_model->pointText.clear();
        m_model->logicalPointNumber = TC::cNoLogicalPoint;
        m_model->setZone(FilterModel::NoZone);
    }
}

// The selectors that choose from a list, in the order of the steps. The location is left out, so
// callers that close all selectors must deactivate it themselves.
QList<FilterSelector *> AUK_30094::listSelectors() const
{
    QList<FilterSelector *> selectors{m_typeSelector, m_useSelector, m_zoneSelector};
    if (m_logicalPointSelector)
        selectors << m_logicalPointSelector;
    return selectors;
}

void AUK_30094::loadModifiedPoint()
{
    quint8 attributes = 0;
    ModifiedPointRecord cached;
    // The panel's own attributes win; the cache is asked only if the panel gives none. The
    // first-address bit is tested first: 0x10 or 0x18 gives FirstOfDevice, 0x08 alone
    // FurtherOfDevice, and neither bit Unlocked.
    if (model::pointAttributes(m_model->selectedPanel, TC::eLoopChannel, TC::cLoopChannelNumber, m_model->channelAddress,
                               m_model->pointAddress, attributes))
        m_lockState = (attributes & FirstAddressBit) ? FirstOfDevice
                      : (attributes & FurtherAddressBit) ? FurtherOfDevice
                                                          : Unlocked;
    else if (m_model->cachedChangeOfPoint(cached) && isStagedInsert(cached))
        m_lockState = cached.role;

    model *panels = model::instance();
    AUK_90008 *typeButton = valueButton(m_typeSelector);
    typeButton->setButtonValue(panels->deviceDescription(m_model->deviceType, language()));
    // An unlocked point still gets a disabled button if the filter leaves no type to choose; the
    // use button below follows the same rule.
    typeButton->setEnabled(m_lockState == Unlocked && m_model->firstFilteredModel()->rowCount() > 0);
    m_typeSelector->selectDeviceType(m_model->deviceType);

    AUK_90008 *useButton = valueButton(m_useSelector);
    useButton->setButtonValue(panels->deviceUseText(FilterModel::ConfiguredDeviceUse));
    useButton->setEnabled(m_lockState == Unlocked && m_model->secondFilteredModel()->rowCount() > 0);
    // Matches the text just put on the button, and is a use canSend() accepts, so a point can be
    // sent with only its zone or location changed.
    m_model->deviceUse = FilterModel::ConfiguredDeviceUse;

    AUK_90008 *zoneButton = valueButton(m_zoneSelector);
    zoneButton->setButtonValue(zoneNameText());
    zoneButton->setEnabled(true);

    if (m_logicalPointSelector) {
        AUK_90008 *logicalButton = valueButton(m_logicalPointSelector);
        logicalButton->setButtonValue(logicalPointText(Abbreviated));
        logicalButton->setEnabled(true);
    }
    m_locationSelector->setLocationText(m_model->pointText);
    m_locationSelector->button()->setEnabled(true);
}

QString AUK_30094::zoneNameText() const
{
    return model::instance()->zoneName(m_model->selectedPanel, m_model->selectedZone, language());
}

bool AUK_30094::canSend() const
{
    const quint16 use = m_model->deviceUse;
    // The use is not checked for a further address of a device. For all others, 12 passes, while
    // 2048 is refused though the preview shows it as configured.
    const bool useSendable =
        m_lockState == FurtherOfDevice || use < FirstReservedUse || use == FilterModel::ConfiguredDeviceUse;
    return useSendable && m_model->selectedZone <= TC::cLastZone && !m_model->pointText.isEmpty()
           && (!logicalAddressing() || m_model->logicalPointNumber != TC::cNoLogicalPoint);
}

// Call this after every change to a staged value; both keys depend on canSend() alone and appear
// and vanish together.
void AUK_30094::updateSoftKeys()
{
    const bool sendable = canSend();
    lozengeBar()->setMiddleButtonVisible(sendable);
    lozengeBar()->setLeftButtonVisible(sendable);
}

void AUK_30094::stageDefaultLocation(const QString &suffix)
{
    const QString tag = model::instance()->deviceTag(m_model->deviceType);
    // The tag is shortened, never the suffix: " ZONE 12" takes 8 characters, so the tag keeps at
    // most MaximumLength - 8. The suffix must not exceed MaximumLength, because left() returns the
    // whole tag for a negative count.
    m_model->pointText = tag.left(PointsSettingsLocationSelector::MaximumLength - suffix.size()) + suffix;
    m_locationSelector->setLocationText(m_model->pointText);
}

void AUK_30094::typesUpdated(int count)
{
    // With no type selected the later steps stay as they are and only the keys are updated.
    if (count > 0) {
        AUK_90008 *useButton = valueButton(m_useSelector);
        useButton->setButtonValue(tr("_NONE_SELTEXT"));
        useButton->setEnabled(true);
        // The uses on offer depend on the type, so the list is filtered again before its selection
        // is counted. If nothing is selected, a sole entry is taken without asking.
        m_useSelector->filterEditor();
        if (m_useSelector->selectedCount() == 0)
            m_useSelector->autoSelectSingleItem();
        // A point being modified goes back to the name held for its address, and no further
        // selector is opened here.
        if (m_mode == Modify) {
            valueButton(m_zoneSelector)->setButtonValue(zoneNameText());
            m_locationSelector->setLocationText(model::instance()->pointName(
                m_model->selectedPanel, quint8(m_model->channelKind), quint8(m_model->channelNumber),
                m_model->channelAddress, m_model->pointAddress, language()));
        } else {
            // A zone chosen under the earlier type must not carry over to the new one.
            m_model->setZone(FilterModel::NoZone);
            // Counted again because the automatic selection may have changed it. Without a use the
            // engineer has to choose one and the zone stays locked; with one, the use step is
            // skipped.
            if (m_useSelector->selectedCount() == 0) {
                m_zoneSelector->button()->setEnabled(false);
                m_model->deviceUse = FilterModel::ConfiguredDeviceUse;
                m_useSelector->activate();
            } else {
                m_zoneSelector->button()->setEnabled(true);
                m_zoneSelector->activate();
            }
        }
    }
    updateSoftKeys();
}

void AUK_30094::usesUpdated(int count)
{
    // Only a single selected use moves on to the zone.
    if (count == 1) {
        ModifiedPointRecord cached;
        const bool isCached = m_model->cachedChangeOfPoint(cached);
        // The number has to be chosen again under the new use. Its button stays disabled until
        // zonesUpdated() enables it.
        if (m_mode == Insert && m_logicalPointSelector) {
            m_model->logicalPointNumber = TC::cNoLogicalPoint;
            m_logicalPointSelector->button()->setEnabled(false);
        }
        // Such a use takes several addresses, and the old count is kept beside the new one. Going
        // from a count of 1 to a use with a group size of 4 leaves previousAddressCount at 1 and
        // addressCount at 4.
        if (model::instance()->deviceUseCategory(m_model->deviceUse) == FirstOfSeveralAddresses) {
            m_model->previousAddressCount = m_model->addressCount;
            m_model->addressCount = quint16(KeyOrderedDeviceUses::instance()->useGroupSize(m_model->deviceUse));
        }
        m_zoneSelector->button()->setEnabled(true);
        if (m_mode == Modify) {
            // A cached change takes precedence over the panel's zone. If the cached record is of
            // another kind, the zone in the model is left alone.
            if (isCached && cached.kind == ModifiedPointRecord::Changed)
                m_model->setZone(cached.zone);
            else if (!isCached)
                m_model->setZone(model::instance()->pointZone(m_model->selectedPanel, TC::eLoopChannel, TC::cLoopChannelNumber,
                                                              m_model->channelAddress, m_model->pointAddress));
            m_locationSelector->setLocationText(m_model->pointText);
            m_locationSelector->button()->setEnabled(true);
        } else {
            m_model->setZone(FilterModel::NoZone);
        }
        m_zoneSelector->activate();
    }
    updateSoftKeys();
}

void AUK_30094::zonesUpdated(int count)
{
    // Runs for each zone selection; with a count of 0 only the next button and the keys are
    // updated.
    if (count > 0) {
        if (m_logicalPointSelector) {
            // The points on offer are filled again for the new zone and the old number is dropped.
            // This makes canSend() false, so the keys stay hidden until a number is chosen.
            m_model->fillPointsForSelection();
            m_model->logicalPointNumber = TC::cNoLogicalPoint;
            valueButton(m_logicalPointSelector)->setButtonValue(tr("_NONE_SELTEXT"));
            m_logicalPointSelector->activate();
        } else {
            m_locationSelector->activate();
        }
        // Only an empty location gets a default, so a text already there survives a change of
        // zone.
        if (valueButton(m_locationSelector)->buttonValue().isEmpty()) {
            if (m_mode == Modify)
                m_locationSelector->setLocationText(m_model->pointText);
            else
                stageDefaultLocation(QStringLiteral(" %1 %2").arg(tr("_ZONE_4_CHAR")).arg(m_model->selectedZone));
        }
    }
    // Enables just the next step: with logical addressing the location has to wait for
    // logicalPointsUpdated().
    if (m_logicalPointSelector)
        m_logicalPointSelector->button()->setEnabled(true);
    else
        m_locationSelector->button()->setEnabled(true);
    updateSoftKeys();
}

void AUK_30094::logicalPointsUpdated(int count)
{
    if (count > 0) {
        valueButton(m_logicalPointSelector)->setButtonValue(logicalPointText(Abbreviated));
        m_locationSelector->button()->setEnabled(true);
        m_locationSelector->activate();
        // Needed only if the location is still empty at this point, since zonesUpdated() normally
        // has filled it.
        if (valueButton(m_locationSelector)->buttonValue().isEmpty())
            stageDefaultLocation(QStringLiteral(" ZONE %1").arg(m_model->selectedZone));
    }
    updateSoftKeys();
}

void AUK_30094::locationUpdated(int)
{
    updateSoftKeys();
}

// Builds a list of numbers, each followed by a comma, and drops the last comma at the end. When
// modifying, it may also set the number in the model, so it does more than format.
QString AUK_30094::logicalPointText(LogicalTextForm form)
{
    QString text;
    if (m_mode == Modify) {
        ModifiedPointRecord cached;
        // A staged insert is not yet known to the panel, so its number is fetched from the cache
        // and kept in the model for the preview and for sending.
        if (m_model->logicalPointNumber == TC::cNoLogicalPoint && m_model->cachedChangeOfPoint(cached)
            && isStagedInsert(cached))
            m_model->logicalPointNumber = cached.logicalPointNumber;
        text = zeroPadded(m_model->logicalPointNumber, 3) + QLatin1Char(',');
    } else {
        // At most five numbers come from the map. Anything beyond that is counted on from
        // logicalPointNumber, which treats the run as consecutive.
        const QList<quint8> numbers = m_model->logicalNumberMap().values();
        const int count = m_model->addressCount;
        for (int i = 0; i < qMin(ShownLogicalPoints, numbers.size()); ++i)
            text += zeroPadded(numbers.at(i), 3) + QLatin1Char(',');
        if (form == Full) {
            // Starting at 10 with 8 addresses, this adds 15, 16 and 17. With 3 addresses it would
            // run from 13 to 12 and adds nothing.
            for (int number = m_model->logicalPointNumber + qMin(count, ShownLogicalPoints);
                 number <= m_model->logicalPointNumber + count - 1; ++number)
                text += zeroPadded(number, 3) + QLatin1Char(',');
        } else if (count > ShownLogicalPoints) {
            text += QStringLiteral("...,");
        }
    }
    // Can happen only for an insert with an empty map, as the modify branch has always written a
    // number.
    if (text.isEmpty())
        return tr("_CLICK_TO_UPDATE_SELTEXT");
    text.chop(1);
    return text;
}

// Shows the staged values as a single row in place of the selectors. It reads the model as it
// stands, so call it when the keys are on offer and the values complete.
void AUK_30094::preview()
{
    for (FilterSelector *selector : listSelectors())
        selector->deactivate();

    // Cleared first, or each further preview would add another row.
    m_previewModel.clear();
    auto *item = new QStandardItem;
    item->setEditable(false);
    item->setData(QStringLiteral("%1 %2").arg(tr("_PANEL_8_CHAR"), zeroPadded(m_model->selectedPanel, 3)),
                  ModInsCard::PanelRole);
    // The address parts are passed as local copies, so the call cannot alter the model's own
    // address.
    quint8 panel = m_model->selectedPanel;
    quint8 kind = TC::eLoopChannel;
    quint8 number = TC::cLoopChannelNumber;
    quint8 loop = m_model->channelAddress;
    quint8 point = m_model->pointAddress;
    item->setData(PrintableAddress::instance()->addressText(panel, kind, number, loop, point, m_model->selectedZone,
                                                            false, 0, 0, false, m_model->logicalPointNumber, false,
                                                            false, -1, false),
                  ModInsCard::AddressRole);
    if (logicalAddressing())
        item->setData(logicalPointText(Full), ModInsCard::NameRole);
    item->setData(model::instance()->deviceDescription(m_model->deviceType, language()), ModInsCard::DeviceRole);
    const quint16 use = m_model->deviceUse;
    // Both values that stand for the configured use are shown as such; any other is looked up by
    // its number.
    item->setData(use == FilterModel::ConfiguredDeviceUse || use == FirstReservedUse
                      ? tr("_AS_CONFIGURED_SELTEXT")
                      : model::instance()->deviceUseText(use),
                  ModInsCard::UseRole);
    item->setData(m_model->pointText, ModInsCard::LocationRole);
    m_previewModel.appendRow(item);
    m_locationSelector->deactivate();

    stackedWidget()->setCurrentWidget(&m_previewList);
    filterLink()->hide();
}

void AUK_30094::sendSlot()
{
    // A reference, so that the new popup is stored in the member for this mode. The popup is
    // reused while it exists, and if it has been deleted the QPointer is null and another is made.
    QPointer<AUK_40044> &popup = m_mode == Modify ? m_modifyPopup : m_insertPopup;
    if (!popup) {
        popup = new AUK_40044(m_mode == Modify ? AUK_40044::ConfirmModify : AUK_40044::ConfirmInsert, this, false);
        // Connected only on creation; connecting at every send would make one click run
        // okClicked() several times.
        connect(popup.data(), &BasePopup::leftButtonClicked, this, &AUK_30094::okClicked);
        connect(popup.data(), &BasePopup::rightButtonClicked, this, &AUK_30094::cancelClicked);
    }
    PageStack::instance()->push(popup.data());
}

void AUK_30094::okClicked()
{
    // An insert is cached as a change of several addresses because its use may occupy more than
    // one; a modification concerns this address only.
    CachedModifiedPoints::cacheModification(
        m_mode == Modify ? CachedModifiedPoints::SingleChange : CachedModifiedPoints::MultiAddressChange,
        m_model->stagedSettings());
    // Takes the popup off the stack before the pages are unwound, which therefore comes last.
    cancelClicked();
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30041"));
}

// Only removes the popup. The staged values stay in the model, so the engineer can go on editing
// and send again.
void AUK_30094::cancelClicked()
{
    AUK_40044 *popup = m_mode == Modify ? m_modifyPopup.data() : m_insertPopup.data();
    if (popup)
        PageStack::instance()->remove(popup);
}

// Runs on every page signature change; this slot does not filter by page and leaves that to the
// shared helper.
void AUK_30094::pointsChanged(SC_SyncPageIDS::eSyncPageInformationIDs pageId)
{
    dropStagedPointChanges(pageId, this);
}
