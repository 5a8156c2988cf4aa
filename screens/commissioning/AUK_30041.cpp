/*
 * Runs the point settings menu: four icon buttons open the working screens, while a counter box
 * and a bottom bar follow the number of staged changes. Edits made in those screens land in the
 * shared CachedModifiedPoints, whose PointsUpdated signal brings the new count back here. Clear
 * and Apply each ask through a popup first. A confirmed Apply starts the sending and holds
 * m_saving until pointSettingComplete arrives. That flag and the log-out block are set together in
 * savePopupOk and must be released together, in endSave or the destructor.
 */
#include "screens/commissioning/AUK_30041.h"

#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "link/sc_syncPages.h"
#include "paneldata/CachedModifiedPoints.h"
#include "screens/commissioning/AUK_30044.h"
#include "screens/commissioning/AUK_30045.h"
#include "screens/commissioning/PointConfigurationChange.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90004Base.h"
#include "widgets/AUK_90006.h"
#include "widgets/SettingsIcons.h"
#include "widgets/TextIds.h"

#include <QDebug>

namespace {

constexpr int PointSettingsTitle = 39;
constexpr int AutoConfigureText = 4;
constexpr int ModifyPointText = 40;
constexpr int InsertPointText = 34;
constexpr int DeletePointText = 19;
constexpr int ApplyChangesKey = 5;
constexpr int SummaryBoxType = 6;
// setMessage and setCounterNumber must be given the same row, or the count appears beside another
// label.
constexpr int StagedRow = 0;

} // namespace

AUK_30041::AUK_30041(int, int, QWidget *parent)
    : AUK_90001A(parent)
    , m_cache(CachedModifiedPoints::instance())
    , m_autoConfigure(addMenuIconButton(this, "autoConfigure", "AUK_80247_auto_configure_icon.png", AutoConfigureText))
    , m_modifyPoint(addMenuIconButton(this, "modifyPoint", "AUK_80244_modify_point_icon.png", ModifyPointText))
    , m_insertPoint(addMenuIconButton(this, "insertPoint", "AUK_80246_insert_point_icon.png", InsertPointText))
    , m_deletePoint(addMenuIconButton(this, "deletePoint", "AUK_80248_delete_point_icon.png", DeletePointText))
    , m_lozengeBar(new AUK_90006(this))
    , m_eventsSummary(new AUK_90004(this))
{
    setObjectName(QStringLiteral("AUK_30041"));
    resize(640, 480);
    setSettingsIcons(this);
    setTitleById(PointSettingsTitle);

    m_lozengeBar->setObjectName(QStringLiteral("lozengeBar"));
    m_lozengeBar->setGeometry(0, 379, 640, 71);
    m_lozengeBar->setMiddleButtonVisible(false);
    m_lozengeBar->setLeftButtonVisible(true);
    m_lozengeBar->setLeftButtonTextById(TextIds::SoftKey::Clear);
    m_lozengeBar->setRightButtonTextById(ApplyChangesKey);
    m_lozengeBar->hide();
    connect(m_lozengeBar, &AUK_90006::leftButtonClicked, this, &AUK_30041::clear);
    connect(m_lozengeBar, &AUK_90006::rightButtonClicked, this, &AUK_30041::applyChanges);

    m_eventsSummary->setObjectName(QStringLiteral("eventsSummary"));
    m_eventsSummary->setGeometry(420, 10, 210, 338);
    m_eventsSummary->setTitle(tr("_STAGED_INFOTITLE"));
    m_eventsSummary->setText(QString());
    m_eventsSummary->setBoxType(SummaryBoxType);
    m_eventsSummary->setUseCountersZeroIcon(false);
    m_eventsSummary->setTallCountersBox(true);
    m_eventsSummary->setCountersVisible(true);
    m_eventsSummary->setMessage(StagedRow, tr("_STAGED_INFOITEM"), AUK_90004Base::LabelAndCount);
    m_eventsSummary->setMessagesVisible(false);
    // The cache is shared and may already hold changes when this screen opens, so the count is
    // read once here. With 1 or more staged, this shows the bar hidden above.
    updateSummaryBoxAndLozengeBar(CachedModifiedPoints::stagedCount());

    connect(m_cache, &CachedModifiedPoints::PointsUpdated, this, &AUK_30041::updateSummaryBoxAndLozengeBar);
    SyncClient *client = SyncClient::instance();
    connect(client->getPointManagerServices(), &sc_LkPointManagerServices::pointsSettingComplete, this,
            &AUK_30041::pointSettingComplete);
    connect(&client->syncPages(), &sc_syncPages::signatureChanged, this, &AUK_30041::pointsChanged);
    connect(m_autoConfigure, &BaseButton::clicked, this, &AUK_30041::on_autoConfigure_clicked);
    connect(m_insertPoint, &BaseButton::clicked, this, &AUK_30041::on_insertPoint_clicked);
    connect(m_modifyPoint, &BaseButton::clicked, this, &AUK_30041::on_modifyPoint_clicked);
    connect(m_deletePoint, &BaseButton::clicked, this, &AUK_30041::on_deletePoint_clicked);
    arrangeIconButtons();
}

AUK_30041::~AUK_30041()
{
    // A screen destroyed in mid-save does not reach endSave, so the block taken in savePopupOk is
    // lifted here; otherwise the inactivity log-out would stay off.
    if (m_saving)
        Security::instance()->blockTimeLogout(false);
}

// Builds a new popup for each question, so its keys are connected once, to the two handlers passed
// in. m_popup is a QPointer: if the popup is destroyed elsewhere it turns null and removePopup
// does nothing.
void AUK_30041::showConfirmation(int kind, void (AUK_30041::*onOk)(), void (AUK_30041::*onCancel)())
{
    m_popup = new AUK_40044(kind, this, false);
    PageStack::instance()->push(m_popup);
    connect(m_popup, &BasePopup::leftButtonClicked, this, onOk);
    connect(m_popup, &BasePopup::rightButtonClicked, this, onCancel);
}

void AUK_30041::removePopup()
{
    if (m_popup)
        PageStack::instance()->remove(m_popup);
}

void AUK_30041::clear()
{
    showConfirmation(AUK_40044::ConfirmClear, &AUK_30041::clearPopupOk, &AUK_30041::clearPopupCancel);
}

void AUK_30041::applyChanges()
{
    showConfirmation(AUK_40044::ConfirmChanges, &AUK_30041::savePopupOk, &AUK_30041::savePopupCancel);
}

void AUK_30041::clearPopupOk()
{
    // The cache is emptied before the count is read; a count of 0 then hides the bar and both its
    // keys.
    m_cache->clearCachedList();
    updateSummaryBoxAndLozengeBar(CachedModifiedPoints::stagedCount());
    removePopup();
}

void AUK_30041::clearPopupCancel()
{
    removePopup();
}

void AUK_30041::savePopupOk()
{
    // The confirmation has to leave the stack before m_popup is reassigned, as removePopup could
    // not reach it afterwards.
    removePopup();
    m_popup = new AUK_40044(AUK_40044::Saving, this, false);
    PageStack::instance()->push(m_popup);
    PageStack::instance()->drawNow();
    m_lozengeBar->setRightButtonEnabled(false);
    // Set before the sending starts: a completion delivered during that call would otherwise take
    // the other branch of pointSettingComplete and the save would not be ended.
    m_saving = true;
    Security::instance()->blockTimeLogout(true);
    // With nothing left to send no completion would ever come.
    if (!SyncClient::instance()->getPointManagerServices()->startSendingModifiedPoints()) {
        m_popup->actionCompleted(false);
        endSave();
    }
}

void AUK_30041::savePopupCancel()
{
    removePopup();
}

// The bar is visible from a count of 1 upwards. During a save the Apply key stays disabled even if
// the cache reports a new count, so a second save cannot be started from it.
void AUK_30041::updateSummaryBoxAndLozengeBar(int count)
{
    m_eventsSummary->setCounterNumber(StagedRow, count);
    m_lozengeBar->setVisible(count > 0);
    m_lozengeBar->setRightButtonEnabled(!m_saving);
}

void AUK_30041::on_autoConfigure_clicked()
{
    PageStack::instance()->push(new AUK_30045);
}

void AUK_30041::on_insertPoint_clicked()
{
    // Insert, modify and delete share this screen class; the kind passed selects its title,
    // address list and selectors.
    PageStack::instance()->push(new AUK_30044(m_cache, AUK_30044::Insert, this));
}

void AUK_30041::on_modifyPoint_clicked()
{
    PageStack::instance()->push(new AUK_30044(m_cache, AUK_30044::Modify, this));
}

void AUK_30041::on_deletePoint_clicked()
{
    PageStack::instance()->push(new AUK_30044(m_cache, AUK_30044::Delete, this));
}

// The result is not looked at: success and failure both end a running save. With none running,
// just the count is refreshed.
void AUK_30041::pointSettingComplete(bool)
{
    if (m_saving)
        endSave();
    else
        updateSummaryBoxAndLozengeBar(CachedModifiedPoints::stagedCount());
}

void AUK_30041::endSave()
{
    // Cleared before the refresh, which reads the flag; the other way round, Apply would stay
    // disabled while changes remain staged.
    m_saving = false;
    Security::instance()->blockTimeLogout(false);
    updateSummaryBoxAndLozengeBar(CachedModifiedPoints::stagedCount());
}

void AUK_30041::pointsChanged(SC_SyncPageIDS::eSyncPageInformationIDs pageId)
{
    // The helper decides whether the changed page affects staged changes; the count is read again
    // when it returns true.
    if (dropStagedPointChanges(pageId, this))
        updateSummaryBoxAndLozengeBar(CachedModifiedPoints::stagedCount());
}
