/*
 * Rebuilds the calibration rows of a panel from its configured loops. Each loop is looked up with
 * its paired loop and both driver settings, and the new rows are added together at the end.
 */
#include "pointmodels/LoopCalibrateStatusModel.h"

#include "paneldata/LoopDriverConfiguration.h"
#include "pointmodels/LoopCalibrateStatusModelItem.h"
#include "pointmodels/model.h"

#include <algorithm>

LoopCalibrateStatusModel::LoopCalibrateStatusModel(QObject *parent)
    : CountModel(parent)
{
}

void LoopCalibrateStatusModel::refresh(TC::panel_t panel)
{
    clearModel();
    // Ascending, so a pair's second loop is always the entry after its first.
    QList<int> loops = model::instance()->configuredLoops(panel).keys();
    std::sort(loops.begin(), loops.end());
    const LoopDriverConfiguration *drivers = LoopDriverConfiguration::instance();
    QList<QStandardItem *> rows;
    for (int at = 0; at < loops.size(); ++at) {
        const auto loop = quint8(loops.at(at));
        const quint8 partner = drivers->pairedLoop(panel, loop);
        // The partner is skipped only when it is the next entry: with loops 1, 2, 3 and 1 paired
        // with 2, the rows are 1 with 2, then 3. Otherwise it gets a row of its own as well.
        if (partner != 0 && at + 1 < loops.size() && loops.at(at + 1) == partner)
            ++at;
        rows.append(new LoopCalibrateStatusModelItem(panel, loop, partner, drivers->loopValue(panel, loop),
                                                     drivers->loopValue(panel, partner)));
    }
    appendRows(rows);
}
