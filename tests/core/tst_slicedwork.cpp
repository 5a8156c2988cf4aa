#include "core/SlicedWork.h"

#include <QCoreApplication>
#include <QStringList>
#include <QtTest>

#include <memory>

// Work done a slice a turn of the event loop: what was posted before a
// slice goes before the next one, the slices end when the work says so or
// when the work goes, and asking again before a slice has run runs it once.
class tst_SlicedWork final : public QObject
{
    Q_OBJECT

private slots:
    void postedEventsGoBetweenSlices();
    void endsWhenTheSliceSaysSo();
    void startedTwiceRunsOnce();
    void goneWorkRunsNoMore();
};

// Each slice posts a call, as a packet from another thread would come: the
// call runs before the next slice.
void tst_SlicedWork::postedEventsGoBetweenSlices()
{
    QStringList order;
    int slices = 0;
    SlicedWork work(
        [&] {
            order << QStringLiteral("slice %1").arg(++slices);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&order, slices] { order << QStringLiteral("posted %1").arg(slices); },
                Qt::QueuedConnection);
            return slices < 3;
        },
        nullptr);
    work.start();
    QVERIFY(order.isEmpty());
    QTRY_COMPARE(slices, 3);
    QTRY_COMPARE(order.size(), 6);
    QCOMPARE(order, (QStringList{QStringLiteral("slice 1"), QStringLiteral("posted 1"), QStringLiteral("slice 2"),
                                 QStringLiteral("posted 2"), QStringLiteral("slice 3"), QStringLiteral("posted 3")}));
}

void tst_SlicedWork::endsWhenTheSliceSaysSo()
{
    int slices = 0;
    SlicedWork work([&] { return ++slices < 2; }, nullptr);
    work.start();
    QTRY_COMPARE(slices, 2);
    QVERIFY(!work.isPending());
    QCoreApplication::processEvents();
    QCOMPARE(slices, 2);
}

void tst_SlicedWork::startedTwiceRunsOnce()
{
    int slices = 0;
    SlicedWork work(
        [&] {
            ++slices;
            return false;
        },
        nullptr);
    work.start();
    work.start();
    QVERIFY(work.isPending());
    QTRY_COMPARE(slices, 1);
    QCoreApplication::processEvents();
    QCOMPARE(slices, 1);
}

// The work's owner goes between two slices (a call posted by the second
// deletes it): no slice runs after that.
void tst_SlicedWork::goneWorkRunsNoMore()
{
    int slices = 0;
    std::unique_ptr<SlicedWork> work;
    bool gone = false;
    work = std::make_unique<SlicedWork>(
        [&] {
            if (++slices == 2) {
                QMetaObject::invokeMethod(
                    QCoreApplication::instance(),
                    [&] {
                        work.reset();
                        gone = true;
                    },
                    Qt::QueuedConnection);
            }
            return true;
        },
        nullptr);
    work->start();
    QTRY_VERIFY(gone);
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(slices, 2);
}

QTEST_GUILESS_MAIN(tst_SlicedWork)
#include "tst_slicedwork.moc"
