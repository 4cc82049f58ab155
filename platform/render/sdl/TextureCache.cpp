#include "platform/render/sdl/TextureCache.h"

#include "platform/render/sdl/PictureData.h"

namespace platform::detail {

namespace {
constexpr std::uint64_t keepFrames = 600;
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_Surface* pixel = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(pixel, nullptr, SDL_MapRGBA(pixel->format, 255, 255, 255, 255));
    white_ = SDL_CreateTextureFromSurface(renderer_, pixel);
    SDL_FreeSurface(pixel);
}

TextureCache::~TextureCache() {
    for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
    SDL_DestroyTexture(white_);
}

SDL_Texture* TextureCache::Get(const Picture& picture) {
    PictureData* data = picture.data();
    if (!data) return white_;
    auto it = textures_.find(data->id);
    if (it == textures_.end()) {
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, data->surface);
        if (!texture) return white_;
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        it = textures_.emplace(data->id, Entry{texture, frame_}).first;
    }
    it->second.lastUsed = frame_;
    return it->second.texture;
}

void TextureCache::EndFrame() {
    ++frame_;
    if (frame_ % keepFrames != 0) return;
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::detail
