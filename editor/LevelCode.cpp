/*
 * Turns a level into a short text code and back. Encode checks the caps, has Body lay the level
 * out through a Writer, deflates it, puts a version byte in front and a CRC-32 behind, and writes
 * all of that as URL-safe base64. Decode goes the other way, stops at the first step that fails
 * with a sentence for the player, and checks the same caps on the result. Nothing in the bytes
 * names a field, so ReadBody has to read in exactly the order Body writes.
 */
#include "editor/LevelCode.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <span>
#include <type_traits>
#include <vector>

#include "level/LevelGrid.h"
#include "level/LevelPlan.h"
#include "platform/codec/Base64Url.h"
#include "platform/codec/Deflate.h"
#include "platform/codec/FloatBits.h"
#include "platform/records/RecordRead.h"

// The level inside a code, before compression (integers as LEB128 varints, signed ones zigzagged):
//   scale, time (signed); flags (bit 0: "kutulars" present, bit 1: "Mobs" present);
//   strings: count, then each as its length and UTF-8 bytes;
//   box types: count, then each as can (signed) and colour (0 for none, else string k − 1);
//   x values, then y values, each table in increasing order: count, then each as 0 and a float's
//     four bytes (little-endian), or k ≥ 1 for grid line k − 1 of the level's columns (columns for
//     x, rows for y);
//   boxes: count, then the x values of all boxes, then their y values, each as the step (signed)
//     from the box before in its table (from 0 for the first), then their types;
//   mobs: count, then each as name (0 for none, else string k − 1), tip (signed), x value, y value.
// Tables keep each value once, and a grid line, which nearly every box stands on, takes a byte.
// A row of blocks is a run of the same steps and types, which the compression folds away: most
// levels take a few hundred characters.

namespace level_code {
namespace {

constexpr int kGridLines = 64;
constexpr std::size_t kChecksumBytes = 4;

class Writer {
public:
    std::vector<std::uint8_t> bytes;
    // Seven bits go in each byte, the lowest first, and the top bit says that more follow: 300
    // becomes 0xAC 0x02.
    void Varint(std::uint32_t v) {
        for (; v >= 0x80; v >>= 7) bytes.push_back(std::uint8_t(v | 0x80));
        bytes.push_back(std::uint8_t(v));
    }
    // Zigzag gives small numbers of either sign a short varint: 0, −1, 1, −2 become 0, 1, 2, 3.
    // The left shift is done unsigned so that a large value cannot overflow.
    void Signed(std::int32_t v) { Varint((std::uint32_t(v) << 1) ^ std::uint32_t(v >> 31)); }
    void Float(float v) {
        std::uint32_t bits = platform::FloatBits(v);
        // Shifting the bytes out, instead of copying memory, gives the same code whatever the
        // machine's byte order.
        for (int i = 0; i < 4; ++i) bytes.push_back(std::uint8_t(bits >> (8 * i)));
    }
    void Text(const std::string& s) {
        Varint(std::uint32_t(s.size()));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

/// Reads what Writer wrote; every read after a fault gives 0 and keeps the fault.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return at_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }
    std::uint32_t Varint() {
        std::uint32_t v = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            if (at_ >= bytes_.size()) return Fail();
            std::uint8_t b = bytes_[at_++];
            // The fifth byte has room for bits 28 to 31 only. The mask also catches its "more
            // follow" bit, so a sixth byte is never read.
            if (shift == 28 && (b & 0xF0)) return Fail();  // more than 32 bits
            v |= std::uint32_t(b & 0x7F) << shift;
            if (!(b & 0x80)) return v;
        }
        return Fail();
    }
    std::int32_t Signed() {
        std::uint32_t z = Varint();
        // The bracket with ~ is 0 for an even z and all ones for an odd one, which restores the
        // sign: 3 gives 1 ^ 0xFFFFFFFF = −2.
        return std::int32_t((z >> 1) ^ (~(z & 1) + 1));
    }
    float Float() {
        if (left() < 4) return float(Fail());
        std::uint32_t bits = 0;
        for (int i = 0; i < 4; ++i) bits |= std::uint32_t(bytes_[at_++]) << (8 * i);
        return platform::FloatFromBits(bits);
    }
    std::string Text() {
        std::uint32_t n = Varint();
        // Compared before the string is built, so a damaged length neither reads past the end nor
        // asks for a huge string.
        if (n > left()) return Fail(), std::string();
        std::string s(bytes_.begin() + std::ptrdiff_t(at_), bytes_.begin() + std::ptrdiff_t(at_ + n));
        at_ += n;
        return s;
    }
    /// A count of items that take at least a byte each: never more than the bytes left.
    std::uint32_t Count() {
        // ReadBody and ReadCoordinates size their vectors by this, so the limit also bounds the
        // memory a damaged count can ask for.
        std::uint32_t n = Varint();
        return n > left() ? Fail() : n;
    }
    /// An index into a table of `size`.
    std::uint32_t Index(std::size_t size) {
        std::uint32_t i = Varint();
        // A size of 0 fails whatever is read; ReadCoordinates and the walk in ReadBody call
        // Index(0) to raise a fault of their own.
        return i < size ? i : Fail();
    }

private:
    std::uint32_t Fail() {
        ok_ = false;
        // Jumping to the end makes the later reads fail as well, so callers can read on and ask
        // ok() once. It also makes atEnd() true, which therefore proves nothing without ok().
        at_ = bytes_.size();
        return 0;
    }
    std::span<const std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

/// A table of values kept once each, in the order first met (or sorted, see Sorted).
template <class Key>
struct Table {
    std::map<Key, std::uint32_t> index;
    std::vector<Key> values;
    std::uint32_t Add(const Key& key) {
        // An existing key keeps its first place: adding a, b, a returns 0, 1, 0.
        auto [at, added] = index.emplace(key, std::uint32_t(values.size()));
        if (added) values.push_back(key);
        return at->second;
    }
};

// String reference: 0 for none, else the string's place + 1.
/// The coordinates as a table in increasing order (−0.0 before 0.0), with each value's place.
struct Coordinates {
    // Values are told apart by their bits, because −0.0 == 0.0 would merge the two zeros and lose
    // the sign.
    std::vector<std::uint32_t> bits;
    std::map<std::uint32_t, std::uint32_t> place;
    explicit Coordinates(std::vector<float> values) {
        // Only the two zeros are equal with different bits, and −0.0 has the larger pattern, so
        // the tie rule puts it first. A NaN would break the ordering; Encode has refused those
        // through OverTheCaps before Body gets here.
        std::sort(values.begin(), values.end(),
                  [](float a, float b) { return a < b || (a == b && platform::FloatBits(a) > platform::FloatBits(b)); });
        // A repeat fails to emplace and is skipped: 2, 1, 2 leaves 1 at place 0 and 2 at place 1.
        for (float v : values)
            if (place.emplace(platform::FloatBits(v), std::uint32_t(bits.size())).second) bits.push_back(platform::FloatBits(v));
    }
    // Throws for a value that was not given to the constructor; Body collects the coordinates of
    // all boxes and mobs before it asks for any.
    std::uint32_t operator[](float v) const { return place.at(platform::FloatBits(v)); }
};

// The + 1 keeps 0 free for "none", so an empty string stays different from an absent one.
std::uint32_t StringRef(Table<std::string>& strings, const std::optional<std::string>& s) { return s ? strings.Add(*s) + 1 : 0; }

using GridLine = std::function<std::optional<int>(float)>;

void WriteCoordinates(Writer& out, const std::vector<std::uint32_t>& bits, const GridLine& line) {
    out.Varint(std::uint32_t(bits.size()));
    for (std::uint32_t b : bits) {
        float v = platform::FloatFromBits(b);
        if (std::optional<int> k = line(v)) {
            out.Varint(std::uint32_t(*k + 1));
        } else {
            out.Varint(0);
            out.Float(v);
        }
    }
}

std::vector<float> ReadCoordinates(Reader& in, const std::function<float(int)>& gridValue) {
    std::vector<float> values(in.Count());
    for (float& v : values) {
        std::uint32_t tag = in.Varint();
        if (tag == 0)
            v = in.Float();
        else if (tag <= std::uint32_t(kGridLines))
            v = gridValue(int(tag - 1));
        else
            in.Index(0);  // a grid line past the last: damaged
    }
    return values;
}

void WriteSteps(Writer& out, const std::vector<std::uint32_t>& places) {
    std::int64_t before = 0;
    for (std::uint32_t p : places) {
        // Places 4, 5, 6, 6 are written as 4, 1, 1, 0. The subtraction is done in 64 bits because
        // unsigned places would wrap on a step back.
        out.Signed(std::int32_t(std::int64_t(p) - before));
        before = p;
    }
}

std::vector<std::uint8_t> Body(const LevelModel& level) {
    const int columns = ColumnsOf(level);
    const std::vector<Box> noBoxes;
    const std::vector<Mob> noMobs;
    const std::vector<Box>& boxes = level.kutulars ? *level.kutulars : noBoxes;
    const std::vector<Mob>& mobs = level.Mobs ? *level.Mobs : noMobs;
    std::vector<float> allX, allY;
    for (const Box& b : boxes) allX.push_back(b.x), allY.push_back(b.y);
    for (const Mob& m : mobs) allX.push_back(m.x), allY.push_back(m.y);
    const Coordinates xs(allX), ys(allY);
    Table<std::string> strings;
    Table<std::pair<int, std::uint32_t>> types;
    std::vector<std::uint32_t> boxX, boxY, boxType;
    for (const Box& b : boxes) {
        boxX.push_back(xs[b.x]);
        boxY.push_back(ys[b.y]);
        boxType.push_back(types.Add({b.can, StringRef(strings, b.renk)}));
    }
    std::vector<std::uint32_t> mobNames;
    // Done before the Writer starts: mob names share the string table with the colours, and that
    // table has to be complete when it is written ahead of everything that refers to it.
    for (const Mob& m : mobs) mobNames.push_back(StringRef(strings, m.name));

    Writer out;
    out.Signed(level.scale);
    out.Signed(level.time);
    // Written as a plain byte but read as a varint, which agree because the value is at most 3.
    out.bytes.push_back(std::uint8_t((level.kutulars ? 1 : 0) | (level.Mobs ? 2 : 0)));
    out.Varint(std::uint32_t(strings.values.size()));
    for (const std::string& s : strings.values) out.Text(s);
    out.Varint(std::uint32_t(types.values.size()));
    for (const auto& [can, renk] : types.values) {
        out.Signed(can);
        out.Varint(renk);
    }
    WriteCoordinates(out, xs.bits, [&](float v) { return level_grid::ColumnAt(columns, v, kGridLines); });
    WriteCoordinates(out, ys.bits, [&](float v) { return level_grid::RowAt(columns, v, kGridLines); });
    out.Varint(std::uint32_t(boxes.size()));
    WriteSteps(out, boxX);
    WriteSteps(out, boxY);
    for (std::uint32_t t : boxType) out.Varint(t);
    out.Varint(std::uint32_t(mobs.size()));
    for (std::size_t i = 0; i < mobs.size(); ++i)
        out.Varint(mobNames[i]), out.Signed(mobs[i].tip), out.Varint(xs[mobs[i].x]), out.Varint(ys[mobs[i].y]);
    return std::move(out.bytes);
}

// Reads to the end even after a fault and judges once at the bottom, so each lookup on the way has
// to cope with the zeros a failed Reader gives.
std::optional<LevelModel> ReadBody(std::span<const std::uint8_t> bytes) {
    Reader in(bytes);
    LevelModel level;
    level.scale = in.Signed();
    level.time = in.Signed();
    std::uint32_t flags = in.Varint();
    // Grid lines become positions again through this count, so it must come out as it did in Body,
    // although only scale and time are filled in at this point.
    const int columns = ColumnsOf(level);
    std::vector<std::string> strings(in.Count());
    for (std::string& s : strings) s = in.Text();
    auto text = [&](std::uint32_t ref) -> std::optional<std::string> {
        if (ref == 0) return std::nullopt;
        // A reference that is not 0 has passed Index(strings.size() + 1), so ref − 1 lies inside
        // the table.
        return strings[ref - 1];
    };
    std::vector<std::pair<int, std::uint32_t>> types(in.Count());
    for (auto& [can, renk] : types) can = in.Signed(), renk = in.Index(strings.size() + 1);
    std::vector<float> xs = ReadCoordinates(in, [&](int k) { return level_grid::ColumnX(columns, k); });
    std::vector<float> ys = ReadCoordinates(in, [&](int k) { return level_grid::RowY(columns, k); });
    // An entry of a table; a bad index is a fault, and reads as the default.
    auto pick = [&in](const auto& table) {
        std::uint32_t i = in.Index(table.size());
        // Index also returns 0 for an empty table, where even entry 0 does not exist, so the size
        // is checked again.
        return i < table.size() ? table[i] : typename std::remove_cvref_t<decltype(table)>::value_type{};
    };
    std::vector<Box> boxes(in.Count());
    // Steps from the place before; one that leaves its table is a fault, and reads as the default.
    auto walk = [&in](const std::vector<float>& table, std::size_t count) {
        std::vector<float> values;
        std::int64_t place = 0;
        for (std::size_t i = 0; i < count; ++i) {
            // Summed in 64 bits, so a huge step lands outside the table and is caught instead of
            // wrapping back into it.
            place += in.Signed();
            if (place < 0 || place >= std::int64_t(table.size())) {
                in.Index(0);
                place = 0;
            }
            values.push_back(table.empty() ? 0.f : table[std::size_t(place)]);
        }
        return values;
    };
    std::vector<float> boxX = walk(xs, boxes.size()), boxY = walk(ys, boxes.size());
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Box& b = boxes[i];
        b.x = boxX[i];
        b.y = boxY[i];
        auto [can, renk] = pick(types);
        b.can = can;
        b.renk = text(renk);
    }
    std::vector<Mob> mobs(in.Count());
    for (Mob& m : mobs) {
        m.name = text(in.Index(strings.size() + 1));
        m.tip = in.Signed();
        m.x = pick(xs);
        m.y = pick(ys);
    }
    // Bytes left over are as much a fault as too few. So are unknown flag bits, and items in a
    // list whose flag says it is absent.
    if (!in.ok() || !in.atEnd() || flags > 3 || (!(flags & 1) && !boxes.empty()) || (!(flags & 2) && !mobs.empty()))
        return std::nullopt;
    if (flags & 1) level.kutulars = std::move(boxes);
    if (flags & 2) level.Mobs = std::move(mobs);
    return level;
}

bool ValidUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        // The top bits of the first byte tell how many follow: 0xC3 (110 in front) gives 1. A byte
        // that cannot start a character, such as 0x80 or 0xFF, gives −1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0 || (extra > 0 && i + std::size_t(extra) >= s.size())) return false;
        // The mask keeps the first byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes.
        // 0xC3 0xA9 gives 3, then 3 · 64 + 0x29 = 0xE9.
        std::uint32_t point = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char next = static_cast<unsigned char>(s[i + std::size_t(k)]);
            if ((next >> 6) != 2) return false;
            point = (point << 6) | (next & 0x3F);
        }
        static constexpr std::uint32_t least[] = {0, 0x80, 0x800, 0x10000};
        // Refuses characters written longer than needed (0xC0 0x80 comes to 0, below 0x80),
        // numbers past the end of Unicode, and the surrogate halves.
        if (point < least[extra] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) return false;
        i += std::size_t(extra) + 1;
    }
    return true;
}

// Returns a phrase that fits after "holds", or an empty string when the name is absent or within
// the rules. The limit counts bytes, not characters.
std::string NameProblem(const std::optional<std::string>& name, const char* what) {
    if (!name) return {};
    if (name->size() > platform::kMaxRecordStringBytes)
        return std::string("a ") + what + " of " + std::to_string(name->size()) + " bytes, more than the " +
               std::to_string(platform::kMaxRecordStringBytes) + " a level file keeps";
    if (!ValidUtf8(*name)) return std::string("a ") + what + " that is not UTF-8 text";
    return {};
}

bool WithinField(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxLevelCoordinate; }

}  // namespace

// Gives the first limit broken as a phrase, which Encode and Decode each build into their own
// sentence; empty means within the caps. A scale of 0 is let through without the column check.
std::string OverTheCaps(const LevelModel& level) {
    if (level.scale != 0 && !level_grid::ValidColumns(level.scale))
        return std::to_string(level.scale) + " columns, where a level has 11 to 20";
    std::size_t boxes = level.kutulars ? level.kutulars->size() : 0, mobs = level.Mobs ? level.Mobs->size() : 0;
    if (boxes > std::size_t(kMaxLevelBoxes))
        return std::to_string(boxes) + " boxes, more than the " + std::to_string(kMaxLevelBoxes) + " a level may hold";
    if (mobs > std::size_t(kMaxMobs))
        return std::to_string(mobs) + " mobs, more than the " + std::to_string(kMaxMobs) + " a level code carries";
    const std::string far = "a position beyond ±" + std::to_string(int(kMaxLevelCoordinate));
    if (level.kutulars)
        for (const Box& b : *level.kutulars) {
            if (!WithinField(b.x) || !WithinField(b.y)) return far;
            if (std::string p = NameProblem(b.renk, "colour name"); !p.empty()) return p;
        }
    if (level.Mobs)
        for (const Mob& m : *level.Mobs) {
            if (!WithinField(m.x) || !WithinField(m.y)) return far;
            if (std::string p = NameProblem(m.name, "mob name"); !p.empty()) return p;
        }
    return {};
}

Encoded Encode(const LevelModel& level) {
    if (std::string over = OverTheCaps(level); !over.empty()) return {{}, "The level holds " + over + "."};
    std::vector<std::uint8_t> body = Body(level);
    // The same limit Decode gives to Inflate, so a body too large to be unpacked never becomes a
    // code.
    if (body.size() > kMaxLevelBytes) return {{}, "The level is too large for a code."};
    std::vector<std::uint8_t> packed{kVersion};
    std::vector<std::uint8_t> compressed = platform::Deflate(body);
    packed.insert(packed.end(), compressed.begin(), compressed.end());
    // Taken over the version byte and the compressed data together, before its own four bytes are
    // added, lowest first.
    std::uint32_t sum = platform::Crc32(packed);
    for (int i = 0; i < 4; ++i) packed.push_back(std::uint8_t(sum >> (8 * i)));
    std::string code = platform::Base64UrlEncode(packed);
    if (code.size() > kMaxCodeLength) return {{}, "The level is too large for a code."};
    return {std::move(code), {}};
}

std::string_view CodeIn(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    constexpr std::string_view mark = "level-code=";
    // The last mark wins, and the code ends at the next & or #: "a?level-code=AbC&x=1" gives
    // "AbC". Text without a mark is taken whole.
    if (std::size_t at = text.rfind(mark); at != std::string_view::npos) {
        text.remove_prefix(at + mark.size());
        text = text.substr(0, text.find_first_of("&#"));
    }
    std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

Decoded Decode(std::string_view text) {
    std::string_view code = CodeIn(text);
    auto refuse = [](std::string why) { return Decoded{std::nullopt, std::move(why)}; };
    if (code.empty()) return refuse("There is no level code to read.");
    if (code.size() > kMaxCodeLength)
        return refuse("The code is too long: " + std::to_string(code.size()) + " characters, more than the " +
                      std::to_string(kMaxCodeLength) + " a level code has.");
    constexpr std::string_view alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    // Checked apart from the decoding, so that some other text pasted by mistake gets a different
    // answer from a code that was cut short.
    if (code.find_first_not_of(alphabet) != std::string_view::npos)
        return refuse("This is not a level code: it holds characters a code never has.");
    std::optional<std::vector<std::uint8_t>> packed = platform::Base64UrlDecode(code);
    if (!packed) return refuse("The code is damaged: it is cut short or changed. Copy the whole code again.");
    // At least six bytes: the version, one of compressed data and four of checksum. The
    // subtraction for signedPart below relies on this.
    if (packed->size() < 1 + kChecksumBytes + 1) return refuse("The code is damaged: it is cut short.");
    // Looked at before the checksum, so a code of a newer version is answered with the advice to
    // update even if the rest of it is laid out differently.
    if ((*packed)[0] != kVersion)
        return refuse((*packed)[0] > kVersion ? "The code comes from a newer version of the game (code version " +
                                                    std::to_string((*packed)[0]) + "): update the game to read it."
                                              : "The code is of an unknown version (" + std::to_string((*packed)[0]) + ").");
    std::span<const std::uint8_t> signedPart(packed->data(), packed->size() - kChecksumBytes);
    std::uint32_t sum = 0;
    for (std::size_t i = 0; i < kChecksumBytes; ++i) sum |= std::uint32_t((*packed)[signedPart.size() + i]) << (8 * i);
    if (platform::Crc32(signedPart) != sum)
        return refuse("The code is damaged: its checksum does not match. Copy the whole code again.");
    bool tooLarge = false;
    // subspan(1) leaves out the version byte. The limit stops a short code from unpacking into an
    // enormous body, and tooLarge tells that case from damaged data.
    std::optional<std::vector<std::uint8_t>> body = platform::Inflate(signedPart.subspan(1), kMaxLevelBytes, &tooLarge);
    if (!body)
        return refuse(tooLarge ? "The code's level is too large: it unpacks to more than " +
                                     std::to_string(kMaxLevelBytes / 1024) + " KB."
                               : "The code is damaged: it does not unpack.");
    std::optional<LevelModel> level = ReadBody(*body);
    if (!level) return refuse("The code is damaged: its level does not read.");
    // A matching checksum says nothing about limits, so the level read is held to the same caps as
    // one being encoded.
    if (std::string over = OverTheCaps(*level); !over.empty())
        return refuse("The code's level holds " + over + ", so it is not taken.");
    return {std::move(level), {}};
}

}  // namespace level_code
