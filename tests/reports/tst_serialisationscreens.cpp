/*
 * Drives the serialisation screens with clicks and key presses, then checks them by the texts they
 * show and the bytes they send. Each test starts with a new clock, page stack and scripted site,
 * opens or builds a screen, and records packets from the moment a SentCommands is made. Tests move
 * time on by advancing the clock, which brings on the start delay and the polls, and put the
 * controller's answers in between with initiate() and summary(). Tests that take pictures load the
 * English texts and then rebuild the stack; the others expect bare text keys.
 */
#include "../listscreens/ListScreenSite.h"
#include "../listscreens/ScreenTaps.h"
#include "../pointmodels/ScriptedSite.h"
#include "../pointmodels/SerialisationReplies.h"
#include "FakeClock.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/SerialisationModel.h"
#include "reports/AUK_30113.h"
#include "reports/AUK_30114.h"
#include "reports/AUK_30115.h"
#include "screens/popups/AUK_40063.h"
#include "screens/service/AUK_30116.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90040.h"
#include "widgets/AUK_90048.h"
#include "widgets/AUK_90062.h"

#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTreeView>
#include <QtTest>

#include <memory>

// The engineer's road through a serialisation: its source, the panel and
// loop, the run polled on the fake clock and its totals. The controller's
// replies come from panel 7, this engine's own.

using namespace ScreenTaps;
using namespace SerialisationReplies;

namespace {

// Expected titles spell this number out, as in "_PANEL_8_CHAR 7", so those strings must follow if
// the replying panel changes.
constexpr quint8 Panel = ReplyingPanel;
// Appears below in three forms: L02 in titles, the byte 02 in a summary request, and bit 1 of a
// loop mask, which also reads 02 (1 << 1).
constexpr quint8 Loop = 2;

// Returns everything recorded so far, not just what is new since the last call, so a step-by-step
// test compares against a growing list. The packets' payloads become spaced hex, for example "22
// 03 02".
QStringList payloads(const SentCommands &sent)
{
    QStringList hex;
    for (const QByteArray &packet : sent.packets())
        hex << QString::fromLatin1(lkSpeakPayload(packet).toHex(' '));
    return hex;
}

// Joins each row's label to its value, which the model keeps under role 55 of the same index and
// not in a second column. A row without a value still yields "label=", and the unknown status in
// totalsPopup relies on that.
QStringList popupRows(const AUK_40063 *popup)
{
    QStringList rows;
    const QStandardItemModel *model = popup->rows();
    for (int row = 0; row < model->rowCount(); ++row)
        rows << QStringLiteral("%1=%2").arg(model->index(row, 0).data().toString(),
                                            model->index(row, 0).data(55).toString());
    return rows;
}

// The figures agree with each other: 9 correct, 1 incorrect and 2 not responding make up the 12
// configured. The updated count stands outside that sum. runToCompletion and saveWritesTheTree
// look for these numbers, so change them together.
Counts finishedCounts()
{
    Counts counts;
    counts.configured = 12;
    counts.requested = 12;
    counts.updated = 2;
    counts.correct = 9;
    counts.incorrect = 1;
    counts.notResponding = 2;
    return counts;
}

} // namespace

// Qt Test runs init() and cleanup() around every test function and every data row, so no row
// inherits pages, pending timers or packets from the row before.
class tst_SerialisationScreens final : public WidgetTest
{
    Q_OBJECT

private:
    // Declared before the stack so that, even without cleanup(), the stack would be destroyed
    // first and its pages would not outlive the clock.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_stack;

    LoopFilterSelector *loopSelector(const AUK_30114 *screen) { return screen->loopSelector(); }

    // The cast is unchecked: the selector's editor has to be an AUK_90048, or the returned pointer
    // is meaningless.
    static QListView *listOfLoops(const AUK_30114 *screen)
    {
        return static_cast<AUK_90048 *>(screen->loopSelector()->filterEditor())->listView();
    }

    // The loop selector's button, then a row, as a finger does.
    void chooseLoopRow(const AUK_30114 *screen, int row)
    {
        // The click opens the list, and the events are processed before the tap so that the list
        // is up when the row is touched. Row 0 is the all-loops row; with loops 1 to 3 set in
        // init(), row 2 is loop 2.
        QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
        QCoreApplication::processEvents();
        tapRow(*m_clock, listOfLoops(screen), row);
    }

    // Pictures show the English texts, the footer's date among them.
    void englishStack()
    {
        // The old stack goes first. Assigning straight away would build the second stack while the
        // first was still alive, and the tests reach the stack through the single
        // PageStack::instance().
        m_stack.reset();
        m_stack = std::make_unique<PageUnderPopups>(window());
    }

    // Pushes the run without openScreen(), so the clock has not been advanced and a test can check
    // what is sent at once and what waits for the start delay. Mode 1 also gets the text "ab",
    // which comes back as 61 62 at the end of the initiate packet.
    AUK_30115 *openedRun(int mode, quint8 loop)
    {
        auto *screen = new AUK_30115(mode, mode == 1 ? QStringLiteral("ab") : QString(), Panel, loop, nullptr);
        PageStack::instance()->push(screen);
        return screen;
    }

    // The checks in here return from this helper only. A failure marks the test as failed, but the
    // calling test carries on with its next statement.
    void shoot(const QString &name)
    {
        // Queued slot calls are delivered before the picture is taken, or it could show the page
        // as it was before a pending update.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), name));
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        // Panels 7 and 3 exist in the site. Panel 9, used in panelAndLoopKeys, is left out on
        // purpose of this list and has no loop bits either.
        ListScreenSite::build({Panel, 3});
        // With "1" loop 2 is written L02; tst_SerialNumbers sets "0" and gets the letter B for the
        // same loop.
        ScriptedSite::setValue(41, QStringLiteral("loopDspFmt"), QStringLiteral("1"));
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(0);
        config->setConnectionNodeNumber(6);
        // The bit index is the loop number itself, so bit 0 stays clear. Loops 1, 2 and 3 are why
        // an all-loops run sends three summary requests and the mask 07 (1 + 2 + 4).
        QBitArray loops(255);
        for (int loop : {1, 2, 3})
            loops.setBit(loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
    }

    void cleanup()
    {
        // Takes down what init() built in reverse. The pages go first, then the objects they left
        // to deleteLater(), which no running event loop would otherwise collect here, then the
        // client, and the clock last because the others may still hold timers on it.
        m_stack.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        SyncClient::destroyInstance();
        m_clock.reset();
    }

    // The summary key comes with a loop in serialisation mode; start needs
    // a loop.
    void panelAndLoopKeys_data()
    {
        // A row of -1 means that no loop is tapped. The mode is 0 for serialisation and 1 for
        // replacing a device.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("start");
        QTest::addColumn<bool>("summary");

        QTest::newRow("all-loops row") << 0 << int(Panel) << 0 << false << false;
        QTest::newRow("a loop") << 0 << int(Panel) << 2 << true << true;
        QTest::newRow("no panel chosen") << 0 << 9 << -1 << false << false;
        QTest::newRow("replace device, a loop") << 1 << int(Panel) << 2 << true << false;
    }

    // Both keys are checked as hidden before the choice is made, so a key seen afterwards was
    // brought up by the choice and was not there from the start.
    void panelAndLoopKeys()
    {
        QFETCH(int, mode);
        QFETCH(int, panel);
        QFETCH(int, row);
        QFETCH(bool, start);
        QFETCH(bool, summary);
        auto *screen = openScreen<AUK_30114>(*m_clock, mode, quint8(panel));
        // The object name differs from the class name, while topPageName() in startOpensTheRun
        // gives AUK_30114 for this same screen. Don't use one in place of the other.
        QCOMPARE(screen->objectName(), QStringLiteral("AUK_10010"));
        QVERIFY(!barOf(screen)->middleButtonVisible());
        QVERIFY(!barOf(screen)->leftButtonVisible());
        if (row >= 0) {
            chooseLoopRow(screen, row);
        } else {
            QTest::mouseClick(screen->loopSelector()->button(), Qt::LeftButton);
            // Only the all-loops row: no panel, no loops.
            QCOMPARE(listOfLoops(screen)->model()->rowCount(), 1);
        }
        QCOMPARE(barOf(screen)->middleButtonVisible(), start);
        QCOMPARE(barOf(screen)->leftButtonVisible(), summary);
        // Checked in every row, even where the key is hidden: its text does not depend on its
        // visibility.
        QCOMPARE(barOf(screen)->middleButtonText(), QStringLiteral("_START_SK"));
        QCOMPARE(screen->title(), QLatin1String(mode == 1 ? "_REPLACE_DEVICE_HDR" : "_SERIALISATION_HDR"));
    }

    // The summary key opens the serial numbers of the chosen panel and
    // loop, which walks that loop's devices from the first.
    void summaryKeyOpensTheSerialNumbers()
    {
        auto *screen = openScreen<AUK_30114>(*m_clock, 0, Panel);
        chooseLoopRow(screen, 2);
        // Recording starts after the loop is chosen, so the single packet counted below belongs to
        // opening the report. It is one only, because the walk waits for an answer before asking
        // for the next point.
        SentCommands sent;
        pressKey(screen, "leftButton");
        QCOMPARE(topPageName(), QStringLiteral("AUK_30113"));
        auto *report = PageStack::instance()->findChild<AUK_30113 *>();
        QCOMPARE(report->table()->title(), QStringLiteral("_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 7 - _LOOP_15_CHAR L02"));
        QCOMPARE(payloads(sent).size(), 1);
    }

    // Start opens the run on the chosen loop; in replace-device mode it
    // does nothing.
    void startOpensTheRun_data()
    {
        // In replace-device mode the start key is visible once a loop is chosen, as
        // panelAndLoopKeys shows, yet pressing it leaves the same page on top.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("top");
        QTest::newRow("serialisation") << 0 << "AUK_30115";
        QTest::newRow("replace device") << 1 << "AUK_30114";
    }

    void startOpensTheRun()
    {
        QFETCH(int, mode);
        QFETCH(QString, top);
        auto *screen = openScreen<AUK_30114>(*m_clock, mode, Panel);
        chooseLoopRow(screen, 2);
        pressKey(screen, "middleButton");
        QCOMPARE(topPageName(), top);
        // The run page exists only in mode 0. Without this condition findChild() would return null
        // in mode 1 and be dereferenced.
        if (mode == 0)
            QCOMPARE(PageStack::instance()->findChild<AUK_30115 *>()->tree()->title(),
                     QStringLiteral("_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 7 - _LOOP_15_CHAR L02"));
    }

    void runTitle_data()
    {
        // Panel 0 drops the panel from the title and loop 255 drops the loop, so only a title with
        // both numbers set has all three parts.
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("loop");
        QTest::addColumn<QString>("title");
        QTest::newRow("panel 0, all loops") << 0 << 255 << "_SERIALISATION_LOGTITLE";
        QTest::newRow("panel 3, loop 2") << 3 << 2 << "_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 3 - _LOOP_15_CHAR L02";
        QTest::newRow("panel 3, all loops") << 3 << 255 << "_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 3";
    }

    void runTitle()
    {
        QFETCH(int, panel);
        QFETCH(int, loop);
        QFETCH(QString, title);
        // Never pushed on the stack: the title must be complete when the constructor returns.
        AUK_30115 screen(0, QString(), quint8(panel), quint8(loop));
        QCOMPARE(screen.tree()->title(), title);
    }

    // The first summary at once, the initiate 100 ms later, then each
    // second a summary per loop and the status of all.
    void requestsOnTheClock_data()
    {
        // A summary request ends with one loop's number, while the initiate and status requests
        // end with a mask. Loop 2 therefore reads 02 in both, and only the all-loops row tells
        // them apart: 01, 02, 03 against 07. From file, the second byte gains 0x20 (03 becomes 23)
        // and the initiate also carries the length 02 and the bytes of "ab".
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("loop");
        QTest::addColumn<QStringList>("opening");
        QTest::addColumn<QString>("initiate");
        QTest::addColumn<QStringList>("poll");

        QTest::newRow("from configuration, loop 2")
            << 0 << 2 << QStringList{"22 03 02"} << "22 01 00 01 03 02" << QStringList{"22 03 02", "22 02 01 03 02"};
        QTest::newRow("from file, loop 2") << 1 << 2 << QStringList{"22 23 02"} << "22 21 00 01 03 02 02 61 62"
                                           << QStringList{"22 23 02", "22 22 01 03 02"};
        QTest::newRow("all loops") << 0 << 255 << QStringList{"22 03 01", "22 03 02", "22 03 03"}
                                   << "22 01 00 01 03 07"
                                   << QStringList{"22 03 01", "22 03 02", "22 03 03", "22 02 01 03 07"};
    }

    void requestsOnTheClock()
    {
        QFETCH(int, mode);
        QFETCH(int, loop);
        QFETCH(QStringList, opening);
        QFETCH(QString, initiate);
        QFETCH(QStringList, poll);
        SentCommands sent;
        AUK_30115 *screen = openedRun(mode, quint8(loop));
        QCOMPARE(payloads(sent), opening);
        // One millisecond short of the delay nothing new may have gone out, and the start key is
        // still there; the next millisecond sends the initiate and hides the key.
        m_clock->advance(AUK_30115::StartDelayMs - 1);
        QCOMPARE(payloads(sent), opening);
        QVERIFY(barOf(screen)->middleButtonVisible());
        m_clock->advance(1);
        QCOMPARE(payloads(sent), opening + QStringList{initiate});
        QVERIFY(!barOf(screen)->middleButtonVisible());
        m_clock->advance(AUK_30115::PollIntervalMs);
        QCOMPARE(payloads(sent), opening + QStringList{initiate} + poll);
        // No reply has come in by now, so the second round shows that polling goes on unanswered
        // and repeats the same requests.
        m_clock->advance(AUK_30115::PollIntervalMs);
        QCOMPARE(payloads(sent), opening + QStringList{initiate} + poll + poll);
    }

    // A run the controller takes, answered until every loop is done: the
    // totals popup, and the start key back. Starting again puts every
    // loop back at 0 %.
    void runToCompletion()
    {
        // Has to live until the end of the test and be made before englishStack(), so that the new
        // stack is built with these texts.
        EnglishTexts english;
        englishStack();
        AUK_30115 *screen = openedRun(0, Loop);
        m_clock->advance(AUK_30115::StartDelayMs);
        // This mask counts from zero, so loop 2 is bit 1. It is unlike the loop bits in init(),
        // where loop 2 is bit 2.
        QBitArray accepted(3);
        accepted.setBit(Loop - 1);
        initiate(0, accepted);
        // With 1 and 3 as second and third arguments the run is still going after the next poll;
        // the 3 and 7 sent further down finish it.
        summary(Loop, 1, 3, 86400, finishedCounts());
        m_clock->advance(AUK_30115::PollIntervalMs);
        QCOMPARE(topPageName(), QStringLiteral("AUK_30115"));
        shoot(QStringLiteral("AUK_30115_running"));

        summary(Loop, 3, 7, 86400, finishedCounts());
        m_clock->advance(AUK_30115::PollIntervalMs);
        QCOMPARE(topPageName(), QStringLiteral("AUK_40063"));
        QVERIFY(!screen->isRunning());
        QVERIFY(barOf(screen)->middleButtonVisible());
        auto *popup = static_cast<AUK_40063 *>(topPopup());
        // The first of the six rows is the status, whose texts totalsPopup covers, so only the
        // five counts after it are compared with finishedCounts().
        QCOMPARE(popupRows(popup).size(), 6);
        QCOMPARE(popupRows(popup).mid(1), (QStringList{"Total updated=2", "Not responding=2",
                                                       "Serial number mismatches=1", "Serial number matches=9",
                                                       "Configured devices=12"}));
        shoot(QStringLiteral("AUK_40063_from_configuration"));
        pressRightKey(popup);
        QCOMPARE(topPageName(), QStringLiteral("AUK_30115"));
        QCOMPARE(valueOf(*screen->serialisationModel(), SerialisationModelItem::Progress), QStringLiteral("100%"));
        shoot(QStringLiteral("AUK_30115_complete"));

        // Recorded from here to show that a restart sends the initiate alone and at once: no
        // opening summary and no start delay.
        SentCommands sent;
        pressKey(screen, "middleButton");
        QCOMPARE(valueOf(*screen->serialisationModel(), SerialisationModelItem::Progress), QStringLiteral("0%"));
        QCOMPARE(payloads(sent), QStringList{"22 01 00 01 03 02"});
        QVERIFY(screen->isRunning());
        QVERIFY(!barOf(screen)->middleButtonVisible());
        // The loop's earlier "done" must not count for the new run. If it did, this poll would
        // bring the totals popup up again.
        m_clock->advance(AUK_30115::PollIntervalMs);
        QCOMPARE(topPageName(), QStringLiteral("AUK_30115"));
    }

    // Save writes the tree, loop first: no row of column titles.
    void saveWritesTheTree()
    {
        ReportSetup reports(PanelConfiguration::Csv);
        AUK_30115 *screen = openedRun(0, Loop);
        // The summary fills the tree by itself, without an accepted initiate or a poll before it.
        summary(Loop, 2, 7, 0, finishedCounts());
        pressKey(screen, "leftButton");
        // Saving is spread over timers and deferred deletions, so the clock goes on 1 ms at a time
        // and deletions are delivered after each step. The 300 ms in all pass the start delay but
        // end before the first poll.
        for (int step = 0; step < 300; ++step) {
            m_clock->advance(1);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        const QStringList files = ReportSetup::files();
        QCOMPARE(files.size(), 1);
        QVERIFY(files.first().startsWith(QLatin1String("DE")));
        const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        // value() gives an empty string for a missing line, so a short file fails the check and
        // prints its contents instead of reading out of range.
        QVERIFY2(lines.value(0).contains(QStringLiteral("_SERIALISATION_LOGTITLE - _PANEL_8_CHAR 7 - _LOOP_15_CHAR L02")),
                 qPrintable(lines.join('\n')));
        QVERIFY2(lines.value(3).startsWith(QStringLiteral("\"_LOOP_LISTITEM L02\"")), qPrintable(lines.join('\n')));
        QVERIFY2(!lines.filter(QRegularExpression(QStringLiteral("_CONFIGURED_DEVICES_LISTITEM.*12"))).isEmpty(),
                 qPrintable(lines.join('\n')));
    }

    // A refused run ends at the next poll with the controller's answer; an
    // unanswered one keeps polling.
    void refusedOrUnanswered_data()
    {
        // A reply of -1 sends nothing. The null status in that row skips the check of the popup,
        // which isn't there to be read.
        QTest::addColumn<int>("reply");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("status");
        QTest::newRow("busy") << 2 << "AUK_40063" << "_INITIATE_STATUS_BUSY_165_40_BODYTEXTSTYLE";
        QTest::newRow("not supported") << 3 << "AUK_40063" << "_INITIATE_STATUS_NOT_SUPPORTED_165_40_BODYTEXTSTYLE";
        QTest::newRow("no answer") << -1 << "AUK_30115" << QString();
    }

    void refusedOrUnanswered()
    {
        QFETCH(int, reply);
        QFETCH(QString, top);
        QFETCH(QString, status);
        openedRun(0, Loop);
        m_clock->advance(AUK_30115::StartDelayMs);
        // The mask accepts all three loops even in a refusal, so it must be the reply code alone
        // that ends the run.
        if (reply >= 0)
            initiate(reply, QBitArray(3, true));
        m_clock->advance(AUK_30115::PollIntervalMs * 3);
        QCOMPARE(topPageName(), top);
        if (!status.isNull())
            QCOMPARE(popupRows(static_cast<AUK_40063 *>(topPopup())).first(),
                     QStringLiteral("_INITIATE_STATUS_200_40_INFOTEXTSTYLE=") + status);
    }

    void totalsPopup_data()
    {
        // The rows don't follow the constructor's argument order: 4 matching comes before 5
        // mismatching in the call, but after it in the list. A configured count of 300 would show
        // as 44 if it were cut to a byte. From file, the last three rows are left out although
        // their numbers are passed, and an unknown status keeps its row with an empty value.
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("fromFile");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("from configuration")
            << 1 << false
            << QStringList{"_INITIATE_STATUS_200_40_INFOTEXTSTYLE=_INITIATE_STATUS_SOME_165_40_BODYTEXTSTYLE",
                           "_TOTAL_UPDATED_200_40_INFOTEXTSTYLE=1",
                           "_TOTAL_NOT_RESPONDING_200_40_INFOTEXTSTYLE=3",
                           "_TOTAL_SN_MISMATCHING_200_40_INFOTEXTSTYLE=5",
                           "_TOTAL_SN_MATCHING_200_40_INFOTEXTSTYLE=4",
                           "_TOTAL_CONFIGURED_200_40_INFOTEXTSTYLE=300"};
        QTest::newRow("from file")
            << 0 << true
            << QStringList{"_INITIATE_STATUS_200_40_INFOTEXTSTYLE=_INITIATE_STATUS_ALL_165_40_BODYTEXTSTYLE",
                           "_TOTAL_UPDATED_200_40_INFOTEXTSTYLE=1", "_TOTAL_NOT_RESPONDING_200_40_INFOTEXTSTYLE=3"};
        QTest::newRow("status 7: no text")
            << 7 << true
            << QStringList{"_INITIATE_STATUS_200_40_INFOTEXTSTYLE=", "_TOTAL_UPDATED_200_40_INFOTEXTSTYLE=1",
                           "_TOTAL_NOT_RESPONDING_200_40_INFOTEXTSTYLE=3"};
    }

    void totalsPopup()
    {
        QFETCH(int, status);
        QFETCH(bool, fromFile);
        QFETCH(QStringList, rows);
        AUK_40063 popup(status, 1, 300, 3, 4, 5, fromFile);
        QCOMPARE(popupRows(&popup), rows);
        // The list ends at x = 500 (125 + 375), which leaves 5 pixels before the scroll bar at
        // 505; both share the same top and height.
        QCOMPARE(namedChild<QWidget>(&popup, "listView")->geometry(), QRect(125, 125, 375, 200));
        QCOMPARE(namedChild<QWidget>(&popup, "scrollBar")->geometry(), QRect(505, 125, 16, 200));
        QCOMPARE(popup.title(), QStringLiteral("_SERIALISATION_POPUPTITLE"));
    }

    void totalsPopupFromFileShot()
    {
        EnglishTexts english;
        englishStack();
        // By the argument order seen in totalsPopup this is 40 updated and 2 not responding. The
        // other counts are zero and have no row here.
        PageStack::instance()->push(new AUK_40063(0, 40, 0, 2, 0, 0, true));
        shoot(QStringLiteral("AUK_40063_from_file"));
    }

    // From configuration leads to this panel's loops; from file to the
    // enrolment's site list, asked for behind its wait popup.
    void source_data()
    {
        // The pages are listed from bottom to top, so AUK_40031 is the popup lying over AUK_30052.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QStringList>("pages");
        QTest::addColumn<QStringList>("sent");
        QTest::newRow("from configuration") << "fromConfigButton" << QStringList{"AUK_30116", "AUK_30114"}
                                            << QStringList();
        QTest::newRow("from file") << "fromFileButton" << QStringList{"AUK_30116", "AUK_30052", "AUK_40031"}
                                   << QStringList{"02 00 00"};
    }

    void source()
    {
        QFETCH(QString, button);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, sent);
        auto *screen = openScreen<AUK_30116>(*m_clock);
        QCOMPARE(screen->title(), QStringLiteral("_SERIALISATION_HDR"));
        SentCommands commands;
        QTest::mouseClick(namedChild<AUK_90002>(screen, qPrintable(button)), Qt::LeftButton);
        // The pages and the request are looked at one tick after the click, not straight after it.
        m_clock->advance(1);
        // The first name is the page that PageUnderPopups keeps at the bottom, so it is left out
        // of the comparison.
        QCOMPARE(PageStack::instance()->pageNames().mid(1), pages);
        QCOMPARE(payloads(commands), sent);
    }

    void screenshots()
    {
        EnglishTexts english;
        // Without the texts the pictures would show text keys, so the test stops here.
        QVERIFY(english.isLoaded());
        englishStack();
        openScreen<AUK_30116>(*m_clock);
        shoot(QStringLiteral("AUK_30116"));
        auto *choice = openScreen<AUK_30114>(*m_clock, 0, Panel);
        chooseLoopRow(choice, 2);
        shoot(QStringLiteral("AUK_30114"));
    }
};

QTEST_MAIN(tst_SerialisationScreens)
#include "tst_serialisationscreens.moc"
