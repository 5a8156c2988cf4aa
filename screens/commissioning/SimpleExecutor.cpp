/*
 * Only hands the parent on; running and ending are inherited unchanged.
 */
#include "screens/commissioning/SimpleExecutor.h"

namespace CommissioningTasks {

SimpleExecutor::SimpleExecutor(QObject *parent)
    : TaskExecutor(parent)
{
}

} // namespace CommissioningTasks
