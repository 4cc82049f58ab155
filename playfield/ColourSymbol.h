#pragma once
#include <string_view>

#include "platform/core/Component.h"

/// The symbol of a block's colour, drawn over its face while the colour-blind switch is on, so
/// that no colour has to be told by its hue alone. It sits on a child of the block with its own
/// renderer.
class ColourSymbol : public platform::Component {
public:
    /// Shows the symbol of colour `renk` ("Blocks/Symbols/" + renk), or nothing with the switch off.
    void Show(std::string_view renk);
};
