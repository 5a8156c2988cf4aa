/*
 * Checks who may take the data directory's lock, using real lock files and a real second process.
 * A typical test puts something at the lock's path, calls holdDataDirectory() on a
 * DataDirectoryLock, then checks the answer, the warning logged and what lies at the path
 * afterwards. init() makes a temporary directory the current one, and the tests treat that as the
 * folder being claimed. The second process is a sleep command started in a chosen folder, so its
 * number is live and its working folder is known. Current directory and LockHolder's process table
 * belong to the whole process, so cleanup() puts both back after each row.
 */
#include "app/DataDirectoryLock.h"
#include "app/EngineDirectories.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A lock that cannot be opened reads as empty, the same as an empty file; with a directory at the
// path it is empty too.
QByteArray lockContents()
{
    QFile file(EngineDirectories::lockFileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// WriteOnly truncates, so the lock holds exactly these bytes and nothing of an earlier one.
void writeLock(const QByteArray &contents)
{
    QFile file(EngineDirectories::lockFileName());
    if (file.open(QIODevice::WriteOnly))
        file.write(contents);
}

// A lock file as engines before this one wrote it: process, program, host.
QByteArray earlierEngineLock(qint64 processNumber, const QByteArray &program)
{
    // Number 4711 with program sleep gives "4711\nsleep\nhost\n". The second line is a program's
    // name here, where LockHolder::contents() has a number.
    return QByteArray::number(processNumber) + '\n' + program + "\nhost\n";
}

} // namespace

// The data directory's lock: what a power cut or a dead engine can leave in
// its place never stops a start, a live engine's lock does.
class tst_EngineDirectories final : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void cleanupTestCase();
    void leftOverLocks_data();
    void leftOverLocks();
    void staleHolders_data();
    void staleHolders();
    void liveHolders_data();
    void liveHolders();
    void holdersShownOrNot_data();
    void holdersShownOrNot();
    void liveHolderInThisProcessKeepsIt();
    void releasedWithItsHolder();

private:
    // A live process that is not this one, working in 'folder'.
    bool startOther(const QString &folder);
    // Symbolic links are resolved because the system shows a process's working folder in resolved
    // form; a temporary path that runs through a link would otherwise compare as a different
    // folder.
    QString folder() const { return QDir::current().canonicalPath(); }
    void verifyTakenByThisProcess(const DataDirectoryLock &lock);

    // A process table in which this process and the other can be seen
    // alive, and the other's folder and program only where a row lets them.
    void standInProcessTable(bool otherReadable);

    QTemporaryDir m_directory;
    // Is not made the current directory, so a process started here works in a folder other than
    // the one being claimed.
    QTemporaryDir m_elsewhere;
    QTemporaryDir m_processTable;
    QString m_before;
    // One process serves every row; cleanup() must end it before startOther() can use the object
    // again.
    QProcess m_other;
};

void tst_EngineDirectories::init()
{
    QVERIFY(m_directory.isValid() && m_elsewhere.isValid());
    // Remembered before the change below, so that cleanup() can step out of the temporary
    // directory before removing it.
    m_before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(m_directory.path()));
}

void tst_EngineDirectories::cleanup()
{
    // A failed check leaves a row early with the process still running, so it is ended here and
    // not in the tests. Waiting after the kill lets the object start again in the next row.
    if (m_other.state() != QProcess::NotRunning) {
        m_other.kill();
        m_other.waitForFinished();
    }
    // A table set by standInProcessTable() would otherwise outlast its row and point into the
    // directory emptied below.
    LockHolder::setProcessTable(QString());
    QDir::setCurrent(m_before);
    // removeRecursively() deletes the directory itself too, so it is made again at the same path,
    // which the QTemporaryDir still names. Links inside are removed without being followed, so the
    // table's cwd link does not take the folder it points to with it.
    QDir(m_processTable.path()).removeRecursively();
    QDir().mkpath(m_processTable.path());
    QDir(m_directory.path()).removeRecursively();
    QDir().mkpath(m_directory.path());
}

void tst_EngineDirectories::cleanupTestCase()
{
    LockHolder::setProcessTable(QString());
}

bool tst_EngineDirectories::startOther(const QString &folder)
{
    m_other.setWorkingDirectory(folder);
    // Ten minutes is far longer than a row needs. Waiting for the start matters because
    // processId() is 0 until the process runs.
    m_other.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    return m_other.waitForStarted();
}

// Needs startOther() first, as the entries are named by the process's number. For 4711 it makes
// 4711/stat and, when readable, 4711/cwd and 4711/exe.
void tst_EngineDirectories::standInProcessTable(bool otherReadable)
{
    const QDir table(m_processTable.path());
    for (const qint64 process : {QCoreApplication::applicationPid(), m_other.processId()}) {
        const QString entry = QString::number(process);
        QVERIFY(table.mkdir(entry));
        // A link and not a copy, so whoever reads it sees the process's state at that moment, as
        // in the real table.
        QVERIFY(QFile::link(QStringLiteral("/proc/%1/stat").arg(process), table.filePath(entry + "/stat")));
    }
    if (otherReadable) {
        const QString other = table.filePath(QString::number(m_other.processId()));
        QVERIFY(QFile::link(folder(), other + "/cwd"));
        // Links to the program itself and not to /proc's own exe link, so that one step of link
        // reading gives the program's path, as it does in the real table.
        QVERIFY(QFile::link(QFileInfo(QStringLiteral("/proc/%1/exe").arg(m_other.processId())).symLinkTarget(),
                            other + "/exe"));
    }
    LockHolder::setProcessTable(m_processTable.path());
}

void tst_EngineDirectories::verifyTakenByThisProcess(const DataDirectoryLock &lock)
{
    QVERIFY(lock.isHeld());
    // value() gives an empty array for a missing line, so a short lock fails the comparison
    // instead of being indexed past its end.
    const QList<QByteArray> lines = lockContents().split('\n');
    QCOMPARE(lines.value(0).toLongLong(), QCoreApplication::applicationPid());
    QCOMPARE(QFile::decodeName(lines.value(2)), folder());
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
    // The contents column is unused for a directory. That lockContents() later reads a process
    // number shows a file has taken the directory's place.
    if (directory)
        QVERIFY(QDir().mkdir(EngineDirectories::lockFileName()));
    else
        writeLock(contents);
    DataDirectoryLock lock(EngineDirectories::lockFileName());
    // Also a check: QtTest fails the row if the announced warning does not come. It must be
    // announced before the call that logs it.
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("names no engine; it is stale and taken over")));
    QVERIFY(EngineDirectories::holdDataDirectory(lock));
    verifyTakenByThisProcess(lock);
}

void tst_EngineDirectories::staleHolders_data()
{
    QTest::addColumn<QString>("holder");
    QTest::newRow("earlier engine's lock, its number now another program's elsewhere") << "earlier";
    QTest::newRow("number gone to another process since") << "restarted";
    QTest::newRow("holder of another folder") << "another folder";
    QTest::newRow("ended process") << "ended";
    QTest::newRow("earlier engine's lock naming this process") << "this process";
}

// A lock whose process number the system has given to another process (an
// engine on another port, say) does not stop a start.
void tst_EngineDirectories::staleHolders()
{
    QFETCH(QString, holder);
    QVERIFY(startOther(m_elsewhere.path()));
    const qint64 other = m_other.processId();
    // Taken while the process is alive, since the "ended" row writes it after the kill. It claims
    // folder(), though the process works in m_elsewhere.
    const QByteArray live = LockHolder::ofProcess(other, folder()).contents();
    if (holder == QLatin1String("earlier")) {
        writeLock(earlierEngineLock(other, "sleep"));
    } else if (holder == QLatin1String("restarted")) {
        QList<QByteArray> lines = live.split('\n');
        // One more than the true value, say 5001 for 5000, makes the lock disagree with the live
        // process that has the same number.
        lines[1] = QByteArray::number(lines[1].toLongLong() + 1);
        writeLock(lines.join('\n'));
    } else if (holder == QLatin1String("another folder")) {
        // Here the lock is true of its process, which does work in m_elsewhere, but it names a
        // folder other than the one it lies in.
        writeLock(LockHolder::ofProcess(other, QDir(m_elsewhere.path()).canonicalPath()).contents());
    } else if (holder == QLatin1String("ended")) {
        m_other.kill();
        // Until the ended child has been waited for, the system keeps its number in the process
        // table.
        QVERIFY(m_other.waitForFinished());
        writeLock(live);
    } else {
        // The number is live only because the process asking for the lock has it itself.
        writeLock(earlierEngineLock(QCoreApplication::applicationPid(), "tst_enginedirectories"));
    }
    DataDirectoryLock lock(EngineDirectories::lockFileName());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no longer holds this folder; it is stale")));
    QVERIFY(EngineDirectories::holdDataDirectory(lock));
    verifyTakenByThisProcess(lock);
}

void tst_EngineDirectories::liveHolders_data()
{
    QTest::addColumn<bool>("earlierEngine");
    QTest::newRow("engine holding this folder") << false;
    QTest::newRow("earlier engine still holding this folder") << true;
}

void tst_EngineDirectories::liveHolders()
{
    QFETCH(bool, earlierEngine);
    QVERIFY(startOther(folder()));
    const qint64 other = m_other.processId();
    // The recorded path need not match the process table letter for letter: /bin/sleep here and
    // /usr/bin/sleep in holdersShownOrNot() must both be refused.
    const QByteArray contents =
        earlierEngine ? earlierEngineLock(other, "/bin/sleep") : LockHolder::ofProcess(other, folder()).contents();
    writeLock(contents);
    DataDirectoryLock lock(EngineDirectories::lockFileName());
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("is held by another engine \\(process %1\\)").arg(other)));
    QVERIFY(!EngineDirectories::holdDataDirectory(lock));
    QVERIFY(!lock.isHeld());
    // A refused start must leave the holder's lock byte for byte as it was.
    QCOMPARE(lockContents(), contents);
}

void tst_EngineDirectories::holdersShownOrNot_data()
{
    QTest::addColumn<QString>("holder");
    QTest::addColumn<bool>("refused");
    QTest::newRow("engine whose folder and program can be read") << "readable" << true;
    QTest::newRow("earlier engine whose folder and program can be read") << "readable, earlier" << true;
    QTest::newRow("live process whose folder and program cannot be read") << "unreadable" << false;
    QTest::newRow("earlier engine's lock, folder and program unreadable") << "unreadable, earlier" << false;
    QTest::newRow("process 1 where it cannot be read") << "process 1" << false;
}

// Only a holder shown to be an engine at work on this folder stops a start:
// another user's process, or the system's first, may hold a number that an
// engine's lock once named.
void tst_EngineDirectories::holdersShownOrNot()
{
    QFETCH(QString, holder);
    QFETCH(bool, refused);
    qint64 named = 1;
    if (holder == QLatin1String("process 1")) {
        // Uses the real process table. With enough rights, as root has, the link can be read and
        // the row's condition does not exist, so it is skipped.
        if (!QFileInfo(QStringLiteral("/proc/1/cwd")).symLinkTarget().isEmpty())
            QSKIP("Process 1 can be read here");
        writeLock(LockHolder::ofProcess(1, folder()).contents());
    } else {
        QVERIFY(startOther(folder()));
        named = m_other.processId();
        // The prefix decides, because "unreadable" also contains "readable". The table is in place
        // before the lock's contents are made from the process.
        standInProcessTable(holder.startsWith(QLatin1String("readable")));
        writeLock(holder.endsWith(QLatin1String("earlier")) ? earlierEngineLock(named, "/usr/bin/sleep")
                                                            : LockHolder::ofProcess(named, folder()).contents());
    }
    const QByteArray contents = lockContents();
    DataDirectoryLock lock(EngineDirectories::lockFileName());
    if (refused) {
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("is held by another engine \\(process %1\\)").arg(named)));
        QVERIFY(!EngineDirectories::holdDataDirectory(lock));
        QCOMPARE(lockContents(), contents);
        return;
    }
    QTest::ignoreMessage(QtWarningMsg,
                         QRegularExpression(QStringLiteral("names process %1, which cannot be shown to be an engine "
                                                           "holding this folder; it is taken over")
                                                .arg(named)));
    QVERIFY(EngineDirectories::holdDataDirectory(lock));
    verifyTakenByThisProcess(lock);
}

// The lock names this very process, as in the "this process" row of staleHolders(), but here an
// object in it really holds the lock, so the second one is refused.
void tst_EngineDirectories::liveHolderInThisProcessKeepsIt()
{
    DataDirectoryLock running(EngineDirectories::lockFileName());
    QCOMPARE(running.tryHold(), DataDirectoryLock::Outcome::Taken);
    DataDirectoryLock second(EngineDirectories::lockFileName());
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("is held by another engine")));
    QVERIFY(!EngineDirectories::holdDataDirectory(second));
    QVERIFY(!second.isHeld());
    QVERIFY(running.isHeld());
}

void tst_EngineDirectories::releasedWithItsHolder()
{
    {
        // The inner scope ends the lock's life, and its destructor must remove the file.
        DataDirectoryLock lock(EngineDirectories::lockFileName());
        QCOMPARE(lock.tryHold(), DataDirectoryLock::Outcome::Taken);
        QVERIFY(QFile::exists(EngineDirectories::lockFileName()));
    }
    QVERIFY(!QFile::exists(EngineDirectories::lockFileName()));
}

QTEST_GUILESS_MAIN(tst_EngineDirectories)
#include "tst_enginedirectories.moc"
