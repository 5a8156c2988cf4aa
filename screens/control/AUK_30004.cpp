/*
 * Shows the force menu: buttons that open the pages for forcing points, and a status pane that
 * counts the points now forced. The constructor labels the four rows of the pane, subscribes to
 * the data maps behind them and fills in the first counts. After that each map update runs
 * updateCounters(), which reads all four counts afresh. The pane is also a button and opens a page
 * of its own.
 */
#include "screens/control/AUK_30004.h"

#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "pointmodels/model.h"
#include "screens/control/AUK_30005.h"
#include "screens/control/AUK_30006.h"
#include "screens/control/AUK_30007.h"
#include "screens/control/AUK_30103.h"
#include "screens/control/ControlIcons.h"
#include "screens/control/MenuIconButton.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90004Base.h"
#include "widgets/TextIds.h"

namespace {

constexpr int ZonePointsText = 76;
constexpr int SingleAddressText = 61;

// Six maps feed four rows: forced on and forced off each have one map for inputs and one for
// outputs, while the two pulse rows have an output map only. A map left out of this list would not
// refresh the pane when it changes.
const int CountedMaps[] = {DataMapPages::OutputsForcedOn, DataMapPages::InputsForcedOn, DataMapPages::OutputsForcedOff,
                           DataMapPages::InputsForcedOff, DataMapPages::OutputsPulse1,  DataMapPages::OutputsPulse2};

} // namespace

AUK_30004::AUK_30004(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30004"));
    resize(640, 480);
    setForceIcons(this);
    m_statusButton = addMenuIconButton(this, "statusButton", "AUK_80074_status_lrg_white.png", TextIds::IconButton::Status);
    m_forceStatus = new AUK_90004(this);
    m_forceStatus->setObjectName(QStringLiteral("forceStatus"));
    m_forceStatus->resize(210, 338);
    m_zonePointsButton = addMenuIconButton(this, "zonePointsButton", "AUK_80080_zone_lrg_white.png", ZonePointsText);
    m_singleAddressButton =
        addMenuIconButton(this, "singleAddressButton", "AUK_80073_snglpnt_lrg_white.png", SingleAddressText);
    m_forceStatus->setEnabledLook(true);
    connect(m_singleAddressButton, &BaseButton::clicked, this, &AUK_30004::on_singleAddressButton_clicked);
    connect(m_forceStatus, &BaseButton::clicked, this, &AUK_30004::on_forceStatus_clicked);
    connect(m_statusButton, &BaseButton::clicked, this, &AUK_30004::on_statusButton_clicked);
    connect(m_zonePointsButton, &BaseButton::clicked, this, &AUK_30004::on_zonePointsButton_clicked);
    setTitleById(TextIds::HeaderTitle::Force);
    arrangeIconButtons();

    m_forceStatus->setUseCountersZeroIcon(false);
    m_forceStatus->setCountersVisible(true);
    m_forceStatus->setMessagesVisible(false);
    m_forceStatus->setTitle(tr("_FORCE_STATUS_INFOTITLE"));
    // Row numbers are shared with updateCounters(): 0 is on, 1 is off, 2 and 3 are the two pulse
    // rows. Moving a label means moving its count too.
    m_forceStatus->setMessage(0, tr("_FORCE_ON_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_forceStatus->setMessage(1, tr("_FORCE_OFF_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_forceStatus->setMessage(2, tr("_FORCE_P1_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_forceStatus->setMessage(3, tr("_FORCE_P2_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_forceStatus->setText(tr("_FORCE_WARNING_INFOMSG"));
    for (int page : CountedMaps)
        PointDataMapsConfiguration::instance()->connectMapUpdated(page, this, [this] { updateCounters(); });
    // Without this first call the pane would have no counts from here until one of the maps is
    // updated.
    updateCounters();
}

AUK_30004::~AUK_30004() = default;

void AUK_30004::on_zonePointsButton_clicked()
{
    PageStack::instance()->push(new AUK_30005);
}

void AUK_30004::on_statusButton_clicked()
{
    PageStack::instance()->push(new AUK_30006(nullptr));
}

void AUK_30004::on_singleAddressButton_clicked()
{
    PageStack::instance()->push(new AUK_30007);
}

void AUK_30004::on_forceStatus_clicked()
{
    // Both levels are read at the click, so the page gets those valid now and not those from when
    // this menu was opened.
    const Security *security = Security::instance();
    PageStack::instance()->push(new AUK_30103(int(security->accessLevel()), security->userLevel(), nullptr));
}

void AUK_30004::updateCounters()
{
    int counts[4] = {};
    // The order of the arguments fixes the row of each count: the third one fills counts[2], which
    // the loop writes to row 2, the first pulse row. The array starts at zero, so a count left
    // untouched shows as 0.
    model::pointMapCounts(counts[0], counts[1], counts[2], counts[3], true, true);
    for (int row = 0; row < 4; ++row)
        m_forceStatus->setCounterNumber(row, counts[row]);
}
