/*
 * Offers bus and flash statistics as a single choice and announces a new choice through
 * itemSelected, which carries the row; the value behind that row is fetched separately with
 * selectedType().
 */
#include "listscreens/AdvancedStatsSelecter.h"

#include <QCoreApplication>

namespace {

constexpr int BusStatistics = 0;
constexpr int FlashStatistics = 2;

} // namespace

AdvancedStatsSelecter::AdvancedStatsSelecter(FilterModel *model, QButtonGroup *group, QObject *parent)
    : SingleChoiceSelector(model, group, QCoreApplication::translate("TypeSelector", "_TYPE_FILTERBTN"), TypeRole,
                           parent)
{
}

void AdvancedStatsSelecter::addFirstRows()
{
    setRows({
        {QCoreApplication::translate("LocationSelector", "_LOCATION_RBUS_LISTITEM"), BusStatistics, true},
        {tr("_FLASH_MEMORY_LISTITEM"), FlashStatistics, true},
    });
}

void AdvancedStatsSelecter::write(int)
{
    emit itemSelected(chosenRow());
}

void AdvancedStatsSelecter::reset(bool)
{
}

bool AdvancedStatsSelecter::selectedType(int *type) const
{
    // A negative row means nothing is chosen; *type is then left untouched, so callers must test
    // the result first.
    if (chosenRow() < 0)
        return false;
    *type = chosenValue(-1);
    return true;
}
