#pragma once

#include <QStandardItem>

// A line of the system review: a label and a value; a value the panel did
// not report reads as unknown where the line asks for it.
class SystemReviewModelItem final : public QStandardItem
{
public:
    static constexpr int ValueRole = 55;

    SystemReviewModelItem(const QString &label, const QString &value, bool unknownWhenEmpty);

    QVariant data(int role) const override;

private:
    QString m_value;
    bool m_unknownWhenEmpty;
};
