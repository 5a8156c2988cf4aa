#include "EngineerLogOn.h"
#include "InProcessEngine.h"
#include "KeypadTaps.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40001.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90004.h"

#include <QTableWidget>
#include <QtTest>

namespace {

using namespace ShownPages;

HostChild &s_host = InProcessEngine::host();

// A button of the page shown on top, pressed as a finger would.
void pressOnTop(const char *page, const char *button)
{
    QWidget *shownPage = shown<QWidget>(page);
    QVERIFY2(shownPage, page);
    auto *key = shownPage->findChild<QWidget *>(QLatin1String(button));
    QVERIFY2(key && key->isVisible() && key->isEnabled(), button);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(20, 20));
}

} // namespace

// The service and settings menus as an engineer meets them, with the
// controller emulator at the other end of the link and the host services
// playing the front panel and the card reader.
class tst_ServiceSettingsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyEntryReachesItsScreen_data();
    void everyEntryReachesItsScreen();
    void hubShowsTheSiteBattery();
    void cardWrittenThroughTheReader();
    void logOffReturnsHome();

private:
    // From the home screen, through the menus named, to the last of them.
    bool openMenus(const QStringList &menus);

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

// An engineer on a site whose controller offers the loop calibration.
void tst_ServiceSettingsEndToEnd::initTestCase()
{
    syncSiteWithEngineer(m_controller);
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("features 2"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("devicetools features 2"), from) >= 0);
    logOnEngineerAfresh(m_controller);
}

bool tst_ServiceSettingsEndToEnd::openMenus(const QStringList &menus)
{
    PageStack::instance()->showMainScreen(false);
    if (!topIs(QStringLiteral("AUK_30002")))
        return false;
    const QMap<QString, QPair<const char *, const char *>> road{
        {QStringLiteral("AUK_30036"), {"AUK_30002", "dayNight_ConfigureButton"}},
        {QStringLiteral("AUK_30037"), {"AUK_30036", "showSettings"}},
        {QStringLiteral("AUK_30049"), {"AUK_30036", "showService"}},
    };
    for (const QString &menu : menus) {
        const auto step = road.value(menu);
        pressOnTop(step.first, step.second);
        if (!topIs(menu))
            return false;
    }
    return true;
}

void tst_ServiceSettingsEndToEnd::everyEntryReachesItsScreen_data()
{
    QTest::addColumn<QStringList>("menus");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("screen");
    const QStringList hub{"AUK_30036"};
    const QStringList settings{"AUK_30036", "AUK_30037"};
    const QStringList service{"AUK_30036", "AUK_30049"};
    QTest::newRow("hub: service") << hub << "showService"
                                  << "AUK_30049";
    QTest::newRow("hub: settings") << hub << "showSettings"
                                   << "AUK_30037";
    QTest::newRow("hub: walk test") << hub << "showWalkTest"
                                    << "AUK_30061";
    QTest::newRow("hub: service device") << hub << "showServiceDevice"
                                         << "AUK_30054";
    QTest::newRow("hub: panel information") << hub << "showPanelInformation"
                                            << "AUK_30066";
    QTest::newRow("hub: system review pane") << hub << "systemReview"
                                             << "AUK_30066";
    QTest::newRow("settings: date and time") << settings << "dateAndTimeSettings"
                                             << "AUK_30046";
    QTest::newRow("settings: printer") << settings << "printerSettingsButton"
                                       << "AUK_30107";
    QTest::newRow("service: restart") << service << "panelRestartButton"
                                      << "AUK_30051";
    QTest::newRow("service: panel update") << service << "updatePanelButton"
                                           << "AUK_30052";
    QTest::newRow("service: reports") << service << "serviceReportsButton"
                                      << "AUK_30053";
    QTest::newRow("service: card") << service << "addRfidCardButton"
                                   << "AUK_40001";
    QTest::newRow("service: loop calibration") << service << "calibrateLoopButton"
                                               << "AUK_30104";
    QTest::newRow("service: engine update") << service << "updateGuiButton"
                                            << "AUK_30091";
}

// Each entry opens its screen; when that screen goes the menu shows again.
void tst_ServiceSettingsEndToEnd::everyEntryReachesItsScreen()
{
    QFETCH(QStringList, menus);
    QFETCH(QString, button);
    QFETCH(QString, screen);
    QVERIFY2(openMenus(menus), qPrintable(pages()));
    pressOnTop(qPrintable(menus.last()), qPrintable(button));
    QVERIFY2(waitUntil([&screen] { return PageStack::instance()->pageNames().contains(screen); }), qPrintable(pages()));
    PageStack *stack = PageStack::instance();
    while (!stack->isTopPage(menus.last()) && stack->pageNames().size() > 2)
        stack->pop(1);
    QVERIFY2(topIs(menus.last()), qPrintable(pages()));
}

// User 07's passcode written to a card: the reader, told to answer 0 after
// half a second, gets the credentials and the menu shows the success.
// The demo site's panels all report their batteries OK, and so does the
// site's totals record, which the hub's pane shows.
void tst_ServiceSettingsEndToEnd::hubShowsTheSiteBattery()
{
    QVERIFY2(openMenus({QStringLiteral("AUK_30036")}), qPrintable(pages()));
    const auto *pane = shown<QWidget>("AUK_30036")->findChild<AUK_90004 *>(QStringLiteral("systemReview"));
    QVERIFY(pane);
    // The counters as shown, in whichever of the pane's tables is in use.
    const auto shownValues = [pane] {
        QStringList values;
        for (const QTableWidget *table : pane->findChildren<QTableWidget *>()) {
            for (int row = 0; table->isVisibleTo(pane) && table->columnCount() > 1 && row < table->rowCount(); ++row)
                values << (table->item(row, 1) ? table->item(row, 1)->text() : QString());
        }
        return values;
    };
    const QString ok = QCoreApplication::translate("AUK_30036", "_BATTERY_OK_INFOTEXT");
    QVERIFY2(waitUntil([&] { return shownValues().contains(ok); }), qPrintable(shownValues().join(QLatin1Char('|'))));
    PageStack::instance()->showMainScreen(false);
}

void tst_ServiceSettingsEndToEnd::cardWrittenThroughTheReader()
{
    s_host.command(QStringLiteral("cardwrite 0 500"));
    QVERIFY(s_host.saw(QStringLiteral("answering card writes 0 after 500 ms")));
    QVERIFY2(openMenus({"AUK_30036", "AUK_30049"}), qPrintable(pages()));
    pressOnTop("AUK_30049", "addRfidCardButton");
    QVERIFY2(topIs(QStringLiteral("AUK_40001")), qPrintable(pages()));
    tapKeypadDigits(topPopup(), QStringLiteral("071234"));
    s_host.clear();
    pressLeftKey(topPopup());
    QVERIFY(s_host.saw(QStringLiteral("call svc.rfid sendCredentialsToWrite 071234 5")));
    QVERIFY2(topIs(QStringLiteral("AUK_40028")), qPrintable(pages()));
    QVERIFY(waitUntil([] {
        const BasePopup *popup = topPopup();
        return popup && popup->leftButtonVisible() && !popup->rightButtonVisible();
    }));
    QVERIFY2(shownTexts(topPopup()).contains(QStringLiteral("_WRITE_SUCCESSFUL_DESCRIPTION_POPUPTEXT1BODY")),
             qPrintable(shownTexts(topPopup()).join('|')));
    pressLeftKey(topPopup());
    QVERIFY2(topIs(QStringLiteral("AUK_30049")), qPrintable(pages()));
    s_host.command(QStringLiteral("cardwrite never"));
}

// The engineer logs off with the settings menu open: back to the home
// screen of nobody.
void tst_ServiceSettingsEndToEnd::logOffReturnsHome()
{
    QVERIFY2(openMenus({"AUK_30036", "AUK_30037"}), qPrintable(pages()));
    const int from = m_controller.lineCount();
    SyncClient::instance()->logout();
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logoff"), from) >= 0);
    QVERIFY(waitUntil([] { return Security::instance()->userLevel() <= 1; }));
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30037")));
    QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30036")));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_servicesettings_e2e", argv[0], [] {
        tst_ServiceSettingsEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_servicesettings_e2e.moc"
