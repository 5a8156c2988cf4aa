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
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "core/ChannelAddress.h"
#include "core/PointCoreConfiguration.h"
#include "core/PointTextCache.h"
#include "link/SyncClient.h"
#include "link/sc_LkPointManagerServices.h"
#include "pointmodels/FilteredRoles.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/AvailableLogicalPointsSelector.h"
#include "listscreens/DeviceTypePointsSelector.h"
#include "listscreens/DeviceUseSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/PointsSettingsLocationSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/CachedModifiedPoints.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/commissioning/AUK_30044.h"
#include "screens/commissioning/AUK_30094.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90048.h"
#include "widgets/BaseButton.h"

#include <QListView>
#include <QtTest>

// Points inserted, modified and deleted through the point settings screens
// of custom link 54, with the controller emulator playing the panel: the
// changes are staged, saved as one manual point update that the emulator
// commits, and the engine's configuration follows the pages it sends; a
// panel that does not answer fails the save after 30 s, timed by a fake
// clock; a configuration change from the panel drops what is staged.

namespace {

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 1;
constexpr quint8 DeletedPoint = 14;
// Loop 1 of the emulator's first panel is filled up to address 120; point
// 25 is in zone 15.
constexpr quint8 InsertedPoint = 130;
// An optical smoke detector, one address and one use.
constexpr quint8 InsertedType = 1;
constexpr quint8 InsertedUse = 1;
constexpr quint8 InsertedZone = 3;
constexpr quint8 ModifiedPoint = 25;
constexpr quint8 ModifiedZone = 16;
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

// The count of the staged changes pane, while the keys that act on them
// are shown.
int stagedShown(const AUK_30041 *screen)
{
    if (!StatusScreenRig::barOf(screen)->isVisibleTo(screen))
        return 0;
    return StatusScreenRig::paneCounter(namedChild(screen, "eventsSummary"), 0).toInt();
}

const PointAddressKey *configuredPoint(quint8 point)
{
    return PointCoreConfiguration::instance()->findPoint(Panel, ChannelAddress(12, Loop, 0), point);
}

bool deletedPointConfigured()
{
    return configuredPoint(DeletedPoint);
}

// The row holding the value, its selector's list opened first when the
// screen has not opened it.
void choose(FilterSelector *selector, int role, int value)
{
    if (!qobject_cast<AUK_90048 *>(selector->filterEditor())->listView()->isVisible())
        QTest::mouseClick(selector->button(), Qt::LeftButton);
    tapRowOf(selector, role, value);
}

// The default location wiped with DEL, as far as DEL goes, and the
// letters typed in its place.
void retypeLocation(PointsSettingsLocationSelector *selector, const QString &letters)
{
    auto *keypad = qobject_cast<AUK_90015 *>(selector->filterEditor());
    QVERIFY(waitUntil([keypad] { return keypad->isVisible(); }));
    auto *del = namedChild<BaseButton>(keypad, "alphaDelKey");
    for (int left = PointsSettingsLocationSelector::MaximumLength; left > 0 && !del->light(); --left)
        QTest::mouseClick(del, Qt::LeftButton);
    QVERIFY(del->light());
    for (const QChar letter : letters)
        QTest::mouseClick(namedChild(keypad, qPrintable(QStringLiteral("letterKey_") + letter)), Qt::LeftButton);
}

} // namespace

class tst_PointSettingsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void configurationChangeDropsStagedChanges();
    void silentPanelFailsTheSave();
    void changesSavedToThePanel();

private:
    AUK_30041 *openPointSettings();
    AUK_30044 *openSelection(AUK_30041 *settings, const char *button);
    AUK_30094 *openPointSettingsOf(AUK_30041 *settings, const char *button, quint8 point);
    void confirmPointSettings(AUK_30041 *settings, AUK_30094 *editor, int staged);
    void stageInsertion(AUK_30041 *settings);
    void stageZoneChange(AUK_30041 *settings);
    void stageDeletion(AUK_30041 *settings, int staged = 1);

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

// The point selection of the icon button, on panel 1, loop 1.
AUK_30044 *tst_PointSettingsEndToEnd::openSelection(AUK_30041 *settings, const char *button)
{
    QTest::mouseClick(namedChild<AUK_90002>(settings, button), Qt::LeftButton);
    if (!topIs(QStringLiteral("AUK_30044")))
        return nullptr;
    auto *selection = topPage<AUK_30044>();
    tapRowOf(selection->findChild<PanelSelector *>(), FilteredRoles::PanelRole, Panel);
    tapRowOf(selection->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, Loop);
    return selection;
}

// The point chosen from the selection's list, then Next.
AUK_30094 *tst_PointSettingsEndToEnd::openPointSettingsOf(AUK_30041 *settings, const char *button, quint8 point)
{
    AUK_30044 *selection = openSelection(settings, button);
    if (!selection)
        return nullptr;
    tapRowOf(selection->findChild<PointsSelector *>(), FilteredRoles::PointRole, point);
    pressKey(selection, "middleButton");
    return topIs(QStringLiteral("AUK_30094")) ? topPage<AUK_30094>() : nullptr;
}

// The send key and its confirmation: back on the point settings screen,
// which counts one more change.
void tst_PointSettingsEndToEnd::confirmPointSettings(AUK_30041 *settings, AUK_30094 *editor, int staged)
{
    pressKey(editor, "middleButton");
    QVERIFY(topIs(QStringLiteral("AUK_40044")));
    pressLeftKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30041")));
    QCOMPARE(stagedShown(settings), staged);
}

// A detector at a free address: its type (which takes its only use), zone
// (and logical point when the site has them) and location chosen as an
// engineer does.
void tst_PointSettingsEndToEnd::stageInsertion(AUK_30041 *settings)
{
    AUK_30094 *editor = openPointSettingsOf(settings, "insertPoint", InsertedPoint);
    QVERIFY(editor);
    QCOMPARE(editor->mode(), int(AUK_30094::Insert));
    choose(editor->typeSelector(), FilteredRoles::DeviceTypeRole, InsertedType);
    QCOMPARE(editor->useSelector()->selectedCount(), 1);
    choose(editor->zoneSelector(), FilteredRoles::ZoneRole, InsertedZone);
    if (editor->logicalPointSelector())
        choose(editor->logicalPointSelector(), -1, 0);
    retypeLocation(editor->locationSelector(), QStringLiteral("LOBBY"));
    confirmPointSettings(settings, editor, 1);
}

void tst_PointSettingsEndToEnd::stageZoneChange(AUK_30041 *settings)
{
    AUK_30094 *editor = openPointSettingsOf(settings, "modifyPoint", ModifiedPoint);
    QVERIFY(editor);
    QCOMPARE(editor->mode(), int(AUK_30094::Modify));
    choose(editor->zoneSelector(), FilteredRoles::ZoneRole, ModifiedZone);
    confirmPointSettings(settings, editor, 2);
}

// Delete, panel 1, loop 1, the point's address typed and the deletion
// confirmed: the point settings screen counts it.
void tst_PointSettingsEndToEnd::stageDeletion(AUK_30041 *settings, int staged)
{
    AUK_30044 *selection = openSelection(settings, "deletePoint");
    QVERIFY(selection);
    QVERIFY(waitUntil([selection] {
        return selection->findChild<AUK_90015 *>() && selection->findChild<AUK_90015 *>()->isVisible();
    }));
    typeAddress(selection, QString::number(DeletedPoint));
    pressKey(selection, "middleButton");
    QVERIFY(topIs(QStringLiteral("AUK_40044")));
    pressLeftKey(topPopup());
    QVERIFY(topIs(QStringLiteral("AUK_30041")));
    QCOMPARE(stagedShown(settings), staged);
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

void tst_PointSettingsEndToEnd::changesSavedToThePanel()
{
    QVERIFY(deletedPointConfigured());
    QVERIFY(!configuredPoint(InsertedPoint));
    QVERIFY(configuredPoint(ModifiedPoint));
    QVERIFY(configuredPoint(ModifiedPoint)->zone != ModifiedZone);
    AUK_30041 *settings = openPointSettings();
    QVERIFY(settings);
    stageInsertion(settings);
    if (QTest::currentTestFailed())
        return;
    stageZoneChange(settings);
    if (QTest::currentTestFailed())
        return;
    stageDeletion(settings, 3);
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
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager committed panel=1 records=3 sent=3"), from)
                 >= 0,
             qPrintable(m_controller.lines().mid(from).join('\n')));
    const QString inserted = QStringLiteral("pointmanager inserted loop=1 point=%1 type=%2 use=%3 zone=%4 text=LOBBY")
                                 .arg(InsertedPoint)
                                 .arg(InsertedType)
                                 .arg(InsertedUse)
                                 .arg(InsertedZone);
    QVERIFY(m_controller.waitForLineWithEvents(inserted, from) >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(
                QStringLiteral("pointmanager modified loop=1 point=%1").arg(ModifiedPoint), from)
            >= 0);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("pointmanager deleted loop=1 point=14"), from) >= 0);
    QVERIFY(waitUntil([&completion] { return !completion.isEmpty(); }));
    // The controller restarts at once after a committed update, which takes
    // the screens home: what the popup said is read as the save ended.
    QCOMPARE(completion, QStringList{QCoreApplication::translate("AUK_40040", "_SAVING_SUCCESS_POPUPTEXT3INFO")});
    QVERIFY(waitUntil([] { return !deletedPointConfigured(); }));
    QVERIFY(waitUntil([] { return configuredPoint(InsertedPoint); }));
    QCOMPARE(int(configuredPoint(InsertedPoint)->deviceType), int(InsertedType));
    QCOMPARE(int(configuredPoint(InsertedPoint)->zone), int(InsertedZone));
    QVERIFY(waitUntil([] { return configuredPoint(ModifiedPoint)->zone == ModifiedZone; }));
    QCOMPARE(CachedModifiedPoints::stagedCount(), 0);

    // The names sent again after the commit: each point keeps its own (the
    // emulator's names end in the point's number), the deleted point's
    // address has none and the inserted point has the name it was given.
    const auto nameOf = [](quint8 point) {
        return PointTextCache::instance()->pointText(Panel, ChannelAddress(12, Loop, 0), point, 1);
    };
    QVERIFY2(waitUntil([&nameOf] { return nameOf(InsertedPoint) == QLatin1String("LOBBY"); }),
             qPrintable(nameOf(InsertedPoint)));
    QCOMPARE(nameOf(DeletedPoint), QString());
    QStringList misplaced;
    for (quint8 point = 1; point <= 120; ++point) {
        if (point != DeletedPoint && !nameOf(point).endsWith(QStringLiteral(" %1").arg(point)))
            misplaced << QStringLiteral("%1: %2").arg(point).arg(nameOf(point));
    }
    QVERIFY2(misplaced.isEmpty(), qPrintable(misplaced.join(QLatin1String(", "))));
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
