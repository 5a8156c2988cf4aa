/*
 * Shows event cards in a horizontal list with a title, a counter, side shadows and arrows. A
 * change of the scroll value first sets shadows and arrows, then updates the counter and emits
 * itemChanged(). With a fixed counter the model may hold just a window of the cards, so
 * goToPosition() hands the request to the owner through refreshModel(); otherwise it animates the
 * list itself. The owner starts and stops the periodic refresh, which reports the centre card.
 */
#include "widgets/AUK_90022.h"

#include "core/SC_Timer.h"
#include "widgets/AUK_90049.h"

#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>

namespace {

const CardViewIface::Layout kEventCardViewLayout = {
    "AUK_90022",           QSize(446, 342),        QRect(5, 50, 436, 276), QRect(4, 49, 6, 277), QRect(436, 49, 6, 277),
    QRect(11, 5, 313, 44), QRect(336, 14, 100, 26)};

// The scroll value that shows a row of a window of n cards.
int windowValue(int rows, int row, int minimum, int maximum)
{
    // For three cards and a range of 0 to 872, rows 0, 1 and 2 give 0, 436 and 872. With two cards
    // only the ends are used. Larger row counts fall through to the minimum, so the result holds
    // for windows of up to three.
    if (rows == 1 || (rows == 3 && row == 1))
        return (minimum + maximum) / 2;
    if ((rows == 2 && row == 1) || (rows == 3 && row == 2))
        return maximum;
    return minimum;
}

} // namespace

AUK_90022::AUK_90022(QWidget *parent)
    : CardViewIface(parent, kEventCardViewLayout)
{
    m_bg->setPixmap(QPixmap(QStringLiteral("../resources/Frames/AUK_80157_Event_frm.png")));
    m_leftShadow->setPixmap(QPixmap(QStringLiteral("../resources/Frames/Frames_eventlog_frm_Left_shdw.png")));
    m_rightShadow->setPixmap(QPixmap(QStringLiteral("../resources/Frames/Frames_eventlog_frm_Right_shdw.png")));
    // Bottom to top: bg, list, title, counter, rightShadow, leftShadow, backButton, nextButton.
    m_title->raise();
    m_counter->raise();
    m_rightShadow->raise();
    m_leftShadow->raise();
    m_backButton->raise();
    m_nextButton->raise();
    placeArrows(QRect(0, 140, 50, 80), QRect(392, 140, 50, 80));

    connect(m_nextButton, &BaseButton::clicked, &m_flicker, &Flicker::scrollNext);
    connect(m_backButton, &BaseButton::clicked, &m_flicker, &Flicker::scrollPrev);
    connect(&m_flicker, &Flicker::scrolledBetween, this, &AUK_90022::scrolledBetween);
    connect(m_list, &QListView::clicked, this, &AUK_90022::hideButtons);
    const QScrollBar *bar = m_list->horizontalScrollBar();
    connect(bar, &QScrollBar::rangeChanged, this, &AUK_90022::updateLeftRightShadows);
    connect(bar, &QScrollBar::valueChanged, this, &AUK_90022::updateLeftRightShadows);
    connect(bar, &QScrollBar::valueChanged, this, &AUK_90022::selectedItemChanged);
    connect(m_settleTimer, &SC_Timer::timeout, this, &AUK_90022::pauseExpired);
}

QListView *AUK_90022::listView() const
{
    return m_list;
}

void AUK_90022::goToPosition(int position)
{
    const QAbstractItemModel *model = m_list->model();
    if (!model || position < 1 || position > m_totalCount)
        return;
    // The wanted card may lie outside the window in the model, so the position, still counted from
    // 1, goes to the owner and nothing scrolls here.
    if (m_fixedCounter) {
        emit refreshModel(position);
        return;
    }
    const QModelIndex index = model->index(position - 1, 0);
    // m_totalCount can differ from the rows now in the model, so the index is checked too.
    // Position 3 means row 2.
    if (index.isValid() && index.row() == position - 1) {
        m_flicker.setScrollStartRow(centreItemRow());
        m_flicker.animateTo(index);
    }
}

void AUK_90022::setModel(QAbstractItemModel *model, QAbstractItemDelegate *delegate, bool counterVisible)
{
    m_list->setModel(model);
    m_list->reset();
    // A null delegate keeps the current one. The view does not take ownership, so the delegate has
    // to outlive its use here.
    if (delegate) {
        m_list->setItemDelegate(delegate);
        m_delegate = delegate;
    }
    updateCounter();
    m_counter->setVisible(counterVisible);
    updateLeftRightShadows(0);
    // A screen sets its model again each time its list is refilled, and
    // refills may keep coming: a running refresh keeps its period, or a
    // stream of them would leave the centred card's values unrefreshed.
    updateCounter();
    // Sent explicitly because a new model may leave the scroll value where it was, and then no
    // valueChanged arrives to announce the new card.
    emit itemChanged();
    if (model)
        connect(model, &QAbstractItemModel::rowsInserted, this, &AUK_90022::updateCounter, Qt::UniqueConnection);
    m_flicker.modelChanged();
    if (model) {
        connect(model, &QAbstractItemModel::rowsInserted, &m_flicker, &Flicker::modelChanged, Qt::UniqueConnection);
        connect(model, &QAbstractItemModel::rowsRemoved, &m_flicker, &Flicker::modelChanged, Qt::UniqueConnection);
    }
}

void AUK_90022::detachModel(QAbstractItemModel *model)
{
    if (!model)
        return;
    // setModel() does not do this for the model it replaces, so a caller that swaps models has to
    // detach the old one, or its row changes keep reaching this view. The list's own link to the
    // model is left alone.
    disconnect(model, &QAbstractItemModel::rowsInserted, this, &AUK_90022::updateCounter);
    disconnect(model, &QAbstractItemModel::rowsInserted, &m_flicker, &Flicker::modelChanged);
    disconnect(model, &QAbstractItemModel::rowsRemoved, &m_flicker, &Flicker::modelChanged);
}

void AUK_90022::scrollToItem(int row)
{
    const QModelIndex card = laidOutCard(row);
    if (!card.isValid())
        return;
    QScrollBar *bar = m_list->horizontalScrollBar();
    // A changed value runs the shadow and counter slots at once, before the card is selected
    // below.
    bar->setValue(windowValue(card.model()->rowCount(), row, bar->minimum(), bar->maximum()));
    selectCard(card);
}

int AUK_90022::itemCount() const
{
    if (m_fixedCounter)
        return m_totalCount;
    const QAbstractItemModel *model = m_list->model();
    return model ? model->rowCount() : 0;
}

QString AUK_90022::title() const
{
    return m_title->text();
}

void AUK_90022::setTitle(const QString &title)
{
    showTitle(title);
}

void AUK_90022::selectedItemChanged()
{
    // Scrolling starts the period afresh, but only if a refresh is already running; a scroll alone
    // must not begin one. This runs for each scroll step, not once per card.
    if (m_settleTimer->isActive())
        m_settleTimer->start();
    updateCounter();
    emit itemChanged();
}

void AUK_90022::modelSizeChanged()
{
    const QAbstractItemModel *model = m_list->model();
    // Overwrites the total whatever the counter mode: with a window of three rows in the model, it
    // becomes 3.
    m_totalCount = model ? model->rowCount() : 0;
    updateCounter();
}

void AUK_90022::startInformationRefreshTimer()
{
    // Reports the centre card right away, so that the owner need not wait out the first period.
    pauseExpired();
    m_settleTimer->start();
}

void AUK_90022::stopInformationRefreshTimer()
{
    m_settleTimer->stop();
}

void AUK_90022::updateCounter()
{
    refreshCounter(itemCount());
}

void AUK_90022::redrawListItem(const QModelIndex &index)
{
    m_list->update(index);
}

void AUK_90022::mouseReleaseEvent(QMouseEvent *event)
{
    CardViewIface::mouseReleaseEvent(event);
    // A release can arrive after the pointer was dragged outside, and that does not count as a
    // click.
    if (isEnabled() && rect().contains(event->pos()))
        emit clicked();
}

void AUK_90022::updateLeftRightShadows(int value)
{
    const QScrollBar *bar = m_list->horizontalScrollBar();
    const bool atStart = value == bar->minimum();
    const bool atEnd = value == bar->maximum();
    // Each arrow follows the shadow on its side, so when all cards fit and minimum equals maximum,
    // all four are hidden.
    m_leftShadow->setVisible(!atStart);
    m_backButton->setVisible(!atStart);
    m_rightShadow->setVisible(!atEnd);
    m_nextButton->setVisible(!atEnd);
}

void AUK_90022::pauseExpired()
{
    emit itemChangedSettlePeriodExpired(centreIndex());
}

void AUK_90022::hideButtons()
{
    // The effect lasts until the next scroll step, when updateLeftRightShadows() sets both arrows
    // again.
    toggleArrows();
}
