#include "enemies/BaboonMobMove.h"

using namespace platform;

std::array<int, 2>& BaboonMobMove::YonDegis(std::array<int, 2>& ass) {
    int vertical = ass[0];
    ass[0] = -ass[1];
    ass[1] = vertical;
    return ass;
}

void BaboonMobMove::StartMoving() { SetVelocity(Course() * hýz); }

void BaboonMobMove::Move() {
    // Set again in every step, so that a ball or a push does not change the course.
    Vec2 d = Course();
    SetVelocity(d * hýz);
    Vec2 p = object().position();
    Vec2 along = d.Normalized();
    float edge = scale * 0.9f;
    bool blocked = Blocked({{p, along, 1}, {{p.x + edge * d.x, p.y}, along, 0.4f}, {{p.x, p.y + edge * d.y}, along, 0.4f}});
    if (!blocked) return;
    YonDegis(_yon);
    SetVelocity(Course() * hýz);
}
