#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vec2.h"

namespace platform {

/// Keys the game reads. Escape is also a phone's back key; A and D are the keys at their place on
/// the keyboard, whatever its layout prints on them.
enum class Key { Space, Enter, Escape, Left, Right, A, D, P, F, Backspace };

/// Touch and key state of the current frame. Positions are in pixels with the origin at
/// the bottom-left of the screen. The window backend or a test script feeds it before
/// each frame; the mouse's left button acts as one finger.
class Input {
public:
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// Position of finger `index` (the first by default); (0, 0) when there is none.
    Vec2 touchPosition(int index = 0) const { return index < touchCount() ? touches_[index] : Vec2{}; }
    /// True in the frame the key went down.
    bool KeyDown(Key key) const;
    /// True while the key is held down.
    bool KeyHeld(Key key) const;
    /// Keys that help a developer (finishing a level at once) answer only when switched on.
    bool DeveloperKeyDown(Key key) const { return developerKeys_ && KeyDown(key); }
    void SetDeveloperKeys(bool on) { developerKeys_ = on; }
    /// True once per frame the key went down: the first reader takes the press.
    bool TakeKeyDown(Key key);
    /// How far the mouse wheel (or a touchpad's swipe) turned this frame, in notches, positive
    /// away from the player; 0 without a turn.
    float wheel() const { return wheel_; }
    /// Where the pointer stood at the last turn.
    Vec2 wheelPosition() const { return wheelPosition_; }
    /// Text typed or pasted this frame (UTF-8), for the text field that has the keyboard.
    const std::string& typedText() const { return typed_; }

    /// Puts text on the clipboard: the system's where the backend reaches one, else one of the
    /// game's own (headless runs, tests), which a paste then gives back.
    void CopyText(std::string text) {
        copied_ = std::move(text);
        if (copyToSystem) copyToSystem(copied_);
    }
    /// What the game put on the clipboard last.
    const std::string& copiedText() const { return copied_; }
    /// Pastes the clipboard's text as typed text: at once, or in a later frame where the system
    /// answers late (a browser).
    void PasteText() {
        if (!pasteFromSystem)
            AddText(copied_);
        else if (std::optional<std::string> text = pasteFromSystem())
            AddText(*text);
    }
    /// The system's clipboard, set by the window backend: `pasteFromSystem` gives its text, or
    /// none when the text comes later as typed text.
    std::function<void(const std::string&)> copyToSystem;
    std::function<std::optional<std::string>()> pasteFromSystem;

    // Feeding (backends and tests)
    void SetTouches(std::vector<Vec2> touches) { touches_ = std::move(touches); }
    void Touch(Vec2 position) { touches_ = {position}; }
    void Release() { touches_.clear(); }
    /// A key went down: it shows as down for this frame and as held until it is released.
    void PressKey(Key key) {
        keysDown_.push_back(key);
        if (!KeyHeld(key)) keysHeld_.push_back(key);
    }
    void ReleaseKey(Key key) { std::erase(keysHeld_, key); }
    /// Every key up at once (the window lost the keyboard).
    void ReleaseKeys() { keysHeld_.clear(); }
    void AddText(std::string_view text) { typed_ += text; }
    void Scroll(float notches, Vec2 at) {
        wheel_ += notches;
        wheelPosition_ = at;
    }
    /// Called by the engine at the end of each frame: key presses and wheel turns last one frame.
    void EndFrame() {
        keysDown_.clear();
        wheel_ = 0;
        typed_.clear();
    }

private:
    std::vector<Vec2> touches_;
    std::vector<Key> keysDown_;
    std::vector<Key> keysHeld_;
    float wheel_ = 0;
    Vec2 wheelPosition_;
    bool developerKeys_ = false;
    std::string typed_;
    std::string copied_;
};

inline bool Input::KeyDown(Key key) const {
    for (Key k : keysDown_)
        if (k == key) return true;
    return false;
}

inline bool Input::KeyHeld(Key key) const {
    for (Key k : keysHeld_)
        if (k == key) return true;
    return false;
}

inline bool Input::TakeKeyDown(Key key) { return std::erase(keysDown_, key) > 0; }

}  // namespace platform
