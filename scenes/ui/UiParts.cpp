/*
 * Builds a captioned button by hanging a bold label of the button's own size on the button's
 * object, then returns the button.
 */
#include "scenes/ui/UiParts.h"

using namespace platform;

namespace uiparts {

Button& AddTextButton(Object& parent, std::string name, Vec2 position, Vec2 size, Picture face, std::string text,
                      float fontSize) {
    Button& button = AddButton(parent, std::move(name), position, size, std::move(face));
    AddLabel(button.object(), "caption", {0, 4}, size, std::move(text), fontSize).bold = true;
    return button;
}

}  // namespace uiparts
