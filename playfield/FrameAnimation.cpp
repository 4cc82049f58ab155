/*
 * Counts fixed steps and derives the picture from the count: with 2 steps per frame, steps 0 and 1
 * show frame 0, steps 2 and 3 frame 1.
 */
#include "playfield/FrameAnimation.h"

#include "platform/core/Object.h"
#include "platform/render/SpriteRenderer.h"

void FrameAnimation::Started() { Show(); }

void FrameAnimation::FixedStep() {
    ++_step;
    int length = int(frames.size()) * stepsPerFrame;
    if (_step >= length) {
        if (!loop) {
            // Held at the last step, so the counter doesn't grow while the last picture stays.
            _step = length - 1;
            return;
        }
        _step = 0;
    }
    Show();
}

void FrameAnimation::Show() {
    if (frames.empty() || stepsPerFrame <= 0) return;
    if (auto* renderer = object().GetComponent<platform::SpriteRenderer>())
        renderer->sprite = frames[std::size_t(_step / stepsPerFrame) % frames.size()];
}
