/*
 * Translates between the editor's pieces and the boxes and mobs of a level file. MakeBox and
 * MakeMob write a piece, the two PieceOf functions read one back, and both directions share
 * kMobNames and the colour index into kBlockColours. Captions, object names and pictures are
 * derived from the same kind, so a new kind has to be added to the switches, the palette and, for
 * a mob, the table.
 */
#include "editor/Piece.h"

#include <array>

#include "level/LevelPlan.h"
#include "shared/BlockColours.h"

namespace {
// The colours as a player reads them, in colour-index order.
constexpr std::array<const char*, 11> kColourCaptions{"CYAN",    "RED",    "BLUE",   "INDIGO", "LIME", "PURPLE",
                                                      "RAINBOW", "YELLOW", "ORANGE", "GREEN",  "PINK"};
constexpr const char* kHexagonColour = "mavi";

struct MobName {
    Piece::Kind kind;
    const char* name;
    int tip;
};
// The two rockets share one name and differ only in tip, so a name alone does not identify a kind.
constexpr std::array<MobName, 6> kMobNames{{{Piece::Kind::Dortgen, "Dortgen", 0},
                                            {Piece::Kind::RocketAcross, "Roketli", 1},
                                            {Piece::Kind::RocketUpDown, "Roketli", -1},
                                            {Piece::Kind::Boss1, "boss1", 0},
                                            {Piece::Kind::Boss2, "boss2", 0},
                                            {Piece::Kind::Boss3, "boss3", 0}}};

const MobName& MobOf(Piece::Kind kind) {
    for (const MobName& m : kMobNames)
        if (m.kind == kind) return m;
    // A brick kind has no entry and falls back to the first one, so MakeMob would turn it into a
    // Dortgen: check isMob first.
    return kMobNames[0];
}
}  // namespace

Box Piece::MakeBox(float x, float y) const {
    switch (kind) {
        case Kind::Bomb: return Box(x, y, 1, "bomba");
        case Kind::Unbreakable: return Box(x, y, 1, "kırılmaz");
        // PieceOf keeps neither hit points nor colour of a hexagon, so one read and made again
        // gets these values whatever it had before.
        case Kind::Hexagon: return Box(x, y, 99, kHexagonColour);
        // The colour indexes the array unchecked and must be a valid colour index. Mob kinds would
        // also end up here and become coloured blocks.
        default: return Box(x, y, hitPoints, std::string(kBlockColours[std::size_t(colour)]));
    }
}

Mob Piece::MakeMob(float x, float y) const {
    const MobName& m = MobOf(kind);
    return Mob(m.name, m.tip, x, y);
}

std::string Piece::Caption() const {
    switch (kind) {
        // kColourCaptions has to keep the order of kBlockColours, as one index serves both: colour
        // 2 with 2 hit points reads "BLUE 2".
        case Kind::Block: return std::string(kColourCaptions[std::size_t(colour)]) + " " + std::to_string(hitPoints);
        case Kind::Bomb: return "BOMB";
        case Kind::Unbreakable: return "STEEL";
        case Kind::Hexagon: return "TARGET";
        case Kind::Dortgen: return "CUBE";
        case Kind::RocketAcross: return "ROCKET ↔";
        case Kind::RocketUpDown: return "ROCKET ↕";
        case Kind::Boss1: return "BOSS 1";
        case Kind::Boss2: return "BOSS 2";
        case Kind::Boss3: return "BOSS 3";
    }
    // Reached only by a value outside the enum; with no default above, compilers that check enum
    // switches can report a kind left out.
    return {};
}

std::string Piece::Name() const {
    switch (kind) {
        case Kind::Block: return "block " + std::string(kBlockColours[std::size_t(colour)]) + " " + std::to_string(hitPoints);
        case Kind::Bomb: return "bomb";
        case Kind::Unbreakable: return "unbreakable";
        case Kind::Hexagon: return "hexagon";
        case Kind::RocketAcross: return "rocket across";
        case Kind::RocketUpDown: return "rocket up and down";
        // The mobs left have a table name of their own; the rockets are spelled out above because
        // theirs is the same.
        default: return MobOf(kind).name;
    }
}

const std::vector<Piece>& Palette() {
    // Built on the first call and kept for the rest of the run, so references into it stay valid.
    static const std::vector<Piece> palette = [] {
        std::vector<Piece> pieces;
        for (int colour = 0; colour < int(kBlockColours.size()); ++colour)
            for (int hp = 1; hp <= 3; ++hp) pieces.push_back({Piece::Kind::Block, colour, hp});
        for (Piece::Kind kind :
             {Piece::Kind::Bomb, Piece::Kind::Unbreakable, Piece::Kind::Hexagon, Piece::Kind::Dortgen, Piece::Kind::RocketAcross,
              Piece::Kind::RocketUpDown, Piece::Kind::Boss1, Piece::Kind::Boss2, Piece::Kind::Boss3})
            pieces.push_back({kind});
        // The pieces added by kind alone keep colour 0 and 1 hit point, just as PieceOf returns
        // them, so the two compare equal.
        return pieces;
    }();
    return palette;
}

std::optional<Piece> PieceOf(const Box& box) {
    switch (KindOfBox(box)) {
        case BoxKind::Bomb: return Piece{Piece::Kind::Bomb};
        case BoxKind::Hexagon: return Piece{Piece::Kind::Hexagon};
        case BoxKind::Unbreakable: return Piece{Piece::Kind::Unbreakable};
        case BoxKind::Standard: break;
    }
    std::optional<int> colour = box.renk ? ColourIndex(*box.renk) : std::nullopt;
    // Only what the palette offers counts as a block: one with 4 hit points or an unknown colour
    // gives none, and LevelPicture then leaves it out.
    if (!colour || box.can < 1 || box.can > 3) return std::nullopt;
    return Piece{Piece::Kind::Block, *colour, box.can};
}

std::optional<Piece> PieceOf(const Mob& mob) {
    for (const MobName& m : kMobNames)
        if (mob.name == m.name && (m.kind != Piece::Kind::RocketAcross || mob.tip >= 1) &&
            (m.kind != Piece::Kind::RocketUpDown || mob.tip < 1))
            return Piece{m.kind};
    return std::nullopt;
}

PieceLook LookOf(const Piece& piece) {
    // Sizes as the templates draw them, in units of the builder's block scale (two block heights).
    switch (piece.kind) {
        case Piece::Kind::Block:
            return {"Blocks/" + std::to_string(piece.hitPoints) + "/" + std::string(kBlockColours[std::size_t(piece.colour)]),
                    0.98f, 0.5f};
        case Piece::Kind::Bomb: return {"PaqeObj/Level/bomba", 0.98f, 0.5f};
        case Piece::Kind::Unbreakable: return {"PaqeObj/Level/kirilmaz", 0.98f, 0.5f};
        case Piece::Kind::Hexagon: return {"PaqeObj/Level/altigen", 0.8f, 0.8f};
        case Piece::Kind::Dortgen: return {"PaqeObj/Level/Mobs/Dortgen", 1, 1};
        case Piece::Kind::RocketAcross:
        case Piece::Kind::RocketUpDown: return {"PaqeObj/Level/Mobs/Roketli", 0.83f, 0.83f};
        // The last value marks the size as world units: 4.6 wide at any number of columns.
        case Piece::Kind::Boss1: return {"PaqeObj/Level/Mobs/boss1", 4.6f, 4.6f, true};
        case Piece::Kind::Boss2: return {"PaqeObj/Level/Mobs/boss2", 5.2f, 5.2f, true};
        case Piece::Kind::Boss3: return {"PaqeObj/Level/Mobs/boss3", 5.2f, 5.2f, true};
    }
    return {};
}
