#include "platform/physics/detail/LightBodies.h"

#include <algorithm>
#include <utility>

#include "platform/core/Object.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/detail/ContactEvents.h"
#include "platform/physics/detail/Filters.h"

namespace platform::detail {

namespace {
bool Overlap(const b2Fixture& a, const b2Fixture& b) {
    return b2TestOverlap(a.GetShape(), 0, b.GetShape(), 0, a.GetBody()->GetTransform(), b.GetBody()->GetTransform());
}

b2AABB SegmentBox(b2Vec2 from, b2Vec2 to, float fraction) {
    b2Vec2 end = from + fraction * (to - from);
    return {b2Min(from, end), b2Max(from, end)};
}
}  // namespace

void LightBodies::Add(Body& body) {
    BodyLink& link = *body.link_;
    link.light = true;
    link.lightIndex = bodies_.size();
    bodies_.push_back(&link);
    for (ShapeLink* shape : link.shapes) {
        index.Unlist(*shape);
        Refit(*shape);
    }
}

void LightBodies::Remove(Body& body) {
    BodyLink& link = *body.link_;
    for (ShapeLink* shape : link.shapes) EndTouches(*shape);
    BodyLink* last = bodies_.back();
    bodies_[link.lightIndex] = last;
    last->lightIndex = link.lightIndex;
    bodies_.pop_back();
    link.light = link.lightMoving = link.lightForced = false;
    link.lightForce.SetZero();
}

void LightBodies::EndTouches(ShapeLink& link) {
    if (link.touching.empty()) return;
    Ref<Object> self(*link.object);
    for (const LightTouch& touch : link.touching) events_.OverlapEnded(touch.key, self, touch.other);
    link.touching.clear();
}

void LightBodies::Refit(ShapeLink& link) {
    if (const b2Fixture* f = link.fixture) f->GetShape()->ComputeAABB(&link.lightBox, f->GetBody()->GetTransform(), 0);
}

void LightBodies::Touch() {
    CollectAreas();
    found_.clear();
    FindInWorld();
    FindAmongLight();
    std::sort(found_.begin(), found_.end());
    const Found* next = found_.data();
    const Found* end = next + found_.size();
    for (std::uint32_t i = 0; i < areas_.size(); ++i) {
        const Found* first = next;
        while (next != end && next->area == i) ++next;
        Settle(i, first, next);
    }
}

// The areas taking part this step, each with the kind of its filter and what finding its
// overlaps reads; those that stopped (frozen, switched off, as their bodies last applied it)
// end their overlaps. Their boxes are up to date: refitted whenever they moved or changed.
// Areas come in a few kinds of filter (shots of one group, drops that meet only catchers),
// and what a kind meets is worked out once. Each body's areas follow one another, from
// `firstArea_[slot]`.
void LightBodies::CollectAreas() {
    areas_.clear();
    kinds_.clear();
    firstArea_.clear();
    for (BodyLink* body : bodies_) {
        BodyLink& link = *body;
        link.lightMoving = link.wants;
        firstArea_.push_back(std::uint32_t(areas_.size()));
        for (ShapeLink* shape : link.shapes) {
            ShapeLink& area = *shape;
            if (!link.lightMoving || !area.fixture) {
                EndTouches(area);
                continue;
            }
            const b2Filter& filter = area.fixture->GetFilterData();
            areas_.push_back(
                {&area, area.object, link.follower.body, area.lightBox, filter, !area.touching.empty(), KindOf(filter)});
        }
    }
    firstArea_.push_back(std::uint32_t(areas_.size()));
    if (reaches_.size() < kinds_.size()) reaches_.resize(kinds_.size());
    for (std::size_t k = 0; k < kinds_.size(); ++k) index.Find(kinds_[k].filter, reaches_[k]);
}

// The slot of the kind of `filter` among this step's kinds, counting one more area of it.
std::uint32_t LightBodies::KindOf(const b2Filter& filter) {
    for (std::uint32_t k = 0; k < kinds_.size(); ++k)
        if (SameFilter(kinds_[k].filter, filter)) {
            ++kinds_[k].count;
            return k;
        }
    kinds_.push_back({filter, 1, false});
    return std::uint32_t(kinds_.size() - 1);
}

// Shapes in Box2D's world: the index's candidates, then Box2D's own overlap test.
void LightBodies::FindInWorld() {
    for (std::uint32_t i = 0; i < areas_.size(); ++i) {
        const Area& area = areas_[i];
        met_.clear();
        index.Query(area.box, area.filter, reaches_[area.kind], met_);
        for (ShapeLink* other : met_)
            if (Overlap(*area.link->fixture, *other->fixture)) found_.push_back({i, other->fixtureId, other->object});
    }
}

// Light areas among themselves, in a sweep along x. Most kinds never meet each other: only
// areas of kinds that meet some kind present are swept.
void LightBodies::FindAmongLight() {
    for (std::size_t a = 0; a < kinds_.size(); ++a)
        for (std::size_t b = a; b < kinds_.size(); ++b)
            if ((a != b || kinds_[a].count > 1) && Meet(kinds_[a].filter, kinds_[b].filter))
                kinds_[a].swept = kinds_[b].swept = true;
    sweep_.clear();
    for (std::uint32_t i = 0; i < areas_.size(); ++i)
        if (kinds_[areas_[i].kind].swept) sweep_.push_back(i);
    if (sweep_.size() < 2) return;
    std::sort(sweep_.begin(), sweep_.end(),
              [this](std::uint32_t a, std::uint32_t b) { return areas_[a].box.lowerBound.x < areas_[b].box.lowerBound.x; });
    for (std::size_t i = 0; i < sweep_.size(); ++i) {
        const Area& a = areas_[sweep_[i]];
        for (std::size_t j = i + 1; j < sweep_.size(); ++j) {
            const Area& b = areas_[sweep_[j]];
            if (b.box.lowerBound.x > a.box.upperBound.x) break;
            if (a.body == b.body || !b2TestOverlap(a.box, b.box)) continue;
            if (!Meet(a.filter, b.filter) || !Overlap(*a.link->fixture, *b.link->fixture)) continue;
            // The pair is kept by its older area.
            bool aFirst = a.link->fixtureId < b.link->fixtureId;
            found_.push_back(aFirst ? Found{sweep_[i], b.link->fixtureId, b.object}
                                    : Found{sweep_[j], a.link->fixtureId, a.object});
        }
    }
}

// Compares what an area overlaps now (sorted by id) with what it overlapped.
void LightBodies::Settle(std::uint32_t index, const Found* first, const Found* last) {
    const Area& area = areas_[index];
    if (!area.touching && first == last) return;
    std::vector<LightTouch>& before = area.link->touching;
    settled_.clear();
    auto was = before.begin();
    while (was != before.end() || first != last) {
        if (first == last || (was != before.end() && was->otherId < first->otherId)) {
            events_.OverlapEnded(was->key, *area.object, was->other);
            ++was;
        } else if (was == before.end() || first->otherId < was->otherId) {
            std::uint64_t key = ContactEvents::ownKeyBit | ++lastKey_;
            events_.OverlapBegan(key, *area.object, *first->other);
            settled_.push_back({first->otherId, key, first->other});
            ++first;
        } else {
            settled_.push_back(std::move(*was));
            ++was;
            ++first;
        }
    }
    before.swap(settled_);
}

// One step of Box2D's island solver for a lone dynamic body: gravity and forces, the cap on
// how far one step may carry it, then the new pose.
void LightBodies::Move(BodyLink& link, float seconds, b2Vec2 gravity) {
    const float h = seconds;
    b2Vec2 force = b2Vec2_zero;
    if (link.lightForced) force = std::exchange(link.lightForce, b2Vec2_zero), link.lightForced = false;
    if (!link.lightMoving || !(h > 0)) return;
    b2Body& b = *link.follower.body;
    b2Vec2 v = b.GetLinearVelocity();
    float w = b.GetAngularVelocity();
    float mass = b.GetMass();
    v += h * (1.0f / mass) * (b.GetGravityScale() * mass * gravity + force);
    b2Vec2 translation = h * v;
    if (b2Dot(translation, translation) > b2_maxTranslationSquared) v *= b2_maxTranslation / translation.Length();
    float rotation = h * w;
    if (rotation * rotation > b2_maxRotationSquared) w *= b2_maxRotation / b2Abs(rotation);
    b2Vec2 centre = b.GetWorldCenter() + h * v;
    float angle = b.GetAngle() + h * w;
    b.SetLinearVelocity(v);
    if (w != b.GetAngularVelocity()) b.SetAngularVelocity(w);
    b2Vec2 local = b.GetLocalCenter();
    b.SetTransform(local == b2Vec2_zero ? centre : centre - b2Mul(b2Rot(angle), local), angle);
    const std::size_t slot = link.lightIndex;
    for (std::uint32_t a = firstArea_[slot]; a < firstArea_[slot + 1]; ++a) Refit(*areas_[a].link);
}

void LightBodies::RayCast(b2RayCastCallback& callback, b2Vec2 from, b2Vec2 to, float maxFraction) const {
    b2RayCastInput input{from, to, maxFraction};
    b2AABB reach = SegmentBox(from, to, maxFraction);
    for (const BodyLink* body : bodies_)
        for (const ShapeLink* shape : body->shapes) {
            const ShapeLink& area = *shape;
            if (!area.fixture || !b2TestOverlap(area.lightBox, reach) || !body->owner->WantsEnabled()) continue;
            b2RayCastOutput output;
            if (!area.fixture->RayCast(&output, input, 0)) continue;
            float fraction = output.fraction;
            float answer = callback.ReportFixture(area.fixture, (1 - fraction) * from + fraction * to, output.normal, fraction);
            if (answer == 0) return;
            if (answer > 0 && answer < input.maxFraction) {
                input.maxFraction = answer;
                reach = SegmentBox(from, to, answer);
            }
        }
}

}  // namespace platform::detail
