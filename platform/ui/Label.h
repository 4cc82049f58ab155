#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace platform {

/// Text drawn with DejaVu Sans inside its layout rectangle. Lines wrap at the
/// rectangle's width and may overflow it vertically. The rendered text is cached and
/// rendered again only when the text, size, weight or width changes.
class Label : public Graphic {
public:
    enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    Label() = default;
    explicit Label(std::string t, float size = 40, Color tint = Color::White()) : text(std::move(t)), fontSize(size) {
        color = tint;
    }

    std::string text;
    /// Letter size in layout units.
    float fontSize = 40;
    Align alignment = Align::Center;
    bool bold = false;
    /// Wrap long lines at the rectangle's width (else only at line breaks).
    bool wrap = true;
    /// A copy of the text drawn first in this colour, `shadowOffset` layout units away; none
    /// while its alpha is 0. It keeps light text readable over busy pictures.
    Color shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset{0, -4};
};

}  // namespace platform
