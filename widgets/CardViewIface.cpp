/*
 * Builds the common parts of a view that scrolls cards sideways: a list, title, counter, two
 * arrows and edge shadows. refreshCounter drives the display: it takes the row at the list's
 * centre, or numbers set beforehand when the counter is fixed, then shows the position and the
 * arrows that lead somewhere. showCounter fits the text by widening the counter's pane first and
 * adjusting the font after that. toggleArrows works from the position that refreshCounter left
 * behind, so it relies on that being current.
 */
#include "widgets/CardViewIface.h"

#include "core/SC_Timer.h"
#include "core/ZeroPadded.h"
#include "widgets/AUK_90049.h"
#include "widgets/CachedPixmap.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TextFit.h"
#include "widgets/TouchList.h"

#include <QEvent>
#include <QFontMetrics>
#include <QItemSelectionModel>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QTransform>
#include <qdrawutil.h>

#include <algorithm>

namespace {

constexpr int SettleMs = 3000;
// Room kept between the title and a widened counter, and between the
// counter's text and the edges of its pane.
constexpr int CounterGap = 8;
constexpr int CounterPadding = 4;
// The rounded corners of the counter's pane, kept as they are when it
// widens.
constexpr int PaneCorner = 6;

QPixmap counterPane()
{
    return CachedPixmap::frame(QStringLiteral("80115_log_cntr_pane"), QStringLiteral("AUK_80115_log_counter_pane.png"));
}

QLabel *namedLabel(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

// One arrow drawing serves both buttons, turned by 270 or 90 degrees so that they point opposite
// ways. Their final place comes from placeArrows.
AUK_90049 *arrow(QWidget *parent, const char *name, BaseButton::ButtonType type, int rotation)
{
    auto *button = new AUK_90049(parent);
    button->setObjectName(QLatin1String(name));
    button->setButtonType(type);
    const QPixmap icon(QStringLiteral("../resources/icons/AUK_80254_scroll_arrow_icon.png"));
    button->setIcon(icon.transformed(QTransform().rotate(rotation)));
    return button;
}

} // namespace

// One flag for all card views of the process; setting it neither lays out nor repaints a view.
bool CardViewIface::s_rightToLeft = false;

CardViewIface::CardViewIface(QWidget *parent, const Layout &layout)
    : QWidget(parent)
    , m_bg(namedLabel(this, "bg", QRect(QPoint(0, 0), layout.size)))
    , m_list(new QListView(this))
    , m_leftShadow(namedLabel(this, "leftShadow", layout.leftShadow))
    , m_rightShadow(namedLabel(this, "rightShadow", layout.rightShadow))
    , m_title(namedLabel(this, "title", layout.title))
    , m_counter(namedLabel(this, "counter", layout.counter))
    , m_backButton(arrow(this, "backButton", BaseButton::HORIZONTAL_LEFT_SCROLL_BUTTON, 270))
    , m_nextButton(arrow(this, "nextButton", BaseButton::HORIZONTAL_RIGHT_SCROLL_BUTTON, 90))
    , m_settleTimer(SC_Timer::create(this))
{
    if (objectName().isEmpty())
        setObjectName(QLatin1String(layout.objectName));
    setFixedSize(layout.size);
    m_bg->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_list->setObjectName(QStringLiteral("list"));
    m_list->setGeometry(layout.list);
    TouchList::configure(m_list, TouchList::Horizontal);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_leftShadow->setAutoFillBackground(false);
    m_rightShadow->setAutoFillBackground(false);

    m_counterPlace = layout.counter;
    // The furthest left the counter may grow. With a title whose right() is 199 and a counter at x
    // = 250 this is 208; a counter already at 205 keeps 205 and does not widen.
    m_counterLeftmost = std::min(layout.title.right() + 1 + CounterGap, layout.counter.left());
    m_counter->setAutoFillBackground(true);
    m_counter->setText(QStringLiteral("000/000"));
    m_counter->setAlignment(Qt::AlignCenter);
    setCounterFont(FontRepository::instance()->bold15());
    setCounterPane(layout.counter.width());
    m_counter->installEventFilter(this);
    m_title->setPalette(PaletteRepository::instance()->whitePalette());
    m_title->setFont(FontRepository::instance()->bold18());

    m_flicker.attachTo(m_list);
    m_flicker.setOrientation(Flicker::Horizontal);
    m_settleTimer->setSingleShot(false);
    m_settleTimer->setInterval(SettleMs);
}

CardViewIface::~CardViewIface()
{
    // A scroll still running ends when the flicker goes, after the derived
    // view is gone: nobody may hear of it then.
    m_flicker.disconnect();
}

Flicker *CardViewIface::flicker()
{
    return &m_flicker;
}

// When fixed, refreshCounter shows the numbers from setTotalCount and setCurrentIndex and ignores
// the list; otherwise it overwrites both from the list. None of these setters redraws the counter.
void CardViewIface::setFixedCounter(bool fixed)
{
    m_fixedCounter = fixed;
}

void CardViewIface::setTotalCount(int total)
{
    m_totalCount = total;
}

int CardViewIface::totalCount() const
{
    return m_totalCount;
}

void CardViewIface::setCurrentIndex(int index)
{
    m_currentIndex = index;
}

int CardViewIface::currentIndex() const
{
    return m_currentIndex;
}

bool CardViewIface::fixedCounter() const
{
    return m_fixedCounter;
}

bool CardViewIface::isRightToLeft()
{
    return s_rightToLeft;
}

void CardViewIface::setRightToLeft(bool rightToLeft)
{
    s_rightToLeft = rightToLeft;
}

// A label has no click signal of its own, so the counter's mouse releases are watched here. An
// empty list reports nothing, and the event is passed on in either case.
bool CardViewIface::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_counter && event->type() == QEvent::MouseButtonRelease && !m_counter->isHidden()) {
        const QAbstractItemModel *model = m_list->model();
        if (model && model->rowCount() > 0)
            emit counterClicked();
    }
    return QWidget::eventFilter(watched, event);
}

QModelIndex CardViewIface::centreIndex() const
{
    const QRect rect = m_list->rect();
    return m_list->indexAt(QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
}

// The list is laid out here rather than at its next turn of the event loop:
// letting that loop run would take a key pressed meanwhile in the middle of
// the screen being built.
QModelIndex CardViewIface::laidOutCard(int row) const
{
    m_list->doItemsLayout();
    const QAbstractItemModel *model = m_list->model();
    if (!model)
        return {};
    const QModelIndex card = model->index(row, 0);
    return card.isValid() && card.row() == row ? card : QModelIndex();
}

// Replaces any earlier selection, so at most one card is selected; shownItemRow relies on this
// when it reads the first one.
void CardViewIface::selectCard(const QModelIndex &card) const
{
    if (QItemSelectionModel *selection = m_list->selectionModel())
        selection->select(card, QItemSelectionModel::ClearAndSelect);
}

int CardViewIface::centreItemRow() const
{
    const QModelIndex centre = centreIndex();
    return centre.isValid() ? centre.row() : -1;
}

// Until the view has laid its cards out, nothing lies at its centre: the
// card it was scrolled to is the one shown.
int CardViewIface::shownItemRow() const
{
    const int centre = centreItemRow();
    if (centre >= 0 || !m_list->selectionModel())
        return centre;
    const QModelIndexList selected = m_list->selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.constFirst().row();
}

void CardViewIface::refreshCounter(int itemCount)
{
    m_backButton->hide();
    m_nextButton->hide();
    if (!m_fixedCounter) {
        m_totalCount = itemCount;
        m_currentIndex = shownItemRow();
    }
    // The index counts from 0 and the display from 1: index 4 of 12 shows 5 and both arrows. With
    // an empty list the index is -1, so it shows 0 and no arrow; an index past the end is capped
    // at the total.
    const int shown = m_currentIndex + 1 < m_totalCount ? m_currentIndex + 1 : m_totalCount;
    showCounter(zeroPadded(shown, 3) + QLatin1Char('/') + zeroPadded(m_totalCount, 3));
    m_nextButton->setVisible(m_currentIndex + 1 < m_totalCount);
    m_backButton->setVisible(m_currentIndex > 0);
}

// Keeps the full-size font apart from the label's, so that fitting one long text does not shrink
// the next.
void CardViewIface::setCounterFont(const QFont &font)
{
    m_counterFont = font;
    m_counter->setFont(font);
}

// The right edge stays put and the counter grows leftwards. For a place at x = 300, 80 wide, with
// a leftmost of 260, the width may reach 120: a 90-pixel text needs 98 and starts at 282, while a
// 130-pixel text is held at 120, leaving 112 for fitting or eliding.
void CardViewIface::showCounter(const QString &text)
{
    const int needed = QFontMetrics(m_counterFont).horizontalAdvance(text) + 2 * CounterPadding;
    const int widest = std::max(m_counterPlace.right() + 1 - m_counterLeftmost, m_counterPlace.width());
    const int width = std::clamp(needed, m_counterPlace.width(), widest);
    if (width != m_counter->width()) {
        m_counter->setGeometry(m_counterPlace.right() + 1 - width, m_counterPlace.top(), width,
                               m_counterPlace.height());
        setCounterPane(width);
    }
    // Only the width binds: the pane's height is the font's own.
    const QSize room(width - 2 * CounterPadding, QWIDGETSIZE_MAX);
    const QFont font = TextFit::font(m_counterFont, text, room);
    m_counter->setFont(font);
    m_counter->setText(TextFit::linesFit(font, text, room) ? text : TextFit::elided(text, font, room.width()));
}

void CardViewIface::setCounterPane(int width)
{
    const QPixmap source = counterPane();
    QPixmap pane = source;
    // The image is stretched only for another width, keeping its 6-pixel corners. A new pixmap
    // starts with undefined content, hence the transparent fill.
    if (width != source.width() && !source.isNull()) {
        pane = QPixmap(width, source.height());
        pane.fill(Qt::transparent);
        QPainter painter(&pane);
        const QMargins corners(PaneCorner, PaneCorner, PaneCorner, PaneCorner);
        qDrawBorderPixmap(&painter, pane.rect(), corners, source);
    }
    QPalette palette = PaletteRepository::instance()->greyPalette();
    // Set for all colour groups, so the pane also shows when the window is inactive or the label
    // disabled.
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setBrush(QPalette::ColorGroup(group), QPalette::Window, QBrush(pane));
    m_counter->setPalette(palette);
}

// Shows whichever possible arrow is hidden, and hides both only if there was none to show. On a
// middle card repeated calls switch both on and off; on the first card only the next arrow takes
// part.
void CardViewIface::toggleArrows()
{
    bool shown = false;
    if (m_nextButton->isHidden() && m_currentIndex + 1 < m_totalCount) {
        m_nextButton->show();
        shown = true;
    }
    if (m_backButton->isHidden() && m_currentIndex > 0) {
        m_backButton->show();
        shown = true;
    }
    if (!shown) {
        m_nextButton->hide();
        m_backButton->hide();
    }
}

void CardViewIface::showTitle(const QString &title)
{
    // Fitted from the full-size font each time, so a short title regains its size after a long
    // one.
    m_title->setFont(TextFit::font(FontRepository::instance()->bold18(), title, m_title->contentsRect().size()));
    m_title->setText(title);
}

void CardViewIface::placeArrows(const QRect &back, const QRect &next)
{
    m_backButton->setGeometry(back);
    m_nextButton->setGeometry(next);
}
