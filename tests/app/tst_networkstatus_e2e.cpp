#include "../listscreens/SelectorScreen.h"
#include "EngineerLogOn.h"
#include "FakeClock.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "frontpanel/USBController.h"
#include "link/LkNetworkStats.h"
#include "listscreens/AdvancedStatsSelecter.h"
#include "listscreens/EventsSummaryViewer.h"
#include "listscreens/PanelSelector.h"
#include "pointmodels/AdvancedStatsModel.h"
#include "pointmodels/NetworkDiagnosticsModel.h"
#include "reports/AUK_30066.h"
#include "reports/AUK_30096.h"
#include "reports/SystemReviewModel.h"
#include "screens/commissioning/AUK_30121.h"
#include "screens/control/AUK_30120.h"
#include "screens/service/AUK_30030.h"
#include "screens/service/AUK_30112.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90033.h"

#include <QDir>
#include <QLabel>
#include <QtTest>

#include <memory>

// The network status, the advanced statistics and the system review as an
// engineer meets them, with the controller emulator's network of panels 1
// (this one), 2 and 3 at the other end of the link.

namespace {

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

QString pages()
{
    return PageStack::instance()->pageNames().join(QLatin1Char(' '));
}

template <typename T> T *topPage()
{
    for (T *page : PageStack::instance()->findChildren<T *>()) {
        if (PageStack::instance()->isTop(page))
            return page;
    }
    return nullptr;
}

void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(10, 10));
}

void pressKey(const QWidget *page, const char *key)
{
    press(namedChild(namedChild(page, "lozengeBar"), key));
}

QStringList treeLines(const QAbstractItemModel &model, const QModelIndex &parent = QModelIndex())
{
    QStringList lines;
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        lines << index.data().toString() + QStringLiteral(" = ") + index.data(55).toString();
        lines << treeLines(model, index);
    }
    return lines;
}

QString usbDirectory()
{
    return QDir::current().absoluteFilePath(QStringLiteral("../USB"));
}

// Waits for the report a key started; the file's name.
QString savedFile(const QString &pattern)
{
    QStringList files;
    waitUntil(
        [&pattern, &files] {
            files = QDir(usbDirectory()).entryList({pattern}, QDir::Files);
            return !files.isEmpty();
        },
        30000);
    return files.value(0);
}

HostChild &s_host = InProcessEngine::host();

} // namespace

class tst_NetworkStatusEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void networkStatusAndDiagnostics();
    void advancedBusStatistics();
    void systemReview();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_NetworkStatusEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    // The newer header layout: statistics asked by kind, counters reset.
    m_controller.command(QStringLiteral("layout 1"));
    m_controller.command(QStringLiteral("links 25 0"));
    m_controller.command(QStringLiteral("user 7 7777 11"));
    // The advanced statistics come with the feature level of the next
    // connection: the network restart below brings it.
    m_controller.command(QStringLiteral("feature 7"));
    m_controller.command(QStringLiteral("node 3 silent"));
    m_controller.command(QStringLiteral("rbusnode 4 silent"));
    // Panel 1 reports node 3 of its network not answering.
    m_controller.command(QStringLiteral("nodefault 1 panel 3"));
    // The layout and the links come with the next connection's engine
    // configuration.
    m_controller.command(QStringLiteral("reconnect"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
    logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    // The reports go to a stick in the panel's socket.
    s_host.command(QStringLiteral("emit svc.frontpanel usbStickUpdate true"));
    QVERIFY(waitUntil([] { return USBController::instance()->isStickPresent(); }));
    QDir(usbDirectory()).removeRecursively();
    QVERIFY(QDir().mkpath(usbDirectory()));
}

// By network, the panel network, View: the nodes with panelsim's counters,
// the silent node without; the diagnostics ask again on Refresh; restart
// of the network reaches the controller.
void tst_NetworkStatusEndToEnd::networkStatusAndDiagnostics()
{
    QVERIFY(waitUntil([] { return shownLinkButton(25) != nullptr; }));
    pressLink(25);
    QVERIFY2(topIs(QStringLiteral("AUK_30029")), qPrintable(pages()));
    QWidget *summary = PageStack::instance()->findChild<QWidget *>(QStringLiteral("AUK_30029"));
    QTest::mouseClick(namedChild(summary, "LKNetBtn"), Qt::LeftButton);
    int from = m_controller.lineCount();
    pressKey(summary, "rightButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30030")), qPrintable(pages()));
    auto *status = topPage<AUK_30030>();
    QVERIFY(status);
    QCOMPARE(status->kind(), int(AUK_30030::PanelNetwork));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("network-fault node=255 kind=5"), from) >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    LkNetworkStats *stats = LkNetworkStats::instance();
    QVERIFY(waitUntil([stats] { return stats->statValue(2, 0) != QVariant(QStringLiteral("-")); }));
    QVERIFY(stats->statValue(2, 0).toULongLong() > 0);
    // Node 3 keeps silent, and panel 1's fault lists it as not responding.
    QCOMPARE(stats->statValue(3, 0), QVariant(QStringLiteral("-")));
    QVERIFY(
        waitUntil([status] { return status->notRespondingViewer()->button()->buttonValue() == QLatin1String("1"); }));

    pressKey(status, "middleButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30112")), qPrintable(pages()));
    auto *diagnostics = topPage<AUK_30112>();
    const NetworkDiagnosticsModel *tree = diagnostics->diagnosticsModel();
    QVERIFY(tree->rowCount() >= 2);
    // The tree reads the counters live (left good frames first): node 2's as last reported, the
    // silent node 3 none.
    const QStringList lines = treeLines(*tree);
    const QString node2Frames = QStringLiteral("_LEFT_GOOD_FRAMES_28_CHAR = %1").arg(stats->statValue(2, 0).toString());
    QVERIFY2(lines.contains(node2Frames), qPrintable(node2Frames + QStringLiteral(" not in:\n") + lines.join('\n')));
    QVERIFY(lines.contains(QStringLiteral("_LEFT_GOOD_FRAMES_28_CHAR = -")));
    // The counters grow from one request to the next.
    const qulonglong before = stats->statValue(2, 0).toULongLong();
    from = m_controller.lineCount();
    pressKey(diagnostics, "middleButton");
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("network-fault node=255 kind=5"), from) >= 0);
    QVERIFY(waitUntil([stats, before] { return stats->statValue(2, 0).toULongLong() > before; }));

    // The counters reset, and asked again half a second later: from zero.
    const qulonglong grown = stats->statValue(2, 0).toULongLong();
    QTest::mouseClick(diagnostics->resetLabel(), Qt::LeftButton);
    QVERIFY(topIs(QStringLiteral("AUK_40007")));
    from = m_controller.lineCount();
    pressLeftKey(topPopup());
    const int reset = m_controller.waitForLineWithEvents(QStringLiteral("network-fault node=255 kind=2"), from);
    QVERIFY(reset >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("network-fault node=255 kind=5"), reset) >= 0);
    QVERIFY(waitUntil([stats, grown] {
        const QVariant frames = stats->statValue(2, 0);
        return frames != QVariant(QStringLiteral("-")) && frames.toULongLong() < grown;
    }));
    QVERIFY(topIs(QStringLiteral("AUK_30112")));

    PageStack::instance()->pop();
    QVERIFY(topIs(QStringLiteral("AUK_30030")));
    pressKey(status, "leftButton");
    QVERIFY(topIs(QStringLiteral("AUK_40005")));
    from = m_controller.lineCount();
    const int connections = m_controller.count(QStringLiteral("connected"));
    pressLeftKey(topPopup());
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("command fc182 node=255"), from) >= 0);
    QVERIFY2(topIs(QStringLiteral("AUK_30002")), qPrintable(pages()));
    QVERIFY(waitUntil([this, connections] { return m_controller.count(QStringLiteral("connected")) > connections; },
                      60000));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, 60000));
}

// Logs, advanced statistics, bus, this panel: panelsim's counters on the
// cards, the silent bus node missing.
void tst_NetworkStatusEndToEnd::advancedBusStatistics()
{
    logOnEngineerAfresh(m_controller);
    PageStack::instance()->showMainScreen(false);
    QVERIFY(topIs(QStringLiteral("AUK_30002")));
    auto *logs = PageStack::instance()->findChild<AUK_90002 *>(QStringLiteral("logsMenuButton"));
    QVERIFY(logs);
    QTest::mouseClick(logs, Qt::LeftButton);
    QVERIFY2(topIs(QStringLiteral("AUK_30117")), qPrintable(pages()));
    QWidget *menu = PageStack::instance()->findChild<QWidget *>(QStringLiteral("AUK_30117"));
    auto *statistics = menu->findChild<AUK_90002 *>(QStringLiteral("advancedStatsButton"));
    QVERIFY(statistics && statistics->isVisibleTo(menu) && statistics->isEnabled());
    auto clock = std::make_unique<FakeClock>();
    QTest::mouseClick(statistics, Qt::LeftButton);
    QVERIFY2(topIs(QStringLiteral("AUK_30120")), qPrintable(pages()));
    auto *choice = topPage<AUK_30120>();
    tapRow(choice->typeSelector(), 0);
    // Only the choice's lists ran on the fake clock; the statistics run on
    // real time, as the controller answers.
    clock.reset();
    QVERIFY(choice->panelSelector()->selectPanel(1));
    const int from = m_controller.lineCount();
    pressKey(choice, "leftButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30121")), qPrintable(pages()));
    auto *cards = topPage<AUK_30121>();
    QVERIFY(waitUntil([cards] { return cards->model()->getRefreshComplete(); }, 30000));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("rbus-stats panel=1 node=4 silent"), from) >= 0);
    const AdvancedStatsModel *model = cards->model();
    QCOMPARE(model->rowCount(), 15);
    QList<int> nodes;
    for (int row = 0; row < model->rowCount(); ++row)
        nodes << model->index(row, 0).data(AdvancedStatsModel::NodeRole).toInt();
    QVERIFY(!nodes.contains(4));
    // Node 2's first counter on its first request.
    const int node2 = nodes.indexOf(2);
    QVERIFY(node2 >= 0);
    QCOMPARE(model->index(node2, 0).data(AdvancedStatsModel::FirstBusCounterRole).toUInt(), 201u);
    QVERIFY(namedChild<AUK_90006>(cards, "lozengeBar")->middleButtonVisible());
    pressKey(cards, "rightButton");
    QVERIFY(!savedFile(QStringLiteral("AS*")).isEmpty());
}

// The system review of this panel, opened here until the service menu
// offers it: panelsim's versions.
void tst_NetworkStatusEndToEnd::systemReview()
{
    auto *choice = new AUK_30066;
    PageStack::instance()->push(choice);
    QVERIFY(topIs(QStringLiteral("AUK_30066")));
    pressKey(choice, "leftButton");
    QVERIFY2(topIs(QStringLiteral("AUK_30096")), qPrintable(pages()));
    auto *review = topPage<AUK_30096>();
    QCOMPARE(int(review->reviewModel()->panel()), 1);
    const QStringList lines = treeLines(*review->reviewModel());
    for (const QString &line :
         {QStringLiteral("_VER_PANELCPUFIRMWARE_LISTITEM = v3.6.12"),
          QStringLiteral("_VER_PANELBOOTLOADER_LISTITEM = v1.2"),
          QStringLiteral("_VER_LOCALIOFIRMWARE_LISTITEM = v2.3"),
          QStringLiteral("_VER_DOVRANEMAINFIRMWARE_LISTITEM = v4.0.2"), QStringLiteral("_FW_VER_LISTITEM = v2.x"),
          QStringLiteral("_FW_VER_LISTITEM = v2.4"), QStringLiteral("_VER_SALDEENMAINFIRMWARE_LISTITEM = v3.1")})
        QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral(" not in:\n") + lines.join('\n')));
    pressKey(review, "leftButton");
    QVERIFY(!savedFile(QStringLiteral("SR*")).isEmpty());
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_networkstatus_e2e", argv[0], [] {
        tst_NetworkStatusEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_networkstatus_e2e.moc"
