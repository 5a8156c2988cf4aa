/*
 * Builds a menu of five keys beside a box with the count of isolations; each key pushes a new
 * screen on the page stack. The constructor makes the keys, settles whether the single address key
 * shows, fills the box and then arranges the keys. updateDisablements reads the count once during
 * construction and again whenever the panel status counts are updated, and the same reading drives
 * both the box and the page's yellow state.
 */
#include "screens/control/AUK_30009.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "core/TeskGlobalConfig.h"
#include "listscreens/DisableActionRule.h"
#include "paneldata/PanelCounters.h"
#include "screens/control/AUK_30010.h"
#include "screens/control/AUK_30011.h"
#include "screens/control/AUK_30012.h"
#include "screens/control/AUK_30013.h"
#include "screens/control/AUK_30014.h"
#include "screens/control/ControlIcons.h"
#include "screens/control/MenuIconButton.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90004Base.h"

namespace {

constexpr int DisablementsMenuTitle = 61;
constexpr int ZonePointsKeyText = 76;
constexpr int StatusKeyText = 63;
constexpr int FunctionText = 29;
constexpr int DevicesText = 21;
constexpr int SingleAddressKeyText = 61;
constexpr int IsolationsRow = 2;

} // namespace

AUK_30009::AUK_30009(QWidget *parent)
    : AUK_90001A(parent)
    , m_zonePointsButton(addMenuIconButton(this, "zonePointsButton", "AUK_80080_zone_lrg_white.png", ZonePointsKeyText))
    , m_statusButton(addMenuIconButton(this, "statusButton", "AUK_80074_status_lrg_white.png", StatusKeyText))
    , m_functionButton(addMenuIconButton(this, "functionButton", "AUK_80139_function_lrg_white.png", FunctionText))
    , m_devicesButton(addMenuIconButton(this, "devicesButton", "AUK_80138_all_devices_lrg_white.png", DevicesText))
    , m_singleAddressButton(
          addMenuIconButton(this, "singleAddressButton", "AUK_80073_snglpnt_lrg_white.png", SingleAddressKeyText))
    , m_isolations(new AUK_90004(this))
{
    setObjectName(QStringLiteral("AUK_30009"));
    setWindowTitle(QStringLiteral("Form"));
    resize(640, 480);
    setDisablementIcons(this);
    connect(m_zonePointsButton, &BaseButton::clicked, this, &AUK_30009::on_zonePointsButton_clicked);
    connect(m_statusButton, &BaseButton::clicked, this, &AUK_30009::on_statusButton_clicked);
    connect(m_functionButton, &BaseButton::clicked, this, &AUK_30009::on_functionButton_clicked);
    connect(m_singleAddressButton, &BaseButton::clicked, this, &AUK_30009::on_singleAddressButton_clicked);
    connect(m_devicesButton, &BaseButton::clicked, this, &AUK_30009::on_devicesButton_clicked);
    m_isolations->setObjectName(QStringLiteral("aUK_90007"));
    m_isolations->resize(210, 338);
    setTitleById(DisablementsMenuTitle);
    // Shown if the rule allows it or logical zones are off. It is hidden in one case: the rule
    // says no and logical zones are on.
    m_singleAddressButton->setVisible(isDisableActionAllowed(true) || !TeskGlobalConfig::instance()->getLogicalZones());

    m_isolations->setEnabledLook(false);
    m_isolations->setUseCountersZeroIcon(false);
    m_isolations->setTitle(tr("_ISOLATION_STATUS_INFOTITLE"));
    m_isolations->panelConnected(true, false);
    // Label and count meet through the row index: updateDisablements writes its number into the
    // row labelled here.
    m_isolations->setMessage(IsolationsRow, tr("_DISABLES_ON_INFOTEXT"), AUK_90004Base::LabelAndCount);
    // Called directly so that the box has a count from the start, without waiting for the next
    // bucket update.
    updateDisablements();
    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, this, [this] { updateDisablements(); });
    // Comes after the visibility of the single address key is settled.
    arrangeIconButtons();
}

AUK_30009::~AUK_30009() = default;

void AUK_30009::on_zonePointsButton_clicked()
{
    // Each press makes a new screen, without a parent, and hands it to the page stack.
    PageStack::instance()->push(new AUK_30010);
}

void AUK_30009::on_statusButton_clicked()
{
    PageStack::instance()->push(new AUK_30011);
}

void AUK_30009::on_functionButton_clicked()
{
    PageStack::instance()->push(new AUK_30012);
}

void AUK_30009::on_singleAddressButton_clicked()
{
    PageStack::instance()->push(new AUK_30014);
}

void AUK_30009::on_devicesButton_clicked()
{
    PageStack::instance()->push(new AUK_30013);
}

void AUK_30009::updateDisablements()
{
    const int isolations = PanelCounters::instance()->disablements(TC::cSystemTotals);
    m_isolations->setCounterNumber(IsolationsRow, isolations);
    // The flag is set before updatePageStatus, so the page is refreshed from the new count: 3
    // isolations set it, 0 clears it.
    m_yellowOnPanelActivity = isolations != 0;
    updatePageStatus();
}
