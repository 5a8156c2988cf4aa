/*
 * Reports how a loop shutdown or restart ended, all from the constructor. The two flags choose the
 * middle text, the reply's third field names the loop, and its first field, the result code,
 * decides both the bottom message and the title. The texts are looked up in the base class's
 * context, since their keys are marked there.
 */
#include "screens/popups/AUK_40059.h"

#include "link/LoopShutdownRestartReply.h"
#include "paneldata/BasicPointAddress.h"
#include "pointmodels/model.h"

#include <QCoreApplication>

#include <array>

namespace {

constexpr int SuccessResult = 0;

// The bottom message of each result the panel gives, by result code; the
// failure kinds 3 and 4 do not follow the table's order.
constexpr std::array<int, 6> ResultMessages{{53, 48, 49, 51, 50, 52}};

QString translated(const char *key)
{
    return QCoreApplication::translate("AUK_40040", key);
}

QString loopText(const char *key, quint8 loop)
{
    // Puts the loop's label, written in the panel's display format, in place of each %1.
    return translated(key).replace(QLatin1String("%1"),
                                   BasicPointAddress::loopLabel(loop, model::instance()->loopDisplayFormat()));
}

} // namespace

AUK_40059::AUK_40059(bool wasShutdown, bool allLoops, const LoopShutdownRestartReply &reply)
    : AUK_40040(nullptr, true, false)
{
    setObjectName(QStringLiteral("AUK_40059"));
    showCloseButtonOnly();
    // A shutdown takes precedence: allLoops counts only for a restart, and then no loop is named.
    if (wasShutdown)
        setMiddleText(loopText(QT_TRANSLATE_NOOP("AUK_40040", "_SHUTTING_DOWN_LOOP_POPUPTEXT1BODY"), reply.third));
    else if (allLoops)
        setMiddleText(translated(QT_TRANSLATE_NOOP("AUK_40040", "_RESTARTING_ALL_LOOPS_POPUPTEXT1BODY")));
    else
        setMiddleText(loopText(QT_TRANSLATE_NOOP("AUK_40040", "_RESTARTING_LOOP_POPUPTEXT1BODY"), reply.third));
    // Result 3 shows message 51 under the failure title. A code of 6 or more has no message, so
    // the bottom line is hidden, and the title still says failed.
    if (reply.first < ResultMessages.size())
        setBottomMessage(ResultMessages[reply.first]);
    else
        setBottomVisible(false);
    setTitle(reply.first == SuccessResult
                 ? translated(QT_TRANSLATE_NOOP("AUK_40040", "_OPERTATION_COMPLETE_POPUPTITLE"))
                 : translated(QT_TRANSLATE_NOOP("AUK_40040", "_OPERTATION_FAILED_POPUPTITLE")));
}

AUK_40059::~AUK_40059() = default;
