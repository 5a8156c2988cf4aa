#include "widgets/DisablementsListDelegate.h"

namespace {

const QVector<int> kDisablementRoles = {58, 62, 59, 60};

} // namespace

DisablementsListDelegate::DisablementsListDelegate(QObject *parent)
    : EventListDelegate(&kDisablementRoles, parent, false, false, false)
{
}
