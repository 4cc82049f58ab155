#pragma once
#include <string>

#include "platform/core/Vec2.h"

namespace platform {

class Object;
class RectTransform;

/// A new UI object under `parent`: anchored at the parent's centre, its pivot (the
/// centre) `position` layout units from there, `size` layout units large.
RectTransform& CreateUi(Object& parent, std::string name, Vec2 position, Vec2 size);

/// Like `CreateUi`, stretched over the whole parent.
RectTransform& CreateStretchedUi(Object& parent, std::string name);

}  // namespace platform
