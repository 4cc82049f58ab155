#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "platform/render/Picture.h"

namespace platform::detail {

/// One texture per picture for one renderer. Textures unused for a while are freed.
class TextureCache {
public:
    explicit TextureCache(SDL_Renderer* renderer);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    /// The picture's texture (made on first use), or the white texture for an empty picture.
    SDL_Texture* Get(const Picture& picture);
    /// A 1 × 1 white texture for plain colour rectangles.
    SDL_Texture* white() const { return white_; }
    /// Ends a frame: frees textures that no frame used for a while.
    void EndFrame();

private:
    struct Entry {
        SDL_Texture* texture;
        std::uint64_t lastUsed;
    };
    SDL_Renderer* renderer_;
    SDL_Texture* white_ = nullptr;
    std::unordered_map<std::uint64_t, Entry> textures_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::detail
