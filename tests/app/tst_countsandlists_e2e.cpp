#include "InProcessEngine.h"
#include "PanelSimProcess.h"
#include "WaitUntil.h"
#include "paneldata/PanelCounters.h"
#include "pointmodels/EventLogQueryModel.h"
#include "screens/status/AUK_30074.h"
#include "session/PageStack.h"
#include "widgets/AUK_90033.h"

#include <QLabel>
#include <QtTest>

namespace {

constexpr quint8 AllPanels = 254;

HostChild &s_host = InProcessEngine::host();

// The summary shown: the ones the keys replaced are hidden and wait for
// their deletion until the test returns to the event loop.
AUK_30074 *general()
{
    const QList<AUK_30074 *> screens = PageStack::instance()->findChildren<AUK_30074 *>();
    const auto shown =
        std::find_if(screens.crbegin(), screens.crend(), [](const AUK_30074 *s) { return s->isVisible(); });
    return shown == screens.crend() ? nullptr : *shown;
}

// The general summary as a user opens it: the GENERAL key. The keys reach
// the engine over the bus in their own time, so a summary shown before them
// does not count: only the one the GENERAL key opens.
AUK_30074 *openGeneral()
{
    const QPointer<AUK_30074> before = general();
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked HOME"));
    s_host.command(QStringLiteral("emit svc.frontpanel softKeyClicked GENERAL"));
    return waitUntil([&before] {
               return PageStack::instance()->isTopPage(QStringLiteral("AUK_30074")) && general()
                      && general() != before;
           })
               ? general()
               : nullptr;
}

// The total of the list's own counter ("001/006"), as the user reads it
// once the list's button is pressed; -1 without a counter.
int listed(StatusViewer &viewer)
{
    QTest::mouseClick(viewer.button(), Qt::LeftButton);
    const auto *counter = viewer.eventViewer()->findChild<QLabel *>(QStringLiteral("counter"));
    return counter && counter->text().contains(QLatin1Char('/')) ? counter->text().section(QLatin1Char('/'), 1).toInt()
                                                                 : -1;
}

} // namespace

// What the home screen and the summaries count is what their lists show,
// as the controller emulator's site gives it: the faults and disablements
// right after the sync, a disablement of one point, and the faults that
// stand through a fire reset.
class tst_CountsAndListsEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void listsHoldWhatTheSyncCounts();
    void aDisabledPointIsListed();
    void faultsStayListedThroughAReset();

private:
    // The lists match the engine's totals, and the totals are the
    // controller's: empty when so, else what differs.
    QString mismatch(int faults, int disablements);

    PanelSimProcess &m_controller = InProcessEngine::controller();
};

QString tst_CountsAndListsEndToEnd::mismatch(int faults, int disablements)
{
    AUK_30074 *screen = openGeneral();
    if (!screen)
        return QStringLiteral("the general summary did not open");
    PanelCounters *counters = PanelCounters::instance();
    int listedFaults = -1;
    int listedDisablements = -1;
    const bool agree = waitUntil([&] {
        listedFaults = listed(screen->faultsViewer());
        listedDisablements = listed(screen->disablementsViewer());
        return counters->faults(AllPanels) == faults && counters->disablements(AllPanels) == disablements
               && listedFaults == faults && listedDisablements == disablements;
    });
    return agree ? QString()
                 : QStringLiteral("faults %1 counted, %2 listed, %3 expected; disablements %4 counted, %5 listed, "
                                  "%6 expected")
                       .arg(counters->faults(AllPanels))
                       .arg(listedFaults)
                       .arg(faults)
                       .arg(counters->disablements(AllPanels))
                       .arg(listedDisablements)
                       .arg(disablements);
}

void tst_CountsAndListsEndToEnd::initTestCase()
{
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("sync"));
    const int done = m_controller.waitForLineWithEvents(QStringLiteral("sync done"), from, 120000);
    QVERIFY(done >= 0);
    QCOMPARE(m_controller.lines().at(done), QStringLiteral("sync done status=0"));
}

void tst_CountsAndListsEndToEnd::listsHoldWhatTheSyncCounts()
{
    const QString problem = mismatch(m_controller.siteTotal(QStringLiteral("faults")),
                                     m_controller.siteTotal(QStringLiteral("disablements")));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    QVERIFY(PanelCounters::instance()->disablements(AllPanels) > 0);
}

void tst_CountsAndListsEndToEnd::aDisabledPointIsListed()
{
    const int disablements = m_controller.siteTotal(QStringLiteral("disablements"));
    m_controller.command(QStringLiteral("pointevent disablement 2 1 7"));
    // Once more on the same point: still one disabled point.
    m_controller.command(QStringLiteral("pointevent disablement 2 1 7"));
    QCOMPARE(m_controller.siteTotal(QStringLiteral("disablements")), disablements + 1);
    const QString problem = mismatch(m_controller.siteTotal(QStringLiteral("faults")), disablements + 1);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
}

// The reset is the operator's own action: listed in the log, never a
// warning to accept; a fault's card names its event.
void tst_CountsAndListsEndToEnd::faultsStayListedThroughAReset()
{
    m_controller.command(QStringLiteral("pointevent fault 1 2 3"));
    const int faults = m_controller.siteTotal(QStringLiteral("faults"));
    AUK_30074 *screen = openGeneral();
    QVERIFY(screen);
    const int warnings = listed(screen->warningsViewer());
    QVERIFY(warnings >= 0);
    const int from = m_controller.lineCount();
    m_controller.command(QStringLiteral("reset"));
    QVERIFY(m_controller.waitForLineWithEvents(QStringLiteral("eventlog reset"), from) >= 0);
    // The engine's reset takes it home, away from the summary.
    QVERIFY(waitUntil([] { return PageStack::instance()->isTopPage(QStringLiteral("AUK_30002")); }));
    const QString problem = mismatch(faults, m_controller.siteTotal(QStringLiteral("disablements")));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    screen = general();
    QVERIFY(screen);
    QCOMPARE(listed(screen->warningsViewer()), warnings);
    listed(screen->faultsViewer());
    QVERIFY(screen->faultsModel().rowCount() > 0);
    QCOMPARE(screen->faultsModel().index(0, 0).data(EventLogQueryModel::EventTextRole).toString(),
             QStringLiteral("Fault"));
}

int main(int argc, char *argv[])
{
    (void)argc;
    return InProcessEngine::run("tst_countsandlists_e2e", argv[0], [] {
        tst_CountsAndListsEndToEnd test;
        return QTest::qExec(&test, QCoreApplication::arguments().mid(0, 1));
    });
}

#include "tst_countsandlists_e2e.moc"
