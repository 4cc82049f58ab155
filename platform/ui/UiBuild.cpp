/*
 * Builds common UI objects in one call each. `CreateUi` makes the object and its rectangle; the
 * other helpers build on it, adding a component or changing the anchors, and return a reference to
 * what the caller is likely to adjust next.
 */
#include "platform/ui/UiBuild.h"

#include "platform/core/Engine.h"

namespace platform {

RectTransform& CreateUi(Object& parent, std::string name, Vec2 position, Vec2 size) {
    Object& o = parent.engine().CreateObject(std::move(name), &parent);
    auto& rect = o.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    return rect;
}

RectTransform& CreateStretchedUi(Object& parent, std::string name) {
    RectTransform& rect = CreateUi(parent, std::move(name), {}, {});
    // With anchors spanning the parent and a zero sizeDelta, the size is the parent's own and
    // follows it.
    rect.SetAnchors({0, 0}, {1, 1});
    return rect;
}

Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, Picture picture, Color tint) {
    return CreateUi(parent, std::move(name), position, size).object().AddComponent<Image>(std::move(picture), tint);
}

Label& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize, Label::Align align,
                Color tint) {
    Label& label =
        CreateUi(parent, std::move(name), position, size).object().AddComponent<Label>(std::move(text), fontSize, tint);
    label.alignment = align;
    // Lets a tap on a caption reach the button or image beneath it.
    label.raycastTarget = false;
    label.wrap = false;
    label.shadowColor = textShadow;
    label.shadowOffset = {0, -fontSize * 0.07f};
    return label;
}

Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, Picture face) {
    Button& button = AddImage(parent, std::move(name), position, size, std::move(face)).object().AddComponent<Button>();
    // Enlarges only the area that takes taps; the picture keeps `size`.
    button.touchSize = {fingertip, fingertip};
    return button;
}

RectTransform& Anchored(Object& parent, std::string name, Vec2 min, Vec2 max, Vec2 pivot, Vec2 position, Vec2 size) {
    // `size` becomes the sizeDelta: with anchors {0, 1} to {1, 1} in a parent 400 wide, {-40, 100}
    // gives 360 by 100.
    RectTransform& rect = CreateUi(parent, std::move(name), {}, size);
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace platform
