/*
 * The window's place, size and fullscreen state are kept in the settings between runs. One table
 * ties each setting's key to its field and lower limit, and both loading and saving walk it, so
 * the two cannot disagree on keys.
 */
#include "app/WindowMemory.h"

#include <utility>

#include "platform/storage/Settings.h"

namespace app {

namespace {
// Sizes and places beyond these are not a window anyone made by hand.
constexpr int smallest = 64, largest = 16384;
constexpr const char* fullscreenKey = "windowFullscreen";

// `low` differs by field because a position may be negative while a size may not; `largest` is the
// upper limit for all.
struct Field {
    const char* key;
    int platform::WindowPlacement::*value;
    int low;
};
constexpr Field fields[] = {{"windowX", &platform::WindowPlacement::x, -largest},
                            {"windowY", &platform::WindowPlacement::y, -largest},
                            {"windowWidth", &platform::WindowPlacement::width, smallest},
                            {"windowHeight", &platform::WindowPlacement::height, smallest}};
}  // namespace

std::optional<platform::WindowPlacement> LoadWindowPlacement() {
    platform::WindowPlacement p;
    for (const Field& f : fields) {
        std::optional<int> value = platform::Settings::GetInt(f.key);
        // One missing or out-of-range value discards the whole placement, so a half-remembered
        // window is never returned.
        if (!value || *value < f.low || *value > largest) return std::nullopt;
        p.*f.value = *value;
    }
    return p;
}

bool SaveWindowPlacement(const platform::WindowPlacement& p) {
    bool saved = true;
    // SetInt stands before `&& saved` so that the remaining fields are still written after one
    // fails.
    for (const Field& f : fields) saved = platform::Settings::SetInt(f.key, p.*f.value) && saved;
    return saved;
}

bool LoadWindowFullscreen() { return platform::Settings::GetBool(fullscreenKey).value_or(false); }

bool SaveWindowFullscreen(bool on) { return platform::Settings::SetBool(fullscreenKey, on); }

}  // namespace app
