/*
 * Builds two-colour materials and gives access to their colours by name, with HasProperty as the
 * gate for both reading and writing.
 */
#include "platform/render/Material.h"

#include <string>

#include "platform/Log.h"

namespace platform {

Material Material::TwoColor(Color background, Color light) {
    Material m;
    m.shader_ = Shader::TwoColor;
    m.background_ = background;
    m.light_ = light;
    return m;
}

// A Sprite material has no properties at all, so SetColor on a default-made one changes nothing.
bool Material::HasProperty(std::string_view name) const {
    return shader_ == Shader::TwoColor && (name == backgroundColor || name == lightColor);
}

void Material::SetColor(std::string_view name, Color color) {
    if (!HasProperty(name)) {
        LogWarning("material: no colour property \"" + std::string(name) + "\"");
        return;
    }
    (name == backgroundColor ? background_ : light_) = color;
}

Color Material::GetColor(std::string_view name) const {
    if (!HasProperty(name)) return Color::White();
    // Past the gate only two names remain, so anything but the background is the light.
    return name == backgroundColor ? background_ : light_;
}

}  // namespace platform
