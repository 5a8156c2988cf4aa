#include "FakeClock.h"
#include "KeypadTaps.h"
#include "ListScreenPagesInstaller.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "WidgetTest.h"
#include "listscreens/JumpToCard.h"
#include "screens/popups/AUK_40032.h"
#include "session/PageStack.h"
#include "widgets/AUK_90011.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QtTest>

#include <memory>

namespace {

constexpr int Cards = 50;

// A card view over 50 cards whose counter is fixed: a move asks its owner
// for the card by number, which the test reads.
struct CardView
{
    QStandardItemModel cards;
    QStyledItemDelegate delegate;
    std::unique_ptr<AUK_90011> view = std::make_unique<AUK_90011>();

    CardView()
    {
        for (int card = 1; card <= Cards; ++card)
            cards.appendRow(new QStandardItem(QStringLiteral("Card %1").arg(card)));
        view->setModel(&cards, &delegate);
        view->setFixedCounter(true);
        view->setTotalCount(Cards);
    }
};

AUK_40032 *keypadOnTop()
{
    if (!PageStack::instance()->isTopPage(QStringLiteral("AUK_40032")))
        return nullptr;
    return PageStack::instance()->findChild<AUK_40032 *>();
}

// A finger on the card counter, which asks for a card by number.
void tapCounter(AUK_90011 *view)
{
    QTest::mouseClick(view->findChild<QLabel *>(QStringLiteral("counter")), Qt::LeftButton);
}

} // namespace

// The move-to-card popup: a tap on the card counter opens the keypad, and
// the number typed moves the card view.
class tst_JumpToCard : public WidgetTest
{
    Q_OBJECT

private:
    // Drives the keys' long-press timers, which a tap never lets fire.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;
    std::unique_ptr<ListScreenPagesInstaller> m_pages;

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        m_pages = std::make_unique<ListScreenPagesInstaller>();
    }

    void cleanup()
    {
        m_pages.reset();
        m_stack.reset();
        m_clock.reset();
    }

    void typedNumberReachesTheView()
    {
        CardView cards;
        AUK_90011 *view = cards.view.get();
        JumpToCard jump(view);
        QSignalSpy moved(view, &AUK_90011::refreshModel);
        tapCounter(view);
        AUK_40032 *keypad = keypadOnTop();
        QVERIFY(keypad);
        tapKeypadDigits(keypad, QStringLiteral("27"));
        pressLeftKey(keypad);
        QCOMPARE(moved.count(), 1);
        QCOMPARE(moved.first().first().toInt(), 27);
        QVERIFY(!keypadOnTop());
    }

    void rightKeyOnlyCloses()
    {
        CardView cards;
        AUK_90011 *view = cards.view.get();
        JumpToCard jump(view);
        QSignalSpy moved(view, &AUK_90011::refreshModel);
        jump.showMoveToCardPopup();
        AUK_40032 *keypad = keypadOnTop();
        QVERIFY(keypad);
        tapKeypadDigits(keypad, QStringLiteral("3"));
        pressRightKey(keypad);
        QVERIFY(!keypadOnTop());
        QCOMPARE(moved.count(), 0);
    }

    void numbersOutsideTheCards_data()
    {
        QTest::addColumn<quint32>("index");
        QTest::addColumn<int>("moved");
        QTest::newRow("card 0") << 0u << 0;
        QTest::newRow("first card") << 1u << 1;
        QTest::newRow("last card") << quint32(Cards) << Cards;
        QTest::newRow("past the last card") << quint32(Cards + 1) << 0;
        // Would turn negative as an int and count from the end.
        QTest::newRow("beyond INT_MAX") << 4294967293u << 0;
        QTest::newRow("INT_MAX + 1") << 2147483648u << 0;
    }

    void numbersOutsideTheCards()
    {
        QFETCH(quint32, index);
        QFETCH(int, moved);
        CardView cards;
        AUK_90011 *view = cards.view.get();
        JumpToCard jump(view);
        QSignalSpy moves(view, &AUK_90011::refreshModel);
        jump.moveToCard(index);
        QCOMPARE(moves.count(), moved ? 1 : 0);
        if (moved)
            QCOMPARE(moves.first().first().toInt(), moved);
    }

    void viewGoneFirst()
    {
        CardView cards;
        AUK_90011 *view = cards.view.get();
        JumpToCard jump(view);
        jump.showMoveToCardPopup();
        AUK_40032 *keypad = keypadOnTop();
        QVERIFY(keypad);
        cards.view.reset();
        tapKeypadDigits(keypad, QStringLiteral("2"));
        // The view is gone: the number goes nowhere, and nothing breaks.
        pressLeftKey(keypad);
        QVERIFY(!keypadOnTop());
    }
};

QTEST_MAIN(tst_JumpToCard)
#include "tst_jumptocard.moc"
