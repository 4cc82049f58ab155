/*
 * Dresses a map tile as open or locked and gives its button the matching behaviour: an open tile
 * records the chosen level and loads the level scene, a locked one answers with a sound and a
 * shake. The last stand also gets an endless pulse driven by fixed steps.
 */
#include "menus/LevelBox.h"

#include <string>

#include "menus/Shake.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "profile/Client.h"
#include "services/SoundManager.h"

using namespace platform;

void LevelBox::Initialize(int starCount, int level, bool lastStand, bool unlocked) {
    if (starCount == 3)
        if (Image* face = image.get()) face->sprite = superLevel;
    // A level won with no star is won all the same: only levels never reached stay locked.
    const bool open = unlocked || lastStand;
    if (open) {
        if (auto* button = object().GetComponent<Button>())
            button->AddClickHandler([this, level] {
                if (Client* client = Client::Instance.get()) {
                    // The choice must be stored before the scene loads, and any own level is
                    // cleared so that it does not linger beside the numbered one.
                    client->activeLevel = level;
                    client->ownLevel.reset();
                }
                engine().LoadScene("Level");
            });
    } else {
        if (Image* shade = mask.get()) shade->color = {0, 0, 0, 0.47f};
        // Deaf to a tap as a way in, but not silent: it shakes and sounds refused.
        if (auto* button = object().GetComponent<Button>()) {
            button->interactable = false;
            button->disabledTint = Color::White();  // the mask darkens it already
            button->AddRefusedHandler([this] { Refused(); });
        }
    }
    if (Object* lock = lockIcon.get()) lock->SetActive(!open);
    if (Image* path = road.get()) path->color = open ? roadLit : roadDark;
    if (Label* name = levelName.get()) name->text = std::to_string(level);
    // Marks light from the first: 2 stars show children 0 and 1 and hide the rest.
    if (Object* marks = stars.get())
        for (std::size_t i = 0; i < marks->childCount(); ++i) marks->child(i).SetActive(int(i) + 1 <= starCount);
    if (Object* mark = lastStandMark.get()) mark->SetActive(lastStand);
    if (lastStand) StartSequence(LastStandAnim());
}

void LevelBox::Refused() {
    if (SoundManager* sound = SoundManager::Instance.get()) sound->Refused();
    if (auto* shake = object().GetComponent<Shake>()) shake->Play();
}

Sequence LevelBox::LastStandAnim() {
    while (true) {
        co_await NextFixedStep{};
        // The scale is the inverse of _k, so the tile grows as _k falls, up to about 1.11 at
        // 0.898.
        object().SetLocalScale({1 / _k, 1 / _k});
        _k -= _z;
        // Reverses at either end; from 1.0 in steps of 0.003, the first turn comes after 34 steps.
        if (_k < 0.9f || _k >= 1.0f) _z = -_z;
    }
}
