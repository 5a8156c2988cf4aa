/*
 * Plays the controller for AUK_40062: a test pushes the popup, hands it point lists, reads the
 * sequence numbers from a spy on SyncClient::disablementSent and emits PointCommandReply by hand.
 * What the popup made of each reply is read from its four counters, its advice text and its two
 * keys, and Close is judged by the number of pages left on the stack. A reply finds its request
 * only by sequence number, so a test must take that number after sending and before the next send.
 * SyncClient, PageStack, SystemState and TeskGlobalConfig are singletons, so init() and cleanup()
 * put back what single tests change.
 */
#include "FakeClock.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "SentPackets.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40062.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90001A.h"

#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// Builds a list for panel 1 whose points differ only in the last argument, running from 1. The
// cast wraps after 255, so a list of 5100 repeats its numbers, and the tests still expect every
// entry to be counted.
SC_PointsIndividual points(int count)
{
    SC_PointsIndividual list;
    list.setPanel(1);
    for (int i = 0; i < count; ++i)
        list.addPoint(12, 1, 0, quint8(i + 1));
    return list;
}

// Joins the four counters in the order pending, complete, deferred pending, deferred complete. For
// 12 points with 10 done and 2 deferred it reads 0000 0010 0002 0000.
QString counts(const AUK_40062 *popup)
{
    return QStringList{labelText(popup, "pendingCount"), labelText(popup, "completeCount"),
                       labelText(popup, "deferredPendingCount"), labelText(popup, "deferredCount")}
        .join(QLatin1Char(' '));
}

// Asks relative to the popup, so the answer does not depend on the popup itself being on the
// screen.
bool adviceShown(const AUK_40062 *popup)
{
    return namedChild<QLabel>(popup, "deferredAdviceText")->isVisibleTo(popup);
}

// The names of the popup's own labels and lines that are shown.
QStringList shownParts(const AUK_40062 *popup)
{
    // Looks at direct children only and picks them by object name, so the keys and the title bar
    // stay out of the result. The names are sorted because children come in the order of their
    // creation, which the expected lists should not depend on.
    QStringList shown;
    for (const QWidget *child : popup->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        const QString name = child->objectName();
        const bool part = name.startsWith(QLatin1String("line_")) || name.endsWith(QLatin1String("Text"))
                          || name.endsWith(QLatin1String("Count")) || name == QLatin1String("waitingLabel");
        if (part && child->isVisibleTo(popup))
            shown << name;
    }
    shown.sort();
    return shown;
}

// The home and fire screens as the stack knows them by name, and a popup
// the operator puts over the progress popup (as SILENCE ALARMS does).
class AUK_30002 final : public Page
{
    Q_OBJECT
};

// Needs no content, since the test only looks for its name in pageNames().
class AUK_30086 final : public Page
{
    Q_OBJECT
};

class Silence final : public Page
{
    Q_OBJECT

public:
    // Makes the stack treat it as a popup. The expected names show that it then takes the place of
    // AUK_40062 on the stack instead of lying above it, until it is popped.
    bool isPopup() const override { return true; }
};

} // namespace

// Ways in which ownerWait() ends the popup's wait, passed as int in its data rows. The two
// BeforeClose values happen ahead of the key press and so lead to no wait; Silent and NoSignal
// both run into the time-out.
enum OwnerEnding { Refresh, RefreshBeforeClose, OwnerDestroyed, OwnerGoneBeforeClose, Silent, NoSignal };

// A screen that lists disabled points and says when it has shown them anew.
class RefreshingOwner final : public QObject
{
    Q_OBJECT

signals:
    // The popup takes its owner as a plain QObject, and the NoSignal row passes one that lacks
    // this signal, so the popup must manage with either.
    void disablementsRefreshed();
};

// The disable and enable progress popup on scripted controller replies.
class tst_DisableProgressPopup : public WidgetTest
{
    Q_OBJECT

private:
    // The lowest page on the stack. A count of 1 in the tests below means that the popup, and any
    // page put between, is gone.
    std::unique_ptr<PageUnderPopups> m_page;

    // With popScreen set, Close also takes the page beneath the popup. The raw pointer must not be
    // used after the popup has closed; tests that look at the popup across a possible deletion
    // keep it in a QPointer.
    AUK_40062 *pushed(int function, bool popScreen = false, QObject *owner = nullptr)
    {
        auto *popup = new AUK_40062(function, popScreen, owner, nullptr);
        PageStack::instance()->push(popup);
        return popup;
    }

    // The sequence number of the request the popup sent last.
    static quint8 lastSequence(const QSignalSpy &sent) { return sent.last().at(0).value<quint8>(); }

private slots:
    void init()
    {
        // From level 5 on the popup waits for replies. Set again for each test because two of them
        // lower it to 4.
        TeskGlobalConfig::instance()->setConnectionNodeNumber(5);
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    void cleanup()
    {
        // A failed check leaves the test function at once, so the fire flag is cleared here and
        // not only at the end of the test that sets it.
        SystemState::instance()->setFireActive(false);
        m_page.reset();
    }

    void countsGoOnOffTheScreen_data()
    {
        QTest::addColumn<bool>("fire");
        QTest::addColumn<QStringList>("meanwhile");
        QTest::addColumn<QStringList>("back");
        // The return to the main screen drops the AUK_90001A from which the popup was opened, so
        // the popup comes back directly over the home screen.
        QTest::newRow("a fire") << true << QStringList({"AUK_90001A", "AUK_30002", "AUK_30086"})
                                << QStringList({"AUK_90001A", "AUK_30002", "AUK_40062"});
        QTest::newRow("a popup over it") << false
                                         << QStringList({"AUK_90001A", "AUK_30002", "AUK_90001A", "Silence"})
                                         << QStringList({"AUK_90001A", "AUK_30002", "AUK_90001A", "AUK_40062"});
    }

    // Taken off the screen by a fire or a popup the operator opened over
    // it, the popup goes on counting and comes back with its counts and
    // its offer of the deferred points; Close then takes only what is left
    // of where it was asked.
    void countsGoOnOffTheScreen()
    {
        QFETCH(bool, fire);
        PageStack *stack = PageStack::instance();
        // Both factories must be in place before showMainScreen(), which needs them to build the
        // home or the fire screen.
        stack->setHomeScreenFactory([](int, int) { return new AUK_30002; });
        stack->setFireScreenFactory([](int, bool) { return new AUK_30086; });
        stack->showMainScreen();
        stack->push(new AUK_90001A);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        const QPointer<AUK_40062> popup = pushed(DISABLEMENT_DISABLE, true);
        popup->sendPoints(3, points(14));
        if (fire) {
            // The test sets the flag and then asks for the main screen itself; with a fire active
            // that request brings up AUK_30086.
            SystemState::instance()->setFireActive(true);
            stack->showMainScreen();
        } else {
            stack->push(new Silence);
        }
        // deleteLater() takes effect only when its event is delivered. Delivering those events now
        // makes the next check meaningful: a popup that had been marked for deletion would be
        // null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(popup);
        // The third argument is the points done, the fourth the points deferred: 12 + 2 accounts
        // for all 14, so nothing stays pending. It arrives while the popup is off the stack.
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 99, 12, 2);
        QTEST(stack->pageNames(), "meanwhile");
        QCOMPARE(counts(popup), QStringLiteral("0000 0012 0002 0000"));

        if (fire) {
            SystemState::instance()->setFireActive(false);
            stack->showMainScreen();
        } else {
            QVERIFY(stack->pop());
        }
        QTEST(stack->pageNames(), "back");
        QVERIFY(popup->leftButtonVisible());
        // Left accepts the offer and sends the deferred points as a second request, which has its
        // own sequence number.
        pressLeftKey(popup);
        QCOMPARE(sent.count(), 2);
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 2, 0);
        QCOMPARE(counts(popup), QStringLiteral("0000 0012 0000 0002"));
        pressRightKey(popup);
        // Both rows end on the same two pages. After the fire only the popup is left to take,
        // although popScreen is set; in the other row the AUK_90001A beneath it goes as well.
        QCOMPARE(stack->pageNames(), QStringList({"AUK_90001A", "AUK_30002"}));
    }

    void belowLevelFiveCountsAtOnce_data()
    {
        QTest::addColumn<bool>("popScreen");
        QTest::newRow("popup only") << false;
        QTest::newRow("and the screen beneath") << true;
    }

    void belowLevelFiveCountsAtOnce()
    {
        QFETCH(bool, popScreen);
        // Below level 5 the points count as complete as soon as they are sent; no reply is emitted
        // in this test.
        TeskGlobalConfig::instance()->setConnectionNodeNumber(4);
        PageStack::instance()->push(new AUK_90001A);
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE, popScreen);
        popup->sendPoints(3, points(12));
        QCOMPARE(lkSpeakSent(packets).size(), 1);
        QCOMPARE(counts(popup), QStringLiteral("0000 0012 0000 0000"));
        QVERIFY(!adviceShown(popup));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRightKey(popup);
        // Three pages are up before the press. Close takes the popup, leaving 2, or the popup and
        // AUK_90001A, leaving 1.
        QCOMPARE(PageStack::instance()->count(), popScreen ? 1 : 2);
    }

    void emptyListSendsNothing()
    {
        QSignalSpy packets(SyncClient::instance(), &SyncClient::SendPacket);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(0));
        QVERIFY(lkSpeakSent(packets).isEmpty());
        QCOMPARE(counts(popup), QStringLiteral("0000 0000 0000 0000"));
        // Nothing pending is not the same as finished: without any request the key stays on
        // Cancel, and it must still close the popup.
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void deferredRoad()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(12));
        QCOMPARE(sent.count(), 1);
        QCOMPARE(counts(popup), QStringLiteral("0012 0000 0000 0000"));
        // The advice label already holds the text for no points done while the request is out. The
        // reply below replaces it with the offer.
        QCOMPARE(labelText(popup, "deferredAdviceText"), QStringLiteral("_NONE_DISABLED_365_110_INFOTEXT"));
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 99, 10, 2);
        QCOMPARE(counts(popup), QStringLiteral("0000 0010 0002 0000"));
        QCOMPARE(labelText(popup, "deferredAdviceText"), QStringLiteral("_DEFERRED_OPTIONS_365_110_INFOTEXT"));
        QVERIFY(popup->leftButtonVisible());
        // Deferred points still open keep the key on Cancel, even though no first reply is
        // outstanding.
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));

        pressLeftKey(popup);
        QCOMPARE(sent.count(), 2);
        // The spy's arguments are the sequence number at 0, the number of points at 1 and the
        // function at 2.
        QCOMPARE(sent.last().at(2).value<DisablementFunctionID>(), DISABLEMENT_DEFERRED_2);
        // The offer is withdrawn while the second request runs, so the deferred points cannot be
        // sent twice.
        QVERIFY(!popup->leftButtonVisible());
        QVERIFY(!adviceShown(popup));
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 2, 0);
        // Points done in the second round go to the deferred counter. The 10 from the first round
        // stay as they are.
        QCOMPARE(counts(popup), QStringLiteral("0000 0010 0000 0002"));
        QCOMPARE(labelText(popup, "deferredAdviceText"), QStringLiteral("_DEFERRED_COMPLETE_365_110_INFOTEXT"));
        QVERIFY(adviceShown(popup));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // The deferred option sends every list again, each with its points.
    void deferredResendsEveryList()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(4));
        // Kept now, because after the next send lastSequence() returns the number of the second
        // list.
        const quint8 first = lastSequence(sent);
        SC_PointsIndividual other = points(6);
        other.setPanel(2);
        popup->sendPoints(3, other);
        emit SyncClient::instance()->PointCommandReply(first, 99, 3, 1);
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 99, 4, 2);
        // Sums over both lists: 3 + 4 done and 1 + 2 deferred, which uses up the 4 + 6 points
        // sent.
        QCOMPARE(counts(popup), QStringLiteral("0000 0007 0003 0000"));
        // One press has to send both lists, so the spy goes from 2 entries to 4.
        pressLeftKey(popup);
        QCOMPARE(sent.count(), 4);
        for (int resent : {2, 3})
            QCOMPARE(sent.at(resent).at(2).value<DisablementFunctionID>(), DISABLEMENT_DEFERRED_2);
        // The resend carries the whole lists of 4 and 6 points, not just the 1 and 2 that were
        // deferred.
        QCOMPARE(sent.at(2).at(1).value<quint16>(), quint16(4));
        QCOMPARE(sent.at(3).at(1).value<quint16>(), quint16(6));
    }

    void nothingDoneKeepsItsAdvice()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_ENABLE);
        popup->sendPoints(3, points(3));
        // A reply with nothing done and nothing deferred still ends the request, so the key turns
        // to Close.
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 0, 0);
        QCOMPARE(labelText(popup, "deferredAdviceText"), QStringLiteral("_NONE_ENABLED_365_110_INFOTEXT"));
        QVERIFY(adviceShown(popup));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
    }

    // The controller refused every point: the end says that none was
    // disabled or enabled, not that one may still be.
    void refusedEverythingSaysSo_data()
    {
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("advice");
        QTest::newRow("disable") << int(DISABLEMENT_DISABLE) << "No point has been disabled.";
        QTest::newRow("enable") << int(DISABLEMENT_ENABLE) << "No point has been enabled.";
    }

    void refusedEverythingSaysSo()
    {
        QFETCH(int, function);
        QFETCH(QString, advice);
        // Loaded before the popup is built, so advice and key can be compared with the English
        // wording.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(function);
        popup->sendPoints(3, points(6));
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 0, 0);
        // The 6 points leave the pending counter although no other counter takes them up. A reply
        // settles its whole request, not just the points it reports.
        QCOMPARE(counts(popup), QStringLiteral("0000 0000 0000 0000"));
        QVERIFY(adviceShown(popup));
        QCOMPARE(labelText(popup, "deferredAdviceText"), advice);
        QCOMPARE(popup->rightButtonText(), QStringLiteral("Close"));
    }

    void unknownSequenceIgnored()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(4));
        // Only one request is out, so any other number is unknown. The cast keeps the sum within a
        // byte, as the sequence number is. All 4 points must stay pending.
        emit SyncClient::instance()->PointCommandReply(quint8(lastSequence(sent) + 7), 0, 4, 0);
        QCOMPARE(counts(popup), QStringLiteral("0004 0000 0000 0000"));
    }

    // A repeated reply counts once and no count wraps below nothing, so the
    // right key still reaches Close and closes the popup once.
    void repeatedRepliesCountOnce()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(2));
        popup->sendPoints(3, points(3));
        QCOMPARE(sent.count(), 2);
        // Two requests are out, and the reply to the earlier one is sent twice.
        const quint8 first = sent.first().at(0).value<quint8>();
        emit SyncClient::instance()->PointCommandReply(first, 0, 2, 0);
        emit SyncClient::instance()->PointCommandReply(first, 0, 2, 0);
        // 5 points less 2 leave 3 pending. Counting the repeat as well would show 0001 0004 and
        // bring Close too early.
        QCOMPARE(counts(popup), QStringLiteral("0003 0002 0000 0000"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 3, 0);
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 3, 0);
        // The last reply is repeated too, when nothing is pending any more: 3 taken off zero must
        // not wrap, and complete stays at 2 + 3.
        QCOMPARE(counts(popup), QStringLiteral("0000 0005 0000 0000"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // More chunks than there are sequence bytes: each chunk counts once by
    // its place in the request, however the replies arrive, so Close comes.
    void largeRequestReachesClose_data()
    {
        QTest::addColumn<QString>("order");
        QTest::newRow("in order") << "in order";
        QTest::newRow("last first") << "last first";
        QTest::newRow("second use of each byte first") << "second use first";
    }

    void largeRequestReachesClose()
    {
        QFETCH(QString, order);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        // A byte cannot number 300 chunks without repeats, so some sequence numbers are in use
        // twice before the first reply arrives. With 250 points a list fits into one packet, which
        // makes one spy entry per list.
        constexpr int Lists = 300;
        constexpr int PointsEach = 250;
        for (int list = 0; list < Lists; ++list)
            popup->sendPoints(3, points(PointsEach));
        // Packets leave over several turns of the event loop, so the test has to wait until all
        // have gone.
        QTRY_COMPARE(sent.count(), Lists);
        QList<int> places;
        for (int place = 0; place < sent.count(); ++place)
            places << place;
        if (order == QLatin1String("last first"))
            std::reverse(places.begin(), places.end());
        // Moves places 255 to 299 to the front, followed by 0 to 254. The 45 latest chunks are
        // thus answered before the earlier ones that share their sequence bytes.
        if (order == QLatin1String("second use first"))
            std::rotate(places.begin(), places.begin() + 255, places.end());
        for (int place : qAsConst(places)) {
            // Checked ahead of every reply, so Close may appear only after the last of the 300, in
            // whichever order they come.
            QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));
            const QList<QVariant> chunk = sent.at(place);
            // Reports each chunk as fully done, using the number of points that the spy recorded
            // for it.
            emit SyncClient::instance()->PointCommandReply(chunk.at(0).value<quint8>(), 0, chunk.at(1).value<quint16>(),
                                                           0);
        }
        // 300 * 250 is 75000: the counters pad to four digits but do not cut off a fifth.
        QCOMPARE(counts(popup), QStringLiteral("0000 %1 0000 0000").arg(Lists * PointsEach));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        QTest::mouseClick(namedChild(popup, "rightButton"), Qt::LeftButton);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // A request of many packets leaves a few a turn, each once and in
    // order, numbered on from one list to the next; the popup gone before
    // the last has left (cancelled, or a fire's screen over it), the rest
    // still goes.
    void longRequestLeavesAcrossTurns_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::newRow("popup stays") << false;
        QTest::newRow("popup cancelled") << true;
    }

    void longRequestLeavesAcrossTurns()
    {
        QFETCH(bool, cancelled);
        // Points that fill one packet. Both lists are exact multiples, so each packet must carry
        // exactly 255 points and none is left part full.
        constexpr int FullPacket = 255;
        constexpr int FirstPackets = 20;
        constexpr int SecondPackets = 5;
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        QPointer<AUK_40062> popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(FirstPackets * FullPacket));
        SC_PointsIndividual second = points(SecondPackets * FullPacket);
        second.setPanel(2);
        popup->sendPoints(3, second);
        // All (20 + 5) * 255 = 6375 points are pending at once, although only some of the packets
        // have left by now.
        QCOMPARE(counts(popup), QStringLiteral("%1 0000 0000 0000").arg((FirstPackets + SecondPackets) * FullPacket));
        QVERIFY(sent.count() > 0);
        // Some packets leave within sendPoints() itself, but fewer than the first list needs; the
        // rest depends on the event loop.
        QVERIFY(sent.count() < FirstPackets);
        if (cancelled) {
            pressRightKey(popup);
            // The popup is deleted in a later turn, so the test waits for the pointer to clear.
            // Only then does it show that the remaining packets do not need the popup.
            QTRY_VERIFY(popup.isNull());
        }
        QTRY_COMPARE(sent.count(), FirstPackets + SecondPackets);
        // One more turn gives a surplus packet the chance to leave before the count is checked
        // again.
        QCoreApplication::processEvents();
        QCOMPARE(sent.count(), FirstPackets + SecondPackets);
        for (int packet = 0; packet < sent.count(); ++packet) {
            // Numbers run from 1 to 25. The second list starts at 21, not at 1 again.
            QCOMPARE(sent.at(packet).at(0).value<quint8>(), quint8(packet + 1));
            QCOMPARE(sent.at(packet).at(1).value<quint16>(), quint16(FullPacket));
        }
    }

    // More deferred points reported done than were deferred: the count
    // stops at nothing and Close comes.
    void deferredCountFloorsAtNothing()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE);
        popup->sendPoints(3, points(4));
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 3, 1);
        pressLeftKey(popup);
        // Only 1 point was deferred, yet 5 are reported done. The open count goes from 1 to 0 and
        // stops, while the deferred counter takes the 5 as reported.
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 5, 0);
        QCOMPARE(counts(popup), QStringLiteral("0000 0003 0000 0005"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
    }

    void closeSwitchesOnce()
    {
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        PageStack::instance()->push(new AUK_90001A);
        AUK_40062 *popup = pushed(DISABLEMENT_DISABLE, false);
        popup->sendPoints(3, points(1));
        popup->sendPoints(3, points(1));
        emit SyncClient::instance()->PointCommandReply(sent.first().at(0).value<quint8>(), 0, 1, 0);
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 1, 0);
        // Both requests are finished, but that alone closes nothing: the page from init(),
        // AUK_90001A and the popup are still up.
        QCOMPARE(PageStack::instance()->count(), 3);
        pressRightKey(popup);
        // One press pops the popup alone, not the page beneath too.
        QCOMPARE(PageStack::instance()->count(), 2);
    }

    // An owner keeps the popup up after Close, showing only the waiting text,
    // until it has refreshed its list; it cannot hold it for ever.
    void ownerWait_data()
    {
        QTest::addColumn<int>("ending");
        // False where the owner has refreshed or gone before Close, so the press must close the
        // popup at once.
        QTest::addColumn<bool>("waitsFirst");
        QTest::newRow("the owner's first refresh") << int(Refresh) << true;
        QTest::newRow("a refresh before Close") << int(RefreshBeforeClose) << false;
        QTest::newRow("the owner destroyed while waiting") << int(OwnerDestroyed) << true;
        QTest::newRow("the owner gone before Close") << int(OwnerGoneBeforeClose) << false;
        QTest::newRow("a silent owner, after the time-out") << int(Silent) << true;
        QTest::newRow("an owner without the signal, after the time-out") << int(NoSignal) << true;
    }

    void ownerWait()
    {
        QFETCH(int, ending);
        QFETCH(bool, waitsFirst);
        // Set up before the popup exists, so its time-out passes only through advance() and the
        // test needs no real waiting.
        FakeClock clock;
        // Held by pointer so that the test can destroy the owner at a chosen moment. The popup
        // does not own it.
        std::unique_ptr<QObject> owner(ending == NoSignal ? new QObject : new RefreshingOwner);
        // Null in the NoSignal row, whose owner is a plain QObject; the rows that emit the signal
        // before or during the wait always have a RefreshingOwner.
        auto *refreshing = qobject_cast<RefreshingOwner *>(owner.get());
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        QPointer<AUK_40062> popup = pushed(DISABLEMENT_ENABLE, false, owner.get());
        popup->sendPoints(3, points(2));
        // Finishes the request, since the popup offers Close only after that.
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 2, 0);
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        if (ending == RefreshBeforeClose)
            emit refreshing->disablementsRefreshed();
        if (ending == OwnerGoneBeforeClose)
            owner.reset();

        pressRightKey(popup);
        if (!waitsFirst) {
            QCOMPARE(PageStack::instance()->count(), 1);
            return;
        }
        // The popup is still on the stack after the press and is now waiting for its owner.
        QCOMPARE(PageStack::instance()->count(), 2);
        QCOMPARE(shownParts(popup), (QStringList{"line_3", "waitingLabel"}));
        QCOMPARE(labelText(popup, "waitingLabel"), QStringLiteral("_WAIT_FOR_ENABLING_POPUPTEXT2INFO"));
        QVERIFY(!popup->rightButtonVisible());
        QVERIFY(!popup->leftButtonVisible());
        // A tap that still reaches the hidden key changes nothing.
        QTest::mouseClick(namedChild(popup, "rightButton"), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(PageStack::instance()->count(), 2);

        switch (ending) {
        case Refresh:
            emit refreshing->disablementsRefreshed();
            break;
        case OwnerDestroyed:
            owner.reset();
            break;
        default:
            // Stops one millisecond short of the time-out to show that the popup is still up, then
            // adds the last one.
            clock.advance(AUK_40062::OwnerWaitMilliseconds - 1);
            QCOMPARE(PageStack::instance()->count(), 2);
            clock.advance(1);
            break;
        }
        QCOMPARE(PageStack::instance()->count(), 1);
        // Whatever comes later pops nothing more.
        clock.advance(AUK_40062::OwnerWaitMilliseconds);
        // The second condition matters: after owner.reset() the plain pointer is not cleared and
        // must not be used.
        if (refreshing && owner)
            emit refreshing->disablementsRefreshed();
        // A late time-out or refresh that popped once more would take the page from init().
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // The stack unwound under the waiting popup: the owner's end then pops
    // no page that is not the popup.
    void ownerGoneWithTheStack()
    {
        FakeClock clock;
        // Has to outlive the popup's place on the stack but end before the test does, hence a
        // pointer and not a local object.
        auto owner = std::make_unique<RefreshingOwner>();
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        PageStack::instance()->push(new AUK_90001A);
        // popScreen is set on purpose: a late close by the popup would then take two pages, which
        // the final count would reveal.
        AUK_40062 *popup = pushed(DISABLEMENT_ENABLE, true, owner.get());
        popup->sendPoints(3, points(1));
        emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 1, 0);
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 3);
        // Takes the popup off without its own doing, leaving the page from init() and AUK_90001A.
        // Neither the owner's end nor the time-out may change that count of 2.
        PageStack::instance()->pop(1);
        owner.reset();
        clock.advance(AUK_40062::OwnerWaitMilliseconds);
        QCOMPARE(PageStack::instance()->count(), 2);
    }

    // Below level 5 no reply is counted and nothing is waited for.
    void ownerBelowLevelFiveClosesAtOnce()
    {
        TeskGlobalConfig::instance()->setConnectionNodeNumber(4);
        RefreshingOwner owner;
        AUK_40062 *popup = pushed(DISABLEMENT_ENABLE, false, &owner);
        popup->sendPoints(3, points(3));
        // The owner never signals, and no clock is advanced, so only an immediate close leaves a
        // single page.
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void screenshots_data()
    {
        // Selects the state to bring about and also ends the name of the saved picture.
        QTest::addColumn<QString>("variant");
        QTest::newRow("sending") << "_sending";
        QTest::newRow("deferred offered") << "_deferred";
        QTest::newRow("done") << "_done";
        QTest::newRow("waiting for the owner") << "_waiting";
    }

    void screenshots()
    {
        QFETCH(QString, variant);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        m_page.reset();
        // Built again once English is loaded, so the page beneath appears in the same language as
        // the popup.
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        // Time stands still unless advanced, so the wait for the owner cannot run out before the
        // picture is taken.
        FakeClock clock;
        RefreshingOwner owner;
        const bool waiting = variant == QLatin1String("_waiting");
        QSignalSpy sent(SyncClient::instance(), &SyncClient::disablementSent);
        // The waiting picture uses the enable function, the others disable. The owner is passed
        // each time, but it matters only where Close is pressed.
        AUK_40062 *popup = pushed(waiting ? DISABLEMENT_ENABLE : DISABLEMENT_DISABLE, false, &owner);
        popup->sendPoints(3, points(12));
        if (waiting) {
            emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 12, 0);
            pressRightKey(popup);
        }
        // The sending picture gets no reply and keeps its 12 points pending. The deferred and done
        // pictures share this first reply of 10 done and 2 deferred.
        if (variant != QLatin1String("_sending") && !waiting)
            emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 10, 2);
        if (variant == QLatin1String("_done")) {
            // Continues from the offer: the second request is sent and its 2 points are reported
            // done.
            pressLeftKey(popup);
            emit SyncClient::instance()->PointCommandReply(lastSequence(sent), 0, 2, 0);
        }
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_40062") + variant));
        QCOMPARE(popup->title(), waiting ? QStringLiteral("Enable") : QStringLiteral("Disable"));
    }
};

QTEST_MAIN(tst_DisableProgressPopup)
#include "tst_disableprogresspopup.moc"
