/*
 * Shows the local panel's investigation delay as minutes and seconds between two explanatory
 * texts. The constructor builds the labels through Form, fills them once and names the keys
 * without connecting them.
 */
#include "screens/popups/AUK_40013.h"

#include "core/PanelConfiguration.h"
#include "pointmodels/model.h"
#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QLabel>

namespace {

QLabel *makeDelayLabel(QWidget *parent, const char *name, const QRect &geometry, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(font);
    return label;
}

// Minutes and seconds; an hour or more keeps counting in minutes, so that a
// long delay never reads as a short one.
QString delayText(int seconds)
{
    // Both parts are padded to two digits: 65 seconds give 01:05 and 3725 give 62:05. The width is
    // a minimum, so 6000 seconds show as 100:00.
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// Holds pointers to the labels, whose owner is the popup they are created in.
struct AUK_40013::Form
{
    explicit Form(QWidget *popup)
        : lblAlarmDelay(
            makeDelayLabel(popup, "lblAlarmDelay", QRect(138, 126, 365, 25), FontRepository::instance()->normal22b()))
        , timeValue(makeDelayLabel(popup, "timeValue", QRect(220, 156, 200, 30), FontRepository::instance()->bold22()))
        , lblAlarmWarn(
              makeDelayLabel(popup, "lblAlarmWarn", QRect(138, 185, 365, 50), FontRepository::instance()->normal22b()))
    {
        lblAlarmDelay->setWordWrap(true);
        lblAlarmWarn->setWordWrap(true);
    }

    QLabel *lblAlarmDelay;
    QLabel *timeValue;
    QLabel *lblAlarmWarn;
};

// Form can use this as a parent because the base class is fully built before the members are
// initialised.
AUK_40013::AUK_40013(QWidget *parent)
    : AUK_20003(parent)
    , m_ui(new Form(this))
{
    setObjectName(QStringLiteral("AUK_40013"));
    setTitle(tr("_INVESTIGATE_DELAY_POPUPTITLE"));
    m_ui->lblAlarmDelay->setText(tr("_INVESTIGATE_DELAY_DESCRIPTION1_POPUPTEXT1EN54"));
    m_ui->lblAlarmWarn->setText(tr("_INVESTIGATE_DELAY_DESCRIPTION2_POPUPTEXT2EN54"));
    setLeftButtonTextById(OkPopupKeyId);
    setRightButtonTextById(CancelPopupKeyId);
    // Read once: the popup does not count down.
    const quint8 panel = model::instance()->localPanel();
    // The configured value is passed on as seconds.
    m_ui->timeValue->setText(delayText(PanelConfiguration::instance()->investigateDelay(panel)));
}

AUK_40013::~AUK_40013()
{
    // Form is a plain struct outside Qt's parent ownership, so it must be deleted here. The labels
    // go later, with the popup's other children.
    delete m_ui;
}
