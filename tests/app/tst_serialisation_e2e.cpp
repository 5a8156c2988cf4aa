/*
 * Runs the serialisation screens inside the test process and checks both what they show and what
 * the controller emulator reports. One setup gives the emulator its faulty devices, waits for the
 * sync and logs an engineer on; the test slots then run in declaration order against that same
 * emulator. Each slot drives the pages by mouse clicks or pushes one directly, moves the fake
 * clock past the screen's delays, and waits on the emulator's output lines or the engine's models.
 * Output is searched from a line count taken beforehand, so text left by earlier steps cannot
 * satisfy a check.
 */
#include "EngineerLogOn.h"
#include "FakeClock.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LoopFilterSelector.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/SerialisationModel.h"
#include "reports/AUK_30114.h"
#include "reports/AUK_30115.h"
#include "screens/commissioning/AUK_30054.h"
#include "screens/popups/AUK_40063.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QListView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

using namespace ShownPages;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 2;
// The demo site's loop 2 of panel 1.
constexpr int LoopDevices = 96;
// Both addresses are handed to the emulator in initTestCase, and they account for the two devices
// missing from the good total in the configuration run.
constexpr int MismatchedDevice = 5;
constexpr int SilentDevice = 9;
constexpr int TapDelayMs = 100;
constexpr int SettleStepMs = 5;

AUK_90006 *barOf(const QWidget *page)
{
    return namedChild<AUK_90006>(page, "lozengeBar");
}

void press(QWidget *key)
{
    // QVERIFY returns from this helper only: a null key stops here before it is dereferenced, but
    // the calling test carries on to its own next check.
    QVERIFY(key);
    QVERIFY(key->isVisible());
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

// Gives one string per row of the popup, or an empty list when the top popup is of another type.
// Callers therefore check the top page before they call first() on the result.
QStringList popupValues()
{
    auto *popup = qobject_cast<AUK_40063 *>(topPopup());
    QStringList values;
    if (!popup)
        return values;
    for (int row = 0; row < popup->rows()->rowCount(); ++row)
        values << popup->rows()->index(row, 0).data(55).toString();
    return values;
}

} // namespace

// Serialisation as an engineer meets it, with the controller emulator at the
// other end of the link playing the run step by step; the screens' timers
// run on the fake clock, the emulator's answers come over the link.
class tst_SerialisationEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void fromConfigurationRunsToTheTotals();
    void busyControllerEndsTheRunAtOnce();
    void fromFileThroughTheEnrolment();

private:
    // The tools menu, then serialisation, then the source.
    void openSource(const char *button);
    // A list row tapped where a finger would; the scroller's click follows
    // on the clock.
    void tap(QListView *view, int row);
    // Waits for the engine and the emulator; the engine's own timers (its
    // link's among them) run on the fake clock, which moves on a little
    // while the test waits.
    bool settle(const std::function<bool()> &done);
    // One poll of the run and, while it runs, the controller's status
    // answer to it.
    bool pollAnswered(const AUK_30115 *run);
    // The emulator has reported the line since the given one.
    bool heard(const QString &line, int from);

    PanelSimProcess &m_controller = InProcessEngine::controller();
    // Empty until the end of initTestCase; settle, tap and openSource all dereference it.
    std::unique_ptr<FakeClock> m_clock;
};

void tst_SerialisationEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("user 7 7777 11"));
    m_controller.command(QStringLiteral("feature 6"));
    m_controller.command(QStringLiteral("serial mismatch %1").arg(MismatchedDevice));
    m_controller.command(QStringLiteral("serial silent %1").arg(SilentDevice));
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
    // Created last because the waits above do not advance a fake clock, whereas every wait through
    // settle does.
    m_clock = std::make_unique<FakeClock>();
}

void tst_SerialisationEndToEnd::cleanup()
{
    PageStack::instance()->showMainScreen(false);
}

void tst_SerialisationEndToEnd::openSource(const char *button)
{
    // Starting from the main screen makes the page checks below independent of what an earlier
    // test left on the stack.
    PageStack::instance()->showMainScreen(false);
    auto *menu = new AUK_30054;
    PageStack::instance()->push(menu);
    QVERIFY2(topIs(QStringLiteral("AUK_30054")), qPrintable(pages()));
    press(namedChild<AUK_90002>(menu, "serialisationButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_30116")), qPrintable(pages()));
    press(namedChild<AUK_90002>(shown<QWidget>("AUK_30116"), button));
    m_clock->advance(1);
}

void tst_SerialisationEndToEnd::tap(QListView *view, int row)
{
    // The order matters: the layout must exist and the row must be scrolled into view before
    // visualRect gives a point inside the viewport that can be clicked.
    view->doItemsLayout();
    const QModelIndex index = view->model()->index(row, 0);
    QVERIFY2(index.isValid(), qPrintable(QStringLiteral("no row %1").arg(row)));
    view->scrollTo(index);
    // The spy has to be connected before the mouse click, or a click signal sent early would be
    // missed.
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    m_clock->advance(TapDelayMs);
    QVERIFY(settle([&clicked] { return !clicked.isEmpty(); }));
}

// Each check of the condition first moves the clock by 5 ms, so fake time passes in proportion to
// the number of checks, not to real time. The condition may therefore run many times and must be
// cheap to repeat.
bool tst_SerialisationEndToEnd::settle(const std::function<bool()> &done)
{
    return waitUntil([this, &done] {
        m_clock->advance(SettleStepMs);
        return done();
    });
}

// Matches by substring, so a caller may pass just the start of a line, as the busy test does by
// stopping at status=2.
bool tst_SerialisationEndToEnd::heard(const QString &line, int from)
{
    return settle([this, &line, from] { return !m_controller.lines().mid(from).filter(line).isEmpty(); });
}

// The clock stops 5 ms short of the poll interval, and settle's first step supplies the rest, so
// the poll falls due inside the wait with the spy already listening. A run that ends on this poll
// also counts as success, since no status answer need follow.
bool tst_SerialisationEndToEnd::pollAnswered(const AUK_30115 *run)
{
    QSignalSpy answered(SyncClient::instance()->getPointManagerServices(),
                        &sc_LkPointManagerServices::SerialisationStatusResponse);
    m_clock->advance(AUK_30115::PollIntervalMs - SettleStepMs);
    return settle([run, &answered] { return !run->isRunning() || !answered.isEmpty(); });
}

// Loop 2 of this panel: the emulator works through its 96 devices over
// seven polls; the totals name the mismatching and the silent device.
void tst_SerialisationEndToEnd::fromConfigurationRunsToTheTotals()
{
    openSource("fromConfigButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30114")), qPrintable(pages()));
    auto *choice = PageStack::instance()->findChild<AUK_30114 *>();
    QVERIFY(choice);
    press(choice->loopSelector()->button());
    QListView *loops = qobject_cast<AUK_90048 *>(choice->loopSelector()->filterEditor())->listView();
    int row = -1;
    for (int candidate = 0; candidate < loops->model()->rowCount(); ++candidate) {
        if (loops->model()->index(candidate, 0).data(FilteredRoles::LoopRole).toInt() == Loop)
            row = candidate;
    }
    // Rejects -1, meaning no entry carries the loop number, and also the list's first row.
    QVERIFY(row > 0);
    tap(loops, row);
    const int from = m_controller.lineCount();
    press(namedChild(barOf(choice), "middleButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_30115")), qPrintable(pages()));
    m_clock->advance(AUK_30115::StartDelayMs);
    QVERIFY(heard(QStringLiteral("serialisation initiate panel=1 mode=0 status=0 loops=2"), from));
    auto *run = shown<AUK_30115>("AUK_30115");
    QVERIFY(run);
    // The emulator's line shows only that it handled the request; the model must have taken in the
    // answer too before polling starts.
    QVERIFY(settle([run] { return !run->serialisationModel()->acceptedLoops().isEmpty(); }));
    // The cap is above the seven polls expected, so a run that never ends fails at the check below
    // instead of looping forever.
    for (int poll = 0; poll < 10 && run->isRunning(); ++poll)
        QVERIFY(pollAnswered(run));
    QVERIFY(!run->isRunning());
    QVERIFY(heard(QStringLiteral("serialisation finished panel=1 loop=2"), from));
    QVERIFY2(topIs(QStringLiteral("AUK_40063")), qPrintable(pages()));
    // The first value is the status text, compared separately below. The remainder for 96 devices
    // is "0 1 1 94 96".
    QCOMPARE(popupValues().mid(1).join(QLatin1Char(' ')),
             QStringLiteral("0 1 1 %1 %2").arg(LoopDevices - 2).arg(LoopDevices));
    QCOMPARE(popupValues().first(), AUK_40063::initiateStatusText(0));
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30115")));
}

// A controller that answers busy: the next poll ends the run with it.
void tst_SerialisationEndToEnd::busyControllerEndsTheRunAtOnce()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("serial initiate 2"));
    // The emulator must have taken the setting before the run starts, or the request could still
    // be answered with the former status.
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("serialisation initiate 2"), from) >= 0);
    PageStack::instance()->showMainScreen(false);
    auto *run = new AUK_30115(SerialisationModel::FromConfiguration, QString(), Panel, Loop);
    PageStack::instance()->push(run);
    m_clock->advance(AUK_30115::StartDelayMs);
    QVERIFY(heard(QStringLiteral("serialisation initiate panel=1 mode=0 status=2"), from));
    // Only once the model holds the busy status can the next poll interval end the run and bring
    // up the popup.
    QVERIFY(settle([run] { return run->serialisationModel()->lastInitiateStatus() == 2; }));
    m_clock->advance(AUK_30115::PollIntervalMs);
    QVERIFY2(topIs(QStringLiteral("AUK_40063")), qPrintable(pages()));
    QCOMPARE(popupValues().first(), AUK_40063::initiateStatusText(2));
    // The setting stays in the shared emulator, and the next slot expects status=0.
    m_controller.command(QStringLiteral("serial initiate 0"));
}

// From a file: the enrolment's site, this panel and loop 2, confirmed,
// start the run from the file the controller named.
void tst_SerialisationEndToEnd::fromFileThroughTheEnrolment()
{
    int from = m_controller.lineCount();
    openSource("fromFileButton");
    QVERIFY(heard(QStringLiteral("update site-list sites=2"), from));
    auto *enrolment = shown<QWidget>("AUK_30052");
    QVERIFY2(enrolment, qPrintable(pages()));
    auto *sites = namedChild<AUK_90048>(enrolment, "siteList");
    QVERIFY(settle([sites] { return sites->listView()->model()->rowCount() == 2; }));
    QVERIFY2(topIs(QStringLiteral("AUK_30052")), qPrintable(pages()));
    tap(sites->listView(), 0);
    auto *loops = namedChild<AUK_90048>(enrolment, "loopList");
    // More than one row is needed because row 1 is tapped next; the list fills only after the site
    // has been chosen.
    QVERIFY2(settle([loops] { return loops->listView()->model()->rowCount() > 1; }),
             qPrintable(pages() + QLatin1Char('\n') + m_controller.lines().mid(from).join(QLatin1Char('\n'))));
    QVERIFY2(topIs(QStringLiteral("AUK_30052")), qPrintable(pages()));
    tap(loops->listView(), 1);
    press(namedChild(barOf(enrolment), "rightButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_40030")), qPrintable(pages()));
    // Counted afresh just before the confirming key, so the initiate line found below belongs to
    // this start.
    from = m_controller.lineCount();
    pressLeftKey(topPopup());
    QVERIFY2(topIs(QStringLiteral("AUK_30115")), qPrintable(pages()));
    m_clock->advance(AUK_30115::StartDelayMs);
    QVERIFY(heard(
        QStringLiteral("serialisation initiate panel=1 mode=1 status=0 loops=2 file=/media/usb/HRB-0042/panel1.den"),
        from));
}

int main(int argc, char *argv[])
{
    (void)argc;
    // The test object is built inside the callback because its m_controller member asks the engine
    // for the controller on construction. Only the program name is passed to qExec, so other
    // command-line arguments do not reach Qt Test.
    return InProcessEngine::run("tst_serialisation_e2e", argv[0], [] {
        tst_SerialisationEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_serialisation_e2e.moc"
