#pragma once
#include <string>
#include <vector>

#include "level/GameManage.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Picture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

/// The touch control of the level screen: stands under the finger horizontally, shows the
/// selected control skin, spins its pieces, and swells them while the game slows down.
class JoysticklButton : public platform::Component {
public:
    /// The extra pieces, each with an image: the first three swell with the slow-down, the rest appear with it.
    std::vector<platform::Ref<platform::Object>> pieces;
    platform::Ref<platform::Image> main;

    void Started() override;
    void FixedStep() override;
    /// Follows the time scale; run on every change of it.
    void Change();
    /// Turns the pieces, neighbours in opposite directions.
    void Rotate();

private:
    /// Shows the selected skin's pictures; false when the skin has too few for the pieces.
    bool ShowSkin();
    /// The pictures of the selected control skin, fetched again only when the skin changes.
    const std::vector<platform::Picture>& SkinPictures();

    platform::Ref<GameManage> _gameManager;
    platform::Ref<platform::RectTransform> _rect;
    std::string _skin;
    std::vector<platform::Picture> _pictures;
    bool _warned = false;
};
