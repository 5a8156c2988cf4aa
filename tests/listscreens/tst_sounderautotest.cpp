/*
 * Plays the panel's part for the sounder auto-test screen and checks what the screen lists, sends,
 * prints and saves. Sounders are scripted first, then the screen is opened and its walk over them
 * is fed one reply after another until it ends, which is when the report key appears. Tests of the
 * keys then choose a list, press a key and compare what leaves with a reference. The scripted site
 * is shared by the tests and reset around each one, while the print test clears the panel options
 * it sets.
 */
#include "DeviceDatesSite.h"
#include "PageUnderPopups.h"
#include "PointValueReplies.h"
#include "PopupKeys.h"
#include "ReportSetup.h"
#include "ScreenTaps.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointIndividualAddress.h"
#include "core/TeskGlobalConfig.h"
#include "link/SC_PointsIndividual.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/DeviceDatesViewItem.h"
#include "screens/commissioning/AUK_30106.h"
#include "screens/popups/AUK_40055.h"
#include "screens/popups/AUK_40056.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90033.h"

#include <QtTest>

#include <memory>

using namespace ScreenTaps;
using namespace DeviceDatesSite;
using R = DeviceDatesViewItem;
using M = AutoTestSoundersModel;

namespace {

constexpr int GlobalBucket = 41;
// The bit of the panel options that, set along with a printer selection, makes the right key print
// instead of save.
constexpr int PrinterOption = 19;
// An update of this map page makes the screen walk its sounders again.
constexpr int SounderMapPage = 150;

} // namespace

// The sounder auto-test screen: its four lists as the answers come in, the
// auto-test popup and what it sends, printing and saving.
class tst_SounderAutoTest : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    AUK_30106 *opened() { return openScreen<AUK_30106>(*m_clock, 3, 9, Panel); }

    // Sounders 1 to 4 on loop 1, a detector beside them.
    static void buildSounders()
    {
        for (quint8 point = 1; point <= 4; ++point)
            addDevice(1, point, SounderType, SounderAttribute);
        // The detector must stay out of the lists: the count of all sounders is 4 and not 5.
        addDevice(1, 9, PlainType);
    }

    // Answers every request of the walk with the sounders' statuses.
    static void answerWalk(AUK_30106 *screen, const QHash<int, quint8> &statuses)
    {
        M *all = screen->listModel(M::AllSounders);
        // One and the same test time goes into all the replies, so the sounders differ only in
        // their status.
        const quint32 tested = panelSeconds(QDateTime(QDate(2026, 2, 3), QTime(9, 30), Qt::UTC));
        // Each reply moves the walk on, so the row to answer is read afresh every time round. The
        // limit of 100 ends the loop if the walk should stall, and the checks that follow then
        // fail instead of the test hanging.
        for (int guard = 0; all->isWalking() && guard < 100; ++guard) {
            const quint8 point = quint8(all->index(all->walkIndex(), 0).data(R::PointRole).toUInt());
            // A sounder that is missing from the hash is answered with status 0, so callers name
            // all four.
            PointValueDetails v = values(SounderType, 0, 0, statuses.value(point));
            v.value14 = tested;
            // The reply is always addressed to loop 1, which is where buildSounders puts the
            // sounders.
            reply(loopPoint(1, point), v);
        }
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        ScriptedSite::reset();
        TeskGlobalConfig::instance()->setPanelNumber(Panel);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(600);
        // The flag is set for all the tests, as the auto-test key depends on it. The test of the
        // flag overwrites it before it opens the screen.
        ScriptedSite::setValue(GlobalBucket, QStringLiteral("sndrRsmFltEnbld"), QStringLiteral("1"));
        describeTypes();
        // As the engine registers the sounders' map pages.
        PointDataMapsConfiguration::instance()->addMapPage(149);
        PointDataMapsConfiguration::instance()->addMapPage(SounderMapPage);
    }

    void cleanup()
    {
        // The pages go before the clock, and the site they were reading is reset last.
        m_stack.reset();
        m_clock.reset();
        ScriptedSite::reset();
    }

    // No sounders: nothing is asked for, the walk never ends and neither
    // print nor save is offered.
    void noSoundersNoWalk()
    {
        addDevice(1, 9, PlainType);
        // Started before the screen is opened, since the walk's requests would begin with the
        // opening.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_30106 *screen = opened();
        m_clock->advance(1000);
        QCOMPARE(PointValueReplies::requestsSent(sent), 0);
        QVERIFY(!barOf(screen)->rightButtonVisible());
        // Relies on the list constants following one another from the list of all sounders to that
        // of the failed ones.
        for (int type = M::AllSounders; type <= M::Failed; ++type)
            QCOMPARE(counterOf(screen, type), QStringLiteral("0"));
    }

    // The lists fill as the sounders answer; the report key comes with the
    // walk's end. A sounder map update walks again, and a sounder now
    // passed leaves the untested list and keeps its card in the all list.
    void listsFollowTheAnswers()
    {
        buildSounders();
        AUK_30106 *screen = opened();
        // The list of all sounders is full before any answer has come in. The other three can fill
        // only as the statuses arrive.
        QCOMPARE(counterOf(screen, M::AllSounders), QStringLiteral("4"));
        QVERIFY(!barOf(screen)->rightButtonVisible());
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        QVERIFY(barOf(screen)->rightButtonVisible());
        QCOMPARE(barOf(screen)->rightButtonText(), QStringLiteral("_SAVE_SK"));
        const QStringList counts{counterOf(screen, M::AllSounders), counterOf(screen, M::Passed),
                                 counterOf(screen, M::Untested), counterOf(screen, M::Failed)};
        // The three status lists share out the four sounders: 1 passed, 1 untested and 2 failed.
        QCOMPARE(counts, QStringList({"4", "1", "1", "2"}));

        M *all = screen->listModel(M::AllSounders);
        QSignalSpy removed(all, &QAbstractItemModel::rowsRemoved);
        // The new map is put in place first and announced afterwards, so that it is there to be
        // read when the update is handled.
        ScriptedSite::setLoopMap(SounderMapPage, Panel, 1, {2});
        PointDataMapsConfiguration::instance()->notifyMapUpdated(SounderMapPage);
        QVERIFY(all->isWalking());
        // Only sounder 2 answers differently this time, so passed goes from 1 to 2 and untested
        // from 1 to 0.
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmPassed}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        QCOMPARE(counterOf(screen, M::Passed), QStringLiteral("2"));
        QCOMPARE(counterOf(screen, M::Untested), QStringLiteral("0"));
        // No row was taken out of the full list, so a card keeps its place while a walk runs
        // again. Sounder 2 is still in row 1, with its text changed where it stands.
        QCOMPARE(removed.count(), 0);
        QCOMPARE(all->index(1, 0).data(R::RsmTestStatusRole).toString(), QStringLiteral("_RSM_PASSED_INFOTEXT"));
    }

    void autoTestKeyNeedsTheFlag_data()
    {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<bool>("shown");
        QTest::newRow("set") << QStringLiteral("1") << true;
        QTest::newRow("clear") << QStringLiteral("0") << false;
    }

    void autoTestKeyNeedsTheFlag()
    {
        QFETCH(QString, flag);
        QFETCH(bool, shown);
        // Has to be set before the screen is opened, in place of the 1 that init put there.
        ScriptedSite::setValue(GlobalBucket, QStringLiteral("sndrRsmFltEnbld"), flag);
        buildSounders();
        AUK_30106 *screen = opened();
        QCOMPARE(barOf(screen)->leftButtonVisible(), shown);
        // The key has its text in both cases. The flag decides only whether it is shown.
        QCOMPARE(barOf(screen)->leftButtonText(), QStringLiteral("_AUTOTEST_SK"));
    }

    void autoTestSends_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QList<int>>("points");
        QTest::addColumn<QByteArray>("golden");
        // GUI command 8, the auto-test command 1 and its byte 1, then the
        // list: kind 0, panel 3, the entries, written last first.
        QTest::newRow("all failed, in list order")
            << int(M::Failed) << true << QList<int>{3, 4} << QByteArray("640801010003020c01040c0103");
        // After panel 03 comes the number of entries, 01 here and 02 in the row above. The one
        // entry is 0c 01 03: 12, loop 1, sounder 3, the first card of the failed list.
        QTest::newRow("the failed sounder on the card")
            << int(M::Failed) << false << QList<int>{3} << QByteArray("64080101000301" "0c0103");
        QTest::newRow("all sounders") << int(M::AllSounders) << true << QList<int>{1, 2, 3, 4}
                                      << QByteArray("640801010003040c01040c01030c01020c0101");
    }

    // The popup offers the card's sounder or the whole list; the test is
    // asked for with command 1, and a popup says it was sent.
    void autoTestSends()
    {
        QFETCH(int, type);
        QFETCH(bool, all);
        QFETCH(QList<int>, points);
        QFETCH(QByteArray, golden);
        buildSounders();
        AUK_30106 *screen = opened();
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        showListOf(screen, type);
        pressKey(screen, "leftButton");
        auto *popup = qobject_cast<AUK_40055 *>(topPopup());
        QVERIFY(popup);
        // The popup opens with the card's own sounder chosen, so that case needs no click, and the
        // whole list has to be asked for.
        QVERIFY(popup->selectedItem()->isChecked());
        if (all)
            QTest::mouseClick(popup->allItem(), Qt::LeftButton);
        QCOMPARE(popup->allItem()->isChecked(), all);
        SC_PointsIndividual expectedPoints;
        // The points are added in list order. The written payload shows them turned round, so 3, 4
        // leaves as 4, 3.
        for (const int point : points)
            expectedPoints.addPoint(12, 1, 0, quint8(point));
        expectedPoints.setPanel(Panel);
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        // Sends the expected command directly to get a reference packet. It is read into a list
        // before the key is pressed, because this spy goes on listening and would pick up the
        // key's packet too.
        SyncClient::instance()->sendBasicPointCommand(expectedPoints, 1, true);
        const QByteArrayList wanted = lkSpeakSent(expected);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressLeftKey(popup);
        QCOMPARE(lkSpeakSent(sent), wanted);
        // The reference is built by the same code as the screen's packet, so a change to that code
        // would alter both alike. The written bytes would show it.
        QCOMPARE(lkSpeakPayload(lkSpeakSent(sent).value(0)).toHex(), golden);
        QCOMPARE(topPageName(), QStringLiteral("AUK_40007"));
    }

    // With the panel printer, an empty list prints nothing and says so.
    void printOnThePanel()
    {
        PanelConfiguration *panels = PanelConfiguration::instance();
        // The printer has to be set up before the screen is opened. With the selection and the
        // option bit in place the right key reads print, where the other tests see save.
        panels->setPrinterSelection(1, 1);
        QBitArray options(32);
        options.setBit(PrinterOption);
        panels->setPanelOptions(options);
        buildSounders();
        AUK_30106 *screen = opened();
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        QCOMPARE(barOf(screen)->rightButtonText(), QStringLiteral("_PRINT_SK"));
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        SyncClient::instance()->sendPrintReportSoundersRSM(Panel, 12, 1, AUK_30106::FailedList);
        showListOf(screen, M::Failed);
        // Read before the key is pressed, as the spy on the reference would count the printed
        // report as well.
        const QByteArrayList wanted = lkSpeakSent(expected);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressKey(screen, "rightButton");
        QCOMPARE(lkSpeakSent(sent), wanted);
        // Report 19, then the card's loop channel (kind 12, loop 1) and the
        // failed list (2).
        QCOMPARE(lkSpeakPayload(lkSpeakSent(sent).value(0)).toHex(), QByteArray("130103000000010c0100ff00ff02"));
        // A second walk in which sounder 2 passes leaves the untested list empty, which is the
        // case the rest of the test needs.
        screen->listModel(M::AllSounders)->refreshDataAsync();
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmPassed}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        showListOf(screen, M::Untested);
        QCOMPARE(screen->listModel(M::Untested)->rowCount(), 0);
        // A new spy, since the earlier ones already hold the packet of the first report.
        QSignalSpy nothing(SyncClient::instance(), &SyncClient::SendPacket);
        pressKey(screen, "rightButton");
        QVERIFY(lkSpeakSent(nothing).isEmpty());
        auto *empty = qobject_cast<AUK_40056 *>(topPopup());
        QVERIFY(empty);
        QCOMPARE(empty->result(), 3);
        // The options live in a singleton that cleanup does not name, so they are emptied here.
        // Left set, they would turn the save key of the next test into a print key.
        panels->setPanelOptions(QBitArray());
    }

    // Without it the list is saved as an "SD" report.
    void saveTheList()
    {
        ReportSetup reports(PanelConfiguration::Csv);
        buildSounders();
        AUK_30106 *screen = opened();
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        showListOf(screen, M::Failed);
        pressKey(screen, "rightButton");
        // The report is not finished when the key press returns. Each step runs what is due
        // without moving the time on and carries out pending deletions, until the file is there or
        // 200 steps have passed.
        for (int step = 0; step < 200 && ReportSetup::files().isEmpty(); ++step) {
            m_clock->advance(0);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCOMPARE(ReportSetup::files(), QStringList{QStringLiteral("SD20240807134609_0.csv")});
        const QString text = ReportSetup::text(ReportSetup::files().first());
        // The failed list holds sounders 3 and 4, so their status must be in the file. Sounder 1
        // has passed, and its status in the text would mean that the wrong list was saved.
        QVERIFY2(text.contains(QStringLiteral("_RSM_FAILED_INFOTEXT")), qPrintable(text));
        QVERIFY2(!text.contains(QStringLiteral("_RSM_PASSED_INFOTEXT")), qPrintable(text));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("popup");
        // The name of the row is also the name under which the picture is saved.
        QTest::newRow("AUK_30106_all") << int(M::AllSounders) << false;
        QTest::newRow("AUK_30106_passed") << int(M::Passed) << false;
        QTest::newRow("AUK_30106_untested") << int(M::Untested) << false;
        QTest::newRow("AUK_30106_failed") << int(M::Failed) << false;
        QTest::newRow("AUK_40055") << int(M::Failed) << true;
    }

    void screenshots()
    {
        QFETCH(int, type);
        QFETCH(bool, popup);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The page under the screens shows its date in English too, and
        // the addresses their zone word.
        m_stack.reset();
        // Built again once the English texts are loaded, because the one from init was made before
        // them.
        m_stack = std::make_unique<PageUnderPopups>(window());
        PrintableAddress::instance()->clearZoneTextCache();
        buildSounders();
        AUK_30106 *screen = opened();
        answerWalk(screen, {{1, R::RsmPassed}, {2, R::RsmUntested}, {3, R::RsmFailed}, {4, R::RsmFailed}});
        // The list is brought to the front before the popup opens, as the left key works on the
        // list that is showing.
        showListOf(screen, type);
        if (popup)
            pressKey(screen, "leftButton");
        // Queued calls are delivered before the texts are checked and the picture is taken, so
        // that both see the finished screen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_SounderAutoTest)
#include "tst_sounderautotest.moc"
