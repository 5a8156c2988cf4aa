/*
 * Drives the events summary screens with mouse clicks, soft keys and panel signals, and checks
 * their counters, lists, popups and the packets they send to the controller. Every case starts
 * from init(), which rebuilds the site's data and resets the faults, counters, rights and GUI mode
 * held in singletons that all cases share; cleanup() then destroys the page stack. Requests are
 * mostly checked by comparison: the packets a screen sends are recorded, the same request is made
 * directly through SyncClient or a reference AUK_40062, and both lists must match. Waits are run
 * by moving m_clock by hand, while work the screens spread over event-loop turns is awaited with
 * the QTRY macros.
 */
#include "../pointmodels/ScriptedSite.h"
#include "AnimationClock.h"
#include "ArtworkDir.h"
#include "BannerShown.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "LiveFireLogged.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "ReportSetup.h"
#include "SentPackets.h"
#include "SummarySite.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "app/EnginePanelEnvironment.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/BucketKeys.h"
#include "core/PanelConfiguration.h"
#include "core/PointDataMapsConfiguration.h"
#include "core/PointIndividualAddress.h"
#include "core/TESKEnumHolder.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogQueries.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/rbusEventLog.h"
#include "link/SyncClient.h"
#include "paneldata/PanelCounters.h"
#include "paneldata/PrintableAddress.h"
#include "paneldata/WalkTestHandler.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/FunctionStatusQueryModel.h"
#include "pointmodels/TaskMapPages.h"
#include "pointmodels/WalkTestPointsModel.h"
#include "pointmodels/WalkTestSummaryModel.h"
#include "pointmodels/WarningsModel.h"
#include "pointmodels/model.h"
#include "reports/PrintableModel.h"
#include "screens/popups/AUK_40062.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30073.h"
#include "screens/status/AUK_30074.h"
#include "screens/status/AUK_30075.h"
#include "screens/status/AUK_30076.h"
#include "screens/status/AUK_30077.h"
#include "screens/status/AUK_30077_F.h"
#include "screens/status/AUK_30078.h"
#include "screens/status/AUK_30086.h"
#include "screens/status/EventsSummaryScreens.h"
#include "screens/status/SlicedLogCount.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90022.h"
#include "widgets/AUK_90026.h"
#include "widgets/AUK_90033.h"
#include "widgets/BasePopup.h"
#include "widgets/PaletteRepository.h"

#include <QAbstractItemModelTester>
#include <QLabel>
#include <QListView>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QVBoxLayout>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

namespace {

// The two user numbers logOn() reports. Which user is logged on makes no difference to these
// cases, only whether there is one.
constexpr quint8 SomeUser = 5;
constexpr quint8 NoUser = 255;

using Summary = KeyDispatchEnvironment::EventsSummary;

// Reports a log-on as a permissions update. The user number follows from the access level: level 3
// reports user 5, level 1 reports 255. The access level itself is not passed on, so a case that
// needs a certain one must also give it to the screen's constructor.
void logOn(int accessLevel, int userLevel)
{
    Security::instance()->permissionsUpdate(accessLevel > 1 ? SomeUser : NoUser, quint8(userLevel));
}

// Takes a reference, as the screens' viewer accessors return one, and forwards to the pointer
// version of the same name; the qualified call keeps it from calling itself.
AUK_90022 *cardViewOf(const StatusViewer &viewer)
{
    return EventsSummaryCommon::cardViewOf(&viewer);
}

// Writes the configuration only when the mode changes. The configuration is built afresh, so each
// field other than the mode goes out with its default value; a case that needs another field must
// write it after this call.
void setGuiMode(int mode)
{
    if (SystemState::instance()->guiMode() == mode)
        return;
    SystemState::Configuration configuration;
    configuration.guiMode = mode;
    SystemState::instance()->writeEepromConfiguration(configuration);
}

// Turns the template flag on or off as text in the site's data and notifies the change. init()
// turns it off before each case, and the cases that want it on do so before they open their
// screen.
void setTemplate1(bool on)
{
    ScriptedSite::setValueAndNotify(41, QStringLiteral("tmplateID"), on ? QStringLiteral("1") : QStringLiteral("0"));
}

// Finds the soft key bar by object name, so it serves any page whatever its class. The result is
// null for a page without such a bar, and the callers here use it at once without a check.
AUK_90006 *keys(const QWidget *screen)
{
    return screen->findChild<AUK_90006 *>(QStringLiteral("lozengeBar"));
}

// "left|middle|right", "-" for a key not shown; "bar hidden" when the whole
// bar is.
QString keyTexts(const AUK_10014 *screen)
{
    const AUK_90006 *bar = keys(screen);
    // isHidden() tells the bar's own state. isVisible() would not do, as it is also false for a
    // shown bar whose page is not on the screen.
    if (bar->isHidden())
        return QStringLiteral("bar hidden");
    // A hidden key gives "-" whether or not it is enabled; a shown but disabled key gets a suffix.
    // A bar with a disabled left key, no middle key and a live right key reads "_DISABLE_SK
    // (off)|-|_SAVE_SK".
    const auto key = [](bool visible, bool enabled, const QString &text) {
        return visible ? text + (enabled ? QString() : QStringLiteral(" (off)")) : QStringLiteral("-");
    };
    return key(bar->leftButtonVisible(), bar->leftButtonEnabled(), bar->leftButtonText()) + QLatin1Char('|')
           + key(bar->middleButtonVisible(), bar->middleButtonEnabled(), bar->middleButtonText()) + QLatin1Char('|')
           + key(bar->rightButtonVisible(), bar->rightButtonEnabled(), bar->rightButtonText());
}

// The counter buttons top down, "label value".
QStringList counterButtons(const AUK_10014 *screen)
{
    QStringList buttons;
    const QVBoxLayout *column = screen->buttonLayout();
    for (int i = 0; i < column->count(); ++i) {
        // widget() is null for the stretch, and qobject_cast passes null through, so the stretch,
        // the title box and the spacing are all skipped. A button whose value is still empty gives
        // its label with a trailing blank, which the live fire cases look for.
        if (const auto *button = qobject_cast<AUK_90033 *>(column->itemAt(i)->widget()))
            buttons << button->buttonLabel() + QLatin1Char(' ') + button->buttonValue();
    }
    return buttons;
}

// Chooses a viewer's list through its counter button, as a touch does, rather than by calling
// activate().
void click(StatusViewer &viewer)
{
    QTest::mouseClick(viewer.button(), Qt::LeftButton);
}

// Chooses the radio of a viewer's row as a touch would.
void chooseRadio(StatusViewer &viewer, const char *name)
{
    // The radio is looked up below this viewer only, since another list may have one of the same
    // name. The name must exist there: findChild() gives null otherwise and there is nothing to
    // click.
    QTest::mouseClick(viewer.eventViewer()->findChild<QAbstractButton *>(QLatin1String(name)), Qt::LeftButton);
}

// The popup on top of the stack when it is the one named.
BasePopup *topPopup(const char *name)
{
    // The stack can hold several popups of one name, so each is tried until one is on top. A popup
    // that is open but covered gives null, just as a closed one does, which lets a check on the
    // result prove both that it exists and that it is in front.
    for (BasePopup *popup : PageStack::instance()->findChildren<BasePopup *>(QLatin1String(name))) {
        if (PageStack::instance()->isTop(popup))
            return popup;
    }
    return nullptr;
}

// Null until the popup is open and on top, so QTRY_VERIFY can poll it while the faults are still
// being counted.
BasePopup *selectionPopup()
{
    return topPopup("AUK_40009");
}

// Finds one of the popup's options by object name; the cases use "selectedItem" and "allItem".
AUK_90003 *choice(const QWidget *popup, const char *name)
{
    return popup->findChild<AUK_90003 *>(QLatin1String(name));
}

// A list of one panel's loop-1 points, as the summaries' requests build it.
SC_PointsIndividual loopPoints(quint8 panel, const QList<quint8> &points)
{
    // The points are added in the order given. The lists are compared as sent bytes, so the
    // callers name the points as the screens do, newest fault first.
    SC_PointsIndividual list;
    list.setPanel(panel);
    for (quint8 point : points)
        list.addPoint(12, 1, 0, point);
    return list;
}

// Gives the recorded packets as hex, so that a failed compare shows the bytes that differ. Take
// this list before making the reference request: the first spy goes on recording, and read later
// it would hold the reference packets too.
QStringList lkSent(const QSignalSpy &spy)
{
    QStringList hex;
    for (const QByteArray &bytes : lkSpeakSent(spy))
        hex << QString::fromLatin1(bytes.toHex());
    return hex;
}

} // namespace

// Needed for the QList<SC_PointsIndividual> column of disableKeySendsFaultsByPanel_data(). The
// macro specialises a Qt template, so it must stand at global scope and before the first use of
// the type in a column or a fetch.
Q_DECLARE_METATYPE(SC_PointsIndividual)

// The events summaries: the frame, the common base, the general and panel
// summaries, the summaries by function and the screens of the summary keys.
class tst_EventsSummaries : public QObject
{
    Q_OBJECT

private:
    // Pushes the page and runs one pass of the event loop, so that work the screen left for a
    // later turn gets started; without the pass the warnings button would still be empty. Cases
    // that look at the moment before that work push the page themselves. The page is left on the
    // stack, which cleanup() destroys.
    template <typename Screen> Screen *open(Screen *screen)
    {
        PageStack::instance()->push(screen);
        QCoreApplication::processEvents();
        return screen;
    }
    // Access level 3 and user level 11 match the log-on made by init().
    AUK_30074 *openGeneral() { return open(new AUK_30074(3, 11, nullptr)); }
    // Opens the summary class of the functions for any function mask. The data tables name the
    // masks: 8 for sounders, 16 for protection, 128 and 256 for alarm and fault signalling, 512
    // for controls. The title text is the same for all, so cases that check titles go through
    // EventsSummaryScreens instead.
    EventsSummaryByFunction *openFunction(int mask)
    {
        return open(new AUK_30078(3, 11, mask, 12, QStringLiteral("_FUNCTION_INFO"), nullptr));
    }

    // Moved only by the cases, so a wait of 3000 passes without real time and can be checked one
    // unit before its end.
    FakeClock m_clock;
    // Advanced by hand so that a card view finishes its move before the card in the centre is
    // read.
    AnimationClock m_animations;
    FakeEthernetLink m_link;
    // Held by pointer so that it is made in initTestCase(), where a failure can be reported, and
    // dropped in cleanupTestCase() while the application is still running.
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    // Qt Test finds these four by name: the TestCase pair runs once around the whole run, the
    // other pair around every case and every row of its data. A slot ending in _data fills the
    // table for the slot of the same name without the ending.
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    // Frame.
    void titleBoxComesFirst();
    void spacingGoesBeforeTheStretch();
    void linkSitsBesideTheButton();
    void highlightChangesPalettes();
    void defaultReportRoles_data();
    void defaultReportRoles();

    // The six screens.
    void screens_data();
    void screens();
    void controlsSummaryOnTemplate1();
    void repeaterListsTheBusLog();

    // General summary.
    void countersFollowThePanel();
    void warningsCountAfterTheLogSettles();
    void warningsGiveWayToALiveFire();
    void activeConditionsPerList();
    void faultsWindowMoves();
    void acceptKeyNeedsAcceptance_data();
    void acceptKeyNeedsAcceptance();
    void disableKeyHiddenOnShutDownLoop();
    void disablementsRefreshedOncePerRefresh();
    void disablementsZonesPrintZoneRoles();
    void stopWalkTestNeedsACard();
    void walkTestSummaryPrintHasTwoSectionsPerPanel();
    void printsOnThePanelPrinter_data();
    void printsOnThePanelPrinter();
    void enableListsAreReplaced();

    // Disable requests.
    void disableAllFaultsGroupsByPanel();
    void soundersSummaryDisablesOnlySounders();
    void emptyDisableRequestShowsNothing();
    void selectionKeys_data();
    void selectionKeys();
    void disableKeySendsFaultsByPanel_data();
    void disableKeySendsFaultsByPanel();
    void enableKeyWaitsForTheRefreshedList();
    void enableOfAForcedPointWarnsFirst_data();
    void enableOfAForcedPointWarnsFirst();

    // Summaries by function.
    void functionLists_data();
    void functionLists();
    void forceOnTemplate1();
    void faultsOfTheFunctionOnly();
    void functionFaultsGiveWayToALiveFire();
    void generalFaultsGiveWayToALiveFire();
    void disableKeyWaitsForTheFaultsCount_data();
    void disableKeyWaitsForTheFaultsCount();

    // Page stack.
    void summaryKeysReplaceEachOther();
    void homeScreenOpensTheGeneralSummary_data();
    void homeScreenOpensTheGeneralSummary();

    void modelsPassTheTester();
    void screenshots();
};

// Sets up what all cases share. A failed check here ends the run before any case, since none can
// work without the artwork and the link.
void tst_EventsSummaries::initTestCase()
{
    m_artwork = std::make_unique<ArtworkDir>();
    QVERIFY(m_artwork->isValid());
    QVERIFY(LinkedScreens::bringLinkUp(m_link));
    installListScreenPages();
}

// Brings the shared singletons to one known state before each case and each data row: no faults,
// panel number 1, acceptance on, counters and walk tests cleared, GUI mode 0, template off and a
// user logged on. A case that wants something else sets it afterwards and before it opens its
// screen, as a screen reads much of this when it is built.
void tst_EventsSummaries::init()
{
    SummarySite::build();
    SummarySite::writeFaults({});
    TeskGlobalConfig *config = TeskGlobalConfig::instance();
    config->setPanelNumber(1);
    config->setAlarmAckEnabled(true);
    config->setConnectionNodeNumber(5);
    PanelCounters::instance()->clear();
    WalkTestHandler::instance()->reset();
    setGuiMode(0);
    setTemplate1(false);
    logOn(3, 11);
    PageStack *stack = PageStack::instance();
    // The stack is shown at a fixed size because the cases click on real widgets, check visibility
    // and save pictures. The page pushed last lies beneath whatever a case opens, so closing a
    // summary never leaves the stack empty.
    stack->resize(640, 480);
    stack->show();
    stack->push(new AUK_90001A);
}

// Runs after failed cases as well, so whatever must not reach the next case is undone here and not
// at a case's end.
void tst_EventsSummaries::cleanup()
{
    // summaryKeysReplaceEachOther() installs an environment that is a local variable. It no longer
    // exists at this point, so the pointer to it is taken out first.
    InputSignaller::setEnvironment(nullptr);
    logOn(1, 0);
    setGuiMode(0);
    rbusEventLog::instance()->clear();
    // Pages and popups closed with deleteLater() would wait for an event loop to free them.
    // Sending the DeferredDelete events by hand frees them now, so that none is left to react to
    // the next case's data.
    PageStack::destroyInstance();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The last case's cleanup() has already destroyed the pages, so nothing on screen still draws when
// the artwork goes.
void tst_EventsSummaries::cleanupTestCase()
{
    PageHeaderSource::uninstall();
    EL_EventLogDBbase::destroyInstance();
    m_artwork.reset();
}

// Frame.

void tst_EventsSummaries::titleBoxComesFirst()
{
    // A frame made with a title has the title box at the top of its column. AUK_30074 is such a
    // frame, and its box must have both its size and its text.
    AUK_30074 *screen = openGeneral();
    QCOMPARE(screen->buttonLayout()->itemAt(0)->widget(), screen->counterTitleBox());
    QCOMPARE(screen->counterTitleBox()->size(), QSize(186, 64));
    QCOMPARE(screen->counterTitleBox()->text(), QStringLiteral("_GENERAL_INFO"));

    // With the last argument false the column holds just the stretch. The title box can still be
    // asked for, but it sits in no layout and has no parent.
    AUK_10014 plain(3, 11, nullptr, false);
    QCOMPARE(plain.buttonLayout()->count(), 1);
    QVERIFY(plain.buttonLayout()->itemAt(0)->spacerItem());
    QVERIFY(!plain.counterTitleBox()->parent());
}

// Buttons and spacing are put in above the stretch, which must stay last to keep the column packed
// at the top. The title box, three buttons, one spacing and the stretch make the six items.
void tst_EventsSummaries::spacingGoesBeforeTheStretch()
{
    AUK_10014 frame(3, 11, nullptr, true);
    // The viewers are declared after the frame, so they are destroyed before it. The frame must
    // still be alive while they take their button and view out of it.
    FaultsViewer first(QStringLiteral("a"), nullptr, nullptr);
    FaultsViewer second(QStringLiteral("b"), nullptr, nullptr);
    FaultsViewer third(QStringLiteral("c"), nullptr, nullptr);
    for (StatusViewer *viewer : {&first, &second, &third})
        frame.addViewer(viewer);
    frame.addButtonSpacing(20);
    QVBoxLayout *column = frame.buttonLayout();
    QCOMPARE(column->count(), 6);
    QCOMPARE(column->itemAt(0)->widget(), frame.counterTitleBox());
    QCOMPARE(column->itemAt(1)->widget(), first.button());
    QCOMPARE(column->itemAt(2)->widget(), second.button());
    QCOMPARE(column->itemAt(3)->widget(), third.button());
    // The spacing is a widget of fixed height and not a spacer item, so it is measured through its
    // minimum and maximum height.
    QCOMPARE(column->itemAt(4)->widget()->minimumHeight(), 20);
    QCOMPARE(column->itemAt(4)->widget()->maximumHeight(), 20);
    QVERIFY(column->itemAt(5)->spacerItem());
    QCOMPARE(frame.stackedWidget()->count(), 3);
}

void tst_EventsSummaries::linkSitsBesideTheButton()
{
    AUK_10014 frame(3, 11, nullptr, false);
    FaultsViewer viewer(QStringLiteral("a"), nullptr, nullptr);
    frame.addViewer(&viewer);
    // The fixed height gives the expected offset: the link is 41 high, and (60 - 41) / 2 is 9 in
    // whole numbers, so it lies centred beside the button.
    viewer.button()->setFixedHeight(60);
    frame.show();
    // Places the button now. Left to itself the layout would do so on a later event, and the
    // button's position read below would be out of date.
    frame.buttonLayout()->activate();
    // A view taken out of the stack comes back when its button is pressed.
    frame.stackedWidget()->removeWidget(viewer.eventViewer());
    viewer.activate();
    const int buttonTop = viewer.button()->mapTo(&frame, QPoint(0, 0)).y();
    QCOMPARE(frame.link()->height(), 41);
    QCOMPARE(frame.link()->y(), buttonTop + 9);
    QVERIFY(frame.link()->isVisible());
    QCOMPARE(frame.stackedWidget()->currentWidget(), viewer.eventViewer());
    QCOMPARE(frame.shownViewer(), &viewer);
}

// Compares the text colour of the buttons' labels, as the highlight is a change of palette.
void tst_EventsSummaries::highlightChangesPalettes()
{
    AUK_10014 frame(3, 11, nullptr, false);
    FaultsViewer first(QStringLiteral("a"), nullptr, nullptr);
    FaultsViewer second(QStringLiteral("b"), nullptr, nullptr);
    frame.addViewer(&first);
    frame.addViewer(&second);
    const auto labelOf = [](StatusViewer &viewer) { return viewer.button()->findChildren<QLabel *>().first(); };
    const QPalette white = PaletteRepository::instance()->whiteTextPalette();
    const QPalette dark = PaletteRepository::instance()->darkTextPalette();
    // A marker colour that the highlight does not use. A label that is still magenta was not
    // touched; one that shows the white text colour was set back on purpose. Without the marker
    // the two could not be told apart.
    QPalette marker = white;
    marker.setColor(QPalette::WindowText, Qt::magenta);
    labelOf(first)->setPalette(marker);
    labelOf(second)->setPalette(marker);
    // The first activation touches the new button only.
    first.activate();
    QCOMPARE(labelOf(first)->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
    QCOMPARE(labelOf(second)->palette().color(QPalette::WindowText), QColor(Qt::magenta));
    // Later ones hand the highlight over.
    second.activate();
    QCOMPARE(labelOf(first)->palette().color(QPalette::WindowText), white.color(QPalette::WindowText));
    QCOMPARE(labelOf(second)->palette().color(QPalette::WindowText), dark.color(QPalette::WindowText));
}

// Each row gives the columns a saved report has for one kind of list. The restriction takes out
// just the last role of the events, 64, and a kind the frame does not know gives no columns.
void tst_EventsSummaries::defaultReportRoles_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<bool>("restricted");
    QTest::addColumn<QList<int>>("roles");
    QTest::newRow("events") << 0 << 3 << 11 << false << QList<int>{56, 58, 59, 60, 62, 63, 73, 64};
    QTest::newRow("events without information") << 0 << 3 << 11 << true << QList<int>{56, 58, 59, 60, 62, 63, 73};
    QTest::newRow("points") << 1 << 3 << 11 << false << QList<int>{58, 59, 60, 62};
    QTest::newRow("zones") << 2 << 3 << 11 << false << QList<int>{33, 58};
    QTest::newRow("other") << 7 << 3 << 11 << false << QList<int>{};
}

void tst_EventsSummaries::defaultReportRoles()
{
    QFETCH(int, kind);
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(bool, restricted);
    QFETCH(QList<int>, roles);
    // The mask is set before the frame is made. init() does not reset it, so it is cleared again
    // below for the cases that follow.
    TeskGlobalConfig::instance()->setRestrictionMask(restricted ? 256 : 0);
    AUK_10014 frame(accessLevel, userLevel, nullptr, false);
    QCOMPARE(frame.defaultReportRoles(kind), roles);
    TeskGlobalConfig::instance()->setRestrictionMask(0);

    // The point-value columns grow with the user's rights.
    QCOMPARE(AUK_10014(3, 10, nullptr, false).defaultReportRoles(3).size(), 10);
    QCOMPARE(AUK_10014(2, 14, nullptr, false).defaultReportRoles(3).size(), 10);
    QCOMPARE(AUK_10014(3, 11, nullptr, false).defaultReportRoles(3).size(), 29);
}

// The six screens.

void tst_EventsSummaries::screens_data()
{
    // Builds 72 rows: six screens, each with four access levels and three user levels. The counts
    // in the buttons are those of the site that SummarySite::build() makes, so a change to that
    // site must be followed here.
    QTest::addColumn<int>("summary");
    QTest::addColumn<int>("accessLevel");
    QTest::addColumn<int>("userLevel");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("titleBox");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("keys");
    const QStringList general{QStringLiteral("_WARNINGS_COUNTBTN 0"), QStringLiteral("_FAULTS_COUNTBTN 0"),
                              QStringLiteral("_DISABLE_COUNTBTN 0"), QStringLiteral("_WALK_TEST_COUNTBTN 0")};
    const QStringList sounders{QStringLiteral("_ALL_COUNTBTN 4"), QStringLiteral("_ACTIVE_COUNTBTN 0"),
                               QStringLiteral("_FAULTS_COUNTBTN 0"), QStringLiteral("_DISABLE_COUNTBTN 2")};
    const QStringList signalling{QStringLiteral("_ALL_COUNTBTN 2"), QStringLiteral("_ACTIVE_COUNTBTN 0"),
                                 QStringLiteral("_FAULTS_COUNTBTN 0"), QStringLiteral("_DISABLE_COUNTBTN 0")};
    const QStringList empty{QStringLiteral("_ALL_COUNTBTN 0"), QStringLiteral("_ACTIVE_COUNTBTN 0"),
                            QStringLiteral("_FAULTS_COUNTBTN 0"), QStringLiteral("_DISABLE_COUNTBTN 0")};
    // What one screen shows whatever the rights are; the expected keys are worked out per row
    // below.
    struct Row
    {
        Summary summary;
        const char *name;
        const char *title;
        const char *titleBox;
        QStringList buttons;
    };
    const QList<Row> rows{
        {Summary::GeneralSummary, "AUK_30074", "_EVENTS_SUMMARY_GENERAL_HDR", "_GENERAL_INFO", general},
        {Summary::PanelSummary, "AUK_30075", "_EVENTS_SUMMARY_PANEL_HDR", "_PANEL_INFO", general},
        {Summary::SoundersSummary, "AUK_30076", "_EVENTS_SUMMARY_SOUNDERS_HDR", "_SOUNDERS_INFO", sounders},
        {Summary::AlarmSignallingSummary, "AUK_30077", "_EVENTS_SUMMARY_SIGNALLING_HDR", "_ALARM_SIGNALLING_INFO",
         signalling},
        {Summary::FaultSignallingSummary, "AUK_30077_F", "_EVENTS_SUMMARY_SIGNALLING_HDR", "_FAULT_SIGNALLING_INFO",
         empty},
        {Summary::ProtectionSummary, "AUK_30078", "_EVENTS_SUMMARY_PROTECTION_HDR", "_PROTECTION_INFO", empty},
    };
    for (const Row &row : rows) {
        for (int access = 1; access <= 4; ++access) {
            // The user levels lie on both sides of 7, the level from which the disable key is
            // expected.
            for (int user : {0, 7, 14}) {
                // Operators below the log-on see no soft keys; from it the
                // right key saves, and a user who may disable sees the
                // disable key of a list with points.
                const bool points = row.buttons.first().endsWith(QLatin1String(" 2"))
                                    || row.buttons.first().endsWith(QLatin1String(" 4"));
                // Only a list that opens with points has something to disable. The sounders open
                // on "_ALL_COUNTBTN 4", so user 7 at access level 3 sees "_DISABLE_SK|-|_SAVE_SK"
                // and user 0 sees "-|-|_SAVE_SK". The general summary opens on its warnings, of
                // which there are none, so its left key stays hidden for every user.
                const QString left = points && user >= 7 ? QStringLiteral("_DISABLE_SK") : QStringLiteral("-");
                const QString keys = access < 3 ? QStringLiteral("bar hidden") : left + QStringLiteral("|-|_SAVE_SK");
                QTest::addRow("%s access %d user %d", row.name, access, user)
                    << int(row.summary) << access << user << row.name << row.title << row.titleBox << row.buttons
                    << keys;
            }
        }
    }
}

void tst_EventsSummaries::screens()
{
    QFETCH(int, summary);
    QFETCH(int, accessLevel);
    QFETCH(int, userLevel);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, titleBox);
    QFETCH(QStringList, buttons);
    QFETCH(QString, keys);
    // The rights go in twice, to Security here and to the screen's constructor below, and both
    // must agree as they do after a real log-on.
    logOn(accessLevel, userLevel);
    // The cast relies on every summary the factory makes being derived from AUK_10014.
    auto *screen = static_cast<AUK_10014 *>(EventsSummaryScreens::create(Summary(summary), accessLevel, userLevel));
    open(screen);
    QCOMPARE(screen->objectName(), name);
    // The class name is checked as well as the object name: a screen class without its own
    // Q_OBJECT would report the name of its base class.
    QCOMPARE(QLatin1String(screen->metaObject()->className()), name);
    QVERIFY(screen->isSummaryPage());
    QCOMPARE(screen->title(), title);
    QCOMPARE(screen->counterTitleBox()->text(), titleBox);
    QCOMPARE(counterButtons(screen), buttons);
    QVERIFY(!screen->iconBlueFlavour().isNull());
    QVERIFY(!screen->iconYellowFlavour().isNull());
    QVERIFY(!screen->iconRedFlavour().isNull());
    QCOMPARE(keyTexts(screen), keys);
    QVERIFY(PageStack::instance()->isTopPage(name));
}

// The controls have no screen class of their own. The factory makes an AUK_30078, as for
// protection, and function mask 512 and the texts make the difference.
void tst_EventsSummaries::controlsSummaryOnTemplate1()
{
    setTemplate1(true);
    auto *screen =
        static_cast<EventsSummaryByFunction *>(open(EventsSummaryScreens::create(Summary::ControlsSummary, 3, 11)));
    QCOMPARE(screen->objectName(), QStringLiteral("AUK_30078"));
    QCOMPARE(screen->title(), QStringLiteral("_EVENTS_SUMMARY_CONTROLS_HDR"));
    QCOMPARE(screen->counterTitleBox()->text(), QStringLiteral("_CONTROLS_INFO"));
    QCOMPARE(screen->functionMask(), 512);
    QCOMPARE(counterButtons(screen),
             (QStringList{QStringLiteral("_ALL_COUNTBTN 4"), QStringLiteral("_ACTIVE_COUNTBTN 4"),
                          QStringLiteral("_FAULTS_COUNTBTN 0"), QStringLiteral("_DISABLE_COUNTBTN 0")}));
}

// In GUI mode 2 the summary takes its warnings and faults from the bus log instead of the event
// log. It shows three counter buttons and offers no left key on its faults or disablements.
void tst_EventsSummaries::repeaterListsTheBusLog()
{
    setGuiMode(2);
    RbusEvent fault;
    fault.kind = 4;
    fault.active = 1;
    fault.texts[1] = QStringLiteral("Boiler room");
    // The event list is set directly, before the screen is built. The fault is of kind 4 and lands
    // in the faults model; a warning is of kind 1.
    rbusEventLog::instance()->events = {fault};
    AUK_30074 *screen = openGeneral();
    QCOMPARE(counterButtons(screen).size(), 3);
    QCOMPARE(screen->busFaults().rowCount(), 1);
    click(screen->faultsViewer());
    QCOMPARE(keys(screen)->leftButtonVisible(), false);
    QCOMPARE(cardViewOf(screen->faultsViewer())->itemCount(), 1);

    RbusEvent warning = fault;
    warning.kind = 1;
    // The second warning is a plain copy and still counts: two rows, not one. Writing to the list
    // tells nobody, so the screen learns of it from the signal emitted below.
    rbusEventLog::instance()->events << warning << warning;
    PanelCounters::instance()->setFaults(1, 254);
    emit rbusEventLog::instance()->rbusLogUpdated();
    QCOMPARE(screen->busWarnings().rowCount(), 2);
    QCOMPARE(counterButtons(screen).first(), QStringLiteral("_WARNINGS_COUNTBTN 2"));
    QCOMPARE(counterButtons(screen).at(1), QStringLiteral("_FAULTS_COUNTBTN 1"));
    click(screen->disablementsViewer());
    QCOMPARE(keys(screen)->leftButtonVisible(), false);
}

// General summary.

void tst_EventsSummaries::countersFollowThePanel()
{
    AUK_30074 *screen = openGeneral();
    PanelCounters::instance()->setFaults(7, 254);
    PanelCounters::instance()->setDisablements(3, 254);
    // Comes after the 7 and must not replace it. Only the counts given with 254 reach the buttons;
    // the one given with 1 is ignored here.
    PanelCounters::instance()->setFaults(99, 1);
    QCOMPARE(counterButtons(screen).at(1), QStringLiteral("_FAULTS_COUNTBTN 7"));
    QCOMPARE(counterButtons(screen).at(2), QStringLiteral("_DISABLE_COUNTBTN 3"));
    WalkTestHandler::instance()->updateSummary(1, 255, 2, 1, {}, QBitArray(), 0);
    QCOMPARE(counterButtons(screen).at(3), QStringLiteral("_WALK_TEST_COUNTBTN 1"));
}

// Signals from the log do not count at once. Two in a row lead to a single count when the clock
// has moved by 3000: at 2999 the button still shows 0, one step later it shows 1.
void tst_EventsSummaries::warningsCountAfterTheLogSettles()
{
    AUK_30074 *screen = openGeneral();
    EventLog::EventData warning;
    warning.seqNo = 1;
    warning.eventCat = 1;
    warning.node = 1;
    warning.acceptStatus = 3;
    QVERIFY(EL_EventLogDBbase::instance()->insertData(&warning, true));
    emit EL_EventLogDBbase::instance()->updatedWarnings();
    emit EL_EventLogDBbase::instance()->updatedWarnings();
    m_clock.advance(2999);
    QCOMPARE(counterButtons(screen).first(), QStringLiteral("_WARNINGS_COUNTBTN 0"));
    m_clock.advance(1);
    QCOMPARE(counterButtons(screen).first(), QStringLiteral("_WARNINGS_COUNTBTN 1"));
    QCOMPARE(cardViewOf(screen->warningsViewer())->itemCount(), 1);
}

// The log holds every fire that stands: the summary counts and finds its
// warnings in the turns after the one that built it, so a live fire that
// comes meanwhile reaches the fire screen first; once found, the count and
// the list are the log's, newest first.
void tst_EventsSummaries::warningsGiveWayToALiveFire()
{
    EL_EventLogDBbase *log = EL_EventLogDBbase::instance();
    // Warnings and pre-alarms among fires and accepted ones, over more than
    // one turn.
    const int events = 2 * SlicedLogCount::RowsPerTurn + 7;
    int warnings = 0;
    int preAlarms = 0;
    int newestWarning = 0;
    int newestPreAlarm = 0;
    for (int seqNo = 1; seqNo <= events; ++seqNo) {
        EventLog::EventData event;
        event.seqNo = EventLog::SeqNum_t(seqNo);
        event.node = 1;
        event.channelAddr = quint8(seqNo);
        event.eventCode = 100;
        // The sequence number decides the kind: multiples of three are fires, the other even
        // numbers pre-alarms of category 6, the rest category 1. Every fifth event counts as
        // accepted. Of the first ten, 1, 2, 4, 7 and 8 count as warnings, and 2, 4 and 8 of these
        // are pre-alarms.
        event.eventCat = seqNo % 3 == 0 ? EventLog::CategoryFire : seqNo % 2 == 0 ? 6 : 1;
        event.acceptStatus = seqNo % 5 == 0 ? 1 : 3;
        QVERIFY(log->insertData(&event, false));
        // Tallies what the screen must find, by category and accept status. The numbers rise, so
        // the last one noted is the newest and belongs in the first row.
        if (event.eventCat != EventLog::CategoryFire && event.acceptStatus == 3) {
            ++warnings;
            newestWarning = seqNo;
            if (event.eventCat == 6) {
                ++preAlarms;
                newestPreAlarm = seqNo;
            }
        }
    }
    PageStack *stack = PageStack::instance();
    // Pushed without open(), which would run the event loop and start the count before the fire
    // screen is there.
    auto *general = new AUK_30074(3, 11, nullptr);
    stack->push(general);
    auto *alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
    stack->push(alarm);
    // The fire screen's first drawing ends its pass of the event loop; the
    // summary's warnings wait behind it.
    QCoreApplication::sendPostedEvents(alarm, QEvent::MetaCall);
    // The label with a trailing blank means the button has no value yet. It must not show 0, which
    // would read as a finished count.
    QCOMPARE(counterButtons(general).first(), QStringLiteral("_WARNINGS_COUNTBTN "));
    QCOMPARE(general->warningsModel()->rowCount(), 0);

    // Takes the next free sequence number, so the fire is the newest event in the log. The count
    // must not have moved on by the time the zone is shown.
    QVERIFY(logLiveFire(*log, EventLog::SeqNum_t(events + 1)));
    QVERIFY(zoneInFireShown(*alarm));
    QCOMPARE(counterButtons(general).first(), QStringLiteral("_WARNINGS_COUNTBTN "));
    QCOMPARE(general->warningsModel()->rowCount(), 0);

    // A turn at a time.
    QTRY_COMPARE(counterButtons(general).first(), QStringLiteral("_WARNINGS_COUNTBTN %1").arg(warnings));
    QTRY_COMPARE(general->warningsModel()->rowCount(), warnings);
    // Counts the same warnings in one query, to prove that the count made in ranges neither misses
    // a row nor takes one twice where two ranges meet.
    WarningsModel whole(TC::cAllPanels, nullptr);
    QCOMPARE(whole.queryCount(), unsigned(warnings));
    QCOMPARE(general->warningsModel()->index(0, 0).data(EventLogQueryModel::SeqNoRole).toInt(), newestWarning);
    QCOMPARE(cardViewOf(general->warningsViewer())->itemCount(), warnings);

    // The pre-alarms' filter is found the same way.
    stack->remove(alarm);
    chooseRadio(general->warningsViewer(), "preAlarmRadio");
    // Straight after the touch the list still holds all warnings, which shows that the filter was
    // not run within the click. The shorter list appears in later turns.
    QCOMPARE(general->warningsModel()->rowCount(), warnings);
    QTRY_COMPARE(general->warningsModel()->rowCount(), preAlarms);
    QCOMPARE(general->warningsModel()->index(0, 0).data(EventLogQueryModel::SeqNoRole).toInt(), newestPreAlarm);
    QVERIFY(log->clearTable(QStringLiteral("EventLog")));
}

// The answer is about the list in view, not the whole panel. Two faults do not count while the
// warnings are shown, they do once the faults list is chosen, and they stop counting when another
// list takes its place.
void tst_EventsSummaries::activeConditionsPerList()
{
    AUK_30074 *screen = openGeneral();
    PanelCounters::instance()->setFaults(2, 254);
    QVERIFY(!screen->hasActiveConditions());
    click(screen->faultsViewer());
    QVERIFY(screen->hasActiveConditions());
    click(screen->disablementsViewer());
    QVERIFY(!screen->hasActiveConditions());
    PanelCounters::instance()->setDisablements(1, 254);
    QVERIFY(screen->hasActiveConditions());
    click(screen->testsViewer());
    QVERIFY(!screen->hasActiveConditions());
    WalkTestHandler::instance()->updateSummary(1, 255, 2, 1, {}, QBitArray(), 0);
    QVERIFY(screen->hasActiveConditions());
    click(screen->warningsViewer());
    QVERIFY(!screen->hasActiveConditions());
}

// The faults list holds a window on the log and not all its rows. With fifty faults, newest first,
// the row at offset n is fault 50 - n.
void tst_EventsSummaries::faultsWindowMoves()
{
    SummarySite::writeFaults(SummarySite::manyFaults(50));
    AUK_30074 *screen = openGeneral();
    QTest::mouseClick(screen->faultsViewer().button(), Qt::LeftButton);
    // This call counts cards from 1, so 11 gives offset 10 and the 1 further down gives offset 0.
    screen->updateFaultsWithOffset(11);
    QCOMPARE(screen->faultsOffset(), 10);
    AUK_90022 *view = cardViewOf(screen->faultsViewer());
    // The window starts at row 10, the first argument, and row 11 becomes the current card. The
    // first row of the model is therefore fault 40, the selected row within the window is 11 - 10
    // = 1, and the offset reported is 11.
    screen->updateFaultPointCard(10, 11);
    QCOMPARE(screen->faultsOffset(), 11);
    // Newest first: row 10 of the list is the fault numbered 40.
    QCOMPARE(screen->faultsModel().index(0, 0).data(EventLogQueryModel::SeqNoRole).toInt(), 40);
    QCOMPARE(view->listView()->selectionModel()->selectedIndexes().value(0).row(), 1);
    QCOMPARE(view->currentIndex(), 11);
    // The total is counted in later turns, so it is waited for, while the rows of the window are
    // there at once.
    QTRY_COMPARE(view->totalCount(), 50);
    // With both arguments the same the window stays where it was, even though 7 lies outside it.
    screen->updateFaultPointCard(7, 7);
    QCOMPARE(screen->faultsOffset(), 11);
    screen->updateFaultsWithOffset(1);
    QCOMPARE(screen->faultsOffset(), 0);
    QCOMPARE(screen->faultsModel().index(0, 0).data(EventLogQueryModel::SeqNoRole).toInt(), 50);
    QCOMPARE(view->currentIndex(), 0);
}

// Turning acceptance off takes away the middle key and leaves its neighbours as they were.
void tst_EventsSummaries::acceptKeyNeedsAcceptance_data()
{
    QTest::addColumn<bool>("acceptance");
    QTest::addColumn<QString>("keys");
    QTest::newRow("acceptance on") << true << "_DISABLE_SK|_ACCEPT_EVENT_SK|_SAVE_SK";
    QTest::newRow("acceptance off") << false << "_DISABLE_SK|-|_SAVE_SK";
}

void tst_EventsSummaries::acceptKeyNeedsAcceptance()
{
    QFETCH(bool, acceptance);
    QFETCH(QString, keys);
    // Set before the screen is opened, so that it is in force when the keys of the faults list are
    // worked out.
    TeskGlobalConfig::instance()->setAlarmAckEnabled(acceptance);
    SummarySite::writeFaults({{1, SummarySite::Detector}});
    AUK_30074 *screen = openGeneral();
    click(screen->faultsViewer());
    QCOMPARE(keyTexts(screen), keys);
    // A press accepts the fault in the middle.
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    if (acceptance) {
        // The expected text fetched above is also called keys and hides the function, so the call
        // needs the scope operator.
        pressMiddleKey(::keys(screen));
        QCOMPARE(lkSpeakSent(sent).size(), 1);
        QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40007")));
        QCOMPARE(topPopup()->title(), QStringLiteral("_LOG_EVENT_ACCEPT_POPUPTITLE"));
    }
}

// A fault on a loop that is shut down offers no disable key, though the fault itself is still
// listed.
void tst_EventsSummaries::disableKeyHiddenOnShutDownLoop()
{
    SummarySite::writeFaults({{1, SummarySite::Detector}});
    AUK_30074 *screen = openGeneral();
    click(screen->faultsViewer());
    QCOMPARE(keys(screen)->leftButtonVisible(), true);
    // The key is the panel's own, for panel 1, where the fault lies. The visibility is then worked
    // out again by a direct call, so the check does not depend on a notification.
    ScriptedSite::setValue(27, BucketKeys::panelKey(1, BucketKeys::loopShtDwn), QStringLiteral("01"));
    screen->setLeftButtonVisibility();
    QCOMPARE(keys(screen)->leftButtonVisible(), false);
}

// Showing the list refreshes it once. Two map updates that follow at the same moment share one
// refresh after 3000, so the count goes from 1 to 2 and not to 3; without this a burst of updates
// would reload the list again and again.
void tst_EventsSummaries::disablementsRefreshedOncePerRefresh()
{
    AUK_30074 *screen = openGeneral();
    QSignalSpy refreshed(screen, &EventsSummaryGeneralPanel::disablementsRefreshed);
    click(screen->disablementsViewer());
    QCOMPARE(refreshed.count(), 1);
    QCOMPARE(screen->disablementsModel()->rowCount(), 2);
    QVERIFY(screen->enableNeedsWork());
    PointDataMapsConfiguration::instance()->notifyMapUpdated(15);
    PointDataMapsConfiguration::instance()->notifyMapUpdated(14);
    QCOMPARE(refreshed.count(), 1);
    m_clock.advance(3000);
    QCOMPARE(refreshed.count(), 2);
}

// The columns printed follow the radio. With zones chosen they are the same two roles, 33 and 58,
// that defaultReportRoles() gives for the zones kind.
void tst_EventsSummaries::disablementsZonesPrintZoneRoles()
{
    AUK_30074 *screen = openGeneral();
    click(screen->disablementsViewer());
    chooseRadio(screen->disablementsViewer(), "zonesRadio");
    QCOMPARE(screen->disablementsViewer().value(), 2);
    screen->print();
    QCOMPARE(screen->printableModel()->roles(), (QList<int>{33, 58}));
}

void tst_EventsSummaries::stopWalkTestNeedsACard()
{
    AUK_30074 *screen = openGeneral();
    click(screen->testsViewer());
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // No walk test is running, so there is no card to take a panel from and nothing may be sent.
    screen->stopWalkTest();
    QVERIFY(lkSpeakSent(sent).isEmpty());

    // The card is now that of panel 3, and the stop request must name this panel and not the local
    // one.
    WalkTestHandler::instance()->updateSummary(3, 255, 1, 1, {}, QBitArray(), 0);
    QCOMPARE(screen->testSummaryModel()->rowCount(), 1);
    screen->stopWalkTest();
    const QStringList actual = lkSent(sent);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->sendStopWalktest(0, 3);
    QCOMPARE(actual, lkSent(expected));
}

// With a panel printer chosen and the panel's print options set, a list's
// print key asks the controller to print it; the walk-test list names the
// panel of the walk test in view, and without one asks nothing.
void tst_EventsSummaries::printsOnThePanelPrinter_data()
{
    // The request column says in words which call the case repeats to get the expected packets.
    // The empty one repeats none, so for that row nothing at all may be sent.
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("walkTest");
    QTest::addColumn<QString>("request");
    QTest::newRow("faults") << "faults" << false << "active faults";
    QTest::newRow("disabled points") << "disabled" << false << "disabled points";
    QTest::newRow("walk test of panel 3") << "tests" << true << "untested points of 3";
    QTest::newRow("no walk test") << "tests" << false << "";
}

void tst_EventsSummaries::printsOnThePanelPrinter()
{
    QFETCH(QString, list);
    QFETCH(bool, walkTest);
    QFETCH(QString, request);
    ReportSetup reports(PanelConfiguration::Pdf);
    PanelConfiguration *panels = PanelConfiguration::instance();
    panels->setPrinterSelection(1, 1);
    // Printing on the panel printer needs both a chosen printer and these option bits; init() sets
    // neither. They are in place before the print key is used.
    QBitArray options(8);
    for (int bit : {1, 3, 7})
        options.setBit(bit);
    panels->setPanelOptions(options);
    if (walkTest)
        WalkTestHandler::instance()->updateSummary(3, 255, 1, 1, {}, QBitArray(), 0);
    AUK_30074 *screen = openGeneral();
    if (list == QLatin1String("faults"))
        click(screen->faultsViewer());
    else if (list == QLatin1String("disabled"))
        click(screen->disablementsViewer());
    else
        click(screen->testsViewer());
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    screen->print();
    // Read before the reference request goes out through the same SyncClient, which the first spy
    // still listens to.
    const QStringList actual = lkSent(sent);

    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient *client = SyncClient::instance();
    if (request == QLatin1String("active faults"))
        client->sendPrintReportActiveFaults(model::instance()->localPanel(), 1);
    else if (request == QLatin1String("disabled points"))
        client->sendPrintReportPointDisabled(255, 3);
    else if (request == QLatin1String("untested points of 3"))
        client->sendPrintReportPointsUntestedFailed(3);
    // Put back before the compares, because a failed compare returns at once and would leave the
    // options set for the cases that follow.
    panels->setPanelOptions(QBitArray());
    QCOMPARE(actual, lkSent(expected));
    // The controller prints the list, so no report file may be written as well.
    QVERIFY(ReportSetup::files().isEmpty());
}

// A saved walk-test summary: the summary first, then for every panel in
// walk test, in the summary's row order, its successful points and its
// unfinished or failed points.
void tst_EventsSummaries::walkTestSummaryPrintHasTwoSectionsPerPanel()
{
    ReportSetup reports(PanelConfiguration::Csv);
    // Panel 3 reports before panel 1 on purpose. The expected order is read from the summary's own
    // rows below and is not assumed to be that of arrival or of the numbers.
    WalkTestHandler::instance()->updateSummary(3, 255, 2, 1, {}, QBitArray(), 0);
    WalkTestHandler::instance()->updateSummary(1, 255, 2, 1, {}, QBitArray(), 0);
    AUK_30074 *screen = openGeneral();
    click(screen->testsViewer());
    QVERIFY(screen->summaryMode());
    const WalkTestSummaryModel *summary = screen->testSummaryModel();
    QCOMPARE(summary->rowCount(), 2);
    // One title for the summary and two for each of the two panels make five. The models made in
    // the loop serve only to give the title of their kind of result.
    QStringList titles{QStringLiteral("_WALKTEST_SUMMARY_80_CHAR")};
    for (int row = 0; row < summary->rowCount(); ++row) {
        const QString panel = summary->index(row, 0).data(WalkTestSummaryModel::PanelRole).toString();
        for (int kind : {WalkTestPointsModel::SuccessfulPoints, WalkTestPointsModel::UnfinishedOrFailedPoints})
            titles << panel + QLatin1Char(' ') + WalkTestPointsModel(kind, nullptr).resultTitle();
    }
    // Every title must differ from the others. If two were equal, finding them in the file would
    // not prove that each section is there in its place.
    QCOMPARE(titles.removeDuplicates(), 0);
    screen->print();
    // The report is written in steps on the engine's clock.
    for (int step = 0; step < 200; ++step) {
        m_clock.advance(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    const QStringList files = ReportSetup::files();
    QCOMPARE(files.size(), 1);
    QVERIFY2(files.first().startsWith(QLatin1String("WT")), qPrintable(files.first()));
    const QStringList lines = ReportSetup::text(files.first()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    QStringList sections;
    for (const QString &line : lines) {
        // Takes off the quotes around the line's only field. Lines with several fields keep quotes
        // and commas inside and so never equal a title.
        const QString field = line.mid(1, line.size() - 2);
        if (titles.contains(field))
            sections << field;
    }
    // Compares order and number together, so a section that is missing, doubled or out of place
    // fails.
    QCOMPARE(sections, titles);
}

void tst_EventsSummaries::enableListsAreReplaced()
{
    AUK_30074 *screen = openGeneral();
    click(screen->disablementsViewer());
    const QAbstractItemModel *list = screen->disablementsModel();
    QCOMPARE(list->rowCount(), 2);
    // Confirming the same point twice leaves one list with one point, since the second
    // confirmation replaces the first. The other row belongs to another panel and gets a list of
    // its own, as the lists are kept by panel.
    screen->setEnableIndex(list->index(0, 0));
    screen->confirm40064();
    screen->setEnableIndex(list->index(0, 0));
    screen->confirm40064();
    QCOMPARE(screen->enableLists().size(), 1);
    QCOMPARE(screen->enableLists().value(1).count(), 1);
    screen->setEnableIndex(list->index(1, 0));
    screen->confirm40064();
    QCOMPARE(screen->enableLists().size(), 2);
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));
    // Cancelling closes the progress popup too and brings back the summary.
    screen->cancel40064();
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_30074")));
}

// Disable requests.

void tst_EventsSummaries::disableAllFaultsGroupsByPanel()
{
    using SummarySite::Detector;
    using SummarySite::Sounder;
    // The faults are written oldest first and listed newest first. Panel 3 therefore asks for its
    // sounder before its detector, while the panels themselves go in rising order, 1 before 3,
    // although the newest fault is on panel 3.
    SummarySite::writeFaults({{3, Detector}, {1, Detector}, {3, Sounder}});
    AUK_30074 *screen = openGeneral();
    click(screen->faultsViewer());
    const QModelIndex card = EventsSummaryCommon::centreCard(&screen->faultsViewer());
    QVERIFY(card.isValid());
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // The last argument false asks for every fault behind the list; true would take the given card
    // alone.
    screen->buildAndSendIndividualDisablePoints(card, TC::eAllFaults, false);
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));

    SC_PointsIndividual panel1;
    panel1.setPanel(1);
    panel1.addPoint(12, 1, 0, Detector);
    SC_PointsIndividual panel3;
    panel3.setPanel(3);
    panel3.addPoint(12, 1, 0, Sounder);
    panel3.addPoint(12, 1, 0, Detector);
    const QStringList actual = lkSent(sent);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    // Never pushed on the stack. It serves only to send the expected lists through the same code
    // as the popup the screen opened.
    AUK_40062 reference(DISABLEMENT_DISABLE, false, nullptr, nullptr);
    reference.sendPoints(3, panel1);
    reference.sendPoints(3, panel3);
    QCOMPARE(actual, lkSent(expected));
}

void tst_EventsSummaries::soundersSummaryDisablesOnlySounders()
{
    using SummarySite::Detector;
    using SummarySite::Sounder;
    // Three faults, one of them on a sounder. The button counts 1, and the request for all faults
    // names this one point, so panel 3 gets no request at all.
    SummarySite::writeFaults({{1, Detector}, {1, Sounder}, {3, Detector}});
    EventsSummaryByFunction *screen = openFunction(8);
    click(screen->faultsViewer());
    QCOMPARE(counterButtons(screen).at(2), QStringLiteral("_FAULTS_COUNTBTN 1"));
    const QModelIndex card = EventsSummaryCommon::centreCard(&screen->faultsViewer());
    QVERIFY(card.isValid());
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    screen->buildAndSendIndividualDisablePoints(card, TC::eAllFaults, false);

    SC_PointsIndividual sounders;
    sounders.setPanel(1);
    sounders.addPoint(12, 1, 0, Sounder);
    const QStringList actual = lkSent(sent);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    AUK_40062 reference(DISABLEMENT_DISABLE, false, nullptr, nullptr);
    reference.sendPoints(3, sounders);
    QCOMPARE(actual, lkSent(expected));
}

void tst_EventsSummaries::emptyDisableRequestShowsNothing()
{
    AUK_30074 *screen = openGeneral();
    click(screen->disablementsViewer());
    // An item of a plain model answers none of the roles that carry panel and point, so no point
    // can be made from it. The invalid index after it tests the same for a card that has gone.
    QStandardItemModel rows;
    rows.appendRow(new QStandardItem(QStringLiteral("no panel")));
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    screen->buildAndSendIndividualDisablePoints(rows.index(0, 0), TC::eAllFaults, true);
    screen->buildAndSendIndividualDisablePoints(QPersistentModelIndex(), TC::eAllFaults, true);
    // No faults at all behind the list.
    screen->buildAndSendIndividualDisablePoints(rows.index(0, 0), TC::eAllFaults, false);
    QVERIFY(lkSpeakSent(sent).isEmpty());
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_30074")));

    // One card: its own point.
    const QModelIndex card = screen->disablementsModel()->index(0, 0);
    // With a real card the same call does send, which shows that the silence above came from the
    // empty requests and not from the screen.
    screen->buildAndSendIndividualDisablePoints(card, TC::eAllFaults, true);
    QCOMPARE(lkSpeakSent(sent).size(), 1);
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));
}

// The keys of the lists open the selection popup of the list's kind.
void tst_EventsSummaries::selectionKeys_data()
{
    // Mask 0 stands for the general summary and any other for a summary by function. The number in
    // brackets is the length of the whole list: three faults in general, one of them on a sounder,
    // two disabled zones, two disabled sounders and four active controls.
    QTest::addColumn<int>("mask");
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("selectedText");
    QTest::addColumn<QString>("allText");
    QTest::addColumn<QString>("popupKey");
    const QString point = QStringLiteral("_SELECTED_POINT_303_32_BODYTEXTSTYLE");
    const QString disable = QStringLiteral("_DISABLE_POPUPSK");
    const QString enable = QStringLiteral("_ENABLE_POPUPSK");
    QTest::newRow("general, faults") << 0 << "faults"
                                     << "_DISABLE_SK"
                                     << "_GENERAL_FAULTS_POPUPTITLE" << point << "_ALL_303_32_BODYTEXTSTYLE (3)"
                                     << disable;
    QTest::newRow("general, disabled zones") << 0 << "zones"
                                             << "_ENABLE_SK"
                                             << "_GENERAL_DISABLES_POPUPTITLE"
                                             << "_SELECTED_ZONE_303_32_BODYTEXTSTYLE"
                                             << "_ALL_303_32_BODYTEXTSTYLE (2)" << enable;
    QTest::newRow("sounders, faults") << 8 << "faults"
                                      << "_DISABLE_SK"
                                      << "_SOUNDERS_FAULTS_POPUPTITLE" << point << "_ALL_303_32_BODYTEXTSTYLE (1)"
                                      << disable;
    QTest::newRow("sounders, isolated") << 8 << "isolated"
                                        << "_ENABLE_SK"
                                        << "_SOUNDERS_DISABLES_POPUPTITLE" << point << "_ALL_303_32_BODYTEXTSTYLE (2)"
                                        << enable;
    QTest::newRow("controls, active") << 512 << "active"
                                      << "_DISABLE_SK"
                                      << "_CONTROLS_ACTIVE_POPUPTITLE" << point << "_ALL_303_32_BODYTEXTSTYLE (4)"
                                      << disable;
}

void tst_EventsSummaries::selectionKeys()
{
    QFETCH(int, mask);
    QFETCH(QString, list);
    QFETCH(QString, key);
    QFETCH(QString, title);
    QFETCH(QString, selectedText);
    QFETCH(QString, allText);
    QFETCH(QString, popupKey);
    using SummarySite::Detector;
    using SummarySite::Sounder;
    SummarySite::writeFaults({{3, Detector}, {1, Detector}, {3, Sounder}});
    // Zones 2 and 5 of panel 1 disabled.
    ScriptedSite::setValue(20, QStringLiteral("1"), QStringLiteral("001001"));
    AUK_10014 *screen = nullptr;
    if (mask == 0) {
        AUK_30074 *general = openGeneral();
        screen = general;
        if (list == QLatin1String("faults")) {
            click(general->faultsViewer());
        } else {
            click(general->disablementsViewer());
            chooseRadio(general->disablementsViewer(), "zonesRadio");
        }
    } else {
        EventsSummaryByFunction *summary = openFunction(mask);
        screen = summary;
        click(list == QLatin1String("faults")     ? summary->faultsViewer()
              : list == QLatin1String("isolated") ? summary->isolatedViewer()
                                                  : summary->activeListViewer());
    }
    // Only the left key is compared; the other two vary with the list and are checked elsewhere.
    QCOMPARE(keyTexts(screen).section(QLatin1Char('|'), 0, 0), key);
    pressLeftKey(keys(screen));
    // A faults list's popup waits for the faults' count.
    QTRY_VERIFY(selectionPopup());
    BasePopup *popup = selectionPopup();
    QCOMPARE(popup->title(), title);
    QCOMPARE(choice(popup, "selectedItem")->text(), selectedText);
    QCOMPARE(choice(popup, "allItem")->text(), allText);
    QCOMPARE(popup->leftButtonText(), popupKey);
    // The right key cancels: the popup goes, the summary is in front again and nothing has been
    // sent.
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    pressRightKey(popup);
    QVERIFY(PageStack::instance()->isTop(screen));
    QVERIFY(lkSpeakSent(sent).isEmpty());
}

// The faults lists hand the choice back: the selected fault's point, or
// every fault behind the list, one list per panel in panel order.
void tst_EventsSummaries::disableKeySendsFaultsByPanel_data()
{
    // An empty column of lists means the one point of the card in the centre. It is known only
    // once the list is open, so the case fills it in itself.
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("all");
    QTest::addColumn<QList<SC_PointsIndividual>>("lists");
    using SummarySite::Detector;
    using SummarySite::Sounder;
    QTest::newRow("general, all faults") << 0 << true
                                         << QList<SC_PointsIndividual>{loopPoints(1, {Detector}),
                                                                       loopPoints(3, {Sounder, Detector})};
    // The faults behind the list are the same as in the row above; only the option chosen in the
    // popup differs.
    QTest::newRow("general, the selected fault") << 0 << false << QList<SC_PointsIndividual>{};
    QTest::newRow("sounders, all faults") << 8 << true << QList<SC_PointsIndividual>{loopPoints(3, {Sounder})};
    QTest::newRow("sounders, the selected fault") << 8 << false << QList<SC_PointsIndividual>{};
}

void tst_EventsSummaries::disableKeySendsFaultsByPanel()
{
    QFETCH(int, mask);
    QFETCH(bool, all);
    QFETCH(QList<SC_PointsIndividual>, lists);
    using SummarySite::Detector;
    using SummarySite::Sounder;
    SummarySite::writeFaults({{3, Detector}, {1, Detector}, {3, Sounder}});
    AUK_10014 *screen = nullptr;
    StatusViewer *faults = nullptr;
    if (mask == 0) {
        AUK_30074 *general = openGeneral();
        screen = general;
        faults = &general->faultsViewer();
    } else {
        EventsSummaryByFunction *summary = openFunction(mask);
        screen = summary;
        faults = &summary->faultsViewer();
    }
    click(*faults);
    const QModelIndex card = EventsSummaryCommon::centreCard(faults);
    QVERIFY(card.isValid());
    // Builds the expected request from the card that is in view before the key is pressed, as that
    // is the fault the popup's first option acts on.
    if (lists.isEmpty())
        lists << loopPoints(quint8(card.data(EventLogQueryModel::PanelNumberRole).toUInt()),
                            {quint8(card.data(EventLogQueryModel::PointNumberRole).toUInt())});
    pressLeftKey(keys(screen));
    QTRY_VERIFY(selectionPopup());
    BasePopup *popup = selectionPopup();
    // Nothing is clicked for the selected fault, as the popup opens with that option chosen.
    if (all)
        QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    pressLeftKey(popup);
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));
    // The selection popup must have left the stack and not just lie beneath the progress popup,
    // where it would come up again when that one closes.
    QVERIFY(!PageStack::instance()->pageNames().contains(QStringLiteral("AUK_40009")));

    const QStringList actual = lkSent(sent);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    AUK_40062 reference(DISABLEMENT_DISABLE, false, nullptr, nullptr);
    // One request per panel, in the order of the lists. A single request for all panels, or
    // another order, would give different packets.
    for (const SC_PointsIndividual &list : qAsConst(lists))
        reference.sendPoints(3, list);
    QCOMPARE(actual, lkSent(expected));
}

// Enabling from the disabled points goes through the general disables
// popup; the progress popup closes once the list has been reloaded.
void tst_EventsSummaries::enableKeyWaitsForTheRefreshedList()
{
    AUK_30074 *screen = openGeneral();
    click(screen->disablementsViewer());
    QVERIFY(screen->enableNeedsWork());
    QCOMPARE(keyTexts(screen).section(QLatin1Char('|'), 0, 0), QStringLiteral("_ENABLE_SK"));
    const QModelIndex card = EventsSummaryCommon::centreCard(&screen->disablementsViewer());
    QVERIFY(card.isValid());
    // The popup opens within the key press, with no count to wait for. From then on
    // enableNeedsWork() is false until the list has been reloaded.
    pressLeftKey(keys(screen));
    BasePopup *disables = topPopup("AUK_40049");
    QVERIFY(disables);
    QVERIFY(!screen->enableNeedsWork());
    // The active-devices warning waits unseen, and goes with the popup.
    const auto *warning = disables->findChild<QWidget *>(QStringLiteral("AUK_40064"));
    QVERIFY(warning);
    QVERIFY(!warning->isVisible());

    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    // The first argument of this signal is the number of the request. The reply below must quote
    // it, or the progress popup could not tell that it is its own request that was answered.
    QSignalSpy requests(SyncClient::instance(), &SyncClient::disablementSent);
    pressLeftKey(disables);
    BasePopup *progress = topPopup("AUK_40062");
    QVERIFY(progress);
    // The expected point takes its address as a whole from the card, so this does not depend on
    // which of the two disabled points is in the centre.
    SC_PointsIndividual point;
    point.setPanel(quint8(card.data(EventLogQueryModel::PanelNumberRole).toUInt()));
    point.appendPoint(card.data(EventLogQueryModel::IndividualAddressRole).value<PointIndividualAddress>());
    const QStringList actual = lkSent(sent);
    QCOMPARE(requests.count(), 1);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    AUK_40062 reference(DISABLEMENT_ENABLE, false, nullptr, nullptr);
    reference.sendPoints(3, point);
    QCOMPARE(actual, lkSent(expected));

    // The controller's answer turns the right key into Close, which waits
    // for the list to show the enabled point.
    emit SyncClient::instance()->PointCommandReply(quint8(requests.first().first().toUInt()), 1, 1, 0);
    // Pressing Close is not enough to close the popup here: the list still shows the point as
    // disabled.
    pressRightKey(progress);
    QVERIFY(PageStack::instance()->isTop(progress));
    // The map update starts the same wait of 3000 as any other refresh. The popup stays to the
    // last step before its end and goes as the list is reloaded.
    PointDataMapsConfiguration::instance()->notifyMapUpdated(TaskMapPages::DisabledOutputs);
    m_clock.advance(2999);
    QVERIFY(PageStack::instance()->isTop(progress));
    m_clock.advance(1);
    QVERIFY(screen->enableNeedsWork());
    QVERIFY(PageStack::instance()->isTop(screen));
}

// A disabled point that is forced shows the active-devices warning first:
// its OK sends the point's enable, its Cancel nothing.
void tst_EventsSummaries::enableOfAForcedPointWarnsFirst_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::newRow("confirmed") << true;
    QTest::newRow("cancelled") << false;
}

void tst_EventsSummaries::enableOfAForcedPointWarnsFirst()
{
    QFETCH(bool, confirm);
    AUK_30074 *screen = openGeneral();
    click(screen->disablementsViewer());
    const QModelIndex card = EventsSummaryCommon::centreCard(&screen->disablementsViewer());
    QVERIFY(card.isValid());
    const quint8 panel = quint8(card.data(EventLogQueryModel::PanelNumberRole).toUInt());
    // Holds one bit for each point number, with that of the card in view set.
    QBitArray forced(256);
    forced.setBit(card.data(EventLogQueryModel::PointNumberRole).toInt());
    PointDataMapsConfiguration *maps = PointDataMapsConfiguration::instance();
    // The same bits go into two maps, so the point counts as disabled and as forced on at once.
    // The page is added before its points are set, so that there is one to write to.
    for (int page : {TaskMapPages::DisabledInputs, TaskMapPages::InputsForcedOn}) {
        maps->addMapPage(page);
        maps->setChannelPoints(page, panel, ScriptedSite::loop(1), forced);
    }
    pressLeftKey(keys(screen));
    BasePopup *disables = topPopup("AUK_40049");
    QVERIFY(disables);
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    pressLeftKey(disables);
    BasePopup *warning = topPopup("AUK_40064");
    QVERIFY(warning);
    // The warning comes before the request and not after it: as long as it is open nothing may
    // have been sent.
    QVERIFY(lkSpeakSent(sent).isEmpty());
    if (!confirm) {
        pressRightKey(warning);
        QVERIFY(PageStack::instance()->isTop(screen));
        QVERIFY(lkSpeakSent(sent).isEmpty());
        return;
    }
    pressLeftKey(warning);
    QVERIFY(PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));
    QCOMPARE(screen->enableLists().value(panel).count(), 1);
    const QStringList actual = lkSent(sent);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    AUK_40062 reference(DISABLEMENT_ENABLE, false, nullptr, nullptr);
    // The screen keeps the confirmed point in its list for the panel, and the popup sends just
    // that list.
    reference.sendPoints(3, screen->enableLists().value(panel));
    QCOMPARE(actual, lkSent(expected));
}

// Summaries by function.

void tst_EventsSummaries::functionLists_data()
{
    // The counts stand in the order of the buttons: all, active, faults, disabled. The flag is
    // used only by the signalling rows, to choose the status request that is expected.
    QTest::addColumn<int>("mask");
    QTest::addColumn<int>("taskMode");
    QTest::addColumn<QStringList>("counts");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("flag");
    QTest::newRow("sounders") << 8 << 2 << QStringList{"4", "0", "0", "2"} << "_SOUNDERS_ALL_POPUPTITLE" << true;
    QTest::newRow("protection") << 16 << 3 << QStringList{"0", "0", "0", "0"} << "_PROTECTION_ALL_POPUPTITLE" << true;
    QTest::newRow("alarm signalling") << 128 << 3 << QStringList{"2", "0", "0", "0"} << "_SIGNALLING_ALL_POPUPTITLE"
                                      << true;
    QTest::newRow("fault signalling") << 256 << 3 << QStringList{"0", "0", "0", "0"} << "_SIGNALLING_ALL_POPUPTITLE"
                                      << false;
    QTest::newRow("controls") << 512 << 2 << QStringList{"4", "4", "0", "0"} << "_CONTROLS_ALL_POPUPTITLE" << true;
}

void tst_EventsSummaries::functionLists()
{
    QFETCH(int, mask);
    QFETCH(int, taskMode);
    QFETCH(QStringList, counts);
    QFETCH(QString, title);
    QFETCH(bool, flag);
    EventsSummaryByFunction *screen = openFunction(mask);
    QCOMPARE(screen->isolatesTaskMode(), taskMode);
    QStringList values;
    // Keeps what follows the first blank, the button's value: "_ALL_COUNTBTN 4" gives "4".
    for (const QString &button : counterButtons(screen))
        values << button.section(QLatin1Char(' '), 1);
    QCOMPARE(values, counts);
    // A summary by function opens on the list of all its points.
    QCOMPARE(screen->currentViewer(), &screen->allViewer());
    // The active list never colours the header.
    click(screen->activeListViewer());
    QVERIFY(!screen->hasActiveConditions());
    QCOMPARE(keys(screen)->leftButtonVisible(), screen->activeModel()->rowCount() > 0);
    click(screen->allViewer());
    // An empty list shows no left key to press, so rows whose first count is 0 end here.
    if (screen->allModel()->rowCount() == 0)
        return;
    // Unlike that of a faults list, this popup is there as soon as the key is pressed, since the
    // list is already complete and needs no count.
    pressLeftKey(keys(screen));
    BasePopup *popup = selectionPopup();
    QVERIFY(popup);
    QCOMPARE(popup->title(), title);
    // It acts by itself over the whole list.
    QCOMPARE(choice(popup, "allItem")->text(),
             QStringLiteral("_ALL_303_32_BODYTEXTSTYLE (%1)").arg(screen->allModel()->rowCount()));
    QTest::mouseClick(choice(popup, "allItem"), Qt::LeftButton);
    QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
    pressLeftKey(popup);
    QVERIFY(!lkSpeakSent(sent).isEmpty());
    // For the other functions it is enough that something was sent.
    if (mask != 128 && mask != 256)
        return;
    // The signalling summaries ask for the status of every panel; only the
    // fault signalling's request says so.
    const QStringList actual = lkSent(sent);
    QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
    SyncClient::instance()->sendPointStatusUpdateRequest(0, 255, flag ? 8 : 9);
    QCOMPARE(actual, lkSent(expected));
}

// Goes through all four controls and forces each that is not forced, or releases the one that is.
// The key must follow the card in the centre.
void tst_EventsSummaries::forceOnTemplate1()
{
    setTemplate1(true);
    EventsSummaryByFunction *screen = openFunction(512);
    AUK_90022 *view = cardViewOf(screen->allViewer());
    QCOMPARE(screen->allModel()->rowCount(), 4);
    const auto pointOf = [](const QModelIndex &card) { return card.data(EventLogQueryModel::PointNumberRole).toInt(); };
    for (int row = 0; row < 4; ++row) {
        // Positions count from 1 and rows from 0. The move is animated, so the animations are run
        // to their end first; until then the centre card could still be the previous one.
        view->goToPosition(row + 1);
        m_animations.advance(1000);
        const QModelIndex card = EventsSummaryCommon::centreCard(&screen->allViewer());
        QCOMPARE(card.row(), row);
        screen->updateForceStatus();
        const bool forced = pointOf(card) == SummarySite::ForcedControl;
        QCOMPARE(keyTexts(screen).section(QLatin1Char('|'), 1, 1),
                 forced ? QStringLiteral("_UNFORCE_SK") : QStringLiteral("_FORCE_SK"));
        QSignalSpy sent(SyncClient::instance(), &SyncClient::SendPacket);
        pressMiddleKey(keys(screen));
        // A press turns the key off, so that the same point cannot be forced twice while the
        // answer is out. The next update of the force status turns it on again.
        QVERIFY(!keys(screen)->middleButtonEnabled());
        SC_PointsIndividual point;
        point.setPanel(quint8(card.data(EventLogQueryModel::PanelNumberRole).toUInt()));
        point.addPoint(12, 1, 0, quint8(pointOf(card)));
        const QStringList actual = lkSent(sent);
        QSignalSpy expected(SyncClient::instance(), &SyncClient::SendPacket);
        // The action is the opposite of the present state: 0 releases the forced point, 1 forces
        // any other.
        SyncClient::instance()->sendForcePointsAction(forced ? 0 : 1, point);
        QCOMPARE(actual, lkSent(expected));
        screen->updateForceStatus();
        QVERIFY(keys(screen)->middleButtonEnabled());
    }
    // Another list, or another summary: no force key.
    click(screen->activeListViewer());
    QCOMPARE(keys(screen)->middleButtonVisible(), false);
}

// Two of the three faults are on sounders, one on each panel, and only these count. The site also
// has disabled sounders, so the isolated list has active conditions as well and offers the enable
// key.
void tst_EventsSummaries::faultsOfTheFunctionOnly()
{
    SummarySite::writeFaults({{1, SummarySite::Sounder}, {1, SummarySite::Detector}, {3, SummarySite::Sounder}});
    EventsSummaryByFunction *screen = openFunction(8);
    click(screen->faultsViewer());
    QCOMPARE(cardViewOf(screen->faultsViewer())->totalCount(), 2);
    QVERIFY(screen->hasActiveConditions());
    click(screen->isolatedViewer());
    QVERIFY(screen->hasActiveConditions());
    QCOMPARE(keyTexts(screen), QStringLiteral("_ENABLE_SK|-|_SAVE_SK"));
}

// The function's faults are counted a range of rows a turn after the
// summary is built: a live fire logged meanwhile goes first, the button
// keeps what it showed, and the count comes whole.
void tst_EventsSummaries::functionFaultsGiveWayToALiveFire()
{
    // Enough faults for at least three counting turns, so the fire can come between them.
    const int faults = 2 * SlicedLogCount::RowsPerTurn + 7;
    QList<SummarySite::Fault> sounderFaults;
    for (int fault = 0; fault < faults; ++fault)
        sounderFaults.append({1, SummarySite::Sounder});
    SummarySite::writeFaults(sounderFaults);
    PageStack *stack = PageStack::instance();
    // Pushed directly, as open() would let the count start.
    auto *summary = new AUK_30078(3, 11, 8, 12, QStringLiteral("_FUNCTION_INFO"), nullptr);
    stack->push(summary);
    auto *alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
    stack->push(alarm);
    // The fire screen's first drawing ends its pass of the event loop; the
    // summary's faults wait behind it.
    QCoreApplication::sendPostedEvents(alarm, QEvent::MetaCall);
    // What the button shows at this point is left open; it must only not be the full number yet.
    // The same text must still be there once the fire is drawn, so no partial count is ever shown.
    const QString before = counterButtons(summary).at(2);
    QVERIFY2(!before.endsWith(QString::number(faults)), qPrintable(before));

    QVERIFY(logLiveFire(*EL_EventLogDBbase::instance(), EventLog::SeqNum_t(faults + 1)));
    QVERIFY(zoneInFireShown(*alarm));
    QCOMPARE(counterButtons(summary).at(2), before);

    QTRY_COMPARE(counterButtons(summary).at(2), QStringLiteral("_FAULTS_COUNTBTN %1").arg(faults));
    QCOMPARE(cardViewOf(summary->faultsViewer())->totalCount(), faults);
    // Counts once more in a single query with the viewer's own filter, as a check on the sum of
    // the ranges.
    QSqlQuery whole;
    QVERIFY(EventLogQueries::countFilteredEvents(whole, summary->faultsViewer().faultsLevel(), true,
                                                 EventLogQueries::AllPanels)
            && whole.next());
    QCOMPARE(whole.value(0).toInt(), faults);
}

// The general summary's faults list is counted after the touch that shows
// it: a fire that comes meanwhile is drawn first.
void tst_EventsSummaries::generalFaultsGiveWayToALiveFire()
{
    const int faults = 2 * SlicedLogCount::RowsPerTurn + 7;
    SummarySite::writeFaults(SummarySite::manyFaults(faults));
    AUK_30074 *screen = openGeneral();
    // The click alone shows the list and must not count it: counting within the touch would hold
    // up a fire that comes next.
    QTest::mouseClick(screen->faultsViewer().button(), Qt::LeftButton);
    AUK_90022 *view = cardViewOf(screen->faultsViewer());
    QVERIFY(view);
    QVERIFY2(view->totalCount() != faults, "the faults were counted in the touch's turn");

    auto *alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
    PageStack::instance()->push(alarm);
    QCoreApplication::sendPostedEvents(alarm, QEvent::MetaCall);
    QVERIFY(logLiveFire(*EL_EventLogDBbase::instance(), EventLog::SeqNum_t(faults + 1)));
    QVERIFY(zoneInFireShown(*alarm));
    QVERIFY(view->totalCount() != faults);

    QTRY_COMPARE(view->totalCount(), faults);
    // The late total must not move the list away from its first card.
    QCOMPARE(view->currentIndex(), 0);
}

// Both kinds of summary are tried, each with and without a fire screen that comes while the count
// is under way.
void tst_EventsSummaries::disableKeyWaitsForTheFaultsCount_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("fireMeanwhile");
    QTest::newRow("general") << 0 << false;
    QTest::newRow("general, a fire before the count's end") << 0 << true;
    QTest::newRow("sounders") << 8 << false;
    QTest::newRow("sounders, a fire before the count's end") << 8 << true;
}

// The Disable key of a faults list opens its popup once the faults are
// counted: "All" tells them all, never a count under way; a fire screen
// that came meanwhile stays in front, with no popup behind it.
void tst_EventsSummaries::disableKeyWaitsForTheFaultsCount()
{
    QFETCH(int, mask);
    QFETCH(bool, fireMeanwhile);
    // More faults than two turns can count, so the key is pressed while the total is still
    // unknown.
    const int faults = 2 * SlicedLogCount::RowsPerTurn + 7;
    // All faults are on a sounder, so the total is the same for the general summary and for the
    // sounders.
    QList<SummarySite::Fault> sounderFaults;
    for (int fault = 0; fault < faults; ++fault)
        sounderFaults.append({1, SummarySite::Sounder});
    SummarySite::writeFaults(sounderFaults);
    AUK_10014 *screen = nullptr;
    StatusViewer *viewer = nullptr;
    if (mask == 0) {
        AUK_30074 *general = openGeneral();
        screen = general;
        viewer = &general->faultsViewer();
    } else {
        EventsSummaryByFunction *summary = openFunction(mask);
        screen = summary;
        viewer = &summary->faultsViewer();
    }
    click(*viewer);
    AUK_90022 *view = cardViewOf(*viewer);
    QVERIFY(view);
    QVERIFY(view->totalCount() != faults);
    pressLeftKey(keys(screen));
    // The press is kept for later. A popup opened now would offer "All" with a number that is too
    // small.
    QVERIFY(!PageStack::instance()->pageNames().contains(QStringLiteral("AUK_40009")));
    AUK_30086 *alarm = nullptr;
    if (fireMeanwhile) {
        alarm = new AUK_30086(TESKEnumHolder::EN54_NOT_LOGGED_IN, false);
        PageStack::instance()->push(alarm);
    }

    QTRY_COMPARE(view->totalCount(), faults);
    if (fireMeanwhile) {
        // The count has ended, but the summary is no longer in front. The waiting key press is
        // dropped, or the popup would turn up over the fire or lie behind it.
        QVERIFY(PageStack::instance()->isTop(alarm));
        QVERIFY(!PageStack::instance()->pageNames().contains(QStringLiteral("AUK_40009")));
        return;
    }
    BasePopup *popup = selectionPopup();
    QVERIFY(popup);
    QCOMPARE(choice(popup, "allItem")->text(), QStringLiteral("_ALL_303_32_BODYTEXTSTYLE (%1)").arg(faults));
}

// Page stack.

void tst_EventsSummaries::summaryKeysReplaceEachOther()
{
    // Lives only as long as this case; cleanup() takes it out of the InputSignaller again, also
    // when a check fails halfway.
    EnginePanelEnvironment engine;
    InputSignaller::setEnvironment(&engine);
    InputSignaller::setKeysEnabled(true);
    InputSignaller *keysOf = InputSignaller::instance();
    PageStack *stack = PageStack::instance();
    // The depth before any key. After every key it must be exactly one more: a summary takes the
    // place of the one before it, so going from key to key does not pile up pages.
    const int below = stack->count();
    keysOf->generalPressed();
    QCoreApplication::processEvents();
    QVERIFY(stack->isTopPage(QStringLiteral("AUK_30074")));
    keysOf->soundersPressed();
    QCoreApplication::processEvents();
    QVERIFY(stack->isTopPage(QStringLiteral("AUK_30076")));
    QCOMPARE(stack->count(), below + 1);
    QStringList shown;
    // Repeated presses of the one signalling key change between its two summaries. Coming from the
    // sounders the first press gives the alarm signalling, the second the fault signalling, the
    // third the alarm signalling again.
    for (int press = 0; press < 3; ++press) {
        keysOf->signallingPressed();
        QCoreApplication::processEvents();
        shown << (stack->isTopPage(QStringLiteral("AUK_30077_F")) ? QStringLiteral("fault")
                  : stack->isTopPage(QStringLiteral("AUK_30077")) ? QStringLiteral("alarm")
                                                                  : QStringLiteral("?"));
    }
    QCOMPARE(shown, (QStringList{"alarm", "fault", "alarm"}));
    QCOMPARE(stack->count(), below + 1);
}

// The home screen's summary pane opens the general summary with the log-on's
// levels; a repeater in bus mode 2 opens it as nobody logged on, and in bus
// mode 3 the bus log's list stands in for it.
void tst_EventsSummaries::homeScreenOpensTheGeneralSummary_data()
{
    // The save key shows which levels the page was opened with, as it is there only from access
    // level 3.
    QTest::addColumn<int>("guiMode");
    QTest::addColumn<QString>("page");
    QTest::addColumn<bool>("saveKey");
    QTest::addColumn<QString>("listTitle");
    QTest::newRow("panel link") << 0 << "AUK_30074" << true << QString();
    QTest::newRow("bus mode 2") << 2 << "AUK_30074" << false << QString();
    QTest::newRow("bus mode 3") << 3 << "AUK_30073" << true << "_EVENTS_SUMMARY_LOGTITLE";
}

void tst_EventsSummaries::homeScreenOpensTheGeneralSummary()
{
    QFETCH(int, guiMode);
    QFETCH(QString, page);
    QFETCH(bool, saveKey);
    QFETCH(QString, listTitle);
    setGuiMode(guiMode);
    // The home screen gets levels 3 and 11 in every row, so a missing save key comes from the GUI
    // mode and not from the log-on.
    auto *home = new AUK_30002(3, 11, nullptr);
    PageStack::instance()->push(home);
    QTest::mouseClick(namedChild(home, "eventsSummary"), Qt::LeftButton);
    // On failure the names of all pages on the stack are printed, which shows what was opened
    // instead.
    QVERIFY2(PageStack::instance()->isTopPage(page), qPrintable(PageStack::instance()->pageNames().join(' ')));
    const QWidget *top = PageStack::instance()->findChild<QWidget *>(page);
    QVERIFY(top);
    QCOMPARE(keys(top)->rightButtonVisible(), saveKey);
    if (!listTitle.isEmpty())
        QCOMPARE(top->findChild<AUK_90011 *>()->title(), listTitle);
}

// The testers watch a model and check its rules at every change it signals, so the calls after
// them matter more than the state at the start. They end with this case, before cleanup() destroys
// the models.
void tst_EventsSummaries::modelsPassTheTester()
{
    SummarySite::writeFaults(SummarySite::manyFaults(12));
    AUK_30074 *general = openGeneral();
    QAbstractItemModelTester faults(&general->faultsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester disablements(general->disablementsModel(),
                                          QAbstractItemModelTester::FailureReportingMode::QtTest);
    click(general->faultsViewer());
    // Moves the window to its new place and then one card on, so both ways of changing the rows
    // run under the tester.
    general->updateFaultsWithOffset(5);
    general->updateFaultPointCard(5, 6);
    click(general->disablementsViewer());
    general->updateDisablementsPoints();

    EventsSummaryByFunction *sounders = openFunction(8);
    QAbstractItemModelTester all(sounders->allModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester isolated(sounders->isolatesModel(),
                                      QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester window(sounders->faultsModel(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Builds the lists a second time under the testers. The four sounders must still be four, as a
    // rebuild replaces the rows and does not add to them.
    sounders->buildModels();
    sounders->updateFaults();
    QCOMPARE(sounders->allModel()->rowCount(), 4);
}

// Saves a picture of each screen and of the popups over it, with English texts and made-up names
// in the site's data, and fails where a text has a problem or does not fit.
void tst_EventsSummaries::screenshots()
{
    QVERIFY(LinkedScreens::loadEnglish());
    TeskGlobalConfig::instance()->setCurrentLang(1);
    EnglishTexts english;
    QVERIFY(english.isLoaded());
    // Addresses made by the earlier tests were cached untranslated.
    PrintableAddress::instance()->clearZoneTextCache();
    // What the cards name: the event, the zones and the device.
    ScriptedSite::setValue(19, QStringLiteral("100|1"), QStringLiteral("Device missing"));
    ScriptedSite::setValue(6, QStringLiteral("1|1|1"), QStringLiteral("Plant room"));
    ScriptedSite::setValue(6, QStringLiteral("3|1|1"), QStringLiteral("Gate house"));
    ScriptedSite::setValue(12, QStringLiteral("5|1"), QStringLiteral("Smoke detector"));
    ScriptedSite::setValue(12, QStringLiteral("20|1"), QStringLiteral("Sounder"));
    ScriptedSite::setValue(12, QStringLiteral("21|1"), QStringLiteral("Fire brigade output"));
    ScriptedSite::setValue(12, QStringLiteral("22|1"), QStringLiteral("Door release"));
    SummarySite::writeFaults({{1, SummarySite::Detector}, {3, SummarySite::Sounder}});
    PanelCounters::instance()->setFaults(2, 254);
    PanelCounters::instance()->setDisablements(2, 254);
    // Panel 1 walk-tests its detector, which has not answered yet.
    QBitArray walked(256);
    // The bit marks the detector as being under test, and the summary below gives panel 1 a walk
    // test, so both views of the tests list have something to show.
    walked.setBit(SummarySite::Detector);
    PointDataMapsConfiguration::instance()->setChannelPoints(TaskMapPages::WalkTestPoints, 1, ScriptedSite::loop(1),
                                                             walked);
    WalkTestHandler::instance()->updateSummary(1, 255, 2, 1, {3, 2, 1, 0, 0, 0}, QBitArray(), 0);
    // The checks in this lambda return from the lambda only. A picture that fails marks the case
    // as failed, and the remaining pictures are still taken.
    const auto shoot = [](AUK_10014 *screen, const char *name) {
        QCoreApplication::processEvents();
        QCOMPARE(WidgetShot::textProblems(screen), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(screen, QLatin1String(name)));
    };
    // In the turns after the key, before its warnings are counted.
    auto *counting = new AUK_30074(3, 11, nullptr);
    PageStack::instance()->push(counting);
    QCOMPARE(counting->warningsViewer().button()->buttonValue(), QString());
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(counting, QStringLiteral("AUK_30074_counting")));
    // Removed so that the summary opened next is the only AUK_30074 on the stack.
    PageStack::instance()->remove(counting);
    AUK_30074 *general = openGeneral();
    shoot(general, "AUK_30074_warnings");
    click(general->faultsViewer());
    shoot(general, "AUK_30074_faults");
    // The popups the keys open, over the list they act on.
    const auto shootPopup = [](const char *popupName, const char *name) {
        QCoreApplication::processEvents();
        BasePopup *popup = topPopup(popupName);
        QVERIFY(popup);
        QCOMPARE(WidgetShot::textProblems(popup), QString());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QLatin1String(name)));
        pressRightKey(popup);
    };
    pressLeftKey(keys(general));
    shootPopup("AUK_40009", "AUK_30074_faults_disable");
    click(general->disablementsViewer());
    shoot(general, "AUK_30074_disablements_points");
    pressLeftKey(keys(general));
    shootPopup("AUK_40049", "AUK_30074_disablements_enable");
    // Zones 2 and 5 of panel 1 disabled.
    ScriptedSite::setValue(20, QStringLiteral("1"), QStringLiteral("001001"));
    chooseRadio(general->disablementsViewer(), "zonesRadio");
    QCOMPARE(general->disablementsModel()->rowCount(), 2);
    shoot(general, "AUK_30074_disablements_zones");
    click(general->testsViewer());
    shoot(general, "AUK_30074_walktest_summary");
    general->toggleSummaryUntestedFailed();
    shoot(general, "AUK_30074_walktest_points");
    PageStack::instance()->remove(general);

    shoot(open(new AUK_30075(3, 11, nullptr)), "AUK_30075");
    struct Shot
    {
        Summary summary;
        const char *name;
    };
    // Each summary is opened on top of the one before; only the sounders have a fault and disabled
    // points in this site, so only they get pictures of further lists.
    for (const Shot &shot :
         {Shot{Summary::SoundersSummary, "AUK_30076"}, Shot{Summary::AlarmSignallingSummary, "AUK_30077"},
          Shot{Summary::FaultSignallingSummary, "AUK_30077_F"}, Shot{Summary::ProtectionSummary, "AUK_30078"}}) {
        auto *screen = static_cast<EventsSummaryByFunction *>(open(EventsSummaryScreens::create(shot.summary, 3, 11)));
        shoot(screen, shot.name);
        if (shot.summary == Summary::SoundersSummary) {
            click(screen->faultsViewer());
            shoot(screen, "AUK_30076_faults");
            click(screen->isolatedViewer());
            shoot(screen, "AUK_30076_isolated");
        }
    }
    setTemplate1(true);
    shoot(static_cast<AUK_10014 *>(open(EventsSummaryScreens::create(Summary::ControlsSummary, 3, 11))),
          "AUK_30078_controls");
    // The template flag is turned off again before the last picture, which belongs to a repeater
    // and not to template 1.
    setTemplate1(false);

    setGuiMode(2);
    // A bus event carries its texts itself, so the names for the repeater's card are set here and
    // not in the site's data.
    RbusEvent fault;
    fault.kind = 4;
    fault.active = 1;
    fault.firstNumber = QStringLiteral("1");
    fault.secondNumber = QStringLiteral("2");
    fault.texts[1] = QStringLiteral("Boiler room");
    fault.texts[2] = QStringLiteral("Smoke detector");
    fault.texts[4] = QStringLiteral("001/0042");
    rbusEventLog::instance()->events = {fault};
    AUK_30074 *repeater = openGeneral();
    click(repeater->faultsViewer());
    shoot(repeater, "AUK_30074_repeater");
}

// QTEST_MAIN makes a full application object, which the widgets need. The test class with its
// Q_OBJECT is defined in this source file and not in a header, so the generated moc code is
// included at its end.
QTEST_MAIN(tst_EventsSummaries)
#include "tst_eventssummaries.moc"
