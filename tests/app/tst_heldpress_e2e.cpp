#include "ArtworkDir.h"
#include "EndToEndRig.h"
#include "TestPrograms.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

const QString OnTop = QStringLiteral("PageStack: on top ");

} // namespace

// A finger put down on a button and lifted once a fire has come, driven
// black box as a terminal's user does: the demo's terminal presses the
// engine's window through its hand, the controller emulator sends the fire.
// The press began on the home screen, which the fire screen now covers:
// its release acts on nothing.
class tst_HeldPressEndToEnd final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void pressHeldAcrossAFireActsOnNothing();

private:
    // The page the engine logged on top last.
    QString topPage() const;
    // Waits until the page is on top and stays there a while.
    bool settledOn(const QString &page);
    // Types the line into the terminal; true once it answers with the line
    // that begins so.
    bool typed(const QString &line, const QString &answer);

    std::unique_ptr<EndToEndRig> m_rig;
    QProcess m_desk;
    QStringList m_answers;
};

void tst_HeldPressEndToEnd::initTestCase()
{
    m_rig = std::make_unique<EndToEndRig>();
    EngineProcess &engine = m_rig->engine();
    QVERIFY(engine.installTranslations());
    const QDir base(QDir(engine.directory()).filePath(QStringLiteral("c:/DESKSIM/DESKSIM 3_6")));
    QVERIFY(base.mkpath(QStringLiteral(".")));
    QVERIFY(QFile::link(ArtworkDir::buildResources(), base.filePath(QStringLiteral("resources"))));
    QVERIFY2(m_rig->start(), qPrintable(m_rig->failure()));

    connect(&m_desk, &QProcess::readyReadStandardError, this, [this] {
        m_answers << QString::fromUtf8(m_desk.readAllStandardError()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    });
    m_desk.start(TestPrograms::path(QStringLiteral("tools/frontdesk/frontdesk")),
                 {QStringLiteral("--port=%1").arg(m_rig->port())});
    QVERIFY(m_desk.waitForStarted(10000));

    PanelSimProcess &controller = m_rig->controller();
    const int from = controller.lineCount();
    controller.command(QStringLiteral("sync"));
    QVERIFY(controller.waitForLineWithEvents(QStringLiteral("sync done status=0"), from, 120000) >= 0);
    QVERIFY2(settledOn(QStringLiteral("AUK_30002")), qPrintable(topPage()));
}

void tst_HeldPressEndToEnd::cleanupTestCase()
{
    m_desk.closeWriteChannel();
    if (!m_desk.waitForFinished(10000))
        m_desk.kill();
    if (m_rig)
        QVERIFY2(m_rig->stop(), qPrintable(m_rig->failure()));
}

QString tst_HeldPressEndToEnd::topPage() const
{
    const QString log = m_rig->engine().standardError();
    const int at = log.lastIndexOf(OnTop);
    return at < 0 ? QString() : log.mid(at + OnTop.size()).section(QLatin1Char(' '), 0, 0);
}

bool tst_HeldPressEndToEnd::settledOn(const QString &page)
{
    int logged = -1;
    int quietPolls = 0;
    return waitUntil(
        [&] {
            const int now = m_rig->engine().standardError().count(OnTop);
            quietPolls = now == logged && topPage() == page ? quietPolls + 1 : 0;
            logged = now;
            return quietPolls >= 30;
        },
        60000);
}

bool tst_HeldPressEndToEnd::typed(const QString &line, const QString &answer)
{
    const int from = m_answers.size();
    m_desk.write(line.toUtf8() + '\n');
    return waitUntil([&] {
        const QStringList said = m_answers.mid(from);
        return std::any_of(said.cbegin(), said.cend(), [&](const QString &one) { return one.startsWith(answer); });
    });
}

void tst_HeldPressEndToEnd::pressHeldAcrossAFireActsOnNothing()
{
    const int fromLog = m_rig->engine().standardError().size();
    QVERIFY2(typed(QStringLiteral("press \"Event log\""), QStringLiteral("pressed \"Event log\"")),
             qPrintable(m_answers.join(QLatin1Char('\n'))));
    m_rig->controller().command(QStringLiteral("pointevent fire 1 1 5"));
    QVERIFY2(settledOn(QStringLiteral("AUK_30086")), qPrintable(topPage()));

    QVERIFY2(typed(QStringLiteral("release"), QStringLiteral("released")),
             qPrintable(m_answers.join(QLatin1Char('\n'))));
    QVERIFY2(settledOn(QStringLiteral("AUK_30086")), qPrintable(topPage()));
    // Never on top, not even for a moment: the event log menu.
    const QString since = m_rig->engine().standardError().mid(fromLog);
    QVERIFY2(!since.contains(OnTop + QStringLiteral("AUK_30067")), qPrintable(since));

    // The next press and release on the fire screen's "Main menu" acts as
    // ever: the home screen.
    QVERIFY(typed(QStringLiteral("press \"Main menu\""), QStringLiteral("pressed \"Main menu\"")));
    QVERIFY(typed(QStringLiteral("release"), QStringLiteral("released")));
    QVERIFY2(settledOn(QStringLiteral("AUK_30002")), qPrintable(topPage()));
}

QTEST_GUILESS_MAIN(tst_HeldPressEndToEnd)
#include "tst_heldpress_e2e.moc"
