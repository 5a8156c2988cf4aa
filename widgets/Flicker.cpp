/*
 * Turns mouse input into movement of one scroll bar, chosen by the orientation. A press resets the
 * drag state, moves are averaged and fed to dragStep, which records speed and direction, and the
 * release turns these into an animation or, if nothing moved, starts the click timer. Animations
 * start in startAnimation, and their end comes back through animationStateChanged to
 * animationComplete, which reports the rows and the ends of the bar. attachTo has to come first,
 * since without a view no scrolling starts.
 */
#include "widgets/Flicker.h"

#include "core/SC_Timer.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QMouseEvent>
#include <QScrollBar>

#include <limits>

namespace {

constexpr int ClickDelayMs = 100;
constexpr int AnimationMs = 700;
// How far, in pixels, the averaged finger position must be from the anchor before a drag starts,
// so that a trembling tap stays a tap. Once dragging, the anchor follows each step, so
// StallThreshold is compared with the length of a single step.
constexpr int DragThreshold = 35;
constexpr int StallThreshold = 11;
// The height at which a horizontal release looks for the card it ends on.
constexpr int ReleaseProbeY = 50;

} // namespace

Flicker::Flicker(QObject *parent)
    : QObject(parent)
    , m_clickTimer(SC_Timer::create(this))
    , m_clock(&QDateTime::currentMSecsSinceEpoch)
{
    m_clickTimer->setSingleShot(true);
    m_clickTimer->setInterval(ClickDelayMs);
    connect(m_clickTimer, &SC_Timer::timeout, this, &Flicker::sendClick);
    connect(&m_animation, &QAbstractAnimation::stateChanged, this, &Flicker::animationStateChanged);
}

Flicker::~Flicker() = default;

void Flicker::attachTo(QAbstractItemView *view)
{
    if (!view)
        return;
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    m_area = view;
}

void Flicker::setOrientation(int orientation)
{
    m_orientation = orientation == Horizontal ? Horizontal : Vertical;
}

void Flicker::setSplitTouchArea(bool split)
{
    m_splitTouchArea = split;
}

void Flicker::setPageOffset(int offset)
{
    m_pageOffset = offset;
}

// The row reported as the start in scrolledBetween. A press and scrollBy overwrite it with the
// centre row, so it matters for animations started directly through animateTo or scrollToValue.
void Flicker::setScrollStartRow(int row)
{
    m_fromRow = row;
}

void Flicker::setClock(Clock clock)
{
    m_clock = std::move(clock);
}

bool Flicker::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease && type != QEvent::MouseMove)
        return false;
    if (!m_area)
        return false;
    // The click it passed on itself reaches the view.
    if (static_cast<QMouseEvent *>(event)->source() == Qt::MouseEventSynthesizedByApplication)
        return false;
    // A further mouse event cancels a tap that is still waiting: a second press within the delay
    // drops the first click.
    m_clickTimer->stop();
    const QPoint pos = static_cast<QMouseEvent *>(event)->pos();
    switch (type) {
    case QEvent::MouseButtonPress:
        return handlePress(pos);
    case QEvent::MouseButtonRelease:
        return handleRelease(watched, pos);
    default:
        return handleMove(pos);
    }
}

bool Flicker::handlePress(const QPoint &pos)
{
    m_clickTarget = nullptr;
    QAbstractItemModel *model = m_area->model();
    if (!model)
        return false;
    m_pressed = true;
    m_dragging = false;
    m_moved = false;
    // Stopping a running animation runs animationComplete at once, which may emit scrolledBetween
    // and copy m_toRow into m_fromRow. The new start row must therefore be stored after this call.
    m_animation.stop();
    m_lastPos = pos;
    m_anchorPos = pos;
    if (m_pressedIndex.isValid() && m_pressedIndex.model() == model)
        model->setData(m_pressedIndex, QBrush(QColor(255, 255, 255, 255), Qt::SolidPattern), Qt::BackgroundRole);
    m_pressedIndex = m_area->indexAt(pos);
    m_fromRow = centreIndex().row();
    // A touch in an empty list, or below its last row, marks no row.
    if (m_pressedIndex.isValid())
        model->setData(m_pressedIndex, true, Qt::UserRole);
    m_recentPositions.clear();
    return true;
}

bool Flicker::handleMove(const QPoint &pos)
{
    // The newest position goes in front and the oldest falls off the end, so the average covers at
    // most five moves: x values 10, 20, 30, 40 and 50 give 30. The list holds at least this one
    // entry, so the division below never meets zero.
    m_recentPositions.prepend(pos);
    if (m_recentPositions.size() > MaxRecentPositions)
        m_recentPositions.removeLast();
    double sumX = 0;
    double sumY = 0;
    for (const QPoint &recent : qAsConst(m_recentPositions)) {
        sumX += recent.x();
        sumY += recent.y();
    }
    const int count = m_recentPositions.size();
    const QPoint position(qRound(sumX / count), qRound(sumY / count));

    if (m_orientation == Vertical && m_splitTouchArea && splitRightHalf(position.x()))
        return true;
    const int distance = qAbs(along(position) - along(m_anchorPos));
    if (!m_dragging && distance < DragThreshold)
        return true;
    // A step under 11 pixels counts as the finger halting: the drag is suspended and needs 35
    // pixels from the same anchor to resume. A release in this state does not coast, and as
    // m_moved stays set it does not click either.
    if (m_pressed && m_dragging && distance < StallThreshold) {
        m_dragging = false;
        return true;
    }
    dragStep(position);
    return true;
}

void Flicker::dragStep(const QPoint &position)
{
    m_dragging = true;
    m_moved = true;
    const int delta = along(position) - along(m_lastPos);
    const qint64 now = m_clock();
    const qint64 elapsed = now - m_lastMoveTime;
    // Pixels per second: 40 pixels in 20 ms give 2000. Two moves in the same millisecond keep the
    // former speed instead of dividing by zero, and the cap leaves room for adding a position to
    // the speed on release.
    if (elapsed > 0)
        m_speed = int(qMin<qint64>(qAbs(qint64(delta) * 1000 / elapsed), std::numeric_limits<int>::max() / 2));
    // The content moves against the finger: a delta of -40 sets direction 1 and raises the bar's
    // value by 40.
    m_direction = delta > 0 ? -1 : 1;
    m_lastPos = position;
    m_lastMoveTime = now;
    QScrollBar *bar = drivenBar();
    bar->setValue(bar->value() - delta);
    m_anchorPos = position;
}

bool Flicker::handleRelease(QObject *watched, const QPoint &pos)
{
    QAbstractItemModel *model = m_area->model();
    if (!model)
        return false;
    if (m_orientation == Horizontal) {
        if (m_dragging) {
            const QRect centre = m_area->visualRect(centreIndex());
            // The coasting target lies one second of travel from the centre card's middle: a card
            // from 100 to 299 has its middle at 199, and speed 600 in direction 1 gives 799. Where
            // no card lies there, the first or last row is taken.
            const int target = (centre.left() + centre.right()) / 2 + m_direction * m_speed;
            QModelIndex index = m_area->indexAt(QPoint(target, ReleaseProbeY));
            if (!index.isValid())
                index = fallbackIndex();
            animateTo(index);
            emit flickerIsMoving(target);
            emit swiped(m_direction);
        } else {
            animateTo(centreIndex());
        }
    } else if (m_dragging && !(m_splitTouchArea && splitRightHalf(pos.x()))) {
        // Coasts half a second's travel: speed 2000 in direction 1 adds 1000 to the value, which
        // the scroll bar itself limits to its range.
        scrollToValue(m_area->verticalScrollBar()->value() + m_direction * m_speed / FlickDivisor);
    }
    m_pressed = false;
    // With a split vertical area the left half drags and only the right half taps; otherwise a tap
    // counts anywhere. The target is the object that received the release, be it the view or its
    // viewport.
    if (!m_moved && (m_orientation == Horizontal || !m_splitTouchArea || splitRightHalf(pos.x()))) {
        m_clickTarget = watched;
        m_clickTimer->start();
    }
    m_dragging = false;
    m_moved = false;
    if (m_pressedIndex.isValid()) {
        if (m_pressedIndex.model() == model)
            model->setData(m_pressedIndex, false, Qt::UserRole);
        m_pressedIndex = QPersistentModelIndex();
    }
    checkScrollBarRange();
    return true;
}

void Flicker::sendClick()
{
    if (!m_clickTarget)
        return;
    // The event queue takes ownership of both events. They carry m_lastPos, which is still the
    // press position because a tap never reaches dragStep.
    QCoreApplication::postEvent(m_clickTarget, passedOnTap(QEvent::MouseButtonPress));
    QCoreApplication::postEvent(m_clickTarget, passedOnTap(QEvent::MouseButtonRelease));
    m_clickTarget = nullptr;
}

// Made by the application, not by a finger: whatever delivers touches knows
// it as the tap that lifted a moment ago, and drops it once that touch's
// page has gone under another.
QMouseEvent *Flicker::passedOnTap(QEvent::Type type) const
{
    return new QMouseEvent(type, m_lastPos, m_lastPos, QCursor::pos(), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier,
                           Qt::MouseEventSynthesizedByApplication);
}

// Centres the item by shifting the bar from its current value, as visualRect is relative to the
// viewport. With a viewport extent of 399 and an item from 250 to 449, the margin is (399 - 199) /
// 2 = 100, so the bar moves by 150. This takes one bar unit as one pixel.
void Flicker::animateTo(const QModelIndex &index)
{
    m_toRow = index.row();
    if (!m_area || !animationStopped())
        return;
    QScrollBar *bar = drivenBar();
    const QRect item = m_area->visualRect(index);
    const QRect viewport = m_area->viewport()->geometry();
    const bool horizontal = m_orientation == Horizontal;
    const int leading = horizontal ? item.left() : item.top();
    const int viewExtent = horizontal ? viewport.right() - viewport.left() : viewport.bottom() - viewport.top();
    const int itemExtent = horizontal ? item.right() - item.left() : item.bottom() - item.top();
    startAnimation(bar->value(), bar->value() + leading - (viewExtent - itemExtent) / 2);
}

void Flicker::scrollToValue(int value)
{
    if (!m_area || !animationStopped())
        return;
    startAnimation(drivenBar()->value(), value);
}

void Flicker::startAnimation(int from, int to)
{
    // QPropertyAnimation refuses a new target while it is running, so it has to be stopped first.
    m_animation.stop();
    m_animation.setTargetObject(drivenBar());
    m_animation.setPropertyName("value");
    m_animation.setStartValue(from);
    m_animation.setEndValue(to);
    m_animation.setDuration(AnimationMs);
    m_animation.start();
}

void Flicker::scrollNext()
{
    scrollBy(1);
}

void Flicker::scrollPrev()
{
    scrollBy(-1);
}

// One card or one page forward (+1) or back (-1).
void Flicker::scrollBy(int step)
{
    // A request during a running animation is ignored rather than queued, so quick repeated calls
    // move one step.
    if (!m_area || !m_area->model() || m_animation.state() == QAbstractAnimation::Running)
        return;
    const QModelIndex centre = centreIndex();
    m_fromRow = centre.row();
    QModelIndex target;
    int value = 0;
    if (m_orientation == Horizontal) {
        target = m_area->model()->index(centre.row() + step, 0);
    } else {
        const QScrollBar *bar = m_area->verticalScrollBar();
        // The page offset is the part of the old page that stays visible: a page step of 300 with
        // an offset of 40 scrolls by 260.
        value = bar->value() + step * (bar->pageStep() - m_pageOffset);
        target = m_area->indexAt(QPoint(5, value));
    }
    if (!target.isValid())
        target = fallbackIndex();
    m_toRow = target.row();
    if (m_orientation == Horizontal)
        animateTo(target);
    else
        scrollToValue(value);
}

void Flicker::scrollUpToEnd()
{
    if (m_area)
        scrollToValue(drivenBar()->minimum());
}

void Flicker::scrollDownToEnd()
{
    if (m_area)
        scrollToValue(drivenBar()->maximum());
}

void Flicker::checkScrollBarRange()
{
    if (m_area)
        reportScrollBarEnds(drivenBar()->value());
}

void Flicker::reportScrollBarEnds(int value)
{
    const QScrollBar *bar = drivenBar();
    // A maximum of 0 means there is nothing to scroll. Neither signal is sent then, so receivers
    // keep the last state they were told.
    if (bar->maximum() == 0)
        return;
    emit scrollBarAtEnd(value >= bar->maximum());
    emit scrollBarAtStart(value <= bar->minimum());
}

void Flicker::modelChanged()
{
    // Forgetting the index keeps the next release from clearing the pressed mark in the changed
    // model.
    m_pressedIndex = QPersistentModelIndex();
    checkScrollBarRange();
}

void Flicker::animationStateChanged(QAbstractAnimation::State newState, QAbstractAnimation::State oldState)
{
    // Both a natural end and a call to stop arrive here.
    if (newState == QAbstractAnimation::Stopped && oldState == QAbstractAnimation::Running)
        animationComplete();
}

void Flicker::animationComplete()
{
    if (!animationStopped())
        return;
    if (m_fromRow != m_toRow) {
        emit scrolledBetween(m_fromRow, m_toRow);
        m_fromRow = m_toRow;
    }
    checkScrollBarRange();
}

// Dereferences m_area, so callers check it beforehand; the same holds for centreIndex and
// fallbackIndex, and the latter needs a model too.
QScrollBar *Flicker::drivenBar() const
{
    return m_orientation == Horizontal ? m_area->horizontalScrollBar() : m_area->verticalScrollBar();
}

int Flicker::along(const QPoint &point) const
{
    return m_orientation == Horizontal ? point.x() : point.y();
}

// Invalid, with row -1, when no item lies under the middle of the viewport.
QModelIndex Flicker::centreIndex() const
{
    const QRect rect = m_area->viewport()->rect();
    return m_area->indexAt(QPoint((rect.left() + rect.right()) / 2, (rect.top() + rect.bottom()) / 2));
}

QModelIndex Flicker::fallbackIndex() const
{
    const QAbstractItemModel *model = m_area->model();
    return model->index(m_direction == 1 ? model->rowCount() - 1 : 0, 0);
}

bool Flicker::animationStopped() const
{
    return m_animation.state() == QAbstractAnimation::Stopped;
}

bool Flicker::splitRightHalf(int x) const
{
    // In a view 400 wide, x 199 belongs to the left half and 200 to the right.
    return x >= m_area->width() / 2;
}
