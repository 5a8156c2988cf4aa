#include "EndToEndRig.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

#include <memory>

namespace {

// The lines the README shows typed into the controller emulator, in its
// order, each without its comment; placeholders such as <hex> left out,
// since no one types them as they stand.
QStringList readmeEmulatorLines()
{
    QFile readme(QStringLiteral(TESK_SOURCE_DIR "/README.md"));
    if (!readme.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    const QString text = QString::fromUtf8(readme.readAll());
    const int start = text.indexOf(QStringLiteral("\n## The controller emulator"));
    const int block = text.indexOf(QStringLiteral("standard output:\n\n"), start);
    if (start < 0 || block < 0)
        return {};
    QStringList lines;
    const QStringList sample = text.mid(block).split(QLatin1Char('\n')).mid(2);
    for (const QString &line : sample) {
        if (!line.startsWith(QLatin1String("    ")))
            break;
        const QString command = line.section(QLatin1Char('#'), 0, 0).trimmed();
        if (!command.isEmpty() && !command.contains(QLatin1Char('<')) && !command.startsWith(QLatin1String("build/")))
            lines << command;
    }
    return lines;
}

// What the demo's terminal shows of the emulator's lines.
QStringList shownByTheDemo(const QStringList &lines)
{
    QProcess filter;
    filter.start(QStringLiteral(TESK_SOURCE_DIR "/scripts/hide-raw-protocol"), QStringList());
    if (!filter.waitForStarted())
        return {QStringLiteral("(the filter did not start)")};
    filter.write((lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    filter.closeWriteChannel();
    if (!filter.waitForFinished())
        return {QStringLiteral("(the filter did not end)")};
    return QString::fromUtf8(filter.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

} // namespace

// Every line the README shows typed into the controller emulator, typed in
// its order into an emulator connected to an engine, is answered on a line
// the demo's terminal shows (raw protocol lines are hidden there): a line
// that answers nothing leaves a user unsure whether it ran. A line the
// engine answers is answered once the engine has.
class tst_ReadmeCommands final : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyLineAnswers_data();
    void everyLineAnswers();

private:
    std::unique_ptr<EndToEndRig> m_rig;
    int m_marks = 0;
};

void tst_ReadmeCommands::initTestCase()
{
    m_rig = std::make_unique<EndToEndRig>();
    QVERIFY2(m_rig->start(), qPrintable(m_rig->failure()));
}

void tst_ReadmeCommands::cleanupTestCase()
{
    QVERIFY2(m_rig->stop(), qPrintable(m_rig->failure()));
    m_rig.reset();
}

void tst_ReadmeCommands::everyLineAnswers_data()
{
    QTest::addColumn<QString>("line");
    // The start of the engine's answer that the emulator reports, for a
    // line the engine answers; empty for one the emulator answers itself.
    QTest::addColumn<QString>("engineAnswer");
    const QStringList lines = readmeEmulatorLines();
    QVERIFY(lines.size() > 40);
    const QHash<QString, QString> engineAnswers{{QStringLiteral("connreq"), QStringLiteral("connection-response ok")},
                                                {QStringLiteral("sync"), QStringLiteral("sync done")},
                                                {QStringLiteral("reconnect"), QStringLiteral("sync done")},
                                                {QStringLiteral("version"), QStringLiteral("version ")}};
    for (const QString &line : lines)
        QTest::newRow(qPrintable(line)) << line << engineAnswers.value(line);
}

void tst_ReadmeCommands::everyLineAnswers()
{
    QFETCH(QString, line);
    QFETCH(QString, engineAnswer);
    PanelSimProcess &controller = m_rig->controller();
    // Marks on both sides, written at once, are run with the line in one
    // go: what the emulator reports of other things (an engine's answer to
    // an earlier line, the link's news) cannot come between them, unless
    // the line waits for the engine's answer.
    ++m_marks;
    const QString before = QStringLiteral("mark readme before %1").arg(m_marks);
    const QString after = QStringLiteral("mark readme after %1").arg(m_marks);
    const int start = controller.lineCount();
    controller.command(before);
    controller.command(line);
    if (!engineAnswer.isEmpty())
        controller.command(QStringLiteral("expect %1 60000").arg(engineAnswer.trimmed()));
    controller.command(after);
    const int marked = controller.waitForLine(after, start, 90000);
    QVERIFY2(marked >= 0, qPrintable(controller.lines().mid(start).join(QLatin1Char('\n'))));
    const int from = controller.lines().indexOf(before, start) + 1;
    QVERIFY(from > 0 && from <= marked);
    // The engine's answer that ends the wait is reported once the wait has
    // ended, so it may follow the mark.
    int end = marked;
    if (!engineAnswer.isEmpty()) {
        const int answered = controller.waitForLine(engineAnswer, from, 60000);
        QVERIFY2(answered >= 0, qPrintable(controller.lines().mid(from).join(QLatin1Char('\n'))));
        end = qMax(end, answered + 1);
    }
    QStringList answer = controller.lines().mid(from, end - from);
    answer.removeAll(after);

    const QStringList shown = shownByTheDemo(answer);
    QVERIFY2(!shown.isEmpty(), qPrintable(answer.join(QLatin1Char('\n'))));
    QVERIFY2(engineAnswer.isEmpty() || !shown.filter(QRegularExpression(QLatin1Char('^') + engineAnswer)).isEmpty(),
             qPrintable(shown.join(QLatin1Char('\n'))));
    QVERIFY2(shown.filter(QRegularExpression(QStringLiteral("^expect-failed "))).isEmpty(),
             qPrintable(shown.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_ReadmeCommands)
#include "tst_readmecommands.moc"
