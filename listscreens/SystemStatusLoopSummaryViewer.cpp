/*
 * Lays out the header of a checked list as two centred title columns between three separators; the
 * list and its button come from the base class.
 */
#include "listscreens/SystemStatusLoopSummaryViewer.h"

#include "listscreens/GridHeader.h"
#include "widgets/AUK_90033.h"
#include "widgets/AUK_90048.h"

SystemStatusLoopSummaryViewer::SystemStatusLoopSummaryViewer(const QString &buttonText, QButtonGroup *group,
                                                             const QString &, QObject *parent)
    : CheckedListViewer(buttonText, group, parent)
{
    m_button->setButtonValue(QString());
    m_listView->setObjectName(QStringLiteral("SystemStatusLoopSummaryViewer::m_eventViewer"));
    QWidget *header = m_listView->headerWidget();
    GridHeader::addSeparator(header, 127);
    // Each title keeps 5 clear of the separators around it: 127 + 5 = 132 and 207 - 5 = 202.
    GridHeader::addTitle(header, tr("_LEFT_71_GRIDTITLE"), 132, 202, Qt::AlignCenter);
    GridHeader::addSeparator(header, 207);
    GridHeader::addTitle(header, tr("_RIGHT_71_GRIDTITLE"), 212, 282, Qt::AlignCenter);
    GridHeader::addSeparator(header, 287);
}
