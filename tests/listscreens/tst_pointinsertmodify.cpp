/*
 * Walks the insert and modify screen by taps and key presses against a small scripted site. One
 * FilterModel is shared by the test and the screen: pointAt() loads an address into it, opened()
 * hands it to a new screen, and the taps change it. The outcome is read from that model, from the
 * selectors' buttons and from CachedModifiedPoints, where confirmed changes are staged. Because
 * that cache and the configuration are shared instances, init() and cleanup() set them back around
 * each test, and cleanup() drops the screens before the model they point to.
 */
#include "FakeClock.h"
#include "ListScreenSite.h"
#include "NamedChild.h"
#include "PageUnderPopups.h"
#include "PopupKeys.h"
#include "ScreenTaps.h"
#include "ScriptedSite.h"
#include "SelectorScreen.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "WidgetTest.h"
#include "core/SC_SyncPageIDS.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "link/sc_syncPages.h"
#include "listscreens/AvailableLogicalPointsSelector.h"
#include "listscreens/DeviceTypePointsSelector.h"
#include "listscreens/DeviceUseSelector.h"
#include "listscreens/PointsSettingsLocationSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/KeyOrderedDeviceUses.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30094.h"
#include "screens/popups/AUK_40031.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "widgets/AUK_90006.h"
#include "widgets/AUK_90008.h"
#include "widgets/AUK_90015.h"
#include "widgets/AUK_90048.h"
#include "widgets/BaseButton.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

using ScreenTaps::barOf;
using ScreenTaps::openScreen;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 4;
// buildSite() puts no point at this address, so it serves for inserts; pointAt() treats it
// specially for the same reason.
constexpr quint8 FreeAddress = 40;
constexpr int DeviceTagsBucket = 11;
constexpr int DeviceDescriptionsBucket = 12;

constexpr quint8 SmokeType = 40;
constexpr quint8 HeatType = 41;
constexpr quint16 SmokeUse = 100;
constexpr quint16 BeamUse = 103;
// 21 letters, already over the 19 a location can hold, so a default text made from it has to be
// cut.
const QString LongTag = QStringLiteral("ABCDEFGHIJKLMNOPQRSTU");

// Loop 4: point 20 changes freely, 30 is the first and 31 a further address
// of a device of several; 20 has logical point 21. Zones 1, 2 and 5 have
// points on loop 1.
void buildSite()
{
    ListScreenSite::build({Panel});
    TeskGlobalConfig::instance()->setPanelNumber(Panel);
    ListScreenSite::addZonePoints(Panel, {1, 2, 5});
    ScriptedSite::setValue(DeviceDescriptionsBucket, "40|1", "Smoke sensor");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "41|1", "Heat sensor");
    ScriptedSite::setValue(DeviceDescriptionsBucket, "42|1", "Beam");
    ScriptedSite::setValue(DeviceTagsBucket, "40", LongTag);
    ScriptedSite::setValue(DeviceTagsBucket, "41", "HEAT");
    ScriptedSite::setValue(DeviceTagsBucket, "42", "BEAM");
    // The second field is the device type. Type 40 appears once and type 41 twice, and
    // deviceTypeLeadsOn() rests on that difference: a single use is taken at once, two have to be
    // chosen from.
    const QList<QPair<int, QString>> uses{{SmokeUse, "1|40|Smoke"},
                                          {101, "1|41|Heat rate of rise"},
                                          {102, "1|41|Heat fixed"},
                                          {BeamUse, "2|42|Beam pair"},
                                          {104, "3|42|Beam pair b"}};
    for (const auto &use : uses)
        ScriptedSite::setValue(SC_SyncPageIDS::eDeviceUsesTable, QString::number(use.first), use.second);
    // Comes after the rows are written, so that the refreshed order takes them in.
    KeyOrderedDeviceUses::instance()->updateOrderedDeviceUses();
    const ChannelAddress loop = ScriptedSite::loop(Loop);
    // The fourth argument decides the lock state seen in lockStates(): 0x13 contains 0x10 and
    // marks the first address of a device, 0x0B contains 0x08 and marks a further one, and 0x03
    // has neither bit, which leaves point 20 unlocked.
    ScriptedSite::addPoint(Panel, loop, ScriptedSite::record(20, 2, SmokeType, 0x03, 0x01, 21));
    ScriptedSite::addPoint(Panel, loop, ScriptedSite::record(30, 2, HeatType, 0x13, 0x01));
    ScriptedSite::addPoint(Panel, loop, ScriptedSite::record(31, 2, HeatType, 0x0B, 0x01));
}

AUK_90008 *valueButton(FilterSelector *selector)
{
    return qobject_cast<AUK_90008 *>(selector->button());
}

// Gives the first matching row, or -1 if there is none. A row that has no data for the role
// converts to 0, so a search for 0 would match it too.
int rowWith(const QAbstractItemModel *rows, int role, uint value)
{
    for (int row = 0; row < rows->rowCount(); ++row) {
        if (rows->index(row, 0).data(role).toUInt() == value)
            return row;
    }
    return -1;
}

QStringList selectedTexts(FilterSelector *selector)
{
    QStringList texts;
    for (const QModelIndex &index : listOf(selector)->selectionModel()->selectedIndexes())
        texts << index.data().toString();
    return texts;
}

// True only when both keys show. isVisible() also needs the parents to be visible, so a screen
// that is itself hidden counts as one without send keys.
bool sendKeysShown(const QWidget *screen)
{
    const AUK_90006 *bar = barOf(screen);
    const bool send = namedChild(bar, "middleButton")->isVisible();
    return send && namedChild(bar, "leftButton")->isVisible();
}

} // namespace

// The point insert and modify screen with its selectors: the order the
// engineer is led through, the texts it stages for them, when the point may
// be sent, and what is left for the next screen.
class tst_PointInsertModify : public WidgetTest
{
    Q_OBJECT

private:
    std::unique_ptr<FakeClock> m_clock;
    std::unique_ptr<EnglishTexts> m_english;
    std::unique_ptr<PageUnderPopups> m_stack;
    // The screens keep working on this model after opened() returns, so it has to outlive them;
    // cleanup() therefore resets m_stack first.
    std::unique_ptr<FilterModel> m_filters;

    // The point at the address as the point selection screen hands it on.
    FilterModel *pointAt(quint8 address)
    {
        m_filters->pointAddress = address;
        // Has to run after the address is set and before isConfiguredAddress() is asked, so that
        // the answer fits the current panel and loop.
        m_filters->computeAddressSets();
        // Loading is skipped only for a FreeAddress that is not configured, where there is nothing
        // to load. Address 20 loads because the site has it; 60 and 61 are not in the site but
        // load through the second half of the test, since lockStates() stages them in the cache.
        if (m_filters->isConfiguredAddress(address) || address != FreeAddress)
            m_filters->loadSelectedPointSettings();
        return m_filters.get();
    }

    AUK_30094 *opened(int mode, quint8 address)
    {
        return openScreen<AUK_30094>(*m_clock, mode, pointAt(address));
    }

    // A finger on the row of the selector's list, opening it first.
    void tap(FilterSelector *selector, int row)
    {
        // Clicks the button only when the list is hidden, so a selector the screen has already
        // opened is not pressed again. A failing QVERIFY2 leaves just this helper: the test is
        // marked as failed, but the caller runs on to its next line.
        QListView *list = listOf(selector);
        if (!list->isVisible())
            QTest::mouseClick(selector->button(), Qt::LeftButton);
        QVERIFY2(list->isVisible(), "the list is not shown");
        // Laid out as a drawn screen has it.
        QCoreApplication::processEvents();
        ScreenTaps::tapRow(*m_clock, list, row);
    }

    void tapType(AUK_30094 *screen, quint8 type)
    {
        // The row is looked up at the moment of the tap instead of being fixed, as the rows on
        // offer depend on what was chosen before.
        tap(screen->typeSelector(),
            rowWith(listOf(screen->typeSelector())->model(), FilteredRoles::DeviceTypeRole, type));
    }

    void tapZone(AUK_30094 *screen, quint8 zone)
    {
        tap(screen->zoneSelector(), rowWith(listOf(screen->zoneSelector())->model(), FilteredRoles::ZoneRole, zone));
    }

    static AUK_90015 *keypadOf(AUK_30094 *screen)
    {
        return qobject_cast<AUK_90015 *>(screen->locationSelector()->filterEditor());
    }

    static void typeLetters(AUK_90015 *keypad, const QString &letters)
    {
        // Keys are found by name, letterKey_ and the letter, so the text may hold only characters
        // that have such a key. Each letter is a separate click and so a separate edit of the
        // location.
        for (const QChar letter : letters)
            QTest::mouseClick(namedChild(keypad, qPrintable(QStringLiteral("letterKey_") + letter)), Qt::LeftButton);
    }

    // Type, zone and, with logical addressing, the first free logical point.
    AUK_30094 *completedInsert(quint8 type, quint8 zone)
    {
        // Meant for a type with a single use, such as SmokeType. With several uses the zone stays
        // disabled until one is chosen, and this helper does not choose one. The logical point
        // selector is null without logical addressing, hence the check before the tap.
        AUK_30094 *screen = opened(AUK_30094::Insert, FreeAddress);
        tapType(screen, type);
        tapZone(screen, zone);
        if (screen->logicalPointSelector())
            tap(screen->logicalPointSelector(), 0);
        return screen;
    }

private slots:
    void init()
    {
        m_clock = std::make_unique<FakeClock>();
        m_english = std::make_unique<EnglishTexts>();
        m_stack = std::make_unique<PageUnderPopups>(window());
        buildSite();
        // Off unless a test turns it on. A test that needs it does so before opening the screen,
        // because the screen then has the logical point selector from the start.
        TeskGlobalConfig::instance()->setLogicalAddr(false);
        m_filters = std::make_unique<FilterModel>(nullptr, false);
        m_filters->selectedPanel = Panel;
        m_filters->channelAddress = Loop;
    }

    void cleanup()
    {
        // The screens go first, while the model, the texts and the clock they use still exist.
        // Staged points are cleared as well, since a leftover would change the counts and lock
        // states seen by the next test.
        m_stack.reset();
        m_filters.reset();
        CachedModifiedPoints::instance()->clearCachedList();
        TeskGlobalConfig::instance()->setLogicalAddr(false);
        m_english.reset();
        m_clock.reset();
        ListScreenSite::build({});
    }

    void deviceTypeLeadsOn_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("chosenUse");
        QTest::addColumn<bool>("zoneEnabled");
        QTest::addColumn<bool>("zoneCurrent");
        QTest::newRow("one use: taken, on to the zone") << int(SmokeType) << int(SmokeUse) << true << true;
        QTest::newRow("several uses: the use list opens") << int(HeatType) << int(FilterModel::ConfiguredDeviceUse)
                                                           << false << false;
    }

    // A type with one use needs no choice of use; with several the
    // engineer chooses first and the zone waits.
    void deviceTypeLeadsOn()
    {
        QFETCH(int, type);
        QFETCH(int, chosenUse);
        QFETCH(bool, zoneEnabled);
        QFETCH(bool, zoneCurrent);
        AUK_30094 *screen = opened(AUK_30094::Insert, FreeAddress);
        tapType(screen, quint8(type));
        QCOMPARE(int(m_filters->deviceType), type);
        QCOMPARE(int(m_filters->deviceUse), chosenUse);
        QCOMPARE(screen->zoneSelector()->button()->isEnabled(), zoneEnabled);
        QCOMPARE(screen->zoneSelector()->isCurrent(), zoneCurrent);
        // Either the zone or the use list is current, not both. SmokeType has its one use selected
        // already, giving a count of 1; HeatType has none selected yet. The send keys stay hidden
        // in both cases because no zone has been chosen.
        QCOMPARE(screen->useSelector()->isCurrent(), !zoneCurrent);
        QCOMPARE(screen->useSelector()->selectedCount(), zoneCurrent ? 1 : 0);
        QVERIFY(!sendKeysShown(screen));
    }

    void defaultLocation_data()
    {
        QTest::addColumn<bool>("logical");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("zone");
        QTest::addColumn<QString>("location");
        // " Zone 5" takes 7 characters, which leaves 12 of the 19 for the tag: A to L stay and M
        // to U are cut. "HEAT Zone 2" has 11 characters and is kept whole. With logical addressing
        // the word is written in capitals.
        QTest::newRow("long tag, zone word") << false << int(SmokeType) << 5 << "ABCDEFGHIJKL Zone 5";
        QTest::newRow("long tag, fixed ZONE") << true << int(SmokeType) << 5 << "ABCDEFGHIJKL ZONE 5";
        QTest::newRow("short tag") << false << int(HeatType) << 2 << "HEAT Zone 2";
    }

    // The device's tag and the zone name a new point; the tag gives way so
    // the text stays within the panel's 19 characters.
    void defaultLocation()
    {
        QFETCH(bool, logical);
        QFETCH(int, type);
        QFETCH(int, zone);
        QFETCH(QString, location);
        TeskGlobalConfig::instance()->setLogicalAddr(logical);
        AUK_30094 *screen = opened(AUK_30094::Insert, FreeAddress);
        tapType(screen, quint8(type));
        // HeatType stops at its use list, so a use has to be tapped before the zone is enabled;
        // SmokeType has moved on to the zone by itself.
        if (!screen->zoneSelector()->isCurrent())
            tap(screen->useSelector(), 0);
        tapZone(screen, quint8(zone));
        if (logical)
            tap(screen->logicalPointSelector(), 0);
        QCOMPARE(m_filters->pointText, location);
        QCOMPARE(valueButton(screen->locationSelector())->buttonValue(), location);
        QVERIFY(m_filters->pointText.size() <= PointsSettingsLocationSelector::MaximumLength);
        QVERIFY(screen->locationSelector()->isCurrent());
        QVERIFY(sendKeysShown(screen));
    }

    void sendKeys_data()
    {
        QTest::addColumn<bool>("logical");
        QTest::addColumn<int>("use");
        QTest::addColumn<int>("zone");
        QTest::addColumn<int>("logicalPoint");
        QTest::addColumn<bool>("shown");
        // Each row changes one thing against a point that can be sent. The uses 2048 and 2050 on
        // either side of 2049 are refused, and 240 is the last zone accepted. 251 stands for no
        // logical point, so it blocks sending only when logical addressing is on.
        QTest::newRow("use as configured") << false << 2049 << 2 << 251 << true;
        QTest::newRow("use 2048") << false << 2048 << 2 << 251 << false;
        QTest::newRow("use 2050") << false << 2050 << 2 << 251 << false;
        QTest::newRow("a real use") << false << int(SmokeUse) << 2 << 251 << true;
        QTest::newRow("zone 240") << false << int(SmokeUse) << 240 << 251 << true;
        QTest::newRow("zone 241, no zone") << false << int(SmokeUse) << 241 << 251 << false;
        QTest::newRow("logical point 251") << true << int(SmokeUse) << 2 << 251 << false;
        QTest::newRow("logical point 7") << true << int(SmokeUse) << 2 << 7 << true;
    }

    // Only a point the panel can take may be sent: a real or the configured
    // use, a zone, a location and, with logical addressing, a logical point.
    void sendKeys()
    {
        QFETCH(bool, logical);
        QFETCH(int, use);
        QFETCH(int, zone);
        QFETCH(int, logicalPoint);
        QFETCH(bool, shown);
        TeskGlobalConfig::instance()->setLogicalAddr(logical);
        AUK_30094 *screen = completedInsert(SmokeType, 2);
        QVERIFY(sendKeysShown(screen));
        // Written straight into the model, so the rows can try values that no list offers. The
        // point was complete before this, which means that a key hidden afterwards is due to the
        // values set here.
        m_filters->deviceUse = quint16(use);
        m_filters->setZone(zone);
        m_filters->logicalPointNumber = quint8(logicalPoint);
        // Removes one character of the default location, as an ordinary edit after which the send
        // keys are judged. The text had 19 characters, so 18 are left and an empty location cannot
        // be the reason for a refusal.
        QTest::mouseClick(namedChild(keypadOf(screen), "alphaDelKey"), Qt::LeftButton);
        QVERIFY(!m_filters->pointText.isEmpty());
        QCOMPARE(sendKeysShown(screen), shown);
    }

    // The last address of a device of several keeps its use: 2048 stands
    // for it there and may be sent.
    void use2048SendsInLockState3()
    {
        // Point 31 carries the 0x08 attribute, which gives the lock state in which 2048 is
        // accepted; sendKeys() shows the same use refused for an insert. The typed letter is the
        // edit that follows the direct write to the model.
        AUK_30094 *screen = opened(AUK_30094::Modify, 31);
        QCOMPARE(screen->lockState(), int(AUK_30094::FurtherOfDevice));
        m_filters->deviceUse = 2048;
        typeLetters(keypadOf(screen), QStringLiteral("X"));
        QVERIFY(sendKeysShown(screen));
    }

    void lockStates_data()
    {
        QTest::addColumn<int>("address");
        // 0 means nothing is staged and the site's own record decides. Otherwise one insert is
        // staged at point 60 covering this many addresses, so with 2 it also takes in 61, the
        // second address of the device.
        QTest::addColumn<int>("cachedAddresses");
        QTest::addColumn<int>("lockState");
        QTest::newRow("configured, free") << 20 << 0 << int(AUK_30094::Unlocked);
        QTest::newRow("configured, attribute 0x10") << 30 << 0 << int(AUK_30094::FirstOfDevice);
        QTest::newRow("configured, attribute 0x08") << 31 << 0 << int(AUK_30094::FurtherOfDevice);
        QTest::newRow("inserted, one address") << 60 << 1 << int(AUK_30094::Unlocked);
        QTest::newRow("inserted, first of two") << 60 << 2 << int(AUK_30094::FirstOfDevice);
        QTest::newRow("inserted, second of two") << 61 << 2 << int(AUK_30094::FurtherOfDevice);
    }

    // Of an address of a device of several only the zone, logical point and
    // location may change; the screen starts on the zone.
    void lockStates()
    {
        QFETCH(int, address);
        QFETCH(int, cachedAddresses);
        QFETCH(int, lockState);
        // Staged before the screen is opened, because opening loads the point's settings. The site
        // has no points 60 and 61, so their lock state can come only from this record.
        if (cachedAddresses > 0) {
            PointSettingsRecord inserted;
            inserted.panel = Panel;
            inserted.loop = Loop;
            inserted.point = 60;
            inserted.zone = 5;
            inserted.deviceUse = cachedAddresses == 1 ? SmokeUse : BeamUse;
            inserted.numberOfAddresses = cachedAddresses;
            inserted.text = QStringLiteral("NEW");
            CachedModifiedPoints::cacheModification(CachedModifiedPoints::MultiAddressChange, inserted);
        }
        AUK_30094 *screen = opened(AUK_30094::Modify, quint8(address));
        QCOMPARE(screen->lockState(), lockState);
        const bool free = lockState == AUK_30094::Unlocked;
        QCOMPARE(screen->typeSelector()->button()->isEnabled(), free);
        QCOMPARE(screen->useSelector()->button()->isEnabled(), free);
        QVERIFY(screen->zoneSelector()->button()->isEnabled());
        QVERIFY(screen->locationSelector()->button()->isEnabled());
        // A locked point starts on the zone, its first field that may change; an unlocked one
        // starts on the type, whose button is then the checked one.
        QCOMPARE(screen->zoneSelector()->isCurrent(), !free);
        QCOMPARE(static_cast<QAbstractButton *>(screen->typeSelector()->button())->isChecked(), free);
        // Holds for the staged rows too: the record's SmokeUse or BeamUse is not carried into the
        // model, and the button reads as configured until another use is chosen.
        QCOMPARE(int(m_filters->deviceUse), int(FilterModel::ConfiguredDeviceUse));
        QCOMPARE(valueButton(screen->useSelector())->buttonValue(), QStringLiteral("As configured"));
    }

    // The location takes at most 19 characters; the 20th is dropped without
    // a word, and emptying it greys out the delete keys.
    void locationKeypad()
    {
        SelectorScreen screen;
        auto *location = new PointsSettingsLocationSelector(&screen.filters, screen.buttonGroup(), QString(), &screen);
        screen.addFilterSelector(location);
        auto *keypad = qobject_cast<AUK_90015 *>(location->filterEditor());
        screen.show();
        // Looks at the delete key of the letters page and that of the digits page together, and is
        // true only if both are lit. Lit means greyed out, as on the address keypad.
        const auto delGreyed = [keypad] {
            return namedChild<BaseButton>(keypad, "alphaDelKey")->light()
                   && namedChild<BaseButton>(keypad, "numericDelKey")->light();
        };
        QVERIFY(delGreyed());
        QSignalSpy changed(location, &FilterSelector::valueChanged);
        typeLetters(keypad, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        QCOMPARE(changed.count(), 19);
        // The signal carries the new length of the text. The letters A to S give 19 signals ending
        // in 19; the T that follows changes nothing and sends none, so the count stays.
        QCOMPARE(changed.last().at(0).toInt(), 19);
        QVERIFY(!delGreyed());
        typeLetters(keypad, QStringLiteral("T"));
        QCOMPARE(changed.count(), 19);
        QCOMPARE(screen.filters.pointText, QStringLiteral("ABCDEFGHIJKLMNOPQRS"));
        QCOMPARE(valueButton(location)->buttonValue(), screen.filters.pointText);

        changed.clear();
        // Counts the length after each press, from 18 down to 0, which makes 19 presses. The keys
        // must still be usable before each of them and grey out only after the last.
        for (int left = 18; left >= 0; --left) {
            QVERIFY(!delGreyed());
            QTest::mouseClick(namedChild(keypad, "alphaDelKey"), Qt::LeftButton);
            QCOMPARE(changed.last().at(0).toInt(), left);
        }
        QCOMPARE(changed.count(), 19);
        QVERIFY(screen.filters.pointText.isEmpty());
        QVERIFY(delGreyed());
    }

    // A modified point shows its configured logical point; pressing the
    // logical point button brings its row back as the choice.
    void logicalPointButtonReselects()
    {
        TeskGlobalConfig::instance()->setLogicalAddr(true);
        AUK_30094 *screen = opened(AUK_30094::Modify, 20);
        AvailableLogicalPointsSelector *logical = screen->logicalPointSelector();
        QVERIFY(logical);
        QCOMPARE(int(logical->logicalPoint()), 21);
        QCOMPARE(valueButton(logical)->buttonValue(), QStringLiteral("021"));
        // Row 0 is the first free logical point, 1, so the list's selection now differs from the
        // point's configured 21.
        tap(logical, 0);
        QCOMPARE(int(logical->logicalPoint()), 1);
        QTest::mouseClick(screen->locationSelector()->button(), Qt::LeftButton);
        // Put back in the model only, while the list was last left on 1. Leaving for the location
        // first makes the next press of the logical point button a new activation, and that press
        // has to move the selection to the row of 21.
        m_filters->logicalPointNumber = 21;
        QTest::mouseClick(logical->button(), Qt::LeftButton);
        QCOMPARE(selectedTexts(logical), QStringList{"021"});
    }

    void nextInsertStartsEmpty_data()
    {
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("confirmed") << true;
        QTest::newRow("left") << false;
    }

    // Where the inserted point was and what it was called do not carry over
    // to the next insert; its type and use do.
    void nextInsertStartsEmpty()
    {
        QFETCH(bool, confirmed);
        TeskGlobalConfig::instance()->setLogicalAddr(true);
        // Held in a QPointer because confirming or leaving deletes the screen; the pointer turning
        // null is what shows that it is gone.
        QPointer<AUK_30094> screen = completedInsert(SmokeType, 5);
        QVERIFY(!m_filters->pointText.isEmpty());
        if (confirmed) {
            // The middle key does not stage anything yet: it opens a popup, and the popup's left
            // key is the one that confirms.
            ScreenTaps::pressKey(screen, "middleButton");
            auto *popup = qobject_cast<AUK_40044 *>(topPopup());
            QVERIFY(popup);
            pressLeftKey(popup);
            // A deferred delete waits for control to return to the event loop, which does not
            // happen inside a test function. Sending these events by hand destroys the screen now,
            // so the checks below see what it leaves behind.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!screen);
            ModifiedPointRecord staged;
            // The key packs the panel into the low byte, the loop into the next and the address
            // above them. Panel 1, loop 4 and address 40 give 0x280401. Shifts bind tighter than
            // |, so no brackets are needed.
            QVERIFY(CachedModifiedPoints::findPoint(Panel | Loop << 8 | FreeAddress << 16, staged));
            QCOMPARE(int(staged.zone), 5);
            QCOMPARE(int(staged.deviceUse), int(SmokeUse));
            QCOMPARE(int(staged.logicalPointNumber), 1);
            QCOMPARE(staged.text, QStringLiteral("ABCDEFGHIJKL ZONE 5"));
        } else {
            // Taken off the stack without confirming: the screen is deleted just the same, but
            // nothing may be staged.
            PageStack::instance()->remove(screen.data());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(!screen);
            QCOMPARE(CachedModifiedPoints::stagedCount(), 0);
        }
        // Checked for both ways out, so the emptying cannot depend on the confirmation. 251 is
        // again the value for no logical point.
        QVERIFY(m_filters->pointText.isEmpty());
        QCOMPARE(int(m_filters->logicalPointNumber), 251);
        QCOMPARE(int(m_filters->selectedZone), int(FilterModel::NoZone));
        QCOMPARE(int(m_filters->deviceType), int(SmokeType));
        QCOMPARE(int(m_filters->deviceUse), int(SmokeUse));
    }

    // A modify screen leaves the point as staged, and stages kind 1.
    void modifyStagesTheChange()
    {
        QPointer<AUK_30094> screen = opened(AUK_30094::Modify, 20);
        tapZone(screen, 5);
        QVERIFY(sendKeysShown(screen));
        ScreenTaps::pressKey(screen, "middleButton");
        pressLeftKey(topPopup());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!screen);
        ModifiedPointRecord staged;
        QVERIFY(CachedModifiedPoints::findPoint(Panel | Loop << 8 | 20 << 16, staged));
        QCOMPARE(int(staged.zone), 5);
        // The use was not touched, so the staged record says as configured and names no particular
        // use. The zone also stays in the model afterwards, where an insert would have emptied it.
        QCOMPARE(int(staged.deviceUse), int(FilterModel::ConfiguredDeviceUse));
        QCOMPARE(int(m_filters->selectedZone), 5);
    }

    void configurationChange_data()
    {
        QTest::addColumn<bool>("staged");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("dropped");
        // The page is one that drops changes, but with nothing staged there is nothing to lose and
        // no notice is due.
        QTest::newRow("nothing staged") << false << int(SC_SyncPageIDS::ePointCoreConfiguration) << false;
        QTest::newRow("point configuration") << true << int(SC_SyncPageIDS::ePointCoreConfiguration) << true;
        QTest::newRow("device tags") << true << int(SC_SyncPageIDS::ePointDeviceTags) << true;
        QTest::newRow("device descriptions") << true << int(SC_SyncPageIDS::ePointDeviceDescriptions) << true;
        QTest::newRow("another page") << true << int(SC_SyncPageIDS::eDeviceUsesTable) << false;
    }

    // Changes staged against a configuration that has since changed go,
    // and the engineer is told.
    void configurationChange()
    {
        QFETCH(bool, staged);
        QFETCH(int, page);
        QFETCH(bool, dropped);
        AUK_30094 *screen = opened(AUK_30094::Insert, FreeAddress);
        if (staged) {
            PointSettingsRecord other;
            other.panel = Panel;
            other.loop = Loop;
            // A different address from the one on the open screen, so the check covers the whole
            // cache and not just the point being edited.
            other.point = 70;
            other.deviceUse = SmokeUse;
            CachedModifiedPoints::cacheModification(CachedModifiedPoints::MultiAddressChange, other);
        }
        const int before = CachedModifiedPoints::stagedCount();
        // Emitted directly on the client's sync pages, which makes a page's signature change
        // without a link or a controller.
        emit SyncClient::instance()->syncPages().signatureChanged(SC_SyncPageIDS::eSyncPageInformationIDs(page));
        // Null both when no popup is up and when the top one is of another class, so the
        // comparison below also covers the cases in which no notice is expected.
        auto *notice = qobject_cast<AUK_40031 *>(topPopup());
        QCOMPARE(notice != nullptr, dropped);
        if (notice)
            QCOMPARE(notice->kind(), 11);
        QCOMPARE(CachedModifiedPoints::stagedCount(), dropped ? 0 : before);
        // The notice comes on top; the screen the engineer was working on stays open underneath.
        QVERIFY(PageStack::instance()->holds(screen));
    }

    // The preview shows the point as it will be staged.
    void previewShowsThePoint()
    {
        TeskGlobalConfig::instance()->setLogicalAddr(true);
        AUK_30094 *screen = completedInsert(SmokeType, 5);
        // The left key switches to the preview, and the filter link is hidden for as long as it
        // shows.
        ScreenTaps::pressKey(screen, "leftButton");
        QVERIFY(screen->previewList()->isVisible());
        QVERIFY(!screen->filterLink()->isVisible());
        const QModelIndex point = screen->previewModel()->index(0, 0);
        QCOMPARE(screen->previewModel()->rowCount(), 1);
        QCOMPARE(point.data(33).toString(), QStringLiteral("Panel 001"));
        QCOMPARE(point.data(116).toString(), QStringLiteral("001"));
        QCOMPARE(point.data(118).toString(), QStringLiteral("Smoke sensor"));
        QCOMPARE(point.data(111).toString(), QStringLiteral("Smoke"));
        QCOMPARE(point.data(117).toString(), QStringLiteral("ABCDEFGHIJKL ZONE 5"));
        QVERIFY(!point.data(62).toString().isEmpty());
        // While the preview is up no selector is the current one, so none of the five buttons may
        // look pressed.
        for (FilterSelector *selector :
             QList<FilterSelector *>{screen->typeSelector(), screen->useSelector(), screen->zoneSelector(),
                                     screen->logicalPointSelector(), screen->locationSelector()})
            QVERIFY(!static_cast<QAbstractButton *>(selector->button())->isChecked());
    }

    // Every list the selectors refill, and the preview, stay sound models.
    void modelsStaySound()
    {
        TeskGlobalConfig::instance()->setLogicalAddr(true);
        AUK_30094 *screen = opened(AUK_30094::Insert, FreeAddress);
        const QAbstractItemModelTester::FailureReportingMode mode = QAbstractItemModelTester::FailureReportingMode::QtTest;
        // Attached before the first tap, so that each later change to the rows is checked as it
        // happens and a broken one fails the test. The testers are locals and are gone before
        // cleanup() deletes the models they watch.
        QAbstractItemModelTester types(m_filters->firstFilteredModel(), mode);
        QAbstractItemModelTester uses(m_filters->secondFilteredModel(), mode);
        QAbstractItemModelTester numbers(m_filters->thirdFilteredModel(), mode);
        QAbstractItemModelTester preview(screen->previewModel(), mode);
        tapType(screen, HeatType);
        // HeatType has two uses, so a use has to be picked here; row 1 is the second.
        tap(screen->useSelector(), 1);
        tapZone(screen, 2);
        tap(screen->logicalPointSelector(), 2);
        ScreenTaps::pressKey(screen, "leftButton");
        // Goes back to the type from the preview. Changing to SmokeType has to cut the use list
        // from two rows to one while its tester is watching.
        tapType(screen, SmokeType);
        QCOMPARE(m_filters->secondFilteredModel()->rowCount(), 1);
        tapZone(screen, 5);
        tap(screen->logicalPointSelector(), 0);
        ScreenTaps::pressKey(screen, "leftButton");
        // The second preview replaces the first: still one row, now with the new type's
        // description.
        QCOMPARE(screen->previewModel()->rowCount(), 1);
        QCOMPARE(screen->previewModel()->index(0, 0).data(118).toString(), QStringLiteral("Smoke sensor"));
    }

    void screenshots_data()
    {
        QTest::addColumn<QString>("step");
        // The row name is also passed to saveForReview() as the name of the picture, so renaming a
        // row renames its picture. The step says how far the walk below goes.
        QTest::newRow("AUK_30094_type") << "type";
        QTest::newRow("AUK_30094_use") << "use";
        QTest::newRow("AUK_30094_zone") << "zone";
        QTest::newRow("AUK_30094_logical") << "logical";
        QTest::newRow("AUK_30094_location_keypad") << "location";
        QTest::newRow("AUK_30094_preview") << "preview";
        QTest::newRow("AUK_30094_modify") << "modify";
    }

    void screenshots()
    {
        QFETCH(QString, step);
        TeskGlobalConfig::instance()->setLogicalAddr(true);
        AUK_30094 *screen = nullptr;
        if (step == QLatin1String("modify")) {
            // Point 30 is the first address of a device of several, so this picture shows the
            // locked type and use.
            screen = opened(AUK_30094::Modify, 30);
        } else {
            screen = opened(AUK_30094::Insert, FreeAddress);
            // Each step includes the ones before it. "use" stops right after the type, because
            // HeatType has two uses and opens their list; "zone" goes on by choosing one, and
            // "logical" also taps zone 5.
            if (step != QLatin1String("type"))
                tapType(screen, HeatType);
            if (step != QLatin1String("type") && step != QLatin1String("use"))
                tap(screen->useSelector(), 0);
            if (step == QLatin1String("logical") || step == QLatin1String("location")
                || step == QLatin1String("preview"))
                tapZone(screen, 5);
            if (step == QLatin1String("location") || step == QLatin1String("preview"))
                tap(screen->logicalPointSelector(), 0);
            if (step == QLatin1String("preview"))
                ScreenTaps::pressKey(screen, "leftButton");
        }
        // Posted layout and paint work has to be done before the screen is measured and saved, or
        // the picture could show it half updated.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_PointInsertModify)
#include "tst_pointinsertmodify.moc"
