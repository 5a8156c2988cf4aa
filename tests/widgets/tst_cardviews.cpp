/*
 * Drives the card views through real widgets and checks what a user or a calling screen would
 * notice: counter text, arrows, shadows, scroll position and emitted signals. Time is moved by
 * hand, timers by FakeClock and animations by AnimationClock, so a test states exactly how many
 * milliseconds pass before it looks. The usual path is to fill a QStandardItemModel, hand it to a
 * view, force the list's layout, then move the scroll bar or call the view and read its child
 * widgets by object name. Layout has to come before direct scroll bar moves, because the bar has
 * no range until the list has placed its cards. The tests share no model or view, and a final one
 * grabs images of two views.
 */
#include "AnimationClock.h"
#include "FakeClock.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90029.h"
#include "widgets/AUK_90049.h"
#include "widgets/FontRepository.h"

#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmapCache>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// Advancing the animation clock by this much finishes a slide or an arrow change; a quarter of it,
// 175 ms, leaves a slide under way.
constexpr int AnimationMs = 700;
// The list of AUK_90011 is 618 wide, that of AUK_90022 436.
constexpr int WideCard = 618;
// With cards exactly as wide as the list, card n (from 0) is centred at scroll value n times the
// width, which is what lets the tests write positions as multiples of these two constants.
constexpr int EventCard = 436;

// Refills the same model object, so a view already attached to it sees the change through the
// model's own signals. One card is added per width, and the widths decide the scroll range: their
// sum less the width of the list. The model owns the items once they are appended.
void fillCards(QStandardItemModel &model, const QList<int> &widths)
{
    model.clear();
    for (int i = 0; i < widths.size(); ++i) {
        auto *item = new QStandardItem(QStringLiteral("Card %1").arg(i + 1));
        item->setSizeHint(QSize(widths.at(i), 260));
        item->setBackground(i % 2 ? QColor(225, 225, 225) : QColor(255, 255, 255));
        item->setTextAlignment(Qt::AlignCenter);
        model.appendRow(item);
    }
}

// Gives a list of equal widths for fillCards(); cards(3, 436) yields 436, 436, 436.
QList<int> cards(int count, int width)
{
    return QVector<int>(count, width).toList();
}

// Paints a card as the event delegates do: a white card in a grey border
// with its text, whether or not the view marks it selected.
class CardDelegate final : public QAbstractItemDelegate
{
public:
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The whole rectangle is filled grey first and then white 6 pixels further in, so the grey
        // left over forms the border. The option's state is never read, which is why a selected
        // card looks like the others.
        painter->fillRect(option.rect, QColor(125, 125, 125));
        painter->fillRect(option.rect.adjusted(6, 6, -6, -6), Qt::white);
        painter->setFont(FontRepository::instance()->bold18());
        painter->setPen(QColor(38, 38, 38));
        painter->drawText(option.rect, Qt::AlignCenter, index.data().toString());
    }
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        // Returns the size fillCards() stored on the item, so the scroll ranges worked out from
        // the widths also hold when this delegate is in use.
        return index.data(Qt::SizeHintRole).toSize();
    }
};

// The label must exist under this object name, since the result of findChild() is used without a
// null check. A view that renames its counter crashes the tests instead of failing a comparison.
QString counterText(const QWidget &view)
{
    return view.findChild<QLabel *>("counter")->text();
}

bool arrowShown(const QWidget &view, const char *name)
{
    // isHidden() looks at the arrow's own state, so it gives an answer even for a view that was
    // never shown. isVisible() would be false there whatever the view had decided.
    return !view.findChild<AUK_90049 *>(name)->isHidden();
}

} // namespace

// Slots ending in _data supply the rows for the slot of the same name. In the tests the model is
// declared before a view on the stack, so the view is destroyed first and never outlives the cards
// it displays.
class tst_CardViews : public WidgetTest
{
    Q_OBJECT

private slots:
    void anEmptyViewCountsNothing()
    {
        FakeClock clock;
        QStandardItemModel model;
        AUK_90011 view(window());
        QCOMPARE(view.objectName(), QStringLiteral("AUK_90011"));
        QCOMPARE(counterText(view), QStringLiteral("000/000"));
        QSignalSpy counterTaps(&view, &CardViewIface::counterClicked);
        // The counter is tapped in three states: no model, an empty model, and a model with two
        // cards. The spy must stay at 0 through the first two, so the single signal at the end
        // belongs to the last tap.
        QTest::mouseClick(view.findChild<QLabel *>("counter"), Qt::LeftButton);
        view.setModel(&model, nullptr);
        QCOMPARE(counterText(view), QStringLiteral("000/000"));
        QVERIFY(!arrowShown(view, "backButton"));
        QVERIFY(!arrowShown(view, "nextButton"));
        QTest::mouseClick(view.findChild<QLabel *>("counter"), Qt::LeftButton);
        QCOMPARE(counterTaps.count(), 0);
        // The model is filled while already attached, so the tap that follows also shows that the
        // view noticed the inserted rows without a second setModel().
        fillCards(model, cards(2, WideCard));
        QTest::mouseClick(view.findChild<QLabel *>("counter"), Qt::LeftButton);
        QCOMPARE(counterTaps.count(), 1);
    }

    // Rows are counted from 0 and the counter from 1, so row 6 of 12 reads 007/012. The first row
    // lacks a back arrow and the last lacks a next arrow.
    void theCounterFollowsTheCentreCard_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("back");
        QTest::addColumn<bool>("next");
        QTest::newRow("first") << 0 << "001/012" << false << true;
        QTest::newRow("seventh") << 6 << "007/012" << true << true;
        QTest::newRow("last") << 11 << "012/012" << true << false;
    }
    void theCounterFollowsTheCentreCard()
    {
        QFETCH(int, row);
        QFETCH(QString, counter);
        QFETCH(bool, back);
        QFETCH(bool, next);
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(12, WideCard));
        AUK_90011 view(window());
        view.setModel(&model, nullptr);
        // The list lays out its cards lazily. Without this call the bar's range could still be 0
        // to 0, and the setValue() calls below would be clamped to 0.
        view.listView()->doItemsLayout();
        // Twelve cards of 618 pixels less one list width leave 11 * 618 = 6798.
        QCOMPARE(view.listView()->horizontalScrollBar()->maximum(), 11 * WideCard);
        QSignalSpy changes(&view, &AUK_90011::itemChanged);
        // A scroll bar emits nothing when set to the value it already has, so the row 0 case would
        // see no change from 0 to 0. Going to 1 first makes both moves real for each data row. It
        // also shows that itemChanged follows every move, even though one pixel leaves the same
        // card in the centre.
        view.listView()->horizontalScrollBar()->setValue(1);
        view.listView()->horizontalScrollBar()->setValue(row * WideCard);
        QCOMPARE(changes.count(), 2);
        QCOMPARE(view.centreItemRow(), row);
        QCOMPARE(counterText(view), counter);
        QCOMPARE(arrowShown(view, "backButton"), back);
        QCOMPARE(arrowShown(view, "nextButton"), next);
        // Shadows show where more cards lie.
        QCOMPARE(view.findChild<QLabel *>("leftShadow")->isHidden(), row == 0);
        QCOMPARE(view.findChild<QLabel *>("rightShadow")->isHidden(), row == 11);
    }

    void aTapOnACardTogglesTheArrows()
    {
        FakeClock clock;
        AnimationClock animations;
        QStandardItemModel model;
        fillCards(model, cards(12, WideCard));
        AUK_90011 view(window());
        view.setModel(&model, nullptr);
        view.show();
        view.listView()->doItemsLayout();
        // A card in the middle has neighbours on both sides, so both arrows start out shown and a
        // missing one can be put down to the tap.
        view.listView()->horizontalScrollBar()->setValue(6 * WideCard);
        QVERIFY(arrowShown(view, "backButton") && arrowShown(view, "nextButton"));
        QWidget *viewport = view.listView()->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(300, 100));
        clock.advance(100);
        animations.advance(AnimationMs);
        QVERIFY(!arrowShown(view, "backButton") && !arrowShown(view, "nextButton"));
        QTest::mouseClick(viewport, Qt::LeftButton, {}, QPoint(300, 100));
        clock.advance(100);
        animations.advance(AnimationMs);
        QVERIFY(arrowShown(view, "backButton") && arrowShown(view, "nextButton"));
        // Neither tap may move the list; it must still rest on the seventh card.
        QCOMPARE(view.listView()->horizontalScrollBar()->value(), 6 * WideCard);
    }

    // Positions count from 1, and negative ones count from the end: 3 scrolls to row 2, at 2 * 618
    // = 1236, and -1 to row 11, at 6798. Zero and anything beyond 12 in either direction are
    // ignored. In the last two columns 0 means that no movement or no refresh is expected.
    void goToPosition_data()
    {
        QTest::addColumn<bool>("fixed");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("endValue");
        QTest::addColumn<int>("refreshedCard");
        QTest::newRow("last") << false << -1 << 11 * WideCard << 0;
        QTest::newRow("third") << false << 3 << 2 * WideCard << 0;
        QTest::newRow("zero") << false << 0 << 0 << 0;
        QTest::newRow("past the end") << false << 13 << 0 << 0;
        QTest::newRow("before the start") << false << -13 << 0 << 0;
        // With a fixed counter the view leaves the list alone and asks for a card through
        // refreshModel, numbered from 1. From the end, -3 becomes 12 - 3 + 1 = 10.
        QTest::newRow("fixed, third from the end") << true << -3 << 0 << 10;
        QTest::newRow("fixed, fourth") << true << 4 << 0 << 4;
        QTest::newRow("fixed, past the end") << true << 13 << 0 << 0;
    }
    void goToPosition()
    {
        QFETCH(bool, fixed);
        QFETCH(int, position);
        QFETCH(int, endValue);
        QFETCH(int, refreshedCard);
        FakeClock clock;
        AnimationClock animations;
        QStandardItemModel model;
        fillCards(model, cards(12, WideCard));
        AUK_90011 view(window());
        view.setModel(&model, nullptr);
        view.listView()->doItemsLayout();
        view.setFixedCounter(fixed);
        QSignalSpy refreshes(&view, &AUK_90011::refreshModel);
        QSignalSpy scrolled(&view, &AUK_90011::listScrolled);
        view.goToPosition(position);
        animations.advance(AnimationMs);
        QCOMPARE(view.listView()->horizontalScrollBar()->value(), endValue);
        QCOMPARE(refreshes.count(), refreshedCard ? 1 : 0);
        if (refreshedCard)
            QCOMPARE(refreshes.at(0).at(0).toInt(), refreshedCard);
        // One listScrolled is expected per completed slide, carrying the start row and the end
        // row. For the last card that is 0 and 6798 / 618 = 11. A request that is ignored or
        // turned into a refresh must not emit it.
        QCOMPARE(scrolled.count(), endValue ? 1 : 0);
        if (endValue)
            QCOMPARE(scrolled.at(0), QVariantList({0, endValue / WideCard}));
    }

    void theTitleFollowsTheReadingDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<int>("alignment");
        QTest::newRow("left to right") << false << int(Qt::AlignLeft | Qt::AlignVCenter);
        QTest::newRow("right to left") << true << int(Qt::AlignRight | Qt::AlignVCenter);
    }
    void theTitleFollowsTheReadingDirection()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(int, alignment);
        FakeClock clock;
        CardViewIface::setRightToLeft(rightToLeft);
        AUK_90011 view(window());
        // The direction is a static setting shared by all views, so it is put back before the
        // comparison, which would leave the test early on failure and pass the setting on to later
        // tests. The title keeps its alignment after the reset, so the direction that counts is
        // the one in force while the view is built.
        CardViewIface::setRightToLeft(false);
        QCOMPARE(int(view.findChild<QLabel *>("title")->alignment()), alignment);
    }

    // A screen closed while its cards still move: the view goes without
    // telling anyone of a scroll.
    void destroyedDuringAScroll()
    {
        FakeClock clock;
        AnimationClock animations;
        QStandardItemModel model;
        fillCards(model, cards(12, WideCard));
        // Created on the heap so that it can be deleted in the middle of the slide, while the spy
        // and both clocks are still alive.
        auto *view = new AUK_90011(window());
        view->setModel(&model, nullptr);
        view->listView()->doItemsLayout();
        QSignalSpy scrolled(view, &AUK_90011::listScrolled);
        view->goToPosition(6);
        animations.advance(AnimationMs / 4);
        delete view;
        QCOMPARE(scrolled.count(), 0);
    }

    void goToPositionWithoutAModelDoesNothing()
    {
        FakeClock clock;
        AUK_90011 view(window());
        // A total of 5 with a fixed counter would make position 2 a valid request, so the absent
        // model is what has to stop the refresh here.
        view.setTotalCount(5);
        view.setFixedCounter(true);
        QSignalSpy refreshes(&view, &AUK_90011::refreshModel);
        view.goToPosition(2);
        QCOMPARE(refreshes.count(), 0);
    }

    void scrollToItemJumpsInEqualSteps()
    {
        FakeClock clock;
        QStandardItemModel model;
        // 1618 pixels of cards in a 618-pixel list: the range is 0 to 1000.
        fillCards(model, {324, 324, 324, 324, 322});
        AUK_90011 view(window());
        view.setModel(&model, nullptr);
        view.listView()->doItemsLayout();
        QCOMPARE(view.listView()->horizontalScrollBar()->maximum(), 1000);
        // The range is split into one step fewer than there are cards: 1000 / 4 = 250, so row 2
        // lands at 500. Row 5 does not exist, as rows end at 4, and must leave the bar where it
        // was.
        view.scrollToItem(2);
        QCOMPARE(view.listView()->horizontalScrollBar()->value(), 500);
        QVERIFY(view.listView()->selectionModel()->isSelected(model.index(2, 0)));
        view.scrollToItem(5);
        QCOMPARE(view.listView()->horizontalScrollBar()->value(), 500);
    }

    // A screen scrolls to a card while it is built, before the list has laid
    // its cards out: the card is reached all the same, and nothing waiting in
    // the event loop (a key pressed meanwhile) runs inside the building.
    void scrollToItemRunsNoPendingEvents()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, {500, 500, 500});
        // From here on this local hides the helper function cards(), which is why the widths above
        // are written out as a list.
        AUK_90011 cards(window());
        AUK_90022 events(window());
        cards.setModel(&model, nullptr);
        events.setModel(&model, nullptr, true);
        bool pendingRan = false;
        // The queued call stands for whatever waits in the event loop. It would run as soon as
        // scrollToItem() processed events to get its layout done, and the flag would give that
        // away.
        QMetaObject::invokeMethod(
            &cards, [&pendingRan] { pendingRan = true; }, Qt::QueuedConnection);

        cards.scrollToItem(2);
        events.scrollToItem(2);

        QVERIFY(!pendingRan);
        for (const CardViewIface *view : {static_cast<CardViewIface *>(&cards), static_cast<CardViewIface *>(&events)}) {
            const QScrollBar *bar = view->listView()->horizontalScrollBar();
            // The range must be checked first: with an unlaid list both value and maximum would be
            // 0, and the comparison below would pass without any scrolling. The expected maxima
            // are 1500 - 618 = 882 and 1500 - 436 = 1064.
            QVERIFY(bar->maximum() > 0);
            QCOMPARE(bar->value(), bar->maximum());
            QVERIFY(view->listView()->selectionModel()->isSelected(model.index(2, 0)));
        }
        // Letting the event loop run at last proves that the call really was queued, so the
        // earlier check on the flag was not passed by accident.
        QTRY_VERIFY(pendingRan);
    }

    // Cards narrower than the list: the range does not divide into whole
    // steps, yet the last of thousands of cards is the end of the range and
    // the one in the middle of the list.
    void scrollToItemReachesTheLastOfManyCards()
    {
        FakeClock clock;
        QStandardItemModel model;
        constexpr int Cards = 12002;
        fillCards(model, cards(Cards, 500));
        AUK_90011 view(window());
        view.setModel(&model, nullptr);
        view.listView()->doItemsLayout();
        const QScrollBar *bar = view.listView()->horizontalScrollBar();
        // The range is 6000382 for 12001 steps, a little under 500 pixels each. A step cut down to
        // 499 would end 11883 pixels short, more than twenty cards from the last one. Multiplying
        // the range by the row first gives about 7.2 * 10^10, too large for a 32-bit int, so the
        // order and the width of the arithmetic both matter.
        QCOMPARE(bar->maximum(), Cards * 500 - WideCard);
        view.scrollToItem(Cards - 1);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(view.centreItemRow(), Cards - 1);
        view.scrollToItem(Cards / 2);
        QCOMPARE(view.centreItemRow(), Cards / 2);
    }

    // The period starts with setModel() and repeats by itself. The signal carries the card centred
    // at the moment of expiry, not the one that was centred when the period began.
    void theSettleTimerRepeatsEvery3000ms()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(3, WideCard));
        AUK_90011 view(window());
        QSignalSpy settled(&view, &AUK_90011::itemChangedSettlePeriodExpired);
        view.setModel(&model, nullptr);
        view.listView()->doItemsLayout();
        clock.advance(2999);
        QCOMPARE(settled.count(), 0);
        clock.advance(1);
        QCOMPARE(settled.count(), 1);
        QCOMPARE(settled.at(0).at(0).toModelIndex().row(), 0);
        // A card change does not push a running period away.
        clock.advance(1500);
        // This move comes halfway through the second period. The signal still falls 1500 ms later
        // and already names row 1.
        view.listView()->horizontalScrollBar()->setValue(WideCard);
        clock.advance(1500);
        QCOMPARE(settled.count(), 2);
        QCOMPARE(settled.at(1).at(0).toModelIndex().row(), 1);
    }

    // The fixed counter shifts both arrows by 1 pixel across and 30 down. The tall frame adds 72
    // pixels to the view, 342 to 414, and the same 72 to the list, 275 to 347. The right shadow
    // covers the last 6 pixels of the list, whose right end is at 6 + 618 = 624.
    void theArrowsMoveWithAFixedCounterAndTheTallFrame()
    {
        FakeClock clock;
        AUK_90011 view(window());
        QCOMPARE(view.size(), QSize(630, 342));
        QCOMPARE(view.listView()->geometry(), QRect(6, 50, 618, 275));
        QCOMPARE(view.findChild<AUK_90049 *>("backButton")->pos(), QPoint(1, 135));
        QCOMPARE(view.findChild<AUK_90049 *>("nextButton")->pos(), QPoint(574, 135));
        view.setFixedCounter(true);
        QCOMPARE(view.findChild<AUK_90049 *>("backButton")->pos(), QPoint(2, 165));
        QCOMPARE(view.findChild<AUK_90049 *>("nextButton")->pos(), QPoint(575, 165));
        view.setTall(true);
        QCOMPARE(view.size(), QSize(630, 414));
        QCOMPARE(view.listView()->geometry(), QRect(6, 50, 618, 347));
        QCOMPARE(view.findChild<QLabel *>("rightShadow")->geometry(), QRect(618, 50, 6, 347));
    }

    void theArrowKeysStepTheCards()
    {
        FakeClock clock;
        AnimationClock animations;
        QStandardItemModel model;
        fillCards(model, cards(4, WideCard));
        AUK_90011 view(window());
        view.setModel(&model, nullptr);
        view.show();
        view.listView()->doItemsLayout();
        QSignalSpy nexts(&view, &CardViewIface::nextButtonClicked);
        QSignalSpy scrolled(&view, &AUK_90011::listScrolled);
        QTest::mouseClick(view.findChild<AUK_90049 *>("nextButton"), Qt::LeftButton);
        // The counter is read after the slide has been played to its end, when the second card is
        // in the centre.
        animations.advance(AnimationMs);
        QCOMPARE(nexts.count(), 1);
        QCOMPARE(counterText(view), QStringLiteral("002/004"));
        QCOMPARE(scrolled.count(), 1);
        QSignalSpy backs(&view, &CardViewIface::backButtonClicked);
        QTest::mouseClick(view.findChild<AUK_90049 *>("backButton"), Qt::LeftButton);
        animations.advance(AnimationMs);
        QCOMPARE(backs.count(), 1);
        QCOMPARE(counterText(view), QStringLiteral("001/004"));
    }

    void theLargeFontViewClearsItsTitleOnEveryMove()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(3, WideCard));
        AUK_90029 view(window());
        const QFont expected = FontRepository::instance()->normal22b();
        for (const char *name : {"counter", "title"}) {
            const QFont font = view.findChild<QLabel *>(name)->font();
            QCOMPARE(font.family(), expected.family());
            QCOMPARE(font.pointSize(), expected.pointSize());
            QCOMPARE(font.weight(), expected.weight());
        }
        view.setModel(&model, nullptr);
        view.listView()->doItemsLayout();
        // The title is set after the layout and read back at once, so that its absence after the
        // next scroll can be blamed on the move alone.
        view.setTitle(QStringLiteral("Help"));
        QCOMPARE(view.title(), QStringLiteral("Help"));
        view.listView()->horizontalScrollBar()->setValue(WideCard);
        QCOMPARE(view.title(), QString());
        QCOMPARE(counterText(view), QStringLiteral("002/003"));
    }

    // Up to three rows, a card is placed at its row times 436. With five rows the view goes to 0
    // whichever card was asked for, here row 3.
    void theEventViewPlacesAWindowOfCards_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("value");
        QTest::newRow("1 row") << 1 << 0 << 0;
        QTest::newRow("2 rows, first") << 2 << 0 << 0;
        QTest::newRow("2 rows, second") << 2 << 1 << EventCard;
        QTest::newRow("3 rows, first") << 3 << 0 << 0;
        QTest::newRow("3 rows, middle") << 3 << 1 << EventCard;
        QTest::newRow("3 rows, last") << 3 << 2 << 2 * EventCard;
        QTest::newRow("5 rows") << 5 << 3 << 0;
    }
    void theEventViewPlacesAWindowOfCards()
    {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, value);
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(rows, EventCard));
        AUK_90022 view(window());
        view.setModel(&model, nullptr, true);
        view.listView()->doItemsLayout();
        // Starting half a card off makes an expected value of 0 meaningful where the list can
        // scroll: the view has to move there and cannot pass by staying put. With a single row the
        // range is 0, so this call changes nothing.
        view.listView()->horizontalScrollBar()->setValue(EventCard / 2);
        view.scrollToItem(row);
        QCOMPARE(view.listView()->horizontalScrollBar()->value(), value);
    }

    void theEventViewShowsAWindowOntoALongerList()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(3, EventCard));
        AUK_90022 view(window());
        QCOMPARE(view.size(), QSize(446, 342));
        // The model holds three cards of a list of 40. The total and the current index are
        // supplied from outside, and index 19, counted from 0, reads as 020.
        view.setTotalCount(40);
        view.setFixedCounter(true);
        view.setModel(&model, nullptr, true);
        view.listView()->doItemsLayout();
        view.scrollToItem(1);
        view.setCurrentIndex(19);
        view.updateCounter();
        QCOMPARE(counterText(view), QStringLiteral("020/040"));
        QVERIFY(arrowShown(view, "backButton") && arrowShown(view, "nextButton"));
        QSignalSpy refreshes(&view, &AUK_90022::refreshModel);
        // Position 21 lies within 1 to 40 and is passed on as a request. Unlike AUK_90011, this
        // view does not count -1 from the end, and 41 is past the total, so neither may add a
        // second refresh.
        view.goToPosition(21);
        view.goToPosition(-1);
        view.goToPosition(41);
        QCOMPARE(refreshes.count(), 1);
        QCOMPARE(refreshes.at(0).at(0).toInt(), 21);
    }

    void theEventViewRefreshesItsInformation()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(3, EventCard));
        AUK_90022 view(window());
        QSignalSpy settled(&view, &AUK_90022::itemChangedSettlePeriodExpired);
        view.setModel(&model, nullptr, true);
        view.listView()->doItemsLayout();
        // A card change while stopped does not start the refresh.
        view.listView()->horizontalScrollBar()->setValue(EventCard);
        clock.advance(10000);
        QCOMPARE(settled.count(), 0);
        // Starting the timer reports the centred card at once, before any time passes; the first
        // full period follows after that.
        view.startInformationRefreshTimer();
        QCOMPARE(settled.count(), 1);
        QCOMPARE(settled.at(0).at(0).toModelIndex().row(), 1);
        // With 2000 ms gone, the old period had 1000 ms left. The move restarts it, so nothing is
        // due until 3000 ms after the move. AUK_90011 behaves differently and lets its period run
        // on.
        clock.advance(2000);
        // A card change pushes the next refresh 3000 ms away.
        view.listView()->horizontalScrollBar()->setValue(2 * EventCard);
        clock.advance(2999);
        QCOMPARE(settled.count(), 1);
        clock.advance(1);
        QCOMPARE(settled.count(), 2);
        clock.advance(3000);
        QCOMPARE(settled.count(), 3);
        view.stopInformationRefreshTimer();
        clock.advance(10000);
        QCOMPARE(settled.count(), 3);
    }

    // A screen refills its list each time its points change. Refills that
    // keep coming faster than the refresh period must not hold the refresh
    // back: the centred card shows its point as it was at most one period
    // ago.
    void refillsDoNotHoldTheInformationRefreshBack()
    {
        constexpr int PeriodMs = 3000;
        // Refills come every 2000 ms, faster than the 3000 ms period. If each refill restarted the
        // period, it would never run out while they kept coming.
        constexpr int ChangeMs = PeriodMs * 2 / 3;
        constexpr int StepMs = 100;
        constexpr int ValueRole = Qt::UserRole + 1;
        FakeClock clock;
        QStandardItemModel model;
        int shown = -1;
        AUK_90022 view(window());
        const auto refill = [&](int value) {
            // The view is detached before the model is cleared and filled, and attached again once
            // the new cards and their value are in place, so it does not follow the half-built
            // states in between.
            view.detachModel(&model);
            fillCards(model, cards(3, EventCard));
            // The first card alone carries the value. An index without one reads as 0, so
            // reporting the wrong card soon counts as late.
            model.setData(model.index(0, 0), value, ValueRole);
            view.setModel(&model, nullptr, true);
            view.listView()->doItemsLayout();
        };
        refill(0);
        // The value is read when the signal arrives, as a screen would do it. Since shown starts
        // at -1, the comparison with 0 below proves that starting the timer reported at once.
        connect(&view, &AUK_90022::itemChangedSettlePeriodExpired, &view,
                [&shown](const QModelIndex &index) { shown = index.data(ValueRole).toInt(); });
        view.startInformationRefreshTimer();
        QCOMPARE(shown, 0);
        int latest = 0;
        for (int now = 0; now < 5 * PeriodMs; now += StepMs) {
            // A refill due at this moment happens before the clock moves on, so its age is
            // measured from the true time of the change.
            if (now > 0 && now % ChangeMs == 0)
                refill(++latest);
            clock.advance(StepMs);
            QVERIFY(shown <= latest);
            // Value k came at k * ChangeMs; the first not shown is shown + 1.
            if (shown < latest) {
                // Suppose shown is 0 after refills have begun. Value 1 came at 2000 ms, so at 5000
                // ms it is 3000 ms late, which is still allowed; at 5100 ms the test fails.
                const int late = now + StepMs - (shown + 1) * ChangeMs;
                QVERIFY2(
                    late <= PeriodMs,
                    qPrintable(
                        QStringLiteral("at %1 ms value %2 is %3 ms late").arg(now + StepMs).arg(shown + 1).arg(late)));
            }
        }
    }

    void theEventViewHidesItsCounterAndReportsTaps()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(3, EventCard));
        AUK_90022 view(window());
        view.show();
        QSignalSpy counterTaps(&view, &CardViewIface::counterClicked);
        view.setModel(&model, nullptr, false);
        auto *counter = view.findChild<QLabel *>("counter");
        QVERIFY(counter->isHidden());
        // The event is sent directly to the label, so it arrives even though the label is hidden.
        // The view itself has to withhold the signal.
        QTest::mouseClick(counter, Qt::LeftButton);
        QCOMPARE(counterTaps.count(), 0);
        view.setModel(&model, nullptr, true);
        QTest::mouseClick(counter, Qt::LeftButton);
        QCOMPARE(counterTaps.count(), 1);
        // A tap on the title reaches the view; one on the list does not.
        QSignalSpy taps(&view, &AUK_90022::clicked);
        QTest::mouseClick(view.findChild<QLabel *>("title"), Qt::LeftButton, {}, QPoint(50, 20));
        QCOMPARE(taps.count(), 1);
        QTest::mouseClick(view.listView()->viewport(), Qt::LeftButton, {}, QPoint(50, 50));
        QCOMPARE(taps.count(), 1);
        view.setEnabled(false);
        // The click goes straight to the view and not to a child, so the unchanged count comes
        // from the view being disabled.
        QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(200, 330));
        QCOMPARE(taps.count(), 1);
    }

    void theEventViewArrowsFollowTheScrollBarEnds()
    {
        FakeClock clock;
        QStandardItemModel model;
        fillCards(model, cards(3, EventCard));
        AUK_90022 view(window());
        view.setModel(&model, nullptr, true);
        view.listView()->doItemsLayout();
        QScrollBar *bar = view.listView()->horizontalScrollBar();
        // Moving away from 0 first makes the later return to 0 a real change, which the view can
        // react to.
        bar->setValue(EventCard);
        QVERIFY(arrowShown(view, "backButton") && arrowShown(view, "nextButton"));
        bar->setValue(0);
        QVERIFY(!arrowShown(view, "backButton"));
        QVERIFY(view.findChild<QLabel *>("leftShadow")->isHidden());
        // Rows removed leave the counter until the next move or insertion.
        model.removeRow(2);
        QCOMPARE(counterText(view), QStringLiteral("001/003"));
        // Two rows are left after the removal, and these two insertions make four. The counter
        // catches up with the model's real size and does not add to the stale 3.
        model.appendRow(new QStandardItem);
        model.appendRow(new QStandardItem);
        QCOMPARE(counterText(view), QStringLiteral("001/004"));
        view.detachModel(&model);
        model.appendRow(new QStandardItem);
        QCOMPARE(counterText(view), QStringLiteral("001/004"));
        // Detaching stopped the view from following insertions, so the fifth row went unnoticed.
        // This call makes it count again.
        view.modelSizeChanged();
        QCOMPARE(counterText(view), QStringLiteral("001/005"));
    }

    // The counter's pane stays cached when a card view goes, so the next
    // screen with cards does not read it from disk again.
    void counterPaneOutlivesTheView()
    {
        FakeClock clock;
        // Clearing the cache first makes sure that the pixmap found at the end was loaded by this
        // view and is not left over from an earlier test.
        QPixmapCache::clear();
        {
            // The inner scope destroys the view before the cache is searched.
            AUK_90022 view(window());
        }
        QPixmap cached;
        QVERIFY(QPixmapCache::find(QStringLiteral("80115_log_cntr_pane"), &cached));
        QVERIFY(!cached.isNull());
    }

    // However many cards a list holds, its counter reads whole: past its
    // pane it widens into the room beside the title, keeping its right
    // edge, and past that its font steps down.
    void longCountsReadWhole_data()
    {
        // The current index counts from 0 and is padded to at least three digits, so 0 of 12002
        // reads 001/12002. Larger numbers keep all their digits.
        QTest::addColumn<QString>("view");
        QTest::addColumn<int>("total");
        QTest::addColumn<int>("current");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<bool>("widened");
        QTest::newRow("large font, twelve") << "AUK_90029" << 12 << 11 << "012/012" << false;
        QTest::newRow("large font, first of 12,002") << "AUK_90029" << 12002 << 0 << "001/12002" << true;
        QTest::newRow("large font, last of 12,002") << "AUK_90029" << 12002 << 12001 << "12002/12002" << true;
        QTest::newRow("large font, last of 1,234,567")
            << "AUK_90029" << 1234567 << 1234566 << "1234567/1234567" << true;
        QTest::newRow("cards, last of 65,537") << "AUK_90011" << 65537 << 65536 << "65537/65537" << true;
        QTest::newRow("events, last of 12,002") << "AUK_90022" << 12002 << 12001 << "12002/12002" << true;
    }
    void longCountsReadWhole()
    {
        QFETCH(QString, view);
        QFETCH(int, total);
        QFETCH(int, current);
        QFETCH(QString, counter);
        QFETCH(bool, widened);
        FakeClock clock;
        QStandardItemModel model;
        // Three cards are enough even for a total of 1234567, because a fixed counter takes its
        // numbers from setTotalCount() and setCurrentIndex() and not from the rows.
        fillCards(model, cards(3, WideCard));
        CardDelegate delegate;
        // Declared after the model and the delegate, so the view is deleted while both still
        // exist. Deleting it here also takes it out of any parent's list of children, so it is not
        // deleted twice.
        std::unique_ptr<CardViewIface> cardView;
        if (view == QLatin1String("AUK_90022")) {
            auto *events = new AUK_90022(window());
            cardView.reset(events);
            events->setTotalCount(total);
            events->setFixedCounter(true);
            events->setModel(&model, &delegate, true);
            events->setCurrentIndex(current);
            events->updateCounter();
        } else {
            auto *cardsView = view == QLatin1String("AUK_90029") ? new AUK_90029(window()) : new AUK_90011(window());
            cardView.reset(cardsView);
            cardsView->setModel(&model, &delegate);
            cardsView->setFixedCounter(true);
            cardsView->setTotalCount(total);
            cardsView->setCurrentIndex(current);
            cardsView->updateCounter();
        }
        cardView->show();
        const auto *label = cardView->findChild<QLabel *>("counter");
        QCOMPARE(label->text(), counter);
        VERIFY_TEXTS_FIT(WidgetShot::textProblems(cardView.get()));
        // Up to 100 pixels counts as the normal width. A widened label may grow to the left, but
        // it must stay clear of the title and keep its right edge, which the next two checks
        // cover.
        QCOMPARE(label->width() > 100, widened);
        QVERIFY(label->geometry().left() > cardView->findChild<QLabel *>("title")->geometry().right());
        QCOMPARE(label->geometry().right(), view == QLatin1String("AUK_90022") ? 435 : 615);
    }

    void screenshots()
    {
        FakeClock clock;
        QStandardItemModel wide;
        fillCards(wide, cards(12, WideCard));
        CardDelegate delegate;
        AUK_90011 cardView(window());
        cardView.setTitle(QStringLiteral("Help"));
        cardView.setModel(&wide, &delegate);
        cardView.show();
        cardView.listView()->doItemsLayout();
        // The seventh card is centred so that the image has both arrows and both shadows in it.
        cardView.listView()->horizontalScrollBar()->setValue(6 * WideCard);
        QImage shot = WidgetShot::grab(&cardView);
        QVERIFY(!WidgetShot::isTransparent(shot, QRect(0, 0, 10, 10)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&cardView, QStringLiteral("AUK_90011")));

        QStandardItemModel events;
        fillCards(events, cards(3, EventCard));
        AUK_90022 eventView(window());
        eventView.setTitle(QStringLiteral("Fire"));
        eventView.setTotalCount(40);
        eventView.setFixedCounter(true);
        eventView.setModel(&events, &delegate, true);
        eventView.show();
        eventView.listView()->doItemsLayout();
        eventView.scrollToItem(1);
        // The index is set after scrolling to the middle card, and updateCounter() then brings the
        // text to 020/040 before the image is taken.
        eventView.setCurrentIndex(19);
        eventView.updateCounter();
        shot = WidgetShot::grab(&eventView);
        QVERIFY(!WidgetShot::isTransparent(shot, QRect(0, 0, 10, 10)));
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&eventView, QStringLiteral("AUK_90022")));
    }
};

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class definition; without it the Q_OBJECT parts would not link.
QTEST_MAIN(tst_CardViews)
#include "tst_cardviews.moc"
