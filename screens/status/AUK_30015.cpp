/*
 * Builds a menu of six icon buttons beside a summary box, and keeps the numbers and text of that
 * box current. The constructor labels the box, subscribes to the data sources, hides the buttons
 * the log-on may not use, and then fills the box for the first time. Later changes from the
 * sources arrive at two setters that read the values again, so no signal has to carry a number. A
 * touch on a button or on the box pushes a newly created screen onto the PageStack.
 */
#include "screens/status/AUK_30015.h"

#include "core/BucketMaster.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "core/UserLevels.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/model.h"
#include "screens/commissioning/AUK_30031.h"
#include "screens/control/MenuIconButton.h"
#include "screens/status/AUK_30016.h"
#include "screens/status/AUK_30017.h"
#include "screens/status/AUK_30019.h"
#include "screens/status/AUK_30025.h"
#include "screens/status/AUK_30026.h"
#include "screens/status/AUK_30029.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90058.h"
#include "widgets/PanelIcon.h"

namespace {

// Numbers of texts, not the texts themselves: the first goes to setTitleById, the others to
// addMenuIconButton as each button is created.
constexpr int SystemStatusTitle = 51;
constexpr int PointText = 9;
constexpr int FunctionText = 6;
constexpr int ZoneText = 10;
constexpr int LoopText = 7;
constexpr int NetworkText = 8;
constexpr int CommissionText = 13;

constexpr quint8 SystemMessage = 0;

// The two enums index separate areas of the summary box, so equal values do not clash:
// FirePointsRow and IsolatesRow are both 1, but the first goes to setMessage and setCounterNumber,
// the second to setTableText and setTableNumber. A row needs the same index for its label and its
// number.
enum MessageRow { ActiveRow = 0, FirePointsRow = 1 };
enum TableRow { FaultsRow = 0, IsolatesRow = 1, WalkTestRow = 2, FireCyclesRow = 3 };

} // namespace

// The buttons and the box are created in the initialiser list, so they exist before the body
// connects or hides them. The two levels are kept because the handlers pass them on to the screens
// they open, long after construction.
AUK_30015::AUK_30015(int accessLevel, int userLevel, QWidget *parent)
    : AUK_90001A(parent)
    , m_pointButton(addMenuIconButton(this, "pointButton", "AUK_80220_point_lrg_white.png", PointText))
    , m_functionButton(addMenuIconButton(this, "functionButton", "AUK_80139_function_lrg_white.png", FunctionText))
    , m_zoneButton(addMenuIconButton(this, "zoneButton", "AUK_80080_zone_lrg_white.png", ZoneText))
    , m_loopButton(addMenuIconButton(this, "loopButton", "AUK_80219_loop_lrg_white.png", LoopText))
    , m_networkButton(addMenuIconButton(this, "networkButton", "AUK_80222_net_lrg_white.png", NetworkText))
    , m_commissionButton(
          addMenuIconButton(this, "commissionButton", "AUK_80221_commis_lrg_white.png", CommissionText))
    , m_summaryBox(new AUK_90058(this))
    , m_accessLevel(accessLevel)
    , m_userLevel(userLevel)
{
    setObjectName(QStringLiteral("AUK_30015"));
    setWindowTitle(QStringLiteral("Form"));
    resize(640, 480);
    setIconBlueFlavour(panelIcon("AUK_80216_sysStatus_smll_blue.png"));
    setIconYellowFlavour(panelIcon("AUK_80218_sysStatus_smll_yellow.png"));
    setIconRedFlavour(panelIcon("AUK_80217_sysStatus_smll_red.png"));
    m_summaryBox->setObjectName(QStringLiteral("summaryBox"));
    m_summaryBox->resize(210, 338);
    connect(m_pointButton, &BaseButton::clicked, this, &AUK_30015::on_pointButton_clicked);
    connect(m_functionButton, &BaseButton::clicked, this, &AUK_30015::on_functionButton_clicked);
    connect(m_zoneButton, &BaseButton::clicked, this, &AUK_30015::on_zoneButton_clicked);
    connect(m_loopButton, &BaseButton::clicked, this, &AUK_30015::on_loopButton_clicked);
    connect(m_networkButton, &BaseButton::clicked, this, &AUK_30015::on_networkButton_clicked);
    connect(m_commissionButton, &BaseButton::clicked, this, &AUK_30015::on_commissionButton_clicked);
    connect(m_summaryBox, &BaseButton::clicked, this, &AUK_30015::on_summaryBox_clicked);
    setTitleById(SystemStatusTitle);
    setUpSummaryBox();

    BucketMaster *store = BucketMaster::instance();
    // Five sources feed the box: four lead to setInfoCounters and one to setInformationText. Any
    // one of the four rewrites all five numbers, so a change to one counter also refreshes the
    // others.
    store->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, this, [this] { setInfoCounters(); });
    PointDataMapsConfiguration::instance()->connectMapUpdated(DataMapPages::FirePoints, this, [this] { setInfoCounters(); });
    connect(PanelCounters::instance(), &PanelCounters::counterUpdated, this, &AUK_30015::setInfoCounters);
    connect(WalkTestHandler::instance(), &WalkTestHandler::walkTestSummaryChanged, this,
            &AUK_30015::setInfoCounters);
    store->connectBucketUpdated(SC_SyncPageIDS::eInformationTextMessages, this, [this] { setInformationText(); });

    // Visibility is decided once, from the levels given to the constructor. The point and loop
    // buttons need both conditions: a first engineer's user level with an access level below
    // EN54_LOGGED_IN still leaves them hidden. The zone, network and commission buttons depend on
    // the access level alone. The function button is not touched here, so no level hides it.
    const bool keyIn = accessLevel >= TESKEnumHolder::EN54_KEY_IN;
    const bool engineerLoggedIn =
        accessLevel >= TESKEnumHolder::EN54_LOGGED_IN && userLevel >= UserLevels::FirstEngineerLevel;
    m_pointButton->setVisible(engineerLoggedIn);
    m_zoneButton->setVisible(keyIn);
    m_loopButton->setVisible(engineerLoggedIn);
    m_networkButton->setVisible(keyIn);
    m_commissionButton->setVisible(keyIn);
    arrangeIconButtons();
    // The connections above only report later changes, so both setters are called once here to
    // show what is already known.
    setInfoCounters();
    setInformationText();
}

AUK_30015::~AUK_30015() = default;

// Sets the fixed part of the box: its look, title and row labels. The numbers are left to
// setInfoCounters, which relies on the same row indexes.
void AUK_30015::setUpSummaryBox()
{
    m_summaryBox->setEnabledLook(true);
    m_summaryBox->setProperty("light", false);
    m_summaryBox->setUseCountersZeroIcon(false);
    m_summaryBox->setCountersVisible(true);
    m_summaryBox->setMessagesVisible(true);
    m_summaryBox->setTallCountersBox(false);
    m_summaryBox->setTitle(tr("_SYSTEM_SUMMARY_INFOTITLE"));
    m_summaryBox->panelConnected(true, false);
    // This row is a heading for the one below: it is LabelOnly, and setInfoCounters writes no
    // number for it.
    m_summaryBox->setMessage(ActiveRow, tr("_ACTIVE_SUMM_INFOTEXT"), AUK_90004Base::LabelOnly);
    m_summaryBox->setMessage(FirePointsRow, tr("_FIRE_POINTS_COUNT_SUMM_ROW_INFOITEM"),
                             AUK_90004Base::LabelAndCount);
    m_summaryBox->setTableText(FaultsRow, tr("_FAULTS_SUMM_ROW_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_summaryBox->setTableText(IsolatesRow, tr("_ISOLATES_SUMM_ROW_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_summaryBox->setTableText(WalkTestRow, tr("_WALK_TEST_SUMM_ROW_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_summaryBox->setTableText(FireCyclesRow, tr("_FIRE_CYCLE_COUNTS_SUMM_ROW_INFOITEM"),
                               AUK_90004Base::LabelAndCount);
}

// Every value is read afresh: the menu keeps no count of its own.
void AUK_30015::setInfoCounters()
{
    const model *panels = model::instance();
    const PanelCounters *counters = PanelCounters::instance();
    // Without the panel link the map holds what the link last sent, not
    // what burns now.
    const int firePoints = SystemState::instance()->isEthernetConnected() ? panels->pointMap32Count() : 0;
    // The walk test row counts different things by panel type: points on test where isTemplate1()
    // holds, otherwise nodes in walk test. With three nodes in walk test on a panel of the second
    // sort, the row shows 3 however many points those nodes have.
    const int walkTest = panels->isTemplate1() ? panels->pointsOnTestCount(TC::cSystemTotals)
                                               : int(WalkTestHandler::instance()->getNodesInWalkTest());
    // The fire points number belongs to the message area, the four below it to the table. With the
    // link down and 5 points still in the map, this writes 0, while the table rows keep showing
    // their stored counts.
    m_summaryBox->setCounterNumber(FirePointsRow, firePoints);
    m_summaryBox->setTableNumber(FaultsRow, counters->faults(TC::cSystemTotals));
    m_summaryBox->setTableNumber(IsolatesRow, counters->disablements(TC::cSystemTotals));
    m_summaryBox->setTableNumber(WalkTestRow, walkTest);
    m_summaryBox->setTableNumber(FireCyclesRow, panels->panelEnteredAlarmCount(TC::cSystemTotals));
}

void AUK_30015::setInformationText()
{
    // The language is asked for on each call, so a message that arrives after a language change is
    // fetched in the new language.
    const int language = TeskGlobalConfig::instance()->getCurrentLang();
    m_summaryBox->setText(model::instance()->informationText(TC::cSystemTotals, SystemMessage, language));
}

void AUK_30015::on_pointButton_clicked()
{
    PageStack::instance()->push(new AUK_30016);
}

void AUK_30015::on_functionButton_clicked()
{
    // Hands on the levels the menu was built with, as the zone, loop and network handlers do, so
    // the new screen works from the same levels that decided which buttons are shown here.
    PageStack::instance()->push(new AUK_30017(m_accessLevel, m_userLevel));
}

void AUK_30015::on_zoneButton_clicked()
{
    PageStack::instance()->push(new AUK_30019(m_accessLevel, m_userLevel));
}

void AUK_30015::on_loopButton_clicked()
{
    PageStack::instance()->push(new AUK_30026(m_accessLevel, m_userLevel));
}

void AUK_30015::on_networkButton_clicked()
{
    PageStack::instance()->push(new AUK_30029(m_accessLevel, m_userLevel));
}

// The tasks screen sets up its scroll keys only when asked.
void AUK_30015::on_commissionButton_clicked()
{
    auto *tasks = new AUK_30031;
    PageStack::instance()->push(tasks);
    // The order matters: a signal emitted before the connection is made would reach nobody, and
    // the new screen would miss its request. The connection is made anew on each touch because
    // each touch creates another tasks screen; Qt drops it when that screen is destroyed.
    connect(this, &AUK_30015::updateScrollBarButtons, tasks, &AUK_90001B::updateScrollBarButtons);
    emit updateScrollBarButtons();
}

// The levels of the moment: the operator may have logged on or off since
// the menu was built.
void AUK_30015::on_summaryBox_clicked()
{
    const Security *security = Security::instance();
    PageStack::instance()->push(new AUK_30025(int(security->accessLevel()), security->userLevel()));
}
