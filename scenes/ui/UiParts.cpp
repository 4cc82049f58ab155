#include "scenes/ui/UiParts.h"

#include "platform/ui/UiBuild.h"

using namespace platform;

namespace uiparts {

Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, Picture picture, Color tint) {
    return CreateUi(parent, std::move(name), position, size).object().AddComponent<Image>(std::move(picture), tint);
}

Label& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize,
                Label::Align align, Color tint) {
    Label& label = CreateUi(parent, std::move(name), position, size).object().AddComponent<Label>(std::move(text), fontSize, tint);
    label.alignment = align;
    label.raycastTarget = false;
    label.wrap = false;
    label.shadowColor = textShadow;
    label.shadowOffset = {0, -fontSize * 0.07f};
    return label;
}

Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, Picture face) {
    Button& button = AddImage(parent, std::move(name), position, size, std::move(face)).object().AddComponent<Button>();
    button.touchSize = {fingertip, fingertip};
    return button;
}

Button& AddTextButton(Object& parent, std::string name, Vec2 position, Vec2 size, Picture face, std::string text,
                      float fontSize) {
    Button& button = AddButton(parent, std::move(name), position, size, std::move(face));
    AddLabel(button.object(), "caption", {0, 4}, size, std::move(text), fontSize).bold = true;
    return button;
}

RectTransform& Anchored(Object& parent, std::string name, Vec2 min, Vec2 max, Vec2 pivot, Vec2 position, Vec2 size) {
    RectTransform& rect = CreateUi(parent, std::move(name), {}, size);
    rect.SetAnchors(min, max);
    rect.SetPivot(pivot);
    rect.SetAnchoredPosition(position);
    return rect;
}

}  // namespace uiparts
