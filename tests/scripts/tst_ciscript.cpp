/*
 * Builds a throwaway tree from the project's own .ci/run and two stage scripts written on the
 * spot, runs it and compares the outcome with the row's expectations. The stages leave their trace
 * in a file at the top of that tree instead of on standard output, so the summary can be compared
 * as a whole.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

// CI runs both of its stages whatever the first one gives, so a failing
// test does not hide a fuzz target that crashes, and it fails when either
// stage failed. The stages are stand-ins here: each notes that it ran and
// ends with the exit code a row gives it.
class tst_CiScript final : public QObject
{
    Q_OBJECT

private slots:
    void everyStageRuns_data();
    void everyStageRuns();

private:
    static bool writeStage(const QString &path, const QString &name, int exitCode);
};

// Stages lie in scripts/, so "/../ran" leads from there to the top of the tree. Appending keeps
// the lines of both stages, in the order they ran. The owner's execute permission is needed for a
// stage to be started as a program.
bool tst_CiScript::writeStage(const QString &path, const QString &name, int exitCode)
{
    QFile stage(path);
    if (!stage.open(QIODevice::WriteOnly))
        return false;
    stage.write(QStringLiteral("#!/usr/bin/env bash\necho \"%1 ran\" >> \"$(dirname \"$0\")/../ran\"\nexit %2\n")
                    .arg(name)
                    .arg(exitCode)
                    .toUtf8());
    return stage.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void tst_CiScript::everyStageRuns_data()
{
    QTest::addColumn<int>("tests");
    QTest::addColumn<int>("fuzz");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("summary");
    QTest::newRow("both pass") << 0 << 0 << 0 << "CI results:\n  tests: passed\n  fuzz: passed\n";
    QTest::newRow("a test fails") << 8 << 0 << 1
                                  << "CI results:\n  tests: FAILED (exit code 8)\n  fuzz: passed\n";
    QTest::newRow("a fuzz target fails") << 0 << 8 << 1
                                         << "CI results:\n  tests: passed\n  fuzz: FAILED (exit code 8)\n";
    // The different codes 2 and 1 show that the summary does not mix up the stages, while the
    // overall code stays 1.
    QTest::newRow("both fail") << 2 << 1 << 1
                               << "CI results:\n  tests: FAILED (exit code 2)\n  fuzz: FAILED (exit code 1)\n";
}

void tst_CiScript::everyStageRuns()
{
    QFETCH(int, tests);
    QFETCH(int, fuzz);
    QFETCH(int, exitCode);
    QFETCH(QString, summary);
    QTemporaryDir tree;
    QVERIFY(tree.isValid());
    const QDir root(tree.path());
    QVERIFY(root.mkpath(QStringLiteral(".ci")) && root.mkpath(QStringLiteral("scripts")));
    // QFile::copy() keeps the permissions, so the copy can be started directly below.
    QVERIFY(QFile::copy(QStringLiteral(TESK_SOURCE_DIR "/.ci/run"), root.filePath(QStringLiteral(".ci/run"))));
    QVERIFY(writeStage(root.filePath(QStringLiteral("scripts/test")), QStringLiteral("tests"), tests));
    QVERIFY(writeStage(root.filePath(QStringLiteral("scripts/fuzz")), QStringLiteral("fuzz"), fuzz));

    QProcess ci;
    ci.start(root.filePath(QStringLiteral(".ci/run")), QStringList());
    QVERIFY(ci.waitForFinished(30000));
    // Checked before the exit code, which means something only after a normal exit.
    QCOMPARE(ci.exitStatus(), QProcess::NormalExit);
    QFile ran(root.filePath(QStringLiteral("ran")));
    QVERIFY(ran.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(ran.readAll()), QStringLiteral("tests ran\nfuzz ran\n"));
    QCOMPARE(QString::fromUtf8(ci.readAllStandardOutput()), summary);
    QCOMPARE(ci.exitCode(), exitCode);
}

QTEST_GUILESS_MAIN(tst_CiScript)
#include "tst_ciscript.moc"
