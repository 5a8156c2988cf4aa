/*
 * Drives the network status screen and its diagnostics tree through real key clicks and checks the
 * titles, key labels, counters, printed columns and packets that result. A test sets the global
 * configuration first, fills the two list models with networkOf(), then pushes a screen on the
 * page stack and lets it settle. Expected packets are not written out by hand: the same request is
 * sent directly under one signal spy, and what the screen sends under a second spy is compared
 * with it. The tests share process-wide singletons, so init() puts a base configuration back and
 * cleanup() takes the screens and the statistics away after each run.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/LkNetworkStats.h"
#include "link/SyncClient.h"
#include "listscreens/EventsSummaryViewer.h"
#include "paneldata/PanelsFromLkNetConfiguration.h"
#include "pointmodels/NetworkDiagnosticsModel.h"
#include "pointmodels/SystemStatusNetworkConfigModel.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"
#include "screens/popups/AUK_40005.h"
#include "screens/popups/AUK_40007.h"
#include "screens/service/AUK_30030.h"
#include "screens/service/AUK_30112.h"
#include "screens/status/AUK_30029.h"
#include "screens/status/EventsSummaryCommon.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90040.h"

#include <QAbstractItemModelTester>
#include <QBitArray>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The network status screen and the diagnostics behind it, on a panel
// network of the nodes each test configures (node states by node number).

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
// A bit position in the panel options, unlike RestrictedInformation below, which is a mask value
// (256 is bit 8) written whole into the restriction mask.
constexpr int NetworkPrinterOption = 16;
constexpr int RestrictedInformation = 256;

using Models = QPair<QSharedPointer<SystemStatusNetworkConfigModel>, QSharedPointer<CountModel>>;

// Replaces the whole option set, so options from an earlier call are lost. Bits must lie in 0 to
// 31, the size of the array. Call it before the screen is opened, as the tests here do.
void setPanelOptions(std::initializer_list<int> bits)
{
    QBitArray options(32);
    for (const int bit : bits)
        options.setBit(bit);
    PanelConfiguration::instance()->setPanelOptions(options);
    // The panel's options print only while reports go to its printer.
    PanelConfiguration::instance()->setPrinterSelection(1, 1);
}

// The panel network with the nodes given configured; none answer for now.
Models networkOf(const QList<quint8> &nodes, int kind = AUK_30030::PanelNetwork)
{
    // Indexed by node number, so a node must be below 100. For nodes 1 and 3 the entries at 1 and
    // 3 become 1 and the rest stay 0.
    QVector<quint8> states(100, 0);
    for (const quint8 node : nodes)
        states[node] = 1;
    // The states must be in place before updateModel() below, which fills the list from them;
    // setting them later changes nothing in the list until the next updateModel().
    PanelsFromLkNetConfiguration::instance()->setNodeStates(states);
    Models models(QSharedPointer<SystemStatusNetworkConfigModel>::create(nullptr),
                  QSharedPointer<CountModel>::create(nullptr));
    // Only the list of configured nodes is filled. The second model stays empty, which is why the
    // silent counter starts at 0.
    models.first->updateModel(kind);
    return models;
}

// What LkNetworkStats sends for a request, as the controller reads it.
QByteArrayList statsRequest(quint8 node, quint8 kind)
{
    // The request is really sent, so a spy that is already listening in the calling test records
    // it too. Tests therefore collect their expected packets before they create the spy for the
    // screen.
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    LkNetworkStats::instance()->requestStats(node, kind);
    return lkSpeakSent(expected);
}

// The counters of a node as the controller reports them, every one from
// the seed up.
void reportStatistics(quint8 node, quint32 seed)
{
    // With seed 40 the first twelve counters are 40 to 51 and the last three 52 to 54. Those three
    // are cut to 16 bits, so a seed above 65521 would make them wrap. The other arguments are the
    // same for every node.
    LkNetworkStats::instance()->setNodeStatistics(node, 0, 2, 1, seed, seed + 1, seed + 2, seed + 3, seed + 4, seed + 5,
                                                  seed + 6, seed + 7, seed + 8, seed + 9, seed + 10, seed + 11,
                                                  quint16(seed + 12), quint16(seed + 13), quint16(seed + 14), 0);
}

// The rectangles a widget repaints while the pending events run.
class RepaintSpy final : public QObject
{
public:
    // Collects from construction on, including paints that were already pending. A test that wants
    // only the effect of one change has to run the pending events and empty the region first.
    explicit RepaintSpy(QWidget *widget)
        : m_widget(widget)
    {
        widget->installEventFilter(this);
    }
    // The widget may be gone before the spy, for instance when its page is dropped; the guarded
    // pointer is null then and there is nothing to detach from.
    ~RepaintSpy() override
    {
        if (m_widget)
            m_widget->removeEventFilter(this);
    }
    RepaintSpy(const RepaintSpy &) = delete;
    RepaintSpy &operator=(const RepaintSpy &) = delete;

    // The union of the paint regions since the last reset, in the coordinates of the watched
    // widget. For a tree's viewport these are the coordinates visualRect() returns, so the two can
    // be intersected directly.
    QRegion painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The type check is what makes the cast to QPaintEvent valid.
        if (watched == m_widget && event->type() == QEvent::Paint)
            painted += static_cast<QPaintEvent *>(event)->region();
        // False lets the event go on to the widget, so watching does not suppress the painting.
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

// The parent must be a valid index, because the model is taken from it; an invalid index has no
// model. Top-level rows have to be read from the model itself.
QStringList childTexts(const QModelIndex &parent)
{
    QStringList texts;
    for (int row = 0; row < parent.model()->rowCount(parent); ++row)
        texts << parent.model()->index(row, 0, parent).data().toString();
    return texts;
}

} // namespace

// Qt Test runs the private slots as tests. A slot ending in _data supplies the rows for the slot
// of the same name, and init() and cleanup() run around every row, not just around every test
// function.
class tst_NetworkStatus : public QObject
{
    Q_OBJECT

private:
    // Time moves only when a test advances this clock, so delays can be checked to the millisecond
    // without waiting.
    FakeClock m_clock;
    // Created once for the whole run and kept until the test object goes.
    std::unique_ptr<ArtworkDir> m_artwork;

    // Configuration that the screen depends on must be set before this call. A test that passes
    // networkOf() inline keeps no share of the models; one that refills or signals them later must
    // hold its own Models.
    AUK_30030 *openStatus(int kind, int accessLevel, int userLevel, const Models &models)
    {
        auto *screen = new AUK_30030(accessLevel, userLevel, models.first, models.second, kind);
        PageStack::instance()->push(screen);
        settle(m_clock);
        return screen;
    }

    // Returns null if the page did not open or is not on top, so callers verify the result before
    // using it. The status screen must have been opened with access 3 and level 11: at level 10
    // the middle key is empty, as keys() shows.
    AUK_30112 *openDiagnostics(AUK_30030 *status)
    {
        clickKey(status, "middleButton");
        settle(m_clock);
        auto *diagnostics = qobject_cast<AUK_30112 *>(PageStack::instance()->findChild<AUK_30112 *>());
        return PageStack::instance()->isTop(diagnostics) ? diagnostics : nullptr;
    }

    // Runs a report started by a key to its end.
    void finishReports()
    {
        // Steps until no report is left under the page stack, with a limit of 200 so that a report
        // that never ends cannot hang the run. An object released with deleteLater() is still
        // found by findChild() until its DeferredDelete event is delivered, and outside a running
        // event loop that has to be done explicitly.
        for (int step = 0; step < 200 && PageStack::instance()->findChild<SaveReport *>(); ++step) {
            m_clock.advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Another 100 steps run in any case, so work that the end of the report leaves behind on
        // the clock happens here and not in the next test.
        for (int step = 0; step < 100; ++step) {
            m_clock.advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        // A failure here makes Qt Test skip all the tests, so none of them runs without its
        // artwork.
        QVERIFY(m_artwork->isValid());
    }

    void init()
    {
        ScriptedSite::reset();
        // The panel is also node 1 of its own network; both numbers come from the same constant.
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setNetworkNodeNumber(Panel);
        // This and the next two settings are changed by single tests (printedRoles,
        // diagnosticsReset, screenshots, titles). Without the reset here their values would carry
        // over to whatever runs next.
        TeskGlobalConfig::instance()->setRestrictionMask(0);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        SystemState::instance()->setBrand(0);
        // Comes last, so that the new page stack already starts under the configuration set above.
        showFreshStack();
    }

    void cleanup()
    {
        // The screens go first, as they work with the statistics object that is destroyed next.
        // Destroying it drops the counters a test reported; diagnosticsValues() relies on this
        // when it expects "-" before its own report.
        dropStack();
        LkNetworkStats::destroyInstance();
    }

    // The expected text lists the left, middle and right key, with "-" for an empty one. Levels 10
    // and 11 are the two sides of the limit for the diagnostics key. Printing replaces saving only
    // when the printer option, level 11 and the panel network come together: the second bus keeps
    // its save key with the same option and level.
    void keys_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("accessLevel");
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("printerOption");
        QTest::addColumn<QString>("keys");
        QTest::newRow("restart, no diagnostics") << 0 << 3 << 7 << false << "_RESTART_NETWORK_SK|-|_SAVE_SK";
        QTest::newRow("both") << 0 << 3 << 11 << false << "_RESTART_NETWORK_SK|_ADVANCED_DIAGNOSTICS_SK|_SAVE_SK";
        QTest::newRow("printer, level 11")
            << 0 << 3 << 11 << true << "_RESTART_NETWORK_SK|_ADVANCED_DIAGNOSTICS_SK|_PRINT_SK";
        QTest::newRow("printer, level 10") << 0 << 3 << 10 << true << "_RESTART_NETWORK_SK|-|_SAVE_SK";
        QTest::newRow("access 2") << 0 << 2 << 11 << true << "-|-|-";
        QTest::newRow("ethernet") << 1 << 3 << 11 << true << "-|-|_SAVE_SK";
        QTest::newRow("second bus, printer")
            << 2 << 3 << 11 << true << "_RESTART_NETWORK_SK|_ADVANCED_DIAGNOSTICS_SK|_SAVE_SK";
        QTest::newRow("level 1") << 2 << 3 << 1 << false << "-|-|-";
    }

    void keys()
    {
        QFETCH(int, kind);
        QFETCH(int, accessLevel);
        QFETCH(int, userLevel);
        QFETCH(bool, printerOption);
        QFETCH(QString, keys);
        // Set before the screen is opened, since the right key's label depends on it.
        if (printerOption)
            setPanelOptions({NetworkPrinterOption});
        AUK_30030 *screen = openStatus(kind, accessLevel, userLevel, networkOf({1, 3}, kind));
        QCOMPARE(keyTexts(screen), keys);
        QCOMPARE(screen->configuredViewer()->button()->buttonLabel(), QStringLiteral("_CONFIGURED_COUNTBTN"));
        QCOMPARE(screen->notRespondingViewer()->button()->buttonLabel(), QStringLiteral("_NOT_RESPONDING_COUNTBTN"));
        // The screen opens on the configured nodes; the silent list is shown only after a click on
        // its counter.
        QCOMPARE(screen->shownViewer(), screen->configuredViewer());
        QVERIFY(screen->counterTitleBox()->isHidden());
    }

    // The brand changes the title of the panel network only. The Ethernet row uses brand 1 as
    // well, to show that its own title stays.
    void titles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("brand");
        QTest::addColumn<QString>("title");
        QTest::newRow("panel network") << 0 << 0 << "_SYSTEM_STATUS_LKNET_SUMMARY_HDR";
        QTest::newRow("panel network, brand 1") << 0 << 1 << "_SYSTEM_STATUS_JRNET_SUMMARY_HDR";
        QTest::newRow("ethernet, brand 1") << 1 << 1 << "_SYSTEM_STATUS_LNET_SUMMARY_HDR";
        QTest::newRow("second bus") << 2 << 0 << "_SYSTEM_STATUS_LKNET_SUMMARY_HDR";
    }

    void titles()
    {
        QFETCH(int, kind);
        QFETCH(int, brand);
        QFETCH(QString, title);
        SystemState::instance()->setBrand(brand);
        AUK_30030 *screen = openStatus(kind, 3, 11, networkOf({2}, kind));
        QCOMPARE(screen->title(), title);
    }

    // The counters follow the models the summary refills.
    void counts()
    {
        Models models = networkOf({1, 2, 3});
        AUK_30030 *screen = openStatus(0, 3, 11, models);
        QCOMPARE(screen->configuredViewer()->button()->buttonValue(), QStringLiteral("3"));
        QCOMPARE(screen->notRespondingViewer()->button()->buttonValue(), QStringLiteral("0"));
        // The silent counter takes the text from the signal and not from the rows of the model,
        // which is still empty here.
        emit models.second->countResult(QStringLiteral("2"));
        // Index 0 is no node, so only node 1 stays configured. The refill takes the first counter
        // from 3 to 1 while the second keeps the 2 it was sent.
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1});
        models.first->updateModel(0);
        QCOMPARE(screen->configuredViewer()->button()->buttonValue(), QStringLiteral("1"));
        QCOMPARE(screen->notRespondingViewer()->button()->buttonValue(), QStringLiteral("2"));
    }

    // Opening the panel network asks every node's statistics; a card that
    // settles asks its node's status; other kinds ask nothing.
    void statisticsRequests_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("asks");
        QTest::newRow("panel network") << 0 << true;
        QTest::newRow("ethernet") << 1 << false;
        QTest::newRow("second bus") << 2 << false;
    }

    void statisticsRequests()
    {
        QFETCH(int, kind);
        QFETCH(bool, asks);
        // Both expected requests are collected before the spy below exists, otherwise they would
        // be counted as sent by the screen.
        const QByteArrayList all = statsRequest(255, 5);
        const QByteArrayList node3 = statsRequest(3, 0);
        // Asking for all nodes takes two packets. The check also makes sure the comparison below
        // is not made between two empty lists.
        QCOMPARE(all.size(), 2);
        // Has to listen before the screen is opened, because the request for all nodes goes out
        // during opening.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_30030 *screen = openStatus(kind, 3, 11, networkOf({3}, kind));
        QCOMPARE(lkSpeakSent(sent), asks ? all : QByteArrayList());
        sent.clear();
        QStandardItemModel settled;
        settled.appendRow(new QStandardItem(QStringLiteral("node 3")));
        // Role 35 holds the node number in these lists. The screen reads the number from the index
        // it is given, so a row of a separate model serves as the card.
        settled.item(0)->setData(3, 35);
        const QModelIndex card = settled.index(0, 0);
        screen->requestLknetStatus(card);
        QCOMPARE(lkSpeakSent(sent), asks ? node3 : QByteArrayList());
        sent.clear();
        // Under another page it asks nothing.
        PageStack::instance()->push(new AUK_90001A);
        screen->requestLknetStatus(card);
        QCOMPARE(lkSpeakSent(sent), QByteArrayList());
    }

    // Text that is no number converts to 0, so a screen that ignored the failed conversion would
    // ask for node 0. The test holds it to sending nothing.
    void requestLknetStatus_noNodeNumber()
    {
        AUK_30030 *screen = openStatus(0, 3, 11, networkOf({3}));
        QStandardItemModel foreign;
        foreign.appendRow(new QStandardItem(QStringLiteral("no number")));
        foreign.item(0)->setData(QStringLiteral("x"), 35);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        screen->requestLknetStatus(foreign.index(0, 0));
        QCOMPARE(lkSpeakSent(sent), QByteArrayList());
    }

    // The order of the roles counts as well as the set, since it is the order of the printed
    // columns. Level 11 appends 19 advanced columns to the 10 basic ones on the panel network. The
    // restriction takes role 64 away from the silent lists of the panel network and Ethernet.
    void printedRoles_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("configured");
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("restricted");
        QTest::addColumn<QList<int>>("roles");
        QTest::addColumn<QString>("nodeTitle");
        const QList<int> basic{0, 175, 62, 148, 149, 150, 151, 152, 153, 154};
        const QList<int> advanced{172, 165, 166, 155, 156, 157, 158, 159, 160, 161,
                                  162, 163, 164, 167, 168, 169, 170, 171, 173};
        QTest::newRow("configured, panel network, level 10")
            << 0 << true << 10 << false << basic << "_PANEL_STATUSTITLE";
        QTest::newRow("configured, panel network, level 11")
            << 0 << true << 11 << false << basic + advanced << "_PANEL_STATUSTITLE";
        QTest::newRow("configured, ethernet")
            << 1 << true << 11 << false << QList<int>{0, 59, 62} << "_REGION_STATUSTITLE";
        QTest::newRow("configured, second bus")
            << 2 << true << 11 << false << QList<int>{58, 59, 60, 62} << "_NODE_NAME_19_CHAR";
        QTest::newRow("silent, panel network")
            << 0 << false << 11 << false << QList<int>{56, 0, 59, 175, 62, 63, 73, 64} << "_PANEL_STATUSTITLE";
        QTest::newRow("silent, panel network, restricted")
            << 0 << false << 11 << true << QList<int>{56, 0, 59, 175, 62, 63, 73} << "_PANEL_STATUSTITLE";
        QTest::newRow("silent, ethernet")
            << 1 << false << 11 << false << QList<int>{56, 0, 59, 62, 63, 73, 64} << "_REGION_STATUSTITLE";
        QTest::newRow("silent, ethernet, restricted")
            << 1 << false << 11 << true << QList<int>{56, 0, 59, 62, 63, 73} << "_REGION_STATUSTITLE";
        QTest::newRow("silent, second bus, restricted")
            << 2 << false << 11 << true << QList<int>{58, 59, 60, 62} << "_NODE_NAME_19_CHAR";
    }

    void printedRoles()
    {
        QFETCH(int, kind);
        QFETCH(bool, configured);
        QFETCH(int, userLevel);
        QFETCH(bool, restricted);
        QFETCH(QList<int>, roles);
        QFETCH(QString, nodeTitle);
        TeskGlobalConfig::instance()->setRestrictionMask(restricted ? RestrictedInformation : 0);
        // Sends the report to a file, and must stay alive until finishReports() has ended.
        ReportSetup reports(PanelConfiguration::Csv);
        AUK_30030 *screen = openStatus(kind, 3, userLevel, networkOf({2, 4}, kind));
        // Switches to the silent list, because the report covers the list that is shown when the
        // key is pressed.
        if (!configured)
            QTest::mouseClick(screen->notRespondingViewer()->button(), Qt::LeftButton);
        QCOMPARE(screen->shownViewer(), configured ? screen->configuredViewer() : screen->notRespondingViewer());
        clickKey(screen, "rightButton");
        // The model exists once the key has started a report, so it is examined before
        // finishReports() runs the report out.
        QVERIFY(screen->printableModel());
        QCOMPARE(screen->printableModel()->roles(), roles);
        QCOMPARE(screen->printableModel()->roleTitle(0), nodeTitle);
        // Without this the report would still be under way when cleanup() drops the page stack.
        finishReports();
    }

    void print_data()
    {
        QTest::addColumn<int>("userLevel");
        QTest::addColumn<bool>("onPanel");
        QTest::newRow("level 11 prints on the panel") << 11 << true;
        QTest::newRow("level 10 saves") << 10 << false;
    }

    // The same key is pressed in both rows. At level 11 the screen only asks for a print of the
    // network details and builds no model of its own; at level 10 no packet goes out and a file is
    // written.
    void print()
    {
        QFETCH(int, userLevel);
        QFETCH(bool, onPanel);
        // Reports to a file take the panel's printer away: the USB stick only
        // where a file is expected.
        std::unique_ptr<ReportSetup> reports;
        if (!onPanel)
            reports = std::make_unique<ReportSetup>(PanelConfiguration::Csv);
        setPanelOptions({NetworkPrinterOption});
        AUK_30030 *screen = openStatus(0, 3, userLevel, networkOf({2, 4}));
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        SyncClient::instance()->sendPrintReportNetworkDetails(255);
        const QByteArrayList print = lkSpeakSent(expected);
        // Created after the expected packets were collected, so it holds only what the key causes.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(screen, "rightButton");
        finishReports();
        QCOMPARE(lkSpeakSent(sent), onPanel ? print : QByteArrayList());
        const QStringList files = onPanel ? QStringList() : ReportSetup::files();
        if (onPanel) {
            QVERIFY(!screen->printableModel());
            return;
        }
        QCOMPARE(files, QStringList{QStringLiteral("NS20240807134609_0.csv")});
        const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY(!lines.isEmpty());
        // The heading joins the screen title and the label of the list being shown.
        QVERIFY2(lines.first().contains(QStringLiteral("_SYSTEM_STATUS_LKNET_SUMMARY_HDR - _CONFIGURED_COUNTBTN")),
                 qPrintable(lines.first()));
        // The column titles stand in exactly one line although two nodes are listed, so they are
        // not repeated for each node.
        QCOMPARE(lines.filter(QStringLiteral("_PANEL_STATUSTITLE")).size(), 1);
    }

    // The row is found by its node number, not by its position; Ethernet
    // nodes do not follow the panel network's updates.
    void nodeUpdateRedrawsItsRow_data()
    {
        // A row of -1 means that no index is returned. The Ethernet case still gets a list that
        // contains node 1, so its -1 comes from the kind of the screen and not from a missing
        // node.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("node");
        QTest::addColumn<int>("row");
        QTest::newRow("node 1, the second row") << 0 << 1 << 1;
        QTest::newRow("node 12, the first row") << 0 << 12 << 0;
        QTest::newRow("a node not listed") << 0 << 99 << -1;
        QTest::newRow("ethernet") << 1 << 1 << -1;
    }

    void nodeUpdateRedrawsItsRow()
    {
        QFETCH(int, kind);
        QFETCH(int, node);
        QFETCH(int, row);
        Models models = networkOf({1, 12});
        // The list holds node 12 first.
        models.first->appendRow(models.first->takeRow(0));
        // Confirms the swap: without it node numbers and positions would rise together, and a
        // lookup by position could pass unnoticed.
        QCOMPARE(models.first->index(0, 0).data(35).toInt(), 12);
        AUK_30030 *screen = openStatus(kind, 3, 11, models);
        const QModelIndex updated = screen->updatedRow(quint8(node));
        QCOMPARE(updated.isValid() ? updated.row() : -1, row);
        // The index must belong to the source list itself, as a row number alone would also fit an
        // index of another model.
        if (row >= 0)
            QCOMPARE(updated.model(), models.first.data());
    }

    void restart()
    {
        AUK_30030 *screen = openStatus(0, 3, 11, networkOf({2, 4}));
        clickKey(screen, "leftButton");
        // The cast gives null for any other popup, so the check below also proves which popup came
        // up.
        auto *popup = qobject_cast<AUK_40005 *>(topPopup());
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("_NETWORK_RESTART_POPUPTITLE"));
        QVERIFY(shownTexts(popup).contains(QStringLiteral("_NETWORK_RESTART_CONFIRM_POPUPTEXT1BODY")));
        QVERIFY(shownTexts(popup).contains(QStringLiteral("_NETWORK_RESTART_DESCRIPTION_POPUPTEXT2INFO")));
        QVERIFY(shownTexts(popup).contains(QStringLiteral("_WARNING_POPUPTEXT1INFO")));
        // Cancel leaves the screen as it was.
        pressRightKey(popup);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));

        clickKey(screen, "leftButton");
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        // Sends a restart request straight from the client to learn its packets. The spies for the
        // confirmed restart are created afterwards and do not see it.
        SyncClient::instance()->sendRestartPanelRequest(255);
        const QByteArrayList restartRequest = lkSpeakSent(expected);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy restarted(PageStack::instance(), &PageStack::panelRestarted);
        pressLeftKey(topPopup());
        settle(m_clock);
        QCOMPARE(lkSpeakSent(sent), restartRequest);
        // Compares the part of the command before the first colon. This ties the test to a fixed
        // command number, which the comparison with a request from the same client cannot do.
        QCOMPARE(lkSpeakCommand(lkSpeakSent(sent).value(0)).section(QLatin1Char(':'), 0, 0), QStringLiteral("182"));
        QCOMPARE(restarted.count(), 1);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void summaryViewOpensTheNetworkStatus()
    {
        // Nodes 1 and 2 are configured, which gives the 2 expected at the end. No models are
        // passed in here: the summary supplies them to the screen it opens.
        PanelsFromLkNetConfiguration::instance()->setNodeStates({0, 1, 1});
        auto *summary = new AUK_30029(3, 11);
        PageStack::instance()->push(summary);
        settle(m_clock);
        // The button selects the network and the right key then opens its status, so both clicks
        // are needed, in this order.
        QTest::mouseClick(namedChild(summary, "LKNetBtn"), Qt::LeftButton);
        clickKey(summary, "rightButton");
        settle(m_clock);
        // Searches from the summary's parent because the new page is not a child of the summary.
        auto *status = summary->parentWidget()->findChild<AUK_30030 *>();
        QVERIFY(status);
        QVERIFY(PageStack::instance()->isTop(status));
        QCOMPARE(status->kind(), int(AUK_30030::PanelNetwork));
        QCOMPARE(status->configuredViewer()->button()->buttonValue(), QStringLiteral("2"));
    }

    void diagnosticsTree()
    {
        // The numbers have gaps, so from the fourth row on a node's number no longer equals its
        // row plus one.
        const QList<quint8> nodes{1, 2, 3, 5, 8};
        Models models = networkOf(nodes);
        AUK_30030 *status = openStatus(0, 3, 11, models);
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        QCOMPARE(diagnostics->tree()->title(), QStringLiteral("_NETWORK_DIAGNOSTICS_LOGTITLE"));
        QCOMPARE(keyTexts(diagnostics), QStringLiteral("_SAVE_SK|_REFRESH_SK|-"));
        const NetworkDiagnosticsModel *model = diagnostics->diagnosticsModel();
        QCOMPARE(model->rowCount(), 5);
        for (int row = 0; row < model->rowCount(); ++row) {
            const QModelIndex node = model->index(row, 0);
            QCOMPARE(node.data(35).toInt(), int(nodes.at(row)));
            // A node line has no text of its own. What it shows comes through role 55, which
            // returns the text of the matching row in the status list.
            QCOMPARE(node.data().toString(), QString());
            QCOMPARE(node.data(55), models.first->index(row, 0).data());
            QCOMPARE(childTexts(node),
                     (QStringList{QStringLiteral("_ADDRESS_SYSSTATUSTITLE"), QStringLiteral("_DIAGNOSTICS_STATUSTITLE"),
                                  QStringLiteral("_ADVANCED_DIAGNOSTICS_STATUSTITLE")}));
            QCOMPARE(childTexts(model->index(1, 0, node)),
                     (QStringList{QStringLiteral("_COMMON_STATUSTITLE"), QStringLiteral("_LEFT_PORT_STATUSTITLE"),
                                  QStringLiteral("_RIGHT_PORT_STATUSTITLE"), QStringLiteral("_GROUND_STATUSTITLE"),
                                  QStringLiteral("_DATA_TRANSMISSION_STATUSTITLE"),
                                  QStringLiteral("_RING_CONTINUITY_STATUSTITLE"),
                                  QStringLiteral("_NET_COMMS_STATUSTITLE")}));
            const QModelIndex advanced = model->index(2, 0, node);
            QCOMPARE(childTexts(advanced),
                     (QStringList{QStringLiteral("_TIMESTAMP_28_CHAR"), QStringLiteral("_TIME_SINCE_STARTUP_28_CHAR"),
                                  QStringLiteral("_TIME_SINCE_ZEROED_28_CHAR"),
                                  QStringLiteral("_LEFT_PORT_STATUSTITLE"), QStringLiteral("_RIGHT_PORT_STATUSTITLE"),
                                  QStringLiteral("_ADC_VALUES_STATUSTITLE"), QStringLiteral("_OTHER_STATUSTITLE")}));
            // Rows 0 to 2 under the advanced line are single values, so the groups start at row 3:
            // left port 4 lines, right port 4, ADC values 3 and other 5.
            const QList<int> groupSizes{4, 4, 3, 5};
            for (int group = 0; group < 4; ++group)
                QCOMPARE(model->rowCount(model->index(3 + group, 0, advanced)), groupSizes.at(group));
        }
    }

    // A node's values are read live from its row: "-" until its counters
    // arrive, then the counters.
    void diagnosticsValues()
    {
        AUK_30030 *status = openStatus(0, 3, 11, networkOf({2, 3}));
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        const NetworkDiagnosticsModel *model = diagnostics->diagnosticsModel();
        const QModelIndex node3 = model->index(1, 0);
        // Read from the inside out: node 3 is row 1, its row 2 is the advanced line, row 3 of that
        // the left port, and row 0 there the first counter. The display text is the line's name
        // and role 55 its value.
        const QModelIndex leftFrames = model->index(0, 0, model->index(3, 0, model->index(2, 0, node3)));
        QCOMPARE(leftFrames.data().toString(), QStringLiteral("_LEFT_GOOD_FRAMES_28_CHAR"));
        QCOMPARE(leftFrames.data(55).toString(), QStringLiteral("-"));
        reportStatistics(3, 40);
        QCOMPARE(leftFrames.data(55), LkNetworkStats::instance()->statValue(3, 0));
        // Rules out that the comparison above matched only because both sides still had no answer.
        QVERIFY(leftFrames.data(55).toString() != QLatin1String("-"));
        // Another node's line stays without an answer.
        const QModelIndex node2Frames = model->index(0, 0, model->index(3, 0, model->index(2, 0, model->index(0, 0))));
        QCOMPARE(node2Frames.data(55).toString(), QStringLiteral("-"));
        // Roles a line has nothing for read "-".
        QCOMPARE(leftFrames.data(200).toString(), QStringLiteral("-"));
    }

    // A list refilled under the tree leaves its lines without a source.
    void diagnosticsSurviveARefill()
    {
        Models models = networkOf({2, 3});
        AUK_30030 *status = openStatus(0, 3, 11, models);
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        // The refill replaces the rows that the tree's lines read from. The lines themselves stay,
        // so the indexes below are still valid but have nothing to read.
        models.first->updateModel(0);
        const QModelIndex address =
            diagnostics->diagnosticsModel()->index(0, 0, diagnostics->diagnosticsModel()->index(0, 0));
        QCOMPARE(address.data(55).toString(), QStringLiteral("-"));
        QCOMPARE(address.data(35).toString(), QStringLiteral("-"));
    }

    void diagnosticsNodeUpdateRedrawsItsNode()
    {
        AUK_30030 *status = openStatus(0, 3, 11, networkOf({2, 3}));
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        QTreeView *tree = diagnostics->tree()->treeView();
        // Only the node lines are opened, not the groups below them, which keeps the tree short.
        // The lines checked at the end must be on view: a hidden line has an empty rectangle, and
        // the check that node 2 was not repainted would then pass without proving anything.
        tree->collapseAll();
        tree->expand(diagnostics->diagnosticsModel()->index(0, 0));
        tree->expand(diagnostics->diagnosticsModel()->index(1, 0));
        settle(m_clock);
        RepaintSpy repaints(tree->viewport());
        // Lets paints left over from expanding happen now; the next line forgets them, so that
        // only the update of node 3 is measured.
        QCoreApplication::processEvents();
        repaints.painted = QRegion();
        LkNetworkStats::instance()->setNodeStatus(3, 0);
        // Repaints are queued, so the region fills only when the events run.
        QCoreApplication::processEvents();
        const NetworkDiagnosticsModel *model = diagnostics->diagnosticsModel();
        const QModelIndex node2 = model->index(0, 0);
        const QModelIndex node3 = model->index(1, 0);
        QVERIFY(repaints.painted.intersects(tree->visualRect(node3)));
        QVERIFY(repaints.painted.intersects(tree->visualRect(model->index(0, 0, node3))));
        // Proves that the update does not simply redraw the whole view.
        QVERIFY(!repaints.painted.intersects(tree->visualRect(model->index(0, 0, node2))));
    }

    void diagnosticsModelUnderTest()
    {
        Models models = networkOf({1, 2, 3});
        AUK_30030 *status = openStatus(0, 3, 11, models);
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        // Checks the model's structure and its signals each time it changes and reports a breach
        // as a failure of this test. It therefore has to be attached before the changes that
        // follow.
        QAbstractItemModelTester tester(diagnostics->diagnosticsModel(),
                                        QAbstractItemModelTester::FailureReportingMode::QtTest);
        for (quint8 node : {1, 2, 3})
            reportStatistics(node, node * 10);
        // The list refilled, then the tree built again over it.
        models.first->updateModel(0);
        // Arrives while the tree's lines have lost their source, the moment at which an update
        // could reach for rows that no longer exist.
        reportStatistics(2, 50);
        // The second argument turns a role into the title of its line; plain role numbers do here,
        // since only the structure is under test.
        diagnostics->diagnosticsModel()->build(models.first.data(), [](int role) { return QString::number(role); });
        QCOMPARE(diagnostics->diagnosticsModel()->rowCount(), 3);
        // The rebuilt tree must follow updates again, not only stand with the right number of
        // rows.
        reportStatistics(3, 60);
    }

    void diagnosticsReset_data()
    {
        QTest::addColumn<int>("layout");
        QTest::newRow("newer header layout") << 600;
        QTest::newRow("older header layout") << 0;
    }

    void diagnosticsReset()
    {
        QFETCH(int, layout);
        // The layout decides whether the reset label is shown, so it is set before the screens are
        // built.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30030 *status = openStatus(0, 3, 11, networkOf({2, 3}));
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        QLabel *reset = diagnostics->resetLabel();
        if (layout == 0) {
            QVERIFY(reset->isHidden());
            return;
        }
        QVERIFY(reset->isVisible());
        QCOMPARE(reset->text(), QStringLiteral("_RESET_9_CHAR"));
        // Both are collected before the first click, so the spy created later starts empty.
        const QByteArrayList resetRequest = statsRequest(255, 2);
        const QByteArrayList statisticsRequest = statsRequest(255, 5);
        QTest::mouseClick(reset, Qt::LeftButton);
        auto *popup = qobject_cast<AUK_40007 *>(topPopup());
        QVERIFY(popup);
        QCOMPARE(popup->title(), QStringLiteral("_RESET_NETWORK_COUNTERS_POPUPTITLE"));
        // Cancel asks nothing.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressRightKey(popup);
        settle(m_clock);
        QVERIFY(PageStack::instance()->isTop(diagnostics));
        QCOMPARE(lkSpeakSent(sent), QByteArrayList());

        QTest::mouseClick(reset, Qt::LeftButton);
        pressLeftKey(topPopup());
        // The spy is not cleared in this test, so each comparison covers everything sent since it
        // was created, and cancelling has added nothing.
        QCOMPARE(lkSpeakSent(sent), resetRequest);
        QVERIFY(PageStack::instance()->isTop(diagnostics));
        // One millisecond before the delay is over only the reset has been sent; the last
        // millisecond brings the request for fresh statistics after it.
        m_clock.advance(AUK_30112::ResetRefreshDelayMs - 1);
        QCOMPARE(lkSpeakSent(sent), resetRequest);
        m_clock.advance(1);
        QCOMPARE(lkSpeakSent(sent), resetRequest + statisticsRequest);
    }

    void diagnosticsKeys()
    {
        setPanelOptions({NetworkPrinterOption});
        AUK_30030 *status = openStatus(0, 3, 11, networkOf({2, 3}));
        AUK_30112 *diagnostics = openDiagnostics(status);
        QVERIFY(diagnostics);
        // With the printer option the left key prints; in diagnosticsTree(), without the option,
        // the same key saves.
        QCOMPARE(keyTexts(diagnostics), QStringLiteral("_PRINT_SK|_REFRESH_SK|-"));
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        SyncClient::instance()->sendPrintReportNetworkDetails(255);
        const QByteArrayList print = lkSpeakSent(expected);
        const QByteArrayList refresh = statsRequest(255, 5);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        clickKey(diagnostics, "leftButton");
        QCOMPARE(lkSpeakSent(sent), print);
        // Emptied so that the refresh key is compared with its own packets only.
        sent.clear();
        clickKey(diagnostics, "middleButton");
        QCOMPARE(lkSpeakSent(sent), refresh);
    }

    // The row names also serve as the names of the saved pictures, so renaming a row renames its
    // picture.
    void screenshots_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("silentList");
        QTest::addColumn<bool>("diagnostics");
        QTest::newRow("AUK_30030_panel_network_configured") << 0 << false << false;
        QTest::newRow("AUK_30030_panel_network_not_responding") << 0 << true << false;
        QTest::newRow("AUK_30030_ethernet_configured") << 1 << false << false;
        QTest::newRow("AUK_30030_ethernet_not_responding") << 1 << true << false;
        QTest::newRow("AUK_30112") << 0 << false << true;
    }

    void screenshots()
    {
        QFETCH(int, kind);
        QFETCH(bool, silentList);
        QFETCH(bool, diagnostics);
        // Must live to the end of the test, as the screens would otherwise show text keys in place
        // of the English texts whose fit is checked.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        // The stack from init() was made before the texts and the layout changed, so a new one is
        // opened under them.
        showFreshStack();
        // Ethernet nodes come from this site value and not from the node states, and it has to be
        // set before networkOf() fills the list.
        if (kind == AUK_30030::Ethernet)
            ScriptedSite::setValue(31, QStringLiteral("1|5"), QStringLiteral("0111"));
        Models models = networkOf({1, 2, 3}, kind);
        if (silentList) {
            // The silent list has no filler in these tests, so a row is put in by hand with its
            // node number under role 35.
            auto *row = new QStandardItem(QStringLiteral("Panel 3"));
            row->setData(3, 35);
            models.second->appendRow(row);
        }
        // Only node 2 gets counters, so the diagnostics picture shows a node with values next to
        // nodes that have not answered.
        reportStatistics(2, 120);
        AUK_30030 *status = openStatus(kind, 3, 11, models);
        if (silentList)
            QTest::mouseClick(status->notRespondingViewer()->button(), Qt::LeftButton);
        if (diagnostics)
            QVERIFY(openDiagnostics(status));
        settle(m_clock);
        // An empty result means that no text problem was found; comparing the string prints the
        // problems when there are some.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so its generated moc
// code has to be included after it, as the next line does.
QTEST_MAIN(tst_NetworkStatus)
#include "tst_networkstatus.moc"
