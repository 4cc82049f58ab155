#pragma once
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/records/Record.h"

namespace platform {

/// How often the local store lets the rating prompt show, as a phone's store keeps a quota.
struct ReviewQuotaSettings {
    /// Prompts in any 365 days.
    int promptsPerYear = 3;
    /// Days at least between two prompts.
    int daysBetween = 30;

    /// "localReviewPromptsPerYear" and "localReviewDaysBetween" of the packaged settings, each
    /// defaulting to the value above.
    static ReviewQuotaSettings Packaged();
};

/// What the local store remembers of its rating prompts for this game, kept in "/review.json":
/// whether the player rated it (then the prompt never shows again) and the days it was shown
/// (days since 1970-01-01, UTC), only as many of the latest as the quota looks at.
struct ReviewQuota {
    static constexpr std::string_view file = "/review.json";

    bool rated = false;
    std::vector<int> shownDays;

    /// The file's quota; none kept yet, or one that cannot be read (kept aside, logged): a fresh one.
    static ReviewQuota Load(const ReviewQuotaSettings& settings);
    bool Save() const;

    /// Why the prompt may not show on `today`, or "" when it may.
    std::string Refusal(int today, const ReviewQuotaSettings& settings) const;
    /// Notes a prompt shown on `today`, keeping only the days the quota still looks at.
    void Shown(int today, const ReviewQuotaSettings& settings);
};

inline auto RecordMembers(const ReviewQuota*) {
    return std::tuple{Member{"rated", &ReviewQuota::rated}, Member{"shownDays", &ReviewQuota::shownDays}};
}

/// Today as days since 1970-01-01 on the game's UTC clock.
int UtcDayNumber();

}  // namespace platform
