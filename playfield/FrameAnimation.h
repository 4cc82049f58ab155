#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"

/// Shows a list of pictures one after another on its object's renderer, a few fixed steps
/// each: over and over, or once, holding the last (effects remove themselves with a
/// `DestroyerHelper`).
class FrameAnimation : public platform::Component {
public:
    FrameAnimation() = default;
    FrameAnimation(std::vector<platform::Picture> frames, int stepsPerFrame, bool loop)
        : frames(std::move(frames)), stepsPerFrame(stepsPerFrame), loop(loop) {}

    std::vector<platform::Picture> frames;
    int stepsPerFrame = 2;
    /// Over and over; otherwise once, then the last picture stays.
    bool loop = false;

    void Started() override;
    void FixedStep() override;

private:
    void Show();
    int _step = 0;
};
