/*
 * Decides whether a rating prompt may be shown, from a stored list of day numbers and a rated
 * flag. Callers load the quota, ask Refusal, and on an empty answer call Shown and then Save,
 * because Shown changes only memory.
 */
#include "platform/sdk/ReviewQuota.h"

#include <algorithm>
#include <chrono>
#include <climits>

#include "platform/Log.h"
#include "platform/clock/Clock.h"
#include "platform/records/RecordRead.h"
#include "platform/records/RecordWrite.h"
#include "platform/resources/PackagedSettings.h"
#include "platform/storage/Storage.h"

namespace platform {

namespace {
constexpr int daysInAYear = 365;

/// Sorts the days and keeps the latest, as many as the quota counts.
void KeepLatest(std::vector<int>& days, const ReviewQuotaSettings& settings) {
    std::sort(days.begin(), days.end());
    // At least one day is kept even for a setting of 0 or less, and a negative value cannot turn
    // into a huge size. With a setting of 2, days 300, 50 and 100 become 100 and 300.
    std::size_t keep = std::size_t(std::max(1, settings.promptsPerYear));
    if (days.size() > keep) days.erase(days.begin(), days.end() - std::ptrdiff_t(keep));
}
}  // namespace

ReviewQuotaSettings ReviewQuotaSettings::Packaged() {
    ReviewQuotaSettings s;
    s.promptsPerYear = PackagedSettings::GetInt("localReviewPromptsPerYear").value_or(s.promptsPerYear);
    s.daysBetween = PackagedSettings::GetInt("localReviewDaysBetween").value_or(s.daysBetween);
    return s;
}

ReviewQuota ReviewQuota::Load(const ReviewQuotaSettings& settings) {
    ReviewQuota quota;
    DataFileContent content = LoadDataFile(file);
    if (content.status == DataFileStatus::Missing || content.status == DataFileStatus::Failed) return quota;
    // A file too large to read is treated as a failed parse, so both are set aside below.
    ReadResult read =
        content.status == DataFileStatus::Read ? ReadRecord(content.text, quota, file) : ReadResult{false, "too large"};
    if (!read) {
        LogWarning("review: " + std::string(file) + " is not a quota (" + read.error + "); starting a fresh one");
        KeepDataFileAside(file);
        // Returns a new object, since the failed read may have filled part of `quota`.
        return ReviewQuota();
    }
    KeepLatest(quota.shownDays, settings);
    return quota;
}

bool ReviewQuota::Save() const { return WriteDataFile(file, WriteRecord(*this)); }

std::string ReviewQuota::Refusal(int today, const ReviewQuotaSettings& settings) const {
    if (rated) return "the game was rated already";
    // A day on file still to come (a clock set back) counts as a prompt just shown.
    int within = 0;
    // With no prompt on file this stays at its maximum, so the spacing check passes.
    long long sinceLatest = LLONG_MAX;
    for (int day : shownDays) {
        // Today 1000 with days 600 and 980 gives 400 and 20: one prompt within the year, the
        // latest 20 days ago, refused if 30 must lie between. The subtraction is done in long long
        // because a stored day may be any int.
        long long since = std::max(0LL, (long long)today - day);
        if (since < daysInAYear) ++within;
        sinceLatest = std::min(sinceLatest, since);
    }
    if (within >= settings.promptsPerYear) return std::to_string(within) + " prompts within a year, the store's quota";
    if (sinceLatest < settings.daysBetween) return "the last prompt was " + std::to_string(sinceLatest) + " days ago";
    return "";
}

void ReviewQuota::Shown(int today, const ReviewQuotaSettings& settings) {
    shownDays.push_back(today);
    KeepLatest(shownDays, settings);
}

// Counts calendar days, not spans of 24 hours: 23:59 and 00:01 UTC are one day apart.
int UtcDayNumber() { return int(std::chrono::floor<std::chrono::days>(UtcNow()).time_since_epoch().count()); }

}  // namespace platform
