#pragma once

#include "core/TeskGlobalConfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sanitizer/lsan_interface.h>

// The application object the engine's objects expect (QApplication for
// targets with widgets, on the offscreen platform), made once per fuzzer
// process. Messages are dropped: every rejected input warns, and writing the
// warnings would be most of the work. The object is never destroyed: at exit
// its clean-up would reach the SQL driver's connections after they are gone.
// The global configuration is read here, before the first input: packets read
// their header layout from it, and what the schema check's library keeps for
// good on its first use is not an input's leak.
template <typename Application = QCoreApplication> void startQtForFuzzing(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static Application *application = new Application(*argc, *argv);
    Q_UNUSED(application);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    __lsan_disable();
    TeskGlobalConfig::instance();
    __lsan_enable();
}

// For targets whose engine code writes files under the working directory
// (point texts, say): a temporary one for the life of the process, so a run
// leaves nothing where it was started. libFuzzer is then given absolute
// corpus paths.
inline void workInTemporaryDirectory()
{
    static QTemporaryDir directory;
    QDir::setCurrent(directory.path());
}
