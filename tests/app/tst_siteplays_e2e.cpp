#include "../listscreens/SelectorScreen.h"
#include "ArtworkDir.h"
#include "FakeClock.h"
#include "HomeScreenStack.h"
#include "LinkButtons.h"
#include "NamedChild.h"
#include "SameThreadLink.h"
#include "TopPopup.h"
#include "WaitUntil.h"
#include "WidgetShot.h"
#include "app/EngineLinkEffects.h"
#include "app/EnginePanelEnvironment.h"
#include "app/FrontPanelKeys.h"
#include "app/ListScreenPagesWiring.h"
#include "app/PageHeaderSource.h"
#include "core/TeskGlobalConfig.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/InputSignaller.h"
#include "link/SimplePointInfo.h"
#include "listscreens/ForceSelector.h"
#include "listscreens/PointsSelector.h"
#include "listscreens/ZoneSelector.h"
#include "paneldata/PanelCounters.h"
#include "pointmodels/DisablementsAndStatusModel.h"
#include "pointmodels/DisablementsModelItem.h"
#include "pointmodels/EventLogQueryModel.h"
#include "pointmodels/FilteredRoles.h"
#include "pointmodels/PointRoles.h"
#include "pointmodels/SystemStatusPointsModel.h"
#include "pointmodels/SystemStatusPointsModelItem.h"
#include "pointmodels/model.h"
#include "screens/control/AUK_30004.h"
#include "screens/control/AUK_30005.h"
#include "screens/control/AUK_30103.h"
#include "screens/status/AUK_30018.h"
#include "screens/status/AUK_30025.h"
#include "screens/status/AUK_30073.h"
#include "screens/status/AUK_30074.h"
#include "session/PageStack.h"
#include "session/SystemState.h"
#include "widgets/AUK_90003.h"
#include "widgets/AUK_90011.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90055.h"

#include <QLabel>
#include <QSqlQuery>
#include <QTableWidget>
#include <QtTest>

#include <memory>

// What the controller emulator plays of its demo site reaches the screens
// as a panel shows it: a sounder is an output whose force state the forced
// points view reads, its forced and disabled fire detectors and call points
// are the system status's fire points, and through a reset each standing
// event stays listed once, at its own time. The demo site's zone 1 of
// panel 1 holds loop 2's points 31 to 40: a call point at 31, a smoke
// detector at 32 and a sounder at 33.

namespace {

constexpr int Timeout = 30000;
constexpr int SettleMs = 3000;
constexpr quint8 Zone = 1;
constexpr quint8 Loop = 2;
constexpr quint8 CallPoint = 31;
constexpr quint8 SmokeDetector = 32;
constexpr quint8 Sounder = 33;
// The force screen's output actions, by row: on, unforce, pulse 1.
constexpr int ForceOnRow = 0;
constexpr int Pulse1Row = 2;

// Events that stand through this panel's reset, on loop 1's points.
struct StandingEvent
{
    const char *command;
    quint8 node;
    quint8 point;
    bool disablement;
};
constexpr StandingEvent StandingEvents[] = {{"pointevent fault 1 1 5", 1, 5, false},
                                            {"pointevent disablement 1 1 6", 1, 6, true},
                                            {"pointevent fire 2 1 3", 2, 3, false}};

QString topPage()
{
    const QStringList names = PageStack::instance()->pageNames();
    return names.isEmpty() ? QString() : names.last();
}

template <typename T> T *shown(const char *name)
{
    return PageStack::instance()->findChild<T *>(QLatin1String(name));
}

void press(const QWidget *parent, const char *name)
{
    QTest::mouseClick(namedChild(parent, name), Qt::LeftButton);
}

QString counter(const QWidget *menu, const char *pane, int row)
{
    auto *table = namedChild<QTableWidget>(namedChild(menu, pane), "countersTableWidget");
    if (QTableWidgetItem *item = table->item(row, 1))
        return item->text();
    auto *label = qobject_cast<QLabel *>(table->cellWidget(row, 1));
    return label ? label->text() : QString();
}

int rowOf(FilterSelector *selector, int role, uint value)
{
    return int(rowValues(selector, role).indexOf(value));
}

// The loop points a list model holds, as "loop.point".
QStringList pointsOf(const QAbstractItemModel &model)
{
    QStringList points;
    for (int row = 0; row < model.rowCount(); ++row) {
        const QModelIndex index = model.index(row, 0);
        points << QStringLiteral("%1.%2")
                      .arg(index.data(FilteredRoles::LoopRole).toInt())
                      .arg(index.data(FilteredRoles::PointRole).toInt());
    }
    std::sort(points.begin(), points.end());
    return points;
}

} // namespace

class tst_SitePlaysEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void forcedSounderReadsItsPulse();
    void forcedAndDisabledFirePointsAreFirePoints_data();
    void forcedAndDisabledFirePointsAreFirePoints();
    void resetLeavesEachStandingEventOnceInTheLists_data();
    void resetLeavesEachStandingEventOnceInTheLists();
    void statusCardSaysWhatTheOutputDoes_data();
    void statusCardSaysWhatTheOutputDoes();

private:
    // The force screen of zone 1's points, its direction and action chosen,
    // the points ticked and sent; true once the controller applied them.
    bool force(bool outputs, int actionRow, const QList<quint8> &points, int action);
    void settle();
    // The operator's RESET key, confirmed, after the sounders were silenced
    // if they sounded; true once the controller resets.
    bool resetByKey();

    std::unique_ptr<EnglishTexts> m_english;
    ArtworkDir m_directory;
    EngineLinkEffects m_effects;
    std::unique_ptr<SameThreadLink> m_link;
    std::unique_ptr<FakeClock> m_clock;
    EnginePanelEnvironment m_keys;
    // When each standing event began, in the order of StandingEvents.
    QStringList m_standingSince;
};

void tst_SitePlaysEndToEnd::initTestCase()
{
    // Every page in words, as the pictures show them.
    m_english = std::make_unique<EnglishTexts>();
    QVERIFY(m_english->isLoaded());
    QVERIFY(m_directory.isValid());
    SC_LinkEffects::install(&m_effects);
    m_link = std::make_unique<SameThreadLink>();
    showHomeScreenStack();
    QVERIFY(m_link->connect({QStringLiteral("--heartbeat=1000"), QStringLiteral("--empty-log")}));
    QVERIFY(m_link->heartbeatAnswered());
    QVERIFY(waitUntil([] { return SystemState::instance()->isEthernetConnected(); }, Timeout));
    const int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("links 11 13"));
    // The links come with the next connection's engine configuration.
    m_link->controller().command(QStringLiteral("reconnect"));
    QVERIFY(m_link->waitForLine(QStringLiteral("sync done status=0"), from) >= 0);
    installListScreenPages();
    QVERIFY(m_link->logOnUser(7, QStringLiteral("7777"), 11));
    PageStack::instance()->showMainScreen(false);
    QCOMPARE(topPage(), QStringLiteral("AUK_30002"));
    // The front panel's keys reach the key dispatch as the start-up wires them.
    FrontPanelKeys::connectFrontPanelKeys(DB_TESK_FP_Interface::instance(), InputSignaller::instance());
    InputSignaller::setEnvironment(&m_keys);
    InputSignaller::setKeysEnabled(true);
    m_clock = std::make_unique<FakeClock>();
}

void tst_SitePlaysEndToEnd::cleanupTestCase()
{
    InputSignaller::setEnvironment(nullptr);
    PageStack::destroyInstance();
    m_clock.reset();
    m_link.reset();
    SC_LinkEffects::install(nullptr);
    EL_EventLogDBbase::destroyInstance();
    m_english.reset();
}

void tst_SitePlaysEndToEnd::settle()
{
    m_clock->advance(SettleMs);
    QCoreApplication::processEvents();
}

bool tst_SitePlaysEndToEnd::force(bool outputs, int actionRow, const QList<quint8> &points, int action)
{
    PageStack::instance()->showMainScreen(false);
    pressLink(11);
    auto *menu = shown<AUK_30004>("AUK_30004");
    if (!menu)
        return false;
    press(menu, "zonePointsButton");
    auto *screen = shown<AUK_30005>("AUK_30005");
    if (!screen)
        return false;
    auto *zones = screen->findChild<ZoneSelector *>();
    tapRow(zones, rowOf(zones, FilteredRoles::ZoneRole, Zone));
    if (outputs)
        QTest::mouseClick(screen->forceSelector()->filterEditor()->findChildren<AUK_90003 *>().at(1), Qt::LeftButton);
    tapRow(screen->forceSelector(), actionRow);
    auto *selector = screen->findChild<PointsSelector *>();
    for (const quint8 point : points)
        tapRow(selector, rowOf(selector, FilteredRoles::PointRole, point));
    const int from = m_link->controller().lineCount();
    press(namedChild(screen, "lozengeBar"), "leftButton");
    const QString applied = QStringLiteral("site-force %1 panel=1 entries=%2 applied=%2 action=%3")
                                .arg(outputs ? QStringLiteral("outputs") : QStringLiteral("inputs"))
                                .arg(points.size())
                                .arg(action);
    if (m_link->waitForLine(applied, from) < 0)
        return false;
    press(topPopup(), "rightButton");
    return true;
}

// The sounder forced on, then into pulse 1, from the force screen: the
// menu counts one forced output, and its card reads the pulse.
void tst_SitePlaysEndToEnd::forcedSounderReadsItsPulse()
{
    QVERIFY(force(true, ForceOnRow, {Sounder}, 1));
    QVERIFY(force(true, Pulse1Row, {Sounder}, 3));
    PageStack::instance()->pop();
    auto *menu = shown<AUK_30004>("AUK_30004");
    QVERIFY(menu);
    // The menu's counts: forced on, off, pulse 1, pulse 2.
    const auto counts = [menu] {
        QStringList rows;
        for (int row = 0; row < 4; ++row)
            rows << counter(menu, "forceStatus", row);
        return rows.join(QLatin1Char(' '));
    };
    QVERIFY2(waitUntil([&counts] { return counts() == QLatin1String("0000 0000 0001 0000"); }, Timeout),
             qPrintable(counts()));

    press(menu, "forceStatus");
    QCOMPARE(topPage(), QStringLiteral("AUK_30103"));
    auto *forced = shown<AUK_30103>("AUK_30103");
    QTest::mouseClick(forced->findChildren<AUK_90033 *>().at(1), Qt::LeftButton);
    DisablementsAndStatusModel *outputs = forced->outputsModel();
    QVERIFY(waitUntil([outputs] { return outputs->rowCount() == 1; }, Timeout));
    QCOMPARE(pointsOf(*outputs), QStringList{QStringLiteral("2.33")});
    const QModelIndex card = outputs->index(0, 0);
    const QString pulse1 = QCoreApplication::translate("QObject", "_FORCED_PULSE1_POINTVALUE");
    QCOMPARE(pulse1, QStringLiteral("Forced pulse 1"));
    QVERIFY2(waitUntil(
                 [&] {
                     settle();
                     return card.data(DisablementsModelItem::OutputForcedRole).toString() == pulse1;
                 },
                 Timeout),
             qPrintable(card.data(DisablementsModelItem::OutputForcedRole).toString()));
    QCOMPARE(card.data(DisablementsModelItem::OutputStateRole).toString(),
             QCoreApplication::translate("QObject", "_PULSE1_POINTVALUE"));
    QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30103_sounder_pulse1")));
    PageStack::instance()->showMainScreen(false);
}

void tst_SitePlaysEndToEnd::forcedAndDisabledFirePointsAreFirePoints_data()
{
    QTest::addColumn<bool>("disabled");
    QTest::newRow("forced") << false;
    QTest::newRow("disabled") << true;
}

// The smoke detector and the call point, forced on from the force screen
// and disabled at the controller, are listed among the active fire
// points under each filter, and not among the other points.
void tst_SitePlaysEndToEnd::forcedAndDisabledFirePointsAreFirePoints()
{
    QFETCH(bool, disabled);
    if (disabled) {
        for (const quint8 point : {CallPoint, SmokeDetector}) {
            const int from = m_link->controller().lineCount();
            m_link->controller().command(QStringLiteral("pointevent disablement 1 %1 %2").arg(Loop).arg(point));
            QVERIFY(m_link->waitForLine(QStringLiteral("eventlog raised 1"), from) >= 0);
        }
    } else {
        QVERIFY(force(false, ForceOnRow, {CallPoint, SmokeDetector}, 1));
    }
    PageStack::instance()->showMainScreen(false);
    // Straight to the summary: the home screen's road to it is tried by the
    // home menus' own tests.
    auto *summary = new AUK_30025(3, 11, nullptr);
    PageStack::instance()->push(summary);
    settle();
    QTest::mouseClick(summary->fireViewer()->button(), Qt::LeftButton);
    QTest::mouseClick(disabled ? &summary->fireViewer()->disabled : &summary->fireViewer()->forced, Qt::LeftButton, {},
                      QPoint(5, 5));
    const QStringList expected{QStringLiteral("2.31"), QStringLiteral("2.32")};
    QVERIFY2(waitUntil([&] { return pointsOf(*summary->fireModel()) == expected; }, Timeout),
             qPrintable(pointsOf(*summary->fireModel()).join(QLatin1Char(' '))));
    // The centred card reads the controller's values: its input forced, or
    // disabled.
    const QModelIndex card = summary->fireModel()->index(0, 0);
    const int role =
        disabled ? SystemStatusPointsModelItem::InputDisabledRole : SystemStatusPointsModelItem::InputForcedRole;
    const QString mark =
        QCoreApplication::translate("QObject", disabled ? "_DISABLED_POINTVALUE" : "_FORCED_POINTVALUE");
    QVERIFY2(waitUntil(
                 [&] {
                     settle();
                     return card.data(role).toString() == mark;
                 },
                 Timeout),
             qPrintable(card.data(role).toString()));
    QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    VERIFY_TEXTS_FIT(
        WidgetShot::saveForReview(PageStack::instance(), disabled ? QStringLiteral("AUK_30025_fire_disabled_site")
                                                                  : QStringLiteral("AUK_30025_fire_forced_site")));
    PageStack::instance()->showMainScreen(false);
}

void tst_SitePlaysEndToEnd::resetLeavesEachStandingEventOnceInTheLists_data()
{
    QTest::addColumn<bool>("byKey");
    QTest::newRow("typed reset") << false;
    QTest::newRow("RESET key") << true;
}

// A fault and a disablement on this panel and a fire on panel 2 stand
// through this panel's reset, typed at the controller or the operator's
// RESET key: the engine takes every event before the reset as restored, so
// the controller logs the fire and the fault again at the time each began,
// and the event log's list of what stands holds each once; the disablement
// stays in the disabled-point maps and the counts, and is logged once. The
// summary's lists and counters show them all.
void tst_SitePlaysEndToEnd::resetLeavesEachStandingEventOnceInTheLists()
{
    QFETCH(bool, byKey);
    const auto rows = [](const QString &where) {
        QStringList found;
        QSqlQuery query(QStringLiteral("SELECT seqNo, timeAndDate, restoredEventStatus FROM EventLog WHERE ") + where
                        + QStringLiteral(" ORDER BY seqNo"));
        while (query.next())
            found << QStringLiteral("%1@%2%3")
                         .arg(query.value(0).toInt())
                         .arg(query.value(1).toUInt())
                         .arg(query.value(2).toInt() ? QStringLiteral(" restored") : QString());
        return found;
    };
    const auto of = [](const StandingEvent &event) {
        return QStringLiteral("node = %1 AND pointNum = %2 AND channelAddr = 1").arg(event.node).arg(event.point);
    };
    // The events are raised once, and stand through both resets.
    if (m_standingSince.isEmpty()) {
        for (const StandingEvent &event : StandingEvents) {
            const int from = m_link->controller().lineCount();
            m_link->controller().command(QLatin1String(event.command));
            const int raised = m_link->waitForLine(QStringLiteral("eventlog raised 1 last="), from);
            QVERIFY(raised >= 0);
            const int seqNo = m_link->controller().lines().at(raised).section(QLatin1Char('='), 1).toInt();
            QVERIFY(waitUntil([&] { return rows(of(event)).size() == 1; }, Timeout));
            QVERIFY(rows(of(event)).constFirst().startsWith(QStringLiteral("%1@").arg(seqNo)));
            m_standingSince << rows(of(event)).constFirst().section(QLatin1Char('@'), 1);
        }
    }

    PageStack::instance()->showMainScreen(false);
    const int from = m_link->controller().lineCount();
    if (byKey)
        QVERIFY(resetByKey());
    else
        m_link->controller().command(QStringLiteral("reset"));
    const int reported = m_link->waitForLine(QStringLiteral("eventlog standing reported="), from);
    QVERIFY(reported >= 0);
    const int last = m_link->controller().lines().at(reported).section(QLatin1Char('='), 3).toInt();
    QVERIFY(waitUntil([&] { return !rows(QStringLiteral("seqNo = %1").arg(last)).isEmpty(); }, Timeout));
    for (int i = 0; i < int(std::size(StandingEvents)); ++i) {
        const StandingEvent &event = StandingEvents[i];
        const QStringList standing = rows(of(event) + QStringLiteral(" AND restoredEventStatus = 0"));
        QVERIFY2(event.disablement || standing.size() == 1, qPrintable(standing.join(QLatin1Char(' '))));
        if (event.disablement)
            QCOMPARE(rows(of(event)).size(), 1);
        else
            QCOMPARE(standing.constFirst().section(QLatin1Char('@'), 1), m_standingSince.at(i));
    }

    // The event log's list of the faults and fires not restored: the fault
    // and panel 2's fire, once each.
    auto *log = new AUK_30073(QCoreApplication::translate("AUK_30069", "_STATUS_LOGTITLE"),
                              quint16(1u << EventLog::CategoryFault | 1u << EventLog::CategoryFire), true, nullptr);
    PageStack::instance()->push(log);
    settle();
    QCOMPARE(log->findChild<QLabel *>(QStringLiteral("counter"))->text(), QStringLiteral("001/002"));
    QStringList listed;
    const QAbstractItemModel *cards = log->findChild<AUK_90011 *>()->listView()->model();
    for (int row = 0; row < cards->rowCount(); ++row) {
        const QModelIndex card = cards->index(row, 0);
        listed << QStringLiteral("%1.%2.%3")
                      .arg(card.data(EventLogQueryModel::PanelNumberRole).toInt())
                      .arg(card.data(EventLogQueryModel::ChannelAddrRole).toInt())
                      .arg(card.data(EventLogQueryModel::PointNumberRole).toInt());
    }
    std::sort(listed.begin(), listed.end());
    QCOMPARE(listed, QStringList({QStringLiteral("1.1.5"), QStringLiteral("2.1.3")}));
    QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    VERIFY_TEXTS_FIT(
        WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30073_standing_after_reset")));

    // The general summary: the fault once in its faults list, the disabled
    // point once in its disablements list, the counters the controller's.
    PageStack::instance()->showMainScreen(false);
    emit DB_TESK_FP_Interface::instance()->generalPressed();
    QCoreApplication::processEvents();
    auto *summary = shown<AUK_30074>("AUK_30074");
    QVERIFY(summary);
    const int faults = m_link->controller().siteTotal(QStringLiteral("faults"));
    const int disablements = m_link->controller().siteTotal(QStringLiteral("disablements"));
    QVERIFY(waitUntil([faults] { return PanelCounters::instance()->faults(254) == faults; }, Timeout));
    settle();
    QCOMPARE(summary->faultsViewer().button()->buttonValue(), QString::number(faults));
    QCOMPARE(summary->disablementsViewer().button()->buttonValue(), QString::number(disablements));
    QTest::mouseClick(summary->faultsViewer().button(), Qt::LeftButton);
    QVERIFY(waitUntil([summary] { return summary->faultsModel().rowCount() == 1; }, Timeout));
    const QModelIndex fault = summary->faultsModel().index(0, 0);
    QCOMPARE(fault.data(EventLogQueryModel::PanelNumberRole).toInt(), 1);
    QCOMPARE(fault.data(EventLogQueryModel::PointNumberRole).toInt(), 5);
    settle();
    QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QStringLiteral("AUK_30074_faults_after_reset")));
    QTest::mouseClick(summary->disablementsViewer().button(), Qt::LeftButton);
    QVERIFY(waitUntil(
        [summary] {
            summary->updateDisablementsPoints();
            return pointsOf(*summary->disablementsModel()).count(QStringLiteral("1.6")) == 1;
        },
        Timeout));
    PageStack::instance()->showMainScreen(false);
}

void tst_SitePlaysEndToEnd::statusCardSaysWhatTheOutputDoes_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("point");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("inputDisabled");
    // Loop 1's point 82 is a sounder, point 9 a smoke detector.
    const QString disabled = QCoreApplication::translate("QObject", "_DISABLED_POINTVALUE");
    QTest::newRow("AUK_30018_sounder_sounding") << "pointevent fire 1 1 5" << 82 << "_ON_POINTVALUE" << QString();
    QTest::newRow("AUK_30018_detector_disabled")
        << "pointevent disablement 1 1 9" << 9 << "_NOT_OUTPUT_POINTVALUE" << disabled;
}

// A point's card, as System status by point shows it: a sounder sounds in a
// fire, and a disabled detector, which has no output, is disabled on its
// input alone.
void tst_SitePlaysEndToEnd::statusCardSaysWhatTheOutputDoes()
{
    QFETCH(QString, command);
    QFETCH(int, point);
    QFETCH(QString, state);
    QFETCH(QString, inputDisabled);
    const int from = m_link->controller().lineCount();
    m_link->controller().command(command);
    QVERIFY(m_link->waitForLine(QStringLiteral("eventlog raised 1"), from) >= 0);
    const QVector<SimplePointInfo> points{{1, 12, 0, 1, quint8(point)}};
    auto *cards =
        new AUK_30018(QCoreApplication::translate("AUK_30016", "_SYSTEM_STATUS_POINTS_LOGTITLE"), points, 0, nullptr);
    PageStack::instance()->push(cards);
    const QModelIndex card = cards->pointsModel()->index(0, 0);
    const QString expected = QCoreApplication::translate("QObject", qPrintable(state));
    QVERIFY2(waitUntil(
                 [&] {
                     settle();
                     return card.data(PointRoles::OutputStateRole).toString() == expected;
                 },
                 Timeout),
             qPrintable(card.data(PointRoles::OutputStateRole).toString()));
    QCOMPARE(card.data(PointRoles::OutputDisabledRole).toString(), QString());
    QCOMPARE(card.data(PointRoles::InputDisabledRole).toString(), inputDisabled);
    QCOMPARE(WidgetShot::textProblems(PageStack::instance()), QString());
    VERIFY_TEXTS_FIT(WidgetShot::saveForReview(PageStack::instance(), QString::fromLatin1(QTest::currentDataTag())));
    PageStack::instance()->showMainScreen(false);
}

bool tst_SitePlaysEndToEnd::resetByKey()
{
    // A reset waits until sounders sounding in a fire are silenced.
    if (model::instance()->areSoundersActive() && !model::instance()->areSoundersSilenced()) {
        const int silenced = m_link->controller().lineCount();
        emit DB_TESK_FP_Interface::instance()->silencePanelPressed();
        QCoreApplication::processEvents();
        if (topPage() != QLatin1String("AUK_40030"))
            return false;
        press(topPopup(), "leftButton");
        if (m_link->waitForLine(QStringLiteral("operator silence"), silenced) < 0
            || !waitUntil([] { return model::instance()->areSoundersSilenced(); }, Timeout))
            return false;
    }
    const int from = m_link->controller().lineCount();
    emit DB_TESK_FP_Interface::instance()->resetPressed();
    QCoreApplication::processEvents();
    if (topPage() != QLatin1String("AUK_40030"))
        return false;
    press(topPopup(), "leftButton");
    return m_link->waitForLine(QStringLiteral("operator reset"), from) >= 0;
}

QTEST_MAIN(tst_SitePlaysEndToEnd)

#include "tst_siteplays_e2e.moc"
