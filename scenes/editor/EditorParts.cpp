/*
 * Builds the two frames the editor reuses, each returning the inner object for the caller to work
 * with.
 */
#include "scenes/editor/EditorParts.h"

#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiBuild.h"
#include "scenes/menu/StoreFrame.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

namespace editorparts {

LevelPicture& AddLevelPicture(Object& parent, std::string name, Vec2 position, float width, bool grid) {
    // The height follows from the width through kAspect, and the well is 24 larger both ways, a
    // rim of 12 on each side.
    const Vec2 size{width, width / LevelPicture::kAspect};
    Image& well = AddImage(parent, name + " well", position, size + Vec2{24, 24}, Pictures::Load("Image/Panel/inset"));
    well.type = Image::Type::Sliced;
    well.border = 40;
    well.raycastTarget = false;
    // The field is a child of the well, so callers reach the whole framed piece through the
    // picture's parent.
    Object& field = CreateUi(well.object(), std::move(name), {}, size).object();
    LevelPicture& picture = field.AddComponent<LevelPicture>();
    picture.grid = grid;
    picture.background = Pictures::Solid("editor field", 4, 4, Color::FromBytes(10, 12, 34));
    picture.paddle = Pictures::Load("Tahtalar/main/main");
    picture.cellPicture = Pictures::Load("Image/Map/mask");
    picture.Show(LevelModel());
    return picture;
}

Object& EditorPageFrame(Object& page, std::string title) {
    StoreFrame frame = BuildStoreFrame(page, std::move(title));
    if (frame.coins) frame.coins->object().parent()->SetActive(false);  // nothing here costs coins
    if (frame.close)
        frame.close->AddClickHandler([target = Ref<Object>(&page)] {
            // The page is held by Ref and tested at the tap, so a handler that outlives it does
            // nothing.
            if (Object* o = target.get()) o->engine().Destroy(*o);
        });
    return *frame.panel;
}

}  // namespace editorparts
