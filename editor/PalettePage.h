#pragma once
#include "editor/Piece.h"
#include "platform/core/Component.h"

/// The palette: every piece a level file can hold, one tile each; a tap puts the piece in hand
/// (back from the eraser to placing) and closes the page.
class PalettePage : public platform::Component {
public:
    void Pick(const Piece& piece);
};
