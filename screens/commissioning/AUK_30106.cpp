/*
 * Shows a panel's sounders in four card lists, opens the auto-test popup and prints or saves the
 * list on show. Each list has its own model and viewer, picked by the model type, while the
 * fetcher and the delegate are shared. Only the all-sounders model is built and refreshed from
 * here, and its refreshComplete brings back the right key that buildModels hides. Opening a list
 * goes through showList; shownType does the reverse and turns the visible viewer into a type for
 * testing and printing.
 */
#include "screens/commissioning/AUK_30106.h"

#include "core/PointDataMapsConfiguration.h"
#include "link/SyncClient.h"
#include "listscreens/JumpToCard.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "pointmodels/model.h"
#include "reports/ListReport.h"
#include "screens/popups/AUK_40055.h"
#include "screens/popups/AUK_40056.h"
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

using R = DeviceDatesViewItem;
using M = AutoTestSoundersModel;

constexpr int SounderResultsTitle = 6;
constexpr int AutoTestKey = 6;
constexpr int PrinterOption = 19;
constexpr int NothingToPrint = 3;
// The controller's maps of the sounders' test results.
constexpr int SounderMapPages[] = {150, 149};

} // namespace

AUK_30106::AUK_30106(int accessLevel, int userLevel, quint8 panel, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_panel(panel)
    , m_allViewer(tr("_ALL_SOUNDERS_COUNTBTN"), &m_buttonGroup, this)
    , m_passedViewer(tr("_RSM_PASSED_COUNTBTN"), &m_buttonGroup, this)
    , m_untestedViewer(tr("_RSM_UNTESTED_COUNTBTN"), &m_buttonGroup, this)
    , m_failedViewer(tr("_RSM_FAILED_COUNTBTN"), &m_buttonGroup, this)
{
    setObjectName(QStringLiteral("AUK_30106"));
    // The types double as indexes into m_models, so they must run without a gap from AllSounders
    // to Failed and fit its four slots.
    for (int type = M::AllSounders; type <= M::Failed; ++type)
        m_models[type] = QSharedPointer<M>::create(type, &m_fetcher, nullptr);
    setTitleById(SounderResultsTitle);
    ServiceScreenParts::setServiceIcons(this);
    setCounterTitle(SystemStatusZoneScreens::panelText(panel));
    for (int type = M::AllSounders; type <= M::Failed; ++type)
        addViewer(viewer(type));
    m_buttonLayout->activate();

    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30106::autoTestStart);
    bar->show();
    bar->setMiddleButtonVisible(false);
    bar->setLeftButtonTextById(AutoTestKey);
    // Auto-test is offered only if this setting is on when the page is built.
    bar->setLeftButtonVisible(model::instance()->isSounderRsmFaultEnabled());
    // The key's text follows the same panel option that print() tests.
    bar->setRightButtonTextById(model::instance()->isPanelOptionSet(PrinterOption) ? PrintKey : SaveKey);

    connect(&m_allViewer, &StatusViewer::activated, this, &AUK_30106::allVidVadDevicesActivated);
    connect(&m_passedViewer, &StatusViewer::activated, this, &AUK_30106::RSMPassedActivated);
    connect(&m_untestedViewer, &StatusViewer::activated, this, &AUK_30106::RSMUntestedActivated);
    connect(&m_failedViewer, &StatusViewer::activated, this, &AUK_30106::RSMFailedActivated);
    connect(m_models[M::AllSounders].data(), &M::countUpdated, this, &AUK_30106::updateAllCount);
    connect(m_models[M::Passed].data(), &M::countUpdated, this, &AUK_30106::updatePassedCount);
    connect(m_models[M::Untested].data(), &M::countUpdated, this, &AUK_30106::updateUntestedCount);
    connect(m_models[M::Failed].data(), &M::countUpdated, this, &AUK_30106::updateFailedCount);
    connect(m_models[M::AllSounders].data(), &M::refreshComplete, this, &AUK_30106::buildModelsComplete);
    M *all = m_models[M::AllSounders].data();
    // A change in either map makes the all-sounders model fetch again. The right key is not hidden
    // for this, as buildModels alone does that.
    for (const int page : SounderMapPages)
        PointDataMapsConfiguration::instance()->connectMapUpdated(page, all, [all] { all->refreshDataAsync(); });

    // Activated once the signals are connected, so that allVidVadDevicesActivated can set up the
    // first list.
    m_allViewer.activate();
    buildModels();
}

AUK_30106::~AUK_30106()
{
    // The jump works on a viewer's cards: it goes first.
    m_jumpToCard.reset();
}

// A type outside the four falls back to the all viewer, whereas listModel returns null for it.
DeviceDatesViewer *AUK_30106::viewer(int type)
{
    switch (type) {
    case M::Passed:
        return &m_passedViewer;
    case M::Untested:
        return &m_untestedViewer;
    case M::Failed:
        return &m_failedViewer;
    default:
        return &m_allViewer;
    }
}

AutoTestSoundersModel *AUK_30106::listModel(int type) const
{
    return type >= M::AllSounders && type <= M::Failed ? m_models[type].data() : nullptr;
}

void AUK_30106::buildModels()
{
    // Hidden before the refresh starts: done afterwards, it could undo a buildModelsComplete that
    // had already come.
    lozengeBar()->setRightButtonVisible(false);
    // The model is built before the viewers receive the models, and its results are fetched last.
    // The counts written at the end give the buttons a number without waiting for the first
    // countUpdated.
    m_models[M::AllSounders]->build(m_panel);
    for (int type = M::AllSounders; type <= M::Failed; ++type)
        viewer(type)->setModel(m_models[type].data(), &m_delegate, true);
    m_models[M::AllSounders]->refreshDataAsync();
    for (int type = M::AllSounders; type <= M::Failed; ++type)
        updateCount(type);
}

void AUK_30106::buildModelsComplete()
{
    lozengeBar()->setRightButtonVisible(true);
}

void AUK_30106::updateCount(int type)
{
    // Takes the rows the model has at this moment, so each countUpdated has to lead back here.
    viewer(type)->button()->setButtonValue(QString::number(m_models[type]->rowCount()));
}

void AUK_30106::updateAllCount()
{
    updateCount(M::AllSounders);
}

void AUK_30106::updatePassedCount()
{
    updateCount(M::Passed);
}

void AUK_30106::updateUntestedCount()
{
    updateCount(M::Untested);
}

void AUK_30106::updateFailedCount()
{
    updateCount(M::Failed);
}

void AUK_30106::showList(int type)
{
    DeviceDatesViewer *shown = viewer(type);
    // There is one jump helper, and it moves to the viewer being opened. The new one is made
    // before the assignment destroys the old one, so both exist for a moment.
    m_jumpToCard = std::make_unique<JumpToCard>(EventsSummaryCommon::cardViewOf(shown));
    shown->setModel(m_models[type].data(), &m_delegate, true);
    updateCount(type);
}

void AUK_30106::allVidVadDevicesActivated()
{
    showList(M::AllSounders);
}

void AUK_30106::RSMPassedActivated()
{
    showList(M::Passed);
}

void AUK_30106::RSMUntestedActivated()
{
    showList(M::Untested);
}

void AUK_30106::RSMFailedActivated()
{
    showList(M::Failed);
}

int AUK_30106::shownType() const
{
    const StatusViewer *shown = shownViewer();
    if (shown == &m_passedViewer)
        return M::Passed;
    if (shown == &m_untestedViewer)
        return M::Untested;
    if (shown == &m_failedViewer)
        return M::Failed;
    return M::AllSounders;
}

// Types and list kinds are numbered differently: the types end with Failed, the kinds with
// PassedList at 3, so a type must be translated before it goes into a request or popup. An unknown
// type becomes AllList, in line with viewer().
int AUK_30106::listKindOf(int type)
{
    switch (type) {
    case M::Passed:
        return PassedList;
    case M::Untested:
        return UntestedList;
    case M::Failed:
        return FailedList;
    default:
        return AllList;
    }
}

void AUK_30106::autoTestStart()
{
    const int type = shownType();
    const QModelIndex card = EventsSummaryCommon::centreCard(viewer(type));
    // An empty list has no centre card, and the key then does nothing.
    if (!card.isValid())
        return;
    // The popup outlives this call while the model can change. A persistent index follows its row
    // when others are inserted or removed; a plain one must not be kept.
    PageStack::instance()->push(new AUK_40055(m_panel, QPersistentModelIndex(card), listKindOf(type), nullptr));
}

void AUK_30106::print()
{
    const int type = shownType();
    if (model::instance()->isPanelOptionSet(PrinterOption)) {
        const QModelIndex card = EventsSummaryCommon::centreCard(viewer(type));
        // The print request takes its channel kind and loop from the centre card, so without a
        // card there is only a message to show.
        if (!card.isValid()) {
            PageStack::instance()->push(new AUK_40056(NothingToPrint, nullptr));
            return;
        }
        // Each value is narrowed to one byte. With the failed list open, the last argument is 2.
        SyncClient::instance()->sendPrintReportSoundersRSM(m_panel, quint8(card.data(R::ChannelKindRole).toUInt()),
                                                          quint8(card.data(R::LoopRole).toUInt()),
                                                          quint8(listKindOf(type)));
        return;
    }
    // Saving takes the whole model and needs no card, so an empty list comes this way too.
    ListReport::save(QStringLiteral("SD"), tr("_AUTO_TEST_SOUNDERS_80_CHAR"), m_models[type]);
}
