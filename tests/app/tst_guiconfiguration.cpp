/*
 * Drives the GUI configuration screen, AUK_30109, with simulated clicks and keys, and checks what
 * it shows, what its confirmation popup lists and what gets written. A test seeds SystemState
 * through open(), which pushes a new screen on the page stack; tapRow() then picks settings and
 * save() brings up the popup, whose left key confirms and right key cancels. RecordingService and
 * BootEnvironmentStub record the writes and the boot flag commands for comparison. Waiting goes
 * through the fake clock that init() makes, so the helpers work only between init() and cleanup().
 * The helpers at the top read selectors, labels and pixels.
 */
#include "ArtworkDir.h"
#include "BootEnvironmentStub.h"
#include "FakeClock.h"
#include "PopupKeys.h"
#include "RecordingService.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "app/ListScreenPagesWiring.h"
#include "listscreens/GuiConfigSelectors.h"
#include "screens/popups/AUK_40058.h"
#include "screens/service/AUK_30109.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90004.h"
#include "widgets/AUK_90048.h"

#include <QFile>
#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace StatusScreenRig;

// The order matters: confirmation() pairs entry i with taps.at(i + 1), so moving a name here would
// send a row tap to the wrong list.
const char *const BusSelectors[] = {"RBusAddressSelector", "RBusModeSelector", "ZonalLedSelector"};

// Five ints in a row, so swapped arguments would still compile. The order is mode, address,
// monitoring, zonal LEDs, brand: stored(1, 4, 0, 0, 0) is mode 1 at address 4, unmonitored, with
// brand 0.
SystemState::Configuration stored(int guiMode, int rbusAddress, int rbusMode, int zonalLedMode, int brand)
{
    SystemState::Configuration configuration;
    configuration.guiMode = guiMode;
    configuration.rbusAddress = rbusAddress;
    configuration.rbusMode = rbusMode;
    configuration.zonalLedMode = zonalLedMode;
    configuration.brand = brand;
    return configuration;
}

// Compares the exact class name, so a base class name finds nothing. Selectors with hidden buttons
// are found too, which lets a test check that a hidden setting has no row selected. Callers use
// the result without a null check: pass the name of a selector the screen has.
FilterSelector *selectorOf(const AUK_30109 *screen, const char *className)
{
    for (FilterSelector *selector : screen->selectors()) {
        if (qstrcmp(selector->metaObject()->className(), className) == 0)
            return selector;
    }
    return nullptr;
}

// Works only for selectors whose editor is an AUK_90048, as the cast's result is used straight
// away.
QListView *listOf(FilterSelector *selector)
{
    return qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
}

// The selectors whose buttons show, by class.
QStringList shownSelectors(const AUK_30109 *screen)
{
    // isVisibleTo() leaves aside whether the screen itself is on display and asks only about
    // hiding below it. The names keep the order of selectors(), and the tests compare that order
    // too.
    QStringList shown;
    for (FilterSelector *selector : screen->selectors()) {
        if (selector->button()->isVisibleTo(screen))
            shown << QLatin1String(selector->metaObject()->className());
    }
    return shown;
}

// Gives an empty list when nothing is selected. Comparing with a list of one row therefore also
// proves that no second row is selected.
QList<int> selectedRows(FilterSelector *selector)
{
    QList<int> rows;
    for (const QModelIndex &index : listOf(selector)->selectionModel()->selectedIndexes())
        rows << index.row();
    return rows;
}

// A missing label and a hidden one both give an empty string, so confirmation() can drop the lines
// that the popup doesn't show.
QString labelText(const QWidget *popup, const char *name)
{
    const auto *label = popup->findChild<QLabel *>(QLatin1String(name));
    return label && label->isVisibleTo(popup) ? label->text() : QString();
}

// Relative luminance, as the contrast of a text with its ground is worked out.
double luminance(const QColor &colour)
{
    // Undoes the sRGB transfer curve: a straight line near black, a power curve above it. Channels
    // run from 0 to 1.
    const auto linear = [](double value) {
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so black gives 0 and white gives 1.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// The order of the two colours makes no difference. Equal colours give 1, and black with white
// gives 1.05 / 0.05 = 21, the largest ratio possible. The added 0.05 also keeps the divisor above
// zero for black.
double contrast(const QColor &a, const QColor &b)
{
    const double lighter = std::max(luminance(a), luminance(b));
    const double darker = std::min(luminance(a), luminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

// The pixel of the area that stands out most from its corner, the ground.
QColor inkOf(const QImage &image, const QRect &area)
{
    // The area's top left pixel has to be free of text, since everything else is measured against
    // it. An area of one colour returns that colour, whose contrast with the ground is 1.
    const QColor ground = WidgetShot::colourAt(image, area.topLeft());
    QColor ink = ground;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = WidgetShot::colourAt(image, QPoint(x, y));
            // Blended pixels at the edges of letters lie between ground and text colour, so they
            // lose to the full strokes. On a tie the first pixel found stays.
            if (contrast(pixel, ground) > contrast(ink, ground))
                ink = pixel;
        }
    }
    return ink;
}

} // namespace

// The GUI configuration screen and its confirmation: the settings shown by
// mode, the stored values it opens on, and the record written to the front
// panel's EEPROM.
class tst_GuiConfiguration : public QObject
{
    Q_OBJECT

private:
    // The clock is new for each test; the artwork is made once and lasts for the whole run.
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    AUK_30109 *open(const SystemState::Configuration &configuration)
    {
        // The state is a singleton shared by all the tests, so it is reset first. Brand and record
        // must be in place before the screen is built, because the screen opens on them: brand 1,
        // for one, leaves three modes to choose from instead of four.
        SystemState *state = SystemState::instance();
        state->resetConfiguration();
        state->setBrand(configuration.brand);
        // Kept as stored, whatever the write's answer.
        state->writeEepromConfiguration(configuration);
        auto *screen = new AUK_30109;
        PageStack::instance()->push(screen);
        settle(*m_clock);
        return screen;
    }

    // A finger on a row; the list's flicker hands the click on once it is
    // sure no drag began.
    void tapRow(FilterSelector *selector, int row)
    {
        // Clicking the selector's button brings its list up. The layout has to settle before the
        // row's position is asked for.
        QTest::mouseClick(selector->button(), Qt::LeftButton, {}, QPoint(10, 10));
        settle(*m_clock);
        QListView *list = listOf(selector);
        // Scrolled to, as the lozenge bar's keys would.
        list->scrollTo(list->model()->index(row, 0));
        settle(*m_clock);
        // visualRect() is in viewport coordinates, so the centre of a row scrolled out of view
        // would lie outside the viewport and the click would miss. The check names the row in that
        // case.
        const QRect cell = list->visualRect(list->model()->index(row, 0));
        QVERIFY2(list->viewport()->rect().contains(cell.center()), qPrintable(QString::number(row)));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, cell.center());
        // Time stands still unless the test moves it, so the click held back by the flicker needs
        // this step to reach the list.
        m_clock->advance(100);
        settle(*m_clock);
    }

    // Presses the screen's left key and checks that the confirmation is on top. Nothing is
    // confirmed yet: the caller goes on with pressLeftKey() to write or pressRightKey() to cancel.
    void save(const AUK_30109 *screen)
    {
        clickKey(screen, "leftButton");
        settle(*m_clock);
        QVERIFY(topPopup());
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40058"));
    }

private slots:
    // Runs once before the tests. The page wiring has to be installed before the first screen is
    // opened.
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
        installListScreenPages();
    }

    // The clock comes before the stack, and cleanup() goes the other way round, so the pages are
    // dropped while their clock still exists.
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        showStack();
    }

    void cleanup()
    {
        dropStack();
        m_clock.reset();
    }

    // Addresses count from 1 and rows from 0, so address 15 is expected on row 14 and address 3 on
    // row 2. Where only the mode is shown, the test expects empty address and monitoring
    // selections, whatever those two columns say.
    void opensOnTheStoredSettings_data()
    {
        QTest::addColumn<int>("guiMode");
        QTest::addColumn<int>("rbusAddress");
        QTest::addColumn<int>("rbusMode");
        QTest::addColumn<int>("brand");
        QTest::addColumn<int>("modeRow");
        QTest::addColumn<int>("addressRow");
        QTest::addColumn<int>("monitoringRow");
        QTest::addColumn<int>("modeRows");
        QTest::addColumn<QStringList>("shown");
        const QStringList all{"GuiModeSelecter", "RBusAddressSelector", "RBusModeSelector", "ZonalLedSelector"};
        // Both shorter lists are cut from the front of the full one, so the order of the names
        // above decides which settings they hold.
        const QStringList bus = all.mid(0, 3);
        const QStringList modeOnly = all.mid(0, 1);
        QTest::newRow("Ethernet: monitored offered") << 0 << 1 << 0 << 0 << 0 << 0 << 1 << 4 << modeOnly;
        QTest::newRow("address 15 on row 14") << 1 << 15 << 1 << 0 << 1 << 14 << 1 << 4 << bus;
        QTest::newRow("repeater with zonal LEDs") << 2 << 3 << 0 << 0 << 2 << 2 << 0 << 4 << all;
        QTest::newRow("second repeater") << 3 << 7 << 1 << 0 << 3 << 6 << 1 << 4 << bus;
        // The list has rows 0 to 3, so a stored 5 has no row of its own; the screen is expected to
        // fall back to row 1 with that mode's bus settings.
        QTest::newRow("mode 5 opens on mode 1") << 5 << 2 << 0 << 0 << 1 << 1 << 0 << 4 << bus;
        QTest::newRow("Saltmarsh: three modes") << 1 << 1 << 0 << 1 << 1 << 0 << 0 << 3 << bus;
    }

    void opensOnTheStoredSettings()
    {
        QFETCH(int, guiMode);
        QFETCH(int, rbusAddress);
        QFETCH(int, rbusMode);
        QFETCH(int, brand);
        QFETCH(int, modeRow);
        QFETCH(int, addressRow);
        QFETCH(int, monitoringRow);
        QFETCH(int, modeRows);
        QFETCH(QStringList, shown);
        AUK_30109 *screen = open(stored(guiMode, rbusAddress, rbusMode, 0, brand));
        QCOMPARE(screen->title(), QStringLiteral("_TESK_CONFIGURATION_HDR"));
        QCOMPARE(keyTexts(screen), QStringLiteral("_SAVE_SK|-|-"));
        QCOMPARE(shownSelectors(screen), shown);
        FilterSelector *modes = selectorOf(screen, "GuiModeSelecter");
        QCOMPARE(listOf(modes)->model()->rowCount(), modeRows);
        QCOMPARE(selectedRows(modes), QList<int>{modeRow});
        QCOMPARE(selectedRows(selectorOf(screen, "RBusAddressSelector")),
                 shown.size() > 1 ? QList<int>{addressRow} : QList<int>());
        QCOMPARE(selectedRows(selectorOf(screen, "RBusModeSelector")),
                 shown.size() > 1 ? QList<int>{monitoringRow} : QList<int>());
        // The list shown is that of a setting shown, and the link strip
        // leads to its button.
        FilterSelector *current = nullptr;
        // Finds the selector behind the visible list by comparing editor pointers with the stack's
        // current page. It stays null if the page belongs to none of them, which the next check
        // catches.
        for (FilterSelector *selector : screen->selectors()) {
            if (selector->filterEditor() == screen->stackedWidget()->currentWidget())
                current = selector;
        }
        QVERIFY(current);
        QVERIFY2(shown.contains(QLatin1String(current->metaObject()->className())), current->metaObject()->className());
        QVERIFY(screen->filterLink()->isVisibleTo(screen));
        const QWidget *link = screen->filterLink();
        // Link and button have different parents, so both are mapped to the screen before their
        // heights are compared. bottom() is the last row inside the button: one at y 100 with
        // height 40 covers 100 to 139.
        const int linkLevel = link->mapTo(screen, link->rect().center()).y();
        const QRect button(current->button()->mapTo(screen, QPoint(0, 0)), current->button()->size());
        QVERIFY2(linkLevel >= button.top() && linkLevel <= button.bottom(),
                 qPrintable(QStringLiteral("link at y %1, button from %2 to %3")
                                .arg(linkLevel)
                                .arg(button.top())
                                .arg(button.bottom())));
    }

    void modeChoice_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<bool>("pane");
        QTest::newRow("Ethernet") << 0 << QStringList{} << false;
        // The test opens on mode 1, so this case taps the row already selected and nothing should
        // change.
        QTest::newRow("Ethernet with backup") << 1 << QStringList{"RBusAddressSelector", "RBusModeSelector"} << false;
        QTest::newRow("bus repeater") << 2 << QStringList{BusSelectors[0], BusSelectors[1], BusSelectors[2]} << true;
        QTest::newRow("second repeater") << 3 << QStringList{"RBusAddressSelector", "RBusModeSelector"} << false;
    }

    // The settings a mode uses come with it; the bus repeater's choice shows
    // the warning pane in place of the list.
    void modeChoice()
    {
        QFETCH(int, mode);
        QFETCH(QStringList, shown);
        QFETCH(bool, pane);
        AUK_30109 *screen = open(stored(1, 4, 1, 0, 0));
        tapRow(selectorOf(screen, "GuiModeSelecter"), mode);
        QCOMPARE(shownSelectors(screen), QStringList{"GuiModeSelecter"} + shown);
        QCOMPARE(screen->summaryStatus()->isVisibleTo(screen), pane);
        QCOMPARE(screen->stackedWidget()->isVisibleTo(screen), !pane);
        // A list shown is that of a setting shown.
        const QWidget *editor = screen->stackedWidget()->currentWidget();
        // The first setting the mode brings along should have its list up, or the mode list if
        // there is none. For the bus repeater the stack is hidden by the pane, yet its current
        // page must still be the address list.
        const QWidget *expected = shown.isEmpty()
                                      ? selectorOf(screen, "GuiModeSelecter")->filterEditor()
                                      : selectorOf(screen, shown.constFirst().toLatin1().constData())->filterEditor();
        QCOMPARE(editor, expected);
        // Nothing is stored before the confirmation.
        QCOMPARE(SystemState::instance()->guiMode(), 1);
    }

    // The screen opens on address 4, unmonitored. The Ethernet case taps only the mode and still
    // expects address 1 in the record, so the address it opened with is not carried over.
    void confirmation_data()
    {
        QTest::addColumn<QList<int>>("taps");
        QTest::addColumn<QString>("image");
        QTest::addColumn<QStringList>("lines");
        // Taps: GUI mode, then the address, monitoring and zonal LED rows
        // (-1 leaves one as it opened).
        QTest::newRow("Ethernet: address 1, unmonitored")
            << QList<int>{0, -1, -1, -1} << "000001ffffffff00" << QStringList{"_ETHERNET_MODE_POPUPSTATUS"};
        // Address row 4 means address 5, the third byte 05; monitoring row 1 is the second byte
        // 01.
        QTest::newRow("backup, address 5, monitored")
            << QList<int>{1, 4, 1, -1} << "010105ffffffff00"
            << QStringList{"_ETHERNET_WITH_BACKUP_POPUPSTATUS", "_ADDRESS_POPUPSTATUS 5", "_MONITORED_POPUPSTATUS"};
        // Row 14 means address 15, which is 0f in the record. This case alone taps a zonal LED
        // row, and its 1 ends up in the last byte.
        QTest::newRow("repeater, address 15, legacy LEDs")
            << QList<int>{2, 14, 0, 1} << "02000fffffffff01"
            << QStringList{"_RBUS_REPEATER_POPUPSTATUS", "_ADDRESS_POPUPSTATUS 15", "_UNMONITORED_POPUPSTATUS",
                           "_ZONAL_LED_MODE_LEGACY_POPUPSTATUS"};
        QTest::newRow("second repeater, XBUS LEDs not shown")
            << QList<int>{3, 0, 0, -1} << "030001ffffffff00"
            << QStringList{"_ULVIST_REPEATER_POPUPSTATUS", "_ADDRESS_POPUPSTATUS 1", "_UNMONITORED_POPUPSTATUS"};
    }

    // The popup shows what was chosen; Confirm writes the eight bytes at
    // 4096 (mode, monitoring, address, the further value FF FF FF FF, zonal
    // LEDs), stores them, and clears the boot flag once.
    void confirmation()
    {
        QFETCH(QList<int>, taps);
        QFETCH(QString, image);
        QFETCH(QStringList, lines);
        RecordingService frontPanel(QStringLiteral("svc.frontpanel.p56789"));
        QVERIFY(frontPanel.isServing());
        frontPanel.setReply(QStringLiteral("eepromWrite"), true);
        AUK_30109 *screen = open(stored(1, 4, 0, 0, 0));
        tapRow(selectorOf(screen, "GuiModeSelecter"), taps.at(0));
        // The mode is tapped first because it decides which of the other buttons show. A case may
        // only give rows for settings its mode shows; the rest stay at -1.
        for (int i = 0; i < 3; ++i) {
            if (taps.at(i + 1) >= 0)
                tapRow(selectorOf(screen, BusSelectors[i]), taps.at(i + 1));
        }
        save(screen);
        BasePopup *popup = topPopup();
        QCOMPARE(popup->title(), QStringLiteral("_GUI_CONFIG_POPUPTITLE"));
        QStringList values;
        // These names set the order in which the lines are compared, so it must match the order
        // used in confirmation_data().
        for (const char *name : {"guiMode", "rbusAddr", "rbusMode", "zonalLedMode"}) {
            if (!labelText(popup, name).isEmpty())
                values << labelText(popup, name);
        }
        QCOMPARE(values, lines);
        QCOMPARE(popup->leftButtonText(), QStringLiteral("_CONFIRM_POPUPSK"));
        QCOMPARE(popup->rightButtonText(), QStringLiteral("_CANCEL_POPUPSK"));

        BootEnvironmentStub bootEnvironment;
        QVERIFY(bootEnvironment.isValid());
        // Drops the calls recorded while the screen was opened and set, so that the comparison
        // below sees only what Confirm sends.
        frontPanel.clear();
        pressLeftKey(popup);
        settle(*m_clock);
        // Comparing the whole filtered list proves both the content and that there was exactly one
        // write.
        QCOMPARE(frontPanel.calls().filter(QStringLiteral("eepromWrite")), QStringList{"eepromWrite 4096 " + image});
        QCOMPARE(bootEnvironment.runs(), QStringList{"fpconfigpending 0"});
        QVERIFY(PageStack::instance()->isTop(screen));
        // Only the first three bytes are compared with the state. They are small, so turning a
        // char into an int keeps their value; for "02000fffffffff01" they are 2, 0 and 15.
        const QByteArray bytes = QByteArray::fromHex(image.toLatin1());
        QCOMPARE(SystemState::instance()->guiMode(), int(bytes.at(0)));
        QCOMPARE(SystemState::instance()->rbusMode(), int(bytes.at(1)));
        QCOMPARE(SystemState::instance()->rbusAddress(), int(bytes.at(2)));
    }

    // A refused write leaves the screen open under the error popup, and the
    // boot flag alone; Cancel writes nothing.
    void refusedAndCancelled()
    {
        RecordingService frontPanel(QStringLiteral("svc.frontpanel.p56789"));
        QVERIFY(frontPanel.isServing());
        // The error is set before open(), which still works because the state keeps the record
        // even when the write is refused.
        frontPanel.setError(QStringLiteral("eepromWrite"));
        AUK_30109 *screen = open(stored(1, 4, 0, 0, 0));
        save(screen);
        // Cancel comes first and must lead back to the same screen, which is then saved a second
        // time for the refused write.
        pressRightKey(topPopup());
        settle(*m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));

        BootEnvironmentStub bootEnvironment;
        QVERIFY(bootEnvironment.isValid());
        frontPanel.clear();
        save(screen);
        // Has to be announced before the key press that causes it. QtTest also fails the test if
        // the warning never comes, so this line checks that the failure is logged.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("DB_TESK_FP_Interface::eepromWrite.*failed"));
        pressLeftKey(topPopup());
        settle(*m_clock);
        QCOMPARE(frontPanel.calls().filter(QStringLiteral("eepromWrite")).size(), 1);
        QCOMPARE(topPopup()->objectName(), QStringLiteral("AUK_40035"));
        QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_ERROR_CONFIG_POPUPTEXT3INFO")));
        QVERIFY(bootEnvironment.runs().isEmpty());
        // Leaves out the page at the bottom of the stack. The exact list shows that the error
        // popup has replaced the confirmation instead of lying on top of it.
        QCOMPARE(PageStack::instance()->pageNames().mid(1), (QStringList{"AUK_30109", "AUK_40035"}));
        pressRightKey(topPopup());
        settle(*m_clock);
        QVERIFY(PageStack::instance()->isTop(screen));
    }

    // The row names double as the names of the saved pictures, through currentDataTag().
    void screenshots_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("popup");
        QTest::newRow("AUK_30109_mode0") << 0 << false;
        QTest::newRow("AUK_30109_mode1") << 1 << false;
        QTest::newRow("AUK_30109_mode2") << 2 << false;
        QTest::newRow("AUK_40058") << 2 << true;
    }

    void screenshots()
    {
        QFETCH(int, mode);
        QFETCH(bool, popup);
        // Loaded before the stack and the screen are made, and kept until the test ends, so the
        // pages are built and grabbed with the English texts.
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        showFreshStack();
        AUK_30109 *screen = open(stored(1, 5, 1, 0, 0));
        tapRow(selectorOf(screen, "GuiModeSelecter"), mode);
        if (popup)
            save(screen);
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        const QImage image = WidgetShot::grab(PageStack::instance());
        VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
        QVERIFY(!image.isNull());

        // The warning pane's title reads as the other panes' titles do, on
        // whatever the page shows behind it.
        const auto *pane = screen->findChild<AUK_90004 *>(QStringLiteral("SummaryStatus"));
        QVERIFY(pane);
        // Of the four cases only mode 2 without the popup goes on from here, as the pane shows for
        // no other mode and the popup would lie over it.
        if (popup || !pane->isVisibleTo(screen))
            return;
        const auto *title = pane->findChild<QLabel *>(QStringLiteral("title"));
        QVERIFY(title);
        // The picture is of the whole page stack, so the title's place is mapped to the stack and
        // not to the pane.
        const QRect area(title->mapTo(PageStack::instance(), QPoint()), title->size());
        const QColor ground = WidgetShot::colourAt(image, area.topLeft());
        const QColor ink = inkOf(image, area);
        QVERIFY2(
            contrast(ink, ground) >= 4.5,
            qPrintable(
                QStringLiteral("%1 on %2: %3:1").arg(ink.name(), ground.name()).arg(contrast(ink, ground), 0, 'f', 1)));
        // The title of a pane as the other filter screens show theirs.
        AUK_90004 otherPane;
        // A second pane, never put on the stack, serves as the reference. It gets the same title
        // text so that both inks are taken from the same letters.
        otherPane.setLight(true);
        otherPane.setEnabledLook(false);
        otherPane.setTitle(title->text());
        const QImage other = WidgetShot::grab(&otherPane);
        const QColor otherInk = inkOf(other, otherPane.findChild<QLabel *>(QStringLiteral("title"))->geometry());
        QVERIFY2(WidgetShot::isNear(ink, otherInk), qPrintable(ink.name() + " not " + otherInk.name()));
    }
};

// Widgets need a QApplication, which this macro sets up. The moc file has to be included because
// the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(tst_GuiConfiguration)
#include "tst_guiconfiguration.moc"
