/*
 * Holds the fixed table of services, methods and signals that the rest of the tool works from, and
 * splits their D-Bus signatures into types. Serving calls, introspection, "help", checking emitted
 * signals and owning bus names all read this one table, so a row added here reaches all of them.
 */
#include "HostServiceTable.h"

// The table is built on the first call and the same object is returned each time, so pointers to
// its rows and members stay valid while the program runs.
const QVector<HostService> &hostServices()
{
    // Row order is also the order of the signals in "help" and of the names main() registers. The
    // closing true of a row sets perEnginePort; the true in eepromWrite's entry sets answersTrue.
    static const QVector<HostService> services = {
        {"svc.backlight", "vemo.backlight", {{"setBrightness", "u"}}, {}},
        {"svc.power",
         "vemo.power",
         {},
         {{"powerStatusUpdate", "u", "the power supply's state (the engine does not act on it yet)"}}},
        {"svc.rfid",
         "vemo.rfid",
         {{"sendCredentialsToWrite", "ss"}, {"cancelWrite", ""}},
         {{"RFIDSendBlockData", "s", "data read from an RFID card"},
          {"writeCredentialsResult", "i", "the result of writing credentials to a card"}}},
        // The engine passes the regional board's switches on to the
        // controller once its engine configuration enables the board's inputs.
        {"svc.swiss",
         "vemo.swiss",
         {{"setFireLed", "b"}, {"setFaultLed", "b"}, {"setFSALed", "b"}},
         {{"silentStatus", "b", "the regional board's silence switch (see panelsim's engineflags)"},
          {"rstnStatus", "b", "the regional board's reset switch (see panelsim's engineflags)"},
          {"keyswStatus", "b", "the regional board's key switch (see panelsim's engineflags)"}}},
        {"svc.watchdog", "vemo.watchdog", {{"registerTimer", "sii"}, {"keepAlive", "sii"}}, {}},
        // The panel front: its keys, touches, key switch and USB socket, and
        // the LEDs, buzzer and title the engine sets.
        {"svc.frontpanel",
         "vemo.frontpanel",
         {{"setLeds", "s"},
          {"setZonalLeds", "s"},
          {"setExternalZonalLeds", "s"},
          {"setBuzzer", "b"},
          {"setPanel", "s"},
          {"setGUIMode", "u"},
          {"clearSystemFaultLED", ""},
          {"eepromWrite", "uay", nullptr, true},
          {"sendPhysicalKeyStatus", ""}},
         {{"softKeyClicked",
           "s",
           "a front-panel key",
           false,
           {"HOME", "BACK", "HELP", "SILENCE_PANEL", "SILENCE_PANEL_SOUNDERS", "RESET", "SCANDINAVIAN", "GENERAL",
            "PANEL", "SOUNDERS", "SIGNALLING", "PROTECTION", "ZONES", "SCREENSHOT"}},
          {"touchscreenPressed", "", "the touch screen pressed"},
          {"touchscreenReleased", "", "the touch screen released"},
          {"keyswitchUpdate", "b", "the access key switch turned on or off"},
          {"usbStickUpdate", "b", "a USB stick plugged in or out"}},
         true},
    };
    return services;
}

// Handles basic types and arrays of them, which is all the table uses; a struct or dictionary
// would be cut at its brackets.
QStringList signatureTypes(const char *signature)
{
    QStringList types;
    QString pending;
    for (const char *type = signature; *type; ++type) {
        pending += QLatin1Char(*type);
        // An 'a' is only the start of a type, so it stays pending until its element follows: in
        // "uay" the 'u' is stored at once, then 'a' waits for 'y' and "ay" is stored.
        if (*type != 'a') {
            types << pending;
            pending.clear();
        }
    }
    return types;
}
