#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// One tile of the in-level skill shop: a skill's icon at its upgrade level, the charges held,
/// and what a tap does (use a charge, or buy some when none is left).
class SkillStoreProduct : public platform::Component {
public:
    /// Status markers: charges held, none held.
    platform::Picture isAvaiable, isNotAvailable;
    /// Tile faces: none held (a tap buys), charges held (a tap uses one).
    platform::Picture isBuyable, isNotBuyable;
    platform::Ref<platform::Image> skillImage, skillStatue;
    platform::Ref<platform::Label> skillCount;
    /// Two tap areas that do the same.
    platform::Ref<platform::Button> button, button2;
    platform::Ref<platform::Image> image;

    /// Sets the tile up for skill number `skill` at upgrade level `level` with `count` charges;
    /// a tap calls `action` with the tile's place among its parent's children.
    void Set(int skill, int level, int count, std::function<void(int)> action);
};
