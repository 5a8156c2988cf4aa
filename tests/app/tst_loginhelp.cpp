/*
 * Checks what the log-on key of two screens opens, and that the popup's own right key closes it
 * again. Each data row names a screen, a key-switch setting, an access level and the page expected
 * on top. init() leaves nobody logged on, the test pushes the screen onto the shared page stack
 * and clicks its key, and cleanup() destroys that stack so that the next row begins without
 * leftover pages.
 */
#include "../pointmodels/ScriptedSite.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "FakeEthernetLink.h"
#include "LinkedScreens.h"
#include "NamedChild.h"
#include "app/PageHeaderSource.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "screens/status/AUK_30002.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90006.h"

#include <QtTest>

#include <memory>

// The log-on key of the home and fire-alarm screens, pressed as a user
// does, while nobody is logged on: with key-switch access the panel shows
// how to log on; without it the key opens the log-on popup itself, never
// the help. Keyed in, it opens the log-on popup. Cancel closes either.
class tst_LoginHelp final : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    FakeEthernetLink m_link;
    std::unique_ptr<ArtworkDir> m_artwork;

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
        QVERIFY(LinkedScreens::loadEnglish());
        QVERIFY(LinkedScreens::bringLinkUp(m_link));
    }

    void init()
    {
        ScriptedSite::reset();
        Security::instance()->permissionsUpdate(Security::NoUser, 0);
    }

    void cleanup() { PageStack::destroyInstance(); }

    void cleanupTestCase()
    {
        PageHeaderSource::uninstall();
        EL_EventLogDBbase::destroyInstance();
        m_artwork.reset();
    }

    void logOnKey_data()
    {
        QTest::addColumn<bool>("fireScreen");
        QTest::addColumn<bool>("keySwitchAccess");
        QTest::addColumn<int>("accessLevel");
        QTest::addColumn<QString>("top");
        const int out = TESKEnumHolder::EN54_NOT_LOGGED_IN;
        QTest::newRow("home, key switch") << false << true << out << "AUK_40025";
        QTest::newRow("home, no key switch") << false << false << out << "AUK_40001";
        // Key-switch access is on here as in the first row, so only the access level differs: with
        // the key in, the same click gives AUK_40001 instead of AUK_40025.
        QTest::newRow("home, keyed in") << false << true << int(TESKEnumHolder::EN54_KEY_IN) << "AUK_40001";
        QTest::newRow("fire, key switch") << true << true << out << "AUK_40025";
        QTest::newRow("fire, no key switch") << true << false << out << "AUK_40001";
    }

    void logOnKey()
    {
        QFETCH(bool, fireScreen);
        QFETCH(bool, keySwitchAccess);
        QFETCH(int, accessLevel);
        QFETCH(QString, top);
        TeskGlobalConfig::instance()->setKeyswitchEnabled(keySwitchAccess);
        PageStack *stack = PageStack::instance();
        // The cast gives both branches of the conditional the type Page *, since pointers to two
        // different screen classes have no common type of their own.
        Page *screen = fireScreen ? static_cast<Page *>(new AUK_30086(accessLevel, false))
                                  : new AUK_30002(accessLevel, accessLevel == TESKEnumHolder::EN54_KEY_IN ? 2 : 0);
        QVERIFY(stack->push(screen));
        QTest::mouseClick(namedChild(namedChild<AUK_90006>(screen, "lozengeBar"), "rightButton"), Qt::LeftButton);
        // The last of the page names is the page on top.
        QCOMPARE(stack->pageNames().constLast(), top);
        // Its Cancel closes it.
        QTest::mouseClick(namedChild(stack->findChild<Page *>(top), "rightButton"), Qt::LeftButton);
        // The name on top is the screen's own again, so the popup has gone and the screen under it
        // has stayed.
        QCOMPARE(stack->pageNames().constLast(),
                 fireScreen ? QStringLiteral("AUK_30086") : QStringLiteral("AUK_30002"));
    }
};

QTEST_MAIN(tst_LoginHelp)
#include "tst_loginhelp.moc"
