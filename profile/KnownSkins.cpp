/*
 * Checks skin names against the catalogue and finds the one to fall back on. Lookups go by slot
 * number, the same number that Player::OwnedSkins takes.
 */
#include "profile/KnownSkins.h"

#include <algorithm>
#include <array>

#include "platform/Log.h"
#include "platform/records/RecordWrite.h"
#include "shared/SkinCatalogue.h"

bool IsKnownSkin(int slot, std::string_view name) {
    // A slot that no category has falls through the loop and counts as unknown.
    for (const SkinCategory& category : SkinCategories())
        if (category.slot == slot) return std::find(category.skins.begin(), category.skins.end(), name) != category.skins.end();
    return false;
}

const std::string& DefaultSkin(int slot) {
    // Built once and kept for the whole run, so the returned reference stays valid.
    static const Player fresh;
    return fresh.OwnedSkins(slot).front();
}

void LogUnknownSkins(const Player& player) {
    for (const SkinCategory& category : SkinCategories()) {
        const auto& owned = player.OwnedSkins(category.slot);
        for (std::size_t i = 0; i < owned.size(); ++i) {
            // Searches just the entries before i; at i = 0 that range is empty, so a first entry
            // is not a repeat.
            bool repeated =
                std::find(owned.begin(), owned.begin() + std::ptrdiff_t(i), owned[i]) != owned.begin() + std::ptrdiff_t(i);
            if (repeated || IsKnownSkin(category.slot, owned[i])) continue;
            // The name may hold anything a file can: quote it as JSON so the log line stays one line.
            platform::LogWarning("profile: " + std::string(category.name) + " skin " + platform::StringText(owned[i]) +
                                 " is not in the catalogue; the default skin is drawn in its place");
        }
    }
}
