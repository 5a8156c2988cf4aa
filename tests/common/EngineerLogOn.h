#pragma once

#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "session/Security.h"
#include "session/SystemState.h"

#include <QtTest>

// The emulator's user 7 (PIN 7777, level 11) logs on through the engine,
// after whoever was logged on has logged off: the home screen is then
// rebuilt for a fresh log-on, its custom links with it.
inline void logOnEngineerAfresh(PanelSimProcess &controller)
{
    int from = controller.lineCount();
    if (Security::instance()->userLevel() > 0) {
        SyncClient::instance()->logout();
        Security::instance()->permissionsUpdate(Security::NoUser, 0);
        QVERIFY(controller.waitForLineWithEvents(QStringLiteral("operator logoff"), from) >= 0);
        from = controller.lineCount();
    }
    SyncClient::instance()->login(QStringLiteral("07"), QStringLiteral("7777"));
    QVERIFY(controller.waitForLineWithEvents(QStringLiteral("operator logon user=7 accepted"), from) >= 0);
    QVERIFY(waitUntil([] { return Security::instance()->hasPermission(11); }));
}

// The emulator's site synchronised afresh, with user 7 known as an
// engineer of the given level, and the panel link up.
inline void syncSiteWithEngineer(PanelSimProcess &controller, int level = 11)
{
    const int from = controller.lineCount();
    controller.command(QStringLiteral("user 7 7777 %1").arg(level));
    controller.command(QStringLiteral("sync"));
    const int done = controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY2(done >= 0, qPrintable(controller.lines().mid(from).join('\n')));
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }));
}

// The emulator's custom links and its user 7 of level 12 set, its site
// synchronised with the engine, and the engineer logged on afresh.
inline void syncAsEngineer(PanelSimProcess &controller, const QString &links)
{
    controller.command(QStringLiteral("links ") + links);
    // The links come with the next connection's engine configuration.
    controller.command(QStringLiteral("reconnect"));
    syncSiteWithEngineer(controller, 12);
    if (QTest::currentTestFailed())
        return;
    logOnEngineerAfresh(controller);
}
