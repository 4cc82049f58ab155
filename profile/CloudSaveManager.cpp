#include "profile/CloudSaveManager.h"

#include <climits>

#include "platform/Log.h"
#include "platform/sdk/Sdks.h"
#include "profile/Client.h"
#include "profile/CloudBlob.h"
#include "profile/Counts.h"

using namespace platform;

namespace {
Player* Profile() {
    Client* client = Client::Instance.get();
    return client ? client->Player.get() : nullptr;
}
}  // namespace

void CloudSaveManager::Started() {
    GameServicesSdk* sdk = Sdks::gameServices();
    Player* player = Profile();
    if (!sdk || !player || player->uniqueId.empty()) return;
    sdk->Authenticate(OnMainThread(&CloudSaveManager::ProcessAuthentication));
}

void CloudSaveManager::Init() {
    GameServicesSdk* sdk = Sdks::gameServices();
    if (!sdk || sdk->IsSignedIn()) return;
    sdk->Authenticate(OnMainThread(&CloudSaveManager::ProcessAuthentication));
}

void CloudSaveManager::ProcessAuthentication(SignInStatus status) {
    if (status == SignInStatus::Success) OpenSavedGame(savedGameName);
}

void CloudSaveManager::SaveGame() {
    GameServicesSdk* sdk = Sdks::gameServices();
    if (sdk && sdk->IsSignedIn()) WriteCloudCopy();
}

void CloudSaveManager::WriteCloudCopy() {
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
    if (status != RequestStatus::Success || !game || !sdk) return;
    if (_saveType == saveMarker) {
        _saveType.clear();
        if (Client::Instance && Client::Instance->Player && Client::Instance->LevelData)
            sdk->CommitSavedGame(*game, GameDataToByte(), nullptr);
        return;
    }
    sdk->ReadSavedGame(*game, OnMainThread(&CloudSaveManager::SavedGameLoaded));
}

std::vector<std::uint8_t> CloudSaveManager::GameDataToByte() const {
    return CloudBlob(*Client::Instance->Player, *Client::Instance->LevelData);
}

void CloudSaveManager::SavedGameLoaded(RequestStatus status, std::vector<std::uint8_t> data) {
    GameServicesSdk* sdk = Sdks::gameServices();
    Client* client = Client::Instance.get();
    if (!sdk || !client || !client->Player || !client->LevelData) return;
    const std::string account = sdk->UserId();
    if (status == RequestStatus::Success && !data.empty()) {
        CloudCopy cloud = ReadCloudBlob(std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
        if (!cloud) {
            LogWarning(std::string("cloud save: the saved game \"") + savedGameName + "\" is not taken (" + cloud.problem +
                       "); nothing changed");
            return;
        }
        Player& cloudProfile = *cloud.data->UserData;
        if (cloudProfile.uniqueId == account) {
            Player& local = *client->Player;
            if (local.noAds || cloudProfile.noAds) local.noAds = cloudProfile.noAds = true;
            std::size_t localLevels = client->LevelData->levels ? client->LevelData->levels->size() : 0;
            if (localLevels < cloud.data->LevelData->levels->size()) {
                TakeCloudCopy(std::move(*cloud.data));
                return;
            }
            TieTo(account);
            WriteCloudCopy();
            return;
        }
    }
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

void CloudSaveManager::SaveGrant() {
    if (Player* player = Profile()) player->Update();
    SaveGame();
}

void CloudSaveManager::BuyNoAds() {
    if (Player* player = Profile()) {
        player->noAds = true;
        player->Update();
    }
}

void CloudSaveManager::UnlimitedHealth() {
    if (Player* player = Profile()) player->can = INT_MAX;
    SaveGrant();
}

void CloudSaveManager::UnlimitedSkill() {
    if (Player* player = Profile()) player->inventory = {INT_MAX, INT_MAX, INT_MAX};
    SaveGrant();
}

void CloudSaveManager::Get10KCoin() {
    // The account marker is left alone: it must go on naming the account the copy belongs to.
    if (Player* player = Profile()) player->Ignot = AddCount(player->Ignot, 10000);
    SaveGrant();
}
