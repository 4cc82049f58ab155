#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

/// The hit points of a mob or boss: balls and fire balls take 1 when they bounce off, bullets 1
/// (and are used up), laser beams 3. A bar hovers above the enemy; the last hit point lost
/// plays the death effect and removes the enemy. Every eighth hit point lost, and the death,
/// drops a skill pickup.
class Health final : public platform::Component {
public:
    /// The fill of the health bar; may be absent.
    platform::Ref<platform::Image> canUI;
    int maxcan = 6;
    float can = 6;
    /// Height of the bar above the enemy's position, world units at the enemy's scale 1.
    float height = 0.7f;
    /// The effect created where the enemy dies.
    platform::Template deathAnim;
    bool _isCanUINotNull = false;

    void Started() override;
    void FixedStep() override;
    void ContactEnd(const platform::Collision& c) override;
    void TriggerEntered(const platform::Collision& c) override;

private:
    void Damage(float amount);
    void UpdateHealth();
    void Die();
    void PlaceBar();

    platform::Ref<platform::RectTransform> _rect;
    platform::Ref<platform::Camera> _camera;
    platform::Ref<platform::Canvas> _canvas;
};
