#pragma once
#include <memory>
#include <string>
#include <string_view>

namespace platform {

/// A sound clip by resource path (a WAV file); a shared handle, cheap to copy. The audio
/// device reads the samples, through the checked resource lookup, when the clip is first played.
class AudioClip {
public:
    AudioClip() = default;

    /// The clip at a resource path ("Sounds/wall1"); empty with one log line when missing.
    static AudioClip Load(std::string_view path);

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const AudioClip& o) const { return data_ == o.data_; }
    const std::string& path() const;
    const std::string& file() const;

private:
    struct Data {
        std::string path;
        std::string file;
    };
    explicit AudioClip(std::shared_ptr<const Data> data) : data_(std::move(data)) {}
    std::shared_ptr<const Data> data_;
};

}  // namespace platform
