/*
 * Turns a list selection into enable requests, one point list per panel. The constructor already
 * reads the maps to show how many points are normal; Ok discards that state, rebuilds
 * m_listsByPanel and ends in sendEnableRequest, in the warning popup or in an early return.
 * isNormal keeps one bit map per channel in m_activeByChannel, so a long list reads the maps of a
 * channel only once between clears. The index, model, owner and warning popup are held in guarded
 * form, so their removal can be noticed while the choice is open.
 */
#include "screens/popups/AUK_40049.h"

#include "core/PointDataMapsConfiguration.h"
#include "core/PointIndividualAddress.h"
#include "link/DisablementFunctionID.h"
#include "pointmodels/PointListsByPanel.h"
#include "screens/popups/AUK_40062.h"
#include "screens/popups/AUK_40064.h"
#include "screens/popups/PopupOptions.h"
#include "session/PageStack.h"
#include "widgets/AUK_90003.h"
#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"
#include "widgets/TextIds.h"

#include <QAbstractItemModel>
#include <QDebug>
#include <QLabel>

#include <array>

namespace {

constexpr int BothDirections = 3;

enum Role : int {
    PanelRole = 33,
    PointNumberRole = 35,
    ChannelAddressRole = 38,
    ChannelNumberRole = 43,
    PointRole = 65,
    ChannelKindRole = 70,
};

// The point maps in which a point is in an active state: outputs forced on
// and pulsing, inputs forced on, and the controller's active, alarm and
// test maps.
constexpr std::array<int, 9> ActiveStatePages{{137, 142, 143, 140, 131, 145, 135, 136, 144}};

// A role without data reads as 0, and a larger value keeps only its low 8 bits.
quint8 byteOf(const QModelIndex &row, int role)
{
    return quint8(row.data(role).toUInt());
}

// Packs the key without its point number, because all points of a channel share one bit map. Panel
// 1, kind 2, number 3 and address 4 give 0x01020304.
quint32 channelOf(const AUK_40049::PointKey &key)
{
    return quint32(key.panel) << 24 | quint32(key.kind) << 16 | quint32(key.number) << 8 | key.address;
}

} // namespace

AUK_40049::AUK_40049(const QModelIndex &index, QObject *owner, AUK_40064 *warningPopup,
                     const QMap<quint8, SC_PointsIndividual *> *, QWidget *parent)
    : AUK_20002(parent)
    , m_secondaryTitle(new QLabel(this))
    , m_selectedItem(PopupOptions::optionItem(this, "selectedItem", 141, tr("_SELECTED_323_32_BODYTEXTSTYLE")))
    , m_selectedNormalItem(
          PopupOptions::optionItem(this, "selectedNormalItem", 191, tr("_SELECTED_NORMAL_323_32_BODYTEXTSTYLE")))
    , m_allNormalItem(PopupOptions::optionItem(this, "allNormalItem", 241, QString()))
    , m_index(index)
    , m_model(index.model())
    , m_owner(owner)
    , m_warningPopup(warningPopup)
{
    setObjectName(QStringLiteral("AUK_40049"));
    resize(640, 414);
    m_secondaryTitle->setObjectName(QStringLiteral("secondaryTitle"));
    m_secondaryTitle->setGeometry(140, 66, 368, 50);
    m_secondaryTitle->setAlignment(Qt::AlignCenter);
    m_secondaryTitle->setFont(FontRepository::instance()->bold15());
    PopupOptions::addRules(this, 4);
    m_selectedItem->setChecked(true);
    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40049::Ok);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40049::Cancel);
    m_allNormalItem->setText(tr("_ALL_NORMAL_323_32_BODYTEXTSTYLE") + QStringLiteral(" (%1)").arg(normalPointCount()));
    setLeftButtonTextById(TextIds::PopupKey::Enable);
    setRightButtonTextById(CancelPopupKeyId);
    setTitle(tr("_GENERAL_DISABLES_POPUPTITLE"));
    m_secondaryTitle->setText(tr("_GENERAL_DISABLES_POPUPTITLE"));
}

AUK_40049::~AUK_40049() = default;

QBitArray AUK_40049::activeStatePoints(const PointKey &key)
{
    const PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // 256 bits cover every value of the 8-bit point number. The OR keeps the longer length, so
    // testBit in isNormal stays in range even if the map of a page is shorter.
    QBitArray active(256);
    for (const int page : ActiveStatePages)
        active |= maps->channelPoints(page, key.panel, key.kind, key.number, key.address);
    return active;
}

bool AUK_40049::rowPointKey(const QModelIndex &row, PointKey *key)
{
    if (!PointListsByPanel::panelOf(row, &key->panel))
        return false;
    key->kind = byteOf(row, ChannelKindRole);
    key->number = byteOf(row, ChannelNumberRole);
    key->address = byteOf(row, ChannelAddressRole);
    key->point = byteOf(row, PointNumberRole);
    return true;
}

bool AUK_40049::isNormal(const PointKey &key)
{
    const quint32 channel = channelOf(key);
    auto found = m_activeByChannel.find(channel);
    // The first point of a channel fetches its maps; later ones find the cached bits until Ok
    // clears them.
    if (found == m_activeByChannel.end())
        found = m_activeByChannel.insert(channel, activeStatePoints(key));
    return !found->testBit(key.point);
}

// A row without a panel names no point that could be enabled: it is not
// counted as normal.
int AUK_40049::normalPointCount()
{
    if (!m_model)
        return 0;
    int normal = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        PointKey key;
        if (rowPointKey(m_model->index(row, 0), &key) && isNormal(key))
            ++normal;
    }
    return normal;
}

SC_PointsIndividual &AUK_40049::listOf(quint8 panel)
{
    // Creates the panel's list on first use and stamps it with the panel number. The reference
    // points into m_listsByPanel, so it must not be used after the map is cleared.
    auto list = m_listsByPanel.find(panel);
    if (list == m_listsByPanel.end()) {
        list = m_listsByPanel.insert(panel, SC_PointsIndividual());
        list->setPanel(panel);
    }
    return *list;
}

void AUK_40049::Cancel()
{
    PageStack::instance()->pop(1);
}

void AUK_40049::Ok()
{
    PageStack::instance()->pop(1);
    // Starts from empty lists, so points gathered by an earlier OK are not sent again.
    m_listsByPanel.clear();
    // A point may have turned active while the choice was open: what is
    // enabled as normal is judged on the maps as they are now.
    m_activeByChannel.clear();
    // The persistent index turns invalid when its row is removed. Nothing is sent then, not even
    // for the all-normal choice.
    m_hasPoints = m_index.isValid();
    if (!m_hasPoints)
        return;
    if (m_allNormalItem->isChecked()) {
        if (!m_model) {
            qWarning() << "AUK_40049::Ok pointsModel is incorrect";
            return;
        }
        int appended = 0;
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row, 0);
            PointKey key;
            const QVariant point = index.data(PointRole);
            if (!index.isValid() || !rowPointKey(index, &key) || !point.canConvert<PointIndividualAddress>()) {
                qWarning() << "AUK_40049::Ok Skipping invalid model index.";
                continue;
            }
            // Fetched before the normal test, so a panel without normal points ends with an empty
            // list, which sendEnableRequest skips.
            SC_PointsIndividual &list = listOf(key.panel);
            if (isNormal(key)) {
                list.appendPoint(point.value<PointIndividualAddress>());
                ++appended;
            }
        }
        m_hasPoints = appended > 0;
        sendEnableRequest();
        return;
    }
    PointKey key;
    const QVariant point = m_index.data(PointRole);
    if (!rowPointKey(m_index, &key) || !point.canConvert<PointIndividualAddress>()) {
        qWarning() << "AUK_40049::Ok Skipping invalid model index.";
        return;
    }
    SC_PointsIndividual &list = listOf(key.panel);
    // The plain choice takes the point in whatever state it is; with either other choice it must
    // pass isNormal on freshly read maps.
    const bool goesIn = m_selectedItem->isChecked() || isNormal(key);
    if (goesIn)
        list.appendPoint(point.value<PointIndividualAddress>());
    // Checked before anything is sent: a flagged point hands over to the warning popup, and this
    // popup sends no request itself.
    if (list.containsFlaggedPoint()) {
        if (m_warningPopup)
            PageStack::instance()->push(m_warningPopup);
        else
            qWarning() << "AUK_40049::Ok the active-devices warning is gone; nothing sent";
        return;
    }
    m_hasPoints = goesIn;
    sendEnableRequest();
}

void AUK_40049::sendEnableRequest()
{
    // Copies are taken before the push and the redraw, so the request stays as Ok built it,
    // whatever those calls do to the members.
    const QMap<quint8, SC_PointsIndividual> lists = m_listsByPanel;
    const bool hasPoints = m_hasPoints;
    auto *progress = new AUK_40062(DISABLEMENT_ENABLE, false, m_owner, nullptr);
    PageStack::instance()->push(progress);
    PageStack::instance()->drawNow();
    // With no point to enable, the progress popup is still shown but no list is sent.
    if (!hasPoints)
        return;
    for (const SC_PointsIndividual &list : lists) {
        if (list.count() > 0)
            progress->sendPoints(BothDirections, list);
    }
}
