#pragma once
#include "platform/render/Picture.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// A picture stretched over its layout rectangle, or a plain colour without one.
/// A filled image shows only `fillAmount` of it: a horizontal strip from one side, or a
/// radial sector swept from `fillOrigin` around the centre. A sliced image keeps `border`
/// picture pixels on each side at one layout unit per pixel and stretches only the middle,
/// so a rounded panel fills any rectangle without bending its corners.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled, Sliced };
    enum class FillMethod { Horizontal, Radial360 };
    /// Horizontal fills start Left or Right; radial fills start at any of the four sides.
    enum class FillOrigin { Left, Right, Bottom, Top };

    Image() = default;
    explicit Image(Picture picture, Color tint = Color::White()) : sprite(std::move(picture)) { color = tint; }

    Picture sprite;
    /// Unstretched margin of a sliced image, in picture pixels on every side.
    float border = 0;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    /// Radial fills sweep clockwise (else counter-clockwise).
    bool fillClockwise = true;

    float fillAmount() const { return fillAmount_; }
    /// Kept within 0 to 1.
    void SetFillAmount(float amount);
    /// Sizes the layout rectangle to the picture's own size (one pixel per layout unit).
    void SetNativeSize();

private:
    float fillAmount_ = 1;
};

}  // namespace platform
