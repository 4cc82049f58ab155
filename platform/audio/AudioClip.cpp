#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>

#include "platform/Log.h"

namespace platform {

std::string AudioClip::FilePath(std::string_view path) {
    return std::string(BRICKLIGHT_RESOURCES) + "/" + std::string(path) + ".wav";
}

AudioClip AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClip, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::string file = FilePath(path);
    if (!std::filesystem::is_regular_file(file)) {
        LogWarning("sound not found: \"" + std::string(path) + "\" (" + file + ")");
        return {};
    }
    AudioClip clip(std::make_shared<const Data>(Data{std::string(path), file}));
    cache.emplace(std::string(path), clip);
    return clip;
}

const std::string& AudioClip::path() const {
    static const std::string none;
    return data_ ? data_->path : none;
}

const std::string& AudioClip::file() const {
    static const std::string none;
    return data_ ? data_->file : none;
}

}  // namespace platform
