/*
 * Reconciles the local profile with a saved game on the player's account, and applies grants to
 * both. Reads and writes share one route: `OpenSavedGame` leads to `OnSavedGameOpened`, where
 * `_saveType` decides between committing the local state and reading the copy. A read ends in
 * `SavedGameLoaded`, which either takes the copy or writes the local state over it. `_reading`
 * holds writes back in the meantime, and `_grantsSinceRead` remembers the changes that a taken
 * copy would otherwise lose.
 */
#include "profile/CloudSaveManager.h"

#include <climits>
#include <utility>

#include "platform/Log.h"
#include "platform/sdk/Sdks.h"
#include "profile/Client.h"
#include "profile/CloudBlob.h"
#include "profile/Counts.h"

using namespace platform;

namespace {
// These grants depend on nothing but the profile passed in, so `TakeCloudCopy` can run them again
// on another one.
void NoAdsOn(Player& p) { p.noAds = true; }
void LivesWithoutEnd(Player& p) { p.can = INT_MAX; }
void ChargesWithoutEnd(Player& p) { p.inventory = {INT_MAX, INT_MAX, INT_MAX}; }
// The account marker is left alone: it must go on naming the account the copy belongs to.
void TenThousandCoins(Player& p) { p.Ignot = AddCount(p.Ignot, 10000); }
}  // namespace

void CloudSaveManager::Started() {
    GameServicesSdk* sdk = Sdks::gameServices();
    Player* player = Client::CurrentPlayer();
    // A profile not yet tied to an account does not sign in here; it waits for `Init`.
    if (!sdk || !player || player->uniqueId.empty()) return;
    sdk->Authenticate(OnMainThread(&CloudSaveManager::ProcessAuthentication));
}

void CloudSaveManager::Init() {
    GameServicesSdk* sdk = Sdks::gameServices();
    if (!sdk || sdk->IsSignedIn()) return;
    sdk->Authenticate(OnMainThread(&CloudSaveManager::ProcessAuthentication));
}

void CloudSaveManager::ProcessAuthentication(SignInStatus status) {
    if (status != SignInStatus::Success) return;
    // Raised before the open, since the reply comes in a later frame and a save asked for until
    // then must wait.
    _reading = true;
    OpenSavedGame(savedGameName);
}

void CloudSaveManager::SaveGame() {
    GameServicesSdk* sdk = Sdks::gameServices();
    if (sdk && sdk->IsSignedIn()) WriteCloudCopy();
}

void CloudSaveManager::WriteCloudCopy() {
    // Not over a copy still being read: it may hold newer progress. The reconcile writes after it.
    if (_reading) {
        _writeAfterRead = true;
        return;
    }
    // Set before the open, because `OnSavedGameOpened` serves both directions and knows a write
    // only by this marker.
    _saveType = saveMarker;
    OpenSavedGame(savedGameName);
}

void CloudSaveManager::OpenSavedGame(const std::string& filename) {
    GameServicesSdk* sdk = Sdks::gameServices();
    if (!sdk || !sdk->IsSignedIn()) return;
    sdk->OpenSavedGame(filename, SavedGameSource::ReadCacheOrNetwork, SavedGameConflict::UseLongestPlaytime,
                       OnMainThread(&CloudSaveManager::OnSavedGameOpened));
}

void CloudSaveManager::OnSavedGameOpened(RequestStatus status, std::shared_ptr<SavedGame> game) {
    GameServicesSdk* sdk = Sdks::gameServices();
    if (status != RequestStatus::Success || !game || !sdk) {
        // A failed read lowers the flag, or later saves would go on waiting for it; the write that
        // waited is dropped with it.
        if (_saveType != saveMarker) _reading = _writeAfterRead = false;
        return;
    }
    if (_saveType == saveMarker) {
        // The marker is good for one write. Left standing, it would turn the next read into a
        // write.
        _saveType.clear();
        if (Client::Instance && Client::Instance->Player && Client::Instance->LevelData)
            sdk->CommitSavedGame(*game, GameDataToByte(), nullptr);
        return;
    }
    sdk->ReadSavedGame(*game, OnMainThread(&CloudSaveManager::SavedGameLoaded));
}

// Dereferences the holder and both records unchecked; the caller must have tested all three.
std::vector<std::uint8_t> CloudSaveManager::GameDataToByte() const {
    return CloudBlob(*Client::Instance->Player, *Client::Instance->LevelData);
}

void CloudSaveManager::SavedGameLoaded(RequestStatus status, std::vector<std::uint8_t> data) {
    GameServicesSdk* sdk = Sdks::gameServices();
    Client* client = Client::Instance.get();
    if (!sdk || !client || !client->Player || !client->LevelData) return;
    const std::string account = sdk->UserId();
    _reading = false;
    if (status == RequestStatus::Success && !data.empty()) {
        CloudCopy cloud = ReadCloudBlob(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        if (!cloud) {
            // The `std::exchange` inside the message also cancels the waiting write, so the
            // refused copy stays as it is in the cloud.
            LogWarning(std::string("cloud save: the saved game \"") + savedGameName + "\" is not taken (" + cloud.problem +
                       "); nothing changed" + (std::exchange(_writeAfterRead, false) ? ", nor written over" : ""));
            return;
        }
        Player& cloudProfile = *cloud.data->UserData;
        // Only a copy naming the signed-in account can replace the local state; one with another
        // name is written over below.
        if (cloudProfile.uniqueId == account) {
            Player& local = *client->Player;
            // Set on both sides before either is chosen, so the purchase counts whichever profile
            // is kept.
            if (local.noAds || cloudProfile.noAds) local.noAds = cloudProfile.noAds = true;
            std::size_t localLevels = client->LevelData->levels ? client->LevelData->levels->size() : 0;
            // Strictly more levels are needed: 15 in the cloud replace 12 here, while 15 against
            // 15 keeps the local state.
            if (localLevels < cloud.data->LevelData->levels->size()) {
                // Read before `TakeCloudCopy`, which empties the list.
                bool given = !_grantsSinceRead.empty();
                TakeCloudCopy(std::move(*cloud.data));
                // The account's copy then holds what was bought or given here too.
                if (std::exchange(_writeAfterRead, false) || given) WriteCloudCopy();
                return;
            }
        }
    }
    // The local state goes to the account, purchases and all.
    _grantsSinceRead.clear();
    // The write below covers the one that waited, and the local state written already contains the
    // grants cleared above.
    _writeAfterRead = false;
    // Tied before the write so that the copy carries this account's id; otherwise the next read
    // would not accept it as the account's own.
    TieTo(account);
    WriteCloudCopy();
}

void CloudSaveManager::TakeCloudCopy(GameData cloud) {
    Client& client = *Client::Instance;
    LogInfo(std::string("cloud save: the saved game \"") + savedGameName + "\" has " +
            std::to_string(cloud.LevelData->levels->size()) + " levels, more than this device; it replaces the local state");
    // Assigned into the records the game holds: whoever listens to them keeps listening, so an
    // open page or a running level goes on with the new values instead of being torn down.
    *client.LevelData = std::move(*cloud.LevelData);
    *client.Player = std::move(*cloud.UserData);
    // What was bought or given here since the last read went with the local profile: made again on this one.
    for (const ProfileChange& grant : std::exchange(_grantsSinceRead, {})) grant(*client.Player);
    // Saved only after the grants are repeated, so the files hold them too, and listeners are told
    // last, when both records are final.
    client.LevelData->Update();
    client.Player->Update();
    OnCloudCopyTaken.Raise();
}

void CloudSaveManager::TieTo(const std::string& account) {
    Player& player = *Client::Instance->Player;
    if (player.uniqueId == account) return;
    player.uniqueId = account;
    player.Update();
}

void CloudSaveManager::GiveToProfile(const ProfileChange& reward) {
    Player* player = Client::CurrentPlayer();
    if (!player) return;
    reward(*player);
    // Remembered whether or not anybody is signed in, since a sign-in later in the run may still
    // bring a copy that replaces this profile.
    if (CloudSaveManager* manager = Instance.get()) manager->_grantsSinceRead.push_back(reward);
}

void CloudSaveManager::Grant(const ProfileChange& grant, bool copyToCloud) {
    Player* player = Client::CurrentPlayer();
    if (!player) return;
    GiveToProfile(grant);
    // Saved locally before the cloud is tried, so the grant does not depend on a sign-in or on the
    // service's reply.
    player->Update();
    if (copyToCloud) SaveGame();
}

void CloudSaveManager::BuyNoAds() { Grant(&NoAdsOn, false); }

void CloudSaveManager::UnlimitedHealth() { Grant(&LivesWithoutEnd, true); }

void CloudSaveManager::UnlimitedSkill() { Grant(&ChargesWithoutEnd, true); }

// 500 coins become 10500; a count within 10000 of the int limit stops at 2147483647.
void CloudSaveManager::Get10KCoin() { Grant(&TenThousandCoins, true); }
