/*
 * Finds templates by path and builds skill pickups from them. DropSkill makes the pickup, gives it
 * icon, place and tag, and only then moves it with ToOtherPool; without a pool it stays under the
 * parent it was made with.
 */
#include "playfield/DropTemplate.h"

#include <set>
#include <string>

#include "level/PoolManager.h"
#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "profile/Client.h"
#include "shared/SkillType.h"

using namespace platform;

const Template* FindDropTemplate(std::string_view path) {
    const Template* found = Templates::TryFind(path);
    static std::set<std::string, std::less<>> reported;
    if (!found && reported.insert(std::string(path)).second)
        LogWarning("template not registered: \"" + std::string(path) + "\"; nothing is dropped there");
    return found;
}

void ToOtherPool(Object& made) {
    if (auto* pool = PoolManager::Instance.get())
        if (Object* other = pool->otherPool.get()) made.SetParent(other);
}

void DropSkill(Engine& engine, int skill, Vec2 at, Object* parent) {
    if (skill < 0 || skill > 6) return;
    const Template* pickup = FindDropTemplate("PaqeObj/Level/skill");
    if (!pickup) return;
    Object& made = engine.Instantiate(*pickup, parent);
    // The upgrade list counts from 0, icons and tags from 1: skill 6 reads upgrades[6] but is
    // tagged "7". Without a client or player the icon is that of upgrade 1.
    auto skillIndex = std::size_t(skill);
    int upgrade = Client::Instance && Client::Instance->Player ? Client::Instance->Player->upgrades[skillIndex] : 1;
    if (auto* renderer = made.GetComponent<SpriteRenderer>())
        renderer->sprite = Pictures::Load(SkillIconPath(upgrade, skill + 1));
    made.SetPosition(at);
    made.SetTag(std::to_string(skill + 1));
    ToOtherPool(made);
}
