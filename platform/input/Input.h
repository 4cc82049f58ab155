#pragma once
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

/// Keys the game reads. Escape is also a phone's back key.
enum class Key { Space, Escape };

/// Touch and key state of the current frame. Positions are in pixels with the origin at
/// the bottom-left of the screen. The window backend or a test script feeds it before
/// each frame; the mouse's left button acts as one finger.
class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Position of finger `index` (the first by default); (0, 0) when there is none.
    Vec2 touchPosition(int index = 0) const {
        return index < touchCount() ? touches_[index] : Vec2{};
    }
    /// True in the frame the key went down.
    bool KeyDown(Key key) const;
    /// Keys that help a developer (finishing a level at once) answer only when switched on.
    bool DeveloperKeyDown(Key key) const { return developerKeys_ && KeyDown(key); }
    void SetDeveloperKeys(bool on) { developerKeys_ = on; }
    /// True once per frame the key went down: the first reader takes the press.
    bool TakeKeyDown(Key key);

    // Feeding (backends and tests)
    void SetTouches(std::vector<Vec2> touches) { touches_ = std::move(touches); }
    void Touch(Vec2 position) { touches_ = {position}; }
    void Release() { touches_.clear(); }
    void PressKey(Key key) { keysDown_.push_back(key); }
    /// Called by the engine at the end of each frame: key presses last one frame.
    void EndFrame() { keysDown_.clear(); }

private:
    std::vector<Vec2> touches_;
    std::vector<Key> keysDown_;
    bool developerKeys_ = false;
};

inline bool Input::KeyDown(Key key) const {
    for (Key k : keysDown_)
        if (k == key) return true;
    return false;
}

inline bool Input::TakeKeyDown(Key key) {
    return std::erase(keysDown_, key) > 0;
}

}  // namespace platform
