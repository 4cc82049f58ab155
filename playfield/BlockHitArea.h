#pragma once
#include "platform/core/Component.h"
#include "playfield/IBlok.h"

/// The area of a standard block that laser beams hit (a child tagged "kutu"): it hands each
/// hit to the block of its parent. The block itself carries the tag "block", on which balls
/// restart their idle timer, and an object has one tag only.
class BlockHitArea : public platform::Component, public IBlok {
public:
    void Hit(int i) override;
};
