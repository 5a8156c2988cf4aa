/*
 * Shows three zone lists for one panel, with fires, faults and disabled points each behind a
 * counter button. The fire and fault models come from the caller and are shared with it, while the
 * disables model is made here and recounted when the point configuration or its maps change. The
 * viewer current in the base class is the shared state: listKind() turns it into a number, and
 * that number decides the page status, the list AUK_30021 opens with and the model print() saves.
 */
#include "screens/status/AUK_30020.h"

#include "core/PointCoreConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "pointmodels/SystemStatusFireFaultZonesModel.h"
#include "pointmodels/SystemStatusZoneCountModel.h"
#include "pointmodels/ZoneCountRoles.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
#include "screens/status/AUK_30021.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

namespace {

// Pages of the point data maps whose updates make the disables list recount.
constexpr int DisabledInputsPage = 14;
constexpr int DisabledOutputsPage = 15;

// The counter button keys, which also title the report.
const char *const ButtonKeys[] = {
    QT_TRANSLATE_NOOP("AUK_30020", "_FIRES_IN_ZONE_COUNTBTN"),
    QT_TRANSLATE_NOOP("AUK_30020", "_FAULTS_IN_ZONE_COUNTBTN"),
    QT_TRANSLATE_NOOP("AUK_30020", "_DISABLES_IN_ZONE_COUNTBTN"),
};

} // namespace

AUK_30020::AUK_30020(int accessLevel, int userLevel, quint8 panel,
                     QSharedPointer<SystemStatusFireFaultZonesModel> fires,
                     QSharedPointer<SystemStatusFireFaultZonesModel> faults, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_fires(tr(ButtonKeys[SystemStatusZoneScreens::Fires]), &m_buttonGroup, tr("_FIRES_55_GRIDTITLE"), this)
    , m_faults(tr(ButtonKeys[SystemStatusZoneScreens::Faults]), &m_buttonGroup, tr("_FAULTS_55_GRIDTITLE"), this)
    , m_disables(tr(ButtonKeys[SystemStatusZoneScreens::Disables]), &m_buttonGroup, tr("_DISABLES_55_GRIDTITLE"), this)
    , m_radioOn(QStringLiteral("../resources/images/AUK_80084_Radio_on.png"))
    , m_radioOff(QStringLiteral("../resources/images/AUK_80083_Radio_off.png"))
    , m_delegate(m_fires.list()->listView()->width(), SystemStatusZoneScreens::RowHeight, m_radioOn, m_radioOff, this)
    , m_firesModel(std::move(fires))
    , m_faultsModel(std::move(faults))
    , m_panel(panel)
{
    setObjectName(QStringLiteral("AUK_30020"));
    m_reportPrefix = QStringLiteral("SS");
    SystemStatusZoneScreens::setHeader(this);
    setCounterTitle(SystemStatusZoneScreens::panelText(panel));
    addViewer(&m_fires);
    addViewer(&m_faults);
    addViewer(&m_disables);
    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30020::viewZone);
    bar->show();
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonTextById(ViewKey);
    bar->setRightButtonTextById(SaveKey);
    bar->setRightButtonVisible(accessLevel > SystemStatusZoneScreens::NoSaveAccess);
    // Makes Qt lay the buttons out at once instead of on a later pass of the event loop.
    m_buttonLayout->activate();
    // Held by the screen alone: the shared pointer owns it.
    m_disablesModel.reset(makeSystemStatusZoneCountModel(panel, nullptr));
    // One delegate serves all three lists, with its row width taken from the fires list.
    m_fires.setModel(m_firesModel.data(), &m_delegate);
    m_faults.setModel(m_faultsModel.data(), &m_delegate);
    m_disables.setModel(m_disablesModel.data(), &m_delegate);
    // Only the disables list is kept up to date from here. AUK_30019 ties the fire and fault
    // models to the event log when it makes them.
    connect(PointCoreConfiguration::instance(), &PointCoreConfiguration::pointCoreUpdated, this,
            &AUK_30020::refreshDisablementsModel);
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    for (const int page : {DisabledInputsPage, DisabledOutputsPage})
        maps->connectMapUpdated(page, this, [this] { refreshDisablementsModel(); });
    for (SystemStatusZoneSummaryViewer *viewer : {&m_fires, &m_faults, &m_disables})
        connect(viewer, &StatusViewer::activated, this, &AUK_30020::checkAndUpdateFlavor);
    // Comes after the connections above, so that this first activation can already set the page
    // status through checkAndUpdateFlavor().
    m_fires.activate();
}

AUK_30020::~AUK_30020() = default;

// The result is also used as an index into ButtonKeys and as an offset from FireCountRole, so the
// three kinds must keep the order of both. A null or unknown viewer counts as Disables.
int AUK_30020::listKind() const
{
    if (m_currentViewer == &m_fires)
        return SystemStatusZoneScreens::Fires;
    if (m_currentViewer == &m_faults)
        return SystemStatusZoneScreens::Faults;
    return SystemStatusZoneScreens::Disables;
}

void AUK_30020::refreshDisablementsModel()
{
    // The counts come first, since the page status below depends on the number of rows.
    fillZoneDisablementCounts(m_panel, m_disablesModel.data());
    checkAndUpdateFlavor();
}

void AUK_30020::checkAndUpdateFlavor()
{
    // Faults and disables raise the flag when their list has rows: 0 rows give false, 2 rows give
    // true. Fires clear it whatever the count. The faults model is tested for null because it
    // comes from the caller; the disables model is made in the constructor.
    switch (listKind()) {
    case SystemStatusZoneScreens::Fires:
        m_yellowOnPanelActivity = false;
        break;
    case SystemStatusZoneScreens::Faults:
        m_yellowOnPanelActivity = m_faultsModel && m_faultsModel->rowCount() != 0;
        break;
    default:
        m_yellowOnPanelActivity = m_disablesModel->rowCount() != 0;
        break;
    }
    updatePageStatus();
}

void AUK_30020::viewZone()
{
    // The cast holds because the three viewers added in the constructor are of this type. Adding a
    // viewer of another type would break it.
    auto *viewer = static_cast<SystemStatusZoneSummaryViewer *>(m_currentViewer);
    if (!viewer || !viewer->list())
        return;
    const QItemSelectionModel *selection = viewer->list()->listView()->selectionModel();
    const QModelIndexList chosen = selection ? selection->selectedIndexes() : QModelIndexList();
    if (chosen.isEmpty())
        return;
    // The first selected index decides the zone.
    const quint8 zone = quint8(chosen.first().data(ZoneCountRoles::ZoneRole).toUInt());
    // The levels are read at the press, so the next screen gets the current ones rather than those
    // this screen was opened with.
    const Security *security = Security::instance();
    PageStack::instance()->push(
        new AUK_30021(security->accessLevel(), security->userLevel(), m_panel, zone, listKind(), nullptr));
}

void AUK_30020::print()
{
    const int kind = listKind();
    // Assigning the typed pointer shares ownership, so the printable model can keep the list alive
    // after the screen has closed.
    QSharedPointer<QAbstractItemModel> shown;
    if (kind == SystemStatusZoneScreens::Fires)
        shown = m_firesModel;
    else if (kind == SystemStatusZoneScreens::Faults)
        shown = m_faultsModel;
    else
        shown = m_disablesModel;
    if (!shown)
        return;
    auto printable = QSharedPointer<PrintableModel>::create(shown, true);
    // The last column follows the kind: for 1 it is FireCountRole + 1, and the header below takes
    // ButtonKeys[1], the faults title.
    printable->setRoles(QList<int>{ZoneCountRoles::ZoneLabelRole, Qt::DisplayRole, ZoneCountRoles::TotalPointsRole,
                                   ZoneCountRoles::FireCountRole + kind});
    // The first arg() call fills %1 to %3 together and leaves %4 for the panel number.
    const QString header =
        QStringLiteral("%1: %2\r\n%3 %4")
            .arg(QCoreApplication::translate("AUK_90001", "_SYSTEM_STATUS_ZONE_HDR"), tr(ButtonKeys[kind]),
                 QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"))
            .arg(TeskGlobalConfig::instance()->getPanelNumber());
    auto *report = new SaveReport(m_reportPrefix, header, printable, {}, nullptr, false);
    report->start();
}
