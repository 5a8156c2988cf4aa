#include "FakeClock.h"
#include "MessageCapture.h"
#include "ShownBoxesLine.h"
#include "WidgetTest.h"
#include "core/SC_LogBudget.h"
#include "widgets/ShownTextLog.h"

#include <QLabel>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

const QString What = QStringLiteral("Test pane: value");
const QString Boxes = QStringLiteral("Test pane: boxes");

// The lines the log has of the watched label (a count names them inside).
QStringList shownLines(const MessageCapture &capture, const QString &what = What)
{
    return capture.messages().filter(QRegularExpression(
        QLatin1Char('^') + QRegularExpression::escape(what + QStringLiteral(" shown at monotonic "))));
}

QStringList textsOf(const QStringList &lines)
{
    QStringList texts;
    for (const QString &line : lines)
        texts << line.section(QStringLiteral(" us: "), 1);
    return texts;
}

// The time a line says its texts were drawn.
qint64 stampOf(const QString &line)
{
    return line.section(QStringLiteral(" monotonic "), 1).section(QLatin1Char(' '), 0, 0).toLongLong();
}

const QStringList BoxNames = {QStringLiteral("first"), QStringLiteral("last"), QStringLiteral("count")};

class PaintCountingLabel final : public QLabel
{
public:
    using QLabel::QLabel;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        ++paints;
        QLabel::paintEvent(event);
    }
};

// Three labels drawn together, logged on one line.
struct ThreeBoxes
{
    explicit ThreeBoxes(QWidget *parent)
        : frame(std::make_unique<QWidget>(parent))
    {
        frame->resize(600, 100);
        for (int i = 0; i < 3; ++i) {
            labels[i] = new PaintCountingLabel(frame.get());
            labels[i]->setGeometry(i * 200, 0, 200, 100);
        }
        new ShownTextLog(Boxes, {{BoxNames[0], labels[0]}, {BoxNames[1], labels[1]}, {BoxNames[2], labels[2]}},
                         frame.get());
        frame->show();
    }

    void setTexts(const QStringList &texts)
    {
        for (int i = 0; i < 3; ++i)
            labels[i]->setText(texts.at(i));
    }

    std::unique_ptr<QWidget> frame;
    PaintCountingLabel *labels[3] = {};
};

using Steps = QVector<QStringList>;

} // namespace

Q_DECLARE_METATYPE(Steps)

// What a label painted, and when, reaches the log: once for each text it
// shows, only once it is drawn, and never for an empty lone label; boxes
// drawn together from their first drawing on, empty ones too.
class tst_ShownTextLog : public WidgetTest
{
    Q_OBJECT

private:
    FakeClock m_clock;

private slots:
    void paintedTextsAreLogged_data();
    void paintedTextsAreLogged();
    void stampFollowsThePainting();
    void hiddenLabelLogsNothing();
    void boxesAreLoggedOncePerChange_data();
    void boxesAreLoggedOncePerChange();
    void firstDrawingOfEmptyBoxesIsLogged();
    void boxesWaitForTheLastChangedBoxDrawn();
    void labelWatchedByTwoLogsIsInBoth();
    void floodIsCounted_data();
    void floodIsCounted();
};

void tst_ShownTextLog::paintedTextsAreLogged_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("logged");

    QTest::newRow("empty") << QStringList{QString()} << QStringList{};
    QTest::newRow("three lines") << QStringList{QStringLiteral("01/001\nKitchen\nSmoke 1")}
                                 << QStringList{QStringLiteral("01/001 | Kitchen | Smoke 1")};
    QTest::newRow("painted again") << QStringList{QStringLiteral("A"), QStringLiteral("A")}
                                   << QStringList{QStringLiteral("A")};
    QTest::newRow("changed") << QStringList{QStringLiteral("A"), QStringLiteral("B"), QString(), QStringLiteral("B")}
                             << QStringList{QStringLiteral("A"), QStringLiteral("B")};
}

void tst_ShownTextLog::paintedTextsAreLogged()
{
    QFETCH(QStringList, texts);
    QFETCH(QStringList, logged);

    QLabel label(window());
    label.resize(300, 100);
    new ShownTextLog(&label, What);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    MessageCapture capture;
    for (const QString &text : texts) {
        label.setText(text);
        label.repaint();
    }
    QStringList shown;
    for (const QString &line : shownLines(capture))
        shown << line.section(QStringLiteral(" us: "), 1);
    QCOMPARE(shown, logged);
}

void tst_ShownTextLog::stampFollowsThePainting()
{
    QLabel label(window());
    label.resize(300, 100);
    new ShownTextLog(&label, What);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    MessageCapture capture;
    label.setText(QStringLiteral("Fire"));
    const qint64 before = ShownTextLog::monotonicMicroseconds();
    label.repaint();
    const qint64 after = ShownTextLog::monotonicMicroseconds();

    const QStringList lines = shownLines(capture);
    QCOMPARE(lines.size(), 1);
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("^Test pane: value shown at monotonic (\\d+) us: Fire$"))
            .match(lines.first());
    QVERIFY2(match.hasMatch(), qPrintable(lines.first()));
    const qint64 stamp = match.captured(1).toLongLong();
    QVERIFY2(stamp >= before && stamp <= after,
             qPrintable(QStringLiteral("%1 not within %2 .. %3").arg(stamp).arg(before).arg(after)));
}

void tst_ShownTextLog::hiddenLabelLogsNothing()
{
    QLabel label(window());
    new ShownTextLog(&label, What);
    MessageCapture capture;
    label.setText(QStringLiteral("Fire"));
    label.hide();
    label.repaint();
    QCoreApplication::processEvents();
    QVERIFY(shownLines(capture).isEmpty());
    // Drawn once shown.
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    label.repaint();
    QCOMPARE(shownLines(capture).size(), 1);
}

void tst_ShownTextLog::boxesAreLoggedOncePerChange_data()
{
    QTest::addColumn<Steps>("steps");
    // The texts logged after each step; an empty list for no line.
    QTest::addColumn<Steps>("logged");

    QTest::newRow("one fire") << Steps{{"01/001\nKitchen\nSmoke 1", "", "1 fire"}}
                              << Steps{{"01/001 | Kitchen | Smoke 1", "", "1 fire"}};
    QTest::newRow("painted again") << Steps{{"A", "B", "2 fires"}, {"A", "B", "2 fires"}}
                                   << Steps{{"A", "B", "2 fires"}, {}};
    QTest::newRow("each box changes")
        << Steps{{"A", "B", "2 fires"}, {"A", "C", "2 fires"}, {"A", "C", "3 fires"}, {"D", "C", "3 fires"}}
        << Steps{{"A", "B", "2 fires"}, {"A", "C", "2 fires"}, {"A", "C", "3 fires"}, {"D", "C", "3 fires"}};
    QTest::newRow("still empty") << Steps{{"", "", ""}} << Steps{{}};
    QTest::newRow("emptied and shown again")
        << Steps{{"A", "", ""}, {"", "", ""}, {"A", "", ""}} << Steps{{"A", "", ""}, {"", "", ""}, {"A", "", ""}};
    QTest::newRow("quotes and backslashes")
        << Steps{{"Say \"fire\"", "C:\\\" last=\"x", "\\"}} << Steps{{"Say \"fire\"", "C:\\\" last=\"x", "\\"}};
}

// A test reads the three boxes back from the line: one line for each change
// of any of them, with all three texts, and none when nothing changed.
void tst_ShownTextLog::boxesAreLoggedOncePerChange()
{
    QFETCH(Steps, steps);
    QFETCH(Steps, logged);

    ThreeBoxes boxes(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    // The steps start from empty boxes already drawn.
    boxes.frame->repaint();
    MessageCapture capture;
    for (int step = 0; step < steps.size(); ++step) {
        capture.clear();
        boxes.setTexts(steps.at(step));
        boxes.frame->repaint();
        const QStringList lines = shownLines(capture, Boxes);
        if (logged.at(step).isEmpty()) {
            QVERIFY2(lines.isEmpty(), qPrintable(lines.join(QLatin1Char('\n'))));
            continue;
        }
        QCOMPARE(lines.size(), 1);
        QCOMPARE(shownBoxes(lines.first(), Boxes, BoxNames), logged.at(step));
    }
}

// A new screen with no fire to name replaces what the one before it named:
// its boxes' first drawing is logged, empty as they are, and once.
void tst_ShownTextLog::firstDrawingOfEmptyBoxesIsLogged()
{
    MessageCapture capture;
    ThreeBoxes boxes(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    boxes.frame->repaint();
    boxes.frame->repaint();
    const QStringList lines = shownLines(capture, Boxes);
    QCOMPARE(lines.size(), 1);
    QCOMPARE(shownBoxes(lines.first(), Boxes, BoxNames), (QStringList{QString(), QString(), QString()}));
}

// The line tells what the user saw: it waits until every changed box is
// drawn, and its time is after the last of them.
void tst_ShownTextLog::boxesWaitForTheLastChangedBoxDrawn()
{
    ThreeBoxes boxes(window());
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    MessageCapture capture;
    // A repaint draws whatever else waits to be drawn: the count box waits.
    boxes.labels[2]->setUpdatesEnabled(false);
    boxes.setTexts({QStringLiteral("Fire"), QString(), QStringLiteral("1 fire")});
    boxes.labels[0]->repaint();
    boxes.labels[1]->repaint();
    QVERIFY(shownLines(capture, Boxes).isEmpty());

    boxes.labels[2]->setUpdatesEnabled(true);
    const qint64 before = ShownTextLog::monotonicMicroseconds();
    boxes.labels[2]->repaint();
    const qint64 after = ShownTextLog::monotonicMicroseconds();
    const QStringList lines = shownLines(capture, Boxes);
    QCOMPARE(textsOf(lines), QStringList{QStringLiteral("first=\"Fire\" last=\"\" count=\"1 fire\"")});
    const qint64 stamp = stampOf(lines.first());
    QVERIFY2(stamp >= before && stamp <= after,
             qPrintable(QStringLiteral("%1 not within %2 .. %3").arg(stamp).arg(before).arg(after)));
}

// The fire screen's first box has a log of its own besides the boxes' log:
// each writes its line, and the label paints once.
void tst_ShownTextLog::labelWatchedByTwoLogsIsInBoth()
{
    ThreeBoxes boxes(window());
    new ShownTextLog(boxes.labels[0], What);
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    MessageCapture capture;
    boxes.setTexts({QStringLiteral("Fire"), QString(), QString()});
    boxes.labels[0]->repaint();

    QCOMPARE(textsOf(shownLines(capture)), QStringList{QStringLiteral("Fire")});
    QCOMPARE(shownBoxes(shownLines(capture, Boxes).value(0), Boxes, BoxNames),
             (QStringList{QStringLiteral("Fire"), QString(), QString()}));
    QCOMPARE(boxes.labels[0]->paints, 1);
}

void tst_ShownTextLog::floodIsCounted_data()
{
    constexpr int Changes = 3 * SC_LogBudget::RepeatsPerSecond;
    static_assert(SC_LogBudget::RepeatsPerSecond == 10, "the rows count for a line and 10 repeats a second");
    QStringList fires;
    for (int change = 1; change <= Changes; ++change)
        fires << QStringLiteral("Fire %1").arg(change);
    QTest::addColumn<int>("stepMs");
    QTest::addColumn<QStringList>("logged");
    QTest::addColumn<QStringList>("counted");

    // Once a count is written, the text then shown follows it.
    QTest::newRow("burst") << 0 << QStringList(fires.mid(0, 11) + fires.mid(29)) << QStringList{QStringLiteral("19")};
    // Eleven a second, twelve in the first: the twelfth is counted and
    // follows the count, taking one of the next second's ten repeats, whose
    // last two changes are counted; the last follows its count.
    QTest::newRow("just above the rate") << 1000 / 11 << QStringList(fires.mid(0, 21) + fires.mid(22))
                                         << QStringList{QStringLiteral("1"), QStringLiteral("2")};
    QTest::newRow("at the rate") << 1000 / 10 << fires << QStringList{};
    QTest::newRow("a user's pace") << 2000 << fires << QStringList{};
}

// A sender that makes a screen change at will (or be rebuilt) cannot flood
// the log; a user driving the panel sees each change logged.
void tst_ShownTextLog::floodIsCounted()
{
    QFETCH(int, stepMs);
    QFETCH(QStringList, logged);
    QFETCH(QStringList, counted);
    constexpr int Changes = 3 * SC_LogBudget::RepeatsPerSecond;

    QLabel label(window());
    label.resize(300, 100);
    new ShownTextLog(&label, What);
    label.show();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
    MessageCapture capture;
    SC_LogBudget budget;
    qint64 lastDrawn = 0;
    for (int change = 1; change <= Changes; ++change) {
        label.setText(QStringLiteral("Fire %1").arg(change));
        label.repaint();
        lastDrawn = ShownTextLog::monotonicMicroseconds();
        m_clock.advance(stepMs);
    }
    m_clock.advance(2 * SC_LogBudget::PeriodMs);

    const QStringList lines = shownLines(capture);
    QCOMPARE(textsOf(lines), logged);
    QStringList counts;
    for (const QString &line : capture.messages().filter(QStringLiteral("SC_LogBudget::endPeriod ")))
        counts << line.section(QLatin1Char(' '), 1, 1);
    QCOMPARE(counts, counted);
    // A line that follows its count tells when its text was drawn.
    const qint64 stamp = stampOf(lines.last());
    QVERIFY2(stamp <= lastDrawn, qPrintable(QStringLiteral("%1 after %2").arg(stamp).arg(lastDrawn)));
}

QTEST_MAIN(tst_ShownTextLog)
#include "tst_showntextlog.moc"
