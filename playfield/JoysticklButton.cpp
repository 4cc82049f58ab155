/*
 * Keeps the touch control under the finger and dressed in the selected skin. Each fixed step moves
 * it, asks for the skin's pictures and turns the pieces if there were enough of them. Scaling is
 * separate: it runs on the manager's `OnChange` and reads the time scale then.
 */
#include "playfield/JoysticklButton.h"

#include "level/GameManage.h"
#include "level/ScreenHelper.h"
#include "platform/core/Engine.h"
#include "playfield/SelectedSkin.h"

using namespace platform;

void JoysticklButton::Started() {
    _gameManager = GameManage::Instance;
    if (GameManage* manager = _gameManager.get()) Listen(manager->OnChange, [this] { Change(); });
    _rect = object().GetComponent<RectTransform>();
    ShowSkin();  // dressed before the first frame is drawn
}

const std::vector<Picture>& JoysticklButton::SkinPictures() {
    std::optional<std::string> skin = SelectedSkinOrFirst(SkinSlot::Control, _warned);
    if (!skin) {
        // Forgetting the name makes the same skin load again once it is selected again. The empty
        // list also makes `ShowSkin` fail, so the pieces stop turning.
        _skin.clear();
        _pictures.clear();
    } else if (*skin != _skin) {
        _skin = *skin;
        _pictures = Pictures::LoadAll("Tuslar/" + _skin + "/" + _skin);
    }
    return _pictures;
}

void JoysticklButton::FixedStep() {
    if (GameManage* manager = _gameManager.get(); manager && _rect)
        object().SetLocalPosition({ScreenHelper::Convert(manager->screenPosition.x), 0});
    if (ShowSkin()) Rotate();
}

bool JoysticklButton::ShowSkin() {
    // Picture 0 belongs to `main` and picture k + 1 to piece k, so 5 pieces need 6 pictures.
    const std::vector<Picture>& pictures = SkinPictures();
    // A skin short of pictures leaves the control as it is.
    if (pictures.size() < pieces.size() + 1) return false;
    if (Image* image = main.get()) image->sprite = pictures[0];
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (Object* piece = pieces[k].get())
            if (auto* image = piece->GetComponent<Image>()) image->sprite = pictures[k + 1];
    return true;
}

void JoysticklButton::Rotate() {
    for (std::size_t k = 0; k < pieces.size(); ++k)
        if (Object* piece = pieces[k].get()) piece->SetLocalRotation(piece->localRotation() + (k % 2 == 0 ? 2.f : -2.f));
}

void JoysticklButton::Change() {
    // At normal speed `t` is 0: the first three pieces have scale 1 and the rest scale 0, which
    // hides them. At time scale 0.5 `t` is 0.3, giving 1.3, 1.6 and 1.9 for the first three and 1
    // for the rest.
    float t = (1 - engine().time().timeScale) * 0.6f;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        Object* piece = pieces[k].get();
        if (!piece) continue;
        float scale = k < 3 ? 1 + t * float(k + 1) : t / 0.3f;
        piece->SetLocalScale({scale, scale});
    }
}
