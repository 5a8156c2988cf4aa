/*
 * Paints single list rows through the card delegates and checks where texts, lines and pictures
 * land. A row made by addFault is painted by record() into a PaintRecorder, which keeps the
 * drawing as data, or by render() into an image whose pixels can be compared. The number of rows
 * in the model matters: a card that is alone in its list is shifted to the right, so tests that
 * rely on fixed positions add a second row. Coordinates follow the card's grid, whose rows are 26
 * pixels high and start at y 6.
 */
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/DisablementsAndStatusListDelegate.h"
#include "widgets/DisablementsListDelegate.h"
#include "widgets/DisablementsZonesListDelegate.h"
#include "widgets/EventListDelegate.h"
#include "widgets/FaultsListDelegate.h"
#include "widgets/PaletteRepository.h"
#include "widgets/SystemStatusListDelegate.h"

#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// Larger than the 420 x 272 card, so that render() can place it at (10, 8): it then ends at x 430
// and exactly at the lower edge, 8 + 272 = 280.
const QSize kCanvas(480, 280);

// One fault as the event models carry it.
void addFault(QStandardItemModel &model, const QString &information = QString(), const QString &link = QString())
{
    // The roles are plain numbers that the delegates look up, so a number changed here empties a
    // cell instead of failing to compile. Information and link are null strings unless a test
    // passes them.
    auto *item = new QStandardItem;
    item->setData(QStringLiteral("12/11/2026 07:42"), 56);
    item->setData(QStringLiteral("Zone 12"), 58);
    item->setData(QStringLiteral("L1 A005"), 62);
    item->setData(QStringLiteral("Boiler room"), 59);
    item->setData(QStringLiteral("Smoke detector"), 60);
    item->setData(QStringLiteral("Device missing"), 63);
    item->setData(QStringLiteral("Not accepted"), 73);
    item->setData(information, 64);
    item->setData(link, 185);
    // The one value that is not a string; it happens to equal its role number.
    item->setData(33, 33);
    item->setData(QStringLiteral("Quiescent"), 81);
    item->setData(QStringLiteral("No"), 82);
    item->setData(QStringLiteral("Yes"), 83);
    item->setData(QStringLiteral("Off"), 77);
    item->setData(QStringLiteral("No"), 78);
    item->setData(QStringLiteral("No"), 79);
    // The model takes ownership of the item.
    model.appendRow(item);
}

QStyleOptionViewItem optionAt(const QPoint &corner, const QSize &size)
{
    // Just the rectangle is set. The option names no widget, so the delegate has no view whose
    // width it could take into account; aLoneCardStaysWholeInItsView adds one.
    QStyleOptionViewItem option;
    option.rect = QRect(corner, size);
    return option;
}

void record(const QAbstractItemDelegate &delegate, const QModelIndex &index, PaintRecorder &recorder,
            const QPoint &corner = QPoint())
{
    // The painter is local and ends on return, so the recorder is complete when the caller reads
    // it. With the default corner (0, 0) recorded positions are positions within the card, unless
    // a lone card is shifted.
    QPainter painter(&recorder);
    delegate.paint(&painter, optionAt(corner, delegate.sizeHint(QStyleOptionViewItem(), index)), index);
}

QImage render(const QAbstractItemDelegate &delegate, const QModelIndex &index)
{
    QImage image(kCanvas, QImage::Format_ARGB32);
    // A new QImage has undefined pixels. White is also the colour against which screenshots()
    // measures the area beside the card.
    image.fill(PaletteRepository::white());
    QPainter painter(&image);
    delegate.paint(&painter, optionAt(QPoint(10, 8), delegate.sizeHint(QStyleOptionViewItem(), index)), index);
    return image;
}

// The titles stand in the left column of the card, the values right of 132.
QStringList titlesOf(const PaintRecorder &recorder)
{
    QStringList titles;
    // The area is as high as the canvas, so every title of the card is found whatever its row;
    // values begin at x 132 and stay out.
    for (const PaintRecorder::Text &text : recorder.textsIn(QRectF(0, 0, 130, kCanvas.height())))
        titles << text.text;
    return titles;
}

// The delegate gets the address of this list, so it stands at file scope, where it outlives every
// delegate. Its order is not the order of lines on the card, as analogueAndTestDateRowsShareLines
// shows.
const QVector<int> kAnalogueRoles = {58, 62, 59, 60, 61, 80, 76, 84, 90, 87, 93, 33, 145, 146};

} // namespace

class tst_EventListDelegate : public WidgetTest
{
    Q_OBJECT

private slots:
    void faultRowsFollowTheHidingFlags_data()
    {
        QTest::addColumn<bool>("hideInformation");
        QTest::addColumn<bool>("rbusMode");
        QTest::addColumn<int>("rows");
        QTest::newRow("information shown") << false << false << 8;
        QTest::newRow("information restricted") << true << false << 7;
        QTest::newRow("front-panel bus") << false << true << 7;
        // Either flag removes the information row. Both together still leave 7 rows, so they hide
        // the same row and not one each.
        QTest::newRow("both") << true << true << 7;
    }
    void faultRowsFollowTheHidingFlags()
    {
        QFETCH(bool, hideInformation);
        QFETCH(bool, rbusMode);
        QFETCH(int, rows);
        // Loads the English texts, without which the titles compared below would be bare text
        // keys.
        EnglishTexts english;
        QStandardItemModel model;
        addFault(model, QStringLiteral("Check the detector head"));
        // With a second row in the model the card is not shifted, and the titles stay in the
        // column that titlesOf reads.
        addFault(model);
        const FaultsListDelegate delegate(hideInformation, rbusMode);
        QCOMPARE(delegate.roleColumns().size(), rows);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        const QStringList titles = titlesOf(recorder);
        QCOMPARE(titles.size(), rows);
        QCOMPARE(titles.first(), QStringLiteral("Date/time"));
        QCOMPARE(titles.contains(QStringLiteral("Information")), rows == 8);
        // Lines separate the rows, so there is one fewer than there are rows: 7 for 8 rows, 6 for
        // 7.
        QCOMPARE(recorder.horizontalLines(), rows - 1);
        // The text is looked up as its first line of 20 characters, because longer information is
        // split; the remaining "ead" goes to the next line.
        QCOMPARE(recorder.textStrings().contains(QStringLiteral("Check the detector h")), rows == 8);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
    }

    void informationIsCutIntoLinesOfTwenty()
    {
        QStandardItemModel model;
        const QString information = QStringLiteral("Detector head dirty: replace within 7 days!!!");
        // Guards the literal: the expectations below need 45 characters, which make two full lines
        // of 20 and a last one of 5.
        QCOMPARE(information.size(), 45);
        addFault(model, information);
        addFault(model);
        const FaultsListDelegate delegate(false, false);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // The information row is the eighth: from y 6 + 26 * 7.
        const QList<PaintRecorder::Text> lines = recorder.textsIn(QRectF(132, 188, 300, 84));
        // The area ends at 188 + 84 = 272, the lower edge of the card. Lines are cut by count and
        // not at words: the second ends in "7 da" and the third is "ys!!!". The blank that opens
        // the second line is kept.
        QCOMPARE(lines.size(), 3);
        QCOMPARE(lines.at(0).text, information.left(20));
        QCOMPARE(lines.at(1).text, information.mid(20, 20));
        QCOMPARE(lines.at(2).text, information.mid(40));
    }

    // Codes of 21 and 25 modules at magnification 2 are 42 and 50 pixels;
    // the smaller one is centred on the 50 pixels the larger one fills.
    void qrCodesSitInTheInformationRow_data()
    {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("y");
        QTest::newRow("none") << QString() << 0 << 0;
        // The row starts at 27 + 26 * 7 = 209. A code of 42 pixels leaves 8 of the 50 free, and
        // half of that puts it at 213.
        QTest::newRow("42 pixels") << QStringLiteral("abc") << 42 << 27 + 26 * 7 + 4;
        QTest::newRow("50 pixels") << QStringLiteral("https://example.com/m/1") << 50 << 27 + 26 * 7;
        // A code larger than 50 pixels is not moved up to be centred: it starts at 209 as well and
        // reaches down to 267, still within the card's 272.
        QTest::newRow("58 pixels") << QStringLiteral("https://manuals.example.com/panel/3.6") << 58 << 27 + 26 * 7;
    }
    void qrCodesSitInTheInformationRow()
    {
        QFETCH(QString, link);
        QFETCH(int, side);
        QFETCH(int, y);
        QStandardItemModel model;
        addFault(model, QStringLiteral("See the manual"), link);
        addFault(model);
        const FaultsListDelegate delegate(false, false);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QList<PaintRecorder::Pixmap> codes;
        for (const PaintRecorder::Pixmap &pixmap : recorder.pixmaps) {
            // The recorder lists the card's frame among the pixmaps too. The frame is as large as
            // the size hint, so a pixmap of another size is the code.
            if (pixmap.size != delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)))
                codes << pixmap;
        }
        // A side of 0 marks the row without a link, for which no position is compared.
        QCOMPARE(codes.size(), side ? 1 : 0);
        if (side)
            QCOMPARE(codes.first().target, QRectF(22, y, side, side));
    }

    // A link no QR code can hold leaves the card without a code, and the
    // card is still painted whole.
    void aLinkTooLongForACodeDrawsNone()
    {
        // The expectation covers one message and fails the test if none arrives. The card is
        // painted twice below, but a second warning would not be covered.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QrCodeImage::QrCodeImage: no QR code holds"));
        QStandardItemModel model;
        // The largest QR code holds 2953 bytes, and lower-case letters take a byte each, so 3000
        // of them cannot fit.
        addFault(model, QStringLiteral("See the manual"), QString(3000, QLatin1Char('w')));
        addFault(model);
        const FaultsListDelegate delegate(false, false);
        for (int repaint = 0; repaint < 2; ++repaint) {
            PaintRecorder recorder(kCanvas);
            record(delegate, model.index(0, 0), recorder);
            // The frame is the one pixmap. The second pass shows that a repaint after the failed
            // code gives the same card.
            QCOMPARE(recorder.pixmaps.size(), 1);
            QVERIFY(recorder.textStrings().contains(QStringLiteral("See the manual")));
        }
    }

    void aLoneCardMovesRight_data()
    {
        QTest::addColumn<int>("cards");
        QTest::addColumn<int>("x");
        // The data names the left edge of the frame: 23 when the model has a single row, 0 when
        // there is another.
        QTest::newRow("one card") << 1 << 23;
        QTest::newRow("two cards") << 2 << 0;
    }
    void aLoneCardMovesRight()
    {
        QFETCH(int, cards);
        QFETCH(int, x);
        QStandardItemModel model;
        for (int card = 0; card < cards; ++card)
            addFault(model);
        // The shift has to be the same for all four card delegates, so they run through one loop
        // over the base class.
        const std::unique_ptr<EventListDelegate> delegates[] = {
            std::make_unique<FaultsListDelegate>(false, false), std::make_unique<DisablementsListDelegate>(),
            std::make_unique<DisablementsAndStatusListDelegate>(), std::make_unique<DisablementsZonesListDelegate>()};
        for (const auto &delegate : delegates) {
            PaintRecorder recorder(kCanvas);
            record(*delegate, model.index(0, 0), recorder);
            // The frame is the first pixmap a card paints, so its target tells where the whole
            // card went.
            QCOMPARE(recorder.pixmaps.first().target.topLeft(), QPointF(x, 0));
        }
    }

    // In a view with too little room for the shift the lone card moves only
    // as far as keeps it whole.
    void aLoneCardStaysWholeInItsView_data()
    {
        QTest::addColumn<int>("viewWidth");
        QTest::addColumn<int>("x");
        // The view widths are derived from the real card width, so the rows stay right if the
        // picture changes. The shift is the free room, held between 0 and 23: 40 free pixels give
        // 23, 16 give 16, and a view 10 pixels too narrow gives 0 rather than -10.
        const int card = FaultsListDelegate(false, false).sizeHint(QStyleOptionViewItem(), QModelIndex()).width();
        QTest::newRow("room for the shift") << card + 40 << 23;
        QTest::newRow("just room") << card + 23 << 23;
        QTest::newRow("room for part") << card + 16 << 16;
        QTest::newRow("no room") << card - 10 << 0;
    }
    void aLoneCardStaysWholeInItsView()
    {
        QFETCH(int, viewWidth);
        QFETCH(int, x);
        QStandardItemModel model;
        addFault(model);
        QListView view;
        // Without a frame the viewport is as wide as the view, so viewWidth is exactly the room
        // the card has.
        view.setFrameShape(QFrame::NoFrame);
        view.resize(viewWidth, 280);
        view.show();
        const FaultsListDelegate delegate(false, false);
        QStyleOptionViewItem option = optionAt(QPoint(), delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)));
        // Tells the delegate which view it paints in; this is what limits the shift.
        option.widget = &view;
        PaintRecorder recorder(kCanvas);
        QPainter painter(&recorder);
        delegate.paint(&painter, option, model.index(0, 0));
        // Ends the painting before the recorder is read, as the painter would otherwise live to
        // the end of the function.
        painter.end();
        QCOMPARE(recorder.pixmaps.first().target.topLeft(), QPointF(x, 0));
    }

    void analogueAndTestDateRowsShareLines()
    {
        const EventListDelegate delegate(&kAnalogueRoles, nullptr, false, false, true);
        // Maps each role to its line on the card. A role that is missing reads as 0 and fails too,
        // since every expected line is above 0.
        QHash<int, int> positions;
        for (const RoleColumn &column : delegate.roleColumns())
            positions.insert(column.role, column.column);
        QCOMPARE(positions.value(84), 7);
        QCOMPARE(positions.value(87), 7);
        QCOMPARE(positions.value(93), 8);
        QCOMPARE(positions.value(145), 10);
        QCOMPARE(positions.value(146), 10);
        // 33 stands before 145 and 146 in the list, yet its line comes after theirs: 11 against
        // 10.
        QCOMPARE(positions.value(33), 11);
    }

    // A sensor's kind and its value with its unit stay whole in their half
    // of the row: the font steps down rather than cut them.
    void analogueValuesFitTheirCells()
    {
        EnglishTexts english;
        QStandardItemModel model;
        auto *item = new QStandardItem;
        const QStringList kinds{"Temperature", "Obscuration", "Carbon monoxide", "Temperature"};
        const QStringList values{"21.5 degC", "0.14 %/m obscuration", "12 ppm", "0.14 %/m obscuration"};
        // Each sensor owns three consecutive roles: its kind is at the first plus 1 and its value
        // at the first plus 2. The sensor at 84 uses 85 and 86, the one at 87 uses 88 and 89.
        const int firsts[] = {84, 87, 90, 93};
        for (int sensor = 0; sensor < 4; ++sensor) {
            item->setData(kinds.at(sensor), firsts[sensor] + 1);
            item->setData(values.at(sensor), firsts[sensor] + 2);
        }
        model.appendRow(item);
        const SystemStatusListDelegate delegate(true, true);
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // The complete string has to be among the painted texts, so a shortened one would not be
        // found.
        for (const QString &text : kinds + values)
            QVERIFY2(recorder.textStrings().contains(text), qPrintable(text));
        const QImage image = render(delegate, model.index(0, 0));
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(image, recorder, QStringLiteral("SystemStatusListDelegate_analogue")));
    }

    void inputAndOutputTitlesSpanTwoRows()
    {
        EnglishTexts english;
        QStandardItemModel model;
        addFault(model);
        addFault(model);
        const DisablementsAndStatusListDelegate delegate;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(recorder.horizontalLines(), 6);
        // Titles are centred in their rows: the input's from 110 to 161, the
        // output's from 162 to 213.
        QHash<QString, qreal> middles;
        // Keyed by text: if the same text is painted more than once, the last position counts. The
        // titles looked up below must therefore be unique on the card.
        for (const PaintRecorder::Text &text : recorder.texts)
            middles.insert(text.text, text.box.center().y());
        QVERIFY(qAbs(middles.value(QStringLiteral("Input")) - 136) <= 1.5);
        QVERIFY(qAbs(middles.value(QStringLiteral("Output")) - 188) <= 1.5);
        // An ordinary title of one row, for comparison: the fourth row runs from 6 + 26 * 3 = 84
        // to 109, with its middle at 96.5. The input's middle is (110 + 161) / 2 = 135.5. The
        // tolerance of 1.5 leaves room for rounding.
        QVERIFY(qAbs(middles.value(QStringLiteral("Device")) - 97) <= 1.5);
        // State, forced and disabled of the input stand side by side.
        const QList<PaintRecorder::Text> input = recorder.textsIn(QRectF(132, 110, 300, 52));
        // The area is 52 high, two rows of 26, and so covers the whole input block and nothing of
        // the output.
        QCOMPARE(input.size(), 3);
        QCOMPARE(recorder.verticalLines(), 4);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
    }

    void aMissingFrameTakesNoRoom()
    {
        const RolesCardDelegate delegate(QStringLiteral("AUK_89999_missing.png"));
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(0, 0));
        const FaultsListDelegate faults(false, false);
        // The same call with an equally invalid index gives the full card size, so the zero above
        // comes from the missing picture and not from the index.
        QCOMPARE(faults.sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(420, 272));
    }

    void anItemWithoutRolesPaintsEmptyValues()
    {
        QStandardItemModel model;
        // The items carry no data at all, so every value is an invalid QVariant. Two of them keep
        // the card unshifted.
        model.appendRow(new QStandardItem);
        model.appendRow(new QStandardItem);
        const DisablementsAndStatusListDelegate delegate;
        PaintRecorder recorder(kCanvas);
        record(delegate, model.index(0, 0), recorder);
        // Titles do not depend on the data: there are six because input and output each span two
        // of the eight rows.
        QCOMPARE(titlesOf(recorder).size(), 6);
    }

    void screenshots_data()
    {
        // The name chooses the delegate in screenshots() and is also the name under which the
        // picture is saved.
        QTest::addColumn<QString>("name");
        QTest::newRow("faults") << "FaultsListDelegate";
        QTest::newRow("disablements") << "DisablementsListDelegate";
        QTest::newRow("disablements and status") << "DisablementsAndStatusListDelegate";
        QTest::newRow("zones") << "DisablementsZonesListDelegate";
    }
    void screenshots()
    {
        QFETCH(QString, name);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QStandardItemModel model;
        // Long enough for three lines of information, together with the link that makes a code of
        // 50 pixels, so the fullest information row is painted.
        addFault(model, QStringLiteral("Detector head dirty: replace within 7 days"),
                 QStringLiteral("https://example.com/m/1"));
        addFault(model);
        std::unique_ptr<EventListDelegate> delegate;
        // The last branch takes every name not listed before it, so a new data row needs a branch
        // of its own or it paints the zones card.
        if (name == QLatin1String("FaultsListDelegate"))
            delegate = std::make_unique<FaultsListDelegate>(false, false);
        else if (name == QLatin1String("DisablementsListDelegate"))
            delegate = std::make_unique<DisablementsListDelegate>();
        else if (name == QLatin1String("DisablementsAndStatusListDelegate"))
            delegate = std::make_unique<DisablementsAndStatusListDelegate>();
        else
            delegate = std::make_unique<DisablementsZonesListDelegate>();
        PaintRecorder recorder(kCanvas);
        record(*delegate, model.index(0, 0), recorder);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
        const QImage image = render(*delegate, model.index(0, 0));
        // The frame is drawn where the card goes, the rest stays white.
        QVERIFY(WidgetShot::fractionNear(image, QRect(440, 0, 40, 280), PaletteRepository::white(), 2) > 0.99);
        // The area lies inside the card, which covers x 10 to 430 and y 8 to 280. More than 1 % of
        // its pixels must differ clearly from white, which an unpainted canvas could not give.
        QVERIFY(WidgetShot::fractionNear(image, QRect(30, 40, 400, 200), PaletteRepository::white(), 24) < 0.99);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(image, recorder, name));
    }
};

QTEST_MAIN(tst_EventListDelegate)
#include "tst_eventlistdelegate.moc"
