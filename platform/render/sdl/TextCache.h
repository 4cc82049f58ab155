#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

namespace platform::detail {

/// A rendered text: white pixels to be tinted at drawing time.
struct RenderedText {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    std::uint64_t id = 0;  ///< names these pixels: never given to another text or picture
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

struct TextKeyHash {
    std::size_t operator()(const TextKey& k) const {
        std::size_t h = std::hash<std::string>()(k.text);
        for (int v : {k.pixelSize, int(k.bold), k.wrapWidth, k.align}) h = h * 1000003u ^ std::size_t(v);
        return h;
    }
};

/// Fonts by size and rendered texts by what they look like, for one renderer: labels showing the
/// same text at the same size share one rendering.
class TextCache {
public:
    /// `software`: the renderer is the software one (texts are then streaming textures).
    TextCache(SDL_Renderer* renderer, SDL_ScaleMode scaleMode, bool software);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    /// The text for this key, rendered on first asking.
    const RenderedText& Get(const TextKey& key);
    int renders() const { return renders_; }
    /// Ends a frame: frees the texts that no frame asked for in a while.
    void EndFrame();

private:
    struct Entry {
        RenderedText text;
        std::uint64_t lastUsed = 0;
    };
    TTF_Font* Font(int pixelSize, bool bold);
    RenderedText Render(const TextKey& key);

    SDL_Renderer* renderer_;
    SDL_ScaleMode scaleMode_;
    bool software_;
    std::map<std::pair<int, bool>, TTF_Font*> fonts_;
    std::unordered_map<TextKey, Entry, TextKeyHash> entries_;
    int renders_ = 0;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::detail
