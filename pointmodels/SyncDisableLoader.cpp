/*
 * Maps the selector positions of the disable and enable screens to command codes, and finds the
 * translated popup text for such a code. Nothing is stored between calls: an action from
 * convertAction() goes straight into either text lookup.
 */
#include "pointmodels/SyncDisableLoader.h"

#include "link/PointCommandCodes.h"

#include <QCoreApplication>
#include <QDebug>

namespace {

// Indexed by the action code, so the enable text stays first (0) and the disable text second (1);
// the titles below follow the same order.
const char *const ActionInfoTexts[] = {
    QT_TRANSLATE_NOOP("QObject", "_DISABLE_OFF_214_18_INFOTEXTSTYLE"),
    QT_TRANSLATE_NOOP("QObject", "_DISABLE_ON_214_18_INFOTEXTSTYLE"),
};

const char *const ProgressTitles[] = {
    QT_TRANSLATE_NOOP("QObject", "_DISABLE_OFF_PROGRESS_POPUPTITLE"),
    QT_TRANSLATE_NOOP("QObject", "_DISABLE_ON_PROGRESS_POPUPTITLE"),
};

QString actionText(const char *const (&texts)[2], int action)
{
    // Guards the index: action 2 would read past the two entries, so it gives an empty text.
    if (action != PointCommandCodes::Enable && action != PointCommandCodes::Disable)
        return QString();
    return QCoreApplication::translate("QObject", texts[action]);
}

} // namespace

int SyncDisableLoader::convertAction(int selectorValue)
{
    switch (selectorValue) {
    case 1:
        return PointCommandCodes::Disable;
    case 2:
    case 3:
        return PointCommandCodes::Enable;
    default:
        qWarning() << "SyncDisableLoader::convertAction"
                   << ": Defaulting DISABLEM_ENABLE";
        return PointCommandCodes::Enable;
    }
}

int SyncDisableLoader::convertDirection(int selectorValue)
{
    // Selector values 1 to 3 already equal the direction codes and pass unchanged; 0 or 4 falls
    // through to inputs.
    if (selectorValue >= 1 && selectorValue <= 3)
        return selectorValue;
    qWarning() << "SyncDisableLoader::convertDirection"
               << ": Defaulting disablementScope ID didn't recognise direction given";
    return PointCommandCodes::Inputs;
}

QString disableActionInfoText(int action)
{
    return actionText(ActionInfoTexts, action);
}

QString disableProgressTitle(int action)
{
    return actionText(ProgressTitles, action);
}
