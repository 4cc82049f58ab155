#include "platform/sdk/LocalGameServices.h"

#include <random>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/records/RecordRead.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {
constexpr const char* accountFile = "/cloud/account.json";

std::string NewUserId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> draw;
    char text[24];
    std::snprintf(text, sizeof text, "local-%016llx", draw(device));
    return text;
}

/// The identifier an account file's text holds; none when it holds none that fits the profile's
/// account marker (a record's string), or is not a shallow JSON object.
std::optional<std::string> UserIdIn(std::string_view text) {
    std::string error;
    std::optional<RecordJson> account = ParseRecordJson(text, error);
    if (!account || !account->is_object()) return std::nullopt;
    auto id = account->find("userId");
    if (id == account->end() || !id->is_string()) return std::nullopt;
    std::string userId = id->get<std::string>();
    if (userId.empty() || userId.size() > kMaxRecordStringBytes) return std::nullopt;
    return userId;
}

/// The account's identifier from its file, made and saved when there is none. None when the
/// file cannot be read as an account or the new one cannot be saved (both logged).
std::optional<std::string> AccountId() {
    if (std::optional<std::string> text = ReadDataFile(accountFile)) {
        if (std::optional<std::string> id = UserIdIn(*text)) return id;
        LogError(std::string("game services: ") + accountFile + " holds no account; sign-in fails");
        return std::nullopt;
    }
    if (DataFileExists(accountFile)) return std::nullopt;
    std::string id = NewUserId();
    if (!WriteDataFile(accountFile, nlohmann::json{{"userId", id}}.dump())) return std::nullopt;
    LogInfo("game services: made the local account " + id);
    return id;
}
}  // namespace

struct LocalGameServices::Account {
    bool signedIn = false;
    std::string userId;
};

LocalGameServices::LocalGameServices(Engine& engine) : engine_(engine), account_(std::make_shared<Account>()) {}

LocalGameServices::~LocalGameServices() = default;

void LocalGameServices::Reply(std::function<void(Account&)> reply) {
    engine_.Post([alive = std::weak_ptr<Account>(account_), reply = std::move(reply)] {
        if (auto account = alive.lock()) reply(*account);
    });
}

void LocalGameServices::Authenticate(std::function<void(SignInStatus)> onDone) {
    Reply([onDone = std::move(onDone)](Account& account) {
        if (!account.signedIn) {
            std::optional<std::string> id = AccountId();
            account.signedIn = id.has_value();
            account.userId = id.value_or("");
        }
        if (onDone) onDone(account.signedIn ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

bool LocalGameServices::IsSignedIn() const { return account_->signedIn; }

std::string LocalGameServices::UserId() const { return account_->userId; }

std::optional<std::string> LocalGameServices::SavedGameFile(const std::string& name) {
    bool plain = !name.empty() && name.size() <= 64 && name.find_first_not_of(
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
    if (!plain) {
        LogError("game services: refused the saved-game name \"" + name + "\"");
        return std::nullopt;
    }
    return "/cloud/" + name;
}

void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameSource, SavedGameConflict,
                                      std::function<void(RequestStatus, std::shared_ptr<SavedGame>)> onOpened) {
    Reply([name, onOpened = std::move(onOpened)](Account& account) {
        if (!account.signedIn) return onOpened(RequestStatus::AuthenticationError, nullptr);
        if (!SavedGameFile(name)) return onOpened(RequestStatus::Failure, nullptr);
        onOpened(RequestStatus::Success, std::make_shared<SavedGame>(SavedGame{name}));
    });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game,
                                      std::function<void(RequestStatus, std::vector<std::uint8_t>)> onRead) {
    Reply([name = game.name, onRead = std::move(onRead)](Account& account) {
        if (!account.signedIn) return onRead(RequestStatus::AuthenticationError, {});
        std::optional<std::string> file = SavedGameFile(name);
        if (!file) return onRead(RequestStatus::Failure, {});
        // A saved game never written yet reads as empty.
        if (!DataFileExists(*file)) return onRead(RequestStatus::Success, {});
        DataFileContent content = LoadDataFile(*file);
        // A failed read has the game write its own state: one too large to read goes aside first.
        if (content.status == DataFileStatus::TooLarge) KeepDataFileAside(*file);
        if (content.status != DataFileStatus::Read) return onRead(RequestStatus::Failure, {});
        onRead(RequestStatus::Success, std::vector<std::uint8_t>(content.text.begin(), content.text.end()));
    });
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, std::vector<std::uint8_t> data,
                                        std::function<void(RequestStatus)> onCommitted) {
    Reply([name = game.name, data = std::move(data), onCommitted = std::move(onCommitted)](Account& account) {
        RequestStatus status = RequestStatus::Failure;
        if (!account.signedIn) status = RequestStatus::AuthenticationError;
        else if (std::optional<std::string> file = SavedGameFile(name))
            if (WriteDataFile(*file, std::string(data.begin(), data.end()))) status = RequestStatus::Success;
        if (onCommitted) onCommitted(status);
    });
}

}  // namespace platform
