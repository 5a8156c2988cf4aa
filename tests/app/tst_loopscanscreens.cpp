/*
 * Checks the two screens that show a loop scan in detail: AUK_30027 with its scan list and four
 * point lists, and AUK_30028 with the cards of one list. init() scripts a loop and its scan into
 * the store and then builds the lists and the summary from it. openScan() and openCards() hand
 * these shared objects to a new screen on the page stack, and the tests press keys and compare key
 * texts, counters and the packets SyncClient sends. cleanup() takes back the permission check, the
 * panel options and the stack.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/DisablementFunctionID.h"
#include "link/SC_PointsIndividual.h"
#include "link/SyncClient.h"
#include "listscreens/DisableActionRule.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/SystemStatusLoopSummaryViewer.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/LoopScanKeys.h"
#include "pointmodels/LoopScanSummary.h"
#include "pointmodels/LoopStatusModels.h"
#include "pointmodels/SystemStatusLoopSnapshotModel.h"
#include "pointmodels/SystemStatusModelFactories.h"
#include "screens/popups/AUK_40009.h"
#include "screens/popups/AUK_40062.h"
#include "screens/status/AUK_30027.h"
#include "screens/status/AUK_30028.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

#include <QBitArray>
#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 3;
constexpr int IsolatorsPage = 33;
constexpr int PrinterOption = 9;

using List = QSharedPointer<SystemStatusLoopSnapshotModel>;

// The character at index n stands for address n: {5} gives 000001 followed by zeros. The text has
// 40 places, so the addresses have to stay within 0 to 39.
QString scanText(const QList<int> &addresses)
{
    QString text(40, QLatin1Char('0'));
    for (const int address : addresses)
        text[address] = QLatin1Char('1');
    return text;
}

// The packets a reference request of these points sends.
QByteArrayList disableOf(const QList<int> &addresses)
{
    SC_PointsIndividual points;
    points.setPanel(Panel);
    for (const int address : addresses)
        points.addPoint(12, Loop, 0, quint8(address));
    // The spy has to exist before the popup sends, because it records only what is emitted after
    // its creation. The popup is not pushed onto the stack; it only produces the packets that a
    // screen's own request is compared with.
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    AUK_40062 reference(DISABLEMENT_DISABLE, false, nullptr, nullptr);
    reference.sendPoints(3, points);
    return lkSpeakSent(expected);
}

} // namespace

// Loop 3 of panel 1: real physical points 2, 5, 7 and 20 to 23, a
// non-physical point 9; the left-end scan found 2, 7, 9 and 12, the
// both-ends scan 5; point 5 is an isolator.
class tst_LoopScanScreens : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;
    // In order: all points, those that answered, those that did not, and the isolators.
    // openCards() and viewer() take the same index.
    List m_lists[4];
    // AUK_30027 gets the address of this member, so the summary has to outlive the screen. init()
    // fills it again only after cleanup() has dropped the stack of the test before.
    LoopScanSummary m_summary;

    AUK_30027 *openScan(int accessLevel = 3)
    {
        auto *screen = new AUK_30027(accessLevel, 11, Panel, Loop, m_lists[0], m_lists[1], m_lists[2], m_lists[3],
                                     &m_summary, nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    AUK_30028 *openCards(int list)
    {
        auto *screen = new AUK_30028(3, 11, Panel, Loop, list, m_lists[list], nullptr);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    // ClearAndSelect drops the former choice, which matters because row 0 is already selected when
    // the screen opens.
    static void chooseScan(AUK_30027 *screen, int row)
    {
        QListView *list = screen->scanList()->listView();
        list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }

    static void permitLevel(int userLevel)
    {
        // The lambda holds userLevel by value, since the check is called after this function has
        // returned. With userLevel 6 a rule that asks for level 6 passes and one that asks for 7
        // fails.
        DisableActionRule::installPermissionCheck([userLevel](int level) { return userLevel >= level; });
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setCurrentLang(1);
        ScriptedSite::setValue(41, "loopDspFmt", "1");
        PointDataMapsConfiguration::instance()->addMapPage(IsolatorsPage);
        for (const quint8 address : {2, 5, 7, 20, 21, 22, 23})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(address, 4));
        // The two further arguments set point 9 apart from the other seven: it counts as a point
        // of the loop but has to stay out of a disable request.
        ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(9, 4, 5, 0x08 | 0x02));
        ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(LoopScanKeys::Both, Panel, Loop),
                               scanText({5}));
        ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::responsesKey(LoopScanKeys::Left, Panel, Loop),
                               scanText({2, 7, 9, 12}));
        ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::countKey(LoopScanKeys::Both, Panel, Loop), "1");
        ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::countKey(LoopScanKeys::Left, Panel, Loop), "4");
        ScriptedSite::setValue(LoopScanKeys::Bucket, LoopScanKeys::loopRecordKey(Panel, Loop), "3|86400|1");
        ScriptedSite::setLoopMap(IsolatorsPage, Panel, Loop, {5});
        for (List &list : m_lists)
            list.reset(new SystemStatusLoopSnapshotModel);
        // The lists and the counts below are taken from the points and scan values scripted above,
        // so those have to be in place first.
        buildLoopStatusModels(Panel, Loop, m_lists[0].data(), m_lists[1].data(), m_lists[2].data(), m_lists[3].data());
        m_summary = LoopScanSummary();
        m_summary.configuredPoints = quint8(countLoopPoints(Panel, Loop));
        loopResponseCounts(Panel, Loop, &m_summary.responseCounts);
        m_summary.isolators = countLoopIsolators(Panel, Loop);
        permitLevel(9);
        showStack();
    }

    void cleanup()
    {
        // The permission check and the panel options are shared by all tests of the program; left
        // in place, the level or the printer bit of one test would reach the next.
        DisableActionRule::installPermissionCheck(nullptr);
        PanelConfiguration::instance()->setPanelOptions(QBitArray());
        dropStack();
    }

    void scan_opensOnTheScanList()
    {
        AUK_30027 *screen = openScan();
        QCOMPARE(screen->stackedWidget()->currentWidget(), screen->scanList());
        QCOMPARE(screen->scanList()->listView()->selectionModel()->selectedIndexes().value(0).row(), 0);
        QCOMPARE(screen->shownViewer(), screen->viewer(0));
        QStringList counters;
        for (int list = 0; list < 4; ++list)
            counters << screen->viewer(list)->button()->buttonValue();
        // All points are the eight configured ones and address 12, which answered without being
        // configured, so 9. Addresses 2, 5, 7, 9 and 12 answered, so 5; 20 to 23 did not, so 4;
        // point 5 is the one isolator.
        QCOMPARE(counters, QStringList({"9", "5", "4", "1"}));
        QCOMPARE(screen->counterTitleBox()->text(), QStringLiteral("_PANEL_INFO 01\n_LOOP_INFO L03"));
        const QAbstractItemModel *scans = screen->scanList()->listView()->model();
        QCOMPARE(scans->rowCount(), 3);
        // Row 1 is the left-end scan, whose scripted count is 4.
        QCOMPARE(scans->index(1, 0).data(100).toInt(), 4);
        // There is one count for each of the three scans, although init() scripts a count only for
        // two of them.
        QCOMPARE(m_summary.responseCounts.size(), 3);
    }

    // The keys follow the list in view.
    void scan_keysPerWidget()
    {
        AUK_30027 *screen = openScan();
        QCOMPARE(keyTexts(screen), QStringLiteral("_DISABLE_ON_SK|_LIST_VIEW_SK|-"));
        clickKey(screen, "middleButton");
        QCOMPARE(screen->stackedWidget()->currentWidget(), screen->viewer(0)->eventViewer());
        // In the point list the left key depends on a selection: with no point checked there is
        // nothing to disable, and the key appears once a row is selected below. The scan list has
        // its first row selected from the start and so shows the key at once.
        QCOMPARE(keyTexts(screen), QStringLiteral("-|_SUMMARY_VIEW_SK|_VIEW_SK"));
        QListView *points = screen->viewer(0)->list()->listView();
        points->selectionModel()->select(points->model()->index(0, 0), QItemSelectionModel::Select);
        QCOMPARE(keyTexts(screen), QStringLiteral("_DISABLE_ON_SK|_SUMMARY_VIEW_SK|_VIEW_SK"));
        clickKey(screen, "middleButton");
        QCOMPARE(screen->stackedWidget()->currentWidget(), screen->scanList());
        QCOMPARE(keyTexts(screen), QStringLiteral("_DISABLE_ON_SK|_LIST_VIEW_SK|-"));
    }

    void scan_leftKeyByUserLevel_data()
    {
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("shown");
        // Levels 6 and 7 lie on either side of the limit, so the two rows together pin the level
        // needed to 7.
        QTest::newRow("level 6") << 6 << false;
        QTest::newRow("level 7") << 7 << true;
        QTest::newRow("level 9") << 9 << true;
    }

    void scan_leftKeyByUserLevel()
    {
        QFETCH(int, userLevel);
        QFETCH(bool, shown);
        // The level goes in before the screen opens, because the scan screen's key is read right
        // after that with no refresh in between.
        permitLevel(userLevel);
        AUK_30027 *scan = openScan();
        QCOMPARE(barOf(scan)->leftButtonVisible(), shown);
        AUK_30028 *cards = openCards(2);
        cards->setLeftButtonVisibility();
        QCOMPARE(barOf(cards)->leftButtonVisible(), shown);
    }

    // The left-end scan's configured real physical responders, no other.
    void scan_disablesTheScansResponders()
    {
        AUK_30027 *screen = openScan();
        // Row 1 is the left-end scan, which found 2, 7, 9 and 12. Point 9 is not physical and
        // address 12 has no point, so 2 and 7 remain.
        chooseScan(screen, 1);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "leftButton");
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));
        // The packets are read out before disableOf() runs. Its reference popup sends through the
        // same SyncClient, and this spy, still listening, would record those packets too.
        const QByteArrayList actual = lkSpeakSent(sent);
        QCOMPARE(actual, disableOf({2, 7}));
    }

    void scan_disablesTheCheckedPointsInOrder()
    {
        AUK_30027 *screen = openScan();
        QTest::mouseClick(screen->viewer(2)->button(), Qt::LeftButton);
        QCOMPARE(screen->stackedWidget()->currentWidget(), screen->viewer(2)->eventViewer());
        QListView *points = screen->viewer(2)->list()->listView();
        QList<int> checked;
        // The rows are checked out of order on purpose. They hold 20 to 23 from top to bottom, so
        // rows 2, 0, 3, 1 give 22, 20, 23, 21, and a request that followed the rows instead of the
        // checks would differ.
        for (const int row : {2, 0, 3, 1}) {
            const QModelIndex index = points->model()->index(row, 0);
            points->selectionModel()->select(index, QItemSelectionModel::Select);
            checked << index.data(35).toInt();
        }
        QCOMPARE(checked, QList<int>({22, 20, 23, 21}));
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "leftButton");
        const QByteArrayList actual = lkSpeakSent(sent);
        QCOMPARE(actual, disableOf(checked));
    }

    void scan_viewOpensTheListInView()
    {
        AUK_30027 *screen = openScan();
        QTest::mouseClick(screen->viewer(3)->button(), Qt::LeftButton);
        clickKey(screen, "rightButton");
        // The cards screen is looked up by type under the stack, and exactly one may be there; its
        // label and its count of 1 show that it took the isolator list and not the first one.
        const QList<AUK_30028 *> opened = PageStack::instance()->findChildren<AUK_30028 *>();
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first()->viewer()->button()->buttonLabel(), QStringLiteral("_HW_ISOLATORS_COUNTBTN"));
        QCOMPARE(opened.first()->viewer()->button()->buttonValue(), QStringLiteral("1"));
    }

    // The popup on top and the screen below it go, the screen before stays.
    void scan_popsThePopupAndItself_data()
    {
        QTest::addColumn<QByteArray>("slot");
        QTest::newRow("cancelled") << QByteArray("onCancelled");
        QTest::newRow("finished") << QByteArray("finishedDlgPopScreen");
    }

    void scan_popsThePopupAndItself()
    {
        QFETCH(QByteArray, slot);
        PageStack *stack = PageStack::instance();
        // This page is the one that has to survive. The count is taken with it on the stack, then
        // the scan screen and a second page go on top, so a correct slot removes exactly two.
        stack->push(new AUK_90001A);
        const int before = stack->count();
        AUK_30027 *screen = openScan();
        stack->push(new AUK_90001A);
        // The slot is called by name through the meta-object system, so a renamed slot is found
        // only when the test runs: invokeMethod() then returns false and the check fails.
        QVERIFY(QMetaObject::invokeMethod(screen, slot.constData()));
        QCOMPARE(stack->count(), before);
        QVERIFY(!stack->pageNames().contains(QStringLiteral("AUK_30027")));
    }

    void cards_spacersAndKeys_data()
    {
        QTest::addColumn<int>("list");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("keys");
        QTest::newRow("all") << 0 << false << "_DISABLE_ON_SK|-|_SAVE_SK";
        QTest::newRow("isolators, a printer") << 3 << true << "_DISABLE_ON_SK|-|_PRINT_SK";
    }

    void cards_spacersAndKeys()
    {
        QFETCH(int, list);
        QFETCH(bool, printer);
        QFETCH(QString, keys);
        QBitArray options(16);
        // With the printer bit set and a printer selected the right key prints; with both off it
        // saves. Both are set before the screen opens. Bit 9 fits the 16 bits made above.
        options.setBit(PrinterOption, printer);
        PanelConfiguration::instance()->setPanelOptions(options);
        PanelConfiguration::instance()->setPrinterSelection(1, printer ? 1 : 0);
        AUK_30028 *screen = openCards(list);
        cards_checkSpacers(screen, list);
        screen->setLeftButtonVisibility();
        QCOMPARE(keyTexts(screen), keys);
        clickKey(screen, "leftButton");
        auto *selection = qobject_cast<AUK_40009 *>(topPopup());
        QVERIFY(selection);
        QCOMPARE(selection->type(), 5);
    }

    void cards_printerPrintsInEitherLayout_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("layout 0") << 0;
        QTest::newRow("layout 1") << 600;
    }

    void cards_printerPrintsInEitherLayout()
    {
        QFETCH(int, layout);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        QBitArray options(16);
        options.setBit(PrinterOption, true);
        PanelConfiguration::instance()->setPanelOptions(options);
        PanelConfiguration::instance()->setPrinterSelection(1, 1);
        AUK_30028 *screen = openCards(0);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "rightButton");
        const QByteArrayList actual = lkSpeakSent(sent);
        QCOMPARE(actual.size(), 1);
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        // The reference is sent under the same header layout as the screen's own packet, so the
        // two can be compared whole. The last argument is 0, the index of the list the cards were
        // opened on.
        SyncClient::instance()->sendPrintReportLoopPointCounters(Panel, Loop, 0);
        QCOMPARE(actual, lkSpeakSent(expected));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("view");
        QTest::newRow("AUK_30027_scans") << 0;
        QTest::newRow("AUK_30027_points") << 1;
        QTest::newRow("AUK_30028") << 2;
    }

    void screenshots()
    {
        QFETCH(int, view);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Address texts made before in the keys' language go, as at a
        // change of language.
        PrintableAddress::instance()->clearZoneTextCache();
        // init() has already shown a stack before the English texts were loaded, so the shots
        // start from a fresh one.
        showFreshStack();
        if (view < 2) {
            AUK_30027 *screen = openScan();
            if (view == 1) {
                clickKey(screen, "middleButton");
                QListView *points = screen->viewer(0)->list()->listView();
                points->selectionModel()->select(points->model()->index(1, 0), QItemSelectionModel::Select);
            }
        } else {
            openCards(0);
        }
        settle(m_clock);
        // An empty report means that no text problem was found; otherwise the failure prints the
        // report itself.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }

private:
    // The number of gaps equals the list's index: none for list 0, three for list 3. A failed
    // QCOMPARE returns only from this helper, so the calling test records the failure and still
    // runs on.
    static void cards_checkSpacers(const AUK_30028 *screen, int list)
    {
        const QList<QWidget *> gaps = screen->findChildren<QWidget *>(QStringLiteral("buttonSpacing"));
        QCOMPARE(gaps.size(), list);
        for (const QWidget *gap : gaps)
            QCOMPARE(gap->height(), 64);
    }
};

QTEST_MAIN(tst_LoopScanScreens)
#include "tst_loopscanscreens.moc"
