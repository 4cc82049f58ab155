#pragma once
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"

namespace platform {

class Engine;

/// The local store's purchase sheet: it rises from the bottom over the game with the product, the
/// game's name and the price, a button that buys and one (or the back key) that cancels. It covers
/// the game until closed, then reports whether the player bought.
class PurchaseSheet : public Component {
public:
    Ref<Button> buyButton, cancelButton;
    std::function<void(bool bought)> onClosed;

    void Started() override;
    void Frame() override;
    /// Closes the sheet, buying or not.
    void Close(bool buy);

private:
    bool closed_ = false;
};

/// Builds the purchase sheet of a product over the game.
PurchaseSheet& ShowPurchaseSheet(Engine& engine, const std::string& product, const std::string& price);

}  // namespace platform
