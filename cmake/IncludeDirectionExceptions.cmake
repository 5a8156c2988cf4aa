# Includes that still reach a higher floor, each group with its reason.
# CheckIncludeDirection.cmake fails on any other upward include, and on an
# entry here that no longer happens: remove entries as the cause goes.
set(TESK_INCLUDE_EXCEPTIONS

    # The printed address still asks the panel model for the network master rules (the role
    # marker, template 1), the logical zone numbers and the zone names, which the model asks
    # the controller for when a remote panel's name is missing.
    "paneldata/PrintableAddress.cpp -> pointmodels/model.h"

    # The engine-wide state (brand, connection, fire active) still lives with the start-up;
    # the panel data and the panel model read it directly until its LED and bus parts are
    # split from its plain state.
    "paneldata/CachedModifiedPoints.cpp -> app/SystemState.h"
    "paneldata/PrintableAddress.cpp -> app/SystemState.h"
    "pointmodels/model.cpp -> app/SystemState.h"
    "pointmodels/OutstandingEventsModel.cpp -> app/SystemState.h"

    # The access level is still held by the start-up's security; the event lists read it to
    # decide whether an engineer sees the physical address too.
    "pointmodels/EventLogQueryModel.cpp -> app/Security.h"

    # The logged-on user's access level is read from the security object, which still lives
    # with the start-up.
    "link/SyncClient.cpp -> app/Security.h"
    "paneldata/CachedModifiedPoints.cpp -> app/Security.h"
    "pointmodels/PointFunctionCfgFilter.cpp -> app/Security.h"


    # The non-LED outputs options popup closes itself on Cancel through the page stack, as
    # above.
    "screens/popups/AUK_40053.cpp -> app/PageStack.h"

    # The message popups close themselves, and may return home, through the page stack, as above.
    "screens/popups/AUK_40040.cpp -> app/PageStack.h"
    "screens/popups/AUK_40026.cpp -> app/PageStack.h"
    "screens/popups/AUK_40032.cpp -> app/PageStack.h"
    "screens/popups/AUK_40041.cpp -> app/PageStack.h"
    "screens/popups/AUK_40025.cpp -> app/PageStack.h"
    "screens/popups/AUK_40002.cpp -> app/PageStack.h"

    # The log-on popup closes itself through the page stack, as above, and follows the
    # language the start-up's translator announces.
    "screens/popups/AUK_40001.cpp -> app/PageStack.h"
    "screens/popups/AUK_40001.cpp -> app/Translator.h"

    # The disable and enable progress popup closes itself, and the screen beneath, through
    # the page stack, as above.
    "screens/popups/AUK_40062.cpp -> app/PageStack.h"

    # The disable and enable selection, general enable and custom tasks screens push their
    # progress and warning popups and close themselves through the page stack, as above.
    "screens/popups/AUK_40009.cpp -> app/PageStack.h"
    "screens/popups/AUK_40049.cpp -> app/PageStack.h"
    "screens/commissioning/AUK_30008.cpp -> app/PageStack.h"

    # The self-test popup closes itself through the page stack, lays its test picture over
    # the whole screen, and drives the LED flasher that the engine state owns; whether to
    # tell the controller depends on the engine state's GUI mode.
    "screens/popups/AUK_40003.cpp -> app/PageStack.h"
    "screens/popups/AUK_40003.cpp -> app/SystemState.h"

    # The home screen reads the engine state, the log-on and the language and returns to
    # itself through the page stack, all still held by the start-up.
    "screens/status/AUK_30002.cpp -> app/PageStack.h"
    "screens/status/AUK_30002.cpp -> app/Security.h"
    "screens/status/AUK_30002.cpp -> app/SystemState.h"
    "screens/status/AUK_30002.cpp -> app/Translator.h"
    "screens/status/AUK_30086.cpp -> app/PageStack.h"
    "screens/status/AUK_30086.cpp -> app/Security.h"
    "screens/status/AUK_30086.cpp -> app/SystemState.h"

    # The fires screen, the custom links and the standby countdown push their pages and read
    # the log-on and the engine state, as the home and fire-alarm screens above.
    "screens/status/AUK_30085.cpp -> app/PageStack.h"
    "screens/status/AUK_30085.cpp -> app/Security.h"
    "screens/status/AUK_30085.cpp -> app/SystemState.h"
    "screens/status/CustomLinks.cpp -> app/PageStack.h"
    "screens/status/CustomLinks.cpp -> app/Security.h"
    "screens/status/SystemStandbyTimer.cpp -> app/PageStack.h"

    # The event-log list reads the log-on and the engine state and relays the log's bursts
    # through the start-up's delay relay; the event-log menus and filter screens push their pages.
    "screens/status/AUK_30073.cpp -> app/DelaySignal.h"
    "screens/status/AUK_30073.cpp -> app/Security.h"
    "screens/status/AUK_30073.cpp -> app/SystemState.h"
    "screens/status/AUK_30069.cpp -> app/PageStack.h"
    "screens/status/AUK_30072.cpp -> app/PageStack.h"
    "screens/control/AUK_30067.cpp -> app/PageStack.h"
    "screens/control/AUK_30117.cpp -> app/PageStack.h"
    "screens/control/AUK_30117.cpp -> app/SystemState.h"

    # The events summaries push their popups, read the engine state's GUI mode and merge
    # bursts of log and map updates with the start-up's delayed signal, as the screens above.
    "screens/status/EventsSummaryByFunction.cpp -> app/SystemState.h"
    "screens/status/EventsSummaryByFunction.h -> app/DelaySignal.h"
    "screens/status/EventsSummaryCommon.cpp -> app/PageStack.h"
    "screens/status/EventsSummaryGeneralPanel.cpp -> app/PageStack.h"
    "screens/status/EventsSummaryGeneralPanel.cpp -> app/SystemState.h"
    "screens/status/EventsSummaryGeneralPanel.h -> app/DelaySignal.h"

    # The report popups take their look from the message popup of the screens.
    "reports/AUK_40048.h -> screens/popups/AUK_40040.h"
    "reports/AUK_40057.h -> screens/popups/AUK_40040.h"

    # The front panel reads the simulator's application object for its input events.
    "frontpanel/DB_TESK_FP_Interface.cpp -> app/QVemoApplication.h"
)
