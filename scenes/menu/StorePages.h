#pragma once
#include "platform/core/Template.h"

class Client;

/// Hands the profile holder the templates of the pages it opens over a scene: the skill store,
/// the upgrade page, the skin store and the cash page. A page whose template is still empty is
/// not opened; the holder logs the tap instead.
void GiveStorePages(Client& client);

/// The skin store: four tabs over a scrolling grid of skin tiles.
platform::Template SkinStorePageTemplate();
/// The skill store: rows of charges for skills 1 to 3 and of upgrades for skills 4 to 7.
platform::Template SkillStorePageTemplate();
/// The upgrade page of one skill.
platform::Template UpgradePageTemplate();
