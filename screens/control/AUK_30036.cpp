/*
 * Builds the service hub: keys that push further screens, beside a review box that can be pressed
 * as well. Which keys show is decided in the constructor from the user level passed in. The box is
 * filled from the model and the bucket store, first at the end of the constructor and then on
 * signals: the panel status bucket renews the fire cycles and the battery, the test bucket renews
 * the test counts, and a change of the panel connection renews the fire cycles alone.
 */
#include "screens/control/AUK_30036.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TCTypes.h"
#include "link/SyncClient.h"
#include "pointmodels/model.h"
#include "reports/AUK_30066.h"
#include "reports/AUK_30096.h"
#include "screens/commissioning/AUK_30054.h"
#include "screens/commissioning/AUK_30061.h"
#include "screens/control/AUK_30037.h"
#include "screens/control/AUK_30049.h"
#include "screens/control/MenuIconButton.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"

namespace {

constexpr int ServiceText = 57;
constexpr int SettingsText = 60;
constexpr int WalkTestText = 74;
constexpr int ServiceDeviceText = 56;
constexpr int PanelInformationText = 77;

// The lowest user level for each key, compared with >=. Level 10 gets the walk test, the panel
// information and, with no fire active, the service device, but not the service key.
constexpr int ServiceLevel = 11;
constexpr int WalkTestLevel = 8;
constexpr int ServiceDeviceLevel = 9;
constexpr int PanelInformationLevel = 10;

constexpr int TestCountsBucket = 42;

// Row numbers in the review box. A row's label and its value are set by separate calls and meet
// through these, so both must use the same entry.
enum Row { FireCycleRow, TestSiteRow, TestLocalRow, MaintenanceRow, BatteryRow };

// Gives back the untranslated key. QT_TRANSLATE_NOOP marks it for translation under the AUK_30036
// context, the one in which setBatteryState later looks it up with tr, so the context name must
// stay that of the class.
const char *batteryText(quint8 status)
{
    switch (status) {
    case 0:
        return QT_TRANSLATE_NOOP("AUK_30036", "_BATTERY_LOW_INFOTEXT");
    case 1:
        return QT_TRANSLATE_NOOP("AUK_30036", "_BATTERY_OK_INFOTEXT");
    case 2:
        return QT_TRANSLATE_NOOP("AUK_30036", "_BATTERY_NOT_PRESENT_INFOTEXT");
    default:
        // 255: the panel has sent none.
        return nullptr;
    }
}

} // namespace

AUK_30036::AUK_30036(int userLevel, QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30036"));
    resize(640, 480);
    AUK_30096::setServiceHeader(this);
    m_showService = addMenuIconButton(this, "showService", "AUK_80199_service_lrg_white.png", ServiceText);
    m_systemReview = new AUK_90004(this);
    m_systemReview->setObjectName(QStringLiteral("systemReview"));
    m_systemReview->resize(210, 338);
    m_showSettings = addMenuIconButton(this, "showSettings", "AUK_80200_setting_lrg_white.png", SettingsText);
    m_showWalkTest = addMenuIconButton(this, "showWalkTest", "AUK_80201_walk_lrg_white.png", WalkTestText);
    m_showServiceDevice =
        addMenuIconButton(this, "showServiceDevice", "AUK_80266_servicedev_lrg_white.png", ServiceDeviceText);
    m_showPanelInformation =
        addMenuIconButton(this, "showPanelInformation", "AUK_80299_system_review.png", PanelInformationText);

    m_systemReview->setEnabledLook(true);
    m_systemReview->setUseCountersZeroIcon(false);
    m_systemReview->setMessagesVisible(false);
    m_systemReview->setTallCountersBox(true);
    m_systemReview->setText(QString());
    m_systemReview->setTitle(tr("_SYSTEM_REVIEW_INFOTITLE"));
    m_systemReview->setCountersVisible(true);

    m_showService->setVisible(userLevel >= ServiceLevel);
    m_showWalkTest->setVisible(userLevel >= WalkTestLevel);
    // Besides the level this key needs a panel without an active fire, as read while the hub is
    // built.
    m_showServiceDevice->setVisible(userLevel >= ServiceDeviceLevel && !SystemState::instance()->isFireActive());
    m_showPanelInformation->setVisible(userLevel >= PanelInformationLevel);

    BucketMaster *store = BucketMaster::instance();
    store->connectBucketUpdated(SC_SyncPageIDS::ePanelStatusCounts, this, [this] { setInfoCounters(); });
    store->connectBucketUpdated(TestCountsBucket, this, [this] { setTestCycleCount(); });
    // The slot takes no arguments, so whatever the signal carries is dropped and the total is read
    // again from the model.
    connect(SyncClient::instance(), &SyncClient::updateEnetConnectedToPanel, this, &AUK_30036::setFireCycleCount);

    connect(m_showService, &BaseButton::clicked, this, &AUK_30036::showServiceScreen);
    connect(m_systemReview, &BaseButton::clicked, this, &AUK_30036::showSystemReview);
    connect(m_showSettings, &BaseButton::clicked, this, &AUK_30036::showSettingsScreen);
    connect(m_showWalkTest, &BaseButton::clicked, this, &AUK_30036::showWalkTestScreen);
    connect(m_showServiceDevice, &BaseButton::clicked, this, &AUK_30036::showServiceDeviceScreen);
    // The panel information is the system review seen from its own button.
    connect(m_showPanelInformation, &BaseButton::clicked, this, &AUK_30036::showSystemReview);

    m_systemReview->setMessage(FireCycleRow, tr("_FIRE_CYCLE_COUNT_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_systemReview->setMessage(TestSiteRow, tr("_TEST_SITE_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_systemReview->setMessage(TestLocalRow, tr("_TEST_LOCAL_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_systemReview->setMessage(MaintenanceRow, tr("_MAINTENANCE_INFOTEXT"), AUK_90004Base::LabelAndCount);
    m_systemReview->setMessage(BatteryRow, tr("_BATTERY_STATE_INFOTEXT"), AUK_90004Base::LabelAndCount);
    // First readings, made directly so that the box does not wait for a signal to show its values.
    setFireCycleCount();
    setBatteryState();
    setTestCycleCount();
    // Comes after the level checks above have settled which keys show.
    arrangeIconButtons();
}

AUK_30036::~AUK_30036() = default;

void AUK_30036::showServiceScreen()
{
    PageStack::instance()->push(new AUK_30049);
}

void AUK_30036::showSystemReview()
{
    PageStack::instance()->push(new AUK_30066);
}

void AUK_30036::showWalkTestScreen()
{
    PageStack::instance()->push(new AUK_30061);
}

void AUK_30036::showServiceDeviceScreen()
{
    PageStack::instance()->push(new AUK_30054);
}

// The levels of the user at the tap: the log-on may have changed since
// the hub was built.
void AUK_30036::showSettingsScreen()
{
    const Security *security = Security::instance();
    // The settings menu takes both levels: the access level opens or closes its restricted keys as
    // a group, the user level then decides on each.
    PageStack::instance()->push(new AUK_30037(int(security->accessLevel()), security->userLevel()));
}

void AUK_30036::setFireCycleCount()
{
    m_systemReview->setCounterNumber(FireCycleRow, model::instance()->panelEnteredAlarmCount(TC::cSystemTotals));
}

void AUK_30036::setInfoCounters()
{
    setFireCycleCount();
    setBatteryState();
}

// One bucket update renews both test rows, though they have different sources: the site count is a
// model total, the local count is read from the store by its key.
void AUK_30036::setTestCycleCount()
{
    m_systemReview->setCounterNumber(TestSiteRow, model::instance()->pointsOnTestCount(TC::cSystemTotals));
    // Not a number counts as none.
    const uint localTests =
        BucketMaster::instance()->getValue(TestCountsBucket, QLatin1String(BucketKeys::tstCntLocal)).toUInt();
    m_systemReview->setCounterNumber(TestLocalRow, int(localTests));
}

// Leads to the same screen as the review box; the panel information key is connected to
// showSystemReview directly.
void AUK_30036::showPanelInformation()
{
    showSystemReview();
}

void AUK_30036::setBatteryState()
{
    const char *text = batteryText(model::instance()->batteryStatus(TC::cSystemTotals));
    // A status without a text clears the row, so an earlier reading does not linger: 1 shows the
    // battery as OK, a later 255 leaves the row empty. The test also keeps a null pointer away
    // from tr.
    m_systemReview->setCounterText(BatteryRow, text ? tr(text) : QString());
}
