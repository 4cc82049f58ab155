#pragma once
#include <cstdint>
#include <string>

#include "level/GameManage.h"
#include "platform/core/Engine.h"

/// A developer's way to try a skill out (`--skill N`): starts skill N through the game manager,
/// as a caught pickup would, once a level's warm-up is over and again after every 5 seconds of
/// unpaused play in a level.
class ForcedSkill {
public:
    static constexpr std::uint64_t interval = 250;  ///< fixed steps of play between two starts

    explicit ForcedSkill(int skill) : skill_(std::to_string(skill)) {}

    /// Called after every frame.
    void AfterFrame(const platform::Engine& engine) {
        std::uint64_t steps = engine.time().fixedStepCount;
        std::uint64_t ran = steps - lastSeen_;
        lastSeen_ = steps;
        GameManage* manager = GameManage::Instance.get();  // none on the menu
        if (!manager || manager->pause) return;
        played_ += ran;
        if (played_ < due_) return;
        manager->TriggerSkill(skill_);
        due_ = played_ + interval;
    }

private:
    std::string skill_;
    std::uint64_t lastSeen_ = 0;
    std::uint64_t played_ = 0;
    /// The game manager's warm-up takes 6 steps.
    std::uint64_t due_ = 7;
};
