#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "screens/service/AUK_30053.h"
#include "session/PageStack.h"
#include "session/SystemState.h"

#include <QtTest>

namespace {

void press(QWidget *key)
{
    QVERIFY(key);
    QTest::mouseClick(key, Qt::LeftButton, {}, QPoint(20, 20));
}

} // namespace

// The service tool page with the controller emulator keeping the tool's
// state: the page's opening and closing reach the controller, a ready tool
// is enabled, and a self test reaches it as command 2; a tool that goes
// away disables the page.
class tst_ServiceToolEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void selfTestOfAReadyTool();

private:
    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_ServiceToolEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000) >= 0);
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
}

void tst_ServiceToolEndToEnd::selfTestOfAReadyTool()
{
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("servicetool link 3 tool 0"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("servicetool link=3 tool=0"), from) >= 0);
    auto *page = new AUK_30053;
    PageStack::instance()->push(page);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("servicetool page opened"), from) >= 0);
    // The tool's state has reached the engine once the page enables it.
    QVERIFY(waitUntil([page] {
        if (!page->isToolEnabled()) {
            if (PageStack::instance()->isTopPage(QStringLiteral("AUK_40007")))
                pressRightKey(topPopup());
            press(namedChild(page, "enableButton"));
        }
        return page->isToolEnabled();
    }));
    from = m_controller.lineCount();
    press(namedChild(page, "selftestButton"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("servicetool command 2"), from) >= 0);
    QCOMPARE(topPopup()->title(), QStringLiteral("_SELF_TEST_POPUPTITLE"));
    pressRightKey(topPopup());

    // The tool unplugged: the page disables it and says so.
    m_controller.command(QStringLiteral("servicetool link 1 tool 0"));
    QVERIFY(waitUntil([page] { return !page->isToolEnabled(); }));
    QVERIFY(waitUntil(
        [] { return topPopup() && topPopup()->title() == QLatin1String("_SERVICE_TOOL_UNPLUGGED_POPUPTITLE"); }));
    pressRightKey(topPopup());
    from = m_controller.lineCount();
    PageStack::instance()->remove(page);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("servicetool page closed"), from) >= 0);
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_servicetool_e2e", argv[0], [] {
        tst_ServiceToolEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_servicetool_e2e.moc"
