/*
 * Answers typed lookups from one JSON object kept in memory. The getters go through Find, which
 * loads the text again when the resource root differs from that of the last load, and they check
 * the JSON type before copying the value out. An integer also counts for GetNumber, but a quoted
 * number does not.
 */
#include "platform/resources/PackagedSettings.h"

#include <climits>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace {
struct Cache {
    std::filesystem::path root;
    bool loaded = false;
    nlohmann::json values = nlohmann::json::object();
};

// The pointer aims into the static cache and holds only until a later call reloads it, so callers
// copy the value out at once.
const nlohmann::json* Find(std::string_view key) {
    static Cache cache;
    std::filesystem::path root = ResourceRoot();
    if (!cache.loaded || cache.root != root) {
        // Marked as loaded before the read is tried, so a missing or malformed file leaves an
        // empty object and is not read again at the next lookup.
        cache = {root, true, nlohmann::json::object()};
        if (std::optional<std::string> text = LoadText("settings")) {
            // With exceptions off, malformed text parses to a discarded value, which ends in the
            // same error branch as a JSON array.
            nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
            if (parsed.is_object())
                cache.values = std::move(parsed);
            else
                LogError("resources: settings.json is not a JSON object; built-in values apply");
        }
    }
    auto it = cache.values.find(key);
    return it == cache.values.end() ? nullptr : &*it;
}
}  // namespace

std::optional<std::string> PackagedSettings::GetString(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_string()) return std::nullopt;
    return value->get<std::string>();
}

std::optional<std::string> PackagedSettings::GetString(std::string_view key, std::string_view member) {
    const nlohmann::json* table = Find(key);
    if (!table || !table->is_object()) return std::nullopt;
    auto it = table->find(member);
    if (it == table->end() || !it->is_string()) return std::nullopt;
    return it->get<std::string>();
}

std::optional<double> PackagedSettings::GetNumber(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_number()) return std::nullopt;
    return value->get<double>();
}

std::optional<int> PackagedSettings::GetInt(std::string_view key) {
    const nlohmann::json* value = Find(key);
    // A value written as 5.0 is a float to the parser and gives none here, while 5 passes.
    if (!value || !value->is_number_integer()) return std::nullopt;
    auto wide = value->get<long long>();
    // 3000000000 fits a long long but exceeds INT_MAX, so it gives none instead of being narrowed.
    if (wide < INT_MIN || wide > INT_MAX) return std::nullopt;
    return int(wide);
}

std::optional<bool> PackagedSettings::GetBool(std::string_view key) {
    const nlohmann::json* value = Find(key);
    if (!value || !value->is_boolean()) return std::nullopt;
    return value->get<bool>();
}

}  // namespace platform
