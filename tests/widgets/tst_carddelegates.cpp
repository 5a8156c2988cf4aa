/*
 * Paints list cards through their delegates, without a view in most tests, and checks what was
 * drawn. fixtureItem() supplies readable data, fill() puts equal cards in a model, and record()
 * paints one of them into a PaintRecorder, which keeps texts, lines and pixmaps with their
 * positions. The tests then read rectangular regions of that record, so their coordinates are
 * those of the card's own layout. Values that select a variant are set after fill(), because
 * fill() clears the model. The English texts are loaded around each test, since titles are
 * compared as words.
 */
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90020.h"
#include "widgets/AUK_90028.h"
#include "widgets/AUK_90056.h"
#include "widgets/AUK_90057.h"
#include "widgets/AUK_90063.h"
#include "widgets/AUK_90064.h"
#include "widgets/AutoConfigDelegate.h"
#include "widgets/AutoTestSoundersDelegate.h"
#include "widgets/DeviceDatesCardDelegate.h"
#include "widgets/LoopScanListDelegate.h"
#include "widgets/PaletteRepository.h"
#include "widgets/PointsSettingsModInsDelegate.h"
#include "widgets/SelectedPointCard.h"
#include "widgets/SystemStatusListDelegate.h"
#include "widgets/SystemStatusNetworkListDelegate.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// Taller than the 264 or 280 high rectangle the cards are painted in, so text running below a card
// is still on the canvas.
const QSize kCanvas(520, 300);
// 45 characters long, so a break every 20 gives lines of 20, 20 and 5.
const QString kInformation = QStringLiteral("Detector head dirty: replace it within 7 days");

// Every field any card reads, with a readable value.
QStandardItem *fixtureItem(int panel = 1)
{
    // The item has no owner yet: fill() hands it to the model, and a caller using it alone would
    // have to delete it.
    auto *item = new QStandardItem(QStringLiteral("North wing"));
    // Pairs of role number and value. The numbers have to match the roles the delegates read,
    // since a wrong one gives an empty field and no error. Roles 42, 134 and 186, which pick a
    // card's variant, are left out here and set by the tests that need them.
    const QList<QPair<int, QVariant>> roles = {{33, panel},
                                               {56, "11/12/2026 07:42"},
                                               {57, "11/12/2026 07:30"},
                                               {58, "Zone 12"},
                                               {59, "Boiler room"},
                                               {60, "Smoke detector"},
                                               {62, "L1 A005"},
                                               {63, "Fire"},
                                               {64, kInformation},
                                               {73, "Not accepted"},
                                               {81, "Quiescent"},
                                               {176, "Panel 1"},
                                               {182, "21 C"},
                                               {183, "0.4 %"},
                                               {184, "12"},
                                               {105, "Healthy"},
                                               {106, "Loop 1"},
                                               {108, "01/2024"},
                                               {109, "01/2034"},
                                               {114, "Replace"},
                                               {115, "Due within a year"},
                                               {139, "02/2026"},
                                               {122, "Panel 1"},
                                               {123, "Silent"},
                                               {124, "Zone 12"},
                                               {125, "14"},
                                               {126, "2"},
                                               {127, "0"},
                                               {128, "9"},
                                               {129, "8"},
                                               {130, "8"},
                                               {131, "1"},
                                               {135, "Audible"},
                                               {175, "Control panel"},
                                               {148, "Good"},
                                               {149, "Good"},
                                               {150, "Good"},
                                               {151, "Good"},
                                               {152, "Good"},
                                               {153, "Good"},
                                               {154, "Good"},
                                               {187, "12"},
                                               {188, "01:20:00"},
                                               {189, "4800"},
                                               {190, "4790"},
                                               {191, "10"},
                                               {192, "4800"},
                                               {193, "4788"},
                                               {194, "2"},
                                               {195, "1"},
                                               {196, "9"},
                                               {197, "0"},
                                               {198, "0"},
                                               {199, "0"},
                                               {200, "512"},
                                               {201, "3"},
                                               {116, "Boiler room east wall"},
                                               {118, "Heat detector"},
                                               {111, "Zone 3"},
                                               {117, "Insert"},
                                               {96, "No reply"},
                                               {61, "Smoke"},
                                               {77, "Off"},
                                               {78, "No"},
                                               {79, "No"},
                                               {82, "No"},
                                               {83, "No"},
                                               {85, "Smoke"},
                                               {86, "0.4 %"},
                                               {88, "Heat"},
                                               {89, "21 C"},
                                               {91, "CO"},
                                               {92, "3 ppm"},
                                               {94, "Light"},
                                               {95, "12 %"},
                                               {145, "02/2026"},
                                               {146, "Passed"}};
    // The pair holds the role first, while setData() takes the value first.
    for (const auto &role : roles)
        item->setData(role.second, role.first);
    return item;
}

// Clears the model before adding, so changes made to earlier items are lost and calls do not add
// up. appendRow() gives each item to the model. The cards are equal except for what a test changes
// afterwards, and their number matters: several delegates draw a lone card differently.
void fill(QStandardItemModel &model, int cards, int panel = 1)
{
    model.clear();
    for (int card = 0; card < cards; ++card)
        model.appendRow(fixtureItem(panel));
}

// Calls paint() directly with a rectangle at (0, 0), so positions in the record can be read as
// positions on the card. A delegate whose size hint depends on the height needs the same height
// here as in that hint. The painter ends when the function returns, before the caller reads the
// record.
void record(const QAbstractItemDelegate &delegate, const QModelIndex &index, PaintRecorder &recorder, int height = 264)
{
    QPainter painter(&recorder);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), QSize(520, height));
    delegate.paint(&painter, option, index);
}

// Reduces the recorded texts of a region to their strings, in the order the recorder gives them.
// Callers compare whole lists, so that order counts as well as the words.
QStringList textsIn(const PaintRecorder &recorder, const QRectF &region)
{
    QStringList texts;
    for (const PaintRecorder::Text &text : recorder.textsIn(region))
        texts << text.text;
    return texts;
}

// Takes the first pixmap drawn as the card's frame, so a delegate that draws another picture
// before its frame would mislead it. With no pixmap it gives (-1, -1), which no test expects, so
// the comparison fails instead of reading an empty list.
QPointF frameCorner(const PaintRecorder &recorder)
{
    return recorder.pixmaps.isEmpty() ? QPointF(-1, -1) : recorder.pixmaps.first().target.topLeft();
}

} // namespace

class tst_CardDelegates : public WidgetTest
{
    Q_OBJECT

private slots:
    // Qt Test runs init() and cleanup() around each test function and each of its data rows, so
    // every row starts with freshly loaded texts.
    void init() { m_english = std::make_unique<EnglishTexts>(); }
    void cleanup() { m_english.reset(); }

    // Sets out when rows are hidden. A panel number of 0 or logical zones hide the panel. With
    // logical zones and the bus mode together, the sign of the bus value decides: -1 brings the
    // panel back, 5 does not, and both hide the information. The zone view puts one row, the fires
    // in the zone, where the single fire has address, name, device and event.
    void fireCardRows_data()
    {
        QTest::addColumn<bool>("zoneView");
        QTest::addColumn<int>("panel");
        QTest::addColumn<bool>("logicalZones");
        QTest::addColumn<bool>("rbusMode");
        QTest::addColumn<qlonglong>("rbusValue");
        QTest::addColumn<QStringList>("titles");
        const QStringList all = {"Date/time", "Panel", "Zone", "Address", "Name", "Device", "Event", "Information"};
        QTest::newRow("single fire") << false << 1 << false << false << 0LL << all;
        QTest::newRow("no panel") << false << 0 << false << false << 0LL
                                  << QStringList{"Date/time", "Zone",  "Address",    "Name",
                                                 "Device",    "Event", "Information"};
        QTest::newRow("logical zones") << false << 1 << true << false << 0LL
                                       << QStringList{"Date/time", "Zone",  "Address",    "Name",
                                                      "Device",    "Event", "Information"};
        QTest::newRow("logical zones, bus, negative")
            << false << 1 << true << true << -1LL
            << QStringList{"Date/time", "Panel", "Zone", "Address", "Name", "Device", "Event"};
        QTest::newRow("logical zones, bus, positive")
            << false << 1 << true << true << 5LL
            << QStringList{"Date/time", "Zone", "Address", "Name", "Device", "Event"};
        QTest::newRow("zone view") << true << 1 << false << false << 0LL
                                   << QStringList{"Date/time", "Panel", "Zone", "Fires in zone", "Information"};
    }
    void fireCardRows()
    {
        QFETCH(bool, zoneView);
        QFETCH(int, panel);
        QFETCH(bool, logicalZones);
        QFETCH(bool, rbusMode);
        QFETCH(qlonglong, rbusValue);
        QFETCH(QStringList, titles);
        QStandardItemModel model;
        fill(model, 2, panel);
        // Set after fill(), which would have cleared it. Role 42 carries the signed value that
        // decides about the panel row in bus mode.
        model.item(0)->setData(rbusValue, 42);
        AUK_90028 delegate(nullptr, false, rbusMode, logicalZones, false);
        delegate.zoneView = zoneView;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // The strip from x = 90 to 240 holds just the titles; the values start at 246.
        QCOMPARE(textsIn(recorder, QRectF(90, 0, 150, 300)), titles);
        // Rows close up over a hidden one: the k-th shown row starts at
        // 33 + 26 k, below the time.
        const QList<PaintRecorder::Text> shown = recorder.textsIn(QRectF(90, 0, 150, 300));
        // Row 0, the time, stands above the even spacing and is skipped. For k = 1 the expected
        // top is 33, for k = 2 it is 59; two pixels either way are allowed for the font.
        for (int k = 1; k < shown.size(); ++k)
            QVERIFY(qAbs(shown.at(k).box.top() - (33 + 26 * (k - 1))) <= 2);
        // Lines stand between rows and not around them: eight titles give seven lines, so a hidden
        // row must take its line with it.
        QCOMPARE(recorder.horizontalLines(), titles.size() - 1);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
        // The top 30 pixels hold just the time's value. The fixture's two times differ, which
        // shows the source: the single fire reads role 56 (07:42), the zone view role 57 (07:30).
        const QStringList times = textsIn(recorder, QRectF(246, 0, 200, 30));
        QCOMPARE(times, QStringList{zoneView ? "11/12/2026 07:30" : "11/12/2026 07:42"});
    }

    // The live panel's texts: the time with its weekday and seconds, a long
    // point name. Each stays on its line, whole when a smaller font step
    // holds it, else ending in "…".
    void liveTextsFitTheFireCard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shownName");
        QTest::newRow("long name") << "Loading bay call point 5"
                                   << "Loading bay call point 5";
        // The lone ellipsis is a marker and not the full expected text: it asks that the shown
        // name end in one, since where it is cut depends on the font.
        QTest::newRow("name past every step") << "Loading bay call point 5 beside the north roller shutter door"
                                              << "…";
    }

    void liveTextsFitTheFireCard()
    {
        QFETCH(QString, name);
        QFETCH(QString, shownName);
        QStandardItemModel model;
        fill(model, 1);
        // 22 characters, longer than the fixture's 16, so it puts more strain on the time's line.
        const QString time = QStringLiteral("Sat 12-Dec-26 04:36:55");
        model.item(0)->setData(time, 56);
        model.item(0)->setData(name, 59);
        const AUK_90028 delegate(nullptr, false, false, false, false);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
        QCOMPARE(textsIn(recorder, QRectF(246, 0, 260, 30)), QStringList{time});
        const QStringList values = textsIn(recorder, QRectF(246, 30, 260, 200));
        // Searches by the first 12 characters, "Loading bay ", because a shortened name keeps its
        // beginning but not its end.
        const auto shown = std::find_if(values.cbegin(), values.cend(),
                                        [&](const QString &value) { return value.startsWith(name.left(12)); });
        // Must come before the next check, which reads through the iterator.
        QVERIFY(shown != values.cend());
        const QChar ellipsis(0x2026);
        QVERIFY2(shownName == QString(ellipsis) ? shown->endsWith(ellipsis) : *shown == shownName, qPrintable(*shown));
    }

    // The position in the list names the card: the first row is the last fire, the final row the
    // first fire, and those between are plain fires. A lone card is both first and last, and the
    // title for the last fire wins.
    void fireCardTitlesInTheZoneView_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("three") << 3 << QStringList{"Last fire", "Fire", "First fire"};
        QTest::newRow("one") << 1 << QStringList{"Last fire"};
    }
    void fireCardTitlesInTheZoneView()
    {
        QFETCH(int, cards);
        QFETCH(QStringList, titles);
        QStandardItemModel model;
        fill(model, cards);
        // The last argument is true here, unlike in fireCardRows(); the check for "Location" at
        // the end depends on it.
        AUK_90028 delegate(nullptr, false, false, false, true);
        delegate.zoneView = true;
        QStringList shown;
        for (int row = 0; row < cards; ++row) {
            PaintRecorder recorder(kCanvas);
            record(delegate, model.index(row, 0), recorder);
            // A title may be drawn in several pieces, for instance one word to a line. Joining
            // them with a space gives one entry per card, so the list can be compared with the
            // expected titles.
            shown << textsIn(recorder, QRectF(0, 90, 90, 110)).join(QLatin1Char(' '));
        }
        QCOMPARE(shown, titles);
        // Out of the zone view the same delegate must drop the numbering: the first of three cards
        // is then just "Fire".
        delegate.zoneView = false;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(textsIn(recorder, QRectF(0, 90, 90, 110)), QStringList{"Fire"});
        QVERIFY(recorder.textStrings().contains(QStringLiteral("Location")));
    }

    // Information texts break every 20 characters on the fire card and on
    // the event-log card alike.
    void informationInLinesOfTwenty()
    {
        // Keeps the fixture honest: with a text of another length the three expected pieces below
        // would no longer describe two full lines and a rest.
        QCOMPARE(kInformation.size(), 45);
        QStandardItemModel model;
        fill(model, 2);
        const AUK_90028 fire(nullptr, false, false, false, false);
        const AUK_90056 log(nullptr, false, false);
        // The information is the last row on both cards. On the fire card it lies six rows below
        // the one at 33, on the log card seven below 7, and both come to y = 189.
        const QList<QPair<const QAbstractItemDelegate *, QRectF>> cards = {{&fire, QRectF(246, 33 + 26 * 6, 200, 90)},
                                                                           {&log, QRectF(157, 7 + 26 * 7, 300, 90)}};
        for (const auto &card : cards) {
            PaintRecorder recorder(kCanvas);
            record(*card.first, model.index(0, 0), recorder);
            // The break counts characters and pays no heed to words, so the second and third lines
            // begin with the space that stood at the break. Trimming them in a delegate would fail
            // here.
            QCOMPARE(textsIn(recorder, card.second),
                     (QStringList{kInformation.left(20), kInformation.mid(20, 20), kInformation.mid(40)}));
        }
    }

    // The word after the card's name selects the constructor flag in the test: "hidden" sets the
    // second argument, "bus" the third. Either one takes the information row away, leaving seven
    // rows that end with the status.
    void titledRowCards_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QString>("last");
        QTest::newRow("event log") << "AUK_90056" << 8 << "Information";
        QTest::newRow("event log, restricted") << "AUK_90056 hidden" << 7 << "Status";
        QTest::newRow("event log, bus") << "AUK_90056 bus" << 7 << "Status";
        QTest::newRow("point log") << "AUK_90063" << 9 << "Sensor C";
    }
    void titledRowCards()
    {
        QFETCH(QString, card);
        QFETCH(int, rows);
        QFETCH(QString, last);
        // Held by the common base class so that both kinds of card go through the same checks.
        std::unique_ptr<RolesDelegate> delegate;
        if (card == QLatin1String("AUK_90063"))
            delegate = std::make_unique<AUK_90063>();
        else
            delegate = std::make_unique<AUK_90056>(nullptr, card.endsWith(QLatin1String("hidden")),
                                                   card.endsWith(QLatin1String("bus")));
        QStandardItemModel model;
        fill(model, 1);
        PaintRecorder recorder(kCanvas);
        record(*delegate, model.index(0, 0), recorder);
        const QStringList titles = textsIn(recorder, QRectF(0, 0, 156, 300));
        // A failed comparison leaves the function, so last() on the next line is not reached with
        // an empty list.
        QCOMPARE(titles.size(), rows);
        QCOMPARE(titles.last(), last);
        QCOMPARE(recorder.horizontalLines(), rows - 1);
        // A single card starts at the left edge here, unlike the walk-test and status cards, which
        // move in when they are alone.
        QCOMPARE(frameCorner(recorder), QPointF(0, 0));
    }

    // Changes two things at once: the data row with one card also has the short form. The shift of
    // 23 comes with the lone card and the number of rows with the form, as role 134 gives it.
    void walkTestCards_data()
    {
        QTest::addColumn<bool>("full");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("x");
        QTest::newRow("short, one card") << false << 1 << 9 << 23;
        QTest::newRow("full, two cards") << true << 2 << 10 << 0;
    }
    void walkTestCards()
    {
        QFETCH(bool, full);
        QFETCH(int, cards);
        QFETCH(int, rows);
        QFETCH(int, x);
        QStandardItemModel model;
        fill(model, cards);
        model.item(0)->setData(full, 134);
        const AUK_90057 delegate;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // These cards have one line more than they have rows plus the usual gaps would need: nine
        // rows give 10 lines, ten rows give 11.
        QCOMPARE(recorder.horizontalLines(), rows + 1);
        // The title column moves with the card, so the region is widened by the same shift: 223
        // for the lone card, 200 otherwise.
        QCOMPARE(textsIn(recorder, QRectF(0, 0, x + 200, 300)).size(), rows);
        // The full card is not the short one with a row added: the previous mode is shown on the
        // short card alone.
        QCOMPARE(textsIn(recorder, QRectF(0, 0, 460, 300)).contains(QStringLiteral("Previous mode")), !full);
        QCOMPARE(frameCorner(recorder), QPointF(x, 0));
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
    }

    // A lone card is moved 27 pixels to the right; with neighbours it starts at 0. The lines are
    // counted in both cases, so the shift must not change what is drawn.
    void statusCardsShiftWhenAlone_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("x");
        QTest::newRow("one") << 1 << 27;
        QTest::newRow("three") << 3 << 0;
    }
    void statusCardsShiftWhenAlone()
    {
        QFETCH(int, cards);
        QFETCH(int, x);
        QStandardItemModel model;
        fill(model, cards);
        const SystemStatusListDelegate delegate(true, false);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(frameCorner(recorder), QPointF(x, 0));
        QCOMPARE(recorder.horizontalLines(), 10);
        // Three values of the input, three of the output, each split by two
        // lines, and the lines beside the analogue values and test date.
        QCOMPARE(recorder.verticalLines(), 2 + 2 + 4 + 1);
        QVERIFY(recorder.textStrings().contains(QStringLiteral("Heat")));
        QVERIFY(recorder.textStrings().contains(QStringLiteral("Passed")));
    }

    // The last test's date with its time, as the system-status lists give
    // it, is drawn whole in its cell, beside the test's result.
    void statusCardTestDateFitsItsCell()
    {
        QStandardItemModel model;
        fill(model, 3);
        const QString date = QStringLiteral("Thu 02-Jan-92 00:00:00");
        // Role 145 holds the test date. The middle one of three cards is used, so neither end of
        // the list has a part in the layout.
        model.item(1)->setData(date, 145);
        const SystemStatusListDelegate delegate(true, false);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(1, 0), recorder);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
        // Looks for the complete string, so a date shortened with an ellipsis fails even though it
        // would fit its cell.
        QVERIFY(recorder.textStrings().contains(date));
        QVERIFY(recorder.textStrings().contains(QStringLiteral("Passed")));
    }

    // The first number picks the kind of card, 1 for a region and 0 for a panel, and the flag
    // picks the diagnostic form. Lines have their own column because they do not follow from the
    // titles: three titles go with three lines, but seven with six and ten with nine.
    void networkCards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("diagnostics");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<int>("lines");
        QTest::newRow("region, diagnostics") << 1 << true << QStringList{"Region", "Name", "Address"} << 3;
        QTest::newRow("region") << 1 << false << QStringList{"Date/time", "Region", "Name",       "Address",
                                                             "Event",     "Status", "Information"}
                                << 6;
        QTest::newRow("panel, diagnostics")
            << 0 << true << QStringList{"Panel",      "Panel type", "Address", "Common", "Left port",
                                        "Right port", "Earth",      "Data",    "Ring",   "Network"}
            << 9;
    }
    void networkCards()
    {
        QFETCH(int, kind);
        QFETCH(bool, diagnostics);
        QFETCH(QStringList, titles);
        QFETCH(int, lines);
        QStandardItemModel model;
        fill(model, 2);
        const SystemStatusNetworkListDelegate delegate(kind, diagnostics, false, false);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // The titles lie within the first 130 pixels. The list is compared in order, so rows that
        // change places fail as well as missing ones.
        QCOMPARE(textsIn(recorder, QRectF(0, 0, 130, 300)), titles);
        QCOMPARE(recorder.horizontalLines(), lines);
    }

    // Role 186 selects the layout. A value with no layout of its own, 1 in this table, must leave
    // the canvas empty: no lines, no texts and no frame.
    void rbusCards_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("lines");
        QTest::addColumn<int>("texts");
        QTest::newRow("statistics") << 0 << 14 << 28;
        QTest::newRow("blocks") << 2 << 4 << 6;
        QTest::newRow("anything else") << 1 << 0 << 0;
    }
    void rbusCards()
    {
        QFETCH(int, kind);
        QFETCH(int, lines);
        QFETCH(int, texts);
        QStandardItemModel model;
        fill(model, 2);
        // Put on the first item alone, which is the one painted; the second is there so that the
        // card has a neighbour.
        model.item(0)->setData(kind, 186);
        const AUK_90064 delegate;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(recorder.horizontalLines(), lines);
        QCOMPARE(recorder.texts.size(), texts);
        QCOMPARE(recorder.pixmaps.size(), kind == 1 ? 0 : 1);
        // Just the statistics card has this pair. The region is 26 high, so a pair slipping to the
        // second line would be missed and the comparison would fail.
        if (kind == 0) {
            // The address stands on the first line beside the panel.
            QCOMPARE(textsIn(recorder, QRectF(220, 0, 300, 26)), (QStringList{"Address", "12"}));
        }
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
    }

    // The third column is the text of the last value, whose cell is taller than the others.
    void toolCards_data()
    {
        QTest::addColumn<QString>("card");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("wrapped");
        QTest::newRow("sounders") << "AutoTestSoundersDelegate"
                                  << QStringList{"Zone", "Address", "Name", "Device", "Made", "Last test"} << "02/2026";
        QTest::newRow("device dates") << "DeviceDatesCardDelegate"
                                      << QStringList{"Zone",   "Address", "Name",    "Device",
                                                     "Action", "Made",    "Expires", "Information"}
                                      << "Due within a year";
    }
    void toolCards()
    {
        QFETCH(QString, card);
        QFETCH(QStringList, titles);
        QFETCH(QString, wrapped);
        std::unique_ptr<RolesDelegate> delegate;
        if (card == QLatin1String("AutoTestSoundersDelegate"))
            delegate = std::make_unique<AutoTestSoundersDelegate>();
        else
            delegate = std::make_unique<DeviceDatesCardDelegate>();
        QStandardItemModel model;
        fill(model, 2);
        PaintRecorder recorder(kCanvas);
        record(*delegate, model.index(0, 0), recorder);
        QCOMPARE(textsIn(recorder, QRectF(0, 0, 150, 300)), titles);
        // Both cards have eight lines although one has six titles and the other eight, so a row
        // more or less in a card need not change this number.
        QCOMPARE(recorder.horizontalLines(), 8);
        // The last value starts at the top of its taller cell.
        const int last = titles.size() - 1;
        // Rows are 25 apart from y = 24. The last row starts at 149 for the sounders (index 5) and
        // at 199 for the device dates (index 7).
        const QList<PaintRecorder::Text> values = recorder.textsIn(QRectF(162, 24 + 25 * last, 300, 80));
        QCOMPARE(values.first().text, wrapped);
        // The limit is 154 for the sounders and 204 for the device dates. Text centred in the tall
        // cell would begin lower than that.
        QVERIFY(values.first().box.top() < 27 + 25 * last + 2);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
    }

    // The seven titles also fix the row order; the region stops at x = 130 to keep the values out
    // of the list.
    void loopScanCards()
    {
        QStandardItemModel model;
        fill(model, 2);
        const LoopScanListDelegate delegate;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(textsIn(recorder, QRectF(0, 0, 130, 300)),
                 (QStringList{"Date/time", "Loop", "Loop status", "Zone", "Address", "Name", "Device"}));
    }

    // A name is broken after 20 characters, in the middle of a word if need be: 27 characters give
    // 20 and 7. The second line takes a row of its own and pushes the device down by 25, from y =
    // 149 to 174.
    void pointSettingsNameLines_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<int>("deviceTop");
        QTest::newRow("27 characters") << "Boiler room east wall north"
                                       << QStringList{"Boiler room east wal", "l north"} << 24 + 25 * 6;
        QTest::newRow("short") << "Boiler room" << QStringList{"Boiler room"} << 24 + 25 * 5;
    }
    void pointSettingsNameLines()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, lines);
        QFETCH(int, deviceTop);
        QStandardItemModel model;
        fill(model, 1);
        model.item(0)->setData(name, 116);
        const PointsSettingsModInsDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 460, 264);
        // The hint keeps the height it is given but not the width: 460 offered, 271 asked for.
        QCOMPARE(delegate.sizeHint(option, model.index(0, 0)), QSize(271, 264));
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // The card is alone in its list, hence the shift of 27.
        QCOMPARE(frameCorner(recorder), QPointF(27, 0));
        // The region is two rows high, so both halves of a broken name fall into it.
        QCOMPARE(textsIn(recorder, QRectF(0, 99, 460, 50)), lines);
        // Checks the row below the name at its own height. If a broken name did not move the
        // following rows, the device would not be found here.
        QCOMPARE(textsIn(recorder, QRectF(0, deviceTop, 460, 25)), QStringList{"Heat detector"});
    }

    // The first and last cards carry a margin of 23 on their outer side: 420 + 23 = 443. On the
    // first it lies to the left, so the frame starts at 23; on the last it lies to the right and
    // the frame starts at 0.
    void autoConfigEdges_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("width");
        QTest::newRow("first") << 0 << 23 << 443;
        QTest::newRow("middle") << 1 << 0 << 420;
        QTest::newRow("last") << 2 << 0 << 443;
    }
    void autoConfigEdges()
    {
        QFETCH(int, row);
        QFETCH(int, x);
        QFETCH(int, width);
        QStandardItemModel model;
        fill(model, 3);
        const AutoConfigDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 460, 280);
        // The height of 280 comes back unchanged, and the card is then painted with that same
        // height, on which its vertical position depends.
        QCOMPARE(delegate.sizeHint(option, model.index(row, 0)), QSize(width, 280));
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(row, 0), recorder, 280);
        // The card stands in the middle of the row's height.
        const int frameHeight = QPixmap(QStringLiteral("../resources/Frames/AUK_80156_Event_info_card.png")).height();
        // A picture that could not be loaded has height 0. Without this check the expected
        // position below would be worked out from a missing file.
        QVERIFY(frameHeight > 0);
        // Whole-number division: a frame 264 high would start at y = 8.
        QCOMPARE(frameCorner(recorder), QPointF(x, (280 - frameHeight) / 2));
        QCOMPARE(recorder.horizontalLines(), 11);
        // The limit moves with the card, so the titles of the shifted first card are still caught:
        // 154 for it and 131 for the others.
        QCOMPARE(textsIn(recorder, QRectF(0, 0, 131 + x, 300)),
                 (QStringList{"Zone", "Address", "Name", "Device", "Errors"}));
        QVERIFY(recorder.textStrings().contains(QStringLiteral("No reply")));
    }

    // The point cards are shown in the selected point list: the card and
    // every line on it stay inside the list, with a long location name.
    void pointCardsFitTheirList_data()
    {
        QTest::addColumn<bool>("preview");
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("row");
        QTest::newRow("point settings preview") << true << 1 << 0;
        QTest::newRow("selected point alone") << false << 1 << 0;
        QTest::newRow("first selected point") << false << 3 << 0;
        QTest::newRow("last selected point") << false << 3 << 2;
    }
    void pointCardsFitTheirList()
    {
        QFETCH(bool, preview);
        QFETCH(int, cards);
        QFETCH(int, row);
        // Exactly 20 characters, the most that the point settings card keeps on one line, so it
        // can be looked for below as one string.
        const QString location = QStringLiteral("MAIN ENTRANCE HALL 2");
        QStandardItemModel model;
        fill(model, cards);
        for (int card = 0; card < cards; ++card) {
            // The location is given under both roles, so the test need not know which of them a
            // delegate reads.
            model.item(card)->setData(location, Qt::DisplayRole);
            model.item(card)->setData(location, 116);
        }
        std::unique_ptr<QAbstractItemDelegate> delegate;
        if (preview)
            delegate = std::make_unique<PointsSettingsModInsDelegate>();
        else
            delegate = std::make_unique<SelectedPointCard>();
        // Declared after the delegate and the model, so it is destroyed before them. The view does
        // not own its delegate and would otherwise be left pointing at a deleted one.
        AUK_90020 list(window());
        list.listView()->setItemDelegate(delegate.get());
        list.setModel(&model);
        list.show();
        // The viewport gets its final size with the layout of the shown window; read earlier, it
        // could be a default that says nothing about the real list.
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        const QRect viewport = list.listView()->viewport()->rect();
        QStyleOptionViewItem option;
        option.rect = viewport;
        // The delegate is offered the whole viewport and may ask for less, but a wider card would
        // have to be scrolled sideways or cut off.
        const QSize card = delegate->sizeHint(option, model.index(row, 0));
        QVERIFY2(card.width() <= viewport.width(), qPrintable(QString::number(card.width())));

        PaintRecorder recorder(viewport.size());
        QPainter painter(&recorder);
        // Painted in the width the delegate asked for and not in the viewport's, as a list lays
        // its items out by their size hints. A card drawing wider than its own hint is caught this
        // way.
        option.rect = QRect(QPoint(0, 0), QSize(card.width(), viewport.height()));
        delegate->paint(&painter, option, model.index(row, 0));
        painter.end();
        // Exactly one pixmap, so the first one is surely the frame; it also makes first() below
        // valid.
        QCOMPARE(recorder.pixmaps.size(), 1);
        const QRectF inside(QPointF(0, 0), QSizeF(card.width(), viewport.height()));
        QVERIFY(inside.contains(recorder.pixmaps.first().target));
        const QRectF frame = recorder.pixmaps.first().target;
        QVERIFY(recorder.textStrings().contains(location));
        // Only left and right are compared: a text may not stick out sideways from the frame.
        // Heights are left to the other tests.
        for (const PaintRecorder::Text &text : recorder.texts)
            QVERIFY2(frame.left() <= text.box.left() && text.box.right() <= frame.right(), qPrintable(text.text));
    }

    // The names serve both as data rows and as keys of the table in screenshots(), so a new card
    // has to be entered in both places.
    void screenshots_data()
    {
        QTest::addColumn<QString>("name");
        for (const char *name :
             {"AUK_90028", "AUK_90056", "AUK_90057", "AUK_90063", "AUK_90064", "SystemStatusListDelegate",
              "SystemStatusNetworkListDelegate", "AutoTestSoundersDelegate", "DeviceDatesCardDelegate",
              "LoopScanListDelegate", "PointsSettingsModInsDelegate", "AutoConfigDelegate"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void screenshots()
    {
        QFETCH(QString, name);
        // Functions instead of finished delegates, so just the one card asked for is made in each
        // run.
        const QHash<QString, std::function<QAbstractItemDelegate *()>> makers = {
            {"AUK_90028", [] { return new AUK_90028(nullptr, false, false, false, false); }},
            {"AUK_90056", [] { return new AUK_90056(nullptr, false, false); }},
            {"AUK_90057", [] { return new AUK_90057; }},
            {"AUK_90063", [] { return new AUK_90063; }},
            {"AUK_90064", [] { return new AUK_90064; }},
            {"SystemStatusListDelegate", [] { return new SystemStatusListDelegate(true, false); }},
            {"SystemStatusNetworkListDelegate",
             [] { return new SystemStatusNetworkListDelegate(0, true, false, false); }},
            {"AutoTestSoundersDelegate", [] { return new AutoTestSoundersDelegate; }},
            {"DeviceDatesCardDelegate", [] { return new DeviceDatesCardDelegate; }},
            {"LoopScanListDelegate", [] { return new LoopScanListDelegate; }},
            {"PointsSettingsModInsDelegate", [] { return new PointsSettingsModInsDelegate; }},
            {"AutoConfigDelegate", [] { return new AutoConfigDelegate; }}};
        // A name missing from the table would give an empty function, and calling that throws. The
        // pointer takes over the new delegate.
        const std::unique_ptr<QAbstractItemDelegate> delegate(makers.value(name)());
        QStandardItemModel model;
        fill(model, 3);
        // The middle card of three, which has a neighbour on either side.
        const QModelIndex index = model.index(1, 0);
        PaintRecorder recorder(kCanvas);
        record(*delegate, index, recorder, 280);
        // The card is painted twice: first into the recorder, which can tell about its texts, then
        // into a real picture. Text problems show up here before a picture is made.
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
        QImage image(520, 280, QImage::Format_ARGB32);
        // A new QImage holds undefined pixels, so it must be filled before painting and before
        // colours are counted.
        image.fill(PaletteRepository::white());
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        delegate->paint(&painter, option, index);
        painter.end();
        // Makes sure the picture is not blank: more than 0.5 % of the 380 by 200 region, that is
        // over 380 of 76000 pixels, must be close to the dark grey.
        QVERIFY(WidgetShot::fractionNear(image, QRect(20, 20, 380, 200), PaletteRepository::darkGrey(), 40) > 0.005);
        // The picture and the record of the same card go together, both painted 280 high; the
        // positions in the record match the picture just as long as those heights agree.
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(image, recorder, name));
    }

private:
    // A pointer and not a plain member, so that init() can load the texts and cleanup() can drop
    // them around each test.
    std::unique_ptr<EnglishTexts> m_english;
};

QTEST_MAIN(tst_CardDelegates)
#include "tst_carddelegates.moc"
