/*
 * Shows a tree of network counters and keeps it up to date through LkNetworkStats. refresh() only
 * sends a request; the answers come back as nodeUpdated signals, each of which redraws the rows of
 * one node. A reset runs from the label through the event filter to a confirmation popup, then to
 * sendResetCountRequest(), which zeroes the counters and starts a single delayed refresh. Printing
 * is passed on to the network status screen, which may already be gone.
 */
#include "screens/service/AUK_30112.h"

#include "core/SC_Timer.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "pointmodels/CountModel.h"
#include "pointmodels/NetworkDiagnosticsModel.h"
#include "screens/popups/AUK_40007.h"
#include "screens/service/AUK_30030.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90040.h"
#include "widgets/FontRepository.h"
#include "widgets/Page.h"
#include "widgets/PaletteRepository.h"
#include "widgets/RolesDelegate.h"
#include "widgets/SoftKeyIds.h"
#include "session/Brands.h"
#include "widgets/TextIds.h"

#include <QEvent>
#include <QLabel>
#include <QTreeView>

namespace {

constexpr int ResetCountersPopup = 10;
// Given as the node in both requests, so that a refresh or a reset addresses all nodes at once.
constexpr quint8 AllNodes = 255;
// Takes the place of FullRequest in requestStats(): the same call either fetches or resets,
// depending on this argument.
constexpr quint8 ResetCountersRequest = 2;

} // namespace

AUK_30112::AUK_30112(QSharedPointer<CountModel> configuredModel, AUK_30030 *networkStatus)
    : AUK_90001B(networkStatus)
    , m_networkStatus(networkStatus)
    , m_configuredModel(std::move(configuredModel))
    , m_diagnosticsModel(new NetworkDiagnosticsModel(nullptr))
    , m_lozengeBar(new AUK_90006(this))
    , m_tree(new AUK_90040(this))
    , m_resetLabel(new QLabel(this))
    , m_refreshTimer(SC_Timer::create(this))
{
    setObjectName(QStringLiteral("AUK_30112"));
    resize(640, 480);
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80196_serviceset_smll_blue.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80198_serviceset_smll_yellow.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80197_serviceset_smll_red.png")));
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_tree->setObjectName(QStringLiteral("networkDiagnostics"));
    m_tree->setGeometry(7, 39, 626, 346);
    m_resetLabel->setObjectName(QStringLiteral("resetButton"));
    m_resetLabel->setGeometry(516, 51, 100, 26);
    m_resetLabel->setText(QStringLiteral("Reset"));
    m_lozengeBar->raise();

    setTitleById(SystemState::instance()->brand() == SaltmarshBrand ? TextIds::HeaderTitle::SaltmarshNetwork : TextIds::HeaderTitle::PanelNetwork);
    m_tree->setTitle(tr("_NETWORK_DIAGNOSTICS_LOGTITLE"));
    m_tree->setHeaderRightToLeft(Page::isRightToLeft());

    // The guarded pointer is tested first, as the page can be made without a network status
    // screen; the key then reads as Save. Both captions lead to print(), and the other screen does
    // the work.
    const bool printsOnPanel = m_networkStatus && m_networkStatus->printsOnPanel();
    m_lozengeBar->setLeftButtonTextById(printsOnPanel ? PrintKey : SaveKey);
    m_lozengeBar->setLeftButtonVisible(true);
    m_lozengeBar->setMiddleButtonTextById(TextIds::SoftKey::Refresh);
    m_lozengeBar->setMiddleButtonVisible(true);
    m_lozengeBar->setRightButtonVisible(false);
    showScrollButtons(true);
    connectLozengeBarScrollButtons(this);
    connectScrollTarget(m_tree);

    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30112::print);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30112::refresh);
    connect(LkNetworkStats::instance(), &LkNetworkStats::nodeUpdated, this, &AUK_30112::nodeUpdated);

    // The model is built from the configured nodes before the tree gets it, so the view starts
    // with its rows in place. m_configuredModel holds a share of the source for as long as this
    // page lives.
    m_diagnosticsModel->build(m_configuredModel.data(), &RolesDelegate::roleTitle);
    m_tree->setModel(m_diagnosticsModel.data());

    // One refresh follows each reset; a repeating timer would go on polling every node.
    m_refreshTimer->setSingleShot(true);
    connect(m_refreshTimer, &SC_Timer::timeout, this, &AUK_30112::refresh);

    // The reset label is set up only for a packet header layout other than 0. With layout 0 it is
    // hidden and gets neither filter nor connection, so no reset can start from it.
    if (TeskGlobalConfig::instance()->packetHeaderLayout() != 0) {
        QPalette palette = PaletteRepository::instance()->greyPalette();
        palette.setBrush(m_resetLabel->backgroundRole(),
                         QBrush(QPixmap(QStringLiteral("../resources/Frames/AUK_80115_log_counter_pane.png"))));
        m_resetLabel->setPalette(palette);
        // A QLabel does not paint its background by default, so the brush set above would not be
        // seen without this.
        m_resetLabel->setAutoFillBackground(true);
        m_resetLabel->setFont(FontRepository::instance()->bold15());
        m_resetLabel->setAlignment(Qt::AlignCenter);
        m_resetLabel->setText(tr("_RESET_9_CHAR"));
        // A QLabel has no clicked signal; the filter turns its mouse release into resetClicked.
        m_resetLabel->installEventFilter(this);
        connect(this, &AUK_30112::resetClicked, this, &AUK_30112::handleResetButtonPressed);
        // The label lies inside the tree's rectangle and has to be above it to be seen and
        // touched.
        m_resetLabel->raise();
    } else {
        m_resetLabel->hide();
    }
}

AUK_30112::~AUK_30112() = default;

bool AUK_30112::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_resetLabel && event->type() == QEvent::MouseButtonRelease)
        emit resetClicked();
    // The event is passed on even after a reset was signalled, so the base class decides whether
    // the label still receives it.
    return AUK_90001B::eventFilter(watched, event);
}

void AUK_30112::print()
{
    if (m_networkStatus)
        m_networkStatus->print();
}

void AUK_30112::refresh()
{
    LkNetworkStats::instance()->requestStats(AllNodes, LkNetworkStats::FullRequest);
}

// Redraws the first top-level row that carries this node number, then stops. A node that is not in
// the tree is ignored.
void AUK_30112::nodeUpdated(TC::panel_t node)
{
    for (int row = 0; row < m_diagnosticsModel->rowCount(); ++row) {
        const QModelIndex index = m_diagnosticsModel->index(row, 0);
        bool isNumber = false;
        // toUInt() gives 0 for data that is no number, so without isNumber an update of node 0
        // could match such a row. The conversion stands on the left of && because it sets the
        // flag.
        if (index.data(NetworkDiagnosticsModel::NodeRole).toUInt(&isNumber) == node && isNumber) {
            redrawWithChildren(index);
            return;
        }
    }
}

// Goes down depth first: the row itself, then each child with its own children, until a row has
// none. The index must be valid, since its model is used without a test.
void AUK_30112::redrawWithChildren(const QModelIndex &index)
{
    m_tree->redrawTreeItem(index);
    const QAbstractItemModel *model = index.model();
    for (int row = 0; row < model->rowCount(index); ++row)
        redrawWithChildren(model->index(row, 0, index));
}

// Nothing is reset yet: the left button sends the request, the right one only takes the popup off
// the stack.
void AUK_30112::handleResetButtonPressed()
{
    auto *popup = new AUK_40007(ResetCountersPopup, this, false);
    connect(popup, &BasePopup::leftButtonClicked, this, &AUK_30112::sendResetCountRequest);
    connect(popup, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::pop));
    PageStack::instance()->push(popup);
}

void AUK_30112::sendResetCountRequest()
{
    LkNetworkStats::instance()->requestStats(AllNodes, ResetCountersRequest);
    // The reset request has gone out by now; new counters are asked for 500 ms later, not in the
    // same moment.
    m_refreshTimer->start(ResetRefreshDelayMs);
    // Clears the popup away and returns to this page. The text equals the object name set in the
    // constructor, so change both together.
    PageStack::instance()->popNonMatching(QStringLiteral("AUK_30112"));
}
