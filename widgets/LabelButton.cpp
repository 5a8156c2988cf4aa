/*
 * Turns a Look into a finished key. BaseButton receives the type and long-press delay, then the
 * constructor sizes the widget, applies the skin if the look asks for it, and lays one child label
 * on top. The text is kept in that label alone, so text() and setText() work on it directly.
 */
#include "widgets/LabelButton.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QVariant>

LabelButton::LabelButton(QWidget *parent, const Look &look)
    : BaseButton(parent, look.buttonType, look.longPressDelay)
    , m_label(new QLabel(this))
{
    setObjectName(QLatin1String(look.objectName));
    if (look.fixedSize)
        setFixedSize(look.size);
    else
        resize(look.size);
    // A default QSize is -1 by -1 and counts as empty, so such a look sets no minimum.
    if (!look.minimumSize.isEmpty())
        setMinimumSize(look.minimumSize);
    // The skin comes last, so the artwork decides the size where the two
    // differ.
    if (look.setsSkinType)
        setButtonType(static_cast<ButtonType>(look.buttonType));

    m_label->setObjectName(QStringLiteral("label"));
    m_label->setGeometry(look.labelRect);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setWordWrap(true);
    if (look.styleProperties) {
        m_label->setProperty("typeface", QString());
        m_label->setProperty("color", QString());
    }
    m_label->setPalette(PaletteRepository::instance()->whiteTextPalette());
    m_label->setFont(FontRepository::instance()->normal22());
}

QString LabelButton::text() const
{
    return m_label->text();
}

void LabelButton::setText(const QString &text)
{
    m_label->setText(text);
}

QLabel *LabelButton::label() const
{
    return m_label;
}
