#pragma once
// Measures how balls feel over a played level: contacts that last, flights near an axis, and
// bounces off the seam between two edge-to-edge blocks.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/BoxShape.h"

namespace play_feel {

/// Figures summed over runs.
struct Figures {
    long contacts = 0;
    long longContacts = 0;       ///< solid contacts of a ball lasting more than 3 steps
    float longestNearLevel = 0;  ///< seconds, flight within 10 degrees of level
    float longestNearAxis = 0;   ///< seconds, flight closer than the minimum angle to an axis
    std::string nearAxisWhere;   ///< the run of the longest such flight
    long seamBounces = 0;
    long seamOver2 = 0, seamOver5 = 0;
    float worstStacked = 0, worstSideBySide = 0;  ///< degrees off the mirror

    void Add(const Figures& o) {
        contacts += o.contacts;
        longContacts += o.longContacts;
        longestNearLevel = std::max(longestNearLevel, o.longestNearLevel);
        if (o.longestNearAxis > longestNearAxis) longestNearAxis = o.longestNearAxis, nearAxisWhere = o.nearAxisWhere;
        seamBounces += o.seamBounces;
        seamOver2 += o.seamOver2;
        seamOver5 += o.seamOver5;
        worstStacked = std::max(worstStacked, o.worstStacked);
        worstSideBySide = std::max(worstSideBySide, o.worstSideBySide);
    }
};

/// Degrees between two directions.
inline float DegreesBetween(platform::Vec2 a, platform::Vec2 b) {
    float cross = a.x * b.y - a.y * b.x, dot = a.x * b.x + a.y * b.y;
    return std::fabs(std::atan2(cross, dot)) * 180 / 3.1415927f;
}

/// Degrees from the nearest of the two axes, 0 to 45.
inline float DegreesFromAxes(platform::Vec2 v) {
    float fromLevel = std::atan2(std::fabs(v.y), std::fabs(v.x)) * 180 / 3.1415927f;
    return std::min(fromLevel, 90 - fromLevel);
}

/// Rides on one ball: its contacts, and the grid boxes it met in the latest step.
class BallProbe : public platform::Component {
public:
    BallProbe(Figures& figures, float minimumAngle) : figures_(&figures), minimumAngle_(minimumAngle) {}
    // A copied ball (multi-ball) starts a probe of its own, with nothing measured yet.
    BallProbe(const BallProbe& o) : Component(o), figures_(o.figures_), minimumAngle_(o.minimumAngle_) {}

    struct Touch {
        platform::Ref<platform::Object> other;
        std::uint64_t since;
    };
    struct GridHit {
        platform::Vec2 centre, half;
    };

    /// Called once per fixed step, after the ball set its velocity for the step.
    void Sample(const std::string& where, const std::function<platform::Vec2(platform::Vec2)>& expected) {
        auto* body = object().GetComponent<platform::Body>();
        if (!body || !body->simulated()) return;
        platform::Vec2 v = body->velocity();
        if (!gridHits_.empty() && !otherHit_ && last_ != platform::Vec2{} && v != platform::Vec2{}) Seam(v, expected);
        gridHits_.clear();
        otherHit_ = false;
        last_ = v;
        if (v == platform::Vec2{}) return;
        float axis = DegreesFromAxes(v);
        bool nearLevel = std::atan2(std::fabs(v.y), std::fabs(v.x)) * 180 / 3.1415927f < 10;
        nearLevelSteps_ = nearLevel ? nearLevelSteps_ + 1 : 0;
        nearAxisSteps_ = axis < minimumAngle_ - 0.01f ? nearAxisSteps_ + 1 : 0;
        figures_->longestNearLevel = std::max(figures_->longestNearLevel, nearLevelSteps_ * 0.02f);
        if (nearAxisSteps_ * 0.02f > figures_->longestNearAxis) {
            figures_->longestNearAxis = nearAxisSteps_ * 0.02f;
            figures_->nearAxisWhere = where;
        }
    }

    void ContactBegin(const platform::Collision& c) override {
        ++figures_->contacts;
        touches_.push_back({c.other, engine().time().fixedStepCount});
        platform::Object* other = c.other.get();
        bool grid = other && (other->tag() == "block" || other->tag() == "kirilmaz") && other->GetComponent<platform::BoxShape>();
        if (!grid || object().CompareTag("fire")) {  // a fire ball passes through blocks: no bounce to measure
            otherHit_ = true;
            return;
        }
        auto* box = other->GetComponent<platform::BoxShape>();
        platform::Vec2 scale = other->lossyScale();
        gridHits_.push_back({other->position(), {box->size().x * scale.x * 0.5f, box->size().y * scale.y * 0.5f}});
        ballAt_ = object().position();
    }
    void ContactEnd(const platform::Collision& c) override {
        for (auto it = touches_.begin(); it != touches_.end(); ++it)
            if (it->other.get() == c.other.get()) {
                Close(*it);
                touches_.erase(it);
                return;
            }
    }
    void Destroyed() override {
        for (auto& t : touches_) Close(t);
        touches_.clear();
    }

private:
    void Close(const Touch& t) {
        if (engine().time().fixedStepCount - t.since > 3) ++figures_->longContacts;
    }

    // Two flush neighbours met in one step, and nothing else: a bounce off their common face.
    void Seam(platform::Vec2 out, const std::function<platform::Vec2(platform::Vec2)>& expected) {
        if (gridHits_.size() != 2) return;
        const GridHit& a = gridHits_[0];
        const GridHit& b = gridHits_[1];
        platform::Vec2 d = b.centre - a.centre;
        constexpr float tolerance = 1e-3f;
        bool sideBySide = std::fabs(d.y) < tolerance && std::fabs(std::fabs(d.x) - 2 * a.half.x) < tolerance;
        bool stacked = std::fabs(d.x) < tolerance && std::fabs(std::fabs(d.y) - 2 * a.half.y) < tolerance;
        if (!sideBySide && !stacked) return;
        platform::Vec2 normal;
        if (sideBySide) {
            float dy = ballAt_.y - a.centre.y;
            if (std::fabs(dy) < a.half.y) return;  // not on the top or bottom face
            normal = {0, dy > 0 ? 1.0f : -1.0f};
        } else {
            float dx = ballAt_.x - a.centre.x;
            if (std::fabs(dx) < a.half.x) return;
            normal = {dx > 0 ? 1.0f : -1.0f, 0};
        }
        platform::Vec2 in = last_.Normalized();
        float into = -(in.x * normal.x + in.y * normal.y);
        if (into <= 0) return;  // already leaving that face
        platform::Vec2 mirror{in.x + 2 * into * normal.x, in.y + 2 * into * normal.y};
        float off = DegreesBetween(out, expected(mirror));
        // Straight along an axis, the side it turns to is a hair's or a zero's sign: either counts.
        if (std::fabs(mirror.x) < 1e-4f) off = std::min(off, DegreesBetween(out, expected({-mirror.x, mirror.y})));
        if (std::fabs(mirror.y) < 1e-4f) off = std::min(off, DegreesBetween(out, expected({mirror.x, -mirror.y})));
        ++figures_->seamBounces;
        if (off > 2) ++figures_->seamOver2;
        if (off > 5) ++figures_->seamOver5;
        float& worst = stacked ? figures_->worstStacked : figures_->worstSideBySide;
        worst = std::max(worst, off);
    }

    Figures* figures_;
    float minimumAngle_;
    std::vector<Touch> touches_;
    std::vector<GridHit> gridHits_;
    bool otherHit_ = false;
    platform::Vec2 ballAt_;
    platform::Vec2 last_;
    int nearLevelSteps_ = 0;
    int nearAxisSteps_ = 0;
};

/// Every fixed step (after the balls' own steps): gives new balls a probe and samples them all.
class Watcher : public platform::Component {
public:
    Watcher(Figures& figures, float minimumAngle, std::string where, std::function<platform::Vec2(platform::Vec2)> expected)
        : figures_(&figures), minimumAngle_(minimumAngle), where_(std::move(where)), expected_(std::move(expected)) {}
    Watcher(const Watcher&) = delete;

    void FixedStep() override {
        GameManage* manager = GameManage::Instance.get();
        platform::Object* balls = manager ? manager->balls.get() : nullptr;
        if (!balls) return;
        for (auto& ball : balls->children()) {
            auto* probe = ball->GetComponent<BallProbe>();
            if (!probe) probe = &ball->AddComponent<BallProbe>(*figures_, minimumAngle_);
            probe->Sample(where_, expected_);
        }
    }

private:
    Figures* figures_;
    float minimumAngle_;
    std::string where_;
    std::function<platform::Vec2(platform::Vec2)> expected_;
};

}  // namespace play_feel
