#pragma once
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiBuild.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// A canvas on a 1080 × 1920 screen (one pixel per layout unit), driven by scripted touches.
class UiScene : public EngineFixture {
protected:
    platform::Object* canvas = nullptr;

    void SetUp() override {
        Load([this](platform::Engine& e) { canvas = &platform::Canvas::Create(e).object(); });
    }

    /// An image at a layout position from the canvas centre (screen centre: 540, 960).
    platform::Image& Panel(std::string name, platform::Vec2 position, platform::Vec2 size, platform::Object* parent = nullptr) {
        return platform::CreateUi(parent ? *parent : *canvas, std::move(name), position, size)
            .object()
            .AddComponent<platform::Image>();
    }
    platform::Button& ButtonAt(std::string name, platform::Vec2 position, platform::Vec2 size = {200, 100},
                               platform::Object* parent = nullptr) {
        return Panel(std::move(name), position, size, parent).object().AddComponent<platform::Button>();
    }
    /// One frame with the finger at `pixels`.
    void Hold(platform::Vec2 pixels) {
        TouchAt(pixels);
        Frames(1);
    }
    /// One frame without a finger.
    void Release() {
        Lift();
        Frames(1);
    }
    void Tap(platform::Vec2 pixels) {
        Hold(pixels);
        Release();
    }
};

}  // namespace testing_support
