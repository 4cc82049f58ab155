#pragma once
#include <filesystem>
#include <memory>
#include <optional>

#include "platform/sdk/GameServicesSdk.h"

namespace platform {

class Engine;

/// How the local game services behave; the packaged settings give the values the game runs with.
struct LocalGameServicesSettings {
    /// Seconds of real time a sign-in takes, as a phone's does.
    double signInSeconds = 2;
    /// Seconds every other reply (open, read, commit) takes.
    double replySeconds = 0.4;
    /// Every sign-in fails (after its delay).
    bool failSignIn = false;
    /// The account's folder; empty: "cloud" in the data folder. Two data folders given one folder
    /// play as two devices signed in to one account.
    std::filesystem::path folder;

    /// "localGamesSignInSeconds", "localGamesReplySeconds" and "localGamesFailSignIn" of the
    /// packaged settings, each defaulting to the value above.
    static LocalGameServicesSettings Packaged();
};

/// The game-services account on this machine: one local account whose identifier is made at its
/// first sign-in and kept in "account.json" of the account's folder; saved games are files of that
/// folder named after them, written atomically. Every reply comes on the main thread after its
/// delay (seconds for a sign-in). Saved-game names are letters, digits, "_" and "-" only; others fail.
class LocalGameServices final : public GameServicesSdk {
public:
    explicit LocalGameServices(Engine& engine, LocalGameServicesSettings settings = {});
    ~LocalGameServices() override;

    void Authenticate(std::function<void(SignInStatus)> onDone) override;
    bool IsSignedIn() const override;
    std::string UserId() const override;
    void OpenSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                       std::function<void(RequestStatus, std::shared_ptr<SavedGame>)> onOpened) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(RequestStatus, std::vector<std::uint8_t>)> onRead) override;
    void CommitSavedGame(const SavedGame& game, std::vector<std::uint8_t> data,
                         std::function<void(RequestStatus)> onCommitted) override;

    /// The file of a saved game in the account's folder, or none for a name that is refused.
    static std::optional<std::string> SavedGameFile(const std::string& name);

private:
    struct Account;
    /// Runs `reply` after `seconds` unless this service is gone by then, with storage pointed at
    /// the account's folder.
    void Reply(double seconds, std::function<void(Account&)> reply);

    Engine& engine_;
    LocalGameServicesSettings settings_;
    std::shared_ptr<Account> account_;
};

}  // namespace platform
