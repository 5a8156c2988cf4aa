/*
 * Plays an operator restarting panels on the AUK_30051 screen and checks what he sees and what
 * goes out. A test pushes the screen onto PageStack over a background page, clicks a row and then
 * the right key, and answers the AUK_40005 popup. The result is read from the key bar, the filter
 * button, the stack and the packets that SyncClient signals. Row clicks count only after the fake
 * clock moves on, so the helpers share the clock that init sets up.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40005.h"
#include "screens/service/AUK_30051.h"
#include "session/PageStack.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Shown in the screen's panel label. The restart packet for the host panel carries target 0, not
// this number.
constexpr quint8 HostPanel = 3;

// Finds a descendant by object name and type. It logs the name before returning null because
// callers use the result at once, and the log then tells which lookup came up empty.
template <typename T> T *child(const QWidget *parent, const char *name)
{
    auto *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

AUK_90006 *barOf(const QWidget *screen)
{
    return child<AUK_90006>(screen, "lozengeBar");
}

// Joins the texts of the visible keys from left to right with spaces. Comparing the result with
// one key text therefore also proves that the other two keys are hidden; an empty string means no
// key shows.
QString shownKeys(const QWidget *screen)
{
    AUK_90006 *bar = barOf(screen);
    QStringList keys;
    if (bar->leftButtonVisible())
        keys << bar->leftButtonText();
    if (bar->middleButtonVisible())
        keys << bar->middleButtonText();
    if (bar->rightButtonVisible())
        keys << bar->rightButtonText();
    return keys.join(QLatin1Char(' '));
}

// Borrowed from m_clock for the free functions here, so it is valid only between init and cleanup.
FakeClock *s_clock = nullptr;

// A touch on a row: the list's kinetic scroller hands it on as a click
// once it is sure no drag follows.
void clickRow(const QWidget *screen, int row)
{
    QListView *list = child<AUK_90048>(screen, "panelRestartOptionsList")->listView();
    const QRect rect = list->visualRect(list->model()->index(row, 0));
    // visualRect gives viewport coordinates, so the click has to go to the viewport and not to the
    // list itself.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
    s_clock->advance(100);
}

void clickWidget(QWidget *widget)
{
    // A failed QVERIFY returns from this helper alone; the calling test is marked as failed but
    // runs on.
    QVERIFY(widget);
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(10, 10));
}

void clickRightKey(const QWidget *screen)
{
    clickWidget(barOf(screen)->findChild<QWidget *>(QStringLiteral("rightButton")));
}

// The restart request as the controller must receive it: addressed to the
// target, function code 182, one zero byte.
QByteArray restartPacket(quint8 target, int layout)
{
    QByteArray packet = withLength(hex("00000000 00 00 b6 0000 01 0000 32 00 00"));
    // Index 4 holds the target in layout 0 only, so it is written before inLayout1 rearranges the
    // header. Target 255 becomes the byte ff.
    packet[4] = char(target);
    return layout == 0 ? packet : inLayout1(packet);
}

} // namespace

// The panel restart screen: its options, its review, and the restart sent.
class tst_PanelRestartScreen : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_page;

    AUK_30051 *opened()
    {
        auto *screen = new AUK_30051;
        PageStack::instance()->push(screen);
        return screen;
    }

private slots:
    // Qt Test runs this before each data row too. The header layout goes back to 0 here because
    // some rows leave 600 behind.
    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(HostPanel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        m_clock = std::make_unique<FakeClock>();
        s_clock = m_clock.get();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup()
    {
        // The pages go first, while the clock and the client still exist.
        m_page.reset();
        m_clock.reset();
        SyncClient::destroyInstance();
    }

    void opensChoosing()
    {
        AUK_30051 *screen = opened();
        QListView *list = child<AUK_90048>(screen, "panelRestartOptionsList")->listView();
        QCOMPARE(list->model()->rowCount(), 2);
        QCOMPARE(list->model()->index(0, 0).data().toString(), QStringLiteral("_HOST_PANEL_LISTITEM"));
        // Role 33 holds the target that the packet will carry: 0 for the host panel, 255 for all
        // panels.
        QCOMPARE(list->model()->index(0, 0).data(33).toInt(), 0);
        QCOMPARE(list->model()->index(1, 0).data().toString(), QStringLiteral("_ALL_NETWORK_PANELS_LISTITEM"));
        QCOMPARE(list->model()->index(1, 0).data(33).toInt(), 255);
        QVERIFY(list->isVisible());
        QCOMPARE(shownKeys(screen), QString());
        QVERIFY(!child<AUK_90004>(screen, "panelReview")->isVisible());
        QVERIFY(child<QWidget>(screen, "filterLink")->isVisible());
        QCOMPARE(child<QLabel>(screen, "panelIdLabel")->text(),
                 QStringLiteral("_HOST_PANEL_NUMBER_326_64_SUBTITLESTYLE 3"));
        QCOMPARE(screen->title(), QStringLiteral("_SERVICE_SETTINGS_PANEL_RESTART_HDR"));
    }

    // The layout column holds the configuration value, 0 or 600; the test turns a nonzero value
    // into packet layout 1 when it builds the expected bytes.
    void restartsTheChosenTarget_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("key");
        QTest::addColumn<int>("target");
        QTest::newRow("all panels") << 1 << 0 << "_RESTART_NETWORK_SK" << 255;
        QTest::newRow("all panels, layout 1") << 1 << 600 << "_RESTART_NETWORK_SK" << 255;
        QTest::newRow("host panel") << 0 << 0 << "_RESTART_PANEL_SK" << 0;
        QTest::newRow("host panel, layout 1") << 0 << 600 << "_RESTART_PANEL_SK" << 0;
    }

    void restartsTheChosenTarget()
    {
        QFETCH(int, row);
        QFETCH(int, layout);
        QFETCH(QString, key);
        QFETCH(int, target);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30051 *screen = opened();
        clickRow(screen, row);
        QCOMPARE(shownKeys(screen), key);
        const QString option =
            row == 0 ? QStringLiteral("_HOST_PANEL_LISTITEM") : QStringLiteral("_ALL_NETWORK_PANELS_LISTITEM");
        QCOMPARE(child<AUK_90008>(screen, "panelFilterButton")->buttonValue(), option);
        QVERIFY(child<AUK_90004>(screen, "panelReview")->isVisible());
        QVERIFY(!child<AUK_90048>(screen, "panelRestartOptionsList")->isVisible());
        QVERIFY(!child<QWidget>(screen, "filterLink")->isVisible());

        clickRightKey(screen);
        BasePopup *confirm = topPopup();
        QVERIFY(confirm);
        QCOMPARE(PageStack::pageName(confirm), QStringLiteral("AUK_40005"));
        // Both spies start after the popup is up, so what they record comes from confirming it.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy restarted(PageStack::instance(), &PageStack::panelRestarted);
        clickWidget(confirm->findChild<QWidget *>(QStringLiteral("leftButton")));
        QCOMPARE(lkSpeakSent(sent), QByteArrayList{restartPacket(quint8(target), layout == 0 ? 0 : 1)});
        QCOMPARE(restarted.count(), 1);
        // A confirmed restart takes the screen off the stack, so the screen pointer is not used
        // from here on.
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30051")));
    }

    // The popup's right key cancels. The screen must come back on top with its choice and review
    // unchanged, and no packet may have gone out.
    void cancelKeepsTheReview()
    {
        AUK_30051 *screen = opened();
        clickRow(screen, 1);
        clickRightKey(screen);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickWidget(topPopup()->findChild<QWidget *>(QStringLiteral("rightButton")));
        QCOMPARE(lkSpeakSent(sent).size(), 0);
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(shownKeys(screen), QStringLiteral("_RESTART_NETWORK_SK"));
        QCOMPARE(child<AUK_90008>(screen, "panelFilterButton")->buttonValue(),
                 QStringLiteral("_ALL_NETWORK_PANELS_LISTITEM"));
        QVERIFY(child<AUK_90004>(screen, "panelReview")->isVisible());
    }

    void backToTheOptionsAndTheOther()
    {
        AUK_30051 *screen = opened();
        clickRow(screen, 1);
        clickWidget(child<AUK_90008>(screen, "panelFilterButton"));
        QVERIFY(child<AUK_90048>(screen, "panelRestartOptionsList")->isVisible());
        QVERIFY(!child<AUK_90004>(screen, "panelReview")->isVisible());
        QVERIFY(child<QWidget>(screen, "filterLink")->isVisible());
        // Going back to the options keeps the earlier choice, so its key still shows until another
        // row is clicked.
        QCOMPARE(shownKeys(screen), QStringLiteral("_RESTART_NETWORK_SK"));
        clickRow(screen, 0);
        QCOMPARE(shownKeys(screen), QStringLiteral("_RESTART_PANEL_SK"));
        QCOMPARE(child<AUK_90008>(screen, "panelFilterButton")->buttonValue(), QStringLiteral("_HOST_PANEL_LISTITEM"));
        QVERIFY(child<AUK_90004>(screen, "panelReview")->isVisible());
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("step");
        // The row names also name the saved pictures. Steps build on each other: step 2 clicks the
        // row of step 1 and then opens the popup.
        QTest::newRow("AUK_30051_choosing") << 0;
        QTest::newRow("AUK_30051_reviewing") << 1;
        QTest::newRow("AUK_30051_AUK_40005") << 2;
    }

    void screenshots()
    {
        QFETCH(int, step);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page from init was built before the English texts were loaded, so it is built again
        // to show them.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        AUK_30051 *screen = opened();
        if (step >= 1)
            clickRow(screen, 1);
        if (step >= 2)
            clickRightKey(screen);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(tst_PanelRestartScreen)
#include "tst_panelrestartscreen.moc"
