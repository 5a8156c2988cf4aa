/*
 * Builds the common body of a popup from a Layout: a frame image, a shadow strip, a centred title
 * with an icon, and two keys at the bottom of the call chain to BasePopup. The constructor creates
 * the child widgets, and the other methods only read or change them, so the widgets themselves
 * hold the state. Titles pass through showTitle(), which fits the font, and key brightness through
 * setButtonLight(), which keeps the label colour in step.
 */
#include "widgets/PopupFrame.h"

#include "widgets/AUK_90046.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"
#include "widgets/VerticalShadow.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>

namespace {

// The item has no parent; the layout it is added to takes ownership.
QSpacerItem *expandingSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

PopupFrame::PopupFrame(QWidget *parent, const Layout &layout)
    : BasePopup(parent)
    , m_titleWritable(layout.titleWritable)
{
    // A name already set by the base class is kept.
    if (objectName().isEmpty())
        setObjectName(QLatin1String(layout.objectName));
    resize(640, 414);
    setFixedSize(640, 414);
    // Must follow setFixedSize(), which pins both minimum and maximum. This replaces only the
    // maximum height, so a layout value of 480 lets the height range from 414 to 480.
    setMaximumHeight(layout.maximumHeight);

    // Later siblings are stacked above earlier ones, so the frame image is created first to lie
    // behind the title and the keys.
    m_frame = new QLabel(this);
    m_frame->setObjectName(QLatin1String(layout.frameName));
    m_frame->setGeometry(layout.frame);
    m_frame->setPixmap(QPixmap(QLatin1String(layout.frameImage)));

    m_shadow = new QWidget(this);
    m_shadow->setObjectName(QStringLiteral("shadow"));
    m_shadow->setGeometry(layout.shadow);

    m_titleRow = new QWidget(this);
    m_titleRow->setObjectName(QStringLiteral("widget"));
    m_titleRow->setGeometry(layout.titleRow);
    auto *row = new QHBoxLayout(m_titleRow);
    row->setObjectName(QStringLiteral("horizontalLayout"));
    row->setSpacing(10);
    const QMargins margins = row->contentsMargins();
    row->setContentsMargins(margins.left(), 0, margins.right(), 0);
    // This spacer and the one after the title share the spare width equally, which keeps the icon
    // and title centred together.
    row->addItem(expandingSpacer());
    m_popupIcon = new QLabel(m_titleRow);
    m_popupIcon->setObjectName(QStringLiteral("popupIcon"));
    m_popupIcon->setMaximumSize(30, 30);
    m_popupIcon->setPixmap(QPixmap(QStringLiteral("../resources/icons/LogInSml_White.png")));
    row->addWidget(m_popupIcon);
    m_popupTitle = new QLabel(QLatin1String(layout.initialTitle), m_titleRow);
    m_popupTitle->setObjectName(QStringLiteral("popupTitle"));
    row->addWidget(m_popupTitle);
    row->addItem(expandingSpacer());

    m_leftButton = new AUK_90046(this);
    m_leftButton->setObjectName(QStringLiteral("leftButton"));
    m_leftButton->setGeometry(layout.leftButton);
    m_rightButton = new AUK_90046(this);
    m_rightButton->setObjectName(QStringLiteral("rightButton"));
    m_rightButton->setGeometry(layout.rightButton);

    // The screen below shows through, darkened.
    QPalette dim = palette();
    dim.setColor(QPalette::Window, PaletteRepository::shadowGrey());
    setPalette(dim);
    // Without this a child widget does not paint its window colour, and the dimming would not
    // appear.
    setAutoFillBackground(true);
    setVerticalShadow(m_shadow, Qt::transparent, PaletteRepository::midGrey());
    // Set after the popup's own palette. This one makes the text light grey, 225 in each channel.
    m_popupTitle->setPalette(PaletteRepository::instance()->whitePalette());
    m_popupTitle->setFont(FontRepository::instance()->bold18());

    connect(m_leftButton, &BaseButton::clicked, this, &BasePopup::leftButtonClicked);
    connect(m_rightButton, &BaseButton::clicked, this, &BasePopup::rightButtonClicked);
}

QString PopupFrame::title() const
{
    return m_popupTitle->text();
}

// Has an effect only when the layout made the title writable; showTitle() changes it regardless.
void PopupFrame::setTitle(const QString &title)
{
    if (m_titleWritable)
        showTitle(title);
}

void PopupFrame::showTitle(const QString &title)
{
    // A long title steps its font down rather than run out of the title
    // row, beside the room its icon takes.
    const auto *row = static_cast<const QHBoxLayout *>(m_titleRow->layout());
    const QMargins margins = row->contentsMargins();
    // Takes the icon's maximum width, so the room is the same whichever pixmap is shown. A row 640
    // wide with side margins of 9 leaves 640 - 18 - 30 - 10 = 582.
    const QSize room(m_titleRow->width() - margins.left() - margins.right() - m_popupIcon->maximumWidth()
                         - row->spacing(),
                     m_titleRow->height());
    // Starts from the full-size font each time, so a short title after a long one is large again.
    m_popupTitle->setFont(TextFit::font(FontRepository::instance()->bold18(), title, room));
    m_popupTitle->setText(title);
}

QPixmap PopupFrame::titleIcon() const
{
    return m_popupIcon->pixmap(Qt::ReturnByValue);
}

void PopupFrame::setPopupIcon(const QPixmap &icon)
{
    m_popupIcon->setPixmap(icon);
}

// isVisible() also depends on the parents: while the popup is hidden this is false, even after
// setLeftButtonVisible(true).
bool PopupFrame::leftButtonVisible() const
{
    return m_leftButton->isVisible();
}

void PopupFrame::setLeftButtonVisible(bool visible)
{
    m_leftButton->setVisible(visible);
}

QString PopupFrame::leftButtonText() const
{
    return m_leftButton->text();
}

void PopupFrame::setLeftButtonText(const QString &)
{
}

bool PopupFrame::leftButtonLight() const
{
    return m_leftButton->light();
}

void PopupFrame::setLeftButtonLight(bool light)
{
    setButtonLight(m_leftButton, light);
}

bool PopupFrame::rightButtonVisible() const
{
    return m_rightButton->isVisible();
}

void PopupFrame::setRightButtonVisible(bool visible)
{
    m_rightButton->setVisible(visible);
}

QString PopupFrame::rightButtonText() const
{
    return m_rightButton->text();
}

void PopupFrame::setRightButtonText(const QString &)
{
}

bool PopupFrame::rightButtonLight() const
{
    return m_rightButton->light();
}

void PopupFrame::setRightButtonLight(bool light)
{
    setButtonLight(m_rightButton, light);
}

void PopupFrame::setLeftButtonTextById(int id)
{
    m_leftButton->setTextById(id);
}

void PopupFrame::setRightButtonTextById(int id)
{
    m_rightButton->setTextById(id);
}

void PopupFrame::setShadowVisible(bool visible)
{
    m_shadow->setVisible(visible);
}

// A light key needs dark text and a dark key white text. Calling setLight() on a key directly
// would leave its label in the old colour.
void PopupFrame::setButtonLight(AUK_90046 *key, bool light)
{
    const PaletteRepository *palettes = PaletteRepository::instance();
    key->setLabelPalette(light ? palettes->darkTextPalette() : palettes->whiteTextPalette());
    key->setLight(light);
}
