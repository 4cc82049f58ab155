#include "platform/sdk/OverlayParts.h"

#include "platform/core/Engine.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"

namespace platform::overlay {

Object& CoverGame(Engine& engine, std::string name) {
    Canvas& canvas = Canvas::Create(engine, std::move(name));
    canvas.sortingOrder = 1000;
    Object& root = canvas.object();
    // Not the game's "canvas": the game finds its own interface root by that tag.
    root.SetTag("overlay");
    root.KeepAcrossScenes();
    engine.Cover(root);
    return root;
}

Image& AddImage(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture, Color tint) {
    Picture face = picture.empty() ? Picture{} : Pictures::Load(picture);
    return CreateUi(parent, std::move(name), position, size).object().AddComponent<Image>(std::move(face), tint);
}

Label& AddLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize, Color tint) {
    Label& label = CreateUi(parent, std::move(name), position, size).object().AddComponent<Label>(std::move(text), fontSize, tint);
    label.raycastTarget = false;
    label.bold = true;
    label.shadowColor = {0, 0, 0.08f, 0.55f};
    label.shadowOffset = {0, -fontSize * 0.07f};
    return label;
}

Button& AddButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture,
                  std::string caption, float fontSize) {
    Image& face = AddImage(parent, std::move(name), position, size, picture);
    if (!caption.empty()) AddLabel(face.object(), "caption", {0, 4}, size, std::move(caption), fontSize);
    Button& button = face.object().AddComponent<Button>();
    button.touchSize = {126, 126};  // 44 CSS pixels on a phone 390 CSS pixels wide
    return button;
}

Object& Anchored(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    RectTransform& rect = CreateUi(parent, std::move(name), {}, size);
    rect.SetAnchors(anchor, anchor);
    rect.SetPivot(anchor);
    rect.SetAnchoredPosition(position);
    return rect.object();
}

}  // namespace platform::overlay
