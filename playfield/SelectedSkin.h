#pragma once
#include <optional>
#include <string>

/// Skin categories whose selection the play field dresses in (slots of `selectedobject`).
enum class SkinSlot { Ball = 0, Paddle = 1 };

/// The player's selected skin of a category: the owned list's entry at `selectedobject[slot]`.
/// None, with one log line, when there is no profile or the index lies outside the list (the
/// profile is a file a player can edit); the slot's default skin when the name is not in the catalogue.
std::optional<std::string> SelectedSkin(SkinSlot slot);
