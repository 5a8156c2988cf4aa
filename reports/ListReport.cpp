/*
 * Saves the rows of a model as a report. Both entry points wrap the model in a PrintableModel and
 * hand it to saveRows, which builds the header and starts a SaveReport. Nothing is returned, so a
 * caller does not learn the outcome from these calls.
 */
#include "reports/ListReport.h"

#include "core/TeskGlobalConfig.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"

#include <QCoreApplication>

namespace {

void saveRows(const QString &filePrefix, const QString &title, const QSharedPointer<PrintableModel> &printable,
              bool plainSeparator)
{
    // The number comes from the global configuration, not from the rows, so it can differ from a
    // panel named in the title.
    const QString header = QStringLiteral("%1\r\n%2 %3")
                               .arg(title, QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"))
                               .arg(TeskGlobalConfig::instance()->getPanelNumber());
    // The writer disposes of itself when done.
    auto *report = new SaveReport(filePrefix, header, printable, {}, nullptr, plainSeparator);
    report->start();
}

} // namespace

void ListReport::save(const QString &filePrefix, const QString &title, const QSharedPointer<QAbstractItemModel> &rows,
                      const QList<int> &roles)
{
    // An empty role list leaves the printable model with the roles it was created with.
    auto printable = QSharedPointer<PrintableModel>::create(rows, true);
    if (!roles.isEmpty())
        printable->setRoles(roles);
    saveRows(filePrefix, title, printable, false);
}

// The report shares the tree: it may still be writing once the page is gone.
void ListReport::saveTree(const QString &filePrefix, const QString &title, const QSharedPointer<QAbstractItemModel> &tree,
                          bool plainSeparator)
{
    saveRows(filePrefix, title, QSharedPointer<PrintableModel>::create(tree, false), plainSeparator);
}
