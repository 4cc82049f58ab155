#pragma once
#include <optional>
#include <string>
#include <vector>

#include "level/LevelModel.h"

/// What a tap puts on the editor's field: anything a level file can hold. Bricks take a cell of
/// the grid; mobs and bosses stand at the centre of the cell tapped.
struct Piece {
    enum class Kind { Block, Bomb, Unbreakable, Hexagon, Dortgen, RocketAcross, RocketUpDown, Boss1, Boss2, Boss3 };
    Kind kind = Kind::Block;
    int colour = 0;     ///< colour index of a block
    int hitPoints = 1;  ///< of a block, 1 to 3

    constexpr bool operator==(const Piece&) const = default;
    bool isMob() const { return kind >= Kind::Dortgen; }
    /// The box it puts in a cell, at file position (x, y); bricks only.
    Box MakeBox(float x, float y) const;
    /// The mob it puts at file position (x, y); mobs and bosses only.
    Mob MakeMob(float x, float y) const;
    /// A short name for the player: "BLUE 2", "BOMB", "BOSS 1" …
    std::string Caption() const;
    /// A name without blanks for objects and tests: "block mavi 2", "bomb", "boss1" …
    std::string Name() const;
};

/// Every piece, in the palette's order: the blocks of each colour with 1, 2 and 3 hit points, then
/// the bomb, the unbreakable block and the hexagon, the mobs and the bosses.
const std::vector<Piece>& Palette();

/// The piece a box or a mob of a level file shows as; none for a name the editor does not know.
std::optional<Piece> PieceOf(const Box& box);
std::optional<Piece> PieceOf(const Mob& mob);

/// The resource path of the picture the game draws a piece with, and its size in units of the
/// builder's block scale, two block heights of the level (bosses in world units: the builder leaves
/// them unscaled).
struct PieceLook {
    std::string picture;
    float width = 1, height = 1;
    bool worldSized = false;
};
PieceLook LookOf(const Piece& piece);
