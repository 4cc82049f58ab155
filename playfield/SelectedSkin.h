#pragma once
#include <optional>
#include <string>

/// Skin categories as slots of `selectedobject`.
enum class SkinSlot { Ball = 0, Paddle = 1, Control = 2, Background = 3 };

/// The player's selected skin of a category: the owned list's entry at `selectedobject[slot]`.
/// None, with one log line, when there is no profile or the index lies outside the list (the
/// profile is a file a player can edit); the slot's default skin when the name is not in the catalogue.
std::optional<std::string> SelectedSkin(SkinSlot slot);

/// Like `SelectedSkin`, but an index outside the owned list falls back to its first entry. The
/// fault is logged only while `warned` is clear, which it then sets: callers that ask every step
/// log it once. None only without a profile or with an empty list.
std::optional<std::string> SelectedSkinOrFirst(SkinSlot slot, bool& warned);
