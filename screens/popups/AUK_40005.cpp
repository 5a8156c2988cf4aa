/*
 * Builds a confirmation popup of four centred text lines, one below the other. The private
 * constructor does the layout, the default texts and the keys. Both public constructors delegate
 * to it and then replace the texts that their caller supplies. No key is connected here.
 */
#include "screens/popups/AUK_40005.h"

#include "widgets/FontRepository.h"
#include "widgets/PopupKeyIds.h"

#include <QLabel>

namespace {


// The callers stack the lines without gaps: 126 + 20 = 146, then 166 and 186, where the last is 40
// high for a wrapped description. The parent owns the label.
QLabel *line(QWidget *parent, const char *name, int y, int height, const QFont &font)
{
    auto *created = new QLabel(parent);
    created->setObjectName(QLatin1String(name));
    created->setGeometry(134, y, 370, height);
    created->setAlignment(Qt::AlignCenter);
    created->setWordWrap(true);
    created->setFont(font);
    return created;
}

} // namespace

// The panel line is left empty here, so each public constructor must fill it.
AUK_40005::AUK_40005(QWidget *parent)
    : AUK_20003(parent)
    , m_lblPanelRestartText(line(this, "lblPanelRestartText", 126, 20, FontRepository::instance()->bold15()))
    , m_lblPanelText(line(this, "lblPanelText", 146, 20, FontRepository::instance()->normal15()))
    , m_lblWarning(line(this, "lblWarning", 166, 20, FontRepository::instance()->normal15()))
    , m_lblPanelRestartDescription(
          line(this, "lblPanelRestartDescription", 186, 40, FontRepository::instance()->normal15()))
{
    setObjectName(QStringLiteral("AUK_40005"));
    resize(640, 480);
    setRightButtonVisible(true);
    setLeftButtonVisible(true);
    setTitle(tr("_PANEL_RESTART_POPUPTITLE"));
    m_lblPanelRestartText->setText(tr("_PANEL_RESTART_CONFIRM_POPUPTEXT1BODY"));
    m_lblPanelRestartDescription->setText(tr("_PANEL_RESTART_DESCRIPTION_POPUPTEXT2INFO"));
    m_lblWarning->setText(tr("_WARNING_POPUPTEXT1INFO"));
    setRightButtonTextById(CancelPopupKeyId);
    setLeftButtonTextById(ConfirmPopupKeyId);
}

AUK_40005::AUK_40005(const QString &description, const QString &question, const QString &panelText,
                     const QString &warning, QWidget *parent)
    : AUK_40005(parent)
{
    // The delegated constructor has finished, so the labels exist and these calls replace its
    // default texts. The title stays the panel restart's.
    m_lblPanelRestartDescription->setText(description);
    m_lblPanelRestartText->setText(question);
    m_lblPanelText->setText(panelText);
    m_lblWarning->setText(warning);
}

AUK_40005::AUK_40005(const QString &panelText, QWidget *parent)
    : AUK_40005(parent)
{
    m_lblPanelText->setText(panelText);
}
