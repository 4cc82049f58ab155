#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

namespace detail {
struct PictureData;
}

/// A loaded picture: a shared handle, cheap to copy; empty when nothing was loaded.
///
/// World size: a sprite shows `pixelsPerUnit` picture pixels per world unit at scale 1
/// (a 200 × 50 picture is 2 × 0.5 units), unless its renderer asks for another size.
/// UI size: one picture pixel per layout unit when an image keeps the picture's own size.
class Picture {
public:
    static constexpr float pixelsPerUnit = 100;

    Picture() = default;
    explicit Picture(std::shared_ptr<detail::PictureData> data) : data_(std::move(data)) {}

    explicit operator bool() const { return data_ != nullptr; }
    bool operator==(const Picture& o) const { return data_ == o.data_; }
    /// The resource path it was loaded from, or the name it was made under.
    const std::string& path() const;
    int width() const;
    int height() const;
    /// True when no pixel lets anything behind it show through.
    bool opaque() const;
    /// The size in world units at scale 1.
    Vec2 worldSize() const { return {width() / pixelsPerUnit, height() / pixelsPerUnit}; }
    detail::PictureData* data() const { return data_.get(); }

private:
    std::shared_ptr<detail::PictureData> data_;
};

/// Pictures by resource path, loaded once and shared (one texture per picture).
namespace Pictures {
/// The picture at a resource path ("Toplar/main/main"), read through the checked resource lookup;
/// empty with one log line when refused, missing or not a picture.
Picture Load(std::string_view path);
/// Like `Load`, but silent when missing.
Picture TryLoad(std::string_view path);
/// Every picture directly inside a resource folder, in the order ListResources gives (by file name).
std::vector<Picture> LoadAll(std::string_view folder);
/// A picture made at run time from `width` × `height` RGBA bytes, row by row from the top.
Picture Create(std::string name, int width, int height, const std::vector<std::uint8_t>& rgba);
/// A picture of one colour (for solid panels and tests).
Picture Solid(std::string name, int width, int height, Color color);
}  // namespace Pictures

}  // namespace platform
