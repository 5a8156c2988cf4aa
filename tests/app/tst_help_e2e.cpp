#include "EngineerLogOn.h"
#include "IconGrid.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "core/TeskGlobalConfig.h"
#include "screens/popups/AUK_40050.h"
#include "screens/service/AUK_30079.h"
#include "screens/service/AUK_30080.h"
#include "session/PageStack.h"
#include "session/SystemState.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QtTest>

using namespace ShownPages;

namespace {

HostChild &s_host = InProcessEngine::host();

void pressPanelKey(const char *key)
{
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked ") + QLatin1String(key));
}

// The help menu as a user opens it: home, then the help key.
AUK_30079 *openHelpMenu()
{
    pressPanelKey("HOME");
    if (!topIs(QStringLiteral("AUK_30002")))
        return nullptr;
    pressPanelKey("HELP");
    return topIs(QStringLiteral("AUK_30079")) ? shown<AUK_30079>("AUK_30079") : nullptr;
}

void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

// The site map as a user opens it: the help menu, then its button.
const AUK_30080 *openSiteMap()
{
    AUK_30079 *menu = openHelpMenu();
    QWidget *button = menu ? menu->findChild<QWidget *>(QStringLiteral("siteMapButton")) : nullptr;
    if (!button)
        return nullptr;
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(10, 10));
    return topIs(QStringLiteral("AUK_30080")) ? shown<AUK_30080>("AUK_30080") : nullptr;
}

// Each image the site map lists, as its folder's name and its own.
QStringList listedImages(const AUK_30080 &siteMap)
{
    QStringList names;
    for (const QFileInfo &image : siteMap.imageList())
        names << image.dir().dirName() + QLatin1Char('/') + image.fileName();
    return names;
}

QString rowValue(const QListView *list, const QString &name)
{
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data(Qt::DisplayRole).toString() == name)
            return index.data(55).toString();
    }
    return QStringLiteral("<no row>");
}

} // namespace

// The help as a user meets it on a running engine with the controller
// emulator at the other end of the link.
class tst_HelpEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void helpKeyOpensTheMenuOnce();
    void siteMapShowsTheInstalledImages();
    void localDeviceInformationShowsBothEnds();
    void engineerSeesTheManuals();
    // Last: the run tree's zone maps are replaced.
    void siteMapSurvivesNestedPanelFolders();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_HelpEndToEnd::initTestCase()
{
    syncSiteWithEngineer(m_controller);
}

void tst_HelpEndToEnd::helpKeyOpensTheMenuOnce()
{
    AUK_30079 *menu = openHelpMenu();
    QVERIFY(menu);
    QCOMPARE(iconGrid(menu), QStringLiteral("siteMapButton,indicatorsControlsButton,localDeviceInfoButton"));
    pressPanelKey("HELP");
    pressPanelKey("BACK");
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    QVERIFY(!PageStack::instance()->pageNames().contains(QStringLiteral("AUK_30079")));
}

// The run tree's own quiescent image and zone map, in that order.
void tst_HelpEndToEnd::siteMapShowsTheInstalledImages()
{
    const AUK_30080 *siteMap = openSiteMap();
    QVERIFY(siteMap);
    const QStringList names = listedImages(*siteMap);
    QCOMPARE(names, (QStringList{"images/AUK_80089_sleep_vornish.png", "zone1/zone1_ground_floor.png"}));
    QVERIFY(siteMap->imageList().at(1).exists());
    pressPanelKey("HOME");
}

// The engine's address and the controller's, both on the loopback here.
void tst_HelpEndToEnd::localDeviceInformationShowsBothEnds()
{
    AUK_30079 *menu = openHelpMenu();
    QVERIFY(menu);
    press(menu->findChild<QWidget *>(QStringLiteral("localDeviceInfoButton")));
    QVERIFY(topIs(QStringLiteral("AUK_40050")));
    auto *popup = shown<AUK_40050>("AUK_40050");
    QVERIFY(popup);
    const auto *list = popup->findChild<QListView *>(QStringLiteral("listView"));
    QCOMPARE(rowValue(list, QStringLiteral("_GUI_IP_200_40_INFOTEXTSTYLE")), QStringLiteral("127.0.0.1"));
    QCOMPARE(rowValue(list, QStringLiteral("_PANEL_IP_200_40_INFOTEXTSTYLE")), QStringLiteral("127.0.0.1"));
    QCOMPARE(rowValue(list, QStringLiteral("_LNET_200_40_INFOTEXTSTYLE")),
             QString::number(TeskGlobalConfig::instance()->getRbusAddress()));
    QVERIFY(rowValue(list, QStringLiteral("_LNET_200_40_INFOTEXTSTYLE")) != QLatin1String("-"));
    pressRightKey(popup);
    QVERIFY(topIs(QStringLiteral("AUK_30079")));
    pressPanelKey("HOME");
}

void tst_HelpEndToEnd::engineerSeesTheManuals()
{
    logOnEngineerAfresh(m_controller);
    AUK_30079 *menu = openHelpMenu();
    QVERIFY(menu);
    QCOMPARE(iconGrid(menu),
             QStringLiteral("siteMapButton,indicatorsControlsButton|manualsButton,localDeviceInfoButton"));
    press(menu->findChild<QWidget *>(QStringLiteral("manualsButton")));
    QVERIFY(topIs(QStringLiteral("AUK_30119")));
    pressPanelKey("HOME");
}

// A zone-map folder as a bad installation leaves it: a panel folder inside
// a panel folder of the same name. The site map shows the quiescent image
// and the one usable zone; the engine goes on answering the keys.
void tst_HelpEndToEnd::siteMapSurvivesNestedPanelFolders()
{
    // The run tree's resources are the build's, linked: the tree gets a
    // folder of its own with every part but the zone maps linked again.
    const QString resources = QDir::current().absoluteFilePath(QStringLiteral("../resources"));
    const QDir built(QFileInfo(resources).symLinkTarget());
    QVERIFY(built.exists());
    QVERIFY(QFile::remove(resources));
    QVERIFY(QDir().mkpath(resources + QStringLiteral("/zonemaps/panel1/panel1/zone1")));
    QVERIFY(QDir().mkpath(resources + QStringLiteral("/zonemaps/panel1/zone2")));
    for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("zonemaps"))
            QVERIFY(QFile::link(built.filePath(entry), resources + QLatin1Char('/') + entry));
    }
    const QString sample = built.filePath(QStringLiteral("zonemaps/zone1/zone1_ground_floor.png"));
    QVERIFY(QFile::copy(sample, resources + QStringLiteral("/zonemaps/panel1/panel1/zone1/nested.png")));
    QVERIFY(QFile::copy(sample, resources + QStringLiteral("/zonemaps/panel1/zone2/hall.png")));

    const AUK_30080 *siteMap = openSiteMap();
    QVERIFY(siteMap);
    const QStringList names = listedImages(*siteMap);
    QCOMPARE(names, (QStringList{"images/AUK_80089_sleep_vornish.png", "zone2/hall.png"}));
    pressPanelKey("BACK");
    QVERIFY(topIs(QStringLiteral("AUK_30079")));
    pressPanelKey("HOME");
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("status"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("status"), from) >= 0);
    QVERIFY(SystemState::instance()->isEthernetConnected());

    // The links first, so that nothing of the build is followed.
    for (const QString &entry : built.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (entry != QLatin1String("zonemaps"))
            QVERIFY(QFile::remove(resources + QLatin1Char('/') + entry));
    }
    QVERIFY(QDir(resources).removeRecursively());
    QVERIFY(QFile::link(built.absolutePath(), resources));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_help_e2e", argv[0], [] {
        tst_HelpEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_help_e2e.moc"
