#pragma once
#include "platform/core/Template.h"

namespace platform {
class Object;
}

/// Templates of the play field's objects, held in the level scene's fields.
platform::Template BallTemplate();         ///< a ball: circle body, tag "top", the flame as child 2
platform::Template BlockTemplate();        ///< a standard block (pooled)
platform::Template BombTemplate();         ///< a bomb
platform::Template UnbreakableTemplate();  ///< an unbreakable block, tag "kirilmaz"
platform::Template HexagonTemplate();      ///< a hexagon target
platform::Template BulletTemplate();       ///< the paddle's bullet, tag "bullet"
platform::Template LaserTemplate();        ///< the paddle's laser beam, tag "laser"
// The coin and the skill pickup are registered at "PaqeObj/Level/coin" and "PaqeObj/Level/skill".

/// Dresses `root` as the paddle (body, shape, tag "tahta", renderers, aim dots, `Tahta`).
/// The level scene wires the returned paddle's scene fields (`balls`, `blocks`, ...).
class Tahta;
Tahta& BuildPaddle(platform::Object& root);

/// Dresses `root` as the guard bar (skill 1) or the big paddle (skill 5), resting below the screen.
class Guard;
Guard& BuildGuardBar(platform::Object& root);
Guard& BuildBigPaddle(platform::Object& root);

/// Dresses `root` as the block pool, with its parent of pooled standard blocks and the parent of
/// short-lived level objects (effects, coins, pickups, shots): `shortLived` when given, so that
/// the level builder's clearing removes them with the level, otherwise a child of its own.
/// New blocks are made from `block`.
class PoolManager;
PoolManager& BuildPool(platform::Object& root, platform::Template block, platform::Object* shortLived = nullptr);
