#include "app/EngineDirectories.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <QtTest>

// The data directory's lock: what a power cut can leave in its place never
// stops a start, a live engine's lock does.
class tst_EngineDirectories final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void leftOverLocks_data();
    void leftOverLocks();
    void liveHolderKeepsIt();

private:
    QTemporaryDir m_directory;
    QString m_before;
};

void tst_EngineDirectories::init()
{
    QVERIFY(m_directory.isValid());
    m_before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_EngineDirectories::cleanup()
{
    QDir::setCurrent(m_before);
    QDir(m_directory.path()).removeRecursively();
    QDir().mkpath(m_directory.path());
}

void tst_EngineDirectories::leftOverLocks_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<bool>("directory");
    QTest::newRow("empty file") << QByteArray() << false;
    QTest::newRow("garbled file") << QByteArray("\x01\xff garbage\n\n") << false;
    QTest::newRow("no process number") << QByteArray("teskengine\nhost\n") << false;
    QTest::newRow("empty directory") << QByteArray() << true;
}

void tst_EngineDirectories::leftOverLocks()
{
    QFETCH(QByteArray, contents);
    QFETCH(bool, directory);
    const QString name = EngineDirectories::lockFileName();
    if (directory) {
        QVERIFY(QDir().mkdir(name));
    } else {
        QFile file(name);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(contents);
    }
    QLockFile lock(name);
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("names no engine; it is stale and taken over")));
    QVERIFY(EngineDirectories::holdDataDirectory(lock));
    QVERIFY(lock.isLocked());
    qint64 holder = 0;
    QVERIFY(lock.getLockInfo(&holder, nullptr, nullptr));
    QCOMPARE(holder, QCoreApplication::applicationPid());
}

void tst_EngineDirectories::liveHolderKeepsIt()
{
    QLockFile running(EngineDirectories::lockFileName());
    QVERIFY(running.tryLock(0));
    QLockFile second(EngineDirectories::lockFileName());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is held by another engine")));
    QVERIFY(!EngineDirectories::holdDataDirectory(second));
    QVERIFY(!second.isLocked());
    QVERIFY(running.isLocked());
}

QTEST_GUILESS_MAIN(tst_EngineDirectories)
#include "tst_enginedirectories.moc"
