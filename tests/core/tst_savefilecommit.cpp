#include "FileSizeLimit.h"
#include "core/SaveFileCommit.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

// A save the disk cannot take whole leaves the previous file, or none: never
// a short or empty one in its place.
class TestSaveFileCommit final : public QObject
{
    Q_OBJECT

private slots:
    void wholeSaveReplacesFile();
    void saveThatDoesNotFit_data();
    void saveThatDoesNotFit();

private:
    QString path() const { return m_dir.filePath(QStringLiteral("saved.xml")); }
    QByteArray contents() const;

    QTemporaryDir m_dir;
};

QByteArray TestSaveFileCommit::contents() const
{
    QFile file(path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void TestSaveFileCommit::wholeSaveReplacesFile()
{
    QSaveFile file(path());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("whole");
    QString reason;
    QVERIFY(SaveFileCommit::commit(file, &reason));
    QVERIFY(reason.isEmpty());
    QCOMPARE(contents(), QByteArray("whole"));
}

void TestSaveFileCommit::saveThatDoesNotFit_data()
{
    QTest::addColumn<QByteArray>("previous");
    QTest::addColumn<int>("size");
    // A file smaller than the write buffer reaches the disk only in the commit.
    QTest::newRow("first small save") << QByteArray("(none)") << 500;
    QTest::newRow("small save over a file") << QByteArray("previous") << 500;
}

void TestSaveFileCommit::saveThatDoesNotFit()
{
    QFETCH(QByteArray, previous);
    QFETCH(int, size);
    QFile::remove(path());
    if (previous != "(none)") {
        QSaveFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(previous);
        QVERIFY(file.commit());
    }

    QString reason;
    bool committed = true;
    {
        // No room beyond what the previous file takes, as on a full disk.
        const FileSizeLimit limit(16);
        QSaveFile file(path());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(QByteArray(size, 'x')), qint64(size));
        committed = SaveFileCommit::commit(file, &reason);
    }
    QVERIFY(!committed);
    QCOMPARE(contents(), previous);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files).size(), previous == "(none)" ? 0 : 1);
}

QTEST_GUILESS_MAIN(TestSaveFileCommit)
#include "tst_savefilecommit.moc"
