/*
 * Shows two counters, pending and done, that move in opposite directions as the opener reports
 * finished items. Each change goes through showCounts, which rewrites both labels from the two
 * members.
 */
#include "screens/popups/AUK_40008.h"

#include "screens/popups/TaskCountParts.h"
#include "widgets/PopupKeyIds.h"

#include <algorithm>

// A negative pending count starts as 0. The title and the text of the done line come from the
// opener.
AUK_40008::AUK_40008(int pending, const QString &title, const QString &body, QWidget *parent)
    : AUK_20003(parent)
    , m_taskCompleteText(TaskCountParts::countLabel(this, "taskCompleteText", QRect(184, 189, 214, 17)))
    , m_taskCount(TaskCountParts::countLabel(this, "taskCount", QRect(407, 189, 64, 17)))
    , m_pendingText(TaskCountParts::countLabel(this, "pendingText", QRect(184, 157, 170, 17)))
    , m_pendingCount(TaskCountParts::countLabel(this, "pendingCount", QRect(407, 157, 64, 17)))
    , m_pending(std::max(pending, 0))
{
    setObjectName(QStringLiteral("AUK_40008"));
    resize(640, 414);
    TaskCountParts::addLine(this, "line", QRect(142, 170, 350, 20));
    TaskCountParts::addLine(this, "line_2", QRect(142, 202, 350, 16));
    TaskCountParts::addLine(this, "line_3", QRect(143, 142, 350, 16));
    m_pendingText->setText(tr("_PENDING_170_17_INFOTEXTSTYLE"));
    setRightButtonTextById(CancelPopupKeyId);
    setLeftButtonVisible(false);
    showCounts();
    setTitle(title);
    m_taskCompleteText->setText(body);
}

// Pending stops at 0 while done takes the whole count: with 3 pending, a report of 5 shows 0
// pending and 5 done.
void AUK_40008::tasksCompleted(int count)
{
    m_pending = std::max(m_pending - count, 0);
    m_done += count;
    showCounts();
}

// The counts are left alone, so this may be called with items still pending.
void AUK_40008::setFinishedButtons()
{
    setRightButtonTextById(ClosePopupKeyId);
}

void AUK_40008::showCounts()
{
    m_pendingCount->setText(TaskCountParts::fourDigits(m_pending));
    m_taskCount->setText(TaskCountParts::fourDigits(m_done));
}
