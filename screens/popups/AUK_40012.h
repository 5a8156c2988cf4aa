#pragma once

#include "widgets/AUK_20003.h"

class QLabel;

// The progress of a command sent to chosen devices: how many were selected
// and how many are done, then the completion. The opener decides what its
// key does in each state.
class AUK_40012 final : public AUK_20003
{
    Q_OBJECT

public:
    AUK_40012(int pending, const QString &message, const QString &itemText, QWidget *parent);

    void addDone(int count);
    void setComplete();

private:
    QLabel *m_progressMsg;
    QLabel *m_pendingText;
    QLabel *m_pendingCount;
    QLabel *m_taskCompleteText;
    QLabel *m_taskCount;
    int m_done = 0;
};
