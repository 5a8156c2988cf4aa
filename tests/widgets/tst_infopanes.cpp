/*
 * Checks two fire panel information panes built on the shared test window: their size, button type
 * and child label geometry in the tall and short forms, then how caption and value text are drawn.
 * The geometry tests read the child labels by object name, while the text tests show the pane,
 * grab it as an image and sample areas in pane coordinates. Each test builds its own pane on the
 * stack, so none inherits the state another one left.
 */
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90025.h"
#include "widgets/AUK_90026.h"

#include <QtTest>

class tst_InfoPanes : public WidgetTest
{
    Q_OBJECT

private:
    // Returns null when no label has that name, and the callers dereference the result at once, so
    // a renamed child crashes the test instead of failing a comparison.
    static QLabel *child(QWidget &button, const char *name) { return button.findChild<QLabel *>(QLatin1String(name)); }

private slots:
    void tallAndShort()
    {
        AUK_90025 pane(window());
        QVERIFY(pane.tall());
        QCOMPARE(pane.size(), QSize(432, 120));
        QCOMPARE(pane.buttonType(), BaseButton::EN54_LARGE);
        // Measures the picture itself, not the label that holds it: 285 by 104 here against 285 by
        // 54 when short, so a background left over from the other form is caught.
        QCOMPARE(child(pane, "buttonValueBg")->pixmap(Qt::ReturnByValue).size(), QSize(285, 104));

        // Moves the pane off its starting place first, so the geometry checks below also show that
        // a height change keeps the top left corner at (100, 200).
        pane.move(100, 200);
        pane.setTall(false);
        QCOMPARE(pane.buttonType(), BaseButton::EN54_SMALL);
        QCOMPARE(pane.geometry(), QRect(100, 200, 432, 80));
        QCOMPARE(child(pane, "buttonLabel")->height(), 66);
        QCOMPARE(child(pane, "buttonValueBg")->height(), 54);
        QCOMPARE(child(pane, "buttonValue")->height(), 54);
        QCOMPARE(child(pane, "buttonValueBg")->pixmap(Qt::ReturnByValue).size(), QSize(285, 54));

        // Goes through the property system on purpose: setProperty() returns true only for a
        // property the class declares, so this fails if "tall" stops being one.
        QVERIFY(pane.setProperty("tall", true));
        QCOMPARE(pane.geometry(), QRect(100, 200, 432, 120));
        QCOMPARE(child(pane, "buttonLabel")->height(), 105);
        QCOMPARE(child(pane, "buttonValue")->height(), 104);
    }

    void shortPaneIsAlwaysShort()
    {
        AUK_90026 pane(window());
        QCOMPARE(pane.size(), QSize(432, 80));
        QCOMPARE(pane.buttonType(), BaseButton::EN54_SMALL);
        QCOMPARE(child(pane, "buttonValueBg")->pixmap(Qt::ReturnByValue).size(), QSize(285, 54));
        QCOMPARE(pane.objectName(), QStringLiteral("AUK_90026"));
    }

    void longPointNamesShowWhole_data()
    {
        QTest::addColumn<QString>("pointName");
        QTest::newRow("AUK_90025_name24") << QStringLiteral("Loading bay call point 5");
        QTest::newRow("AUK_90025_name32") << QStringLiteral("Loading bay east door call point");
        QTest::newRow("AUK_90025_name40") << QStringLiteral("Plant room north wall smoke detector 12a");
    }

    // A fire's address, zone and point name in the value box: a long point
    // name wraps between its words in a smaller step rather than losing its
    // end to "…".
    void longPointNamesShowWhole()
    {
        QFETCH(QString, pointName);
        AUK_90025 pane(window());
        pane.setButtonLabel(QStringLiteral("First fire"));
        const QString value = QStringLiteral("Zone 01.001    R101\nGround floor east\n") + pointName;
        pane.setButtonValue(value);
        pane.show();
        // Wrapping may turn spaces into line breaks, so both sides are reduced to single spaces
        // and only the words and their order count.
        QCOMPARE(pane.valueLabel()->text().simplified(), value.simplified());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&pane, QString::fromLatin1(QTest::currentDataTag())));
    }

    void showsCaptionAndValueOnRed()
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        AUK_90025 pane(window());
        pane.setButtonLabel(QStringLiteral("Fires"));
        pane.setButtonValue(QStringLiteral("3"));
        QCOMPARE(pane.property("buttonLabel").toString(), QStringLiteral("Fires"));
        QCOMPARE(pane.buttonValue(), QStringLiteral("3"));
        pane.show();
        const QImage shot = WidgetShot::grab(&pane);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&pane, QStringLiteral("AUK_90025_tall")));
        QCOMPARE(WidgetShot::textProblems(&pane), QString());
        // Samples a strip 4 pixels wide near the left edge, clear of the caption and value areas
        // sampled below, so that text does not shift the average.
        const QColor edge = WidgetShot::averageColour(shot, QRect(4, 50, 4, 20));
        QVERIFY(edge.red() > 150 && edge.green() < 60);
        // The caption in white on the red skin, the value dark in its pale box.
        QVERIFY(WidgetShot::fractionNear(shot, QRect(10, 40, 80, 40), Qt::white, 40) > 0.02);
        QVERIFY(WidgetShot::averageColour(shot, QRect(110, 30, 40, 40)).lightness() > 200);
        QVERIFY(WidgetShot::fractionNear(shot, QRect(200, 30, 70, 60), Qt::black, 60) > 0.02);
    }
};

QTEST_MAIN(tst_InfoPanes)
#include "tst_infopanes.moc"
