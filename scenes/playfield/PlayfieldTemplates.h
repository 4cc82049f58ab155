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

/// Dresses `root` as the paddle (body, shape, tag "tahta", renderers, aim dots, `Tahta`).
/// The level scene wires the returned paddle's scene fields (`balls`, `blocks`, ...).
class Tahta;
Tahta& BuildPaddle(platform::Object& root);

/// Dresses `root` as the block pool, with its parents of standard and other blocks; new blocks
/// are made from `block`.
class PoolManager;
PoolManager& BuildPool(platform::Object& root, platform::Template block);
