#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/Record.h"

/// One brick of a level file: a standard block, a bomb, an unbreakable block or a hexagon.
struct Box {
    explicit Box(float a = 0, float b = 0, int c = 0, std::optional<std::string> d = std::nullopt)
        : x(a), y(b), can(c), renk(std::move(d)) {}
    float x = 0, y = 0;
    /// Hit points 1 to 3; 99 makes the entry a hexagon target.
    int can = 0;
    /// Colour name, "bomba" or "kırılmaz".
    std::optional<std::string> renk;
    bool operator==(const Box&) const = default;
};

/// A mob or boss of a level file, by template name.
struct Mob {
    explicit Mob(std::optional<std::string> n = std::nullopt, int t = 0, float a = 0, float b = 0)
        : name(std::move(n)), tip(t), x(a), y(b) {}
    std::optional<std::string> name;
    int tip = 0;
    float x = 0, y = 0;
    bool operator==(const Mob&) const = default;
};

/// A level file: "Leveller/" + level number.
struct LevelModel {
    explicit LevelModel(std::optional<std::vector<Box>> kutu = std::nullopt, int timee = 0,
                        std::optional<std::vector<Mob>> mbs = std::nullopt, int scl = 0)
        : kutulars(std::move(kutu)), Mobs(std::move(mbs)), time(timee), scale(scl) {}
    std::optional<std::vector<Box>> kutulars;
    std::optional<std::vector<Mob>> Mobs;
    int time = 0;
    /// Block columns, 11 to 20; 0 means 11.
    int scale = 0;
};

enum class LevelType : int { Blok = 1, Boss = 2, Altıgen = 3 };

inline auto RecordMembers(const Box*) {
    using platform::Member;
    return std::tuple{Member{"x", &Box::x}, Member{"y", &Box::y}, Member{"can", &Box::can}, Member{"renk", &Box::renk}};
}
inline auto RecordMembers(const Mob*) {
    using platform::Member;
    return std::tuple{Member{"name", &Mob::name}, Member{"tip", &Mob::tip}, Member{"x", &Mob::x}, Member{"y", &Mob::y}};
}
inline auto RecordMembers(const LevelModel*) {
    using platform::Member;
    return std::tuple{Member{"kutulars", &LevelModel::kutulars}, Member{"Mobs", &LevelModel::Mobs},
                      Member{"time", &LevelModel::time}, Member{"scale", &LevelModel::scale}};
}

/// What a level may hold, whoever made it: the builder lays out at most this many boxes, and the
/// reader brings every coordinate back within ±kMaxLevelCoordinate (a thousand blocks off the screen).
inline constexpr int kMaxLevelBoxes = 2000;
inline constexpr float kMaxLevelCoordinate = 1000;

/// Whether `level` has a level file among the packaged resources.
bool LevelFileExists(int level);

/// How many levels there are: those from level 1 up to the first without a level file.
int LevelCount();

/// Reads the level file of `level`; none (with a log line naming it) when it is missing or not
/// a JSON object. A NaN coordinate is taken as 0, one beyond ±1000 as ±1000 (logged).
std::optional<LevelModel> ReadLevelModel(int level);

/// Reads the text of a level file as ReadLevelModel does; `name` names it in log lines
/// ("level 12", "/levels/3.json").
std::optional<LevelModel> ReadLevelText(std::string_view text, const std::string& name);

/// The text of a level file: one line of JSON, members in file order, each float the shortest text
/// that reads back to it, so that reading it gives the same model again.
std::string WriteLevelText(const LevelModel& model);
