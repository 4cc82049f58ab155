#pragma once
#include <array>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Event.h"
#include "platform/records/Record.h"

/// The player's profile, saved to "/userData.json".
struct Player {
    /// A profile named `name` holding `para` coins. With no arguments: the blank profile that a file
    /// is read into (no name, 0 coins, the default lists, charges and lives).
    explicit Player(std::optional<std::string> name = std::nullopt, int para = 0) : Username(std::move(name)), Ignot(para) {}

    std::optional<std::string> Username;
    int Ignot = 0;
    /// Upgrade level of each skill; index k holds skill number k + 1.
    std::array<int, 7> upgrades{1, 1, 1, 1, 1, 1, 1};
    /// Charges held of skills 1, 2 and 3.
    std::array<int, 3> inventory{3, 3, 3};
    /// Cloud-account marker; empty while the profile was never tied to an account.
    std::string uniqueId;
    std::vector<std::string> tahtaskin{"main"};
    std::vector<std::string> tusskin{"amain"};
    std::vector<std::string> ballskin{"main0"};
    int npa = 0;
    std::vector<std::string> Arkaplan{"Arkamain", "Arkamavi"};
    /// Selected skin of each category as an index into its owned list: ball, paddle, control, background.
    std::array<int, 4> selectedobject{0, 0, 0, 0};
    bool noAds = false;
    /// Lives in stock.
    int can = 3;
    /// File name the record saves to; not saved.
    std::string path = "/userData.json";
    /// Raised after every save; everything that shows profile values redraws on it.
    platform::Event OnUpdate;

    /// Writes the record to its file, then raises `OnUpdate`; false (logged) when the write failed.
    bool Update();
    /// The owned list of a `selectedobject` slot: 0 balls, 1 paddles, 2 controls, 3 backgrounds.
    std::vector<std::string>& OwnedSkins(int slot);
    const std::vector<std::string>& OwnedSkins(int slot) const;
    /// Buys three charges of skill `i` + 1 (`i` indexes `inventory`) when `price` coins are there.
    void BuySkill(int i, int price);
    /// Raises skill `i` + 1 one upgrade level (`i` indexes `upgrades`) when `price` coins are there
    /// and the skill is below the top level.
    void UpgradeSkill(int i, int price);
    /// The highest upgrade level of a skill.
    static constexpr int topSkillLevel = 3;
};

/// Saved members of Player, in file order.
inline auto RecordMembers(const Player*) {
    using platform::Member;
    return std::tuple{Member{"Username", &Player::Username},
                      Member{"Ignot", &Player::Ignot},
                      Member{"upgrades", &Player::upgrades},
                      Member{"inventory", &Player::inventory},
                      Member{"uniqueId", &Player::uniqueId},
                      Member{"tahtaskin", &Player::tahtaskin},
                      Member{"tusskin", &Player::tusskin},
                      Member{"ballskin", &Player::ballskin},
                      Member{"npa", &Player::npa},
                      Member{"Arkaplan", &Player::Arkaplan},
                      Member{"selectedobject", &Player::selectedobject},
                      Member{"noAds", &Player::noAds},
                      Member{"can", &Player::can}};
}
