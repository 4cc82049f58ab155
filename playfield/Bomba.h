#pragma once
#include "platform/core/Component.h"
#include "platform/core/Template.h"
#include "platform/physics/BoxShape.h"

/// A bomb: any hit sets it off, and for one fixed step its own box becomes a blast area
/// tagged "yokedici" that hits the blocks it overlaps and sets off neighbouring bombs.
class Bomba : public platform::Component {
public:
    /// Explosion effect created where the bomb was.
    platform::Template effect;
    /// The bomb has exploded (its destruction is an explosion).
    bool _bum = false;
    /// All three name the bomb's first box shape.
    platform::Ref<platform::BoxShape> _boxShape, _boxShape1, _boxShape2;

    /// Starts an explosion; the argument is not used.
    void Hit(int i);
    /// The explosion: trigger and off, then on as the blast, then gone.
    platform::Sequence Bom();

    void Started() override;
    void ContactBegin(const platform::Collision& c) override;
    void ContactEnd(const platform::Collision& c) override;
    void TriggerEntered(const platform::Collision& c) override;
    void Destroyed() override;

private:
    void BindShapes();
};
