#include "FireRoad.h"
#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "ShownPages.h"
#include "WaitUntil.h"
#include "link/SyncClient.h"
#include "screens/status/AUK_30085.h"
#include "eventlog/EL_EventLogDBbase.h"
#include "session/PageStack.h"
#include "widgets/InfoPaneButton.h"
#include "widgets/InfoPaneButton.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

using namespace FireRoads;
using namespace ShownPages;

const QString FireScreen = QStringLiteral("AUK_30086");
const QString FiresList = QStringLiteral("AUK_30085");
// The controller raises at most this many events at once.
constexpr int MostRaised = 65535;
constexpr int LiveFires = 30;
constexpr int LiveFireApartMs = 100;
constexpr int KeyPresses = 120;
constexpr int KeyPressApartMs = 30;

// The fires lists there are at one moment: those on the page stack, and
// those still being built, which have no parent until they are pushed. A
// list seen being built means a key was taken in the middle of its building.
struct FiresLists
{
    int onTheStack = 0;
    int beingBuilt = 0;
};

FiresLists firesLists()
{
    FiresLists lists;
    lists.onTheStack = PageStack::instance()->pageNames().count(FiresList);
    const QWidgetList widgets = QApplication::allWidgets();
    for (const QWidget *widget : widgets) {
        if (!widget->parent() && qobject_cast<const AUK_30085 *>(widget))
            ++lists.beingBuilt;
    }
    return lists;
}

// A painting of the fire screen's last box: what it named, and the number of
// the newest fire the engine held then.
struct LastBoxPainted
{
    QString text;
    EventLog::SeqNum_t newestHeld = 0;
};

// What the screen showed while fires streamed in and the fires key was
// pressed again and again: every painting of the fire screen's last box
// (however briefly the screen stood before a list covered it), and the most
// fires lists there were at once, read at every turn of the event loop,
// nested or not.
class ScreenWatch final : public QObject
{
public:
    ScreenWatch()
    {
        qApp->installEventFilter(this);
        m_tick.setInterval(2);
        QObject::connect(&m_tick, &QTimer::timeout, [this] { sampleLists(); });
        m_tick.start();
    }

    // Why a fire of the stream was not shown: its number, the numbers of
    // the stream's fires in order and the three lines that name it. A fire
    // counts as shown when the first painting of the last box once the
    // engine held it names it, or names a newer fire that had come before
    // the painting: the box names the newest fire, and a fire the next one
    // overtook on a busy machine is counted and listed all the same.
    QString notShown(int fire, const QVector<EventLog::SeqNum_t> &stream, const QString &named) const
    {
        for (const LastBoxPainted &painted : m_paintings) {
            const int newest = stream.indexOf(painted.newestHeld);
            if (newest < fire)
                continue;
            if (newest > fire || painted.text == named)
                return QString();
            return QStringLiteral("%1 when the engine held it first painted %2")
                .arg(oneLine(named), oneLine(painted.text));
        }
        return QStringLiteral("%1 never painted").arg(oneLine(named));
    }
    QString report() const
    {
        return QStringLiteral("fires lists at once: at most %1 (%2 on the stack, %3 being built when a key came); "
                              "the last box painted %4 times")
            .arg(m_mostAtOnce)
            .arg(m_mostOnTheStack)
            .arg(m_mostBeingBuilt)
            .arg(m_paintings.size());
    }
    int mostAtOnce() const { return m_mostAtOnce; }
    int mostBeingBuilt() const { return m_mostBeingBuilt; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->objectName() == QLatin1String("lastFireFilterButton")) {
            const QVector<EventLog::WindowEvent> held = EL_EventLogDBbase::instance()->windowFires();
            if (const auto *box = qobject_cast<const InfoPaneButton *>(watched); box && !held.isEmpty())
                m_paintings.append({box->buttonValue(), held.constLast().seqNo});
        }
        return false;
    }

private:
    void sampleLists()
    {
        const FiresLists lists = firesLists();
        m_mostOnTheStack = std::max(m_mostOnTheStack, lists.onTheStack);
        m_mostBeingBuilt = std::max(m_mostBeingBuilt, lists.beingBuilt);
        m_mostAtOnce = std::max(m_mostAtOnce, lists.onTheStack + lists.beingBuilt);
    }

    QTimer m_tick;
    QVector<LastBoxPainted> m_paintings;
    int m_mostOnTheStack = 0;
    int m_mostBeingBuilt = 0;
    int m_mostAtOnce = 0;
};

// The numbers the controller gave the events it raised one at a time from
// its line 'from' on, in order.
QVector<EventLog::SeqNum_t> raisedOneByOne(const QStringList &lines)
{
    static const QRegularExpression raised(QStringLiteral("^eventlog raised 1 .*last=(\\d+)$"));
    QVector<EventLog::SeqNum_t> numbers;
    for (const QString &line : lines) {
        if (const QRegularExpressionMatch match = raised.match(line); match.hasMatch())
            numbers.append(EventLog::SeqNum_t(match.captured(1).toUInt()));
    }
    return numbers;
}

} // namespace

// A frightened operator (or a bouncing key) presses the fires key again and
// again while live fires stream in over tens of thousands that stand: every
// fire is named on the screen as it comes, and no fires list is built inside
// the building of another. The engine runs in this process; the controller
// emulator sends the fires and the host services, playing the panel front,
// press the key, each on its own clock.
class tst_FireKeysEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void firesKeyPressedAgainAndAgainWhileFiresStreamIn();

private:
    void raise(const QString &command, int count);

    PanelSimProcess &m_controller = InProcessEngine::controller();
    std::unique_ptr<FireRoad> m_road;
};

void tst_FireKeysEndToEnd::initTestCase()
{
    m_road = std::make_unique<FireRoad>(m_controller);
    QVERIFY(m_road->hasEnglishTexts());
    QVERIFY(waitUntil([] { return SyncClient::instance()->isLinkUp(); }));
    QVERIFY2(m_road->sync(), qPrintable(m_road->failure()));
}

void tst_FireKeysEndToEnd::cleanupTestCase()
{
    m_road.reset();
}

void tst_FireKeysEndToEnd::raise(const QString &command, int count)
{
    const int from = m_controller.lineCount();
    QVERIFY2(m_road->commandSays(command, QStringLiteral("eventlog raised %1 ").arg(count), HeavyStepMs),
             qPrintable(m_road->failure()));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));
}

void tst_FireKeysEndToEnd::firesKeyPressedAgainAndAgainWhileFiresStreamIn()
{
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
    raise(QStringLiteral("eventlog raise fire %1").arg(MostRaised), MostRaised);
    raise(QStringLiteral("eventlog raise fire 2"), 2);
    raise(QStringLiteral("pointevent fire 1 1 1"), 1);
    std::optional<FireBoxes> standing = m_road->controllersFires();
    QVERIFY2(standing, qPrintable(m_road->failure()));
    QVERIFY2(m_road->shows(*standing, QStringLiteral("65,537 fires"), HeavyStepMs), qPrintable(m_road->failure()));

    ScreenWatch watch;
    const int from = m_controller.lineCount();
    const int hostFrom = InProcessEngine::host().lines().size();
    InProcessEngine::host().command(QStringLiteral("repeat %1 %2 emit svc.frontpanel softKeyClicked SCANDINAVIAN")
                                        .arg(KeyPresses)
                                        .arg(KeyPressApartMs));
    QStringList fires;
    for (int fire = 0; fire < LiveFires; ++fire)
        fires << QStringLiteral("pointevent fire 1 1 %1").arg(fire + 2) << QStringLiteral("wait %1").arg(LiveFireApartMs);
    m_controller.command(fires.join(QLatin1Char('\n')));
    QVERIFY2(waitUntil(
                 [&] {
                     const QStringList said = InProcessEngine::host().lines().mid(hostFrom);
                     return said.contains(QStringLiteral("repeated %1").arg(KeyPresses));
                 },
                 HeavyStepMs),
             qPrintable(InProcessEngine::host().lines().mid(hostFrom).join(QLatin1Char('\n'))));
    QVERIFY2(m_road->storedUpTo(from), qPrintable(m_road->failure()));

    // The last press may have left the fires list open over the fire screen.
    if (!PageStack::instance()->isTopPage(FireScreen))
        InProcessEngine::host().command(QStringLiteral("emit svc.frontpanel softKeyClicked BACK"));
    QVERIFY2(topIs(FireScreen), qPrintable(pages()));
    standing = m_road->controllersFires();
    QVERIFY2(standing, qPrintable(m_road->failure()));
    QVERIFY2(m_road->shows(*standing, QStringLiteral("65,567 fires"), HeavyStepMs), qPrintable(m_road->failure()));

    const QVector<EventLog::SeqNum_t> stream = raisedOneByOne(m_controller.lines().mid(from));
    QCOMPARE(stream.size(), LiveFires);
    QStringList notShown;
    for (int fire = 0; fire < LiveFires; ++fire) {
        const QString why = watch.notShown(fire, stream, fireAt(quint8(fire + 2)));
        if (!why.isEmpty())
            notShown << why;
    }
    QVERIFY2(notShown.isEmpty(),
             qPrintable(QStringLiteral("%1; %2").arg(notShown.join(QStringLiteral(", ")), watch.report())));
    QVERIFY2(watch.mostBeingBuilt() == 0 && watch.mostAtOnce() <= 1, qPrintable(watch.report()));
    QVERIFY2(m_road->reset(), qPrintable(m_road->failure()));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_firekeys_e2e", argv[0], [] {
        tst_FireKeysEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_firekeys_e2e.moc"
