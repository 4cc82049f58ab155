/*
 * Fills one canvas with samples of the UI features, to be looked at and tried by hand. BuildUi
 * creates the canvas and passes it to one builder per feature, each placing its pieces at fixed
 * positions in its own part of the screen. The builders share no state beyond that canvas. The tap
 * and drag handlers hold Refs to what they change and test them at each event.
 */
#include "scenes/gallery/GalleryUi.h"

#include <string>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/ui/AlphaGroup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/DragArea.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/UiBuild.h"
#include "scenes/gallery/GalleryPictures.h"

namespace gallery {

using namespace platform;

namespace {
const Color track{0.25f, 0.25f, 0.3f, 1};
const Color fill{1, 0.8f, 0.1f, 1};
const Color buttonFace{0.2f, 0.6f, 1, 1};

/// An image tinted `color`, and a label as the engine makes it: the gallery shows the engine's own defaults.
Image& ColourImage(Object& parent, std::string name, Vec2 position, Vec2 size, Color color, Picture picture = {}) {
    return CreateUi(parent, std::move(name), position, size).object().AddComponent<Image>(std::move(picture), color);
}

Label& PlainLabel(Object& parent, std::string name, Vec2 position, Vec2 size, std::string text, float fontSize) {
    return CreateUi(parent, std::move(name), position, size).object().AddComponent<Label>(std::move(text), fontSize);
}

void Fills(Object& canvas) {
    const float amounts[] = {0.25f, 0.5f, 0.75f, 1};
    for (int i = 0; i < 4; ++i) {
        // std::to_string writes six decimals, so the first four characters turn "0.250000" into
        // "0.25" and "1.000000" into "1.00".
        std::string amount = std::to_string(amounts[i]).substr(0, 4);
        // Four columns 260 apart, centred on the canvas: -390, -130, 130 and 390.
        float x = -390 + 260 * i;
        // The track has the fill's position and size and is added first, so it shows wherever the
        // fill stops short.
        ColourImage(canvas, "Track " + amount, {x, 300}, {200, 50}, track);
        Image& bar = ColourImage(canvas, "Fill " + amount, {x, 300}, {200, 50}, fill);
        // Only the type is set; the method and origin stay at the engine's defaults, unlike the
        // radial below.
        bar.type = Image::Type::Filled;
        bar.SetFillAmount(amounts[i]);

        ColourImage(canvas, "Radial track " + amount, {x, 140}, {120, 120}, track, Disc());
        Image& radial = ColourImage(canvas, "Radial " + amount, {x, 140}, {120, 120}, fill, Disc());
        radial.type = Image::Type::Filled;
        radial.fillMethod = Image::FillMethod::Radial360;
        radial.fillOrigin = Image::FillOrigin::Top;
        radial.SetFillAmount(amounts[i]);
    }
}

void Labels(Object& canvas) {
    PlainLabel(canvas, "Title", {0, 880}, {1000, 100}, "Gallery", 70).bold = true;
    PlainLabel(canvas, "Label 30", {-360, 10}, {330, 60}, "Size 30", 30);
    PlainLabel(canvas, "Label 50", {-20, 10}, {330, 80}, "Size 50", 50);
    PlainLabel(canvas, "Label 80", {340, 10}, {360, 110}, "Size 80", 80);
}

// The face is both picture and hit area. Its text is kept out of hit testing so that taps on the
// words still land on the button.
Button& AddButton(Object& canvas, std::string name, Vec2 position, std::string text) {
    Image& face = ColourImage(canvas, name, position, {400, 120}, buttonFace);
    PlainLabel(face.object(), name + " text", {}, {380, 100}, std::move(text), 44).raycastTarget = false;
    return face.object().AddComponent<Button>();
}

void Buttons(Object& canvas) {
    Label& taps = PlainLabel(canvas, "Taps", {0, -250}, {600, 60}, "Taps: 0", 36);
    Button& enabled = AddButton(canvas, "Enabled button", {-250, -150}, "Tap me");
    // The handler's captures are const inside it, so the number lives behind a shared pointer,
    // which also outlasts this function and is common to any copies of the handler.
    auto count = std::make_shared<int>(0);
    Ref<Label> tapsRef(taps);
    Ref<AudioSource> beeper(enabled.object().AddComponent<AudioSource>());
    AudioClip beep = AudioClip::Load("Gallery/beep");
    enabled.AddClickHandler([count, tapsRef, beeper, beep] {
        // The count rises only while the label exists, because the increment sits inside the
        // check. The sound has its own check and plays regardless of the label.
        if (Label* l = tapsRef.get()) l->text = "Taps: " + std::to_string(++*count);
        if (AudioSource* s = beeper.get()) s->PlayOneShot(beep);
    });
    AddButton(canvas, "Disabled button", {250, -150}, "Disabled").interactable = false;
}

// The red strip is 60 high and the panel over it 120, so it shows through the panel's middle.
// Panel and label are opaque in themselves; the group's 0.5 makes them see-through.
void Alpha(Object& canvas) {
    ColourImage(canvas, "Alpha backdrop", {0, -350}, {1000, 60}, {0.9f, 0.1f, 0.1f, 1});
    RectTransform& group = CreateUi(canvas, "Alpha group", {0, -350}, {600, 120});
    group.object().AddComponent<AlphaGroup>(0.5f);
    ColourImage(group.object(), "Alpha panel", {}, {600, 120}, Color::White());
    PlainLabel(group.object(), "Alpha label", {}, {600, 120}, "Alpha 0.5", 44).color = {0, 0, 0, 1};
}

void Scroll(Object& canvas) {
    constexpr int rows = 50;
    constexpr float rowHeight = 80;
    Image& viewport = ColourImage(canvas, "Scroll view", {-150, -690}, {700, 480}, {0.1f, 0.1f, 0.15f, 1});
    auto& scroll = viewport.object().AddComponent<ScrollView>();
    // 50 rows of 80 make the content 4000 tall inside a viewport of 480.
    RectTransform& content = CreateUi(viewport.object(), "Scroll content", {}, {700, rows * rowHeight});
    // Anchors and pivot both go to the top centre, so position zero lines the content's top up
    // with the viewport's and row 1 shows first.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    content.SetPivot({0.5f, 1});
    content.SetAnchoredPosition({0, 0});
    scroll.content = content;
    for (int k = 0; k < rows; ++k) {
        Color shade = k % 2 ? Color{0.22f, 0.24f, 0.34f, 1} : Color{0.3f, 0.33f, 0.46f, 1};
        Image& row = ColourImage(content.object(), "Row " + std::to_string(k + 1), {0, 0}, {680, rowHeight - 6}, shade);
        RectTransform& rect = *row.object().GetComponent<RectTransform>();
        rect.SetAnchors({0.5f, 1}, {0.5f, 1});
        // Rows hang from the content's top by their centres, hence the half: row 1 is at -40 and
        // row 50 at -3960. A height of 74 in a step of 80 leaves 6 between rows.
        rect.SetAnchoredPosition({0, -rowHeight * (k + 0.5f)});
        PlainLabel(row.object(), "Row label", {}, {640, rowHeight - 6}, "Row " + std::to_string(k + 1), 36).raycastTarget = false;
    }
}

void Drag(Object& canvas) {
    Image& area = ColourImage(canvas, "Drag area", {380, -690}, {240, 480}, {0.15f, 0.2f, 0.15f, 1});
    PlainLabel(area.object(), "Drag label", {0, 200}, {240, 60}, "Drag", 36).raycastTarget = false;
    Image& knob = ColourImage(area.object(), "Knob", {0, 0}, {100, 100}, {0.4f, 1, 0.5f, 1}, Disc());
    // With the knob out of hit testing, a drag that starts on it goes to the area, just like one
    // that starts beside it.
    knob.raycastTarget = false;
    Ref<RectTransform> knobRect(knob.object().GetComponent<RectTransform>());
    area.object().AddComponent<DragArea>().onDrag = [knobRect](const PointerEvent& e) {
        // Moves the knob by the pointer's step rather than to the pointer, so it doesn't jump when
        // the drag starts away from it.
        if (RectTransform* k = knobRect.get()) k->SetScreenPosition(k->screenPosition() + e.delta);
    };
}
}  // namespace

void BuildUi(Engine& engine) {
    Object& canvas = Canvas::Create(engine).object();
    Fills(canvas);
    Labels(canvas);
    Buttons(canvas);
    Alpha(canvas);
    Scroll(canvas);
    Drag(canvas);
}

}  // namespace gallery
