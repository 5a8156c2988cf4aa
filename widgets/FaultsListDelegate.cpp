#include "widgets/FaultsListDelegate.h"

namespace {

const QVector<int> kFaultRoles = {56, 58, 62, 59, 60, 63, 73, 64};

} // namespace

FaultsListDelegate::FaultsListDelegate(bool hideInformation, bool rbusMode, QObject *parent)
    : EventListDelegate(&kFaultRoles, parent, hideInformation, rbusMode, false)
{
}
