#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Event.h"
#include "platform/sdk/GameServicesSdk.h"
#include "profile/GameData.h"

/// Keeps a copy of the profile and level progress, the saved game "Deneme", on the phone's
/// game-services account. After sign-in it reads the copy and reconciles: a copy of the same
/// account with more unlocked levels replaces the local state in place, so an open page or a
/// running level goes on with it (the level map redraws); otherwise the local state is written
/// over it. Either way the profile is then tied to the signed-in account. A copy that cannot be
/// read whole, or holds what the game never makes, changes nothing. It also makes the cash page's
/// four grants and gives the daily bonus's reward; one made before the copy was read is made again
/// on a copy taken, and a write waits for the reconcile rather than overwrite a copy not yet read. Every reply of the service
/// is handled on the main thread at the next frame; without a service it signs in to nothing.
class CloudSaveManager : public platform::Component {
public:
    static inline platform::Ref<CloudSaveManager> Instance;
    static constexpr const char* savedGameName = "Deneme";
    static constexpr const char* saveMarker = "save";
    /// A change made to the profile in play: a grant or a reward.
    using ProfileChange = std::function<void(Player&)>;

    void Created() override { platform::ClaimSingleton(Instance, *this); }
    /// Signs in by itself when the profile is already tied to an account.
    void Started() override;

    /// Signs in (the menu's sign-in button) unless somebody is signed in already.
    void Init();
    /// Writes the local state to the cloud copy, when signed in.
    void SaveGame();
    /// Advertisements off; saved here, not copied to the cloud.
    void BuyNoAds();
    void UnlimitedHealth();
    void UnlimitedSkill();
    /// 10,000 coins (held at the 32-bit limit); the profile stays tied to its account.
    void Get10KCoin();

    /// Makes `reward` on the profile in play (the daily bonus's) as the grants are made: a cloud
    /// copy that takes the profile's place before the next read gets it again. Saves nothing.
    static void GiveToProfile(const ProfileChange& reward);

    /// What the next opened saved game is for: "save" writes it, anything else reads it.
    const std::string& saveType() const { return _saveType; }

    /// Raised after the cloud copy replaced the local profile and progress.
    platform::Event OnCloudCopyTaken;

private:
    void ProcessAuthentication(platform::SignInStatus status);
    void OpenSavedGame(const std::string& filename);
    void OnSavedGameOpened(platform::RequestStatus status, std::shared_ptr<platform::SavedGame> game);
    void SavedGameLoaded(platform::RequestStatus status, std::vector<std::uint8_t> data);
    std::vector<std::uint8_t> GameDataToByte() const;
    /// Puts the cloud's profile and progress in the place of the local ones, makes the grants
    /// and rewards made since the last read on it again, and saves them.
    void TakeCloudCopy(GameData cloud);
    /// Ties the profile to the signed-in account, saving it when that changes its marker.
    void TieTo(const std::string& account);
    /// Makes a grant on the profile and saves it, then writes the cloud copy when signed in and
    /// `copyToCloud`.
    void Grant(const ProfileChange& grant, bool copyToCloud);
    /// Writes the local state to the cloud copy; while the copy is being read, once that is done.
    void WriteCloudCopy();
    /// A callback for the service: it hands `handler` to the main thread for the next frame,
    /// where it is dropped if this manager is gone by then.
    template <class... Args>
    std::function<void(Args...)> OnMainThread(void (CloudSaveManager::*handler)(Args...)) {
        return [engine = &engine(), self = platform::Ref<CloudSaveManager>(this), handler](Args... args) {
            engine->Post([self, handler, ... args = std::move(args)]() mutable {
                if (CloudSaveManager* manager = self.get()) (manager->*handler)(std::move(args)...);
            });
        };
    }

    std::string _saveType;
    /// The cloud copy is being read after a sign-in, and a write waits for its reconcile.
    bool _reading = false, _writeAfterRead = false;
    /// Grants and rewards made since the cloud copy was last read: a copy taken gets them again.
    std::vector<ProfileChange> _grantsSinceRead;
};
