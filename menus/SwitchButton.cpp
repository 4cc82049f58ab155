/*
 * A tap sets the opposite of what `isOn` reports, then asks it again, so the tint shows the state
 * that really resulted.
 */
#include "menus/SwitchButton.h"

void SwitchButton::Switch() {
    if (isOn && set) set(!isOn());
    Check();
}

void SwitchButton::Check() {
    if (platform::Image* picture = image.get(); picture && isOn)
        picture->color = isOn() ? platform::Color{1, 1, 1, 1} : platform::Color{0.5f, 0.5f, 0.5f, 1};
}
