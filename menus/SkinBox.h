#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Event.h"
#include "platform/render/Picture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// One skin tile of the skin store and of the result panel's offer: the skin's store picture and
/// one action, by what the player has: select it, nothing (selected), get it for a rewarded ad
/// (free) or buy it with coins. A self-refreshing tile (the result panel's) sets itself up again
/// after each profile save once its ball is owned.
class SkinBox : public platform::Component {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Button> button;
    platform::Ref<platform::Label> buttonText;
    platform::Ref<platform::Object> isSelected;
    platform::Ref<platform::Button> bigButton;
    platform::Picture adSprite, normalSprite, coin;
    bool isSoloUpdate = false;

    /// Sets the tile up for `skinName` of category `type`.
    void Initialize(const std::string& skinName, int price, bool isAvaiable, bool selected, const std::string& type,
                    bool soloUpdate);
    /// Makes the skin the selected one of its category and saves.
    void SelectSkin(const std::string& skinName, const std::string& type);
    /// Buys the skin with coins and saves; the bought skin is not selected.
    void BuySkin(const std::string& skinName, const std::string& type, int price);
    /// Sets a self-refreshing ball tile up again once its ball is owned.
    void SoloUpdate();

    const std::string& skinName() const { return _skinName; }

private:
    /// Gives both buttons this one handler in place of theirs.
    void ReplaceHandlers(const platform::Event::Handler& handler);
    void ShowAction(const platform::Picture& face, std::string text, platform::Vec2 textPosition);

    std::string _skinName;
};
