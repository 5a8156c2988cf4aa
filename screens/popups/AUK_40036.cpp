#include "screens/popups/AUK_40036.h"

#include "session/PageStack.h"

#include <iterator>

namespace {

// The top message of each status; a status past the end is invalid.
constexpr int StatusMessages[] = {20, 16, 14, 15, 21, 19, 17, 22, 18, 13, 11};

enum Status { StatusStarted = 0, StatusInProgress = 1, StatusFinished = 2, StatusGenericError = 3 };

// The update program's exit codes "A" to "E" name what it could not find
// or unpack.
constexpr int FirstNamedFailure = 65;
constexpr int LastNamedFailure = 69;
constexpr int FirstNamedFailureStatus = 4;

} // namespace

AUK_40036::AUK_40036(int status, QWidget *parent)
    : AUK_40040(parent, false, false)
{
    setObjectName(QStringLiteral("AUK_40036"));
    setTitle(tr("_TESK_CONFIG_UPDATE_POPUPTITLE"));
    showStatus(status);
    hideButtons();
    setShadowVisible(false);
    connect(this, &BasePopup::rightButtonClicked, PageStack::instance(), qOverload<>(&PageStack::showMainScreen));
}

void AUK_40036::showStatus(int status)
{
    const int last = int(std::size(StatusMessages)) - 1;
    setTopMessage(StatusMessages[status >= 0 && status < last ? status : last]);
}

void AUK_40036::offerClose()
{
    setShadowVisible(true);
    showCloseButtonOnly();
    setRightButtonVisible(true);
}

// A process that has ended is shown by updateFinished() with its result.
void AUK_40036::stateChanged(QProcess::ProcessState state)
{
    if (state == QProcess::Starting)
        showStatus(StatusStarted);
    else if (state == QProcess::Running)
        showStatus(StatusInProgress);
}

void AUK_40036::updateFinished(int exitCode)
{
    setBottomVisible(false);
    if (exitCode == 0) {
        showStatus(StatusFinished);
    } else if (exitCode >= FirstNamedFailure && exitCode <= LastNamedFailure) {
        showStatus(FirstNamedFailureStatus + exitCode - FirstNamedFailure);
    } else {
        showStatus(StatusGenericError);
        setBottomText(QString::number(exitCode));
        setBottomVisible(true);
    }
    offerClose();
}
