#include "platform/window/Touches.h"

#include <algorithm>

namespace platform {

void Touches::Down(std::int64_t id, Vec2 position) {
    if (IsDown(id)) Move(id, position);
    else fingers_.emplace_back(id, position);
}

void Touches::Move(std::int64_t id, Vec2 position) {
    for (auto& [finger, at] : fingers_)
        if (finger == id) at = position;
}

void Touches::Up(std::int64_t id) {
    std::erase_if(fingers_, [id](auto& f) { return f.first == id; });
}

bool Touches::IsDown(std::int64_t id) const {
    return std::any_of(fingers_.begin(), fingers_.end(), [id](auto& f) { return f.first == id; });
}

std::vector<Vec2> Touches::positions() const {
    std::vector<Vec2> list;
    for (auto& [finger, at] : fingers_) list.push_back(at);
    return list;
}

}  // namespace platform
