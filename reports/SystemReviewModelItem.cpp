/*
 * Keeps a review row's value beside its label and serves it through ValueRole; the unknown text is
 * chosen and translated at each read.
 */
#include "reports/SystemReviewModelItem.h"

#include <QCoreApplication>

SystemReviewModelItem::SystemReviewModelItem(const QString &label, const QString &value, bool unknownWhenEmpty)
    : QStandardItem(label)
    , m_value(value)
    , m_unknownWhenEmpty(unknownWhenEmpty)
{
    setEditable(false);
}

QVariant SystemReviewModelItem::data(int role) const
{
    if (role != ValueRole)
        return QStandardItem::data(role);
    // Without the flag, an empty value stays blank.
    if (m_value.isEmpty() && m_unknownWhenEmpty)
        return QCoreApplication::translate("SystemReviewModel", "_VER_UNKNOWN_LISTITEM");
    return m_value;
}
