/*
 * Builds the canvas and widgets that the purchase sheet and rating prompt are made of. CoverGame
 * comes first and returns the root; the other functions add children to it or to a panel below it.
 */
#include "platform/sdk/OverlayParts.h"

#include "platform/core/Engine.h"
#include "platform/render/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiBuild.h"

namespace platform::overlay {

Object& CoverGame(Engine& engine, std::string name) {
    Canvas& canvas = Canvas::Create(engine, std::move(name));
    canvas.sortingOrder = 1000;
    Object& root = canvas.object();
    // Not the game's "canvas": the game finds its own interface root by that tag.
    root.SetTag("overlay");
    // Callers hang their screen below this root, so a scene load while it is open does not take
    // the screen away.
    root.KeepAcrossScenes();
    engine.Cover(root);
    return root;
}

// An empty path passes a default Picture and loads nothing, which is how the screens make their
// plain tinted shades.
Image& SdkImage(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture, Color tint) {
    return AddImage(parent, std::move(name), position, size, picture.empty() ? Picture{} : Pictures::Load(picture), tint);
}

Label& SdkLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize, Color tint) {
    Label& label = AddLabel(parent, std::move(name), position, size, std::move(text), fontSize, Label::Align::Center, tint);
    label.bold = true;
    label.wrap = true;
    return label;
}

Button& SdkButton(Object& parent, std::string name, Vec2 position, Vec2 size, std::string_view picture, std::string caption,
                  float fontSize) {
    Button& button = AddButton(parent, std::move(name), position, size, picture.empty() ? Picture{} : Pictures::Load(picture));
    // The child's name "caption" is relied on: both screens look it up to recolour the text. With
    // an empty caption there is no such child.
    if (!caption.empty()) SdkLabel(button.object(), "caption", {0, 4}, size, std::move(caption), fontSize);
    return button;
}

Object& AnchoredAt(Object& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    return Anchored(parent, std::move(name), anchor, anchor, anchor, position, size).object();
}

}  // namespace platform::overlay
