/*
 * Feeds key presses to a point-address selector and reads back what it shows and signals.
 * AddressPick joins the pieces: taps on the keypad reach the selector, which fills the boxes of
 * its button and emits valueChanged, with 0 while digits change and 1 once an address is accepted.
 * The tests build their own AddressPick, so no digits carry over from one to the next.
 */
#include "AddressKeypadTyping.h"
#include "WidgetTest.h"
#include "listscreens/PointAddressSelector.h"
#include "pointmodels/FilterModel.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90053.h"
#include "widgets/AUK_90055.h"

#include <QButtonGroup>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A point-address selector with its keypad shown, and what it reports.
struct AddressPick
{
    // The order of these members matters: the selector is built on the model and the group, and
    // the keypad, button and spy are taken from the selector. Destruction runs the other way, so
    // the selector goes before what it points to.
    FilterModel filters{nullptr, false};
    QButtonGroup group;
    PointAddressSelector selector{&filters, &group, nullptr};
    AUK_90015 *keypad = qobject_cast<AUK_90015 *>(selector.filterEditor());
    AUK_90053 *button = qobject_cast<AUK_90053 *>(selector.button());
    QSignalSpy values{&selector, &FilterSelector::valueChanged};

    // Enabled and emptied, as the screen does before an address is typed.
    AddressPick()
    {
        selector.reset(false);
        // childAt() finds visible children only, so deleteGreyed() depends on the keypad being
        // shown.
        keypad->show();
    }

    void type(const QString &digits) { tapAddressDigits(keypad, digits); }
    QList<int> reported() const
    {
        QList<int> counts;
        for (const QList<QVariant> &signal : values)
            counts << signal.at(0).toInt();
        return counts;
    }
    // The keypad's delete key; lit means greyed out.
    bool deleteGreyed() const
    {
        // The position may hit a widget inside the key, so the search climbs the parents until it
        // meets the key itself. If none is found the answer is false, the same as for a key that
        // is not greyed.
        QWidget *found = keypad->numericPage()->childAt(QPoint(218, 285));
        while (found && !qobject_cast<AUK_90055 *>(found))
            found = found->parentWidget();
        auto *key = qobject_cast<AUK_90055 *>(found);
        return key && key->light();
    }
};

} // namespace

// The loop point address typed on the keypad: what typing, deleting and
// confirming report, and the refusal of an address no point can have.
class tst_PointAddressSelector : public WidgetTest
{
    Q_OBJECT

private slots:
    void boxesOfALoopAddress()
    {
        AddressPick pick;
        QCOMPARE(pick.button->buttonLabel(), QStringLiteral("_POINT_ABTN"));
        // One entry for each box: 0, 2 and 4 show, 1 and 3 stay hidden. The loop indexes this
        // array up to FieldCount, so the two must agree in length.
        const bool visible[] = {true, false, true, false, true};
        for (int box = 0; box < AUK_90053::FieldCount; ++box)
            QCOMPARE(pick.button->fieldVisible(box), visible[box]);
        QVERIFY(pick.deleteGreyed());
        QVERIFY(!pick.selector.usesScrollButtons());
    }

    void typingThenConfirming()
    {
        AddressPick pick;
        pick.type(QStringLiteral("123"));
        QCOMPARE(pick.reported(), (QList<int>{0, 0, 0}));
        QCOMPARE(pick.selector.address(), QStringLiteral("123"));
        QVERIFY(!pick.deleteGreyed());
        emit pick.keypad->ok();
        QCOMPARE(pick.reported(), (QList<int>{0, 0, 0, 1}));
    }

    void deleteEmptiesTheBoxes()
    {
        AddressPick pick;
        pick.type(QStringLiteral("42"));
        tapAddressDelete(pick.keypad);
        QCOMPARE(pick.reported().last(), 0);
        QVERIFY(pick.deleteGreyed());
        for (int box = 0; box < AUK_90053::FieldCount; ++box)
            QVERIFY2(pick.button->fieldValue(box).trimmed().isEmpty(), qPrintable(pick.button->fieldValue(box)));
        pick.type(QStringLiteral("7"));
        QVERIFY(!pick.deleteGreyed());
    }

    void confirmingRefusesAnAddressAbove255_data()
    {
        QTest::addColumn<QString>("typed");
        // The last valueChanged argument after confirming: 255 is the highest address tried that
        // gives 1, and 256 the lowest that leaves it at 0.
        QTest::addColumn<int>("reported");
        QTest::newRow("1") << "1" << 1;
        QTest::newRow("255") << "255" << 1;
        QTest::newRow("256") << "256" << 0;
        QTest::newRow("999") << "999" << 0;
    }

    void confirmingRefusesAnAddressAbove255()
    {
        QFETCH(QString, typed);
        QFETCH(int, reported);
        AddressPick pick;
        pick.type(typed);
        const QString shown = pick.selector.address();
        emit pick.keypad->ok();
        QCOMPARE(pick.reported().last(), reported);
        // The digits stay, for the operator to correct.
        QCOMPARE(pick.selector.address(), shown);
        // Compared as numbers, because the text may be padded: in setAddressAndReset() 12 comes
        // back as 012.
        QCOMPARE(shown.toInt(), typed.toInt());
    }

    void setAddressAndReset()
    {
        AddressPick pick;
        pick.selector.setAddress(QStringLiteral("12"));
        QCOMPARE(pick.selector.address(), QStringLiteral("012"));
        pick.selector.reset(true);
        QVERIFY(!pick.button->isEnabled());
        QVERIFY(pick.selector.address().trimmed().isEmpty());
        pick.selector.reset(false);
        QVERIFY(pick.button->isEnabled());
    }

    void buttonActivates()
    {
        AddressPick pick;
        QSignalSpy activated(&pick.selector, &FilterSelector::activated);
        QTest::mouseClick(pick.button, Qt::LeftButton);
        QCOMPARE(activated.count(), 1);
        pick.selector.deactivate();
        QVERIFY(!pick.button->isChecked());
        pick.selector.activate();
        QVERIFY(pick.button->isChecked());
        // The click gave the first signal; deactivate() and activate() together add one more.
        QCOMPARE(activated.count(), 2);
    }
};

QTEST_MAIN(tst_PointAddressSelector)
#include "tst_pointaddressselector.moc"
