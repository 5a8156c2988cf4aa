#include "widgets/InfoPaneButton.h"

#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"

#include <QPixmap>

#include <optional>

namespace {

struct PaneLook
{
    BaseButton::ButtonType type;
    int labelHeight;
    int valueHeight;
    const char *valueBox;
    int buttonHeight;
};

const PaneLook kTall = {BaseButton::EN54_LARGE, 105, 104, "../resources/Buttons/AUK_80005_EN54_bttn_lrg_infopane.png",
                        120};
const PaneLook kShort = {BaseButton::EN54_SMALL, 66, 54, "../resources/Buttons/AUK_80008_EN54_bttn_smll_infopane.png",
                         80};

} // namespace

QStringList InfoPaneButton::valueBoxFiles()
{
    return {QLatin1String(kTall.valueBox), QLatin1String(kShort.valueBox)};
}

InfoPaneButton::InfoPaneButton(QWidget *parent, int buttonType, const char *objectName, const QSize &size)
    : BaseButton(parent, buttonType, 0)
    , m_buttonLabel(new QLabel(this))
    , m_buttonValueBg(new QLabel(this))
    , m_buttonValue(new QLabel(this))
{
    setObjectName(QLatin1String(objectName));
    setFixedSize(size);
    m_buttonLabel->setObjectName(QStringLiteral("buttonLabel"));
    m_buttonLabel->setGeometry(10, 7, 80, 105);
    m_buttonLabel->setText(QStringLiteral("Button Text"));
    m_buttonLabel->setAlignment(Qt::AlignCenter);
    m_buttonLabel->setWordWrap(true);
    m_buttonValueBg->setObjectName(QStringLiteral("buttonValueBg"));
    m_buttonValueBg->setGeometry(93, 13, 285, 94);
    m_buttonValueBg->setFixedSize(285, 94);
    m_buttonValueBg->setPixmap(QPixmap(QLatin1String(kTall.valueBox)));
    m_buttonValue->setObjectName(QStringLiteral("buttonValue"));
    m_buttonValue->setGeometry(93, 13, 285, 94);
    m_buttonValue->setFixedSize(285, 94);
    // The white box is drawn a few pixels inside the label: a text fitted to
    // the label's whole width would touch, or cross, the box's edges.
    m_buttonValue->setContentsMargins(5, 0, 5, 0);
    m_buttonValue->setAlignment(Qt::AlignCenter);

    const PaletteRepository *palettes = PaletteRepository::instance();
    const FontRepository *fonts = FontRepository::instance();
    setPalette(palettes->redPalette());
    m_buttonValue->setPalette(palettes->redPalette());
    m_buttonValue->setFont(fonts->bold22());
    m_buttonLabel->setPalette(palettes->whiteTextPalette());
    m_buttonLabel->setFont(fonts->normal22b());
}

QString InfoPaneButton::buttonLabel() const
{
    return m_buttonLabel->text();
}

void InfoPaneButton::setButtonLabel(const QString &text)
{
    // "Second fire" in the narrow caption column: a smaller step, not a cut.
    m_buttonLabel->setFont(
        TextFit::wrappedFont(FontRepository::instance()->normal22b(), text, m_buttonLabel->contentsRect().size()));
    m_buttonLabel->setText(text);
}

QString InfoPaneButton::buttonValue() const
{
    return m_value;
}

// Fitting a text to the box shapes it at several sizes: a text that stays
// as it was (a fire screen's first fire through a flood of fires) keeps its
// fit.
void InfoPaneButton::setButtonValue(const QString &text)
{
    if (text == m_value)
        return;
    m_value = text;
    fitValue();
}

void InfoPaneButton::fitValue()
{
    const QSize room = m_buttonValue->contentsRect().size();
    const QFont font = FontRepository::instance()->bold22();
    // Each line whole on a line of its own when a step allows; a line still
    // too long (a fire's long point name) wraps between its words, and only
    // what cannot wrap into the box is cut short with "…".
    // The wrapped font is sought only for a text that needs it: a flood of
    // fires refits the last fire's box for every one.
    const QFont unbroken = TextFit::font(font, m_value, room);
    const std::optional<QFont> wrapped = TextFit::linesFit(unbroken, m_value, room)
                                             ? std::nullopt
                                             : std::optional<QFont>(TextFit::wrappedFont(font, m_value, room));
    const bool wrap = wrapped && TextFit::wrapFits(*wrapped, m_value, room);
    m_buttonValue->setWordWrap(wrap);
    m_buttonValue->setFont(wrap ? *wrapped : unbroken);
    m_buttonValue->setText(wrap ? m_value : TextFit::elided(m_value, unbroken, room.width()));
}

void InfoPaneButton::applyTall(bool tall)
{
    const PaneLook &look = tall ? kTall : kShort;
    // A new skin moves the button to its parent's corner; it keeps its place.
    const QPoint place = pos();
    setMinimumHeight(look.buttonHeight);
    setButtonType(look.type);
    m_buttonLabel->setFixedHeight(look.labelHeight);
    m_buttonValueBg->setFixedHeight(look.valueHeight);
    m_buttonValue->setFixedHeight(look.valueHeight);
    m_buttonValueBg->setPixmap(QPixmap(QLatin1String(look.valueBox)));
    setGeometry(place.x(), place.y(), width(), look.buttonHeight);
    fitValue();
}
