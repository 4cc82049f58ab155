/*
 * Resolves resource paths to shared clip handles and keeps each found clip for the life of the
 * program. Repeated loads of one path share the same data, which makes them compare equal.
 */
#include "platform/audio/AudioClip.h"

#include <filesystem>
#include <map>

#include "platform/resources/Resources.h"

namespace platform {

AudioClip AudioClip::Load(std::string_view path) {
    static std::map<std::string, AudioClip, std::less<>> cache;
    if (auto it = cache.find(path); it != cache.end()) return it->second;
    std::optional<std::filesystem::path> file = FindResource(path, ResourceKind::Clip);
    // A miss is not cached, so the next Load of that path searches again.
    if (!file) return {};
    AudioClip clip(std::make_shared<const Data>(Data{std::string(path), file->string()}));
    cache.emplace(std::string(path), clip);
    return clip;
}

const std::string& AudioClip::path() const {
    // A static empty string lets an empty clip return a valid reference.
    static const std::string none;
    return data_ ? data_->path : none;
}

const std::string& AudioClip::file() const {
    static const std::string none;
    return data_ ? data_->file : none;
}

}  // namespace platform
