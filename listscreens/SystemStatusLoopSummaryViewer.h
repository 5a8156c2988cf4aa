#pragma once

#include "listscreens/CheckedListViewer.h"

// One list of a loop scan with its counter button: the addresses with
// whether each answered from the left and from the right, several to be
// checked at once.
class SystemStatusLoopSummaryViewer final : public CheckedListViewer
{
    Q_OBJECT

public:
    SystemStatusLoopSummaryViewer(const QString &buttonText, QButtonGroup *group, const QString &text, QObject *parent);
};
