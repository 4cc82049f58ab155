#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "level/LevelModel.h"

/// A level as a short text that players pass on: the level's compact binary form, compressed,
/// behind a version byte and followed by a checksum, in the URL-safe base64 alphabet. A code gives
/// back exactly the level it was made from, member for member and bit for bit.
namespace level_code {

inline constexpr std::uint8_t kVersion = 1;
/// The longest code read: far beyond any level within the caps, short enough for an address.
inline constexpr std::size_t kMaxCodeLength = 65536;
/// The most bytes a code's level may unpack to.
inline constexpr std::size_t kMaxLevelBytes = 1 << 18;
/// Mobs a code may carry; the packaged levels have four at most.
inline constexpr int kMaxMobs = 200;

/// A code, or why there is none.
struct Encoded {
    std::string code;
    std::string refusal;  ///< empty with a code
    explicit operator bool() const { return refusal.empty(); }
};

/// A level, or why the text gave none; a refused code gives nothing at all.
struct Decoded {
    std::optional<LevelModel> level;
    std::string refusal;  ///< a sentence for the player, empty with a level
    explicit operator bool() const { return level.has_value(); }
};

/// Why a level cannot travel as a code (columns not 0 or 11 to 20, more boxes or mobs than the caps,
/// a coordinate not within ±1000, a name longer than a record takes or not UTF-8); empty when it can.
std::string OverTheCaps(const LevelModel& level);

/// The code of a level; refused when the level is over the caps.
Encoded Encode(const LevelModel& level);

/// The level of a code, which may stand inside blanks or at the end of a link ("…?level-code=CODE");
/// refused when it is not a code, is damaged, of another version, too long, or over the caps.
Decoded Decode(std::string_view text);

/// The code in a pasted text: the part after "level-code=" when it is a link, without blanks around it.
std::string_view CodeIn(std::string_view text);

}  // namespace level_code
