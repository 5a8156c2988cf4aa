/*
 * Builds the page, follows two flags of the engine bucket and sends the test and reset commands.
 * The constructor fills the summary once and subscribes to the bucket, so that an update runs
 * populateKeyDepotSummary again, which rewrites both text lines and sets the two buttons. Both
 * commands end in showSentPopup, which remembers its popup in m_popup for closePopup to remove.
 */
#include "screens/commissioning/AUK_30097.h"

#include "core/BucketKeys.h"
#include "core/BucketMaster.h"
#include "link/SyncClient.h"
#include "screens/control/MenuIconButton.h"
#include "screens/popups/AUK_40027.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"
#include "widgets/BaseButton.h"

#include <QPixmap>
#include <QVariant>

namespace {

constexpr int KeyDepotTitle = 18;
constexpr int TestKeyDepotText = 67;
constexpr int ResetKeyDepotText = 52;
constexpr int TestSentMessage = 101;
constexpr int ResetSentMessage = 69;
// The label column takes the whole width: the rows are texts, not counts.
constexpr int FullWidthLabels = 4;

// Bucket values are compared as text. Exactly "1" means on; other text, empty included, reads as
// off, which the summary shows as a closed door or a silent alarm.
bool isOn(const char *key)
{
    return BucketMaster::instance()->getValue(BucketKeys::engineBucket, QLatin1String(key)) == QLatin1String("1");
}

} // namespace

AUK_30097::AUK_30097(QWidget *parent)
    : AUK_90001A(parent)
{
    setObjectName(QStringLiteral("AUK_30097"));
    resize(640, 480);
    setEnabled(true);

    m_resetKeyDepot = addMenuIconButton(this, "resetKeyDepot", "AUK_80283_key_safe_reset.png", ResetKeyDepotText);
    m_resetKeyDepot->setGeometry(179, 123, 110, 110);
    m_keyDepotReview = new AUK_90004(this);
    m_keyDepotReview->setObjectName(QStringLiteral("keyDepotReview"));
    m_keyDepotReview->setGeometry(422, 54, 210, 338);
    m_keyDepotReview->setProperty("disabled", true);
    m_keyDepotReview->setUseCountersZeroIcon(false);
    m_keyDepotReview->setMessagesVisible(false);
    m_keyDepotReview->setTallCountersBox(false);
    m_keyDepotReview->setText(QString());
    m_keyDepotReview->setTitle(tr("_KEY_DEPOT_SUMMARY_INFOTITLE"));
    m_testKeyDepot = addMenuIconButton(this, "testKeyDepot", "AUK_80282_key_safe_test.png", TestKeyDepotText);
    m_testKeyDepot->setGeometry(21, 123, 110, 110);

    setTitleById(KeyDepotTitle);
    m_keyDepotReview->setEnabledLook(false);
    m_keyDepotReview->setBoxType(FullWidthLabels);
    // Holds only until populateKeyDepotSummary runs below, which enables the key whatever the door
    // and alarm say.
    m_resetKeyDepot->setEnabled(false);
    setIconYellowFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80262_fsd_yellow_icon.png")));
    setIconBlueFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80263_fsd_blue_icon.png")));
    setIconRedFlavour(QPixmap(QStringLiteral("../resources/icons/AUK_80264_fsd_red_icon.png")));
    // The header shows its icon from the flavours just set.
    updatePageStatus();
    // Shows what the bucket holds now; with the subscription alone the lines would stay unset
    // until the next update.
    populateKeyDepotSummary();
    connect(m_resetKeyDepot, &BaseButton::clicked, this, &AUK_30097::showResetKeyDepot);
    connect(m_testKeyDepot, &BaseButton::clicked, this, &AUK_30097::showTestKeyDepot);
    BucketMaster::instance()->connectBucketUpdated(BucketKeys::engineBucket, this, [this] { populateKeyDepotSummary(); });
}

AUK_30097::~AUK_30097() = default;

void AUK_30097::showTestKeyDepot()
{
    SyncClient::instance()->sendKeyDepotTest();
    // QT_TR_NOOP only marks the title for the translation tools. The lookup itself is the tr call
    // in showSentPopup, which sees a variable the tools could not extract.
    showSentPopup(QT_TR_NOOP("_TEST_KEY_DEPOT_POPUPTITLE"), TestSentMessage);
}

void AUK_30097::showResetKeyDepot()
{
    SyncClient::instance()->sendKeyDepotReset();
    showSentPopup(QT_TR_NOOP("_RESET_KEY_DEPOT_POPUPTITLE"), ResetSentMessage);
}

void AUK_30097::showSentPopup(const char *title, int messageId)
{
    auto *popup = new AUK_40027(tr(title), messageId, false);
    connect(popup, &BasePopup::rightButtonClicked, this, &AUK_30097::closePopup);
    // A QPointer turns null when its popup is destroyed, so a closePopup that comes later does
    // nothing.
    m_popup = popup;
    PageStack::instance()->push(popup);
}

void AUK_30097::closePopup()
{
    // The popup itself, not whatever page is on top: a page pushed over it
    // meanwhile (a fire, a log-off) must not be the one that goes.
    if (m_popup)
        PageStack::instance()->remove(m_popup);
}

void AUK_30097::populateKeyDepotSummary()
{
    // Both flags are read again on every call, since the update brings no values with it.
    const bool doorUnlocked = isOn(BucketKeys::keySfDrOpn);
    const bool alarmOn = isOn(BucketKeys::keySfDrAlrm);
    m_keyDepotReview->setMessage(
        0, doorUnlocked ? tr("_KEYSAFE_DOOR_UNLOCKED_INFOTEXT") : tr("_KEYSAFE_DOOR_CLOSED_INFOTEXT"),
        AUK_90004Base::LabelOnly);
    m_keyDepotReview->setMessage(1, alarmOn ? tr("_KEYSAFE_ALARM_ON_INFOTEXT") : tr("_KEYSAFE_ALARM_OFF_INFOTEXT"),
                                 AUK_90004Base::LabelOnly);
    // With the door flag "0" and the alarm flag "1", the lines say closed and alarm on, and the
    // test key is disabled. Either flag is enough to block the test, while reset stays available
    // so that an alarm does not lock the user out of it.
    m_testKeyDepot->setEnabled(!doorUnlocked && !alarmOn);
    m_resetKeyDepot->setEnabled(true);
}
