#include "screens/popups/AUK_40038.h"

#include <QCoreApplication>

AUK_40038::AUK_40038(quint8 timekeeperPanel, QWidget *parent)
    : AUK_40040(parent, true, false)
{
    setObjectName(QStringLiteral("AUK_40038"));
    setTitle(tr("_TIMEKEEPER_POPUPTITLE"));
    // A translation may leave the node out: nothing to fill in then.
    QString text = QCoreApplication::translate("AUK_40040", "_TIMEKEEPER_PANEL_POPUPTEXT3INFO");
    setBottomText(text.replace(QLatin1String("%1"), QString::number(timekeeperPanel)));
    showCloseButtonOnly();
}
