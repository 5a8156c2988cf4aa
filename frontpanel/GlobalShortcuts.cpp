/*
 * Feeds the panel's keys to the stored sequences and runs the action of one that completes. The
 * engine is looked up at that moment, so a missing environment just makes the action do nothing.
 */
#include "frontpanel/GlobalShortcuts.h"

#include "frontpanel/InputSignaller.h"
#include "frontpanel/KeyDispatchEnvironment.h"

using namespace GUICONSTS;

namespace {

constexpr int OverridePermission = 2;

} // namespace

GlobalShortcuts::GlobalShortcuts()
    : m_shortcuts{{0, ServiceMenu, {BACK_KEY, BACK_KEY, HOME_KEY, HOME_KEY}},
                  {0, BuzzerOverride, {SILENCE_BUZZER_KEY, SILENCE_BUZZER_KEY, SILENCE_BUZZER_KEY, SILENCE_BUZZER_KEY}}}
{
}

void GlobalShortcuts::keyPressed(GUICONSTS::eKeyTypes key)
{
    // Both sequences see each key, so progress in one does not hide the key from the other.
    for (KeySequenceShortcut &shortcut : m_shortcuts) {
        if (shortcut.advance(key))
            fire(shortcut.action);
    }
}

void GlobalShortcuts::fire(int action)
{
    // Read through environment(), which ignores the switch for disabled keys; the sequences
    // therefore work while the keys are disabled.
    KeyDispatchEnvironment *engine = InputSignaller::environment();
    if (!engine)
        return;
    if (action == ServiceMenu && engine->isDisconnected())
        engine->showServiceMenu();
    else if (action == BuzzerOverride && engine->hasPermission(OverridePermission))
        engine->showBuzzerOverride();
}

void GlobalShortcuts::setBuzzerOverride()
{
    KeyDispatchEnvironment *engine = InputSignaller::environment();
    if (!engine)
        return;
    engine->pop(1);
    engine->setBuzzerOverride();
}
