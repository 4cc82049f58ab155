/*
 * Forwards each hit to the parent's Block; without a parent or a Block there, nothing happens.
 */
#include "playfield/BlockHitArea.h"

#include "platform/core/Object.h"
#include "playfield/Block.h"

void BlockHitArea::Hit(int i) {
    platform::Object* block = object().parent();
    if (auto* target = block ? block->GetComponent<Block>() : nullptr) target->Hit(i);
}
