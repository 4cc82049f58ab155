#pragma once

// The game's own switches. They live in the game's settings file in the data folder, never in the
// profile's files (their formats are fixed), and each is saved as soon as it changes.

/// The colour-blind switch: while it is on, every block colour carries its own symbol; off until
/// the player turns it on.
bool ColourBlindMode();
/// Turns the switch on or off and saves it.
void SetColourBlindMode(bool on);

/// The sound effects' switch, as the player last left it (on at first).
bool SoundOn();
void SetSoundOn(bool on);

/// The menu music's switch, as the player last left it (on at first).
bool MusicOn();
void SetMusicOn(bool on);

/// Whether shakes and page transitions are left out. Until the player sets it, the host's own
/// preference holds (a browser's prefers-reduced-motion; off on a desktop).
bool ReducedMotion();
void SetReducedMotion(bool on);

/// Whether the first level's hint has been seen on this profile (it is shown once), kept in the
/// game's settings file; false until it is seen.
bool FirstLevelHintSeen();
/// Notes whether the hint has been seen and saves it; a new level progress (a profile made anew)
/// forgets it, so that the hint shows again.
void SetFirstLevelHintSeen(bool seen);
