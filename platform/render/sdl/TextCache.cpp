/*
 * Keeps one rendered texture per label and one open font per size and weight. Get compares the
 * label's key with the last one and renders only on a change, then marks the entry as used.
 * EndFrame frees unmarked entries and clears the marks for the next frame. The cache owns the
 * textures it hands out.
 */
#include "platform/render/sdl/TextCache.h"

#include "platform/Log.h"

namespace platform::detail {

TextCache::TextCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (!TTF_WasInit() && TTF_Init() != 0) LogError(std::string("text: TTF_Init failed: ") + TTF_GetError());
}

TextCache::~TextCache() {
    for (auto& [label, entry] : entries_) SDL_DestroyTexture(entry.text.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

TTF_Font* TextCache::Font(int pixelSize, bool bold) {
    auto key = std::make_pair(pixelSize, bold);
    // A font that failed to open is stored as null too, so its error is logged once per size and
    // weight.
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    std::string file = std::string(BRICKLIGHT_RESOURCES) + (bold ? "/Fonts/DejaVuSans-Bold.ttf" : "/Fonts/DejaVuSans.ttf");
    TTF_Font* font = TTF_OpenFont(file.c_str(), pixelSize);
    if (!font) LogError("text: cannot open font " + file + ": " + TTF_GetError());
    fonts_[key] = font;
    return font;
}

RenderedText TextCache::Render(const TextKey& key) {
    TTF_Font* font = Font(key.pixelSize, key.bold);
    if (!font || key.text.empty()) return {};
    ++renders_;
    // Alignment is a setting of the font, which labels share, so it is set before each rendering.
    TTF_SetFontWrappedAlign(font, key.align);
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{255, 255, 255, 255}, Uint32(key.wrapWidth));
    if (!surface) return {};
    RenderedText text{SDL_CreateTextureFromSurface(renderer_, surface), surface->w, surface->h};
    if (text.texture) SDL_SetTextureScaleMode(text.texture, SDL_ScaleModeLinear);
    SDL_FreeSurface(surface);
    return text;
}

RenderedText TextCache::Get(const void* label, const TextKey& key) {
    Entry& entry = entries_[label];
    entry.used = true;
    // A null texture counts as stale, so a failed rendering is tried again at the next call even
    // with the same key.
    if (!entry.text.texture || !(entry.key == key)) {
        SDL_DestroyTexture(entry.text.texture);
        entry.key = key;
        entry.text = Render(key);
    }
    return entry.text;
}

void TextCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (!it->second.used) {
            SDL_DestroyTexture(it->second.text.texture);
            // Erasing returns the next entry, so the loop must not advance again here.
            it = entries_.erase(it);
        } else {
            it->second.used = false;
            ++it;
        }
    }
}

}  // namespace platform::detail
