/*
 * Builds a site with one panel and two loops, then works the calibrate DDM screen as a user would:
 * choose a loop, choose devices, press the key. The tests check which devices are listed, when the
 * key is offered, the exact bytes sent and the popup that follows. The order of the taps matters,
 * because the points list depends on the loop chosen before it. The popup is also tested alone,
 * since pressing the key shows it only in its completed state.
 */
#include "ListScreenPagesInstaller.h"
#include "ListScreenSite.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "ScreenTaps.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30050.h"
#include "screens/popups/AUK_40012.h"
#include "widgets/AUK_90008.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 Panel = 1;
// Differs from Plain only by CalibratableAttribute, so whether a device is listed can depend on
// nothing else in its attributes.
constexpr quint8 Calibratable = AUK_30050::CalibratableAttribute | 0x02;
constexpr quint8 Plain = 0x02;

// Loop 1: devices 1 to 5 that can be calibrated and a plain one at 9;
// loop 2: plain devices only.
void buildSite()
{
    // The loops are added before the points that are placed on them.
    ListScreenSite::addLoops(Panel, {1, 2});
    for (quint8 point = 1; point <= 5; ++point)
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(point, 1, 5, Calibratable));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(1), ScriptedSite::record(9, 1, 5, Plain));
    ScriptedSite::addPoint(Panel, ScriptedSite::loop(2), ScriptedSite::record(3, 1, 5, Plain));
}

// The devices a points list offers, without its All row.
QList<uint> listedPoints(PointsSelector *selector)
{
    const QAbstractItemModel *rows = listOf(selector)->model();
    QList<uint> points;
    for (int row = 0; row < rows->rowCount(); ++row) {
        // The All row carries no point, so its role gives an invalid value; that is how it is told
        // apart from a device.
        const QVariant point = rows->index(row, 0).data(FilteredRoles::PointRole);
        if (point.isValid())
            points << point.toUInt();
    }
    return points;
}

QString labelOf(const QWidget *popup, const char *name)
{
    return namedChild<QLabel>(popup, name)->text();
}

} // namespace

// The calibrate DDM screen: the devices it offers, what it sends, and the
// progress popup that turns into the completion.
class tst_DdmCalibration : public WidgetTest
{
    Q_OBJECT

private:
    // The clock and the installed pages live as long as the test object and serve all tests; only
    // the stack is renewed for each one.
    FakeClock m_clock;
    ListScreenPagesInstaller m_pages;
    std::unique_ptr<PageUnderPopups> m_stack;

    AUK_30050 *opened() { return ScreenTaps::openScreen<AUK_30050>(m_clock); }

    // The loop selector's button, then the loop's row, as a finger does.
    void chooseLoop(AUK_30050 *screen, int loop)
    {
        QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
        // The row is looked up by loop number, so the helper does not rely on the order of the
        // list. indexOf gives -1 for a loop that is not listed, and the check below then returns
        // before a tap on that row.
        const int row = rowValues(screen->loopSelector(), FilteredRoles::LoopRole).indexOf(uint(loop));
        QVERIFY2(row >= 0, "loop not listed");
        ScreenTaps::tapRow(m_clock, listOf(screen->loopSelector()), row);
    }

    // The first devices of the list, one by one, below its All row.
    void choosePoints(AUK_30050 *screen, int count)
    {
        QTest::mouseClick(screen->pointsSelector()->button(), Qt::LeftButton);
        // Starts at 1 because row 0 is All. Each tap adds a device to the choice, so a count of 3
        // chooses the devices in rows 1, 2 and 3. The count must not exceed the devices listed,
        // five on loop 1.
        for (int row = 1; row <= count; ++row)
            ScreenTaps::tapRow(m_clock, listOf(screen->pointsSelector()), row);
    }

    // Null if the popup on top is of another type, so callers check the result before use.
    static AUK_40012 *shownPopup() { return qobject_cast<AUK_40012 *>(topPopup()); }

private slots:
    void init()
    {
        m_stack = std::make_unique<PageUnderPopups>(window());
        // The panel has to exist before buildSite puts loops and points on it.
        ListScreenSite::build({Panel});
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        buildSite();
    }

    void cleanup()
    {
        m_stack.reset();
        ListScreenSite::build({});
    }

    // Only the devices that can be calibrated are listed; a loop without
    // any lists nothing.
    void listsCalibratableDevices_data()
    {
        QTest::addColumn<int>("loop");
        QTest::addColumn<QList<uint>>("points");
        QTest::newRow("loop 1") << 1 << QList<uint>{1, 2, 3, 4, 5};
        QTest::newRow("loop 2, none") << 2 << QList<uint>{};
    }

    void listsCalibratableDevices()
    {
        QFETCH(int, loop);
        QFETCH(QList<uint>, points);
        AUK_30050 *screen = opened();
        quint8 panel = 0;
        // No tap on a panel comes before this: the screen must open with this panel already
        // chosen.
        QVERIFY(screen->panelSelector()->selectedPanel(&panel));
        QCOMPARE(panel, Panel);
        chooseLoop(screen, loop);
        QCOMPARE(listedPoints(screen->pointsSelector()), points);
    }

    // The key is offered only while a device is chosen; a loop alone shows
    // the bar without it.
    void calibrateKeyNeedsADevice()
    {
        AUK_30050 *screen = opened();
        AUK_90006 *bar = ScreenTaps::barOf(screen);
        QCOMPARE(bar->leftButtonText(), QStringLiteral("_CALIBRATE_SK"));
        chooseLoop(screen, 1);
        QVERIFY(bar->isVisibleTo(screen));
        // The bar and its key are checked apart: the bar appears with the loop, the key only with
        // a device.
        QVERIFY(!bar->leftButtonVisible());
        choosePoints(screen, 1);
        QVERIFY(bar->leftButtonVisible());
        // A second tap on the same row takes the device out of the choice again, and the key has
        // to go with it.
        ScreenTaps::tapRow(m_clock, listOf(screen->pointsSelector()), 1);
        QVERIFY(!bar->leftButtonVisible());
        QVERIFY(!bar->middleButtonVisible());
        QVERIFY(!bar->rightButtonVisible());
        // All over a loop with no such device chooses nothing to send.
        chooseLoop(screen, 2);
        QTest::mouseClick(screen->pointsSelector()->button(), Qt::LeftButton);
        // Row 0 is All, the only thing to tap here, as loop 2 holds just a plain device.
        ScreenTaps::tapRow(m_clock, listOf(screen->pointsSelector()), 0);
        QVERIFY(!bar->leftButtonVisible());
    }

    // GUI command 8 with command 0 and its byte 1, then the list: kind 0,
    // the panel, the count and the entries, the last chosen first.
    void calibrationIsSent_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QByteArray>("golden");
        QTest::addColumn<QString>("shown");
        // The literal is split where the list entry begins: the 01 before the split is the count,
        // and 0c0101 is the entry of device 1.
        QTest::newRow("one device") << 1 << QByteArray("64080001000101" "0c0101") << "0001";
        // The devices are tapped from 1 to 5 but sent from 5 to 1: the count 05 is followed by
        // entries ending in 05, 04, 03, 02 and 01.
        QTest::newRow("five devices") << 5 << QByteArray("640800010001050c01050c01040c01030c01020c0101") << "0005";
    }

    void calibrationIsSent()
    {
        QFETCH(int, count);
        QFETCH(QByteArray, golden);
        QFETCH(QString, shown);
        AUK_30050 *screen = opened();
        chooseLoop(screen, 1);
        choosePoints(screen, count);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        ScreenTaps::pressKey(screen, "leftButton");
        const QByteArrayList packets = lkSpeakSent(sent);
        // One packet carries the whole list, also for five devices.
        QCOMPARE(packets.size(), 1);
        QCOMPARE(lkSpeakPayload(packets.first()).toHex(), golden);
        QVERIFY(!asksAcknowledgement(packets.first()));

        AUK_40012 *popup = shownPopup();
        QVERIFY(popup);
        // The pending count keeps the number chosen and does not run down to zero, so with five
        // devices both counts read 0005.
        QCOMPARE(labelOf(popup, "pendingCount"), shown);
        QCOMPARE(labelOf(popup, "taskCount"), shown);
        QCOMPARE(labelOf(popup, "progressMsg"), QStringLiteral("_CALIBRATED_DDM_POPUPTEXT1BODY"));
        QCOMPARE(labelOf(popup, "taskCompleteText"), QStringLiteral("_CALIBRATED_POPUPITEM"));
        QCOMPARE(popup->title(), QStringLiteral("_COMPLETE_POPUPTITLE"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));

        // Close leaves the popup and the screen, and sends nothing more.
        pressRightKey(popup);
        // Only the base page is left, so the popup and the screen have both been taken off.
        QCOMPARE(PageStack::instance()->pageNames(), QStringList{"AUK_90001A"});
        QCOMPARE(lkSpeakSent(sent).size(), 1);
    }

    // Before the command goes the popup waits with Cancel; the counts move
    // only with what is done.
    void popupWaitsThenCompletes()
    {
        // Built directly and never put on the stack, so its state before completion can be
        // examined without sending a command.
        AUK_40012 popup(5, QStringLiteral("message"), QStringLiteral("item"), nullptr);
        QCOMPARE(popup.objectName(), QStringLiteral("AUK_40012"));
        QCOMPARE(popup.title(), QStringLiteral("_PLEASE_WAIT_POPUPTITLE"));
        QCOMPARE(popup.rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        QVERIFY(!popup.leftButtonVisible());
        QCOMPARE(labelOf(&popup, "pendingText"), QStringLiteral("_SELECTED_170_17_INFOTEXTSTYLE"));
        QCOMPARE(labelOf(&popup, "pendingCount"), QStringLiteral("0005"));
        QCOMPARE(labelOf(&popup, "taskCount"), QStringLiteral("0000"));
        popup.addDone(2);
        // The calls add up, 2 and then 3 making 5. Reaching the total does not complete the popup:
        // the title still asks to wait until setComplete is called.
        popup.addDone(3);
        QCOMPARE(labelOf(&popup, "pendingCount"), QStringLiteral("0005"));
        QCOMPARE(labelOf(&popup, "taskCount"), QStringLiteral("0005"));
        QCOMPARE(popup.title(), QStringLiteral("_PLEASE_WAIT_POPUPTITLE"));
        popup.setComplete();
        QCOMPARE(popup.title(), QStringLiteral("_COMPLETE_POPUPTITLE"));
    }

    void screenshots()
    {
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Emptied before the new stack is made, so that two never exist at once, and rebuilt only
        // after the English texts are loaded.
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
        AUK_30050 *screen = opened();
        chooseLoop(screen, 1);
        choosePoints(screen, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30050")));

        // The key press below leads straight to the completed popup, so the waiting state has to
        // be put up by hand to be pictured.
        auto *waiting = new AUK_40012(5, QObject::tr("_CALIBRATED_DDM_POPUPTEXT1BODY"),
                                      QObject::tr("_CALIBRATED_POPUPITEM"), nullptr);
        PageStack::instance()->push(waiting);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40012_waiting")));
        // Takes the waiting popup off again, so that the screen is on top when its key is pressed.
        PageStack::instance()->pop(1);

        ScreenTaps::pressKey(screen, "leftButton");
        QVERIFY(shownPopup());
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40012_complete")));
    }
};

QTEST_MAIN(tst_DdmCalibration)
#include "tst_ddmcalibration.moc"
