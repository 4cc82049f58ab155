/*
 * Sets the scale to the inverse of `_k`, which swings between about 0.9 and 1.
 */
#include "playfield/AnimBig.h"

#include "platform/core/Object.h"

void AnimBig::FixedStep() {
    object().SetLocalScale({1 / _k, 1 / _k});
    _k -= _z;
    if (_k < 0.9f || _k >= 1) _z = -_z;
}
