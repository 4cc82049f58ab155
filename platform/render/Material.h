#pragma once
#include <string_view>

#include "platform/core/Vec2.h"
#include "platform/render/Picture.h"

namespace platform {

/// How a sprite is drawn. `Sprite`: the picture tinted by the renderer's colour.
/// `TwoColor`: a base layer, the picture tinted by "_BackgroundColor", and over it an
/// additive light layer tinted by "_LightColor" (both also by the renderer's colour).
enum class Shader { Sprite, TwoColor };

/// A sprite's material: a shader and its named colour properties. A value: take it from
/// the renderer, change it, and give it back.
class Material {
public:
    static constexpr std::string_view backgroundColor = "_BackgroundColor";
    static constexpr std::string_view lightColor = "_LightColor";

    Material() = default;
    /// The two-colour material with both colours set.
    static Material TwoColor(Color background = Color::White(), Color light = Color::White());

    Shader shader() const { return shader_; }
    /// True for the colour properties the shader has.
    bool HasProperty(std::string_view name) const;
    /// Sets a colour property; a name the shader lacks is logged and ignored.
    void SetColor(std::string_view name, Color color);
    /// A colour property, or white when the shader lacks it.
    Color GetColor(std::string_view name) const;

    /// The light layer's picture. Empty: the picture at the sprite's path + "_light" when
    /// one is packaged, otherwise the sprite's own picture.
    Picture lightPicture;

private:
    Shader shader_ = Shader::Sprite;
    Color background_ = Color::White();
    Color light_ = Color::White();
};

}  // namespace platform
