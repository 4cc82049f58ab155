#pragma once
#include "platform/core/Template.h"

/// The "Leave the level?" card: a shade over the game and a small panel with a stay and a leave
/// button, on a canvas of its own above the level's.
platform::Template LeaveCardTemplate();
