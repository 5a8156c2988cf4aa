/*
 * Keeps one panel's devices in four lists, each with its own model, viewer and count button, all
 * addressed by the same list kind. buildModels fills the all-devices and CO models, attaches the
 * four models to their viewers and starts the refresh; signals from the models then bring the
 * counts up to date and release the right key. Activating a viewer goes through showList, while
 * disabling and printing work on whichever list is shown at that moment.
 */
#include "screens/commissioning/AUK_30060.h"

#include "core/PointCoreConfiguration.h"
#include "core/TESKEnumHolder.h"
#include "link/SyncClient.h"
#include "listscreens/JumpToCard.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/model.h"
#include "reports/ListReport.h"
#include "screens/popups/AUK_40009.h"
#include "screens/service/ServiceScreenParts.h"
#include "screens/status/EventsSummaryCommon.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace {

using M = DeviceDatesModel;
using R = DeviceDatesViewItem;

constexpr int DeviceDatesTitle = 33;
constexpr int PrinterOption = 12;
// The levels from which a device may be disabled here.
constexpr int DisableUserLevel = 7;
// The disable popup's type of each list.
constexpr int DisableKinds[] = {30, 31, 32, 33};

// The printer's selection and date filter of each list.
struct PrintSelection
{
    quint8 selection;
    quint8 dateFilter;
};
// print() indexes this by list kind, so the order has to follow the kinds. The first entry is the
// list of all devices; the three CO lists share selection 8 and differ in the date filter.
constexpr PrintSelection PrintSelections[] = {{0, 0}, {8, 0}, {8, 3}, {8, 2}};

// Manufacture date, zone, expiry date, name, device, address, action,
// information.
const QList<int> ReportColumns{R::ManufactureDateRole, R::ZoneTextRole, R::ExpiryDateRole, R::NameRole,
                               R::DeviceRole,          R::AddressRole,  R::ActionRole,     R::InformationRole};

} // namespace

AUK_30060::AUK_30060(int accessLevel, int userLevel, quint8 panel, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_allDevicesViewer(tr("_ALL_DEVICES_COUNTBTN"), &m_buttonGroup, this)
    , m_coDevicesViewer(tr("_ALL_CO_DEVICES_COUNTBTN"), &m_buttonGroup, this)
    , m_ageingDevicesViewer(tr("_AGING_CO_DEVICES_COUNTBTN"), &m_buttonGroup, this)
    , m_expiredDevicesViewer(tr("_EXPIRED_CO_DEVICES_COUNTBTN"), &m_buttonGroup, this)
    , m_panel(panel)
{
    setObjectName(QStringLiteral("AUK_30060"));
    // The models share one fetcher and have to exist before the first viewer is activated below,
    // since showList() reads from them.
    for (int kind = M::AllDevices; kind <= M::ExpiredDevices; ++kind)
        m_models[kind] = QSharedPointer<M>::create(&m_fetcher, kind, nullptr);
    setTitleById(DeviceDatesTitle);
    ServiceScreenParts::setServiceIcons(this);
    setCounterTitle(SystemStatusZoneScreens::panelText(panel));
    for (int kind = M::AllDevices; kind <= M::ExpiredDevices; ++kind)
        addViewer(viewer(kind));
    m_buttonLayout->activate();

    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30060::disableClicked);
    bar->show();
    bar->setMiddleButtonVisible(false);
    bar->setLeftButtonTextById(DisableKey);
    // print() tests the same option to choose between printing and saving, so the label and the
    // action must change together.
    bar->setRightButtonTextById(model::instance()->isPanelOptionSet(PrinterOption) ? PrintKey : SaveKey);
    // Both conditions are minimums. AUK_30058 passes EN54_LOGGED_IN and 14, so the key is shown
    // when the screen is opened from there.
    bar->setLeftButtonVisible(accessLevel >= TESKEnumHolder::EN54_LOGGED_IN && userLevel >= DisableUserLevel);

    connect(&m_allDevicesViewer, &StatusViewer::activated, this, &AUK_30060::allDevicesActivated);
    connect(&m_coDevicesViewer, &StatusViewer::activated, this, &AUK_30060::allCODevicesActivated);
    connect(&m_ageingDevicesViewer, &StatusViewer::activated, this, &AUK_30060::ageingCODevicesActivated);
    connect(&m_expiredDevicesViewer, &StatusViewer::activated, this, &AUK_30060::expiredCODevicesActivated);
    // The all-devices model is left out of this loop: the end of its refresh updates the counts
    // through buildModelsComplete.
    for (int kind = M::CoDevices; kind <= M::ExpiredDevices; ++kind)
        connect(m_models[kind].data(), &M::countUpdated, this, &AUK_30060::updateCounts);
    connect(m_models[M::AllDevices].data(), &M::refreshComplete, this, &AUK_30060::buildModelsComplete);
    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
            &AUK_30060::buildModels);

    // Comes after the connections, so that activated() can reach allDevicesActivated().
    m_allDevicesViewer.activate();
    buildModels();
}

AUK_30060::~AUK_30060()
{
    // The jump works on a viewer's cards: it goes first.
    m_jumpToCard.reset();
}

DeviceDatesViewer *AUK_30060::viewer(int listKind)
{
    switch (listKind) {
    case M::CoDevices:
        return &m_coDevicesViewer;
    case M::AgeingDevices:
        return &m_ageingDevicesViewer;
    case M::ExpiredDevices:
        return &m_expiredDevicesViewer;
    default:
        return &m_allDevicesViewer;
    }
}

DeviceDatesModel *AUK_30060::listModel(int listKind) const
{
    // An unknown kind gives null here, whereas viewer() falls back to the all-devices list.
    return listKind >= M::AllDevices && listKind <= M::ExpiredDevices ? m_models[listKind].data() : nullptr;
}

void AUK_30060::buildModels()
{
    // Hidden until buildModelsComplete, so a list cannot be printed or saved from this key while
    // the refresh is still running.
    lozengeBar()->setRightButtonVisible(false);
    M *all = m_models[M::AllDevices].data();
    M *co = m_models[M::CoDevices].data();
    // Two of the models are filled here; the ageing and expired ones are merely attached, and
    // their counts follow through countUpdated.
    all->fillAllDevices(m_panel);
    all->setRowCount(all->listedCount());
    co->fillCoDevices(m_panel);
    co->setRowCount(co->listedCount());
    for (int kind = M::AllDevices; kind <= M::ExpiredDevices; ++kind)
        viewer(kind)->setModel(m_models[kind].data(), &m_cardDelegate, true);
    // Started after the viewers have their models, so that changes made by the refresh can reach
    // them.
    all->startRefresh();
    updateCounts();
}

void AUK_30060::buildModelsComplete()
{
    updateCounts();
    lozengeBar()->setRightButtonVisible(true);
}

void AUK_30060::updateCounts()
{
    for (int kind = M::AllDevices; kind <= M::ExpiredDevices; ++kind)
        viewer(kind)->button()->setButtonValue(QString::number(m_models[kind]->rowCount()));
}

void AUK_30060::showList(int listKind)
{
    DeviceDatesViewer *shown = viewer(listKind);
    // Replacing the pointer destroys the jump bound to the list shown before.
    m_jumpToCard = std::make_unique<JumpToCard>(EventsSummaryCommon::cardViewOf(shown));
    shown->setModel(m_models[listKind].data(), &m_cardDelegate, true);
    shown->button()->setButtonValue(QString::number(m_models[listKind]->rowCount()));
}

void AUK_30060::allDevicesActivated()
{
    showList(M::AllDevices);
}

void AUK_30060::allCODevicesActivated()
{
    showList(M::CoDevices);
}

void AUK_30060::ageingCODevicesActivated()
{
    showList(M::AgeingDevices);
}

void AUK_30060::expiredCODevicesActivated()
{
    showList(M::ExpiredDevices);
}

int AUK_30060::shownKind() const
{
    const StatusViewer *shown = shownViewer();
    if (shown == &m_coDevicesViewer)
        return M::CoDevices;
    if (shown == &m_ageingDevicesViewer)
        return M::AgeingDevices;
    if (shown == &m_expiredDevicesViewer)
        return M::ExpiredDevices;
    // Also the answer when no viewer is shown or an unknown one is.
    return M::AllDevices;
}

void AUK_30060::disableClicked()
{
    const int kind = shownKind();
    const QModelIndex card = EventsSummaryCommon::centreCard(viewer(kind));
    // Without a card in the centre there is no device to disable, so nothing is pushed.
    if (!card.isValid())
        return;
    // The persistent index follows the card if rows move while the popup is open, and turns
    // invalid if its row is removed.
    PageStack::instance()->push(
        new AUK_40009(DisableKinds[kind], QPersistentModelIndex(card), true, -1, TC::eAllFaults, nullptr));
}

void AUK_30060::print()
{
    const int kind = shownKind();
    // With the option set, the print request carries just the panel and two codes; otherwise the
    // shown model's rows are saved using ReportColumns.
    if (model::instance()->isPanelOptionSet(PrinterOption)) {
        const PrintSelection &chosen = PrintSelections[kind];
        SyncClient::instance()->sendPrintReportDeviceDates(m_panel, chosen.selection, chosen.dateFilter);
        return;
    }
    ListReport::save(QStringLiteral("DD"), QCoreApplication::translate("QObject", "_DEVICES_DATES_80_CHAR"),
                     m_models[kind], ReportColumns);
}
