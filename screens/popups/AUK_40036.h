#pragma once

#include "screens/popups/AUK_40040.h"

#include <QProcess>

// The progress of an engine configuration update: started, in progress,
// then the result the update program's exit code gives. Only a result, or
// a program that never started, offers the key back to the main screen.
class AUK_40036 final : public AUK_40040
{
    Q_OBJECT

public:
    // The status of a program that could not be started.
    static constexpr int StartFailed = 9;

    AUK_40036(int status, QWidget *parent);

    // The key back to the main screen, over the shadow.
    void offerClose();

public slots:
    void stateChanged(QProcess::ProcessState state);
    void updateFinished(int exitCode);

private:
    void showStatus(int status);
};
