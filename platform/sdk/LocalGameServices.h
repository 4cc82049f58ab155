#pragma once
#include <memory>
#include <optional>

#include "platform/sdk/GameServicesSdk.h"

namespace platform {

class Engine;

/// The game-services account on this machine: one local account whose identifier is made at its
/// first sign-in and kept in the data file "/cloud/account.json"; saved games are the data files
/// "/cloud/" + name, written atomically. Every reply comes on the main thread in a later frame.
/// Saved-game names are letters, digits, "_" and "-" only; others fail.
class LocalGameServices final : public GameServicesSdk {
public:
    explicit LocalGameServices(Engine& engine);
    ~LocalGameServices() override;

    void Authenticate(std::function<void(SignInStatus)> onDone) override;
    bool IsSignedIn() const override;
    std::string UserId() const override;
    void OpenSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                       std::function<void(RequestStatus, std::shared_ptr<SavedGame>)> onOpened) override;
    void ReadSavedGame(const SavedGame& game, std::function<void(RequestStatus, std::vector<std::uint8_t>)> onRead) override;
    void CommitSavedGame(const SavedGame& game, std::vector<std::uint8_t> data,
                         std::function<void(RequestStatus)> onCommitted) override;

    /// The data file of a saved game, or none for a name that is refused.
    static std::optional<std::string> SavedGameFile(const std::string& name);

private:
    struct Account;
    /// Runs `reply` in the next frame unless this service is gone by then.
    void Reply(std::function<void(Account&)> reply);

    Engine& engine_;
    std::shared_ptr<Account> account_;
};

}  // namespace platform
