/*
 * Flattens a node list model into one text per row, so a test can compare the whole list at once;
 * the bare numbers are item roles, and a role without data shows as 0.
 */
#pragma once

#include <QAbstractItemModel>
#include <QStringList>

// "node/kind/number/address/point text" of each row of a list of network
// nodes.
inline QStringList nodeRows(const QAbstractItemModel &nodes)
{
    QStringList rows;
    for (int row = 0; row < nodes.rowCount(); ++row) {
        const QModelIndex index = nodes.index(row, 0);
        rows << QStringLiteral("%1/%2/%3/%4/%5 %6")
                    .arg(index.data(33).toInt())
                    .arg(index.data(70).toInt())
                    .arg(index.data(43).toInt())
                    .arg(index.data(38).toInt())
                    .arg(index.data(35).toInt())
                    .arg(index.data(Qt::DisplayRole).toString());
    }
    return rows;
}
