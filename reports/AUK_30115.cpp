/*
 * Runs a serialisation and shows its progress as a tree of loops. A short one-shot timer calls
 * start, which sends the request and sets the poll timer going; each poll either asks the model
 * for an update or, once the model is complete, stops the timer and pushes the totals. The model's
 * signals redraw tree items and refresh the keys. Whether a run is in progress is not stored
 * apart: the active poll timer is that state, so it must change before the keys are updated.
 */
#include "reports/AUK_30115.h"

#include "core/SC_Timer.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/BasicPointAddress.h"
#include "pointmodels/SerialisationModel.h"
#include "reports/ListReport.h"
#include "screens/popups/AUK_40063.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90040.h"
#include "widgets/Page.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>

namespace {

constexpr int SerialisationRunTitle = 27;

} // namespace

AUK_30115::AUK_30115(int mode, const QString &filePath, TC::panel_t panel, quint8 loop, QWidget *parent)
    : AUK_90001B(parent)
    , m_mode(mode)
    , m_filePath(filePath)
    , m_model(new SerialisationModel(mode, panel, nullptr))
    , m_lozengeBar(new AUK_90006(this))
    , m_tree(new AUK_90040(this))
    , m_pollTimer(SC_Timer::create(this))
    , m_startTimer(SC_Timer::create(this))
{
    setObjectName(QStringLiteral("AUK_30115"));
    resize(640, 480);
    setTitleById(SerialisationRunTitle);
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80196_serviceset_smll_blue.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80197_serviceset_smll_red.png")));
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80198_serviceset_smll_yellow.png")));
    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setLeftButtonTextById(SaveKey);
    m_lozengeBar->setMiddleButtonTextById(StartKey);
    m_lozengeBar->setRightButtonVisible(false);
    m_tree->setObjectName(QStringLiteral("summaryList"));
    m_tree->setGeometry(7, 39, 626, 346);
    m_tree->setTitle(treeTitle(panel, loop));
    m_tree->setHeaderRightToLeft(Page::isRightToLeft());
    // The tree ends at 39 + 346 = 385 while the bar begins at 379, and the tree was created later,
    // so without this the tree would cover the bar's top six pixels.
    m_lozengeBar->raise();
    connectLozengeBarScrollButtons(this);
    showScrollButtons(true);
    connectScrollTarget(m_tree);

    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30115::print);
    connect(m_lozengeBar, &AUK_90006::middleButtonClicked, this, &AUK_30115::start);
    connect(m_model.data(), &SerialisationModel::indexChanged, this, &AUK_30115::updateItem);
    connect(m_model.data(), &SerialisationModel::updatableLoopsChanged, this, &AUK_30115::updateLozengeButtons);
    m_pollTimer->setInterval(PollIntervalMs);
    connect(m_pollTimer, &SC_Timer::timeout, this, &AUK_30115::pollTimeout);
    // The loops are loaded before the start timer can fire, because start sends the panel and
    // loops it reads from the model.
    m_model->loadLoops(panel, loop);
    m_tree->setModel(m_model.data());

    m_startTimer->setSingleShot(true);
    connect(m_startTimer, &SC_Timer::timeout, this, &AUK_30115::start);
    // The run begins from the event loop, after the constructor has returned.
    m_startTimer->start(StartDelayMs);
}

AUK_30115::~AUK_30115() = default;

QString AUK_30115::treeTitle(TC::panel_t panel, quint8 loop) const
{
    // Panel 0 and the all-loops value add nothing: panel 3 with all loops gives the log title,
    // then " - ", the panel word and 3.
    QString title = QCoreApplication::translate("AUK_30113", "_SERIALISATION_LOGTITLE");
    if (panel != 0)
        title += QStringLiteral(" - %1 %2").arg(QCoreApplication::translate("QObject", "_PANEL_8_CHAR")).arg(panel);
    if (loop != SerialisationModel::AllLoops)
        title += QStringLiteral(" - %1 %2").arg(QCoreApplication::translate("QObject", "_LOOP_15_CHAR"),
                                               BasicPointAddress::loopLabel(loop, BasicPointAddress::ConfiguredLoopNaming));
    return title;
}

bool AUK_30115::isRunning() const
{
    return m_pollTimer->isActive();
}

void AUK_30115::start()
{
    // Progress is cleared before the request goes out, so a repeated run does not start from the
    // last run's counts.
    m_model->resetProgress();
    SyncClient::instance()->getPointManagerServices()->sendSerialisationInitiate(m_mode, m_filePath, m_model->panel(),
                                                                                 m_model->loops());
    m_pollTimer->start();
    updateLozengeButtons();
}

void AUK_30115::pollTimeout()
{
    if (!m_model->isComplete()) {
        // Completion is judged at the next timeout: an update asked for at 1000 ms that finishes
        // the run brings up the totals at 2000 ms.
        m_model->requestUpdate();
        return;
    }
    // Stopped before the popup is pushed, so one run shows its totals once, and before the key
    // update below, which then shows Start again.
    m_pollTimer->stop();
    // The result waits for this screen to be on top: a page the operator
    // opened over it, or a fire screen, stays in front.
    PageStack::instance()->pushFor(this, new AUK_40063(m_model->lastInitiateStatus(), m_model->totalUpdated(),
                                                       m_model->totalConfigured(), m_model->totalNotResponding(),
                                                       m_model->totalCorrectSerial(), m_model->totalIncorrectSerial(),
                                                       m_mode == SerialisationModel::FromFile, nullptr));
    updateLozengeButtons();
}

void AUK_30115::updateItem(const QModelIndex &index)
{
    m_tree->redrawTreeItem(index);
    // There is no row count to go by: the loop ends at the first row for which the model gives no
    // valid index. Each child goes through the same call, so the whole branch is redrawn.
    for (int row = 0;; ++row) {
        const QModelIndex child = m_model->index(row, 0, index);
        if (!child.isValid())
            return;
        updateItem(child);
    }
}

void AUK_30115::updateLozengeButtons()
{
    m_lozengeBar->setMiddleButtonVisible(!m_pollTimer->isActive());
}

void AUK_30115::print()
{
    // The model has no parent object, so it lives as long as a shared pointer holds it; the report
    // is given one of its own rather than a bare pointer.
    ListReport::saveTree(QStringLiteral("DE"), m_tree->title(), m_model);
}
