#pragma once
#include "platform/core/Component.h"

/// A laser beam fired upwards from the paddle's arms (tag "laser"). It is not stopped by blocks:
/// every block area tagged "kutu" it overlaps loses a hit point on entry and one more in every
/// step it stays. It is removed as it flies out through a wall.
class Laser : public platform::Component {
public:
    void Started() override;
    void TriggerEntered(const platform::Collision& c) override;
    void TriggerOccupied(const platform::Collision& c) override;
    void TriggerLeft(const platform::Collision& c) override;

private:
    void HitBlock(const platform::Collision& c);
};
