/*
 * Serves sign-in and saved games from files in one account folder, answering through callbacks
 * instead of return values. A public call copies what it needs into a closure and hands it to
 * Reply, which has the engine run it after a delay. The closure then checks the shared Account,
 * goes through AccountFiles to reach storage and passes a status to the caller. Authenticate has
 * to succeed before the saved-game calls do anything but report an authentication error. That
 * check is made when the reply runs, not when the call is made, so a sign-in that completes in
 * between counts.
 */
#include "platform/sdk/LocalGameServices.h"

#include <random>
#include <type_traits>

#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/core/Engine.h"
#include "platform/records/RecordRead.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {
constexpr const char* accountFile = "/account.json";

/// The files of the account's folder, read and written as data files are. By default that is
/// "cloud/" in the data folder, reached as any data file below it is (a link there is never
/// followed); a folder given for the account is where storage is pointed for the one call, so the
/// game's own saves never land there.
class AccountFiles {
public:
    explicit AccountFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    std::filesystem::path Folder() const { return folder_.empty() ? DataFolder() / "cloud" : folder_; }
    DataFileContent Load(std::string_view name) const {
        return In(name, [](const std::string& file) { return LoadDataFile(file); });
    }
    bool Write(std::string_view name, std::string_view text) const {
        return In(name, [text](const std::string& file) { return WriteDataFile(file, text); });
    }
    void KeepAside(std::string_view name) const {
        In(name, [](const std::string& file) { return KeepDataFileAside(file); });
    }

private:
    // Points the global data folder elsewhere for one scope. The member initializer records the
    // old folder before the constructor body changes it, and the destructor puts it back even if
    // the call throws. Without that, later saves of the game would land in the account's folder.
    struct InFolder {
        std::filesystem::path previous = DataFolder();
        explicit InFolder(const std::filesystem::path& folder) { SetDataFolder(folder); }
        ~InFolder() { SetDataFolder(previous); }
    };

    // Runs one storage call on a name that begins with "/". With no folder given, "/account.json"
    // becomes "/cloud/account.json" below the data folder; otherwise the name is used as it is
    // while InFolder redirects storage. The result is built before InFolder is destroyed, so the
    // whole call sees the redirected folder.
    template <class Call>
    std::invoke_result_t<Call, const std::string&> In(std::string_view name, Call call) const {
        if (folder_.empty()) return call("/cloud" + std::string(name));
        InFolder in(folder_);
        return call(std::string(name));
    }

    std::filesystem::path folder_;
};

std::string NewUserId() {
    std::random_device device;
    std::uniform_int_distribution<unsigned long long> draw;
    // "local-" is 6 characters, the zero-padded 64-bit number 16 hex digits and the terminator 1:
    // 23 bytes, which fit in 24.
    char text[24];
    std::snprintf(text, sizeof text, "local-%016llx", draw(device));
    return text;
}

/// The identifier an account file's text holds; none when it holds none that fits the profile's
/// account marker (a record's string), or is not a shallow JSON object.
std::optional<std::string> UserIdIn(std::string_view text) {
    std::string error;
    std::optional<RecordJson> account = ParseRecordJson(text, error);
    // The checks run from the outside in, since looking up "userId" makes sense only on an object
    // and taking a string only from a string value.
    if (!account || !account->is_object()) return std::nullopt;
    auto id = account->find("userId");
    if (id == account->end() || !id->is_string()) return std::nullopt;
    std::string userId = id->get<std::string>();
    if (userId.empty() || userId.size() > kMaxRecordStringBytes) return std::nullopt;
    return userId;
}

/// The account's identifier from its file, made and saved when there is none. None when the
/// file cannot be read as an account or the new one cannot be saved (both logged).
std::optional<std::string> AccountId(const AccountFiles& files) {
    DataFileContent content = files.Load(accountFile);
    if (content.status == DataFileStatus::Read) {
        if (std::optional<std::string> id = UserIdIn(content.text)) return id;
        LogError("game services: " + (files.Folder() / "account.json").string() + " holds no account; sign-in fails");
        return std::nullopt;
    }
    // Only a missing file leads to a new identifier. With any other status an account may exist on
    // disk, and writing a new one would replace its identity.
    if (content.status != DataFileStatus::Missing) return std::nullopt;
    std::string id = NewUserId();
    // The identifier is returned only once it is saved; otherwise the next run would make a
    // different one and the player would change accounts.
    if (!files.Write(accountFile, nlohmann::json{{"userId", id}}.dump())) return std::nullopt;
    LogInfo("game services: made the local account " + id + " in " + files.Folder().string());
    return id;
}
}  // namespace

// State shared by the replies, and also the sign that the service still lives: the service holds
// the lasting shared_ptr, while pending replies hold weak ones.
struct LocalGameServices::Account {
    bool signedIn = false;
    std::string userId;
};

LocalGameServicesSettings LocalGameServicesSettings::Packaged() {
    LocalGameServicesSettings s;
    s.signInSeconds = PackagedSettings::GetNumber("localGamesSignInSeconds").value_or(s.signInSeconds);
    s.replySeconds = PackagedSettings::GetNumber("localGamesReplySeconds").value_or(s.replySeconds);
    s.failSignIn = PackagedSettings::GetBool("localGamesFailSignIn").value_or(s.failSignIn);
    return s;
}

LocalGameServices::LocalGameServices(Engine& engine, LocalGameServicesSettings settings)
    : engine_(engine), settings_(std::move(settings)), account_(std::make_shared<Account>()) {}

LocalGameServices::~LocalGameServices() = default;

// The posted closure owns only a weak reference, so a reply due after the service is destroyed is
// dropped and its callback is not called. While a reply runs, the locked pointer keeps the Account
// alive even if the callback destroys the service. For that reason the closures passed in capture
// copies of names and settings, not `this`.
void LocalGameServices::Reply(double seconds, std::function<void(Account&)> reply) {
    engine_.PostAfter(seconds, [alive = std::weak_ptr<Account>(account_), reply = std::move(reply)] {
        if (auto account = alive.lock()) reply(*account);
    });
}

void LocalGameServices::Authenticate(std::function<void(SignInStatus)> onDone) {
    Reply(settings_.signInSeconds,
          [onDone = std::move(onDone), fail = settings_.failSignIn, files = AccountFiles(settings_.folder)](Account& account) {
              if (fail) {
                  LogInfo("game services: the sign-in failed, as set");
              } else if (!account.signedIn) {
                  std::optional<std::string> id = AccountId(files);
                  account.signedIn = id.has_value();
                  account.userId = id.value_or("");
              }
              if (onDone) onDone(account.signedIn ? SignInStatus::Success : SignInStatus::InternalError);
          });
}

bool LocalGameServices::IsSignedIn() const { return account_->signedIn; }

std::string LocalGameServices::UserId() const { return account_->userId; }

std::optional<std::string> LocalGameServices::SavedGameFile(const std::string& name) {
    // Without "/" and "." in the allowed set, a name can neither leave the account's folder nor
    // match "account.json". For example, "slot_1" gives "/slot_1", while "a/b", an empty name and
    // one of 65 characters are refused.
    bool plain = !name.empty() && name.size() <= 64 &&
                 name.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-") == std::string::npos;
    if (!plain) {
        LogError("game services: refused the saved-game name \"" + name + "\"");
        return std::nullopt;
    }
    return "/" + name;
}

// Touches no file: success means only that the name is acceptable and the player is signed in, and
// the handle carries just the name. Whether data exists shows when it is read. `onOpened` must be
// callable, as it is not checked for empty.
void LocalGameServices::OpenSavedGame(const std::string& name, SavedGameSource, SavedGameConflict,
                                      std::function<void(RequestStatus, std::shared_ptr<SavedGame>)> onOpened) {
    Reply(settings_.replySeconds, [name, onOpened = std::move(onOpened)](Account& account) {
        if (!account.signedIn) return onOpened(RequestStatus::AuthenticationError, nullptr);
        if (!SavedGameFile(name)) return onOpened(RequestStatus::Failure, nullptr);
        onOpened(RequestStatus::Success, std::make_shared<SavedGame>(SavedGame{name}));
    });
}

void LocalGameServices::ReadSavedGame(const SavedGame& game,
                                      std::function<void(RequestStatus, std::vector<std::uint8_t>)> onRead) {
    Reply(settings_.replySeconds,
          [name = game.name, onRead = std::move(onRead), files = AccountFiles(settings_.folder)](Account& account) {
              if (!account.signedIn) return onRead(RequestStatus::AuthenticationError, {});
              std::optional<std::string> file = SavedGameFile(name);
              if (!file) return onRead(RequestStatus::Failure, {});
              DataFileContent content = files.Load(*file);
              // A saved game never written yet reads as empty.
              if (content.status == DataFileStatus::Missing) return onRead(RequestStatus::Success, {});
              // A failed read has the game write its own state: one too large to read goes aside first.
              if (content.status == DataFileStatus::TooLarge) files.KeepAside(*file);
              if (content.status != DataFileStatus::Read) return onRead(RequestStatus::Failure, {});
              onRead(RequestStatus::Success, std::vector<std::uint8_t>(content.text.begin(), content.text.end()));
          });
}

void LocalGameServices::CommitSavedGame(const SavedGame& game, std::vector<std::uint8_t> data,
                                        std::function<void(RequestStatus)> onCommitted) {
    // The bytes pass through a string built from a range, so zero bytes survive and ReadSavedGame
    // returns the same sequence. The status starts as Failure, which covers both a refused name
    // and a failed write.
    Reply(settings_.replySeconds, [name = game.name, data = std::move(data), onCommitted = std::move(onCommitted),
                                   files = AccountFiles(settings_.folder)](Account& account) {
        RequestStatus status = RequestStatus::Failure;
        if (!account.signedIn)
            status = RequestStatus::AuthenticationError;
        else if (std::optional<std::string> file = SavedGameFile(name))
            if (files.Write(*file, std::string(data.begin(), data.end()))) status = RequestStatus::Success;
        if (onCommitted) onCommitted(status);
    });
}

}  // namespace platform
