/*
 * Sets up the two-column header of a checked list and then joins its signals to those of the list,
 * signal to signal, so no code of this class runs between them. Scroll requests travel from the
 * screen into the list; the selection and the reached ends of the scroll bar travel back out.
 */
#include "listscreens/LoopCalibrateStatusViewer.h"

#include "listscreens/GridHeader.h"
#include "widgets/AUK_90048.h"

LoopCalibrateStatusViewer::LoopCalibrateStatusViewer(const QString &buttonText, QButtonGroup *group, QObject *parent)
    : CheckedListViewer(buttonText, group, parent)
{
    m_listView->setObjectName(QStringLiteral("LoopCalibrateStatusViewer::m_eventViewer"));
    QWidget *header = m_listView->headerWidget();
    // Both columns share one horizontal scale: a title from 10 to 247, a line at 254, a title from
    // 259 to 377, a line at 382. Widening the first means moving the rest.
    GridHeader::addTitle(header, tr("_LOOP_238_GRIDTITLE"), 10, 247, Qt::AlignLeft | Qt::AlignVCenter);
    GridHeader::addSeparator(header, 254);
    GridHeader::addTitle(header, tr("_LOOP_STATUS_119_GRIDTITLE"), 259, 377, Qt::AlignCenter);
    GridHeader::addSeparator(header, 382);

    AUK_90048 *list = m_listView;
    connect(list, &AUK_90048::selectionChanged, this, &LoopCalibrateStatusViewer::editorSelectionChanged);
    connect(this, &LoopCalibrateStatusViewer::scrollUpButtonClicked, list, &AUK_90048::scrollUpButtonClicked);
    connect(this, &LoopCalibrateStatusViewer::scrollDownButtonClicked, list, &AUK_90048::scrollDownButtonClicked);
    connect(this, &LoopCalibrateStatusViewer::scrollUpButtonHeld, list, &AUK_90048::scrollUpButtonHeld);
    connect(this, &LoopCalibrateStatusViewer::scrollDownButtonHeld, list, &AUK_90048::scrollDownButtonHeld);
    connect(this, &LoopCalibrateStatusViewer::updateScrollBarButtons, list, &AUK_90048::updateScrollBarButtons);
    connect(list, &AUK_90048::scrollBarAtStart, this, &LoopCalibrateStatusViewer::scrollBarAtStart);
    connect(list, &AUK_90048::scrollBarAtEnd, this, &LoopCalibrateStatusViewer::scrollBarAtEnd);
}
