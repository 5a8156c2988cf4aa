#pragma once

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

// A boot-environment tool "fw_setenv" first on the path, which notes each
// run with its arguments; the path is restored when it goes.
class BootEnvironmentStub final
{
public:
    BootEnvironmentStub()
        : m_path(qgetenv("PATH"))
    {
        QFile tool(m_dir.filePath(QStringLiteral("fw_setenv")));
        m_valid = tool.open(QIODevice::WriteOnly)
                  && tool.write(QStringLiteral("#!/bin/sh\necho \"$@\" >> '%1'\n").arg(runsFile()).toUtf8()) > 0;
        tool.close();
        m_valid = m_valid && tool.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", m_dir.path().toUtf8() + ':' + m_path);
    }
    ~BootEnvironmentStub() { qputenv("PATH", m_path); }
    BootEnvironmentStub(const BootEnvironmentStub &) = delete;
    BootEnvironmentStub &operator=(const BootEnvironmentStub &) = delete;

    bool isValid() const { return m_valid; }

    // One line a run: its arguments.
    QStringList runs() const
    {
        QFile file(runsFile());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

private:
    QString runsFile() const { return m_dir.filePath(QStringLiteral("runs")); }

    QTemporaryDir m_dir;
    const QByteArray m_path;
    bool m_valid = false;
};
