#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>

class QAbstractItemModel;

namespace ListReport {

// Saves the rows as a report file of the prefix headed by the title and
// this panel's number; the columns are the roles given, in their order, or
// the model's role names in the writer's own order.
void save(const QString &filePrefix, const QString &title, const QSharedPointer<QAbstractItemModel> &rows,
          const QList<int> &roles = {});
// Saves a tree's rows without a title row; a tree saved in columns of one
// blank asks for the plain separator.
void saveTree(const QString &filePrefix, const QString &title, const QSharedPointer<QAbstractItemModel> &tree,
              bool plainSeparator = false);

} // namespace ListReport
