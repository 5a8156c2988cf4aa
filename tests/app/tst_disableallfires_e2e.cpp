#include "FireRoad.h"
#include "InProcessEngine.h"
#include "NamedChild.h"
#include "PanelSimProcess.h"
#include "PopupKeys.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "eventlog/EventLogTable.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40009.h"
#include "screens/popups/AUK_40062.h"
#include "screens/status/AUK_30085.h"
#include "screens/status/AUK_30086.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "widgets/InfoPaneButton.h"

#include <QApplication>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QtTest>

#include <memory>
#include <optional>

namespace {

using namespace FireRoads;
using namespace ShownPages;

const QString FireScreen = QStringLiteral("AUK_30086");
const QString FiresList = QStringLiteral("AUK_30085");
const QString Selection = QStringLiteral("AUK_40009");
const QString Progress = QStringLiteral("AUK_40062");
// Three fires on points, then as many as the controller raises at once:
// 65,537 fires stand.
constexpr int PointFires = 3;
constexpr int Raised = 65534;
constexpr int Standing = PointFires + Raised;
// The fire that comes while the disable goes out, and how long after the
// controller reads the command (sent just before the touch) it goes.
constexpr quint8 LiveFirePoint = 50;
constexpr int LiveFireAfterMs = 30;
// The user the controller knows: a level that may disable any point.
const QString UserId = QStringLiteral("05");
const QString UserPasscode = QStringLiteral("5555");
constexpr int UserLevel = 9;

// What the screen thread did, in order, while a disable or enable of every
// listed fire went out: the requests that left (as the engine sent them),
// the points they carried, and how many had left when the progress popup
// was first painted and when the fire screen's last box first named the
// live fire.
class DisableWatch final : public QObject
{
public:
    explicit DisableWatch(QString liveFire)
        : m_liveFire(std::move(liveFire))
    {
        connect(SyncClient::instance(), &SyncClient::disablementSent, this,
                [this](quint8, quint16 points, DisablementFunctionID function) {
                    ++m_requests;
                    m_points += points;
                    m_functions.insert(function);
                });
        qApp->installEventFilter(this);
    }

    int requests() const { return m_requests; }
    qint64 points() const { return m_points; }
    QSet<int> functions() const { return m_functions; }
    std::optional<int> requestsWhenProgressPainted() const { return m_whenProgressPainted; }
    std::optional<int> requestsWhenFireShown() const { return m_whenFireShown; }
    QString report() const
    {
        const auto told = [](std::optional<int> value) {
            return value ? QString::number(*value) : QStringLiteral("never");
        };
        return QStringLiteral("%1 requests of %2 points left; %3 when the progress popup was painted, %4 when the "
                              "live fire was shown")
            .arg(m_requests)
            .arg(m_points)
            .arg(told(m_whenProgressPainted), told(m_whenFireShown));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (!m_whenProgressPainted && watched->objectName() == Progress)
            m_whenProgressPainted = m_requests;
        if (!m_whenFireShown && watched->objectName() == QLatin1String("lastFireFilterButton")) {
            const auto *box = qobject_cast<const InfoPaneButton *>(watched);
            if (box && box->buttonValue() == m_liveFire)
                m_whenFireShown = m_requests;
        }
        return false;
    }

private:
    const QString m_liveFire;
    int m_requests = 0;
    qint64 m_points = 0;
    QSet<int> m_functions;
    std::optional<int> m_whenProgressPainted;
    std::optional<int> m_whenFireShown;
};

// The controller's account of the disable and enable packets it took from
// its line 'from' on, of one function (1 disable, 0 enable).
struct TakenRequests
{
    int packets = 0;
    qint64 entries = 0;
};

TakenRequests takenRequests(const QStringList &lines, int from, int function)
{
    static const QRegularExpression taken(QStringLiteral("^site-disable panel=\\d+ function=(\\d+) .*entries=(\\d+)"));
    TakenRequests requests;
    for (int i = from; i < lines.size(); ++i) {
        const QRegularExpressionMatch match = taken.match(lines.at(i));
        if (match.hasMatch() && match.captured(1).toInt() == function) {
            ++requests.packets;
            requests.entries += match.captured(2).toLongLong();
        }
    }
    return requests;
}

} // namespace

// An operator disables every fire of a list of 65,537 and a fire comes right
// after the touch: the screen thread takes the fire and shows it while the
// disable is still going out (it gathers the listed points and sends them a
// slice a turn), and the disable still goes out whole, each request once.
// Enabling them all goes the same way. The engine runs in this process; the
// controller emulator sends the fires and takes the requests.
class tst_DisableAllFiresEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void disableAllWhileAFireComes();
    void enableAll();

private:
    void raise(const QString &command, int count);
    void logOn();
    // Opens the fires list with the fires key, touches its disable or enable
    // key, then "All" on the selection popup: the popup's key is then to be
    // touched.
    AUK_40009 *chooseAllFires();
    int disabledPoints(quint8 panel);
    int listedPoints(quint8 panel);

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
};

void tst_DisableAllFiresEndToEnd::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("user 5 %1 %2").arg(UserPasscode).arg(UserLevel));
    // The controller counts its answers to disables from feature level 5,
    // told at the next connection.
    m_controller.command(QStringLiteral("feature 5"));
    m_controller.command(QStringLiteral("reconnect"));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, HeavyStepMs) >= 0,
             qPrintable(m_controller.lines().mid(from).join(QLatin1Char('\n'))));
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

void tst_DisableAllFiresEndToEnd::cleanupTestCase()
{
    m_road.reset();
}

void tst_DisableAllFiresEndToEnd::raise(const QString &command, int count)
{
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->commandSays(command, QStringLiteral("eventlog raised %1 ").arg(count), HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
}

void tst_DisableAllFiresEndToEnd::logOn()
{
    const int from = m_controller.lineCount();
    SyncClient::instance()->login(UserId, UserPasscode);
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("operator logon user=5 accepted"), from) >= 0);
    QVERIFY(waitUntil([] { return Security::instance()->hasPermission(UserLevel); }));
}

AUK_40009 *tst_DisableAllFiresEndToEnd::chooseAllFires()
{
    InProcessEngine::host().command(QStringLiteral("emit svc.frontpanel softKeyClicked SCANDINAVIAN"));
    if (!topIs(FiresList)) {
        QTest::qFail(qPrintable(QStringLiteral("no fires list: %1").arg(pages())), __FILE__, __LINE__);
        return nullptr;
    }
    AUK_30085 *list = topPage<AUK_30085>();
    pressKey(list, "leftButton");
    if (!topIs(Selection)) {
        QTest::qFail(qPrintable(QStringLiteral("no selection popup: %1").arg(pages())), __FILE__, __LINE__);
        return nullptr;
    }
    auto *selection = topPage<AUK_40009>();
    QTest::mouseClick(namedChild(selection, "allItem"), Qt::LeftButton, {}, QPoint(10, 10));
    return selection;
}

int tst_DisableAllFiresEndToEnd::disabledPoints(quint8 panel)
{
    static const QRegularExpression disabled(QStringLiteral("^disabled panel=(\\d+) points=(\\d+)"));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("disabled %1").arg(panel));
    const int line = m_controller.waitForLineWithEvents(QStringLiteral("disabled panel=%1 ").arg(panel), from);
    const QRegularExpressionMatch match = line >= 0 ? disabled.match(m_controller.lines().at(line)) : QRegularExpressionMatch();
    return match.hasMatch() ? match.captured(2).toInt() : -1;
}

// The points the fires list named: the distinct points of the panel's fires
// in the engine's log, the newest (the live fire, after the list) left out.
int tst_DisableAllFiresEndToEnd::listedPoints(quint8 panel)
{
    EL_EventLogDBbase::instance();
    QSqlQuery query;
    const QString fires = QLatin1String(EventLogTable::windowFiresName);
    if (!query.exec(QStringLiteral("SELECT COUNT(*) FROM (SELECT DISTINCT channel, channelAddr, pointCat, pointNum "
                                   "FROM %1 WHERE node = %2 AND (eventCat & 15) = 8 AND position < "
                                   "(SELECT MAX(position) FROM %1))")
                        .arg(fires)
                        .arg(panel))
        || !query.next())
        return -1;
    return query.value(0).toInt();
}

void tst_DisableAllFiresEndToEnd::disableAllWhileAFireComes()
{
    for (quint8 point = 1; point <= PointFires; ++point)
        raise(QStringLiteral("pointevent fire 1 1 %1").arg(point), 1);
    raise(QStringLiteral("eventlog raise fire %1").arg(Raised), Raised);
    std::optional<FireBoxes> standing = m_road->controllersFires();
    QVERIFY2(standing, qPrintable(m_road->failure()));
    QVERIFY2(m_road->shows(*standing, QStringLiteral("65,537 fires"), HeavyStepMs), qPrintable(m_road->failure()));
    logOn();
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));

    AUK_40009 *selection = chooseAllFires();
    QVERIFY(selection);
    QCOMPARE(selection->leftButtonText(), QStringLiteral("Disable"));
    DisableWatch watch(fireAt(LiveFirePoint));
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("wait %1\npointevent fire 1 1 %2").arg(LiveFireAfterMs).arg(LiveFirePoint));
    pressLeftKey(selection);

    // The fire is shown, and the disable goes out to its last point.
    QVERIFY2(waitUntil(
                 [&] {
                     m_road->screenClock().advance(AUK_30086::RefreshSettleMs);
                     return watch.requestsWhenFireShown() && watch.points() >= Standing;
                 },
                 HeavyStepMs),
             qPrintable(watch.report()));
    QVERIFY2(m_controller.waitForLineWithEvents(QStringLiteral("eventlog raised 1 "), from) >= 0, "no live fire");
    QVERIFY2(waitUntil([&] { return takenRequests(m_controller.lines(), from, 1).packets >= watch.requests(); },
                       HeavyStepMs),
             qPrintable(watch.report()));

    // In that order: the popup before any request, the fire before the last.
    QVERIFY2(watch.requestsWhenProgressPainted() == 0, qPrintable(watch.report()));
    QVERIFY2(*watch.requestsWhenFireShown() < watch.requests(), qPrintable(watch.report()));
    // Each listed fire's point once, in requests taken once each.
    QCOMPARE(watch.points(), qint64(Standing));
    QCOMPARE(watch.functions(), QSet<int>{DISABLEMENT_DISABLE});
    const TakenRequests taken = takenRequests(m_controller.lines(), from, 1);
    QCOMPARE(taken.packets, watch.requests());
    QCOMPARE(taken.entries, qint64(Standing));
    // Every point a listed fire names stands disabled.
    QCOMPARE(disabledPoints(Panel), listedPoints(Panel));

    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    standing = m_road->controllersFires();
    QVERIFY2(standing, qPrintable(m_road->failure()));
    QCOMPARE(standing->last, fireAt(LiveFirePoint));
    QVERIFY2(m_road->shows(*standing, QStringLiteral("65,538 fires"), HeavyStepMs), qPrintable(m_road->failure()));
}

// The listed points now stand disabled: the list's key enables them all,
// the progress popup counting every one as the controller answers.
void tst_DisableAllFiresEndToEnd::enableAll()
{
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    AUK_40009 *selection = chooseAllFires();
    QVERIFY(selection);
    QCOMPARE(selection->leftButtonText(), QStringLiteral("Enable"));
    constexpr int Listed = Standing + 1;
    DisableWatch watch(fireAt(LiveFirePoint));
    const int from = m_controller.lineCount();
    pressLeftKey(selection);
    // The touch is taken, and the screen thread is free again, before the
    // enable has gone out.
    QVERIFY2(watch.requests() == 0 || watch.points() < Listed, qPrintable(watch.report()));
    QVERIFY2(topIs(Progress), qPrintable(pages()));
    AUK_40062 *progress = topPage<AUK_40062>();
    QVERIFY2(waitUntil([&] { return progress->rightButtonText() == QLatin1String("Close"); }, HeavyStepMs),
             qPrintable(watch.report()));
    QCOMPARE(watch.points(), qint64(Listed));
    QCOMPARE(watch.functions(), QSet<int>{DISABLEMENT_ENABLE});
    QCOMPARE(labelText(progress, "completeCount"), QString::number(Listed));
    QCOMPARE(labelText(progress, "pendingCount"), QStringLiteral("0000"));
    const TakenRequests taken = takenRequests(m_controller.lines(), from, 0);
    QCOMPARE(taken.packets, watch.requests());
    QCOMPARE(taken.entries, qint64(Listed));
    QCOMPARE(disabledPoints(Panel), 0);
    pressRightKey(progress);
    QVERIFY2(!PageStack::instance()->isTopPage(Progress), qPrintable(pages()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_disableallfires_e2e", argv[0], [] {
        tst_DisableAllFiresEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_disableallfires_e2e.moc"
