#pragma once
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/RectTransform.h"

/// A hexagon target: a hit counts one towards the level's goal, sends a copy of the goal icon
/// flying into the on-screen counter, and leaves the hexagon faded and unable to count again
/// for 5 seconds.
class Hexagon : public platform::Component {
public:
    /// Seconds a counted hexagon waits before it can count again.
    static constexpr float restSeconds = 5;

    int can = 0;
    /// Counted less than 5 s ago: cannot count again yet.
    bool _isempty = false;
    platform::Ref<platform::Object> _skill;
    float _time = restSeconds;
    /// The face: the renderer of the first child.
    platform::Ref<platform::SpriteRenderer> sprite;
    platform::Ref<platform::RectTransform> _targetTypeRect;
    platform::Ref<platform::Object> _cameraObject;
    platform::Ref<platform::Camera> _cam;
    /// The user-interface root.
    platform::Ref<platform::Object> _o;

    /// The goal-icon flight from the hexagon into the counter.
    platform::Sequence Git();

    void Started() override;
    void FixedStep() override;
    void ContactEnd(const platform::Collision& c) override;
    void TriggerEntered(const platform::Collision& c) override;

private:
    void Count();
};
