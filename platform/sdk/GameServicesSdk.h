/*
 * Abstract interface to an account service whose requests answer through callbacks. A saved game
 * is opened by name first, and the SavedGame handed to that callback is what the read and commit
 * calls take.
 */
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

enum class SignInStatus { Success, InternalError, Canceled };
enum class RequestStatus { Success, Failure, TimeoutError, AuthenticationError };
enum class SavedGameSource { ReadCacheOrNetwork, ReadNetworkOnly };
enum class SavedGameConflict { UseLongestPlaytime, UseMostRecentlySaved };

/// An opened saved game.
struct SavedGame {
    std::string name;
};

/// The phone's game-services account: sign-in and saved games.
class GameServicesSdk {
public:
    virtual ~GameServicesSdk() = default;
    virtual void Authenticate(std::function<void(SignInStatus)> onDone) = 0;
    // Answers at once, unlike Authenticate, whose outcome comes through its callback.
    virtual bool IsSignedIn() const = 0;
    virtual std::string UserId() const = 0;
    // The shared pointer lets the callback keep the opened game beyond its own return, for a later
    // read or commit.
    virtual void OpenSavedGame(const std::string& name, SavedGameSource source, SavedGameConflict conflict,
                               std::function<void(RequestStatus, std::shared_ptr<SavedGame>)> onOpened) = 0;
    virtual void ReadSavedGame(const SavedGame& game, std::function<void(RequestStatus, std::vector<std::uint8_t>)> onRead) = 0;
    /// Commits bytes with an empty metadata change.
    virtual void CommitSavedGame(const SavedGame& game, std::vector<std::uint8_t> data,
                                 std::function<void(RequestStatus)> onCommitted) = 0;
};

}  // namespace platform
