#pragma once
#include "platform/core/Object.h"

/// Moves a dropped, fired or spawned object under the block pool's parent of short-lived
/// objects, keeping its world place; without a pool it stays where it is.
void ToOtherPool(platform::Object& made);
