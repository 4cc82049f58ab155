#pragma once

/// The colour-blind switch: while it is on, every block colour carries its own symbol. It lives in
/// the game's settings file in the data folder, never in the profile's files (their formats are fixed);
/// off until the player turns it on.
bool ColourBlindMode();
/// Turns the switch on or off and saves it.
void SetColourBlindMode(bool on);
