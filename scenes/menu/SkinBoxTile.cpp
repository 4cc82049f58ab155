#include "scenes/menu/SkinBoxTile.h"

#include "menus/SkinBox.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "scenes/ui/UiParts.h"

using namespace platform;
using namespace uiparts;

Template SkinBoxTemplate(Vec2 size) {
    return {"skinBox", [size](Object& tile) {
                tile.AddComponent<RectTransform>().SetSizeDelta(size);
                Image& face = tile.AddComponent<Image>(Pictures::Load("Image/Panel/tile"));
                face.type = Image::Type::Sliced;
                face.border = 34;
                SkinBox& box = tile.AddComponent<SkinBox>();
                box.bigButton = tile.AddComponent<Button>();

                // The picture is centred in the room above the action button's touch area.
                float buttonBottom = -size.y / 2 + 14, buttonTop = buttonBottom + fingertip;
                Image& picture = AddImage(tile, "picture", {0, (size.y / 2 + buttonTop) / 2}, {180, 180}, {});
                picture.raycastTarget = false;
                box.image = picture;
                Image& marker = AddImage(tile, "isSelected", {size.x / 2 - 34, size.y / 2 - 34}, {60, 60},
                                         Pictures::Load("Image/Icon/check"));
                marker.raycastTarget = false;
                box.isSelected = marker.object();

                // The action faces are drawn 96 high, in the middle of their fingertip-high touch
                // area, which stays inside the tile; the text sits beside their emblem.
                Button& action = AddButton(tile, "action", {0, buttonBottom + fingertip / 2}, {size.x, 96}, {});
                box.button = action;
                Label& text = AddLabel(action.object(), "buttonText", {}, {240, 60}, "", 34);
                text.bold = true;
                box.buttonText = text;
                box.adSprite = Pictures::Load("Image/Button/ad");
                box.normalSprite = Pictures::Load("Image/Button/select");
                box.coin = Pictures::Load("Image/Button/coin");
            }};
}
