/*
 * Links its canvas's button clicks to `SoundManager`, looked up at each click; without a canvas it
 * does nothing.
 */
#include "services/InterfaceSounds.h"

#include "platform/core/Object.h"
#include "platform/ui/Canvas.h"
#include "services/SoundManager.h"

void InterfaceSounds::Started() {
    if (auto* canvas = object().GetComponent<platform::Canvas>())
        Listen(canvas->onButtonClicked, [] {
            if (SoundManager* sound = SoundManager::Instance.get()) sound->Tap();
        });
}
