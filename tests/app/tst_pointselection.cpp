/*
 * Drives AUK_30044 as a user does: a button on the point settings opens it for an insert, modify
 * or delete, then the panel, the loop and the point are chosen in turn. Insert and modify pick the
 * point from a list and go on to the editor AUK_30094; delete types an address, shows the cards
 * and asks for confirmation. The helpers build on each other in that order, and each test starts
 * from the same four points with no staged changes. Staged changes are held in
 * CachedModifiedPoints, which the tests read to see what a confirmation did.
 */
#include "../listscreens/ListScreenSite.h"
#include "../listscreens/SelectorScreen.h"
#include "../pointmodels/ScriptedSite.h"
#include "AddressKeypadTyping.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "MessageCapture.h"
#include "NamedChild.h"
#include "PopupKeys.h"
#include "StagedChange.h"
#include "StatusScreenRig.h"
#include "TopPopup.h"
#include "WidgetShot.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "listscreens/LoopFilterSelector.h"
#include "listscreens/PanelSelector.h"
#include "listscreens/PointAddressSelector.h"
#include "listscreens/PointsSelector.h"
#include "paneldata/CachedModifiedPoints.h"
#include "paneldata/LoopDriverConfiguration.h"
#include "paneldata/PrintableAddress.h"
#include "pointmodels/FilteredRoles.h"
#include "screens/commissioning/AUK_30041.h"
#include "screens/commissioning/AUK_30044.h"
#include "screens/commissioning/AUK_30094.h"
#include "screens/popups/AUK_40044.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/AUK_90002.h"
#include "widgets/AUK_90020.h"

#include <QBitArray>
#include <QListView>
#include <QStackedWidget>
#include <QtTest>

#include <memory>

// Choosing the point of an insert, modify or delete on panel 1, whose
// loop 2 holds points 5, 6 and 7, and 252 past the ordinary range.

namespace {

using namespace StatusScreenRig;

constexpr quint8 Panel = 1;
constexpr quint8 Loop = 2;
constexpr quint8 Zone = 3;
// The zone a staged change gives.
constexpr quint8 StagedZone = 4;
constexpr quint8 SomeUser = 5;
constexpr quint8 EngineerLevel = 3;
constexpr int GlobalConfigBucket = 41;

// Taps the first row whose data under the role equals the value. When there is none, the check
// marks the test failed but leaves only this helper, so the caller still runs on.
void tapRowOf(FilterSelector *selector, int role, int value, FakeClock &clock)
{
    const QAbstractItemModel *rows = listOf(selector)->model();
    int row = 0;
    while (row < rows->rowCount() && rows->index(row, 0).data(role).toInt() != value)
        ++row;
    QVERIFY2(row < rows->rowCount(), "no such row");
    tapRow(selector, row);
    settle(clock);
}

// The point of the card under the middle of the view, found by position and not by the current
// index. With no card there the index is invalid and the result is 0, which is none of the site's
// points.
int centredPoint(const AUK_30044 *screen)
{
    const QListView *view = namedChild<AUK_90020>(screen, "cardList")->listView();
    return view->indexAt(view->viewport()->rect().center()).data(FilteredRoles::PointRole).toInt();
}

// The address in the keypad's field. Only for a screen opened for delete, since the other two
// kinds have no PointAddressSelector.
QString typedAddress(const AUK_30044 *screen)
{
    return screen->findChild<PointAddressSelector *>()->address();
}

// Whether the middle key, Next or Delete, is offered. Its text is set from the start, so the text
// alone does not tell.
bool keyShown(const AUK_30044 *screen)
{
    return barOf(screen)->middleButtonVisible();
}

} // namespace

class tst_PointSelection final : public QObject
{
    Q_OBJECT

private:
    FakeClock m_clock;
    std::unique_ptr<ArtworkDir> m_artwork;

    // Puts the point settings on the stack. They stay below the selection opened from them, and a
    // confirmed delete comes back to them.
    AUK_30041 *openSettings()
    {
        auto *settings = new AUK_30041(0, 0);
        PageStack::instance()->push(settings);
        settle(m_clock);
        return settings;
    }

    // Through the point settings screen's icon button, as a user opens it.
    AUK_30044 *openSelection(const char *button)
    {
        AUK_30041 *settings = openSettings();
        QTest::mouseClick(namedChild<AUK_90002>(settings, button), Qt::LeftButton);
        m_clock.advance(1);
        settle(m_clock);
        // Null when the click opened nothing, which kindsFromThePointSettings() checks before
        // using the screen.
        return PageStack::instance()->findChild<AUK_30044 *>();
    }

    // Opens the selection and sets its first two filters, panel and then loop. The third filter is
    // left to the caller, because it is a list or a keypad depending on the button.
    AUK_30044 *openOnLoop(const char *button)
    {
        AUK_30044 *screen = openSelection(button);
        tapRowOf(screen->findChild<PanelSelector *>(), FilteredRoles::PanelRole, Panel, m_clock);
        tapRowOf(screen->findChild<LoopFilterSelector *>(), FilteredRoles::LoopRole, Loop, m_clock);
        return screen;
    }

    // Goes the whole way to the cards of a delete: panel 1, loop 2, then the address on the
    // keypad.
    AUK_30044 *deleteTyping(const QString &address)
    {
        AUK_30044 *screen = openOnLoop("deletePoint");
        typeAddress(screen, address);
        settle(m_clock);
        return screen;
    }

    // Chooses from the list of points, so the screen must have been opened for insert or modify.
    void pickPoint(AUK_30044 *screen, quint8 point)
    {
        tapRowOf(screen->findChild<PointsSelector *>(), FilteredRoles::PointRole, point, m_clock);
    }

private slots:
    void initTestCase()
    {
        m_artwork = std::make_unique<ArtworkDir>();
        QVERIFY(m_artwork->isValid());
    }

    // Builds the whole site again for each test, so that a change staged or a value set by one
    // test does not reach the next.
    void init()
    {
        ListScreenSite::build({Panel});
        ListScreenSite::setSilent({});
        // Three neighbours and one far point: this leaves free addresses below, between and above
        // them, and 252 for the cases past the ordinary range.
        for (const quint8 point : {5, 6, 7, 252})
            ScriptedSite::addPoint(Panel, ScriptedSite::loop(Loop), ScriptedSite::record(point, Zone));
        TeskGlobalConfig *config = TeskGlobalConfig::instance();
        config->setPanelNumber(Panel);
        config->setPacketHeaderLayout(0);
        config->setCurrentLang(1);
        QBitArray loops(255);
        // The bit's index is the loop number itself, so loop 2 is bit 2 and not bit 1.
        loops.setBit(Loop);
        LoopDriverConfiguration::instance()->setPanelLoopBits(Panel, loops);
        // Staged changes are counted in the tests, so the count has to start from zero.
        CachedModifiedPoints::instance()->clearCachedList();
        Security::instance()->permissionsUpdate(SomeUser, EngineerLevel);
        showStack();
    }

    void cleanup()
    {
        // The screens go before the objects they work with. The site is rebuilt without panels at
        // the end.
        dropStack();
        CachedModifiedPoints::destroyInstance();
        SyncClient::destroyInstance();
        Security::destroyInstance();
        LoopDriverConfiguration::destroyInstance();
        ListScreenSite::build({});
    }

    // Each icon button of the point settings opens the selection in its
    // kind, with its title, its key and its third filter.
    void kindsFromThePointSettings_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("keypad");
        QTest::newRow("insert") << QByteArray("insertPoint") << 0 << "_SERVICE_SETTINGS_INSERT_POINT_HDR"
                                << "_NEXT_SK" << false;
        QTest::newRow("modify") << QByteArray("modifyPoint") << 1 << "_SERVICE_SETTINGS_MODIFY_POINT_HDR"
                                << "_NEXT_SK" << false;
        QTest::newRow("delete") << QByteArray("deletePoint") << 2 << "_SERVICE_SETTINGS_DELETE_POINT_HDR"
                                << "_DELETE_SK" << true;
    }

    // Checks the screen as it first opens, before any filter is set.
    void kindsFromThePointSettings()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, key);
        QFETCH(bool, keypad);
        AUK_30044 *screen = openSelection(button.constData());
        QVERIFY(screen);
        QVERIFY(PageStack::instance()->isTop(screen));
        QCOMPARE(screen->kind(), kind);
        QCOMPARE(screen->title(), title);
        QCOMPARE(barOf(screen)->middleButtonText(), key);
        // No key is shown until a point is chosen, although the middle one already has its text.
        QCOMPARE(keyTexts(screen), QStringLiteral("-|-|-"));
        // The third filter is either the keypad or the list of points: exactly one of the two
        // selectors may exist.
        QCOMPARE(bool(screen->findChild<PointAddressSelector *>()), keypad);
        QCOMPARE(bool(screen->findChild<PointsSelector *>()), !keypad);
        if (!keypad)
            QCOMPARE(buttonOf(screen->findChild<PointsSelector *>())->buttonLabel(),
                     QStringLiteral("_POINT_FILTERBTN"));
        // Insert and delete work over free addresses as well as configured ones; modify keeps to
        // the configured points.
        QCOMPARE(screen->filterModel()->extendOverFreeAddresses, kind != AUK_30044::Modify);
    }

    // Only panels a point update can reach are offered on the newer header
    // layout without manual configuration support.
    void equipmentType6Option_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QString>("manualConfiguration");
        QTest::addColumn<bool>("hidden");
        QTest::newRow("layout 0") << 0 << "0" << false;
        // Both conditions are needed to hide them: the same layout with the support set to 1, or
        // layout 0 without it, leaves them on offer.
        QTest::newRow("layout 1, no manual configuration") << 600 << "0" << true;
        QTest::newRow("layout 1, manual configuration") << 600 << "1" << false;
    }

    void equipmentType6Option()
    {
        QFETCH(int, layout);
        QFETCH(QString, manualConfiguration);
        QFETCH(bool, hidden);
        // Layout and configuration value must be in place before the screen is made, since the
        // option is read right after its construction.
        TeskGlobalConfig::instance()->setPacketHeaderLayout(layout);
        ScriptedSite::setValue(GlobalConfigBucket, QStringLiteral("mnlCfgSupLk6"), manualConfiguration);
        AUK_30044 screen(CachedModifiedPoints::instance(), AUK_30044::Insert);
        QCOMPARE(screen.filterModel()->hideEquipmentType6, hidden);
    }

    // The typed address centres its card or the next configured point's,
    // whose address replaces the typed one; Delete is offered only for a
    // configured address in the ordinary range.
    void deleteAddressCentresItsCard_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("centred");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("warned");
        QTest::newRow("configured") << "6" << 6 << true << false;
        // Address 3 is not configured, so the next point, 5, is centred and written to the field.
        // Delete stays hidden even though 5 could be deleted, because the key goes by what was
        // typed.
        QTest::newRow("below the points") << "3" << 5 << false << false;
        // The jump from 100 lands on 252 without the warning, which comes only when 252 itself is
        // typed.
        QTest::newRow("between points") << "100" << 252 << false << false;
        QTest::newRow("past the ordinary range") << "252" << 252 << false << true;
    }

    void deleteAddressCentresItsCard()
    {
        QFETCH(QString, typed);
        QFETCH(int, centred);
        QFETCH(bool, key);
        QFETCH(bool, warned);
        // Has to exist before the address is typed, or the warning would be missed.
        MessageCapture messages;
        AUK_30044 *screen = deleteTyping(typed);
        auto *cards = namedChild<AUK_90020>(screen, "cardList");
        QCOMPARE(screen->stackedWidget()->currentWidget(), cards);
        // The cards show the four configured points only, although the filter of a delete extends
        // over free addresses.
        QCOMPARE(cards->listView()->model()->rowCount(), 4);
        QCOMPARE(centredPoint(screen), centred);
        QCOMPARE(typedAddress(screen).toInt(), centred);
        QCOMPARE(keyShown(screen), key);
        QCOMPARE(messages.contains(QStringLiteral("Selecting a point outside of normal point range.")), warned);
    }

    // The other direction of the link between keypad and cards: scrolling the cards changes the
    // address in the field.
    void scrollingWritesEachCentredAddressBack()
    {
        AUK_30044 *screen = deleteTyping(QStringLiteral("5"));
        QListView *view = namedChild<AUK_90020>(screen, "cardList")->listView();
        // Typing 5 has already centred its card, so the walk starts two rows further on and comes
        // back; each step is then a real move. The expected point is read from the model, not
        // assumed from the row.
        for (const int row : {2, 1, 0}) {
            view->scrollTo(view->model()->index(row, 0), QAbstractItemView::PositionAtCenter);
            const int point = view->model()->index(row, 0).data(FilteredRoles::PointRole).toInt();
            QCOMPARE(centredPoint(screen), point);
            QCOMPARE(typedAddress(screen).toInt(), point);
        }
    }

    void deleteConfirmation_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }

    // OK stages the deletion and closes the selection; Cancel leaves it open with nothing staged.
    void deleteConfirmation()
    {
        QFETCH(bool, ok);
        AUK_30044 *screen = deleteTyping(QStringLiteral("6"));
        // Looked up before the confirmation, while the settings still lie under the selection.
        auto *settings = PageStack::instance()->findChild<AUK_30041 *>();
        clickKey(screen, "middleButton");
        settle(m_clock);
        BasePopup *popup = topPopup();
        QVERIFY(qobject_cast<AUK_40044 *>(popup));
        QCOMPARE(popup->title(), QStringLiteral("_CONFIRM_DELETE_POPUPTITLE"));
        if (ok)
            pressLeftKey(popup);
        else
            pressRightKey(popup);
        settle(m_clock);
        // The deletion is only staged here: it waits in the cache until the changes are applied
        // from the settings.
        QCOMPARE(CachedModifiedPoints::stagedCount(), ok ? 1 : 0);
        QCOMPARE(CachedModifiedPoints::isPointDeleted(Panel, Loop, 6), ok);
        QVERIFY(!qobject_cast<AUK_40044 *>(topPopup()));
        if (ok) {
            QVERIFY(PageStack::instance()->isTop(settings));
            // The settings show the one staged change in their summary and offer to clear or apply
            // it.
            QCOMPARE(paneCounter(namedChild(settings, "eventsSummary"), 0).toInt(), 1);
            QCOMPARE(keyTexts(settings), QStringLiteral("_CLEAR_SK|-|_APPLY_CHANGES_SK"));
        } else {
            QVERIFY(PageStack::instance()->isTop(screen));
        }
    }

    // Next opens the chosen point's settings: a free address for an
    // insert, a configured point with its settings loaded for a modify (a
    // staged change's over the configuration's); a point past the ordinary
    // range is refused.
    void nextOpensThePointSettings_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<int>("point");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("staged");
        QTest::addColumn<int>("zone");
        // A free address has no zone yet, so the editor must open with NoZone.
        QTest::newRow("insert at a free address")
            << QByteArray("insertPoint") << 8 << 0 << true << false << int(FilterModel::NoZone);
        QTest::newRow("modify a point") << QByteArray("modifyPoint") << 6 << 1 << true << false << int(Zone);
        // The same point 6 as in the row above, but the zone expected is 4 from the staged change
        // instead of the configured 3.
        QTest::newRow("modify a point with a staged change")
            << QByteArray("modifyPoint") << 6 << 1 << true << true << int(StagedZone);
        // The key stays hidden for 252 and the test ends early, so the kind of -1 and the zone are
        // not compared.
        QTest::newRow("modify past the range")
            << QByteArray("modifyPoint") << 252 << -1 << false << false << int(FilterModel::NoZone);
    }

    void nextOpensThePointSettings()
    {
        QFETCH(QByteArray, button);
        QFETCH(int, point);
        QFETCH(int, kind);
        QFETCH(bool, key);
        QFETCH(bool, staged);
        QFETCH(int, zone);
        // Staged before the selection opens, so that the screen finds the change already there.
        if (staged)
            stageZoneChange(Panel, Loop, quint8(point));
        AUK_30044 *screen = openOnLoop(button.constData());
        pickPoint(screen, quint8(point));
        QCOMPARE(keyShown(screen), key);
        if (!key) {
            // There is no key to press, so the slot is called directly: it must refuse the point
            // by itself and not rely on the hidden key.
            screen->nextSlot();
            QVERIFY(PageStack::instance()->isTop(screen));
            return;
        }
        clickKey(screen, "middleButton");
        settle(m_clock);
        auto *editor = PageStack::instance()->findChild<AUK_30094 *>();
        QVERIFY(editor);
        QVERIFY(PageStack::instance()->isTop(editor));
        QCOMPARE(editor->mode(), kind);
        const FilterModel *opened = editor->filterModel();
        // The same object and not a copy: the editor works on the selection's own filter, so the
        // choice passes over without being handed on field by field.
        QCOMPARE(opened, screen->filterModel());
        QCOMPARE(int(opened->selectedPanel), int(Panel));
        QCOMPARE(int(opened->channelAddress), int(Loop));
        QCOMPARE(int(opened->pointAddress), point);
        QCOMPARE(int(opened->selectedZone), zone);
    }

    // The insert list leaves out the configured points.
    void insertOffersFreeAddresses()
    {
        AUK_30044 *screen = openOnLoop("insertPoint");
        const QAbstractItemModel *rows = listOf(screen->findChild<PointsSelector *>())->model();
        QList<int> points;
        for (int row = 0; row < rows->rowCount(); ++row)
            points.append(rows->index(row, 0).data(FilteredRoles::PointRole).toInt());
        QVERIFY(!points.contains(6));
        QVERIFY(points.contains(8));
        // The 250 addresses of the ordinary range less 5, 6 and 7, which makes 247. The configured
        // 252 lies past the range, so it takes nothing off.
        QCOMPARE(points.size(), 250 - 3);
    }

    void screenshots_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<QString>("typed");
        QTest::newRow("AUK_30044_insert") << QByteArray("insertPoint") << QString();
        QTest::newRow("AUK_30044_modify") << QByteArray("modifyPoint") << QString();
        // With no address typed the picture shows the keypad; the next row types 6 to show the
        // cards instead.
        QTest::newRow("AUK_30044_delete") << QByteArray("deletePoint") << QString();
        QTest::newRow("AUK_30044_delete_cards") << QByteArray("deletePoint") << QStringLiteral("6");
    }

    void screenshots()
    {
        QFETCH(QByteArray, button);
        QFETCH(QString, typed);
        EnglishTexts english;
        QVERIFY(english.isLoaded());
        // The address texts made before in the keys' language go, as at a
        // change of language.
        PrintableAddress::instance()->clearZoneTextCache();
        // Only now are the screens made, with the English texts loaded and the old address texts
        // gone.
        showFreshStack();
        AUK_30044 *screen = openOnLoop(button.constData());
        if (!typed.isEmpty())
            typeAddress(screen, typed);
        settle(m_clock);
        // An empty string means no problem was found in any text on the stack; otherwise the
        // failure prints the list.
        QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
        VERIFY_TEXTS_FIT(
            WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    }
};

QTEST_MAIN(tst_PointSelection)
#include "tst_pointselection.moc"
