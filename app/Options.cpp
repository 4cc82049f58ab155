/*
 * The command line is turned into an `Options` value by two lookup tables, one of plain switches
 * and one of options that take a value. Each value goes through a setter that stores it and
 * returns an empty string, or returns the refusal to show. Reading stops at the first refusal, and
 * checks that involve several options wait until all arguments are read. Whether a requested level
 * exists is a separate question, because it needs the level files.
 */
#include "app/Options.h"

#include <charconv>
#include <functional>
#include <map>

#include "level/LevelModel.h"

namespace app {

namespace {
// The whole text must be the number: "12px" stops at "p" and is refused, as are an empty text, a
// leading space or plus sign, and a value too large for T. An unsigned T refuses a minus sign too.
template <class T>
bool Number(const std::string& text, T& out) {
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size();
}

/// "A<sep>B<sep>..." as positive-or-zero integers.
bool Integers(const std::string& text, char separator, std::vector<int>& out) {
    // For "1080x1920" the first round finds the separator at 4 and stores 1080; the second starts
    // at 5, finds none, stores 1920 and ends. An empty piece, as in "1080x", is refused. Callers
    // check how many values came out, and must ignore `out` after a refusal since earlier pieces
    // may already be in it.
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(separator, start);
        int value = 0;
        // When no separator is left, `end - start` is still a huge count, which substr cuts down
        // to the rest of the text.
        if (!Number(text.substr(start, end - start), value) || value < 0) return false;
        out.push_back(value);
        if (end == std::string::npos) return true;
        start = end + 1;
    }
}

std::string ParseSize(const std::string& v, Options& o) {
    // Past this a screen's pixels no longer fit a texture, nor memory.
    constexpr int largest = 16384;
    std::vector<int> wh;
    // Integers lets zero through, so empty sides are refused here.
    if (!Integers(v, 'x', wh) || wh.size() != 2 || wh[0] == 0 || wh[1] == 0) return "--size wants WxH, e.g. 1080x1920";
    if (wh[0] > largest || wh[1] > largest) return "--size takes at most 16384 pixels a side";
    o.width = wh[0];
    o.height = wh[1];
    o.sizeGiven = true;
    return {};
}

/// "2026-12-23" or "2026-12-23T10:15[:30][Z]", read as UTC.
std::string ParseNow(const std::string& v, Options& o) {
    const char* wants = "--now wants a UTC date and time, e.g. 2026-12-23T10:15:00Z";
    std::string text = v.ends_with('Z') ? v.substr(0, v.size() - 1) : v;
    std::size_t t = text.find('T');
    std::vector<int> date, time;
    if (!Integers(text.substr(0, t), '-', date) || date.size() != 3) return wants;
    // Without a "T" the time stays empty, which is allowed; with one, hours and minutes are
    // required and seconds may be left out.
    if (t != std::string::npos && (!Integers(text.substr(t + 1), ':', time) || time.size() < 2 || time.size() > 3)) return wants;
    // Fills in the missing parts with zeros: a date alone means midnight, and 10:15 becomes
    // 10:15:00.
    time.resize(3, 0);
    using namespace std::chrono;
    year_month_day day{year(date[0]), month(unsigned(date[1])), std::chrono::day(unsigned(date[2]))};
    // `ok` knows the length of each month, so 2026-02-30 is refused rather than carried over into
    // March.
    if (!day.ok() || time[0] > 23 || time[1] > 59 || time[2] > 59) return wants;
    o.now = sys_days(day) + hours(time[0]) + minutes(time[1]) + seconds(time[2]);
    return {};
}

// Only the form is checked here. Whether the area fits depends on `--size`, which may come later
// on the command line.
std::string ParseSafeArea(const std::string& v, Options& o) {
    std::vector<int> r;
    if (!Integers(v, ',', r) || r.size() != 4) return "--safe-area wants X,Y,W,H in pixels";
    // Given from the top-left; kept from the bottom-left (finished once the size is known).
    o.safeArea = platform::Rect{float(r[0]), float(r[1]), float(r[2]), float(r[3])};
    return {};
}
}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    Options& o = result.options;
    using Setter = std::function<std::string(const std::string&)>;
    // An option whose value is kept as it is; `ifEmpty` refuses an empty one.
    auto Text = [](auto& field, const char* ifEmpty = "") -> Setter {
        // The setter keeps a reference to the field, so it may be used only while the `Options` it
        // was made for is alive. For an optional field even an empty value counts as given, which
        // keeps `--import-level ""` distinct from no `--import-level` at all.
        return [&field, ifEmpty](const std::string& v) {
            field = v;
            return std::string(v.empty() ? ifEmpty : "");
        };
    };
    // An option whose value is a whole number above 0.
    auto Positive = [](std::optional<int>& field, const char* refusal) -> Setter {
        return [&field, refusal](const std::string& v) {
            int n;
            // The comma expression stores the number and then yields the empty string that means
            // success; a refused number leaves the field unset.
            return Number(v, n) && n > 0 ? (field = n, std::string()) : std::string(refusal);
        };
    };
    // Built anew on each call, because the setters write straight into this call's `o`.
    const std::map<std::string, Setter> withValue{
        {"--size", [&](auto& v) { return ParseSize(v, o); }},
        {"--safe-area", [&](auto& v) { return ParseSafeArea(v, o); }},
        {"--scene", Text(o.scene)},
        {"--screenshot", Text(o.screenshot)},
        {"--frames", [&](auto& v) { return Number(v, o.frames) && o.frames > 0 ? "" : "--frames wants a positive number"; }},
        {"--data-dir", Text(o.dataDir, "--data-dir wants a folder")},
        {"--cloud-dir", Text(o.cloudDir, "--cloud-dir wants a folder")},
        {"--seed",
         [&](auto& v) {
             unsigned long long s;
             return Number(v, s) ? (o.seed = s, "") : "--seed wants a number";
         }},
        {"--level", Positive(o.level, "--level wants a positive number")},
        {"--levels", Positive(o.levels, "--levels wants a positive number")},
        {"--skill",
         [&](auto& v) {
             int k;
             return Number(v, k) && k >= 1 && k <= 7 ? (o.skill = k, "") : "--skill wants 1 to 7";
         }},
        {"--now", [&](auto& v) { return ParseNow(v, o); }},
        {"--export-level", Text(o.exportLevel, "--export-level wants a level file")},
        {"--import-level", Text(o.importLevel)},
        {"--level-code", Text(o.levelCode)},
        {"--renderer",
         [&](auto& v) {
             // Leaving the option out keeps the automatic choice; there is no word for asking for
             // it.
             if (v != "software" && v != "gpu") return std::string("--renderer wants software or gpu");
             o.renderer = v == "software" ? platform::RendererChoice::Software : platform::RendererChoice::Gpu;
             return std::string();
         }},
        {"--max-steps",
         [&](auto& v) {
             long long n;
             return Number(v, n) && n > 0 ? (o.maxSteps = n, "") : "--max-steps wants a positive number";
         }},
    };
    const std::map<std::string, bool*> flags{{"--headless", &o.headless},
                                             {"--mute", &o.mute},
                                             {"--autoplay", &o.autoplay},
                                             {"--ads-fail", &o.adsFail},
                                             {"--ads-reward-after-close", &o.adsRewardAfterClose},
                                             {"--sign-in-fail", &o.signInFail},
                                             {"--help", &o.help},
                                             {"--debug-keys", &o.debugKeys}};

    // When an option is repeated, the later value replaces the earlier one.
    for (std::size_t i = 0; i < args.size() && result.error.empty(); ++i) {
        const std::string& arg = args[i];
        if (auto f = flags.find(arg); f != flags.end()) {
            *f->second = true;
        } else if (auto s = withValue.find(arg); s != withValue.end()) {
            // The argument after a value option is taken as its value whatever it looks like, so
            // in `--level -3` the "-3" reaches the setter and is refused there as not positive.
            if (i + 1 >= args.size())
                result.error = arg + " wants a value";
            else
                result.error = s->second(args[++i]);
        } else {
            result.error = "unknown option " + arg;
        }
    }
    if (!result.error.empty()) return result;
    // Done after the loop so that `--size` and `--safe-area` may come in either order; without
    // `--size` the default 540x960 is the measure.
    if (o.safeArea) {
        platform::Rect& r = *o.safeArea;
        // The numbers cannot be negative after ParseSafeArea, so checking the right and bottom
        // edges is enough. An area that just touches an edge is accepted.
        if (r.x + r.width > o.width || r.y + r.height > o.height) {
            result.error = "--safe-area must lie inside the screen";
            return result;
        }
        // Turns the distance from the top into one from the bottom: on a screen 1920 high, y 100
        // with height 1700 becomes 1920 - 100 - 1700 = 120. The check above must come first, as it
        // reads y from the top.
        r.y = o.height - r.y - r.height;
    }
    // The picture is saved on the last frame, and a count of 0 has no last frame, so a screenshot
    // alone means one frame. The nonzero count also keeps a headless menu run from playing by
    // itself, unless `--levels` is given.
    if (!o.screenshot.empty() && o.frames == 0) o.frames = 1;
    return result;
}

// The level's own file decides; the count only serves the message, which names the range or says
// that no level file was found.
std::string CheckLevel(const Options& options) {
    if (!options.level || LevelFileExists(*options.level)) return {};
    int count = LevelCount();
    return "--level " + std::to_string(*options.level) + ": there is no such level (" +
           (count > 0 ? "the levels are 1 to " + std::to_string(count) : std::string("no level file was found")) + ")";
}

// Written by hand and not derived from the tables in ParseOptions, so a new option needs its line
// here as well.
const char* Usage() {
    return "usage: bricklight [options]\n"
           "  --size WxH            window (or headless screen) size in pixels (540x960, else the last run's)\n"
           "  --safe-area X,Y,W,H   safe area in pixels from the top-left (whole screen)\n"
           "  --headless            no window and no sound device\n"
           "  --renderer software|gpu  what draws the window (default: the graphics card, but the\n"
           "                        software renderer when its GL runs on the processor, e.g. llvmpipe)\n"
           "  --scene NAME          open a registered scene (gallery, Menu, Level, ...)\n"
           "  --screenshot FILE     write the last drawn frame as PNG\n"
           "  --frames N            draw N frames, then stop\n"
           "  --data-dir DIR        where the profile is kept\n"
           "  --seed N              seed of the random numbers\n"
           "  --mute                no sound\n"
           "  --level N             start on level N\n"
           "  --autoplay            play the level by itself (auto-play time is not spent)\n"
           "  --max-steps N         step budget of an autoplayed level\n"
           "  --levels N            play N levels in a row (from the menu's last stand, or from --level)\n"
           "  --skill N             start skill N (1-7) in the level at once and every 5 s\n"
           "  --now DATE[THH:MM]    start the game's UTC clock there (the daily bonus reads it)\n"
           "  --ads-fail            every load of the local ads fails (to watch the retries)\n"
           "  --ads-reward-after-close  the local rewarded ads report the reward after the close\n"
           "  --sign-in-fail        every sign-in to the local game services fails\n"
           "  --cloud-dir DIR       the local game-services account's folder (DATA-DIR/cloud)\n"
           "  --debug-keys          developer keys: F finishes the level\n"
           "  --export-level FILE   print the level code of a level file, on one line\n"
           "  --import-level CODE   save the level of a code among the data folder's levels; print its path\n"
           "  --level-code CODE     open the level of a code in the editor, ready to play or to edit\n"
           "  --help                this list\n";
}

}  // namespace app
