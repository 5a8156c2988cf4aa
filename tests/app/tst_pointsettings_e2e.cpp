#include "AddressKeypadTyping.h"
#include "EngineerLogOn.h"
#include "FakeClock.h"
#include "InProcessEngine.h"
#include "LinkButtons.h"
#include "ListRowTap.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ScaledTimer.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "core/ChannelAddress.h"
#include "core/PointCoreConfiguration.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "paneldata/CachedModifiedPoints.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/commissioning/AUK_30044.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"

#include <QListView>
#include <QtTest>

// A point deleted through the point settings screens of custom link 54,
// with the controller emulator playing the panel: the deletion is staged,
// saved as one manual point update that the emulator commits, and the
// engine's configuration follows the pages it sends; a panel that does not
// answer fails the save after 30 s, timed by a fake clock; a configuration
// change from the panel drops what is staged.

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;
constexpr quint8 DeletedPoint = 14;
constexpr int SaveTimeoutMs = sc_LkPointManagerServices::UploadReplyTimeoutMs;

// The save's wait for the controller runs on this clock; every other timer
// of the engine is real.
FakeClock *s_saveClock = nullptr;

bool topIs(const QString &page)
{
    return waitUntil([&page] { return PageStack::instance()->isTopPage(page); });
}

template <typename Page> Page *topPage()
{
    Page *found = nullptr;
    for (Page *page : PageStack::instance()->findChildren<Page *>()) {
        if (PageStack::instance()->isTop(page))
            found = page;
    }
    return found;
}

void pressKey(const QWidget *page, const char *key)
{
    auto *button = namedChild(namedChild<AUK_90006>(page, "lozengeBar"), key);
    QVERIFY(waitUntil([button] { return button->isVisible() && button->isEnabled(); }));
    QTest::mouseClick(button, Qt::LeftButton);
}

int stagedShown(const AUK_30041 *screen)
{
    const auto *bar = namedChild<AUK_90006>(screen, "lozengeBar");
    return bar->isVisibleTo(screen) ? CachedModifiedPoints::stagedCount() : 0;
}

bool deletedPointConfigured()
{
    return PointCoreConfiguration::instance()->findPoint(Panel, ChannelAddress(12, Loop, 0), DeletedPoint);
}

} // namespace

class tst_PointSettingsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configurationChangeDropsStagedChanges();
    void silentPanelFailsTheSave();
    void deletedPointSavedToThePanel();

private:
    AUK_30041 *openPointSettings();
    void stageDeletion(AUK_30041 *settings);

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

void tst_PointSettingsEndToEnd::initTestCase()
{
    syncAsEngineer(m_controller, QStringLiteral("54 51"));
}

AUK_30041 *tst_PointSettingsEndToEnd::openPointSettings()
{
    PageStack::instance()->showMainScreen(false);
    if (!topIs(QStringLiteral("AUK_30002")) || !waitUntil([] { return shownLinkButton(54) != nullptr; }))
        return nullptr;
    pressLink(54);
    return topIs(QStringLiteral("AUK_30041")) ? topPage<AUK_30041>() : nullptr;
}

// Delete, panel 1, loop 1, the point's address typed and the deletion
// confirmed: the point settings screen counts it.
void tst_PointSettingsEndToEnd::stageDeletion(AUK_30041 *settings)
{
    QTest::mouseClick(namedChild<AUK_90002>(settings, "deletePoint"), Qt::LeftButton);
    QVERIFY(topIs(QStringLiteral("AUK_30044")));
    auto *selection = topPage<AUK_30044>();
    tapRowOf(selection->findChild<PanelSelector *>(), 33, Panel);
    tapRowOf(selection->findChild<LoopFilterSelector *>(), 38, Loop);
    QVERIFY(waitUntil([selection] {
        return selection->findChild<AUK_90015 *>() && selection->findChild<AUK_90015 *>()->isVisible();
    }));
    typeAddress(selection, QString::number(DeletedPoint));
    pressKey(selection, "middleButton");
    QVERIFY(topIs(QStringLiteral("AUK_40044")));
    pressLeftKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30041")));
    QCOMPARE(stagedShown(settings), 1);
}

void tst_PointSettingsEndToEnd::configurationChangeDropsStagedChanges()
{
    AUK_30041 *settings = openPointSettings();
    QVERIFY(settings);
    stageDeletion(settings);
    if (QTest::currentTestFailed())
        return;

    // The device descriptions' second language in another code page: the
    // panel's configuration sent again, changed.
    m_controller.command(QStringLiteral("codepage 2 1251"));
    m_controller.command(QStringLiteral("site"));
    QVERIFY(waitUntil([] {
        auto *notice = qobject_cast<AUK_40031 *>(topPopup());
        return notice && notice->kind() == 11;
    }));
    QCOMPARE(CachedModifiedPoints::stagedCount(), 0);
    QCOMPARE(stagedShown(settings), 0);
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30041")));
    m_controller.command(QStringLiteral("codepage 2 850"));
}

void tst_PointSettingsEndToEnd::silentPanelFailsTheSave()
{
    AUK_30041 *settings = openPointSettings();
    QVERIFY(settings);
    stageDeletion(settings);
    if (QTest::currentTestFailed())
        return;
    int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("pointmanager answer off"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager answering answer off"), from) >= 0);

    from = m_controller.lineCount();
    pressKey(settings, "rightButton");
    QVERIFY(topIs(QStringLiteral("AUK_40044")));
    pressLeftKey(topPopup());
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager manual-update panel=1"), from) >= 0);
    const auto shown = [] { return topPopup() ? shownTexts(topPopup()) : QStringList(); };
    const QString saving = QCoreApplication::translate("AUK_40040", "_SAVING_IN_PROGRESS_POPUPTEXT3INFO");
    const QString failed = QCoreApplication::translate("AUK_40040", "_SAVING_FAILED_POPUPTEXT3INFO");
    s_saveClock->advance(SaveTimeoutMs - 1);
    QVERIFY(shown().contains(saving));
    s_saveClock->advance(1);
    QVERIFY(waitUntil([&] { return shown().contains(failed); }));
    QCOMPARE(CachedModifiedPoints::stagedCount(), 1);
    pressRightKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30041")));

    from = m_controller.lineCount();
    m_controller.command(QStringLiteral("pointmanager answer on"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager answering answer on"), from) >= 0);
    CachedModifiedPoints::instance()->clearCachedList();
}

void tst_PointSettingsEndToEnd::deletedPointSavedToThePanel()
{
    QVERIFY(deletedPointConfigured());
    AUK_30041 *settings = openPointSettings();
    QVERIFY(settings);
    stageDeletion(settings);
    if (QTest::currentTestFailed())
        return;

    // The saving popup's texts once it has taken the end of the save, its
    // title and key left out.
    QStringList completion;
    connect(
        SyncClient::instance()->getPointManagerServices(), &sc_LkPointManagerServices::pointsSettingComplete, this,
        [&completion] {
            if (auto *popup = qobject_cast<AUK_40044 *>(topPopup())) {
                completion = shownTexts(popup);
                completion.removeAll(popup->title());
                completion.removeAll(popup->rightButtonText());
            }
        },
        Qt::QueuedConnection);
    const int from = m_controller.lineCount();
    pressKey(settings, "rightButton");
    QVERIFY(topIs(QStringLiteral("AUK_40044")));
    pressLeftKey(topPopup());
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager committed panel=1 records=1 sent=1"), from)
                 >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager deleted loop=1 point=14"), from) >= 0);
    QVERIFY(waitUntil([&completion] { return !completion.isEmpty(); }));
    // The controller restarts at once after a committed update, which takes
    // the screens home: what the popup said is read as the save ended.
    QCOMPARE(completion, QStringList{QCoreApplication::translate("AUK_40040", "_SAVING_SUCCESS_POPUPTEXT3INFO")});
    QVERIFY(waitUntil([] { return !deletedPointConfigured(); }));
    QCOMPARE(CachedModifiedPoints::stagedCount(), 0);
}

int main(int argc, char *argv[])
{
    (void)argc;
    FakeClock saveClock;
    s_saveClock = &saveClock;
    SC_Timer::setFactory([&saveClock](QObject *parent) -> SC_Timer * {
        if (qobject_cast<sc_LkPointManagerServices *>(parent))
            return saveClock.create(parent);
        return new ScaledTimer(parent, 1);
    });
    return InProcessEngine::run("tst_pointsettings_e2e", argv[0], [] {
        tst_PointSettingsEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_pointsettings_e2e.moc"
