#pragma once

#include "app/EngineReportEnvironment.h"
#include "frontpanel/USBController.h"
#include "reports/ReportEnvironment.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

// The folder the engine runs in, with the USB stick's folder beside it, the
// engine's report environment installed and the stick in: a save with no
// stick fails at once and would time nothing.
class ReportFolder final
{
public:
    ReportFolder()
        : m_previous(QDir::currentPath())
    {
        QDir(m_root.path()).mkpath(QStringLiteral("data"));
        QDir(m_root.path()).mkpath(QStringLiteral("USB"));
        QDir::setCurrent(QDir(m_root.path()).filePath(QStringLiteral("data")));
        ReportEnvironment::install(&m_environment);
        USBController::instance()->usbStickUpdateSlot(true);
    }
    ~ReportFolder()
    {
        USBController::instance()->usbStickUpdateSlot(false);
        ReportEnvironment::install(nullptr);
        QDir::setCurrent(m_previous);
    }
    ReportFolder(const ReportFolder &) = delete;
    ReportFolder &operator=(const ReportFolder &) = delete;

    int files() const { return usb().entryList(QDir::Files).size(); }
    // The lines of the last report, so a save that wrote fewer rows shows.
    int lastReportLines() const
    {
        const QStringList names = usb().entryList(QDir::Files, QDir::Time);
        QFile report(usb().filePath(names.value(0)));
        return names.isEmpty() || !report.open(QIODevice::ReadOnly) ? 0 : int(report.readAll().count('\n'));
    }
    void empty() const
    {
        QDir stick = usb();
        for (const QString &name : stick.entryList(QDir::Files | QDir::Hidden))
            stick.remove(name);
    }

private:
    QDir usb() const { return QDir(m_root.filePath(QStringLiteral("USB"))); }

    QTemporaryDir m_root;
    QString m_previous;
    EngineReportEnvironment m_environment;
};
