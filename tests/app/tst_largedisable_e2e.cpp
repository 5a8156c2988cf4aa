/*
 * Feeds a progress popup on the page stack 300 point lists, then checks the outcome from three
 * sides: the popup's own texts, the client's disablementSent signal and what the controller
 * recorded. The test slot relies on initTestCase having installed the link effects, shown the
 * stack and connected the link. cleanupTestCase takes these down again.
 */
#include "ArtworkDir.h"
#include "NamedChild.h"
#include "SameThreadLink.h"
#include "WaitUntil.h"
#include "app/EngineLinkEffects.h"
#include "core/TeskGlobalConfig.h"
#include "link/SyncClient.h"
#include "screens/popups/AUK_40062.h"
#include "session/PageStack.h"
#include "widgets/AUK_90001A.h"

#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

// A disable of more chunks than there are sequence bytes, against the
// controller emulator at feature level 5: 30 panels of 10 loops of 250
// points, one list a loop, 300 lists in all. Every reply comes back through
// the link, and the progress popup reaches Close with every point counted.

namespace {

constexpr int Panels = 30;
constexpr int Loops = 10;
constexpr int PointsPerLoop = 250;
constexpr int Timeout = 120000;
// The engine's channel kind of a loop.
constexpr quint8 LoopKind = 12;

SC_PointsIndividual loopPoints(quint8 panel, quint8 loop)
{
    SC_PointsIndividual list;
    list.setPanel(panel);
    // Points count from 1 and are narrowed to quint8, so PointsPerLoop must not exceed 255: point
    // 256 would wrap to 0.
    for (int point = 1; point <= PointsPerLoop; ++point)
        list.addPoint(LoopKind, loop, 0, quint8(point));
    return list;
}

} // namespace

class tst_LargeDisableEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void threeHundredListsReachClose();

private:
    ArtworkDir m_directory;
    EngineLinkEffects m_effects;
    std::unique_ptr<SameThreadLink> m_link;
};

void tst_LargeDisableEndToEnd::initTestCase()
{
    QVERIFY(m_directory.isValid());
    SC_LinkEffects::install(&m_effects);
    m_link = std::make_unique<SameThreadLink>();
    PageStack *stack = PageStack::instance();
    stack->push(new AUK_90001A);
    stack->resize(640, 480);
    stack->show();
    QVERIFY(m_link->connect({QStringLiteral("--heartbeat=1000"), QStringLiteral("--feature=5"),
                             QStringLiteral("--site=%1x%2x%3").arg(Panels).arg(Loops).arg(PointsPerLoop)}));
    // Taken before the request goes out, so that the wait starts from here and an earlier response
    // line cannot satisfy it.
    const int from = m_link->controller().lineCount();
    m_link->controller().command(QStringLiteral("connreq"));
    QVERIFY(m_link->waitForLine(QStringLiteral("connection-response ok"), from) >= 0);
    QCOMPARE(TeskGlobalConfig::instance()->getConnectionNodeNumber(), 5);
}

void tst_LargeDisableEndToEnd::cleanupTestCase()
{
    // Pages go first, while the link and the effects still exist. The effects are uninstalled
    // last, because the installed pointer is to a member of this object and must not outlive it.
    PageStack::destroyInstance();
    m_link.reset();
    SC_LinkEffects::install(nullptr);
}

void tst_LargeDisableEndToEnd::threeHundredListsReachClose()
{
    // The spy records only signals emitted after its construction, so it has to exist before the
    // first sendPoints.
    QSignalSpy chunks(SyncClient::instance(), &SyncClient::disablementSent);
    QPointer<AUK_40062> popup = new AUK_40062(DISABLEMENT_DISABLE, false, nullptr, nullptr);
    PageStack::instance()->push(popup);
    for (int panel = 0; panel < Panels; ++panel) {
        for (int loop = 1; loop <= Loops; ++loop)
            popup->sendPoints(3, loopPoints(quint8(panel), quint8(loop)));
    }
    QVERIFY(waitUntil([&chunks] { return chunks.count() >= Panels * Loops; }, Timeout));
    QVERIFY(chunks.count() > 255);
    // 30 * 10 * 250 = 75000, the number completeCount has to show.
    constexpr int Total = Panels * Loops * PointsPerLoop;
    QVERIFY(waitUntil([&popup] { return popup->rightButtonText() == QLatin1String("_CLOSE_POPUPSK"); }, Timeout));
    QCOMPARE(labelText(popup, "completeCount"), QString::number(Total));
    QCOMPARE(labelText(popup, "pendingCount"), QStringLiteral("0000"));
    // Matches the controller's count against the sender's, so a lost or repeated chunk makes the
    // two differ.
    QCOMPARE(m_link->controller().count(QStringLiteral("site-disable panel=")), chunks.count());
    QTest::mouseClick(namedChild(popup, "rightButton"), Qt::LeftButton);
    QVERIFY(!PageStack::instance()->isTopPage(QStringLiteral("AUK_40062")));
    const QRegularExpression counted(QStringLiteral("^disabled panel=\\d+ points=(\\d+)"));
    // Samples the first and last panel, 0 and 29; each must report 10 * 250 = 2500 points.
    for (quint8 panel : {quint8(0), quint8(Panels - 1)}) {
        const QRegularExpressionMatch match = counted.match(m_link->disabledPoints(panel));
        QVERIFY(match.hasMatch());
        QCOMPARE(match.captured(1).toInt(), Loops * PointsPerLoop);
    }
}

QTEST_MAIN(tst_LargeDisableEndToEnd)
#include "tst_largedisable_e2e.moc"
