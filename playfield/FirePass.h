#pragma once
#include "platform/core/Collision.h"

/// Lets a fire ball go on as if nothing had been in its way: its velocity and position become
/// those it had before this step's contact, moved on by one step.
void LetFireBallPass(const platform::Collision& c);
