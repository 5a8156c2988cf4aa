/*
 * Hands the list screens callbacks into the session and the page stack, so that they need not know
 * either. Each callback fetches its singleton when it is called, not when it is installed.
 */
#include "app/ListScreenPagesWiring.h"

#include "listscreens/DisableActionRule.h"
#include "listscreens/ListScreenPages.h"
#include "listscreens/StoredGuiConfiguration.h"
#include "screens/popups/AUK_40032.h"
#include "session/PageStack.h"
#include "session/Security.h"
#include "session/SystemState.h"

#include <utility>

void installListScreenPages()
{
    DisableActionRule::installPermissionCheck(
        [](int userLevel) { return Security::instance()->hasPermission(userLevel); });
    ListScreenPages::install(
        [](int count) {
            // One pop for each page asked for; a count of zero or less pops nothing.
            for (int i = 0; i < count; ++i)
                PageStack::instance()->pop(1);
        },
        [](int titleId, int digits, QObject *receiver, std::function<void(quint32)> onValue) {
            auto *keypad = new AUK_40032(titleId, nullptr);
            // A value of 3 digits hides two places of the keypad, one of 4 leaves them.
            if (digits <= 3)
                keypad->hideLastTwoDigits();
            // The receiver is the connection's context: if it is destroyed while the keypad is
            // open, onValue is no longer called.
            QObject::connect(keypad, &AUK_40032::valueEntered, receiver, std::move(onValue));
            QObject::connect(keypad, &AUK_40032::rightButtonClicked, PageStack::instance(),
                             qOverload<>(&PageStack::pop));
            PageStack::instance()->push(keypad);
        });
    // Values are gathered at each call, so a later change of mode or brand is seen.
    StoredGuiConfiguration::install([] {
        const SystemState *state = SystemState::instance();
        StoredGuiConfiguration::Values values;
        values.guiMode = state->guiMode();
        values.rbusAddress = state->rbusAddress();
        values.rbusMode = state->rbusMode();
        values.zonalLedMode = state->zonalLedMode();
        values.brand = state->brand();
        return values;
    });
}
