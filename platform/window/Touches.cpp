/*
 * Keeps the list of fingers between input events and the game's frames. `Down`, `Move` and `Up`
 * edit it as events arrive, `positions` hands it over, and `Seen` must follow once the game has
 * looked, or lifted fingers would stay.
 */
#include "platform/window/Touches.h"

#include <algorithm>

namespace platform {

Touches::Finger* Touches::Find(std::int64_t id) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id; });
    return it == fingers_.end() ? nullptr : &*it;
}

void Touches::Down(std::int64_t id, Vec2 position) {
    if (Finger* f = Find(id)) {
        f->at = position;
        f->lifted = false;  // lifted and pressed again before the game saw it: still down
    } else {
        fingers_.push_back({id, position});
    }
}

void Touches::Move(std::int64_t id, Vec2 position) {
    if (Finger* f = Find(id)) f->at = position;
}

void Touches::Up(std::int64_t id) {
    // Down and up before any `Seen` only marks the finger, so `positions` still reports it once;
    // an unknown id changes nothing.
    if (Finger* f = Find(id); f && !f->seen)
        f->lifted = true;
    else
        std::erase_if(fingers_, [id](const Finger& f) { return f.id == id; });
}

bool Touches::IsDown(std::int64_t id) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](const Finger& f) { return f.id == id && !f.lifted; });
}

std::vector<Vec2> Touches::positions() const {
    std::vector<Vec2> list;
    for (const Finger& f : fingers_) list.push_back(f.at);
    return list;
}

void Touches::Seen() {
    std::erase_if(fingers_, [](const Finger& f) { return f.lifted; });
    for (Finger& f : fingers_) f.seen = true;
}

}  // namespace platform
