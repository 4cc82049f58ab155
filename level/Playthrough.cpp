#include "level/Playthrough.h"

#include <iostream>
#include <utility>

#include "level/GameManage.h"
#include "menus/LevelManager.h"
#include "platform/ui/TapPoint.h"

namespace {
/// The result panel's button that starts the next level.
constexpr const char* nextButton = "nextButton";
/// Taps on the menu that open nothing before the run gives up.
constexpr int maxMissedTaps = 3;
/// What a player taps to get past the daily bonus, an ad whose countdown has ended and the rating prompt.
constexpr const char* wayClearing[] = {"dailyTakeButton", "adCloseButton", "reviewLaterButton"};

LevelManager* Map(platform::Engine& engine) {
    platform::Object* o = engine.Find("LevelManager");
    return o ? o->GetComponent<LevelManager>() : nullptr;
}
}  // namespace

Playthrough::Playthrough(platform::Engine& engine, int levels, std::int64_t maxStepsPerLevel)
    : engine_(engine), levels_(levels), maxSteps_(maxStepsPerLevel) {
    if (engine.sceneName() == "Level" && GameManage::Instance)
        level_ = std::make_unique<LevelRunner>(engine, Client::Instance ? Client::Instance->activeLevel : 1, maxSteps_);
}

bool Playthrough::Tap(const std::string& name) {
    std::optional<platform::Vec2> point = platform::TapPoint(engine_, name);
    if (!point) return false;
    engine_.input().Touch(*point);
    pressed_ = point;
    return true;
}

bool Playthrough::Interrupted() {
    for (const char* name : wayClearing) {
        if (!Tap(name)) continue;
        dismissing_ = true;
        return true;
    }
    if (!engine_.covered()) return false;
    // An ad counts down: lift a finger left on the screen, so that the next tap is a fresh press.
    engine_.input().Release();
    return true;
}

void Playthrough::BeforeFrame() {
    if (over_) return;
    if (pressed_) {
        engine_.input().Release();
        pressed_.reset();
        if (!std::exchange(dismissing_, false)) tapped_ = true;
        return;
    }
    if (Interrupted()) return;
    if (level_ && !level_->ResultLine().empty()) {
        // Won, and more to play: leave the results for the next level once its button shows.
        if (!tapped_) Tap(nextButton);
        return;
    }
    if (level_) {
        level_->BeforeFrame();
        return;
    }
    if (engine_.sceneName() == "Menu" && !tapped_) {
        LevelManager* map = Map(engine_);
        platform::Object* tile = map ? map->lastStandTile() : nullptr;
        // The map is built before the menu's first step: give it a frame.
        if (!tile && ++menuFrames_ > 1) {
            std::cerr << "bricklight: the level map has no level to play\n";
            over_ = true;
        }
        if (tile) Tap(tile->name());
    }
}

bool Playthrough::Done() {
    if (over_) return true;
    if (pressed_) return false;
    GameManage* manager = GameManage::Instance.get();
    bool inLevel = engine_.sceneName() == "Level" && manager;
    if (!level_) {
        if (inLevel) {
            level_ = std::make_unique<LevelRunner>(engine_, Client::Instance ? Client::Instance->activeLevel : 1, maxSteps_);
        } else if (tapped_ && ++missedTaps_ > maxMissedTaps) {
            std::cerr << "bricklight: the tile of the last stand does not open its level\n";
            over_ = true;
        }
        tapped_ = false;
        return over_;
    }
    if (level_->ResultLine().empty()) {
        if (!level_->Done()) return false;
        lines_.push_back(level_->ResultLine());
        over_ = !level_->won() || ++played_ >= levels_;
        tapped_ = false;
        return over_;
    }
    // The next button was tapped: the next level starts in this scene (or the menu opens after the last).
    if (tapped_) {
        tapped_ = false;
        if (inLevel && manager->isFinish) return false;  // the tap missed: tap again
        level_.reset();
        if (inLevel)
            level_ = std::make_unique<LevelRunner>(engine_, Client::Instance ? Client::Instance->activeLevel : 1, maxSteps_);
    }
    return false;
}
