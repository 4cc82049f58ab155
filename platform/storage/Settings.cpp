#include "platform/storage/Settings.h"

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/records/RecordRead.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {
struct Cache {
    std::filesystem::path folder;
    bool loaded = false;
    RecordJson values = RecordJson::object();
};

Cache& cache() {
    static Cache c;
    return c;
}

/// The settings of the current data folder, read from its file the first time they are asked for.
RecordJson& Values() {
    Cache& c = cache();
    std::filesystem::path folder = DataFolder();
    if (c.loaded && c.folder == folder) return c.values;
    c = {folder, true, RecordJson::object()};
    DataFileContent content = LoadDataFile(Settings::fileName);
    if (content.status == DataFileStatus::TooLarge) KeepDataFileAside(Settings::fileName);
    if (content.status != DataFileStatus::Read) return c.values;
    // The records' reader, with its depth cap: what is kept here is written back whole at the next
    // change, so nothing deeper than the cap may come in.
    std::string error;
    std::optional<RecordJson> parsed = ParseRecordJson(content.text, error);
    if (parsed && parsed->is_object()) {
        c.values = std::move(*parsed);
    } else {
        LogWarning("settings: " + std::string(Settings::fileName) + " is not a JSON object (" +
                   (parsed ? std::string("it holds ") + parsed->type_name() : error) + "); the defaults apply");
        KeepDataFileAside(Settings::fileName);
    }
    return c.values;
}

template <class T>
bool Store(std::string_view key, T value) {
    RecordJson& values = Values();
    values[std::string(key)] = value;
    return WriteDataFile(Settings::fileName, values.dump());
}
}  // namespace

std::optional<bool> Settings::GetBool(std::string_view key) {
    const RecordJson& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_boolean()) return std::nullopt;
    return it->get<bool>();
}

std::optional<int> Settings::GetInt(std::string_view key) {
    const RecordJson& values = Values();
    auto it = values.find(key);
    if (it == values.end() || !it->is_number_integer()) return std::nullopt;
    auto wide = it->get<long long>();
    if (wide < INT32_MIN || wide > INT32_MAX) return std::nullopt;
    return int(wide);
}

bool Settings::SetBool(std::string_view key, bool value) { return Store(key, value); }

bool Settings::SetInt(std::string_view key, int value) { return Store(key, value); }

}  // namespace platform
