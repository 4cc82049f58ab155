#pragma once

namespace platform {
class Object;
}

/// The in-level skill shop over `safeArea`, drawn under the HUD: a backdrop that darkens the field
/// as the game slows, and the hidden panel of three skill tiles with its buy popup.
void BuildPauseShop(platform::Object& safeArea);
