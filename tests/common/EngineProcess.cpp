/*
 * Drives one engine binary as a child process and gathers both of its output streams in buffers
 * that outlast each run. Every reader goes through collect(), which moves what QProcess holds into
 * those buffers, so the text only grows and a position noted before a restart still marks where
 * the new run begins. The folder is looked up at each call, so useDirectoryOf() has to come before
 * installTranslations() and start().
 */
#include "EngineProcess.h"

#include "TestPrograms.h"
#include "WaitUntil.h"

#include <QDir>
#include <QFile>

#include <csignal>

EngineProcess::EngineProcess() = default;

EngineProcess::~EngineProcess()
{
    // Runs before the members are destroyed, so the engine is gone before its temporary folder is
    // removed.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
}

bool EngineProcess::installTranslations()
{
    const QDir built(TestPrograms::path(QStringLiteral("i18n")));
    const QStringList files = built.entryList({QStringLiteral("*.qm")}, QDir::Files);
    const QDir installed(QDir(directory()).filePath(QStringLiteral("c:/DESKSIM/DESKSIM 3_6/i18n")));
    // A build folder without translations counts as a failure. "c:" is an ordinary folder name
    // below the engine's directory.
    if (files.isEmpty() || !installed.mkpath(QStringLiteral(".")))
        return false;
    for (const QString &file : files) {
        // QFile::copy does not overwrite, so a second call on the same directory returns false.
        if (!QFile::copy(built.filePath(file), installed.filePath(file)))
            return false;
    }
    return true;
}

bool EngineProcess::start(const QStringList &arguments)
{
    if (!m_directory.isValid())
        return false;
    // Starting again drops what the previous run wrote and nobody read yet.
    collect();
    m_process.setWorkingDirectory(directory());
    m_process.setProcessEnvironment(m_environment);
    m_process.start(TestPrograms::path(QStringLiteral("app/teskengine")), arguments);
    return m_process.waitForStarted(10000);
}

bool EngineProcess::terminate(int timeoutMs)
{
    // An engine that has already ended gives false, even if its exit code was 0.
    if (m_process.state() != QProcess::Running)
        return false;
    ::kill(pid_t(m_process.processId()), SIGTERM);
    // After a time-out the engine is still running; kill() or the destructor ends it.
    if (!m_process.waitForFinished(timeoutMs))
        return false;
    return m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
}

bool EngineProcess::kill(int timeoutMs)
{
    if (m_process.state() != QProcess::Running)
        return false;
    m_process.kill();
    return m_process.waitForFinished(timeoutMs);
}

int EngineProcess::waitForExit(int timeoutMs)
{
    // waitForFinished() also returns false for a process that has already ended, so the state is
    // checked first.
    if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(timeoutMs))
        return -1;
    return m_process.exitStatus() == QProcess::NormalExit ? m_process.exitCode() : -1;
}

QString EngineProcess::standardOutput()
{
    collect();
    return QString::fromUtf8(m_output);
}

QString EngineProcess::standardError()
{
    collect();
    return QString::fromUtf8(m_error);
}

// The position counts bytes, not characters of standardError(); the two differ once the log holds
// non-ASCII text.
QByteArray EngineProcess::standardErrorFrom(int from)
{
    collect();
    return m_error.mid(from);
}

void EngineProcess::collect()
{
    // A process never started is not open, and reading it only warns.
    if (!m_process.isOpen())
        return;
    m_output += m_process.readAllStandardOutput();
    m_error += m_process.readAllStandardError();
}

bool EngineProcess::waitForLogged(const QString &text, int timeoutMs)
{
    // An engine that has ended logs nothing more.
    waitUntil([this, &text] { return standardError().contains(text) || !isRunning(); }, timeoutMs);
    // The text decides, not the reason the wait ended: an engine may log it and exit straight
    // away.
    return standardError().contains(text);
}
