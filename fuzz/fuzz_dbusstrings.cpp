// The strings D-Bus arguments carry into the engine and the simulator's
// front panel: a card's block data split into user and passcode, key names,
// and the LED, buzzer and title strings of the front panel's adaptor. The
// first byte chooses the receiver, the rest is the string in UTF-8.

#include "frontpanel/DB_RFIDinterface.h"
#include "frontpanel/DB_TESK_FP_Interface.h"
#include "frontpanel/simulator/FrontPanelAdaptor.h"
#include "frontpanel/simulator/MainWindow.h"
#include "fuzz/FuzzQt.h"

#include <QApplication>

#include <array>

namespace {

struct Receivers
{
    MainWindow window;
    FrontPanelAdaptor adaptor{&window, &window};
};

Receivers &receivers()
{
    static Receivers *made = new Receivers;
    return *made;
}

using Receive = void (*)(const QString &);

const std::array<Receive, 7> receive = {
    [](const QString &text) { DB_RFIDinterface::instance()->RFIDReceiveBlockData(text); },
    [](const QString &text) { DB_TESK_FP_Interface::instance()->softKeyClickedSlot(text); },
    [](const QString &text) { receivers().adaptor.setLeds(text); },
    [](const QString &text) { receivers().adaptor.setZonalLeds(text); },
    [](const QString &text) { receivers().adaptor.setExternalZonalLeds(text); },
    [](const QString &text) { receivers().adaptor.setBuzzer(text); },
    [](const QString &text) { receivers().adaptor.setPanel(text); },
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    startQtForFuzzing<QApplication>(argc, argv);
    __lsan_disable();
    receivers();
    DB_RFIDinterface::instance();
    DB_TESK_FP_Interface::instance();
    __lsan_enable();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), int(size - 1));
    receive[data[0] % receive.size()](text);
    return 0;
}
