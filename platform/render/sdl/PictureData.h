#pragma once
#include <SDL.h>

#include <cstdint>
#include <string>

namespace platform::detail {

/// What a picture handle shares: the pixels in RGBA, and an id that names its texture.
struct PictureData {
    std::string path;
    SDL_Surface* surface = nullptr;
    std::uint64_t id = 0;

    PictureData(std::string p, SDL_Surface* s);
    ~PictureData();
    PictureData(const PictureData&) = delete;
    PictureData& operator=(const PictureData&) = delete;

    /// True when every pixel is fully opaque (found out on first asking).
    bool Opaque();

private:
    signed char opaque_ = -1;
};

}  // namespace platform::detail
