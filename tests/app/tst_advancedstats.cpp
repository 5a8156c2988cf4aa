/*
 * Checks the advanced statistics menu and the cards it leads to, with the panels' replies played
 * by emitting SyncClient's reply signals directly. init() rebuilds the site, the printer choice
 * and the page stack before each test, and cleanup() takes the stack down again. A test pushes a
 * page, answers the bus nodes or sends a flash reply, then reads the page's model, its key texts,
 * the sent packets or the written file. A run starts when the cards page is pushed and its keys
 * appear once the replies are complete, so a test has to answer before it clicks.
 */
#include "../listscreens/ListScreenSite.h"
#include "../listscreens/SelectorScreen.h"
#include "AnimationClock.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "StatusScreenRig.h"
#include "WidgetShot.h"
#include "app/AUK_30001.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "link/SyncClient.h"
#include "listscreens/AdvancedStatsSelecter.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/AdvancedStatsModel.h"
#include "reports/SaveReport.h"
#include "screens/commissioning/AUK_30121.h"
#include "screens/control/AUK_30117.h"
#include "screens/control/AUK_30120.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90022.h"

#include <QBitArray>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// The advanced statistics menu and the statistics cards, on a network of
// panels 1, 2 and 5 seen from panel 1.

namespace {

using StatusScreenRig::keyTexts;

// Bit index into the 32 panel options that setCommsPrinter() builds, so it has to stay below 32.
constexpr int CommsPrinterOption = 25;

// Searches the whole stack, covered pages included, and returns the T that lies on top. The result
// is null when no T exists or another page covers it, so callers verify it before use.
template <typename T> T *topPage()
{
    PageStack *stack = PageStack::instance();
    const QList<T *> pages = stack->findChildren<T *>();
    for (T *page : pages) {
        if (stack->isTop(page))
            return page;
    }
    return nullptr;
}

// The twelve counters follow from the node number, which makes each card's figures predictable:
// node 0 reports 1 to 12, node 3 reports 31 to 42. The signal is emitted directly, without
// building a packet.
void answerBus(quint8 panel, quint8 node)
{
    const quint32 base = node * 10u;
    emit SyncClient::instance()->AdvancedStatsRbusCommsReply(panel, node, base + 1, base + 2, base + 3, base + 4,
                                                             base + 5, base + 6, base + 7, base + 8, base + 9,
                                                             base + 10, base + 11, base + 12);
}

// Sets both the option bit and the selection of printer 1, so that the two always agree. The
// options are replaced as a whole: the other 31 bits end up clear.
void setCommsPrinter(bool on)
{
    QBitArray options(32);
    options.setBit(CommsPrinterOption, on);
    PanelConfiguration::instance()->setPanelOptions(options);
    PanelConfiguration::instance()->setPrinterSelection(1, on ? 1 : 0);
}

} // namespace

class tst_AdvancedStats : public QObject
{
    Q_OBJECT

private:
    // Moves both fakes by hand; no test here waits for real time to pass.
    void settle()
    {
        m_animations.advance(1000);
        m_clock.advance(1);
    }

    // A pushed page becomes a child of the stack, which is why topPage() can find it there and why
    // no test deletes a page itself.
    AUK_30120 *openMenu()
    {
        auto *menu = new AUK_30120;
        PageStack::instance()->push(menu);
        settle();
        return menu;
    }

    // Every bus node of the panel answers in turn.
    void answerAllNodes(AUK_30121 *screen, quint8 panel)
    {
        // Stops early once the model has what it needs. A run over one panel takes all 16 nodes;
        // in a run over several panels one call leaves the refresh open for the next panel's
        // answers.
        for (quint8 node = 0; node < 16 && !screen->model()->getRefreshComplete(); ++node)
            answerBus(panel, node);
    }

    FakeClock m_clock;
    FakeEthernetLink m_link;
    AnimationClock m_animations;
    // Held by pointer so that the directory is made in initTestCase() and removed in
    // cleanupTestCase(), not with the test object.
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
        QVERIFY(LinkedScreens::bringLinkUp(m_link));
        installListScreenPages();
    }

    // The test sits at panel 1, node 7. The printer is switched off here because a row that turned
    // it on would otherwise change the keys of the next test.
    void init()
    {
        ListScreenSite::build({1, 2, 5});
        ListScreenSite::setNetworkPanels({1, 2, 5});
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(1);
        config->setConnectionNodeNumber(7);
        setCommsPrinter(false);
        PageStack *stack = PageStack::instance();
        stack->resize(640, 480);
        stack->show();
        stack->push(new AUK_30001);
    }

    void cleanup()
    {
        PageStack::destroyInstance();
        // Objects handed to deleteLater() are destroyed now, without waiting for an event loop, so
        // none of them lives on into the next test.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void cleanupTestCase()
    {
        PageHeaderSource::uninstall();
        EL_EventLogDBbase::destroyInstance();
        m_artwork.reset();
    }

    // The new page is looked up straight after the click, without settle(), so the button has to
    // push it synchronously. Titles are compared as text keys, since the English texts are loaded
    // in screenshots() alone.
    void logsMenuOpensTheStatisticsMenu()
    {
        auto *logs = new AUK_30117(11);
        PageStack::instance()->push(logs);
        settle();
        auto *button = logs->findChild<AUK_90002 *>(QStringLiteral("advancedStatsButton"));
        QVERIFY(button && button->isEnabled());
        QTest::mouseClick(button, Qt::LeftButton);
        AUK_30120 *menu = topPage<AUK_30120>();
        QVERIFY(menu);
        QCOMPARE(menu->title(), QStringLiteral("_ADVANCED_STATS_HDR"));
    }

    // Row and type are different numbers: the two rows hold types 0 and 2. A tap on row 1
    // therefore makes selectedType() give 2, while itemSelected carries the row, 1.
    void typeSelectorRows()
    {
        AUK_30120 *menu = openMenu();
        AdvancedStatsSelecter *types = menu->typeSelector();
        QCOMPARE(rowValues(types, AdvancedStatsSelecter::TypeRole), (QList<uint>{0, 2}));
        int type = -1;
        QVERIFY(!types->selectedType(&type));
        QSignalSpy selected(types, &AdvancedStatsSelecter::itemSelected);
        tapRow(types, 1);
        QVERIFY(types->selectedType(&type));
        QCOMPARE(type, 2);
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toInt(), 1);
        QCOMPARE(qobject_cast<AUK_90008 *>(types->button())->buttonValue(), QStringLiteral("_FLASH_MEMORY_LISTITEM"));
    }

    // No kind chosen: no key and nothing opens.
    void viewWaitsForAType()
    {
        AUK_30120 *menu = openMenu();
        QCOMPARE(keyTexts(menu), QStringLiteral("-|-|-"));
        // Called directly because the hidden key cannot be clicked; without a type it has to leave
        // the menu on top.
        menu->showStats();
        QVERIFY(PageStack::instance()->isTop(menu));
        tapRow(menu->typeSelector(), 0);
        QCOMPARE(keyTexts(menu), QStringLiteral("_VIEW_SK|-|-"));
        // The first panel row, the all-panels one, is chosen for the user.
        quint8 panel = 0;
        QVERIFY(menu->panelSelector()->selectedPanel(&panel));
        QCOMPARE(int(panel), int(PanelSelector::AllPanels));
    }

    // Panel 255 stands for all panels and is expected to be expanded to the site's own list, 1, 2
    // and 5. The type row is a position in the list, so row 1 leads to type 2.
    void viewOpensTheChosenStatistics_data()
    {
        QTest::addColumn<int>("typeRow");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("type");
        QTest::addColumn<QList<quint8>>("panels");
        QTest::newRow("bus of panel 2") << 0 << 2 << 0 << QList<quint8>{2};
        QTest::newRow("flash of all panels") << 1 << 255 << 2 << QList<quint8>{1, 2, 5};
    }

    void viewOpensTheChosenStatistics()
    {
        QFETCH(int, typeRow);
        QFETCH(int, panel);
        QFETCH(int, type);
        QFETCH(QList<quint8>, panels);
        AUK_30120 *menu = openMenu();
        tapRow(menu->typeSelector(), typeRow);
        QVERIFY(menu->panelSelector()->selectPanel(quint8(panel)));
        StatusScreenRig::clickKey(menu, "leftButton");
        AUK_30121 *screen = topPage<AUK_30121>();
        QVERIFY(screen);
        QCOMPARE(screen->model()->type(), type);
        QCOMPARE(screen->model()->panels(), panels);
        QCOMPARE(screen->title(),
                 type == 0 ? QStringLiteral("_ADVANCED_STATS_RBUS_HDR") : QStringLiteral("_ADVANCED_STATS_FLASH_HDR"));
    }

    // The keys stay hidden while a run goes on.
    void keysAfterARun_data()
    {
        // The printer changes the right key for the bus statistics alone. Flash keeps the save key
        // even with the printer on, and has no clear key.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<QString>("keys");
        QTest::newRow("bus") << 0 << false << "_CLEAR_SK|_REFRESH_SK|_SAVE_SK";
        QTest::newRow("bus, printer") << 0 << true << "_CLEAR_SK|_REFRESH_SK|_PRINT_SK";
        QTest::newRow("flash, printer") << 2 << true << "-|_REFRESH_SK|_SAVE_SK";
    }

    // The bus run ends with 16 replies and gives one row for each node; the flash run of a single
    // panel ends with one reply and one row.
    void keysAfterARun()
    {
        QFETCH(int, type);
        QFETCH(bool, printer);
        QFETCH(QString, keys);
        setCommsPrinter(printer);
        auto *screen = new AUK_30121(2, type);
        PageStack::instance()->push(screen);
        settle();
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        if (type == 0)
            answerAllNodes(screen, 2);
        else
            emit SyncClient::instance()->AdvancedStatsFlashInfoReply(2, 100, 1);
        QVERIFY(screen->model()->getRefreshComplete());
        QCOMPARE(keyTexts(screen), keys);
        QCOMPARE(screen->model()->rowCount(), type == 0 ? 16 : 1);
        QCOMPARE(screen->cardView()->itemCount(), type == 0 ? 16 : 1);
        // A refresh hides the keys until the run ends again.
        StatusScreenRig::clickKey(screen, "middleButton");
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        // The old rows go as soon as the refresh starts, not when the first new reply comes in.
        QCOMPARE(screen->model()->rowCount(), 0);
    }

    void savePrintsOrWrites_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("printer");
        QTest::addColumn<int>("printRequests");
        // One print request is expected for each of the 16 bus cards; rows with 0 requests expect
        // a file.
        QTest::newRow("bus, printer") << 0 << true << 16;
        QTest::newRow("bus, file") << 0 << false << 0;
        QTest::newRow("flash, printer option still saves") << 2 << true << 0;
    }

    void savePrintsOrWrites()
    {
        QFETCH(int, type);
        QFETCH(bool, printer);
        QFETCH(int, printRequests);
        std::unique_ptr<ReportSetup> reports;
        // The report set-up is made for the rows that write a file and has to live until the file
        // has been read below.
        if (printRequests == 0)
            reports = std::make_unique<ReportSetup>(PanelConfiguration::Csv);
        setCommsPrinter(printer);
        auto *screen = new AUK_30121(2, type);
        PageStack::instance()->push(screen);
        if (type == 0)
            answerAllNodes(screen, 2);
        else
            emit SyncClient::instance()->AdvancedStatsFlashInfoReply(2, 100, 1);
        // The spy starts after the run has ended, so the requests of the run itself are not
        // counted, just what the key sends.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        StatusScreenRig::clickKey(screen, "rightButton");
        QCOMPARE(lkSpeakSent(sent).size(), printRequests);
        if (printRequests > 0)
            return;
        // The file is written as the fake clock advances. Small steps let work begun in one tick
        // go on in the next, and 300 of them are the limit for finishing.
        for (int step = 0; step < 300; ++step) {
            m_clock.advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList files = ReportSetup::files();
        // The whole list is compared, so a second file would fail too. The stamp in the name is
        // fixed, which needs the report to take its time from a controlled clock.
        QCOMPARE(files, QStringList{QStringLiteral("AS20240807134609_0.csv")});
        // value() gives an empty string past the end of the list, so a report that is too short
        // fails with a message and does not crash.
        const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QVERIFY2(lines.value(0).contains(type == 0 ? QStringLiteral("_ADVANCED_STATS_RBUS_HDR")
                                                   : QStringLiteral("_ADVANCED_STATS_FLASH_HDR")),
                 qPrintable(lines.value(0)));
        QVERIFY2(lines.value(1).contains(QStringLiteral("_SAVING_PANEL_25_CHAR 1")), qPrintable(lines.value(1)));
        // filter() counts the lines holding the title: it stands in one line, also when the report
        // covers 16 bus nodes.
        QCOMPARE(lines.filter(QStringLiteral("_PANEL_SYSSTATUSTITLE")).size(), 1);
    }

    // The left key starts a second run that resets the counters. It needs the same 16 answers as a
    // refresh before isResetting() drops and the rows are complete again.
    void clearResetsTheBusCounters()
    {
        auto *screen = new AUK_30121(2, 0);
        PageStack::instance()->push(screen);
        answerAllNodes(screen, 2);
        StatusScreenRig::clickKey(screen, "leftButton");
        QVERIFY(screen->model()->isResetting());
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        answerAllNodes(screen, 2);
        QVERIFY(!screen->model()->isResetting());
        QCOMPARE(screen->model()->rowCount(), 16);
    }

    // The row name is also the name of the saved picture. Type -1 stands for the menu page, which
    // shows no statistics.
    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("AUK_30121_bus") << 0;
        QTest::newRow("AUK_30121_flash") << 2;
        QTest::newRow("AUK_30120") << -1;
    }

    void screenshots()
    {
        QFETCH(int, type);
        QVERIFY(LinkedScreens::loadEnglish());
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QWidget *page = nullptr;
        if (type < 0) {
            AUK_30120 *menu = openMenu();
            tapRow(menu->typeSelector(), 0);
            page = menu;
        } else {
            // With 255 each of the three panels answers in turn: up to 3 x 16 = 48 replies for the
            // bus, three for flash.
            auto *screen = new AUK_30121(255, type);
            PageStack::instance()->push(screen);
            if (type == 0) {
                answerAllNodes(screen, 1);
                answerAllNodes(screen, 2);
                answerAllNodes(screen, 5);
            } else {
                for (const quint8 panel : {1, 2, 5})
                    emit SyncClient::instance()->AdvancedStatsFlashInfoReply(panel, 4096, panel);
            }
            page = screen;
        }
        settle();
        QCOMPARE(WidgetShot::textProblems(page), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(page, QString::fromLatin1(QTest::currentDataTag())));
    }
};

// The Q_OBJECT class is defined in this source file, so its moc output is included after it.
QTEST_MAIN(tst_AdvancedStats)
#include "tst_advancedstats.moc"
