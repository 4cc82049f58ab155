#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <unordered_map>

namespace platform::detail {

/// A label's rendered text: white pixels to be tinted at drawing time.
struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

/// What a label's text looks like in pixels; a change means rendering it again.
struct TextKey {
    std::string text;
    int pixelSize = 0;
    bool bold = false;
    int wrapWidth = 0;  ///< 0: only at line breaks
    int align = 0;      ///< TTF_WRAPPED_ALIGN_*
    bool operator==(const TextKey&) const = default;
};

/// Fonts by size and rendered text by label, for one renderer.
class TextCache {
public:
    explicit TextCache(SDL_Renderer* renderer);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The label's text for this key, rendered again only when the key changed.
    RenderedText Get(const void* label, const TextKey& key);
    int renders() const { return renders_; }
    /// Ends a frame: frees the text of labels that were not drawn in it.
    void EndFrame();

private:
    struct Entry {
        TextKey key;
        RenderedText text;
        bool used = false;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    RenderedText Render(const TextKey& key);

    SDL_Renderer* renderer_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<const void*, Entry> entries_;
    int renders_ = 0;
};

}  // namespace platform::detail
