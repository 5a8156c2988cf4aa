/*
 * Checks that a text becomes a QR picture whose pixmap and XPM lines agree in size and content.
 * The data rows fix the side length for several texts and magnifications, and a module-by-module
 * comparison ties the magnified picture to the plain one. A text beyond the format's capacity must
 * leave both outputs empty. The last test paints one code into an image and a recorder and saves
 * the result for a person to look at.
 */
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "widgets/QrCodeImage.h"

#include <QtTest>

namespace {

// A module's colour, read from the middle of its block.
bool darkModule(const QImage &image, int x, int y, int scale)
{
    // Sampling the middle keeps the reading clear of block edges: at scale 4 module 1 is read at
    // pixel 6, and at scale 1 the offset is 0, so the module is its own pixel.
    return qGray(image.pixel(x * scale + scale / 2, y * scale + scale / 2)) < 128;
}

} // namespace

class tst_QrCodeImage : public QObject
{
    Q_OBJECT

private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("magnification");
        QTest::addColumn<int>("side");
        QTest::addColumn<QByteArray>("header");
        // The header gives width, height, two colours and one character per pixel; 21 modules is
        // the smallest QR code.
        QTest::newRow("abc at 1") << "abc" << 1 << 21 << QByteArray("21 21 2 1");
        QTest::newRow("abc at 2") << "abc" << 2 << 42 << QByteArray("42 42 2 1");
        QTest::newRow("abc at 4") << "abc" << 4 << 84 << QByteArray("84 84 2 1");
        QTest::newRow("empty text") << "" << 1 << 21 << QByteArray("21 21 2 1");
        QTest::newRow("a web address") << "https://manuals.example.com/panel/3.6" << 1 << 29 << QByteArray("29 29 2 1");
        // Magnifications outside 1 to 4 are clamped, so 0 gives 21 pixels and 9 gives 4 * 21 = 84.
        QTest::newRow("magnification 0 is 1") << "abc" << 0 << 21 << QByteArray("21 21 2 1");
        QTest::newRow("magnification 9 is 4") << "abc" << 9 << 84 << QByteArray("84 84 2 1");
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(int, magnification);
        QFETCH(int, side);
        QFETCH(QByteArray, header);
        const QrCodeImage qr(text, magnification);
        QCOMPARE(qr.pixmap().size(), QSize(side, side));
        // One header line and two colour lines come before the pixel rows, so a side of 21 gives
        // 24 lines.
        QCOMPARE(qr.xpmLines().size(), 3 + side);
        QCOMPARE(qr.xpmLines().at(0), header);
        QCOMPARE(qr.xpmLines().at(1), QByteArray("w c #FFFFFF"));
        QCOMPARE(qr.xpmLines().at(2), QByteArray("b c #000000"));
        for (int line = 3; line < qr.xpmLines().size(); ++line)
            QCOMPARE(qr.xpmLines().at(line).size(), side);
    }

    // The finder pattern sits in the top-left corner without a quiet zone,
    // and a larger magnification only makes the same modules bigger.
    void modulesScaleAsBlocks()
    {
        const QImage one = QrCodeImage(QStringLiteral("abc"), 1).pixmap().toImage();
        const QImage four = QrCodeImage(QStringLiteral("abc"), 4).pixmap().toImage();
        QVERIFY(darkModule(one, 0, 0, 1));
        QVERIFY(!darkModule(one, 1, 1, 1));
        QVERIFY(darkModule(one, 3, 3, 1));
        int dark = 0;
        for (int y = 0; y < 21; ++y) {
            for (int x = 0; x < 21; ++x) {
                QCOMPARE(darkModule(four, x, y, 4), darkModule(one, x, y, 1));
                // Opposite corners of a 4 by 4 block must match, which catches blocks shifted by a
                // pixel that the middle sample would miss.
                QCOMPARE(four.pixel(x * 4, y * 4), four.pixel(x * 4 + 3, y * 4 + 3));
                dark += darkModule(one, x, y, 1) ? 1 : 0;
            }
        }
        // Of 441 modules more than 100 must be dark and more than 100 light, as 441 - 100 = 341.
        QVERIFY(dark > 100 && dark < 341);
        const QByteArray firstRow = QrCodeImage(QStringLiteral("abc"), 2).xpmLines().at(3);
        // Seven dark finder modules doubled give 14 b, then the light separator module gives two
        // w.
        QVERIFY(firstRow.startsWith("bbbbbbbbbbbbbbww"));
    }

    void aTextTooLongGivesNoImage()
    {
        // The expectation has to be set before the constructor runs, and the test fails if the
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("QrCodeImage::QrCodeImage: no QR code holds 3000 bytes"));
        const QrCodeImage qr(QString(3000, QLatin1Char('x')), 2);
        QVERIFY(qr.pixmap().isNull());
        QVERIFY(qr.xpmLines().isEmpty());
    }

    void reviewShot()
    {
        QImage image(200, 200, QImage::Format_ARGB32);
        image.fill(Qt::white);
        PaintRecorder painting(image.size());
        const QPixmap qr = QrCodeImage(QStringLiteral("https://manuals.example.com/panel/3.6"), 4).pixmap();
        for (QPaintDevice *device : std::initializer_list<QPaintDevice *>{&image, &painting}) {
            QPainter painter(device);
            painter.drawPixmap(QPoint((200 - qr.width()) / 2, (200 - qr.height()) / 2), qr);
        }
        // The code is 29 * 4 = 116 pixels high and starts at (200 - 116) / 2 = 42, so the top ten
        // rows stay white.
        QVERIFY(WidgetShot::fractionNear(image, QRect(0, 0, 200, 10), Qt::white) > 0.99);
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(image, painting, QStringLiteral("QrCodeImage")));
    }
};

QTEST_MAIN(tst_QrCodeImage)
#include "tst_qrcodeimage.moc"
