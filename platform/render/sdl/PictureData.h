#pragma once
#include <SDL.h>

#include <cstdint>
#include <optional>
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
    /// The colour of every pixel when all are the same (found out on first asking).
    std::optional<SDL_Color> Uniform();

private:
    signed char opaque_ = -1;
    signed char uniform_ = -1;
    SDL_Color colour_{};
};

}  // namespace platform::detail
