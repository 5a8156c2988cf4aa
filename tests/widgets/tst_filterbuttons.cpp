/*
 * Checks two filter buttons and the label that draws a text cursor. Values, counters and prompts
 * are set through setters or Qt properties, then read back both from the getter and from the child
 * labels, because the two differ on purpose: the label may show a prompt or brackets that the
 * getter leaves out. Tests of shared behaviour run over FilterButton pointers, so both buttons
 * have to follow the same rules. Looks are checked by grabbing the widget and comparing pixels.
 */
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90033.h"
#include "widgets/QLabelWithCursor.h"

#include <QtTest>

class tst_FilterButtons : public WidgetTest
{
    Q_OBJECT

private:
    // Finds labels of derived classes as well, such as the QLabelWithCursor named buttonValue. An
    // unknown name gives null, which the callers dereference without a check.
    static QLabel *child(QWidget &button, const char *name) { return button.findChild<QLabel *>(QLatin1String(name)); }

private slots:
    void counterPadsToItsWidth_data()
    {
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("shown");
        QTest::newRow("one digit") << "5"
                                   << "(005)";
        QTest::newRow("full") << "123"
                              << "(123)";
        // The width is a minimum: a counter longer than 3 characters is shown whole and not cut.
        QTest::newRow("longer than the field") << "1234"
                                               << "(1234)";
    }

    void counterPadsToItsWidth()
    {
        QFETCH(QString, counter);
        QFETCH(QString, shown);
        AUK_90008 button(window());
        // A child counts as visible only when its parents are shown, so isVisible() below needs
        // this.
        button.show();
        button.setButtonValue(QStringLiteral("Zone 1"));
        button.setButtonCounter(counter, 3, QLatin1Char('0'));
        QCOMPARE(child(button, "buttonCounter")->text(), shown);
        QVERIFY(child(button, "buttonCounter")->isVisible());
        // The getter returns the padded counter without its brackets: from "(005)" the middle
        // three characters, 005, and not the 5 that was set.
        QCOMPARE(button.buttonCounter(), shown.mid(1, shown.size() - 2));
    }

    void counterProperty()
    {
        AUK_90008 button(window());
        // setProperty returns true just for a declared property; an unknown name would create a
        // dynamic one and return false. The property takes no width or fill character, yet 7 still
        // becomes 007.
        QVERIFY(button.setProperty("buttonCounter", QStringLiteral("7")));
        QCOMPARE(child(button, "buttonCounter")->text(), QStringLiteral("(007)"));
        QCOMPARE(button.property("buttonCounter").toString(), QStringLiteral("007"));
        button.setButtonCounter(QString(), 3, QLatin1Char('0'));
        // The button has not been shown, so isVisible() would be false in any case. isHidden()
        // tells whether the label itself was hidden.
        QVERIFY(child(button, "buttonCounter")->isHidden());
        QCOMPARE(button.buttonCounter(), QString());
    }

    void clearingHidesTheCounterUntilSetAgain()
    {
        AUK_90008 button(window());
        button.show();
        button.setButtonValue(QStringLiteral("Panel 2"));
        button.setButtonCounter(QStringLiteral("12"), 3, QLatin1Char('0'));
        // Clearing the value also hides the counter that belonged to it.
        button.setButtonValue(QString());
        QVERIFY(child(button, "buttonCounter")->isHidden());
        button.setButtonValue(QStringLiteral("Panel 3"));
        // A new value alone does not bring the old 012 back; the counter has to be set again.
        QVERIFY(child(button, "buttonCounter")->isHidden());
        button.setButtonCounter(QStringLiteral("3"), 3, QLatin1Char('0'));
        QVERIFY(child(button, "buttonCounter")->isVisible());
    }

    void promptShowsInItalicsAndReadsEmpty()
    {
        AUK_90008 wide(window());
        AUK_90033 tile(window());
        for (FilterButton *button : std::initializer_list<FilterButton *>{&wide, &tile}) {
            QLabel *value = child(*button, "buttonValue");
            // A new button reads as empty before anything was set.
            QCOMPARE(button->buttonValue(), QString());
            button->setButtonValue(QStringLiteral("42"));
            QCOMPARE(button->buttonValue(), QStringLiteral("42"));
            QVERIFY(value->font().bold());
            button->setButtonValue(QString());
            // The prompt stands in the same label as a value would, so the label's text must not
            // be taken for the value: the getter still reads empty.
            QCOMPARE(value->text(), QStringLiteral("_CLICK_TO_SELECT_SELPROMPT"));
            QVERIFY(value->font().italic());
            QCOMPARE(button->buttonValue(), QString());

            // A new prompt shows only at the next clear.
            button->setButtonEmptyValue(QStringLiteral("pick one"));
            QCOMPARE(value->text(), QStringLiteral("_CLICK_TO_SELECT_SELPROMPT"));
            // The prompt is written at the moment of clearing, which is why the second clear is
            // needed to see the new one.
            button->setButtonValue(QString());
            QCOMPARE(value->text(), QStringLiteral("pick one"));
        }
    }

    void clearAndDisableOrEnable()
    {
        AUK_90008 wide(window());
        AUK_90033 tile(window());
        for (FilterButton *button : std::initializer_list<FilterButton *>{&wide, &tile}) {
            button->setButtonValue(QStringLiteral("x"));
            button->clearAndDisable();
            QVERIFY(!button->isEnabled());
            // Italics show that the prompt is back, while the value was in bold.
            QVERIFY(child(*button, "buttonValue")->font().italic());
            button->clearAndEnable();
            QVERIFY(button->isEnabled());
            QCOMPARE(button->buttonValue(), QString());
        }
        // Clearing has to drop the counter even when no value is set, as here after the loop.
        wide.setButtonCounter(QStringLiteral("9"), 3, QLatin1Char('0'));
        wide.clearAndEnable();
        QCOMPARE(wide.buttonCounter(), QString());
    }

    void counterTileLooksAndLabels()
    {
        const EnglishTexts english;
        QVERIFY(english.isLoaded());
        AUK_90033 tile(window());
        QCOMPARE(tile.size(), QSize(186, 64));
        tile.setButtonLabel(QStringLiteral("_FAULTS_COUNTBTN"));
        // The property replaces the text given to the setter, so both ways lead to the same label
        // text.
        QVERIFY(tile.setProperty("buttonLabel", QStringLiteral("Faults")));
        QCOMPARE(tile.buttonLabel(), QStringLiteral("Faults"));
        tile.setValueAlignment(Qt::AlignCenter);
        QCOMPARE(child(tile, "buttonValue")->alignment(), Qt::AlignCenter);
        tile.setButtonValue(QStringLiteral("17"));
        // Qt ignores setChecked on a button that is not checkable, so the order matters.
        tile.setCheckable(true);
        tile.setChecked(true);
        tile.show();
        const QImage shot = WidgetShot::grab(&tile);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&tile, QStringLiteral("AUK_90033_checked")));
        QCOMPARE(WidgetShot::textProblems(&tile), QString());
        // Checked draws the pressed (blue) skin under the white value box.
        QVERIFY(WidgetShot::averageColour(shot, QRect(3, 28, 5, 8)).blue() > 150);
        // Half is enough because the digits of the value cover part of the white box.
        QVERIFY(WidgetShot::fractionNear(shot, QRect(95, 15, 70, 34), Qt::white, 10) > 0.5);
    }

    void cursorFollowsTheText()
    {
        QLabelWithCursor label(window());
        label.resize(120, 40);
        // Gives the label a background of its own in a known colour; otherwise the pixels would
        // depend on the window behind it.
        label.setAutoFillBackground(true);
        QPalette white;
        white.setColor(QPalette::Window, Qt::white);
        label.setPalette(white);
        label.show();
        label.setCursorVisible(true);
        QImage shot = WidgetShot::grab(&label);
        // Without text the cursor stands at x 1, and it is narrow: x 5 is no longer black. Both
        // points lie at half the height.
        QCOMPARE(WidgetShot::colourAt(shot, QPoint(1, 20)), QColor(Qt::black));
        QVERIFY(!WidgetShot::isNear(WidgetShot::colourAt(shot, QPoint(5, 20)), Qt::black));

        label.setText(QStringLiteral("123"));
        shot = WidgetShot::grab(&label);
        // The old position is background again, so the cursor has moved and was not drawn a second
        // time.
        QCOMPARE(WidgetShot::colourAt(shot, QPoint(1, 20)).rgb(), QColor(Qt::white).rgb());
        // Measured with the label's own font, so the expected place holds for whatever font is
        // installed.
        const int x = QFontMetrics(label.font()).horizontalAdvance(QStringLiteral("123")) + 1;
        // The area is 3 pixels wide and 10 high. A cursor one pixel wide fills 10 of the 30, a
        // third, which is just above 0.3.
        QVERIFY(WidgetShot::fractionNear(shot, QRect(x - 1, 15, 3, 10), Qt::black, 0) > 0.3);

        label.setCursorVisible(false);
        shot = WidgetShot::grab(&label);
        // No pixel is black once the cursor is hidden, so the black found before was not part of a
        // digit.
        QCOMPARE(WidgetShot::fractionNear(shot, QRect(x - 1, 15, 3, 10), Qt::black, 0), 0.0);
    }

    void typingLookShowsTheCursor()
    {
        AUK_90008 button(window());
        // Looked up by its real class, because a plain QLabel has no cursorVisible().
        auto *value = button.findChild<QLabelWithCursor *>(QStringLiteral("buttonValue"));
        QVERIFY(value);
        button.setCurrentLook(true);
        QVERIFY(value->cursorVisible());
        button.setCurrentLook(false);
        QVERIFY(!value->cursorVisible());
    }
};

QTEST_MAIN(tst_FilterButtons)
#include "tst_filterbuttons.moc"
