// A finger dragging the largest selector list: each move event at 60 a
// second must be handled and the list repainted within one 16 ms frame.
#include "GuiBenchmarkMain.h"
#include "widgets/AUK_90048.h"
#include "widgets/SelectorItemDelegate.h"

#include <QApplication>
#include <QImage>
#include <QListView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

bool s_failed = false;

constexpr int Rows = 10000;
constexpr int RowHeight = 50;
constexpr int ZoneRole = 34;
// A brisk swipe at 60 moves a second: 12 pixels a frame.
constexpr int StepPixels = 12;
// More moves than the drag threshold ever takes.
constexpr int ThresholdMoves = 20;

void fill(QStandardItemModel &model)
{
    for (int row = 0; row < Rows; ++row) {
        auto *item = new QStandardItem(QStringLiteral("Zone %1 on the second floor").arg(row + 1));
        item->setData(row % 254 + 1, ZoneRole);
        item->setData(row % 3 == 0 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        model.appendRow(item);
    }
}

void sendMouse(QWidget *target, QEvent::Type type, const QPoint &at)
{
    QMouseEvent event(type, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

void BM_DragSelectorList(benchmark::State &state)
{
    QStandardItemModel model;
    fill(model);
    AUK_90048 list;
    list.setShortListview(false);
    list.setDelegateHeight(RowHeight);
    list.setDelegateCheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80131_Check_on.png")));
    list.setDelegateUncheckedImage(QPixmap(QStringLiteral("../resources/images/AUK_80130_Check_off.png")));
    list.installSelectorDelegate(&model);
    static_cast<SelectorItemDelegate *>(list.listView()->itemDelegate())->setCounterDataRole(ZoneRole);
    list.show();
    list.listView()->doItemsLayout();
    QWidget *viewport = list.listView()->viewport();
    const QScrollBar *bar = list.listView()->verticalScrollBar();
    // Each frame is painted into an image of the viewport's size: a window
    // the offscreen platform never exposes would paint nothing on repaint().
    QImage frame(viewport->size(), QImage::Format_ARGB32_Premultiplied);

    // The finger sweeps up the list, and back down when it reaches an end.
    int travelled = 0;
    int y = 300;
    int step = -StepPixels;
    sendMouse(viewport, QEvent::MouseButtonPress, QPoint(40, y));
    // Past the drag threshold first, so that every measured move scrolls.
    for (int move = 0; move < ThresholdMoves && bar->value() == 0; ++move) {
        y += step;
        sendMouse(viewport, QEvent::MouseMove, QPoint(40, y));
    }
    for (auto _ : state) {
        if ((step < 0 && bar->value() >= bar->maximum() - RowHeight) || (step > 0 && bar->value() <= RowHeight))
            step = -step;
        y += step;
        const int before = bar->value();
        sendMouse(viewport, QEvent::MouseMove, QPoint(40, y));
        travelled += qAbs(bar->value() - before);
        viewport->render(&frame);
    }
    sendMouse(viewport, QEvent::MouseButtonRelease, QPoint(40, y));
    if (travelled == 0) {
        // A drag that never scrolls measures nothing; say so, and fail.
        state.SkipWithError("the drag never scrolled the list");
        s_failed = true;
    }
    state.counters["rows"] = Rows;
    state.counters["px_per_move"] = benchmark::Counter(travelled, benchmark::Counter::kAvgIterations);
    state.counters["budget_ms"] = 16;
}
BENCHMARK(BM_DragSelectorList)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    const int status = runGuiBenchmarks(argc, argv);
    return s_failed ? 1 : status;
}
