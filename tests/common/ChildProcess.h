#pragma once

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>

// A program a test starts, killed when the test ends however it ends (a
// crash, an abort, ctest's time-out), so that it never outlives the test
// holding the test's output open or a port taken.
class ChildProcess final : public QProcess
{
protected:
    void setupChildProcess() override { ::prctl(PR_SET_PDEATHSIG, SIGKILL); }
};
