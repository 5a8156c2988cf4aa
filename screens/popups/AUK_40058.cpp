/*
 * Shows a chosen GUI configuration row by row and writes it to the EEPROM once it is confirmed.
 * The four settings come in through the constructor and stay constant, so okClicked() stores
 * exactly what was displayed. It lays them over the current configuration from SystemState; a
 * successful write removes the popup, a failed one pushes an error popup. Cancelling removes the
 * popup and writes nothing.
 */
#include "screens/popups/AUK_40058.h"

#include "core/GuiMode.h"
#include "screens/popups/AUK_40035.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QFrame>
#include <QLabel>

#include <iterator>

namespace {

constexpr int FileErrorKind = 8;
constexpr int ConfigurationErrorMessage = 16;

// Indexed directly by the GUI mode, so the order has to match the mode numbers. The keys are
// marked under this class's name, the context in which tr() looks them up.
const char *const GuiModeTexts[] = {
    QT_TRANSLATE_NOOP("AUK_40058", "_ETHERNET_MODE_POPUPSTATUS"),
    QT_TRANSLATE_NOOP("AUK_40058", "_ETHERNET_WITH_BACKUP_POPUPSTATUS"),
    QT_TRANSLATE_NOOP("AUK_40058", "_RBUS_REPEATER_POPUPSTATUS"),
    QT_TRANSLATE_NOOP("AUK_40058", "_ULVIST_REPEATER_POPUPSTATUS"),
};

QLabel *formLabel(QWidget *parent, const char *name, const QRect &geometry, Qt::Alignment alignment)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setWordWrap(true);
    // Callers pass only the horizontal part; centring vertically keeps a one-line text level with
    // a wrapped one beside it.
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setFont(FontRepository::instance()->normal15());
    return label;
}

QFrame *formLine(QWidget *parent, int number, int y)
{
    auto *line = new QFrame(parent);
    line->setObjectName(QStringLiteral("line_%1").arg(number));
    // The line is drawn at half the height of 16, so y 112 puts it at 120, the top of the first
    // row, and y 162 puts it at 170, the top of the second.
    line->setGeometry(130, y, 380, 16);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    QPalette palette = line->palette();
    // A plain frame draws with WindowText, so this one colour is enough.
    palette.setColor(QPalette::WindowText, QColor(125, 125, 125));
    line->setPalette(palette);
    // Returned so that the caller can hide the line of a row that does not apply.
    return line;
}

// A setting's name on the left and its value on the right of one row.
void formRow(QWidget *parent, const char *name, const char *value, int y, const QString &nameText,
             const QString &valueText)
{
    formLabel(parent, name, QRect(135, y, 200, 50), Qt::AlignLeft)->setText(nameText);
    formLabel(parent, value, QRect(334, y, 171, 50), Qt::AlignRight)->setText(valueText);
}

} // namespace

AUK_40058::AUK_40058(int guiMode, int rbusAddress, int rbusMode, int zonalLedMode, QWidget *parent)
    : AUK_20002(parent)
    , m_guiMode(guiMode)
    , m_rbusAddress(rbusAddress)
    , m_rbusMode(rbusMode)
    , m_zonalLedMode(zonalLedMode)
{
    setObjectName(QStringLiteral("AUK_40058"));
    resize(640, 414);
    setTitle(tr("_GUI_CONFIG_POPUPTITLE"));
    QLabel *message = formLabel(this, "guiConfigMsg", QRect(121, 60, 398, 60), Qt::AlignHCenter);
    message->setFont(FontRepository::instance()->bold15());
    message->setText(tr("_GUI_CONFIG_POPUPTALL3BODY"));
    setRightButtonTextById(CancelPopupKeyId);
    setLeftButtonTextById(ConfirmPopupKeyId);

    // A mode outside the table leaves the value blank instead of reading past the end; the row's
    // name and its lines stay.
    const bool knownMode = guiMode >= 0 && guiMode < int(std::size(GuiModeTexts));
    formLine(this, 1, 112);
    formRow(this, "guiModeText", "guiMode", 120, tr("_GUI_MODE_200_50_INFOTEXTSTYLE"),
            knownMode ? tr(GuiModeTexts[guiMode]) : QString());
    formLine(this, 2, 162);
    // The bus settings only for the modes on the front-panel bus.
    const bool onBus = guiMode > GuiMode::Ethernet;
    // The zonal LED setting has a narrower condition than the other two bus settings: it shows for
    // the one repeater mode only.
    const bool zonalLeds = guiMode == GuiMode::RbusRepeater;
    // A row that does not apply still gets its two labels, with empty texts, so the object names
    // exist in every mode. Its line is hidden instead.
    formRow(this, "rbusAddrText", "rbusAddr", 170, onBus ? tr("_RBUS_ADDRESS_200_50_INFOTEXTSTYLE") : QString(),
            onBus ? tr("_ADDRESS_POPUPSTATUS") + QLatin1Char(' ') + QString::number(rbusAddress) : QString());
    formLine(this, 3, 212)->setVisible(onBus);
    // Only 1 reads as monitored; every other value, unknown ones included, reads as unmonitored.
    // The zonal LED mode below treats 1 as legacy in the same way.
    formRow(this, "rbusModeText", "rbusMode", 220, onBus ? tr("_RBUS_MODE_200_50_INFOTEXTSTYLE") : QString(),
            onBus ? (rbusMode == 1 ? tr("_MONITORED_POPUPSTATUS") : tr("_UNMONITORED_POPUPSTATUS")) : QString());
    formLine(this, 4, 262)->setVisible(onBus);
    formRow(
        this, "zonalLedText", "zonalLedMode", 270, zonalLeds ? tr("_ZONAL_LED_MODE_200_50_INFOTEXTSTYLE") : QString(),
        zonalLeds
            ? (zonalLedMode == 1 ? tr("_ZONAL_LED_MODE_LEGACY_POPUPSTATUS") : tr("_ZONAL_LED_MODE_XBUS_POPUPSTATUS"))
            : QString());
    formLine(this, 5, 312)->setVisible(zonalLeds);

    connect(this, &BasePopup::leftButtonClicked, this, &AUK_40058::okClicked);
    connect(this, &BasePopup::rightButtonClicked, this, &AUK_40058::cancelClicked);
}

void AUK_40058::okClicked()
{
    SystemState *state = SystemState::instance();
    // Starts from the present configuration so that the fields this popup does not show are
    // written back unchanged. All four settings are stored, even those whose rows were blank for
    // the mode.
    SystemState::Configuration record = state->configuration();
    record.rbusAddress = m_rbusAddress;
    record.rbusMode = m_rbusMode;
    record.guiMode = m_guiMode;
    record.zonalLedMode = m_zonalLedMode;
    if (state->writeEepromConfiguration(record)) {
        PageStack::instance()->remove(this);
        return;
    }
    // The error takes this popup's place on the stack.
    auto *error = new AUK_40035(TESK_CONTEXT::ePanelUpdateErrorCodes(FileErrorKind), nullptr);
    error->setBottomMessage(ConfigurationErrorMessage);
    PageStack::instance()->push(error);
}

// Taken off the stack, not only hidden, so that the screen below is on top
// again for the keys.
void AUK_40058::cancelClicked()
{
    PageStack::instance()->remove(this);
}
