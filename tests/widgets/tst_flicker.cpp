/*
 * Plays mouse gestures on a list view with a Flicker attached and checks scrolling, clicks, row
 * marks and signals. Rig builds the model, the view and the Flicker and sends the events straight
 * to the viewport. Time does not pass by itself; there are three clocks to move: Rig::time, from
 * which the speed of a drag is taken, FakeClock for the delayed click, and AnimationClock for the
 * scroll animations. A typical test presses, sets the time, moves, releases, and then advances the
 * clock whose effect it wants to see.
 */
#include "AnimationClock.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "WidgetTest.h"
#include "widgets/Flicker.h"

#include <QListView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// The exact length of a scroll, not an upper bound: aReleasedCardSnapsToTheCentre finds no report
// after 680 ms and the result after 700.
constexpr int AnimationMs = 700;

// Writes only through an index of its own, as the point list models do:
// any other index is warned about.
class CheckingModel final : public QStandardItemModel
{
public:
    bool setData(const QModelIndex &index, const QVariant &value, int role) override
    {
        // checkIndex warns about an index of another model or one out of range; the option makes
        // an invalid index count as wrong too. aTouchOutsideTheRowsMarksNothing catches these
        // warnings.
        if (!checkIndex(index, CheckIndexOption::IndexIsValid))
            return false;
        return QStandardItemModel::setData(index, value, role);
    }
};

// A list of items under a Flicker: horizontal cards as wide as the viewport
// (5 cards of 300 px, scroll range 0 to 1200) or vertical rows of 20 px in
// a 200 px viewport (30 rows, scroll range 0 to 400).
struct Rig
{
    // Negative rows choose the default for the orientation; 0 is a real count and gives an empty
    // list.
    explicit Rig(int orientation, int rows = -1)
    {
        const bool horizontal = orientation == Flicker::Horizontal;
        if (rows < 0)
            rows = horizontal ? 5 : 30;
        fill(rows, horizontal);
        // Without a frame and without visible scroll bars the viewport has exactly the fixed size
        // set below, on which the scroll ranges rest. The hidden bars still keep their range and
        // value.
        view.setFrameShape(QFrame::NoFrame);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setFlow(horizontal ? QListView::LeftToRight : QListView::TopToBottom);
        view.setWrapping(false);
        // Scrolling per pixel makes a bar value a distance in pixels, so it can be compared with
        // the distance of a drag.
        view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
        view.setFixedSize(horizontal ? QSize(300, 100) : QSize(200, 200));
        view.setModel(&model);
        view.show();
        // A list view postpones its layout. Doing it now gives the scroll bar its range before a
        // test reads or sets it.
        view.doItemsLayout();
        flicker.attachTo(&view);
        flicker.setOrientation(orientation);
        // The function reads the member through this, so a test changes the time by assigning to
        // it. A Rig must therefore not be copied or moved.
        flicker.setClock([this] { return time; });
    }

    void fill(int rows, bool horizontal)
    {
        // Removes all rows, so indexes taken earlier no longer belong to an item. One test calls
        // this in the middle of a press for that reason.
        model.clear();
        for (int row = 0; row < rows; ++row) {
            auto *item = new QStandardItem(QString::number(row));
            item->setSizeHint(horizontal ? QSize(300, 80) : QSize(200, 20));
            model.appendRow(item);
        }
    }

    QScrollBar *barFor()
    {
        // The bar along which the cards or rows run; the other one has nothing to scroll.
        return view.flow() == QListView::LeftToRight ? view.horizontalScrollBar() : view.verticalScrollBar();
    }

    void mouse(QEvent::Type type, const QPoint &at)
    {
        // Follows Qt's convention: a move names no button but reports the left one as held, and a
        // release names the left button but reports none as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, button, buttons, Qt::NoModifier);
        // sendEvent returns after the event was handled, so results can be checked on the next
        // line. Positions are relative to the viewport.
        QCoreApplication::sendEvent(view.viewport(), &event);
    }
    void press(const QPoint &at) { mouse(QEvent::MouseButtonPress, at); }
    void move(const QPoint &at) { mouse(QEvent::MouseMove, at); }
    void release(const QPoint &at) { mouse(QEvent::MouseButtonRelease, at); }

    // The order matters: the clocks exist before the objects that use them and are destroyed after
    // them, and the Flicker goes before its view and the view before its model.
    FakeClock clock;
    AnimationClock animations;
    CheckingModel model;
    QListView view;
    Flicker flicker;
    // Milliseconds; a gesture that leaves it unchanged takes no time at all.
    qint64 time = 0;
};

} // namespace

class tst_Flicker : public WidgetTest
{
    Q_OBJECT

private slots:
    void aTapClicksOnce100msLaterAtThePress()
    {
        Rig rig(Flicker::Vertical);
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        // Rows are 20 pixels high, so y 45 falls in row 2.
        rig.press(QPoint(50, 45));
        // UserRole marks the row as pressed: true from the press, false from the release.
        QCOMPARE(rig.model.index(2, 0).data(Qt::UserRole), QVariant(true));
        rig.release(QPoint(50, 45));
        QCOMPARE(rig.model.index(2, 0).data(Qt::UserRole), QVariant(false));
        // One millisecond before the delay is over nothing has been clicked, which fixes the delay
        // at exactly 100 ms.
        rig.clock.advance(99);
        QCOMPARE(clicks.count(), 0);
        rig.clock.advance(1);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toModelIndex().row(), 2);
        // The click is posted once and does not repeat.
        rig.clock.advance(1000);
        QCOMPARE(clicks.count(), 1);
    }

    void aSecondPressCancelsThePendingClick()
    {
        Rig rig(Flicker::Vertical);
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        rig.press(QPoint(50, 45));
        rig.release(QPoint(50, 45));
        rig.clock.advance(50);
        // The press comes 50 ms after the release, while the first click is still pending. y 105
        // lies in row 5.
        rig.press(QPoint(50, 105));
        // Long past the moment when the first click was due, with the second press still held.
        rig.clock.advance(200);
        QCOMPARE(clicks.count(), 0);
        rig.release(QPoint(50, 105));
        rig.clock.advance(100);
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.at(0).at(0).toModelIndex().row(), 5);
    }

    void aPressWhoseReleaseWasLostIsUnmarkedByTheNext()
    {
        Rig rig(Flicker::Vertical);
        rig.press(QPoint(50, 45));
        rig.press(QPoint(50, 105));
        // The second press clears the mark left on row 2 and gives it a white background. Row 5
        // has no background yet, so white is written when a mark is removed and not when it is
        // set.
        QCOMPARE(rig.model.index(2, 0).data(Qt::BackgroundRole).value<QBrush>(), QBrush(QColor(255, 255, 255)));
        QCOMPARE(rig.model.index(5, 0).data(Qt::UserRole), QVariant(true));
        QVERIFY(!rig.model.index(5, 0).data(Qt::BackgroundRole).isValid());
    }

    void dragStartsAt35Pixels_data()
    {
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("distance");
        QTest::addColumn<int>("value");
        QTest::newRow("vertical 34") << int(Flicker::Vertical) << 34 << 0;
        // When the threshold is reached the list moves by the whole 35 pixels, not by what exceeds
        // 34.
        QTest::newRow("vertical 35") << int(Flicker::Vertical) << 35 << 35;
        QTest::newRow("horizontal 34") << int(Flicker::Horizontal) << 34 << 0;
        QTest::newRow("horizontal 35") << int(Flicker::Horizontal) << 35 << 35;
    }
    void dragStartsAt35Pixels()
    {
        QFETCH(int, orientation);
        QFETCH(int, distance);
        QFETCH(int, value);
        Rig rig(orientation);
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        const QPoint start(150, 90);
        const QPoint along = orientation == Flicker::Horizontal ? QPoint(distance, 0) : QPoint(0, distance);
        rig.press(start);
        // The pointer moves towards smaller coordinates, which scrolls the list forward to higher
        // values.
        rig.move(start - along);
        QCOMPARE(rig.barFor()->value(), value);
        // Movement across the axis never drags.
        rig.move(start - along + (orientation == Flicker::Horizontal ? QPoint(0, 80) : QPoint(80, 0)));
        // Released where the first move ended, so the sideways move does not add to the distance.
        rig.release(start - along);
        rig.clock.advance(100);
        // A drag is no tap; a move below the threshold still is.
        QCOMPARE(clicks.count(), value == 0 ? 1 : 0);
    }

    void aSlowDragStallsUntil35PixelsFromTheLastStep()
    {
        // While dragging, positions are averaged over the last five moves, and the list follows
        // once the average is 35 pixels from the last step. The press at 190 is not part of the
        // average: the first move to 150 counts in full and gives 40.
        Rig rig(Flicker::Vertical);
        rig.press(QPoint(50, 190));
        rig.move(QPoint(50, 150)); // drag step: value 40, anchor 150
        QCOMPARE(rig.barFor()->value(), 40);
        // Averaged with 150, 140 gives 145: 5 pixels, the drag stalls.
        rig.move(QPoint(50, 140));
        QCOMPARE(rig.barFor()->value(), 40);
        // Averages of 140 and 135: below 35 from the anchor, still stalled.
        rig.move(QPoint(50, 130));
        rig.move(QPoint(50, 120));
        QCOMPARE(rig.barFor()->value(), 40);
        // (150 + 140 + 130 + 120 + 60) / 5 = 120: 30 pixels, still stalled.
        rig.move(QPoint(50, 60));
        QCOMPARE(rig.barFor()->value(), 40);
        // (140 + 130 + 120 + 60 + 40) / 5 = 98: 52 pixels, the drag resumes.
        rig.move(QPoint(50, 40));
        // The sixth move pushes 150 out of the five averaged positions. The list then takes the
        // whole 52 pixels at once: 40 + 52 = 92.
        QCOMPARE(rig.barFor()->value(), 92);
    }

    void aVerticalDragCoastsOnHalfItsSpeed()
    {
        Rig rig(Flicker::Vertical);
        rig.press(QPoint(50, 150));
        rig.time = 1000;
        rig.move(QPoint(50, 110)); // 40 px in 1000 ms
        rig.time = 1100;
        rig.move(QPoint(50, 50)); // average 80: 30 px in 100 ms, 300 px/s
        // The first step gave 40 and the averaged second one adds 30. Only that last step sets the
        // speed; 40 pixels in the first second would be far slower.
        QCOMPARE(rig.barFor()->value(), 70);
        // Created after the drag, so reports made during the moves are not counted.
        QSignalSpy atEnd(&rig.flicker, &Flicker::scrollBarAtEnd);
        rig.release(QPoint(50, 50));
        rig.animations.advance(AnimationMs);
        // Half of 300 px/s is a further 150 pixels, which ends at 220, well short of 400; so the
        // last report says that the end is not reached.
        QCOMPARE(rig.barFor()->value(), 70 + 300 / 2);
        QCOMPARE(atEnd.count(), 2); // at the release and at the end of the coast
        QCOMPARE(atEnd.last().at(0).toBool(), false);
    }

    void aReleasedCardSnapsToTheCentre_data()
    {
        QTest::addColumn<int>("startValue");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("moveX");
        QTest::addColumn<qint64>("moveTime");
        QTest::addColumn<int>("endValue");
        QTest::addColumn<int>("fromRow");
        QTest::addColumn<int>("toRow");
        QTest::addColumn<int>("direction");
        // Speed 1000 px/s from card 0 carries the centre to card 3.
        QTest::newRow("flick forward") << 0 << 200 << 100 << qint64(100) << 900 << 0 << 3 << 1;
        // A slow drag snaps back to the card under the centre.
        QTest::newRow("slow drag") << 0 << 200 << 100 << qint64(100000) << 0 << 0 << 0 << 1;
        // The drag takes 300 back to 200 and the speed would carry it below 0, so it stops at card
        // 0. The row below does the same at the other end, from card 3 to 1200.
        QTest::newRow("before the first") << 300 << 50 << 150 << qint64(100) << 0 << 1 << 0 << -1;
        QTest::newRow("past the last") << 900 << 200 << 100 << qint64(100) << 1200 << 3 << 4 << 1;
    }
    void aReleasedCardSnapsToTheCentre()
    {
        QFETCH(int, startValue);
        QFETCH(int, pressX);
        QFETCH(int, moveX);
        QFETCH(qint64, moveTime);
        QFETCH(int, endValue);
        QFETCH(int, fromRow);
        QFETCH(int, toRow);
        QFETCH(int, direction);
        Rig rig(Flicker::Horizontal);
        QCOMPARE(rig.barFor()->maximum(), 1200);
        // Set before the spies and the press, so the card under the centre at this value is the
        // one the gesture starts from: 300 is card 1, 900 is card 3.
        rig.barFor()->setValue(startValue);
        QSignalSpy between(&rig.flicker, &Flicker::scrolledBetween);
        QSignalSpy moving(&rig.flicker, &Flicker::flickerIsMoving);
        QSignalSpy swiped(&rig.flicker, &Flicker::swiped);
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        rig.press(QPoint(pressX, 40));
        // The press happens at time 0, so this is the length of the drag: 100 pixels in 100 ms are
        // 1000 px/s, in 100000 ms just 1 px/s.
        rig.time = moveTime;
        rig.move(QPoint(moveX, 40));
        rig.release(QPoint(moveX, 40));
        QCOMPARE(moving.count(), 1);
        QCOMPARE(swiped.count(), 1);
        // 1 for a drag to the left, towards later cards, and -1 for one to the right. The slow
        // drag reports 1 as well, although it ends on the card it began with.
        QCOMPARE(swiped.first().first().toInt(), direction);
        rig.animations.advance(AnimationMs - 20);
        QCOMPARE(between.count(), 0);
        rig.animations.advance(20);
        QCOMPARE(rig.barFor()->value(), endValue);
        // A snap back to the same card is no change and is not reported.
        QCOMPARE(between.count(), fromRow == toRow ? 0 : 1);
        if (fromRow != toRow)
            QCOMPARE(between.at(0), QVariantList({fromRow, toRow}));
        rig.clock.advance(100);
        // The click delay runs on the other clock, so it is advanced separately to show that a
        // drag leaves no click behind.
        QCOMPARE(clicks.count(), 0);
    }

    void aTappedCardSnapsAndClicks()
    {
        Rig rig(Flicker::Horizontal);
        rig.barFor()->setValue(420); // card 1 off centre
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        QSignalSpy swiped(&rig.flicker, &Flicker::swiped);
        rig.press(QPoint(100, 40));
        rig.release(QPoint(100, 40));
        // The pointer has not moved, so this is no swipe, yet the release still brings the card
        // back into place.
        QCOMPARE(swiped.count(), 0);
        rig.animations.advance(AnimationMs);
        // The centre of the view is at 420 + 150 = 570, within card 1, which begins at 300.
        QCOMPARE(rig.barFor()->value(), 300);
        rig.clock.advance(100);
        QCOMPARE(clicks.count(), 1);
    }

    void arrowsWrapByTheLastDragDirection_data()
    {
        QTest::addColumn<int>("startValue");
        QTest::addColumn<bool>("dragBack");
        QTest::addColumn<bool>("next");
        QTest::addColumn<int>("endValue");
        QTest::addColumn<int>("toRow");
        QTest::newRow("next") << 300 << false << true << 600 << 2;
        QTest::newRow("previous") << 300 << false << false << 0 << 0;
        // Without a drag before it, the first card leads back to the last.
        QTest::newRow("previous on the first wraps to the last") << 0 << false << false << 1200 << 4;
        // Going on from the last card to the first is tried here after a drag to the right, which
        // makes backward the last direction.
        QTest::newRow("next on the last after a backward drag wraps to the first") << 1200 << true << true << 0 << 0;
    }
    void arrowsWrapByTheLastDragDirection()
    {
        QFETCH(int, startValue);
        QFETCH(bool, dragBack);
        QFETCH(bool, next);
        QFETCH(int, endValue);
        QFETCH(int, toRow);
        Rig rig(Flicker::Horizontal);
        rig.barFor()->setValue(startValue);
        if (dragBack) {
            // Slowly enough to snap back to the card it started on.
            rig.press(QPoint(50, 40));
            // At 1 px/s the card does not coast: from 1200 the list goes back to 1100, whose
            // centre 1250 is still in card 4, and returns to 1200.
            rig.time = 100000;
            rig.move(QPoint(150, 40));
            rig.release(QPoint(150, 40));
            rig.animations.advance(AnimationMs);
            QCOMPARE(rig.barFor()->value(), startValue);
        }
        // Placed after the drag, so the single report expected below comes from the arrow.
        QSignalSpy between(&rig.flicker, &Flicker::scrolledBetween);
        next ? rig.flicker.scrollNext() : rig.flicker.scrollPrev();
        rig.animations.advance(AnimationMs);
        QCOMPARE(rig.barFor()->value(), endValue);
        QCOMPARE(between.count(), 1);
        QCOMPARE(between.at(0).at(1).toInt(), toRow);
    }

    void verticalArrowsStepAPageLessTheOffset()
    {
        Rig rig(Flicker::Vertical);
        rig.flicker.setPageOffset(20);
        rig.flicker.scrollNext();
        rig.animations.advance(AnimationMs);
        // The viewport is 200 pixels high, and the offset of 20 leaves a step of 180. The same
        // step back from 400 gives 220.
        QCOMPARE(rig.barFor()->value(), 180);
        rig.flicker.scrollDownToEnd();
        rig.animations.advance(AnimationMs);
        QCOMPARE(rig.barFor()->value(), 400);
        rig.flicker.scrollPrev();
        rig.animations.advance(AnimationMs);
        QCOMPARE(rig.barFor()->value(), 220);
        rig.flicker.scrollUpToEnd();
        rig.animations.advance(AnimationMs);
        QCOMPARE(rig.barFor()->value(), 0);
    }

    void nothingStartsWhileAnAnimationRuns()
    {
        Rig rig(Flicker::Horizontal);
        QSignalSpy between(&rig.flicker, &Flicker::scrolledBetween);
        rig.flicker.scrollNext();
        // 100 of the 700 ms have passed, so the first scroll is still running when the next calls
        // arrive.
        rig.animations.advance(100);
        rig.flicker.scrollNext();
        rig.flicker.scrollToValue(1200);
        // Only the row that the running scroll reports changes.
        rig.flicker.animateTo(rig.model.index(3, 0));
        rig.animations.advance(AnimationMs);
        QCOMPARE(rig.barFor()->value(), 300);
        QCOMPARE(between.count(), 1);
        // The scroll still ends at 300, card 1, but the report names row 3, the one passed to
        // animateTo.
        QCOMPARE(between.at(0), QVariantList({0, 3}));
    }

    void endsAreReportedOnlyForARange()
    {
        {
            // Three rows need 60 of the 200 pixels, so there is nothing to scroll. The enclosing
            // block destroys this rig and its clocks before the second rig creates its own.
            Rig fits(Flicker::Vertical, 3);
            QCOMPARE(fits.barFor()->maximum(), 0);
            QSignalSpy fitStart(&fits.flicker, &Flicker::scrollBarAtStart);
            QSignalSpy fitEnd(&fits.flicker, &Flicker::scrollBarAtEnd);
            fits.flicker.checkScrollBarRange();
            fits.flicker.modelChanged();
            fits.press(QPoint(50, 10));
            fits.release(QPoint(50, 10));
            QCOMPARE(fitStart.count() + fitEnd.count(), 0);
        }

        Rig scrolls(Flicker::Vertical);
        QSignalSpy atStart(&scrolls.flicker, &Flicker::scrollBarAtStart);
        QSignalSpy atEnd(&scrolls.flicker, &Flicker::scrollBarAtEnd);
        scrolls.flicker.checkScrollBarRange();
        scrolls.barFor()->setValue(400);
        scrolls.flicker.checkScrollBarRange();
        // Each check reports both ends, one true and one false here. Setting the bar's value
        // directly adds no report, so two checks give two.
        QCOMPARE(atStart.count(), 2);
        QCOMPARE(atStart.at(0).at(0).toBool(), true);
        QCOMPARE(atStart.at(1).at(0).toBool(), false);
        QCOMPARE(atEnd.at(0).at(0).toBool(), false);
        QCOMPARE(atEnd.at(1).at(0).toBool(), true);
    }

    void splitTouchAreaDragsLeftAndClicksRight()
    {
        Rig rig(Flicker::Vertical);
        rig.flicker.setSplitTouchArea(true);
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        // Right half: no scroll, but a click.
        rig.press(QPoint(150, 150));
        // The view is 200 pixels wide, so x 150 lies in the right half. The move of 50 pixels
        // exceeds the drag threshold but counts as a tap there.
        rig.move(QPoint(150, 100));
        QCOMPARE(rig.barFor()->value(), 0);
        rig.release(QPoint(150, 100));
        rig.clock.advance(100);
        QCOMPARE(clicks.count(), 1);
        // Left half: a drag scrolls, a tap never clicks.
        rig.press(QPoint(50, 150));
        rig.move(QPoint(50, 100));
        QCOMPARE(rig.barFor()->value(), 50);
        rig.release(QPoint(50, 100));
        rig.press(QPoint(50, 50));
        rig.release(QPoint(50, 50));
        rig.clock.advance(100);
        // Still the one click from the right half.
        QCOMPARE(clicks.count(), 1);
    }

    void aModelRefilledDuringAPressIsNotWrittenThroughAStaleIndex()
    {
        Rig rig(Flicker::Vertical);
        rig.press(QPoint(50, 45));
        // Replaces all rows while row 2 is marked as pressed, so the index remembered from the
        // press is out of date when the release comes.
        rig.fill(30, false);
        rig.release(QPoint(50, 45));
        // Row 2 is now a new item. A release that wrote to it would leave false here, whereas an
        // untouched item has no value at all.
        QVERIFY(!rig.model.index(2, 0).data(Qt::UserRole).isValid());
    }

    void aTouchOutsideTheRowsMarksNothing_data()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("empty list") << 0;
        // Three rows end at y 60, far above the tap at y 150.
        QTest::newRow("below the last row") << 3;
    }

    void aTouchOutsideTheRowsMarksNothing()
    {
        QFETCH(int, rows);
        Rig rig(Flicker::Vertical, rows);
        QSignalSpy clicks(&rig.view, &QListView::clicked);
        // Has to exist before the tap, because the model warns at the moment it is written through
        // an invalid index.
        const MessageCapture messages;
        QTest::mouseClick(rig.view.viewport(), Qt::LeftButton, {}, QPoint(50, 150));
        rig.clock.advance(100);
        QVERIFY2(messages.warnings().isEmpty(), qPrintable(messages.warnings().join('\n')));
        QCOMPARE(clicks.count(), 0);
        // Not even false may have been written; with an empty list there is nothing to look at.
        for (int row = 0; row < rows; ++row)
            QVERIFY(!rig.model.index(row, 0).data(Qt::UserRole).isValid());
    }

    void aFlickerThatOutlivesItsViewDoesNothing()
    {
        // Built by hand and not with Rig, because here the view has to be destroyed before the
        // Flicker, which Rig's member order rules out.
        FakeClock clock;
        AnimationClock animations;
        Flicker flicker;
        QStandardItemModel model(3, 1);
        auto view = std::make_unique<QListView>();
        view->setModel(&model);
        view->show();
        flicker.attachTo(view.get());
        // A tap whose view goes before the click is posted.
        QTest::mousePress(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
        // The view goes while the click is still pending, and the clock then passes the moment at
        // which it was due.
        view.reset();
        clock.advance(100);
        QSignalSpy ends(&flicker, &Flicker::scrollBarAtEnd);
        flicker.scrollNext();
        flicker.scrollPrev();
        flicker.scrollDownToEnd();
        flicker.scrollUpToEnd();
        flicker.modelChanged();
        // The model outlives the view, so the index is valid and the missing view is the one thing
        // that stops the scroll.
        flicker.animateTo(model.index(1, 0));
        animations.advance(AnimationMs);
        QCOMPARE(ends.count(), 0);
    }
};

QTEST_MAIN(tst_Flicker)
#include "tst_flicker.moc"
