/*
 * Builds a card list viewer with the fixed value 0.
 */
#include "listscreens/DeviceDatesViewer.h"

DeviceDatesViewer::DeviceDatesViewer(const QString &buttonText, QButtonGroup *group, QObject *parent)
    : EventsSummaryViewer(buttonText, group, parent, 0)
{
}
