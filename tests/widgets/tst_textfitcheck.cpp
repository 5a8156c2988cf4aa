/*
 * Tries WidgetShot::textProblems() on small pages laid out so that the right answer is known
 * beforehand. In one test a widget paints its own text, in the other a QLabel holds it, and a
 * button may be laid over the words. Object names matter, since a report names a widget by its
 * path, such as page/holder/box. Geometry is set relative to the parent but reported in page
 * coordinates, so the expected numbers are sums of offsets.
 */
#include "WidgetShot.h"
#include "WidgetTest.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QtTest>

namespace {

// A widget that paints its text itself, from its own corner, unclipped, as
// the delegates and cards do.
class PaintedText final : public QWidget
{
public:
    PaintedText(QWidget *parent, const QString &text)
        : QWidget(parent)
        , m_text(text)
    {
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // The point is the left end of the baseline and no rectangle is given, so the text neither
        // wraps nor is shortened to fit.
        painter.drawText(QPoint(4, 20), m_text);
    }

private:
    QString m_text;
};

} // namespace

// The check every screenshot makes of the texts that widgets paint
// themselves: each is judged where it lies on the page, within the place
// of the widget that paints it.
class tst_TextFitCheck : public WidgetTest
{
    Q_OBJECT

private slots:
    void paintedTextsKeepToTheirWidget_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("covered");
        QTest::addColumn<QString>("expected");
        QTest::newRow("fits") << 200 << false << QString();
        // 124 is the holder's 100, the box's 20 and the painter's 4. The expected string stops
        // before y.
        QTest::newRow("runs past the widget's edge") << 40 << false << QStringLiteral("\"Carbon monoxide\" at (124, ");
        QTest::newRow("under a button stacked over it")
            << 200 << true << QStringLiteral("page/holder/box: \"Carbon monoxide\" runs under page/holder/arrow");
    }

    void paintedTextsKeepToTheirWidget()
    {
        QFETCH(int, width);
        QFETCH(bool, covered);
        QFETCH(QString, expected);
        QWidget page(window());
        page.setObjectName(QStringLiteral("page"));
        page.setGeometry(0, 0, 640, 480);
        QWidget holder(&page);
        holder.setObjectName(QStringLiteral("holder"));
        holder.setGeometry(100, 100, 300, 100);
        auto *box = new PaintedText(&holder, QStringLiteral("Carbon monoxide"));
        box->setObjectName(QStringLiteral("box"));
        box->setGeometry(20, 30, width, 30);
        if (covered) {
            auto *arrow = new QPushButton(QStringLiteral(">"), &holder);
            arrow->setObjectName(QStringLiteral("arrow"));
            // In the holder the arrow covers x 70 to 100 and y 25 to 65, more than the box's
            // height of 30 to 60. Created after the box, it is stacked above it.
            arrow->setGeometry(70, 25, 30, 40);
        }
        page.show();
        const QString problems = WidgetShot::textProblems(&page);
        // contains() is true for an empty string, so the row that expects no problem has to ask
        // for an empty report instead.
        QVERIFY2(expected.isEmpty() ? problems.isEmpty() : problems.contains(expected), qPrintable(problems));
        // Holds for the 40-wide row only. The room is the box on the page: 100 + 20 and 100 + 30.
        if (width < 100)
            QVERIFY2(problems.contains(QStringLiteral("runs out of its room (120, 130, 40 x 30)")),
                     qPrintable(problems));
    }

    // A label's words under any widget painted after it, wherever on the
    // page that widget belongs: stacked over the label's box, or held by a
    // bare panel stacked over it. One painted before it lies beneath.
    void labelsClearOfWidgetsPaintedOverThem_data()
    {
        QTest::addColumn<QString>("arrowParent");
        QTest::addColumn<bool>("arrowFirst");
        QTest::addColumn<QString>("expected");
        const QString runsInto = QStringLiteral("page/holder/label: \"Carbon monoxide\" runs into ");
        QTest::newRow("beside the label") << QStringLiteral("holder") << false << runsInto + QStringLiteral("page/holder/arrow");
        QTest::newRow("over the label's box") << QStringLiteral("page") << false << runsInto + QStringLiteral("page/arrow");
        QTest::newRow("in a bare panel over the box")
            << QStringLiteral("panel") << false << runsInto + QStringLiteral("page/panel/arrow");
        QTest::newRow("beneath the label") << QStringLiteral("holder") << true << QString();
        QTest::newRow("beneath the label's box") << QStringLiteral("page") << true << QString();
    }

    void labelsClearOfWidgetsPaintedOverThem()
    {
        QFETCH(QString, arrowParent);
        QFETCH(bool, arrowFirst);
        QFETCH(QString, expected);
        QWidget page(window());
        page.setObjectName(QStringLiteral("page"));
        page.setGeometry(0, 0, 640, 480);
        // Made without a parent, so that the moment of setParent() decides its stacking: a widget
        // joins on top of the siblings already there.
        auto *arrow = new QPushButton(QStringLiteral(">"));
        arrow->setObjectName(QStringLiteral("arrow"));
        // Called for several parents in turn, but acts only for the one that the row names.
        const auto place = [&](QWidget *parent) {
            if (arrowParent == parent->objectName())
                arrow->setParent(parent);
        };
        if (arrowFirst)
            place(&page);
        auto *holder = new QWidget(&page);
        holder->setObjectName(QStringLiteral("holder"));
        holder->setGeometry(100, 100, 300, 100);
        if (arrowFirst)
            place(holder);
        auto *label = new QLabel(QStringLiteral("Carbon monoxide"), holder);
        label->setObjectName(QStringLiteral("label"));
        label->setGeometry(20, 30, 200, 30);
        // Created after the holder and covering the whole page, so whatever it holds is painted
        // over the label.
        auto *panel = new QWidget(&page);
        panel->setObjectName(QStringLiteral("panel"));
        panel->setGeometry(0, 0, 640, 480);
        if (!arrowFirst) {
            place(holder);
            place(&page);
            place(panel);
        }
        // A name that matches no parent, or "panel" together with arrowFirst, would leave the
        // arrow without one, and the parent is dereferenced below.
        QVERIFY(arrow->parentWidget());
        // Over the label's words, wherever the arrow belongs.
        const QPoint corner =
            label->mapTo(&page, QPoint(30, 0)) - arrow->parentWidget()->mapTo(&page, QPoint(0, 0));
        // The label lies at (120, 130) on the page, so the corner is (150, 130) there, which is
        // (50, 30) inside the holder. At 30 high the arrow covers the label's full height.
        arrow->setGeometry(QRect(corner, QSize(30, 30)));
        page.show();
        const QString problems = WidgetShot::textProblems(&page);
        QVERIFY2(expected.isEmpty() ? problems.isEmpty() : problems.contains(expected), qPrintable(problems));
    }
};

QTEST_MAIN(tst_TextFitCheck)
#include "tst_textfitcheck.moc"
