#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "playfield/IBlok.h"

/// A standard block: loses a hit point per hit and shows a crack, and on its last one breaks
/// for 100 points, shatters, may drop a skill or coins, and goes back to the block pool.
/// A fire ball breaks it at the first touch and flies on through it.
class Block : public platform::Component, public IBlok {
public:
    std::string _renk;
    int _can = 0;
    int _maxcan = 0;
    /// 1-based place of the block's entry in the level file's block list.
    int _blokId = 0;
    /// The crack overlay, a child of the block.
    platform::Ref<platform::SpriteRenderer> fracture;

    /// Sets colour, hit points and place in the level file; shows no crack.
    void Initialize(std::string renk, int can, int id);
    void Hit(int i) override;
    /// Breaks the block: score, tutorial drop, shatter effect, random drops, back to the pool.
    void DestroyBlock();
    /// Drops the pickup of skill `i` + 1 (i from 0 to 6) where the block is.
    void GenerateSkill(int i);
    /// Shows the crack picture for the hit points left.
    void ShowFracture();

    void ContactBegin(const platform::Collision& c) override;
    void ContactEnd(const platform::Collision& c) override;
    void TriggerEntered(const platform::Collision& c) override;

private:
    /// The shatter effect "FractureEffect/" + colour where the block was.
    void Shatter();
    void DropCoins(int count);
};
