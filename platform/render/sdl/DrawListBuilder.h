#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/Picture.h"
#include "platform/render/sdl/DrawList.h"
#include "platform/render/sdl/Quads.h"
#include "platform/ui/UiTree.h"

namespace platform {
class Camera;
class Canvas;
class Engine;
class Image;
class Label;
class RectTransform;
class SpriteRenderer;
}  // namespace platform

namespace platform::detail {

class TextCache;
class TextureCache;

/// Turns what an engine shows into the frame's draw list: the clear, the sprites through the
/// main camera (by sorting order, then tree order), then every canvas over them. Textures and
/// rendered texts are made as they are first listed. Where the sprites and canvases are, and what
/// each object of a canvas draws, is looked for again only after the engine's layout change count
/// moved: a frame then walks lists, not the tree.
class DrawListBuilder {
public:
    DrawListBuilder(TextureCache& textures, TextCache& texts) : textures_(textures), texts_(texts) {}

    /// Lists the engine's frame into `list`, counting into `stats`.
    void Build(const Engine& engine, DrawList& list, Painter::Stats& stats);

private:
    struct Look {
        SDL_Color colour;
        SDL_BlendMode blend;
    };
    /// Where things are drawn from, as of a layout change count.
    struct Shape {
        const Engine* engine = nullptr;
        std::uint64_t changes = ~std::uint64_t(0);
        const Camera* camera = nullptr;
        std::vector<SpriteRenderer*> sprites;  ///< in tree order
        /// Canvases in drawing order, each with its outline and the sorting order it had.
        struct Layer {
            platform::Canvas* canvas;
            UiOutline outline;
            int order;
            /// Per object of the outline: found wholly outside its clip, at this transform and clip.
            struct Outside {
                bool outside = false;
                std::uint32_t transform = 0;
                Rect clip;
            };
            std::vector<Outside> outside;
        };
        std::vector<Layer> canvases;
    };
    void Refresh(const Engine& engine);
    void Sprite(const SpriteRenderer& s, const Camera& camera);
    void Canvas(Shape::Layer& canvas);
    void Image(const platform::Image& image, const UiNode& node, const ToScreen& toScreen);
    void Sliced(const platform::Image& image, Rect local, Look look, const ToScreen& toScreen);
    void Label(const platform::Label& label, const UiNode& node, float scale, const ToScreen& toScreen);
    void Radial(const platform::Image& image, Rect local, SDL_Color colour, const ToScreen& toScreen);
    /// A quad of `picture` (the white pixel when empty), or of one colour where the picture is.
    void PictureQuad(const void* owner, int part, const Picture& picture, QuadSource source, Look look, Rect local,
                     const ToScreen& toScreen);
    void Quad(const void* owner, int part, const QuadTexture& texture, QuadSource source, Look look, Rect local,
              const ToScreen& toScreen);
    const Picture& LightPicture(const SpriteRenderer& s);

    TextureCache& textures_;
    TextCache& texts_;
    DrawList* list_ = nullptr;
    Painter::Stats* stats_ = nullptr;
    SDL_Rect clip_{};
    int screenHeight_ = 0;
    std::map<std::string, Picture, std::less<>> lightPictures_;
    Shape shape_;
};

}  // namespace platform::detail
