/*
 * Builds a list of name and value rows once, in the constructor, from constants, SystemState, the
 * link client and the global configuration. The three version rows and the mode row come first in
 * every case; the mode then decides whether network rows, bus rows or both follow. Rows appear in
 * the order they are appended, and nothing here refreshes them while the popup is open, so a later
 * change shows only in a newly built popup.
 */
#include "screens/popups/AUK_40050.h"

#include "core/GlobalConstants.h"
#include "core/GuiMode.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/Flicker.h"
#include "widgets/ListItem2ColumnDelegate.h"
#include "widgets/NameValueListView.h"
#include "widgets/NameValuePairItem.h"
#include "widgets/ScrollBar.h"
#include "widgets/SoftKeyIds.h"

#include <QCoreApplication>
#include <QListView>
#include <QRegularExpression>
#include <QStandardItemModel>

#include <iterator>

namespace {

constexpr int NameColumnWidth = 207;

// The file's free functions have no tr() of their own, so the context is named here.
// QT_TRANSLATE_NOOP at the callers only marks the keys for extraction.
QString tr40050(const char *key)
{
    return QCoreApplication::translate("AUK_40050", key);
}

QString guiModeText(int mode)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("AUK_40050", "_ETHERNET_MODE_170_40_INFOTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40050", "_ETHERNET_WITH_BACKUP_170_40_INFOTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40050", "_RBUS_REPEATER_170_40_INFOTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40050", "_ULVIST_REPEATER_170_40_INFOTEXTSTYLE"),
    };
    // The mode is the index into the table: 0 to 3 give a text, and another value, such as 7, is
    // shown as its number.
    if (mode < 0 || mode >= int(std::size(texts)))
        return QString::number(mode);
    return tr40050(texts[mode]);
}

QString busMonitoringText(int mode)
{
    static const char *const texts[] = {
        QT_TRANSLATE_NOOP("AUK_40050", "_UNMONITORED_170_40_INFOTEXTSTYLE"),
        QT_TRANSLATE_NOOP("AUK_40050", "_MONITORED_170_40_INFOTEXTSTYLE"),
    };
    // Only 0 and 1 have a text; other values are shown as numbers, as in guiModeText.
    if (mode < 0 || mode >= int(std::size(texts)))
        return QString::number(mode);
    return tr40050(texts[mode]);
}

// Makes a missing value visible as a dash instead of an empty cell.
QString orDash(const QString &text)
{
    return text.isEmpty() ? QStringLiteral("-") : text;
}

} // namespace

AUK_40050::AUK_40050(QWidget *parent)
    : AUK_20002(parent)
    , m_listView(new QListView(this))
    , m_scrollBar(new ScrollBar(this))
    , m_flicker(new Flicker(this))
    , m_model(new QStandardItemModel(this))
    , m_delegate(new ListItem2ColumnDelegate(NameColumnWidth, this))
{
    setObjectName(QStringLiteral("AUK_40050"));
    resize(640, 414);
    NameValueListView::setUp(m_listView, QRect(125, 70, 375, 250), m_scrollBar, m_flicker, m_model, m_delegate);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40050::Cancel);

    setLeftButtonVisible(false);
    setRightButtonTextById(CloseKey);
    setTitle(tr40050(QT_TRANSLATE_NOOP("AUK_40050", "_LOCAL_DEVICE_INFO_POPUPTITLE")));

    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_GUI_FW_200_40_INFOTEXTSTYLE"),
              QLatin1String(GlobalConstants::engineVersion));
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_GUI_KERNEL_200_40_INFOTEXTSTYLE"), kernelVersion(osNameText()));
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_GUI_BOOT_200_40_INFOTEXTSTYLE"), bootVersion(bootVersionText()));
    const int mode = SystemState::instance()->guiMode();
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_GUI_MODE_200_40_INFOTEXTSTYLE"), guiModeText(mode));
    // Mode 0 gets only the network rows, EthernetWithBackup gets both groups, and other modes get
    // only the bus rows.
    if (mode == 0 || mode == GuiMode::EthernetWithBackup)
        appendNetworkRows();
    if (mode != 0)
        appendBusRows();
}

AUK_40050::~AUK_40050() = default;

QString AUK_40050::osNameText()
{
    // Holds no "Vemo-V", so kernelVersion turns it into a dash.
    return QStringLiteral("Windows");
}

QString AUK_40050::bootVersionText()
{
    return QString();
}

QString AUK_40050::kernelVersion(const QString &osName)
{
    // The capture runs up to the next hyphen or the end of the text, so "Vemo-V5.4" gives "5.4".
    static const QRegularExpression pattern(QStringLiteral("Vemo-V([^-]+)"));
    const QRegularExpressionMatch match = pattern.match(osName);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("-");
}

QString AUK_40050::bootVersion(const QString &bootText)
{
    // Takes the first run of digits and dots anywhere in the text, with the blanks after it: "Boot
    // 2.10 beta" gives "2.10 " with its trailing blank.
    static const QRegularExpression pattern(QStringLiteral("[\\d\\.]+[\\s]*"));
    const QRegularExpressionMatch match = pattern.match(bootText);
    return match.hasMatch() ? match.captured(0) : QStringLiteral("-");
}

void AUK_40050::Cancel()
{
    PageStack::instance()->pop();
}

void AUK_40050::appendRow(const char *nameKey, const QString &value)
{
    // The model takes ownership of the item, so it is not deleted here.
    m_model->appendRow(new NameValuePairItem(tr40050(nameKey), value));
}

void AUK_40050::appendNetworkRows()
{
    const SyncClient *link = SyncClient::instance();
    // The configured address is shown only while Ethernet is connected.
    const QString lnetAddress = SystemState::instance()->isEthernetConnected()
                                    ? QString::number(TeskGlobalConfig::instance()->getRbusAddress())
                                    : QStringLiteral("-");
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_LNET_200_40_INFOTEXTSTYLE"), lnetAddress);
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_GUI_IP_200_40_INFOTEXTSTYLE"), link->localAddress());
    // Both panel values pass through orDash; the engine's own are shown as the link gives them.
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_PANEL_IP_200_40_INFOTEXTSTYLE"), orDash(link->peerAddress()));
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_GUI_HARDWARE_ADDRESS_200_40_INFOTEXTSTYLE"), link->localMac());
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_PANEL_HARDWARE_ADDRESS_200_40_INFOTEXTSTYLE"), orDash(link->peerMac()));
}

void AUK_40050::appendBusRows()
{
    const SystemState *state = SystemState::instance();
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_RBUS_ADDRESS_200_40_INFOTEXTSTYLE"),
              QString::number(state->rbusAddress()));
    appendRow(QT_TRANSLATE_NOOP("AUK_40050", "_RBUS_MODE_200_40_INFOTEXTSTYLE"), busMonitoringText(state->rbusMode()));
}
