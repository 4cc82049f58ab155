/*
 * Turns encoded picture files or raw RGBA bytes into shared RGBA32 surfaces, handed out as Picture
 * handles. Loading by path goes through a cache, then the resource read, decoding and conversion;
 * Create and Solid build from bytes and leave the cache alone. Failure gives an empty handle,
 * whose path reads as empty and whose sizes read as zero. The caches and the id counter are
 * statics without a lock, so calls must not overlap between threads.
 */
#include "platform/render/Picture.h"

#include <SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

#include "platform/Log.h"
#include "platform/render/sdl/PictureData.h"
#include "platform/resources/Resources.h"

namespace platform {

namespace detail {
// Takes ownership of the surface, which the destructor frees. Ids count up from 1 and are not
// handed out again, unlike an address, which a later object may reuse.
PictureData::PictureData(std::string p, SDL_Surface* s) : path(std::move(p)), surface(s) {
    static std::uint64_t lastId = 0;
    id = ++lastId;
}
PictureData::~PictureData() { SDL_FreeSurface(surface); }

// A negative opaque_ means the pixels are not scanned yet. The first call stores the answer, so a
// later change to the pixels would go unnoticed.
bool PictureData::Opaque() {
    if (opaque_ < 0) {
        // The pixels are RGBA32: alpha is every fourth byte.
        bool all = surface->format->format == SDL_PIXELFORMAT_RGBA32;
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        // Rows are reached through the pitch, since a surface may pad them, and the scan ends at
        // the first alpha below 255.
        for (int y = 0; all && y < surface->h; ++y)
            for (int x = 0; all && x < surface->w; ++x)
                all = pixels[std::size_t(y) * surface->pitch + std::size_t(x) * 4 + 3] == 255;
        opaque_ = all;
    }
    return opaque_ != 0;
}

std::optional<SDL_Color> PictureData::Uniform() {
    if (uniform_ < 0) {
        // The size check comes first because the comparison reads the pixel at the top-left.
        bool same = surface->format->format == SDL_PIXELFORMAT_RGBA32 && surface->w > 0 && surface->h > 0;
        const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
        const std::uint8_t* first = pixels;
        for (int y = 0; same && y < surface->h; ++y)
            for (int x = 0; same && x < surface->w; ++x)
                same = std::equal(first, first + 4, pixels + std::size_t(y) * surface->pitch + std::size_t(x) * 4);
        uniform_ = same;
        // RGBA32 names the byte order in memory, so the four bytes go into SDL_Color as they
        // stand.
        if (same) colour_ = {first[0], first[1], first[2], first[3]};
    }
    if (!uniform_) return std::nullopt;
    return colour_;
}
}  // namespace detail

const std::string& Picture::path() const {
    static const std::string none;
    // The static string keeps the returned reference valid for an empty handle.
    return data_ ? data_->path : none;
}
int Picture::width() const { return data_ ? data_->surface->w : 0; }
int Picture::height() const { return data_ ? data_->surface->h : 0; }
bool Picture::opaque() const { return data_ && data_->Opaque(); }

namespace Pictures {

namespace {
// The transparent comparison lets a string_view be looked up without building a string.
std::map<std::string, Picture, std::less<>>& Cache() {
    static std::map<std::string, Picture, std::less<>> cache;
    return cache;
}

// Consumes the surface whether or not the conversion succeeds, so callers must not free it.
Picture Wrap(std::string path, SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    if (!rgba) return {};
    return Picture(std::make_shared<detail::PictureData>(std::move(path), rgba));
}

Picture LoadFile(std::string_view path, IfMissing ifMissing) {
    // Missing and undecodable files are not remembered, so asking again repeats the read.
    if (auto it = Cache().find(path); it != Cache().end()) return it->second;
    std::optional<std::string> bytes = ReadResource(path, ResourceKind::Picture, ifMissing);
    if (!bytes) return {};
    // The stream reads straight from bytes, which must outlive the decoding; the final 1 has the
    // stream closed even on failure.
    SDL_Surface* surface = IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), int(bytes->size())), 1);
    if (!surface) {
        LogWarning("picture \"" + std::string(path) + "\" is not a readable picture: " + IMG_GetError());
        return {};
    }
    Picture picture = Wrap(std::string(path), surface);
    Cache().emplace(std::string(path), picture);
    return picture;
}
}  // namespace

Picture Load(std::string_view path) { return LoadFile(path, IfMissing::Log); }

Picture TryLoad(std::string_view path) { return LoadFile(path, IfMissing::Quiet); }

// A folder is listed once, like a picture is read once: effects ask for theirs every time
// they play (every broken block), so the lookup builds no path. Another resource root lists
// its folders anew.
std::vector<Picture> LoadAll(std::string_view folder) {
    static std::map<std::string, std::vector<Picture>, std::less<>> listed;
    static std::string listedRoot;
    if (const std::string& root = ResourceRoot().native(); root != listedRoot) {
        listed.clear();
        listedRoot = root;
    }
    if (auto it = listed.find(folder); it != listed.end()) return it->second;
    // For folder "a/b" holding "ball.png", the prefix becomes "a/b/" and the path loaded is
    // "a/b/ball".
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<Picture> pictures;
    for (const std::filesystem::path& file : ListResources(folder, ResourceKind::Picture))
        if (Picture p = Load(prefix + file.stem().string())) pictures.push_back(p);
    // An empty result is kept too, so files added later stay unseen until the root changes.
    listed.emplace(std::string(folder), pictures);
    return pictures;
}

Picture Create(std::string name, int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Widening before multiplying keeps the byte count from overflowing int.
    if (width <= 0 || height <= 0 || rgba.size() != std::size_t(width) * height * 4) {
        LogError("picture \"" + name + "\": pixel data does not match its size");
        return {};
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return {};
    // Source rows are tightly packed while the surface's may be padded, so each is copied on its
    // own.
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba.data() + std::size_t(y) * width * 4, width * 4,
                    static_cast<std::uint8_t*>(surface->pixels) + std::size_t(y) * surface->pitch);
    return Picture(std::make_shared<detail::PictureData>(std::move(name), surface));
}

Picture Solid(std::string name, int width, int height, Color color) {
    // Adding 0.5 before truncating rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1
    // still gives 255.
    auto byte = [](float c) { return std::uint8_t(std::clamp(c, 0.f, 1.f) * 255 + 0.5f); };
    std::vector<std::uint8_t> rgba;
    rgba.reserve(std::size_t(width) * height * 4);
    for (int i = 0; i < width * height; ++i)
        for (float c : {color.r, color.g, color.b, color.a}) rgba.push_back(byte(c));
    return Create(std::move(name), width, height, rgba);
}

}  // namespace Pictures
}  // namespace platform
