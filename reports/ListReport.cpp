#include "reports/ListReport.h"

#include "core/TeskGlobalConfig.h"
#include "reports/PrintableModel.h"
#include "reports/SaveReport.h"

#include <QCoreApplication>

void ListReport::save(const QString &filePrefix, const QString &title, const QSharedPointer<QAbstractItemModel> &rows,
                      const QList<int> &roles)
{
    auto printable = QSharedPointer<PrintableModel>::create(rows, true);
    if (!roles.isEmpty())
        printable->setRoles(roles);
    const QString header = QStringLiteral("%1\r\n%2 %3")
                               .arg(title, QCoreApplication::translate("QObject", "_SAVING_PANEL_25_CHAR"))
                               .arg(TeskGlobalConfig::instance()->getPanelNumber());
    // The writer disposes of itself when done.
    auto *report = new SaveReport(filePrefix, header, printable, {}, nullptr, false);
    report->start();
}
