/*
 * Lists the loops of a panel, sends the checked ones to it as a bit map and shows the outcome in a
 * popup. calibrateReq keeps the popup and the number of loops asked for; calibrateReply compares
 * that number with the loops started, sets the popup's kind and forgets both. An update of the
 * loop status values refills the model with the selection signal cut off. Two more slots turn the
 * list's ends into the state of the bar's scroll keys.
 */
#include "screens/commissioning/AUK_30105.h"

#include "core/BucketMaster.h"
#include "core/SC_SyncPageIDS.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "pointmodels/LoopCalibrateStatusModelItem.h"
#include "screens/popups/AUK_40031.h"
#include "screens/service/ServiceScreenParts.h"
#include "screens/status/SystemStatusZoneScreens.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/TextIds.h"

#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QListView>
#include <QVBoxLayout>

namespace {

constexpr int LoopCalibrationTitle = 28;
constexpr int RowHeight = 50;

} // namespace

// The delegate takes its width from the viewer's list. That works because the class declares
// m_viewer before m_delegate, and members are built in the order of declaration, whatever the
// order written here.
AUK_30105::AUK_30105(int accessLevel, int userLevel, quint8 panel, QWidget *parent)
    : AUK_10014(accessLevel, userLevel, parent, true)
    , m_panel(panel)
    , m_viewer(QCoreApplication::translate("AUK_90033", "_ALL_COUNTBTN"), &m_buttonGroup, this)
    , m_delegate(m_viewer.list()->listView()->width(), RowHeight, this)
{
    setObjectName(QStringLiteral("AUK_30105"));
    setTitleById(LoopCalibrationTitle);
    ServiceScreenParts::setServiceIcons(this);
    setCounterTitle(SystemStatusZoneScreens::panelText(panel));
    addViewer(&m_viewer);
    // Works out the layout now instead of waiting for the event loop.
    m_buttonLayout->activate();

    AUK_90006 *bar = lozengeBar();
    connect(bar, &AUK_90006::leftButtonClicked, this, &AUK_30105::calibrateReq);
    // The client is shared, so a reply can come with no request pending here; calibrateReply then
    // finds no popup to change.
    connect(SyncClient::instance(), &SyncClient::lkSpeakStandardPktReply, this, &AUK_30105::calibrateReply);
    bar->show();
    bar->setLeftButtonVisible(false);
    bar->setMiddleButtonVisible(false);
    bar->setRightButtonVisible(false);
    bar->setLeftButtonTextById(TextIds::SoftKey::Calibrate);
    // Nothing here is printed.
    disconnect(bar, &AUK_90006::rightButtonClicked, nullptr, nullptr);

    BucketMaster::instance()->connectBucketUpdated(SC_SyncPageIDS::eLoopStatusValues, this, [this] { updateCalibrateStatus(); });
    m_model.refresh(m_panel);
    m_viewer.setModel(&m_model, &m_delegate);
    connect(&m_viewer, &LoopCalibrateStatusViewer::editorSelectionChanged, this, &AUK_30105::updateLozengeBar);
    m_viewer.activate();

    // The bar's scroll keys move the list; the list's ends disable them.
    connect(bar, &AUK_90006::scrollUpButtonClicked, &m_viewer, &LoopCalibrateStatusViewer::scrollUpButtonClicked);
    connect(bar, &AUK_90006::scrollDownButtonClicked, &m_viewer, &LoopCalibrateStatusViewer::scrollDownButtonClicked);
    connect(bar, &AUK_90006::scrollUpButtonHeld, &m_viewer, &LoopCalibrateStatusViewer::scrollUpButtonHeld);
    connect(bar, &AUK_90006::scrollDownButtonHeld, &m_viewer, &LoopCalibrateStatusViewer::scrollDownButtonHeld);
    connect(&m_viewer, &LoopCalibrateStatusViewer::scrollBarAtStart, this, &AUK_30105::scrollBarAtStart);
    connect(&m_viewer, &LoopCalibrateStatusViewer::scrollBarAtEnd, this, &AUK_30105::scrollBarAtEnd);
    bar->setScrollButtonsVisible(true);
    bar->setUpScrollButtonEnabled(false);
    bar->setDownScrollButtonEnabled(false);
    // Raised last, when the slots for both ends are connected and can still correct the two keys
    // disabled above.
    emit m_viewer.updateScrollBarButtons();
}

AUK_30105::~AUK_30105() = default;

// Gives 32 / 8 = 4 bytes. Loops 1 and 10 set bit 0 of byte 0 and bit 1 of byte 1, so the bytes are
// 01 02 00 00 in hex. A loop given twice sets the same bit again.
QByteArray AUK_30105::loopBytes(const QList<int> &loops)
{
    QByteArray bytes(LoopBitCount / 8, '\0');
    for (const int loop : loops) {
        // Loop 0 would shift by -1, and loop 33 would write to byte 4, one past the end; such
        // numbers are skipped.
        if (loop < 1 || loop > LoopBitCount)
            continue;
        bytes[(loop - 1) / 8] = char(quint8(bytes.at((loop - 1) / 8)) | (1u << ((loop - 1) % 8)));
    }
    return bytes;
}

void AUK_30105::calibrateReq()
{
    using Item = LoopCalibrateStatusModelItem;
    const QItemSelectionModel *selection = m_viewer.list()->listView()->selectionModel();
    if (!selection || !selection->hasSelection())
        return;
    QList<int> loops;
    for (const QModelIndex &row : selection->selectedIndexes()) {
        loops.append(row.data(Item::LoopRole).toInt());
        // A partner of 0 means the row stands for a single loop. A row with loop 3 and partner 4
        // adds both and counts as two.
        if (const int partner = row.data(Item::PartnerRole).toInt(); partner != 0)
            loops.append(partner);
    }
    // calibrateReply measures the number of started loops against this.
    m_requestedLoops = loops.size();
    SyncClient::instance()->getPointManagerServices()->sendCalibrateLoops(m_panel, CalibrateMode, LoopBitCount,
                                                                         loopBytes(loops));
    // The popup opens as initiated, before the outcome is known; the reply changes it if not all
    // the loops started.
    m_popup = new AUK_40031(InitiatedKind, true, nullptr);
    PageStack::instance()->push(m_popup);
    PageStack::instance()->drawNow();
}

void AUK_30105::calibrateReply(eStandardReplyStatus status, int startedLoops)
{
    // A popup the user closed, or one no longer on the stack, is left alone;
    // so is one that already shows its outcome, whatever later replies say.
    if (m_popup && PageStack::instance()->holds(m_popup)) {
        // With 3 loops requested, an OK reply with 3 started keeps the initiated kind, 2 started
        // gives unable and 0 gives failed. A status other than OK with 3 started also gives
        // unable.
        if (status == STANDARD_REPLY_OK && startedLoops == m_requestedLoops)
            m_popup->setKind(InitiatedKind);
        else
            m_popup->setKind(startedLoops == 0 ? FailedKind : UnableKind);
    }
    // Drops only the pointer; the popup stays on the stack with its outcome.
    m_popup = nullptr;
    m_requestedLoops = 0;
}

void AUK_30105::updateCalibrateStatus()
{
    lozengeBar()->setLeftButtonVisible(false);
    // A refill may disturb the selection. With the signal cut off, the Calibrate key stays hidden
    // until the selection changes after the refill.
    disconnect(&m_viewer, &LoopCalibrateStatusViewer::editorSelectionChanged, this, &AUK_30105::updateLozengeBar);
    m_model.refresh(m_panel);
    connect(&m_viewer, &LoopCalibrateStatusViewer::editorSelectionChanged, this, &AUK_30105::updateLozengeBar);
}

void AUK_30105::updateLozengeBar(const QModelIndexList &selection)
{
    lozengeBar()->setLeftButtonVisible(!selection.isEmpty());
}

void AUK_30105::scrollBarAtStart(bool atStart)
{
    lozengeBar()->setUpScrollButtonEnabled(!atStart);
}

void AUK_30105::scrollBarAtEnd(bool atEnd)
{
    lozengeBar()->setDownScrollButtonEnabled(!atEnd);
}
