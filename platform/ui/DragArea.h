#pragma once
#include "platform/core/Component.h"
#include "platform/ui/Pointer.h"

namespace platform {

/// Reports drags that start on its layout rectangle (or on a graphic inside it):
/// begin once the finger has moved a little, drag on every move, end on release.
class DragArea : public Component {
public:
    PointerHandler onBeginDrag;
    PointerHandler onDrag;
    PointerHandler onEndDrag;
};

}  // namespace platform
