/*
 * Shows, for the network chosen by radio button, how many nodes are configured and how many do not
 * respond. A choice goes through select(), which feeds the network number to two models; their
 * countResult signals come back as text and are written to the summary box. Changes of
 * configuration and of the event log run the same models again, but just for the network in view.
 * The View key hands both models and the network number to the next page.
 */
#include "screens/status/AUK_30029.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/SystemStatusNWCfgEventLogModel.h"
#include "pointmodels/SystemStatusNetworkConfigModel.h"
#include "screens/service/AUK_30030.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/SoftKeyIds.h"
#include "session/Brands.h"

#include <QFrame>
#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int NetworkStatusTitle = 21;
// Row numbers of the summary box. Row 0 holds the text of the chosen network and is rewritten by
// select(); rows 1 and 2 get their labels once, in the constructor, and the same numbers address
// their counters later.
constexpr int InfoRow = 0;
constexpr int ConfiguredRow = 1;
constexpr int NotRespondingRow = 2;
constexpr int CountRowKind = AUK_90004Base::LabelAndCount;
constexpr int InfoRowKind = AUK_90004Base::LabelOnly;
constexpr int NetworkBoxType = 1;

// Auto-exclusive buttons exclude one another only among children of the same parent, so all the
// choices must be created with one parent.
AUK_90003 *choiceButton(QWidget *parent, const char *name, const QString &text)
{
    auto *button = new AUK_90003(parent);
    button->setObjectName(QLatin1String(name));
    button->setText(text);
    button->setSpacing(2);
    button->setAutoExclusive(true);
    button->setCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80084_Radio_on.png")));
    button->setNotCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80083_Radio_off.png")));
    button->setLabelFont(FontRepository::instance()->normal15());
    return button;
}

QFrame *separator(QWidget *parent, const char *name)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setEnabled(false);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

// m_layoutWidget is the parent of the buttons and lines, and m_nodeFaultsModel works on a raw
// pointer to m_notRespondingModel, so both must be declared before the members that use them. The
// two count models have no QObject parent because the shared pointers own them.
AUK_30029::AUK_30029(int accessLevel, int userLevel, QWidget *parent)
    : AUK_90001A(parent)
    , m_configModel(new SystemStatusNetworkConfigModel(nullptr))
    , m_notRespondingModel(new CountModel(nullptr))
    , m_nodeFaultsModel(std::make_unique<SystemStatusNWCfgEventLogModel>(m_notRespondingModel.data()))
    , m_lozengeBar(new AUK_90006(this))
    , m_eventsSummary(new AUK_90004(this))
    , m_background(new QLabel(this))
    , m_networkTitle(new QLabel(this))
    , m_layoutWidget(new QWidget(this))
    , m_ethernetButton(choiceButton(m_layoutWidget, "ethernetBtn", tr("_ETHERNET_SELECTITEM")))
    , m_line(separator(m_layoutWidget, "line"))
    , m_lkNetButton(choiceButton(m_layoutWidget, "LKNetBtn", QString()))
    , m_line2(separator(m_layoutWidget, "line_2"))
    , m_nBusButton(choiceButton(m_layoutWidget, "NBusBtn", tr("_NBUS_SELECTITEM")))
    , m_accessLevel(accessLevel)
    , m_userLevel(userLevel)
{
    setObjectName(QStringLiteral("AUK_30029"));
    resize(640, 480);
    setPalette(PaletteRepository::instance()->greyPalette());
    SystemStatusZoneScreens::setHeader(this, NetworkStatusTitle);

    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setRightButtonTextById(ViewKey);
    m_lozengeBar->setLeftButtonVisible(false);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setRightButtonVisible(true);

    m_eventsSummary->setObjectName(QStringLiteral("eventsSummary"));
    m_eventsSummary->setGeometry(429, 43, 210, 338);
    m_eventsSummary->setEnabledLook(false);
    m_eventsSummary->setUseCountersZeroIcon(false);
    m_eventsSummary->setText(QString());
    m_eventsSummary->setCountersVisible(true);
    m_eventsSummary->setMessagesVisible(false);
    m_eventsSummary->setTitle(tr("_NETWORK_SUMMARY_INFOTITLE"));
    m_eventsSummary->setBoxType(NetworkBoxType);
    m_eventsSummary->setTallCountersBox(true);
    m_eventsSummary->setMessage(ConfiguredRow, tr("_CONFIGURED_SUMM_ROW_INFOITEM"), CountRowKind);
    m_eventsSummary->setMessage(NotRespondingRow, tr("_NOT_RESPONDING_SUMM_ROW_INFOITEM"), CountRowKind);

    m_background->setObjectName(QStringLiteral("lblBackground"));
    m_background->setGeometry(2, 58, 326, 261);
    m_background->setPixmap(QPixmap(QStringLiteral("../resources/Frames/AUK_80235_net_status_frm.png")));
    // The frame lies under the title and the choices.
    m_background->lower();

    m_networkTitle->setObjectName(QStringLiteral("lblNetworkTitle"));
    m_networkTitle->setGeometry(11, 92, 184, 22);
    m_networkTitle->setText(tr("_NETWORK_TYPE_184_22_BODYTEXTSTYLE"));
    m_networkTitle->setFont(FontRepository::instance()->bold15());

    m_layoutWidget->setObjectName(QStringLiteral("layoutWidget"));
    m_layoutWidget->setGeometry(9, 117, 311, 180);
    auto *layout = new QVBoxLayout(m_layoutWidget);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget *each :
         {static_cast<QWidget *>(m_ethernetButton), static_cast<QWidget *>(m_line),
          static_cast<QWidget *>(m_lkNetButton), static_cast<QWidget *>(m_line2), static_cast<QWidget *>(m_nBusButton)})
        layout->addWidget(each);
    // The third bus is disabled and hidden together with the line above it, so no click can reach
    // selectedNBus.
    m_nBusButton->setEnabled(false);
    // setChecked does not emit clicked, so this marks the button without loading any counts; the
    // call to selectedEthernet at the end does that.
    m_ethernetButton->setChecked(true);
    m_line2->hide();
    m_nBusButton->hide();
    // The brand changes the wording of this choice alone; the network number behind it stays
    // PanelNetwork.
    const bool saltmarsh = SystemState::instance()->brand() == SaltmarshBrand;
    m_lkNetButton->setText(saltmarsh ? tr("_JRNET_SELECTITEM") : tr("_LKNET_SELECTITEM"));

    connect(m_ethernetButton, &QAbstractButton::clicked, this, &AUK_30029::selectedEthernet);
    connect(m_nBusButton, &QAbstractButton::clicked, this, &AUK_30029::selectedNBus);
    connect(m_lkNetButton, &QAbstractButton::clicked, this, &AUK_30029::selectedLkNet);
    // The count signals are connected before the first selection, so a result emitted while that
    // selection runs is not lost.
    connect(m_configModel.data(), &CountModel::countResult, this, &AUK_30029::updateConfigCount);
    connect(m_notRespondingModel.data(), &CountModel::countResult, this, &AUK_30029::updateNonRespondingCount);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30029::view);
    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::eCommsNodeConfig, this, [this] { updateEthernet(); });
    connect(PanelsFromLkNetConfiguration::instance(), &PanelsFromLkNetConfiguration::configuredPanelsUpdated, this,
            &AUK_30029::updateLkNet);
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // A log change calls both slots, and each returns at once unless its own network is chosen, so
    // at most one of them does any work.
    connect(log, &EL_EventLogDBbase::eventLogUpdated, this, &AUK_30029::updateEthernet);
    connect(log, &EL_EventLogDBbase::eventLogUpdated, this, &AUK_30029::updateLkNet);

    // Fills the page for the button checked above; it also agrees with the initial value of
    // m_networkType.
    selectedEthernet();
}

AUK_30029::~AUK_30029() = default;

// Common path of the three choices. It stores the network number that the update slots compare
// against and that view() passes on, so a choice that bypassed it would leave later updates
// working on the previous network.
void AUK_30029::select(int networkType, const QString &infoText)
{
    m_configModel->updateModel(networkType);
    m_eventsSummary->setMessage(InfoRow, infoText, InfoRowKind);
    m_networkType = networkType;
    refreshNodeFaults(networkType);
}

// The network is selected before the refresh, which then works on the new choice. The flag is true
// for PanelNetwork (0) and false for Ethernet (1) and NBus (2). The result comes back through
// m_notRespondingModel, whose signal updates the counter.
void AUK_30029::refreshNodeFaults(int networkType)
{
    m_nodeFaultsModel->selectNodeProcessor(networkType);
    m_nodeFaultsModel->refresh(networkType == PanelNetwork);
}

void AUK_30029::selectedEthernet()
{
    select(Ethernet, tr("_ETHERNET_INFOTEXT"));
}

void AUK_30029::selectedLkNet()
{
    const bool saltmarsh = SystemState::instance()->brand() == SaltmarshBrand;
    select(PanelNetwork, saltmarsh ? tr("_JRBUS_INFOTEXT") : tr("_LKBUS_INFOTEXT"));
}

void AUK_30029::selectedNBus()
{
    select(NBus, tr("_NBUS_INFOTEXT"));
}

// A change of the network's configuration changes its configured count as
// much as its silent nodes.
void AUK_30029::updateEthernet()
{
    // With another network chosen, a refresh here would put Ethernet's numbers under that
    // network's title. Nothing is lost by returning, since select() runs both models again when
    // Ethernet is picked.
    if (m_networkType != Ethernet)
        return;
    m_configModel->updateModel(Ethernet);
    refreshNodeFaults(Ethernet);
}

void AUK_30029::updateLkNet()
{
    // The same guard for the panel network. While NBus is chosen neither slot passes its guard, so
    // its counts would stay as select() left them.
    if (m_networkType != PanelNetwork)
        return;
    m_configModel->updateModel(PanelNetwork);
    refreshNodeFaults(PanelNetwork);
}

// The count arrives as text; toInt gives 0 for an empty string or one that is not a number, so
// such a result shows as 0.
void AUK_30029::updateConfigCount(const QString &count)
{
    m_eventsSummary->setCounterNumber(ConfiguredRow, count.toInt());
}

void AUK_30029::updateNonRespondingCount(const QString &count)
{
    m_eventsSummary->setCounterNumber(NotRespondingRow, count.toInt());
}

// The next page receives the shared pointers themselves, so it works on the same model objects as
// this page and not on copies; a later choice or update here changes what those models hold.
void AUK_30029::view()
{
    PageStack::instance()->push(
        new AUK_30030(m_accessLevel, m_userLevel, m_configModel, m_notRespondingModel, m_networkType));
}
