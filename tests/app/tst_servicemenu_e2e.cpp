#include "BootEnvironmentStub.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "frontpanel/USBController.h"
#include "listscreens/AUK_10017.h"
#include "listscreens/FilterSelector.h"
#include "screens/service/AUK_30091.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QListView>
#include <QTimer>
#include <QtTest>

namespace {

HostChild &s_host = InProcessEngine::host();

QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

QWidget *shownPage(const char *name)
{
    for (QWidget *page : PageStack::instance()->findChildren<QWidget *>(QLatin1String(name))) {
        if (PageStack::instance()->isTop(page))
            return page;
    }
    return nullptr;
}

// A key that the step before has still to enable is waited for: a
// disabled one takes no tap.
void press(QWidget *key)
{
    QVERIFY(key);
    QTRY_VERIFY(key->isVisible() && key->isEnabled());
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(20, 20));
}

void pressKey(const char *key)
{
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked %1").arg(QLatin1String(key)));
}

// The setting's button (the given one of its class), then a finger on its
// row; the list's scroller passes the tap on as a click a moment later.
void choose(const AUK_10017 *screen, const char *selectorClass, int position, int row)
{
    FilterSelector *selector = nullptr;
    for (FilterSelector *each : screen->selectors()) {
        if (qstrcmp(each->metaObject()->className(), selectorClass) == 0 && position-- == 0)
            selector = each;
    }
    QVERIFY2(selector, selectorClass);
    press(selector->button());
    QListView *view = qobject_cast<AUK_90048 *>(selector->filterEditor())->listView();
    const QModelIndex index = view->model()->index(row, 0);
    view->scrollTo(index);
    QSignalSpy clicked(view, &QAbstractItemView::clicked);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(waitUntil([&clicked] { return !clicked.isEmpty(); }));
}

bool writeFile(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

} // namespace

// The engine's own service menu with the panel link down: reached by the
// front panel's keys, the GUI configuration written to the front panel (and
// refused by it), and the update menu offered by a stick.
class tst_ServiceMenuEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysOpenTheServiceMenu();
    void guiConfigurationWritten();
    void guiConfigurationRefused();
    void configurationFromTheStick();
    // Last: the engine's main loop ends.
    void stickOffersTheFirmwareUpdate();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
    // The boot-environment tool first on the path notes each run.
    BootEnvironmentStub m_bootEnvironment;
};

// The controller goes away.
void tst_ServiceMenuEndToEnd::initTestCase()
{
    QVERIFY(m_bootEnvironment.isValid());
    m_controller.command(QStringLiteral("disconnect"));
    QVERIFY(waitUntil([] { return SystemState::instance()->isDisconnected(); }));
}

void tst_ServiceMenuEndToEnd::keysOpenTheServiceMenu()
{
    for (const char *key : {"BACK", "BACK", "HOME", "HOME"})
        pressKey(key);
    QVERIFY2(topIs(QStringLiteral("AUK_30111")), qPrintable(pages()));
}

// Manual configuration, Ethernet with backup at address 5, monitored: the
// front panel gets the eight bytes at 4096, and the boot flag is cleared
// once.
void tst_ServiceMenuEndToEnd::guiConfigurationWritten()
{
    press(namedChild(shownPage("AUK_30111"), "vornish"));
    QVERIFY2(topIs(QStringLiteral("AUK_30109")), qPrintable(pages()));
    const auto *screen = qobject_cast<AUK_10017 *>(shownPage("AUK_30109"));
    choose(screen, "GuiModeSelecter", 0, 1);
    choose(screen, "RBusAddressSelector", 0, 4);
    choose(screen, "RBusModeSelector", 0, 1);
    s_host.clear();
    press(namedChild(screen->lozengeBar(), "leftButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_40058")), qPrintable(pages()));
    pressLeftKey(topPopup());
    QVERIFY(s_host.saw(QStringLiteral("call svc.frontpanel eepromWrite 4096 010105ffffffff00")));
    QVERIFY2(topIs(QStringLiteral("AUK_30109")), qPrintable(pages()));
    QVERIFY(waitUntil([this] { return !m_bootEnvironment.runs().isEmpty(); }));
    QCOMPARE(m_bootEnvironment.runs(), QStringList{"fpconfigpending 0"});
}

// The front panel refusing the write: the error popup, no boot flag.
void tst_ServiceMenuEndToEnd::guiConfigurationRefused()
{
    s_host.command(QStringLiteral("answer svc.frontpanel eepromWrite error"));
    QVERIFY(s_host.saw(QStringLiteral("answering svc.frontpanel eepromWrite error")));
    const auto *screen = qobject_cast<AUK_10017 *>(shownPage("AUK_30109"));
    QVERIFY(screen);
    s_host.clear();
    press(namedChild(screen->lozengeBar(), "leftButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_40058")), qPrintable(pages()));
    pressLeftKey(topPopup());
    QVERIFY(s_host.saw(QStringLiteral("call svc.frontpanel eepromWrite 4096")));
    QVERIFY2(topIs(QStringLiteral("AUK_40035")), qPrintable(pages()));
    QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("_ERROR_CONFIG_POPUPTEXT3INFO")));
    QCOMPARE(m_bootEnvironment.runs().size(), 1);
    pressRightKey(topPopup());
    s_host.command(QStringLiteral("answer svc.frontpanel eepromWrite ok"));
    PageStack::instance()->showMainScreen(false);
}

// The update menu's configuration road: project, panel and node from the
// stick, UPDATE and OK; the engine's own copy then holds the node's file as
// it was checked and confirmed, though the stick's file changed meanwhile.
void tst_ServiceMenuEndToEnd::configurationFromTheStick()
{
    const QDir usb(QDir::current().absoluteFilePath(QStringLiteral("../USB")));
    const QByteArray file("<?xml version=\"1.0\"?>\n<tesk><ipaddress>10.1.2.3</ipaddress><rbus>4</rbus></tesk>\n");
    QVERIFY(usb.mkpath(QStringLiteral("$site/$panel1/$node1")));
    QFile node(usb.filePath(QStringLiteral("$site/$panel1/$node1/teskconfig.xml")));
    QVERIFY(node.open(QIODevice::WriteOnly));
    node.write(file);
    node.close();
    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate true"));
    QVERIFY2(topIs(QStringLiteral("AUK_30091")), qPrintable(pages()));
    press(namedChild(shownPage("AUK_30091"), "updateConfigButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_30093")), qPrintable(pages()));
    const auto *screen = qobject_cast<AUK_10017 *>(shownPage("AUK_30093"));
    choose(screen, "MenuFilterSelector", 0, 0);
    choose(screen, "MenuFilterSelector", 1, 0);
    choose(screen, "MenuFilterSelector", 2, 0);
    press(namedChild(screen->lozengeBar(), "rightButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_40033")), qPrintable(pages()));
    QVERIFY(shownTexts(topPopup()).contains(QStringLiteral("10.1.2.3")));
    QVERIFY(node.open(QIODevice::WriteOnly | QIODevice::Truncate));
    node.write("<?xml version=\"1.0\"?>\n<tesk><ipaddress>999.999.1.1</ipaddress><mode>7</mode></tesk>\n");
    node.close();
    pressLeftKey(topPopup());
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QFile copy(QStringLiteral("host/teskconfig.xml"));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    QCOMPARE(copy.readAll(), file);
    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate false"));
    QVERIFY(waitUntil([] { return !USBController::instance()->isStickPresent(); }));
    QVERIFY(QDir(usb.filePath(QStringLiteral("$site"))).removeRecursively());
}

// A stick with both firmware images and a service configuration offers the
// update menu; the confirmed update ends the engine's main loop with the
// code that asks the host for the upgrade.
void tst_ServiceMenuEndToEnd::stickOffersTheFirmwareUpdate()
{
    const QDir usb(QDir::current().absoluteFilePath(QStringLiteral("../USB")));
    for (const char *file : {"uImage", "ubifs.img"})
        QVERIFY(writeFile(usb.filePath(QLatin1String(file))));
    QFile config(usb.filePath(QStringLiteral("teskserviceconfig.xml")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    config.write("<?xml version=\"1.0\"?>\n<service><tscal>false</tscal></service>\n");
    config.close();
    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate true"));
    QVERIFY2(topIs(QStringLiteral("AUK_30091")), qPrintable(pages()));
    press(namedChild(shownPage("AUK_30091"), "updateTESKButton"));
    QVERIFY2(topIs(QStringLiteral("AUK_40030")), qPrintable(pages()));
    QCOMPARE(topPopup()->title(), QStringLiteral("_SVC_TESK_UPDATE_WARNING_CONFIRM_POPUPTITLE"));
    QEventLoop engineLoop;
    QTimer::singleShot(0, &engineLoop, [] { pressLeftKey(topPopup()); });
    QCOMPARE(engineLoop.exec(), AUK_30091::FirmwareUpgradeExitCode);
    QVERIFY(!PageStack::instance()->containsPage(QStringLiteral("AUK_30091")));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_servicemenu_e2e", argv[0], [] {
        tst_ServiceMenuEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_servicemenu_e2e.moc"
