/*
 * Tests how SelectedPointCard lays out and paints the card for one point of a horizontal row.
 * cardItem() fills a model item by role, record() paints it into a PaintRecorder, and the tests
 * compare the logged lines, texts and card pixmap with fixed offsets. Apart from screenshot(), the
 * tests load no English texts, so translated strings are expected to come back as their keys.
 */
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/PaletteRepository.h"
#include "widgets/SelectedPointCard.h"

#include <QPainter>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

constexpr int CardWidth = 244;
constexpr int CardHeight = 264;
// The row is 16 pixels taller than the card, so a centred card starts at y = (280 - 264) / 2 = 8.
constexpr int RowHeight = 280;
// Wider than the widest card with both margins, 244 + 54 = 298.
const QSize Canvas(500, RowHeight);

QStandardItem *cardItem(int point, int action)
{
    auto *item = new QStandardItem(QStringLiteral("Office corridor %1").arg(point));
    // The text is translated when the item is built, so any EnglishTexts must exist before this
    // call; without a translation, translate() returns the key itself.
    item->setData(QCoreApplication::translate("SelectedPointCard", "_LOOP_POINT_SHORTITEM"), 45);
    // The point is padded with zeros to three digits: 6 gives "1.2.006".
    item->setData(QStringLiteral("1.2.%1").arg(point, 3, 10, QLatin1Char('0')), 62);
    item->setData(QStringLiteral("Smoke detector"), 44);
    item->setData(action, 53);
    return item;
}

void record(const SelectedPointCard &card, const QModelIndex &index, PaintRecorder &recorder)
{
    QPainter painter(&recorder);
    QStyleOptionViewItem option;
    // The rectangle is the whole canvas, not the size hint, so the card has to find its own place
    // in it.
    option.rect = QRect(QPoint(0, 0), Canvas);
    card.paint(&painter, option, index);
}

} // namespace

// The single-address screens' card: the frame, its ten ruled lines, the
// five text bands, the margins at the ends of the row and the action texts.
class tst_SelectedPointCard : public WidgetTest
{
    Q_OBJECT

private slots:
    void linesAndBands()
    {
        QStandardItemModel model;
        model.appendRow(cardItem(5, 2));
        model.appendRow(cardItem(6, 2));
        SelectedPointCard card;
        PaintRecorder recorder(Canvas);
        // The second of two rows has its margin on the right, so the card is expected at x = 0 and
        // the x values below need no offset.
        record(card, model.index(1, 0), recorder);
        QCOMPARE(recorder.pixmaps.size(), 1);
        const QPointF corner = recorder.pixmaps.first().target.topLeft();
        QCOMPARE(corner, QPointF(0, (RowHeight - CardHeight) / 2));
        QCOMPARE(recorder.lines.size(), 10);
        for (int line = 0; line < 10; ++line) {
            const QLineF drawn = recorder.lines.at(line);
            // The lines run from 22 to 22 + 225 = 247 below the card's top.
            QCOMPARE(drawn.y1() - corner.y(), 22.0 + 25 * line);
            QCOMPARE(drawn.x1(), 22.0);
            QCOMPARE(drawn.x2(), CardWidth - 22.0);
        }
        const QString texts[] = {"_LOOP_POINT_SHORTITEM", "1.2.006", "Office corridor 6", "Smoke detector",
                                 "_FORCE_ON_SHORTITEM"};
        for (int band = 0; band < 5; ++band) {
            const QRectF region(0, corner.y() + 72 + 25 * band, CardWidth, 25);
            QStringList shown;
            for (const PaintRecorder::Text &text : recorder.textsIn(region))
                shown << text.text;
            QCOMPARE(shown, QStringList{texts[band]});
        }
    }

    void endsKeepTheirMargin_data()
    {
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("cardX");
        // Only the ends of the row get the 27 pixel margin: the first card is shifted by it, the
        // last keeps x = 0 and just grows wider, and a lone card has both.
        QTest::newRow("first of three") << 3 << 0 << CardWidth + 27 << 27;
        QTest::newRow("middle") << 3 << 1 << CardWidth << 0;
        QTest::newRow("last of three") << 3 << 2 << CardWidth + 27 << 0;
        QTest::newRow("alone") << 1 << 0 << CardWidth + 54 << 27;
    }

    void endsKeepTheirMargin()
    {
        QFETCH(int, rows);
        QFETCH(int, row);
        QFETCH(int, width);
        QFETCH(int, cardX);
        QStandardItemModel model;
        for (int point = 0; point < rows; ++point)
            model.appendRow(cardItem(point, 0));
        SelectedPointCard card;
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, 0), Canvas);
        QCOMPARE(card.sizeHint(option, model.index(row, 0)), QSize(width, RowHeight));
        PaintRecorder recorder(Canvas);
        record(card, model.index(row, 0), recorder);
        QCOMPARE(recorder.pixmaps.first().target.x(), qreal(cardX));
    }

    void actionTexts_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("text");
        QTest::newRow("unforce") << 1 << "_UNFORCE_SHORTITEM";
        QTest::newRow("force on") << 2 << "_FORCE_ON_SHORTITEM";
        QTest::newRow("force off") << 3 << "_FORCE_OFF_SHORTITEM";
        QTest::newRow("pulse 1") << 4 << "_FORCE_PULSE_1_SHORTITEM";
        QTest::newRow("pulse 2") << 5 << "_FORCE_PULSE_2_SHORTITEM";
        QTest::newRow("disable on") << 6 << "_DISABLE_ON_SHORTITEM";
        QTest::newRow("disable off") << 7 << "_DISABLE_OFF_SHORTITEM";
        QTest::newRow("none") << 0 << QString();
        // The codes run from 1 to 7; 0 and 8 test both sides of that range.
        QTest::newRow("past the table") << 8 << QString();
    }

    void actionTexts()
    {
        QFETCH(int, code);
        QFETCH(QString, text);
        QCOMPARE(SelectedPointCard::actionShortText(code), text);
        // QCOMPARE treats a null and an empty QString as equal, so nullness needs its own check.
        QCOMPARE(SelectedPointCard::actionShortText(code).isNull(), text.isNull());
    }

    void screenshot()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QStandardItemModel model;
        model.appendRow(cardItem(5, 6));
        model.appendRow(cardItem(6, 2));
        SelectedPointCard card;
        // Two cards and the left margin make 515 pixels; the second card's right margin falls
        // outside the image.
        QImage image(2 * CardWidth + 27, RowHeight, QImage::Format_ARGB32);
        image.fill(PaletteRepository::white());
        QPainter painter(&image);
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, CardWidth + 27, RowHeight);
        card.paint(&painter, option, model.index(0, 0));
        option.rect = QRect(CardWidth + 27, 0, CardWidth + 27, RowHeight);
        card.paint(&painter, option, model.index(1, 0));
        painter.end();
        // The area starts at the first band, y = 8 + 72 = 80. More than 0.5% of its 29280 pixels,
        // at least 147, must be close to dark grey.
        QVERIFY(WidgetShot::fractionNear(image, QRect(27, 80, CardWidth, 120), PaletteRepository::darkGrey(), 40)
                > 0.005);
        PaintRecorder recorder(Canvas);
        // Only the first card is recorded; it starts at the origin in both paintings, so its text
        // positions match the image.
        record(card, model.index(0, 0), recorder);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(image, recorder, QStringLiteral("SelectedPointCard")));
    }
};

QTEST_MAIN(tst_SelectedPointCard)
#include "tst_selectedpointcard.moc"
