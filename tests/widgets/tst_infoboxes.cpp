/*
 * Drives the info pane and its two-table variant directly and reads the result from their child
 * widgets, found by object name. A counter row is first defined with a text and a kind, and values
 * that come later are shown as that kind allows. One label in the counter area serves both the
 * no-faults icon and the lost-link icon, so noFaultsIcon sets the link state first. The blink test
 * steps time by hand through the fake clock instead of waiting. The last test lays four panes side
 * by side for a picture.
 */
#include "FakeClock.h"
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90058.h"
#include "widgets/FontRepository.h"
#include "widgets/PaletteRepository.h"

#include <QLabel>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QtTest>

// The info panes: counters and their row kinds, the no-faults and link
// icons, the message list, the second counters table, and touches.
class tst_InfoBoxes : public WidgetTest
{
    Q_OBJECT

private:
    FakeClock m_clock;

    static QTableWidget *counters(QWidget &pane)
    {
        return pane.findChild<QTableWidget *>(QStringLiteral("countersTableWidget"));
    }
    // The lower table has the same object name in both panes, so this finds the message list of
    // AUK_90004 and the second counters table of AUK_90058.
    static QTableWidget *lower(QWidget &pane)
    {
        return pane.findChild<QTableWidget *>(QStringLiteral("messagesTableWidget"));
    }
    static QLabel *child(QWidget &pane, const char *name) { return pane.findChild<QLabel *>(QLatin1String(name)); }
    static QStringList row(QTableWidget *table, int row)
    {
        QStringList cells;
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem *item = table->item(row, column);
            cells << (item ? item->text() : QStringLiteral("<none>"));
        }
        return cells;
    }
    static QStringList messages(AUK_90004 &pane)
    {
        QStringList texts;
        for (int i = 0; i < lower(pane)->rowCount(); ++i)
            texts << lower(pane)->item(i, 0)->text();
        return texts;
    }

private slots:
    void freshPane()
    {
        AUK_90004 pane(window());
        QCOMPARE(pane.size(), QSize(210, 338));
        QCOMPARE(pane.metaObject()->className(), "AUK_90004");
        QCOMPARE(pane.buttonType(), BaseButton::INFO_BUTTON);
        QCOMPARE(counters(pane)->rowCount(), 10);
        QCOMPARE(counters(pane)->columnWidth(0), 116);
        QCOMPARE(counters(pane)->columnWidth(1), 50);
        QCOMPARE(lower(pane)->rowCount(), 5);
        QCOMPARE(pane.text(), QString());
        QCOMPARE(pane.title(), QString());
        // No messages: the icon instead of the list.
        QVERIFY(!child(pane, "messagesLabel")->isHidden());
        QVERIFY(lower(pane)->isHidden());
    }

    void counts_data()
    {
        // Four digits is the least width and not a limit: 7 becomes 0007, while 12345 keeps its
        // five digits.
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("text");
        QTest::newRow("7") << 7 << "0007";
        QTest::newRow("123") << 123 << "0123";
        QTest::newRow("12345") << 12345 << "12345";
        QTest::newRow("0") << 0 << "0000";
    }

    void counts()
    {
        QFETCH(int, number);
        QFETCH(QString, text);
        AUK_90004 pane(window());
        pane.setMessage(0, QStringLiteral("Faults"), AUK_90004Base::LabelAndCount);
        pane.setCounterNumber(0, number);
        QCOMPARE(row(counters(pane), 0), QStringList({"Faults", text}));
    }

    // Each kind has four expected rows, in the order the test produces them: just defined, set to
    // 0, set to 3, then given the text " 0 ". Kind 1000 shows a given text trimmed but not padded,
    // so "0" and not "0000". Kind 1001 blanks both cells at zero and takes the text " 0 " as zero
    // too. Kind 1002 keeps its label and shows no value in any of the four states.
    void rowKinds_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("defined");
        QTest::addColumn<QStringList>("atZero");
        QTest::addColumn<QStringList>("atThree");
        QTest::addColumn<QStringList>("textZero");
        QTest::newRow("1000 label and count") << 1000 << QStringList{"Fires", "0000"} << QStringList{"Fires", "0000"}
                                              << QStringList{"Fires", "0003"} << QStringList{"Fires", "0"};
        QTest::newRow("1001 count when not zero") << 1001 << QStringList{"", ""} << QStringList{"", ""}
                                                  << QStringList{"Fires", "0003"} << QStringList{"", ""};
        QTest::newRow("1002 label only") << 1002 << QStringList{"Fires", ""} << QStringList{"Fires", ""}
                                         << QStringList{"Fires", ""} << QStringList{"Fires", ""};
    }

    void rowKinds()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, defined);
        QFETCH(QStringList, atZero);
        QFETCH(QStringList, atThree);
        QFETCH(QStringList, textZero);
        AUK_90004 pane(window());
        pane.setMessage(2, QStringLiteral("Fires"), kind);
        QCOMPARE(row(counters(pane), 2), defined);
        // The kind can be read back as the item type of the label cell. Qt fixes that type when an
        // item is made, so a row that changes kind needs a new item.
        QCOMPARE(counters(pane)->item(2, 0)->type(), kind);
        pane.setCounterNumber(2, 0);
        QCOMPARE(row(counters(pane), 2), atZero);
        pane.setCounterNumber(2, 3);
        QCOMPARE(row(counters(pane), 2), atThree);
        pane.setCounterText(2, QStringLiteral(" 0 "));
        QCOMPARE(row(counters(pane), 2), textZero);
    }

    void labelsAndRenames()
    {
        AUK_90004 pane(window());
        pane.setMessage(0, QStringLiteral("Fires"), AUK_90004Base::LabelAndCount);
        // setCounterLabel changes the cell and not the stored label, so its text lasts until the
        // next value; renameCounter changes the stored one.
        pane.setCounterLabel(0, QStringLiteral("Alarms"));
        QCOMPARE(row(counters(pane), 0).first(), QStringLiteral("Alarms"));
        // The stored label comes back with the next value.
        pane.setCounterNumber(0, 1);
        QCOMPARE(row(counters(pane), 0).first(), QStringLiteral("Fires"));
        pane.renameCounter(0, QStringLiteral("Alarms"));
        pane.setCounterNumber(0, 2);
        QCOMPARE(row(counters(pane), 0), QStringList({"Alarms", "0002"}));
        // Row 5 was never defined, and renaming it must not create items.
        pane.renameCounter(5, QStringLiteral("Ghost"));
        QCOMPARE(row(counters(pane), 5), QStringList({"<none>", "<none>"}));
    }

    void rowsOutsideTheTableAreIgnored_data()
    {
        QTest::addColumn<int>("rowNumber");
        QTest::newRow("negative") << -1;
        // Counter rows run from 0 to 9, so 10 is the first one outside.
        QTest::newRow("past the counters") << 10;
        QTest::newRow("far past") << 1000;
    }

    void rowsOutsideTheTableAreIgnored()
    {
        QFETCH(int, rowNumber);
        AUK_90058 pane(window());
        pane.setMessage(0, QStringLiteral("Fires"), AUK_90004Base::LabelAndCount);
        pane.setTableText(0, QStringLiteral("Loops"), AUK_90004Base::LabelAndCount);
        // ignoreMessage is a check as well: the test fails if the warning does not come. Each call
        // covers one message, so it is repeated before each warning.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row")));
        pane.setMessage(rowNumber, QStringLiteral("Bad"), AUK_90004Base::LabelAndCount);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row")));
        pane.setCounterNumber(rowNumber, 4);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row")));
        pane.setCounterLabel(rowNumber, QStringLiteral("Bad"));
        // No warning is expected from renameCounter, unlike the calls around it.
        pane.renameCounter(rowNumber, QStringLiteral("Bad"));
        // The lower table has five rows.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row")));
        // Row 5 is the first past the lower table, so 10 and 1000 both become 5 here, while -1 is
        // passed on as it is.
        pane.setTableText(rowNumber < 0 ? rowNumber : 5, QStringLiteral("Bad"), AUK_90004Base::LabelAndCount);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row")));
        pane.setTableNumber(rowNumber < 0 ? rowNumber : 5, 4);
        QCOMPARE(counters(pane)->rowCount(), 10);
        QCOMPARE(lower(pane)->rowCount(), 5);
        QCOMPARE(row(counters(pane), 0), QStringList({"Fires", "0000"}));
        QCOMPARE(row(lower(pane), 0), QStringList({"Loops", "0000"}));
    }

    void valuesForUndefinedRowsAreIgnored()
    {
        AUK_90058 pane(window());
        pane.setMessage(0, QStringLiteral("Fires"), AUK_90004Base::LabelAndCount);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never defined")));
        pane.setCounterNumber(3, 9);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never defined")));
        pane.setCounterLabel(3, QStringLiteral("Ghost"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("never defined")));
        pane.setTableNumber(2, 9);
        QCOMPARE(row(counters(pane), 3), QStringList({"<none>", "<none>"}));
        // An undefined lower row has an empty label item and no value item, while an undefined
        // counter row has no items at all. An item in the label cell is therefore no sign that a
        // row was defined.
        QCOMPARE(row(lower(pane), 2), QStringList({"", "<none>"}));
    }

    // A row above a defined one was never defined either: it takes no count.
    void valuesForRowsAboveADefinedRowAreIgnored()
    {
        AUK_90058 pane(window());
        pane.setMessage(3, QStringLiteral("Fires"), AUK_90004Base::LabelAndCount);
        pane.setTableText(3, QStringLiteral("Loops"), AUK_90004Base::LabelAndCount);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("row 1 was never defined")));
        pane.setCounterNumber(1, 7);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("row 1 was never defined")));
        pane.setCounterLabel(1, QStringLiteral("Ghost"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("row 1 was never defined")));
        pane.setTableNumber(1, 7);
        pane.renameCounter(1, QStringLiteral("Ghost"));
        QCOMPARE(row(counters(pane), 1), QStringList({"<none>", "<none>"}));
        QCOMPARE(row(lower(pane), 1), QStringList({"", "<none>"}));
        pane.setCounterNumber(3, 7);
        pane.setTableNumber(3, 8);
        QCOMPARE(row(counters(pane), 3), QStringList({"Fires", "0007"}));
        QCOMPARE(row(lower(pane), 3), QStringList({"Loops", "0008"}));
    }

    void noFaultsIcon_data()
    {
        QTest::addColumn<bool>("zeroIcon");
        QTest::addColumn<QList<int>>("values"); // -1 leaves the row as defined
        QTest::addColumn<bool>("iconShown");
        QTest::newRow("all zero") << true << QList<int>{0, 0} << true;
        // A row that was defined but given no value counts as zero.
        QTest::newRow("as defined") << true << QList<int>{-1, -1} << true;
        QTest::newRow("one count") << true << QList<int>{0, 2} << false;
        QTest::newRow("icon off") << false << QList<int>{0, 0} << false;
    }

    void noFaultsIcon()
    {
        QFETCH(bool, zeroIcon);
        QFETCH(QList<int>, values);
        QFETCH(bool, iconShown);
        AUK_90004 pane(window());
        // With the link up the shared label is free for the no-faults icon; a lost link would put
        // its own icon there.
        pane.panelConnected(true, false);
        pane.setMessage(0, QStringLiteral("Faults"), AUK_90004Base::LabelAndCount);
        pane.setMessage(1, QStringLiteral("Disabled"), AUK_90004Base::LabelAndCount);
        for (int i = 0; i < values.size(); ++i)
            if (values[i] >= 0)
                pane.setCounterNumber(i, values[i]);
        // Set last, so the pane must judge the counts it already has. The name has to match the
        // declared property exactly, since Qt turns an unknown name into a dynamic property that
        // nothing reads.
        pane.setProperty("m_useCountersZeroIcon", zeroIcon);
        QCOMPARE(!child(pane, "counterLabel")->isHidden(), iconShown);
        QCOMPARE(counters(pane)->isHidden(), iconShown);
        // The icon path is relative, so the working directory must lie beside the resources
        // directory.
        if (iconShown)
            QCOMPARE(child(pane, "counterLabel")->pixmap(Qt::ReturnByValue).toImage(),
                     QPixmap(QStringLiteral("../resources/icons/AUK_80145_no_faults.png")).toImage());
    }

    void linkIconBlinks_data()
    {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<QList<bool>>("shown"); // the link icon after each 500 ms
        // Without a backup the icon is off at 500 ms, on at 1000, off at 1500 and on at 2000; with
        // a backup it stays on.
        QTest::newRow("no backup") << false << QList<bool>{false, true, false, true};
        QTest::newRow("backup") << true << QList<bool>{true, true, true, true};
    }

    void linkIconBlinks()
    {
        QFETCH(bool, backup);
        QFETCH(QList<bool>, shown);
        AUK_90004 pane(window());
        pane.setText(QStringLiteral("Panel 1"));
        pane.setMessage(0, QStringLiteral("Faults"), AUK_90004Base::LabelAndCount);
        pane.panelConnected(false, backup);
        QLabel *icon = child(pane, "counterLabel");
        QVERIFY(!icon->isHidden());
        QVERIFY(counters(pane)->isHidden());
        QCOMPARE(icon->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(QStringLiteral("../resources/icons/AUK_80055_Panel_link.png")).toImage());
        // The pane's text is shown during a lost link when there is a backup, and hidden when
        // there is none.
        QCOMPARE(!child(pane, "labelText")->isHidden(), backup);
        for (int tick = 0; tick < shown.size(); ++tick) {
            // Split into 499 and 1 to tie the change to the exact millisecond: from the second
            // tick on, the icon must still have its old state one millisecond before.
            m_clock.advance(499);
            const bool before = !icon->isHidden();
            m_clock.advance(1);
            QVERIFY2(!icon->isHidden() == shown[tick], qPrintable(QString::number(tick)));
            // The counters stay hidden in the dark half of the blink too, so old counts do not
            // show while the link is down.
            QVERIFY(counters(pane)->isHidden());
            if (tick > 0 && !backup)
                QVERIFY(before != shown[tick]);
        }
        // The link returns: the counters come back and stay.
        pane.panelConnected(true, false);
        QVERIFY(!counters(pane)->isHidden());
        QVERIFY(icon->isHidden());
        QVERIFY(!child(pane, "labelText")->isHidden());
        // Four blink periods with the link up must not hide the counters again.
        m_clock.advance(2000);
        QVERIFY(!counters(pane)->isHidden());
    }

    void messagesPushDown()
    {
        AUK_90004 pane(window());
        // Each message goes in at row 0 and pushes the others down, so the newest is on top.
        // insertMessage returns the row it used.
        for (int i = 1; i <= 5; ++i)
            QCOMPARE(pane.insertMessage(QStringLiteral("m%1").arg(i), 0, false), 0);
        QCOMPARE(messages(pane), QStringList({"m5", "m4", "m3", "m2", "m1"}));
        QVERIFY(!lower(pane)->isHidden());
        QVERIFY(child(pane, "messagesLabel")->isHidden());
        // The list holds five rows, so the sixth message drops m1, the oldest, off the end.
        pane.insertMessage(QStringLiteral("m6"), 0, false);
        QCOMPARE(messages(pane), QStringList({"m6", "m5", "m4", "m3", "m2"}));
        // With true the row is replaced and nothing is pushed down: r takes the place of m4, and
        // m3 and m2 stay where they were.
        pane.insertMessage(QStringLiteral("r"), 2, true);
        QCOMPARE(messages(pane), QStringList({"m6", "m5", "r", "m3", "m2"}));
        // Row 7 is past the end and is taken as the last row, so late ends up where m2 was. A
        // negative row is refused with a warning, and the list stays unchanged.
        pane.insertMessage(QStringLiteral("late"), 7, false);
        QCOMPARE(messages(pane), QStringList({"m6", "m5", "r", "m3", "late"}));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no row")));
        QCOMPARE(pane.insertMessage(QStringLiteral("bad"), -1, false), 5);
        QCOMPARE(messages(pane), QStringList({"m6", "m5", "r", "m3", "late"}));
    }

    void boxTypes_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("labelWidth");
        QTest::addColumn<int>("valueWidth");
        QTest::newRow("0") << 0 << 86 << 80;
        QTest::newRow("1") << 1 << 116 << 50;
        QTest::newRow("2") << 2 << 108 << 60;
        QTest::newRow("3") << 3 << 136 << 30;
        QTest::newRow("4") << 4 << 170 << 0;
        // Types outside 0 to 4 get the widths of type 1.
        QTest::newRow("5") << 5 << 116 << 50;
        QTest::newRow("-1") << -1 << 116 << 50;
    }

    void boxTypes()
    {
        QFETCH(int, type);
        QFETCH(int, labelWidth);
        QFETCH(int, valueWidth);
        AUK_90004 pane(window());
        // Type 0 first makes the columns 86 and 80 wide, so the rows that expect 116 and 50 cannot
        // pass just on the widths of a fresh pane.
        pane.setBoxType(0);
        pane.setBoxType(type);
        QCOMPARE(counters(pane)->columnWidth(0), labelWidth);
        QCOMPARE(counters(pane)->columnWidth(1), valueWidth);
    }

    void wideLabelsDoubleTheRow()
    {
        AUK_90004 pane(window());
        // The line height is measured at run time, because it depends on the font as the platform
        // loads it.
        const int line = QFontMetrics(FontRepository::instance()->bold18()).height();
        pane.setMessage(0, QStringLiteral("Fires"), AUK_90004Base::LabelAndCount);
        pane.setMessage(1, QStringLiteral("Disablements and faults"), AUK_90004Base::LabelAndCount);
        QCOMPARE(counters(pane)->rowHeight(0), 20);
        QCOMPARE(counters(pane)->rowHeight(1), 2 * line);
        pane.setCounterNumber(0, 4);
        QCOMPARE(counters(pane)->rowHeight(0), 20);
        // Nine digits do not fit the 50 pixel value column, so a wide value doubles the row as a
        // wide label does, even long after the row was defined.
        pane.setCounterNumber(0, 123456789);
        QCOMPARE(counters(pane)->rowHeight(0), 2 * line);
    }

    // The home screen's counter labels in their narrowest column: each is
    // painted whole, in a smaller font step where it must.
    void countLabelsPaintWhole_data()
    {
        QTest::addColumn<QString>("label");
        QTest::newRow("Disablements") << "Disablements";
        QTest::newRow("Faults") << "Faults";
        QTest::newRow("Walk test nodes") << "Walk test nodes";
    }

    void countLabelsPaintWhole()
    {
        QFETCH(QString, label);
        AUK_90004 pane(window());
        pane.setBoxType(2);
        pane.setMessage(0, label, AUK_90004Base::LabelAndCount);
        QTableWidget *table = counters(pane);
        // The delegate is called directly on a model of its own, with the column width and row
        // height of the real table, so the recorder gets the drawing of this one cell and nothing
        // else.
        QStandardItemModel model;
        auto *item = new QStandardItem(label);
        item->setData(int(Qt::AlignLeft), Qt::TextAlignmentRole);
        model.appendRow(item);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, table->columnWidth(0), table->rowHeight(0));
        PaintRecorder recorder(QSize(300, 100));
        {
            // The painter lives in its own block so that painting has ended before the recorder is
            // read.
            QPainter painter(&recorder);
            table->itemDelegate()->paint(&painter, option, model.index(0, 0));
        }
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
        // A label broken over several lines arrives as several strings; joined with spaces they
        // must give the whole label again.
        QCOMPARE(recorder.textStrings().join(QLatin1Char(' ')).simplified(), label);
        // Box type 2 has a 108 pixel column, whose right() is 107, so a text box may end at 108 at
        // most.
        for (const PaintRecorder::Text &text : qAsConst(recorder.texts))
            QVERIFY2(text.box.right() <= option.rect.right() + 1, qPrintable(text.text));
    }

    void tallBox()
    {
        AUK_90004 pane(window());
        pane.setTallCountersBox(true);
        QCOMPARE(child(pane, "box1")->size(), QSize(188, 222));
        QCOMPARE(counters(pane)->size(), QSize(168, 202));
        QCOMPARE(child(pane, "counterLabel")->size(), QSize(168, 200));
        pane.setTallCountersBox(false);
        QCOMPARE(child(pane, "box1")->size(), QSize(188, 98));
        QCOMPARE(counters(pane)->size(), QSize(168, 80));
    }

    void visibilityProperties()
    {
        AUK_90004 pane(window());
        pane.show();
        pane.setProperty("countersVisible", false);
        QVERIFY(!pane.countersVisible());
        QVERIFY(counters(pane)->isHidden());
        // The icon label shares the place of the counters, so it has to go as well; hiding the
        // table alone could leave an icon behind.
        QVERIFY(child(pane, "counterLabel")->isHidden());
        pane.setProperty("countersVisible", true);
        QVERIFY(pane.countersVisible());
        QVERIFY(!counters(pane)->isHidden());
        pane.setProperty("messagesVisible", false);
        QVERIFY(!pane.messagesVisible());
        // A pane without messages normally shows this icon, so it has to be hidden along with the
        // list.
        QVERIFY(child(pane, "messagesLabel")->isHidden());
    }

    void touchesOnTablesClickThePane_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("counters") << "countersTableWidget";
        QTest::newRow("messages") << "messagesTableWidget";
    }

    void touchesOnTablesClickThePane()
    {
        QFETCH(QString, table);
        AUK_90004 pane(window());
        pane.show();
        // An empty message list is hidden and could not be clicked, so one message goes in first.
        pane.insertMessage(QStringLiteral("Loop 1 open"), 0, false);
        pane.setValue(QStringLiteral("pane"));
        QSignalSpy clicks(&pane, &BaseButton::clicked);
        auto *view = pane.findChild<QTableWidget *>(table);
        QVERIFY(view->isVisible());
        // An item view receives mouse events on its viewport, so the click is sent there and not
        // to the table itself.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        // One touch on the table must give exactly one click of the pane, and the signal carries
        // the value set on the pane.
        QCOMPARE(clicks.count(), 1);
        QCOMPARE(clicks.first().first().toString(), QStringLiteral("pane"));
    }

    void secondTable()
    {
        AUK_90058 pane(window());
        // The second table takes the place of the message list, so there is no empty-list icon
        // even on a fresh pane.
        QVERIFY(child(pane, "messagesLabel")->isHidden());
        QCOMPARE(lower(pane)->columnCount(), 2);
        QCOMPARE(lower(pane)->columnWidth(0), 116);
        pane.setTableText(1, QStringLiteral("Loops"), AUK_90004Base::LabelAndCount);
        pane.setTableNumber(1, 42);
        QCOMPARE(row(lower(pane), 1), QStringList({"Loops", "0042"}));
        pane.setTableLabel(1, QStringLiteral("Lines"));
        QCOMPARE(row(lower(pane), 1).first(), QStringLiteral("Lines"));
        QVERIFY(!lower(pane)->isHidden());
    }

    void enabledLook()
    {
        AUK_90004 pane(window());
        // This also disables the widget, and Qt paints a disabled label from the Disabled colour
        // group, so that group is checked as well as the normal one.
        pane.setEnabledLook(false);
        QVERIFY(!pane.isEnabled());
        QCOMPARE(child(pane, "title")->palette().color(QPalette::WindowText), PaletteRepository::darkGrey());
        // Drawn disabled, the title keeps its colour: it must be read.
        const QLabel *title = child(pane, "title");
        QCOMPARE(title->palette().color(QPalette::Disabled, title->foregroundRole()),
                 title->palette().color(QPalette::Active, title->foregroundRole()));
        // Drawn disabled, the title keeps its colour: it must be read.
        QCOMPARE(child(pane, "title")->palette().color(QPalette::Disabled, QPalette::WindowText),
                 PaletteRepository::darkGrey());
        pane.setEnabledLook(true);
        QCOMPARE(child(pane, "title")->palette().color(QPalette::WindowText), PaletteRepository::white());
    }

    void screenshots()
    {
        // The texts are loaded before the panes are built, so the picture and the fit check use
        // English.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QWidget board(window());
        // Four slots of 215 pixels hold panes 210 wide with a gap of 5, at x 0, 215, 430 and 645.
        // The board is the parent of the panes and deletes them with itself.
        board.resize(4 * 215, 338);
        board.setPalette(PaletteRepository::instance()->greyPalette());
        board.setAutoFillBackground(true);

        auto *counts = new AUK_90004(&board);
        counts->move(0, 0);
        counts->setTitle(QStringLiteral("System"));
        counts->setText(QStringLiteral("Panel 1 of 3"));
        counts->panelConnected(true, false);
        const char *labels[] = {"Fires", "Faults", "Disabled", "Tests"};
        for (int i = 0; i < 4; ++i) {
            counts->setMessage(i, QLatin1String(labels[i]), AUK_90004Base::LabelAndCount);
            counts->setCounterNumber(i, i * 7);
        }

        auto *list = new AUK_90004(&board);
        list->move(215, 0);
        list->setTitle(QStringLiteral("Messages"));
        list->panelConnected(true, false);
        list->setMessage(0, QStringLiteral("Faults"), AUK_90004Base::LabelAndCount);
        list->setCounterNumber(0, 3);
        list->insertMessage(QStringLiteral("Loop 1 open"), 0, false);
        list->insertMessage(QStringLiteral("Zone 4 fault"), 0, false);
        list->insertMessage(QStringLiteral("Mains failed"), 0, false);

        auto *lost = new AUK_90004(&board);
        lost->move(430, 0);
        lost->setTitle(QStringLiteral("Link lost"));
        lost->setText(QStringLiteral("Backup link"));
        lost->setMessage(0, QStringLiteral("Faults"), AUK_90004Base::LabelAndCount);
        lost->panelConnected(false, true);

        auto *quiet = new AUK_90058(&board);
        quiet->move(645, 0);
        quiet->setTitle(QStringLiteral("No faults"));
        quiet->setText(QStringLiteral("All clear"));
        quiet->panelConnected(true, false);
        // The zero icon is switched on before the count is set, the other order from noFaultsIcon,
        // so here the new value has to bring the icon up.
        quiet->setUseCountersZeroIcon(true);
        quiet->setMessage(0, QStringLiteral("Faults"), AUK_90004Base::LabelAndCount);
        quiet->setCounterNumber(0, 0);
        quiet->setTableText(0, QStringLiteral("Loops"), AUK_90004Base::LabelAndCount);
        quiet->setTableNumber(0, 2);
        quiet->setTableText(1, QStringLiteral("Zones"), AUK_90004Base::LabelAndCount);
        quiet->setTableNumber(1, 16);

        board.show();
        const QImage shot = WidgetShot::grab(&board);
        // Counter text is dark on the white box.
        QVERIFY(WidgetShot::fractionNear(shot, QRect(25, 45, 160, 75), PaletteRepository::darkGrey(), 40) > 0.01);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(&board, QStringLiteral("AUK_90004")));
        QCOMPARE(WidgetShot::textProblems(&board), QString());
    }
};

QTEST_MAIN(tst_InfoBoxes)
#include "tst_infoboxes.moc"
