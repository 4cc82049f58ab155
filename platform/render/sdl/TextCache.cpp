/*
 * Turns label text into textures and shares them between labels with equal keys. Get looks a key
 * up and renders it on a miss, opening the font if needed, then stamps the entry with the current
 * frame. EndFrame advances that frame count and frees entries whose stamp has grown too old, so it
 * must run once per frame.
 */
#include "platform/render/sdl/TextCache.h"

#include "platform/Log.h"
#include "platform/render/sdl/TextureCache.h"

namespace platform::detail {

namespace {
/// Frames a text no frame asked for is kept: one that blinks or comes back soon is not made again.
constexpr std::uint64_t keepFrames = 60;
/// Text ids lie apart from picture ids.
constexpr std::uint64_t textIds = std::uint64_t(1) << 62;
}  // namespace

TextCache::TextCache(SDL_Renderer* renderer, SDL_ScaleMode scaleMode, bool software)
    : renderer_(renderer), scaleMode_(scaleMode), software_(software) {
    if (!TTF_WasInit() && TTF_Init() != 0) LogError(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

// The renderer must outlive the cache, since SDL frees a renderer's textures along with it.
TextCache::~TextCache() {
    for (auto& [key, entry] : entries_) SDL_DestroyTexture(entry.text.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string file = std::string(BRICKLIGHT_RESOURCES) + (bold ? "/Fonts/DejaVuSans-Bold.ttf" : "/Fonts/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) LogError("text: cannot open font " + file + ": " + TTF_GetError());
    // A failed open is stored as null too, so it is logged once per size and weight and not tried
    // again.
    fonts_[key] = font;
    return font;
}

RenderedText TextCache::Render(const TextKey& key) {
    TTF_Font* font = Font(key.pixelSize, key.bold);
    if (!font || key.text.empty()) return {};
    ++renders_;
    // Alignment is state of the font, which keys with different alignments share, so it is set
    // before each rendering.
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(key.wrapWidth));
    if (!surface) return {};
    // Static, so ids stay distinct across several caches.
    static std::uint64_t lastId = textIds;
    RenderedText text{TextureOf(renderer_, surface, software_), surface->w, surface->h, ++lastId};
    if (text.texture) SDL_SetTextureScaleMode(text.texture, scaleMode_);
    SDL_FreeSurface(surface);
    return text;
}

// Empty or failed results are cached as well. The reference holds until EndFrame erases the entry;
// adding others does not move it.
const RenderedText& TextCache::Get(const TextKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(key, Entry{Render(key)}).first;
    it->second.lastUsed = frame_;
    return it->second.text;
}

void TextCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A text last asked for in frame 0 survives at count 60 and goes at 61.
        if (frame_ - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.text.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform::detail
