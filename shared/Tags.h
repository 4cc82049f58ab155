#pragma once

/// The tags the game's objects carry: contacts, triggers and look-ups tell objects apart by them.
/// The texts are the ones the game has always used. A falling skill pickup carries its skill's
/// number ("1" to "7", `SkillType`) instead.
namespace tags {

inline constexpr char ball[] = "top";              ///< a ball in play
inline constexpr char fireBall[] = "fire";         ///< a ball while the fire skill burns in it
inline constexpr char paddle[] = "tahta";          ///< the paddle
inline constexpr char guard[] = "guard";           ///< the guard bar and the big paddle
inline constexpr char wall[] = "wall";             ///< a side or top wall
inline constexpr char floor[] = "floor";           ///< the mobs' floor at the paddle's line
inline constexpr char death[] = "death";           ///< the area below the paddle that takes what falls
inline constexpr char block[] = "block";           ///< a standard block or a bomb
inline constexpr char laserTarget[] = "kutu";      ///< a block's inner area, which laser beams hit
inline constexpr char unbreakable[] = "kirilmaz";  ///< an unbreakable block
inline constexpr char hexagon[] = "altigen";       ///< a hexagon target
inline constexpr char blast[] = "yokedici";        ///< a bomb going off, for one step
inline constexpr char coin[] = "coin";             ///< a falling coin
inline constexpr char bullet[] = "bullet";         ///< the paddle's bullet
inline constexpr char laser[] = "laser";           ///< the paddle's laser beam
inline constexpr char mob[] = "mob";               ///< a mob
inline constexpr char boss[] = "boss";             ///< a boss
inline constexpr char goal[] = "targettype";       ///< the level bar's goal icon, which hexagons fly to

}  // namespace tags
