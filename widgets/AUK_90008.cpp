/*
 * Builds a filter button whose value and bracketed count share one row over a white box. The value
 * goes through the base class's showValue(), while the count is formatted here. An empty value
 * hides the count and a new value does not bring it back, so callers set the value first and the
 * count after it.
 */
#include "widgets/AUK_90008.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

// Members are initialised in the order the header declares them: m_widget has to come before the
// layout and the two labels that take it as parent.
AUK_90008::AUK_90008(QWidget *parent)
    : FilterButtonCounter(parent, FILTER_BUTTON)
    // The caption ends short of the value's box, which it would otherwise
    // run into.
    , m_buttonLabel(addCaption(QRect(8, 12, 66, 44)))
    , m_buttonValueBg(addValueBox(QRect(76, 10, 228, 44), "../resources/Buttons/AUK_80013_Filter_Button_white_box.png"))
    , m_widget(new QWidget(this))
    , m_horizontalLayout(new QHBoxLayout(m_widget))
    , m_buttonValue(new QLabelWithCursor(m_widget))
    , m_buttonCounter(new QLabel(m_widget))
{
    setObjectName(QStringLiteral("AUK_90008"));
    setFixedSize(326, 64);
    setButtonType(FILTER_BUTTON);

    m_widget->setObjectName(QStringLiteral("widget"));
    m_widget->setGeometry(88, 12, 206, 44);
    m_horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_horizontalLayout->setSpacing(0);
    m_horizontalLayout->setContentsMargins(0, 0, 0, 0);
    m_buttonValue->setObjectName(QStringLiteral("buttonValue"));
    m_buttonValue->setMinimumSize(0, 44);
    m_buttonValue->setMaximumSize(206, 44);
    m_buttonValue->setWordWrap(true);
    m_buttonCounter->setObjectName(QStringLiteral("buttonCounter"));
    m_buttonCounter->setMinimumSize(0, 44);
    m_buttonCounter->setMaximumSize(80, 44);
    m_buttonCounter->setText(QStringLiteral("(000)"));
    m_buttonCounter->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The two share 206 pixels: a count at its full 80 leaves the value 126, and a hidden count
    // takes no room.
    m_horizontalLayout->addWidget(m_buttonValue);
    m_horizontalLayout->addWidget(m_buttonCounter);

    const PaletteRepository *palettes = PaletteRepository::instance();
    const FontRepository *fonts = FontRepository::instance();
    setPalette(palettes->greyPalette());
    m_buttonValue->setPalette(palettes->greyPalette());
    m_buttonCounter->setPalette(palettes->greyPalette());
    m_buttonValue->setFont(fonts->bold15());
    m_buttonCounter->setFont(fonts->italic15());
    m_buttonCounter->hide();
}

QString AUK_90008::buttonLabel() const
{
    return m_buttonLabel->text();
}

void AUK_90008::setButtonLabel(const QString &label)
{
    showCaption(m_buttonLabel, label);
}

// While the base reports an empty value, whatever text the label holds is not returned as one.
QString AUK_90008::buttonValue() const
{
    return showsEmptyValue() ? QString() : m_buttonValue->text();
}

void AUK_90008::setValueAlignment(Qt::Alignment alignment)
{
    m_buttonValue->setAlignment(alignment);
}

// An empty counter makes setButtonCounter() return early, so the width and fill given here have no
// effect.
void AUK_90008::clearAndDisable()
{
    setButtonValue(QString());
    setButtonCounter(QString(), 3, QLatin1Char('0'));
    setEnabled(false);
}

void AUK_90008::clearAndEnable()
{
    setButtonValue(QString());
    setButtonCounter(QString(), 3, QLatin1Char('0'));
    setEnabled(true);
}

// Strips one character from each end; zeros added as padding stay, so "(007)" gives "007".
QString AUK_90008::buttonCounter() const
{
    const QString shown = m_buttonCounter->text();
    return shown.size() >= 2 ? shown.mid(1, shown.size() - 2) : QString();
}

void AUK_90008::setButtonCounter(const QString &counter, int fieldWidth, QChar fill)
{
    if (counter.isEmpty()) {
        m_buttonCounter->hide();
        m_buttonCounter->setText(QString());
        return;
    }
    // With width 3 and fill 0, "7" gets two zeros and shows as "(007)", while "1234" gets none.
    const int padding = counter.size() < fieldWidth ? fieldWidth - counter.size() : 0;
    m_buttonCounter->setText(QLatin1Char('(') + QString(padding, fill) + counter + QLatin1Char(')'));
    m_buttonCounter->show();
}

void AUK_90008::setCurrentLook(bool typing)
{
    m_buttonValue->setCursorVisible(typing);
    m_buttonValue->update();
}

void AUK_90008::setButtonValue(const QString &value)
{
    // The hidden count keeps its text, so buttonCounter() still returns it.
    if (value.isEmpty())
        m_buttonCounter->hide();
    else
        m_buttonCounter->setFont(FontRepository::instance()->normal15());
    showValue(m_buttonValue, value);
}
