/*
 * Tests the item delegates that paint list rows for tasks, zones, loop points and loop
 * calibration. A test fills a QStandardItemModel with values under numeric roles, builds a
 * delegate and either checks what its methods return or paints a row through record() and compares
 * the texts, pixmaps and lines that PaintRecorder logged. For checks on pixels, render() paints a
 * whole model into an image instead. The expected coordinates depend on the row size constants,
 * and the role numbers here must stay in step with those the delegates read.
 */
#include "PaintRecorder.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "widgets/AUK_90048.h"
#include "widgets/LoopCalibrateStatusDelegate.h"
#include "widgets/LoopStatusDelegate.h"
#include "widgets/LoopStatusPointsDelegate.h"
#include "widgets/PaletteRepository.h"
#include "widgets/TaskNameAndStatusItemDelegate.h"
#include "widgets/TaskNameAndStatusItemDelegateFactory.h"
#include "widgets/ZoneFireFaultStatusDelegate.h"

#include <QListView>
#include <QPainter>
#include <QStandardItemModel>
#include <QtTest>

#include <memory>

namespace {

// Expected positions are worked out from this width: the badge's left edge, for example, is 460 -
// 105 = 355.
constexpr int RowWidth = 460;
constexpr int RowHeight = 50;

QPixmap image(const QString &file)
{
    // The path is relative, so the working directory's parent must hold resources. A file that
    // fails to load gives a null pixmap rather than an error, and sameImage() then returns false.
    return QPixmap(QStringLiteral("../resources/") + file);
}

QPixmap checkOn()
{
    return image(QStringLiteral("images/AUK_80131_Check_on.png"));
}

QPixmap checkOff()
{
    return image(QStringLiteral("images/AUK_80130_Check_off.png"));
}

// A plain block of colour, so the badge backgrounds need no image file. A QPixmap needs the GUI
// application to exist, so call this from a test and not from a static initialiser.
QPixmap badgeBackground(const QColor &colour)
{
    QPixmap badge(100, 40);
    badge.fill(colour);
    return badge;
}

std::unique_ptr<TaskNameAndStatusItemDelegate> taskDelegate()
{
    return std::make_unique<TaskNameAndStatusItemDelegate>(RowWidth, RowHeight, badgeBackground(QColor(44, 103, 174)),
                                                           badgeBackground(PaletteRepository::lightGrey()),
                                                           QSize(30, 30));
}

// Builds a row with its status under role 4 and its task under role 75. The caller gets a bare
// pointer and must hand it to a model with appendRow(), which takes ownership.
QStandardItem *taskRow(const QVariant &status, int task)
{
    auto *item = new QStandardItem(QStringLiteral("Day mode"));
    // An invalid status leaves role 4 unset, which is how the "no status" case is made.
    if (status.isValid())
        item->setData(status, 4);
    item->setData(task, 75);
    return item;
}

// Paints one row at the origin, in the size the delegate itself asks for. The painter is local, so
// painting has ended by the time the caller reads the recorder.
void record(const QAbstractItemDelegate &delegate, const QModelIndex &index, PaintRecorder &recorder,
            bool selected = false)
{
    QPainter painter(&recorder);
    QStyleOptionViewItem option;
    option.rect = QRect(QPoint(0, 0), delegate.sizeHint(option, index));
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    delegate.paint(&painter, option, index);
}

// Every row of the model, one under the other.
void paintRows(const QAbstractItemDelegate &delegate, const QStandardItemModel &model, QPaintDevice &device)
{
    QPainter painter(&device);
    // Heights are added up row by row because rows need not be equally tall: a calibration row is
    // 50 or 70 pixels high.
    int y = 0;
    for (int row = 0; row < model.rowCount(); ++row) {
        QStyleOptionViewItem option;
        option.rect = QRect(QPoint(0, y), delegate.sizeHint(option, model.index(row, 0)));
        delegate.paint(&painter, option, model.index(row, 0));
        y += option.rect.height();
    }
}

QImage render(const QAbstractItemDelegate &delegate, const QStandardItemModel &model)
{
    // The image has to be sized before anything is painted, so the row heights are summed first,
    // with the same sizeHint() that paintRows() uses to place the rows.
    int height = 0;
    for (int row = 0; row < model.rowCount(); ++row)
        height += delegate.sizeHint(QStyleOptionViewItem(), model.index(row, 0)).height();
    QImage shot(RowWidth, height, QImage::Format_ARGB32);
    // Magenta marks the pixels that no delegate painted; screenshots() counts them.
    shot.fill(Qt::magenta);
    paintRows(delegate, model, shot);
    return shot;
}

bool sameImage(const QPixmap &a, const QPixmap &b)
{
    // Two null pixmaps would compare equal, so without the null test two failed loads would pass
    // as a match.
    return !a.isNull() && a.toImage() == b.toImage();
}

} // namespace

class tst_RowDelegates : public WidgetTest
{
    Q_OBJECT

private slots:
    void init() { m_english = std::make_unique<EnglishTexts>(); }
    void cleanup() { m_english.reset(); }

    // Each status gives the same badge as the plain status it stands for.
    void taskBadges_data()
    {
        QTest::addColumn<QVariant>("status");
        QTest::addColumn<int>("task");
        QTest::addColumn<QVariant>("sameAs");
        // 3660 s is one hour and 60 s, hence "01:01". Tasks 16 and 8 read the number as a time,
        // while task 5 is expected to give the error badge for the same number.
        QTest::newRow("3660 s on task 16") << QVariant(3660) << 16 << QVariant(QStringLiteral("01:01"));
        QTest::newRow("3660 s on task 8") << QVariant(3660) << 8 << QVariant(QStringLiteral("01:01"));
        QTest::newRow("3660 s on task 5") << QVariant(3660) << 5 << QVariant(QStringLiteral("ERROR!"));
        QTest::newRow("no status") << QVariant() << 16 << QVariant(QStringLiteral("ERROR!"));
        // The number 0 matches the plain false badge rather than a time of "00:00".
        QTest::newRow("0 s is off") << QVariant(0) << 17 << QVariant(false);
        // QString() makes a valid QVariant, so role 4 is set here, unlike in the "no status" row.
        QTest::newRow("empty text is on") << QVariant(QString()) << 3 << QVariant(true);
        QTest::newRow("a real number") << QVariant(3.5) << 16 << QVariant(QStringLiteral("ERROR!"));
    }
    void taskBadges()
    {
        QFETCH(QVariant, status);
        QFETCH(int, task);
        QFETCH(QVariant, sameAs);
        const auto delegate = taskDelegate();
        QStandardItemModel model;
        model.appendRow(taskRow(status, task));
        // The reference row goes through the same delegate, so the two badges share their
        // backgrounds and size and can differ only through status and task.
        model.appendRow(taskRow(sameAs, 1));
        const QPixmap badge = delegate->badge(model.index(0, 0));
        QVERIFY(sameImage(badge, delegate->badge(model.index(1, 0))));
    }

    // Guards taskBadges(), which would also pass if the delegate returned one and the same badge
    // for every status.
    void badgesDiffer()
    {
        const auto delegate = taskDelegate();
        QStandardItemModel model;
        for (const QVariant &status :
             {QVariant(true), QVariant(false), QVariant(QStringLiteral("01:01")), QVariant(QStringLiteral("ERROR!"))})
            model.appendRow(taskRow(status, 16));
        for (int a = 0; a < 4; ++a) {
            // Starting at a + 1 compares each pair once and no badge with itself: six pairs for
            // four statuses.
            for (int b = a + 1; b < 4; ++b)
                QVERIFY(!sameImage(delegate->badge(model.index(a, 0)), delegate->badge(model.index(b, 0))));
        }
    }

    void theOnBadgeIsBuiltOnce()
    {
        const auto delegate = taskDelegate();
        QStandardItemModel model;
        model.appendRow(taskRow(true, 1));
        // Empty text counts as on, so this row needs the same badge as the row holding true,
        // though its status has another type.
        model.appendRow(taskRow(QString(), 2));
        PaintRecorder first(QSize(RowWidth, RowHeight));
        record(*delegate, model.index(0, 0), first);
        PaintRecorder second(QSize(RowWidth, RowHeight));
        record(*delegate, model.index(1, 0), second);
        QCOMPARE(first.pixmaps.size(), 1);
        QCOMPARE(second.pixmaps.size(), 1);
        // Equal cache keys mean that both rows drew the same pixmap data; two badges built
        // separately would have different keys even with identical pixels.
        QCOMPARE(first.pixmaps.first().cacheKey, second.pixmaps.first().cacheKey);
        // The badge stands 5 pixels from the right, centred in height.
        QCOMPARE(first.pixmaps.first().target, QRectF(RowWidth - 105, 5, 100, 40));
        QCOMPARE(first.textStrings(), QStringList{"Day mode"});
    }

    void theFactorySizesRowsFromTheList()
    {
        AUK_90048 list;
        list.setDelegateHeight(60);
        list.setDelegateCheckedImage(checkOn());
        list.setDelegateUncheckedImage(checkOff());
        TaskNameAndStatusItemDelegateFactory factory;
        // The unique_ptr takes over the delegate the factory returns and deletes it before the
        // list, which was declared earlier.
        const std::unique_ptr<QAbstractItemDelegate> delegate(factory.createDelegate(&list));
        QVERIFY(qobject_cast<TaskNameAndStatusItemDelegate *>(delegate.get()));
        // The index is invalid on purpose: the size has to come from the list's settings, not from
        // a row. The width is that of the inner list view, the height the 60 set above.
        QCOMPARE(delegate->sizeHint(QStyleOptionViewItem(), QModelIndex()), QSize(list.listView()->width(), 60));
    }

    void zoneRows_data()
    {
        QTest::addColumn<bool>("highlighted");
        QTest::addColumn<QColor>("background");
        QTest::newRow("plain") << false << PaletteRepository::white();
        QTest::newRow("highlighted") << true << PaletteRepository::darkGrey();
    }
    void zoneRows()
    {
        QFETCH(bool, highlighted);
        QFETCH(QColor, background);
        QStandardItemModel model;
        auto *item = new QStandardItem(QStringLiteral("Boiler room"));
        // Role 34 holds the zone number, shown as "Zone 12", and role 32 switches the highlighted
        // background.
        item->setData(12, 34);
        item->setData(3, 97);
        item->setData(1, 98);
        item->setData(highlighted, 32);
        model.appendRow(item);
        const ZoneFireFaultStatusDelegate delegate(RowWidth, RowHeight, checkOn(), checkOff());
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(RowWidth, RowHeight));
        PaintRecorder recorder(QSize(RowWidth, RowHeight));
        record(delegate, model.index(0, 0), recorder);
        // The 50 pixel row is split into two halves of 25: the zone number is expected in the
        // upper one and the name in the lower one.
        QCOMPARE(recorder.textsIn(QRectF(0, 0, 245, 25)).first().text, QStringLiteral("Zone 12"));
        QCOMPARE(recorder.textsIn(QRectF(0, 25, 245, 25)).first().text, QStringLiteral("Boiler room"));
        QCOMPARE(recorder.verticalLines(), 3);
        // The row is neither selected nor checked, so the first pixmap drawn has to be the
        // unchecked image.
        QVERIFY(sameImage(QPixmap::fromImage(recorder.pixmaps.first().image), checkOff()));
        const QImage shot = render(delegate, model);
        // Samples a strip just right of the 245 pixel text area. Up to 5% of its pixels may differ
        // from the background by more than the tolerance of 4.
        QVERIFY(WidgetShot::fractionNear(shot, QRect(250, 2, 5, 40), background, 4) > 0.95);
    }

    void aSelectedOrCheckedZoneShowsTheCheck()
    {
        QStandardItemModel model;
        model.appendRow(new QStandardItem(QStringLiteral("a")));
        auto *checked = new QStandardItem(QStringLiteral("b"));
        checked->setData(Qt::Checked, Qt::CheckStateRole);
        model.appendRow(checked);
        const ZoneFireFaultStatusDelegate delegate(RowWidth, RowHeight, checkOn(), checkOff());
        // Each row meets just one condition: row 0 is selected but not checked, row 1 is checked
        // in the model but not selected. Either must be enough for the check image.
        for (const auto &[row, selected] : {std::pair{0, true}, std::pair{1, false}}) {
            PaintRecorder recorder(QSize(RowWidth, RowHeight));
            record(delegate, model.index(row, 0), recorder, selected);
            QVERIFY(sameImage(QPixmap::fromImage(recorder.pixmaps.first().image), checkOn()));
        }
    }

    void pointAddresses_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<uint>("extension");
        QTest::addColumn<bool>("plain");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "A" << 0u << false << "01 A005";
        // The NUL is part of the QString's length, so it would end up in the address if it were
        // not removed.
        QTest::newRow("trailing NUL") << QStringLiteral("A") + QChar(0) << 0u << false << "01 A005";
        // Loop 1 is padded to "01" and point 5 to "005". With the extension in use, "L1X" becomes
        // "L1" followed by a comma, the "7" from role 41 and a space.
        QTest::newRow("extension") << "L1X" << 2u << false << "01 L1,7 005";
        QTest::newRow("extension ignored") << "L1X" << 2u << true << "01 L1X005";
        // Text that looks like a place marker must survive; filling the address with chained
        // QString::arg() calls could replace this "%2" with a later value.
        QTest::newRow("percent kept") << "%2" << 0u << false << "01 %2005";
    }
    void pointAddresses()
    {
        QFETCH(QString, text);
        QFETCH(uint, extension);
        QFETCH(bool, plain);
        QFETCH(QString, shown);
        QStandardItemModel model;
        auto *item = new QStandardItem;
        item->setData(1, 33);
        item->setData(text, 39);
        item->setData(extension, 40);
        item->setData(plain, 36);
        item->setData(QStringLiteral("7"), 41);
        item->setData(5, 35);
        // Role 104 stays unset, so the row is expected to show a tick first and a cross second.
        item->setData(true, 103);
        model.appendRow(item);
        QCOMPARE(LoopStatusPointsDelegate::pointAddress(model.index(0, 0)), shown);
        const LoopStatusPointsDelegate delegate(RowWidth, RowHeight, checkOn(), checkOff());
        PaintRecorder recorder(QSize(RowWidth, RowHeight));
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(recorder.textStrings(), QStringList{shown});
        // The left and right answers, then whether the row is checked.
        QCOMPARE(recorder.pixmaps.size(), 3);
        QVERIFY(sameImage(QPixmap::fromImage(recorder.pixmaps.at(0).image), image("icons/AUK_80236_tick.png")));
        QVERIFY(sameImage(QPixmap::fromImage(recorder.pixmaps.at(1).image), image("icons/AUK_80237_cross.png")));
        QVERIFY(sameImage(QPixmap::fromImage(recorder.pixmaps.at(2).image), checkOff()));
        // Positions are checked by centre, so they hold whatever the icons' width. The two answers
        // stand 80 pixels apart, and the check image begins at 280 or beyond.
        QCOMPARE(recorder.pixmaps.at(0).target.center().x(), 160.0);
        QCOMPARE(recorder.pixmaps.at(1).target.center().x(), 240.0);
        QVERIFY(recorder.pixmaps.at(2).target.left() >= 280.0);
    }

    void calibrationIcons_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("icon");
        QTest::newRow("0") << 0 << "AUK_80237_cross.png";
        QTest::newRow("1") << 1 << "AUK_80269_resync.png";
        QTest::newRow("2") << 2 << "AUK_80236_tick.png";
        QTest::newRow("3") << 3 << "AUK_80270_unknown.png";
        QTest::newRow("4") << 4 << "AUK_80270_unknown.png";
        QTest::newRow("5") << 5 << "AUK_80306_calibration_fault.png";
        QTest::newRow("6") << 6 << "AUK_80305_not_part_13.png";
        // Codes outside the known range, above or below, must fall back to the unknown icon, as 3
        // and 4 do.
        QTest::newRow("9") << 9 << "AUK_80270_unknown.png";
        QTest::newRow("-1") << -1 << "AUK_80270_unknown.png";
    }
    void calibrationIcons()
    {
        QFETCH(int, status);
        QFETCH(QString, icon);
        const LoopCalibrateStatusDelegate delegate(RowWidth, RowHeight);
        QVERIFY(sameImage(delegate.statusIcon(status), image(QStringLiteral("icons/") + icon)));
    }

    void calibrationRows_data()
    {
        QTest::addColumn<int>("firstLoop");
        QTest::addColumn<int>("secondLoop");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("icons");
        QTest::addColumn<QString>("text");
        // A loop number of 0 means that the row has no such loop. Two loops need 70 pixels and
        // three icons, one loop 50 pixels and two icons.
        QTest::newRow("both") << 1 << 2 << 70 << 3 << "Loop 1";
        QTest::newRow("first") << 1 << 0 << 50 << 2 << "Loop 1";
        // With the first loop absent, the second one's text has to be the first drawn.
        QTest::newRow("second") << 0 << 2 << 50 << 2 << "Loop 2";
    }
    void calibrationRows()
    {
        QFETCH(int, firstLoop);
        QFETCH(int, secondLoop);
        QFETCH(int, height);
        QFETCH(int, icons);
        QFETCH(QString, text);
        QStandardItemModel model;
        auto *item = new QStandardItem;
        item->setData(firstLoop, 38);
        item->setData(secondLoop, 40);
        item->setData(QStringLiteral("1"), 39);
        item->setData(QStringLiteral("2"), 41);
        item->setData(2, 137);
        item->setData(0, 138);
        model.appendRow(item);
        const LoopCalibrateStatusDelegate delegate(RowWidth, RowHeight);
        QCOMPARE(delegate.sizeHint(QStyleOptionViewItem(), model.index(0, 0)), QSize(RowWidth, height));
        PaintRecorder recorder(QSize(RowWidth, height));
        record(delegate, model.index(0, 0), recorder);
        QCOMPARE(recorder.pixmaps.size(), icons);
        QCOMPARE(recorder.textStrings().first(), text);
        QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(recorder.textProblems()));
    }

    void screenshots()
    {
        QStandardItemModel tasks;
        tasks.appendRow(taskRow(true, 1));
        tasks.appendRow(taskRow(false, 2));
        tasks.appendRow(taskRow(3660, 16));
        tasks.appendRow(taskRow(QVariant(), 5));
        // Highlights the timed row through role 32, the role zoneRows() uses for its highlight.
        tasks.item(2)->setData(true, 32);
        const auto task = taskDelegate();

        QStandardItemModel zones;
        // The three zones cover three looks: zone 1 is plain, zone 2 highlighted and zone 3
        // checked.
        for (int zone = 1; zone <= 3; ++zone) {
            auto *item = new QStandardItem(QStringLiteral("Zone name %1").arg(zone));
            item->setData(zone, 34);
            item->setData(zone * 2, 97);
            item->setData(zone - 1, 98);
            item->setData(zone == 2, 32);
            item->setData(zone == 3 ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
            zones.appendRow(item);
        }
        const ZoneFireFaultStatusDelegate zone(RowWidth, RowHeight, checkOn(), checkOff());

        // One model serves three delegates, so each item carries the roles of all of them.
        QStandardItemModel loops;
        for (int loop = 1; loop <= 2; ++loop) {
            auto *item = new QStandardItem;
            item->setData(QStringLiteral("Loop %1").arg(loop), 99);
            item->setData(loop == 1 ? QStringLiteral("Healthy") : QStringLiteral("Open circuit"), 100);
            item->setData(1, 33);
            item->setData(QStringLiteral("A"), 39);
            item->setData(loop * 7, 35);
            item->setData(loop == 1, 103);
            item->setData(true, 104);
            item->setData(loop, 38);
            // The first row has both loops and the second only one, so the calibration image mixes
            // heights: 70 + 50 = 120 pixels.
            item->setData(loop == 1 ? 2 : 0, 40);
            item->setData(QString::number(loop), 39);
            item->setData(QStringLiteral("2"), 41);
            item->setData(loop == 1 ? 2 : 5, 137);
            item->setData(1, 138);
            loops.appendRow(item);
        }
        const LoopStatusDelegate loop(RowWidth, RowHeight, checkOn(), checkOff());
        const LoopStatusPointsDelegate points(RowWidth, RowHeight, checkOn(), checkOff());
        const LoopCalibrateStatusDelegate calibrate(RowWidth, RowHeight);

        // The list holds bare pointers to the delegates and models above, which must stay alive
        // until the loop below ends.
        const QList<std::tuple<QString, const QAbstractItemDelegate *, const QStandardItemModel *>> shots = {
            {"TaskNameAndStatusItemDelegate", task.get(), &tasks},
            {"ZoneFireFaultStatusDelegate", &zone, &zones},
            {"LoopStatusDelegate", &loop, &loops},
            {"LoopStatusPointsDelegate", &points, &loops},
            {"LoopCalibrateStatusDelegate", &calibrate, &loops}};
        for (const auto &[name, delegate, model] : shots) {
            for (int row = 0; row < model->rowCount(); ++row) {
                // 80 pixels leave room for the tallest row expected here, the 70 of a calibration
                // row with two loops.
                PaintRecorder recorder(QSize(RowWidth, 80));
                record(*delegate, model->index(row, 0), recorder);
                QVERIFY2(recorder.textProblems().isEmpty(), qPrintable(name + ": " + recorder.textProblems()));
            }
            const QImage shot = render(*delegate, *model);
            // With tolerance 0 only untouched pixels count, so the delegates must cover over 99%
            // of the image.
            QVERIFY(WidgetShot::fractionNear(shot, shot.rect(), Qt::magenta, 0) < 0.01);
            // The same rows are painted again into a recorder of the same size, so that the logged
            // text positions line up with the image.
            PaintRecorder painting(shot.size());
            paintRows(*delegate, *model, painting);
            VERIFY_TEXTS_FIT(WidgetShot::saveForReview(shot, painting, name));
        }
    }

private:
    // Qt Test calls init() before and cleanup() after each data row, even a failed one, so no row
    // inherits the texts of another.
    std::unique_ptr<EnglishTexts> m_english;
};

// The class has Q_OBJECT but is defined in a .cpp file, so the moc output must be included after
// it.
QTEST_MAIN(tst_RowDelegates)
#include "tst_rowdelegates.moc"
