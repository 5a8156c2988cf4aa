/*
 * Takes the AUK_30052 screen through its two modes, panel update (0) and digital enrolment (1),
 * with the controller's part played by the tests. Replies are emitted straight from SyncClient and
 * its point manager services, and requests are caught by spies on their SendPacket signals. The
 * usual path is site list, site, project details and panel, then either an update type or an
 * enrolment file and loop. A keyless wait popup covers the screen while a reply is due. Helpers
 * bring the screen to a given step, and the fake clock drives clicks, polling and time-outs.
 */
#include "../pointmodels/ScriptedSite.h"
#include "FakeClock.h"
#include "PacketBytes.h"
#include "PageUnderPopups.h"
#include "SentPackets.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "app/FireTimer.h"
#include "core/PanelConfiguration.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "screens/popups/AUK_40035.h"
#include "pointmodels/SerialisationModel.h"
#include "reports/AUK_30115.h"
#include "screens/service/AUK_30052.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90048.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

namespace {

using Sites = QVector<LkSpeak::SiteListData>;
using Panels = LkSpeak::panelDataMap_t;
using Code = TESK_CONTEXT::ePanelUpdateErrorCodes;
using FileStatus = LkSpeak::PointManagerServices::eSerialisationFromFileErrorStatus;
using ReplyType = LkSpeak::PointManagerServices::eSerialisationReplyType;

// First argument of ScriptedSite::setValue, under which standOn stores the master flag.
constexpr int EngineBucket = 0;

// Each site is a name and an id. The ids differ in length so that the length byte in a request
// shows: "n1" goes out as 02 6e 31 and "s22" as 03 73 32 32.
const Sites TwoSites{{QStringLiteral("North site"), QStringLiteral("n1")},
                     {QStringLiteral("South site"), QStringLiteral("s22")}};

// Builds a project reply from pairs of panel number and operations. Operations are bits: 2 offers
// firmware, 3 firmware and configuration, 4 enrolment. The number also makes the name, so {2, 3}
// becomes "Panel 2" with operations 3. Numbers must fit a quint8.
Panels panels(const QList<QPair<int, int>> &numbersAndOperations)
{
    Panels map;
    for (const auto &entry : numbersAndOperations)
        map.insert(quint8(entry.first), {QStringLiteral("Panel %1").arg(entry.first), quint16(entry.second)});
    return map;
}

// Logs the name when nothing of that name and type is found, since callers use the returned
// pointer without a check.
template <typename T> T *child(const QWidget *parent, const char *name)
{
    auto *found = parent->findChild<T *>(QLatin1String(name));
    if (!found)
        qWarning("no %s", name);
    return found;
}

AUK_90048 *list(const QWidget *screen, const char *name)
{
    return child<AUK_90048>(screen, name);
}

// An empty result means that no choice has been made for that step.
QString buttonValue(const QWidget *screen, const char *name)
{
    return child<AUK_90008>(screen, name)->buttonValue();
}

// The right key starts the update or enrolment, so its visibility tells whether the choices are
// complete.
bool rightKeyShown(const QWidget *screen)
{
    return child<AUK_90006>(screen, "lozengeBar")->rightButtonVisible();
}

// Puts one role of every row into a comma-separated string, which lets a test compare content,
// order and row count at once. Panels 1, 2 and 3 read by number give "1,2,3"; a model without rows
// gives an empty string.
QString column(const QAbstractItemModel *model, int role = Qt::DisplayRole)
{
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, 0).data(role).toString();
    return texts.join(QLatin1Char(','));
}

// Returns an empty string when nothing is selected, the same as buttonValue does for an unmade
// choice, so a test can hold both against one expected text.
QString selected(const AUK_90048 *list)
{
    const QModelIndexList rows = list->listView()->selectionModel()->selectedIndexes();
    return rows.isEmpty() ? QString() : rows.first().data().toString();
}

// Borrowed from m_clock so that tap can move time on. It is set in init and must not be used after
// cleanup.
FakeClock *s_clock = nullptr;

// The home and fire screens, as the stack knows them by name.
class AUK_30002 final : public Page
{
    Q_OBJECT
};

// Without Q_OBJECT the meta-object would report the name of the base class, and the page could not
// be told apart by its class name.
class AUK_30086 final : public Page
{
    Q_OBJECT
};

// How far the operator got before the fire came, and what the controller
// answers under the fire screen.
enum class Road { UpdateRefused, UpdateAccepted, UpdateStopsOnError, EnrolmentFileRefused, EnrolmentWaitGoesOn };

// A touch on a row: the list's kinetic scroller hands it on as a click
// once it is sure no drag follows.
void tap(const AUK_90048 *list, int row)
{
    QListView *view = list->listView();
    // The row's rectangle is in viewport coordinates, so the viewport takes the click.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->model()->index(row, 0)).center());
    s_clock->advance(100);
}

// The owner is either the screen's key bar or a popup, as both have a child of this name. On the
// screen it starts the action; on a popup it cancels or closes.
void pressRight(QWidget *owner)
{
    QTest::mouseClick(owner->findChild<QWidget *>(QStringLiteral("rightButton")), Qt::LeftButton, {}, QPoint(10, 10));
}

// On the confirmation popups used here the left key is the one that agrees.
void pressLeft(QWidget *owner)
{
    QTest::mouseClick(owner->findChild<QWidget *>(QStringLiteral("leftButton")), Qt::LeftButton, {}, QPoint(10, 10));
}

// The stack lists its names from bottom to top, popups included, so the last one is what the
// operator faces.
QString topName()
{
    const QStringList names = PageStack::instance()->pageNames();
    return names.isEmpty() ? QString() : names.last();
}

// Drops each packet's header and prints the rest as spaced hex. The same expected string therefore
// holds in both header layouts, and the header is checked separately where it matters.
QStringList payloads(const QSignalSpy &spy)
{
    QStringList sent;
    for (const QByteArray &packet : lkSpeakSent(spy))
        sent << QString::fromLatin1(lkSpeakPayload(packet).toHex(' '));
    return sent;
}

} // namespace

// Lets QVariant hold a Road, which a test data column of that type needs. The macro specialises a
// Qt template, so it stands outside the unnamed namespace and ahead of the first addColumn<Road>.
Q_DECLARE_METATYPE(Road)

// The panel update screen in both modes, on scripted controller replies.
class tst_PanelUpdateScreen : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<PageUnderPopups> m_page;

    // Sets which panel this is, whether it is the network master, and which panels share its
    // network. Records are added and not replaced: a later call without a network list keeps the
    // panels 1, 2, 3 and 7 from init.
    static void standOn(quint8 local, bool master, const QList<quint8> &network = {})
    {
        TeskGlobalConfig::instance()->setPanelNumber(local);
        ScriptedSite::setValue(EngineBucket, QStringLiteral("mstrstat"),
                               master ? QStringLiteral("1") : QStringLiteral("0"));
        for (const quint8 panel : network)
            PanelConfiguration::instance()->setPanelRecord(panel, PanelRecord());
    }

    // Opened as its menus open it: the wait popup over it.
    AUK_30052 *opened(int mode)
    {
        auto *screen = new AUK_30052(mode);
        PageStack::instance()->push(screen);
        // Shown after the push so that the popup lies above the screen and not beneath it.
        screen->showUsbReadWaitPopup();
        return screen;
    }

    // Up to the panel list: the two sites, the first chosen, these panels.
    AUK_30052 *atPanels(int mode, const Panels &map, int code = 0)
    {
        AUK_30052 *screen = opened(mode);
        emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
        // Choosing a site sends the project details request and brings the wait popup back. The
        // reply has to follow the tap, since it answers that request.
        tap(list(screen, "siteList"), 0);
        emit SyncClient::instance()->projectDetailsReply(Code(code), map);
        return screen;
    }

private slots:
    // The default is panel 2, not the master, on a network of 1, 2, 3 and 7. The resets come
    // before standOn because they would wipe the master flag and the panel records it sets.
    void init()
    {
        ScriptedSite::reset();
        PanelConfiguration::instance()->clearAll();
        TeskGlobalConfig::instance()->setPacketHeaderLayout(0);
        m_clock = std::make_unique<FakeClock>();
        s_clock = m_clock.get();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
        standOn(2, false, {1, 2, 3, 7});
    }

    void cleanup()
    {
        // A failed check leaves a test early, perhaps with the fire still active, so the fire is
        // ended here before the pages are taken down. Otherwise the next test would start under
        // it.
        SystemState::instance()->setFireActive(false);
        m_page.reset();
        m_clock.reset();
        PanelConfiguration::instance()->clearAll();
        SyncClient::destroyInstance();
    }

    void opens_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        // One screen class serves both modes: enrolment has the loop button, panel update has the
        // update type button.
        QTest::addColumn<bool>("loopButton");
        QTest::newRow("panel update") << 0 << "_SERVICE_SETTINGS_UPDATE_PANEL_HDR"
                                      << "_UPDATE_SK" << false;
        QTest::newRow("digital enrolment") << 1 << "_SERIALISATION_HDR"
                                           << "_START_SK" << true;
    }

    void opens()
    {
        QFETCH(int, mode);
        AUK_30052 *screen = opened(mode);
        QTEST(screen->title(), "title");
        QTEST(child<AUK_90006>(screen, "lozengeBar")->rightButtonText(), "key");
        QVERIFY(!rightKeyShown(screen));
        // isVisibleTo asks whether the button is hidden within the screen, whatever the state of
        // the screen itself.
        QTEST(child<AUK_90008>(screen, "loopFilterButton")->isVisibleTo(screen), "loopButton");
        QCOMPARE(child<AUK_90008>(screen, "updateTypeFilterButton")->isVisibleTo(screen), mode != 1);
        QVERIFY(!child<QWidget>(screen, "panelReview")->isVisibleTo(screen));
        QCOMPARE(child<QLabel>(screen, "panelIdLabel")->text(),
                 QStringLiteral("_HOST_PANEL_NUMBER_326_64_SUBTITLESTYLE 2"));
        // Pages 0 to 3 of the stacked widget are sites, panels, loops and update types. The screen
        // stands on 2 in both modes until the site list arrives and moves it to 0.
        QCOMPARE(child<QStackedWidget>(screen, "stackedWidget")->currentIndex(), 2);
        // The wait, keyless, until the site list comes.
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
        QVERIFY(!topPopup()->rightButtonVisible() && !topPopup()->leftButtonVisible());
        emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(column(screen->sitesModel()), QStringLiteral("North site,South site"));
        // Role 1 of the site model gives the id that later goes into the requests.
        QCOMPARE(column(screen->sitesModel(), 1), QStringLiteral("n1,s22"));
        QCOMPARE(child<QStackedWidget>(screen, "stackedWidget")->currentIndex(), 0);
    }

    void failedSiteListLeavesThePageBeneath()
    {
        opened(0);
        emit SyncClient::instance()->siteListReply(Code(2), {});
        // Objects given to deleteLater stay alive until the event loop runs or their deferred
        // deletion is sent by hand. The test does not return to the loop, so it sends it here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30052")));
        // With code 2 the wait popup and the screen are both gone: the error popup stands directly
        // on the background page.
        QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_90001A", "AUK_40035"}));
        QCOMPARE(topPopup()->title(), QStringLiteral("_FILE_ACCESS_POPUPTITLE"));
    }

    void panelRules_data()
    {
        QTest::addColumn<int>("local");
        QTest::addColumn<bool>("master");
        QTest::addColumn<QString>("rows");
        QTest::addColumn<QString>("chosen");
        const Panels project = panels({{9, 3}, {3, 3}, {1, 1}, {2, 3}});
        // The project holds 9, 3, 1 and 2; the network holds 1, 2, 3 and 7. The master sees the
        // whole project, in order of number, and has to choose for itself.
        QTest::newRow("master lists all, none chosen") << 2 << true << "1,2,3,9"
                                                       << "";
        // Only panels in both sets are listed: 9 is not on the network and 7 is not in the
        // project. The panel's own entry is chosen at once.
        QTest::newRow("networked lists its network's, itself chosen") << 2 << false << "1,2,3"
                                                                      << "Panel 2";
        QTest::newRow("panel 0 lists panel 1") << 0 << false << "1"
                                               << "Panel 1";
    }

    void panelRules()
    {
        QFETCH(int, local);
        QFETCH(bool, master);
        QFETCH(QString, chosen);
        standOn(quint8(local), master);
        AUK_30052 *screen = atPanels(0, panels({{9, 3}, {3, 3}, {1, 1}, {2, 3}}));
        QVERIFY(PageStack::instance()->isTop(screen));
        // QTEST takes the expected value from the data column of that name, so "rows" needs no
        // QFETCH. Role 33 of the panel model is the panel number.
        QTEST(column(screen->panelsModel(), 33), "rows");
        QCOMPARE(selected(list(screen, "panelList")), chosen);
        QCOMPARE(buttonValue(screen, "panelFilterButton"), chosen);
        // The button counter shows the chosen panel in two digits: panel 2 gives "02", and a local
        // panel 0, which gets panel 1, gives "01".
        if (!chosen.isEmpty())
            QCOMPARE(child<AUK_90008>(screen, "panelFilterButton")->buttonCounter(),
                     QStringLiteral("%1").arg(local == 0 ? 1 : local, 2, 10, QLatin1Char('0')));
    }

    // What is offered depends on the panel's operations and on who asks. For a remote panel a
    // non-master gets configuration only, though operations 3 would allow firmware as well.
    // Operations 0, or the enrolment bit alone, leave the list empty.
    void updateTypes_data()
    {
        QTest::addColumn<bool>("master");
        QTest::addColumn<int>("panel");
        QTest::addColumn<int>("operations");
        QTest::addColumn<QString>("types");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("this panel, both") << false << 2 << 3
                                          << "_FIRMWARE_AND_CONFIGURATION_LISTITEM,_FIRMWARE_ONLY_LISTITEM,"
                                             "_CONFIGURATION_ONLY_LISTITEM"
                                          << "";
        QTest::newRow("remote panel from a non-master") << false << 3 << 3 << "_CONFIGURATION_ONLY_LISTITEM"
                                                        << "_CONFIGURATION_ONLY_LISTITEM";
        QTest::newRow("remote panel from the master")
            << true << 3 << 3
            << "_FIRMWARE_AND_CONFIGURATION_LISTITEM,_FIRMWARE_ONLY_LISTITEM,_CONFIGURATION_ONLY_LISTITEM"
            << "";
        QTest::newRow("firmware only") << false << 2 << 2 << "_FIRMWARE_ONLY_LISTITEM"
                                       << "_FIRMWARE_ONLY_LISTITEM";
        QTest::newRow("operations 0") << false << 2 << 0 << ""
                                      << "";
        QTest::newRow("enrolment bit alone") << false << 2 << 4 << ""
                                             << "";
    }

    void updateTypes()
    {
        QFETCH(bool, master);
        QFETCH(int, panel);
        QFETCH(int, operations);
        QFETCH(QString, chosen);
        standOn(2, master);
        AUK_30052 *screen = atPanels(0, panels({{2, operations}, {3, operations}}));
        // The project holds panels 2 and 3, listed by number, so panel 2 is row 0 and panel 3 is
        // row 1.
        tap(list(screen, "panelList"), panel == 2 ? 0 : 1);
        QCOMPARE(selected(list(screen, "panelList")), QStringLiteral("Panel %1").arg(panel));
        QTEST(column(screen->updateTypesModel()), "types");
        QCOMPARE(selected(list(screen, "updateTypeList")), chosen);
        QCOMPARE(buttonValue(screen, "updateTypeFilterButton"), chosen);
        // A lone type is chosen without a tap and brings up the right key. With several types or
        // none, nothing is chosen and the key stays hidden.
        QCOMPARE(rightKeyShown(screen), !chosen.isEmpty());
        QCOMPARE(child<QStackedWidget>(screen, "stackedWidget")->currentIndex(), 3);
        // Rows that expect no choice but offer types need a tap before the key may show. Row 1 is
        // the firmware-only entry.
        if (chosen.isEmpty() && screen->updateTypesModel()->rowCount() > 0) {
            tap(list(screen, "updateTypeList"), 1);
            QVERIFY(rightKeyShown(screen));
        }
    }

    void anotherSiteEmptiesTheLaterSteps()
    {
        // Panel 2 is the local panel and so is chosen already, which is why the update types can
        // be tapped straight away.
        AUK_30052 *screen = atPanels(0, panels({{2, 3}}));
        tap(list(screen, "updateTypeList"), 0);
        QVERIFY(rightKeyShown(screen));
        // Attached after the first site's request has gone, so the list below holds the second
        // site's request alone.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        tap(list(screen, "siteList"), 1);
        QVERIFY(!rightKeyShown(screen));
        QCOMPARE(buttonValue(screen, "siteFilterButton"), QStringLiteral("South site"));
        QCOMPARE(buttonValue(screen, "panelFilterButton"), QString());
        QCOMPARE(buttonValue(screen, "updateTypeFilterButton"), QString());
        QCOMPARE(selected(list(screen, "panelList")), QString());
        QCOMPARE(selected(list(screen, "updateTypeList")), QString());
        // After 02 01 come the length 03 and the id "s22" (73 32 32).
        QCOMPARE(payloads(sent), QStringList({"02 01 03 73 32 32"}));
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
    }

    void updateRequestAndItsReply_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("shown");
        QTest::newRow("accepted") << 0 << 0 << "AUK_40034";
        QTest::newRow("accepted, layout 1") << 600 << 0 << "AUK_40034";
        QTest::newRow("refused") << 0 << 7 << "AUK_40035";
    }

    // Confirms an update and then feeds in the controller's answer. The confirmation closes as
    // soon as the request is sent, and the screen stays on top until the answer decides what
    // follows.
    void updateRequestAndItsReply()
    {
        QFETCH(int, layout);
        QFETCH(int, code);
        QFETCH(QString, shown);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        AUK_30052 *screen = atPanels(0, panels({{2, 3}}));
        tap(list(screen, "updateTypeList"), 0);
        pressRight(child<AUK_90006>(screen, "lozengeBar"));
        QCOMPARE(topName(), QStringLiteral("AUK_40030"));
        QCOMPARE(topPopup()->title(), QStringLiteral("_SVC_PANEL_UPDATE_WARNING_CONFIRM_POPUPTITLE"));
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressLeft(topPopup());
        // The request ends with the site id and its length, 02 6e 31 for "n1". The string is the
        // same for every row because payloads leaves the header out.
        QCOMPARE(payloads(sent), QStringList({"02 02 02 00 03 00 02 6e 31"}));
        // The header is checked here instead: byte 4 is e4 in layout 1 and something else in
        // layout 0.
        QCOMPARE(quint8(lkSpeakSent(sent).first().at(4)) == 0xe4, layout != 0);
        QVERIFY(PageStack::instance()->isTop(screen));
        emit SyncClient::instance()->panelUpdateReply(Code(code));
        QCOMPARE(topName(), shown);
        // An accepted update keeps the screen under the AUK_40034 popup. Code 7 takes the screen
        // away, and AUK_40035 gives the reason.
        QCOMPARE(PageStack::instance()->containsPage(QStringLiteral("AUK_30052")), code == 0);
        if (code != 0)
            QCOMPARE(topPopup()->title(), QStringLiteral("_UPDATE_ALREADY_IN_PROGRESS_POPUPTITLE"));
    }

    void updateReplyUnderAnotherPageIsIgnored()
    {
        atPanels(0, panels({{2, 3}}));
        QVERIFY(PageStack::instance()->push(new AUK_90001A));
        // Code 0 would bring up AUK_40034 if the screen were on top. With another page over it,
        // that page must stay what the operator sees.
        emit SyncClient::instance()->panelUpdateReply(Code(0));
        QCOMPARE(topName(), QStringLiteral("AUK_90001A"));
    }

    void cancelledConfirmationSendsNothing()
    {
        AUK_30052 *screen = atPanels(0, panels({{2, 3}}));
        tap(list(screen, "updateTypeList"), 2);
        pressRight(child<AUK_90006>(screen, "lozengeBar"));
        // The spy starts once the confirmation is open, so the empty list shows that cancelling
        // sends no request.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressRight(topPopup());
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(payloads(sent), QStringList());
    }

    void repliesReachTheScreenAFireTookAway_data()
    {
        QTest::addColumn<Road>("road");
        QTest::addColumn<QStringList>("afterReset");
        QTest::addColumn<QString>("title");
        // Names run from the bottom of the stack to the top, with AUK_30002 as the home screen. A
        // refused or stopped update leaves just its error popup there, while an accepted one, and
        // both enrolment roads, bring AUK_30052 back beneath the popup.
        QTest::newRow("update refused") << Road::UpdateRefused << QStringList({"AUK_90001A", "AUK_30002", "AUK_40035"})
                                        << "_UPDATE_ALREADY_IN_PROGRESS_POPUPTITLE";
        QTest::newRow("update accepted") << Road::UpdateAccepted
                                         << QStringList({"AUK_90001A", "AUK_30002", "AUK_30052", "AUK_40034"})
                                         << "_PANEL_UPDATE_POPUPTITLE";
        QTest::newRow("running update stops on error")
            << Road::UpdateStopsOnError << QStringList({"AUK_90001A", "AUK_30002", "AUK_40035"})
            << "_FILE_ERROR_POPUPTITLE";
        QTest::newRow("enrolment file refused")
            << Road::EnrolmentFileRefused << QStringList({"AUK_90001A", "AUK_30002", "AUK_30052", "AUK_40035"})
            << "_FILE_ERROR_POPUPTITLE";
        QTest::newRow("enrolment wait goes on")
            << Road::EnrolmentWaitGoesOn << QStringList({"AUK_90001A", "AUK_30002", "AUK_30052", "AUK_40035"})
            << "_FILE_ERROR_POPUPTITLE";
    }

    // A fire between the operator's request and the controller's answer
    // takes the screen off the stack; the answer still reaches it, nothing
    // comes over the fire screen, and the answer is there once the fire is
    // reset.
    void repliesReachTheScreenAFireTookAway()
    {
        QFETCH(Road, road);
        PageStack *stack = PageStack::instance();
        // Both factories must be in place before showMainScreen and before the fire, as the stack
        // builds its home and fire screens through them.
        stack->setHomeScreenFactory([](int, int) { return new AUK_30002; });
        stack->setFireScreenFactory([](int, bool) { return new AUK_30086; });
        stack->showMainScreen();
        const bool enrolment = road == Road::EnrolmentFileRefused || road == Road::EnrolmentWaitGoesOn;
        AUK_30052 *screen = nullptr;
        // This road stops one request earlier than the others: the site is chosen but its project
        // details are still due when the fire comes.
        if (road == Road::EnrolmentWaitGoesOn) {
            screen = opened(1);
            emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
            tap(list(screen, "siteList"), 0);
        } else if (enrolment) {
            // Panel 2 is the local panel with the enrolment bit, so the project reply alone makes
            // the screen ask for the file.
            screen = atPanels(1, panels({{2, 4}}));
        } else {
            screen = atPanels(0, panels({{2, 3}}));
            tap(list(screen, "updateTypeList"), 0);
            pressRight(child<AUK_90006>(screen, "lozengeBar"));
            pressLeft(topPopup());
        }
        if (road == Road::UpdateStopsOnError)
            emit SyncClient::instance()->panelUpdateReply(Code(0));
        // Becomes null when the screen is deleted, which the plain pointer cannot show. The screen
        // pointer is not used past this point.
        const QPointer<AUK_30052> watch(screen);

        // The fire display comes and goes as the engine brings it: by the
        // fire timer, and once more by the log's word of the reset.
        FireTimer::instance();
        // A failed check returns at once, so the guard makes sure the timer is destroyed on every
        // way out of the test.
        const auto noFireTimer = qScopeGuard([] { FireTimer::destroyInstance(); });
        SystemState::instance()->setFireActive(true);
        // Sends pending deletions now, so that the watch pointer tells whether the screen was
        // really deleted or is still being kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A running update is followed by its progress popup alone.
        QCOMPARE(watch.isNull(), road == Road::UpdateStopsOnError);
        // Started after the fire, so it sees only what is sent while the fire screen is up.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        switch (road) {
        case Road::UpdateRefused:
            emit SyncClient::instance()->panelUpdateReply(Code(7));
            break;
        case Road::UpdateAccepted:
            emit SyncClient::instance()->panelUpdateReply(Code(0));
            // The update is followed under the fire screen.
            m_clock->advance(1000);
            // The payload 02 03 asks how the update is going. contains is used because the
            // question may be repeated as time passes.
            QVERIFY(payloads(sent).contains(QStringLiteral("02 03")));
            break;
        case Road::UpdateStopsOnError:
            m_clock->advance(1000);
            QVERIFY(payloads(sent).contains(QStringLiteral("02 03")));
            emit SyncClient::instance()->panelUpdateReply(Code(8));
            break;
        case Road::EnrolmentWaitGoesOn:
            // The screen taken off the stack still acts on this reply: it goes on to ask for panel
            // 2's file of site "n1" (02 05 02 02 6e 31). That request then fails with code 8.
            emit SyncClient::instance()->projectDetailsReply(Code(0), panels({{2, 4}}));
            QVERIFY(stack->isFireScreenOnTop());
            QCOMPARE(payloads(sent), QStringList({"02 05 02 02 6e 31"}));
            emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(8), QString());
            break;
        case Road::EnrolmentFileRefused:
            emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(8), QString());
            break;
        }
        QVERIFY(stack->isFireScreenOnTop());

        SystemState::instance()->setFireActive(false);
        FireTimer::instance()->newFireReset();
        QTEST(stack->pageNames(), "afterReset");
        QTEST(topPopup()->title(), "title");
        // Nothing may be left held back after the reset; a page still held would mean an answer
        // the operator has not been shown.
        QCOMPARE(stack->heldCount(), 0);

        // A fire straight after the reset (a detector still in smoke) takes
        // the answer off the screen once more: it is there after that reset.
        SystemState::instance()->setFireActive(true);
        // Flushed again so that a popup or screen removed by the second fire is really gone before
        // the stack is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(stack->isFireScreenOnTop());
        SystemState::instance()->setFireActive(false);
        FireTimer::instance()->newFireReset();
        QTEST(topPopup()->title(), "title");
    }

    void enrolmentRoad_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("projectCode");
        QTest::addColumn<int>("fileCode");
        QTest::newRow("success") << 0 << 0 << 0;
        // Code 13 is treated like 0 in both the project details reply and the file path reply, so
        // the road must run to its end.
        QTest::newRow("code 13 goes on") << 0 << 13 << 13;
        QTest::newRow("layout 1") << 600 << 0 << 0;
    }

    // This panel's file, then its loop set: loops configured and set only.
    void enrolmentRoad()
    {
        QFETCH(int, layout);
        QFETCH(int, projectCode);
        QFETCH(int, fileCode);
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        // Bits are indexed by loop number, so nine bits are needed to reach loop 8; bit 0 stands
        // for no loop.
        QBitArray configured(9);
        for (const int loop : {1, 2, 3, 8})
            configured.setBit(loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(2, configured);
        // Two spies are needed because the requests take two ways out: site and file requests go
        // through SyncClient, loop set and run requests through its point manager services.
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        QSignalSpy serviceSent(SyncClient::instance()->getPointManagerServices(),
                               &sc_LkPointManagerServices::SendPacket);
        // Panel 3 has the enrolment bit too and is on the network, but a non-master is offered
        // only itself for enrolment. With that one panel chosen, the file request goes out without
        // a tap.
        AUK_30052 *screen = atPanels(1, panels({{2, 4 | 1}, {3, 4}}), projectCode);
        QCOMPARE(column(screen->panelsModel(), 33), QStringLiteral("2"));
        QCOMPARE(selected(list(screen, "panelList")), QStringLiteral("Panel 2"));
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
        // The first packet is the project details request from the site tap inside atPanels, so it
        // is skipped.
        QCOMPARE(payloads(sent).mid(1), QStringList({"02 05 02 02 6e 31"}));
        emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(fileCode), QStringLiteral("/m/p2.den"));
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
        QCOMPARE(payloads(sent).size(), 2);
        const QStringList loopSet = payloads(serviceSent);
        QCOMPARE(loopSet.size(), 1);
        // 09 is the length of the path "/m/p2.den", whose characters follow as hex.
        QCOMPARE(loopSet.first(),
                 QStringLiteral("22 25 09 ") + QString::fromLatin1(QByteArray("/m/p2.den").toHex(' ')));
        // The function code, 183, sits at index 6 in layout 0 and one byte further on, at 7, in
        // layout 1.
        QCOMPARE(quint8(lkSpeakSent(serviceSent).first().at(layout == 0 ? 6 : 7)), quint8(183));
        // Four bits cover indexes 0 to 3, so the reply says nothing about loop 8, though that loop
        // is configured. The list must hold the loops found in both arrays.
        QBitArray set(4);
        set.setBit(2);
        set.setBit(3);
        set.setBit(1, false);
        emit SyncClient::instance()->getPointManagerServices()->digitalEnrolmentLoopSetReply(FileStatus(0), set);
        QVERIFY(PageStack::instance()->isTop(screen));
        // Loop 1 is not set, loop 8 lies past the array, loop 5 is set nowhere.
        QCOMPARE(column(screen->loopsModel(), 38), QStringLiteral("2,3"));
        QCOMPARE(child<QStackedWidget>(screen, "stackedWidget")->currentIndex(), 2);
        tap(list(screen, "loopList"), 1);
        QVERIFY(rightKeyShown(screen));
        QVERIFY(!list(screen, "loopList")->isVisibleTo(screen));
        // Row 1 is loop 3, and its role 39 is the text the button shows as its counter.
        QCOMPARE(child<AUK_90008>(screen, "loopFilterButton")->buttonCounter(),
                 screen->loopsModel()->index(1, 0).data(39).toString());
        pressRight(child<AUK_90006>(screen, "lozengeBar"));
        QCOMPARE(topPopup()->title(), QStringLiteral("_SERIALISATION_POPUPTITLE"));
        // Drops the loop set request so that the check below sees only what the new run sends
        // first.
        serviceSent.clear();
        pressLeft(topPopup());
        // The run from the file on the chosen loop, its first summary asked for.
        QCOMPARE(topName(), QStringLiteral("AUK_30115"));
        const auto *run = PageStack::instance()->findChild<AUK_30115 *>();
        QCOMPARE(int(run->serialisationModel()->panel()), 2);
        QCOMPARE(run->serialisationModel()->mode(), int(SerialisationModel::FromFile));
        QCOMPARE(payloads(serviceSent), QStringList{"22 23 03"});
    }

    void enrolmentEnds_data()
    {
        QTest::addColumn<int>("step");
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // Step says which reply goes wrong: 0 project details, 1 file path, 2 loop set, 3 an
        // unknown reply type. Code is what that reply carries. In this row it is 0, as the failure
        // lies in the panel's operations.
        QTest::newRow("panel without bit 4") << 0 << 0 << "_ERROR_POPUPTITLE"
                                             << "_HOST_PANEL_NOT_IN_CONFIG_POPUPTEXT3INFO";
        QTest::newRow("project details failed") << 0 << 2 << "_FILE_ACCESS_POPUPTITLE"
                                                << "_FILE_ACCESS_POPUPTEXT3INFO";
        QTest::newRow("file path failed") << 1 << 8 << "_FILE_ERROR_POPUPTITLE"
                                          << "_FILE_ERROR_POPUPTEXT3INFO";
        QTest::newRow("loop set status 1") << 2 << 1 << "_FILE_NOT_FOUND_POPUPTITLE"
                                           << "_FILE_NOT_FOUND_POPUPTEXT3INFO";
        QTest::newRow("reply type 5") << 3 << 5 << "_ERROR_POPUPTITLE"
                                      << "_NOT_SUPPORTED_RESPONSE_POPUPTEXT3INFO";
        QTest::newRow("reply type 9") << 3 << 9 << "_ERROR_POPUPTITLE"
                                      << "_UNKNOWN_RESPONSE_POPUPTEXT3INFO";
    }

    // Each failure takes the keyless wait away and says why.
    void enrolmentEnds()
    {
        QFETCH(int, step);
        QFETCH(int, code);
        // Operations 3 allow both kinds of update but lack bit 4, so the project arrives without
        // error and the panel still cannot be enrolled.
        const bool withoutBit4 = step == 0 && code == 0;
        AUK_30052 *screen = atPanels(1, panels({{2, withoutBit4 ? 3 : 4}}), step == 0 ? code : 0);
        if (step == 1)
            emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(code), QString());
        // Steps 2 and 3 need a good file reply first, because that is what sends the screen on to
        // wait for the loop set.
        if (step >= 2)
            emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(0), QStringLiteral("f"));
        if (step == 2)
            emit SyncClient::instance()->getPointManagerServices()->digitalEnrolmentLoopSetReply(FileStatus(code),
                                                                                                 QBitArray());
        if (step == 3)
            emit SyncClient::instance()->getPointManagerServices()->digitalEnrolmentUnknownReplyTypeResponse(
                ReplyType(code));
        // Unlike a refused update, a failed enrolment keeps its screen: closing the popup leads
        // back to it.
        QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_90001A", "AUK_30052", "AUK_40035"}));
        QTEST(topPopup()->title(), "title");
        QTEST(topPopup()->findChild<QLabel *>(QStringLiteral("bottomLabel"))->text(), "text");
        QCOMPARE(topPopup()->rightButtonText(), QStringLiteral("_CLOSE_POPUPSK"));
        pressRight(topPopup());
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    void unknownReplyNamesItsType()
    {
        // Real texts are needed because the test looks for the number put in place of "%1"; a bare
        // message key has neither.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        atPanels(1, panels({{2, 4}}));
        emit SyncClient::instance()->getPointManagerServices()->digitalEnrolmentUnknownReplyTypeResponse(ReplyType(9));
        const QString text = topPopup()->findChild<QLabel *>(QStringLiteral("bottomLabel"))->text();
        QVERIFY2(text.contains(QLatin1String("9")) && !text.contains(QLatin1String("%1")), qPrintable(text));
    }

    void waitGivesUpAfterAMinute_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        // Step is the number of replies given before the controller falls silent, so each row
        // times out in a different wait.
        QTest::newRow("site list") << 0 << 0;
        QTest::newRow("project details") << 0 << 1;
        QTest::newRow("enrolment file") << 1 << 2;
        QTest::newRow("loop set") << 1 << 3;
    }

    void waitGivesUpAfterAMinute()
    {
        QFETCH(int, mode);
        QFETCH(int, step);
        AUK_30052 *screen = opened(mode);
        if (step >= 1) {
            emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
            tap(list(screen, "siteList"), 0);
        }
        if (step >= 2)
            emit SyncClient::instance()->projectDetailsReply(Code(0), panels({{2, 4}}));
        if (step >= 3) {
            // Uses up nearly the whole time before the file reply. If the wait for the loop set
            // did not start afresh, it would run out after another 1000 ms, well before the checks
            // below.
            m_clock->advance(AUK_30052::ReplyTimeoutMs - 1000);
            emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(0), QStringLiteral("f"));
        }
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
        // Tests the limit to the millisecond: one short of it the wait still stands, and the next
        // one replaces it with the error popup. The screen remains beneath.
        m_clock->advance(AUK_30052::ReplyTimeoutMs - 1);
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
        m_clock->advance(1);
        QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_90001A", "AUK_30052", "AUK_40035"}));
        QCOMPARE(topPopup()->title(), QStringLiteral("_NO_RESP_FRM_REMOTE_PANEL_POPUPTITLE"));
        pressRight(topPopup());
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    // On the network master the home screen opens a new update screen
    // under the error popup of the one before: its replies leave that popup
    // to the user.
    void errorPopupOverTheWaitStays()
    {
        AUK_30052 *screen = opened(0);
        // Pushing the error popup takes the wait popup's place: the names below hold no AUK_40031.
        PageStack::instance()->push(new AUK_40035(Code(7), nullptr));
        QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_90001A", "AUK_30052", "AUK_40035"}));
        emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
        QCOMPARE(topName(), QStringLiteral("AUK_40035"));
        // The reply still fills the site model under the popup; it is just the popup that must not
        // be touched.
        QCOMPARE(screen->sitesModel()->rowCount(), 2);
        m_clock->advance(AUK_30052::ReplyTimeoutMs);
        QCOMPARE(PageStack::instance()->pageNames(), QStringList({"AUK_90001A", "AUK_30052", "AUK_40035"}));
    }

    void answeredWaitDoesNotTimeOut()
    {
        AUK_30052 *screen = opened(0);
        emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
        // Five times the limit passes with no request open, so a time-out left running from the
        // answered wait would show up here as a popup.
        m_clock->advance(5 * AUK_30052::ReplyTimeoutMs);
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    void modelsStayConsistentWhileRefilled()
    {
        standOn(2, true);
        LoopDriverConfiguration::instance()->setPanelLoopBits(2, QBitArray(4, true));
        AUK_30052 *screen = opened(1);
        // The testers follow the signals of each model and check them against its contents,
        // reporting a breach as a test failure. They are attached before the first reply so that
        // every fill and refill is watched.
        QAbstractItemModelTester sites(screen->sitesModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester panelRows(screen->panelsModel(),
                                           QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester loops(screen->loopsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester types(screen->updateTypesModel(),
                                       QAbstractItemModelTester::FailureReportingMode::QtTest);
        // The contents change from round to round: two sites, then one, then two, and a third
        // panel numbered 6, 7 and 8 in turn. A refill thus has to remove rows as well as add them.
        for (int round = 0; round < 3; ++round) {
            emit SyncClient::instance()->siteListReply(Code(0), TwoSites.mid(round % 2));
            tap(list(screen, "siteList"), 0);
            emit SyncClient::instance()->projectDetailsReply(Code(0), panels({{2, 7}, {5, 4}, {round + 6, 4}}));
            // On the master no panel is chosen by itself, so a tap is needed before the file reply
            // makes sense.
            tap(list(screen, "panelList"), 0);
            emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(0), QStringLiteral("f"));
            emit SyncClient::instance()->getPointManagerServices()->digitalEnrolmentLoopSetReply(FileStatus(0),
                                                                                                 QBitArray(4, true));
        }
        QCOMPARE(screen->panelsModel()->rowCount(), 3);
        // The arrays have bits 0 to 3 set, but bit 0 is not a loop, which leaves 1, 2 and 3.
        QCOMPARE(column(screen->loopsModel(), 38), QStringLiteral("1,2,3"));
    }

    // On the network master the enrolment panel is chosen, then its file
    // asked for.
    void enrolmentOnTheMaster()
    {
        standOn(2, true);
        AUK_30052 *screen = atPanels(1, panels({{2, 4}, {5, 4}}));
        QVERIFY(PageStack::instance()->isTop(screen));
        // The user opens the panel list: no panel is chosen for them.
        QCOMPARE(child<QStackedWidget>(screen, "stackedWidget")->currentIndex(), 0);
        // Page 1 holds the panel list, and it opens through its filter button.
        QTest::mouseClick(child<AUK_90008>(screen, "panelFilterButton"), Qt::LeftButton);
        QCOMPARE(child<QStackedWidget>(screen, "stackedWidget")->currentIndex(), 1);
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        tap(list(screen, "panelList"), 1);
        // The third byte is the chosen panel, 5, which is row 1 of the list; 02 6e 31 is the
        // length and id of the first site.
        QCOMPARE(payloads(sent), QStringList({"02 05 05 02 6e 31"}));
        QCOMPARE(topName(), QStringLiteral("AUK_40031"));
    }

    void screenshots_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("step");
        for (int mode = 0; mode <= 1; ++mode) {
            const char *name = mode == 0 ? "update" : "enrolment";
            // The row name becomes the picture name, so each must be unique: mode 0 gives
            // AUK_30052_update_sites, mode 1 AUK_30052_enrolment_sites.
            QTest::addRow("AUK_30052_%s_sites", name) << mode << 0;
            QTest::addRow("AUK_30052_%s_panels", name) << mode << 1;
            QTest::addRow("AUK_30052_%s_%s", name, mode == 0 ? "types" : "loops") << mode << 2;
        }
        // Step -1 is below the first reply, so the picture shows the wait popup.
        QTest::newRow("AUK_30052_update_wait") << 0 << -1;
    }

    void screenshots()
    {
        QFETCH(int, mode);
        QFETCH(int, step);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Replaces the page that init built before the English texts were loaded.
        m_page.reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        // As the master no panel is chosen by itself, so the panel list can be pictured before a
        // choice.
        standOn(2, true);
        LoopDriverConfiguration::instance()->setPanelLoopBits(2, QBitArray(5, true));
        AUK_30052 *screen = opened(mode);
        if (step >= 0)
            emit SyncClient::instance()->siteListReply(Code(0), TwoSites);
        if (step >= 1) {
            tap(list(screen, "siteList"), 0);
            emit SyncClient::instance()->projectDetailsReply(Code(0), panels({{2, 7}, {3, 7}, {4, 5}}));
            QTest::mouseClick(child<AUK_90008>(screen, "panelFilterButton"), Qt::LeftButton);
        }
        if (step >= 2) {
            tap(list(screen, "panelList"), 0);
            // Enrolment needs two more replies, the file and its loop set, before there are loops
            // to tap; the update types are there as soon as a panel is chosen.
            if (mode == 1) {
                emit SyncClient::instance()->digitalEnrolmentFilePathReply(Code(0), QStringLiteral("f"));
                emit SyncClient::instance()->getPointManagerServices()->digitalEnrolmentLoopSetReply(
                    FileStatus(0), QBitArray(5, true));
            }
            tap(list(screen, mode == 0 ? "updateTypeList" : "loopList"), 0);
        }
        // An empty string means that no text problem was found; anything else is printed as the
        // failure.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());
    }
};

QTEST_MAIN(tst_PanelUpdateScreen)
#include "tst_panelupdatescreen.moc"
