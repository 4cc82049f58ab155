#pragma once

/// The colour-blind switch: while it is on, every block colour carries its own symbol. It lives in
/// the game's settings file in the data folder, never in the profile's files (their formats are fixed);
/// off until the player turns it on.
bool ColourBlindMode();
/// Turns the switch on or off and saves it.
void SetColourBlindMode(bool on);

/// Whether the first level's hint has been seen on this profile (it is shown once), kept in the
/// game's settings file; false until it is seen.
bool FirstLevelHintSeen();
/// Notes whether the hint has been seen and saves it; a new level progress (a profile made anew)
/// forgets it, so that the hint shows again.
void SetFirstLevelHintSeen(bool seen);
