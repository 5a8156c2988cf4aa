/*
 * Hands pops and keypad requests on to the two functions given to install. Both forwarders test
 * for a function before calling it, since calling an empty std::function throws.
 */
#include "listscreens/ListScreenPages.h"

#include "core/InstalledHook.h"

#include <utility>

namespace {

using InstalledPop = InstalledHook<ListScreenPages::Pop, ListScreenPages::Pop>;
using InstalledKeypad = InstalledHook<ListScreenPages::OpenNumberKeypad, ListScreenPages::OpenNumberKeypad>;

} // namespace

void ListScreenPages::install(Pop pop, OpenNumberKeypad open)
{
    InstalledPop::install(std::move(pop));
    InstalledKeypad::install(std::move(open));
}

void ListScreenPages::pop(int count)
{
    if (InstalledPop::installed())
        InstalledPop::installed()(count);
}

void ListScreenPages::openNumberKeypad(int titleId, int digits, QObject *receiver, std::function<void(quint32)> onValue)
{
    if (InstalledKeypad::installed())
        InstalledKeypad::installed()(titleId, digits, receiver, std::move(onValue));
}
