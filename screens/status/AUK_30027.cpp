/*
 * Shows one scanned loop as a stack of widgets: a list of scans and four point lists, over one bar
 * of keys. The constructor wires the signals and ends on the scan list; after that a change of
 * widget or of selection leads to updateLeftKey, which decides whether disabling is offered. The
 * left key gathers points from the widget in view, through collectScanResponders for a scan or
 * from the selected rows of a list, and hands them to a progress popup to send. The list models
 * are held by shared pointer, and viewClicked passes the one in view on to the cards page.
 */
#include "screens/status/AUK_30027.h"

#include "core/BucketMaster.h"
#include "core/DataMapPages.h"
#include "core/PointDataMapsConfiguration.h"
#include "link/PointCommandCodes.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/GridHeader.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/LoopScanSummary.h"
#include "pointmodels/LoopStatusModels.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusLoopSnapshotModelItem.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "screens/popups/AUK_40062.h"
#include "screens/status/AUK_30028.h"
#include "screens/status/LoopScanScreens.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"
#include "widgets/SoftKeyIds.h"

#include <QItemSelectionModel>
#include <QListView>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

using namespace LoopScanScreens;

constexpr int ScanRowHeight = 50;
// Text and count are stored under these two roles and not under Qt's display role, so a stock
// delegate would draw blank rows.
constexpr int ScanTextRole = 99;
constexpr int ScanCountRole = 100;

} // namespace

// Both delegates are built from the width of m_allViewer's list view and from the pixmaps, so the
// viewers and pixmaps must stay declared before them in the class. The summary is not owned and
// may be null; it is used during construction alone.
AUK_30027::AUK_30027(int accessLevel, int userLevel, quint8 panel, quint8 loop, LoopList all, LoopList responding,
                     LoopList notResponding, LoopList isolators, LoopScanSummary *summary, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_allViewer(listCaption(All), &m_buttonGroup, QString(), this)
    , m_respondingViewer(listCaption(Responding), &m_buttonGroup, QString(), this)
    , m_notRespondingViewer(listCaption(NotResponding), &m_buttonGroup, QString(), this)
    , m_isolatorViewer(listCaption(Isolators), &m_buttonGroup, QString(), this)
    , m_radioOn(QStringLiteral("../resources/images/AUK_80084_Radio_on.png"))
    , m_radioOff(QStringLiteral("../resources/images/AUK_80083_Radio_off.png"))
    , m_checkOn(QStringLiteral("../resources/images/AUK_80131_Check_on.png"))
    , m_checkOff(QStringLiteral("../resources/images/AUK_80130_Check_off.png"))
    , m_scanListDelegate(m_allViewer.list()->listView()->width(), ScanRowHeight, m_radioOn, m_radioOff, this)
    , m_panel(panel)
    , m_loop(loop)
    , m_pointsDelegate(m_allViewer.list()->listView()->width(), ScanRowHeight, m_checkOn, m_checkOff, this)
    , m_allModel(std::move(all))
    , m_respondingModel(std::move(responding))
    , m_notRespondingModel(std::move(notResponding))
    , m_isolatorModel(std::move(isolators))
    , m_summary(summary)
{
    setObjectName(QStringLiteral("AUK_30027"));
    setHeader(this);
    setCounterTitle(counterTitle(panel, loop));
    for (SystemStatusLoopSummaryViewer *viewer :
         {&m_allViewer, &m_respondingViewer, &m_notRespondingViewer, &m_isolatorViewer})
        addViewer(viewer);
    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30027::enableDisableClicked);
    connect(bar, &AUK_90006::middleButtonClicked, this, &AUK_30027::listViewClicked);
    // Drops whatever was connected to the right key before, so that a press runs viewClicked
    // alone. It has to come before the connect below, which it would otherwise undo.
    disconnect(bar, &AUK_90006::rightButtonClicked, nullptr, nullptr);
    connect(bar, &AUK_90006::rightButtonClicked, this, &AUK_30027::viewClicked);
    bar->show();
    bar->setLeftButtonTextById(DisableOnKey);
    bar->setMiddleButtonTextById(ListViewKey);
    // The page opens on the scan list, for which viewClicked has no list to open; widgetChanged
    // shows the key again once a point list is in view.
    bar->setRightButtonVisible(false);
    bar->setRightButtonTextById(ViewKey);
    m_buttonLayout->activate();
    BucketMaster::instance()->connectBucketUpdated(LoopScanKeys::Bucket, this, [this] { updateModels(); });
    PointDataMapsConfiguration::instance()->connectMapUpdated(DataMapPages::Isolators, this, [this] { updateModels(); });
    connect(stackedWidget(), &QStackedWidget::currentChanged, this, &AUK_30027::widgetChanged);
    // The position here is the list number that viewer(), shownList() and viewClicked() use too,
    // so all of them must keep the same order.
    const LoopList models[] = {m_allModel, m_respondingModel, m_notRespondingModel, m_isolatorModel};
    for (int list = 0; list < ListCount; ++list) {
        viewer(list)->setModel(models[list].data(), &m_pointsDelegate);
        // A Qt view gets a new selection model when its model is set, so this connection has to
        // follow setModel.
        if (QItemSelectionModel *selection = viewer(list)->list()->listView()->selectionModel())
            connect(selection, &QItemSelectionModel::selectionChanged, this, &AUK_30027::updateLeftKey);
    }
    updateModels();
    m_scanTexts[0] = tr("_DETECTED_FROM_BOTH_SIDES_LISTITEM");
    m_scanTexts[1] = tr("_DETECTED_FROM_LEFT_SIDE_LISTITEM");
    m_scanTexts[2] = tr("_DETECTED_FROM_RIGHT_SIDE_LISTITEM");
    // Without a summary each scan is listed with a count of 0.
    QVector<quint8> counts(LoopScanKeys::ScanCount, 0);
    if (m_summary) {
        // Resizes the caller's own vector, so that counts.at() below stays in range when fewer
        // results were stored: one stored count becomes ScanCount counts, the added ones 0.
        m_summary->responseCounts.resize(LoopScanKeys::ScanCount);
        counts = m_summary->responseCounts;
    }
    // The row number doubles as the scan number: enableDisableClicked turns the chosen row back
    // into a scan, so rows must be appended in this order. m_scanTexts has three entries, which
    // ScanCount must not exceed.
    for (int scan = 0; scan < LoopScanKeys::ScanCount; ++scan) {
        auto *row = new QStandardItem;
        row->setEditable(false);
        row->setData(m_scanTexts[scan], ScanTextRole);
        row->setData(int(counts.at(scan)), ScanCountRole);
        m_scanListModel.appendRow(row);
    }
    m_scanList.setObjectName(QStringLiteral("scanList"));
    m_scanList.setWideListView(true);
    m_scanList.listView()->setSelectionMode(QAbstractItemView::SingleSelection);
    m_scanList.replaceDelegate(&m_scanListModel, &m_scanListDelegate);
    // Preselects the first scan. The selection signal is connected after this, so the call at the
    // end of the constructor is what brings the left key up to date.
    m_scanList.listView()->selectionModel()->select(m_scanListModel.index(0, 0), QItemSelectionModel::ClearAndSelect);
    connect(m_scanList.listView()->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AUK_30027::updateLeftKey);
    stackedWidget()->addWidget(&m_scanList);
    QWidget *header = m_scanList.headerWidget();
    GridHeader::addTitle(header, tr("_LEFT_RIGHT_SCAN_238_GRIDTITLE"), 10, 247, Qt::AlignLeft | Qt::AlignVCenter);
    GridHeader::addSeparator(header, 254);
    GridHeader::addTitle(header, tr("_DETECTED_119_GRIDTITLE"), 259, 377, Qt::AlignCenter);
    GridHeader::addSeparator(header, 382);
    m_allViewer.activate();
    stackedWidget()->setCurrentWidget(&m_scanList);
    updateLeftKey();
}

AUK_30027::~AUK_30027()
{
    // The scan list is a member: out of the stack before the stack goes.
    stackedWidget()->removeWidget(&m_scanList);
    // removeWidget leaves the list a child of the stack, which would delete it as such; a member
    // must not be deleted that way.
    m_scanList.setParent(nullptr);
}

// Isolators and any unknown number both end in the default branch, so the result is never null,
// but a wrong number goes unnoticed.
SystemStatusLoopSummaryViewer *AUK_30027::viewer(int list)
{
    switch (list) {
    case All:
        return &m_allViewer;
    case Responding:
        return &m_respondingViewer;
    case NotResponding:
        return &m_notRespondingViewer;
    default:
        return &m_isolatorViewer;
    }
}

// Finds the list by comparing the stack's current widget with each viewer's event viewer. The
// result is -1 while the scan list is in view, and callers must test for it before using it as an
// index.
int AUK_30027::shownList() const
{
    const QWidget *shown = stackedWidget()->currentWidget();
    const SystemStatusLoopSummaryViewer *viewers[] = {&m_allViewer, &m_respondingViewer, &m_notRespondingViewer,
                                                      &m_isolatorViewer};
    for (int list = 0; list < ListCount; ++list) {
        if (shown && shown == viewers[list]->eventViewer())
            return list;
    }
    return -1;
}

// Recounts the isolators from the point data and not from the rows of m_isolatorModel; the other
// three buttons are left as they are.
void AUK_30027::updateModels()
{
    m_isolatorViewer.button()->setButtonValue(QString::number(countLoopIsolators(m_panel, m_loop)));
}

// Runs on each change of selection or of widget, since every list keeps a selection of its own.
// With nothing chosen, or no known widget in view, the key is hidden whatever the user's rights.
void AUK_30027::updateLeftKey()
{
    bool chosen = false;
    if (stackedWidget()->currentWidget() == &m_scanList) {
        chosen = m_scanList.listView()->selectionModel()->hasSelection();
    } else if (const int list = shownList(); list >= 0) {
        const QItemSelectionModel *selection = viewer(list)->list()->listView()->selectionModel();
        chosen = selection && selection->hasSelection();
    }
    lozengeBar()->setLeftButtonVisible(chosen && isDisableActionAllowed(true));
}

void AUK_30027::enableDisableClicked()
{
    SC_PointsIndividual points;
    if (stackedWidget()->currentWidget() == &m_scanList) {
        const QModelIndexList chosen = m_scanList.listView()->selectionModel()->selectedIndexes();
        if (chosen.isEmpty())
            return;
        const int row = chosen.first().row();
        // Row 0 carries the both-sides text; any row that is neither Left nor Right is taken as
        // Both.
        const int scan = row == LoopScanKeys::Left || row == LoopScanKeys::Right ? row : LoopScanKeys::Both;
        collectScanResponders(m_panel, m_loop, scan, &points);
    } else if (const int list = shownList(); list >= 0) {
        // In the order the points were checked.
        const QModelIndexList chosen = viewer(list)->list()->listView()->selectionModel()->selectedIndexes();
        // Loop and address are cut to eight bits, so the model's values must lie within 0 to 255;
        // 256 would arrive as 0.
        for (const QModelIndex &index : chosen)
            points.addPoint(12, quint8(index.data(SystemStatusLoopSnapshotModelItem::LoopRole).toUInt()), 0,
                            quint8(index.data(SystemStatusLoopSnapshotModelItem::AddressRole).toUInt()));
    }
    // A scan that found no devices ends here, before any popup opens.
    if (points.count() == 0)
        return;
    points.setPanel(m_panel);
    auto *progress = new AUK_40062(PointCommandCodes::Disable, true, nullptr, nullptr);
    // The popup is pushed and drawn first, so it is already on screen when sendPoints begins.
    PageStack::instance()->push(progress);
    PageStack::instance()->drawNow();
    progress->sendPoints(DirectionBoth, points);
}

void AUK_30027::listViewClicked()
{
    // From the scan list the key goes back to the viewer last made current; with none, the page
    // stays where it is.
    if (stackedWidget()->currentWidget() == &m_scanList) {
        if (m_currentViewer && m_currentViewer->eventViewer())
            stackedWidget()->setCurrentWidget(m_currentViewer->eventViewer());
    } else {
        stackedWidget()->setCurrentWidget(&m_scanList);
    }
}

void AUK_30027::widgetChanged(int)
{
    AUK_90006 *bar = lozengeBar();
    const bool scans = stackedWidget()->currentWidget() == &m_scanList;
    // The middle key names the view a press leads to, not the one in view.
    bar->setMiddleButtonTextById(scans ? ListViewKey : SummaryViewKey);
    bar->setRightButtonVisible(!scans);
    updateLeftKey();
}

void AUK_30027::viewClicked()
{
    const int list = shownList();
    if (list < 0)
        return;
    const LoopList models[] = {m_allModel, m_respondingModel, m_notRespondingModel, m_isolatorModel};
    // The levels are read at the moment of the press, so a login or logout since this page was
    // opened counts for the new one.
    const Security *security = Security::instance();
    PageStack::instance()->push(
        new AUK_30028(security->accessLevel(), security->userLevel(), m_panel, m_loop, list, models[list], nullptr));
}

void AUK_30027::onCancelled()
{
    finishedDlgPopScreen();
}

// Expects the popup to be still on the stack: with this page on top, the first pop would take the
// page and the second the one beneath it.
void AUK_30027::finishedDlgPopScreen()
{
    PageStack::instance()->pop(1);
    PageStack::instance()->pop(1);
}
