/*
 * Puts three radios on an event list, their clicks all reported by the same filterChanged(), so a
 * receiver has to look at the radios to learn the choice.
 */
#include "listscreens/SystemStatusViewerIsolatedForced.h"

#include <QCoreApplication>

SystemStatusViewerIsolatedForced::SystemStatusViewerIsolatedForced(const QString &buttonText, QButtonGroup *group,
                                                                   QObject *parent)
    : EventsSummaryViewer(buttonText, group, parent, 1)
{
    active.setObjectName(QStringLiteral("activeRadio"));
    disabled.setObjectName(QStringLiteral("disabledRadio"));
    forced.setObjectName(QStringLiteral("forcedRadio"));
    // The context is part of the translation key: this text is looked up under AUK_90003, the next
    // two under this class.
    setupRadioButton(&active, QCoreApplication::translate("AUK_90003", "_ACTIVE_TRIPLEFILTER"),
                     SIGNAL(filterChanged()));
    setupRadioButton(&disabled, tr("_SYSTEM_STATUS_DISABLED_TRIPLEFILTER"), SIGNAL(filterChanged()));
    setupRadioButton(&forced, tr("_SYSTEM_STATUS_FORCED_TRIPLEFILTER"), SIGNAL(filterChanged()));
    active.setChecked(true);
    placeRadios({&active, &disabled, &forced});
}
