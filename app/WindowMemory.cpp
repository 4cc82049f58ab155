#include "app/WindowMemory.h"

#include <nlohmann/json.hpp>

#include <string>
#include <utility>

#include "platform/Log.h"
#include "platform/storage/Storage.h"

namespace app {

namespace {
// Sizes beyond these are not a window anyone made by hand.
constexpr int smallest = 64, largest = 16384;

std::optional<platform::WindowPlacement> Parse(const std::string& text) {
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return std::nullopt;
    platform::WindowPlacement p;
    const std::pair<const char*, int*> fields[] = {{"x", &p.x}, {"y", &p.y}, {"width", &p.width}, {"height", &p.height}};
    for (auto [name, field] : fields) {
        auto it = j.find(name);
        if (it == j.end() || !it->is_number_integer()) return std::nullopt;
        auto value = it->get<long long>();
        if (value < -largest || value > largest) return std::nullopt;
        *field = int(value);
    }
    if (p.width < smallest || p.height < smallest) return std::nullopt;
    return p;
}
}  // namespace

std::optional<platform::WindowPlacement> LoadWindowPlacement() {
    std::optional<std::string> text = platform::ReadDataFile(windowFile);
    if (!text) return std::nullopt;
    if (auto placement = Parse(*text)) return placement;
    platform::LogWarning(std::string(windowFile) + ": not a window size and place; the window opens centred");
    platform::KeepDataFileAside(windowFile);
    return std::nullopt;
}

bool SaveWindowPlacement(const platform::WindowPlacement& p) {
    nlohmann::json j{{"x", p.x}, {"y", p.y}, {"width", p.width}, {"height", p.height}};
    return platform::WriteDataFile(windowFile, j.dump());
}

}  // namespace app
