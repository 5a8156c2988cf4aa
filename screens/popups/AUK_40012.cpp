/*
 * Shows a fixed number of selected devices above a growing number of finished ones. The
 * constructor lays out both rows and starts the done count at 0; the opener then calls addDone as
 * work finishes and setComplete at the end.
 */
#include "screens/popups/AUK_40012.h"

#include "screens/popups/TaskCountParts.h"
#include "widgets/PopupKeyIds.h"

#include <QCoreApplication>

#include <algorithm>

AUK_40012::AUK_40012(int pending, const QString &message, const QString &itemText, QWidget *parent)
    : AUK_20003(parent)
    , m_progressMsg(TaskCountParts::countLabel(this, "progressMsg", QRect(134, 130, 370, 20)))
    , m_pendingText(TaskCountParts::countLabel(this, "pendingText", QRect(184, 172, 170, 17)))
    , m_pendingCount(TaskCountParts::countLabel(this, "pendingCount", QRect(407, 172, 64, 17)))
    , m_taskCompleteText(TaskCountParts::countLabel(this, "taskCompleteText", QRect(184, 204, 170, 17)))
    , m_taskCount(TaskCountParts::countLabel(this, "taskCount", QRect(407, 204, 64, 17)))
{
    setObjectName(QStringLiteral("AUK_40012"));
    resize(640, 414);
    TaskCountParts::addLine(this, "line_3", QRect(143, 157, 350, 16));
    TaskCountParts::addLine(this, "line", QRect(142, 185, 350, 20));
    TaskCountParts::addLine(this, "line_2", QRect(142, 217, 350, 16));
    // Sets the message apart from the count rows, which keep the look countLabel gives them.
    m_progressMsg->setAlignment(Qt::AlignCenter);
    m_progressMsg->setFont(FontRepository::instance()->bold15());
    m_progressMsg->setText(message);
    m_pendingText->setText(tr("_SELECTED_170_17_INFOTEXTSTYLE"));
    m_taskCompleteText->setText(itemText);
    // The selected count stays as chosen: only the done count moves.
    m_pendingCount->setText(TaskCountParts::fourDigits(std::max(pending, 0)));
    m_taskCount->setText(TaskCountParts::fourDigits(m_done));
    // The text belongs to the base class's translation context, so tr, which searches this class's
    // own, would not find it there.
    setTitle(QCoreApplication::translate("AUK_20003", "_PLEASE_WAIT_POPUPTITLE"));
    setRightButtonTextById(CancelPopupKeyId);
    setLeftButtonVisible(false);
}

// The sum is not capped at the selected count: two calls with 3 for 5 selected devices show 6.
void AUK_40012::addDone(int count)
{
    m_done += count;
    m_taskCount->setText(TaskCountParts::fourDigits(m_done));
}

// Changes the title and the key's text; the counts stay as last shown.
void AUK_40012::setComplete()
{
    setTitle(tr("_COMPLETE_POPUPTITLE"));
    setRightButtonTextById(ClosePopupKeyId);
}
