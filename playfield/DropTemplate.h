#pragma once
#include <string_view>

#include "platform/core/Template.h"

/// The template a block drops or spawns (pickups, shatter effects), or nullptr. A missing one
/// is logged the first time only: a level breaks many blocks and each would ask again.
const platform::Template* FindDropTemplate(std::string_view path);
