/*
 * Data-driven Qt Test cases for eight popups: most build one with a given kind or result, compare
 * its title, labels and key texts, press a key and count the pages left on the PageStack. One page
 * means that the popup closed and the page beneath remains; two mean that it is still open. Popups
 * that reach the bus driver or the help key are run against small fake environments, which the
 * tests install in the Rbus and InputSignaller singletons and cleanup() takes out again. Site data
 * comes from ScriptedSite, which init() resets before the page is built.
 */
#include "../pointmodels/ScriptedSite.h"
#include "MessageCapture.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "PopupTestParts.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/BucketKeys.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "frontpanel/KeyDispatchEnvironment.h"
#include "frontpanel/Rbus.h"
#include "frontpanel/RbusEnvironment.h"
#include "screens/popups/AUK_40005.h"
#include "screens/popups/AUK_40025.h"
#include "screens/popups/AUK_40028.h"
#include "screens/popups/AUK_40030.h"
#include "screens/popups/AUK_40039.h"
#include "screens/popups/AUK_40056.h"
#include "screens/popups/AUK_40061.h"
#include "screens/popups/AUK_40064.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"
#include "widgets/PaletteRepository.h"

#include <QLabel>
#include <QPointer>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

constexpr int EngineBucket = 0;
constexpr int GlobalConfigDetailsBucket = 41;

// The E30 link as the bus driver sees it; the default device is missing,
// so every frame the driver tries to write is warned about with its size.
class E30Link final : public RbusEnvironment
{
public:
    int guiMode() const override { return 0; }
    int rbusMode() const override { return 1; }
    bool isRbusConnected() const override { return false; }
    // Read from the member at each call, so a test can switch the link by setting e30 on its own
    // object.
    bool isE30Connected() const override { return e30; }
    void disableBuzzer() override { }

    // Up by default; actionPopups() overwrites it from its row.
    bool e30 = true;
};

// Just enough of the engine for the help key to reach its dispatch, which
// asks for the help menu: once per connection.
class HelpKeyEngine final : public KeyDispatchEnvironment
{
public:
    int guiMode() const override { return 0; }
    int rbusMode() const override { return 0; }
    bool isE30Connected() const override { return false; }
    bool isDisconnected() const override { return false; }
    bool isFireActive() const override { return false; }
    int accessLevel() const override { return 1; }
    bool hasPermission(int) const override { return false; }
    bool isMainScreenOnTop() const override { return true; }
    bool isTopPageHeldOpen() const override { return false; }
    // One fixed page name, to go with isMainScreenOnTop() answering true.
    QStringList pageNames() const override { return {QStringLiteral("AUK_30002")}; }
    void showMainScreen() override { }
    void pop(int) override { }
    void popNonMatching(const QString &) override { }
    void disableBuzzer() override { }
    void setBuzzerOverride() override { }
    void showConfirmation(Confirmation) override { }
    void showActionPopup(int) override { }
    void showLogOn() override { }
    void showFiresScreen() override { }
    void showEventsSummary(EventsSummary) override { }
    // The one callback here that leaves a trace. The others do nothing, so the counter reflects
    // help dispatches alone.
    void showHelpMenu() override { ++helpMenus; }

    // Set back to 0 by helpConnections() before each measurement.
    int helpMenus = 0;
    void showServiceMenu() override { }
    void showBuzzerOverride() override { }
};

// Counts how often one press of the help key is dispatched. Qt calls a slot once for each
// connection, so 0 means unconnected and 2 would mean connected twice. The engine must already be
// installed in InputSignaller, or its counter stays at 0. The count can be read straight after the
// emit because directly connected slots have run by then.
int helpConnections(HelpKeyEngine &engine)
{
    engine.helpMenus = 0;
    emit DB_TESK_FP_Interface::instance()->helpPressed();
    return engine.helpMenus;
}

using Factory = std::function<BasePopup *()>;

} // namespace

// Lets QTest store the function type in a data column and QFETCH read it back. The macro has to
// stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Factory)

// The confirmation, log-on and print popups: their texts and keys by kind,
// what their keys do, and how they look.
class tst_ConfirmationPopups : public WidgetTest
{
    Q_OBJECT

private:
    // Handed to reviewPopupShot() as well, but necessarily by reference, since a unique_ptr cannot
    // be copied.
    std::unique_ptr<PageUnderPopups> m_page;

private slots:
    void init()
    {
        // Comes first so that the page beneath is built on clean site data and not on values set
        // by an earlier row.
        ScriptedSite::reset();
        m_page = std::make_unique<PageUnderPopups>(window());
        QVERIFY(m_page->isPushed());
    }

    // The fake environments are local variables of the tests, so the singletons must let go of
    // their addresses before the next test uses them. It is done here because a failed check
    // returns from the test at once, while QTest still calls cleanup().
    void cleanup()
    {
        m_page.reset();
        Rbus::instance()->setEnvironment(nullptr);
        InputSignaller::setEnvironment(nullptr);
    }

    void serviceConfirmations_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("keys");
        // The format of the keys helper: left and right key texts joined by a space, or a single
        // text when one key is shown.
        const QString both = QStringLiteral("_OK_POPUPSK _CANCEL_POPUPSK");
        QTest::newRow("0 update") << 0 << "_SVC_TESK_UPDATE_CONFIRM_POPUPTITLE"
                                  << "_SVC_TESK_UPDATE_CONFIRM_POPUPTEXT1BODY"
                                  << "_SVC_TESK_UPDATE_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO" << both;
        QTest::newRow("1 update warning") << 1 << "_SVC_TESK_UPDATE_WARNING_CONFIRM_POPUPTITLE"
                                          << "_SVC_TESK_UPDATE_WARNING_CONFIRM_POPUPTEXT1BODY"
                                          << "_SVC_TESK_UPDATE_WARNING_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO" << both;
        QTest::newRow("2 panel update") << 2 << "_SVC_PANEL_UPDATE_WARNING_CONFIRM_POPUPTITLE"
                                        << "_SVC_PANEL_UPDATE_WARNING_CONFIRM_POPUPTEXT1BODY"
                                        << "_SVC_PANEL_UPDATE_WARNING_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO" << both;
        // The one kind that offers no OK.
        QTest::newRow("3 loop scan, Cancel only") << 3 << "_SVC_TESK_LOOP_SCAN_POPUPTITLE"
                                                  << "_SVC_TESK_LOOP_SCAN_POPUPTEXT1BODY"
                                                  << "_SVC_TESK_LOOP_SCAN_CONSEQUENCE_POPUPTEXT3INFO"
                                                  << "_CANCEL_POPUPSK";
        // From here on an empty top text is the expected result for some known kinds: 4, 5, 6 and
        // 8 have a title and a bottom text alone.
        QTest::newRow("4 IR link, both loops") << 4 << "_SVC_PANEL_IR_LINK_POPUPTITLE"
                                               << ""
                                               << "_SVC_PANEL_IR_LINK_POPUPTEXT3INFO" << both;
        QTest::newRow("5 dual shutdown") << 5 << "_SVC_PANEL_LOOP_SHUTDOWN_POPUPTITLE"
                                         << ""
                                         << "_SVC_PANEL_DUAL_LOOP_SHUTDOWN_POPUPTEXT3INFO" << both;
        QTest::newRow("6 single shutdown") << 6 << "_SVC_PANEL_LOOP_SHUTDOWN_POPUPTITLE"
                                           << ""
                                           << "_SVC_PANEL_SINGLE_LOOP_SHUTDOWN_POPUPTEXT3INFO" << both;
        // Differs from kind 0 in the top text; title and consequence are the same.
        QTest::newRow("7 application update") << 7 << "_SVC_TESK_UPDATE_CONFIRM_POPUPTITLE"
                                              << "_SVC_TESK_APPLICATION_UPDATE_CONFIRM_POPUPTEXT1BODY"
                                              << "_SVC_TESK_UPDATE_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO" << both;
        QTest::newRow("8 fire reset") << 8 << "_CONFIRM_RESET_POPUPTITLE"
                                      << ""
                                      << "_CONFIRM_RESET_POPUPTEXT3BODY" << both;
        QTest::newRow("9 silence") << 9 << "_SILENCE_SOUNDERS_POPUPTITLE"
                                   << "_CONFIRM_SOUNDERS_POPUPTEXT1BODY"
                                   << "_SILENCE_CONSEQUENCE_POPUPTEXT3INFO" << both;
        QTest::newRow("10 serialisation") << 10 << "_SERIALISATION_POPUPTITLE"
                                          << "_DIGITAL_ENROLMENT_CONFIRM_POPUPTEXT1BODY"
                                          << "_DIGITAL_ENROLMENT_CONFIRM_CONSEQUENCE_POPUPTEXT3INFO" << both;
        // Kinds just outside 0 to 10 leave title, top and bottom blank but keep both keys, so the
        // popup can still be answered.
        QTest::newRow("11 unknown") << 11 << ""
                                    << ""
                                    << "" << both;
        QTest::newRow("-1 unknown") << -1 << ""
                                    << ""
                                    << "" << both;
    }

    void serviceConfirmations()
    {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, top);
        QFETCH(QString, bottom);
        QFETCH(QString, keys);
        // The loops 3 and 4 leave no trace in the expected texts, because untranslated keys have
        // no place to put them; loopsInTheTexts() covers that part.
        QPointer<AUK_40030> popup = pushed(new AUK_40030(kind, false, 3, 4, nullptr));
        QCOMPARE(popup->kind(), kind);
        QCOMPARE(popup->title(), title);
        QCOMPARE(labelText(popup, "topLabel"), top);
        // Not a column, because the warning line is the same for every kind in the table, the
        // unknown ones included.
        QCOMPARE(labelText(popup, "middleLabel"), QStringLiteral("_WARNING_POPUPTEXT1BODY"));
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        // The leading :: reaches the helper function; the plain name is the local variable that
        // QFETCH declared.
        QCOMPARE(::keys(popup), keys);
    }

    // Without translations a key has no %1; English puts the loops in.
    void loopsInTheTexts_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("firstNamed");
        QTest::newRow("IR link names both") << 4 << true;
        QTest::newRow("dual shutdown names both") << 5 << true;
        // Kind 6 concerns one loop and takes it from the last of the two numbers, so with 7 and 8
        // it must name L08 and leave out L07.
        QTest::newRow("single shutdown names the second") << 6 << false;
    }

    void loopsInTheTexts()
    {
        QFETCH(int, kind);
        QFETCH(bool, firstNamed);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // Loops named by number.
        ScriptedSite::setValue(GlobalConfigDetailsBucket, QLatin1String(BucketKeys::loopDspFmt), QStringLiteral("1"));
        // The numbers have one digit so that the padding shows as well: 8 has to appear as L08.
        QPointer<AUK_40030> popup = pushed(new AUK_40030(kind, false, 7, 8, nullptr));
        const QString bottom = labelText(popup, "bottomLabel");
        QVERIFY2(bottom.contains(QLatin1String("L08")), qPrintable(bottom));
        QCOMPARE(bottom.contains(QLatin1String("L07")), firstNamed);
        // A percent sign left in the text would mean a placeholder that got no value.
        QVERIFY2(!bottom.contains(QLatin1Char('%')), qPrintable(bottom));
    }

    // With connectOwnKeys the popup closes itself on either key, leaving 1 page. Without it the
    // keys are left to whoever created the popup; nobody is connected here, so both pages remain.
    void serviceKeys_data()
    {
        QTest::addColumn<bool>("connectOwnKeys");
        QTest::addColumn<bool>("left");
        QTest::addColumn<int>("pagesLeft");
        QTest::newRow("own OK closes") << true << true << 1;
        QTest::newRow("own Cancel closes") << true << false << 1;
        QTest::newRow("the creator's OK") << false << true << 2;
        QTest::newRow("the creator's Cancel") << false << false << 2;
    }

    void serviceKeys()
    {
        QFETCH(bool, connectOwnKeys);
        QFETCH(bool, left);
        QFETCH(int, pagesLeft);
        // Kind 8 shows both OK and Cancel, so the same popup serves the rows for either key.
        QPointer<AUK_40030> popup = pushed(new AUK_40030(8, connectOwnKeys, 0, 0, nullptr));
        if (left)
            pressLeftKey(popup);
        else
            pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), pagesLeft);
    }

    void actionPopups_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("e30");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("bottom");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("frameBytes"); // what OK sends, 0 nothing
        const QString both = QStringLiteral("_OK_POPUPSK _CANCEL_POPUPSK");
        QTest::newRow("0 disable") << 0 << true << "_CONFIRM_DISABLE_POPUPTITLE"
                                   << "_CONFIRM_DISABLE_POPUPTEXT3BODY" << both << 10;
        QTest::newRow("1 reset") << 1 << true << "_CONFIRM_RESET_POPUPTITLE"
                                 << "_CONFIRM_RESET_POPUPTEXT3BODY" << both << 6;
        QTest::newRow("2 silence") << 2 << true << "_CONFIRM_SILENCE_SOUNDERS_POPUPTITLE"
                                   << "_CONFIRM_SILENCE_SOUNDERS_POPUPTEXT3BODY" << both << 6;
        QTest::newRow("3 not available, OK only") << 3 << true << "_ACTION_NOT_AVAILABLE_POPUPTITLE"
                                                  << "_ACTION_NOT_AVAILABLE_POPUPTEXT3INFO"
                                                  << "_OK_POPUPSK" << 0;
        // The same popup as in the reset row, with the link down: texts and keys do not change,
        // but OK must send nothing.
        QTest::newRow("1 reset off the E30 link") << 1 << false << "_CONFIRM_RESET_POPUPTITLE"
                                                  << "_CONFIRM_RESET_POPUPTEXT3BODY" << both << 0;
        // An unknown kind has blank texts and both keys, and its OK sends nothing even though the
        // link is up.
        QTest::newRow("4 unknown") << 4 << true << ""
                                   << "" << both << 0;
    }

    void actionPopups()
    {
        QFETCH(int, kind);
        QFETCH(bool, e30);
        QFETCH(QString, title);
        QFETCH(QString, bottom);
        QFETCH(QString, keys);
        QFETCH(int, frameBytes);
        E30Link link;
        link.e30 = e30;
        // Must be in place before the key is pressed, since the driver asks this object whether
        // the E30 link is up.
        Rbus::instance()->setEnvironment(&link);
        QPointer<AUK_40061> popup = pushed(new AUK_40061(kind, nullptr));
        QCOMPARE(popup->title(), title);
        QCOMPARE(labelText(popup, "topLabel"), QString());
        QCOMPARE(labelText(popup, "middleLabel"), QString());
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        QCOMPARE(::keys(popup), keys);
        // Starts after the popup is built, so that the warnings looked at below come from the key
        // press.
        MessageCapture log;
        pressLeftKey(popup);
        // The driver's warning about a failed write stands in for the frame itself: one matching
        // line means one frame attempted.
        const QStringList sent = log.warnings().filter(QStringLiteral("rbusBasePacket::sendReply"));
        if (frameBytes == 0) {
            QVERIFY2(sent.isEmpty(), qPrintable(sent.join('\n')));
        } else {
            QCOMPARE(sent.size(), 1);
            // The words around the number make the match exact: " of 6 bytes" is not found in a
            // line that says " of 16 bytes".
            QVERIFY2(sent.first().contains(QStringLiteral(" of %1 bytes").arg(frameBytes)), qPrintable(sent.first()));
        }
        // Closed all the same.
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void actionPopupCancelSendsNothing()
    {
        E30Link link;
        Rbus::instance()->setEnvironment(&link);
        // Kind 1 with the link up is the case in which OK sends a 6-byte frame, so silence here is
        // due to the Cancel key.
        QPointer<AUK_40061> popup = pushed(new AUK_40061(1, nullptr));
        MessageCapture log;
        pressRightKey(popup);
        // The filter is wider than in actionPopups(): a warning from any part of rbusBasePacket
        // would count.
        QVERIFY(log.warnings().filter(QStringLiteral("rbusBasePacket")).isEmpty());
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void resoundConfirmation()
    {
        QPointer<AUK_40039> popup = pushed(new AUK_40039(true, nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_RESOUND_SOUNDERS_POPUPTITLE"));
        QCOMPARE(labelText(popup, "topLabel"), QStringLiteral("_CONFIRM_RESOUND_POPUPTEXT1BODY"));
        QCOMPARE(labelText(popup, "middleLabel"), QStringLiteral("_WARNING_POPUPTEXT1BODY"));
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("_RESOUND_CONSEQUENCE_POPUPTEXT3INFO"));
        QCOMPARE(::keys(popup), QStringLiteral("_OK_POPUPSK _CANCEL_POPUPSK"));
        pressRightKey(popup);
        // Built with true, this popup closes on its own Cancel key.
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    // The owner decides what the keys do: unconnected, they close nothing.
    void enableActiveDeviceWarning()
    {
        QPointer<AUK_40064> popup = pushed(new AUK_40064(nullptr, false));
        QCOMPARE(popup->title(), QStringLiteral("_DISABLE_OFF_POPUPTITLE"));
        QCOMPARE(labelText(popup, "middleLabel"), QStringLiteral("_WARNING_POPUPTEXT1BODY"));
        QCOMPARE(labelText(popup, "bottomLabel"), QStringLiteral("_ENABLING_ACTIVE_DEVICES_WARNING_POPUPTEXT3INFO"));
        QCOMPARE(::keys(popup), QStringLiteral("_OK_POPUPSK _CANCEL_POPUPSK"));
        // Both keys can be tried on one popup because the first press must leave it open. The two
        // pages at the end are the page beneath and the popup.
        pressLeftKey(popup);
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 2);
    }

    void logonResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("0 failed") << 0 << "_LOGIN_FAILED_POPUPTEXT3INFO";
        QTest::newRow("1 failed") << 1 << "_LOGIN_FAILED_POPUPTEXT3INFO";
        QTest::newRow("2 invalid user") << 2 << "_INVALID_USER_POPUPTEXT3INFO";
        QTest::newRow("3 already logged on") << 3 << "_USER_ALREADY_LOGGED_ON_POPUPTEXT3INFO";
        // A result without a text of its own falls back to the general failure text. The print
        // popup differs here: it shows a blank for an unknown result.
        QTest::newRow("9 failed") << 9 << "_LOGIN_FAILED_POPUPTEXT3INFO";
    }

    // Whatever the result, title and single Close key stay the same; just the bottom text depends
    // on it.
    void logonResults()
    {
        QFETCH(int, result);
        QFETCH(QString, bottom);
        QPointer<AUK_40028> popup = pushed(new AUK_40028(true, result, nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_LOGIN_POPUPTITLE"));
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        QCOMPARE(::keys(popup), QStringLiteral("_CLOSE_POPUPSK"));
    }

    void logonResultOnAMasterPanelGoesHome_data()
    {
        QTest::addColumn<QString>("master");
        QTest::addColumn<int>("pagesLeft");
        QTest::newRow("master panel, home") << "1" << 1;
        QTest::newRow("other panel, back where it was") << "0" << 2;
    }

    void logonResultOnAMasterPanelGoesHome()
    {
        QFETCH(QString, master);
        QFETCH(int, pagesLeft);
        // The popup's Close key behaves differently according to this value, so it is set before
        // the popup is built.
        ScriptedSite::setValue(EngineBucket, QStringLiteral("mstrstat"), master);
        // A page between the bottom one and the popup makes the two outcomes distinguishable. Of
        // three pages, going home leaves 1 and merely closing the popup leaves 2; without it both
        // would leave 1.
        PageStack::instance()->push(new AUK_90001A);
        QPointer<AUK_40028> popup = pushed(new AUK_40028(true, 0, nullptr));
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), pagesLeft);
    }

    // Both starting points, no connection and one, must end with exactly one. The three-popup row
    // shows whether connections pile up: if each popup added one without removing the old, the
    // count would end at 4.
    void logonResultLeavesOneHelpConnection_data()
    {
        QTest::addColumn<bool>("connectedBefore");
        QTest::addColumn<int>("popups");
        QTest::newRow("taken away by a card write") << false << 1;
        QTest::newRow("connected, one popup") << true << 1;
        QTest::newRow("connected, three popups") << true << 3;
    }

    void logonResultLeavesOneHelpConnection()
    {
        QFETCH(bool, connectedBefore);
        QFETCH(int, popups);
        HelpKeyEngine engine;
        InputSignaller::setEnvironment(&engine);
        // The help key has to get through to the dispatch, or the counts below would say nothing
        // about connections.
        InputSignaller::setKeysEnabled(true);
        DB_TESK_FP_Interface *frontPanel = DB_TESK_FP_Interface::instance();
        InputSignaller *input = InputSignaller::instance();
        // This form of disconnect removes every connection between the signal and the slot,
        // duplicates included, so each row starts from zero whatever ran before.
        QObject::disconnect(frontPanel, &DB_TESK_FP_Interface::helpPressed, input, &InputSignaller::helpPressed);
        if (connectedBefore)
            QObject::connect(frontPanel, &DB_TESK_FP_Interface::helpPressed, input, &InputSignaller::helpPressed);
        // Proves the starting point, so that the final count can be put down to the popups.
        QCOMPARE(helpConnections(engine), connectedBefore ? 1 : 0);
        for (int i = 0; i < popups; ++i) {
            QPointer<AUK_40028> popup = pushed(new AUK_40028(true, 0, nullptr));
            pressRightKey(popup);
            // Waits with the event loop running until the popup object is really gone, which a
            // deferred delete needs. The next popup, or the final count, thus comes after its
            // destruction.
            QTRY_VERIFY(popup.isNull());
        }
        QCOMPARE(helpConnections(engine), 1);
    }

    // Results 0 to 3 have their own texts; values on either side leave the bottom label blank,
    // while title and Close key remain.
    void printResults_data()
    {
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("bottom");
        QTest::newRow("0 printed") << 0 << "_PRINT_OK_POPUPTEXT3INFO";
        QTest::newRow("1 offline") << 1 << "_PRINTER_OFFLINE_POPUPTEXT3INFO";
        QTest::newRow("2 rejected") << 2 << "_PRINT_REJECTED_POPUPTEXT3INFO";
        QTest::newRow("3 nothing to print") << 3 << "_PRINT_CONTAINER_EMPTY_POPUPTEXT3INFO";
        QTest::newRow("4 unknown") << 4 << "";
        QTest::newRow("-1 unknown") << -1 << "";
    }

    void printResults()
    {
        QFETCH(int, result);
        QFETCH(QString, bottom);
        QPointer<AUK_40056> popup = pushed(new AUK_40056(result, nullptr));
        QCOMPARE(popup->result(), result);
        QCOMPARE(popup->title(), QStringLiteral("_PRINT_POPUPTITLE"));
        QCOMPARE(labelText(popup, "bottomLabel"), bottom);
        QCOMPARE(::keys(popup), QStringLiteral("_CLOSE_POPUPSK"));
        // Close sits on the right key, as on the log-on result popup.
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void logonHelp()
    {
        QPointer<AUK_40025> popup = pushed(new AUK_40025(nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_LOGIN_POPUPTITLEWIDE"));
        QCOMPARE(::keys(popup), QStringLiteral("_CANCEL_POPUPSK"));
        auto *background = popup->findChild<QLabel *>(QStringLiteral("lblBG"));
        QVERIFY(background);
        // A plain QLabel paints its palette's Window colour only when this flag is set, so the
        // colour checked next would not be seen without it.
        QVERIFY(background->autoFillBackground());
        // Asks for the Inactive group, the colours Qt uses for widgets in a window that is not the
        // active one.
        QCOMPARE(background->palette().color(QPalette::Inactive, QPalette::Window), PaletteRepository::shadowGrey());
        // With ReturnByValue a label that has no picture returns a null pixmap, so these two
        // checks show that help picture and icon were loaded.
        QVERIFY(!popup->findChild<QLabel *>(QStringLiteral("lblHelp"))->pixmap(Qt::ReturnByValue).isNull());
        QVERIFY(!popup->findChild<QLabel *>(QStringLiteral("lblIcon"))->pixmap(Qt::ReturnByValue).isNull());
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 1);
    }

    void restartConfirmation_data()
    {
        QTest::addColumn<bool>("fourTexts");
        // The list holds the texts in the order in which restartConfirmation() checks them, which
        // is not the order the constructor takes.
        QTest::addColumn<QStringList>("texts"); // question, panel, warning, description
        QTest::newRow("panel restart keeps its own texts")
            << false
            << QStringList{"_PANEL_RESTART_CONFIRM_POPUPTEXT1BODY", "Panel 3", "_WARNING_POPUPTEXT1INFO",
                           "_PANEL_RESTART_DESCRIPTION_POPUPTEXT2INFO"};
        // Each text is different, with the panel left empty, so two arguments in the wrong order
        // would show up in the wrong label.
        QTest::newRow("network restart") << true << QStringList{"question", "", "warning", "description"};
    }

    void restartConfirmation()
    {
        QFETCH(bool, fourTexts);
        QFETCH(QStringList, texts);
        // The longer constructor takes the description first: the network row becomes
        // ("description", "question", "", "warning"). The shorter one gets just the panel text,
        // "Panel 3", and the popup must supply the other three itself.
        QPointer<AUK_40005> popup =
            pushed(fourTexts ? new AUK_40005(texts.at(3), texts.at(0), texts.at(1), texts.at(2), nullptr)
                             : new AUK_40005(texts.at(1), nullptr));
        QCOMPARE(popup->title(), QStringLiteral("_PANEL_RESTART_POPUPTITLE"));
        QCOMPARE(labelText(popup, "lblPanelRestartText"), texts.at(0));
        QCOMPARE(labelText(popup, "lblPanelText"), texts.at(1));
        QCOMPARE(labelText(popup, "lblWarning"), texts.at(2));
        QCOMPARE(labelText(popup, "lblPanelRestartDescription"), texts.at(3));
        QCOMPARE(::keys(popup), QStringLiteral("_CONFIRM_POPUPSK _CANCEL_POPUPSK"));
        // The creator answers the keys.
        pressLeftKey(popup);
        pressRightKey(popup);
        QCOMPARE(PageStack::instance()->count(), 2);
    }

    // The column holds functions and not finished popups, because QTest runs this data function
    // before init() has put the page on the stack. Each popup is built later, when its row runs.
    void screenshots_data()
    {
        QTest::addColumn<Factory>("factory");
        for (int kind = 0; kind <= 10; ++kind) {
            // kind is captured by value: the function is called long after the loop has ended. The
            // row name is formatted from it, for example AUK_40030_kind7.
            QTest::addRow("AUK_40030_kind%d", kind)
                << Factory([kind] { return new AUK_40030(kind, false, 2, 3, nullptr); });
        }
        // The range stops at 3, the last kind with texts of its own.
        for (int kind = 0; kind <= 3; ++kind)
            QTest::addRow("AUK_40061_kind%d", kind) << Factory([kind] { return new AUK_40061(kind, nullptr); });
        QTest::newRow("AUK_40039") << Factory([] { return new AUK_40039(false, nullptr); });
        // Result 1 is left out because it shows the same text as 0.
        for (int result : {0, 2, 3})
            QTest::addRow("AUK_40028_result%d", result)
                << Factory([result] { return new AUK_40028(true, result, nullptr); });
        for (int result = 0; result <= 3; ++result)
            QTest::addRow("AUK_40056_result%d", result) << Factory([result] { return new AUK_40056(result, nullptr); });
        QTest::newRow("AUK_40025") << Factory([] { return new AUK_40025(nullptr); });
        QTest::newRow("AUK_40064") << Factory([] { return new AUK_40064(nullptr, false); });
        QTest::newRow("AUK_40005") << Factory(
            [] { return new AUK_40005(QStringLiteral("Panel 3 - Main building"), nullptr); });
    }

    void screenshots()
    {
        QFETCH(Factory, factory);
        // Passes the function on uncalled, so the helper decides when the popup is built.
        reviewPopupShot(m_page, window(), factory);
    }
};

QTEST_MAIN(tst_ConfirmationPopups)
#include "tst_confirmationpopups.moc"
