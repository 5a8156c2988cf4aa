/*
 * Checks the calibration list that LoopCalibrateStatusModel builds from the configured loops and
 * their status values. buildLoops() puts both in place, refresh() reads them, and rowsOf() writes
 * the rows as one text with loops, statuses and drawn heights, so a single comparison covers model
 * and delegate. The loop configuration is a shared instance, which is why init() resets the site
 * before each test.
 */
#include "ScriptedSite.h"
#include "core/BucketKeys.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/LoopCalibrateStatusModel.h"
#include "pointmodels/LoopCalibrateStatusModelItem.h"
#include "widgets/LoopCalibrateStatusDelegate.h"

#include <QAbstractItemModelTester>
#include <QStyleOptionViewItem>
#include <QtTest>

using R = LoopCalibrateStatusModelItem;

namespace {

constexpr int LoopStatusBucket = 148;
constexpr quint8 Panel = 4;
constexpr int RowHeight = 50;

// A loop of the site: its pairing and driver, its setting, and its status
// value in the store (null: no key).
struct Loop
{
    int loop;
    quint8 pairing;
    quint8 driver;
    int setting;
    QString status;
};

void buildLoops(const QList<Loop> &loops)
{
    LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    QBitArray bits(255);
    for (const Loop &loop : loops) {
        bits.setBit(loop.loop);
        LoopDriverRecord record;
        record.loopNumber = loop.loop;
        record.pairing = loop.pairing;
        record.driverType = loop.driver;
        drivers->addLoopDriver(Panel, record);
        drivers->addLoopValue(Panel, loop.loop, loop.setting);
        // Tests for null, not for empty: QString() leaves the key out, while an empty text would
        // be stored as a value.
        if (!loop.status.isNull())
            ScriptedSite::setValue(LoopStatusBucket, BucketKeys::loopStatusKey(Panel, unsigned(loop.loop)),
                                   loop.status);
    }
    // Set once for the whole panel, after the loop has collected the bits; 255 bits allow loop
    // numbers 0 to 254.
    drivers->setPanelLoopBits(Panel, bits);
}

// Each row as "loop:status" or "loop+partner:status/status", with its
// height as the delegate draws it.
QString rowsOf(const QAbstractItemModel &list)
{
    const LoopCalibrateStatusDelegate delegate(300, RowHeight);
    QStringList rows;
    for (int row = 0; row < list.rowCount(); ++row) {
        const QModelIndex index = list.index(row, 0);
        QString text = QString::number(index.data(R::LoopRole).toInt());
        if (index.data(R::PartnerRole).toInt() != 0)
            text += QLatin1Char('+') + QString::number(index.data(R::PartnerRole).toInt());
        // Both statuses are written even without a partner: "1:1/6 50px" is loop 1 with status 1,
        // and 6 in the partner's column.
        text += QStringLiteral(":%1/%2 %3px")
                    .arg(index.data(R::LoopStatusRole).toInt())
                    .arg(index.data(R::PartnerStatusRole).toInt())
                    .arg(delegate.sizeHint(QStyleOptionViewItem(), index).height());
        rows << text;
    }
    return rows.join(QStringLiteral(", "));
}

} // namespace

Q_DECLARE_METATYPE(QList<Loop>)

// The calibration list built from the configured loops and the loop status
// values in the store.
class tst_LoopCalibrateModel : public QObject
{
    Q_OBJECT

private slots:
    // The rows depend on it: "the loop's own setting 2" expects 6, but would show 3 if loop 0 with
    // its setting 3 were left over from the row before.
    void init() { ScriptedSite::reset(); }

    void rows_data()
    {
        QTest::addColumn<QList<Loop>>("loops");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no loops") << QList<Loop>{} << QString();
        QTest::newRow("absent key shows the cross")
            << QList<Loop>{{1, 0, 0, 0, QString()}} << QStringLiteral("1:0/6 50px");
        QTest::newRow("second field is the status")
            << QList<Loop>{{1, 0, 0, 0, QStringLiteral("1|2|0|0")}} << QStringLiteral("1:2/6 50px");
        // A first field of 9 gives status 5 and the second field, here 2, is ignored.
        QTest::newRow("first field 9 is a calibration fault")
            << QList<Loop>{{1, 0, 0, 0, QStringLiteral("9|2|0|0")}} << QStringLiteral("1:5/6 50px");
        // The missing partner's column shows the setting held for loop 0.
        QTest::newRow("no partner, setting 2")
            << QList<Loop>{{0, 0, 0, 2, QString()}, {1, 0, 0, 0, QStringLiteral("1|1|0|0")}}
            << QStringLiteral("1:1/3 50px");
        // Loop 0 is there to hold a setting and gets no row. Its settings 2 and 3 both show as 3,
        // and loop 1's own setting plays no part.
        QTest::newRow("no partner, setting 3")
            << QList<Loop>{{0, 0, 0, 3, QString()}, {1, 0, 0, 2, QStringLiteral("1|1|0|0")}}
            << QStringLiteral("1:1/3 50px");
        QTest::newRow("no partner, the loop's own setting 2")
            << QList<Loop>{{1, 0, 0, 2, QStringLiteral("1|1|0|0")}} << QStringLiteral("1:1/6 50px");
        // Pairing 1 makes the next loop the partner, pairing 2 the one before. Loop 2 is shown
        // inside loop 1's row, which is 70 pixels high instead of 50, and gets no row of its own.
        QTest::newRow("a pair in sequence shares one tall row") << QList<Loop>{{1, 1, 3, 0, QStringLiteral("1|2|0|0")},
                                                                               {2, 2, 3, 0, QStringLiteral("9|0|0|0")},
                                                                               {3, 0, 0, 0, QStringLiteral("0|1|0|0")}}
                                                                << QStringLiteral("1+2:2/5 70px, 3:1/6 50px");
        // Loop 1 has no pairing, so it does not take loop 2 into its row; loop 2 still names 1 as
        // its partner. Loop 3 pairs with 4, which has no status key, hence the 0.
        QTest::newRow("a partner that is not next keeps its own row")
            << QList<Loop>{{1, 0, 0, 0, QStringLiteral("0|2|0|0")},
                           {2, 2, 3, 0, QStringLiteral("0|1|0|0")},
                           {3, 1, 3, 0, QStringLiteral("0|2|0|0")}}
            << QStringLiteral("1:2/6 50px, 2+1:1/2 70px, 3+4:2/0 70px");
    }

    void rows()
    {
        QFETCH(QList<Loop>, loops);
        QFETCH(QString, expected);
        buildLoops(loops);
        LoopCalibrateStatusModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.refresh(Panel);
        QCOMPARE(rowsOf(list), expected);
    }

    // A refresh replaces every row with the store as it is now.
    void refreshReadsTheStoreAgain()
    {
        buildLoops({{1, 0, 0, 0, QStringLiteral("0|1|0|0")}, {2, 0, 0, 0, QStringLiteral("0|1|0|0")}});
        LoopCalibrateStatusModel list;
        QAbstractItemModelTester tester(&list, QAbstractItemModelTester::FailureReportingMode::QtTest);
        list.refresh(Panel);
        // Changes loop 2 from status 1 to 5. The list must still have two rows; a refresh() that
        // appended would give four.
        ScriptedSite::setValue(LoopStatusBucket, BucketKeys::loopStatusKey(Panel, 2), QStringLiteral("9|1|0|0"));
        list.refresh(Panel);
        QCOMPARE(rowsOf(list), QStringLiteral("1:1/6 50px, 2:5/6 50px"));
        QCOMPARE(list.index(1, 0).data(R::LoopLabelRole).toString().isEmpty(), false);
    }
};

QTEST_MAIN(tst_LoopCalibrateModel)
#include "tst_loopcalibratemodel.moc"
